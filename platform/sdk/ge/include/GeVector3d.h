// Vector in space.
#pragma once

#include "GeVector2d.h"

class OdGeMatrix3d;
class OdGePlanarEnt;

class OdGeVector3d {
 public:
  OdGeVector3d() : x(0.0), y(0.0), z(0.0) {}
  OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The 2D vector expressed in the coordinate system of a plane.
  OdGeVector3d(const OdGePlanarEnt& plane, const OdGeVector2d& v);

  static const OdGeVector3d kIdentity;  // the zero vector
  static const OdGeVector3d kXAxis;
  static const OdGeVector3d kYAxis;
  static const OdGeVector3d kZAxis;

  OdGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  OdGeVector3d& set(const OdGePlanarEnt& plane, const OdGeVector2d& v);

  OdGeVector3d operator+(const OdGeVector3d& v) const { return OdGeVector3d(x + v.x, y + v.y, z + v.z); }
  OdGeVector3d operator-(const OdGeVector3d& v) const { return OdGeVector3d(x - v.x, y - v.y, z - v.z); }
  OdGeVector3d operator-() const { return OdGeVector3d(-x, -y, -z); }
  OdGeVector3d operator*(double s) const { return OdGeVector3d(x * s, y * s, z * s); }
  OdGeVector3d operator/(double s) const { return OdGeVector3d(x / s, y / s, z / s); }
  OdGeVector3d& operator+=(const OdGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  OdGeVector3d& operator-=(const OdGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  OdGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  OdGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  double operator[](unsigned i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned i) { return i == 0 ? x : (i == 1 ? y : z); }
  bool operator==(const OdGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const OdGeVector3d& v) const { return !isEqualTo(v); }

  OdGeVector3d& setToSum(const OdGeVector3d& a, const OdGeVector3d& b) { return set(a.x + b.x, a.y + b.y, a.z + b.z); }
  OdGeVector3d& setToProduct(const OdGeVector3d& v, double s) { return set(v.x * s, v.y * s, v.z * s); }
  OdGeVector3d& setToProduct(const OdGeMatrix3d& m, const OdGeVector3d& v);
  OdGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }
  OdGeVector3d& transformBy(const OdGeMatrix3d& m);
  // Turns the vector by the angle about the axis (right-hand rule).
  OdGeVector3d& rotateBy(double angle, const OdGeVector3d& axis);
  // Reflects the vector in the plane through the origin with this normal.
  OdGeVector3d& mirror(const OdGeVector3d& normalToPlane);

  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  OdGeVector3d crossProduct(const OdGeVector3d& v) const {
    return OdGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
  }
  // Unsigned angle between the vectors, 0 to pi.
  double angleTo(const OdGeVector3d& v) const;
  // Angle from this vector to v turning counter-clockwise about the
  // reference vector, 0 to 2 pi.
  double angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const;
  // Angle of the vector projected on the plane, from the plane's X axis.
  double angleOnPlane(const OdGePlanarEnt& plane) const;
  // A vector perpendicular to this one, of the same length, chosen by the
  // arbitrary-axis rule (stable for every direction).
  OdGeVector3d perpVector() const;
  // The component perpendicular to the plane normal (projection on the
  // plane along its normal).
  OdGeVector3d orthoProject(const OdGeVector3d& planeNormal) const;
  // Projection on the plane through the origin with this normal along a
  // direction; the zero vector when the direction lies in the plane.
  OdGeVector3d project(const OdGeVector3d& planeNormal, const OdGeVector3d& projectDirection,
                       const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeVector2d convert2d() const { return OdGeVector2d(x, y); }
  OdGeVector2d convert2d(const OdGePlanarEnt& plane) const;
  unsigned largestElement() const;

  OdGeVector3d normal(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeVector3d& normalize(const OdGeTol& tol = OdGeContext::gTol);
  // Normalises and reports whether the vector was long enough to do so.
  OdGeVector3d& normalizeGetLength(double& length, double tol = 1e-300);

  bool isUnitLength(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isCodirectionalTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeVector3d& v, const OdGeTol& tol = OdGeContext::gTol) const;

  double x;
  double y;
  double z;
};

inline OdGeVector3d operator*(double s, const OdGeVector3d& v) { return v * s; }
