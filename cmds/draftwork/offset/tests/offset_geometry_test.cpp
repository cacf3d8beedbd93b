// The geometry of one offset: the normalising transform for curves of any
// size, the end-point test and the direction that decides the side of a
// pick (polyline vertices, zero-length segments, a path turning back).
#include <gtest/gtest.h>

#include <cmath>

#include "DbLine.h"
#include "DbPolyline.h"
#include "GeExtents3d.h"
#include "offsetcmd.h"

namespace {

struct NormCase {
  const char* name;
  OdGePoint3d lo, hi;
  bool ok;
  double s;
};

TEST(OffsetGeometry, NormalizingTransformBringsSizesBetweenTheBounds) {
  const NormCase cases[] = {
      {"ordinary", {0, 0, 0}, {10, 5, 0}, true, 1.0},
      {"huge", {-1e7, 0, 0}, {1e7, 1, 0}, true, 1e6 / 2e7},
      {"tiny", {1, 1, 0}, {1.001, 1, 0}, true, 0.01 / 0.001},
      {"at upper bound", {0, 0, 0}, {1e6, 0, 0}, true, 1.0},
      {"at lower bound", {0, 0, 0}, {0.01, 0, 0}, true, 1.0},
      {"empty", {1, 1, 1}, {0, 0, 0}, false, 1.0},
  };
  for (const NormCase& c : cases) {
    SCOPED_TRACE(c.name);
    OdGeExtents3d ext(c.lo, c.hi);
    if (!c.ok) ext = OdGeExtents3d();
    OdGeMatrix3d m;
    double s = 0.0;
    EXPECT_EQ(offsetNormalizingTransform(ext, 0.01, 1e6, m, s), c.ok);
    EXPECT_NEAR(s, c.s, c.s * 1e-12);
    if (!c.ok) {
      EXPECT_TRUE(m == OdGeMatrix3d::kIdentity);
      continue;
    }
    // The centre goes to the origin, a corner to s times its offset.
    OdGePoint3d centre = c.lo + (c.hi - c.lo) / 2.0;
    OdGePoint3d mc = centre;
    mc.transformBy(m);
    EXPECT_TRUE(mc.isEqualTo(OdGePoint3d::kOrigin, OdGeTol(1e-9)));
    OdGePoint3d corner = c.hi;
    corner.transformBy(m);
    EXPECT_NEAR(corner.x, (c.hi.x - centre.x) * c.s, 1e-9 * std::fmax(1.0, std::fabs(corner.x)));
  }
}

TEST(OffsetGeometry, PointAtCurveEnd) {
  OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(10, 0, 0));
  OdDbPolylinePtr closed = OdDbPolyline::createObject();
  closed->addVertexAt(0, OdGePoint2d(0, 0));
  closed->addVertexAt(1, OdGePoint2d(10, 0));
  closed->addVertexAt(2, OdGePoint2d(10, 10));
  closed->setClosed(true);
  struct Case {
    const OdDbCurve* curve;
    OdGePoint3d at;
    bool end;
  } cases[] = {
      {line.get(), {0, 0, 0}, true},  {line.get(), {10, 0, 0}, true},  {line.get(), {5, 0, 0}, false},
      {closed.get(), {0, 0, 0}, false}, {closed.get(), {10, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    EXPECT_EQ(isPointAtCurveEnd(c.curve, c.at), c.end);
  }
}

OdDbPolylinePtr polyline(std::initializer_list<OdGePoint2d> pts, bool closed) {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  unsigned i = 0;
  for (const OdGePoint2d& p : pts) pl->addVertexAt(i++, p);
  pl->setClosed(closed);
  return pl;
}

TEST(OffsetGeometry, SideTangentAtPolylineVertices) {
  struct Case {
    const char* name;
    OdDbPolylinePtr pl;
    OdGePoint3d at;
    OdGeVector3d expected;  // direction (compared normalised), or zero
  } cases[] = {
      // A closed square at a corner: the bisector of in and out.
      {"corner bisector", polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true), {10, 0, 0}, {1, 1, 0}},
      // The closing corner of a closed polyline (vertex 0).
      {"closing corner", polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true), {0, 0, 0}, {1, -1, 0}},
      // A repeated vertex (zero-length segment) next to the corner is skipped.
      {"coincident skipped", polyline({{0, 0}, {10, 0}, {10, 0}, {10, 10}}, false), {10, 0, 0}, {1, 1, 0}},
      // A hairpin of two lines: the directions cancel, the sum is zero.
      {"hairpin", polyline({{0, 0}, {10, 0}, {0, 0.0}}, false), {10, 0, 0}, {0, 0, 0}},
      // Mid-segment: the plain tangent.
      {"mid segment", polyline({{0, 0}, {10, 0}, {10, 10}}, false), {5, 0, 0}, {1, 0, 0}},
      // At the open start: the derivative there.
      {"open start", polyline({{0, 0}, {10, 0}, {10, 10}}, false), {0, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdGeVector3d t;
    ASSERT_TRUE(offsetSideTangent(c.pl.get(), c.at, t));
    if (c.expected.isZeroLength()) {
      EXPECT_TRUE(t.isZeroLength(OdGeTol(1e-9))) << t.x << "," << t.y;
    } else {
      ASSERT_FALSE(t.isZeroLength());
      EXPECT_TRUE(t.normal().isEqualTo(c.expected.normal(), OdGeTol(1e-9))) << t.x << "," << t.y;
    }
  }
}

}  // namespace
