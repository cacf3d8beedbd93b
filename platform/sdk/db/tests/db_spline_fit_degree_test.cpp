// A fit-data spline asked for a degree above 3: the cubic fit raised to
// that degree, still through the fit points; lower degrees stay cubic.
#include <gtest/gtest.h>

#include "DbSpline.h"

namespace {

TEST(SplineFitDegree, RaisedAboveCubicStillThroughTheFitPoints) {
  const OdGePoint3d fit[] = {{20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 0, 0}};
  struct Case {
    int asked, degree;
  } cases[] = {{4, 4}, {5, 5}, {3, 3}, {2, 3}};
  for (const Case& c : cases) {
    OdGePoint3dArray points;
    for (const OdGePoint3d& p : fit) points.append(p);
    OdDbSplinePtr spline = OdDbSpline::createObject();
    const OdGeVector3d tangent(0, -1, 0);
    ASSERT_EQ(spline->setFitData(points, c.asked, 0.0, tangent, tangent), eOk);
    EXPECT_EQ(spline->degree(), c.degree) << c.asked;
    EXPECT_EQ(spline->numFitPoints(), 4) << c.asked;
    // Every fit point lies on the curve.
    for (const OdGePoint3d& p : fit) {
      OdGePoint3d on;
      ASSERT_EQ(spline->getClosestPointTo(p, on), eOk);
      EXPECT_NEAR(on.distanceTo(p), 0.0, 1e-9) << c.asked << ": " << p.x << "," << p.y;
    }
    // Moving a fit point keeps the degree asked for.
    ASSERT_EQ(spline->setFitPointAt(1, OdGePoint3d(31, 0, 0)), eOk);
    EXPECT_EQ(spline->degree(), c.degree) << c.asked;
  }
}

}  // namespace
