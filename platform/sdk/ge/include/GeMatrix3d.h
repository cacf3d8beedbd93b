// Affine transform of space, as a 4 x 4 matrix acting on column vectors.
#pragma once

#include "GePoint3d.h"
#include "GeMatrix2d.h"

class OdGePlanarEnt;
class OdGePlane;
class OdGeLine3d;
class OdGeScale3d;

class OdGeMatrix3d {
 public:
  OdGeMatrix3d();

  static const OdGeMatrix3d kIdentity;

  static OdGeMatrix3d translation(const OdGeVector3d& v);
  static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  static OdGeMatrix3d scaling(double scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  static OdGeMatrix3d scaling(const OdGeScale3d& scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  static OdGeMatrix3d mirroring(const OdGePlanarEnt& plane);
  static OdGeMatrix3d mirroring(const OdGePoint3d& point);
  static OdGeMatrix3d mirroring(const OdGeLine3d& line);
  static OdGeMatrix3d projection(const OdGePlanarEnt& plane, const OdGeVector3d& projectDir);
  static OdGeMatrix3d alignCoordSys(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                    const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                    const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                    const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis);
  // Object coordinates of the plane with this normal (arbitrary-axis rule)
  // to world coordinates, and back.
  static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
  static OdGeMatrix3d planeToWorld(const OdGePlanarEnt& plane);
  static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);
  static OdGeMatrix3d worldToPlane(const OdGePlanarEnt& plane);

  OdGeMatrix3d& setToIdentity();
  OdGeMatrix3d& setToTranslation(const OdGeVector3d& v);
  OdGeMatrix3d& setToRotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  OdGeMatrix3d& setToScaling(double scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  OdGeMatrix3d& setToScaling(const OdGeScale3d& scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
  OdGeMatrix3d& setToMirroring(const OdGePlanarEnt& plane);
  OdGeMatrix3d& setToMirroring(const OdGePoint3d& point);
  OdGeMatrix3d& setToMirroring(const OdGeLine3d& line);
  OdGeMatrix3d& setToProjection(const OdGePlanarEnt& plane, const OdGeVector3d& projectDir);
  OdGeMatrix3d& setToAlignCoordSys(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                   const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                   const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                   const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis);
  OdGeMatrix3d& setToWorldToPlane(const OdGeVector3d& normal);
  OdGeMatrix3d& setToWorldToPlane(const OdGePlanarEnt& plane);
  OdGeMatrix3d& setToPlaneToWorld(const OdGeVector3d& normal);
  OdGeMatrix3d& setToPlaneToWorld(const OdGePlanarEnt& plane);
  // Maps the world axes and origin to the given axes and origin.
  OdGeMatrix3d& setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                               const OdGeVector3d& zAxis);
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis, OdGeVector3d& zAxis) const;
  OdGePoint3d getCsOrigin() const;
  OdGeVector3d getCsXAxis() const;
  OdGeVector3d getCsYAxis() const;
  OdGeVector3d getCsZAxis() const;
  OdGeMatrix3d& setTranslation(const OdGeVector3d& v);
  OdGeVector3d translation() const;

  OdGeMatrix3d& preMultBy(const OdGeMatrix3d& left);
  OdGeMatrix3d& postMultBy(const OdGeMatrix3d& right);
  OdGeMatrix3d& setToProduct(const OdGeMatrix3d& a, const OdGeMatrix3d& b);
  OdGeMatrix3d operator*(const OdGeMatrix3d& m) const;
  OdGeMatrix3d& operator*=(const OdGeMatrix3d& m) { return postMultBy(m); }
  OdGePoint3d operator*(const OdGePoint3d& p) const;
  OdGeVector3d operator*(const OdGeVector3d& v) const;
  bool operator==(const OdGeMatrix3d& m) const { return isEqualTo(m); }
  bool operator!=(const OdGeMatrix3d& m) const { return !isEqualTo(m); }
  const double* operator[](unsigned row) const { return entry[row]; }
  double* operator[](unsigned row) { return entry[row]; }
  double operator()(unsigned row, unsigned col) const { return entry[row][col]; }
  double& operator()(unsigned row, unsigned col) { return entry[row][col]; }

  double det() const;
  // The inverse; the identity when the matrix is singular.
  OdGeMatrix3d inverse() const;
  OdGeMatrix3d inverse(const OdGeTol& tol) const;
  bool inverse(OdGeMatrix3d& inv, double tol) const;
  OdGeMatrix3d& invert();
  OdGeMatrix3d& transposeIt();
  OdGeMatrix3d transpose() const;

  bool isSingular(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isEqualTo(const OdGeMatrix3d& m, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isUniScaledOrtho(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isScaledOrtho(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerspective(const OdGeTol& tol = OdGeContext::gTol) const;
  // The largest factor by which the transform stretches a length.
  double scale() const;
  double norm() const;

  double entry[4][4];
};
