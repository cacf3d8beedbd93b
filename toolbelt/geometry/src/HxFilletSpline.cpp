// Fillets involving splines, spline pieces and spline offsets.
#include <cmath>
#include <memory>

#include "DbCircle.h"
#include "DbArc.h"
#include "DbEllipse.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "GeKnotVector.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "HxFillet.h"
#include "HxFilletInternal.h"
#include "lmutadsCurve.h"
#include "lmutadsDb.h"
#include "resbuf.h"

using namespace hxfillet;

namespace {

struct Best {
  double distance = kNoCandidate;
  bool found = false;
  OdGePoint3d point;
  void offer(const OdGePoint3d& p, double d) {
    if (d < distance) {
      distance = d;
      point = p;
      found = true;
    }
  }
};

void release(OdArray<void*>& list) { lmutads::releaseAcdbVoidPtrArray(list); }

OdGeNurbCurve3d* geometryOf(const OdDbSpline* s) {
  OdGeNurbCurve3d* n = nullptr;
  return lmutads::AcDbSplineCtlPnt2AcGeSpline(s, n) ? n : nullptr;
}

// Samples a curve, moves every sample by -d along normal × derivative and
// fits a curve through the moved points; false with two samples or fewer.
bool offsetSamples(const OdGeCurve3d& g, const OdGeVector3d& n, double d, const OdGeTol& tol, OdGePoint3dArray& pts,
                   OdGeVector3d& startTangent, OdGeVector3d& endTangent) {
  OdGeInterval iv;
  g.getInterval(iv);
  OdGeDoubleArray params;
  g.getSamplePoints(iv.lowerBound(), iv.upperBound(), std::max(1e-6, tol.equalPoint()), pts, params);
  if (pts.size() <= 2) return false;
  for (unsigned i = 0; i < pts.size(); ++i) {
    OdGeVector3dArray der;
    g.evalPoint(params[i], 1, der);
    OdGeVector3d side = n.crossProduct(der[0]);
    side.normalize(OdGeContext::gTol);
    pts[i] -= side * d;
  }
  OdGeVector3dArray d0, d1;
  g.evalPoint(iv.lowerBound(), 1, d0);
  g.evalPoint(iv.upperBound(), 1, d1);
  startTangent = d0[0];
  endTangent = d1[0];
  return true;
}

OdDbSpline* fitSpline(const OdGePoint3dArray& pts, const OdGeVector3d& st, const OdGeVector3d& et) {
  OdDbSplinePtr s = OdDbSpline::createObject();
  if (s->setFitData(pts, 3, 0.0, st, et) != eOk) return nullptr;
  return s.detach();
}

// The two extension rays of an open spline at its ends.
void endRays(const OdDbSpline* s, OdDbRayPtr& startRay, OdDbRayPtr& endRay, bool negateStart) {
  double sp = 0, ep = 0;
  s->getStartParam(sp);
  s->getEndParam(ep);
  OdGePoint3d a, b;
  OdGeVector3d da, db;
  s->getPointAtParam(sp, a);
  s->getPointAtParam(ep, b);
  s->getFirstDeriv(sp, da);
  s->getFirstDeriv(ep, db);
  startRay = OdDbRay::createObject();
  startRay->setBasePoint(a);
  startRay->setUnitDir((negateStart ? -da : da).normal());
  endRay = OdDbRay::createObject();
  endRay->setBasePoint(b);
  endRay->setUnitDir(db.normal());
}

// Meeting points of a spline and a curve, extension rays included.
void extendedMeetingPoints(const OdDbSpline* A, const OdDbCurve* B, OdGePoint3dArray& points) {
  A->intersectWith(B, OdDb::kExtendBoth, points);
  if (A->isClosed()) return;
  OdDbRayPtr as, ae;
  endRays(A, as, ae, true);
  as->intersectWith(B, OdDb::kExtendArg, points);
  ae->intersectWith(B, OdDb::kExtendArg, points);
  const OdDbSpline* BS = OdDbSpline::cast(B).get();
  if (!BS || BS->isClosed()) return;
  OdDbRayPtr bs, be;
  endRays(BS, bs, be, true);
  for (OdDbRay* r : {bs.get(), be.get()}) {
    r->intersectWith(as, OdDb::kOnBothOperands, points);
    r->intersectWith(A, OdDb::kOnBothOperands, points);
    r->intersectWith(ae, OdDb::kOnBothOperands, points);
  }
}

OdGePoint3d nearestOn(const OdDbCurve* c, const OdGePoint3d& p) {
  OdGePoint3d q = p;
  c->getClosestPointTo(p, q, false);
  return q;
}

}  // namespace

