#include "GeIntersect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GeCircArc3d.h"
#include "GeEllipArc3d.h"
#include "GeExtents3d.h"
#include "GeKernel.h"
#include "GeLine3d.h"
#include "GeLinearEnt3d.h"
#include "GePlane.h"

namespace gei {
namespace {

using Pt = OdGeCurveCurveInt3d::Point;
using Ov = OdGeCurveCurveInt3d::Overlap;

struct Side {
  const OdGeCurve3d* c;
  double lo, hi;        // working range
  bool boundedLo, boundedHi;
};

struct Cand {
  double t1, t2;
};

double clampTo(double t, const Side& s) { return std::min(std::max(t, s.lo), s.hi); }

// Whether the parameter lies in the side's range, with a slack given as a
// distance along the curve near t.
bool inRange(const Side& s, double t, double slackDist) {
  OdGeVector3d d;
  s.c->evaluate(t, 1, &d);
  const double sp = d.length();
  const double slack = sp > 0.0 ? slackDist / sp : 0.0;
  return t >= s.lo - slack && t <= s.hi + slack;
}

// ---------------------------------------------------------------- analytic

void lineLine(const OdGeLinearEnt3d& a, const OdGeLinearEnt3d& b, double tol, std::vector<Cand>& out) {
  const OdGeVector3d u = a.paramVector(), v = b.paramVector();
  // Cross products rather than the normal equations: nearly parallel lines
  // keep their (small) angle exactly.
  const OdGeVector3d uv = u.crossProduct(v);
  const double den = uv.lengthSqrd();
  if (den <= 1e-32 * u.lengthSqrd() * v.lengthSqrd()) return;  // parallel: overlaps are found elsewhere
  const OdGeVector3d w = b.pointOnLine() - a.pointOnLine();
  const double s = w.crossProduct(v).dotProduct(uv) / den;
  const double t = w.crossProduct(u).dotProduct(uv) / den;
  const OdGePoint3d p1 = a.pointOnLine() + u * s, p2 = b.pointOnLine() + v * t;
  if (p1.distanceTo(p2) > tol) return;
  out.push_back({s, t});
}

// Line against the full circle or ellipse c + A cos t + B sin t; results
// as (conic parameter, line parameter).
void lineConic(const OdGeLinearEnt3d& l, const OdGePoint3d& c, const OdGeVector3d& A, const OdGeVector3d& B,
               double tol, std::vector<Cand>& out, bool& tangentHint) {
  tangentHint = false;
  const OdGeVector3d n = A.crossProduct(B);
  const double nl = n.length();
  if (nl <= 0.0) return;
  const OdGeVector3d N = n / nl;
  const OdGeVector3d v = l.paramVector();
  const OdGePoint3d p0 = l.pointOnLine();
  const double vn = v.dotProduct(N);
  const double off0 = (p0 - c).dotProduct(N);
  const double a2 = A.lengthSqrd(), b2 = B.lengthSqrd();
  const bool inPlane = std::fabs(vn) * std::sqrt(1.0 / v.lengthSqrd()) <= 1e-12 &&
                       std::fabs(off0) <= tol;
  if (!inPlane) {
    if (std::fabs(vn) <= 1e-300) return;
    const double t = -off0 / vn;
    const OdGePoint3d p = p0 + v * t;
    // Conic coordinates of the point.
    const OdGeVector3d w = p - c;
    const double x = w.dotProduct(A) / a2, y = w.dotProduct(B) / b2;
    const double ang = std::atan2(y, x);
    const OdGePoint3d q = c + A * std::cos(ang) + B * std::sin(ang);
    if (q.distanceTo(p) <= tol) out.push_back({ang, t});
    return;
  }
  // In the plane: coordinates along the (orthogonal) axes, scaled so the
  // conic is the unit circle.
  const OdGeVector3d w = p0 - c;
  const double x0 = w.dotProduct(A) / a2, y0 = w.dotProduct(B) / b2;
  const double dx = v.dotProduct(A) / a2, dy = v.dotProduct(B) / b2;
  // |(x0 + t dx, y0 + t dy)| = 1
  const double qa = dx * dx + dy * dy, qb = 2 * (x0 * dx + y0 * dy);
  if (qa <= 0.0) return;
  const double tm = -qb / (2 * qa);  // foot of the perpendicular (in scaled space)
  const double xm = x0 + tm * dx, ym = y0 + tm * dy;
  const double rm = std::hypot(xm, ym);  // < 1 means the line cuts the conic
  // Distance of the foot from the conic in real units (along the normal
  // direction, approximately for ellipses).
  const double angm = std::atan2(ym, xm);
  const OdGePoint3d footReal = p0 + v * tm;
  const OdGePoint3d onConic = c + A * std::cos(angm) + B * std::sin(angm);
  const double gap = footReal.distanceTo(onConic);
  if (gap <= tol) {
    // Touching (or cutting by less than the tolerance): one tangent point.
    tangentHint = true;
    out.push_back({angm, tm});
    return;
  }
  if (rm > 1.0) return;
  const double disc = std::sqrt(std::max(0.0, 1.0 - rm * rm)) / std::sqrt(qa);
  for (double t : {tm - disc, tm + disc}) {
    const double x = x0 + t * dx, y = y0 + t * dy;
    out.push_back({std::atan2(y, x), t});
  }
}

// Coplanar circles (full); results as (param on 1, param on 2) angles.
void circleCircle(const OdGeCircArc3d& a, const OdGeCircArc3d& b, double tol, std::vector<Cand>& out,
                  bool& tangentHint) {
  tangentHint = false;
  const OdGeVector3d n1 = a.normal(), n2 = b.normal();
  const OdGeVector3d dc = b.center() - a.center();
  const bool coplanar = n1.isParallelTo(n2, OdGeTol(1e-12)) && std::fabs(dc.dotProduct(n1)) <= tol;
  if (!coplanar) {
    // Where the planes meet: a line; intersect it with both circles.
    OdGePlane p1, p2;
    a.getPlane(p1);
    b.getPlane(p2);
    if (n1.isParallelTo(n2, OdGeTol(1e-12))) return;
    OdGeLine3d line;
    if (!p1.intersectWith(p2, line)) return;
    std::vector<Cand> ca, cb;
    bool th;
    const OdGeVector3d A1 = a.refVec() * a.radius(), B1 = n1.crossProduct(a.refVec()) * a.radius();
    const OdGeVector3d A2 = b.refVec() * b.radius(), B2 = n2.crossProduct(b.refVec()) * b.radius();
    lineConic(line, a.center(), A1, B1, tol, ca, th);
    lineConic(line, b.center(), A2, B2, tol, cb, th);
    for (const Cand& x : ca)
      for (const Cand& y : cb) {
        const OdGePoint3d pa = line.evalPoint(x.t2), pb = line.evalPoint(y.t2);
        if (pa.distanceTo(pb) <= tol) out.push_back({x.t1, y.t1});
      }
    return;
  }
  const double d = dc.length(), r1 = a.radius(), r2 = b.radius();
  if (d <= tol && std::fabs(r1 - r2) <= tol) return;  // same circle: an overlap
  if (d <= tol) return;                                 // concentric
  const OdGeVector3d u = dc / d;
  const OdGeVector3d perp = n1.crossProduct(u);
  auto angles = [&](const OdGePoint3d& p) {
    const double t1 = a.refVec().angleTo(p - a.center(), a.normal());
    const double t2 = b.refVec().angleTo(p - b.center(), b.normal());
    out.push_back({t1, t2});
  };
  if (std::fabs(d - (r1 + r2)) <= tol) {
    tangentHint = true;
    angles(a.center() + u * (r1 + (d - r1 - r2) / 2));
    return;
  }
  if (std::fabs(d - std::fabs(r1 - r2)) <= tol) {
    tangentHint = true;
    const double s = r1 >= r2 ? 1.0 : -1.0;
    angles(a.center() + u * (s * r1));
    return;
  }
  if (d > r1 + r2 || d < std::fabs(r1 - r2)) return;
  const double x = (d * d + r1 * r1 - r2 * r2) / (2 * d);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - x * x));
  angles(a.center() + u * x + perp * h);
  angles(a.center() + u * x - perp * h);
}

