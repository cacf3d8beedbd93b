// Undo and redo, transactions and identity hand-over.
#include <gtest/gtest.h>

#include <functional>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbGroup.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbTransactionManager.h"
#include "DbUndoController.h"
#include "resbuf.h"

namespace {

class UndoTest : public ::testing::Test {
 protected:
  void SetUp() override { db = OdDbDatabasePtr(new OdDbDatabase(true)); }

  OdDbObjectId addLine(const OdGePoint3d& a, const OdGePoint3d& b) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    return ms->appendOdDbEntity(l);
  }
  OdGePoint3d startOf(const OdDbObjectId& id) {
    return OdDbLine::cast(id.openObject(OdDb::kForRead, true).get())->startPoint();
  }
  OdString xdataText(const OdDbObjectId& id) {
    resbuf* rb = id.openObject()->xData(L"APP");
    OdString s = (rb && rb->rbnext) ? OdString(rb->rbnext->resval.rstring) : OdString();
    odutRelRb(rb);
    return s;
  }
  void setXdata(const OdDbObjectId& id, const wchar_t* text) {
    resbuf* rb = odutBuildList(1001, L"APP", 1000, text, 0);
    id.safeOpenObject(OdDb::kForWrite)->setXData(rb);
    odutRelRb(rb);
  }
  OdDbDatabasePtr db;
};

TEST_F(UndoTest, CreationErasureGeometryAndXdataAcrossMarks) {
  db->startUndoRecord(L"create");
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  db->setUndoMark();
  db->startUndoRecord(L"move");
  OdDbLine::cast(id.safeOpenObject(OdDb::kForWrite).get())->setStartPoint(OdGePoint3d(5, 5, 0));
  db->startUndoRecord(L"xdata");
  setXdata(id, L"first");
  db->setUndoMark();
  db->startUndoRecord(L"erase");
  id.safeOpenObject(OdDb::kForWrite)->erase();
  ASSERT_TRUE(id.isErased());

  db->undo();
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(xdataText(id), L"first");
  db->undo();
  EXPECT_EQ(xdataText(id), L"");
  EXPECT_EQ(startOf(id), OdGePoint3d(5, 5, 0));
  db->undo();
  EXPECT_EQ(startOf(id), OdGePoint3d(0, 0, 0));
  db->undo();
  EXPECT_TRUE(id.isErased());  // creation undone

  db->redo();
  EXPECT_FALSE(id.isErased());
  db->redo();
  EXPECT_EQ(startOf(id), OdGePoint3d(5, 5, 0));
  db->redo();
  EXPECT_EQ(xdataText(id), L"first");
  db->redo();
  EXPECT_TRUE(id.isErased());
  EXPECT_FALSE(db->hasRedo());
}

// A step that made one line and erased it again, beside one it kept:
// undo takes both away, redo brings back only the kept one.
TEST_F(UndoTest, ObjectMadeAndErasedInOneStepStaysErasedOnRedo) {
  db->startUndoRecord(L"draw");
  OdDbObjectId kept = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbObjectId dropped = addLine(OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0));
  dropped.safeOpenObject(OdDb::kForWrite)->erase(true);
  db->undo();
  EXPECT_TRUE(kept.isErased());
  EXPECT_TRUE(dropped.isErased());
  db->redo();
  EXPECT_FALSE(kept.isErased());
  EXPECT_TRUE(dropped.isErased());
  db->undo();
  EXPECT_TRUE(kept.isErased());
  EXPECT_TRUE(dropped.isErased());
}

TEST_F(UndoTest, UndoBackStopsAtTheLastMark) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  db->startUndoRecord(L"mark");
  db->setUndoMark();
  for (int i = 1; i <= 3; ++i) {
    db->startUndoRecord(L"step");
    OdDbLine::cast(id.safeOpenObject(OdDb::kForWrite).get())->setStartPoint(OdGePoint3d(i, i, 0));
  }
  ASSERT_TRUE(db->hasUndoMark());
  db->undoBack();
  EXPECT_EQ(startOf(id), OdGePoint3d(0, 0, 0));
  EXPECT_FALSE(id.isErased());
}

