#include "GePlane.h"

#include <cmath>

#include "GeLine3d.h"
#include "GeLinearEnt3d.h"
#include "GeMatrix3d.h"

// ---------------------------------------------------------------- planar entity

OdGePlanarEnt::OdGePlanarEnt() : m_origin(0, 0, 0), m_uAxis(1, 0, 0), m_vAxis(0, 1, 0) {}

bool OdGePlanarEnt::isKindOf(OdGe::EntityId entType) const {
  return entType == OdGe::kPlanarEnt || entType == OdGe::kSurface || OdGeEntity3d::isKindOf(entType);
}

OdGeEntity3d& OdGePlanarEnt::transformBy(const OdGeMatrix3d& xfm) {
  m_origin.transformBy(xfm);
  m_uAxis.transformBy(xfm);
  m_vAxis.transformBy(xfm);
  return *this;
}

OdGeVector3d OdGePlanarEnt::normal() const { return m_uAxis.crossProduct(m_vAxis).normal(OdGeTol(0.0)); }

bool OdGePlanarEnt::isOn(const OdGePoint3d& point, const OdGeTol& tol) const {
  return distanceTo(point) <= tol.equalPoint();
}

bool OdGePlanarEnt::isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol) const {
  if (!other.isKindOf(OdGe::kPlanarEnt)) return false;
  const OdGePlanarEnt& p = static_cast<const OdGePlanarEnt&>(other);
  return normal().isCodirectionalTo(p.normal(), tol) && p.isOn(m_origin, tol);
}

bool OdGePlanarEnt::intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& point, const OdGeTol& tol) const {
  const OdGeVector3d n = normal();
  const OdGeVector3d d = line.direction();
  const double dn = d.dotProduct(n);
  if (std::fabs(dn) <= tol.equalVector() * d.length()) return false;
  const OdGePoint3d p0 = line.pointOnLine();
  const double t = n.dotProduct(m_origin - p0) / dn;
  const OdGePoint3d p = p0 + d * t;
  // Bounded lines must reach the plane.
  const double lp = line.paramOf(p);
  OdGeInterval iv;
  line.getInterval(iv);
  const double slack = tol.equalPoint() / d.length();
  if (iv.isBoundedBelow() && lp < iv.lowerBound() - slack) return false;
  if (iv.isBoundedAbove() && lp > iv.upperBound() + slack) return false;
  point = p;
  return true;
}

bool OdGePlanarEnt::isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const {
  return line.direction().isPerpendicularTo(normal(), tol);
}

bool OdGePlanarEnt::isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const {
  return normal().isParallelTo(plane.normal(), tol);
}

bool OdGePlanarEnt::isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol) const {
  return line.direction().isParallelTo(normal(), tol);
}

bool OdGePlanarEnt::isPerpendicularTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const {
  return normal().isPerpendicularTo(plane.normal(), tol);
}

bool OdGePlanarEnt::isCoplanarTo(const OdGePlanarEnt& plane, const OdGeTol& tol) const {
  return isParallelTo(plane, tol) && plane.isOn(m_origin, tol);
}

void OdGePlanarEnt::get(OdGePoint3d& uPnt, OdGePoint3d& origin, OdGePoint3d& vPnt) const {
  uPnt = m_origin + m_uAxis;
  origin = m_origin;
  vPnt = m_origin + m_vAxis;
}

void OdGePlanarEnt::get(OdGePoint3d& origin, OdGeVector3d& uAxis, OdGeVector3d& vAxis) const {
  origin = m_origin;
  uAxis = m_uAxis;
  vAxis = m_vAxis;
}

void OdGePlanarEnt::getCoefficients(double& a, double& b, double& c, double& d) const {
  const OdGeVector3d n = normal();
  a = n.x;
  b = n.y;
  c = n.z;
  d = -n.dotProduct(m_origin.asVector());
}

void OdGePlanarEnt::getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const {
  origin = m_origin;
  axis1 = m_uAxis;
  axis2 = m_vAxis;
}

OdGePoint3d OdGePlanarEnt::closestPointTo(const OdGePoint3d& point, const OdGeTol&) const {
  const OdGeVector3d n = normal();
  return point - n * n.dotProduct(point - m_origin);
}

double OdGePlanarEnt::distanceTo(const OdGePoint3d& point) const {
  return std::fabs(normal().dotProduct(point - m_origin));
}