// ---------------------------------------------------------------- numeric

bool newton(const Side& s1, const Side& s2, double& t1, double& t2, double tol) {
  OdGeVector3d d1, d2;
  double lambda = 0.0;
  double best = std::numeric_limits<double>::max(), b1 = t1, b2 = t2;
  for (int it = 0; it < 120; ++it) {
    const OdGePoint3d p = s1.c->evaluate(t1, 1, &d1);
    const OdGePoint3d q = s2.c->evaluate(t2, 1, &d2);
    const OdGeVector3d f = p - q;
    const double fl = f.length();
    if (fl < best) {
      best = fl;
      b1 = t1;
      b2 = t2;
    }
    if (fl == 0.0) break;
    // Gauss-Newton on |C1(t1) - C2(t2)|^2 with a little damping.
    const double a = d1.dotProduct(d1), b = -d1.dotProduct(d2), c = d2.dotProduct(d2);
    const double g1 = d1.dotProduct(f), g2 = -d2.dotProduct(f);
    const double damp = lambda * (a + c) + 1e-300;
    const double A = a + damp, C = c + damp;
    const double det = A * C - b * b;
    if (!(std::fabs(det) > 0.0)) break;
    const double dt1 = -(C * g1 - b * g2) / det;
    const double dt2 = -(A * g2 - b * g1) / det;
    const double n1 = clampTo(t1 + dt1, s1), n2 = clampTo(t2 + dt2, s2);
    const double step = std::fabs(n1 - t1) + std::fabs(n2 - t2);
    // Near-tangent contacts make the system nearly singular: damp then.
    lambda = (det <= 1e-12 * A * C) ? 1e-9 : 0.0;
    t1 = n1;
    t2 = n2;
    if (step <= 1e-16 * (1.0 + std::fabs(t1) + std::fabs(t2))) break;
  }
  t1 = b1;
  t2 = b2;
  return best <= tol;
}