TEST_F(UndoTest, UndoBlockMakesOneStep) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  db->blockUndoRecording(true);
  db->startUndoRecord(L"group");
  for (int i = 1; i <= 3; ++i) {
    db->startUndoRecord(L"inner");
    OdDbLine::cast(id.safeOpenObject(OdDb::kForWrite).get())->setStartPoint(OdGePoint3d(i, 0, 0));
  }
  db->blockUndoRecording(false);
  EXPECT_FALSE(db->isUndoBlockStarted());
  db->undo();
  EXPECT_EQ(startOf(id), OdGePoint3d(0, 0, 0));
}

TEST_F(UndoTest, GroupMembershipIsRestored) {
  OdDbObjectId a = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbObjectId b = addLine(OdGePoint3d(0, 1, 0), OdGePoint3d(1, 1, 0));
  OdDbObjectId groupId;
  {
    OdDbDictionaryPtr groups = OdDbDictionary::cast(db->getGroupDictionaryId().safeOpenObject(OdDb::kForWrite).get());
    OdDbGroupPtr g = OdDbGroup::createObject();
    groupId = groups->setAt(L"G1", g);
    g->append(a);
  }
  db->startUndoRecord(L"add member");
  OdDbGroup::cast(groupId.safeOpenObject(OdDb::kForWrite).get())->append(b);
  EXPECT_EQ(OdDbGroup::cast(groupId.openObject().get())->numEntities(), 2u);
  EXPECT_TRUE(b.openObject()->hasPersistentReactor(groupId));
  db->undo();
  EXPECT_EQ(OdDbGroup::cast(groupId.openObject().get())->numEntities(), 1u);
  EXPECT_FALSE(b.openObject()->hasPersistentReactor(groupId));
  db->redo();
  EXPECT_EQ(OdDbGroup::cast(groupId.openObject().get())->numEntities(), 2u);
}

TEST_F(UndoTest, AbortedTransactionPutsObjectsBack) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbTransactionManager* tm = db->transactionManager();
  tm->startTransaction();
  OdDbLinePtr l = OdDbLine::cast(tm->getObject(id, OdDb::kForWrite).get());
  l->setStartPoint(OdGePoint3d(9, 9, 9));
  l = nullptr;
  OdDbObjectId made = addLine(OdGePoint3d(2, 2, 2), OdGePoint3d(3, 3, 3));
  EXPECT_EQ(tm->numActiveTransactions(), 1);
  tm->abortTransaction();
  EXPECT_EQ(tm->numActiveTransactions(), 0);
  EXPECT_EQ(startOf(id), OdGePoint3d(0, 0, 0));
  EXPECT_TRUE(made.isErased());
  EXPECT_THROW(tm->endTransaction(), OdError);
}

TEST_F(UndoTest, HandOverToKeepsIdAndHandle) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbHandle h = id.getHandle();
  OdDbObjectPtr old = id.safeOpenObject(OdDb::kForWrite);
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setRadius(3);
  old->handOverTo(c);
  old = nullptr;
  c = nullptr;
  EXPECT_EQ(id.getHandle(), h);
  EXPECT_EQ(id.objectClass(), OdDbCircle::desc());
  EXPECT_EQ(db->getOdDbObjectId(h), id);
}

}  // namespace

namespace {

// The text of the dimension's block.
OdString dimensionBlockText(const OdDbObjectId& dimId) {
  OdDbDimensionPtr dim = OdDbDimension::cast(dimId.safeOpenObject().get());
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(dim->dimBlockId().safeOpenObject().get());
  for (OdDbObjectIteratorPtr it = btr->newIterator(); !it->done(); it->step()) {
    OdDbMTextPtr t = OdDbMText::cast(it->objectId().safeOpenObject().get());
    if (t.isNull()) continue;
    OdString text = t->contents();
    text.replace(L',', L'.');  // the decimal separator of the style
    return text;
  }
  return OdString();
}

}  // namespace

