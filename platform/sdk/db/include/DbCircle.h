// Circles.
#pragma once

#include "DbCurve.h"

class OdDbCircle : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbCircle);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbCircle();

  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& p);
  double radius() const { return m_radius; }
  OdResult setRadius(double r);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  double circumference() const;
  double diameter() const { return 2.0 * m_radius; }

  bool isClosed() const override { return true; }
  bool isPeriodic() const override { return true; }
  OdResult getStartParam(double& p) const override { p = 0.0; return eOk; }
  OdResult getEndParam(double& p) const override;
  using OdDbCurve::getSplitCurves;
  using OdDbCurve::extend;
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  OdResult getArea(double& area) const override;
  OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const override;
  OdResult extend(double) override { return eNotApplicable; }
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // Under a scaling that does not keep it round: an ellipse (arc).
  OdResult getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  void getEcs(OdGeMatrix3d& ecs) const override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 protected:
  OdGePoint3d m_center;
  double m_radius = 0.0;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  // Center and radius groups (center in object coordinates in files).
  bool readCircleItem(OdDbDxfFiler* pFiler, int code, OdGePoint3d& ocsCenter, bool& haveCenter);
  void writeCircleItems(OdDbDxfFiler* pFiler) const;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbCircle> OdDbCirclePtr;
