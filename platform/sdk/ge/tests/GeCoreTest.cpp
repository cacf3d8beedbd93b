// Value types: tolerances, vectors, points, matrices, planes, extents and
// intervals.
#include <gtest/gtest.h>

#include <cmath>

#include "GeExtents2d.h"
#include "GeExtents3d.h"
#include "GeInterval.h"
#include "GeLine3d.h"
#include "GeMatrix2d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GeScale3d.h"
#include "GeTestUtil.h"

TEST(GeTol, DefaultsAndGlobal) {
  const OdGeTol t;
  EXPECT_EQ(t.equalPoint(), 1e-10);
  EXPECT_EQ(t.equalVector(), 1e-10);
  EXPECT_EQ(OdGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_EQ(OdGeContext::gTol.equalVector(), 1e-10);
  const OdGeTol u(1e-6, 1e-3);
  EXPECT_EQ(u.equalPoint(), 1e-6);
  EXPECT_EQ(u.equalVector(), 1e-3);
}

struct VecPairCase {
  OdGeVector3d a, b;
  bool parallel, codirectional, perpendicular;
};

class VectorRelations : public ::testing::TestWithParam<VecPairCase> {};

TEST_P(VectorRelations, Table) {
  const VecPairCase& c = GetParam();
  EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel);
  EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional);
  EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular);
}

INSTANTIATE_TEST_SUITE_P(
    Ge, VectorRelations,
    ::testing::Values(VecPairCase{{1, 0, 0}, {5, 0, 0}, true, true, false},
                      VecPairCase{{1, 0, 0}, {-2, 0, 0}, true, false, false},
                      VecPairCase{{1, 0, 0}, {0, 3, 0}, false, false, true},
                      // nearly parallel: 1e-12 rad apart passes, 1e-8 fails
                      VecPairCase{{1, 0, 0}, {1, 1e-12, 0}, true, true, false},
                      VecPairCase{{1, 0, 0}, {1, 1e-8, 0}, false, false, false},
                      // scale does not matter
                      VecPairCase{{1e6, 1e6, 0}, {1e-3, 1e-3, 0}, true, true, false},
                      // a zero vector is neither parallel nor perpendicular
                      VecPairCase{{0, 0, 0}, {1, 0, 0}, false, false, false}));

TEST(GeVector3d, NormalAndZeroLength) {
  EXPECT_TRUE(near3(OdGeVector3d(3, 4, 0).normal(), OdGeVector3d(0.6, 0.8, 0), 1e-15));
  // A vector shorter than the tolerance stays as it is.
  const OdGeVector3d tiny(1e-12, 0, 0);
  EXPECT_TRUE(tiny.isZeroLength());
  EXPECT_EQ(tiny.normal().x, 1e-12);
  EXPECT_TRUE(OdGeVector3d(0, 0, 1).isUnitLength());
}

struct PerpCase {
  OdGeVector3d v;
};
class PerpVector : public ::testing::TestWithParam<PerpCase> {};
TEST_P(PerpVector, PerpendicularSameLength) {
  const OdGeVector3d v = GetParam().v;
  const OdGeVector3d p = v.perpVector();
  EXPECT_NEAR(p.length(), v.length(), 1e-12 * v.length());
  EXPECT_NEAR(p.dotProduct(v), 0.0, 1e-12 * v.lengthSqrd());
}
INSTANTIATE_TEST_SUITE_P(Ge, PerpVector,
                         ::testing::Values(PerpCase{{0, 0, 1}}, PerpCase{{0, 0, -2}}, PerpCase{{1, 0, 0}},
                                           PerpCase{{0.001, 0.002, 1}}, PerpCase{{1, 2, 3}},
                                           PerpCase{{1e6, -1e6, 3}}));

TEST(GeVector3d, PerpVectorFollowsArbitraryAxisRule) {
  // Normal along Z: the X axis; normal along X: the Y axis (Z x X).
  EXPECT_TRUE(near3(OdGeVector3d::kZAxis.perpVector(), OdGeVector3d::kXAxis, 1e-15));
  EXPECT_TRUE(near3(OdGeVector3d::kXAxis.perpVector(), OdGeVector3d::kYAxis, 1e-15));
}

