// Curve-curve intersections against analytic answers, for every pair of
// curve kinds, near the origin and near 1e6.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeCurveCurveInt2d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeLine3d.h"
#include "GeLineSeg2d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePolyline3d.h"
#include "GeRay3d.h"
#include "GeTestUtil.h"

namespace {

using CurveSp = std::shared_ptr<OdGeCurve3d>;

CurveSp seg(double x0, double y0, double x1, double y1) {
  return std::make_shared<OdGeLineSeg3d>(OdGePoint3d(x0, y0, 0), OdGePoint3d(x1, y1, 0));
}
CurveSp circle(double cx, double cy, double r) {
  return std::make_shared<OdGeCircArc3d>(OdGePoint3d(cx, cy, 0), OdGeVector3d::kZAxis, r);
}
CurveSp arc(double cx, double cy, double r, double a0, double a1) {
  return std::make_shared<OdGeCircArc3d>(OdGePoint3d(cx, cy, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, r, a0, a1);
}
CurveSp ellipse(double cx, double cy, double a, double b) {
  return std::make_shared<OdGeEllipArc3d>(OdGePoint3d(cx, cy, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, a, b);
}
// A parabola y = x^2 on [-2, 2] as an exact quadratic spline.
CurveSp parabola() {
  return std::make_shared<OdGeNurbCurve3d>(
      2, OdGeKnotVector(OdGeDoubleArray{0, 0, 0, 1, 1, 1}),
      OdGePoint3dArray{OdGePoint3d(-2, 4, 0), OdGePoint3d(0, -4, 0), OdGePoint3d(2, 4, 0)});
}
// A rational spline that is exactly the unit circle's upper half.
CurveSp nurbsHalfCircle(double cx, double cy, double r) {
  return std::make_shared<OdGeNurbCurve3d>(OdGeEllipArc3d(OdGePoint3d(cx, cy, 0), OdGeVector3d::kXAxis,
                                                          OdGeVector3d::kYAxis, r, r, 0.0, OdaPI));
}
CurveSp squarePolyline(double s) {
  return std::make_shared<OdGePolyline3d>(
      OdGePoint3dArray{OdGePoint3d(0, 0, 0), OdGePoint3d(s, 0, 0), OdGePoint3d(s, s, 0), OdGePoint3d(0, s, 0)}, true);
}
CurveSp composite() {
  OdGeCurve3dPtrArray parts;
  OdIntArray own;
  parts.append(new OdGeLineSeg3d(OdGePoint3d(-2, 0, 0), OdGePoint3d(0, 0, 0)));
  parts.append(new OdGeCircArc3d(OdGePoint3d(1, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(-1, 0, 0), 1.0, 0.0, OdaPI));
  own.append(1);
  own.append(1);
  // The arc turns counter-clockwise from (0,0) through (1,-1) to (2,0).
  return std::make_shared<OdGeCompositeCurve3d>(parts, own);
}

struct IntCase {
  const char* name;
  CurveSp a, b;
  std::vector<OdGePoint3d> points;  // expected, in order along a
  int tangential;                   // how many of them are tangential
  int overlaps;
};

class CurveIntersection : public ::testing::TestWithParam<IntCase> {};

TEST_P(CurveIntersection, Table) {
  const IntCase& c = GetParam();
  for (double o : {0.0, 1e6}) {
    const OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(o, -o, 0));
    std::unique_ptr<OdGeCurve3d> a(static_cast<OdGeCurve3d*>(c.a->copy())), b(static_cast<OdGeCurve3d*>(c.b->copy()));
    a->transformBy(m);
    b->transformBy(m);
    const OdGeCurveCurveInt3d x(*a, *b);
    ASSERT_EQ(x.numIntPoints(), int(c.points.size())) << c.name << " @" << o;
    int tangents = 0;
    for (int i = 0; i < x.numIntPoints(); ++i) {
      // Where two curves touch, points within the tolerance of both spread
      // along the common tangent by about the square root of it.
      const double tol = x.isTangential(i) ? (o == 0.0 ? 1e-6 : 1e-4) : (o == 0.0 ? 1e-9 : 1e-6);
      EXPECT_TRUE(near3(x.intPoint(i), m * c.points[size_t(i)], tol)) << c.name << " point " << i << " @" << o;
      double p1, p2;
      x.getIntParams(i, p1, p2);
      EXPECT_TRUE(near3(a->evalPoint(p1), x.intPoint(i), tol)) << c.name;
      EXPECT_TRUE(near3(b->evalPoint(p2), x.intPoint(i), tol)) << c.name;
      if (x.isTangential(i)) ++tangents;
    }
    EXPECT_EQ(tangents, c.tangential) << c.name << " @" << o;
    EXPECT_EQ(x.overlapCount(), c.overlaps) << c.name << " @" << o;
  }
}

const double r2 = std::sqrt(0.5);
// y = x^2 meets x^2 / 4 + (y - 2)^2 = 1 where y^2 - 3.75 y + 3 = 0.
const double kY1 = (3.75 - std::sqrt(2.0625)) / 2, kY2 = (3.75 + std::sqrt(2.0625)) / 2;

INSTANTIATE_TEST_SUITE_P(
    Ge, CurveIntersection,
    ::testing::Values(
        // straight against straight
        IntCase{"segments crossing", seg(0, 0, 2, 2), seg(0, 2, 2, 0), {{1, 1, 0}}, 0, 0},
        IntCase{"segments touching at ends", seg(0, 0, 1, 0), seg(1, 0, 1, 5), {{1, 0, 0}}, 0, 0},
        IntCase{"segments short of each other", seg(0, 0, 1, 0), seg(2, -1, 2, 1), {}, 0, 0},
        IntCase{"parallel segments", seg(0, 0, 5, 0), seg(0, 1, 5, 1), {}, 0, 0},
        IntCase{"nearly parallel segments", seg(0, 0, 10, 0), seg(0, -1e-7, 10, 1e-7), {{5, 0, 0}}, 1, 0},
        IntCase{"colinear overlap", seg(0, 0, 4, 0), seg(2, 0, 6, 0), {}, 0, 1},
        IntCase{"ray and line", std::make_shared<OdGeRay3d>(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 0)),
                std::make_shared<OdGeLine3d>(OdGePoint3d(0, 4, 0), OdGeVector3d(1, 0, 0)), {{4, 4, 0}}, 0, 0},
        IntCase{"skew lines miss",
                std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)),
                std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0.5, -1, 1), OdGePoint3d(0.5, 1, 1)), {}, 0, 0},
        // straight against arcs and ellipses
        IntCase{"segment through circle", seg(-2, 0, 2, 0), circle(0, 0, 1), {{-1, 0, 0}, {1, 0, 0}}, 0, 0},
        IntCase{"segment tangent to circle", seg(-2, 1, 2, 1), circle(0, 0, 1), {{0, 1, 0}}, 1, 0},
        IntCase{"segment missing circle", seg(-2, 1.5, 2, 1.5), circle(0, 0, 1), {}, 0, 0},
        IntCase{"segment outside arc range", seg(-2, -0.5, 2, -0.5), arc(0, 0, 1, 0, OdaPI), {}, 0, 0},
        IntCase{"diagonal through arc", seg(0, 0, 2, 2), arc(0, 0, 1, 0, OdaPI2), {{r2, r2, 0}}, 0, 0},
        IntCase{"segment through ellipse", seg(-5, 0, 5, 0), ellipse(0, 0, 3, 1), {{-3, 0, 0}, {3, 0, 0}}, 0, 0},
        IntCase{"segment tangent to ellipse", seg(-5, 1, 5, 1), ellipse(0, 0, 3, 1), {{0, 1, 0}}, 1, 0},
        // arcs against arcs
        IntCase{"circles crossing", circle(0, 0, 1), circle(1, 0, 1),
                {{0.5, std::sqrt(0.75), 0}, {0.5, -std::sqrt(0.75), 0}}, 0, 0},
        IntCase{"circles touching outside", circle(0, 0, 1), circle(3, 0, 2), {{1, 0, 0}}, 1, 0},
        IntCase{"circles touching inside", circle(0, 0, 3), circle(1, 0, 2), {{3, 0, 0}}, 1, 0},
        IntCase{"concentric circles", circle(0, 0, 1), circle(0, 0, 2), {}, 0, 0},
        IntCase{"same circle", circle(0, 0, 1), circle(0, 0, 1), {}, 0, 1},
        IntCase{"arcs overlapping", arc(0, 0, 1, 0, OdaPI), arc(0, 0, 1, OdaPI2, 3 * OdaPI2), {}, 0, 1},
        IntCase{"circle and ellipse", circle(0, 0, 2), ellipse(0, 0, 3, 1),
                {{std::sqrt(27.0 / 8), std::sqrt(5.0 / 8), 0},
                 {-std::sqrt(27.0 / 8), std::sqrt(5.0 / 8), 0},
                 {-std::sqrt(27.0 / 8), -std::sqrt(5.0 / 8), 0},
                 {std::sqrt(27.0 / 8), -std::sqrt(5.0 / 8), 0}},
                0, 0},
        IntCase{"ellipses crossing", ellipse(0, 0, 2, 1),
                std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, OdGeVector3d(-1, 0, 0), 2.0,
                                                 1.0),
                {{2 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0},
                 {-2 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0},
                 {-2 / std::sqrt(5.0), -2 / std::sqrt(5.0), 0},
                 {2 / std::sqrt(5.0), -2 / std::sqrt(5.0), 0}},
                0, 0},
        IntCase{"ellipse touching circle", ellipse(0, 0, 3, 1), circle(0, 2, 1), {{0, 1, 0}}, 1, 0},
        // splines
        IntCase{"parabola and line", parabola(), seg(-3, 1, 3, 1), {{-1, 1, 0}, {1, 1, 0}}, 0, 0},
        IntCase{"parabola touching line", parabola(), seg(-3, 0, 3, 0), {{0, 0, 0}}, 1, 0},
        IntCase{"parabola and circle", parabola(), circle(0, 0, std::sqrt(2.0)), {{-1, 1, 0}, {1, 1, 0}}, 0, 0},
        IntCase{"parabola and ellipse", parabola(), ellipse(0, 2, 2, 1),
                {{-std::sqrt(kY2), kY2, 0}, {-std::sqrt(kY1), kY1, 0}, {std::sqrt(kY1), kY1, 0}, {std::sqrt(kY2), kY2, 0}},
                0, 0},
        IntCase{"spline half circle and line", nurbsHalfCircle(0, 0, 1), seg(-2, r2, 2, r2), {{r2, r2, 0}, {-r2, r2, 0}},
                0, 0},
        IntCase{"spline on its own circle", nurbsHalfCircle(0, 0, 1), circle(0, 0, 1), {}, 0, 1},
        IntCase{"two splines", parabola(),
                std::make_shared<OdGeNurbCurve3d>(
                    2, OdGeKnotVector(OdGeDoubleArray{0, 0, 0, 1, 1, 1}),
                    OdGePoint3dArray{OdGePoint3d(-2, 0, 0), OdGePoint3d(0, 4, 0), OdGePoint3d(2, 0, 0)}),
                {{-2 / std::sqrt(3.0), 4.0 / 3, 0}, {2 / std::sqrt(3.0), 4.0 / 3, 0}}, 0, 0},
        // chains
        IntCase{"polyline and segment", squarePolyline(2), seg(-1, 1, 3, 1), {{2, 1, 0}, {0, 1, 0}}, 0, 0},
        IntCase{"composite and circle", composite(), circle(1, -1, 1),
                {{1 - std::sqrt(0.75), -0.5, 0}, {1 + std::sqrt(0.75), -0.5, 0}}, 0, 0},
        IntCase{"composite along a segment", composite(), seg(-1, 0, 3, 0), {{2, 0, 0}}, 0, 1}));

}  // namespace

