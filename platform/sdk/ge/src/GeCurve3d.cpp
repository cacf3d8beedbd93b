#include "GeCurve3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeExtents3d.h"
#include "GeKernel.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GePointOnCurve3d.h"
#include "GePolyline3d.h"
#include "GeRay3d.h"

bool OdGeCurve3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kCurve3d || OdGeEntity3d::isKindOf(entType);
}

bool OdGeCurve3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (&other == this) return true;
  if (other.type() != type()) return false;
  const OdGeCurve3d& c = static_cast<const OdGeCurve3d&>(other);
  OdGeInterval a, b;
  getInterval(a);
  c.getInterval(b);
  if (!a.isBounded() || !b.isBounded()) return false;
  if (std::fabs(a.lowerBound() - b.lowerBound()) > 1e-9 || std::fabs(a.upperBound() - b.upperBound()) > 1e-9)
    return false;
  for (int i = 0; i <= 8; ++i) {
    const double t = a.lowerBound() + (a.upperBound() - a.lowerBound()) * i / 8;
    if (!evalPoint(t).isEqualTo(c.evalPoint(t), tol)) return false;
  }
  return true;
}

void OdGeCurve3d::getInterval(OdGeInterval& interval, OdGePoint3d& start, OdGePoint3d& end) const {
  getInterval(interval);
  if (interval.isBoundedBelow()) start = evalPoint(interval.lowerBound());
  if (interval.isBoundedAbove()) end = evalPoint(interval.upperBound());
}

bool OdGeCurve3d::setInterval(const OdGeInterval&) { return false; }

bool OdGeCurve3d::hasStartPoint(OdGePoint3d& point) const {
  OdGeInterval iv;
  getInterval(iv);
  if (!iv.isBoundedBelow()) return false;
  point = evalPoint(iv.lowerBound());
  return true;
}

bool OdGeCurve3d::hasEndPoint(OdGePoint3d& point) const {
  OdGeInterval iv;
  getInterval(iv);
  if (!iv.isBoundedAbove()) return false;
  point = evalPoint(iv.upperBound());
  return true;
}

bool OdGeCurve3d::isPeriodic(double&) const { return false; }

OdGePoint3d OdGeCurve3d::evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const {
  numDeriv = std::max(0, std::min(numDeriv, 2));
  OdGeVector3d d[2];
  const OdGePoint3d p = evaluate(param, numDeriv, d);
  derivatives.resize(unsigned(numDeriv));
  for (int i = 0; i < numDeriv; ++i) derivatives[unsigned(i)] = d[i];
  return p;
}

namespace {

// Parameter of the nearest point, analytic where the kind allows it.
double nearestParam(const OdGeCurve3d& c, const OdGePoint3d& p) {
  if (c.isKindOf(OdGe::kLinearEnt3d)) {
    const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(c);
    const OdGeVector3d v = l.paramVector();
    const double v2 = v.lengthSqrd();
    double t = v2 > 0.0 ? (p - l.pointOnLine()).dotProduct(v) / v2 : 0.0;
    OdGeInterval iv;
    c.getInterval(iv);
    if (iv.isBoundedBelow()) t = std::max(t, iv.lowerBound());
    if (iv.isBoundedAbove()) t = std::min(t, iv.upperBound());
    return t;
  }
  if (c.type() == OdGe::kCircArc3d) {
    const OdGeCircArc3d& a = static_cast<const OdGeCircArc3d&>(c);
    OdGeVector3d w = p - a.center();
    w -= a.normal() * w.dotProduct(a.normal());
    if (w.length() <= 1e-300) return a.startAng();
    const double ang = gek::normAngle(a.refVec().angleTo(w, a.normal()), a.startAng());
    if (ang <= a.endAng()) return ang;
    // Outside the arc: the nearer end (ends compared by distance).
    const double ds = a.startPoint().distanceTo(p), de = a.endPoint().distanceTo(p);
    return ds <= de ? a.startAng() : a.endAng();
  }
  gek::Eval e;
  e.curve = &c;
  gek::workRange(c, &p, e.lo, e.hi);
  return gek::closestParam(e, p);
}

// Newton's iteration on g(t), a condition between the curve and a point,
// from t (clamped to the curve's working range around the point) and kept
// in that range. gh(r, d, g, h) gives g and its derivative h from
// r = C(t) - P and d = {C'(t), C''(t)}. False when the derivative vanishes.
template <class GH>
bool newtonFromPoint(const OdGeCurve3d& curve, const OdGePoint3d& point, double& t, GH gh) {
  double lo, hi;
  gek::workRange(curve, &point, lo, hi);
  t = std::min(std::max(t, lo), hi);
  OdGeVector3d d[2];
  for (int it = 0; it < 100; ++it) {
    const OdGePoint3d c = curve.evaluate(t, 2, d);
    double g = 0.0, h = 0.0;
    gh(c - point, d, g, h);
    if (std::fabs(h) <= 1e-300) return false;
    double nt = t - g / h;
    nt = std::min(std::max(nt, lo), hi);
    if (std::fabs(nt - t) <= 1e-15 * std::fmax(1.0, std::fabs(t))) {
      t = nt;
      break;
    }
    t = nt;
  }
  return true;
}

}  // namespace

double OdGeCurve3d::paramOf(const OdGePoint3d& point, const OdGeTol&) const { return nearestParam(*this, point); }

