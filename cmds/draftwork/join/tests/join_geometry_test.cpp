// The pure parts of JOIN: the angle sweep functions, the free ends of a
// chain, the kind of result of the multiple join, removing a spline's
// control point and the spline merge on database-less splines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AngleSweep.h"
#include "DbSpline.h"
#include "GeNurbCurve3d.h"
#include "JoinMult.h"
#include "JoinSpline.h"

namespace {

const double kPi = 3.14159265358979323846;

struct SweepCase {
  double a, b, sweep;
};

TEST(AngleSweep, CounterClockwiseSweepsInOneTurn) {
  const SweepCase cases[] = {
      {0, kPi / 2, kPi / 2},  {kPi / 2, 0, 1.5 * kPi}, {0, 2 * kPi, 0},     {-kPi / 2, kPi / 2, kPi},
      {0, 1e-6, 0},           {0, 1e-5, 1e-5},         {3 * kPi, kPi, 0},   {2 * kPi - 1e-6, 1, 1},
      {kPi, -kPi / 2, kPi / 2},
  };
  for (const auto& c : cases) EXPECT_NEAR(angleSweepCcw(c.a, c.b), c.sweep, 1e-12) << c.a << " " << c.b;
}

TEST(AngleSweep, SameAngleAfterNormalising) {
  EXPECT_TRUE(isSameAngle(0, 2 * kPi - 1e-6, 1e-9));
  EXPECT_TRUE(isSameAngle(-kPi, kPi, 1e-9));
  EXPECT_TRUE(isSameAngle(5 * kPi / 2, kPi / 2, 1e-9));
  EXPECT_FALSE(isSameAngle(0, 1e-3, 1e-4));
  EXPECT_FALSE(isSameAngle(kPi / 2, -kPi / 2, 1e-9));
}

TEST(JoinChain, FreeEndsAreThePointsWithNoPartner) {
  struct Case {
    const char* name;
    std::vector<OdGePoint3d> points;
    std::vector<OdGePoint3d> free;
  } cases[] = {
      {"open chain", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 0, 0}, {1, 1, 0}}},
      {"closed loop", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}}, {}},
      // A point met three times is a joint, never a free end.
      {"tee", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}},
       {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}}},
      // Ends that miss each other by 1e-7 stay apart at 1e-8.
      {"near miss", {{0, 0, 0}, {1, 0, 0}, {1 + 1e-7, 0, 0}, {2, 0, 0}},
       {{0, 0, 0}, {1, 0, 0}, {1 + 1e-7, 0, 0}, {2, 0, 0}}},
  };
  const OdGeTol saved = OdGeContext::gTol;
  OdGeContext::gTol = OdGeTol(1e-8, 1e-8);
  for (const auto& c : cases) {
    OdGePoint3dArray in;
    for (const auto& p : c.points) in.append(p);
    OdGePoint3dArray got = joinFreeEnds(in);
    ASSERT_EQ(got.size(), c.free.size()) << c.name;
    for (unsigned i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].isEqualTo(c.free[i])) << c.name << " " << i;
  }
  OdGeContext::gTol = saved;
}

TEST(JoinChain, TheKindsMetDecideTheResult) {
  const struct {
    OdUInt16 mask;
    int kind;
  } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {8, 2}, {16, 2}, {1 | 16, 2}};
  for (const auto& c : cases) EXPECT_EQ(joinResultKind(c.mask), c.kind) << c.mask;
}

OdDbSplinePtr cubic(const std::vector<OdGePoint3d>& fit) {
  OdGePoint3dArray a;
  for (const auto& p : fit) a.append(p);
  OdGeNurbCurve3d g(a);
  OdDbSplinePtr s = OdDbSpline::createObject();
  s->setFromOdGeCurve(g);
  return s;
}

