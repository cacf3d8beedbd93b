// Line segments.
#pragma once

#include "DbCurve.h"

class OdDbLine : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLine);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbLine();
  OdDbLine(const OdGePoint3d& start, const OdGePoint3d& end);

  OdGePoint3d startPoint() const { assertReadEnabled(); return m_start; }
  void setStartPoint(const OdGePoint3d& p);
  OdGePoint3d endPoint() const { assertReadEnabled(); return m_end; }
  void setEndPoint(const OdGePoint3d& p);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  bool isClosed() const override { return false; }
  OdResult getStartParam(double& p) const override { p = 0.0; return eOk; }
  OdResult getEndParam(double& p) const override;
  OdResult getStartPoint(OdGePoint3d& p) const override { p = m_start; return eOk; }
  OdResult getEndPoint(OdGePoint3d& p) const override { p = m_end; return eOk; }
  OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
  OdResult getParamAtPoint(const OdGePoint3d& point, double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;
  OdResult getParamAtDist(double dist, double& param) const override;
  OdResult getFirstDeriv(double param, OdGeVector3d& firstDeriv) const override;
  OdResult getSecondDeriv(double param, OdGeVector3d& secondDeriv) const override;
  OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const override;
  using OdDbCurve::getFirstDeriv;
  using OdDbCurve::getSecondDeriv;
  using OdDbCurve::getSplitCurves;
  using OdDbCurve::extend;
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  OdResult extend(double newParam) override;
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override { return eNotApplicable; }

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_start;
  OdGePoint3d m_end;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbLine> OdDbLinePtr;
