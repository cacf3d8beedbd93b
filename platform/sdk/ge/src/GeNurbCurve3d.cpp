#include "GeNurbCurve3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GeEllipArc3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"

namespace {

struct HPoint {  // homogeneous control point (w x, w y, w z, w)
  double v[4];
};

std::vector<HPoint> toHomogeneous(const OdGePoint3dArray& pts, const OdGeDoubleArray& w) {
  std::vector<HPoint> h(pts.size());
  for (unsigned i = 0; i < pts.size(); ++i) {
    const double wi = w.isEmpty() ? 1.0 : w[i];
    h[i] = {{pts[i].x * wi, pts[i].y * wi, pts[i].z * wi, wi}};
  }
  return h;
}

void fromHomogeneous(const std::vector<HPoint>& h, bool rational, OdGePoint3dArray& pts, OdGeDoubleArray& w) {
  pts.clear();
  w.clear();
  for (const HPoint& p : h) {
    const double wi = p.v[3] != 0.0 ? p.v[3] : 1.0;
    pts.append(OdGePoint3d(p.v[0] / wi, p.v[1] / wi, p.v[2] / wi));
    if (rational) w.append(p.v[3]);
  }
}

// Span index k with U[k] <= u < U[k+1] within [U[p], U[n]] (n control points).
int findSpan(int n, int p, double u, const OdGeKnotVector& U) {
  if (u >= U[n]) {
    int k = n - 1;
    while (k > p && U[k] >= U[n]) --k;
    return k;
  }
  if (u <= U[p]) {
    int k = p;
    while (k + 1 < n && U[k + 1] <= U[p]) ++k;
    return k;
  }
  int lo = p, hi = n;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (u < U[mid]) hi = mid;
    else lo = mid;
  }
  return lo;
}

// Basis functions and their derivatives up to nd at u in span k (the
// algorithm of Piegl and Tiller); ders[d][j] for N_{k-p+j}.
void dersBasis(int k, double u, int p, int nd, const OdGeKnotVector& U, std::vector<std::vector<double>>& ders) {
  std::vector<std::vector<double>> ndu(p + 1, std::vector<double>(p + 1));
  std::vector<double> left(p + 1), right(p + 1);
  ndu[0][0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - U[k + 1 - j];
    right[j] = U[k + j] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      ndu[j][r] = right[r + 1] + left[j - r];
      const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  ders.assign(nd + 1, std::vector<double>(p + 1, 0.0));
  for (int j = 0; j <= p; ++j) ders[0][j] = ndu[j][p];
  std::vector<std::vector<double>> a(2, std::vector<double>(p + 1));
  for (int r = 0; r <= p; ++r) {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int kk = 1; kk <= nd; ++kk) {
      double d = 0.0;
      const int rk = r - kk, pk = p - kk;
      if (r >= kk) {
        a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
        d = a[s2][0] * ndu[rk][pk];
      }
      const int j1 = rk >= -1 ? 1 : -rk;
      const int j2 = (r - 1 <= pk) ? kk - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][kk] = ndu[pk + 1][r] != 0.0 ? -a[s1][kk - 1] / ndu[pk + 1][r] : 0.0;
        d += a[s2][kk] * ndu[r][pk];
      }
      ders[kk][r] = d;
      std::swap(s1, s2);
    }
  }
  double f = p;
  for (int kk = 1; kk <= nd; ++kk) {
    for (int j = 0; j <= p; ++j) ders[kk][j] *= f;
    f *= (p - kk);
  }
}

// Boehm's insertion of u once into homogeneous points and knots.
void insertOnce(int p, OdGeKnotVector& U, std::vector<HPoint>& P, double u) {
  const int n = int(P.size());
  const int k = findSpan(n, p, u, U);
  std::vector<HPoint> Q(n + 1);
  for (int i = 0; i <= k - p; ++i) Q[i] = P[i];
  for (int i = k; i < n; ++i) Q[i + 1] = P[i];
  for (int i = k - p + 1; i <= k; ++i) {
    const double den = U[i + p] - U[i];
    const double a = den != 0.0 ? (u - U[i]) / den : 0.0;
    for (int c = 0; c < 4; ++c) Q[i].v[c] = a * P[i].v[c] + (1.0 - a) * P[i - 1].v[c];
  }
  U.insertAt(k + 1, u);
  P.swap(Q);
}

}  // namespace

