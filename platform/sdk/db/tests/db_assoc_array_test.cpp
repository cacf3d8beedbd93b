// Associative arrays in the association network: what making one does to
// the drawing, evaluation after a parameter changes, the way back by undo,
// a save and reopen through DXF, and exploding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DbAssocArrayActionBody.h"
#include "DbAudit.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLine.h"
#include "RxClass.h"

namespace {

class AssocArrayTest : public ::testing::Test {
 protected:
  void SetUp() override { db = OdDbDatabasePtr(new OdDbDatabase(true)); }
  OdDbObjectId line(const OdGePoint3d& a, const OdGePoint3d& b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite));
    return ms->appendOdDbEntity(l.get());
  }
  std::vector<OdDbObjectId> modelSpace(OdRxClass* cls) {
    std::vector<OdDbObjectId> out;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step())
      if (it->objectId().objectClass()->isDerivedFrom(cls)) out.push_back(it->objectId());
    return out;
  }
  int itemCount(const OdDbObjectId& arrayId) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::cast(arrayId.safeOpenObject());
    OdDbBlockTableRecordPtr items = OdDbBlockTableRecord::cast(ref->blockTableRecord().safeOpenObject());
    OdDbObjectIdArray ids;
    items->getEntityIds(ids);
    return int(ids.size());
  }
  // A rectangular array of one line: columns 10 apart, rows 5 apart.
  void make(int columns, int rows, OdDbObjectId& source, OdDbObjectId& arrayId, OdDbObjectId& bodyId) {
    source = line(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
    OdDbObjectIdArray sources;
    sources.append(source);
    OdDbAssocArrayParametersPtr params(new OdDbAssocArrayRectangularParameters(10, 5, 1, columns, rows, 1, 0, 90));
    ASSERT_EQ(OdDbAssocArrayActionBody::createInstance(sources, OdDbVertexRef(), params, arrayId, bodyId), eOk);
  }
  OdDbDatabasePtr db;
};

TEST_F(AssocArrayTest, MakingAnArrayCopiesTheSourcesIntoItsBlocks) {
  OdDbObjectId source, arrayId, bodyId;
  make(4, 3, source, arrayId, bodyId);
  // The sources stay: whether they go is the command's decision.
  EXPECT_FALSE(source.isErased());
  ASSERT_FALSE(arrayId.isNull());
  EXPECT_EQ(itemCount(arrayId), 12);
  EXPECT_EQ(modelSpace(OdDbBlockReference::desc()).size(), 1u);
  EXPECT_EQ(modelSpace(OdDbLine::desc()).size(), 1u);
  OdDbEntityPtr array = OdDbEntity::cast(arrayId.safeOpenObject());
  EXPECT_EQ(OdDbAssocArrayActionBody::getControllingActionBody(array.get()), bodyId);
  EXPECT_TRUE(OdDbAssocArrayActionBody::isAssociativeArray(array.get()));
  OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.safeOpenObject());
  EXPECT_EQ(body->getSourceEntities().size(), 1u);
  // The base point defaults to the centre of the sources.
  OdDbVertexRef base;
  body->getSourceBasePoint(base);
  EXPECT_TRUE(base.point().isEqualTo(OdGePoint3d(1, 0, 0)));
  // The network hangs under its key in the named objects dictionary.
  EXPECT_FALSE(OdDbAssocNetwork::getInstanceFromDatabase(db.get(), false).isNull());
}

TEST_F(AssocArrayTest, APlainReferenceIsNoArray) {
  OdDbObjectId source, arrayId, bodyId;
  make(2, 1, source, arrayId, bodyId);
  OdDbBlockReferencePtr array = OdDbBlockReference::cast(arrayId.safeOpenObject());
  OdDbBlockReferencePtr other = OdDbBlockReference::createObject();
  other->setBlockTableRecord(array->blockTableRecord());
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite));
  ms->appendOdDbEntity(other.get());
  EXPECT_FALSE(OdDbAssocArrayActionBody::isAssociativeArray(other.get()));
  EXPECT_FALSE(OdDbAssocArrayActionBody::isAssociativeArray(nullptr));
}

