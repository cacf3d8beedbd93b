// Circles tangent to curves: the tangent-tangent-radius and the
// three-tangent constructions of circular arcs.
#include "GeCircArc3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "GeExtents3d.h"
#include "GeKernel.h"
#include "GePlane.h"

namespace {

struct Tc {
  const OdGeCurve3d* c;
  double lo, hi;
};

// Point, unit in-plane normal (tangent x n) and the normal's derivative.
OdGePoint3d frame(const Tc& s, double t, const OdGeVector3d& n, OdGeVector3d& N, OdGeVector3d& T) {
  OdGeVector3d d[2];
  const OdGePoint3d p = s.c->evaluate(t, 2, d);
  T = d[0];
  const OdGeVector3d M = d[0].crossProduct(n);
  const double ml = M.length();
  N = ml > 0 ? M / ml : OdGeVector3d();
  return p;
}

// Least-squares Newton with a finite-difference Jacobian on a small
// system: x (k unknowns) -> residual (m values). True when the residual
// falls below tol.
template <class F>
bool solve(F&& f, std::vector<double>& x, const std::vector<double>& lo, const std::vector<double>& hi, double tol) {
  const size_t k = x.size();
  std::vector<double> r, r2;
  f(x, r);
  for (int it = 0; it < 80; ++it) {
    double norm = 0.0;
    for (double v : r) norm += v * v;
    norm = std::sqrt(norm);
    if (norm <= tol) return true;
    const size_t m = r.size();
    std::vector<std::vector<double>> J(m, std::vector<double>(k));
    for (size_t j = 0; j < k; ++j) {
      std::vector<double> xh = x;
      const double h = 1e-7 * (1.0 + std::fabs(x[j]));
      xh[j] += h;
      f(xh, r2);
      for (size_t i = 0; i < m; ++i) J[i][j] = (r2[i] - r[i]) / h;
    }
    // Normal equations (k <= 4), Gaussian elimination.
    std::vector<std::vector<double>> A(k, std::vector<double>(k + 1, 0.0));
    for (size_t a = 0; a < k; ++a) {
      for (size_t b = 0; b < k; ++b)
        for (size_t i = 0; i < m; ++i) A[a][b] += J[i][a] * J[i][b];
      for (size_t i = 0; i < m; ++i) A[a][k] -= J[i][a] * r[i];
      A[a][a] *= 1.0 + 1e-12;
    }
    for (size_t c = 0; c < k; ++c) {
      size_t p = c;
      for (size_t q = c + 1; q < k; ++q)
        if (std::fabs(A[q][c]) > std::fabs(A[p][c])) p = q;
      std::swap(A[p], A[c]);
      if (std::fabs(A[c][c]) <= 1e-300) return false;
      for (size_t q = 0; q < k; ++q) {
        if (q == c) continue;
        const double fct = A[q][c] / A[c][c];
        for (size_t b = c; b <= k; ++b) A[q][b] -= fct * A[c][b];
      }
    }
    double step = 0.0;
    std::vector<double> nx = x;
    for (size_t j = 0; j < k; ++j) {
      nx[j] = std::min(std::max(x[j] + A[j][k] / A[j][j], lo[j]), hi[j]);
      step += std::fabs(nx[j] - x[j]);
    }
    x = nx;
    f(x, r);
    if (step <= 1e-15 * (1.0 + std::fabs(x[0]))) break;
  }
  double norm = 0.0;
  for (double v : r) norm += v * v;
  return std::sqrt(norm) <= tol;
}

Tc makeTc(const OdGeCurve3d& c, const OdGePoint3d& focus) {
  Tc s{&c, 0, 0};
  gek::workRange(c, &focus, s.lo, s.hi);
  return s;
}

OdGePoint3d centreOf(const OdGeCurve3d& c) {
  OdGeInterval iv;
  c.getInterval(iv);
  if (iv.isBounded()) {
    OdGeExtents3d e;
    c.getGeomExtents(e);
    return e.center();
  }
  OdGePoint3d p;
  if (c.hasStartPoint(p)) return p;
  return c.evalPoint(0.0);
}

// Builds the arc from tangent point a to tangent point b the shorter way.
void makeArc(OdGeCircArc3d& arc, const OdGePoint3d& x, OdGeVector3d n, double r, const OdGePoint3d& a,
             const OdGePoint3d& b) {
  OdGeVector3d ref = (a - x).normal(OdGeTol(0.0));
  double ang = ref.angleTo(b - x, n);
  if (ang > OdaPI) {
    n = -n;
    ang = Oda2PI - ang;
  }
  arc.set(x, n, ref, r, 0.0, ang > 0.0 ? ang : Oda2PI);
}

}  // namespace

