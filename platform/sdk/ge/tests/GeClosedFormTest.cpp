// Lines and circular arcs meet and near each other in closed form: the
// answers agree with the general path (the same curves given as a spline of
// degree one and as an ellipse of equal radii, which it handles), and the
// closest points with a dense search.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "GeCircArc3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeKnotVector.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GeRay3d.h"
#include "GeTestUtil.h"

namespace {

using CurveSp = std::shared_ptr<OdGeCurve3d>;

struct Pair {
  CurveSp fast1, fast2;  // segments and arcs
  CurveSp slow1, slow2;  // the same curves, in forms the general path takes
};

CurveSp segment(const OdGePoint3d& a, const OdGePoint3d& b) { return std::make_shared<OdGeLineSeg3d>(a, b); }
// A segment as a spline of degree one: the same points at the same
// parameters.
CurveSp segmentAsSpline(const OdGePoint3d& a, const OdGePoint3d& b) {
  return std::make_shared<OdGeNurbCurve3d>(1, OdGeKnotVector(OdGeDoubleArray{0, 0, 1, 1}), OdGePoint3dArray{a, b});
}
CurveSp arc(const OdGePoint3d& c, double r, double a0, double a1) {
  return std::make_shared<OdGeCircArc3d>(c, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, r, a0, a1);
}
CurveSp arcAsEllipse(const OdGePoint3d& c, double r, double a0, double a1) {
  return std::make_shared<OdGeEllipArc3d>(c, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, r, r, a0, a1);
}

// Random segments and arcs in a square of 10, arcs of any sweep.
std::vector<Pair> randomPairs(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> pos(-5, 5), ang(0, 2 * OdaPI), rad(0.5, 4);
  auto one = [&](CurveSp& fast, CurveSp& slow) {
    if (rng() % 2) {
      const OdGePoint3d a(pos(rng), pos(rng), 0), b(pos(rng), pos(rng), 0);
      fast = segment(a, b);
      slow = segmentAsSpline(a, b);
    } else {
      const OdGePoint3d c(pos(rng), pos(rng), 0);
      const double r = rad(rng), a0 = ang(rng), sweep = 0.3 + ang(rng) * 0.95;
      fast = arc(c, r, a0, a0 + sweep);
      slow = arcAsEllipse(c, r, a0, a0 + sweep);
    }
  };
  std::vector<Pair> out;
  out.resize(size_t(count));
  for (Pair& p : out) {
    one(p.fast1, p.slow1);
    one(p.fast2, p.slow2);
  }
  return out;
}

TEST(GeClosedForm, IntersectionsAgreeWithTheGeneralPath) {
  int compared = 0;
  for (const Pair& p : randomPairs(11, 800)) {
    const OdGeCurveCurveInt3d fast(*p.fast1, *p.fast2, OdGeVector3d::kZAxis);
    const OdGeCurveCurveInt3d slow(*p.slow1, *p.slow2, OdGeVector3d::kZAxis);
    ASSERT_EQ(fast.numIntPoints(), slow.numIntPoints()) << compared;
    for (int i = 0; i < fast.numIntPoints(); ++i) {
      EXPECT_TRUE(near3(fast.intPoint(i), slow.intPoint(i), 1e-7)) << compared << " point " << i;
      double f1, f2, s1, s2;
      fast.getIntParams(i, f1, f2);
      slow.getIntParams(i, s1, s2);
      EXPECT_NEAR(f1, s1, 1e-7) << compared;
      EXPECT_NEAR(f2, s2, 1e-7) << compared;
      OdGe::OdGeXConfig fa, fb, sa, sb;
      fast.getIntConfigs(i, fa, fb);
      slow.getIntConfigs(i, sa, sb);
      EXPECT_EQ(fa, sa) << compared << " point " << i;
      EXPECT_EQ(fb, sb) << compared << " point " << i;
      EXPECT_EQ(fast.isTangential(i), slow.isTangential(i)) << compared;
    }
    compared += fast.numIntPoints() > 0;
  }
  EXPECT_GT(compared, 100);  // the sample holds many crossings
}

struct Contact {
  const char* name;
  CurveSp a, b;
  int points;
  OdGe::OdGeXConfig config2wrt1;  // at the first point
};

TEST(GeClosedForm, EndsAndSidesOfContacts) {
  const Contact cases[] = {
      // b crosses a from right to left, seen along a with z up; the circle
      // runs up where the ray leaves it, from its inside (left) out.
      {"segments crossing", segment({0, 0, 0}, {2, 0, 0}), segment({1, -1, 0}, {1, 1, 0}), 1, OdGe::kRightLeft},
      {"segments crossing back", segment({0, 0, 0}, {2, 0, 0}), segment({1, 1, 0}, {1, -1, 0}), 1, OdGe::kLeftRight},
      // b starts on a: nothing before.
      {"starting on it", segment({0, 0, 0}, {2, 0, 0}), segment({1, 0, 0}, {1, 1, 0}), 1, OdGe::kPointLeft},
      {"ray into a circle", std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0),
       std::make_shared<OdGeRay3d>(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0)), 1, OdGe::kLeftRight},
      // The first point is where the arc ends: a side before, none after.
      {"arc ends on a segment", segment({-2, 0, 0}, {2, 0, 0}), arc({0, 0, 0}, 1, 0, OdaPI), 2, OdGe::kUnknown},
      {"missing the arc's range", segment({-2, -0.5, 0}, {2, -0.5, 0}), arc({0, 0, 0}, 1, 0, OdaPI), 0,
       OdGe::kUnknown},
  };
  for (const Contact& c : cases) {
    const OdGeCurveCurveInt3d x(*c.a, *c.b, OdGeVector3d::kZAxis);
    ASSERT_EQ(x.numIntPoints(), c.points) << c.name;
    if (c.points == 0) continue;
    OdGe::OdGeXConfig c12, c21;
    x.getIntConfigs(0, c12, c21);
    EXPECT_EQ(c21, c.config2wrt1) << c.name;
    EXPECT_TRUE(x.isTransversal(0)) << c.name;
  }
}

