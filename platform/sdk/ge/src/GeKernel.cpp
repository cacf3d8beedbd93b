#include "GeKernel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeLinearEnt3d.h"
#include "GeNurbCurve3d.h"
#include "GePolyline3d.h"

namespace gek {

double magnitudeOf(const OdGePoint3d& p) { return std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z))); }

double effTol(double tol, double magnitude) { return std::fmax(tol, magnitude * 1e-14); }

double normAngle(double a, double base) {
  double r = std::fmod(a - base, Oda2PI);
  if (r < 0.0) r += Oda2PI;
  if (r >= Oda2PI) r = 0.0;
  return base + r;
}

void arcSweep(double& startAng, double& endAng) {
  if (endAng < startAng) {
    endAng = normAngle(endAng, startAng);
    if (endAng <= startAng) endAng += Oda2PI;
  }
  if (endAng - startAng > Oda2PI) endAng = startAng + Oda2PI;
}

void orthonormalPair(const OdGeVector3d& first, const OdGeVector3d& second, const OdGeVector3d& fallback,
                     OdGeVector3d& outFirst, OdGeVector3d& outSecond) {
  OdGeVector3d a = first.normal(OdGeTol(0.0));
  if (a.isZeroLength(OdGeTol(0.0))) a = fallback;
  OdGeVector3d b = second - a * second.dotProduct(a);
  if (b.length() <= 1e-300) b = a.perpVector();
  outFirst = a;
  outSecond = b.normal(OdGeTol(0.0));
}

OdGePoint3d Eval::eval(double t, int nd, OdGeVector3d* d) const {
  OdGePoint3d p = curve->evaluate(t, nd, d);
  if (projected) {
    p -= dir * dir.dotProduct(p.asVector());
    for (int i = 0; i < nd; ++i) d[i] -= dir * dir.dotProduct(d[i]);
  }
  return p;
}

void workRange(const OdGeCurve3d& c, const OdGePoint3d* focus, double& lo, double& hi) {
  OdGeInterval iv;
  c.getInterval(iv);
  if (iv.isBounded()) {
    iv.getBounds(lo, hi);
    return;
  }
  // Unbounded straight curves: a span around the foot of the focus point
  // that reaches far beyond anything near it.
  double foot = 0.0, span = 1e7;
  if (c.isKindOf(OdGe::kLinearEnt3d)) {
    const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(c);
    const OdGeVector3d v = l.paramVector();
    const double v2 = v.lengthSqrd();
    if (focus && v2 > 0.0) foot = (*focus - l.pointOnLine()).dotProduct(v) / v2;
    const double mag = std::fmax(magnitudeOf(l.pointOnLine()), focus ? magnitudeOf(*focus) : 0.0);
    span = (std::fmax(mag, 1.0) * 1e3) / std::sqrt(std::fmax(v2, 1e-300));
  }
  lo = iv.isBoundedBelow() ? iv.lowerBound() : std::min(foot, iv.isBoundedAbove() ? iv.upperBound() : foot) - span;
  hi = iv.isBoundedAbove() ? iv.upperBound() : std::max(foot, iv.isBoundedBelow() ? iv.lowerBound() : foot) + span;
}

void breaks(const OdGeCurve3d& c, double lo, double hi, int minPerSpan, std::vector<double>& out) {
  std::vector<double> raw;
  raw.push_back(lo);
  switch (c.type()) {
    case OdGe::kCircArc3d:
    case OdGe::kEllipArc3d: {
      const double first = std::ceil(lo / OdaPI2) * OdaPI2;
      for (double a = first; a < hi; a += OdaPI2)
        if (a > lo) raw.push_back(a);
      break;
    }
    case OdGe::kNurbCurve3d: {
      const OdGeKnotVector& k = static_cast<const OdGeNurbCurve3d&>(c).knots();
      for (int i = 0; i < k.length(); ++i)
        if (k[i] > lo && k[i] < hi) raw.push_back(k[i]);
      break;
    }
    case OdGe::kPolyline3d: {
      for (double a = std::floor(lo) + 1.0; a < hi; a += 1.0) raw.push_back(a);
      break;
    }
    case OdGe::kCompositeCrv3d: {
      const OdGeCompositeCurve3d& cc = static_cast<const OdGeCompositeCurve3d&>(c);
      for (int i = 0; i < cc.numCurves(); ++i) {
        OdGeInterval iv;
        cc.curveAt(i)->getInterval(iv);
        std::vector<double> sub;
        breaks(*cc.curveAt(i), iv.lowerBound(), iv.upperBound(), 1, sub);
        for (double s : sub) {
          const double g = cc.localToGlobalParam(s, i);
          if (g > lo && g < hi) raw.push_back(g);
        }
      }
      break;
    }
    default:
      break;
  }
  raw.push_back(hi);
  std::sort(raw.begin(), raw.end());
  out.clear();
  for (size_t i = 0; i + 1 < raw.size(); ++i) {
    const double a = raw[i], b = raw[i + 1];
    if (b - a <= 1e-14 * std::fmax(1.0, std::fabs(a))) continue;
    for (int k = 0; k < minPerSpan; ++k) out.push_back(a + (b - a) * k / minPerSpan);
  }
  out.push_back(hi);
}

