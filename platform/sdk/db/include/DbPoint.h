// Points.
#pragma once

#include "DbEntity.h"

class OdDbPoint : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPoint);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  // A point whose display size follows the view (PDSIZE 0 or negative).
  void subViewportDraw(OdGiViewportDraw* pVd) const override;
  OdDbPoint();
  explicit OdDbPoint(const OdGePoint3d& position);

  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  // Angle of the x axis of the point's display (PDMODE shapes).
  double ecsRotation() const { return m_ecsRotation; }
  void setEcsRotation(double a);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_position;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_ecsRotation = 0.0;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbPoint> OdDbPointPtr;
