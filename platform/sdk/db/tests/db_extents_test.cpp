// Extents of lightweight polylines: the box of their vertices and of the
// arcs their bulges make, exactly (views zoom to them and the graphics
// model indexes entities by them).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DbPolyline.h"
#include "GeExtents3d.h"

namespace {

struct Vertex {
  double x, y, bulge;
};

TEST(DbExtents, PolylineExtentsTakeInTheArcsOfTheirBulges) {
  const double r2 = std::sqrt(2.0);
  struct Case {
    const char* what;
    std::vector<Vertex> verts;
    bool closed;
    OdGeVector3d normal;
    double elevation;
    OdGePoint3d min, max;
  } cases[] = {
      {"straight", {{0, 0, 0}, {10, 5, 0}, {3, -2, 0}}, false, OdGeVector3d::kZAxis, 0, {0, -2, 0}, {10, 5, 0}},
      // A half circle to the right of the way from (0,0) to (10,0) bulges down.
      {"half circle below", {{0, 0, 1}, {10, 0, 0}}, false, OdGeVector3d::kZAxis, 0, {0, -5, 0}, {10, 0, 0}},
      {"half circle above", {{0, 0, -1}, {10, 0, 0}}, false, OdGeVector3d::kZAxis, 0, {0, 0, 0}, {10, 5, 0}},
      // A quarter arc of radius 10 from (10,0) to (0,10) round the origin.
      {"quarter arc",
       {{10, 0, std::tan(M_PI / 8)}, {0, 10, 0}},
       false,
       OdGeVector3d::kZAxis,
       0,
       {0, 0, 0},
       {10, 10, 0}},
      // The closing segment's bulge counts: a disc of two half circles.
      {"closed disc", {{0, 0, 1}, {10, 0, 1}}, true, OdGeVector3d::kZAxis, 2, {0, -5, 2}, {10, 5, 2}},
      // In a plane turned about x by 90 degrees, the bulge leaves the plane's
      // y for the world's z.
      {"turned plane",
       {{0, 0, 1}, {10, 0, 0}},
       false,
       OdGeVector3d(0, -1, 0),
       0,
       {0, 0, -5},
       {10, 0, 0}},
      // A three-quarter arc reaches past both of its ends.
      {"three quarters",
       {{5 * r2, 5 * r2, std::tan(3 * M_PI / 8)}, {5 * r2, -5 * r2, 0}},
       false,
       OdGeVector3d::kZAxis,
       0,
       {-10, -10, 0},
       {5 * r2, 10, 0}},
  };
  for (const Case& c : cases) {
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    for (unsigned i = 0; i < c.verts.size(); ++i)
      pl->addVertexAt(i, OdGePoint2d(c.verts[i].x, c.verts[i].y), c.verts[i].bulge);
    pl->setClosed(c.closed);
    pl->setNormal(c.normal);
    pl->setElevation(c.elevation);
    OdGeExtents3d e;
    ASSERT_EQ(pl->getGeomExtents(e), eOk) << c.what;
    EXPECT_TRUE(e.minPoint().isEqualTo(c.min, OdGeTol(1e-9))) << c.what << ": " << e.minPoint().x << ","
                                                               << e.minPoint().y << "," << e.minPoint().z;
    EXPECT_TRUE(e.maxPoint().isEqualTo(c.max, OdGeTol(1e-9))) << c.what << ": " << e.maxPoint().x << ","
                                                               << e.maxPoint().y << "," << e.maxPoint().z;
  }
}

}  // namespace
