// A parameter on a curve in the plane, with its point and derivatives.
#pragma once

#include "GePoint2d.h"

class OdGeCurve2d;

class OdGePointOnCurve2d {
 public:
  OdGePointOnCurve2d() = default;
  explicit OdGePointOnCurve2d(const OdGeCurve2d& curve, double param = 0.0) : m_curve(&curve), m_param(param) {}

  const OdGeCurve2d* curve() const { return m_curve; }
  double parameter() const { return m_param; }
  OdGePoint2d point() const;
  OdGePoint2d point(double param) { m_param = param; return point(); }
  OdGeVector2d deriv(int order) const;

  OdGePointOnCurve2d& setCurve(const OdGeCurve2d& curve) { m_curve = &curve; return *this; }
  OdGePointOnCurve2d& setParameter(double param) { m_param = param; return *this; }

 private:
  const OdGeCurve2d* m_curve = nullptr;
  double m_param = 0.0;
};