OdGeNurbCurve3d::OdGeNurbCurve3d() : m_degree(1), m_periodic(false), m_fitTol(0.0), m_knotParam(OdGe::kChord) {
  m_knots.set(OdGeDoubleArray{0.0, 0.0, 1.0, 1.0});
  m_points.append(OdGePoint3d(0, 0, 0));
  m_points.append(OdGePoint3d(1, 0, 0));
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                                 bool isPeriodic)
    : OdGeNurbCurve3d() {
  set(degree, knots, controlPoints, OdGeDoubleArray(), isPeriodic);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                                 const OdGeDoubleArray& weights, bool isPeriodic)
    : OdGeNurbCurve3d() {
  set(degree, knots, controlPoints, weights, isPeriodic);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                 const OdGeVector3d& endTangent, bool startTangentDefined, bool endTangentDefined,
                                 const OdGeTol& fitTolerance)
    : OdGeNurbCurve3d(fitPoints, startTangent, endTangent, startTangentDefined, endTangentDefined, OdGe::kChord,
                      fitTolerance) {}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                 const OdGeVector3d& endTangent, bool startTangentDefined, bool endTangentDefined,
                                 OdGe::KnotParameterization knotParam, const OdGeTol& fitTolerance)
    : OdGeNurbCurve3d() {
  m_knotParam = knotParam;
  setFitData(fitPoints, startTangentDefined ? startTangent : OdGeVector3d(),
             endTangentDefined ? endTangent : OdGeVector3d(), fitTolerance);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeTol& fitTolerance)
    : OdGeNurbCurve3d() {
  setFitData(fitPoints, OdGeVector3d(), OdGeVector3d(), fitTolerance);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeEllipArc3d& e) : OdGeNurbCurve3d() {
  // Rational quadratic pieces of at most a quarter turn; knots at the
  // arc's own parameters where the pieces meet.
  const double s = e.startAng(), t = e.endAng();
  const double sweep = t - s;
  const int n = std::max(1, int(std::ceil(sweep / OdaPI2 - 1e-9)));
  const double th = sweep / n;
  const OdGeVector3d A = e.majorAxis() * e.majorRadius(), B = e.minorAxis() * e.minorRadius();
  const OdGePoint3d c = e.center();
  OdGePoint3dArray pts;
  OdGeDoubleArray w;
  OdGeDoubleArray k{s, s, s};
  const double wm = std::cos(th / 2);
  for (int i = 0; i < n; ++i) {
    const double a0 = s + th * i, am = a0 + th / 2;
    if (i == 0) {
      pts.append(c + A * std::cos(a0) + B * std::sin(a0));
      w.append(1.0);
    }
    pts.append(c + (A * std::cos(am) + B * std::sin(am)) / wm);
    w.append(wm);
    const double a1 = (i + 1 == n) ? t : a0 + th;
    pts.append(c + A * std::cos(a1) + B * std::sin(a1));
    w.append(1.0);
    if (i + 1 < n) {
      k.append(a1);
      k.append(a1);
    }
  }
  k.append(t);
  k.append(t);
  k.append(t);
  set(2, OdGeKnotVector(k), pts, w, false);
}

OdGeNurbCurve3d::OdGeNurbCurve3d(const OdGeLineSeg3d& seg) : OdGeNurbCurve3d() {
  set(1, OdGeKnotVector(OdGeDoubleArray{0.0, 0.0, 1.0, 1.0}), OdGePoint3dArray{seg.startPoint(), seg.endPoint()},
      OdGeDoubleArray(), false);
}

bool OdGeNurbCurve3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kSplineEnt3d || OdGeCurve3d::isKindOf(entType);
}

OdGeEntity3d& OdGeNurbCurve3d::transformBy(const OdGeMatrix3d& xfm) {
  for (OdGePoint3d& p : m_points) p.transformBy(xfm);
  for (OdGePoint3d& p : m_fitPoints) p.transformBy(xfm);
  m_startTangent.transformBy(xfm);
  m_endTangent.transformBy(xfm);
  return *this;
}

bool OdGeNurbCurve3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  const OdGeNurbCurve3d& n = static_cast<const OdGeNurbCurve3d&>(other);
  if (n.m_degree != m_degree || !n.m_knots.isEqualTo(m_knots) || n.m_points.size() != m_points.size()) return false;
  for (unsigned i = 0; i < m_points.size(); ++i) {
    if (!m_points[i].isEqualTo(n.m_points[i], tol)) return false;
    if (std::fabs(weightAt(int(i)) - n.weightAt(int(i))) > tol.equalVector()) return false;
  }
  return true;
}

