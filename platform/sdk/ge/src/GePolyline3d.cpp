#include "GePolyline3d.h"

#include <algorithm>
#include <cmath>

#include "GeCircArc3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"

OdGePolyline3d::OdGePolyline3d() : m_normal(OdGeVector3d::kZAxis), m_closed(false) {}

OdGePolyline3d::OdGePolyline3d(const OdGePoint3dArray& points, bool closed) : OdGePolyline3d() { set(points, closed); }

OdGePolyline3d::OdGePolyline3d(int numPoints, const OdGePoint3d* points) : OdGePolyline3d() {
  for (int i = 0; i < numPoints; ++i) m_points.append(points[i]);
}

bool OdGePolyline3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kSplineEnt3d || OdGeCurve3d::isKindOf(entType);
}

OdGeEntity3d& OdGePolyline3d::transformBy(const OdGeMatrix3d& xfm) {
  for (OdGePoint3d& p : m_points) p.transformBy(xfm);
  const OdGeVector3d n = xfm * m_normal;
  // A mirror turns arcs the other way round the transformed normal; keep
  // the normal as transformed, since bulges are measured about it.
  if (!n.isZeroLength(OdGeTol(0.0))) m_normal = n.normal(OdGeTol(0.0));
  if (hasBulges() && xfm.det() < 0.0)
    for (double& b : m_bulges) b = -b;
  return *this;
}

bool OdGePolyline3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  const OdGePolyline3d& p = static_cast<const OdGePolyline3d&>(other);
  if (p.m_points.size() != m_points.size() || p.m_closed != m_closed) return false;
  for (unsigned i = 0; i < m_points.size(); ++i) {
    if (!m_points[i].isEqualTo(p.m_points[i], tol)) return false;
    if (std::fabs(bulgeAt(int(i)) - p.bulgeAt(int(i))) > 1e-12) return false;
  }
  return true;
}

int OdGePolyline3d::numSegments() const {
  const int n = numFitPoints();
  if (n < 2) return 0;
  return m_closed ? n : n - 1;
}

void OdGePolyline3d::getInterval(OdGeInterval& interval) const { interval.set(0.0, double(numSegments())); }

OdGeCurve3d& OdGePolyline3d::reverseParam() {
  const int n = numFitPoints();
  if (n < 2) return *this;
  OdGePoint3dArray pts;
  OdGeDoubleArray bul;
  if (m_closed) {
    // Keep vertex 0 first: 0, n-1, ..., 1.
    pts.append(m_points[0]);
    for (int i = n - 1; i >= 1; --i) pts.append(m_points[unsigned(i)]);
    if (hasBulges()) {
      // Segment i' of the reversed chain is old segment n-1-i' backwards.
      for (int i = 0; i < n; ++i) bul.append(-bulgeAt((n - 1 - i + n) % n));
    }
  } else {
    for (int i = n - 1; i >= 0; --i) pts.append(m_points[unsigned(i)]);
    if (hasBulges()) {
      for (int i = 0; i < n - 1; ++i) bul.append(-bulgeAt(n - 2 - i));
      bul.append(0.0);
    }
  }
  m_points = pts;
  if (hasBulges()) m_bulges = bul;
  return *this;
}

bool OdGePolyline3d::isArcSegment(int i) const {
  if (i < 0 || i >= numSegments()) return false;
  const double bu = bulgeAt(i);
  if (bu == 0.0 || !std::isfinite(bu)) return false;
  // Ends that coincide have no chord to bend: the segment is a point, and
  // an arc through it would have no radius or centre.
  const OdGePoint3d& a = m_points[unsigned(i)];
  const OdGePoint3d& b = m_points[unsigned((i + 1) % numFitPoints())];
  return !a.isEqualTo(b);
}

