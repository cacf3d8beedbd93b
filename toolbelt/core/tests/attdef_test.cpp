// The record of the last attribute definitions follows undo and redo of
// the current drawing, and is trimmed as documents come and go.
#include <gtest/gtest.h>

#include "DbAttributeDefinition.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "HxAttdefReactors.h"
#include "HxEdTestHost.h"
#include "RxClass.h"

namespace {

class AttdefReactorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record()->stacks().clear();
    record()->undone().clear();
    reactor.init();
    reactor.documentActivated(host.document());  // as the host does on activation
  }
  void TearDown() override {
    reactor.uninit();
    record()->stacks().clear();
    record()->undone().clear();
  }
  static CAttdefLastEnt* record() { return getAttdefLastEnt(); }
  static HxApDocManager* dm() { return hxDocManagerPtr(); }
  // Places an attribute definition in one undo step, as the command does,
  // and remembers it.
  OdDbObjectId place(OdDbDatabase* db, const wchar_t* tag) {
    db->startUndoRecord(L"ATTDEF");
    OdDbAttributeDefinitionPtr def = OdDbAttributeDefinition::createObject();
    def->setTag(tag);
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbObjectId id = ms->appendOdDbEntity(def);
    record()->push(db, CAttdefEntry{id, OdGeMatrix3d::kIdentity});
    return id;
  }
  HxEdTestHost host;
  CTypeDocReactor reactor;
};

TEST_F(AttdefReactorTest, UndoAndRedoMoveTheTopEntry) {
  OdDbDatabase* db = host.database();
  OdDbObjectId a = place(db, L"A");
  OdDbObjectId b = place(db, L"B");
  db->undo();  // takes B away
  ASSERT_NE(record()->top(db), nullptr);
  EXPECT_EQ(record()->top(db)->id, a);
  ASSERT_EQ(record()->undone().size(), 1u);
  EXPECT_EQ(record()->undone().back().id, b);
  db->redo();
  EXPECT_EQ(record()->top(db)->id, b);
  EXPECT_TRUE(record()->undone().empty());
}

TEST_F(AttdefReactorTest, OtherObjectsAndBuriedEntriesChangeNothing) {
  OdDbDatabase* db = host.database();
  place(db, L"A");
  OdDbObjectId b = place(db, L"B");
  db->startUndoRecord(L"CIRCLE");
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  ms->appendOdDbEntity(OdDbCircle::createObject());
  ms = nullptr;
  db->undo();  // a circle: no attribute definition
  EXPECT_EQ(record()->top(db)->id, b);
  EXPECT_TRUE(record()->undone().empty());

  // An attribute definition that is not on top of the stack.
  record()->push(db, CAttdefEntry{OdDbObjectId(), OdGeMatrix3d::kIdentity});
  db->undo();  // takes B away, but B is buried
  EXPECT_EQ(record()->stackOf(db).size(), 3u);
  EXPECT_TRUE(record()->undone().empty());
}

TEST_F(AttdefReactorTest, ActivationEmptiesTheUndoneStack) {
  OdDbDatabase* first = host.database();
  HxApDocument* firstDoc = host.document();
  place(first, L"A");
  OdDbObjectId b = place(first, L"B");
  first->undo();
  ASSERT_EQ(record()->undone().size(), 1u);
  ASSERT_EQ(dm()->newDocument(), eOk);
  HxApDocument* second = dm()->curDocument();
  dm()->activateDocument(second);
  EXPECT_TRUE(record()->undone().empty());
  dm()->setCurDocument(firstDoc, HxAp::kNone, true);
  dm()->activateDocument(firstDoc);
  first->redo();  // nothing on the undone stack: nothing moves
  EXPECT_NE(record()->top(first)->id, b);
  EXPECT_EQ(record()->stackOf(first).size(), 1u);
}

TEST_F(AttdefReactorTest, NotificationsOfOtherDatabasesAreIgnored) {
  OdDbDatabasePtr other = new OdDbDatabase();
  CTypeDatabaseReactor direct;
  OdDbAttributeDefinitionPtr def = OdDbAttributeDefinition::createObject();
  OdDbBlockTableRecordPtr ms = other->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbObjectId id = ms->appendOdDbEntity(def);
  record()->push(other.get(), CAttdefEntry{id, OdGeMatrix3d::kIdentity});
  direct.objectUnAppended(other.get(), def.get());
  EXPECT_EQ(record()->stackOf(other.get()).size(), 1u);
  EXPECT_TRUE(isCurrentDocDatabase(host.database()));
  EXPECT_FALSE(isCurrentDocDatabase(other.get()));
}

TEST(AttdefRecord, TrimKeepsFiveDatabasesDroppingTheLowestAddress) {
  CAttdefLastEnt rec;
  OdDbDatabase* fake[7];
  for (int i = 0; i < 7; ++i) {
    fake[i] = reinterpret_cast<OdDbDatabase*>(uintptr_t(0x1000 * (7 - i)));
    rec.push(fake[i], CAttdefEntry{});
  }
  rec.undone().push_back(CAttdefEntry{});
  rec.trim();
  EXPECT_EQ(rec.stacks().size(), 6u);
  EXPECT_EQ(rec.stacks().count(fake[6]), 0u);  // the lowest address
  EXPECT_TRUE(rec.undone().empty());
  rec.trim();
  EXPECT_EQ(rec.stacks().size(), 5u);
  rec.trim();
  EXPECT_EQ(rec.stacks().size(), 5u);
  EXPECT_EQ(getAttdefLastEnt(), getAttdefLastEnt());
}

TEST(AttdefRecord, RunTimeClassesExistOnlyWhenInitialised) {
  EXPECT_EQ(CTypeDocReactor::desc(), nullptr);
  EXPECT_THROW(CTypeDocReactor::createObject(), OdError);
  CTypeDocReactor::rxInit();
  CTypeDatabaseReactor::rxInit();
  EXPECT_EQ(CTypeDocReactor::desc()->name(), OdString(L"CTypeDocReactor"));
  OdSmartPtr<CTypeDatabaseReactor> made = CTypeDatabaseReactor::createObject();
  EXPECT_FALSE(made.isNull());
  EXPECT_EQ(made->isA(), CTypeDatabaseReactor::desc());
  made = nullptr;
  CTypeDatabaseReactor::rxUninit();
  CTypeDocReactor::rxUninit();
  EXPECT_EQ(CTypeDatabaseReactor::desc(), nullptr);
}

}  // namespace
