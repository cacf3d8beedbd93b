// Curve protocol: evaluation, parameters, lengths, closest points,
// sampling, shape queries, splitting and projection, against analytic
// answers near the origin and near 1e6.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeLine3d.h"
#include "GeLineSeg2d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GePointOnCurve3d.h"
#include "GePolyline3d.h"
#include "GePosition3d.h"
#include "GeRay3d.h"
#include "GeTestUtil.h"

namespace {

// Every case is run at the origin and moved to (1e6, 1e6, 0).
const double kOffsets[] = {0.0, 1e6};

OdGeVector3d shift(double o) { return OdGeVector3d(o, o, 0.0); }

std::unique_ptr<OdGeCurve3d> moved(const OdGeCurve3d& c, double o) {
  std::unique_ptr<OdGeCurve3d> r(static_cast<OdGeCurve3d*>(c.copy()));
  r->transformBy(OdGeMatrix3d::translation(shift(o)));
  return r;
}

double tolAt(double o) { return o == 0.0 ? 1e-12 : 1e-9; }

}  // namespace

struct LengthCase {
  const char* name;
  std::shared_ptr<OdGeCurve3d> curve;
  double length;
  double relTol;
};

class CurveLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CurveLength, WholeAndAtLength) {
  const LengthCase& c = GetParam();
  for (double o : kOffsets) {
    const auto curve = moved(*c.curve, o);
    OdGeInterval iv;
    curve->getInterval(iv);
    EXPECT_NEAR(curve->length(iv.lowerBound(), iv.upperBound()), c.length, c.length * c.relTol) << c.name << " @" << o;
    // The parameter at half the length splits it in two equal halves.
    const double mid = curve->paramAtLength(iv.lowerBound(), c.length / 2);
    EXPECT_NEAR(curve->length(iv.lowerBound(), mid), c.length / 2, c.length * c.relTol) << c.name;
    EXPECT_NEAR(curve->length(mid, iv.upperBound()), c.length / 2, c.length * c.relTol) << c.name;
    // Backwards from the end.
    const double back = curve->paramAtLength(iv.upperBound(), c.length / 4, false);
    EXPECT_NEAR(curve->length(back, iv.upperBound()), c.length / 4, c.length * c.relTol) << c.name;
  }
}

namespace {
// Circumference of an ellipse by the series of Ramanujan's second
// approximation refined (exact enough for the test: a = 2, b = 1).
const double kEllipse21 = 9.688448220547675;
OdGePoint3dArray pts(std::initializer_list<OdGePoint3d> l) { return OdGePoint3dArray(l); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Ge, CurveLength,
    ::testing::Values(
        LengthCase{"segment", std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0)), 5.0, 1e-14},
        LengthCase{"quarter arc",
                   std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                                                   2.0, 0.0, OdaPI2),
                   OdaPI, 1e-14},
        LengthCase{"full ellipse",
                   std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis,
                                                    2.0, 1.0),
                   kEllipse21, 1e-12},
        LengthCase{"degree-1 spline",
                   std::make_shared<OdGeNurbCurve3d>(
                       1, OdGeKnotVector(OdGeDoubleArray{0, 0, 1, 2, 2}),
                       pts({OdGePoint3d(0, 0, 0), OdGePoint3d(3, 4, 0), OdGePoint3d(3, 10, 0)})),
                   11.0, 1e-12},
        LengthCase{"rational quarter circle",
                   std::make_shared<OdGeNurbCurve3d>(OdGeEllipArc3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis,
                                                                     OdGeVector3d::kYAxis, 3.0, 3.0, 0.0, OdaPI2)),
                   1.5 * OdaPI, 1e-12},
        LengthCase{"bulged polyline",
                   std::make_shared<OdGePolyline3d>(OdGePolyline3d().setFitData(
                       pts({OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(2, 2, 0)}),
                       OdGeDoubleArray{1.0, 0.0, 0.0}, OdGeVector3d::kZAxis, false)),
                   OdaPI + 2.0, 1e-13}));

struct ClosestCase {
  const char* name;
  std::shared_ptr<OdGeCurve3d> curve;
  OdGePoint3d query, expected;
};

