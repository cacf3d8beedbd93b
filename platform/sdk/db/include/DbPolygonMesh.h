// Polygon meshes: an M by N grid of vertices.
#pragma once

#include "DbComplexEntity.h"
#include "DbObjectIterator.h"
#include "DbEntity.h"
#include "DbVertex.h"

class OdDbPolygonMesh : public OdDbEntity, public OdDbSequenceOwner {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolygonMesh);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdString dxfClassName() const override { return OdString(L"POLYLINE"); }
  OdDbPolygonMesh();
  OdDb::PolyMeshType polyMeshType() const { return OdDb::PolyMeshType(m_curveType); }
  void setPolyMeshType(OdDb::PolyMeshType t);
  OdInt16 mSize() const { return m_m; }
  OdResult setMSize(OdInt16 m);
  OdInt16 nSize() const { return m_n; }
  OdResult setNSize(OdInt16 n);
  bool isMClosed() const { return (m_flags & 1) != 0; }
  void makeMClosed();
  void makeMOpen();
  bool isNClosed() const { return (m_flags & 32) != 0; }
  void makeNClosed();
  void makeNOpen();
  OdInt16 mSurfaceDensity() const { return m_mDensity; }
  OdResult setMSurfaceDensity(OdInt16 d);
  OdInt16 nSurfaceDensity() const { return m_nDensity; }
  OdResult setNSurfaceDensity(OdInt16 d);
  OdDbObjectId appendVertex(OdDbPolygonMeshVertex* pVertex);
  OdDbObjectIteratorPtr vertexIterator() const;
  // Its parts (DbDrawExplode.h for multilines; 3D faces for meshes).
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;

  bool acceptsSubEntity(const OdString& dxfName) const override { return dxfName.compareNoCase(L"VERTEX") == 0; }
  OdRxClass* subEntityClass() const override;
  void subAddedToDatabase() override { flushPending(this); }
  void copyFrom(const OdRxObject* pSource) override;
  OdResult subErase(bool erasing) override;
  void getOwnedIds(OdDbObjectIdArray& ids) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdInt16 m_flags = 16;
  OdInt16 m_m = 0, m_n = 0, m_mDensity = 0, m_nDensity = 0, m_curveType = 0;
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDbPolygonMesh> OdDbPolygonMeshPtr;
