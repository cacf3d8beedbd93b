// Point in the plane.
#pragma once

#include "GeVector2d.h"

class OdGeMatrix2d;
class OdGeLine2d;
class OdGeLinearEnt2d;

class OdGePoint2d {
 public:
  OdGePoint2d() : x(0.0), y(0.0) {}
  OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const OdGePoint2d kOrigin;

  OdGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }

  OdGePoint2d operator+(const OdGeVector2d& v) const { return OdGePoint2d(x + v.x, y + v.y); }
  OdGePoint2d operator-(const OdGeVector2d& v) const { return OdGePoint2d(x - v.x, y - v.y); }
  OdGeVector2d operator-(const OdGePoint2d& p) const { return OdGeVector2d(x - p.x, y - p.y); }
  // Sum and scaling of positions, for weighted means.
  OdGePoint2d operator+(const OdGePoint2d& p) const { return OdGePoint2d(x + p.x, y + p.y); }
  OdGePoint2d operator*(double s) const { return OdGePoint2d(x * s, y * s); }
  OdGePoint2d operator/(double s) const { return OdGePoint2d(x / s, y / s); }
  OdGePoint2d& operator+=(const OdGeVector2d& v) { x += v.x; y += v.y; return *this; }
  OdGePoint2d& operator-=(const OdGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  OdGePoint2d& operator*=(double s) { x *= s; y *= s; return *this; }
  OdGePoint2d& operator/=(double s) { x /= s; y /= s; return *this; }
  double operator[](unsigned i) const { return i == 0 ? x : y; }
  double& operator[](unsigned i) { return i == 0 ? x : y; }
  bool operator==(const OdGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const OdGePoint2d& p) const { return !isEqualTo(p); }

  OdGeVector2d asVector() const { return OdGeVector2d(x, y); }
  OdGePoint2d& setToSum(const OdGePoint2d& p, const OdGeVector2d& v) { return set(p.x + v.x, p.y + v.y); }
  OdGePoint2d& setToProduct(const OdGeMatrix2d& m, const OdGePoint2d& p);
  OdGePoint2d& transformBy(const OdGeMatrix2d& m);
  OdGePoint2d& rotateBy(double angle, const OdGePoint2d& wrtPoint = kOrigin);
  OdGePoint2d& scaleBy(double factor, const OdGePoint2d& wrtPoint = kOrigin);
  // Reflects the point in the line.
  OdGePoint2d& mirror(const OdGeLine2d& line);

  double distanceTo(const OdGePoint2d& p) const;
  bool isEqualTo(const OdGePoint2d& p, const OdGeTol& tol = OdGeContext::gTol) const;

  double x;
  double y;
};

inline OdGePoint2d operator*(double s, const OdGePoint2d& p) { return p * s; }