class ClosestPoint : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestPoint, Table) {
  const ClosestCase& c = GetParam();
  for (double o : kOffsets) {
    const auto curve = moved(*c.curve, o);
    const OdGePoint3d q = c.query + shift(o);
    const OdGePoint3d got = curve->closestPointTo(q);
    EXPECT_TRUE(near3(got, c.expected + shift(o), o == 0.0 ? 1e-9 : 1e-7)) << c.name << " @" << o;
    // The parameter of the point gives the point back, and it lies on the curve.
    double t;
    EXPECT_TRUE(curve->isOn(got, t)) << c.name;
    EXPECT_TRUE(near3(curve->evalPoint(curve->paramOf(got)), got, o == 0.0 ? 1e-9 : 1e-7)) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ge, ClosestPoint,
    ::testing::Values(
        ClosestCase{"segment interior", std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)),
                    {4, 3, 2}, {4, 0, 0}},
        ClosestCase{"segment beyond end", std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)),
                    {12, 3, 0}, {10, 0, 0}},
        ClosestCase{"ray behind start", std::make_shared<OdGeRay3d>(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 1, 0)),
                    {1, -5, 0}, {0, 0, 0}},
        ClosestCase{"line", std::make_shared<OdGeLine3d>(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 1, 0)), {0, 2, 0},
                    {1, 1, 0}},
        ClosestCase{"arc radial", std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 5.0),
                    {3, 4, 7}, {3, 4, 0}},
        ClosestCase{"arc outside its range",
                    std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis,
                                                    1.0, 0.0, OdaPI2),
                    {1, -2, 0}, {1, 0, 0}},
        ClosestCase{"ellipse vertex",
                    std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis,
                                                     4.0, 1.0),
                    {0, 3, 0}, {0, 1, 0}},
        ClosestCase{"spline through points",
                    std::make_shared<OdGeNurbCurve3d>(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(5, 0, 0),
                                                           OdGePoint3d(10, 0, 0)}),
                                                      OdGeVector3d(1, 0, 0), OdGeVector3d(1, 0, 0)),
                    {7, -3, 0}, {7, 0, 0}}));

TEST(GeCurve3d, ClosestPointAlongDirection) {
  // A circle in the XY plane seen along a slanted direction from above.
  const OdGeCircArc3d c(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  const OdGePoint3d p = c.projClosestPointTo(OdGePoint3d(2, 0, 2), OdGeVector3d(1, 0, 1));
  EXPECT_TRUE(near3(p, OdGePoint3d(0, 0, 0) + OdGeVector3d(std::cos(0.0), 0, 0), 1e-9));
  // A segment seen end on: any point will do, it must lie on the segment.
  const OdGeLineSeg3d s(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 5));
  EXPECT_TRUE(s.isOn(s.projClosestPointTo(OdGePoint3d(1, 1, 1), OdGeVector3d::kZAxis)));
}

TEST(GeCurve3d, NormalAndTangentPoints) {
  const OdGeCircArc3d c(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  OdGePointOnCurve3d pc(c, 1.0);
  ASSERT_TRUE(c.getTangentPoint(OdGePoint3d(2, 0, 0), pc));
  // Tangent from (2, 0) touches the unit circle at angle acos(1/2).
  EXPECT_NEAR(std::fabs(pc.parameter()), OdaPI / 3, 1e-9);
  OdGePointOnCurve3d pn(c, 0.5);
  ASSERT_TRUE(c.getNormalPoint(OdGePoint3d(3, 3, 0), pn));
  EXPECT_NEAR(pn.parameter(), OdaPI4, 1e-9);
}

TEST(GeCurve3d, EvalDerivatives) {
  const OdGeEllipArc3d e(OdGePoint3d(1, 1, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 2.0);
  OdGeVector3dArray d;
  const OdGePoint3d p = e.evalPoint(OdaPI2, 2, d);
  EXPECT_TRUE(near3(p, OdGePoint3d(1, 3, 0), 1e-14));
  ASSERT_EQ(d.size(), 2u);
  EXPECT_TRUE(near3(d[0], OdGeVector3d(-3, 0, 0), 1e-14));
  EXPECT_TRUE(near3(d[1], OdGeVector3d(0, -2, 0), 1e-14));
  // Spline derivatives against central differences.
  const OdGeNurbCurve3d n(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 1, 1), OdGePoint3d(4, 4, 0)}),
                          OdGeVector3d(), OdGeVector3d(), false, false);
  OdGeInterval iv;
  n.getInterval(iv);
  const double t = iv.lowerBound() + iv.length() * 0.37, h = 1e-5;
  OdGeVector3d nd[2];
  n.evaluate(t, 2, nd);
  const OdGeVector3d fd1 = (n.evalPoint(t + h) - n.evalPoint(t - h)) / (2 * h);
  const OdGeVector3d fd2 = (n.evalPoint(t + h) - n.evalPoint(t) * 2.0 + n.evalPoint(t - h).asVector()) / (h * h);
  EXPECT_TRUE(near3(nd[0], fd1, 1e-8));
  EXPECT_TRUE(near3(nd[1], fd2, 1e-4));
}