TEST(GeCurveCurveInt3d, RangesAndConfigs) {
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0));
  const OdGeCircArc3d c(OdGePoint3d(2, 0, 0), OdGeVector3d::kZAxis, 1.0);
  // Restricting the first curve to its first half leaves one point.
  const OdGeCurveCurveInt3d x(a, c, OdGeInterval(0.0, 0.5), OdGeInterval(0.0, Oda2PI));
  ASSERT_EQ(x.numIntPoints(), 1);
  EXPECT_TRUE(near3(x.intPoint(0), OdGePoint3d(1, 0, 0), 1e-12));
  // The circle crosses the segment from right (below) to left (above)
  // at x = 1 going counter-clockwise... seen along the segment.
  const OdGeCurveCurveInt3d y(a, c, OdGeVector3d::kZAxis);
  ASSERT_EQ(y.numIntPoints(), 2);
  OdGe::OdGeXConfig c12, c21;
  y.getIntConfigs(0, c12, c21);
  EXPECT_EQ(c21, OdGe::kLeftRight);  // at (1, 0) the circle runs downwards
  y.getIntConfigs(1, c12, c21);
  EXPECT_EQ(c21, OdGe::kRightLeft);
  EXPECT_TRUE(y.isTransversal(0));
}

TEST(GeCurveCurveInt3d, OverlapRanges) {
  const OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0));
  const OdGeLineSeg3d b(OdGePoint3d(6, 0, 0), OdGePoint3d(2, 0, 0));
  const OdGeCurveCurveInt3d x(a, b);
  ASSERT_EQ(x.overlapCount(), 1);
  OdGeInterval r1, r2;
  x.getOverlapRanges(0, r1, r2);
  EXPECT_NEAR(r1.lowerBound(), 0.5, 1e-12);
  EXPECT_NEAR(r1.upperBound(), 1.0, 1e-12);
  EXPECT_NEAR(r2.lowerBound(), 0.5, 1e-12);
  EXPECT_NEAR(r2.upperBound(), 1.0, 1e-12);
  EXPECT_FALSE(x.overlapDirection());
}

TEST(GeCurveCurveInt2d, PlaneCurves) {
  const OdGeLineSeg2d l(OdGePoint2d(-2, 0.5), OdGePoint2d(2, 0.5));
  const OdGeCircArc2d c(OdGePoint2d(0, 0), 1.0);
  const OdGeCurveCurveInt2d x(l, c);
  ASSERT_EQ(x.numIntPoints(), 2);
  EXPECT_TRUE(near2(x.intPoint(0), OdGePoint2d(-std::sqrt(0.75), 0.5), 1e-12));
  EXPECT_TRUE(near2(x.intPoint(1), OdGePoint2d(std::sqrt(0.75), 0.5), 1e-12));
  int n;
  OdGePoint2d p1, p2;
  ASSERT_TRUE(c.intersectWith(l, n, p1, p2));
  EXPECT_EQ(n, 2);
  OdGePoint2d q;
  EXPECT_TRUE(OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(2, 2)).intersectWith(l, q));
  EXPECT_TRUE(near2(q, OdGePoint2d(0.5, 0.5), 1e-15));
}
