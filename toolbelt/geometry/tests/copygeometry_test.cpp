// The copy-geometry protocol extension on each curve class it is attached
// to, and its registration.
#include <gtest/gtest.h>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbXline.h"
#include "GeometryFixture.h"
#include "LmCopyGeometryDataPE.h"

namespace {

class CopyGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { RegCopyGDFromPE(); }
  void TearDown() override { UnregCopyGDFromPE(); }
  static bool copy(OdDbEntity* destination, OdDbEntity* source) {
    LmCopyGeometryDataPEPtr pe = LmCopyGeometryDataPE::cast(destination);
    return !pe.isNull() && pe->copyGeometry(destination, source);
  }
  OdDbObjectId post(OdDbEntity* entity) {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(entity);
  }
  OdDbDatabasePtr db = new OdDbDatabase();
};

TEST_F(CopyGeometryTest, SimpleCurvesTakeTheSourceGeometryOnly) {
  OdDbLinePtr line = makeLine(0, 0, 1, 0);
  EXPECT_FALSE(copy(line, makeArc(0, 0, 1, 0, 1)));  // another class: nothing changes
  EXPECT_EQ(line->endPoint(), OdGePoint3d(1, 0, 0));
  EXPECT_TRUE(copy(line, makeLine(2, 3, 4, 5)));
  EXPECT_EQ(line->startPoint(), OdGePoint3d(2, 3, 0));

  OdDbCirclePtr circle = makeCircle(0, 0, 1);
  circle->setNormal(OdGeVector3d(0, 1, 0));
  circle->setThickness(2.0);
  EXPECT_TRUE(copy(circle, makeCircle(5, 0, 3)));
  EXPECT_EQ(circle->radius(), 3.0);
  EXPECT_EQ(circle->normal(), OdGeVector3d(0, 1, 0));  // kept
  EXPECT_EQ(circle->thickness(), 2.0);

  OdDbArcPtr arc = makeArc(0, 0, 1, 0, 1);
  EXPECT_TRUE(copy(arc, makeArc(1, 1, 2, 0.5, 2.5)));
  EXPECT_NEAR(arc->startAngle(), 0.5, 1e-12);
  EXPECT_NEAR(arc->endAngle(), 2.5, 1e-12);

  OdDbEllipsePtr ellipse = makeEllipse(0, 0, 2, 0.5);
  OdDbEllipsePtr src = makeEllipse(3, 4, 5, 0.25);
  src->setEndAngle(1.0);
  EXPECT_TRUE(copy(ellipse, src));
  EXPECT_EQ(ellipse->center(), OdGePoint3d(3, 4, 0));
  EXPECT_DOUBLE_EQ(ellipse->radiusRatio(), 0.25);
  EXPECT_NEAR(ellipse->endAngle(), 1.0, 1e-9);

  OdDbXlinePtr xline = OdDbXline::createObject();
  OdDbXlinePtr xsrc = OdDbXline::createObject();
  xsrc->setBasePoint(OdGePoint3d(1, 2, 3));
  xsrc->setUnitDir(OdGeVector3d(0, 1, 0));
  EXPECT_TRUE(copy(xline, xsrc));
  EXPECT_EQ(xline->unitDir(), OdGeVector3d(0, 1, 0));
  OdDbRayPtr ray = OdDbRay::createObject();
  EXPECT_FALSE(copy(ray, xsrc));  // a construction line is no ray here
  OdDbRayPtr rsrc = OdDbRay::createObject();
  rsrc->setBasePoint(OdGePoint3d(7, 0, 0));
  EXPECT_TRUE(copy(ray, rsrc));
  EXPECT_EQ(ray->basePoint(), OdGePoint3d(7, 0, 0));
}

