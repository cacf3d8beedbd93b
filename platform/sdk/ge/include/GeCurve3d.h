// Protocol of every curve in space.
#pragma once

#include "GeCurve3dPtrArray.h"
#include "GeDoubleArray.h"
#include "GeEntity3d.h"
#include "GeInterval.h"
#include "GePoint3dArray.h"
#include "GeVector3dArray.h"

class OdGePlane;
class OdGeLine3d;
class OdGeExtents3d;
class OdGePointOnCurve3d;
class OdGeNurbCurve3d;

class OdGeCurve3d : public OdGeEntity3d {
 public:
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override = 0;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;

  // ---- parameters
  virtual void getInterval(OdGeInterval& interval) const = 0;
  void getInterval(OdGeInterval& interval, OdGePoint3d& start, OdGePoint3d& end) const;
  // Restricts the curve to the interval where the kind allows it (arcs,
  // segments, rays, splines); false otherwise.
  virtual bool setInterval(const OdGeInterval& interval);
  virtual OdGeCurve3d& reverseParam() = 0;
  virtual bool hasStartPoint(OdGePoint3d& point) const;
  virtual bool hasEndPoint(OdGePoint3d& point) const;
  virtual bool isPeriodic(double& period) const;

  // ---- evaluation
  // The point and the first numDeriv derivatives (up to 2) at the
  // parameter, written to derivatives[0 .. numDeriv-1]; no allocation.
  virtual OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const = 0;
  OdGePoint3d evalPoint(double param) const { return evaluate(param, 0, nullptr); }
  OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const;
  // Parameter of the point of the curve nearest to the given point.
  virtual double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isOn(double param, const OdGeTol& tol = OdGeContext::gTol) const;

  // ---- lengths
  // Arc length between two parameters (always positive).
  virtual double length(double fromParam, double toParam, double tol = OdGeContext::gTol.equalPoint()) const;
  double length() const;
  // Parameter at the given arc length from datumParam, forward or backward.
  virtual double paramAtLength(double datumParam, double length, bool posParamDir = true,
                               double tol = OdGeContext::gTol.equalPoint()) const;

  // ---- closest points
  virtual OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint3d closestPointTo(const OdGeCurve3d& curve, OdGePoint3d& pntOnOtherCrv,
                             const OdGeTol& tol = OdGeContext::gTol) const;
  void getClosestPointTo(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                         const OdGeTol& tol = OdGeContext::gTol) const;
  // The curve point nearest to the line through the point along the
  // direction (the closest point seen along that direction).
  OdGePoint3d projClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                                 const OdGeTol& tol = OdGeContext::gTol) const;
  void getProjClosestPointTo(const OdGePoint3d& point, const OdGeVector3d& projectDirection,
                             OdGePointOnCurve3d& pntOnCrv, const OdGeTol& tol = OdGeContext::gTol) const;
  // Foot of a perpendicular from the point, searched from the parameter
  // already held in pntOnCrv; false when the search fails.
  bool getNormalPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                      const OdGeTol& tol = OdGeContext::gTol) const;
  // Point whose tangent line passes through the given point, searched from
  // the parameter already held in pntOnCrv; false when the search fails.
  bool getTangentPoint(const OdGePoint3d& point, OdGePointOnCurve3d& pntOnCrv,
                       const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGeCurve3d& curve, const OdGeTol& tol = OdGeContext::gTol) const;

  // ---- shape queries
  virtual bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const;
  // True when the curve lies in one plane; the plane is returned (for a
  // straight curve, one of the planes containing it).
  virtual bool isPlanar(OdGePlane& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  virtual bool isLinear(OdGeLine3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isCoplanarWith(const OdGeCurve3d& curve, OdGePlane& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  // True when the curve collapses to a simpler kind: kPointEnt3d for a
  // point, kLineSeg3d for a straight piece.
  virtual bool isDegenerate(OdGe::EntityId& degenerateType, const OdGeTol& tol = OdGeContext::gTol) const;
  void getGeomExtents(OdGeExtents3d& extents) const;

  // ---- sampling
  // Points from fromParam to toParam, no chord further than approxEps from
  // the curve; the parameters go to paramArray.
  virtual void getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint3dArray& pointArray,
                               OdGeDoubleArray& paramArray, bool forceResampling = false) const;
  // numSample points evenly spaced in parameter over the interval.
  void getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const;
  void getSamplePoints(int numSample, OdGePoint3dArray& pointArray, OdGeDoubleArray& paramArray) const;

  // ---- derived curves
  // Offset in the plane of planeNormal; a positive distance lies on the side
  // of (tangent x planeNormal), so a circle whose normal is planeNormal grows.
  // Appends new curves (the caller deletes them); appends nothing when the
  // offset does not exist (an arc offset through its centre).
  virtual void getTrimmedOffset(double distance, const OdGeVector3d& planeNormal, OdGeCurve3dPtrArray& offsetCurveList,
                                OdGe::OffsetCrvExtType extensionType = OdGe::kFillet,
                                const OdGeTol& tol = OdGeContext::gTol) const;
  // Projection on the plane along its normal or a direction; a new curve
  // (a tilted circle becomes an ellipse), a point entity for a curve seen
  // end on, null when the direction lies in the plane.
  virtual OdGeEntity3d* orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol = OdGeContext::gTol) const;
  virtual OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                                const OdGeTol& tol = OdGeContext::gTol) const;
  // Splits at the parameter; a piece is null when the parameter is at or
  // beyond that end. The caller deletes the pieces.
  void getSplitCurves(double param, OdGeCurve3d*& piece1, OdGeCurve3d*& piece2) const;
  // The curve restricted to [fromParam, toParam]; null when the kind cannot
  // be restricted. The caller deletes it.
  virtual OdGeCurve3d* subCurve(double fromParam, double toParam) const;
  // The same curve as a NURBS curve (exact for lines and conics); the
  // caller deletes it. Null for unbounded curves.
  virtual OdGeNurbCurve3d* toNurbs() const;

 protected:
  OdGeCurve3d() = default;
  OdGeCurve3d(const OdGeCurve3d&) = default;
  OdGeCurve3d& operator=(const OdGeCurve3d&) = default;
};
