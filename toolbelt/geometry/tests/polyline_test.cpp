// Polyline wrappers over every polyline kind.
#include <gtest/gtest.h>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "HxEdTestHost.h"
#include "HxedPolyLine.h"
#include "lmutadsCurve.h"

namespace {

OdDbPolylinePtr lw(std::initializer_list<OdGePoint2d> pts, bool closed, double bulge1 = 0.0) {
  OdDbPolylinePtr p = OdDbPolyline::createObject();
  unsigned i = 0;
  for (const OdGePoint2d& q : pts) p->addVertexAt(i, q, i == 1 ? bulge1 : 0.0), ++i;
  p->setClosed(closed);
  return p;
}

TEST(HxedLwPolyLine, MapAndComposite) {
  HxedLwPolyLine empty;
  OdDbPolylinePtr none = OdDbPolyline::createObject();
  EXPECT_EQ(empty.Set(none, nullptr), eInvalidInput);

  HxedLwPolyLine w;
  ASSERT_EQ(w.Set(lw({{0, 0}, {0, 0}, {10, 0}}, false), nullptr), eOk);
  EXPECT_EQ(w.segmentMap(), (OdArray<int>{-1, 0, -1}));
  unsigned v = 99;
  EXPECT_TRUE(w.GetPolylineVert(0, v));
  EXPECT_EQ(v, 1u);
  EXPECT_FALSE(w.GetPolylineVert(1, v));

  HxedLwPolyLine square;
  ASSERT_EQ(square.Set(lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true), nullptr), eOk);
  EXPECT_EQ(square.segmentMap(), (OdArray<int>{0, 1, 2, 3}));
  int seg = -1;
  square.globalToLocalParam(square.paramOf(OdGePoint3d(10, 5, 0)), seg);
  EXPECT_EQ(seg, 1);
  EXPECT_NEAR(square.AcGePolyline().length(), 40.0, 1e-9);
}

TEST(HxedLwPolyLine, FirstSegmentReachesALine) {
  OdDbPolylinePtr p = lw({{0, 0}, {1, 0}, {1, 5}}, false);
  OdGeLine3d far(OdGePoint3d(-2, -5, 0), OdGeVector3d::kYAxis);  // ray parameter 3 from the end
  HxedLwPolyLine w;
  ASSERT_EQ(w.Set(p, &far), eOk);
  OdGeCurve3dPtrArray curves;
  w.AcGePolyline().getCurveList(curves);
  auto* first = static_cast<OdGeLineSeg3d*>(curves[0]);
  EXPECT_NEAR(first->length(), 6.0, 1e-9);  // scaled by 6 about its end point
  OdGeLine3d near(OdGePoint3d(0.5, -5, 0), OdGeVector3d::kYAxis);
  HxedLwPolyLine w2;
  ASSERT_EQ(w2.Set(p, &near), eOk);
  w2.AcGePolyline().getCurveList(curves);
  EXPECT_NEAR(static_cast<OdGeLineSeg3d*>(curves[0])->length(), 1.0, 1e-9);
}

class PolylineDbTest : public ::testing::Test {
 protected:
  template <class T>
  OdDbObjectId post(const OdSmartPtr<T>& e) {
    OdDbBlockTableRecordPtr ms = host.database()->currentSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(e);
  }
  HxEdTestHost host;
};