TEST_F(CopyGeometryTest, SplinesCopyFitDataOrNurbsData) {
  OdDbSplinePtr fitted = makeSpline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
  OdDbSplinePtr target = makeSpline({{5, 5, 0}, {6, 6, 0}});
  ASSERT_TRUE(copy(target, fitted));
  EXPECT_TRUE(target->hasFitData());
  OdGePoint3dArray fit;
  int degree;
  double tol;
  bool tangents;
  OdGeVector3d t0, t1;
  target->getFitData(fit, degree, tol, tangents, t0, t1);
  EXPECT_EQ(fit.size(), 4u);
  EXPECT_EQ(fit[3], OdGePoint3d(3, 1, 0));

  OdDbSplinePtr nurbs = OdDbSpline::createObject();
  OdGePoint3dArray control;
  control.append(OdGePoint3d(0, 0, 0));
  control.append(OdGePoint3d(1, 2, 0));
  control.append(OdGePoint3d(3, 2, 0));
  control.append(OdGePoint3d(4, 0, 0));
  OdGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0}) knots.append(k);
  ASSERT_EQ(nurbs->setNurbsData(3, false, false, false, control, knots, weights), eOk);
  ASSERT_TRUE(copy(target, nurbs));
  EXPECT_FALSE(target->hasFitData());
  OdGePoint3d end;
  target->getEndPoint(end);
  EXPECT_TRUE(end.isEqualTo(OdGePoint3d(4, 0, 0)));
}

TEST_F(CopyGeometryTest, LightweightPolylinesEndWithTheSourceVertices) {
  OdDbPolylinePtr source = OdDbPolyline::createObject();
  for (int i = 0; i < 3; ++i) source->addVertexAt(i, OdGePoint2d(i, i * i), i == 1 ? 0.5 : 0.0);
  source->setClosed(true);
  for (int n : {5, 0}) {
    OdDbPolylinePtr target = OdDbPolyline::createObject();
    for (int i = 0; i < n; ++i) target->addVertexAt(i, OdGePoint2d(10 + i, 0), 0.0, 1.0, 1.0);
    ASSERT_TRUE(copy(target, source));
    ASSERT_EQ(target->numVerts(), 3u);
    OdGePoint2d p;
    target->getPointAt(2, p);
    EXPECT_EQ(p, OdGePoint2d(2, 4));
    EXPECT_EQ(target->getBulgeAt(1), 0.5);
    EXPECT_TRUE(target->isClosed());
  }
}

TEST_F(CopyGeometryTest, HeavyPolylinesReplaceTheirVertices) {
  OdDb2dPolylinePtr source = OdDb2dPolyline::createObject();
  post(source);
  for (int i = 0; i < 3; ++i) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(i, 0, 0));
    v->setBulge(i == 0 ? 1.0 : 0.0);
    v->setStartWidth(0.25);
    source->appendVertex(v);
  }
  OdDb2dPolylinePtr target = OdDb2dPolyline::createObject();
  post(target);
  OdDb2dVertexPtr old = OdDb2dVertex::createObject();
  old->setPosition(OdGePoint3d(9, 9, 0));
  target->appendVertex(old);
  OdDbObjectId oldId = old->objectId();
  old = nullptr;
  ASSERT_TRUE(copy(target, source));
  EXPECT_TRUE(oldId.openObject(OdDb::kForRead, true)->isErased());
  int count = 0;
  for (OdDbEntity* e : target->subEntities()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(e);
    ASSERT_FALSE(v.isNull());
    if (count == 0) {
      EXPECT_EQ(v->bulge(), 1.0);  // from a source in the database: bulge and widths kept
      EXPECT_EQ(v->startWidth(), 0.25);
    }
    ++count;
  }
  EXPECT_EQ(count, 3);

  OdDb3dPolylinePtr loose = OdDb3dPolyline::createObject();  // outside a database
  for (int i = 0; i < 2; ++i) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(OdGePoint3d(i, i, i));
    loose->appendVertex(v);
  }
  OdDb3dPolylinePtr target3 = OdDb3dPolyline::createObject();
  post(target3);
  ASSERT_TRUE(copy(target3, loose));
  OdGePoint3d end;
  target3->getEndPoint(end);
  EXPECT_EQ(end, OdGePoint3d(1, 1, 1));
}

TEST(CopyGeometryRegistration, ExtensionsComeAndGo) {
  EXPECT_EQ(LmCopyGeometryDataPE::desc(), nullptr);
  RegCopyGDFromPE();
  OdDbLinePtr line = makeLine(0, 0, 1, 0);
  EXPECT_FALSE(LmCopyGeometryDataPE::cast(line).isNull());
  EXPECT_TRUE(LmCopyGeometryDataPE::cast(makeCircle(0, 0, 1)).get() != LmCopyGeometryDataPE::cast(line).get());
  UnregCopyGDFromPE();
  EXPECT_EQ(LmCopyGeometryDataPE::desc(), nullptr);
  EXPECT_TRUE(LmCopyGeometryDataPE::cast(line).isNull());
}

}  // namespace
