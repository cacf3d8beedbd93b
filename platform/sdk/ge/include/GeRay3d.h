// Half-line in space from a base point (parameter 0 onwards).
#pragma once

#include "GeLinearEnt3d.h"

class OdGeRay3d : public OdGeLinearEnt3d {
 public:
  OdGeRay3d() = default;
  OdGeRay3d(const OdGePoint3d& point, const OdGeVector3d& vect) : OdGeLinearEnt3d(point, vect) {}
  // From point1 through point2.
  OdGeRay3d(const OdGePoint3d& point1, const OdGePoint3d& point2) : OdGeLinearEnt3d(point1, point2 - point1) {}

  OdGe::EntityId type() const override { return OdGe::kRay3d; }
  OdGeEntity3d* copy() const override { return new OdGeRay3d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval&) override { return false; }
  OdGeCurve3d& reverseParam() override;

  OdGeRay3d& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  OdGeRay3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
};
