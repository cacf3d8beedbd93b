// Elliptical arc in space: centre, unit major and minor axes, their radii
// and start and end parameters. The point at parameter t is
// centre + majorRadius cos t majorAxis + minorRadius sin t minorAxis.
#pragma once

#include "GeCurve3d.h"

class OdGeCircArc3d;
class OdGePlane;
class OdGeLinearEnt3d;

class OdGeEllipArc3d : public OdGeCurve3d {
 public:
  OdGeEllipArc3d();
  OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis,
                 double majorRadius, double minorRadius, double startAng = 0.0, double endAng = Oda2PI);
  explicit OdGeEllipArc3d(const OdGeCircArc3d& arc);

  OdGe::EntityId type() const override { return OdGe::kEllipArc3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeEllipArc3d(*this); }
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;
  bool isPeriodic(double& period) const override;

  OdGeEllipArc3d& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis,
                      double majorRadius, double minorRadius, double startAng = 0.0, double endAng = Oda2PI);
  OdGeEllipArc3d& set(const OdGeCircArc3d& arc);

  OdGePoint3d center() const { return m_center; }
  OdGeVector3d majorAxis() const { return m_major; }
  OdGeVector3d minorAxis() const { return m_minor; }
  OdGeVector3d normal() const;
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGePoint3d startPoint() const;
  OdGePoint3d endPoint() const;
  void getPlane(OdGePlane& plane) const;
  bool isCircular(const OdGeTol& tol = OdGeContext::gTol) const;
  // Whether the point, projected on the arc's plane, lies inside the full
  // ellipse.
  bool isInside(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  // Conversion between the parameter and the polar angle from the major
  // axis.
  double paramFromAngle(double angle) const;
  double angleFromParam(double param) const;

  OdGeEllipArc3d& setCenter(const OdGePoint3d& center);
  // The minor axis is made perpendicular to the major axis in their plane.
  OdGeEllipArc3d& setAxes(const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis);
  OdGeEllipArc3d& setMajorRadius(double radius);
  OdGeEllipArc3d& setMinorRadius(double radius);
  OdGeEllipArc3d& setAngles(double startAng, double endAng);

  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;

 private:
  OdGePoint3d m_center;
  OdGeVector3d m_major;
  OdGeVector3d m_minor;
  double m_majorRadius;
  double m_minorRadius;
  double m_startAng;
  double m_endAng;
};