struct AngleCase {
  OdGeVector3d a, b, ref;
  double unsignedAngle, refAngle;
};
class VectorAngles : public ::testing::TestWithParam<AngleCase> {};
TEST_P(VectorAngles, Table) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(c.a.angleTo(c.b), c.unsignedAngle, 1e-14);
  EXPECT_NEAR(c.a.angleTo(c.b, c.ref), c.refAngle, 1e-14);
}
INSTANTIATE_TEST_SUITE_P(
    Ge, VectorAngles,
    ::testing::Values(AngleCase{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, OdaPI2, OdaPI2},
                      AngleCase{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, OdaPI2, 3 * OdaPI2},
                      AngleCase{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, OdaPI, OdaPI},
                      AngleCase{{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0, 0.0},
                      AngleCase{{1, 0, 0}, {1, -1, 0}, {0, 0, 1}, OdaPI4, 2 * OdaPI - OdaPI4}));

TEST(GeVector3d, RotateProjectMirror) {
  OdGeVector3d v(1, 0, 0);
  v.rotateBy(OdaPI2, OdGeVector3d::kZAxis);
  EXPECT_TRUE(near3(v, OdGeVector3d(0, 1, 0), 1e-15));
  v.rotateBy(OdaPI2, OdGeVector3d(1, 0, 0));
  EXPECT_TRUE(near3(v, OdGeVector3d(0, 0, 1), 1e-15));
  EXPECT_TRUE(near3(OdGeVector3d(1, 2, 3).orthoProject(OdGeVector3d(0, 0, 5)), OdGeVector3d(1, 2, 0), 1e-15));
  // Projection along a slanted direction onto the XY plane.
  EXPECT_TRUE(near3(OdGeVector3d(0, 0, 1).project(OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 1)),
                    OdGeVector3d(-1, 0, 0), 1e-15));
  // Direction in the plane: no projection exists.
  EXPECT_TRUE(OdGeVector3d(0, 0, 1).project(OdGeVector3d::kZAxis, OdGeVector3d(1, 0, 0)).isZeroLength());
  EXPECT_TRUE(near3(OdGeVector3d(1, 2, 3).mirror(OdGeVector3d::kZAxis), OdGeVector3d(1, 2, -3), 1e-15));
}

TEST(GeVector2d, AnglesAndPerp) {
  EXPECT_NEAR(OdGeVector2d(0, -1).angle(), 3 * OdaPI2, 1e-15);
  EXPECT_NEAR(OdGeVector2d(1, 0).angleTo(OdGeVector2d(0, -1)), OdaPI2, 1e-15);
  EXPECT_TRUE(OdGeVector2d(2, 3).perpVector().isPerpendicularTo(OdGeVector2d(2, 3)));
  EXPECT_TRUE(OdGeVector2d(1, 0).perpVector().isCodirectionalTo(OdGeVector2d(0, 1)));
}

TEST(GePoint3d, DistanceProjectConvert) {
  const OdGePoint3d p(1, 2, 3);
  EXPECT_NEAR(p.distanceTo(OdGePoint3d(4, 6, 3)), 5.0, 1e-15);
  EXPECT_TRUE(p.isEqualTo(OdGePoint3d(1, 2, 3 + 5e-11)));
  EXPECT_FALSE(p.isEqualTo(OdGePoint3d(1, 2, 3 + 5e-10)));
  const OdGePlane plane(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis);
  EXPECT_TRUE(near3(p.orthoProject(plane), OdGePoint3d(1, 2, 1), 1e-15));
  EXPECT_TRUE(near3(p.project(plane, OdGeVector3d(1, 0, 1)), OdGePoint3d(-1, 2, 1), 1e-15));
  OdGePoint3d q(2, 0, 5);
  q.rotateBy(OdaPI, OdGeVector3d::kZAxis, OdGePoint3d(1, 0, 0));
  EXPECT_TRUE(near3(q, OdGePoint3d(0, 0, 5), 1e-15));
  // Coordinates in a plane's own system.
  const OdGePlane tilted(OdGePoint3d(1, 1, 1), OdGeVector3d(0, 1, 0), OdGeVector3d(0, 0, 1));
  EXPECT_TRUE(near2(OdGePoint3d(7, 3, 4).convert2d(tilted), OdGePoint2d(2, 3), 1e-14));
}

struct XformCase {
  const char* name;
  OdGeMatrix3d m;
  OdGePoint3d in, out;
  bool uniScaledOrtho;
  double scale;
};

