// What an object tells while it is being changed: reactors see it as
// modified, and an entity on a locked layer refuses to be changed or erased.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTableRecord.h"
#include "DbDictionary.h"
#include "DbLine.h"
#include "DbXrecord.h"
#include "RxObjectImpl.h"

namespace {

OdDbObjectId addLine(OdDbDatabase* db) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setDatabaseDefaults(db);
  l->setEndPoint(OdGePoint3d(1, 0, 0));
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  return ms->appendOdDbEntity(l.get());
}

// Records what the object said of itself when its change was told.
class ModifiedWatcher : public OdDbDatabaseReactor {
 public:
  int told = 0;
  bool sawModified = false;
  bool sawWriteOpen = false;
  void objectModified(const OdDbDatabase*, const OdDbObject* o) override {
    ++told;
    sawModified = o->isModified();
    sawWriteOpen = o->isWriteEnabled();
  }
};

TEST(DbObjectState, ReactorsSeeTheObjectModified) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId id = addLine(db.get());
  OdStaticRxObject<ModifiedWatcher> watcher;
  db->addReactor(&watcher);
  struct Case {
    const char* name;
    bool downgrade;  // told at downgradeOpen instead of close
  } cases[] = {{"close", false}, {"downgrade", true}};
  for (const auto& c : cases) {
    watcher.told = 0;
    watcher.sawModified = false;
    {
      OdDbLinePtr l = id.safeOpenObject(OdDb::kForWrite);
      l->setStartPoint(OdGePoint3d(0, 1, 0));
      if (c.downgrade) {
        ASSERT_EQ(l->downgradeOpen(), eOk);
        EXPECT_FALSE(l->isModified()) << c.name;
      }
    }
    EXPECT_EQ(watcher.told, 1) << c.name;
    EXPECT_TRUE(watcher.sawModified) << c.name;
    // Once told, the object is no longer modified.
    EXPECT_FALSE(OdDbObjectPtr(id.safeOpenObject())->isModified()) << c.name;
  }
  db->removeReactor(&watcher);
}

// A reactor that opens the object again while it is told closes it
// without a second notification.
class Reopener : public OdDbDatabaseReactor {
 public:
  int told = 0;
  void objectModified(const OdDbDatabase*, const OdDbObject* o) override {
    ++told;
    OdDbObjectPtr again = o->objectId().openObject(OdDb::kForWrite);
  }
};

TEST(DbObjectState, ReopeningWhileToldIsNoNewChange) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId id = addLine(db.get());
  OdStaticRxObject<Reopener> reopener;
  db->addReactor(&reopener);
  {
    OdDbLinePtr l = id.safeOpenObject(OdDb::kForWrite);
    l->setStartPoint(OdGePoint3d(0, 2, 0));
  }
  EXPECT_EQ(reopener.told, 1);
  db->removeReactor(&reopener);
}

TEST(DbObjectState, LockedLayerRefusesEraseButAllowsRestore) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId kept = addLine(db.get());
  OdDbObjectId erased = addLine(db.get());
  {
    OdDbObjectPtr e = erased.safeOpenObject(OdDb::kForWrite);
    ASSERT_EQ(e->erase(), eOk);
  }
  OdDbLayerTableRecordPtr(db->getLayerZeroId().safeOpenObject(OdDb::kForWrite))->setIsLocked(true);
  // Neither opened for write nor upgraded: the entity cannot be erased.
  OdDbObjectPtr p;
  EXPECT_EQ(kept.openObject(p, OdDb::kForWrite), eOnLockedLayer);
  OdDbObjectPtr reader = kept.safeOpenObject();
  EXPECT_EQ(reader->upgradeOpen(), eOnLockedLayer);
  EXPECT_EQ(reader->erase(), eNotOpenForWrite);
  reader.release();
  EXPECT_FALSE(kept.isErased());
  // An erased entity comes back even on a locked layer.
  OdDbObjectPtr back;
  ASSERT_EQ(erased.openObject(back, OdDb::kForWrite, true), eOk);
  EXPECT_EQ(back->erase(false), eOk);
  back.release();
  EXPECT_FALSE(erased.isErased());
}

}  // namespace

namespace {

// An erased dictionary takes its entries with it; unerased, it brings back
// those and leaves an entry erased before it erased.
TEST(DbObjectState, DictionaryUneraseBringsBackWhatItsEraseTook) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId dictId = db->getNamedDictionaryId(L"TEST_DICT", true);
  OdDbObjectId first, second;
  {
    OdDbDictionaryPtr dict = dictId.safeOpenObject(OdDb::kForWrite);
    first = dict->setAt(L"FIRST", OdDbXrecord::createObject().get());
    second = dict->setAt(L"SECOND", OdDbXrecord::createObject().get());
  }
  first.safeOpenObject(OdDb::kForWrite)->erase(true);
  OdDbObjectPtr dict = dictId.safeOpenObject(OdDb::kForWrite);
  ASSERT_EQ(dict->erase(true), eOk);
  EXPECT_TRUE(second.isErased());
  ASSERT_EQ(dict->erase(false), eOk);
  EXPECT_FALSE(second.isErased());
  EXPECT_TRUE(first.isErased());
}

// The purge query leaves what nothing refers to: an owner's link to what it
// owns is no reference, and neither is a link held by an erased object.
TEST(DbObjectState, PurgeCountsReferencesOfLiveObjectsOnly) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId dictId = db->getNamedDictionaryId(L"TEST_DICT", true);
  OdDbObjectId owned, user, pointed;
  {
    OdDbDictionaryPtr dict = dictId.safeOpenObject(OdDb::kForWrite);
    owned = dict->setAt(L"OWNED", OdDbXrecord::createObject().get());
    pointed = dict->setAt(L"POINTED", OdDbXrecord::createObject().get());
    OdDbXrecordPtr x = OdDbXrecord::createObject();
    user = dict->setAt(L"USER", x.get());
    OdDbDxfItemArray items(1);
    items[0].code = 340;
    items[0].kind = OdDbDxfItem::kId;
    items[0].id = pointed;
    x->setItems(items);
  }
  OdDbObjectIdArray ids;
  ids.append(owned);
  ids.append(pointed);
  ASSERT_EQ(db->purge(ids), eOk);
  EXPECT_EQ(ids.size(), 1u);
  EXPECT_TRUE(ids.contains(owned));
  user.safeOpenObject(OdDb::kForWrite)->erase(true);
  ids.clear();
  ids.append(pointed);
  ASSERT_EQ(db->purge(ids), eOk);
  EXPECT_TRUE(ids.contains(pointed));
}

}  // namespace
