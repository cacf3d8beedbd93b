// The dense matrix, the closed-spline start tangent, arc bulges and curve
// parameters at points.
#include <gtest/gtest.h>

#include <cmath>

#include "CMatrix.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "HxEdTestHost.h"
#include "hxxge.h"
#include "resbuf.h"

namespace {

CMatrix make(std::initializer_list<std::initializer_list<double>> rows) {
  CMatrix m(int(rows.size()), int(rows.begin()->size()));
  int i = 0;
  for (auto& r : rows) {
    int j = 0;
    for (double v : r) m.set(i, j++, v);
    ++i;
  }
  return m;
}

TEST(CMatrix, MultiplyOfMismatchedSizesIsZero) {
  CMatrix a(2, 3), b(2, 2);
  a.set(0, 0, 1);
  b.set(0, 0, 1);
  CMatrix r = multiply(a, b);
  EXPECT_EQ(r.rows(), 2);
  EXPECT_EQ(r.cols(), 2);
  EXPECT_EQ(r.get(0, 0), 0.0);
  CMatrix c = multiply(make({{1, 2}, {3, 4}}), make({{5}, {6}}));
  EXPECT_EQ(c.get(0, 0), 17.0);
  EXPECT_EQ(c.get(1, 0), 39.0);
}

TEST(CMatrix, FactorAndInverse) {
  struct Case {
    CMatrix m;
    std::vector<std::vector<double>> inverse;
  } cases[] = {{make({{4, 7}, {2, 6}}), {{0.6, -0.7}, {-0.2, 0.4}}},
               {make({{1, 2}, {3, 4}}), {{-2, 1}, {1.5, -0.5}}},
               {make({{5}}), {{0.2}}},
               {make({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}), {}}};
  for (Case& c : cases) {
    CMatrix original = c.m;
    c.m.luDecompose();
    ASSERT_TRUE(c.m.invert());
    CMatrix id = multiply(original, c.m);
    for (int i = 0; i < id.rows(); ++i)
      for (int j = 0; j < id.cols(); ++j) EXPECT_NEAR(id.get(i, j), i == j ? 1.0 : 0.0, 1e-12);
  }
  CMatrix m = make({{1, 2}, {3, 4}});
  m.luDecompose();
  EXPECT_EQ(m.sign(), -1);
  EXPECT_EQ(m.pivots(), (std::vector<int>{1, 1}));
  CMatrix one = make({{5}});
  EXPECT_EQ(one.luDecompose(), (std::vector<int>{0}));
}

TEST(CMatrix, SingularMatrixIsRefused) {
  CMatrix m = make({{1, 2}, {2, 4}});
  m.luDecompose();
  EXPECT_TRUE(m.isSingular());
  EXPECT_FALSE(m.invert());
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) EXPECT_TRUE(std::isfinite(m.get(i, j)));
  CMatrix zero(3, 3);
  zero.luDecompose();
  EXPECT_FALSE(zero.invert());
}

TEST(CMatrix, LargeMatricesInvert) {
  const int n = 400;  // beyond any fixed table
  CMatrix m(n, n);
  for (int i = 0; i < n; ++i) {
    m.set(i, i, 4);
    m.set(i, (i + 1) % n, 1);
  }
  CMatrix original = m;
  m.luDecompose();
  ASSERT_TRUE(m.invert());
  CMatrix id = multiply(original, m);
  EXPECT_NEAR(id.get(7, 7), 1.0, 1e-9);
  EXPECT_NEAR(id.get(7, 8), 0.0, 1e-9);
}

TEST(Hxxge, ClosedSplineStartTangent) {
  OdGePoint3dArray square;
  for (auto p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(0, 1, 0),
                 OdGePoint3d(0, 0, 0)})
    square.append(p);
  OdGeVector3d d;
  ASSERT_EQ(hxxgeGetCloseSplineFirstDer(square, d), RTNORM);
  EXPECT_NEAR(d.x, 24.0 / 29.0, 1e-12);
  EXPECT_NEAR(d.y, -27.0 / 29.0, 1e-12);
  EXPECT_NEAR(d.z, 0.0, 1e-12);
  OdGePoint3dArray few;
  for (auto p : {OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0),
                 OdGePoint3d(1, 1, 0)})
    few.append(p);
  EXPECT_EQ(hxxgeGetCloseSplineFirstDer(few, d), RTERROR);
  OdGePoint3dArray many;
  for (int i = 0; i <= 24; ++i)
    many.append(OdGePoint3d(std::cos(i * M_PI / 12), std::sin(i * M_PI / 12), 0));
  ASSERT_EQ(hxxgeGetCloseSplineFirstDer(many, d), RTNORM);  // 24 unknowns
  EXPECT_GT(d.y, 0.0);  // along the turn of the points
}

