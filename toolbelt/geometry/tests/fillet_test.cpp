// Tangent circles and fillets checked by their geometric properties:
// tangency, radius and points on the curves.
#include "CircleCommon.h"
#include "GeCircArc3d.h"
#include "GeLineSeg3d.h"
#include "GeRay3d.h"
#include "GeometryFixture.h"
#include "HxEdTestHost.h"
#include "HxFillet.h"
#include "lmutadsCurve.h"
#include "resbuf.h"

namespace {

struct Result {
  OdGePoint3d centre, t1, t2;
  OdGeVector3d d1, d2;
};

class FilletTest : public ::testing::Test {
 protected:
  HxEdTestHost host;  // VIEWSIZE and the units come from the host
  Result r;
  void expectCircle(const OdDbCurve* a, const OdDbCurve* b, double radius) {
    EXPECT_TRUE(touches(a, r.centre, radius, r.t1));
    EXPECT_TRUE(touches(b, r.centre, radius, r.t2));
  }
};

TEST_F(FilletTest, LinesCrossingAtRightAngles) {
  OdDbLinePtr a = makeLine(0, 0, 10, 0), b = makeLine(0, 0, 0, 10);
  ASSERT_EQ(lmutads::hxDbCurveTTR(a, OdGePoint3d(3, 0, 0), b, OdGePoint3d(0, 3, 0), 1.0, r.centre, r.t1, r.d1, r.t2,
                                  r.d2),
            RTNORM);
  EXPECT_TRUE(r.centre.isEqualTo(OdGePoint3d(1, 1, 0), OdGeTol(1e-6)));
  EXPECT_TRUE(r.t1.isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-6)));
  EXPECT_TRUE(r.t2.isEqualTo(OdGePoint3d(0, 1, 0), OdGeTol(1e-6)));
  EXPECT_TRUE(r.d1.isParallelTo(OdGeVector3d::kXAxis));
  EXPECT_TRUE(r.d2.isParallelTo(OdGeVector3d::kYAxis));
}

TEST_F(FilletTest, ParallelLinesTooFarApart) {
  OdDbLinePtr a = makeLine(0, 0, 10, 0), b = makeLine(0, 5, 10, 5);
  EXPECT_EQ(lmutads::hxDbCurveTTR(a, OdGePoint3d(3, 0, 0), b, OdGePoint3d(3, 5, 0), 1.0, r.centre, r.t1, r.d1, r.t2,
                                  r.d2),
            RTREJ);
}

TEST_F(FilletTest, RaysFromOneStart) {
  OdGeRay3d x(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis), y(OdGePoint3d::kOrigin, OdGeVector3d::kYAxis);
  ASSERT_EQ(lmutads::ray2RayTTR(x, y, 1.0, r.centre, r.t1, r.t2), RTNORM);
  EXPECT_TRUE(r.centre.isEqualTo(OdGePoint3d(1, 1, 0), OdGeTol(1e-9)));
  EXPECT_TRUE(r.t1.isEqualTo(OdGePoint3d(1, 0, 0), OdGeTol(1e-9)));
  EXPECT_TRUE(r.t2.isEqualTo(OdGePoint3d(0, 1, 0), OdGeTol(1e-9)));
  OdGeRay3d apart(OdGePoint3d(1e-3, 0, 0), OdGeVector3d::kYAxis);
  EXPECT_EQ(lmutads::ray2RayTTR(x, apart, 1.0, r.centre, r.t1, r.t2), RTERROR);
}

TEST_F(FilletTest, CircleAndCircle) {
  struct Case {
    const char* name;
    double x2, r1, r2, R;
    OdGePoint3d p1, p2;
  } cases[] = {
      {"apart", 10, 3, 3, 2, OdGePoint3d(3, 0.5, 0), OdGePoint3d(7, 0.5, 0)},
      {"overlapping", 4, 3, 3, 1, OdGePoint3d(3, 0.2, 0), OdGePoint3d(1, 0.2, 0)},
  };
  for (const Case& c : cases) {
    OdDbCirclePtr a = makeCircle(0, 0, c.r1), b = makeCircle(c.x2, 0, c.r2);
    ASSERT_EQ(circle_circle_fillet(a.get(), c.p1, b.get(), c.p2, c.R, r.centre, r.t1, r.d1, r.t2, r.d2), RTNORM)
        << c.name;
    expectCircle(a.get(), b.get(), c.R);
  }
  OdDbCirclePtr a = makeCircle(0, 0, 3), b = makeCircle(4, 0, 3);
  EXPECT_EQ(circle_circle_fillet(a.get(), OdGePoint3d(3, 0, 0), b.get(), OdGePoint3d(1, 0, 0), 3.0, r.centre, r.t1,
                                 r.d1, r.t2, r.d2),
            RTREJ);  // the circle would have to fit inside with radius 0
  OdDbLinePtr l = makeLine(0, 0, 1, 0);
  EXPECT_EQ(circle_circle_fillet(a.get(), OdGePoint3d(), l.get(), OdGePoint3d(), 1.0, r.centre, r.t1, r.d1, r.t2,
                                 r.d2),
            RTREJ);
  EXPECT_EQ(circle_circle_fillet(static_cast<const OdDbCurve*>(nullptr), OdGePoint3d(), a.get(), OdGePoint3d(), 1.0,
                                 r.centre, r.t1, r.d1, r.t2, r.d2),
            RTERROR);
}

