// Ellipses and elliptical arcs. Start and end are parameters t of
// center + majorAxis cos t + minorAxis sin t.
#pragma once

#include "DbCurve.h"
#include "Ge.h"

class OdDbEllipse : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEllipse);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbEllipse();

  OdGePoint3d center() const { return m_center; }
  OdResult setCenter(const OdGePoint3d& p);
  OdGeVector3d normal() const { return m_normal; }
  OdGeVector3d majorAxis() const { return m_major; }
  OdGeVector3d minorAxis() const;
  double radiusRatio() const { return m_ratio; }
  OdResult setRadiusRatio(double ratio);
  double startParam() const { return m_startParam; }
  double endParam() const { return m_endParam; }
  OdResult setStartParam(double p);
  OdResult setEndParam(double p);
  // Angles from the major axis, in the ellipse's plane.
  double startAngle() const { return angleAtParam(m_startParam); }
  double endAngle() const { return angleAtParam(m_endParam); }
  OdResult setStartAngle(double a) { return setStartParam(paramAtAngle(a)); }
  OdResult setEndAngle(double a) { return setEndParam(paramAtAngle(a)); }
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  void get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
           double& startAngle, double& endAngle) const;
  // majorAxis carries the major radius; eInvalidInput when it is not
  // perpendicular to the normal or the ratio is outside (0, 1].
  OdResult set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
               double radiusRatio, double startAngle = 0.0, double endAngle = Oda2PI);
  bool isNull() const { return m_major.isZeroLength(); }

  bool isClosed() const override;
  bool isPeriodic() const override { return isClosed(); }
  OdResult getStartParam(double& p) const override { p = m_startParam; return eOk; }
  OdResult getEndParam(double& p) const override { p = m_endParam; return eOk; }
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  OdResult getArea(double& area) const override;
  using OdDbCurve::extend;
  OdResult extend(double newParam) override;
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_major = OdGeVector3d::kXAxis;
  double m_ratio = 1.0;
  double m_startParam = 0.0;
  double m_endParam = Oda2PI;
};
typedef OdSmartPtr<OdDbEllipse> OdDbEllipsePtr;