void OdGeNurbCurve3d::getInterval(OdGeInterval& interval) const {
  const int n = numControlPoints();
  if (m_knots.length() < n + m_degree + 1 || n <= m_degree) {
    interval.set(0.0, 0.0);
    return;
  }
  interval.set(m_knots[m_degree], m_knots[n]);
}

bool OdGeNurbCurve3d::setInterval(const OdGeInterval& interval) {
  if (!interval.isBounded()) return false;
  hardTrimByParams(interval.lowerBound(), interval.upperBound());
  return true;
}

OdGeCurve3d& OdGeNurbCurve3d::reverseParam() {
  m_knots.reverse();
  m_points.reverse();
  m_weights.reverse();
  if (!m_fitPoints.isEmpty()) {
    m_fitPoints.reverse();
    std::swap(m_startTangent, m_endTangent);
    m_startTangent = -m_startTangent;
    m_endTangent = -m_endTangent;
  }
  return *this;
}

OdGePoint3d OdGeNurbCurve3d::evaluate(double param, int numDeriv, OdGeVector3d* d) const {
  const int n = numControlPoints(), p = m_degree;
  if (n == 0) return OdGePoint3d();
  if (n <= p || m_knots.length() < n + p + 1) {
    for (int i = 0; i < numDeriv; ++i) d[i] = OdGeVector3d();
    return m_points[0];
  }
  const int nd = std::min(numDeriv, 2);
  const int k = findSpan(n, p, param, m_knots);
  std::vector<std::vector<double>> N;
  dersBasis(k, param, p, std::min(nd, p), m_knots, N);
  // Sums are taken relative to the span's first control point, so that far
  // from the origin the derivatives keep their precision.
  const OdGePoint3d ref = m_points[unsigned(k - p)];
  double A[3][4] = {{0}};  // derivatives 0..2 of the homogeneous point
  for (int j = 0; j <= p; ++j) {
    const int idx = k - p + j;
    const double w = weightAt(idx);
    const OdGeVector3d cp = m_points[unsigned(idx)] - ref;
    for (int r = 0; r <= std::min(nd, p); ++r) {
      A[r][0] += N[r][j] * cp.x * w;
      A[r][1] += N[r][j] * cp.y * w;
      A[r][2] += N[r][j] * cp.z * w;
      A[r][3] += N[r][j] * w;
    }
  }
  const double w0 = A[0][3] != 0.0 ? A[0][3] : 1.0;
  const OdGeVector3d C0(A[0][0] / w0, A[0][1] / w0, A[0][2] / w0);
  if (nd >= 1) {
    const OdGeVector3d A1(A[1][0], A[1][1], A[1][2]);
    d[0] = (A1 - C0 * A[1][3]) / w0;
  }
  if (nd >= 2) {
    const OdGeVector3d A2(A[2][0], A[2][1], A[2][2]);
    d[1] = (A2 - d[0] * (2.0 * A[1][3]) - C0 * A[2][3]) / w0;
  }
  return ref + C0;
}

bool OdGeNurbCurve3d::isPeriodic(double& period) const {
  OdGeInterval iv;
  getInterval(iv);
  period = iv.length();
  return m_periodic;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::set(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic) {
  m_degree = std::max(1, degree);
  m_knots = knots;
  m_points = controlPoints;
  m_weights = weights.size() == controlPoints.size() ? weights : OdGeDoubleArray();
  m_periodic = isPeriodic;
  // Bad input (too few knots) must not make evaluation read outside the
  // arrays: pad with a clamped uniform vector.
  const int need = numControlPoints() + m_degree + 1;
  if (m_knots.length() != need && numControlPoints() > m_degree) {
    OdGeDoubleArray k;
    const int n = numControlPoints();
    for (int i = 0; i < need; ++i) {
      if (i <= m_degree) k.append(0.0);
      else if (i >= n) k.append(1.0);
      else k.append(double(i - m_degree) / (n - m_degree));
    }
    m_knots.set(k, knots.tolerance());
  }
  m_fitPoints.clear();
  return *this;
}

void OdGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                                        OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights) const {
  degree = m_degree;
  rational = isRational();
  periodic = m_periodic;
  knots = m_knots;
  controlPoints = m_points;
  weights = m_weights;
}

