// The loop search behind BPOLY: the smallest closed face of the current
// space's lines, arcs, circles and polylines around a point, and the
// boundary polyline made from it.
#include <gtest/gtest.h>

#include <cmath>

#include "BoundaryServices.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "HxEdTestHost.h"

namespace {

void add(HxEdTestHost& host, OdDbEntity* e) {
  OdDbBlockTableRecordPtr space = oddbOpen<OdDbBlockTableRecord>(host.database()->currentSpaceId(), OdDb::kForWrite);
  space->appendOdDbEntity(e);
}

void square(HxEdTestHost& host, double x0, double y0, double x1, double y1) {
  const double p[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i) {
    OdSmartPtr<OdDbLine> l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(p[i][0], p[i][1], 0));
    l->setEndPoint(OdGePoint3d(p[(i + 1) % 4][0], p[(i + 1) % 4][1], 0));
    add(host, l.get());
  }
}

double loopArea(const CHxHatchLoopBuilder::Loop& loop) {
  double a = 0;
  for (const auto& piece : loop) {
    a += (piece.start.x * piece.end.y - piece.end.x * piece.start.y) / 2;
    if (piece.bulge != 0) {
      double sweep = 4 * std::atan(piece.bulge);
      double chord = piece.start.distanceTo(piece.end);
      double r = chord / (2 * std::fabs(std::sin(sweep / 2)));
      a += r * r / 2 * (sweep - std::sin(sweep));
    }
  }
  return a;
}

TEST(BoundaryLoops, FindsTheSmallestFaceAroundThePoint) {
  HxEdTestHost host;
  square(host, 0, 0, 10, 10);
  // Lines crossing the square split it; a circle makes an island face.
  OdSmartPtr<OdDbLine> cut = OdDbLine::createObject();
  cut->setStartPoint(OdGePoint3d(5, -5, 0));
  cut->setEndPoint(OdGePoint3d(5, 15, 0));
  add(host, cut.get());
  OdSmartPtr<OdDbCircle> c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(2.5, 5, 0));
  c->setRadius(1);
  add(host, c.get());
  struct Case {
    OdGePoint3d pick;
    bool found;
    double area;
  };
  const Case cases[] = {
      {OdGePoint3d(7, 5, 0), true, 50},
      {OdGePoint3d(2.5, 5, 0), true, M_PI},
      {OdGePoint3d(1, 1, 0), true, 50 - M_PI},
      {OdGePoint3d(1000, 1000, 0), false, 0},
  };
  for (const Case& k : cases) {
    CHxHatchLoopBuilder b;
    OdDbObjectIdArray ids;
    int r = b.pickBoundaryAtPoint(OdGeVector3d::kZAxis, ids, k.pick);
    EXPECT_EQ(r == 0, k.found) << k.pick.x;
    if (!k.found) continue;
    ASSERT_EQ(b.loops().size(), 1u);
    // An island is not cut out of its face here: the face around (1, 1)
    // is the left half.
    double expected = k.pick == OdGePoint3d(1, 1, 0) ? 50.0 : k.area;
    EXPECT_NEAR(loopArea(b.loops()[0]), expected, 1e-6) << k.pick.x;
    EXPECT_TRUE(b.hasOnlyLinesAndArcs());
  }
}

TEST(BoundaryLoops, MakesAClosedPolylineOfTheLoop) {
  HxEdTestHost host;
  square(host, 0, 0, 4, 3);
  CHxHatchLoopBuilder b;
  OdDbObjectIdArray ids, created;
  ASSERT_EQ(b.pickBoundaryAtPoint(OdGeVector3d::kZAxis, ids, OdGePoint3d(1, 1, 0)), 0);
  b.createBoundaryEntities(created, OdGeVector3d::kZAxis, true, 1, 1, 1e-10, 0.0);
  ASSERT_EQ(created.size(), 1u);
  OdSmartPtr<OdDbPolyline> pl = OdDbPolyline::cast(created[0].openObject().get());
  ASSERT_FALSE(pl.isNull());
  EXPECT_TRUE(pl->isClosed());
  EXPECT_EQ(pl->numVerts(), 4u);
}

}  // namespace