TEST(GeNurbCurve3d, FittingThroughPointsWithTangents) {
  const OdGePoint3dArray fit = pts({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(3, 0, 0),
                                    OdGePoint3d(4, 2, 0), OdGePoint3d(6, 2, 0)});
  for (double o : kOffsets) {
    OdGePoint3dArray f;
    for (const OdGePoint3d& p : fit) f.append(p + shift(o));
    const OdGeNurbCurve3d n(f, OdGeVector3d(0, 1, 0), OdGeVector3d(1, 0, 0));
    EXPECT_EQ(n.degree(), 3);
    EXPECT_EQ(n.numFitPoints(), 5);
    for (const OdGePoint3d& p : f) EXPECT_TRUE(n.isOn(p, OdGeTol(tolAt(o) * 100))) << o;
    OdGeVector3d d[1];
    OdGeInterval iv;
    n.getInterval(iv);
    n.evaluate(iv.lowerBound(), 1, d);
    EXPECT_TRUE(d[0].isCodirectionalTo(OdGeVector3d(0, 1, 0), OdGeTol(1e-12)));
    n.evaluate(iv.upperBound(), 1, d);
    EXPECT_TRUE(d[0].isCodirectionalTo(OdGeVector3d(1, 0, 0), OdGeTol(1e-12)));
  }
  // setFitData replaces the curve and keeps the data.
  OdGeNurbCurve3d g;
  g.setFitData(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0)}), OdGeVector3d(1, 0, 0), OdGeVector3d(1, 0, 0));
  OdGePoint3dArray back;
  OdGeTol ft;
  bool tangents;
  OdGeVector3d st, en;
  ASSERT_TRUE(g.getFitData(back, ft, tangents, st, en));
  EXPECT_EQ(back.size(), 2u);
  EXPECT_TRUE(tangents);
  // Two points with codirectional tangents: a straight piece.
  OdGe::EntityId deg;
  EXPECT_TRUE(g.isDegenerate(deg));
  EXPECT_EQ(deg, OdGe::kLineSeg3d);
}

TEST(GeNurbCurve3d, KnotInsertionKeepsShape) {
  const OdGeNurbCurve3d ref(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 3, 0), OdGePoint3d(4, 3, 2),
                                 OdGePoint3d(6, 0, 0), OdGePoint3d(8, 1, 0)}),
                            OdGeVector3d(), OdGeVector3d(), false, false);
  OdGeNurbCurve3d n(ref);
  OdGeInterval iv;
  n.getInterval(iv);
  const int before = n.numControlPoints();
  n.insertKnot(iv.lowerBound() + iv.length() * 0.3);
  n.insertKnot(iv.lowerBound() + iv.length() * 0.3);
  EXPECT_EQ(n.numControlPoints(), before + 2);
  for (int i = 0; i <= 20; ++i) {
    const double t = iv.lowerBound() + iv.length() * i / 20;
    EXPECT_TRUE(near3(n.evalPoint(t), ref.evalPoint(t), 1e-12));
  }
  // Degree elevation and rational form keep the shape too.
  OdGeNurbCurve3d e(ref);
  e.elevateDegree(1);
  EXPECT_EQ(e.degree(), 4);
  OdGeNurbCurve3d circ(OdGeEllipArc3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 2, 2));
  for (int i = 0; i <= 20; ++i) {
    const double t = iv.lowerBound() + iv.length() * i / 20;
    EXPECT_TRUE(near3(e.evalPoint(t), ref.evalPoint(t), 1e-12));
    OdGeInterval ci;
    circ.getInterval(ci);
    EXPECT_NEAR(circ.evalPoint(ci.lowerBound() + ci.length() * i / 20).asVector().length(), 2.0, 1e-14);
  }
}

