// Fillet building blocks (tangency points, offset sides) and the circle
// and line cases.
#include "HxFillet.h"

#include <cmath>
#include <memory>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbRay.h"
#include "GeCircArc3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "HxFilletInternal.h"
#include "lmutadsCurve.h"
#include "resbuf.h"

using namespace hxfillet;

namespace hxfillet {

const OdGeTol kTangentTol(0.001, 1e-10);

bool nearRightAngle(const OdGeVector3d& a, const OdGeVector3d& b) {
  if (a.isZeroLength() || b.isZeroLength()) return false;
  return std::fabs(a.angleTo(b) - kPi / 2.0) < kAngleWindow;
}

OdGeVector3d unit(const OdGeVector3d& v) {
  OdGeVector3d u = v;
  if (!u.isZeroLength()) u.normalize(OdGeContext::gTol);
  return u;
}

void wrapPair(double& m, double& o) {
  if (m > 0 && m < kPi / 2 && o > 3 * kPi / 2 && o < kTwoPi) {
    o -= kTwoPi;
  } else if (o > 0 && o < kPi / 2 && m > 3 * kPi / 2 && m < kTwoPi) {
    m -= kTwoPi;
  }
}

OdGeCircArc3d fullCircleOf(const OdGePoint3d& c, const OdGeVector3d& n, double r) {
  return OdGeCircArc3d(c, n, n.perpVector(), r, 0.0, kTwoPi);
}

bool isCircular(const OdDbCurve* c) {
  return c && (c->isKindOf(OdDbCircle::desc()) || c->isKindOf(OdDbArc::desc()));
}

bool isStraight(const OdDbCurve* c) { return c && (c->isKindOf(OdDbLine::desc()) || c->isKindOf(OdDbRay::desc())); }

int convertPair(const OdDbCurve* a, const OdDbCurve* b, std::unique_ptr<OdGeCurve3d>& ga,
                std::unique_ptr<OdGeCurve3d>& gb) {
  OdGeCurve3d* ra = nullptr;
  OdGeCurve3d* rb = nullptr;
  if (!lmutads::hxDbCurve2hxGeCurveForTTR(a, ra)) return RTERROR;
  ga.reset(ra);
  if (!lmutads::hxDbCurve2hxGeCurveForTTR(b, rb)) {
    ga.reset();
    return RTERROR;
  }
  gb.reset(rb);
  return RTNORM;
}

}  // namespace hxfillet

int getTangencyPoint(const OdGeCurve3d* curve, const OdGePoint3d& centre, double radius, OdGePoint3d& point) {
  if (!curve) return RTERROR;
  OdGePoint3d P = curve->closestPointTo(centre);
  point = P;
  double t = curve->paramOf(P);
  OdGeVector3dArray d;
  curve->evalPoint(t, 1, d);
  if (d.isEmpty()) return RTREJ;
  OdGeVector3d D = d[0], V = P - centre;
  OdGeVector3d N = D.crossProduct(V);
  if (N.isZeroLength()) return RTREJ;
  OdGeCircArc3d C = fullCircleOf(centre, N, radius);
  if (nearRightAngle(D, V)) {
    OdGePoint3d Q = C.closestPointTo(P);
    if (P.isEqualTo(Q, kTangentTol)) {
      point = P;
      return RTNORM;
    }
  }
  OdGeCurveCurveInt3d inter(*curve, C, N, OdGeContext::gTol);
  if (inter.numIntPoints() == 0) {
    C.setRadius(radius * 1.02);
    inter.set(*curve, C, N, OdGeContext::gTol);
  }
  if (inter.numIntPoints() == 1) {
    point = inter.intPoint(0);
    return RTNORM;
  }
  if (inter.numIntPoints() == 2) {
    double m = 0, o = 0, x = 0;
    inter.getIntParams(0, m, x);
    inter.getIntParams(1, o, x);
    wrapPair(m, o);
    point = curve->evalPoint((m + o) * 0.5);
    return RTNORM;
  }
  return RTREJ;
}

