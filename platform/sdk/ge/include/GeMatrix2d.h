// Affine transform of the plane, as a 3 x 3 matrix acting on column vectors.
#pragma once

#include "GePoint2d.h"

class OdGeLine2d;

class OdGeMatrix2d {
 public:
  OdGeMatrix2d();

  static const OdGeMatrix2d kIdentity;

  static OdGeMatrix2d translation(const OdGeVector2d& v);
  static OdGeMatrix2d rotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  static OdGeMatrix2d scaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  static OdGeMatrix2d mirroring(const OdGePoint2d& point);
  static OdGeMatrix2d mirroring(const OdGeLine2d& line);
  static OdGeMatrix2d alignCoordSys(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromE0, const OdGeVector2d& fromE1,
                                    const OdGePoint2d& toOrigin, const OdGeVector2d& toE0, const OdGeVector2d& toE1);

  OdGeMatrix2d& setToIdentity();
  OdGeMatrix2d& setToTranslation(const OdGeVector2d& v);
  OdGeMatrix2d& setToRotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  OdGeMatrix2d& setToScaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);
  OdGeMatrix2d& setToMirroring(const OdGePoint2d& point);
  OdGeMatrix2d& setToMirroring(const OdGeLine2d& line);
  OdGeMatrix2d& setToAlignCoordSys(const OdGePoint2d& fromOrigin, const OdGeVector2d& fromE0, const OdGeVector2d& fromE1,
                                   const OdGePoint2d& toOrigin, const OdGeVector2d& toE0, const OdGeVector2d& toE1);
  // Maps (1,0), (0,1) and the origin to the given axes and origin.
  OdGeMatrix2d& setCoordSystem(const OdGePoint2d& origin, const OdGeVector2d& xAxis, const OdGeVector2d& yAxis);
  void getCoordSystem(OdGePoint2d& origin, OdGeVector2d& xAxis, OdGeVector2d& yAxis) const;
  OdGeMatrix2d& setTranslation(const OdGeVector2d& v);
  OdGeVector2d translation() const;

  OdGeMatrix2d& preMultBy(const OdGeMatrix2d& left);
  OdGeMatrix2d& postMultBy(const OdGeMatrix2d& right);
  OdGeMatrix2d& setToProduct(const OdGeMatrix2d& a, const OdGeMatrix2d& b);
  OdGeMatrix2d operator*(const OdGeMatrix2d& m) const;
  OdGeMatrix2d& operator*=(const OdGeMatrix2d& m) { return postMultBy(m); }
  OdGePoint2d operator*(const OdGePoint2d& p) const;
  OdGeVector2d operator*(const OdGeVector2d& v) const;
  bool operator==(const OdGeMatrix2d& m) const { return isEqualTo(m); }
  bool operator!=(const OdGeMatrix2d& m) const { return !isEqualTo(m); }
  const double* operator[](unsigned row) const { return entry[row]; }
  double* operator[](unsigned row) { return entry[row]; }
  double operator()(unsigned row, unsigned col) const { return entry[row][col]; }
  double& operator()(unsigned row, unsigned col) { return entry[row][col]; }

  double det() const;
  // The inverse; the identity when the matrix is singular.
  OdGeMatrix2d inverse() const;
  OdGeMatrix2d& invert();
  bool inverse(OdGeMatrix2d& inv, double tol) const;
  OdGeMatrix2d& transposeIt();
  OdGeMatrix2d transpose() const;

  bool isSingular(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeMatrix2d& m, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isUniScaledOrtho(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isScaledOrtho(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isConformal(double& scale, double& angle, bool& isMirror, OdGeVector2d& reflex) const;
  // The largest factor by which the transform stretches a length.
  double scale() const;

  double entry[3][3];
};