TEST_F(AssocArrayTest, AChangedParameterRebuildsTheItemsWhenTheNetworkIsEvaluated) {
  OdDbObjectId source, arrayId, bodyId;
  make(4, 3, source, arrayId, bodyId);
  const struct {
    int columns, rows;
    int items;
  } cases[] = {{5, 3, 15}, {1, 1, 1}, {2, 7, 14}};
  for (const auto& c : cases) {
    {
      OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.safeOpenObject(OdDb::kForWrite));
      OdDbAssocArrayRectangularParametersPtr p = OdDbAssocArrayRectangularParameters::cast(body->parameters());
      ASSERT_FALSE(p.isNull());
      p->setColumnCount(c.columns);
      p->setRowCount(c.rows);
      OdDbAssocActionPtr action = OdDbAssocAction::cast(body->ownerId().safeOpenObject(OdDb::kForWrite));
      action->setStatus(kChangedDirectlyAssocStatus, true, false);
    }
    EXPECT_TRUE(OdDbAssocManager::evaluateTopLevelNetwork(db.get()));
    EXPECT_EQ(itemCount(arrayId), c.items) << c.columns << "x" << c.rows;
  }
}

TEST_F(AssocArrayTest, CountsThatCannotBeAreRefused) {
  OdDbAssocArrayRectangularParameters p;
  EXPECT_NE(p.setColumnCount(0), eOk);
  EXPECT_NE(p.setRowCount(-3), eOk);
  EXPECT_NE(p.setAxesAngle(0), eOk);
  EXPECT_EQ(p.columnCount(), 1);
  // Counts whose product does not fit give no items instead of wrapping.
  p.setColumnCount(100000);
  p.setRowCount(100000);
  p.setLevelCount(100000);
  OdArray<OdDbItemLocator> locators;
  OdArray<OdGeMatrix3d> transforms;
  p.getItemTransforms(locators, transforms);
  EXPECT_TRUE(transforms.isEmpty());
}

