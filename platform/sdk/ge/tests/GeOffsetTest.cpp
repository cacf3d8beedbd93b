// Offsets: the side rule (positive distance on the side of tangent x
// normal), exact lines and arcs, fitted ellipses and splines within the
// tolerance, and joined chains.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeLineSeg2d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePolyline3d.h"
#include "GeTestUtil.h"

namespace {

struct Offsets {
  OdGeCurve3dPtrArray list;
  ~Offsets() {
    for (OdGeCurve3d* c : list) delete c;
  }
};

// Largest deviation of the offset from the exact distance |d| to the
// source, sampled along the offset.
double worstDistanceError(const OdGeCurve3d& src, const OdGeCurve3d& off, double d) {
  OdGeInterval iv;
  off.getInterval(iv);
  double worst = 0.0;
  for (int i = 0; i <= 400; ++i) {
    const OdGePoint3d p = off.evalPoint(iv.lowerBound() + iv.length() * i / 400);
    worst = std::fmax(worst, std::fabs(src.distanceTo(p) - std::fabs(d)));
  }
  return worst;
}

}  // namespace

struct SideCase {
  const char* name;
  std::shared_ptr<OdGeCurve3d> curve;
  OdGeVector3d normal;
  double distance;
  OdGePoint3d probe;  // a point the offset must pass through
};

class OffsetSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(OffsetSide, ExactAndOnTheRightSide) {
  const SideCase& c = GetParam();
  for (double o : {0.0, 1e6}) {
    const OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(o, o, 0));
    std::unique_ptr<OdGeCurve3d> src(static_cast<OdGeCurve3d*>(c.curve->copy()));
    src->transformBy(m);
    Offsets r;
    src->getTrimmedOffset(c.distance, c.normal, r.list);
    ASSERT_EQ(r.list.size(), 1u) << c.name;
    EXPECT_EQ(r.list[0]->type(), src->type()) << c.name;
    EXPECT_TRUE(r.list[0]->isOn(m * c.probe, OdGeTol(o == 0.0 ? 1e-9 : 1e-6))) << c.name << " @" << o;
    EXPECT_LE(worstDistanceError(*src, *r.list[0], c.distance), o == 0.0 ? 1e-9 : 1e-6) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ge, OffsetSide,
    ::testing::Values(
        // Along +X with normal +Z, tangent x normal points to -Y.
        SideCase{"segment positive", std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0)),
                 OdGeVector3d::kZAxis, 2.0, {2, -2, 0}},
        SideCase{"segment negative", std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0)),
                 OdGeVector3d::kZAxis, -2.0, {2, 2, 0}},
        SideCase{"segment, normal flipped", std::make_shared<OdGeLineSeg3d>(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0)),
                 -OdGeVector3d::kZAxis, 2.0, {2, 2, 0}},
        // A circle whose normal is the plane normal grows.
        SideCase{"circle grows", std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 3.0),
                 OdGeVector3d::kZAxis, 1.0, {4, 0, 0}},
        SideCase{"circle shrinks", std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 3.0),
                 OdGeVector3d::kZAxis, -1.0, {2, 0, 0}},
        SideCase{"clockwise arc shrinks",
                 std::make_shared<OdGeCircArc3d>(OdGePoint3d(0, 0, 0), -OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 3.0,
                                                 0.0, 1.0),
                 OdGeVector3d::kZAxis, 1.0, {2, 0, 0}}));

TEST(GeOffset, ArcThroughItsCentreHasNoOffset) {
  const OdGeCircArc3d a(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 2.0);
  Offsets r;
  a.getTrimmedOffset(-2.0, OdGeVector3d::kZAxis, r.list);
  EXPECT_TRUE(r.list.isEmpty());
  a.getTrimmedOffset(-3.0, OdGeVector3d::kZAxis, r.list);
  EXPECT_TRUE(r.list.isEmpty());
}

struct FitCase {
  const char* name;
  std::shared_ptr<OdGeCurve3d> curve;
  double distance;
  int pieces;
};

class OffsetFitted : public ::testing::TestWithParam<FitCase> {};

TEST_P(OffsetFitted, WithinTolerance) {
  const FitCase& c = GetParam();
  for (double o : {0.0, 1e6}) {
    std::unique_ptr<OdGeCurve3d> src(static_cast<OdGeCurve3d*>(c.curve->copy()));
    src->transformBy(OdGeMatrix3d::translation(OdGeVector3d(o, -o, 0)));
    Offsets r;
    src->getTrimmedOffset(c.distance, OdGeVector3d::kZAxis, r.list, OdGe::kFillet, OdGeTol(1e-8));
    ASSERT_EQ(int(r.list.size()), c.pieces) << c.name;
    for (OdGeCurve3d* off : r.list) {
      EXPECT_EQ(off->type(), OdGe::kNurbCurve3d) << c.name;
      EXPECT_LE(worstDistanceError(*src, *off, c.distance), o == 0.0 ? 1e-7 : 1e-5) << c.name << " @" << o;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ge, OffsetFitted,
    ::testing::Values(
        FitCase{"ellipse outwards",
                std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 5.0,
                                                 2.0),
                1.0, 1},
        FitCase{"ellipse inwards, within the smallest curvature radius",
                std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 5.0,
                                                 2.0),
                -0.5, 1},
        FitCase{"elliptical arc",
                std::make_shared<OdGeEllipArc3d>(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 5.0,
                                                 2.0, 0.3, 2.5),
                0.7, 1},
        FitCase{"spline",
                std::make_shared<OdGeNurbCurve3d>(
                    OdGePoint3dArray{OdGePoint3d(0, 0, 0), OdGePoint3d(3, 2, 0), OdGePoint3d(6, -1, 0),
                                     OdGePoint3d(9, 1, 0)},
                    OdGeVector3d(1, 1, 0), OdGeVector3d(1, 0, 0)),
                0.25, 1}));