bool OdGeCurve3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const {
  double t;
  return isOn(point, t, tol);
}

bool OdGeCurve3d::isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol) const {
  const double t = nearestParam(*this, point);
  const OdGePoint3d q = evalPoint(t);
  const double et = gek::effTol(tol.equalPoint(), std::fmax(gek::magnitudeOf(point), gek::magnitudeOf(q)));
  if (q.distanceTo(point) > et) return false;
  param = t;
  return true;
}

bool OdGeCurve3d::isOn(double param, const OdGeTol&) const {
  OdGeInterval iv;
  getInterval(iv);
  return iv.contains(param);
}

double OdGeCurve3d::length(double fromParam, double toParam, double tol) const {
  if (fromParam > toParam) std::swap(fromParam, toParam);
  if (isKindOf(OdGe::kLinearEnt3d))
    return static_cast<const OdGeLinearEnt3d*>(this)->paramVector().length() * (toParam - fromParam);
  if (type() == OdGe::kCircArc3d) return static_cast<const OdGeCircArc3d*>(this)->radius() * (toParam - fromParam);
  gek::Eval e;
  e.curve = this;
  e.lo = fromParam;
  e.hi = toParam;
  return gek::arcLength(e, fromParam, toParam, tol);
}

double OdGeCurve3d::length() const {
  OdGeInterval iv;
  getInterval(iv);
  if (!iv.isBounded()) return std::numeric_limits<double>::infinity();
  return length(iv.lowerBound(), iv.upperBound());
}

double OdGeCurve3d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  OdGeInterval iv;
  getInterval(iv);
  const double sgn = posParamDir ? 1.0 : -1.0;
  if (isKindOf(OdGe::kLinearEnt3d) || type() == OdGe::kCircArc3d) {
    const double speed = isKindOf(OdGe::kLinearEnt3d)
                             ? static_cast<const OdGeLinearEnt3d*>(this)->paramVector().length()
                             : static_cast<const OdGeCircArc3d*>(this)->radius();
    return speed > 0.0 ? datumParam + sgn * len / speed : datumParam;
  }
  const double lo = iv.lowerBound(), hi = iv.upperBound();
  double a = posParamDir ? datumParam : lo, b = posParamDir ? hi : datumParam;
  const double total = length(a, b, tol);
  if (len >= total) return posParamDir ? hi : lo;
  if (len <= 0.0) return datumParam;
  // Safeguarded Newton on s(t) = len.
  double t = datumParam + sgn * (b - a) * (len / total);
  for (int it = 0; it < 100; ++it) {
    const double s = posParamDir ? length(datumParam, t, tol) : length(t, datumParam, tol);
    const double f = s - len;
    if (std::fabs(f) <= std::fmax(tol, 1e-14 * len)) break;
    if (f > 0) (posParamDir ? b : a) = t;
    else (posParamDir ? a : b) = t;
    OdGeVector3d d;
    evaluate(t, 1, &d);
    const double sp = d.length();
    double nt = sp > 0 ? t - sgn * f / sp : (a + b) / 2;
    if (!(nt > a && nt < b)) nt = (a + b) / 2;
    if (std::fabs(nt - t) <= 1e-16 * std::fmax(1.0, std::fabs(t))) {
      t = nt;
      break;
    }
    t = nt;
  }
  return t;
}

OdGePoint3d OdGeCurve3d::closestPointTo(const OdGePoint3d& point, const OdGeTol&) const {
  return evalPoint(nearestParam(*this, point));
}

