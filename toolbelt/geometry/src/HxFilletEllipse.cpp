// Fillets involving ellipses, half ellipses and elliptical offsets (fitted
// NURBS curves through offset sample points).
#include <cmath>
#include <memory>

#include "DbEllipse.h"
#include "DbSpline.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeKnotVector.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "HxFillet.h"
#include "HxFilletInternal.h"
#include "lmutadsCurve.h"
#include "lmutadsDb.h"
#include "resbuf.h"

using namespace hxfillet;

OdResult getSubEllipse(const OdDbEllipse* ellipse, const OdGePoint3d& point, OdDbEllipse*& half) {
  if (!ellipse) return eInvalidInput;
  double t = 0;
  OdResult r = ellipse->getParamAtPoint(point, t);
  if (r != eOk) return r;
  OdDbEllipsePtr copy = OdDbEllipse::cast(ellipse->clone());
  if (copy.isNull()) return eInvalidInput;
  if (t > kPi) {
    copy->setStartParam(kPi);
    copy->setEndParam(kTwoPi);
  } else {
    copy->setStartParam(0.0);
    copy->setEndParam(kPi);
  }
  half = copy.detach();
  return eOk;
}

OdResult getSubEllipse(const OdDbEllipse* ellipse, const OdGePoint3d& point, OdGeEllipArc3d*& half) {
  OdGeCurve3d* g = nullptr;
  if (!ellipse || !lmutads::hxDbCurve2hxGeCurveForTTR(ellipse, g)) return eInvalidInput;
  OdGeEllipArc3d* arc = static_cast<OdGeEllipArc3d*>(g);
  double t = arc->paramOf(point);
  if (t > kPi) arc->setAngles(kPi, kTwoPi); else arc->setAngles(0.0, kPi);
  half = arc;
  return eOk;
}

void getTrimmedOffset(const OdGeEllipArc3d* arc, double distance, const OdGeVector3d& normal, OdArray<void*>& list,
                      const OdGeTol& tol) {
  if (!arc || !normal.isParallelTo(arc->normal(), tol)) return;
  double approx = std::sqrt(8.0 / arc->majorRadius()) * std::pow(std::max(1e-6, tol.equalPoint()), 0.34);
  OdGeInterval iv;
  arc->getInterval(iv);
  OdGePoint3dArray pts;
  OdGeDoubleArray params;
  arc->getSamplePoints(iv.lowerBound(), iv.upperBound(), approx, pts, params);
  if (pts.size() < 2) return;
  for (unsigned i = 0; i < pts.size(); ++i) {
    OdGeVector3dArray d;
    arc->evalPoint(params[i], 1, d);
    OdGeVector3d side = normal.crossProduct(d[0]);
    side.normalize(tol);
    pts[i] += side * distance;
  }
  OdGeVector3dArray d0, d1;
  arc->evalPoint(params.first(), 1, d0);
  arc->evalPoint(params.last(), 1, d1);
  auto* nurb = new OdGeNurbCurve3d();
  nurb->setFitData(pts, d0[0], d1[0], tol);
  list.append(nurb);
}

OdResult getOffsetCurvesGivenPlaneNormal(const OdDbEllipse* ellipse, const OdGeVector3d& normal, double distance,
                                         OdArray<void*>& list, const OdGeTol& tol) {
  OdGeCurve3d* g = nullptr;
  if (!lmutads::AcDbCurve2AcGeCurve(ellipse, g)) return eInvalidInput;
  OdArray<void*> fitted;
  getTrimmedOffset(static_cast<const OdGeEllipArc3d*>(g), -distance, normal, fitted, tol);
  delete g;
  if (fitted.isEmpty()) return eInvalidInput;
  unsigned before = list.size();
  for (void* p : fitted) {
    OdGeNurbCurve3d* n = static_cast<OdGeNurbCurve3d*>(p);
    int degree = 0;
    bool rational = false, periodic = false;
    OdGeKnotVector knots(1e-9);
    OdGePoint3dArray ctrl;
    OdGeDoubleArray weights;
    n->getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
    OdGeDoubleArray k;
    for (int i = 0; i < knots.length(); ++i) k.append(knots[i]);
    OdDbSplinePtr s = OdDbSpline::createObject();
    if (s->setNurbsData(degree, rational, periodic, periodic, ctrl, k, weights, 0.0, 0.0) == eOk)
      list.append(s.detach());
    delete n;
  }
  return list.size() > before ? eOk : eNotInGroup;
}

namespace {

// The candidate of a list of intersection points nearest the reference.
struct Best {
  double distance = kNoCandidate;
  bool found = false;
  OdGePoint3d point;
  void offer(const OdGePoint3d& p, const OdGePoint3d& ref) {
    double d = p.distanceTo(ref);
    if (d < distance) {
      distance = d;
      point = p;
      found = true;
    }
  }
};

void releaseGe(OdArray<void*>& list) { lmutads::releaseAcGeVoidPtrArray(list); }

}  // namespace