TEST_F(UndoTest, DimensionBlockFollowsChangesAndUndo) {
  db->startUndoRecord(L"dimension");
  OdDbObjectId dimId;
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbRotatedDimensionPtr dim = OdDbRotatedDimension::createObject();
    dim->setXLine1Point(OdGePoint3d(0, 0, 0));
    dim->setXLine2Point(OdGePoint3d(5, 0, 0));
    dim->setDimLinePoint(OdGePoint3d(0, 3, 0));
    dimId = ms->appendOdDbEntity(dim);
  }
  {
    OdDbDimensionPtr dim = OdDbDimension::cast(dimId.safeOpenObject().get());
    EXPECT_DOUBLE_EQ(dim->measurement(), 5.0);
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(dim->dimBlockId().safeOpenObject().get());
    EXPECT_EQ(btr->getName().left(2), OdString(L"*D"));
  }
  EXPECT_EQ(dimensionBlockText(dimId), OdString(L"5"));
  db->startUndoRecord(L"stretch");
  OdDbRotatedDimension::cast(dimId.safeOpenObject(OdDb::kForWrite).get())->setXLine2Point(OdGePoint3d(7.25, 0, 0));
  EXPECT_EQ(dimensionBlockText(dimId), OdString(L"7.25"));
  db->undo();
  EXPECT_EQ(dimensionBlockText(dimId), OdString(L"5"));
  db->redo();
  EXPECT_EQ(dimensionBlockText(dimId), OdString(L"7.25"));
}

TEST_F(UndoTest, AbortedTransactionLeavesDimensionAndItsBlockAsBefore) {
  OdDbObjectId dimId;
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbAlignedDimensionPtr dim = OdDbAlignedDimension::createObject();
    dim->setXLine1Point(OdGePoint3d(0, 0, 0));
    dim->setXLine2Point(OdGePoint3d(0, 4, 0));
    dim->setDimLinePoint(OdGePoint3d(2, 0, 0));
    dimId = ms->appendOdDbEntity(dim);
  }
  const OdUInt32 blocks = db->getBlockTable()->numRecords();
  OdDbTransactionManager* tm = db->transactionManager();
  tm->startTransaction();
  {
    OdDbAlignedDimensionPtr dim = OdDbAlignedDimension::cast(tm->getObject(dimId, OdDb::kForWrite).get());
    dim->setXLine2Point(OdGePoint3d(0, 9, 0));
  }
  tm->abortTransaction();
  EXPECT_EQ(dimensionBlockText(dimId), OdString(L"4"));
  EXPECT_EQ(db->getBlockTable()->numRecords(), blocks);
  tm->startTransaction();
  {
    OdDbAlignedDimensionPtr dim = OdDbAlignedDimension::cast(tm->getObject(dimId, OdDb::kForWrite).get());
    dim->setXLine2Point(OdGePoint3d(0, 9, 0));
  }
  tm->endTransaction();
  EXPECT_EQ(dimensionBlockText(dimId), OdString(L"9"));
  EXPECT_EQ(db->getBlockTable()->numRecords(), blocks);
}

// ---- records, blocks and the undo controller ---------------------------------

namespace {

OdString controllerKind(OdDbDatabase* db, OdDbUndoController::RecordKind* kind) {
  OdString name;
  *kind = db->undoController()->nextUndoRecordKind(name);
  return name;
}

}  // namespace

