#include "GePoint3d.h"

#include <cmath>

#include "GeMatrix3d.h"
#include "GePlane.h"

const OdGePoint3d OdGePoint3d::kOrigin(0.0, 0.0, 0.0);

OdGePoint3d::OdGePoint3d(const OdGePlanarEnt& plane, const OdGePoint2d& p) { set(plane, p); }

OdGePoint3d& OdGePoint3d::set(const OdGePlanarEnt& plane, const OdGePoint2d& p) { return *this = plane.evalPoint(p); }

OdGePoint3d& OdGePoint3d::setToProduct(const OdGeMatrix3d& m, const OdGePoint3d& p) {
  const double (*e)[4] = m.entry;
  const double xx = e[0][0] * p.x + e[0][1] * p.y + e[0][2] * p.z + e[0][3];
  const double yy = e[1][0] * p.x + e[1][1] * p.y + e[1][2] * p.z + e[1][3];
  const double zz = e[2][0] * p.x + e[2][1] * p.y + e[2][2] * p.z + e[2][3];
  const double w = e[3][0] * p.x + e[3][1] * p.y + e[3][2] * p.z + e[3][3];
  if (w != 1.0 && w != 0.0) return set(xx / w, yy / w, zz / w);
  return set(xx, yy, zz);
}

OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m) { return setToProduct(m, OdGePoint3d(*this)); }

OdGePoint3d& OdGePoint3d::rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint) {
  OdGeVector3d v = *this - wrtPoint;
  v.rotateBy(angle, axis);
  return *this = wrtPoint + v;
}

OdGePoint3d& OdGePoint3d::scaleBy(double factor, const OdGePoint3d& wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

OdGePoint3d& OdGePoint3d::mirror(const OdGePlanarEnt& plane) {
  const OdGePoint3d foot = plane.closestPointTo(*this);
  return *this = foot + (foot - *this);
}

OdGePoint3d OdGePoint3d::orthoProject(const OdGePlanarEnt& plane) const { return plane.closestPointTo(*this); }

OdGePoint3d OdGePoint3d::project(const OdGePlanarEnt& plane, const OdGeVector3d& vect) const {
  OdGePoint3d res;
  if (plane.project(*this, vect, res)) return res;
  return *this;
}

OdGePoint2d OdGePoint3d::convert2d(const OdGePlanarEnt& plane) const { return plane.paramOf(*this); }

double OdGePoint3d::distanceTo(const OdGePoint3d& p) const { return std::sqrt(distanceSqrdTo(p)); }

double OdGePoint3d::distanceSqrdTo(const OdGePoint3d& p) const {
  const double dx = x - p.x, dy = y - p.y, dz = z - p.z;
  return dx * dx + dy * dy + dz * dz;
}

bool OdGePoint3d::isEqualTo(const OdGePoint3d& p, const OdGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