struct Span {
  double a, b;
  OdGeExtents3d box;
};

void spans(const Side& s, double eps, std::vector<Span>& out) {
  std::vector<double> ts;
  gek::sample(*s.c, s.lo, s.hi, eps, ts);
  if (ts.size() < 2) ts = {s.lo, s.hi};
  // Conics and splines: make sure no span turns too far, so chord boxes
  // with the deviation margin contain the curve.
  OdGePoint3d prev = s.c->evalPoint(ts[0]);
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    const OdGePoint3d next = s.c->evalPoint(ts[i + 1]);
    const OdGePoint3d mid = s.c->evalPoint((ts[i] + ts[i + 1]) / 2);
    Span sp{ts[i], ts[i + 1], OdGeExtents3d()};
    sp.box.addPoint(prev).addPoint(next).addPoint(mid);
    out.push_back(sp);
    prev = next;
  }
}

void generic(const Side& s1, const Side& s2, double tol, std::vector<Cand>& out) {
  OdGeExtents3d e1, e2;
  for (double t : {s1.lo, (s1.lo + s1.hi) / 2, s1.hi}) e1.addPoint(s1.c->evalPoint(t));
  for (double t : {s2.lo, (s2.lo + s2.hi) / 2, s2.hi}) e2.addPoint(s2.c->evalPoint(t));
  const double size = std::fmax(e1.diagonal().length(), e2.diagonal().length());
  const double eps = std::fmax(size * 2e-3, tol);
  std::vector<Span> a, b;
  spans(s1, eps, a);
  spans(s2, eps, b);
  const double pad = eps * 2 + tol;
  const OdGeVector3d padv(pad, pad, pad);
  for (Span& sp : a) sp.box.set(sp.box.minPoint() - padv, sp.box.maxPoint() + padv);
  std::sort(b.begin(), b.end(), [](const Span& x, const Span& y) { return x.box.minPoint().x < y.box.minPoint().x; });
  std::vector<double> maxMinX;  // prefix not needed: scan with early exit on min x
  for (const Span& sa : a) {
    for (const Span& sb : b) {
      if (sb.box.minPoint().x > sa.box.maxPoint().x) break;
      if (sb.box.maxPoint().x < sa.box.minPoint().x) continue;
      if (sa.box.isDisjoint(sb.box, OdGeTol(0.0))) continue;
      // Seed: closest points of the two chords.
      const OdGePoint3d p0 = s1.c->evalPoint(sa.a), p1 = s1.c->evalPoint(sa.b);
      const OdGePoint3d q0 = s2.c->evalPoint(sb.a), q1 = s2.c->evalPoint(sb.b);
      const OdGeVector3d u = p1 - p0, v = q1 - q0, w = p0 - q0;
      const double A = u.dotProduct(u), B = u.dotProduct(v), C = v.dotProduct(v), D = u.dotProduct(w),
                   E = v.dotProduct(w);
      const double den = A * C - B * B;
      double s = 0.5, t = 0.5;
      if (den > 1e-14 * A * C) {
        s = std::min(1.0, std::max(0.0, (B * E - C * D) / den));
        t = std::min(1.0, std::max(0.0, (A * E - B * D) / den));
      }
      double t1 = sa.a + (sa.b - sa.a) * s, t2 = sb.a + (sb.b - sb.a) * t;
      if (newton(s1, s2, t1, t2, tol)) out.push_back({t1, t2});
    }
  }
}

// ---------------------------------------------------------------- overlaps

bool onOther(const OdGeCurve3d& c, const Side& s, const OdGePoint3d& p, double tol, double& t) {
  t = c.paramOf(p);
  if (t < s.lo || t > s.hi) {
    // The nearest point may lie outside the working range of an unbounded
    // or restricted curve: clamp and test the distance there.
    t = clampTo(t, s);
  }
  return c.evalPoint(t).distanceTo(p) <= tol;
}