class MatrixTransforms : public ::testing::TestWithParam<XformCase> {};

TEST_P(MatrixTransforms, MapsPointAndInverts) {
  const XformCase& c = GetParam();
  EXPECT_TRUE(near3(c.m * c.in, c.out, 1e-9)) << c.name;
  EXPECT_TRUE(near3(c.m.inverse() * c.out, c.in, 1e-9)) << c.name;
  EXPECT_EQ(c.m.isUniScaledOrtho(), c.uniScaledOrtho) << c.name;
  EXPECT_NEAR(c.m.scale(), c.scale, 1e-12) << c.name;
  EXPECT_FALSE(c.m.isSingular()) << c.name;
  EXPECT_TRUE((c.m * c.m.inverse()).isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(1e-9))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ge, MatrixTransforms,
    ::testing::Values(
        XformCase{"translation", OdGeMatrix3d::translation(OdGeVector3d(1, 2, 3)), {1, 1, 1}, {2, 3, 4}, true, 1.0},
        XformCase{"rotation about a point", OdGeMatrix3d::rotation(OdaPI2, OdGeVector3d::kZAxis, OdGePoint3d(1, 1, 0)),
                  {2, 1, 0}, {1, 2, 0}, true, 1.0},
        XformCase{"uniform scaling", OdGeMatrix3d::scaling(2.0, OdGePoint3d(1, 0, 0)), {2, 0, 0}, {3, 0, 0}, true, 2.0},
        XformCase{"non-uniform scaling", OdGeMatrix3d::scaling(OdGeScale3d(1, 2, 3)), {1, 1, 1}, {1, 2, 3}, false, 3.0},
        XformCase{"mirror in plane", OdGeMatrix3d::mirroring(OdGePlane(OdGePoint3d(0, 0, 1), OdGeVector3d::kZAxis)),
                  {1, 2, 3}, {1, 2, -1}, true, 1.0},
        XformCase{"mirror in point", OdGeMatrix3d::mirroring(OdGePoint3d(1, 1, 1)), {2, 3, 4}, {0, -1, -2}, true, 1.0},
        XformCase{"mirror in line", OdGeMatrix3d::mirroring(OdGeLine3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis)),
                  {1, 2, 3}, {1, -2, -3}, true, 1.0},
        XformCase{"far from the origin", OdGeMatrix3d::rotation(OdaPI, OdGeVector3d::kZAxis, OdGePoint3d(1e6, 1e6, 0)),
                  {1e6 + 1, 1e6, 0}, {1e6 - 1, 1e6, 0}, true, 1.0}));

TEST(GeMatrix3d, CoordSystemRoundTrip) {
  const OdGePoint3d o(10, 20, 30);
  const OdGeVector3d x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
  OdGeMatrix3d m;
  m.setCoordSystem(o, x, y, z);
  EXPECT_TRUE(near3(m * OdGePoint3d(1, 2, 3), OdGePoint3d(8, 21, 33), 1e-12));
  OdGePoint3d o2;
  OdGeVector3d x2, y2, z2;
  m.getCoordSystem(o2, x2, y2, z2);
  EXPECT_TRUE(near3(o2, o, 0) && near3(x2, x, 0) && near3(y2, y, 0) && near3(z2, z, 0));
  EXPECT_TRUE(near3(m.getCsZAxis(), z, 0));
}

TEST(GeMatrix3d, PlaneToWorldUsesArbitraryAxes) {
  const OdGeVector3d n = OdGeVector3d(1, 1, 1).normal();
  const OdGeMatrix3d p2w = OdGeMatrix3d::planeToWorld(n);
  EXPECT_TRUE(near3(p2w * OdGeVector3d::kZAxis, n, 1e-15));
  EXPECT_TRUE(near3(p2w * OdGeVector3d::kXAxis, n.perpVector(), 1e-15));
  EXPECT_TRUE(p2w.isUniScaledOrtho());
  const OdGeMatrix3d w2p = OdGeMatrix3d::worldToPlane(n);
  EXPECT_TRUE((w2p * p2w).isEqualTo(OdGeMatrix3d::kIdentity));
  // For the Z axis both are the identity.
  EXPECT_TRUE(OdGeMatrix3d().setToWorldToPlane(OdGeVector3d::kZAxis).isEqualTo(OdGeMatrix3d::kIdentity));
  // A plane's own system: its origin maps to the world origin.
  const OdGePlane pl(OdGePoint3d(5, 5, 5), OdGeVector3d::kXAxis);
  EXPECT_TRUE(near3(OdGeMatrix3d::worldToPlane(pl) * OdGePoint3d(5, 5, 5), OdGePoint3d::kOrigin, 1e-12));
}