int getTangencyPoint(const OdDbCurve* curve, const OdGePoint3d& centre, double radius, OdGePoint3d& point) {
  if (!curve) return RTERROR;
  OdGePoint3d S, E;
  if (!lmutads::getCurvePoints(curve, S, E)) return RTERROR;
  OdGeVector3d N = unit(S - centre).crossProduct(unit(E - centre));
  if (N.isZeroLength()) return RTERROR;
  N.normalize();
  double param = 0;
  OdGeVector3d D;
  if (curve->getClosestPointTo(centre, N, point, false) != eOk || curve->getParamAtPoint(point, param) != eOk ||
      curve->getFirstDeriv(param, D) != eOk)
    return RTERROR;
  OdDbCirclePtr C = OdDbCircle::createObject();
  C->setCenter(centre);
  C->setNormal(N);
  C->setRadius(radius);
  if (nearRightAngle(D, point - centre)) {
    OdGePoint3d Q;
    if (C->getClosestPointTo(point, N, Q, false) == eOk && point.isEqualTo(Q, kTangentTol)) return RTNORM;
  }
  OdGePlane plane(centre, N);
  OdGePoint3dArray pts;
  static_cast<const OdDbEntity*>(C.get())->intersectWith(curve, OdDb::kExtendBoth, plane, pts);
  if (pts.isEmpty()) {
    C->setRadius(radius * 1.0001);
    static_cast<const OdDbEntity*>(C.get())->intersectWith(curve, OdDb::kExtendBoth, plane, pts);
  }
  if (pts.isEmpty()) return RTREJ;
  if (pts.size() == 1) {
    point = pts[0];
    return RTNORM;
  }
  for (const OdGePoint3d& p : pts) {
    point = p;
    double t = 0;
    OdGeVector3d d;
    if (curve->getParamAtPoint(p, t) == eOk && curve->getFirstDeriv(t, d) == eOk && nearRightAngle(d, p - centre))
      return RTNORM;
  }
  for (unsigned i = 0; i + 1 < pts.size(); ++i) {
    double a = 0, b = 0;
    if (curve->getParamAtPoint(pts[i], a) != eOk || curve->getParamAtPoint(pts[i + 1], b) != eOk) return RTREJ;
    wrapPair(a, b);
    OdGePoint3d mid;
    if (std::fabs(a - b) <= kAngleWindow && curve->getPointAtParam((a + b) * 0.5, mid) == eOk) {
      point = mid;
      return RTNORM;
    }
  }
  return RTREJ;
}

int getTangencyPointForEllipse(const OdGeEllipArc3d* ellipse, const OdGePoint3d& reference, const OdGePoint3d& centre,
                               double radius, OdGePoint3d& point) {
  if (!ellipse) return RTERROR;
  if (!ellipse->isInside(centre)) {
    point = ellipse->closestPointTo(centre);
    return RTNORM;
  }
  OdGeCircArc3d C(centre, ellipse->normal(), ellipse->majorAxis(), radius, 0.0, kTwoPi);
  const OdGeTol quarterTol(0.1, 0.1);
  bool have = false;
  double best = 0;
  for (int q = 0; q < 4; ++q) {
    OdGeEllipArc3d part(*ellipse);
    part.setAngles(q * kPi / 2, (q + 1) * kPi / 2);
    OdGePoint3d Q = part.closestPointTo(centre);
    OdGePoint3d T = C.closestPointTo(Q);
    if (!(Q.isEqualTo(T, quarterTol) || Q.distanceTo(T) < 0.1)) continue;
    double d = Q.distanceTo(reference);
    if (!have || d < best) {
      have = true;
      best = d;
      point = Q;
    }
  }
  return have ? RTNORM : RTREJ;
}

namespace {
void directions(const OdGePoint3d& centre, const OdGePoint3d& p1, const OdGePoint3d& p2, OdGeVector3d& d1,
                OdGeVector3d& d2) {
  OdGeVector3d v1 = p1 - centre, v2 = p2 - centre;
  OdGeVector3d n = unit(v1.crossProduct(v2));
  d1 = unit(n.crossProduct(v1));
  d2 = unit(n.crossProduct(v2));
}
}  // namespace

