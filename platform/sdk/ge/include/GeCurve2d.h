// Protocol of every curve in the plane. Each plane curve is the same curve
// as a curve in the XY plane of space (asCurve3d), with the same
// parameters; the protocol answers through it.
#pragma once

#include "GeCurve2dPtrArray.h"
#include "GeDoubleArray.h"
#include "GeEntity2d.h"
#include "GeInterval.h"
#include "GePoint2dArray.h"
#include "GeVector2dArray.h"

class OdGeCurve3d;
class OdGeExtents2d;
class OdGeLine2d;
class OdGePointOnCurve2d;
class OdGeMatrix3d;

class OdGeCurve2d : public OdGeEntity2d {
 public:
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) override;
  bool isOn(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const override;

  // The same curve in the XY plane of space.
  virtual const OdGeCurve3d& asCurve3d() const = 0;

  void getInterval(OdGeInterval& interval) const;
  void getInterval(OdGeInterval& interval, OdGePoint2d& start, OdGePoint2d& end) const;
  bool setInterval(const OdGeInterval& interval);
  OdGeCurve2d& reverseParam();
  bool hasStartPoint(OdGePoint2d& point) const;
  bool hasEndPoint(OdGePoint2d& point) const;
  bool isPeriodic(double& period) const;

  OdGePoint2d evaluate(double param, int numDeriv, OdGeVector2d* derivatives) const;
  OdGePoint2d evalPoint(double param) const { return evaluate(param, 0, nullptr); }
  OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const;
  double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isOn(const OdGePoint2d& point, double& param, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isOn(double param, const OdGeTol& tol = OdGeContext::gTol) const;

  double length(double fromParam, double toParam, double tol = OdGeContext::gTol.equalPoint()) const;
  double length() const;
  double paramAtLength(double datumParam, double length, bool posParamDir = true,
                       double tol = OdGeContext::gTol.equalPoint()) const;
  // Signed area between the curve and the chord from its start to its end
  // point, counter-clockwise positive.
  bool area(double startParam, double endParam, double& value, const OdGeTol& tol = OdGeContext::gTol) const;

  OdGePoint2d closestPointTo(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint2d closestPointTo(const OdGeCurve2d& curve, OdGePoint2d& pntOnOtherCrv,
                             const OdGeTol& tol = OdGeContext::gTol) const;
  void getClosestPointTo(const OdGePoint2d& point, OdGePointOnCurve2d& pntOnCrv,
                         const OdGeTol& tol = OdGeContext::gTol) const;
  bool getNormalPoint(const OdGePoint2d& point, OdGePointOnCurve2d& pntOnCrv,
                      const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGeCurve2d& curve, const OdGeTol& tol = OdGeContext::gTol) const;

  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const;
  bool isLinear(OdGeLine2d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  // kPointEnt2d for a point, kLineSeg2d for a straight piece.
  bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol = OdGeContext::gTol) const;
  void getGeomExtents(OdGeExtents2d& extents) const;

  void getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                       OdGeDoubleArray& paramArray, bool forceResampling = false) const;
  void getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const;
  void getSamplePoints(int numSample, OdGePoint2dArray& pointArray, OdGeDoubleArray& paramArray) const;

  // Offset; a positive distance lies to the right of the direction of
  // travel (tangent x Z), so a counter-clockwise circle grows. Appends new
  // curves the caller deletes.
  void getTrimmedOffset(double distance, OdGeCurve2dPtrArray& offsetCurveList,
                        OdGe::OffsetCrvExtType extensionType = OdGe::kFillet,
                        const OdGeTol& tol = OdGeContext::gTol) const;
  void getSplitCurves(double param, OdGeCurve2d*& piece1, OdGeCurve2d*& piece2) const;

  // A plane curve from a curve of space lying in the XY plane (z ignored);
  // null for kinds without a plane counterpart. The caller deletes it.
  static OdGeCurve2d* fromCurve3d(const OdGeCurve3d& curve);

 protected:
  OdGeCurve2d() = default;
  OdGeCurve2d(const OdGeCurve2d&) = default;
  OdGeCurve2d& operator=(const OdGeCurve2d&) = default;

  // Access to the space curve for changes; concrete kinds return their own.
  virtual OdGeCurve3d& curve3dForChange() = 0;
  // Called after the space curve was changed through curve3dForChange.
  virtual void curve3dChanged() {}
};