double polishClosest(const Eval& e, const OdGePoint3d& p, double t, double a, double b) {
  OdGeVector3d d[2];
  double best = t, bestD = std::numeric_limits<double>::max();
  for (int it = 0; it < 60; ++it) {
    const OdGePoint3d c = e.eval(t, 2, d);
    const OdGeVector3d r = c - p;
    const double dist = r.lengthSqrd();
    if (dist < bestD) {
      bestD = dist;
      best = t;
    }
    const double g = r.dotProduct(d[0]);
    double h = d[0].lengthSqrd() + r.dotProduct(d[1]);
    if (!(h > 0.0)) h = d[0].lengthSqrd();
    if (!(h > 0.0)) break;
    double nt = t - g / h;
    if (nt < a) nt = a;
    if (nt > b) nt = b;
    if (std::fabs(nt - t) <= 1e-16 * std::fmax(1.0, std::fabs(t))) {
      t = nt;
      break;
    }
    t = nt;
  }
  const double dt = e.eval(t).distanceSqrdTo(p);
  if (dt < bestD) best = t;
  return best;
}

double closestParam(const Eval& e, const OdGePoint3d& p0) {
  OdGePoint3d p = p0;
  if (e.projected) p -= e.dir * e.dir.dotProduct(p.asVector());
  std::vector<double> ts;
  breaks(*e.curve, e.lo, e.hi, 8, ts);
  std::vector<double> ds(ts.size());
  for (size_t i = 0; i < ts.size(); ++i) ds[i] = e.eval(ts[i]).distanceSqrdTo(p);
  // Polish around every local minimum of the samples (few in practice).
  std::vector<size_t> cand;
  for (size_t i = 0; i < ts.size(); ++i) {
    const bool lm = (i == 0 || ds[i] <= ds[i - 1]) && (i + 1 == ts.size() || ds[i] <= ds[i + 1]);
    if (lm) cand.push_back(i);
  }
  std::sort(cand.begin(), cand.end(), [&](size_t x, size_t y) { return ds[x] < ds[y]; });
  if (cand.size() > 6) cand.resize(6);
  double bestT = ts.empty() ? e.lo : ts[0], bestD = std::numeric_limits<double>::max();
  for (size_t i : cand) {
    const double a = ts[i == 0 ? 0 : i - 1], b = ts[i + 1 < ts.size() ? i + 1 : i];
    const double t = polishClosest(e, p, ts[i], a, b);
    const double d = e.eval(t).distanceSqrdTo(p);
    if (d < bestD) {
      bestD = d;
      bestT = t;
    }
  }
  return bestT;
}