int getTangencyPoint(const OdGeCurve3d* c1, const OdGeCurve3d* c2, const OdGePoint3d& centre, double radius,
                     OdGePoint3d& t1, OdGeVector3d& d1, OdGePoint3d& t2, OdGeVector3d& d2) {
  int r = getTangencyPoint(c1, centre, radius, t1);
  if (r != RTNORM) return r;
  r = getTangencyPoint(c2, centre, radius, t2);
  if (r != RTNORM) return r;
  directions(centre, t1, t2, d1, d2);
  return RTNORM;
}

int getTangencyPoint(const OdGeCurve3d* c1, const OdGeCurve3d* c2, const OdGePoint3dArray& refs,
                     const OdGePoint3d& centre, double radius, OdGePoint3d& t1, OdGeVector3d& d1, OdGePoint3d& t2,
                     OdGeVector3d& d2) {
  auto one = [&](const OdGeCurve3d* c, unsigned i, OdGePoint3d& t) {
    if (c && c->type() == OdGe::kEllipArc3d && refs.size() > i)
      return getTangencyPointForEllipse(static_cast<const OdGeEllipArc3d*>(c), refs[i], centre, radius, t);
    return getTangencyPoint(c, centre, radius, t);
  };
  int r = one(c1, 0, t1);
  if (r != RTNORM) return r;
  r = one(c2, 1, t2);
  if (r != RTNORM) return r;
  directions(centre, t1, t2, d1, d2);
  return RTNORM;
}

int getTangencyPoint(const OdDbCurve* c1, const OdDbCurve* c2, const OdGePoint3d& centre, double radius,
                     OdGePoint3d& t1, OdGeVector3d& d1, OdGePoint3d& t2, OdGeVector3d& d2) {
  int r = getTangencyPoint(c1, centre, radius, t1);
  if (r != RTNORM) return r;
  r = getTangencyPoint(c2, centre, radius, t2);
  if (r != RTNORM) return r;
  directions(centre, t1, t2, d1, d2);
  return RTNORM;
}

namespace {
int offsetSide(const OdGeVector3d& D, const OdGePoint3d& P, const OdGePoint3d& Q, OdGeVector3d& normal,
               double& side) {
  OdGeVector3d A = unit((P - D) - Q), B = unit((P + D) - Q);
  normal = unit(A.crossProduct(B));
  OdGeVector3d W = unit(Q - P), X = unit(D.crossProduct(normal));
  side = X.dotProduct(W) >= 0 ? 1.0 : -1.0;
  return RTNORM;
}

// The centre of a fillet: the intersection of the offset curves nearest
// ref (the first of equals); false when the offsets do not meet.
bool nearestIntersection(const OdGeCurveCurveInt3d& inter, const OdGePoint3d& ref, OdGePoint3d& centre) {
  if (inter.numIntPoints() == 0) return false;
  double best = 0;
  for (int i = 0; i < inter.numIntPoints(); ++i) {
    OdGePoint3d p = inter.intPoint(i);
    double d = p.distanceTo(ref);
    if (i == 0 || d < best) {
      best = d;
      centre = p;
    }
  }
  return true;
}
}  // namespace

int getCurveOffsetInfor(const OdGeCurve3d* curve, const OdGePoint3d& onCurve, const OdGePoint3d& other,
                        OdGeVector3d& normal, double& side) {
  if (!curve) return RTERROR;
  OdGeVector3dArray d;
  curve->evalPoint(curve->paramOf(onCurve), 1, d);
  if (d.isEmpty()) return RTERROR;
  return offsetSide(d[0], onCurve, other, normal, side);
}

int getCurveOffsetInfor(const OdDbCurve* curve, const OdGePoint3d& onCurve, const OdGePoint3d& other,
                        OdGeVector3d& normal, double& side) {
  if (!curve) return RTERROR;
  OdGeVector3d D;
  if (curve->getFirstDeriv(onCurve, D) != eOk) return RTERROR;
  return offsetSide(D, onCurve, other, normal, side);
}