TEST(GeNurbCurve3d, TrimSplitJoin) {
  const OdGeNurbCurve3d ref(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(2, 3, 0), OdGePoint3d(5, -1, 0),
                                 OdGePoint3d(7, 2, 0)}),
                            OdGeVector3d(), OdGeVector3d(), false, false);
  OdGeInterval iv;
  ref.getInterval(iv);
  const double cut = iv.lowerBound() + iv.length() * 0.4;
  OdGeCurve3d *a = nullptr, *b = nullptr;
  ref.getSplitCurves(cut, a, b);
  ASSERT_TRUE(a && b);
  std::unique_ptr<OdGeCurve3d> pa(a), pb(b);
  EXPECT_NEAR(a->length() + b->length(), ref.length(), 1e-10);
  OdGeNurbCurve3d joined(*static_cast<OdGeNurbCurve3d*>(a));
  joined.joinWith(*static_cast<OdGeNurbCurve3d*>(b));
  EXPECT_NEAR(joined.length(), ref.length(), 1e-10);
  for (int i = 0; i <= 10; ++i) {
    const OdGePoint3d p = ref.evalPoint(iv.lowerBound() + iv.length() * i / 10);
    EXPECT_TRUE(joined.isOn(p, OdGeTol(1e-9)));
  }
  // Split at the very start: no first piece.
  ref.getSplitCurves(iv.lowerBound(), a, b);
  EXPECT_EQ(a, nullptr);
  delete b;
}

TEST(GeCircArc3d, ThreePointsAndTangentCircle) {
  OdGe::ErrorCondition st;
  OdGeCircArc3d a;
  a.set(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), OdGePoint3d(-1, 0, 0), st);
  EXPECT_EQ(st, OdGe::kOk);
  EXPECT_TRUE(near3(a.center(), OdGePoint3d(0, 0, 0), 1e-15));
  EXPECT_NEAR(a.endAng() - a.startAng(), OdaPI, 1e-15);
  EXPECT_TRUE(a.isOn(OdGePoint3d(0, 1, 0)));
  a.set(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(2, 2, 0), st);
  EXPECT_EQ(st, OdGe::kLinearlyDependentArg1Arg2Arg3);
  EXPECT_TRUE(a.normal().isZeroLength());
  // Tangent to two crossing lines, radius 1, near the picks: the circle in
  // the quadrant of the picks.
  const OdGeLineSeg3d l1(OdGePoint3d(-10, 0, 0), OdGePoint3d(10, 0, 0));
  const OdGeLineSeg3d l2(OdGePoint3d(0, -10, 0), OdGePoint3d(0, 10, 0));
  for (const OdGePoint3d& pick : {OdGePoint3d(3, 3, 0), OdGePoint3d(-3, 2, 0), OdGePoint3d(-2, -5, 0)}) {
    double t1 = l1.paramOf(OdGePoint3d(pick.x, 0, 0)), t2 = l2.paramOf(OdGePoint3d(0, pick.y, 0));
    bool ok = false;
    OdGeCircArc3d c;
    c.set(l1, l2, 1.0, t1, t2, ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(near3(c.center(), OdGePoint3d(pick.x > 0 ? 1 : -1, pick.y > 0 ? 1 : -1, 0), 1e-9));
    EXPECT_TRUE(near3(l1.evalPoint(t1), OdGePoint3d(pick.x > 0 ? 1 : -1, 0, 0), 1e-9));
    EXPECT_NEAR(c.radius(), 1.0, 1e-15);
  }
  // Parallel lines further apart than the diameter: no circle.
  const OdGeLineSeg3d l3(OdGePoint3d(-10, 5, 0), OdGePoint3d(10, 5, 0));
  double t1 = 0.5, t2 = 0.5;
  bool ok = true;
  OdGeCircArc3d c;
  c.set(l1, l3, 1.0, t1, t2, ok);
  EXPECT_FALSE(ok);
  // Circle of radius 1 tangent to a line and to a circle of radius 2.
  const OdGeCircArc3d big(OdGePoint3d(0, 4, 0), OdGeVector3d::kZAxis, 2.0);
  t1 = 0.5;
  t2 = OdaPI * 1.5;
  c.set(l1, big, 1.0, t1, t2, ok);
  ASSERT_TRUE(ok);
  EXPECT_NEAR(c.center().y, 1.0, 1e-9);
  EXPECT_NEAR(c.center().distanceTo(big.center()), 3.0, 1e-9);
}