namespace {

// ---- closest points of lines and circular arcs, in closed form

bool isLinearKind(OdGe::EntityId k) { return k == OdGe::kLineSeg3d || k == OdGe::kRay3d || k == OdGe::kLine3d; }

struct ParamRange {
  double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
  double clamp(double t) const { return std::min(std::max(t, lo), hi); }
};

ParamRange rangeOf(const OdGeCurve3d& c) {
  OdGeInterval iv;
  c.getInterval(iv);
  ParamRange r;
  if (iv.isBoundedBelow()) r.lo = iv.lowerBound();
  if (iv.isBoundedAbove()) r.hi = iv.upperBound();
  return r;
}

// The parameter of a line nearest to a point, kept in its interval.
double linearNearest(const OdGeLinearEnt3d& l, const ParamRange& r, const OdGePoint3d& p) {
  const OdGeVector3d u = l.paramVector();
  const double uu = u.lengthSqrd();
  return r.clamp(uu > 0.0 ? (p - l.pointOnLine()).dotProduct(u) / uu : 0.0);
}

double angleIn(const OdGeCircArc3d& c, const OdGeVector3d& v);

// The angle of an arc nearest to a point: the point's own angle when the
// arc holds it, else the nearer end.
double arcNearest(const OdGeCircArc3d& a, const OdGePoint3d& p) {
  const OdGeVector3d n = a.normal();
  OdGeVector3d v = p - a.center();
  v -= n * v.dotProduct(n);
  const bool full = a.endAng() - a.startAng() >= Oda2PI - 1e-12;
  if (v.isZeroLength(OdGeTol(0.0))) return a.startAng();
  const double ang = angleIn(a, v);
  if (full || ang <= a.endAng()) return ang;
  return a.evalPoint(a.startAng()).distanceSqrdTo(p) <= a.evalPoint(a.endAng()).distanceSqrdTo(p) ? a.startAng()
                                                                                                 : a.endAng();
}

// Nearest points of two curves among candidate pairs of parameters.
struct Best {
  double d = std::numeric_limits<double>::infinity();
  OdGePoint3d p, q;
  void offer(const OdGePoint3d& a, const OdGePoint3d& b) {
    const double x = a.distanceSqrdTo(b);
    if (x < d) {
      d = x;
      p = a;
      q = b;
    }
  }
};

void linearLinear(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, Best& best) {
  const ParamRange ra = rangeOf(a), rb = rangeOf(b);
  const OdGeVector3d u = a.paramVector(), v = b.paramVector(), w = a.pointOnLine() - b.pointOnLine();
  const double A = u.dotProduct(u), B = u.dotProduct(v), C = v.dotProduct(v), D = u.dotProduct(w), E = v.dotProduct(w);
  const double den = A * C - B * B;
  if (den > 1e-14 * A * C) {
    // The nearest points of the whole lines, when both parameters hold.
    const double s = (B * E - C * D) / den, t = (A * E - B * D) / den;
    if (s >= ra.lo && s <= ra.hi && t >= rb.lo && t <= rb.hi) {
      best.offer(a.evalPoint(s), b.evalPoint(t));
      return;
    }
  }
  // Else on an edge of the parameter box: an end of one against the other.
  for (double s : {ra.lo, ra.hi}) {
    if (!std::isfinite(s)) continue;
    const OdGePoint3d p = a.evalPoint(s);
    best.offer(p, b.evalPoint(linearNearest(b, rb, p)));
  }
  for (double t : {rb.lo, rb.hi}) {
    if (!std::isfinite(t)) continue;
    const OdGePoint3d q = b.evalPoint(t);
    best.offer(a.evalPoint(linearNearest(a, ra, q)), q);
  }
  if (!std::isfinite(best.d)) {
    // Parallel and endless both: any point and its foot.
    const OdGePoint3d p = a.pointOnLine();
    best.offer(p, b.evalPoint(linearNearest(b, rb, p)));
  }
}

bool linearArc(const OdGeLinearEnt3d& l, const OdGeCircArc3d& c, double tol, Best& best) {
  const OdGeVector3d n = c.normal(), u = l.paramVector();
  // In the arc's plane only.
  if (std::fabs(u.dotProduct(n)) > 1e-12 * u.length() || std::fabs((l.pointOnLine() - c.center()).dotProduct(n)) > tol)
    return false;
  const ParamRange rl = rangeOf(l);
  const bool full = c.endAng() - c.startAng() >= Oda2PI - 1e-12;
  auto onArc = [&](double ang) { return full || gek::normAngle(ang, c.startAng()) <= c.endAng() + 1e-12; };
  // Where the line cuts the circle.
  const OdGeVector3d B = n.crossProduct(c.refVec());
  const OdGeVector3d w = l.pointOnLine() - c.center();
  const double r = c.radius();
  const double x0 = w.dotProduct(c.refVec()), y0 = w.dotProduct(B), dx = u.dotProduct(c.refVec()), dy = u.dotProduct(B);
  const double qa = dx * dx + dy * dy, qb = 2 * (x0 * dx + y0 * dy), qc = x0 * x0 + y0 * y0 - r * r;
  const double disc = qb * qb - 4 * qa * qc;
  if (qa > 0.0 && disc >= 0.0) {
    const double sq = std::sqrt(disc);
    for (double t : {(-qb - sq) / (2 * qa), (-qb + sq) / (2 * qa)}) {
      if (t < rl.lo || t > rl.hi) continue;
      const OdGePoint3d p = l.evalPoint(t);
      const double ang = std::atan2(y0 + t * dy, x0 + t * dx);
      if (onArc(ang)) best.offer(p, c.evalPoint(gek::normAngle(ang, c.startAng())));
    }
  }
  // The foot of the centre, and the ends of each against the other.
  const OdGePoint3d foot = l.evalPoint(linearNearest(l, rl, c.center()));
  best.offer(foot, c.evalPoint(arcNearest(c, foot)));
  for (double t : {rl.lo, rl.hi}) {
    if (!std::isfinite(t)) continue;
    const OdGePoint3d p = l.evalPoint(t);
    best.offer(p, c.evalPoint(arcNearest(c, p)));
  }
  if (!full) {
    for (double ang : {c.startAng(), c.endAng()}) {
      const OdGePoint3d q = c.evalPoint(ang);
      best.offer(l.evalPoint(linearNearest(l, rl, q)), q);
    }
  }
  return true;
}

// The angle of a direction in an arc's own frame, and whether the arc
// holds it.
double angleIn(const OdGeCircArc3d& c, const OdGeVector3d& v) {
  const OdGeVector3d B = c.normal().crossProduct(c.refVec());
  return gek::normAngle(std::atan2(v.dotProduct(B), v.dotProduct(c.refVec())), c.startAng());
}
bool holds(const OdGeCircArc3d& c, double ang) {
  return c.endAng() - c.startAng() >= Oda2PI - 1e-12 || ang <= c.endAng() + 1e-12;
}

bool arcArc(const OdGeCircArc3d& a, const OdGeCircArc3d& b, double tol, Best& best) {
  const OdGeVector3d n = a.normal();
  const OdGeVector3d dc = b.center() - a.center();
  if (!n.isParallelTo(b.normal(), OdGeTol(1e-12)) || std::fabs(dc.dotProduct(n)) > tol) return false;
  const bool fullA = a.endAng() - a.startAng() >= Oda2PI - 1e-12, fullB = b.endAng() - b.startAng() >= Oda2PI - 1e-12;
  const double d = dc.length(), r1 = a.radius(), r2 = b.radius();
  if (d > tol) {
    const OdGeVector3d u = dc / d;
    // Where the circles cross.
    const double x = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const double h2 = r1 * r1 - x * x;
    if (h2 >= 0.0) {
      const OdGeVector3d perp = n.crossProduct(u);
      const double h = std::sqrt(h2);
      for (double sgn : {1.0, -1.0}) {
        const OdGePoint3d p = a.center() + u * x + perp * (sgn * h);
        if (holds(a, angleIn(a, p - a.center())) && holds(b, angleIn(b, p - b.center()))) {
          best.offer(p, p);
          return true;
        }
      }
    }
    // Along the line through the centres.
    for (double s1 : {1.0, -1.0}) {
      if (!holds(a, angleIn(a, u * s1))) continue;
      for (double s2 : {1.0, -1.0})
        if (holds(b, angleIn(b, u * s2))) best.offer(a.center() + u * (s1 * r1), b.center() + u * (s2 * r2));
    }
  }
  // The ends of each against the other.
  if (!fullA)
    for (double ang : {a.startAng(), a.endAng()}) {
      const OdGePoint3d p = a.evalPoint(ang);
      best.offer(p, b.evalPoint(arcNearest(b, p)));
    }
  if (!fullB)
    for (double ang : {b.startAng(), b.endAng()}) {
      const OdGePoint3d q = b.evalPoint(ang);
      best.offer(a.evalPoint(arcNearest(a, q)), q);
    }
  if (!std::isfinite(best.d)) {
    // Two whole circles about one centre.
    const OdGePoint3d p = a.evalPoint(a.startAng());
    best.offer(p, b.evalPoint(arcNearest(b, p)));
  }
  return true;
}

// Lines and circular arcs in one plane, in closed form; false for others.
bool closestClosedForm(const OdGeCurve3d& c1, const OdGeCurve3d& c2, const OdGeTol& tol, OdGePoint3d& p1,
                       OdGePoint3d& p2) {
  const OdGe::EntityId k1 = c1.type(), k2 = c2.type();
  const bool lin1 = isLinearKind(k1), lin2 = isLinearKind(k2);
  const bool arc1 = k1 == OdGe::kCircArc3d, arc2 = k2 == OdGe::kCircArc3d;
  if (!(lin1 || arc1) || !(lin2 || arc2)) return false;
  const double t = gek::effTol(tol.equalPoint(), gek::magnitudeOf(c1.evalPoint(0.0)));
  Best best;
  bool done;
  if (lin1 && lin2) {
    const OdGeLinearEnt3d& a = static_cast<const OdGeLinearEnt3d&>(c1);
    const OdGeLinearEnt3d& b = static_cast<const OdGeLinearEnt3d&>(c2);
    if (a.paramVector().isZeroLength(OdGeTol(0.0)) || b.paramVector().isZeroLength(OdGeTol(0.0))) return false;
    linearLinear(a, b, best);
    done = true;
  } else if (lin1) {
    done = linearArc(static_cast<const OdGeLinearEnt3d&>(c1), static_cast<const OdGeCircArc3d&>(c2), t, best);
  } else if (lin2) {
    Best swapped;
    done = linearArc(static_cast<const OdGeLinearEnt3d&>(c2), static_cast<const OdGeCircArc3d&>(c1), t, swapped);
    best.offer(swapped.q, swapped.p);
  } else {
    done = arcArc(static_cast<const OdGeCircArc3d&>(c1), static_cast<const OdGeCircArc3d&>(c2), t, best);
  }
  if (!done || !std::isfinite(best.d)) return false;
  p1 = best.p;
  p2 = best.q;
  return true;
}

}  // namespace