int ellipse_circle_fillet(const OdGeEllipArc3d* E, const OdGePoint3d& P1, const OdGeCircArc3d* C,
                          const OdGePoint3d& P2, const double& R, HX_FILLET_OUT) {
  if (!E || !C) return RTERROR;
  OdGeCurveCurveInt3d meet(*C, *E, C->normal(), OdGeContext::gTol);
  OdGePoint3d ref;
  double sc, ellipseDistance;
  OdGeVector3d ellipseNormal;
  if (meet.numIntPoints() > 0) {
    ref = (E->isInside(P2) && !C->isInside(P1)) ? P1 : P2;
    OdGeVector3d Nc, Ne;
    double se = 1;
    getCurveOffsetInfor(C, P2, P1, Nc, sc);
    if (C->normal().dotProduct(Nc) < 0) sc = -sc;
    getCurveOffsetInfor(E, P1, P2, Ne, se);
    ellipseDistance = -se * R;
    ellipseNormal = Ne;
  } else {
    ref = P2;
    sc = 1;
    ellipseDistance = -R;
    ellipseNormal = E->normal();
  }
  OdArray<void*> offsets;
  getTrimmedOffset(E, ellipseDistance, ellipseNormal, offsets, OdGeContext::gTol);
  if (offsets.isEmpty()) return RTERROR;
  double radius = C->radius() + sc * R;
  if (radius <= 0) {
    releaseGe(offsets);
    return RTREJ;
  }
  OdGeCircArc3d O = fullCircleOf(C->center(), C->normal(), radius);
  Best best;
  for (void* p : offsets) {
    OdGeCurveCurveInt3d inter(*static_cast<OdGeCurve3d*>(p), O, C->normal(), OdGeContext::gTol);
    for (int i = 0; i < inter.numIntPoints(); ++i) {
      OdGePoint3d X = inter.intPoint(i), t;
      if (getTangencyPoint(E, X, R, t) == RTNORM) best.offer(X, ref);
    }
  }
  releaseGe(offsets);
  if (!best.found) return RTREJ;
  centre = best.point;
  OdGePoint3dArray refs;
  refs.append(P1);
  refs.append(P2);
  return getTangencyPoint(E, C, refs, centre, R, tangent1, direction1, tangent2, direction2);
}

int ellipse_circle_fillet(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* c, const OdGePoint3d& p2,
                          const double& R, HX_FILLET_OUT) {
  if (!e || !c) return RTERROR;
  if (!isCircular(c)) return RTREJ;
  OdGeEllipArc3d* half = nullptr;
  if (getSubEllipse(e, p1, half) != eOk) return RTERROR;
  std::unique_ptr<OdGeEllipArc3d> h(half);
  OdGeCurve3d* gc = nullptr;
  if (!lmutads::hxDbCurve2hxGeCurveForTTR(c, gc)) return RTERROR;
  std::unique_ptr<OdGeCurve3d> circle(gc);
  const OdGeCircArc3d* arc = static_cast<const OdGeCircArc3d*>(gc);
  int r = ellipse_circle_fillet(h.get(), p1, arc, p2, R, centre, tangent1, direction1, tangent2, direction2);
  if (r != RTNORM) {
    h->setAngles(0.0, kTwoPi);
    r = ellipse_circle_fillet(h.get(), p1, arc, p2, R, centre, tangent1, direction1, tangent2, direction2);
  }
  return r;
}

int ellipse_ellipse_fillet(const OdGeEllipArc3d* E1, const OdGePoint3d& P1, const OdGeEllipArc3d* E2,
                           const OdGePoint3d& P2, const double& R, HX_FILLET_OUT) {
  if (!E1 || !E2) return RTERROR;
  OdGeCurveCurveInt3d meet(*E1, *E2, E1->normal(), OdGeContext::gTol);
  OdGePoint3d ref;
  OdArray<void*> list1, list2;
  if (meet.numIntPoints() > 0) {
    ref = (!E1->isInside(P2) && E2->isInside(P1)) ? P2 : P1;
    OdGeVector3d N1, N2;
    double s1 = 1, s2 = 1;
    getCurveOffsetInfor(E1, P1, P2, N1, s1);
    getTrimmedOffset(E1, -s1 * R, N1, list1, OdGeContext::gTol);
    getCurveOffsetInfor(E2, P2, P1, N2, s2);
    getTrimmedOffset(E2, -s2 * R, N2, list2, OdGeContext::gTol);
  } else {
    ref = P1;
    getTrimmedOffset(E1, -R, E1->normal(), list1, OdGeContext::gTol);
    getTrimmedOffset(E2, -R, E2->normal(), list2, OdGeContext::gTol);
  }
  Best best;
  for (void* a : list1)
    for (void* b : list2) {
      OdGeCurveCurveInt3d inter(*static_cast<OdGeCurve3d*>(a), *static_cast<OdGeCurve3d*>(b), E1->normal(),
                                OdGeContext::gTol);
      for (int i = 0; i < inter.numIntPoints(); ++i) {
        OdGePoint3d X = inter.intPoint(i), t;
        if (getTangencyPoint(E1, X, R, t) == RTNORM && getTangencyPoint(E2, X, R, t) == RTNORM) best.offer(X, ref);
      }
    }
  releaseGe(list1);
  releaseGe(list2);
  if (!best.found) return RTREJ;
  centre = best.point;
  OdGePoint3dArray refs;
  refs.append(P1);
  refs.append(P2);
  return getTangencyPoint(E1, E2, refs, centre, R, tangent1, direction1, tangent2, direction2);
}

