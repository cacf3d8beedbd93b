// Half-line in the plane from a base point (parameter 0 onwards).
#pragma once

#include "GeLinearEnt2d.h"
#include "GeRay3d.h"

class OdGeRay2d : public OdGeLinearEnt2d {
 public:
  OdGeRay2d() = default;
  OdGeRay2d(const OdGePoint2d& point, const OdGeVector2d& vect) { set(point, vect); }
  // From point1 through point2.
  OdGeRay2d(const OdGePoint2d& point1, const OdGePoint2d& point2) { set(point1, point2); }

  OdGe::EntityId type() const override { return OdGe::kRay2d; }
  OdGeEntity2d* copy() const override { return new OdGeRay2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }

  OdGeRay2d& set(const OdGePoint2d& point, const OdGeVector2d& vect);
  OdGeRay2d& set(const OdGePoint2d& point1, const OdGePoint2d& point2);

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGeRay3d m_3d{OdGePoint3d(0, 0, 0), OdGeVector3d(1, 0, 0)};
};