OdGePoint3d OdGeCurve3d::closestPointTo(const OdGeCurve3d& curve, OdGePoint3d& pntOnOtherCrv,
                                        const OdGeTol& tol) const {
  OdGePoint3d mine;
  if (closestClosedForm(*this, curve, tol, mine, pntOnOtherCrv)) return mine;
  // Alternate projections from the best pair of samples, then keep the best
  // of the polished pairs and the end points.
  double lo1, hi1, lo2, hi2;
  gek::workRange(*this, nullptr, lo1, hi1);
  gek::workRange(curve, nullptr, lo2, hi2);
  std::vector<double> t1, t2;
  gek::breaks(*this, lo1, hi1, 16, t1);
  gek::breaks(curve, lo2, hi2, 16, t2);
  std::vector<OdGePoint3d> p1, p2;
  for (double t : t1) p1.push_back(evalPoint(t));
  for (double t : t2) p2.push_back(curve.evalPoint(t));
  double best = std::numeric_limits<double>::max();
  OdGePoint3d r1 = p1[0], r2 = p2[0];
  struct Seed { double d; size_t i; size_t j; };
  std::vector<Seed> seeds;
  for (size_t i = 0; i < p1.size(); ++i)
    for (size_t j = 0; j < p2.size(); ++j) seeds.push_back({p1[i].distanceSqrdTo(p2[j]), i, j});
  std::partial_sort(seeds.begin(), seeds.begin() + std::min<size_t>(8, seeds.size()), seeds.end(),
                    [](const Seed& a, const Seed& b) { return a.d < b.d; });
  for (size_t k = 0; k < std::min<size_t>(8, seeds.size()); ++k) {
    OdGePoint3d a = p1[seeds[k].i], b = p2[seeds[k].j];
    for (int it = 0; it < 60; ++it) {
      const OdGePoint3d na = closestPointTo(b, tol);
      const OdGePoint3d nb = curve.closestPointTo(na, tol);
      const bool done = na.distanceTo(a) + nb.distanceTo(b) <= 1e-15 * (1.0 + gek::magnitudeOf(na));
      a = na;
      b = nb;
      if (done) break;
    }
    const double d = a.distanceTo(b);
    if (d < best) {
      best = d;
      r1 = a;
      r2 = b;
    }
  }
  pntOnOtherCrv = r2;
  return r1;
}