int circle_circle_fillet(const OdGeCircArc3d* c1, const OdGePoint3d& p1, const OdGeCircArc3d* c2,
                         const OdGePoint3d& p2, const double& R, HX_FILLET_OUT) {
  if (!c1 || !c2) return RTERROR;
  bool in1 = c1->isInside(p2), in2 = c2->isInside(p1);
  double r1 = c1->radius(), r2 = c2->radius();
  double s1, s2;
  OdGePoint3d ref;
  if (in1 && in2) {
    s1 = s2 = -1;
    ref = r1 > r2 ? p2 : p1;
  } else if (in1) {
    s1 = -1;
    s2 = 1;
    ref = p1;
  } else if (in2) {
    s1 = 1;
    s2 = -1;
    ref = p2;
  } else {
    s1 = s2 = 1;
    ref = r2 > r1 ? p2 : p1;
  }
  double o1 = r1 + s1 * R, o2 = r2 + s2 * R;
  if (o1 <= 0 || o2 <= 0) return RTREJ;
  OdGeCircArc3d O1 = fullCircleOf(c1->center(), c1->normal(), o1);
  OdGeCircArc3d O2 = fullCircleOf(c2->center(), c2->normal(), o2);
  OdGeCurveCurveInt3d inter(O1, O2, c1->normal(), OdGeContext::gTol);
  if (!nearestIntersection(inter, ref, centre)) return RTREJ;
  return getTangencyPoint(c1, c2, centre, R, tangent1, direction1, tangent2, direction2);
}

int circle_line_fillet(const OdGeCircArc3d* c, const OdGePoint3d& p1, const OdGeLineSeg3d* l, const OdGePoint3d& p2,
                       const double& R, HX_FILLET_OUT) {
  if (!c || !l) return RTERROR;
  OdGeVector3d n = c->normal();
  double T = n.dotProduct((l->startPoint() - p1).crossProduct(l->endPoint() - p1));
  double dL = (std::fabs(T) >= OdGeContext::gTol.equalVector() && T > 0) ? R : -R;
  double dC = c->isInside(p2) ? -R : R;
  double radius = c->radius() + dC;
  if (radius < 0) return RTREJ;
  OdGeCircArc3d O = fullCircleOf(c->center(), n, radius);
  // The segment moved by dL to its left (normal × direction): the side of
  // the circle's pick when T is positive.
  OdGeVector3d left = n.crossProduct(l->endPoint() - l->startPoint());
  if (left.isZeroLength()) return RTREJ;
  std::unique_ptr<OdGeCurve3d> off(static_cast<OdGeCurve3d*>(l->copy()));
  off->transformBy(OdGeMatrix3d::translation(left.normal() * dL));
  OdGeCurveCurveInt3d inter(O, *off, n, OdGeContext::gTol);
  if (!nearestIntersection(inter, p2, centre)) return RTREJ;
  return getTangencyPoint(c, l, centre, R, tangent1, direction1, tangent2, direction2);
}

int circle_circle_fillet(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                         const double& R, HX_FILLET_OUT) {
  if (!c1 || !c2) return RTERROR;
  if (!isCircular(c1) || !isCircular(c2)) return RTREJ;
  std::unique_ptr<OdGeCurve3d> g1, g2;
  if (convertPair(c1, c2, g1, g2) != RTNORM) return RTERROR;
  return circle_circle_fillet(static_cast<const OdGeCircArc3d*>(g1.get()), p1,
                              static_cast<const OdGeCircArc3d*>(g2.get()), p2, R, centre, tangent1, direction1,
                              tangent2, direction2);
}

int circle_line_fillet(const OdDbCurve* c, const OdGePoint3d& p1, const OdDbCurve* l, const OdGePoint3d& p2,
                       const double& R, HX_FILLET_OUT) {
  if (!c || !l) return RTERROR;
  if (!isCircular(c) || !isStraight(l)) return RTREJ;
  std::unique_ptr<OdGeCurve3d> g1, g2;
  if (convertPair(c, l, g1, g2) != RTNORM) return RTERROR;
  return circle_line_fillet(static_cast<const OdGeCircArc3d*>(g1.get()), p1,
                            static_cast<const OdGeLineSeg3d*>(g2.get()), p2, R, centre, tangent1, direction1,
                            tangent2, direction2);
}

