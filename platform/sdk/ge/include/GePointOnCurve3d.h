// A parameter on a curve in space, with its point and derivatives.
#pragma once

#include "GePoint3d.h"

class OdGeCurve3d;

class OdGePointOnCurve3d {
 public:
  OdGePointOnCurve3d() = default;
  explicit OdGePointOnCurve3d(const OdGeCurve3d& curve, double param = 0.0) : m_curve(&curve), m_param(param) {}

  const OdGeCurve3d* curve() const { return m_curve; }
  double parameter() const { return m_param; }
  // The point at the parameter; the origin without a curve.
  OdGePoint3d point() const;
  OdGePoint3d point(double param) { m_param = param; return point(); }
  // Derivative of the given order (1 or 2) at the parameter.
  OdGeVector3d deriv(int order) const;

  OdGePointOnCurve3d& setCurve(const OdGeCurve3d& curve) { m_curve = &curve; return *this; }
  OdGePointOnCurve3d& setParameter(double param) { m_param = param; return *this; }

 private:
  const OdGeCurve3d* m_curve = nullptr;
  double m_param = 0.0;
};
