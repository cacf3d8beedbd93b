#include "GeVector3d.h"

#include <cmath>

#include "Ge.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

const OdGeVector3d OdGeVector3d::kIdentity(0.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kXAxis(1.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kYAxis(0.0, 1.0, 0.0);
const OdGeVector3d OdGeVector3d::kZAxis(0.0, 0.0, 1.0);

OdGeVector3d::OdGeVector3d(const OdGePlanarEnt& plane, const OdGeVector2d& v) { set(plane, v); }

OdGeVector3d& OdGeVector3d::set(const OdGePlanarEnt& plane, const OdGeVector2d& v) {
  OdGePoint3d o;
  OdGeVector3d u, w;
  plane.getCoordSystem(o, u, w);
  return *this = u * v.x + w * v.y;
}

OdGeVector3d& OdGeVector3d::setToProduct(const OdGeMatrix3d& m, const OdGeVector3d& v) {
  const double (*e)[4] = m.entry;
  return set(e[0][0] * v.x + e[0][1] * v.y + e[0][2] * v.z, e[1][0] * v.x + e[1][1] * v.y + e[1][2] * v.z,
             e[2][0] * v.x + e[2][1] * v.y + e[2][2] * v.z);
}

OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& m) { return setToProduct(m, OdGeVector3d(*this)); }

OdGeVector3d& OdGeVector3d::rotateBy(double angle, const OdGeVector3d& axis) {
  const double len = axis.length();
  if (len <= 0.0) return *this;
  const OdGeVector3d k = axis / len;
  const double c = std::cos(angle), s = std::sin(angle);
  // Rodrigues' rotation formula.
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

OdGeVector3d& OdGeVector3d::mirror(const OdGeVector3d& normalToPlane) {
  const double l2 = normalToPlane.lengthSqrd();
  if (l2 <= 0.0) return *this;
  return *this -= normalToPlane * (2.0 * dotProduct(normalToPlane) / l2);
}

double OdGeVector3d::length() const { return std::sqrt(x * x + y * y + z * z); }

double OdGeVector3d::angleTo(const OdGeVector3d& v) const {
  return std::atan2(crossProduct(v).length(), dotProduct(v));
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const {
  const OdGeVector3d c = crossProduct(v);
  double a = std::atan2(c.length(), dotProduct(v));
  if (c.dotProduct(reference) < 0.0) a = Oda2PI - a;
  if (a >= Oda2PI) a = 0.0;
  return a;
}

double OdGeVector3d::angleOnPlane(const OdGePlanarEnt& plane) const {
  OdGePoint3d o;
  OdGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  const OdGeVector3d n = plane.normal();
  const OdGeVector3d p = orthoProject(n);
  if (p.lengthSqrd() <= 0.0) return 0.0;
  return u.angleTo(p, n);
}

OdGeVector3d OdGeVector3d::perpVector() const {
  const double len = length();
  if (len <= 0.0) return OdGeVector3d();
  const OdGeVector3d n = *this / len;
  // Arbitrary-axis rule: near the Z axis use world Y, else world Z.
  const double lim = 1.0 / 64.0;
  OdGeVector3d ax = (std::fabs(n.x) < lim && std::fabs(n.y) < lim) ? kYAxis.crossProduct(n) : kZAxis.crossProduct(n);
  ax /= ax.length();
  return ax * len;
}

OdGeVector3d OdGeVector3d::orthoProject(const OdGeVector3d& planeNormal) const {
  const double l2 = planeNormal.lengthSqrd();
  if (l2 <= 0.0) return *this;
  return *this - planeNormal * (dotProduct(planeNormal) / l2);
}

OdGeVector3d OdGeVector3d::project(const OdGeVector3d& planeNormal, const OdGeVector3d& projectDirection,
                                   const OdGeTol& tol) const {
  const OdGeVector3d n = planeNormal.normal();
  const OdGeVector3d d = projectDirection.normal();
  const double dn = d.dotProduct(n);
  if (std::fabs(dn) <= tol.equalVector()) return OdGeVector3d();
  return *this - d * (dotProduct(n) / dn);
}

OdGeVector2d OdGeVector3d::convert2d(const OdGePlanarEnt& plane) const {
  const OdGePoint3d o = plane.pointOnPlane();
  const OdGePoint2d a = plane.paramOf(o);
  const OdGePoint2d b = plane.paramOf(o + *this);
  return b - a;
}

unsigned OdGeVector3d::largestElement() const {
  const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
  if (ax >= ay && ax >= az) return 0;
  return ay >= az ? 1 : 2;
}

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const {
  OdGeVector3d v(*this);
  return v.normalize(tol);
}

OdGeVector3d& OdGeVector3d::normalize(const OdGeTol& tol) {
  const double len = length();
  if (len > tol.equalVector() || (len > 0.0 && tol.equalVector() <= 0.0)) *this /= len;
  return *this;
}

OdGeVector3d& OdGeVector3d::normalizeGetLength(double& len, double tol) {
  len = length();
  if (len > tol) *this /= len;
  return *this;
}

bool OdGeVector3d::isUnitLength(const OdGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }

bool OdGeVector3d::isZeroLength(const OdGeTol& tol) const { return length() <= tol.equalVector(); }

bool OdGeVector3d::isParallelTo(const OdGeVector3d& v, const OdGeTol& tol) const {
  const double l1 = length(), l2 = v.length();
  if (l1 <= tol.equalVector() || l2 <= tol.equalVector()) return false;
  return crossProduct(v).length() / (l1 * l2) <= tol.equalVector();
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool OdGeVector3d::isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol) const {
  const double l1 = length(), l2 = v.length();
  if (l1 <= tol.equalVector() || l2 <= tol.equalVector()) return false;
  return std::fabs(dotProduct(v)) / (l1 * l2) <= tol.equalVector();
}

bool OdGeVector3d::isEqualTo(const OdGeVector3d& v, const OdGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}
