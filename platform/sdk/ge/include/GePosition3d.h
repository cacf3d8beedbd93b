// A point as a geometric entity (what a curve seen end on projects to).
#pragma once

#include "GeEntity3d.h"

class OdGePosition3d : public OdGeEntity3d {
 public:
  OdGePosition3d() = default;
  explicit OdGePosition3d(const OdGePoint3d& point) : m_point(point) {}

  OdGe::EntityId type() const override { return OdGe::kPosition3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGePosition3d(*this); }
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override {
    return m_point.isEqualTo(point, tol);
  }
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;

  OdGePoint3d point3d() const { return m_point; }
  OdGePosition3d& set(const OdGePoint3d& point) { m_point = point; return *this; }

 private:
  OdGePoint3d m_point;
};