namespace {

// A fillet on the piece of the spline around point, and on the whole
// spline when the piece gives none (or cannot be taken).
template <class Fillet>
int onPieceThenWhole(const OdDbSpline* spline, const OdGePoint3d& point, Fillet fillet) {
  OdDbSpline* piece = nullptr;
  int r;
  if (getSubSpline(spline, point, piece) == eOk && piece) {
    r = fillet(piece);
    if (r != RTNORM) r = fillet(spline);
    piece->release();
  } else {
    r = fillet(spline);
  }
  return r;
}

}  // namespace

OdResult getSubSpline(const OdDbSpline* spline, const OdGePoint3d& point, OdDbSpline*& piece) {
  if (!spline) return eInvalidInput;
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray ctrl;
  OdGeDoubleArray knots, weights;
  double pt = 0, kt = 0;
  OdResult r = spline->getNurbsData(degree, rational, closed, periodic, ctrl, knots, weights, pt, kt);
  if (r != eOk) return r;
  double t = 0;
  r = spline->getParamAtPoint(point, t);
  if (r != eOk) return r;
  OdGeKnotVector kv(knots, 1e-9);
  OdGeDoubleArray distinct;
  for (int i = 0; i < kv.length(); ++i)
    if (distinct.isEmpty() || kv[i] - distinct.last() > 1e-9) distinct.append(kv[i]);
  int j = -1;
  for (unsigned i = 0; i < distinct.size(); ++i)
    if (distinct[i] > t) {
      j = int(i);
      break;
    }
  if (j < 0) return eDuplicateIndex;
  double x = distinct[unsigned(j)];
  OdGeDoubleArray split;
  if (j >= 1) {
    split.append(distinct[unsigned(j) - 1]);
  } else {
    if (!(x > 0)) return eDuplicateIndex;
    split.append(0.0);
  }
  split.append(x);
  OdRxObjectPtrArray pieces;
  r = spline->getSplitCurves(split, pieces);
  if (r != eOk) return r;
  if (pieces.isEmpty()) return eInvalidInput;
  unsigned take;
  if (pieces.size() == 1) take = 0;
  else if (closed) take = 1;
  else if (j == 1) take = 0;
  else take = (x == distinct.last()) ? pieces.size() - 1 : 1;
  if (take >= pieces.size()) take = pieces.size() - 1;
  OdDbSplinePtr s = OdDbSpline::cast(pieces[take]);
  if (s.isNull()) return eInvalidInput;
  piece = s.detach();
  return eOk;
}

OdResult getOffsetCurvesGivenPlaneNormal(const OdDbSpline* spline, const OdGeVector3d& n, double d,
                                         OdArray<void*>& list, const OdGeTol& tol) {
  if (!spline) return eInvalidInput;
  std::unique_ptr<OdGeNurbCurve3d> g(geometryOf(spline));
  if (!g) return eInvalidInput;
  OdGePlane plane;
  if (g->isPlanar(plane, tol)) {
    if (!plane.normal().isParallelTo(n, tol)) return eNotPlanar;
    OdGePoint3dArray pts;
    OdGeVector3d st, et;
    if (!offsetSamples(*g, n, d, tol, pts, st, et)) return eInvalidInput;
    OdDbSpline* s = fitSpline(pts, st, et);
    if (!s) return eInvalidInput;
    list.append(s);
    return eOk;
  }
  OdGe::EntityId kind;
  if (g->isDegenerate(kind, tol) && kind == OdGe::kLineSeg3d) {
    OdGeInterval iv;
    g->getInterval(iv);
    OdGePoint3d a = g->evalPoint(iv.lowerBound()), b = g->evalPoint(iv.upperBound());
    OdGeVector3d v = b - a;
    OdGeVector3d move = unit(n.crossProduct(v)) * -d;
    OdGePoint3dArray pts;
    pts.append(a + move);
    pts.append(b + move);
    OdDbSpline* s = fitSpline(pts, v, v);
    if (!s) return eInvalidInput;
    list.append(s);
    return eOk;
  }
  return eNotPlanar;
}

