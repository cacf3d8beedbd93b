// Planes: the planar-entity protocol and the unbounded plane.
#pragma once

#include "GeEntity3d.h"

class OdGeLinearEnt3d;
class OdGeLine3d;

// A plane given by an origin and two axes (u, v); its normal is u x v,
// normalised.
class OdGePlanarEnt : public OdGeEntity3d {
 public:
  OdGe::EntityId type() const override { return OdGe::kPlanarEnt; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;

  bool intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  // Same plane, whichever way the normals point.
  bool isCoplanarTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;

  // The three defining points: origin + u, origin, origin + v.
  void get(OdGePoint3d& uPnt, OdGePoint3d& origin, OdGePoint3d& vPnt) const;
  void get(OdGePoint3d& origin, OdGeVector3d& uAxis, OdGeVector3d& vAxis) const;
  OdGePoint3d pointOnPlane() const { return m_origin; }
  OdGeVector3d normal() const;
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const;

  OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGePoint3d& point) const;
  // Projection of the point along a direction; false when the direction
  // lies in the plane.
  bool project(const OdGePoint3d& point, const OdGeVector3d& projDir, OdGePoint3d& projPoint,
               const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint3d evalPoint(const OdGePoint2d& param) const;
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;

 protected:
  OdGePlanarEnt();
  OdGePlanarEnt(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis)
      : m_origin(origin), m_uAxis(uAxis), m_vAxis(vAxis) {}

  OdGePoint3d m_origin;
  OdGeVector3d m_uAxis;
  OdGeVector3d m_vAxis;
};

class OdGePlane : public OdGePlanarEnt {
 public:
  // The XY plane.
  OdGePlane();
  // Through the origin with the normal; the axes follow the arbitrary-axis
  // rule.
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  // Through three points: u = uPnt - origin, v = vPnt - origin.
  OdGePlane(const OdGePoint3d& uPnt, const OdGePoint3d& origin, const OdGePoint3d& vPnt);
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);
  // ax + by + cz + d = 0.
  OdGePlane(double a, double b, double c, double d);

  static const OdGePlane kXYPlane;
  static const OdGePlane kYZPlane;
  static const OdGePlane kZXPlane;

  OdGe::EntityId type() const override { return OdGe::kPlane; }
  OdGeEntity3d* copy() const override;

  OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& normal);
  OdGePlane& set(const OdGePoint3d& uPnt, const OdGePoint3d& origin, const OdGePoint3d& vPnt);
  OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);
  OdGePlane& set(double a, double b, double c, double d);

  double signedDistanceTo(const OdGePoint3d& point) const;
  using OdGePlanarEnt::intersectWith;
  // The line where two planes meet; false for parallel planes.
  bool intersectWith(const OdGePlane& plane, OdGeLine3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
};
