// Block references (inserts) with their attributes, and multiple inserts.
#pragma once

#include "DbBlockTableRecord.h"
#include "DbComplexEntity.h"
#include "DbEntity.h"
#include "GeScale3d.h"

class OdDbAttribute;
class OdDbSequenceEnd;
typedef OdSmartPtr<OdDbSequenceEnd> OdDbSequenceEndPtr;

class OdDbBlockReference : public OdDbEntity, public OdDbSequenceOwner {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockReference);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbBlockReference();
  OdDbBlockReference(const OdGePoint3d& position, const OdDbObjectId& blockId);

  OdDbObjectId blockTableRecord() const;
  virtual OdResult setBlockTableRecord(const OdDbObjectId& blockId);
  OdGePoint3d position() const { return m_position; }
  virtual OdResult setPosition(const OdGePoint3d& p);
  OdGeScale3d scaleFactors() const { return m_scale; }
  virtual OdResult setScaleFactors(const OdGeScale3d& s);
  double rotation() const { return m_rotation; }
  virtual OdResult setRotation(double a);
  OdGeVector3d normal() const { return m_normal; }
  virtual OdResult setNormal(const OdGeVector3d& n);
  // Block coordinates to world: origin to position, scaled, rotated about
  // the normal.
  OdGeMatrix3d blockTransform() const;
  virtual OdResult setBlockTransform(const OdGeMatrix3d& xform);

  // Attributes: appended ones are owned by the reference.
  OdDbObjectId appendAttribute(OdDbAttribute* pAttr);
  OdDbObjectIteratorPtr attributeIterator() const;
  OdDbSequenceEndPtr openSequenceEnd(OdDb::OpenMode mode = OdDb::kForRead);

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  // Adds the exploded entities to the block that owns this reference.
  OdResult explodeToOwnerSpace() const;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult subErase(bool erasing) override;
  void getOwnedIds(OdDbObjectIdArray& ids) const override;
  OdResult audit(OdDbAuditInfo* pAuditInfo) override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

  // Attributes and sequence end as the file reader and writer see them.
  bool acceptsSubEntity(const OdString& dxfName) const override { return dxfName.compareNoCase(L"ATTRIB") == 0; }
  OdRxClass* subEntityClass() const override;
  void subAddedToDatabase() override { flushPending(this); }
  void copyFrom(const OdRxObject* pSource) override;

 protected:
  void writeInsertFields(OdDbDxfFiler* pFiler, int cols, int rows, double colSpacing, double rowSpacing, bool r12) const;
  OdResult readInsertFields(OdDbDxfFiler* pFiler, int* cols, int* rows, double* colSpacing, double* rowSpacing);

  OdDbObjectId m_blockId;
  OdString m_blockName;  // until a block defined later in a file is known
  OdGePoint3d m_position;
  OdGeScale3d m_scale;
  double m_rotation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbBlockReference> OdDbBlockReferencePtr;

class OdDbMInsertBlock : public OdDbBlockReference {
 public:
  ODRX_DECLARE_MEMBERS(OdDbMInsertBlock);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbMInsertBlock();
  OdUInt16 columns() const { return m_cols; }
  OdResult setColumns(OdUInt16 n);
  OdUInt16 rows() const { return m_rows; }
  OdResult setRows(OdUInt16 n);
  double columnSpacing() const { return m_colSpacing; }
  OdResult setColumnSpacing(double d);
  double rowSpacing() const { return m_rowSpacing; }
  OdResult setRowSpacing(double d);
  OdString dxfClassName() const override { return OdString(L"INSERT"); }
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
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
  OdUInt16 m_cols = 1;
  OdUInt16 m_rows = 1;
  double m_colSpacing = 0.0;
  double m_rowSpacing = 0.0;
};
typedef OdSmartPtr<OdDbMInsertBlock> OdDbMInsertBlockPtr;
