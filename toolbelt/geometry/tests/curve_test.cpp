// Database curves as geometry curves and back, and the curve queries.
#include <memory>

#include "Db3dPolyline.h"
#include "DbPolyline.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GeometryFixture.h"
#include "HxEdTestHost.h"
#include "ToolbeltTexts.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "lmutadsSysVar.h"

namespace {

OdDb3dPolylinePtr poly3d(std::initializer_list<OdGePoint3d> points, OdDb::Poly3dType type, bool closed) {
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& pt : points) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(pt);
    p->appendVertex(v);
  }
  p->setPolyType(type);
  if (closed) p->makeClosed();
  return p;
}

double lengthOf(const OdGeCurve3d* c) {
  double s = 0, e = 0;
  OdGeInterval range;
  c->getInterval(range);
  s = range.lowerBound();
  e = range.upperBound();
  return c->length(s, e);
}

TEST(CurveConversion, CirclesArcsAndLines) {
  OdGeCurve3d* out = nullptr;
  ASSERT_TRUE(lmutads::AcDbCurve2AcGeCurve(makeCircle(1, 2, 3), out));
  std::unique_ptr<OdGeCurve3d> circle(out);
  ASSERT_TRUE(circle->isKindOf(OdGe::kCircArc3d));
  EXPECT_NEAR(lengthOf(circle.get()), 2 * OdaPI * 3, 1e-9);
  ASSERT_TRUE(lmutads::AcDbCurve2AcGeCurve(makeArc(0, 0, 2, 0.5, 2.0), out));
  std::unique_ptr<OdGeCircArc3d> arc(static_cast<OdGeCircArc3d*>(out));
  EXPECT_NEAR(arc->endAng() - arc->startAng(), 1.5, 1e-9);
  EXPECT_TRUE(arc->startPoint().isEqualTo(OdGePoint3d(2 * std::cos(0.5), 2 * std::sin(0.5), 0)));
  ASSERT_TRUE(lmutads::AcDbCurve2AcGeCurve(makeLine(0, 0, 3, 4), out));
  std::unique_ptr<OdGeCurve3d> seg(out);
  EXPECT_NEAR(lengthOf(seg.get()), 5.0, 1e-12);
  EXPECT_FALSE(lmutads::AcDbCurve2AcGeCurve(static_cast<const OdDbCurve*>(nullptr), out));
}

TEST(CurveConversion, ThreeDimensionalPolylines) {
  OdGeCurve3d* out = nullptr;
  OdDb3dPolylinePtr square = poly3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}}, OdDb::k3dSimplePoly, true);
  ASSERT_TRUE(lmutads::AcDb3dPolyline2AcGeCurve(square, out));
  std::unique_ptr<OdGeCompositeCurve3d> comp(static_cast<OdGeCompositeCurve3d*>(out));
  OdGeCurve3dPtrArray segs;
  comp->getCurveList(segs);
  EXPECT_EQ(segs.size(), 4u);
  OdDb3dPolylinePtr fitted = poly3d({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, OdDb::k3dCubicSplinePoly, false);
  EXPECT_FALSE(lmutads::AcDb3dPolyline2AcGeCurve(fitted, out));
  OdDb3dPolylinePtr single = poly3d({{0, 0, 0}}, OdDb::k3dSimplePoly, false);
  EXPECT_FALSE(lmutads::AcDb3dPolyline2AcGeCurve(single, out));
}

