// Unbounded line in space.
#pragma once

#include "GeLinearEnt3d.h"

class OdGeLine3d : public OdGeLinearEnt3d {
 public:
  OdGeLine3d() = default;
  OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& vect) : OdGeLinearEnt3d(point, vect) {}
  OdGeLine3d(const OdGePoint3d& point1, const OdGePoint3d& point2) : OdGeLinearEnt3d(point1, point2 - point1) {}

  static const OdGeLine3d kXAxis;
  static const OdGeLine3d kYAxis;
  static const OdGeLine3d kZAxis;

  OdGe::EntityId type() const override { return OdGe::kLine3d; }
  OdGeEntity3d* copy() const override { return new OdGeLine3d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval&) override { return false; }

  OdGeLine3d& set(const OdGePoint3d& point, const OdGeVector3d& vect);
  OdGeLine3d& set(const OdGePoint3d& point1, const OdGePoint3d& point2);
};
