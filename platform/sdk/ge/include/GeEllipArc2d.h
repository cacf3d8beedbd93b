// Elliptical arc in the plane: centre, major and minor axes, radii and
// start and end parameters (clockwise when minor axis is to the right of the
// major axis).
#pragma once

#include "GeCurve2d.h"
#include "GeEllipArc3d.h"

class OdGeCircArc2d;
class OdGeLinearEnt2d;

class OdGeEllipArc2d : public OdGeCurve2d {
 public:
  OdGeEllipArc2d() = default;
  OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                 double majorRadius, double minorRadius, double startAng = 0.0, double endAng = Oda2PI);
  explicit OdGeEllipArc2d(const OdGeCircArc2d& arc);

  OdGe::EntityId type() const override { return OdGe::kEllipArc2d; }
  OdGeEntity2d* copy() const override { return new OdGeEllipArc2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }

  OdGeEllipArc2d& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                      double majorRadius, double minorRadius, double startAng = 0.0, double endAng = Oda2PI);
  OdGeEllipArc2d& set(const OdGeCircArc2d& arc);

  OdGePoint2d center() const;
  OdGeVector2d majorAxis() const;
  OdGeVector2d minorAxis() const;
  double majorRadius() const { return m_3d.majorRadius(); }
  double minorRadius() const { return m_3d.minorRadius(); }
  double startAng() const { return m_3d.startAng(); }
  double endAng() const { return m_3d.endAng(); }
  bool isClockWise() const { return m_3d.normal().z < 0.0; }
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;
  bool isCircular(const OdGeTol& tol = OdGeContext::gTol) const { return m_3d.isCircular(tol); }
  bool isInside(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;

  OdGeEllipArc2d& setCenter(const OdGePoint2d& center);
  OdGeEllipArc2d& setAxes(const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis);
  OdGeEllipArc2d& setMajorRadius(double radius);
  OdGeEllipArc2d& setMinorRadius(double radius);
  OdGeEllipArc2d& setAngles(double startAng, double endAng);

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGeEllipArc3d m_3d;
};