int ellipse_ellipse_fillet(const OdDbEllipse* e1, const OdGePoint3d& p1, const OdDbEllipse* e2,
                           const OdGePoint3d& p2, const double& R, HX_FILLET_OUT) {
  if (!e1 || !e2) return RTERROR;
  OdGePoint3dArray pts;
  e1->intersectWith(e2, OdDb::kExtendBoth, pts);
  if (pts.isEmpty()) {
    std::unique_ptr<OdGeCurve3d> g1, g2;
    if (convertPair(e1, e2, g1, g2) != RTNORM) return RTERROR;
    return ellipse_ellipse_fillet(static_cast<const OdGeEllipArc3d*>(g1.get()), p1,
                                  static_cast<const OdGeEllipArc3d*>(g2.get()), p2, R, centre, tangent1, direction1,
                                  tangent2, direction2);
  }
  OdGeEllipArc3d* h1 = nullptr;
  OdGeEllipArc3d* h2 = nullptr;
  if (getSubEllipse(e1, p1, h1) != eOk) return RTERROR;
  std::unique_ptr<OdGeEllipArc3d> H1(h1);
  if (getSubEllipse(e2, p2, h2) != eOk) return RTERROR;
  std::unique_ptr<OdGeEllipArc3d> H2(h2);
  double s1 = H1->startAng(), t1 = H1->endAng();
  auto run = [&]() {
    return ellipse_ellipse_fillet(H1.get(), p1, H2.get(), p2, R, centre, tangent1, direction1, tangent2, direction2);
  };
  int r = run();
  if (r != RTNORM) {
    H1->setAngles(0.0, kTwoPi);
    r = run();
  }
  if (r != RTNORM) {
    H1->setAngles(s1, t1);
    H2->setAngles(0.0, kTwoPi);
    r = run();
  }
  if (r != RTNORM) {
    H1->setAngles(0.0, kTwoPi);
    r = run();
  }
  return r;
}

int ellipse_line_filletEx(const OdDbEllipse* E, const OdGePoint3d& P1, const OdDbCurve* L, const OdGePoint3d& P2,
                          const double& R, HX_FILLET_OUT) {
  OdGePoint3dArray meet;
  E->intersectWith(L, OdDb::kExtendBoth, meet);
  OdGeVector3d NL;
  double sL = 1;
  int r = getCurveOffsetInfor(L, P2, P1, NL, sL);
  if (r != RTNORM) return r;
  double ellipseDistance;
  if (!meet.isEmpty()) {
    OdGeVector3d NE;
    double sE = 1;
    r = getCurveOffsetInfor(E, P1, P2, NE, sE);
    if (r != RTNORM) return r;
    ellipseDistance = -sE * R;
  } else {
    ellipseDistance = lmutads::isPntInsideEllipse(E, P2) ? R : -R;
  }
  OdRxObjectPtrArray lineOffsets, ellipseOffsets;
  L->getOffsetCurvesGivenPlaneNormal(NL, sL * R, lineOffsets);
  if (lineOffsets.size() != 1) return RTREJ;
  E->getOffsetCurves(ellipseDistance, ellipseOffsets);
  OdDbCurvePtr line = OdDbCurve::cast(lineOffsets[0]);
  Best best;
  for (OdRxObjectPtr& o : ellipseOffsets) {
    OdDbCurvePtr c = OdDbCurve::cast(o);
    if (c.isNull() || line.isNull()) continue;
    OdGePoint3dArray pts;
    c->intersectWith(line, OdDb::kExtendBoth, pts);
    for (const OdGePoint3d& p : pts) best.offer(p, P1);
  }
  if (!best.found) return RTREJ;
  centre = best.point;
  return getTangencyPoint(static_cast<const OdDbCurve*>(E), L, centre, R, tangent1, direction1, tangent2, direction2);
}

int ellipse_line_fillet(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                        const double& R, HX_FILLET_OUT) {
  if (!e || !l) return RTERROR;
  if (!isStraight(l)) return RTREJ;
  if (e->minorAxis().length() < R) {
    OdDbEllipse* half = nullptr;
    if (getSubEllipse(e, p1, half) == eOk && half) {
      int r = ellipse_line_filletEx(half, p1, l, p2, R, centre, tangent1, direction1, tangent2, direction2);
      if (r != RTNORM) {
        half->setStartParam(0.0);
        half->setEndParam(kTwoPi);
        r = ellipse_line_filletEx(half, p1, l, p2, R, centre, tangent1, direction1, tangent2, direction2);
      }
      half->release();
      return r;
    }
  }
  return ellipse_line_filletEx(e, p1, l, p2, R, centre, tangent1, direction1, tangent2, direction2);
}
