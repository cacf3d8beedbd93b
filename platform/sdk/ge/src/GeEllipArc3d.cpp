#include "GeEllipArc3d.h"

#include <algorithm>
#include <cmath>

#include "GeCircArc3d.h"
#include "GeKernel.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

OdGeEllipArc3d::OdGeEllipArc3d()
    : m_center(OdGePoint3d(0, 0, 0)), m_major(OdGeVector3d(1, 0, 0)), m_minor(OdGeVector3d(0, 1, 0)), m_majorRadius(1.0),
      m_minorRadius(1.0), m_startAng(0.0), m_endAng(Oda2PI) {}

OdGeEllipArc3d::OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis,
                               double majorRadius, double minorRadius, double startAng, double endAng)
    : OdGeEllipArc3d() {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

OdGeEllipArc3d::OdGeEllipArc3d(const OdGeCircArc3d& arc) : OdGeEllipArc3d() { set(arc); }

bool OdGeEllipArc3d::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kConic3d || OdGeCurve3d::isKindOf(entType);
}

namespace {

// Axes of the ellipse c + A cos t + B sin t given by two conjugate
// semi-diameters; `shift` is the parameter of the new major axis in t.
void conjugateToAxes(const OdGeVector3d& A, const OdGeVector3d& B, OdGeVector3d& major, OdGeVector3d& minor,
                     double& shift) {
  const double ab = A.dotProduct(B), aa = A.lengthSqrd(), bb = B.lengthSqrd();
  shift = 0.5 * std::atan2(2.0 * ab, aa - bb);
  const double c = std::cos(shift), s = std::sin(shift);
  major = A * c + B * s;
  minor = B * c - A * s;
  if (minor.length() > major.length() * (1.0 + 1e-15)) {
    // The other diameter is longer: move a quarter turn.
    shift += OdaPI2;
    const OdGeVector3d m = major;
    major = minor;
    minor = -m;
  }
}

}  // namespace

OdGeEntity3d& OdGeEllipArc3d::transformBy(const OdGeMatrix3d& xfm) {
  const OdGeVector3d A = xfm * (m_major * m_majorRadius);
  const OdGeVector3d B = xfm * (m_minor * m_minorRadius);
  m_center.transformBy(xfm);
  OdGeVector3d ma, mi;
  double shift;
  conjugateToAxes(A, B, ma, mi, shift);
  m_majorRadius = ma.length();
  m_minorRadius = mi.length();
  if (m_majorRadius > 0.0) m_major = ma / m_majorRadius;
  if (m_minorRadius > 0.0) m_minor = mi / m_minorRadius;
  else m_minor = m_major.perpVector();
  m_startAng -= shift;
  m_endAng -= shift;
  return *this;
}

bool OdGeEllipArc3d::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (other.type() != type()) return false;
  const OdGeEllipArc3d& e = static_cast<const OdGeEllipArc3d&>(other);
  return m_center.isEqualTo(e.m_center, tol) && std::fabs(m_majorRadius - e.m_majorRadius) <= tol.equalPoint() &&
         std::fabs(m_minorRadius - e.m_minorRadius) <= tol.equalPoint() && normal().isEqualTo(e.normal(), tol) &&
         startPoint().isEqualTo(e.startPoint(), tol) && endPoint().isEqualTo(e.endPoint(), tol) &&
         std::fabs((m_endAng - m_startAng) - (e.m_endAng - e.m_startAng)) <= 1e-9;
}

void OdGeEllipArc3d::getInterval(OdGeInterval& interval) const { interval.set(m_startAng, m_endAng); }

bool OdGeEllipArc3d::setInterval(const OdGeInterval& interval) {
  if (!interval.isBounded()) return false;
  setAngles(interval.lowerBound(), interval.upperBound());
  return true;
}

OdGeCurve3d& OdGeEllipArc3d::reverseParam() {
  // t' = -t: the minor axis flips and the range mirrors.
  m_minor = -m_minor;
  const double s = m_startAng;
  m_startAng = -m_endAng;
  m_endAng = -s;
  return *this;
}

OdGePoint3d OdGeEllipArc3d::evaluate(double param, int numDeriv, OdGeVector3d* d) const {
  const double c = std::cos(param), s = std::sin(param);
  const OdGeVector3d A = m_major * m_majorRadius, B = m_minor * m_minorRadius;
  const OdGeVector3d u = A * c + B * s;
  if (numDeriv >= 1) d[0] = B * c - A * s;
  if (numDeriv >= 2) d[1] = -u;
  return m_center + u;
}

bool OdGeEllipArc3d::isPeriodic(double& period) const {
  period = Oda2PI;
  return m_endAng - m_startAng >= Oda2PI - 1e-12;
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                    const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                                    double startAng, double endAng) {
  m_center = center;
  m_majorRadius = std::fabs(majorRadius);
  m_minorRadius = std::fabs(minorRadius);
  setAxes(majorAxis, minorAxis);
  setAngles(startAng, endAng);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGeCircArc3d& arc) {
  return set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(), arc.radius(),
             arc.startAng(), arc.endAng());
}

OdGeVector3d OdGeEllipArc3d::normal() const { return m_major.crossProduct(m_minor).normal(OdGeTol(0.0)); }

OdGePoint3d OdGeEllipArc3d::startPoint() const { return evalPoint(m_startAng); }
OdGePoint3d OdGeEllipArc3d::endPoint() const { return evalPoint(m_endAng); }

void OdGeEllipArc3d::getPlane(OdGePlane& plane) const { plane.set(m_center, m_major, m_minor); }

bool OdGeEllipArc3d::isCircular(const OdGeTol& tol) const {
  return std::fabs(m_majorRadius - m_minorRadius) <= tol.equalPoint();
}

bool OdGeEllipArc3d::isInside(const OdGePoint3d& point, const OdGeTol& tol) const {
  if (m_majorRadius <= 0.0 || m_minorRadius <= 0.0) return false;
  const OdGeVector3d w = point - m_center;
  const double x = w.dotProduct(m_major), y = w.dotProduct(m_minor);
  // Compare with the ellipse shrunk by the tolerance.
  const double a = m_majorRadius - tol.equalPoint(), b = m_minorRadius - tol.equalPoint();
  if (a <= 0.0 || b <= 0.0) return false;
  return (x * x) / (a * a) + (y * y) / (b * b) < 1.0;
}

double OdGeEllipArc3d::paramFromAngle(double angle) const {
  // tan(t) = (a / b) tan(angle), keeping the quadrant.
  return std::atan2(std::sin(angle) * m_majorRadius, std::cos(angle) * m_minorRadius);
}

double OdGeEllipArc3d::angleFromParam(double param) const {
  return std::atan2(std::sin(param) * m_minorRadius, std::cos(param) * m_majorRadius);
}

OdGeEllipArc3d& OdGeEllipArc3d::setCenter(const OdGePoint3d& center) {
  m_center = center;
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setAxes(const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis) {
  gek::orthonormalPair(majorAxis, minorAxis, OdGeVector3d::kXAxis, m_major, m_minor);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setMajorRadius(double radius) {
  m_majorRadius = std::fabs(radius);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setMinorRadius(double radius) {
  m_minorRadius = std::fabs(radius);
  return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setAngles(double startAng, double endAng) {
  gek::arcSweep(startAng, endAng);
  m_startAng = startAng;
  m_endAng = endAng;
  return *this;
}