void findOverlaps(const Side& s1, const Side& s2, double tol, std::vector<Ov>& out) {
  // Parameters on curve 1 where one of the curves has an end on the other.
  std::vector<double> cut;
  double t;
  for (double e : {s1.lo, s1.hi}) {
    const OdGePoint3d p = s1.c->evalPoint(e);
    if (onOther(*s2.c, s2, p, tol, t)) cut.push_back(e);
  }
  for (double e : {s2.lo, s2.hi}) {
    const OdGePoint3d p = s2.c->evalPoint(e);
    if (onOther(*s1.c, s1, p, tol, t)) cut.push_back(t);
  }
  // Joints of chains end overlaps too.
  for (const Side* sd : {&s1, &s2}) {
    const OdGe::EntityId k = sd->c->type();
    if (k != OdGe::kCompositeCrv3d && k != OdGe::kPolyline3d) continue;
    std::vector<double> br;
    gek::breaks(*sd->c, sd->lo, sd->hi, 1, br);
    for (double b : br) {
      const OdGePoint3d p = sd->c->evalPoint(b);
      if (sd == &s1) {
        if (onOther(*s2.c, s2, p, tol, t)) cut.push_back(b);
      } else if (onOther(*s1.c, s1, p, tol, t)) {
        cut.push_back(t);
      }
    }
  }
  if (cut.size() < 2) return;
  std::sort(cut.begin(), cut.end());
  std::vector<std::pair<double, double>> pieces;
  for (size_t i = 0; i + 1 < cut.size(); ++i) {
    const double a = cut[i], b = cut[i + 1];
    if (s1.c->length(a, b) <= tol) continue;
    bool all = true;
    for (int k = 1; k <= 5 && all; ++k) {
      const OdGePoint3d p = s1.c->evalPoint(a + (b - a) * k / 6.0);
      double u;
      all = onOther(*s2.c, s2, p, tol, u);
    }
    if (!all) continue;
    if (!pieces.empty() && std::fabs(pieces.back().second - a) <= 1e-12 * (1.0 + std::fabs(a)))
      pieces.back().second = b;
    else
      pieces.push_back({a, b});
  }
  double period2 = 0.0;
  const bool per2 = s2.c->isPeriodic(period2);
  for (const auto& pc : pieces) {
    // Matching range on curve 2, followed along the piece so that a range
    // crossing the seam of a closed curve stays in one piece.
    std::vector<double> u;
    for (int k = 0; k <= 8; ++k) {
      const OdGePoint3d p = s1.c->evalPoint(pc.first + (pc.second - pc.first) * k / 8.0);
      double v = s2.c->paramOf(p);
      if (!u.empty() && per2 && period2 > 0.0) {
        while (v - u.back() > period2 / 2) v -= period2;
        while (u.back() - v > period2 / 2) v += period2;
      }
      u.push_back(v);
    }
    double lo = *std::min_element(u.begin(), u.end()), hi = *std::max_element(u.begin(), u.end());
    if (per2 && period2 > 0.0 && lo < s2.lo - 1e-9) {
      lo += period2;
      hi += period2;
    }
    Ov o;
    o.range1.set(pc.first, pc.second);
    o.range2.set(lo, hi);
    o.sameDirection = u.back() >= u.front();
    out.push_back(o);
  }
}