TEST(GeOffset, EllipseInwardsPastCurvatureCutsItsSwallowtails) {
  // Radius of curvature at the ends of the major axis: b^2 / a = 0.8.
  const OdGeEllipArc3d e(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 5.0, 2.0);
  Offsets r;
  e.getTrimmedOffset(-1.5, OdGeVector3d::kZAxis, r.list, OdGe::kFillet, OdGeTol(1e-8));
  ASSERT_GE(r.list.size(), 1u);
  for (OdGeCurve3d* off : r.list) {
    // No part of the result comes closer to the ellipse than the distance.
    OdGeInterval iv;
    off->getInterval(iv);
    for (int i = 0; i <= 200; ++i) {
      const OdGePoint3d p = off->evalPoint(iv.lowerBound() + iv.length() * i / 200);
      EXPECT_GE(e.distanceTo(p), 1.5 - 1e-3);
    }
  }
}

struct ChainCase {
  const char* name;
  OdGe::OffsetCrvExtType ext;
  double length;  // of the offset square's outline (side 4, distance 1)
};

class OffsetChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(OffsetChain, SquareOutwards) {
  const ChainCase& c = GetParam();
  // Clockwise square (seen from +Z): tangent x Z points inwards, so a
  // negative distance goes outwards.
  OdGePolyline3d sq(OdGePoint3dArray{OdGePoint3d(0, 0, 0), OdGePoint3d(0, 4, 0), OdGePoint3d(4, 4, 0),
                                     OdGePoint3d(4, 0, 0)},
                    true);
  Offsets r;
  sq.getTrimmedOffset(-1.0, OdGeVector3d::kZAxis, r.list, c.ext);
  ASSERT_EQ(r.list.size(), 1u) << c.name;
  ASSERT_EQ(r.list[0]->type(), OdGe::kPolyline3d);
  EXPECT_TRUE(r.list[0]->isClosed());
  EXPECT_NEAR(r.list[0]->length(), c.length, 1e-9) << c.name;
  EXPECT_LE(worstDistanceError(sq, *r.list[0], 1.0), c.ext == OdGe::kFillet ? 1e-9 : 0.5) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ge, OffsetChain,
                         ::testing::Values(ChainCase{"fillet", OdGe::kFillet, 16.0 + Oda2PI},
                                           ChainCase{"chamfer", OdGe::kChamfer, 16.0 + 4 * std::sqrt(2.0)},
                                           ChainCase{"extend", OdGe::kExtend, 24.0}));

TEST(GeOffset, SquareInwardsTrimsCorners) {
  OdGePolyline3d sq(OdGePoint3dArray{OdGePoint3d(0, 0, 0), OdGePoint3d(0, 4, 0), OdGePoint3d(4, 4, 0),
                                     OdGePoint3d(4, 0, 0)},
                    true);
  Offsets r;
  sq.getTrimmedOffset(1.0, OdGeVector3d::kZAxis, r.list);
  ASSERT_EQ(r.list.size(), 1u);
  EXPECT_NEAR(r.list[0]->length(), 8.0, 1e-9);
  EXPECT_TRUE(r.list[0]->isOn(OdGePoint3d(1, 1, 0)));
  EXPECT_TRUE(r.list[0]->isOn(OdGePoint3d(3, 3, 0)));
}

TEST(GeOffset, PolylineWithBulgeStaysPolyline) {
  // Slot: two lines and two half circles.
  OdGePolyline3d slot;
  slot.setFitData(OdGePoint3dArray{OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0), OdGePoint3d(4, 2, 0),
                                   OdGePoint3d(0, 2, 0)},
                  OdGeDoubleArray{0.0, 1.0, 0.0, 1.0}, OdGeVector3d::kZAxis, true);
  Offsets r;
  // Counter-clockwise outline: tangent x Z points outwards.
  slot.getTrimmedOffset(0.5, OdGeVector3d::kZAxis, r.list);
  ASSERT_EQ(r.list.size(), 1u);
  ASSERT_EQ(r.list[0]->type(), OdGe::kPolyline3d);
  const OdGePolyline3d& p = static_cast<const OdGePolyline3d&>(*r.list[0]);
  EXPECT_TRUE(p.hasBulges());
  EXPECT_NEAR(p.length(), 8.0 + Oda2PI * 1.5, 1e-9);
}

TEST(GeOffset, PlaneCurves) {
  const OdGeLineSeg2d l(OdGePoint2d(0, 0), OdGePoint2d(2, 0));
  OdGeCurve2dPtrArray r;
  l.getTrimmedOffset(1.0, r);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0]->isOn(OdGePoint2d(1, -1)));  // right of the direction of travel
  delete r[0];
  r.clear();
  OdGeCircArc2d(OdGePoint2d(0, 0), 2.0).getTrimmedOffset(1.0, r);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NEAR(static_cast<OdGeCircArc2d*>(r[0])->radius(), 3.0, 1e-15);
  delete r[0];
}