TEST_F(UndoTest, RecordsInsideAnOpenBlockGoBackOneByOneThenTheBlockIsOneStep) {
  // A command: its own record, then a block in which it marks each segment.
  OdDbObjectId before = addLine(OdGePoint3d(9, 9, 0), OdGePoint3d(9, 10, 0));
  db->startUndoRecord(L"LINE");
  db->blockUndoRecording(true);
  OdDbObjectId segments[3];
  for (int i = 0; i < 3; ++i) {
    db->startUndoRecord();
    segments[i] = addLine(OdGePoint3d(i, 0, 0), OdGePoint3d(i + 1, 0, 0));
  }
  // The command's own undo option takes back the last segment only.
  db->undo();
  EXPECT_TRUE(segments[2].isErased());
  EXPECT_FALSE(segments[1].isErased());
  // Work after it goes on in the same step.
  db->startUndoRecord();
  OdDbLinePtr l = OdDbLine::cast(segments[0].safeOpenObject(OdDb::kForWrite).get());
  l->setEndPoint(OdGePoint3d(5, 5, 0));
  l = nullptr;
  db->blockUndoRecording(false);
  // At the prompt the whole command is one step.
  db->undo();
  EXPECT_TRUE(segments[0].isErased());
  EXPECT_TRUE(segments[1].isErased());
  EXPECT_FALSE(before.isErased());
  db->redo();
  EXPECT_FALSE(segments[0].isErased());
  EXPECT_FALSE(segments[1].isErased());
  EXPECT_TRUE(segments[2].isErased());
  OdDbLinePtr back = OdDbLine::cast(segments[0].safeOpenObject().get());
  EXPECT_EQ(back->endPoint(), OdGePoint3d(5, 5, 0));
}

TEST_F(UndoTest, AnOpenGroupTakesBackItsCommandsOneByOneAndIsOneStepOnceClosed) {
  db->startUndoRecord(L"group start");
  db->blockUndoRecording(true);
  OdDbObjectId ids[3];
  for (int i = 0; i < 3; ++i) {
    // Each command inside the group: its record, its own block, a mark.
    db->startUndoRecord(L"cmd");
    db->blockUndoRecording(true);
    ids[i] = addLine(OdGePoint3d(i, 0, 0), OdGePoint3d(i, 1, 0));
    db->startUndoRecord();
    OdDbLine::cast(ids[i].safeOpenObject(OdDb::kForWrite).get())->setEndPoint(OdGePoint3d(i, 2, 0));
    db->blockUndoRecording(false);
  }
  // Inside the open group, U takes back the last command as a whole.
  db->undo();
  EXPECT_TRUE(ids[2].isErased());
  EXPECT_FALSE(ids[1].isErased());
  EXPECT_EQ(OdDbLine::cast(ids[1].safeOpenObject().get())->endPoint(), OdGePoint3d(1, 2, 0));
  db->redo();
  EXPECT_FALSE(ids[2].isErased());
  db->blockUndoRecording(false);
  OdDbUndoController::RecordKind kind;
  EXPECT_EQ(controllerKind(db, &kind), OdString(L"group start"));
  EXPECT_EQ(kind, OdDbUndoController::kGroupRecord);
  EXPECT_EQ(db->undoController()->numUndoRecords(), 1);
  db->undo();
  for (const auto& id : ids) EXPECT_TRUE(id.isErased());
  EXPECT_FALSE(db->hasUndo());
}

TEST_F(UndoTest, ChangesAfterAnUndoStartAStepOfTheirOwn) {
  db->startUndoRecord(L"first");
  OdDbObjectId a = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  db->startUndoRecord(L"second");
  OdDbObjectId b = addLine(OdGePoint3d(0, 1, 0), OdGePoint3d(1, 1, 0));
  db->undo();
  // A change made without a record of its own must not join "first".
  OdDbObjectId c = addLine(OdGePoint3d(0, 2, 0), OdGePoint3d(1, 2, 0));
  db->undo();
  EXPECT_TRUE(c.isErased());
  EXPECT_FALSE(a.isErased());
  EXPECT_TRUE(b.isErased());
  db->undo();
  EXPECT_TRUE(a.isErased());
}

TEST_F(UndoTest, TheControllerNamesTheKindOfTheNextRecord) {
  struct Case {
    const char* what;
    std::function<void(OdDbDatabase*)> build;
    OdDbUndoController::RecordKind kind;
    const wchar_t* name;
  };
  auto line = [](OdDbDatabase* d) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(d->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    ms->appendOdDbEntity(OdDbLine::createObject());
  };
  const Case cases[] = {
      {"empty history", [](OdDbDatabase*) {}, OdDbUndoController::kNoRecord, L""},
      {"an empty record", [](OdDbDatabase* d) { d->startUndoRecord(L"NOTHING"); }, OdDbUndoController::kNoRecord, L""},
      {"a command", [&](OdDbDatabase* d) { d->startUndoRecord(L"LINE"); line(d); }, OdDbUndoController::kCommandRecord,
       L"LINE"},
      {"a mark after a command",
       [&](OdDbDatabase* d) {
         d->startUndoRecord(L"LINE");
         line(d);
         d->startUndoRecord(L"- mark -");
         d->setUndoMark();
       },
       OdDbUndoController::kMarkRecord, L"- mark -"},
      {"a closed group",
       [&](OdDbDatabase* d) {
         d->startUndoRecord(L"GROUP");
         d->blockUndoRecording(true);
         d->startUndoRecord(L"LINE");
         line(d);
         d->blockUndoRecording(false);
       },
       OdDbUndoController::kGroupRecord, L"GROUP"},
      {"a section of an open block",
       [&](OdDbDatabase* d) {
         d->startUndoRecord(L"PLINE");
         d->blockUndoRecording(true);
         line(d);
         d->startUndoRecord(L"segment");
         line(d);
       },
       OdDbUndoController::kCommandRecord, L"segment"},
  };
  for (const Case& c : cases) {
    OdDbDatabasePtr d(new OdDbDatabase(true));
    c.build(d.get());
    OdString name;
    EXPECT_EQ(d->undoController()->nextUndoRecordKind(name), c.kind) << c.what;
    EXPECT_EQ(name, OdString(c.name)) << c.what;
  }
  // After an undo the redo side names the record.
  OdDbDatabasePtr d(new OdDbDatabase(true));
  d->startUndoRecord(L"LINE");
  line(d.get());
  d->undo();
  OdString name;
  EXPECT_EQ(d->undoController()->nextRedoRecordKind(name), OdDbUndoController::kCommandRecord);
  EXPECT_EQ(name, OdString(L"LINE"));
  EXPECT_EQ(d->undoController()->numRedoRecords(), 1);
  // A controller held beyond its database answers as empty.
  OdDbUndoControllerPtr held = d->undoController();
  d = nullptr;
  EXPECT_EQ(held->database(), nullptr);
  EXPECT_EQ(held->nextUndoRecordKind(name), OdDbUndoController::kNoRecord);
  EXPECT_EQ(held->numUndoRecords(), 0);
}

TEST_F(UndoTest, UndoCtlIsTheDatabasesOwnSettingNotAHeaderVariable) {
  EXPECT_EQ(db->getUNDOCTL(), kUndoCtlDefault);
  EXPECT_EQ(kUndoCtlDefault, 21);
  EXPECT_FALSE(db->hasHeaderVar(L"UNDOCTL"));
  // Bit 1 off: nothing is kept, the history stays as it was.
  db->startUndoRecord(L"kept");
  OdDbObjectId a = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  db->setUNDOCTL(0);
  db->startUndoRecord(L"lost");
  OdDbObjectId b = addLine(OdGePoint3d(0, 1, 0), OdGePoint3d(1, 1, 0));
  EXPECT_EQ(db->numUndoSteps(), 1);
  db->setUNDOCTL(kUndoCtlOn);
  db->undo();
  EXPECT_TRUE(a.isErased());
  EXPECT_FALSE(b.isErased());
  // Bit 2: one step only.
  db->setUNDOCTL(kUndoCtlOn | kUndoCtlOneStep);
  for (int i = 0; i < 3; ++i) {
    db->startUndoRecord(L"step");
    addLine(OdGePoint3d(i, 5, 0), OdGePoint3d(i, 6, 0));
  }
  EXPECT_EQ(db->numUndoSteps(), 1);
  // Recording switched off and on again keeps the setting.
  db->disableUndoRecording(true);
  EXPECT_FALSE(db->undoRecording());
  db->disableUndoRecording(false);
  EXPECT_TRUE(db->undoRecording());
  EXPECT_EQ(db->getUNDOCTL(), kUndoCtlOn | kUndoCtlOneStep);
}