int find_circle_circle_IntPnt(const OdGeCircArc3d* c1, const OdGePoint3d& p1, const OdGeCircArc3d* c2,
                              const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result) {
  if (!c1 || !c2 || points.isEmpty()) return RTERROR;
  bool in1 = c1->isInside(p2), in2 = c2->isInside(p1);
  double r1 = c1->radius(), r2 = c2->radius();
  bool second = (in1 && in2 && r1 > r2) || (in2 && !in1) || (!in1 && !in2 && r2 > r1);
  return second ? lmutads::findColsestPnt(c2, points, p2, result) : lmutads::findColsestPnt(c1, points, p1, result);
}

int find_ellipse_circle_IntPnt(const OdGeEllipArc3d* e, const OdGePoint3d& p1, const OdGeCircArc3d* c,
                               const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result) {
  if (!e || !c || points.isEmpty()) return RTERROR;
  bool useEllipse = e->isInside(p2) && !c->isInside(p1);
  return useEllipse ? lmutads::findColsestPnt(e, points, p1, result) : lmutads::findColsestPnt(c, points, p2, result);
}

int find_ellipse_ellipse_IntPnt(const OdGeEllipArc3d* e1, const OdGePoint3d& p1, const OdGeEllipArc3d* e2,
                                const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result) {
  if (!e1 || !e2 || points.isEmpty()) return RTERROR;
  bool second = e2->isInside(p1) && !e1->isInside(p2);
  return second ? lmutads::findColsestPnt(e2, points, p2, result) : lmutads::findColsestPnt(e1, points, p1, result);
}

int find_circle_circle_IntPnt(const OdDbCurve* c1, const OdGePoint3d& p1, const OdDbCurve* c2, const OdGePoint3d& p2,
                              const OdGePoint3dArray& points, OdGePoint3d& result) {
  if (!c1 || !c2) return RTERROR;
  if (!isCircular(c1) || !isCircular(c2)) return RTREJ;
  std::unique_ptr<OdGeCurve3d> g1, g2;
  if (convertPair(c1, c2, g1, g2) != RTNORM) return RTERROR;
  return find_circle_circle_IntPnt(static_cast<const OdGeCircArc3d*>(g1.get()), p1,
                                   static_cast<const OdGeCircArc3d*>(g2.get()), p2, points, result);
}

int find_ellipse_circle_IntPnt(const OdDbEllipse* e, const OdGePoint3d& p1, const OdDbCurve* c, const OdGePoint3d& p2,
                               const OdGePoint3dArray& points, OdGePoint3d& result) {
  if (!e || !c) return RTERROR;
  if (!isCircular(c)) return RTREJ;
  std::unique_ptr<OdGeCurve3d> g1, g2;
  if (convertPair(e, c, g1, g2) != RTNORM) return RTERROR;
  return find_ellipse_circle_IntPnt(static_cast<const OdGeEllipArc3d*>(g1.get()), p1,
                                    static_cast<const OdGeCircArc3d*>(g2.get()), p2, points, result);
}

int find_ellipse_ellipse_IntPnt(const OdDbEllipse* e1, const OdGePoint3d& p1, const OdDbEllipse* e2,
                                const OdGePoint3d& p2, const OdGePoint3dArray& points, OdGePoint3d& result) {
  if (!e1 || !e2) return RTERROR;
  std::unique_ptr<OdGeCurve3d> g1, g2;
  if (convertPair(e1, e2, g1, g2) != RTNORM) return RTERROR;
  return find_ellipse_ellipse_IntPnt(static_cast<const OdGeEllipArc3d*>(g1.get()), p1,
                                     static_cast<const OdGeEllipArc3d*>(g2.get()), p2, points, result);
}