void OdGeCurve3d::getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv, const OdGeTol&) const {
  pntOnCrv.setCurve(*this);
  pntOnCrv.setParameter(nearestParam(*this, point));
}

OdGePoint3d OdGeCurve3d::projClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                                            const OdGeTol& tol) const {
  OdGePointOnCurve3d pc;
  getProjClosestPointTo(point, projectDirection, pc, tol);
  return pc.point();
}

void OdGeCurve3d::getProjClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                                        OdGePointOnCurve3d& pntOnCrv, const OdGeTol& tol) const {
  pntOnCrv.setCurve(*this);
  if (projectDirection.isZeroLength(tol)) {
    pntOnCrv.setParameter(nearestParam(*this, point));
    return;
  }
  gek::Eval e;
  e.curve = this;
  e.projected = true;
  e.dir = projectDirection.normal();
  gek::workRange(*this, &point, e.lo, e.hi);
  if (isKindOf(OdGe::kLinearEnt3d)) {
    // A straight curve seen along a direction: the foot on its projection;
    // seen end on, every point is equally near, so the base point serves.
    const OdGeLinearEnt3d& l = *static_cast<const OdGeLinearEnt3d*>(this);
    OdGeVector3d v = l.paramVector();
    v -= e.dir * e.dir.dotProduct(v);
    OdGeVector3d w = point - l.pointOnLine();
    w -= e.dir * e.dir.dotProduct(w);
    const double v2 = v.lengthSqrd();
    double t = v2 > 1e-300 ? w.dotProduct(v) / v2 : 0.0;
    OdGeInterval iv;
    getInterval(iv);
    if (iv.isBoundedBelow()) t = std::max(t, iv.lowerBound());
    if (iv.isBoundedAbove()) t = std::min(t, iv.upperBound());
    pntOnCrv.setParameter(t);
    return;
  }
  pntOnCrv.setParameter(gek::closestParam(e, point));
}

bool OdGeCurve3d::getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv, const OdGeTol& tol) const {
  double t = pntOnCrv.parameter();
  // g(t) = (C - P) . C'; g' = C' . C' + (C - P) . C''.
  auto normalEq = [](const OdGeVector3d& r, const OdGeVector3d* d, double& g, double& h) {
    g = r.dotProduct(d[0]);
    h = d[0].lengthSqrd() + r.dotProduct(d[1]);
  };
  if (!newtonFromPoint(*this, point, t, normalEq)) return false;
  OdGeVector3d d1;
  const OdGePoint3d c = evaluate(t, 1, &d1);
  const double r = (c - point).length();
  if (r > tol.equalPoint() && std::fabs((c - point).dotProduct(d1)) > 1e-8 * r * d1.length()) return false;
  pntOnCrv.setCurve(*this);
  pntOnCrv.setParameter(t);
  return true;
}

bool OdGeCurve3d::getTangentPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv, const OdGeTol& tol) const {
  // Solve f(t) = |(C - P) x C'| = 0 through its squared form's gradient,
  // in the curve's plane when it has one.
  OdGePlane pl;
  OdGeVector3d n = OdGeVector3d::kZAxis;
  if (isPlanar(pl, tol)) n = pl.normal();
  double t = pntOnCrv.parameter();
  // g(t) = n . (r x C'); g' = n . (C' x C' + r x C'') = n . (r x C'').
  auto tangentEq = [&n](const OdGeVector3d& r, const OdGeVector3d* d, double& g, double& h) {
    g = n.dotProduct(r.crossProduct(d[0]));
    h = n.dotProduct(r.crossProduct(d[1]));
  };
  if (!newtonFromPoint(*this, point, t, tangentEq)) return false;
  OdGeVector3d d1;
  const OdGePoint3d c = evaluate(t, 1, &d1);
  const OdGeVector3d r = c - point;
  if (r.crossProduct(d1).length() > 1e-8 * std::fmax(r.length() * d1.length(), 1e-300)) return false;
  pntOnCrv.setCurve(*this);
  pntOnCrv.setParameter(t);
  return true;
}

double OdGeCurve3d::distanceTo(const OdGePoint3d& point, const OdGeTol& tol) const {
  return closestPointTo(point, tol).distanceTo(point);
}