TEST(CurveConversion, SplinesRoundTripThroughControlAndFitData) {
  OdDbSplinePtr s = OdDbSpline::createObject();
  OdGePoint3dArray control;
  for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(3, 2, 0), OdGePoint3d(4, 0, 0),
                               OdGePoint3d(6, 1, 0)})
    control.append(p);
  OdGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 0.0, 0.5, 1.0, 1.0, 1.0, 1.0}) knots.append(k);
  ASSERT_EQ(s->setNurbsData(3, false, false, false, control, knots, weights), eOk);
  OdGeNurbCurve3d* nurb = nullptr;
  ASSERT_TRUE(lmutads::AcDbSplineCtlPnt2AcGeSpline(s, nurb));
  std::unique_ptr<OdGeNurbCurve3d> owned(nurb);
  OdDbSplinePtr back = OdDbSpline::createObject();
  ASSERT_EQ(lmutads::SetGeSplineCtlPnt2DbSpline(nurb, back), RTNORM);
  int degree;
  bool rational, closed, periodic;
  OdGePoint3dArray pts;
  OdGeDoubleArray k, w;
  double ct, kt;
  back->getNurbsData(degree, rational, closed, periodic, pts, k, w, ct, kt);
  EXPECT_EQ(degree, 3);
  ASSERT_EQ(pts.size(), control.size());
  for (unsigned i = 0; i < pts.size(); ++i) EXPECT_TRUE(pts[i].isEqualTo(control[i]));
  ASSERT_EQ(k.size(), knots.size());
  for (unsigned i = 0; i < k.size(); ++i) EXPECT_NEAR(k[i], knots[i], 1e-12);

  OdDbSplinePtr four = makeSpline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
  OdDbSplinePtr six = makeSpline({{0, 5, 0}, {1, 6, 0}, {2, 5, 0}, {3, 6, 0}, {4, 5, 0}, {5, 6, 0}});
  six->setFitTol(0.5);
  OdGeNurbCurve3d* fit = nullptr;
  ASSERT_TRUE(lmutads::AcDbSplineFitPnt2AcGeSpline(four, fit));
  std::unique_ptr<OdGeNurbCurve3d> fitOwned(fit);
  ASSERT_EQ(lmutads::SetGeSplineFitPnt2DbSpline(fit, six), RTNORM);
  EXPECT_EQ(six->numFitPoints(), 4);
  EXPECT_EQ(six->fitTolerance(), 0.0);
}

TEST(CurveConversion, TangentConstructionsReachFarBeyondLines) {
  HxEdTestHost host;
  double size = 0;
  ASSERT_EQ(lmutads::getVar(L"VIEWSIZE", size), RTNORM);
  OdGeCurve3d* out = nullptr;
  ASSERT_TRUE(lmutads::hxDbCurve2hxGeCurveForTTR(makeLine(0, 0, 1, 0), out));
  std::unique_ptr<OdGeCurve3d> seg(out);
  EXPECT_NEAR(lengthOf(seg.get()), 1.0 + 10.0 * size, 1e-9);
  ASSERT_TRUE(lmutads::hxDbCurve2hxGeCurveForTTR(makeArc(0, 0, 1, 0, 1), out));
  std::unique_ptr<OdGeCurve3d> circle(out);
  EXPECT_NEAR(lengthOf(circle.get()), 2 * OdaPI, 1e-9);  // the whole circle
}

TEST(CurveQueries, OpeningPolylinesAndCurveEnds) {
  OdDbPolylinePtr open = OdDbPolyline::createObject();
  open->addVertexAt(0, OdGePoint2d(0, 0));
  open->addVertexAt(1, OdGePoint2d(1, 0));
  EXPECT_EQ(lmutads::makePolyLineOpen(open.get()), eOk);
  EXPECT_EQ(open->numVerts(), 2u);
  OdDbPolylinePtr square = OdDbPolyline::createObject();
  for (int i = 0; i < 4; ++i) square->addVertexAt(i, OdGePoint2d(i == 1 || i == 2, i >= 2));
  square->setClosed(true);
  EXPECT_EQ(lmutads::makePolyLineOpen(square.get()), eOk);
  EXPECT_FALSE(square->isClosed());
  ASSERT_EQ(square->numVerts(), 5u);
  OdGePoint2d first, last;
  square->getPointAt(0, first);
  square->getPointAt(4, last);
  EXPECT_EQ(first, last);

  OdGePoint3d a, b;
  ASSERT_TRUE(lmutads::getCurvePoints(makeCircle(0, 0, 2), a, b));
  EXPECT_TRUE(a.isEqualTo(OdGePoint3d(2, 0, 0)));
  EXPECT_TRUE(b.isEqualTo(OdGePoint3d(-2, 0, 0)));
  double length = 0;
  EXPECT_EQ(lmutads::getCurveLength(makeLine(0, 0, 0, 7), length), eOk);
  EXPECT_DOUBLE_EQ(length, 7.0);
}

TEST(CurveQueries, NamesByKind) {
  OdDbEllipsePtr closed = makeEllipse(0, 0, 2, 0.5);
  EXPECT_EQ(lmutads::getAcdbCurveName(closed), CString(tbLoadText(20026).c_str()));
  OdDbEllipsePtr part = makeEllipse(0, 0, 2, 0.5);
  part->setEndAngle(1.0);
  EXPECT_EQ(lmutads::getAcdbCurveName(part), CString(tbLoadText(20027).c_str()));
  EXPECT_EQ(lmutads::getAcdbCurveName(makeArc(0, 0, 1, 0, 1)), CString(tbLoadText(20025).c_str()));
  EXPECT_EQ(lmutads::getAcdbCurveName(makeSpline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}})),
            CString(tbLoadText(20028).c_str()));
}

}  // namespace