TEST_F(FilletTest, ArcAndLine) {
  OdDbArcPtr arc = makeArc(0, 5, 3, 0, 3.14159);
  OdDbLinePtr line = makeLine(-10, 0, 10, 0);
  ASSERT_EQ(circle_line_fillet(arc.get(), OdGePoint3d(3, 5, 0), line.get(), OdGePoint3d(4, 0, 0), 1.0, r.centre,
                               r.t1, r.d1, r.t2, r.d2),
            RTNORM);
  OdDbCirclePtr full = makeCircle(0, 5, 3);
  expectCircle(full.get(), line.get(), 1.0);
}

TEST_F(FilletTest, EllipseAndOthers) {
  OdDbEllipsePtr e = makeEllipse(0, 0, 6, 0.5);  // semi-axes 6 and 3
  OdDbLinePtr line = makeLine(-10, 5, 10, 5);
  ASSERT_EQ(ellipse_line_fillet(e.get(), OdGePoint3d(0, 3, 0), line.get(), OdGePoint3d(1, 5, 0), 1.0, r.centre, r.t1,
                                r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(e.get(), line.get(), 1.0);

  OdDbCirclePtr circle = makeCircle(10, 0, 2);
  ASSERT_EQ(ellipse_circle_fillet(e.get(), OdGePoint3d(6, 0, 0), circle.get(), OdGePoint3d(8, 0, 0), 1.0, r.centre,
                                  r.t1, r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(e.get(), circle.get(), 1.0);

  OdDbEllipsePtr other = makeEllipse(13, 0, 6, 0.5);  // 1 apart at the ends of the major axes
  ASSERT_EQ(ellipse_ellipse_fillet(e.get(), OdGePoint3d(6, 0, 0), other.get(), OdGePoint3d(7, 0, 0), 1.0, r.centre,
                                   r.t1, r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(e.get(), other.get(), 1.0);
}

TEST_F(FilletTest, SplineAndOthers) {
  OdDbSplinePtr s = makeSpline({OdGePoint3d(0, 0, 0), OdGePoint3d(5, 2, 0), OdGePoint3d(10, 0, 0),
                                OdGePoint3d(15, -2, 0), OdGePoint3d(20, 0, 0)});
  OdDbLinePtr line = makeLine(0, 4, 20, 4);
  ASSERT_EQ(spline_line_fillet(s.get(), OdGePoint3d(5, 2, 0), line.get(), OdGePoint3d(5, 4, 0), 1.5, r.centre, r.t1,
                               r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(s.get(), line.get(), 1.5);

  OdDbCirclePtr circle = makeCircle(10, 3.5, 1);
  ASSERT_EQ(spline_circle_fillet(s.get(), OdGePoint3d(10, 0, 0), circle.get(), OdGePoint3d(10, 2.5, 0), 1.5, r.centre,
                                 r.t1, r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(s.get(), circle.get(), 1.5);

  OdDbSplinePtr upper = makeSpline({OdGePoint3d(0, 6, 0), OdGePoint3d(5, 4, 0), OdGePoint3d(10, 6, 0),
                                    OdGePoint3d(15, 8, 0), OdGePoint3d(20, 6, 0)});
  ASSERT_EQ(spline_spline_fillet(s.get(), OdGePoint3d(5, 2, 0), upper.get(), OdGePoint3d(5, 4, 0), 1.5, r.centre,
                                 r.t1, r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(s.get(), upper.get(), 1.5);

  OdDbEllipsePtr e = makeEllipse(10, 3.5, 4, 0.5);
  ASSERT_EQ(spline_ellipse_fillet(s.get(), OdGePoint3d(10, 0, 0), e.get(), OdGePoint3d(10, 1.5, 0), 1.5, r.centre,
                                  r.t1, r.d1, r.t2, r.d2),
            RTNORM);
  expectCircle(s.get(), e.get(), 1.5);
}

TEST_F(FilletTest, TangentTangentRadiusByCurveKinds) {
  OdDbLinePtr a = makeLine(0, 0, 10, 0), b = makeLine(0, 0, 0, 10);
  OdGeVector3d normal;
  ASSERT_EQ(CircleCommon::getTTRInfor(a, OdGePoint3d(3, 0, 0), b, OdGePoint3d(0, 3, 0), 1.0, r.centre, normal),
            RTNORM);
  EXPECT_TRUE(r.centre.isEqualTo(OdGePoint3d(1, 1, 0), OdGeTol(1e-6)));
  EXPECT_TRUE(normal.isParallelTo(OdGeVector3d::kZAxis));
  EXPECT_GT(normal.z, 0);

  OdDbCirclePtr c = makeCircle(5, 5, 2);
  OdGeVector3d n2;
  ASSERT_EQ(CircleCommon::getTTRInfor(a, OdGePoint3d(5, 0, 0), c, OdGePoint3d(5, 3, 0), 2.0, r.centre, n2), RTNORM);
  EXPECT_NEAR(r.centre.y, 2.0, 1e-6);
  EXPECT_NEAR(r.centre.distanceTo(OdGePoint3d(5, 5, 0)), 4.0, 1e-6);
  OdDbCirclePtr far = makeCircle(5, 5, 2);
  EXPECT_EQ(CircleCommon::getTTRInfor(a, OdGePoint3d(5, 0, 0), far, OdGePoint3d(5, 3, 0), 1.0, r.centre, n2),
            RTREJ);  // the gap is wider than the circle

  OdGeVector3d n3;
  ASSERT_EQ(CircleCommon::getTTRInfor2(a, OdGePoint3d(3, 0, 0), b, OdGePoint3d(0, 3, 0), 1.0, r.centre, n3), RTNORM);
  EXPECT_TRUE(r.centre.isEqualTo(OdGePoint3d(1, 1, 0), OdGeTol(1e-6)));
  EXPECT_GT(n3.z, 0);
}

}  // namespace