bool OdGeNurbCurve3d::isRational(const OdGeTol&) const {
  for (double w : m_weights)
    if (std::fabs(w - m_weights[0]) > 1e-15) return true;
  return false;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setControlPointAt(int i, const OdGePoint3d& point) {
  if (i >= 0 && i < numControlPoints()) m_points[unsigned(i)] = point;
  m_fitPoints.clear();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setWeightAt(int i, double weight) {
  if (i < 0 || i >= numControlPoints()) return *this;
  if (m_weights.isEmpty()) m_weights.resize(m_points.size(), 1.0);
  m_weights[unsigned(i)] = weight;
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setKnotAt(int i, double value) {
  if (i >= 0 && i < m_knots.length()) m_knots[i] = value;
  return *this;
}

OdGePoint3d OdGeNurbCurve3d::startPoint() const {
  OdGeInterval iv;
  getInterval(iv);
  return evalPoint(iv.lowerBound());
}

OdGePoint3d OdGeNurbCurve3d::endPoint() const {
  OdGeInterval iv;
  getInterval(iv);
  return evalPoint(iv.upperBound());
}

OdGeNurbCurve3d& OdGeNurbCurve3d::insertKnot(double param) {
  OdGeInterval iv;
  getInterval(iv);
  if (param < iv.lowerBound() || param > iv.upperBound()) return *this;
  if (m_knots.multiplicityAt(param) >= m_degree) return *this;
  const bool rat = !m_weights.isEmpty();
  std::vector<HPoint> h = toHomogeneous(m_points, m_weights);
  insertOnce(m_degree, m_knots, h, param);
  fromHomogeneous(h, rat, m_points, m_weights);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::elevateDegree(int plusDegree) {
  if (plusDegree <= 0) return *this;
  // Split into Bezier pieces, raise each piece, and chain them with knots
  // of full multiplicity (exact shape).
  makeNonPeriodic();
  const int p = m_degree;
  const bool rat = !m_weights.isEmpty();
  std::vector<HPoint> h = toHomogeneous(m_points, m_weights);
  OdGeDoubleArray distinct;
  m_knots.getDistinctKnots(distinct);
  for (unsigned i = 1; i + 1 < distinct.size(); ++i)
    while (m_knots.multiplicityAt(distinct[i]) < p) insertOnce(p, m_knots, h, distinct[i]);
  const int pieces = int(distinct.size()) - 1;
  std::vector<HPoint> out;
  OdGeDoubleArray k;
  const int q = p + plusDegree;
  for (int s = 0; s < pieces; ++s) {
    std::vector<HPoint> b(h.begin() + s * p, h.begin() + s * p + p + 1);
    for (int e = 0; e < plusDegree; ++e) {
      const int deg = int(b.size()) - 1;
      std::vector<HPoint> nb(deg + 2);
      nb[0] = b[0];
      nb[deg + 1] = b[deg];
      for (int i = 1; i <= deg; ++i) {
        const double a = double(i) / (deg + 1);
        for (int c = 0; c < 4; ++c) nb[i].v[c] = a * b[i - 1].v[c] + (1.0 - a) * b[i].v[c];
      }
      b.swap(nb);
    }
    for (size_t i = (s == 0 ? 0 : 1); i < b.size(); ++i) out.push_back(b[i]);
    const int mult = (s == 0) ? q + 1 : q;
    for (int m = 0; m < mult; ++m) k.append(distinct[unsigned(s)]);
  }
  for (int m = 0; m <= q; ++m) k.append(distinct.last());
  m_degree = q;
  m_knots.set(k, m_knots.tolerance());
  fromHomogeneous(out, rat, m_points, m_weights);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeRational(double weight) {
  if (m_weights.isEmpty()) m_weights.resize(m_points.size(), weight);
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::makeNonPeriodic() {
  OdGeInterval iv;
  getInterval(iv);
  hardTrimByParams(iv.lowerBound(), iv.upperBound());
  m_periodic = false;
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::hardTrimByParams(double a, double b) {
  OdGeInterval iv;
  getInterval(iv);
  if (a > b) std::swap(a, b);
  a = std::max(a, iv.lowerBound());
  b = std::min(b, iv.upperBound());
  if (b <= a) return *this;
  const int p = m_degree;
  const bool rat = !m_weights.isEmpty();
  std::vector<HPoint> h = toHomogeneous(m_points, m_weights);
  const double tol = m_knots.tolerance();
  // Snap the trim values to existing knots within the knot tolerance.
  for (int i = 0; i < m_knots.length(); ++i) {
    if (std::fabs(m_knots[i] - a) <= tol) a = m_knots[i];
    if (std::fabs(m_knots[i] - b) <= tol) b = m_knots[i];
  }
  auto mult = [&](double u) {
    int m = 0;
    for (int i = 0; i < m_knots.length(); ++i)
      if (m_knots[i] == u) ++m;
    return m;
  };
  while (mult(a) < p) insertOnce(p, m_knots, h, a);
  while (mult(b) < p) insertOnce(p, m_knots, h, b);
  int s = 0;
  while (m_knots[s] != a) ++s;
  const int ma = mult(a);
  const int i0 = s + ma - p - 1 < 0 ? 0 : s + ma - p - 1;
  OdGeDoubleArray k;
  for (int i = 0; i <= p; ++i) k.append(a);
  int interior = 0;
  for (int i = 0; i < m_knots.length(); ++i)
    if (m_knots[i] > a && m_knots[i] < b) {
      k.append(m_knots[i]);
      ++interior;
    }
  for (int i = 0; i <= p; ++i) k.append(b);
  const int count = interior + p + 1;
  std::vector<HPoint> out(h.begin() + i0, h.begin() + std::min<size_t>(h.size(), size_t(i0 + count)));
  fromHomogeneous(out, rat, m_points, m_weights);
  m_knots.set(k, tol);
  m_periodic = false;
  m_fitPoints.clear();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::joinWith(const OdGeNurbCurve3d& curve) {
  if (!endPoint().isEqualTo(curve.startPoint(), OdGeTol(1e-9 * (1.0 + endPoint().asVector().length()))))
    return *this;
  OdGeNurbCurve3d tail(curve);
  makeNonPeriodic();
  tail.makeNonPeriodic();
  if (tail.m_degree < m_degree) tail.elevateDegree(m_degree - tail.m_degree);
  if (m_degree < tail.m_degree) elevateDegree(tail.m_degree - m_degree);
  const int p = m_degree;
  const bool rat = !m_weights.isEmpty() || !tail.m_weights.isEmpty();
  std::vector<HPoint> h1 = toHomogeneous(m_points, m_weights);
  std::vector<HPoint> h2 = toHomogeneous(tail.m_points, tail.m_weights);
  // Scale the tail's weights so the shared point has one weight.
  const double f = h1.back().v[3] / h2.front().v[3];
  for (HPoint& q : h2)
    for (double& c : q.v) c *= f;
  const double e = m_knots[m_knots.length() - 1];
  const double s2 = tail.m_knots[0];
  OdGeDoubleArray k;
  for (int i = 0; i < m_knots.length() - (p + 1); ++i) k.append(m_knots[i]);
  for (int i = 0; i < p; ++i) k.append(e);
  for (int i = p + 1; i < tail.m_knots.length(); ++i) k.append(tail.m_knots[i] - s2 + e);
  h1.pop_back();
  h1.insert(h1.end(), h2.begin(), h2.end());
  fromHomogeneous(h1, rat, m_points, m_weights);
  m_knots.set(k, m_knots.tolerance());
  m_fitPoints.clear();
  return *this;
}

// ---------------------------------------------------------------- fitting

namespace {

void chordParams(const std::vector<OdGePoint3d>& q, OdGe::KnotParameterization kp, std::vector<double>& u) {
  u.assign(q.size(), 0.0);
  for (size_t i = 1; i < q.size(); ++i) {
    const double d = q[i].distanceTo(q[i - 1]);
    double step = d;
    if (kp == OdGe::kSqrtChord) step = std::sqrt(d);
    else if (kp == OdGe::kUniform) step = 1.0;
    u[i] = u[i - 1] + step;
  }
}

// End derivative of the parabola through three points at parameters
// 0, a, a + b, at the first point (unit length).
OdGeVector3d besselStart(const OdGePoint3d& q0, const OdGePoint3d& q1, const OdGePoint3d& q2, double a, double b) {
  const OdGeVector3d d = (q0.asVector() * (-(2 * a + b) / (a * (a + b)))) + q1.asVector() * ((a + b) / (a * b)) +
                         q2.asVector() * (-a / (b * (a + b)));
  return d.normal(OdGeTol(0.0));
}

}  // namespace

void OdGeNurbCurve3d::refit() {
  // Cubic interpolation with end derivatives: knots 0,0,0,0,u1..u(n-1),L,L,L,L
  // and a tridiagonal system for the inner control points.
  std::vector<OdGePoint3d> q;
  const double mergeTol = std::fmax(m_fitTol.equalPoint(), 1e-12);
  for (const OdGePoint3d& p : m_fitPoints)
    if (q.empty() || !p.isEqualTo(q.back(), OdGeTol(mergeTol))) q.push_back(p);
  if (q.size() < 2) {
    const OdGePoint3d p = q.empty() ? OdGePoint3d() : q[0];
    m_degree = 1;
    m_knots.set(OdGeDoubleArray{0.0, 0.0, 1.0, 1.0}, 1e-9);
    m_points = OdGePoint3dArray{p, p};
    m_weights.clear();
    return;
  }
  std::vector<double> u;
  chordParams(q, m_knotParam, u);
  const int n = int(q.size()) - 1;
  const double L = u[n];
  const bool closed = q.front().isEqualTo(q.back(), OdGeTol(mergeTol)) && n >= 3;
  OdGeVector3d d0 = m_startTangent.normal(OdGeTol(0.0)), dn = m_endTangent.normal(OdGeTol(0.0));
  if (m_startTangent.isZeroLength(OdGeTol(0.0)) || m_endTangent.isZeroLength(OdGeTol(0.0))) {
    if (closed) {
      const OdGeVector3d t = (q[1] - q[n - 1]).normal(OdGeTol(0.0));
      if (m_startTangent.isZeroLength(OdGeTol(0.0))) d0 = t;
      if (m_endTangent.isZeroLength(OdGeTol(0.0))) dn = t;
    }
    if (m_startTangent.isZeroLength(OdGeTol(0.0)) && !closed)
      d0 = n >= 2 ? besselStart(q[0], q[1], q[2], u[1], u[2] - u[1]) : (q[1] - q[0]).normal(OdGeTol(0.0));
    if (m_endTangent.isZeroLength(OdGeTol(0.0)) && !closed)
      dn = n >= 2 ? -besselStart(q[n], q[n - 1], q[n - 2], u[n] - u[n - 1], u[n - 1] - u[n - 2])
                  : (q[1] - q[0]).normal(OdGeTol(0.0));
  }
  // Derivatives scaled to the parametrisation (dC/du ~ chord / span).
  const double scale0 = (m_knotParam == OdGe::kChord) ? 1.0 : (q[1].distanceTo(q[0]) / (u[1] - u[0]));
  const double scalen = (m_knotParam == OdGe::kChord) ? 1.0 : (q[n].distanceTo(q[n - 1]) / (u[n] - u[n - 1]));
  d0 *= scale0;
  dn *= scalen;
  OdGeDoubleArray k{0.0, 0.0, 0.0, 0.0};
  for (int i = 1; i < n; ++i) k.append(u[i]);
  for (int i = 0; i < 4; ++i) k.append(L);
  const int N = n + 3;
  std::vector<OdGePoint3d> P(N);
  P[0] = q[0];
  P[1] = q[0] + d0 * (u[1] / 3.0);
  P[N - 1] = q[n];
  P[N - 2] = q[n] - dn * ((L - u[n - 1]) / 3.0);
  m_degree = 3;
  m_knots.set(k, 1e-9);
  if (n >= 2) {
    // Row k (1..n-1): a P_k + b P_(k+1) + c P_(k+2) = q_k.
    const int m = n - 1;
    std::vector<double> a(m), b(m), c(m);
    std::vector<OdGeVector3d> r(m);
    for (int row = 0; row < m; ++row) {
      const int kk = row + 1;
      const int span = findSpan(N, 3, u[kk], m_knots);
      std::vector<std::vector<double>> B;
      dersBasis(span, u[kk], 3, 0, m_knots, B);
      double coef[3] = {0, 0, 0};
      for (int j = 0; j <= 3; ++j) {
        const int idx = span - 3 + j;
        if (idx >= kk && idx <= kk + 2) coef[idx - kk] += B[0][j];
      }
      a[row] = coef[0];
      b[row] = coef[1];
      c[row] = coef[2];
      r[row] = q[kk].asVector();
    }
    r[0] -= P[1].asVector() * a[0];
    r[m - 1] -= P[N - 2].asVector() * c[m - 1];
    // Thomas algorithm.
    for (int i = 1; i < m; ++i) {
      const double w = a[i] / b[i - 1];
      b[i] -= w * c[i - 1];
      r[i] -= r[i - 1] * w;
    }
    std::vector<OdGeVector3d> x(m);
    x[m - 1] = r[m - 1] / b[m - 1];
    for (int i = m - 2; i >= 0; --i) x[i] = (r[i] - x[i + 1] * c[i]) / b[i];
    for (int i = 0; i < m; ++i) P[i + 2] = OdGePoint3d::kOrigin + x[i];
  }
  m_points.clear();
  for (const OdGePoint3d& p : P) m_points.append(p);
  m_weights.clear();
  m_periodic = false;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                                             const OdGeVector3d& endTangent, const OdGeTol& fitTol) {
  m_fitPoints = fitPoints;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  m_fitTol = fitTol;
  refit();
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(int degree, const OdGePoint3dArray& fitPoints, const OdGeTol& fitTol) {
  setFitData(fitPoints, OdGeVector3d(), OdGeVector3d(), fitTol);
  if (degree > 3) {
    const OdGePoint3dArray keep = m_fitPoints;
    elevateDegree(degree - 3);
    m_fitPoints = keep;
  }
  return *this;
}

OdGeNurbCurve3d& OdGeNurbCurve3d::setFitData(const OdGeKnotVector&, const OdGePoint3dArray& fitPoints,
                                             const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                                             const OdGeTol& fitTol, bool) {
  return setFitData(fitPoints, startTangent, endTangent, fitTol);
}

bool OdGeNurbCurve3d::getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                 OdGeVector3d& startTangent, OdGeVector3d& endTangent) const {
  if (m_fitPoints.isEmpty()) return false;
  fitPoints = m_fitPoints;
  fitTol = m_fitTol;
  tangentsExist = !m_startTangent.isZeroLength(OdGeTol(0.0)) || !m_endTangent.isZeroLength(OdGeTol(0.0));
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return true;
}

bool OdGeNurbCurve3d::getFitPointAt(int i, OdGePoint3d& point) const {
  if (i < 0 || i >= numFitPoints()) return false;
  point = m_fitPoints[unsigned(i)];
  return true;
}

bool OdGeNurbCurve3d::setFitPointAt(int i, const OdGePoint3d& point) {
  if (i < 0 || i >= numFitPoints()) return false;
  m_fitPoints[unsigned(i)] = point;
  refit();
  return true;
}

bool OdGeNurbCurve3d::addFitPointAt(int i, const OdGePoint3d& point) {
  if (m_fitPoints.isEmpty() || i < 0 || i > numFitPoints()) return false;
  m_fitPoints.insertAt(unsigned(i), point);
  refit();
  return true;
}

bool OdGeNurbCurve3d::deleteFitPointAt(int i) {
  if (i < 0 || i >= numFitPoints() || numFitPoints() <= 2) return false;
  m_fitPoints.removeAt(unsigned(i));
  refit();
  return true;
}

bool OdGeNurbCurve3d::getFitTolerance(OdGeTol& fitTol) const {
  if (m_fitPoints.isEmpty()) return false;
  fitTol = m_fitTol;
  return true;
}

bool OdGeNurbCurve3d::setFitTolerance(const OdGeTol& fitTol) {
  if (m_fitPoints.isEmpty()) return false;
  m_fitTol = fitTol;
  refit();
  return true;
}

bool OdGeNurbCurve3d::getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const {
  if (m_fitPoints.isEmpty()) return false;
  startTangent = m_startTangent;
  endTangent = m_endTangent;
  return true;
}

bool OdGeNurbCurve3d::setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent) {
  if (m_fitPoints.isEmpty()) return false;
  m_startTangent = startTangent;
  m_endTangent = endTangent;
  refit();
  return true;
}

bool OdGeNurbCurve3d::purgeFitData() {
  const bool had = !m_fitPoints.isEmpty();
  m_fitPoints.clear();
  m_startTangent = m_endTangent = OdGeVector3d();
  return had;
}