bool OdGePlanarEnt::project(const OdGePoint3d& point, const OdGeVector3d& projDir, OdGePoint3d& projPoint,
                            const OdGeTol& tol) const {
  const OdGeVector3d n = normal();
  const double dl = projDir.length();
  if (dl <= 0.0) return false;
  const OdGeVector3d d = projDir / dl;
  const double dn = d.dotProduct(n);
  if (std::fabs(dn) <= tol.equalVector()) return false;
  projPoint = point - d * (n.dotProduct(point - m_origin) / dn);
  return true;
}

OdGePoint3d OdGePlanarEnt::evalPoint(const OdGePoint2d& param) const {
  return m_origin + m_uAxis * param.x + m_vAxis * param.y;
}

OdGePoint2d OdGePlanarEnt::paramOf(const OdGePoint3d& point, const OdGeTol&) const {
  // Solve (u v) [a b]^T = p - o in the least-squares sense (the axes need
  // not be perpendicular).
  const OdGeVector3d w = point - m_origin;
  const double uu = m_uAxis.dotProduct(m_uAxis), uv = m_uAxis.dotProduct(m_vAxis), vv = m_vAxis.dotProduct(m_vAxis);
  const double wu = w.dotProduct(m_uAxis), wv = w.dotProduct(m_vAxis);
  const double det = uu * vv - uv * uv;
  if (det == 0.0) return OdGePoint2d();
  return OdGePoint2d((wu * vv - wv * uv) / det, (wv * uu - wu * uv) / det);
}

// ---------------------------------------------------------------- plane

// Built from literals: other translation units' constants may not be
// initialised yet.
const OdGePlane OdGePlane::kXYPlane(OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0));
const OdGePlane OdGePlane::kYZPlane(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(0, 0, 1));
const OdGePlane OdGePlane::kZXPlane(OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(1, 0, 0));

OdGePlane::OdGePlane() = default;
OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal) { set(origin, normal); }
OdGePlane::OdGePlane(const OdGePoint3d& uPnt, const OdGePoint3d& origin, const OdGePoint3d& vPnt) {
  set(uPnt, origin, vPnt);
}
OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis) {
  set(origin, uAxis, vAxis);
}
OdGePlane::OdGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

OdGeEntity3d* OdGePlane::copy() const { return new OdGePlane(*this); }

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& normal) {
  const OdGeVector3d n = normal.normal(OdGeTol(0.0));
  m_origin = origin;
  m_uAxis = n.perpVector();
  m_vAxis = n.crossProduct(m_uAxis);
  return *this;
}

OdGePlane& OdGePlane::set(const OdGePoint3d& uPnt, const OdGePoint3d& origin, const OdGePoint3d& vPnt) {
  m_origin = origin;
  m_uAxis = uPnt - origin;
  m_vAxis = vPnt - origin;
  return *this;
}

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis) {
  m_origin = origin;
  m_uAxis = uAxis;
  m_vAxis = vAxis;
  return *this;
}

OdGePlane& OdGePlane::set(double a, double b, double c, double d) {
  const OdGeVector3d n(a, b, c);
  const double l2 = n.lengthSqrd();
  const OdGePoint3d o = l2 > 0.0 ? OdGePoint3d::kOrigin - n * (d / l2) : OdGePoint3d::kOrigin;
  return set(o, n);
}

double OdGePlane::signedDistanceTo(const OdGePoint3d& point) const { return normal().dotProduct(point - m_origin); }

bool OdGePlane::intersectWith(const OdGePlane& plane, OdGeLine3d& line, const OdGeTol& tol) const {
  const OdGeVector3d n1 = normal(), n2 = plane.normal();
  const OdGeVector3d dir = n1.crossProduct(n2);
  const double l2 = dir.lengthSqrd();
  if (std::sqrt(l2) <= tol.equalVector()) return false;
  const double d1 = n1.dotProduct(m_origin.asVector());
  const double d2 = n2.dotProduct(plane.m_origin.asVector());
  // Point on both planes nearest the origin.
  const OdGeVector3d p = (n2.crossProduct(dir) * d1 + dir.crossProduct(n1) * d2) / l2;
  line.set(OdGePoint3d::kOrigin + p, dir.normal());
  return true;
}