TEST(GeCircArc2d, BulgeAndDirection) {
  // Half circle from (0,0) to (2,0), bulge 1 (tan of a quarter of pi):
  // counter-clockwise, so it passes below the chord.
  const OdGeCircArc2d a(OdGePoint2d(0, 0), OdGePoint2d(2, 0), 1.0, false);
  EXPECT_TRUE(near2(a.center(), OdGePoint2d(1, 0), 1e-15));
  EXPECT_FALSE(a.isClockWise());
  EXPECT_TRUE(a.isOn(OdGePoint2d(1, -1)));
  const OdGeCircArc2d b(OdGePoint2d(0, 0), OdGePoint2d(2, 0), -1.0, false);
  EXPECT_TRUE(b.isClockWise());
  EXPECT_TRUE(b.isOn(OdGePoint2d(1, 1)));
  EXPECT_TRUE(near2(b.startPoint(), OdGePoint2d(0, 0), 1e-15));
  EXPECT_TRUE(near2(b.endPoint(), OdGePoint2d(2, 0), 1e-15));
  // Height form: a height of 1 over a chord of 2 is the same half circle.
  const OdGeCircArc2d h(OdGePoint2d(0, 0), OdGePoint2d(2, 0), 1.0, true);
  EXPECT_NEAR(h.radius(), 1.0, 1e-15);
  EXPECT_EQ(h.type(), OdGe::kCircArc2d);
  std::unique_ptr<OdGeEntity2d> cp(h.copy());
  EXPECT_TRUE(cp->isEqualTo(h));
}

TEST(GeCurve3d, ShapeQueries) {
  OdGePlane pl;
  const OdGeCircArc3d tilted(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 1), 2.0);
  ASSERT_TRUE(tilted.isPlanar(pl));
  EXPECT_TRUE(pl.normal().isParallelTo(OdGeVector3d(0, 1, 1)));
  EXPECT_TRUE(tilted.isClosed());
  const OdGeNurbCurve3d twisted(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0),
                                     OdGePoint3d(1, 1, 1)}),
                                OdGeVector3d(), OdGeVector3d(), false, false);
  EXPECT_FALSE(twisted.isPlanar(pl));
  OdGe::EntityId d;
  EXPECT_TRUE(OdGeLineSeg3d(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1)).isDegenerate(d));
  EXPECT_EQ(d, OdGe::kPointEnt3d);
  EXPECT_TRUE(OdGeEllipArc3d(OdGePoint3d(), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 2, 0).isDegenerate(d));
  EXPECT_EQ(d, OdGe::kLineSeg3d);
  EXPECT_FALSE(tilted.isDegenerate(d));
  OdGeLine3d line;
  EXPECT_TRUE(OdGeNurbCurve3d(OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3))).isLinear(line));
  EXPECT_TRUE(line.direction().isParallelTo(OdGeVector3d(1, 2, 3)));
}

