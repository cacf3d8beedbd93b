// Straight curves in the plane: the point at parameter t is
// pointOnLine() + t * vector.
#pragma once

#include "GeCurve2d.h"
#include "GeLine3d.h"

class OdGeLine2d;

class OdGeLinearEnt2d : public OdGeCurve2d {
 public:
  bool isKindOf(OdGe::EntityId entType) const override;

  OdGePoint2d pointOnLine() const;
  // Unit direction.
  OdGeVector2d direction() const;
  OdGeVector2d paramVector() const;
  void getLine(OdGeLine2d& line) const;

  bool isParallelTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isPerpendicularTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  bool isColinearTo(const OdGeLinearEnt2d& line, const OdGeTol& tol = OdGeContext::gTol) const;
  // The single crossing point within both bounded lines; false for parallel
  // lines or when a bound is not reached.
  bool intersectWith(const OdGeLinearEnt2d& line, OdGePoint2d& intPnt, const OdGeTol& tol = OdGeContext::gTol) const;
  // The common part of two colinear lines (a new entity the caller deletes).
  bool overlap(const OdGeLinearEnt2d& line, OdGeLinearEnt2d*& overlap, const OdGeTol& tol = OdGeContext::gTol) const;

 protected:
  OdGeLinearEnt2d() = default;
  const OdGeLinearEnt3d& lin3d() const { return static_cast<const OdGeLinearEnt3d&>(asCurve3d()); }
};
