// Rays (from a base point, unbounded one way).
#pragma once

#include "DbCurve.h"

class OdDbRay : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRay);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbRay();
  OdGePoint3d basePoint() const { return m_base; }
  void setBasePoint(const OdGePoint3d& p);
  OdGeVector3d unitDir() const { return m_dir; }
  void setUnitDir(const OdGeVector3d& v);
  OdGePoint3d secondPoint() const { return m_base + m_dir; }
  void setSecondPoint(const OdGePoint3d& p);

  bool isClosed() const override { return false; }
  OdResult getStartParam(double& p) const override { p = 0; return eOk; }
  OdResult getEndParam(double& p) const override { p = 1e300; return eOk; }
  OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
  OdResult getParamAtPoint(const OdGePoint3d& point, double& param) const override;
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Pieces from the start onwards: before the first split point a line
  // from the base point (of a construction line, a ray pointing back),
  // between split points lines, after the last a ray.
  OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const override;
  using OdDbCurve::getSplitCurves;
  // A ray's base point moves back along its direction (a parameter below
  // 0); construction lines have no end to move.
  OdResult extend(double newParam) override;
  using OdDbCurve::extend;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 protected:
  OdGePoint3d m_base;
  OdGeVector3d m_dir = OdGeVector3d::kXAxis;
  virtual const wchar_t* marker() const { return L"AcDbRay"; }
};
typedef OdSmartPtr<OdDbRay> OdDbRayPtr;
