// Curves: the entity protocol of parameters, distances, derivatives,
// closest points, offsets, splitting and extending. Each curve class gives
// its geometry as a curve of the geometry library; the protocol works on
// that unless a class does better.
#pragma once

#include "DbEntity.h"
#include "GeDoubleArray.h"

class OdGeCurve3d;
class OdDbSpline;
class OdDbCurve;
typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;
typedef OdSmartPtr<OdDbSpline> OdDbSplinePtr;

class OdDbCurve : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbCurve);
  OdDbCurve();

  virtual bool isClosed() const;
  virtual bool isPeriodic() const;
  virtual OdResult getStartParam(double& param) const;
  virtual OdResult getEndParam(double& param) const;
  virtual OdResult getStartPoint(OdGePoint3d& point) const;
  virtual OdResult getEndPoint(OdGePoint3d& point) const;
  virtual OdResult getPointAtParam(double param, OdGePoint3d& point) const;
  // eInvalidInput when the point is not on the curve.
  virtual OdResult getParamAtPoint(const OdGePoint3d& point, double& param) const;
  virtual OdResult getDistAtParam(double param, double& dist) const;
  virtual OdResult getParamAtDist(double dist, double& param) const;
  virtual OdResult getDistAtPoint(const OdGePoint3d& point, double& dist) const;
  virtual OdResult getPointAtDist(double dist, OdGePoint3d& point) const;
  virtual OdResult getFirstDeriv(double param, OdGeVector3d& firstDeriv) const;
  virtual OdResult getFirstDeriv(const OdGePoint3d& point, OdGeVector3d& firstDeriv) const;
  virtual OdResult getSecondDeriv(double param, OdGeVector3d& secondDeriv) const;
  virtual OdResult getSecondDeriv(const OdGePoint3d& point, OdGeVector3d& secondDeriv) const;
  // The curve point nearest to the point; with extend, on the curve's
  // unbounded extension.
  virtual OdResult getClosestPointTo(const OdGePoint3d& givenPoint, OdGePoint3d& pointOnCurve, bool extend = false) const;
  // The curve point nearest to the line through the point along the
  // direction.
  virtual OdResult getClosestPointTo(const OdGePoint3d& givenPoint, const OdGeVector3d& direction,
                                     OdGePoint3d& pointOnCurve, bool extend = false) const;
  virtual OdResult getOrthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projectedCurve) const;
  virtual OdResult getProjectedCurve(const OdGePlane& plane, const OdGeVector3d& projDir, OdDbCurvePtr& projectedCurve) const;
  // Curves at the distance in the curve's plane: a positive distance lies
  // on the side of (tangent x normal), so a circle grows.
  virtual OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const;
  virtual OdResult getOffsetCurvesGivenPlaneNormal(const OdGeVector3d& normal, double offsetDist,
                                                   OdRxObjectPtrArray& offsetCurves) const;
  virtual OdResult getSpline(OdDbSplinePtr& spline) const;
  // Pieces between the parameters (or points), from the start onwards; a
  // closed curve gives pieces that wrap around its start.
  virtual OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const;
  virtual OdResult getSplitCurves(const OdGePoint3dArray& points, OdRxObjectPtrArray& curveSegments) const;
  // Moves the start or end to the parameter (beyond the current range).
  virtual OdResult extend(double newParam);
  virtual OdResult extend(bool extendStart, const OdGePoint3d& toPoint);
  virtual OdResult getArea(double& area) const;
  virtual OdResult reverseCurve();

  // The geometry as a new curve the caller deletes.
  virtual OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const;
  virtual OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                                    const OdGeTol& tol = OdGeContext::gTol);
  // A new curve entity for a geometric curve: line, arc, circle, ellipse,
  // spline or polyline.
  static OdResult createFromOdGeCurve(const OdGeCurve3d& geCurve, OdDbCurvePtr& pDbCurve, OdGeVector3d* normal = nullptr,
                                      const OdGeTol& tol = OdGeContext::gTol);

  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::intersectWith;
  OdResult intersectWith(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                         OdInt32 thisGsMarker = 0, OdInt32 otherGsMarker = 0) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
};
