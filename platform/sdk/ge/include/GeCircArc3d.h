// Circular arc in space: centre, normal, reference vector (direction of
// angle 0), radius and a start and end angle measured counter-clockwise
// about the normal. The parameter is the angle.
#pragma once

#include "GeCurve3d.h"

class OdGePlanarEnt;
class OdGePlane;
class OdGeLinearEnt3d;
class OdGeLine3d;

class OdGeCircArc3d : public OdGeCurve3d {
 public:
  // Unit circle in the XY plane.
  OdGeCircArc3d();
  // Full circle.
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec, double radius,
                double startAng = 0.0, double endAng = Oda2PI);
  // Arc through three points (the normal is zero when they are colinear).
  OdGeCircArc3d(const OdGePoint3d& startPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& endPoint);

  OdGe::EntityId type() const override { return OdGe::kCircArc3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeCircArc3d(*this); }
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  void getInterval(OdGeInterval& interval) const override;
  bool setInterval(const OdGeInterval& interval) override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;
  bool isPeriodic(double& period) const override;

  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal, double radius);
  OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec, double radius,
                     double startAng = 0.0, double endAng = Oda2PI);
  OdGeCircArc3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& endPoint);
  OdGeCircArc3d& set(const OdGePoint3d& startPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& endPoint,
                     OdGe::ErrorCondition& status);
  // Circle of the radius tangent to both curves (which must lie in one
  // plane), the one whose tangent points lie nearest to the parameter
  // hints. On success the hints become the parameters of the tangent
  // points on the curves and the arc runs from the first tangent point to
  // the second along the shorter way.
  OdGeCircArc3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, double radius, double& param1,
                     double& param2, bool& success);
  // Circle tangent to three coplanar curves, nearest to the parameter
  // hints; the hints become the tangent parameters.
  OdGeCircArc3d& set(const OdGeCurve3d& curve1, const OdGeCurve3d& curve2, const OdGeCurve3d& curve3,
                     double& param1, double& param2, double& param3, bool& success);

  OdGePoint3d center() const { return m_center; }
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  OdGePoint3d startPoint() const;
  OdGePoint3d endPoint() const;
  void getPlane(OdGePlane& plane) const;

  OdGeCircArc3d& setCenter(const OdGePoint3d& center);
  OdGeCircArc3d& setAxes(const OdGeVector3d& normal, const OdGeVector3d& refVec);
  OdGeCircArc3d& setRadius(double radius);
  OdGeCircArc3d& setAngles(double startAng, double endAng);
  // The rest of the circle.
  OdGeCircArc3d& setToComplement();

  // Whether the point, projected on the arc's plane, lies inside the full
  // circle.
  bool isInside(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  // Intersections with a straight curve (0, 1 or 2 points).
  bool intersectWith(const OdGeLinearEnt3d& line, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  bool intersectWith(const OdGeCircArc3d& arc, int& numInt, OdGePoint3d& p1, OdGePoint3d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  // Tangent line at the point of the arc.
  bool tangent(const OdGePoint3d& point, OdGeLine3d& line, const OdGeTol& tol = OdGeContext::gTol) const;

 private:
  OdGePoint3d m_center;
  OdGeVector3d m_normal;
  OdGeVector3d m_refVec;
  double m_radius;
  double m_startAng;
  double m_endAng;
};