OdGeCircArc3d& OdGeCircArc3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, double radius,
                                  double& param1, double& param2, bool& success) {
  success = false;
  if (!(radius > 0.0)) return *this;
  OdGePlane pl;
  if (!curve1.isCoplanarWith(curve2, pl, OdGeTol(1e-9 * (1.0 + radius)))) return *this;
  const OdGeVector3d n = pl.normal();
  const Tc s1 = makeTc(curve1, centreOf(curve2)), s2 = makeTc(curve2, centreOf(curve1));
  const OdGePoint3d h1 = curve1.evalPoint(param1), h2 = curve2.evalPoint(param2);
  const double mag = std::fmax(gek::magnitudeOf(h1), gek::magnitudeOf(h2));
  const double tol = gek::effTol(1e-10 * std::fmax(1.0, radius), mag);
  struct Sol {
    double t1, t2, score;
    OdGePoint3d x;
  };
  std::vector<Sol> sols;
  std::vector<double> seeds1{param1}, seeds2{param2};
  for (int i = 0; i <= 12; ++i) {
    seeds1.push_back(s1.lo + (s1.hi - s1.lo) * i / 12.0);
    seeds2.push_back(s2.lo + (s2.hi - s2.lo) * i / 12.0);
  }
  for (int sg1 = -1; sg1 <= 1; sg1 += 2)
    for (int sg2 = -1; sg2 <= 1; sg2 += 2) {
      auto f = [&](const std::vector<double>& x, std::vector<double>& r) {
        OdGeVector3d N1, N2, T;
        OdGePoint3d p = frame(s1, x[0], n, N1, T);
        p += N1 * (sg1 * radius);
        OdGePoint3d q = frame(s2, x[1], n, N2, T);
        q += N2 * (sg2 * radius);
        const OdGeVector3d d = p - q;
        r = {d.x, d.y, d.z};
      };
      // The hints first; the grid only when the hints do not lead anywhere.
      bool found = false;
      for (size_t a = 0; a < seeds1.size() && !found; ++a)
        for (size_t b = 0; b < seeds2.size(); ++b) {
          if ((a == 0) != (b == 0)) continue;
          std::vector<double> x{seeds1[a], seeds2[b]};
          if (!solve(f, x, {s1.lo, s2.lo}, {s1.hi, s2.hi}, tol)) continue;
          OdGeVector3d N1, T;
          const OdGePoint3d p1 = frame(s1, x[0], n, N1, T);
          const OdGePoint3d p2 = curve2.evalPoint(x[1]);
          const OdGePoint3d centre = p1 + N1 * (sg1 * radius);
          sols.push_back({x[0], x[1], p1.distanceTo(h1) + p2.distanceTo(h2), centre});
          if (a == 0) found = true;
        }
    }
  if (sols.empty()) return *this;
  const Sol* best = &sols[0];
  for (const Sol& s : sols)
    if (s.score < best->score) best = &s;
  param1 = best->t1;
  param2 = best->t2;
  makeArc(*this, best->x, n, radius, curve1.evalPoint(best->t1), curve2.evalPoint(best->t2));
  success = true;
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, const OdGeCurve3d& curve3,
                                  double& param1, double& param2, double& param3, bool& success) {
  success = false;
  OdGePlane pl, pl2;
  if (!curve1.isCoplanarWith(curve2, pl) || !curve1.isCoplanarWith(curve3, pl2) ||
      !pl.normal().isParallelTo(pl2.normal(), OdGeTol(1e-9)))
    return *this;
  const OdGeVector3d n = pl.normal();
  const OdGePoint3d h1 = curve1.evalPoint(param1), h2 = curve2.evalPoint(param2), h3 = curve3.evalPoint(param3);
  const Tc s1 = makeTc(curve1, h2), s2 = makeTc(curve2, h3), s3 = makeTc(curve3, h1);
  OdGeCircArc3d guess(h1, h2, h3);
  double r0 = guess.normal().isZeroLength() ? h1.distanceTo(h2) / 2 : guess.radius();
  if (!(r0 > 0.0)) r0 = 1.0;
  const double mag = std::fmax(gek::magnitudeOf(h1), std::fmax(gek::magnitudeOf(h2), gek::magnitudeOf(h3)));
  const double tol = gek::effTol(1e-10 * std::fmax(1.0, r0), mag);
  double bestScore = std::numeric_limits<double>::max();
  std::vector<double> best;
  OdGePoint3d bestX;
  for (int sg = 0; sg < 8; ++sg) {
    const double g1 = (sg & 1) ? 1 : -1, g2 = (sg & 2) ? 1 : -1, g3 = (sg & 4) ? 1 : -1;
    auto f = [&](const std::vector<double>& x, std::vector<double>& r) {
      OdGeVector3d N1, N2, N3, T;
      OdGePoint3d p = frame(s1, x[0], n, N1, T);
      p += N1 * (g1 * x[3]);
      OdGePoint3d q = frame(s2, x[1], n, N2, T);
      q += N2 * (g2 * x[3]);
      OdGePoint3d w = frame(s3, x[2], n, N3, T);
      w += N3 * (g3 * x[3]);
      const OdGeVector3d d1 = p - q, d2 = p - w;
      r = {d1.x, d1.y, d1.z, d2.x, d2.y, d2.z};
    };
    std::vector<double> x{param1, param2, param3, r0};
    if (!solve(f, x, {s1.lo, s2.lo, s3.lo, 1e-300}, {s1.hi, s2.hi, s3.hi, 1e300}, tol)) continue;
    const double score = curve1.evalPoint(x[0]).distanceTo(h1) + curve2.evalPoint(x[1]).distanceTo(h2) +
                         curve3.evalPoint(x[2]).distanceTo(h3);
    if (score < bestScore) {
      bestScore = score;
      best = x;
      OdGeVector3d N1, T;
      bestX = frame(s1, x[0], n, N1, T);
      bestX += N1 * (g1 * x[3]);
    }
  }
  if (best.empty()) return *this;
  param1 = best[0];
  param2 = best[1];
  param3 = best[2];
  makeArc(*this, bestX, n, best[3], curve1.evalPoint(best[0]), curve3.evalPoint(best[2]));
  success = true;
  return *this;
}
