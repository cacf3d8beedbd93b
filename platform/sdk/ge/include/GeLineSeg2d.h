// Line segment in the plane; parameter 0 at the start point, 1 at the end.
#pragma once

#include "GeLineSeg3d.h"
#include "GeLinearEnt2d.h"

class OdGeLineSeg2d : public OdGeLinearEnt2d {
 public:
  OdGeLineSeg2d() = default;
  OdGeLineSeg2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint) { set(startPoint, endPoint); }
  OdGeLineSeg2d(const OdGePoint2d& point, const OdGeVector2d& vect) { set(point, vect); }

  OdGe::EntityId type() const override { return OdGe::kLineSeg2d; }
  OdGeEntity2d* copy() const override { return new OdGeLineSeg2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }

  OdGeLineSeg2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint);
  OdGeLineSeg2d& set(const OdGePoint2d& point, const OdGeVector2d& vect);

  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;
  OdGePoint2d midPoint() const;
  using OdGeCurve2d::length;
  double length() const { return m_3d.length(); }
  OdGePoint2d baryComb(double blendCoeff) const;
  // The perpendicular bisector.
  void getBisector(OdGeLine2d& line) const;

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGeLineSeg3d m_3d{OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)};
};