TEST(SplineMerge, RemovingAControlPointKeepsTheDataConsistent) {
  struct Case {
    const char* name;
    int points, index;
    bool removed;
    int degreeAfter;
  } cases[] = {
      {"middle of five", 5, 2, true, 3}, {"first", 5, 0, true, 3},  {"last", 5, 4, true, 3},
      {"four to three", 4, 1, true, 2},  {"out of range", 5, 5, false, 3}, {"negative", 5, -1, false, 3},
  };
  for (const auto& c : cases) {
    OdGePoint3dArray pts;
    for (int i = 0; i < c.points; ++i) pts.append(OdGePoint3d(i, (i % 2) ? 1 : 0, 0));
    OdGeDoubleArray knots;
    for (int i = 0; i < 4; ++i) knots.append(0);
    for (int i = 1; i < c.points - 3; ++i) knots.append(i);
    for (int i = 0; i < 4; ++i) knots.append(c.points - 3);
    OdDbSplinePtr s = OdDbSpline::createObject();
    ASSERT_EQ(s->setNurbsData(3, false, false, false, pts, knots, OdGeDoubleArray()), eOk) << c.name;
    EXPECT_EQ(removeSplineControlPoint(s.get(), c.index), c.removed) << c.name;
    EXPECT_EQ(s->numControlPoints(), c.points - (c.removed ? 1 : 0)) << c.name;
    EXPECT_EQ(s->degree(), c.degreeAfter) << c.name;
    int degree;
    bool rational, closed, periodic;
    OdGePoint3dArray p2;
    OdGeDoubleArray k2, w2;
    double t1, t2;
    s->getNurbsData(degree, rational, closed, periodic, p2, k2, w2, t1, t2);
    EXPECT_EQ(k2.size(), p2.size() + unsigned(degree) + 1) << c.name;
  }
}

// The four ways two splines meet; the merged curve passes through both
// pieces and holds the joint once.
TEST(SplineMerge, EveryJointKeepsBothShapes) {
  const OdGePoint3d a(0, 0, 0), m1(5, 4, 0), j(10, 0, 0), m2(15, -4, 0), b(20, 0, 0);
  struct Case {
    const char* name;
    std::vector<OdGePoint3d> source, piece;
    OdGePoint3d start, end;
  } cases[] = {
      {"end to start", {a, m1, j}, {j, m2, b}, a, b},
      {"end to end", {a, m1, j}, {b, m2, j}, a, b},
      {"start to start", {j, m1, a}, {j, m2, b}, b, a},
      {"start to end", {j, m1, a}, {b, m2, j}, b, a},
  };
  for (const auto& c : cases) {
    OdDbSplinePtr s = cubic(c.source), p = cubic(c.piece);
    CJoinSpline joiner(kJoinSpline);
    ASSERT_TRUE(joiner.mergeSpline(s.get(), p.get())) << c.name;
    OdGePoint3d s0, s1, on;
    s->getStartPoint(s0);
    s->getEndPoint(s1);
    EXPECT_TRUE(s0.isEqualTo(c.start, OdGeTol(1e-9))) << c.name;
    EXPECT_TRUE(s1.isEqualTo(c.end, OdGeTol(1e-9))) << c.name;
    for (const OdGePoint3d& q : {m1, m2, j}) {
      s->getClosestPointTo(q, on);
      EXPECT_LT(on.distanceTo(q), 1e-6) << c.name;
    }
    int joints = 0;
    for (int i = 0; i < s->numControlPoints(); ++i) {
      OdGePoint3d q;
      s->getControlPointAt(i, q);
      if (q.isEqualTo(j, OdGeTol(1e-9))) ++joints;
    }
    EXPECT_EQ(joints, 1) << c.name;
  }
}

TEST(SplineMerge, SplinesThatDoNotMeetAreNotMerged) {
  OdDbSplinePtr s = cubic({{0, 0, 0}, {5, 4, 0}, {10, 0, 0}});
  OdDbSplinePtr p = cubic({{11, 0, 0}, {15, -4, 0}, {20, 0, 0}});
  const int before = s->numControlPoints();
  CJoinSpline joiner(kJoinSpline);
  EXPECT_FALSE(joiner.mergeSpline(s.get(), p.get()));
  EXPECT_FALSE(joiner.mergeSpline(nullptr, p.get()));
  EXPECT_EQ(s->numControlPoints(), before);
}

}  // namespace
