// Filled quadrilaterals (solids and traces) and 3D faces.
#pragma once

#include "DbEntity.h"

// Corners 0, 1, 2, 3 in the order of the file (a solid fills 0-1-3-2).
class OdDbSolid : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSolid);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbSolid();
  OdDbSolid(const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
  OdResult getPointAt(OdUInt16 index, OdGePoint3d& point) const;
  OdResult setPointAt(OdUInt16 index, const OdGePoint3d& point);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 protected:
  OdGePoint3d m_pts[4];  // world coordinates
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDbSolid> OdDbSolidPtr;

class OdDbTrace : public OdDbSolid {
 public:
  ODRX_DECLARE_MEMBERS(OdDbTrace);
  OdDbTrace();
  OdDbTrace(const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3);
};
typedef OdSmartPtr<OdDbTrace> OdDbTracePtr;

class OdDbFace : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbFace);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbFace();
  OdResult getVertexAt(OdUInt16 index, OdGePoint3d& point) const;
  OdResult setVertexAt(OdUInt16 index, const OdGePoint3d& point);
  OdResult isEdgeVisibleAt(OdUInt16 index, bool& visible) const;
  OdResult makeEdgeVisibleAt(OdUInt16 index);
  OdResult makeEdgeInvisibleAt(OdUInt16 index);
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_pts[4];
  OdInt16 m_invisible = 0;
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDbFace> OdDbFacePtr;