TEST_F(PolylineDbTest, TwoDimensionalVertices) {
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  double xs[] = {0, 10, 10};
  double ys[] = {0, 0, 10};
  for (int i = 0; i < 3; ++i) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(xs[i], ys[i], 0));
    if (i == 0) v->setBulge(1.0);
    p->appendVertex(v);
  }
  OdDbObjectId id = post(p);
  OdDb2dPolylinePtr open = id.safeOpenObject(OdDb::kForWrite);
  Hxed2dPolyLine w;
  ASSERT_EQ(w.Set(open, nullptr), eOk);
  EXPECT_EQ(w.numVerts(), 3u);
  OdDbPolyline::SegType t;
  ASSERT_EQ(w.segType(0, t), eOk);
  EXPECT_EQ(t, OdDbPolyline::kArc);
  OdGeCircArc3d arc;
  EXPECT_EQ(w.getArcSegAt(0, arc), eOk);
  EXPECT_NEAR(arc.radius(), 5.0, 1e-9);
  OdGePoint3d pt;
  EXPECT_EQ(w.getPointAt(2, pt), eOk);
  EXPECT_EQ(pt, OdGePoint3d(10, 10, 0));
  EXPECT_EQ(w.getPointAt(3, pt), eInvalidInput);
  EXPECT_EQ(w.setWidthsAt(1, 2.0, 3.0), eOk);
  EXPECT_EQ(w.setPointAt(1, OdGePoint3d(11, 0, 0), 0.0, 0.0, 0.0), eOk);  // widths of 0 are kept
  double sw = 0, ew = 0, bulge = 9;
  w.getWidthsAt(1, sw, ew);
  EXPECT_EQ(sw, 2.0);
  EXPECT_EQ(ew, 3.0);
  w.getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, 0.0);
  EXPECT_EQ(w.addVertexAt(0, OdGePoint3d(-5, 0, 0), 0, 0, 0), eOk);
  w.getPointAt(0, pt);
  EXPECT_EQ(pt, OdGePoint3d(-5, 0, 0));
  EXPECT_EQ(w.addVertexAt(2, OdGePoint3d(5, -1, 0), 0, 0, 0), eOk);
  w.getPointAt(2, pt);
  EXPECT_EQ(pt, OdGePoint3d(5, -1, 0));
  EXPECT_EQ(w.numVerts(), 5u);
  EXPECT_EQ(w.addVertexAt(5, OdGePoint3d(20, 20, 0), 0, 0, 0), eOk);  // appends
  EXPECT_EQ(w.removeVertexAt(0), eOk);
  EXPECT_EQ(w.numVerts(), 5u);
}

TEST_F(PolylineDbTest, SplineFitTwoDimensionalHasNoSegments) {
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (int i = 0; i < 3; ++i) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(i, i * i, 0));
    p->appendVertex(v);
  }
  p->setPolyType(OdDb::k2dCubicSplinePoly);
  OdDbObjectId id = post(p);
  OdDb2dPolylinePtr open = id.safeOpenObject(OdDb::kForWrite);
  Hxed2dPolyLine w;
  EXPECT_EQ(w.Set(open, nullptr), eOk);
  OdDbPolyline::SegType t;
  EXPECT_EQ(w.segType(0, t), eInvalidInput);
  OdGePoint3d pt;
  EXPECT_EQ(w.getPointAt(2, pt), eOk);
  EXPECT_EQ(pt, OdGePoint3d(2, 4, 0));
}

TEST_F(PolylineDbTest, ThreeDimensionalVertices) {
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (int i = 0; i < 4; ++i) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(OdGePoint3d(i % 2, i / 2, i));
    p->appendVertex(v);
  }
  p->setClosed(true);
  OdDbObjectId id = post(p);
  OdDb3dPolylinePtr open = id.safeOpenObject(OdDb::kForWrite);
  Hxed3dPolyLine w(open);
  unsigned n = 0;
  EXPECT_EQ(w.getNumVerts(n), eOk);
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(w.setPointAt(3, OdGePoint3d(7, 7, 7)), eOk);
  OdGePoint3d pt;
  w.getPointAt(3, pt);
  EXPECT_EQ(pt, OdGePoint3d(7, 7, 7));
  EXPECT_EQ(w.addVertexAt(1, OdGePoint3d(0.5, 0, 0)), eOk);
  w.getPointAt(1, pt);
  EXPECT_EQ(pt, OdGePoint3d(0.5, 0, 0));
  OdGeCurve3d* curve = nullptr;
  ASSERT_TRUE(lmutads::AcDb3dPolyline2AcGeCurve(open, curve));
  OdGeCurve3dPtrArray segs;
  static_cast<OdGeCompositeCurve3d*>(curve)->getCurveList(segs);
  EXPECT_EQ(segs.size(), 5u);  // closed: one more segment back to the start
  delete curve;
  EXPECT_EQ(w.removeVertexAt(1), eOk);
  w.getNumVerts(n);
  EXPECT_EQ(n, 4u);
}

TEST_F(PolylineDbTest, OpeningClosedPolylinesKeepsTheShape) {
  OdDbPolylinePtr square = lw({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  EXPECT_EQ(lmutads::makePolyLineOpen(square.get()), eOk);
  EXPECT_FALSE(square->isClosed());
  EXPECT_EQ(square->numVerts(), 5u);
  OdGePoint2d last;
  square->getPointAt(4, last);
  EXPECT_EQ(last, OdGePoint2d(0, 0));
  OdDbPolylinePtr open = lw({{0, 0}, {1, 0}}, false);
  EXPECT_EQ(lmutads::makePolyLineOpen(open.get()), eOk);
  EXPECT_EQ(open->numVerts(), 2u);
}

}  // namespace