double OdGeCurve3d::distanceTo(const OdGeCurve3d& curve, const OdGeTol& tol) const {
  OdGePoint3d other;
  return closestPointTo(curve, other, tol).distanceTo(other);
}

bool OdGeCurve3d::isClosed(const OdGeTol& tol) const {
  OdGePoint3d s, e;
  if (!hasStartPoint(s) || !hasEndPoint(e)) return false;
  return s.isEqualTo(e, tol);
}

bool OdGeCurve3d::isPlanar(OdGePlane& plane, const OdGeTol& tol) const {
  std::vector<OdGePoint3d> pts;
  gek::shapePoints(*this, pts);
  OdGePoint3d o;
  OdGeVector3d dir, n;
  const double t = gek::effTol(tol.equalPoint(), pts.empty() ? 0.0 : gek::magnitudeOf(pts[0]));
  switch (gek::fitShape(pts, t, o, dir, n)) {
    case 0:
      plane.set(o, OdGeVector3d::kZAxis);
      return true;
    case 1:
      plane.set(o, dir.perpVector());
      return true;
    case 2:
      plane.set(o, n);
      return true;
    default:
      return false;
  }
}

bool OdGeCurve3d::isLinear(OdGeLine3d& line, const OdGeTol& tol) const {
  std::vector<OdGePoint3d> pts;
  gek::shapePoints(*this, pts);
  OdGePoint3d o;
  OdGeVector3d dir, n;
  const double t = gek::effTol(tol.equalPoint(), pts.empty() ? 0.0 : gek::magnitudeOf(pts[0]));
  const int k = gek::fitShape(pts, t, o, dir, n);
  if (k != 1) return false;
  line.set(o, dir);
  return true;
}

bool OdGeCurve3d::isCoplanarWith(const OdGeCurve3d& curve, OdGePlane& plane, const OdGeTol& tol) const {
  std::vector<OdGePoint3d> pts;
  gek::shapePoints(*this, pts);
  gek::shapePoints(curve, pts);
  OdGePoint3d o;
  OdGeVector3d dir, n;
  const double t = gek::effTol(tol.equalPoint(), pts.empty() ? 0.0 : gek::magnitudeOf(pts[0]));
  const int k = gek::fitShape(pts, t, o, dir, n);
  if (k == 3) return false;
  plane.set(o, k == 2 ? n : (k == 1 ? dir.perpVector() : OdGeVector3d::kZAxis));
  return true;
}

bool OdGeCurve3d::isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol) const {
  OdGeInterval iv;
  getInterval(iv);
  std::vector<OdGePoint3d> pts;
  switch (type()) {
    case OdGe::kLine3d:
    case OdGe::kRay3d:
      if (!static_cast<const OdGeLinearEnt3d*>(this)->paramVector().isZeroLength(tol)) return false;
      degenerateType = OdGe::kPointEnt3d;
      return true;
    case OdGe::kLineSeg3d:
      if (static_cast<const OdGeLineSeg3d*>(this)->length() > tol.equalPoint()) return false;
      degenerateType = OdGe::kPointEnt3d;
      return true;
    case OdGe::kCircArc3d: {
      const OdGeCircArc3d* a = static_cast<const OdGeCircArc3d*>(this);
      if (a->radius() > tol.equalPoint() && a->radius() * (a->endAng() - a->startAng()) > tol.equalPoint()) return false;
      degenerateType = OdGe::kPointEnt3d;
      return true;
    }
    case OdGe::kEllipArc3d: {
      const OdGeEllipArc3d* a = static_cast<const OdGeEllipArc3d*>(this);
      if (a->majorRadius() <= tol.equalPoint() || a->endAng() - a->startAng() <= 1e-15) {
        degenerateType = OdGe::kPointEnt3d;
        return true;
      }
      if (a->minorRadius() <= tol.equalPoint()) {
        degenerateType = OdGe::kLineSeg3d;
        return true;
      }
      return false;
    }
    default:
      break;
  }
  if (!iv.isBounded()) return false;
  gek::shapePoints(*this, pts);
  OdGePoint3d o;
  OdGeVector3d dir, n;
  const int k = gek::fitShape(pts, tol.equalPoint(), o, dir, n);
  if (k == 0) {
    degenerateType = OdGe::kPointEnt3d;
    return true;
  }
  if (k == 1) {
    // Straight, but a curve that turns back on itself is not one segment;
    // accept when the parameter runs one way along the line.
    double prev = -std::numeric_limits<double>::max();
    for (int i = 0; i <= 32; ++i) {
      const double s = dir.dotProduct(evalPoint(iv.lowerBound() + iv.length() * i / 32) - o);
      if (s < prev - tol.equalPoint()) return false;
      prev = std::fmax(prev, s);
    }
    degenerateType = OdGe::kLineSeg3d;
    return true;
  }
  return false;
}

