// Polyline wrappers over every polyline kind.
#include <gtest/gtest.h>

#include <vector>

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
  double sw = 0, ew = 0, bulge = 9;
  EXPECT_EQ(w.setBulgeAt(1, 0.5), eOk);
  ASSERT_EQ(w.getBulgeAt(1, bulge), eOk);
  ASSERT_EQ(bulge, 0.5);
  // Widths of 0 are kept; the bulge is always written, also a bulge of 0.
  EXPECT_EQ(w.setPointAt(1, OdGePoint3d(11, 0, 0), 0.0, 0.0, 0.0), eOk);
  w.getWidthsAt(1, sw, ew);
  EXPECT_EQ(sw, 2.0);
  EXPECT_EQ(ew, 3.0);
  ASSERT_EQ(w.getBulgeAt(1, bulge), eOk);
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

// A 2D polyline through (0,0), (10,0) and (10,10) whose first segment is a
// half circle; in the drawing or kept outside any database.
OdDb2dPolylinePtr halfCircleAndLine() {
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  const double xy[][2] = {{0, 0}, {10, 0}, {10, 10}};
  for (int i = 0; i < 3; ++i) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(OdGePoint3d(xy[i][0], xy[i][1], 0));
    if (i == 0) v->setBulge(1.0);
    p->appendVertex(v);
  }
  return p;
}

template <class W>
std::vector<OdGePoint3d> pointsOf(W& w, unsigned n) {
  std::vector<OdGePoint3d> out;
  for (unsigned i = 0; i < n; ++i) {
    OdGePoint3d p;
    EXPECT_EQ(w.getPointAt(i, p), eOk);
    out.push_back(p);
  }
  return out;
}

TEST_F(PolylineDbTest, TwoDimensionalWrapperInAndOutsideADatabase) {
  for (bool inDatabase : {false, true}) {
    SCOPED_TRACE(inDatabase ? "in the drawing" : "outside any database");
    OdDb2dPolylinePtr p = halfCircleAndLine();
    if (inDatabase) p = post(p).safeOpenObject(OdDb::kForWrite);
    Hxed2dPolyLine w;
    ASSERT_EQ(w.Set(p, nullptr), eOk);
    EXPECT_EQ(w.segmentMap(), (OdArray<int>{0, 1, -1}));
    OdDbPolyline::SegType t;
    ASSERT_EQ(w.segType(0, t), eOk);
    EXPECT_EQ(t, OdDbPolyline::kArc);
    OdGeCircArc3d arc;
    ASSERT_EQ(w.getArcSegAt(0, arc), eOk);
    EXPECT_NEAR(arc.radius(), 5.0, 1e-9);
    int seg = -1;
    unsigned vertex = 99;
    w.globalToLocalParam(w.paramOf(OdGePoint3d(10, 4, 0)), seg);
    ASSERT_TRUE(w.GetPolylineVert(unsigned(seg), vertex));
    EXPECT_EQ(vertex, 1u);

    // Each insertion puts the vertex at its index, with its bulge and widths.
    struct Insert {
      unsigned index;
      OdGePoint3d at;
      OdResult result;
    } inserts[] = {
        {2, OdGePoint3d(5, -1, 0), eOk},   // between vertex 1 and 2
        {0, OdGePoint3d(-5, 0, 0), eOk},   // first
        {5, OdGePoint3d(20, 20, 0), eOk},  // the count: appended
        {7, OdGePoint3d(30, 30, 0), eInvalidInput},
    };
    for (const Insert& i : inserts) EXPECT_EQ(w.addVertexAt(i.index, i.at, 0.25, 1.0, 2.0), i.result) << i.index;
    ASSERT_EQ(w.numVerts(), 6u);
    EXPECT_EQ(pointsOf(w, 6), (std::vector<OdGePoint3d>{{-5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {5, -1, 0}, {10, 10, 0},
                                                         {20, 20, 0}}));
    double bulge = 0, sw = 0, ew = 0;
    ASSERT_EQ(w.getBulgeAt(3, bulge), eOk);
    EXPECT_EQ(bulge, 0.25);
    ASSERT_EQ(w.getWidthsAt(3, sw, ew), eOk);
    EXPECT_EQ(sw, 1.0);
    EXPECT_EQ(ew, 2.0);
    ASSERT_EQ(w.getBulgeAt(1, bulge), eOk);
    EXPECT_EQ(bulge, 1.0);  // the former first vertex kept its bulge
  }
}

TEST_F(PolylineDbTest, ThreeDimensionalInsertOutsideADatabase) {
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (int i = 0; i < 3; ++i) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(OdGePoint3d(i, 0, i));
    p->appendVertex(v);
  }
  Hxed3dPolyLine w(p);
  EXPECT_EQ(w.addVertexAt(1, OdGePoint3d(0.5, 1, 0)), eOk);
  EXPECT_EQ(w.addVertexAt(4, OdGePoint3d(9, 9, 9)), eOk);
  unsigned n = 0;
  ASSERT_EQ(w.getNumVerts(n), eOk);
  ASSERT_EQ(n, 5u);
  EXPECT_EQ(pointsOf(w, 5),
            (std::vector<OdGePoint3d>{{0, 0, 0}, {0.5, 1, 0}, {1, 0, 1}, {2, 0, 2}, {9, 9, 9}}));
}

TEST_F(PolylineDbTest, OpeningA2dPolylineOutsideADatabase) {
  OdDb2dPolylinePtr p = halfCircleAndLine();
  p->setClosed(true);
  ASSERT_EQ(lmutads::makePolyLineOpen(p.get()), eOk);
  EXPECT_FALSE(p->isClosed());
  Hxed2dPolyLine w;
  ASSERT_EQ(w.Set(p, nullptr), eOk);
  ASSERT_EQ(w.numVerts(), 4u);
  OdGePoint3d last;
  ASSERT_EQ(w.getPointAt(3, last), eOk);
  EXPECT_EQ(last, OdGePoint3d(0, 0, 0));
  double bulge = 9;
  ASSERT_EQ(w.getBulgeAt(3, bulge), eOk);
  EXPECT_EQ(bulge, 0.0);  // the copy of the first vertex ends the shape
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