TEST(GeMatrix3d, SingularAndProjection) {
  OdGeMatrix3d flat = OdGeMatrix3d::scaling(OdGeScale3d(1, 1, 0));
  EXPECT_TRUE(flat.isSingular());
  EXPECT_TRUE(flat.inverse().isEqualTo(OdGeMatrix3d::kIdentity));
  // Tiny but regular scaling is not singular.
  EXPECT_FALSE(OdGeMatrix3d::scaling(1e-6).isSingular());
  const OdGeMatrix3d proj = OdGeMatrix3d::projection(OdGePlane::kXYPlane, OdGeVector3d(1, 0, 1));
  EXPECT_TRUE(near3(proj * OdGePoint3d(0, 0, 1), OdGePoint3d(-1, 0, 0), 1e-15));
  EXPECT_NEAR(OdGeMatrix3d::mirroring(OdGePlane::kXYPlane).det(), -1.0, 1e-15);
}

TEST(GeMatrix2d, TransformsAndInverse) {
  const OdGeMatrix2d r = OdGeMatrix2d::rotation(OdaPI2, OdGePoint2d(1, 0));
  EXPECT_TRUE(near2(r * OdGePoint2d(2, 0), OdGePoint2d(1, 1), 1e-15));
  EXPECT_TRUE((r * r.inverse()).isEqualTo(OdGeMatrix2d::kIdentity));
  EXPECT_TRUE(r.isUniScaledOrtho());
  OdGeMatrix2d cs;
  cs.setCoordSystem(OdGePoint2d(1, 1), OdGeVector2d(2, 0), OdGeVector2d(0, 3));
  EXPECT_FALSE(cs.isUniScaledOrtho());
  EXPECT_NEAR(cs.scale(), 3.0, 1e-15);
  EXPECT_TRUE(near2(cs * OdGePoint2d(1, 1), OdGePoint2d(3, 4), 1e-15));
  EXPECT_TRUE(OdGeMatrix2d::scaling(0.0).isSingular());
}

TEST(GePlane, ConstructionsAndQueries) {
  const OdGePlane p3(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 0), OdGePoint3d(0, 1, 0));
  EXPECT_TRUE(near3(p3.normal(), OdGeVector3d(0, 0, 1), 1e-15));  // u x v
  const OdGePlane abcd(0, 0, 2, -4);  // z = 2
  EXPECT_TRUE(abcd.isOn(OdGePoint3d(7, -3, 2)));
  EXPECT_NEAR(abcd.signedDistanceTo(OdGePoint3d(0, 0, 5)), 3.0, 1e-15);
  EXPECT_TRUE(abcd.isCoplanarTo(OdGePlane(OdGePoint3d(1, 1, 2), OdGeVector3d(0, 0, -1))));
  EXPECT_FALSE(abcd.isCoplanarTo(OdGePlane::kXYPlane));
  OdGeLine3d meet;
  ASSERT_TRUE(OdGePlane::kXYPlane.intersectWith(OdGePlane::kYZPlane, meet));
  EXPECT_TRUE(meet.direction().isParallelTo(OdGeVector3d::kYAxis));
  EXPECT_TRUE(meet.isOn(OdGePoint3d(0, 42, 0)));
  EXPECT_FALSE(OdGePlane::kXYPlane.intersectWith(abcd, meet));
  OdGePoint3d hit;
  ASSERT_TRUE(abcd.intersectWith(OdGeLine3d(OdGePoint3d(1, 1, 0), OdGeVector3d(1, 0, 1)), hit));
  EXPECT_TRUE(near3(hit, OdGePoint3d(3, 1, 2), 1e-14));
  OdGePoint3d u, o, v;
  OdGePlane(OdGePoint3d(1, 2, 3), OdGeVector3d::kZAxis).get(u, o, v);
  EXPECT_TRUE(near3(o, OdGePoint3d(1, 2, 3), 0));
  EXPECT_NEAR(OdGeVector3d::kXAxis.angleOnPlane(OdGePlane::kXYPlane), 0.0, 1e-15);
  EXPECT_NEAR(OdGeVector3d(0, 1, 5).angleOnPlane(OdGePlane::kXYPlane), OdaPI2, 1e-15);
}