TEST(GeCurve3d, SamplePointsMeetDeviation) {
  const OdGeEllipArc3d e(OdGePoint3d(5, 5, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 10.0, 3.0);
  for (double eps : {1e-1, 1e-3, 1e-6}) {
    OdGePoint3dArray p;
    OdGeDoubleArray t;
    e.getSamplePoints(0.0, Oda2PI, eps, p, t);
    ASSERT_GE(p.size(), 3u);
    for (unsigned i = 0; i + 1 < p.size(); ++i) {
      const OdGePoint3d mid = e.evalPoint((t[i] + t[i + 1]) / 2);
      const OdGeLineSeg3d chord(p[i], p[i + 1]);
      EXPECT_LE(chord.distanceTo(mid), eps * 1.01);
    }
  }
  OdGePoint3dArray even;
  e.getSamplePoints(5, even);
  ASSERT_EQ(even.size(), 5u);
  EXPECT_TRUE(near3(even[2], e.evalPoint(OdaPI), 1e-12));
}

TEST(GeCurve3d, ReverseKeepsShape) {
  std::vector<std::shared_ptr<OdGeCurve3d>> curves{
      std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 1, 0)),
      std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.3, 2.0),
      std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3, 1, 0.5, 4),
      std::make_shared<OdGeNurbCurve3d>(pts({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 1, 0)})),
      std::make_shared<OdGePolyline3d>(OdGePolyline3d().setFitData(
          pts({OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0), OdGePoint3d(2, 2, 0)}), OdGeDoubleArray{0.5, -0.3, 0},
          OdGeVector3d::kZAxis, true))};
  for (const auto& c : curves) {
    std::unique_ptr<OdGeCurve3d> r(static_cast<OdGeCurve3d*>(c->copy()));
    r->reverseParam();
    OdGePoint3d s0, e0, s1, e1;
    c->hasStartPoint(s0);
    c->hasEndPoint(e0);
    r->hasStartPoint(s1);
    r->hasEndPoint(e1);
    EXPECT_TRUE(near3(s1, e0, 1e-12)) << c->type();
    EXPECT_TRUE(near3(e1, s0, 1e-12)) << c->type();
    EXPECT_NEAR(r->length(), c->length(), 1e-9) << c->type();
    OdGeInterval iv;
    c->getInterval(iv);
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(r->isOn(c->evalPoint(iv.lowerBound() + iv.length() * i / 8))) << c->type();
  }
}

TEST(GeCurve3d, OrthoProjectTiltedCircleIsEllipse) {
  const double tilt = OdaPI / 3;  // normal 60 degrees from Z
  const OdGeCircArc3d c(OdGePoint3d(1, 2, 5), OdGeVector3d(std::sin(tilt), 0, std::cos(tilt)), 2.0);
  std::unique_ptr<OdGeEntity3d> p(c.orthoProject(OdGePlane::kXYPlane));
  ASSERT_TRUE(p);
  ASSERT_EQ(p->type(), OdGe::kEllipArc3d);
  const OdGeEllipArc3d& e = static_cast<const OdGeEllipArc3d&>(*p);
  EXPECT_NEAR(e.majorRadius(), 2.0, 1e-12);
  EXPECT_NEAR(e.minorRadius(), 2.0 * std::cos(tilt), 1e-12);
  EXPECT_TRUE(near3(e.center(), OdGePoint3d(1, 2, 0), 1e-12));
  EXPECT_TRUE(e.majorAxis().isParallelTo(OdGeVector3d::kYAxis));
  // Every projected point lies on the ellipse.
  for (int i = 0; i < 12; ++i) {
    OdGePoint3d q = c.evalPoint(i * OdaPI / 6);
    q.z = 0;
    EXPECT_TRUE(e.isOn(q, OdGeTol(1e-9)));
  }
  // Seen edge on, the circle becomes a segment; parallel, it stays a circle.
  const OdGeCircArc3d v(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, 1.0);
  std::unique_ptr<OdGeEntity3d> seg(v.orthoProject(OdGePlane::kXYPlane));
  ASSERT_TRUE(seg);
  EXPECT_EQ(seg->type(), OdGe::kLineSeg3d);
  EXPECT_NEAR(static_cast<OdGeLineSeg3d&>(*seg).length(), 2.0, 1e-12);
  std::unique_ptr<OdGeEntity3d> same(
      OdGeCircArc3d(OdGePoint3d(0, 0, 3), OdGeVector3d::kZAxis, 1.0).orthoProject(OdGePlane::kXYPlane));
  EXPECT_EQ(same->type(), OdGe::kCircArc3d);
  // A vertical segment projects to a point.
  std::unique_ptr<OdGeEntity3d> pt(OdGeLineSeg3d(OdGePoint3d(1, 1, 0), OdGePoint3d(1, 1, 4)).orthoProject(OdGePlane::kXYPlane));
  ASSERT_TRUE(pt);
  EXPECT_EQ(pt->type(), OdGe::kPosition3d);
}