double denseDistance(const OdGeCurve3d& a, const OdGeCurve3d& b) {
  OdGeInterval ia, ib;
  a.getInterval(ia);
  b.getInterval(ib);
  const int n = 600;
  std::vector<OdGePoint3d> pa, pb;
  for (int i = 0; i <= n; ++i) {
    pa.push_back(a.evalPoint(ia.lowerBound() + (ia.upperBound() - ia.lowerBound()) * i / n));
    pb.push_back(b.evalPoint(ib.lowerBound() + (ib.upperBound() - ib.lowerBound()) * i / n));
  }
  double best = 1e300;
  for (const auto& p : pa)
    for (const auto& q : pb) best = std::min(best, p.distanceTo(q));
  return best;
}

TEST(GeClosedForm, ClosestPointsAreTheNearestPair) {
  int i = 0;
  for (const Pair& p : randomPairs(5, 150)) {
    OdGePoint3d other;
    const OdGePoint3d mine = p.fast1->closestPointTo(*p.fast2, other);
    // Both points lie on their curves...
    EXPECT_TRUE(near3(p.fast1->closestPointTo(mine), mine, 1e-9)) << i;
    EXPECT_TRUE(near3(p.fast2->closestPointTo(other), other, 1e-9)) << i;
    // ... and no pair of a dense search is nearer (beyond its spacing).
    const double d = mine.distanceTo(other), dense = denseDistance(*p.fast1, *p.fast2);
    EXPECT_LE(d, dense + 1e-12) << i;
    EXPECT_GE(d, dense - 0.05) << i;
    // The general path (which converges from samples) finds no nearer pair.
    OdGePoint3d slowOther;
    const OdGePoint3d slowMine = p.slow1->closestPointTo(*p.slow2, slowOther);
    EXPECT_GE(slowMine.distanceTo(slowOther), d - 1e-9) << i;
    ++i;
  }
}

}  // namespace
