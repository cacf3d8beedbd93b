// Point in space.
#pragma once

#include "GePoint2d.h"
#include "GeVector3d.h"

class OdGeMatrix3d;
class OdGePlanarEnt;
class OdGeLine3d;

class OdGePoint3d {
 public:
  OdGePoint3d() : x(0.0), y(0.0), z(0.0) {}
  OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The 2D point expressed in the coordinate system of a plane.
  OdGePoint3d(const OdGePlanarEnt& plane, const OdGePoint2d& p);

  static const OdGePoint3d kOrigin;

  OdGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  OdGePoint3d& set(const OdGePlanarEnt& plane, const OdGePoint2d& p);

  OdGePoint3d operator+(const OdGeVector3d& v) const { return OdGePoint3d(x + v.x, y + v.y, z + v.z); }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return OdGePoint3d(x - v.x, y - v.y, z - v.z); }
  OdGeVector3d operator-(const OdGePoint3d& p) const { return OdGeVector3d(x - p.x, y - p.y, z - p.z); }
  // Sum and scaling of positions, for weighted means.
  OdGePoint3d operator+(const OdGePoint3d& p) const { return OdGePoint3d(x + p.x, y + p.y, z + p.z); }
  OdGePoint3d operator*(double s) const { return OdGePoint3d(x * s, y * s, z * s); }
  OdGePoint3d operator/(double s) const { return OdGePoint3d(x / s, y / s, z / s); }
  OdGePoint3d& operator+=(const OdGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  OdGePoint3d& operator-=(const OdGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  OdGePoint3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  OdGePoint3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  double operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }
  bool operator==(const OdGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const OdGePoint3d& p) const { return !isEqualTo(p); }

  OdGeVector3d asVector() const { return OdGeVector3d(x, y, z); }
  OdGePoint3d& setToSum(const OdGePoint3d& p, const OdGeVector3d& v) { return set(p.x + v.x, p.y + v.y, p.z + v.z); }
  OdGePoint3d& setToProduct(const OdGeMatrix3d& m, const OdGePoint3d& p);
  OdGePoint3d& transformBy(const OdGeMatrix3d& m);
  OdGePoint3d& rotateBy(double angle, const OdGeVector3d& axis, const OdGePoint3d& wrtPoint = kOrigin);
  OdGePoint3d& scaleBy(double factor, const OdGePoint3d& wrtPoint = kOrigin);
  // Reflects the point in the plane.
  OdGePoint3d& mirror(const OdGePlanarEnt& plane);

  // Foot of the perpendicular from the point to the plane.
  OdGePoint3d orthoProject(const OdGePlanarEnt& plane) const;
  // Projection on the plane along a direction; the point itself when the
  // direction lies in the plane.
  OdGePoint3d project(const OdGePlanarEnt& plane, const OdGeVector3d& vect) const;
  OdGePoint2d convert2d() const { return OdGePoint2d(x, y); }
  // Coordinates of the point in the plane's coordinate system.
  OdGePoint2d convert2d(const OdGePlanarEnt& plane) const;

  double distanceTo(const OdGePoint3d& p) const;
  double distanceSqrdTo(const OdGePoint3d& p) const;
  bool isEqualTo(const OdGePoint3d& p, const OdGeTol& tol = OdGeContext::gTol) const;

  double x;
  double y;
  double z;
};

inline OdGePoint3d operator*(double s, const OdGePoint3d& p) { return p * s; }