TEST(GeCompositeCurve3d, ParametersFollowPieces) {
  OdGeCurve3dPtrArray parts;
  OdIntArray own;
  parts.append(new OdGeLineSeg3d(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0)));
  own.append(1);
  parts.append(new OdGeCircArc3d(OdGePoint3d(2, 1, 0), OdGeVector3d::kZAxis, OdGeVector3d(0, -1, 0), 1.0, 0, OdaPI));
  own.append(1);
  const OdGeCompositeCurve3d c(parts, own);
  OdGeInterval iv;
  c.getInterval(iv);
  EXPECT_NEAR(iv.upperBound(), 1.0 + OdaPI, 1e-15);
  int seg;
  EXPECT_NEAR(c.globalToLocalParam(1.0 + OdaPI2, seg), OdaPI2, 1e-15);
  EXPECT_EQ(seg, 1);
  EXPECT_TRUE(near3(c.evalPoint(1.0 + OdaPI2), OdGePoint3d(3, 1, 0), 1e-15));
  EXPECT_NEAR(c.length(), 2.0 + OdaPI, 1e-12);
  EXPECT_NEAR(c.paramOf(OdGePoint3d(1, -1, 0)), 0.5, 1e-12);
  const OdGeCompositeCurve3d cp(c);
  EXPECT_TRUE(cp.isEqualTo(c));
}

// Segment i of a polyline is an arc only when its bulge is a finite number
// other than 0 and its ends differ; evaluation, the segment curve and
// sub-curves must all agree on that.
struct SegmentKindCase {
  const char* name;
  OdGePoint3d a, b;
  double bulge;
  bool arc;
};

class PolylineSegmentKind : public ::testing::TestWithParam<SegmentKindCase> {};

TEST_P(PolylineSegmentKind, EvaluationAgreesWithTheSegmentCurve) {
  const SegmentKindCase& c = GetParam();
  // Segment 0 under test, then an ordinary segment after it.
  OdGePolyline3d pl;
  pl.setFitData(OdGePoint3dArray{c.a, c.b, c.b + OdGeVector3d(4, 0, 0)}, OdGeDoubleArray{c.bulge, 0.0, 0.0},
                OdGeVector3d::kZAxis, false);
  EXPECT_EQ(pl.isArcSegment(0), c.arc);
  std::unique_ptr<OdGeCurve3d> seg(pl.segmentAt(0));
  ASSERT_TRUE(seg);
  EXPECT_EQ(seg->type(), c.arc ? OdGe::kCircArc3d : OdGe::kLineSeg3d);
  OdGeInterval iv;
  seg->getInterval(iv);
  for (double f : {0.0, 0.25, 0.5, 1.0}) {
    OdGeVector3d d[2];
    const OdGePoint3d p = pl.evaluate(f, 2, d);
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << f;
    ASSERT_TRUE(std::isfinite(d[0].length()) && std::isfinite(d[1].length())) << f;
    EXPECT_TRUE(near3(p, seg->evalPoint(iv.lowerBound() + f * iv.length()), 1e-12)) << f;
  }
  EXPECT_TRUE(std::isfinite(pl.length()));
  EXPECT_NEAR(pl.length(), seg->length() + 4.0, 1e-12);
  // Half of the segment keeps its kind.
  std::unique_ptr<OdGeCurve3d> half(pl.subCurve(0.0, 0.5));
  ASSERT_TRUE(half);
  ASSERT_EQ(half->type(), OdGe::kPolyline3d);
  EXPECT_EQ(static_cast<OdGePolyline3d&>(*half).isArcSegment(0), c.arc);
  EXPECT_TRUE(near3(half->evalPoint(1.0), pl.evalPoint(0.5), 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Ge, PolylineSegmentKind,
    ::testing::Values(SegmentKindCase{"straight", {0, 0, 0}, {10, 0, 0}, 0.0, false},
                      SegmentKindCase{"half circle", {0, 0, 0}, {10, 0, 0}, 1.0, true},
                      SegmentKindCase{"clockwise quarter", {0, 0, 0}, {10, 0, 0}, -std::tan(OdaPI / 8), true},
                      SegmentKindCase{"no length, with a bulge", {5, 5, 0}, {5, 5, 0}, 1.0, false},
                      SegmentKindCase{"shorter than the tolerance", {5, 5, 0}, {5 + 1e-12, 5, 0}, 0.5, false},
                      SegmentKindCase{"bulge not a number", {0, 0, 0}, {10, 0, 0}, std::nan(""), false},
                      SegmentKindCase{"infinite bulge", {0, 0, 0}, {10, 0, 0}, HUGE_VAL, false}),
    [](const ::testing::TestParamInfo<SegmentKindCase>& i) {
      std::string n = i.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });
