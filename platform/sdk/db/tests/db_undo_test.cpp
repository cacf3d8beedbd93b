// Undo and redo, transactions and identity hand-over.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbGroup.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbTransactionManager.h"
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