void classify(const Side& s1, const Side& s2, const OdGeVector3d& planeNormal, double tol, Pt& p) {
  OdGeVector3d d1, d2;
  const OdGePoint3d c1 = s1.c->evaluate(p.param1, 1, &d1);
  s2.c->evaluate(p.param2, 1, &d2);
  const double l1 = d1.length(), l2 = d2.length();
  const double sinA = (l1 > 0 && l2 > 0) ? d1.crossProduct(d2).length() / (l1 * l2) : 1.0;
  OdGeVector3d n = planeNormal;
  if (n.isZeroLength(OdGeTol(0.0))) {
    OdGePlane pl;
    if (s1.c->isCoplanarWith(*s2.c, pl, OdGeTol(std::fmax(tol, 1e-9)))) n = pl.normal();
    else n = d1.crossProduct(d2);
  }
  n = n.normal(OdGeTol(0.0));
  // Side of curve 2 relative to curve 1 a little before and after.
  auto side = [&](const Side& a, double ta, const Side& b, double tb, double dir) {
    OdGeVector3d da;
    const OdGePoint3d pa = a.c->evaluate(ta, 1, &da);
    OdGeVector3d db;
    b.c->evaluate(tb, 1, &db);
    const double sp = db.length();
    double h = sp > 0 ? std::fmax(tol * 1e3, 1e-7 * (1.0 + gek::magnitudeOf(pa))) / sp : 1e-6;
    double tt = tb + dir * h;
    double period = 0.0;
    if ((tt < b.lo || tt > b.hi) && b.c->isPeriodic(period) && period > 0.0) tt += tt < b.lo ? period : -period;
    tt = std::min(std::max(tt, b.lo), b.hi);
    const OdGePoint3d q = b.c->evalPoint(tt);
    // Side of q seen from the nearest point of curve a (not its tangent
    // line, which a touching curve may cross).
    gek::Eval ea;
    ea.curve = a.c;
    ea.lo = a.lo;
    ea.hi = a.hi;
    const double ta2 = gek::polishClosest(ea, q, ta, a.lo, a.hi);
    OdGeVector3d da2;
    const OdGePoint3d pa2 = a.c->evaluate(ta2, 1, &da2);
    (void)pa;
    const double v = n.dotProduct(da2.crossProduct(q - pa2));
    if (std::fabs(v) <= 1e-300 || std::fabs(tt - tb) <= 0.0) return 0;
    return v > 0 ? 1 : -1;  // left of a
  };
  const int before = side(s1, p.param1, s2, p.param2, -1.0), after = side(s1, p.param1, s2, p.param2, 1.0);
  const bool touching = before != 0 && before == after;
  p.tangential = sinA <= 1e-6 || (sinA <= 1e-3 && touching);
  auto cfg = [](int b, int a) {
    if (b > 0 && a < 0) return OdGe::kLeftRight;
    if (b < 0 && a > 0) return OdGe::kRightLeft;
    if (b > 0 && a > 0) return OdGe::kLeftLeft;
    if (b < 0 && a < 0) return OdGe::kRightRight;
    if (b == 0 && a > 0) return OdGe::kPointLeft;
    if (b == 0 && a < 0) return OdGe::kPointRight;
    return OdGe::kUnknown;
  };
  p.config2wrt1 = cfg(before, after);
  const int b1 = side(s2, p.param2, s1, p.param1, -1.0), a1 = side(s2, p.param2, s1, p.param1, 1.0);
  p.config1wrt2 = cfg(b1, a1);
  p.tol = c1.distanceTo(s2.c->evalPoint(p.param2));
}

Side makeSide(const OdGeCurve3d& c, const OdGeInterval* range, const OdGePoint3d* focus) {
  Side s{&c, 0.0, 0.0, true, true};
  double lo, hi;
  gek::workRange(c, focus, lo, hi);
  OdGeInterval iv;
  c.getInterval(iv);
  s.boundedLo = iv.isBoundedBelow();
  s.boundedHi = iv.isBoundedAbove();
  if (range) {
    if (range->isBoundedBelow()) {
      lo = std::max(lo, range->lowerBound());
      s.boundedLo = true;
    }
    if (range->isBoundedAbove()) {
      hi = std::min(hi, range->upperBound());
      s.boundedHi = true;
    }
  }
  s.lo = lo;
  s.hi = hi;
  return s;
}

// Maps an angle found on a full conic into the side's range; false when
// it misses the range by more than the slack.
bool angleInto(const Side& s, double& ang, double slackDist) {
  double a = gek::normAngle(ang, s.lo);
  if (a > s.hi && a - Oda2PI >= s.lo - 1.0) {
    // Also consider the value one turn lower and the range's own ends.
    const double below = a - Oda2PI;
    if (std::fabs(below - s.lo) < std::fabs(a - s.hi)) a = below;
  }
  if (!inRange(s, a, slackDist)) return false;
  ang = std::min(std::max(a, s.lo), s.hi);
  return true;
}

bool lineInto(const Side& s, double& t, double slackDist) {
  if (!inRange(s, t, slackDist)) return false;
  t = std::min(std::max(t, s.lo), s.hi);
  return true;
}

// ---------------------------------------------------------------- closed forms

bool isLinear(OdGe::EntityId k) { return k == OdGe::kLineSeg3d || k == OdGe::kRay3d || k == OdGe::kLine3d; }

// The side of a curve over its own parameters: its interval, narrowed by a
// range asked for; unbounded ends stay infinite.
Side exactSide(const OdGeCurve3d& c, const OdGeInterval* range) {
  OdGeInterval iv;
  c.getInterval(iv);
  Side s{&c, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), iv.isBoundedBelow(),
         iv.isBoundedAbove()};
  if (iv.isBoundedBelow()) s.lo = iv.lowerBound();
  if (iv.isBoundedAbove()) s.hi = iv.upperBound();
  if (range && range->isBoundedBelow()) {
    s.lo = std::max(s.lo, range->lowerBound());
    s.boundedLo = true;
  }
  if (range && range->isBoundedAbove()) {
    s.hi = std::min(s.hi, range->upperBound());
    s.boundedHi = true;
  }
  return s;
}

