// Line segment in space; parameter 0 at the start point, 1 at the end.
#pragma once

#include "GeLinearEnt3d.h"

class OdGeLineSeg3d : public OdGeLinearEnt3d {
 public:
  OdGeLineSeg3d() = default;
  OdGeLineSeg3d(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint)
      : OdGeLinearEnt3d(startPoint, endPoint - startPoint) {}
  // From the point along the vector (end = point + vect).
  OdGeLineSeg3d(const OdGePoint3d& point, const OdGeVector3d& vect) : OdGeLinearEnt3d(point, vect) {}

  OdGe::EntityId type() const override { return OdGe::kLineSeg3d; }
  OdGeEntity3d* copy() const override { return new OdGeLineSeg3d(*this); }
  void getInterval(OdGeInterval& interval) const override;
  // Moves the end points to the parameters of the interval.
  bool setInterval(const OdGeInterval& interval) override;
  OdGeCurve3d& reverseParam() override;

  OdGeLineSeg3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& endPoint);
  OdGeLineSeg3d& set(const OdGePoint3d& point, const OdGeVector3d& vect);

  OdGePoint3d startPoint() const { return m_point; }
  OdGePoint3d endPoint() const { return m_point + m_vec; }
  OdGePoint3d midPoint() const { return m_point + m_vec * 0.5; }
  using OdGeCurve3d::length;
  double length() const { return m_vec.length(); }
  // Point at the fraction of the way from start to end.
  OdGePoint3d baryComb(double blendCoeff) const { return m_point + m_vec * blendCoeff; }
  // The plane of points equally far from both ends.
  void getBisector(OdGePlane& plane) const;
};
