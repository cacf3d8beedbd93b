// Circular arcs (counterclockwise about their normal).
#pragma once

#include "DbCircle.h"

class OdDbArc : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbArc);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbArc();

  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& p);
  double radius() const { return m_radius; }
  OdResult setRadius(double r);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  // Angles in radians, measured in the arc's plane from its reference axis.
  double startAngle() const { return m_startAngle; }
  void setStartAngle(double a);
  double endAngle() const { return m_endAngle; }
  void setEndAngle(double a);
  double totalAngle() const;
  double length() const { return totalAngle() * m_radius; }

  bool isClosed() const override { return false; }
  OdResult getStartParam(double& p) const override { p = m_startAngle; return eOk; }
  OdResult getEndParam(double& p) const override;
  using OdDbCurve::getSplitCurves;
  using OdDbCurve::extend;
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  OdResult getArea(double& area) const override;
  OdResult extend(double newParam) override;
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // Under a scaling that does not keep it round: an ellipse (arc).
  OdResult getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  void getEcs(OdGeMatrix3d& ecs) const override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_center;
  double m_radius = 0.0;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_startAngle = 0.0;
  double m_endAngle = 0.0;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbArc> OdDbArcPtr;