void OdGeCurve3d::getGeomExtents(OdGeExtents3d& extents) const {
  extents = OdGeExtents3d();
  OdGeInterval iv;
  getInterval(iv);
  if (isKindOf(OdGe::kLinearEnt3d)) {
    const OdGeLinearEnt3d* l = static_cast<const OdGeLinearEnt3d*>(this);
    const double big = 1e20;
    const OdGeVector3d v = l->paramVector();
    const double t0 = iv.isBoundedBelow() ? iv.lowerBound() : -big;
    const double t1 = iv.isBoundedAbove() ? iv.upperBound() : big;
    extents.addPoint(l->pointOnLine() + v * t0);
    extents.addPoint(l->pointOnLine() + v * t1);
    return;
  }
  if (type() == OdGe::kCircArc3d || type() == OdGe::kEllipArc3d) {
    // Along each axis the conic is c + A cos t + B sin t; its extremes are at
    // atan2(B, A) and opposite, where they lie on the arc.
    OdGePoint3d c;
    OdGeVector3d A, B;
    double s0, s1;
    if (type() == OdGe::kCircArc3d) {
      const OdGeCircArc3d* a = static_cast<const OdGeCircArc3d*>(this);
      c = a->center();
      A = a->refVec() * a->radius();
      B = a->normal().crossProduct(a->refVec()) * a->radius();
      s0 = a->startAng();
      s1 = a->endAng();
    } else {
      const OdGeEllipArc3d* a = static_cast<const OdGeEllipArc3d*>(this);
      c = a->center();
      A = a->majorAxis() * a->majorRadius();
      B = a->minorAxis() * a->minorRadius();
      s0 = a->startAng();
      s1 = a->endAng();
    }
    extents.addPoint(evalPoint(s0));
    extents.addPoint(evalPoint(s1));
    for (unsigned i = 0; i < 3; ++i) {
      const double base = std::atan2(B[i], A[i]);
      for (double t : {base, base + OdaPI}) {
        const double tt = gek::normAngle(t, s0);
        if (tt <= s1) extents.addPoint(evalPoint(tt));
      }
    }
    return;
  }
  if (!iv.isBounded()) return;
  std::vector<double> ts;
  gek::breaks(*this, iv.lowerBound(), iv.upperBound(), 16, ts);
  for (double t : ts) extents.addPoint(evalPoint(t));
  // Polish the extreme samples along each axis.
  for (unsigned ax = 0; ax < 3; ++ax) {
    for (int dirn = -1; dirn <= 1; dirn += 2) {
      size_t bi = 0;
      double bv = -std::numeric_limits<double>::max();
      for (size_t i = 0; i < ts.size(); ++i) {
        const double v = dirn * evalPoint(ts[i])[ax];
        if (v > bv) {
          bv = v;
          bi = i;
        }
      }
      double a = ts[bi == 0 ? 0 : bi - 1], b = ts[bi + 1 < ts.size() ? bi + 1 : bi];
      // Golden-section search for the extreme in [a, b].
      const double g = 0.6180339887498949;
      double x1 = b - g * (b - a), x2 = a + g * (b - a);
      for (int it = 0; it < 80 && b - a > 1e-15 * std::fmax(1.0, std::fabs(a)); ++it) {
        if (dirn * evalPoint(x1)[ax] > dirn * evalPoint(x2)[ax]) {
          b = x2;
          x2 = x1;
          x1 = b - g * (b - a);
        } else {
          a = x1;
          x1 = x2;
          x2 = a + g * (b - a);
        }
      }
      extents.addPoint(evalPoint((a + b) / 2));
    }
  }
}

void OdGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint3dArray& pointArray,
                                  OdGeDoubleArray& paramArray, bool) const {
  std::vector<double> ts;
  gek::sample(*this, fromParam, toParam, approxEps, ts);
  pointArray.clear();
  paramArray.clear();
  for (double t : ts) {
    pointArray.append(evalPoint(t));
    paramArray.append(t);
  }
}

void OdGeCurve3d::getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const {
  OdGeDoubleArray params;
  getSamplePoints(numSample, pointArray, params);
}

void OdGeCurve3d::getSamplePoints(int numSample, OdGePoint3dArray& pointArray, OdGeDoubleArray& paramArray) const {
  pointArray.clear();
  paramArray.clear();
  if (numSample <= 0) return;
  double lo, hi;
  gek::workRange(*this, nullptr, lo, hi);
  for (int i = 0; i < numSample; ++i) {
    const double t = numSample == 1 ? lo : lo + (hi - lo) * i / (numSample - 1);
    pointArray.append(evalPoint(t));
    paramArray.append(t);
  }
}

void OdGeCurve3d::getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  OdGeInterval iv;
  getInterval(iv);
  const double eps = 1e-12 * std::fmax(1.0, std::fabs(param));
  const double lo = iv.isBoundedBelow() ? iv.lowerBound() : -std::numeric_limits<double>::infinity();
  const double hi = iv.isBoundedAbove() ? iv.upperBound() : std::numeric_limits<double>::infinity();
  if (param > lo + eps) piece1 = subCurve(lo, std::min(param, hi));
  if (param < hi - eps) piece2 = subCurve(std::max(param, lo), hi);
}