TEST_F(AssocArrayTest, UndoTakesTheArrayBackToTheSources) {
  const OdDbObjectId source = line(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  db->startUndoRecord(L"array");
  OdDbObjectIdArray sources;
  sources.append(source);
  OdDbAssocArrayParametersPtr params(new OdDbAssocArrayRectangularParameters(10, 5, 1, 3, 2, 1, 0, 90));
  OdDbObjectId arrayId, bodyId;
  ASSERT_EQ(OdDbAssocArrayActionBody::createInstance(sources, OdDbVertexRef(), params, arrayId, bodyId), eOk);
  db->undo();
  EXPECT_FALSE(source.isErased());
  EXPECT_TRUE(arrayId.isErased());
  EXPECT_TRUE(bodyId.isErased());
  EXPECT_EQ(modelSpace(OdDbLine::desc()).size(), 1u);
  EXPECT_TRUE(modelSpace(OdDbBlockReference::desc()).empty());
}

TEST_F(AssocArrayTest, TheArraySurvivesASaveAndReopen) {
  OdDbObjectId source, arrayId, bodyId;
  make(4, 3, source, arrayId, bodyId);
  {
    OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(bodyId.safeOpenObject(OdDb::kForWrite));
    OdDbAssocArrayRectangularParametersPtr p = OdDbAssocArrayRectangularParameters::cast(body->parameters());
    p->setColumnSpacing(12.5, L"25/2", L"calc");
    body->setSourceBasePoint(OdDbVertexRef(OdGePoint3d(3, 4, 0)));
  }
  std::string text;
  ASSERT_EQ(db->writeDxfText(text), eOk);
  OdDbDatabasePtr again(new OdDbDatabase(false));
  ASSERT_EQ(again->readDxfText(text.data(), text.size()), eOk);
  db = again;
  std::vector<OdDbObjectId> refs = modelSpace(OdDbBlockReference::desc());
  ASSERT_EQ(refs.size(), 1u);
  OdDbEntityPtr array = OdDbEntity::cast(refs[0].safeOpenObject());
  const OdDbObjectId body2 = OdDbAssocArrayActionBody::getControllingActionBody(array.get());
  ASSERT_FALSE(body2.isNull());
  {
    OdDbAssocArrayActionBodyPtr body = OdDbAssocArrayActionBody::cast(body2.safeOpenObject(OdDb::kForWrite));
    OdDbAssocArrayRectangularParametersPtr p = OdDbAssocArrayRectangularParameters::cast(body->parameters());
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p->columnCount(), 4);
    EXPECT_EQ(p->rowCount(), 3);
    double v;
    OdString expression, evaluator;
    ASSERT_EQ(p->getValueParam(L"ColumnSpacing", v, expression, evaluator), eOk);
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(std::wstring(expression.c_str()), L"25/2");
    EXPECT_EQ(std::wstring(evaluator.c_str()), L"calc");
    OdDbVertexRef base;
    body->getSourceBasePoint(base);
    EXPECT_TRUE(base.point().isEqualTo(OdGePoint3d(3, 4, 0)));
    EXPECT_EQ(body->getSourceEntities().size(), 1u);
    // Still associative: a change evaluates after the reopen.
    p->setColumnCount(6);
    OdDbAssocActionPtr action = OdDbAssocAction::cast(body->ownerId().safeOpenObject(OdDb::kForWrite));
    action->setStatus(kChangedDirectlyAssocStatus, true, false);
  }
  EXPECT_TRUE(OdDbAssocManager::evaluateTopLevelNetwork(db.get()));
  EXPECT_EQ(itemCount(refs[0]), 18);
}

TEST_F(AssocArrayTest, ExplodingGivesPlainCopiesAndRemovesTheAction) {
  OdDbObjectId source, arrayId, bodyId;
  make(3, 2, source, arrayId, bodyId);
  OdDbEntityPtr array = OdDbEntity::cast(arrayId.safeOpenObject(OdDb::kForWrite));
  OdDbObjectIdArray newIds;
  ASSERT_EQ(OdDbAssocArrayActionBody::explode(array.get(), newIds), eOk);
  array.release();
  EXPECT_EQ(newIds.size(), 6u);
  EXPECT_EQ(modelSpace(OdDbLine::desc()).size(), 7u);  // the source and six copies
  EXPECT_TRUE(modelSpace(OdDbBlockReference::desc()).empty());
  EXPECT_TRUE(bodyId.isErased());
  // The item in column 2, row 1 sits 20 across and 5 up.
  bool found = false;
  for (const OdDbObjectId& id : newIds) {
    OdDbLinePtr l = OdDbLine::cast(id.safeOpenObject());
    if (l->startPoint().isEqualTo(OdGePoint3d(20, 5, 0))) found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(AssocArrayTest, ASavedArrayPassesTheIndependentReadersAudit) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed";
  OdDbObjectId source, arrayId, bodyId;
  make(3, 2, source, arrayId, bodyId);
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "assoc_array.dxf";
  ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf, OdDb::vAC32), eOk);
  const std::string check =
      "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); a=d.audit(); "
      "[print(e) for e in a.errors]; sys.exit(1 if a.has_errors else 0)\" " + file.string();
  EXPECT_EQ(std::system(check.c_str()), 0);
  // Our own reader finds nothing to mend either.
  OdDbDatabasePtr again(new OdDbDatabase(false));
  OdDbAuditInfo info;
  ASSERT_EQ(again->readFile(OdString(file.string().c_str()), &info), eOk);
  EXPECT_EQ(info.numErrors(), 0) << info.report().utf8();
}

}  // namespace
