// Exploding by drawing: a hatch's pattern lines and a multiline's
// elements become lines; a solid fill has no parts; a polygon mesh gives
// one 3D face per cell.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbLine.h"
#include "DbMline.h"
#include "DbPolygonMesh.h"
#include "DbSolid.h"
#include "DbVertex.h"

namespace {

class DrawExplodeTest : public ::testing::Test {
 protected:
  void SetUp() override { db = OdDbDatabasePtr(new OdDbDatabase(true)); }
  void addToModel(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(db.get());
    ms->appendOdDbEntity(e);
  }
  OdDbHatchPtr square(const wchar_t* pattern, OdDbHatch::HatchPatternType type) {
    OdDbHatchPtr h = OdDbHatch::createObject();
    OdGePoint2dArray outer;
    for (auto p : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)}) outer.append(p);
    OdGeDoubleArray bulges;
    bulges.resize(4, 0.0);
    h->setPattern(type, pattern);
    if (type == OdDbHatch::kUserDefined) {
      h->setPatternAngle(0);
      h->setPatternSpace(1);
    }
    h->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, outer, bulges);
    addToModel(h.get());
    return h;
  }
  OdDbDatabasePtr db;
};

TEST_F(DrawExplodeTest, HatchPatternLinesBecomeLines) {
  OdDbHatchPtr h = square(L"_USER", OdDbHatch::kUserDefined);
  h->setColorIndex(3);
  OdRxObjectPtrArray parts;
  ASSERT_EQ(h->explode(parts), eOk);
  ASSERT_GE(parts.size(), 9u);
  for (const OdRxObjectPtr& p : parts) {
    OdDbLinePtr l = OdDbLine::cast(p.get());
    ASSERT_FALSE(l.isNull());
    EXPECT_NEAR(l->startPoint().y, l->endPoint().y, 1e-9);  // horizontal
    EXPECT_GE(l->startPoint().y, -1e-9);
    EXPECT_LE(l->startPoint().y, 10 + 1e-9);
    EXPECT_EQ(l->colorIndex(), 3);
  }
}

TEST_F(DrawExplodeTest, SolidFillHasNoParts) {
  OdDbHatchPtr h = square(L"SOLID", OdDbHatch::kPreDefined);
  OdRxObjectPtrArray parts;
  EXPECT_EQ(h->explode(parts), eNotApplicable);
  EXPECT_TRUE(parts.isEmpty());
}

TEST_F(DrawExplodeTest, MultilineElementsBecomeLines) {
  OdDbMlinePtr m = OdDbMline::createObject();
  addToModel(m.get());
  m->appendSeg(OdGePoint3d(0, 0, 0));
  m->appendSeg(OdGePoint3d(10, 0, 0));
  m->appendSeg(OdGePoint3d(10, 10, 0));
  OdRxObjectPtrArray parts;
  ASSERT_EQ(m->explode(parts), eOk);
  int lines = 0;
  for (const OdRxObjectPtr& p : parts)
    if (!OdDbLine::cast(p.get()).isNull()) ++lines;
  // Two elements along two segments at least (caps may add more).
  EXPECT_GE(lines, 4);
}

TEST_F(DrawExplodeTest, PolygonMeshGivesFacesPerCell) {
  OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
  mesh->setMSize(3);
  mesh->setNSize(2);
  addToModel(mesh.get());
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) {
      OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::createObject();
      v->setPosition(OdGePoint3d(i, j, i * j));
      mesh->appendVertex(v.get());
    }
  OdRxObjectPtrArray parts;
  ASSERT_EQ(mesh->explode(parts), eOk);
  ASSERT_EQ(parts.size(), 2u);
  OdDbFacePtr f = OdDbFace::cast(parts[1].get());
  ASSERT_FALSE(f.isNull());
  OdGePoint3d p;
  f->getVertexAt(2, p);
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d(2, 1, 2)));
}

}  // namespace