OdResult getTrimmedOffset(const OdGeNurbCurve3d* g, const OdGeVector3d& n, double d, OdArray<void*>& list,
                          const OdGeTol& tol) {
  if (!g) return eInvalidInput;
  OdGe::EntityId kind;
  if (g->isDegenerate(kind, tol)) {
    if (kind == OdGe::kLineSeg3d) {
      OdGeInterval iv;
    g->getInterval(iv);
    OdGePoint3d a = g->evalPoint(iv.lowerBound()), b = g->evalPoint(iv.upperBound());
      OdGeVector3d v = b - a;
      OdGeVector3d move = unit(n.crossProduct(v)) * -d;
      OdGePoint3dArray pts;
      pts.append(a + move);
      pts.append(b + move);
      auto* c = new OdGeNurbCurve3d();
      c->setFitData(pts, v, v);
      list.append(c);
    }
    return eOk;
  }
  OdGePlane plane;
  if (g->isPlanar(plane, tol) && plane.normal().isParallelTo(n, tol)) {
    OdGePoint3dArray pts;
    OdGeVector3d st, et;
    if (!offsetSamples(*g, n, d, tol, pts, st, et)) return eInvalidInput;
    auto* c = new OdGeNurbCurve3d();
    c->setFitData(pts, st, et);
    list.append(c);
    return eOk;
  }
  return eNotPlanar;
}

int spline_circle_filletEx(const OdDbSpline* S, const OdGePoint3d& P1, const OdDbCurve* C, const OdGePoint3d& P2,
                           const double& R, HX_FILLET_OUT) {
  OdDbCirclePtr K = OdDbCircle::createObject();
  if (const OdDbCircle* c = OdDbCircle::cast(C).get()) {
    K->setCenter(c->center());
    K->setRadius(c->radius());
    K->setNormal(c->normal());
  } else if (const OdDbArc* a = OdDbArc::cast(C).get()) {
    K->setCenter(a->center());
    K->setRadius(a->radius());
    K->setNormal(a->normal());
  } else {
    return RTREJ;
  }
  OdGeVector3d N;
  double s = 1;
  int r = getCurveOffsetInfor(S, P1, P2, N, s);
  if (r != RTNORM) return r;
  double dK = lmutads::isPntInsideCircle(K.get(), P1) ? -R : R;
  if (K->radius() + dK < 0) return RTREJ;
  K->setRadius(K->radius() + dK);
  OdRxObjectPtrArray offsets;
  if (S->getOffsetCurvesGivenPlaneNormal(N, R * s, offsets) != eOk) return RTERROR;
  if (offsets.isEmpty()) return RTREJ;
  Best best;
  for (OdRxObjectPtr& o : offsets) {
    OdDbCurvePtr c = OdDbCurve::cast(o);
    if (c.isNull()) continue;
    OdGePoint3dArray pts;
    c->intersectWith(K, OdDb::kExtendBoth, pts);
    for (const OdGePoint3d& p : pts) best.offer(p, p.distanceTo(P1));
  }
  if (!best.found) return RTREJ;
  centre = best.point;
  return getTangencyPoint(static_cast<const OdDbCurve*>(S), C, centre, R, tangent1, direction1, tangent2, direction2);
}

int spline_circle_fillet(const OdDbSpline* S, const OdGePoint3d& P1, const OdDbCurve* C, const OdGePoint3d& P2,
                         const double& R, HX_FILLET_OUT) {
  if (!S || !C) return RTERROR;
  OdGePoint3dArray meet;
  extendedMeetingPoints(S, C, meet);
  OdGePoint3d Q = meet.isEmpty() ? nearestOn(S, P2) : P1;
  return onPieceThenWhole(S, Q, [&](const OdDbSpline* s) {
    return spline_circle_filletEx(s, Q, C, P2, R, centre, tangent1, direction1, tangent2, direction2);
  });
}

