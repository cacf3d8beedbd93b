// The loop search behind BPOLY and the hatch commands: the closed face of
// the current space's lines, arcs, circles and polylines around a point
// (with the islands inside it), and the boundary polyline made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BoundLoop.h"
#include "HatchLoopBuilder.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "GeCurve2d.h"
#include "HxEdTestHost.h"
#include "hxed.h"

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

void zoomTo(double x0, double y0, double x1, double y1) {
  double a[3] = {x0, y0, 0}, b[3] = {x1, y1, 0};
  hxedZoomWindow(a, b);
}

// The area a loop encloses, from its curves sampled finely.
double loopArea(const CHxBoundLoop* loop) {
  OdGeCurve2dPtrArray curves;
  if (!loop->getCurves(OdGeVector3d::kZAxis, curves)) return 0;
  double a = 0;
  for (OdGeCurve2d* c : curves) {
    OdGePoint2dArray pts;
    c->getSamplePoints(2000, pts);
    for (unsigned i = 0; i + 1 < pts.size(); ++i) a += (pts[i].x * pts[i + 1].y - pts[i + 1].x * pts[i].y) / 2;
    delete c;
  }
  return std::fabs(a);
}

// The areas of the active loops found, largest first.
std::vector<double> loopAreas(const CHxHatchLoopBuilder& b) {
  std::vector<double> areas;
  for (const CHxBoundLoop* l : b.m_loops)
    if (l->m_active) areas.push_back(loopArea(l));
  std::sort(areas.rbegin(), areas.rend());
  return areas;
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
  // The boundary sources are what the view shows.
  zoomTo(-20, -20, 30, 30);
  struct Case {
    OdGePoint3d pick;
    bool found;
    std::vector<double> areas;  // the face and its islands
  };
  const Case cases[] = {
      {OdGePoint3d(7, 5, 0), true, {50}},
      {OdGePoint3d(2.5, 5, 0), true, {M_PI}},
      {OdGePoint3d(1, 1, 0), true, {50, M_PI}},
      {OdGePoint3d(1000, 1000, 0), false, {}},
  };
  for (const Case& k : cases) {
    CHxHatchLoopBuilder b(true);
    OdDbObjectIdArray ids;
    int r = b.pickBoundaryAtPoint(OdGeVector3d::kZAxis, ids, false, k.pick);
    EXPECT_EQ(r == kPickFound, k.found) << k.pick.x << " result " << r;
    if (!k.found) continue;
    std::vector<double> areas = loopAreas(b);
    ASSERT_EQ(areas.size(), k.areas.size()) << k.pick.x;
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], k.areas[i], 1e-3) << k.pick.x;
    EXPECT_TRUE(b.canConvertToPolylines());
  }
}

TEST(BoundaryLoops, MakesAClosedPolylineOfTheLoop) {
  HxEdTestHost host;
  square(host, 0, 0, 4, 3);
  zoomTo(-5, -5, 10, 10);
  CHxHatchLoopBuilder b(true);
  OdDbObjectIdArray ids, created;
  ASSERT_EQ(b.pickBoundaryAtPoint(OdGeVector3d::kZAxis, ids, false, OdGePoint3d(1, 1, 0)), kPickFound);
  b.createBoundaryEntities(created, OdGeVector3d::kZAxis, true, true, true, OdGeContext::gTol, 0.0);
  ASSERT_EQ(created.size(), 1u);
  OdSmartPtr<OdDbPolyline> pl = OdDbPolyline::cast(created[0].openObject().get());
  ASSERT_FALSE(pl.isNull());
  EXPECT_TRUE(pl->isClosed());
  EXPECT_EQ(pl->numVerts(), 4u);
}

}  // namespace
