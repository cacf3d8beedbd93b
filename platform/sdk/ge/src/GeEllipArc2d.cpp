#include "GeEllipArc2d.h"

#include "Ge2dConv.h"
#include "GeCircArc2d.h"

using ge2d::P;
using ge2d::V;

OdGeEllipArc2d::OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                               const OdGeVector2d& minorAxis, double majorRadius, double minorRadius, double startAng,
                               double endAng) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

OdGeEllipArc2d::OdGeEllipArc2d(const OdGeCircArc2d& arc) { set(arc); }

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                    const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                                    double startAng, double endAng) {
  m_3d.set(P(center), V(majorAxis), V(minorAxis), majorRadius, minorRadius, startAng, endAng);
  return *this;
}

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGeCircArc2d& arc) {
  m_3d.set(static_cast<const OdGeCircArc3d&>(arc.asCurve3d()));
  return *this;
}

OdGePoint2d OdGeEllipArc2d::center() const { return P(m_3d.center()); }
OdGeVector2d OdGeEllipArc2d::majorAxis() const { return V(m_3d.majorAxis()); }
OdGeVector2d OdGeEllipArc2d::minorAxis() const { return V(m_3d.minorAxis()); }
OdGePoint2d OdGeEllipArc2d::startPoint() const { return P(m_3d.startPoint()); }
OdGePoint2d OdGeEllipArc2d::endPoint() const { return P(m_3d.endPoint()); }
bool OdGeEllipArc2d::isInside(const OdGePoint2d& point, const OdGeTol& tol) const { return m_3d.isInside(P(point), tol); }

OdGeEllipArc2d& OdGeEllipArc2d::setCenter(const OdGePoint2d& center) {
  m_3d.setCenter(P(center));
  return *this;
}
OdGeEllipArc2d& OdGeEllipArc2d::setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis) {
  m_3d.setAxes(V(majorAxis), V(minorAxis));
  return *this;
}
OdGeEllipArc2d& OdGeEllipArc2d::setMajorRadius(double radius) {
  m_3d.setMajorRadius(radius);
  return *this;
}
OdGeEllipArc2d& OdGeEllipArc2d::setMinorRadius(double radius) {
  m_3d.setMinorRadius(radius);
  return *this;
}
OdGeEllipArc2d& OdGeEllipArc2d::setAngles(double startAng, double endAng) {
  m_3d.setAngles(startAng, endAng);
  return *this;
}
