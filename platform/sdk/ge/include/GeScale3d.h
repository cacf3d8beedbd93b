// Scale factors along the three axes.
#pragma once

#include "GeTol.h"

class OdGeMatrix3d;

class OdGeScale3d {
 public:
  OdGeScale3d() : sx(1.0), sy(1.0), sz(1.0) {}
  explicit OdGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  OdGeScale3d(double xf, double yf, double zf) : sx(xf), sy(yf), sz(zf) {}

  static const OdGeScale3d kIdentity;

  OdGeScale3d& set(double xf, double yf, double zf) { sx = xf; sy = yf; sz = zf; return *this; }
  OdGeScale3d operator*(const OdGeScale3d& s) const { return OdGeScale3d(sx * s.sx, sy * s.sy, sz * s.sz); }
  OdGeScale3d operator*(double f) const { return OdGeScale3d(sx * f, sy * f, sz * f); }
  OdGeScale3d& operator*=(const OdGeScale3d& s) { sx *= s.sx; sy *= s.sy; sz *= s.sz; return *this; }
  double operator[](unsigned i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double& operator[](unsigned i) { return i == 0 ? sx : (i == 1 ? sy : sz); }
  bool operator==(const OdGeScale3d& s) const { return isEqualTo(s); }
  bool operator!=(const OdGeScale3d& s) const { return !isEqualTo(s); }

  void getMatrix(OdGeMatrix3d& m) const;
  // The scale of a transform's three axes.
  OdGeScale3d& extractScale(const OdGeMatrix3d& m);
  bool isEqualTo(const OdGeScale3d& s, const OdGeTol& tol = OdGeContext::gTol) const;
  // All three factors equal (within the tolerance).
  bool isProportional(const OdGeTol& tol = OdGeContext::gTol) const;

  double sx;
  double sy;
  double sz;
};