OdGeCurve3d* OdGeCurve3d::subCurve(double fromParam, double toParam) const {
  if (fromParam > toParam) std::swap(fromParam, toParam);
  const bool infLo = std::isinf(fromParam), infHi = std::isinf(toParam);
  switch (type()) {
    case OdGe::kLine3d:
    case OdGe::kRay3d:
    case OdGe::kLineSeg3d: {
      const OdGeLinearEnt3d* l = static_cast<const OdGeLinearEnt3d*>(this);
      const OdGePoint3d p = l->pointOnLine();
      const OdGeVector3d v = l->paramVector();
      if (infLo && infHi) return new OdGeLine3d(p, v);
      if (infHi) return new OdGeRay3d(p + v * fromParam, v);
      if (infLo) return new OdGeRay3d(p + v * toParam, -v);
      return new OdGeLineSeg3d(p + v * fromParam, p + v * toParam);
    }
    case OdGe::kCircArc3d:
    case OdGe::kEllipArc3d:
    case OdGe::kNurbCurve3d: {
      OdGeCurve3d* c = static_cast<OdGeCurve3d*>(copy());
      c->setInterval(OdGeInterval(fromParam, toParam));
      return c;
    }
    case OdGe::kCompositeCrv3d: {
      const OdGeCompositeCurve3d* cc = static_cast<const OdGeCompositeCurve3d*>(this);
      OdGeCurve3dPtrArray parts;
      OdIntArray own;
      for (int i = 0; i < cc->numCurves(); ++i) {
        OdGeInterval iv;
        cc->curveAt(i)->getInterval(iv);
        const double g0 = cc->localToGlobalParam(iv.lowerBound(), i);
        const double g1 = cc->localToGlobalParam(iv.upperBound(), i);
        const double a = std::max(g0, fromParam), b = std::min(g1, toParam);
        if (b - a <= 1e-12 * std::fmax(1.0, std::fabs(a))) continue;
        OdGeCurve3d* part = cc->curveAt(i)->subCurve(iv.lowerBound() + (a - g0), iv.lowerBound() + (b - g0));
        if (part) {
          parts.append(part);
          own.append(1);
        }
      }
      if (parts.isEmpty()) return nullptr;
      return new OdGeCompositeCurve3d(parts, own);
    }
    case OdGe::kPolyline3d: {
      const OdGePolyline3d* pl = static_cast<const OdGePolyline3d*>(this);
      OdGePoint3dArray pts;
      OdGeDoubleArray bul;
      const int n = pl->numSegments();
      if (n == 0) return nullptr;
      const int i0 = std::max(0, std::min(n - 1, int(std::floor(fromParam))));
      const int i1 = std::max(0, std::min(n - 1, int(std::ceil(toParam)) - 1));
      for (int i = i0; i <= i1; ++i) {
        const double a = std::max(fromParam, double(i)), b = std::min(toParam, double(i + 1));
        if (b < a) continue;
        const double bu = pl->bulgeAt(i);
        pts.append(evalPoint(a));
        // A partial arc keeps its curvature: the bulge of the covered angle.
        bul.append(pl->isArcSegment(i) ? std::tan(std::atan(bu) * (b - a)) : 0.0);
      }
      pts.append(evalPoint(toParam));
      bul.append(0.0);
      OdGePolyline3d* r = new OdGePolyline3d();
      r->setFitData(pts, pl->hasBulges() ? bul : OdGeDoubleArray(), pl->normal(), false);
      return r;
    }
    default:
      return nullptr;
  }
}

OdGeNurbCurve3d* OdGeCurve3d::toNurbs() const {
  switch (type()) {
    case OdGe::kLineSeg3d:
      return new OdGeNurbCurve3d(*static_cast<const OdGeLineSeg3d*>(this));
    case OdGe::kCircArc3d:
      return new OdGeNurbCurve3d(OdGeEllipArc3d(*static_cast<const OdGeCircArc3d*>(this)));
    case OdGe::kEllipArc3d:
      return new OdGeNurbCurve3d(*static_cast<const OdGeEllipArc3d*>(this));
    case OdGe::kNurbCurve3d:
      return new OdGeNurbCurve3d(*static_cast<const OdGeNurbCurve3d*>(this));
    case OdGe::kCompositeCrv3d:
    case OdGe::kPolyline3d: {
      std::unique_ptr<OdGeNurbCurve3d> acc;
      auto add = [&acc](const OdGeCurve3d& piece) {
        std::unique_ptr<OdGeNurbCurve3d> n(piece.toNurbs());
        if (!n) return false;
        if (!acc) acc = std::move(n);
        else acc->joinWith(*n);
        return true;
      };
      if (type() == OdGe::kCompositeCrv3d) {
        const OdGeCompositeCurve3d* cc = static_cast<const OdGeCompositeCurve3d*>(this);
        for (int i = 0; i < cc->numCurves(); ++i)
          if (!add(*cc->curveAt(i))) return nullptr;
      } else {
        const OdGePolyline3d* pl = static_cast<const OdGePolyline3d*>(this);
        for (int i = 0; i < pl->numSegments(); ++i) {
          std::unique_ptr<OdGeCurve3d> s(pl->segmentAt(i));
          if (s && !add(*s)) return nullptr;
        }
      }
      return acc.release();
    }
    default:
      return nullptr;
  }
}

// ---------------------------------------------------------------- point on curve

OdGePoint3d OdGePointOnCurve3d::point() const { return m_curve ? m_curve->evalPoint(m_param) : OdGePoint3d(); }

OdGeVector3d OdGePointOnCurve3d::deriv(int order) const {
  if (!m_curve || order < 1 || order > 2) return OdGeVector3d();
  OdGeVector3d d[2];
  m_curve->evaluate(m_param, order, d);
  return d[order - 1];
}
