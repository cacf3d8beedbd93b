// Polyface meshes: vertices and face records.
#pragma once

#include "DbComplexEntity.h"
#include "DbObjectIterator.h"
#include "DbEntity.h"
#include "DbVertex.h"

class OdDbPolyFaceMesh : public OdDbEntity, public OdDbSequenceOwner {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyFaceMesh);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdString dxfClassName() const override { return OdString(L"POLYLINE"); }
  OdDbPolyFaceMesh();
  OdInt16 numVertices() const;
  OdInt16 numFaces() const;
  OdDbObjectId appendVertex(OdDbPolyFaceMeshVertex* pVertex);
  OdDbObjectId appendFaceRecord(OdDbFaceRecord* pFace);
  OdDbObjectIteratorPtr vertexIterator() const;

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
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdInt16 m_flags = 64;
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDbPolyFaceMesh> OdDbPolyFaceMeshPtr;
