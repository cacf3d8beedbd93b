#include "GeCircArc3d.h"

#include <algorithm>
#include <cmath>

#include "GeKernel.h"
#include "GeLine3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

OdGeCircArc3d::OdGeCircArc3d()
    : m_center(OdGePoint3d(0, 0, 0)), m_normal(OdGeVector3d(0, 0, 1)), m_refVec(OdGeVector3d(1, 0, 0)), m_radius(1.0),
      m_startAng(0.0), m_endAng(Oda2PI) {}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius) : OdGeCircArc3d() {
  set(center, normal, radius);
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec,
                             double radius, double startAng, double endAng)
    : OdGeCircArc3d() {
  set(center, normal, refVec, radius, startAng, endAng);
}

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& startPoint, const OdGePoint3d& secondPoint,
                             const OdGePoint3d& endPoint)
    : OdGeCircArc3d() {
  set(startPoint, secondPoint, endPoint);
}

bool OdGeCircArc3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kConic3d || OdGeCurve3d::isKindOf(entType);
}

OdGeEntity3d& OdGeCircArc3d::transformBy(const OdGeMatrix3d& xfm) {
  const OdGeVector3d perp = m_normal.crossProduct(m_refVec);
  OdGeVector3d a = xfm * (m_refVec * m_radius);
  OdGeVector3d b = xfm * (perp * m_radius);
  m_center.transformBy(xfm);
  const double la = a.length();
  const OdGeVector3d n = a.crossProduct(b);
  if (la > 0.0 && n.length() > 0.0) {
    m_radius = la;
    m_refVec = a / la;
    m_normal = n.normal(OdGeTol(0.0));
  } else {
    m_radius = la;
  }
  return *this;
}

bool OdGeCircArc3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  const OdGeCircArc3d& a = static_cast<const OdGeCircArc3d&>(other);
  return m_center.isEqualTo(a.m_center, tol) && std::fabs(m_radius - a.m_radius) <= tol.equalPoint() &&
         m_normal.isEqualTo(a.m_normal, tol) && startPoint().isEqualTo(a.startPoint(), tol) &&
         endPoint().isEqualTo(a.endPoint(), tol) &&
         std::fabs((m_endAng - m_startAng) - (a.m_endAng - a.m_startAng)) <= 1e-9;
}

void OdGeCircArc3d::getInterval(OdGeInterval& interval) const { interval.set(m_startAng, m_endAng); }

bool OdGeCircArc3d::setInterval(const OdGeInterval& interval) {
  if (!interval.isBounded()) return false;
  setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

OdGeCurve3d& OdGeCircArc3d::reverseParam() {
  const OdGeVector3d perp = m_normal.crossProduct(m_refVec);
  const double sweep = m_endAng - m_startAng;
  m_refVec = m_refVec * std::cos(m_endAng) + perp * std::sin(m_endAng);
  m_normal = -m_normal;
  m_startAng = 0.0;
  m_endAng = sweep;
  return *this;
}

OdGePoint3d OdGeCircArc3d::evaluate(double param, int numDeriv, OdGeVector3d* d) const {
  const OdGeVector3d perp = m_normal.crossProduct(m_refVec);
  const double c = std::cos(param), s = std::sin(param);
  const OdGeVector3d u = m_refVec * (c * m_radius) + perp * (s * m_radius);
  if (numDeriv >= 1) d[0] = m_refVec * (-s * m_radius) + perp * (c * m_radius);
  if (numDeriv >= 2) d[1] = -u;
  return m_center + u;
}

bool OdGeCircArc3d::isPeriodic(double& period) const {
  period = Oda2PI;
  return m_endAng - m_startAng >= Oda2PI - 1e-12;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal, double radius) {
  const OdGeVector3d n = normal.normal(OdGeTol(0.0));
  return set(center, n, n.perpVector(), radius, 0.0, Oda2PI);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec,
                                  double radius, double startAng, double endAng) {
  m_center = center;
  m_radius = std::fabs(radius);
  setAxes(normal, refVec);
  setAngles(startAng, endAng);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3) {
  OdGe::ErrorCondition status;
  return set(p1, p2, p3, status);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3,
                                  OdGe::ErrorCondition& status) {
  const OdGeVector3d a = p2 - p1, b = p3 - p1;
  const OdGeVector3d n = a.crossProduct(b);
  const double n2 = n.lengthSqrd();
  const double scale = a.lengthSqrd() * b.lengthSqrd();
  if (p1.isEqualTo(p2) || p2.isEqualTo(p3) || p1.isEqualTo(p3)) {
    status = p1.isEqualTo(p2) ? OdGe::kEqualArg1Arg2 : (p2.isEqualTo(p3) ? OdGe::kEqualArg2Arg3 : OdGe::kEqualArg1Arg3);
    m_normal = OdGeVector3d();
    return *this;
  }
  if (n2 <= 1e-24 * scale) {
    status = OdGe::kLinearlyDependentArg1Arg2Arg3;
    m_normal = OdGeVector3d();
    return *this;
  }
  // Circumcentre: p1 + (|a|^2 (b x n) + |b|^2 (n x a)) / (2 |n|^2).
  const OdGeVector3d off = (b.crossProduct(n) * a.lengthSqrd() + n.crossProduct(a) * b.lengthSqrd()) / (2.0 * n2);
  m_center = p1 + off;
  m_radius = off.length();
  m_normal = n / std::sqrt(n2);
  m_refVec = (p1 - m_center) / m_radius;
  m_startAng = 0.0;
  m_endAng = gek::normAngle(m_refVec.angleTo(p3 - m_center, m_normal), 0.0);
  if (m_endAng <= 0.0) m_endAng = Oda2PI;
  status = OdGe::kOk;
  return *this;
}

OdGePoint3d OdGeCircArc3d::startPoint() const { return evalPoint(m_startAng); }
OdGePoint3d OdGeCircArc3d::endPoint() const { return evalPoint(m_endAng); }

void OdGeCircArc3d::getPlane(OdGePlane& plane) const {
  plane.set(m_center, m_refVec, m_normal.crossProduct(m_refVec));
}

OdGeCircArc3d& OdGeCircArc3d::setCenter(const OdGePoint3d& center) {
  m_center = center;
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec) {
  gek::orthonormalPair(normal, refVec, OdGeVector3d::kZAxis, m_normal, m_refVec);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setRadius(double radius) {
  m_radius = std::fabs(radius);
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setAngles(double startAng, double endAng) {
  gek::arcSweep(startAng, endAng);
  m_startAng = startAng;
  m_endAng = endAng;
  return *this;
}

OdGeCircArc3d& OdGeCircArc3d::setToComplement() {
  const double sweep = m_endAng - m_startAng;
  if (sweep >= Oda2PI) return *this;
  const double s = m_endAng;
  m_endAng = m_startAng + Oda2PI;
  m_startAng = s;
  return *this;
}

bool OdGeCircArc3d::isInside(const OdGePoint3d& point, const OdGeTol& tol) const {
  OdGeVector3d w = point - m_center;
  w -= m_normal * w.dotProduct(m_normal);
  return w.length() < m_radius - tol.equalPoint();
}

bool OdGeCircArc3d::tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol) const {
  double t;
  if (!isOn(point, t, tol)) return false;
  OdGeVector3d d;
  evaluate(t, 1, &d);
  line.set(point, d.normal());
  return true;
}