int spline_ellipse_filletEx(const OdDbSpline* S, const OdGePoint3d& P1, const OdDbEllipse* E, const OdGePoint3d& P2,
                            const double& R, HX_FILLET_OUT) {
  OdGePoint3dArray meet;
  E->intersectWith(S, OdDb::kOnBothOperands, meet);
  if (meet.isEmpty() && !S->isClosed()) {
    OdDbRayPtr as, ae;
    endRays(S, as, ae, false);
    E->intersectWith(as, OdDb::kOnBothOperands, meet);
    if (meet.isEmpty()) E->intersectWith(ae, OdDb::kOnBothOperands, meet);
  }
  double c;
  if (!meet.isEmpty()) {
    OdGeVector3d NE;
    double sE = 1;
    int r = getCurveOffsetInfor(E, P2, P1, NE, sE);
    if (r != RTNORM) return r;
    c = R * sE;
  } else {
    c = lmutads::isPntInsideEllipse(E, P1) ? -R : R;
  }
  OdGeVector3d NS;
  double sS = 1;
  int r = getCurveOffsetInfor(S, P1, P2, NS, sS);
  if (r != RTNORM) return r;
  OdRxObjectPtrArray ellipseOffsets;
  if (E->getOffsetCurves(-c, ellipseOffsets) != eOk) return RTERROR;
  OdArray<void*> splineOffsets;
  if (getOffsetCurvesGivenPlaneNormal(S, NS, R * sS, splineOffsets, OdGeContext::gTol) != eOk) return RTERROR;
  OdGePlane plane(E->center(), E->normal());
  Best best;
  for (OdRxObjectPtr& eo : ellipseOffsets) {
    OdDbCurvePtr ec = OdDbCurve::cast(eo);
    if (ec.isNull()) continue;
    for (void* so : splineOffsets) {
      OdGePoint3dArray pts;
      static_cast<const OdDbEntity*>(static_cast<OdDbCurve*>(so))
          ->intersectWith(ec, OdDb::kExtendBoth, plane, pts);
      for (const OdGePoint3d& p : pts) best.offer(p, p.distanceTo(P2));
    }
  }
  release(splineOffsets);
  if (!best.found) return RTREJ;
  centre = best.point;
  return getTangencyPoint(static_cast<const OdDbCurve*>(S), E, centre, R, tangent1, direction1, tangent2, direction2);
}

int spline_ellipse_fillet(const OdDbSpline* S, const OdGePoint3d& P1, const OdDbEllipse* E, const OdGePoint3d& P2,
                          const double& R, HX_FILLET_OUT) {
  if (!S || !E) return RTERROR;
  OdDbEllipse* H = nullptr;
  if (getSubEllipse(E, P2, H) != eOk || !H) return RTERROR;
  OdDbSpline* piece = nullptr;
  if (getSubSpline(S, P1, piece) != eOk || !piece) {
    H->release();
    return RTERROR;
  }
  int r = RTREJ;
  const OdDbSpline* splines[2] = {piece, S};
  const OdDbEllipse* ellipses[2] = {H, E};
  for (int e = 0; e < 2 && r != RTNORM; ++e)
    for (int s = 0; s < 2 && r != RTNORM; ++s)
      r = spline_ellipse_filletEx(splines[s], P1, ellipses[e], P2, R, centre, tangent1, direction1, tangent2,
                                  direction2);
  H->release();
  piece->release();
  return r;
}

int spline_line_filletEx(const OdDbSpline* S, const OdGePoint3d& P1, const OdDbCurve* L, const OdGePoint3d& P2,
                         const double& R, HX_FILLET_OUT) {
  double t1 = 0;
  if (S->getParamAtPoint(P1, t1) != eOk) return RTERROR;
  OdGePoint3dArray meet;
  extendedMeetingPoints(S, L, meet);
  OdGePoint3d Q = meet.isEmpty() ? nearestOn(S, P2) : P1;
  OdGeVector3d NS, NL;
  double sS = 1, sL = 1;
  int r = getCurveOffsetInfor(S, Q, P2, NS, sS);
  if (r != RTNORM) return r;
  r = getCurveOffsetInfor(L, P2, P1, NL, sL);
  if (r != RTNORM) return r;
  OdRxObjectPtrArray lineOffsets;
  L->getOffsetCurvesGivenPlaneNormal(NL, R * sL, lineOffsets);
  if (lineOffsets.isEmpty()) return RTERROR;
  OdDbCurvePtr line = OdDbCurve::cast(lineOffsets[0]);
  OdArray<void*> splineOffsets;
  getOffsetCurvesGivenPlaneNormal(S, NS, R * sS, splineOffsets, OdGeContext::gTol);
  double tEnd = 0;
  if (S->isClosed()) S->getEndParam(tEnd);
  Best best;
  for (void* so : splineOffsets) {
    const OdDbSpline* off = OdDbSpline::cast(static_cast<OdDbObject*>(so)).get();
    if (!off || line.isNull()) continue;
    OdGePoint3dArray pts;
    extendedMeetingPoints(off, line, pts);
    for (const OdGePoint3d& X : pts) {
      OdGePoint3d ts, tl;
      if (getTangencyPoint(static_cast<const OdDbCurve*>(S), X, R, ts) != RTNORM) continue;
      if (getTangencyPoint(L, X, R, tl) != RTNORM) continue;
      double u = 0;
      if (S->getParamAtPoint(ts, u) != eOk) continue;
      double k = std::fabs(u - t1);
      if (S->isClosed()) k = std::min(k, tEnd - k);
      best.offer(X, k);
    }
  }
  release(splineOffsets);
  if (!best.found) return RTREJ;
  centre = best.point;
  return getTangencyPoint(static_cast<const OdDbCurve*>(S), L, centre, R, tangent1, direction1, tangent2, direction2);
}

