// Unbounded line in the plane.
#pragma once

#include "GeLinearEnt2d.h"

class OdGeLine2d : public OdGeLinearEnt2d {
 public:
  OdGeLine2d() = default;
  OdGeLine2d(const OdGePoint2d& point, const OdGeVector2d& vect) { set(point, vect); }
  OdGeLine2d(const OdGePoint2d& point1, const OdGePoint2d& point2) { set(point1, point2); }

  static const OdGeLine2d kXAxis;
  static const OdGeLine2d kYAxis;

  OdGe::EntityId type() const override { return OdGe::kLine2d; }
  OdGeEntity2d* copy() const override { return new OdGeLine2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }

  OdGeLine2d& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeLine2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGeLine3d m_3d{OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0)};
};
