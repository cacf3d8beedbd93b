// Vector in the plane.
#pragma once

#include "GeTol.h"

class OdGeMatrix2d;

class OdGeVector2d {
 public:
  OdGeVector2d() : x(0.0), y(0.0) {}
  OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const OdGeVector2d kIdentity;  // the zero vector
  static const OdGeVector2d kXAxis;
  static const OdGeVector2d kYAxis;

  OdGeVector2d& set(double xx, double yy) { x = xx; y = yy; return *this; }

  OdGeVector2d operator+(const OdGeVector2d& v) const { return OdGeVector2d(x + v.x, y + v.y); }
  OdGeVector2d operator-(const OdGeVector2d& v) const { return OdGeVector2d(x - v.x, y - v.y); }
  OdGeVector2d operator-() const { return OdGeVector2d(-x, -y); }
  OdGeVector2d operator*(double s) const { return OdGeVector2d(x * s, y * s); }
  OdGeVector2d operator/(double s) const { return OdGeVector2d(x / s, y / s); }
  OdGeVector2d& operator+=(const OdGeVector2d& v) { x += v.x; y += v.y; return *this; }
  OdGeVector2d& operator-=(const OdGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  OdGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
  OdGeVector2d& operator/=(double s) { x /= s; y /= s; return *this; }
  double operator[](unsigned i) const { return i == 0 ? x : y; }
  double& operator[](unsigned i) { return i == 0 ? x : y; }
  bool operator==(const OdGeVector2d& v) const { return isEqualTo(v); }
  bool operator!=(const OdGeVector2d& v) const { return !isEqualTo(v); }

  OdGeVector2d& setToSum(const OdGeVector2d& a, const OdGeVector2d& b) { return set(a.x + b.x, a.y + b.y); }
  OdGeVector2d& setToProduct(const OdGeVector2d& v, double s) { return set(v.x * s, v.y * s); }
  OdGeVector2d& setToProduct(const OdGeMatrix2d& m, const OdGeVector2d& v);
  OdGeVector2d& negate() { x = -x; y = -y; return *this; }
  OdGeVector2d& transformBy(const OdGeMatrix2d& m);
  OdGeVector2d& rotateBy(double angle);
  // Reflects the vector in the line through the origin along `line`.
  OdGeVector2d& mirror(const OdGeVector2d& line);

  double length() const;
  double lengthSqrd() const { return x * x + y * y; }
  double dotProduct(const OdGeVector2d& v) const { return x * v.x + y * v.y; }
  double crossProduct(const OdGeVector2d& v) const { return x * v.y - y * v.x; }
  // Angle from the X axis, 0 to 2 pi.
  double angle() const;
  // Unsigned angle between the vectors, 0 to pi.
  double angleTo(const OdGeVector2d& v) const;
  // The vector turned a quarter turn counter-clockwise.
  OdGeVector2d perpVector() const { return OdGeVector2d(-y, x); }

  OdGeVector2d normal(const OdGeTol& tol = OdGeContext::gTol) const;
  OdGeVector2d& normalize(const OdGeTol& tol = OdGeContext::gTol);

  bool isUnitLength(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isCodirectionalTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeVector2d& v, const OdGeTol& tol = OdGeContext::gTol) const;

  double x;
  double y;
};

inline OdGeVector2d operator*(double s, const OdGeVector2d& v) { return v * s; }
