// Circular arc in the plane: centre, radius, reference vector (angle 0),
// start and end angles, counter-clockwise unless isClockWise. The parameter
// is the angle.
#pragma once

#include "GeCircArc3d.h"
#include "GeCurve2d.h"

class OdGeLinearEnt2d;

class OdGeCircArc2d : public OdGeCurve2d {
 public:
  OdGeCircArc2d() = default;
  // Full circle.
  OdGeCircArc2d(const OdGePoint2d& center, double radius);
  OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng, double endAng,
                const OdGeVector2d& refVec = OdGeVector2d::kXAxis, bool isClockWise = false);
  // Arc through three points.
  OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint);
  // Arc from start to end point with a bulge: with bulgeFlag true the bulge
  // is the arc's height over the chord, otherwise tan of a quarter of the
  // included angle; positive bulges turn counter-clockwise.
  OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double bulge, bool bulgeFlag = true);

  OdGe::EntityId type() const override { return OdGe::kCircArc2d; }
  OdGeEntity2d* copy() const override { return new OdGeCircArc2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }

  OdGeCircArc2d& set(const OdGePoint2d& center, double radius);
  OdGeCircArc2d& set(const OdGePoint2d& center, double radius, double startAng, double endAng,
                     const OdGeVector2d& refVec = OdGeVector2d::kXAxis, bool isClockWise = false);
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint);
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& point, const OdGePoint2d& endPoint,
                     OdGe::ErrorCondition& status);
  OdGeCircArc2d& set(const OdGePoint2d& startPoint, const OdGePoint2d& endPoint, double bulge, bool bulgeFlag = true);
  // Circle of the radius tangent to two curves near the parameter hints.
  OdGeCircArc2d& set(const OdGeCurve2d& curve1, const OdGeCurve2d& curve2, double radius, double& param1,
                     double& param2, bool& success);

  OdGePoint2d center() const;
  double radius() const { return m_3d.radius(); }
  double startAng() const { return m_3d.startAng(); }
  double endAng() const { return m_3d.endAng(); }
  bool isClockWise() const { return m_3d.normal().z < 0.0; }
  OdGeVector2d refVec() const;
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;

  OdGeCircArc2d& setCenter(const OdGePoint2d& center);
  OdGeCircArc2d& setRadius(double radius);
  OdGeCircArc2d& setAngles(double startAng, double endAng);
  OdGeCircArc2d& setRefVec(const OdGeVector2d& vect);
  OdGeCircArc2d& setToComplement();

  bool isInside(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  bool intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;
  bool intersectWith(const OdGeCircArc2d& arc, int& numInt, OdGePoint2d& p1, OdGePoint2d& p2,
                     const OdGeTol& tol = OdGeContext::gTol) const;

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGeCircArc3d m_3d;
};
