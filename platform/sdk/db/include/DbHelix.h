// Helixes: a spline wound about an axis. The curve itself is the spline's
// control data; the helix keeps its defining values (axis, radius, turns,
// turn height, handedness, which value stays fixed) beside it, as drawings
// file them.
#pragma once

#include "DbSpline.h"

class OdDbHelix : public OdDbSpline {
 public:
  ODRX_DECLARE_MEMBERS(OdDbHelix);
  OdDbHelix();

  // Which value stays when another one changes.
  enum ConstrainType { kTurnHeight = 0, kTurns = 1, kHeight = 2 };

  OdGePoint3d axisPoint() const { return m_axisPoint; }
  void setAxisPoint(const OdGePoint3d& point);
  OdGeVector3d axisVector() const { return m_axisVector; }
  void setAxisVector(const OdGeVector3d& axis);
  double radius() const { return m_radius; }
  void setRadius(double radius);
  double turns() const { return m_turns; }
  void setTurns(double turns);
  double turnHeight() const { return m_turnHeight; }
  void setTurnHeight(double height);
  double height() const { return m_turns * m_turnHeight; }
  // True for a right-handed (counter-clockwise) helix.
  bool twist() const { return m_twist; }
  void setTwist(bool ccw);
  ConstrainType constrain() const { return m_constrain; }
  void setConstrain(ConstrainType constrain);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axisVector = OdGeVector3d::kZAxis;
  double m_radius = 1.0;
  double m_turns = 3.0;
  double m_turnHeight = 1.0;
  bool m_twist = true;
  ConstrainType m_constrain = kTurnHeight;
};
typedef OdSmartPtr<OdDbHelix> OdDbHelixPtr;