OdGePoint3d anchorOf(const OdGeCurve3d& c) {
  if (isLinear(c.type())) return static_cast<const OdGeLinearEnt3d&>(c).pointOnLine();
  return c.evalPoint(static_cast<const OdGeCircArc3d&>(c).startAng());
}

// Lines, rays, segments and circular arcs against each other, in closed
// form: the candidates of the analytic solvers, and the sides each curve
// crosses to read off the tangents. Touching contacts, lines on one line
// and arcs on one circle are left to the general path (false).
bool closedForm(const OdGeCurve3d& c1, const OdGeCurve3d& c2, const OdGeInterval* range1, const OdGeInterval* range2,
                const OdGeVector3d& planeNormal, const OdGeTol& tolIn, std::vector<Pt>& points) {
  const OdGe::EntityId k1 = c1.type(), k2 = c2.type();
  const bool lin1 = isLinear(k1), lin2 = isLinear(k2);
  if (!(lin1 || k1 == OdGe::kCircArc3d) || !(lin2 || k2 == OdGe::kCircArc3d)) return false;
  const Side s1 = exactSide(c1, range1), s2 = exactSide(c2, range2);
  if (s1.hi < s1.lo || s2.hi < s2.lo) return false;
  const double mag = std::fmax(gek::magnitudeOf(anchorOf(c1)), gek::magnitudeOf(anchorOf(c2)));
  const double tol = gek::effTol(tolIn.equalPoint(), mag);
  std::vector<Cand> cands;
  bool tangentHint = false;
  if (lin1 && lin2) {
    const OdGeLinearEnt3d& a = static_cast<const OdGeLinearEnt3d&>(c1);
    const OdGeLinearEnt3d& b = static_cast<const OdGeLinearEnt3d&>(c2);
    const OdGeVector3d u = a.paramVector(), v = b.paramVector();
    if (u.isZeroLength(OdGeTol(0.0)) || v.isZeroLength(OdGeTol(0.0))) return false;
    // Nearly parallel lines meet at a glancing angle or lie on one line.
    if (u.crossProduct(v).length() <= 1e-3 * u.length() * v.length()) return false;
    lineLine(a, b, tol, cands);
    for (Cand& c : cands)
      if (!lineInto(s1, c.t1, tol) || !lineInto(s2, c.t2, tol)) c.t1 = std::numeric_limits<double>::quiet_NaN();
  } else if (lin1 != lin2) {
    const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(lin1 ? c1 : c2);
    const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(lin1 ? c2 : c1);
    if (l.paramVector().isZeroLength(OdGeTol(0.0)) || !(arc.radius() > tol)) return false;
    const OdGeVector3d A = arc.refVec() * arc.radius(), B = arc.normal().crossProduct(arc.refVec()) * arc.radius();
    std::vector<Cand> raw;
    lineConic(l, arc.center(), A, B, tol, raw, tangentHint);
    if (tangentHint) return false;
    const Side& sl = lin1 ? s1 : s2;
    const Side& sc = lin1 ? s2 : s1;
    for (Cand c : raw) {
      double ang = c.t1, t = c.t2;
      if (!angleInto(sc, ang, tol) || !lineInto(sl, t, tol)) continue;
      cands.push_back(lin1 ? Cand{t, ang} : Cand{ang, t});
    }
  } else {
    const OdGeCircArc3d& a = static_cast<const OdGeCircArc3d&>(c1);
    const OdGeCircArc3d& b = static_cast<const OdGeCircArc3d&>(c2);
    if (!(a.radius() > tol) || !(b.radius() > tol)) return false;
    // Arcs of one circle overlap: the general path finds their ranges.
    if (a.center().distanceTo(b.center()) <= tol && std::fabs(a.radius() - b.radius()) <= tol &&
        a.normal().isParallelTo(b.normal(), OdGeTol(1e-12)))
      return false;
    std::vector<Cand> raw;
    circleCircle(a, b, tol, raw, tangentHint);
    if (tangentHint) return false;
    for (Cand c : raw)
      if (angleInto(s1, c.t1, tol) && angleInto(s2, c.t2, tol)) cands.push_back(c);
  }
  // The normal the sides are seen along: the one given, else the arc's, else
  // the one both lines lie across.
  OdGeVector3d n = planeNormal;
  if (n.isZeroLength(OdGeTol(0.0))) {
    if (k1 == OdGe::kCircArc3d) n = static_cast<const OdGeCircArc3d&>(c1).normal();
    else if (k2 == OdGe::kCircArc3d) n = static_cast<const OdGeCircArc3d&>(c2).normal();
  }
  double period = 0.0;
  const bool closed1 = c1.isPeriodic(period), closed2 = c2.isPeriodic(period);
  std::vector<Pt> pts;
  for (const Cand& c : cands) {
    if (std::isnan(c.t1)) continue;
    OdGeVector3d d1, d2;
    const OdGePoint3d a = c1.evaluate(c.t1, 1, &d1), b = c2.evaluate(c.t2, 1, &d2);
    const double dist = a.distanceTo(b);
    if (dist > tol * 4) continue;
    const OdGeVector3d cross = d1.crossProduct(d2);
    const double l1 = d1.length(), l2 = d2.length();
    // Crossing at a small angle: a touching contact for the general path.
    if (!(l1 > 0.0 && l2 > 0.0) || cross.length() <= 1e-3 * l1 * l2) return false;
    Pt p;
    p.param1 = c.t1;
    p.param2 = c.t2;
    p.point = a + (b - a) * 0.5;
    p.tol = dist;
    p.tangential = false;
    const OdGeVector3d nn = n.isZeroLength(OdGeTol(0.0)) ? cross : n;
    const int sgn = nn.dotProduct(cross) > 0.0 ? 1 : -1;
    // Sides before and after the contact: nothing where a curve ends there.
    const bool end1Lo = !closed1 && s1.boundedLo && c.t1 <= s1.lo, end1Hi = !closed1 && s1.boundedHi && c.t1 >= s1.hi;
    const bool end2Lo = !closed2 && s2.boundedLo && c.t2 <= s2.lo, end2Hi = !closed2 && s2.boundedHi && c.t2 >= s2.hi;
    auto cfg = [](int b, int a) {
      if (b > 0 && a < 0) return OdGe::kLeftRight;
      if (b < 0 && a > 0) return OdGe::kRightLeft;
      if (b == 0 && a > 0) return OdGe::kPointLeft;
      if (b == 0 && a < 0) return OdGe::kPointRight;
      return OdGe::kUnknown;
    };
    p.config2wrt1 = cfg(end2Lo ? 0 : -sgn, end2Hi ? 0 : sgn);
    p.config1wrt2 = cfg(end1Lo ? 0 : sgn, end1Hi ? 0 : -sgn);
    bool merged = false;
    for (Pt& q : pts)
      if (q.point.distanceTo(p.point) <= tol * 2) {
        if (p.tol < q.tol) q = p;
        merged = true;
        break;
      }
    if (!merged) pts.push_back(p);
  }
  points.swap(pts);
  std::sort(points.begin(), points.end(), [](const Pt& a, const Pt& b) { return a.param1 < b.param1; });
  return true;
}

}  // namespace