int spline_line_fillet(const OdDbSpline* S, const OdGePoint3d& P1, const OdDbCurve* L, const OdGePoint3d& P2,
                       const double& R, HX_FILLET_OUT) {
  if (!S || !L) return RTERROR;
  if (!isStraight(L)) return RTREJ;
  return onPieceThenWhole(S, P1, [&](const OdDbSpline* s) {
    return spline_line_filletEx(s, P1, L, P2, R, centre, tangent1, direction1, tangent2, direction2);
  });
}

int spline_spline_filletEx(const OdDbSpline* S1, const OdGePoint3d& P1, const OdDbSpline* S2, const OdGePoint3d& P2,
                           const double& R, HX_FILLET_OUT) {
  OdGeVector3d N1, N2;
  double s1 = 1, s2 = 1;
  int r = getCurveOffsetInfor(S1, P1, P2, N1, s1);
  if (r != RTNORM) return r;
  OdArray<void*> off1, off2;
  if (getOffsetCurvesGivenPlaneNormal(S1, N1, R * s1, off1, OdGeContext::gTol) != eOk) return RTERROR;
  r = getCurveOffsetInfor(S2, P2, P1, N2, s2);
  if (r != RTNORM) {
    release(off1);
    return r;
  }
  if (getOffsetCurvesGivenPlaneNormal(S2, N2, R * s2, off2, OdGeContext::gTol) != eOk) {
    release(off1);
    return RTERROR;
  }
  Best best;
  for (void* a : off1)
    for (void* b : off2) {
      OdGePoint3dArray pts;
      static_cast<OdDbCurve*>(a)->intersectWith(static_cast<OdDbCurve*>(b), OdDb::kExtendBoth, pts);
      for (const OdGePoint3d& p : pts) best.offer(p, p.distanceTo(P1));
    }
  release(off1);
  release(off2);
  if (!best.found) return RTREJ;
  centre = best.point;
  return getTangencyPoint(static_cast<const OdDbCurve*>(S1), S2, centre, R, tangent1, direction1, tangent2,
                          direction2);
}

int spline_spline_fillet(const OdDbSpline* S1, const OdGePoint3d& P1, const OdDbSpline* S2, const OdGePoint3d& P2,
                         const double& R, HX_FILLET_OUT) {
  if (!S1 || !S2) return RTERROR;
  OdGePoint3dArray meet;
  extendedMeetingPoints(S1, S2, meet);
  OdGePoint3d Q1 = meet.isEmpty() ? nearestOn(S1, P2) : P1;
  OdGePoint3d Q2 = meet.isEmpty() ? nearestOn(S2, P1) : P2;
  OdDbSpline* piece1 = nullptr;
  OdDbSpline* piece2 = nullptr;
  if (getSubSpline(S1, Q1, piece1) != eOk || !piece1) return RTERROR;
  if (getSubSpline(S2, Q2, piece2) != eOk || !piece2) {
    piece1->release();
    return RTERROR;
  }
  const OdDbSpline* first[4] = {piece1, piece1, S1, S1};
  const OdDbSpline* second[4] = {piece2, S2, piece2, S2};
  int r = RTREJ;
  for (int i = 0; i < 4 && r != RTNORM; ++i)
    r = spline_spline_filletEx(first[i], Q1, second[i], Q2, R, centre, tangent1, direction1, tangent2, direction2);
  piece1->release();
  piece2->release();
  return r;
}