namespace {

const double kGx[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                       0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
const double kGw[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                       0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

double gauss(const Eval& e, double a, double b) {
  const double m = (a + b) / 2, h = (b - a) / 2;
  double s = 0.0;
  OdGeVector3d d;
  for (int i = 0; i < 8; ++i) {
    e.eval(m + h * kGx[i], 1, &d);
    s += kGw[i] * d.length();
  }
  return s * h;
}

double adaptive(const Eval& e, double a, double b, double whole, double tol, int depth) {
  const double m = (a + b) / 2;
  const double l = gauss(e, a, m), r = gauss(e, m, b);
  // Stop at the tolerance or at the noise of the integrand's evaluation.
  const double diff = std::fabs(l + r - whole);
  if (depth <= 0 || diff <= tol || diff <= 1e-14 * std::fabs(l + r)) return l + r;
  return adaptive(e, a, m, l, tol / 1.5, depth - 1) + adaptive(e, m, b, r, tol / 1.5, depth - 1);
}

}  // namespace

double arcLength(const Eval& e, double a, double b, double tol) {
  if (b <= a) return 0.0;
  std::vector<double> ts;
  breaks(*e.curve, a, b, 1, ts);
  double total = 0.0;
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    const double w = gauss(e, ts[i], ts[i + 1]);
    // Relative accuracy near the double's own, bounded by the caller's
    // tolerance when that is finer.
    const double t = std::fmax(std::fmin(tol, std::fabs(w) * 1e-13), std::fabs(w) * 5e-14 + 1e-300);
    total += adaptive(e, ts[i], ts[i + 1], w, t, 16);
  }
  return total;
}

namespace {

double deviation(const OdGeCurve3d& c, double t0, double t1, const OdGePoint3d& p0, const OdGePoint3d& p1) {
  const OdGeVector3d ch = p1 - p0;
  const double l2 = ch.lengthSqrd();
  double worst = 0.0;
  for (double f : {0.25, 0.5, 0.75}) {
    const OdGePoint3d q = c.evalPoint(t0 + (t1 - t0) * f);
    OdGeVector3d w = q - p0;
    if (l2 > 0.0) w -= ch * (w.dotProduct(ch) / l2);
    worst = std::fmax(worst, w.length());
  }
  return worst;
}

void refine(const OdGeCurve3d& c, double t0, double t1, const OdGePoint3d& p0, const OdGePoint3d& p1, double eps,
            int depth, std::vector<double>& out) {
  if (depth > 0 && deviation(c, t0, t1, p0, p1) > eps) {
    const double m = (t0 + t1) / 2;
    const OdGePoint3d pm = c.evalPoint(m);
    refine(c, t0, m, p0, pm, eps, depth - 1, out);
    refine(c, m, t1, pm, p1, eps, depth - 1, out);
    return;
  }
  out.push_back(t1);
}

}  // namespace

void sample(const OdGeCurve3d& c, double a, double b, double eps, std::vector<double>& params) {
  params.clear();
  if (b < a) std::swap(a, b);
  if (c.isKindOf(OdGe::kLinearEnt3d) || b == a) {
    params.push_back(a);
    if (b > a) params.push_back(b);
    return;
  }
  if (c.type() == OdGe::kCircArc3d) {
    const double r = static_cast<const OdGeCircArc3d&>(c).radius();
    double step = OdaPI / 2;
    if (eps > 0.0 && eps < r) step = std::fmin(step, 2.0 * std::acos(1.0 - eps / r));
    if (!(step > 1e-6)) step = 1e-6;
    int n = int(std::ceil((b - a) / step));
    n = std::max(1, std::min(n, 100000));
    for (int i = 0; i <= n; ++i) params.push_back(a + (b - a) * i / n);
    return;
  }
  std::vector<double> ts;
  breaks(c, a, b, c.type() == OdGe::kPolyline3d ? 1 : 2, ts);
  params.push_back(ts[0]);
  const double e = eps > 0.0 ? eps : 1e-6;
  for (size_t i = 0; i + 1 < ts.size(); ++i)
    refine(c, ts[i], ts[i + 1], c.evalPoint(ts[i]), c.evalPoint(ts[i + 1]), e, 22, params);
}

void shapePoints(const OdGeCurve3d& c, std::vector<OdGePoint3d>& pts) {
  switch (c.type()) {
    case OdGe::kNurbCurve3d: {
      const OdGeNurbCurve3d& n = static_cast<const OdGeNurbCurve3d&>(c);
      for (int i = 0; i < n.numControlPoints(); ++i) pts.push_back(n.controlPointAt(i));
      return;
    }
    case OdGe::kCompositeCrv3d: {
      const OdGeCompositeCurve3d& cc = static_cast<const OdGeCompositeCurve3d&>(c);
      for (int i = 0; i < cc.numCurves(); ++i) shapePoints(*cc.curveAt(i), pts);
      return;
    }
    case OdGe::kLineSeg3d:
    case OdGe::kLine3d:
    case OdGe::kRay3d: {
      const OdGeLinearEnt3d& l = static_cast<const OdGeLinearEnt3d&>(c);
      pts.push_back(l.pointOnLine());
      pts.push_back(l.pointOnLine() + l.paramVector());
      return;
    }
    default: {
      double lo, hi;
      workRange(c, nullptr, lo, hi);
      std::vector<double> ts;
      breaks(c, lo, hi, 4, ts);
      for (double t : ts) pts.push_back(c.evalPoint(t));
      return;
    }
  }
}

int fitShape(const std::vector<OdGePoint3d>& pts, double tol, OdGePoint3d& origin, OdGeVector3d& dir,
             OdGeVector3d& normal) {
  if (pts.empty()) return 0;
  origin = pts[0];
  size_t far = 0;
  double fd = 0.0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const double d = pts[i].distanceTo(origin);
    if (d > fd) {
      fd = d;
      far = i;
    }
  }
  if (fd <= tol) return 0;
  dir = (pts[far] - origin) / fd;
  size_t off = 0;
  double od = 0.0;
  for (size_t i = 0; i < pts.size(); ++i) {
    OdGeVector3d w = pts[i] - origin;
    w -= dir * w.dotProduct(dir);
    const double d = w.length();
    if (d > od) {
      od = d;
      off = i;
    }
  }
  if (od <= tol) return 1;
  normal = dir.crossProduct(pts[off] - origin).normal(OdGeTol(0.0));
  for (const OdGePoint3d& p : pts)
    if (std::fabs(normal.dotProduct(p - origin)) > tol) return 3;
  return 2;
}

}  // namespace gek