TEST(GeExtents3d, AddContainIntersect) {
  OdGeExtents3d e;
  EXPECT_FALSE(e.isValidExtents());
  e.addPoint(OdGePoint3d(1, 2, 3)).addPoint(OdGePoint3d(-1, 5, 0));
  EXPECT_TRUE(near3(e.minPoint(), OdGePoint3d(-1, 2, 0), 0));
  EXPECT_TRUE(near3(e.maxPoint(), OdGePoint3d(1, 5, 3), 0));
  EXPECT_TRUE(e.contains(OdGePoint3d(0, 3, 1)));
  EXPECT_FALSE(e.contains(OdGePoint3d(0, 6, 1)));
  struct Case {
    OdGeExtents3d other;
    OdGeExtents3d::IntersectionStatus st;
  };
  const Case cases[] = {
      {OdGeExtents3d(OdGePoint3d(0, 3, 1), OdGePoint3d(0.5, 4, 2)), OdGeExtents3d::kIntersectOpIn},
      {OdGeExtents3d(OdGePoint3d(-9, -9, -9), OdGePoint3d(9, 9, 9)), OdGeExtents3d::kIntersectOpOut},
      {OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(9, 9, 9)), OdGeExtents3d::kIntersectOk},
      {OdGeExtents3d(OdGePoint3d(5, 5, 5), OdGePoint3d(9, 9, 9)), OdGeExtents3d::kIntersectNot},
      {OdGeExtents3d(), OdGeExtents3d::kIntersectUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(e.intersectWith(c.other), c.st);
  OdGeExtents3d common;
  EXPECT_EQ(e.intersectWith(cases[2].other, &common), OdGeExtents3d::kIntersectOk);
  EXPECT_TRUE(near3(common.minPoint(), OdGePoint3d(0, 2, 0), 0));
  e.transformBy(OdGeMatrix3d::translation(OdGeVector3d(1, 1, 1)));
  EXPECT_TRUE(near3(e.minPoint(), OdGePoint3d(0, 3, 1), 1e-15));
}

TEST(GeExtents2d, Basics) {
  OdGeExtents2d e;
  e.addPoint(OdGePoint2d(1, 1)).addPoint(OdGePoint2d(3, -1));
  EXPECT_TRUE(e.contains(OdGePoint2d(2, 0)));
  EXPECT_TRUE(e.isDisjoint(OdGeExtents2d(OdGePoint2d(4, 4), OdGePoint2d(5, 5))));
  EXPECT_TRUE(near2(e.center(), OdGePoint2d(2, 0), 0));
}

TEST(GeInterval, BoundsAndQueries) {
  OdGeInterval i(1.0, 3.0);
  EXPECT_TRUE(i.isBounded());
  EXPECT_EQ(i.length(), 2.0);
  EXPECT_TRUE(i.contains(3.0 + 1e-13));
  EXPECT_FALSE(i.contains(3.0 + 1e-9));
  OdGeInterval j(2.0, 5.0), k;
  ASSERT_TRUE(i.intersectWith(j, k));
  EXPECT_EQ(k.lowerBound(), 2.0);
  EXPECT_EQ(k.upperBound(), 3.0);
  EXPECT_TRUE(i.isDisjoint(OdGeInterval(4.0, 5.0)));
  OdGeInterval ray(true, 0.0);
  EXPECT_TRUE(ray.isBoundedBelow());
  EXPECT_FALSE(ray.isBoundedAbove());
  EXPECT_TRUE(ray.contains(1e30));
  EXPECT_FALSE(OdGeInterval().isBounded());
  double v = 7.0;
  EXPECT_TRUE(OdGeInterval(0.0, Oda2PI).isPeriodicallyOn(Oda2PI, v));
  EXPECT_NEAR(v, 7.0 - Oda2PI, 1e-15);
  // Reversed bounds are put in order.
  EXPECT_EQ(OdGeInterval(3.0, 1.0).lowerBound(), 1.0);
}