OdGeCurve3d* OdGePolyline3d::segmentAt(int i) const {
  const int n = numFitPoints();
  if (i < 0 || i >= numSegments()) return nullptr;
  const OdGePoint3d a = m_points[unsigned(i)], b = m_points[unsigned((i + 1) % n)];
  if (!isArcSegment(i)) return new OdGeLineSeg3d(a, b);
  const double bu = bulgeAt(i);
  // Arc from a to b turning by 4 atan(bulge) about the normal.
  const double theta = 4.0 * std::atan(bu);
  const OdGeVector3d chord = b - a;
  const double c = chord.length();
  const double r = c / (2.0 * std::sin(std::fabs(theta) / 2.0));
  const OdGeVector3d nrm = theta > 0 ? m_normal : -m_normal;
  // Centre: chord midpoint moved towards the left of the chord (about the
  // turning normal) by r cos(theta/2).
  const OdGeVector3d left = nrm.crossProduct(chord).normal(OdGeTol(0.0));
  const OdGePoint3d mid = a + chord * 0.5;
  const double h = r * std::cos(std::fabs(theta) / 2.0);
  const OdGePoint3d center = mid + left * h;
  const OdGeVector3d ref = (a - center).normal(OdGeTol(0.0));
  return new OdGeCircArc3d(center, nrm, ref, r, 0.0, std::fabs(theta));
}

OdGePoint3d OdGePolyline3d::evaluate(double param, int numDeriv, OdGeVector3d* d) const {
  const int n = numFitPoints();
  if (n == 0) return OdGePoint3d();
  const int segs = numSegments();
  if (segs == 0) {
    for (int i = 0; i < numDeriv; ++i) d[i] = OdGeVector3d();
    return m_points[0];
  }
  int i = int(std::floor(param));
  i = std::max(0, std::min(i, segs - 1));
  const double f = param - i;
  const OdGePoint3d a = m_points[unsigned(i)], b = m_points[unsigned((i + 1) % n)];
  if (!isArcSegment(i)) {
    if (numDeriv >= 1) d[0] = b - a;
    if (numDeriv >= 2) d[1] = OdGeVector3d();
    return a + (b - a) * f;
  }
  // Arc: local parameter f maps linearly onto the arc's angle.
  OdGeCircArc3d* arc = static_cast<OdGeCircArc3d*>(segmentAt(i));
  const double sweep = arc->endAng();
  OdGeVector3d ad[2];
  const OdGePoint3d p = arc->evaluate(f * sweep, numDeriv, ad);
  if (numDeriv >= 1) d[0] = ad[0] * sweep;
  if (numDeriv >= 2) d[1] = ad[1] * (sweep * sweep);
  delete arc;
  return p;
}

bool OdGePolyline3d::isClosed(const OdGeTol& tol) const {
  if (m_closed) return numFitPoints() >= 2;
  return OdGeCurve3d::isClosed(tol);
}

OdGePolyline3d& OdGePolyline3d::setFitData(const OdGePoint3dArray& points, const OdGeDoubleArray& bulges,
                                           const OdGeVector3d& normal, bool closed) {
  m_points = points;
  m_bulges = bulges;
  if (!m_bulges.isEmpty()) m_bulges.resize(m_points.size(), 0.0);
  m_normal = normal.isZeroLength(OdGeTol(0.0)) ? OdGeVector3d::kZAxis : normal.normal(OdGeTol(0.0));
  m_closed = closed;
  return *this;
}

OdGePolyline3d& OdGePolyline3d::set(const OdGePoint3dArray& points, bool closed) {
  m_points = points;
  m_bulges.clear();
  m_closed = closed;
  return *this;
}

OdGePolyline3d& OdGePolyline3d::setFitPointAt(int i, const OdGePoint3d& point) {
  if (i >= 0 && i < numFitPoints()) m_points[unsigned(i)] = point;
  return *this;
}

bool OdGePolyline3d::hasBulges() const {
  for (double b : m_bulges)
    if (b != 0.0) return true;
  return false;
}