void intersect(const OdGeCurve3d& c1, const OdGeCurve3d& c2, const OdGeInterval* range1, const OdGeInterval* range2,
               const OdGeVector3d& planeNormal, const OdGeTol& tolIn, std::vector<Pt>& points, std::vector<Ov>& ovl) {
  points.clear();
  ovl.clear();
  if (closedForm(c1, c2, range1, range2, planeNormal, tolIn, points)) return;
  points.clear();
  // Unbounded curves are worked on a span around the other curve.
  OdGeExtents3d e1, e2;
  OdGeInterval iv1, iv2;
  c1.getInterval(iv1);
  c2.getInterval(iv2);
  if (iv1.isBounded()) c1.getGeomExtents(e1);
  if (iv2.isBounded()) c2.getGeomExtents(e2);
  const OdGePoint3d f1 = e2.isValidExtents() ? e2.center() : OdGePoint3d::kOrigin;
  const OdGePoint3d f2 = e1.isValidExtents() ? e1.center() : OdGePoint3d::kOrigin;
  const Side s1 = makeSide(c1, range1, iv1.isBounded() ? nullptr : &f1);
  const Side s2 = makeSide(c2, range2, iv2.isBounded() ? nullptr : &f2);
  if (s1.hi < s1.lo || s2.hi < s2.lo) return;
  const double mag = std::fmax(gek::magnitudeOf(c1.evalPoint(s1.lo)), gek::magnitudeOf(c2.evalPoint(s2.lo)));
  const double tol = gek::effTol(tolIn.equalPoint(), mag);

  findOverlaps(s1, s2, tol, ovl);

  std::vector<Cand> cands;
  bool tangentHint = false;
  const bool lin1 = c1.isKindOf(OdGe::kLinearEnt3d), lin2 = c2.isKindOf(OdGe::kLinearEnt3d);
  const OdGe::EntityId k1 = c1.type(), k2 = c2.type();
  auto conicAxes = [](const OdGeCurve3d& c, OdGePoint3d& ctr, OdGeVector3d& A, OdGeVector3d& B) {
    if (c.type() == OdGe::kCircArc3d) {
      const OdGeCircArc3d& a = static_cast<const OdGeCircArc3d&>(c);
      ctr = a.center();
      A = a.refVec() * a.radius();
      B = a.normal().crossProduct(a.refVec()) * a.radius();
    } else {
      const OdGeEllipArc3d& e = static_cast<const OdGeEllipArc3d&>(c);
      ctr = e.center();
      A = e.majorAxis() * e.majorRadius();
      B = e.minorAxis() * e.minorRadius();
    }
  };
  const bool conic1 = k1 == OdGe::kCircArc3d || k1 == OdGe::kEllipArc3d;
  const bool conic2 = k2 == OdGe::kCircArc3d || k2 == OdGe::kEllipArc3d;
  bool analytic = true;
  if (lin1 && lin2) {
    lineLine(static_cast<const OdGeLinearEnt3d&>(c1), static_cast<const OdGeLinearEnt3d&>(c2), tol, cands);
    for (Cand& c : cands)
      if (!lineInto(s1, c.t1, tol) || !lineInto(s2, c.t2, tol)) c.t1 = std::numeric_limits<double>::quiet_NaN();
  } else if ((lin1 && conic2) || (conic1 && lin2)) {
    const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(lin1 ? c1 : c2);
    const OdGeCurve3d& cc = lin1 ? c2 : c1;
    OdGePoint3d ctr;
    OdGeVector3d A, B;
    conicAxes(cc, ctr, A, B);
    std::vector<Cand> raw;
    lineConic(l, ctr, A, B, tol, raw, tangentHint);
    const Side& sl = lin1 ? s1 : s2;
    const Side& sc = lin1 ? s2 : s1;
    for (Cand c : raw) {
      double ang = c.t1, t = c.t2;
      if (!angleInto(sc, ang, tol) || !lineInto(sl, t, tol)) continue;
      cands.push_back(lin1 ? Cand{t, ang} : Cand{ang, t});
    }
  } else if (k1 == OdGe::kCircArc3d && k2 == OdGe::kCircArc3d) {
    std::vector<Cand> raw;
    circleCircle(static_cast<const OdGeCircArc3d&>(c1), static_cast<const OdGeCircArc3d&>(c2), tol, raw, tangentHint);
    for (Cand c : raw)
      if (angleInto(s1, c.t1, tol) && angleInto(s2, c.t2, tol)) cands.push_back(c);
  } else {
    analytic = false;
    generic(s1, s2, tol, cands);
  }
  (void)analytic;

  // Build points, merging candidates that lie on one contact.
  std::vector<Pt> pts;
  for (const Cand& c : cands) {
    if (std::isnan(c.t1)) continue;
    Pt p;
    p.param1 = c.t1;
    p.param2 = c.t2;
    const OdGePoint3d a = c1.evalPoint(c.t1), b = c2.evalPoint(c.t2);
    if (a.distanceTo(b) > tol * 1.0000001 + 1e-300) {
      // Analytic results are exact up to rounding; accept within a hair.
      if (a.distanceTo(b) > tol * 4) continue;
    }
    p.point = a + (b - a) * 0.5;
    p.tangential = false;
    p.tol = a.distanceTo(b);
    p.config1wrt2 = p.config2wrt1 = OdGe::kUnknown;
    bool merged = false;
    for (Pt& q : pts) {
      const double mid1 = (q.param1 + p.param1) / 2, mid2 = (q.param2 + p.param2) / 2;
      const bool close = q.point.distanceTo(p.point) <= tol * 2;
      const bool sameContact =
          close || (std::fabs(q.param1 - p.param1) + std::fabs(q.param2 - p.param2) > 0 &&
                    c1.evalPoint(mid1).distanceTo(c2.evalPoint(mid2)) <= tol &&
                    q.point.distanceTo(p.point) <= std::sqrt(tol) * 10);
      if (sameContact) {
        if (p.tol < q.tol) q = p;
        merged = true;
        break;
      }
    }
    if (!merged) pts.push_back(p);
  }
  // Drop points inside overlaps.
  for (const Pt& p : pts) {
    bool inside = false;
    for (const Ov& o : ovl)
      if (o.range1.contains(p.param1) || (p.param1 >= o.range1.lowerBound() - 1e-9 && p.param1 <= o.range1.upperBound() + 1e-9))
        inside = true;
    if (inside) continue;
    Pt q = p;
    classify(s1, s2, planeNormal, tol, q);
    if (tangentHint && !lin1 && !lin2) q.tangential = true;
    if (tangentHint && (lin1 != lin2)) q.tangential = true;
    points.push_back(q);
  }
  std::sort(points.begin(), points.end(), [](const Pt& a, const Pt& b) { return a.param1 < b.param1; });
}

}  // namespace gei
