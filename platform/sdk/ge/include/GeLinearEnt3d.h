// Straight curves in space: a point and a vector; the point at parameter t
// is pointOnLine() + t * vector.
#pragma once

#include "GeCurve3d.h"

class OdGePlanarEnt;
class OdGePlane;
class OdGeLine3d;

class OdGeLinearEnt3d : public OdGeCurve3d {
 public:
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;

  // A point of the line (the base point or start point).
  OdGePoint3d pointOnLine() const { return m_point; }
  // Unit direction.
  OdGeVector3d direction() const;
  // The unbounded line that contains this one.
  void getLine(OdGeLine3d& line) const;
  // Plane through the base point perpendicular to the line.
  void getPerpPlane(const OdGePoint3d& point, OdGePlane& plane) const;

  using OdGeCurve3d::isOn;
  // Whether the line lies in the plane.
  bool isOn(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isParallelTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGePlanarEnt& plane, const OdGeTol& tol = OdGeContext::gTol) const;
  // Both lie on one unbounded line.
  bool isColinearTo(const OdGeLinearEnt3d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  // The single crossing point within both bounded lines; false for parallel
  // or skew lines or when a bound is not reached.
  bool intersectWith(const OdGeLinearEnt3d& line, OdGePoint3d& intPt, const OdGeTol& tol = OdGeContext::gTol) const;
  bool intersectWith(const OdGePlanarEnt& plane, OdGePoint3d& intPt, const OdGeTol& tol = OdGeContext::gTol) const;
  // The common part of two colinear lines, as a new entity (segment, ray or
  // line) the caller deletes; false when they do not overlap.
  bool overlap(const OdGeLinearEnt3d& line, OdGeLinearEnt3d*& overlap, const OdGeTol& tol = OdGeContext::gTol) const;

  // The vector of the parametrisation (not normalised).
  OdGeVector3d paramVector() const { return m_vec; }

 protected:
  OdGeLinearEnt3d() : m_point(OdGePoint3d(0, 0, 0)), m_vec(OdGeVector3d(1, 0, 0)) {}
  OdGeLinearEnt3d(const OdGePoint3d& point, const OdGeVector3d& vec) : m_point(point), m_vec(vec) {}

  OdGePoint3d m_point;
  OdGeVector3d m_vec;
};
