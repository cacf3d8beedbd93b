#include "GeCircArc2d.h"

#include <cmath>

#include "Ge2dConv.h"
#include "GeLinearEnt2d.h"

using ge2d::P;
using ge2d::V;

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius) { set(center, radius); }

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng, double endAng,
                             const OdGeVector2d& refVec, bool isClockWise) {
  set(center, radius, startAng, endAng, refVec, isClockWise);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint) {
  set(startPoint, point, endPoint);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double bulge,
                             bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& center, double radius) {
  m_3d.set(P(center), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, radius, 0.0, Oda2PI);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                                  const OdGeVector2d& refVec, bool isClockWise) {
  m_3d.set(P(center), isClockWise ? -OdGeVector3d::kZAxis : OdGeVector3d::kZAxis, V(refVec), radius, startAng, endAng);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                  const OdGePoint2d& endPoint) {
  OdGe::ErrorCondition status;
  return set(startPoint, point, endPoint, status);
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                  const OdGePoint2d& endPoint, OdGe::ErrorCondition& status) {
  m_3d.set(P(startPoint), P(point), P(endPoint), status);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double bulge,
                                  bool bulgeFlag) {
  const OdGeVector2d chord = endPoint - startPoint;
  const double c = chord.length();
  double b = bulge;
  if (bulgeFlag && c > 0.0) b = 2.0 * bulge / c;  // height over half chord = tan(theta / 4)
  if (c <= 0.0 || b == 0.0) {
    // No arc: a zero circle at the start point.
    m_3d.set(P(startPoint), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 0.0, 0.0, 0.0);
    return *this;
  }
  const double theta = 4.0 * std::atan(b);  // signed included angle
  const double r = c / (2.0 * std::sin(std::fabs(theta) / 2.0));
  const OdGeVector2d left = (b > 0 ? chord.perpVector() : -chord.perpVector()) / c;
  const OdGePoint2d mid = startPoint + chord * 0.5;
  const OdGePoint2d center = mid + left * (r * std::cos(std::fabs(theta) / 2.0));
  const OdGeVector2d ref = (startPoint - center) / r;
  m_3d.set(P(center), b > 0 ? OdGeVector3d::kZAxis : -OdGeVector3d::kZAxis, V(ref), r, 0.0, std::fabs(theta));
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double radius,
                                  double& param1, double& param2, bool& success) {
  OdGeCircArc3d a;
  a.set(curve1.asCurve3d(), curve2.asCurve3d(), radius, param1, param2, success);
  if (success) m_3d = a;
  return *this;
}

OdGePoint2d OdGeCircArc2d::center() const { return P(m_3d.center()); }
OdGeVector2d OdGeCircArc2d::refVec() const { return V(m_3d.refVec()); }
OdGePoint2d OdGeCircArc2d::startPoint() const { return P(m_3d.startPoint()); }
OdGePoint2d OdGeCircArc2d::endPoint() const { return P(m_3d.endPoint()); }

OdGeCircArc2d& OdGeCircArc2d::setCenter(const OdGePoint2d& center) {
  m_3d.setCenter(P(center));
  return *this;
}
OdGeCircArc2d& OdGeCircArc2d::setRadius(double radius) {
  m_3d.setRadius(radius);
  return *this;
}
OdGeCircArc2d& OdGeCircArc2d::setAngles(double startAng, double endAng) {
  m_3d.setAngles(startAng, endAng);
  return *this;
}
OdGeCircArc2d& OdGeCircArc2d::setRefVec(const OdGeVector2d& vect) {
  m_3d.setAxes(m_3d.normal(), V(vect));
  return *this;
}
OdGeCircArc2d& OdGeCircArc2d::setToComplement() {
  m_3d.setToComplement();
  return *this;
}

bool OdGeCircArc2d::isInside(const OdGePoint2d& point, const OdGeTol& tol) const { return m_3d.isInside(P(point), tol); }

bool OdGeCircArc2d::intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                  const OdGeTol& tol) const {
  OdGePoint3d a, b;
  const bool r =
      m_3d.intersectWith(static_cast<const OdGeLinearEnt3d&>(line.asCurve3d()), numInt, a, b, tol);
  p1 = P(a);
  p2 = P(b);
  return r;
}

bool OdGeCircArc2d::intersectWith(const OdGeCircArc2d& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                                  const OdGeTol& tol) const {
  OdGePoint3d a, b;
  const bool r = m_3d.intersectWith(arc.m_3d, numInt, a, b, tol);
  p1 = P(a);
  p2 = P(b);
  return r;
}