TEST(Hxxge, ArcBulge) {
  struct Case {
    double sweep, magnitude;
  } cases[] = {{M_PI / 2, std::tan(M_PI / 8)}, {3 * M_PI / 2, std::tan(3 * M_PI / 8)}};
  for (const Case& c : cases) {
    OdDbArcPtr arc = OdDbArc::createObject();
    arc->setCenter(OdGePoint3d(5, 5, 0));
    arc->setRadius(2);
    arc->setStartAngle(0);
    arc->setEndAngle(c.sweep);
    OdDbArc* raw = arc.get();
    double bulge = 0;
    ASSERT_EQ(hxxgeBulge(bulge, raw), RTNORM);
    EXPECT_NEAR(std::fabs(bulge), c.magnitude, 1e-9);
  }
  OdDbArc* none = nullptr;
  double b = 0;
  EXPECT_EQ(hxxgeBulge(b, none), RTERROR);
}

TEST(Hxxge, LineInPlane) {
  EXPECT_TRUE(hxxgeIsOnSamePlane(OdGePoint3d(), OdGeVector3d::kZAxis, OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0)));
  EXPECT_FALSE(hxxgeIsOnSamePlane(OdGePoint3d(), OdGeVector3d::kZAxis, OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 1)));
}

TEST(CurveParameters, LightweightPolylineCountsSegments) {
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(0, 0));
  p->addVertexAt(1, OdGePoint2d(10, 0));
  p->addVertexAt(2, OdGePoint2d(10, 10));
  OdGePoint3dArray pts;
  pts.append(OdGePoint3d(5, 0, 0));
  pts.append(OdGePoint3d(10, 5, 0));
  pts.append(OdGePoint3d(10, 0, 0));
  OdArray<double> params;
  ASSERT_EQ(getParamsAtPoints(p, pts, params), eOk);
  EXPECT_EQ(params, (OdArray<double>{0.5, 1.0, 1.5}));
  OdArray<double> far;
  OdDbPolylinePtr big = OdDbPolyline::createObject();
  big->addVertexAt(0, OdGePoint2d(1e10, 0));
  big->addVertexAt(1, OdGePoint2d(1e10 + 10, 0));
  OdGePoint3dArray off;
  off.append(OdGePoint3d(1e10 + 5, 1e-7, 0));
  getParamsAtPoints(big, off, far);
  EXPECT_EQ(far.size(), 1u);
  OdGePoint3dArray nearOff;
  nearOff.append(OdGePoint3d(5, 1e-7, 0));
  OdArray<double> none;
  getParamsAtPoints(p, nearOff, none);
  EXPECT_TRUE(none.isEmpty());
}

TEST(CurveParameters, ArcSegmentsAndRepeatedVertices) {
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  p->addVertexAt(0, OdGePoint2d(0, 0), 1.0);  // a half circle of radius 1 to (2, 0)
  p->addVertexAt(1, OdGePoint2d(2, 0));
  OdGePoint3dArray pts;
  OdGePoint3d apex;
  OdGeCircArc3d arc;
  p->getArcSegAt(0, arc);
  pts.append(arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) / 2));
  OdArray<double> params;
  getParamsAtPoints(p, pts, params);
  ASSERT_EQ(params.size(), 1u);
  EXPECT_NEAR(params[0], 0.5, 1e-9);

  HxEdTestHost host;
  OdDb3dPolylinePtr p3 = OdDb3dPolyline::createObject();
  for (auto q : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 10, 0)}) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(q);
    p3->appendVertex(v);
  }
  OdGePoint3dArray q;
  q.append(OdGePoint3d(10, 5, 0));
  OdArray<double> p3params;
  ASSERT_EQ(getParamsAtPoints(p3, q, p3params), eOk);
  ASSERT_EQ(p3params.size(), 1u);
  EXPECT_NEAR(p3params[0], 2.5, 1e-9);  // shifted by the repeated vertex
}

TEST(CurveParameters, IntersectionsAppendOnlyRealParameters) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(10, 0, 0));
  OdDbCirclePtr miss = OdDbCircle::createObject();
  miss->setCenter(OdGePoint3d(5, 10, 0));
  miss->setRadius(1);
  OdArray<double> params;
  EXPECT_EQ(hxIntersectWith(line, miss, OdDb::kOnBothOperands, params), eOk);
  EXPECT_TRUE(params.isEmpty());
  OdDbCirclePtr hit = OdDbCircle::createObject();
  hit->setCenter(OdGePoint3d(5, 0, 0));
  hit->setRadius(2);
  EXPECT_EQ(hxIntersectWith(line, hit, OdDb::kOnBothOperands, params), eOk);
  ASSERT_EQ(params.size(), 2u);
  EXPECT_NEAR(std::fmin(params[0], params[1]), 3.0, 1e-9);
  OdDbCirclePtr beyond = OdDbCircle::createObject();
  beyond->setCenter(OdGePoint3d(20, 0, 0));
  beyond->setRadius(2);
  OdArray<double> ext;
  EXPECT_EQ(hxIntersectWith(line, beyond, OdDb::kExtendThis, ext), eOk);
  for (double t : ext) EXPECT_NE(t, 0.0);  // no made-up parameter for points the line does not reach
}

}  // namespace
