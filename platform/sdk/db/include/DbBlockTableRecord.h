// Block table and block table records: model space, paper spaces and block
// definitions, with the entities each owns.
#pragma once

#include <vector>

#include "DbEntity.h"
#include "DbObjectIterator.h"
#include "DbSymbolTable.h"
#include "GePoint3d.h"

class OdDbBlockBegin;
class OdDbBlockEnd;
class OdDbSortentsTable;
typedef OdSmartPtr<OdDbBlockBegin> OdDbBlockBeginPtr;
typedef OdSmartPtr<OdDbBlockEnd> OdDbBlockEndPtr;
typedef OdSmartPtr<OdDbSortentsTable> OdDbSortentsTablePtr;


class OdDbBlockTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockTableRecord);
  // Draws the block's entities in draw order.
  bool worldDraw(OdGiWorldDraw* pWd) const override;
  OdDbBlockTableRecord();
  ~OdDbBlockTableRecord() override;

  enum BlockScaling { kAny = 0, kUniform = 1 };

  // Adds an entity (not yet in a database) to the block and the database;
  // the entity stays open for write. The null id when the block is not in
  // a database.
  OdDbObjectId appendOdDbEntity(OdDbEntity* pEntity);
  // Entities in order; sorted follows the draw order of the sort-ents table.
  OdDbObjectIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true, bool sorted = false) const;
  void getEntityIds(OdDbObjectIdArray& ids, bool includeErased = false) const;
  bool isEmpty() const;

  OdGePoint3d origin() const { assertReadEnabled(); return m_origin; }
  void setOrigin(const OdGePoint3d& origin);
  OdString comments() const { assertReadEnabled(); return m_comments; }
  void setComments(const OdString& comments);
  OdString pathName() const { assertReadEnabled(); return m_pathName; }
  void setPathName(const OdString& pathName);

  bool isLayout() const;
  bool isModelSpace() const;
  bool isPaperSpace() const;
  bool isAnonymous() const { return (flags() & 1) != 0; }
  bool hasAttributeDefinitions() const;
  bool isFromExternalReference() const { return (flags() & 4) != 0; }
  bool isFromOverlayReference() const { return (flags() & 8) != 0; }
  bool isUnloaded() const { return m_unloaded; }
  void setIsUnloaded(bool on) { assertWriteEnabled(); m_unloaded = on; }
  OdDb::XrefStatus xrefStatus() const;
  // The database holding the reference's file as it was last read (its
  // xrefBlockId is this block); null when the reference is not loaded
  // (and, unless includeUnresolved, when it did not resolve).
  OdDbDatabase* xrefDatabase(bool includeUnresolved = false) const;
  OdDbObjectId getLayoutId() const { return m_layoutId; }
  void setLayoutId(const OdDbObjectId& id);
  BlockScaling blockScaling() const { return m_scaling; }
  void setBlockScaling(BlockScaling s) { assertWriteEnabled(); m_scaling = s; }
  bool explodable() const { return m_explodable; }
  void setExplodable(bool on) { assertWriteEnabled(); m_explodable = on; }
  OdDb::UnitsValue blockInsertUnits() const { return m_units; }
  void setBlockInsertUnits(OdDb::UnitsValue u) { assertWriteEnabled(); m_units = u; }
  const OdBinaryData& previewIcon() const { return m_preview; }
  void setPreviewIcon(const OdBinaryData& data) { assertWriteEnabled(); m_preview = data; }
  bool hasPreviewIcon() const { return !m_preview.isEmpty(); }

  // Block references (inserts) that use this block.
  void getBlockReferenceIds(OdDbObjectIdArray& ids, bool directOnly = true, bool forceValidity = false) const;
  // The draw-order table of the block (in its extension dictionary).
  OdDbSortentsTablePtr getSortentsTable(OdDb::OpenMode mode = OdDb::kForRead, bool createIfNotFound = false);
  OdDbObjectId blockBeginId() const { return m_beginId; }
  OdDbObjectId blockEndId() const { return m_endId; }
  OdDbBlockBeginPtr openBlockBegin(OdDb::OpenMode mode = OdDb::kForRead);
  OdDbBlockEndPtr openBlockEnd(OdDb::OpenMode mode = OdDb::kForRead);

  OdResult setName(const OdString& name) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  void copyFrom(const OdRxObject* pSource) override;
  void getOwnedIds(OdDbObjectIdArray& ids) const override;
  OdResult subErase(bool erasing) override;
  void subHandOverTo(OdDbObject* pNewObject) override;
  OdResult audit(OdDbAuditInfo* pAuditInfo) override;

  // Internal: entity list maintenance.
  void appendEntityId(const OdDbObjectId& id);
  void removeEntityId(const OdDbObjectId& id);
  void setBlockBeginEnd(const OdDbObjectId& beginId, const OdDbObjectId& endId);
  // Makes the block begin and end objects when missing.
  void ensureBeginEnd();

 protected:
  OdInt16 classFlagsMask() const override { return 0; }

 private:
  friend struct OdDbBlockExtentsCache;
  friend OdDbObjectId oddbEntNext(OdDbDatabase* pDb, const OdDbObjectId& id);
  OdDbObjectIdArray m_entities;
  // The extents of each entity of the block in its own coordinates (six
  // numbers each), measured at a generation of the database's geometry and
  // good while it stays (see DbBlockReference.cpp).
  mutable std::vector<double> m_entityBoxes;
  mutable OdUInt64 m_boxesGeneration = 0;
  OdGePoint3d m_origin;
  OdString m_comments;
  OdString m_pathName;
  OdDbObjectId m_layoutId;
  OdDbObjectId m_beginId;
  OdDbObjectId m_endId;
  BlockScaling m_scaling = kAny;
  bool m_explodable = true;
  bool m_unloaded = false;
  OdDb::UnitsValue m_units = OdDb::kUnitsUndefined;
  OdBinaryData m_preview;
  friend class OdDbBlockBegin;
};
typedef OdSmartPtr<OdDbBlockTableRecord> OdDbBlockTableRecordPtr;

class OdDbBlockTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockTable);
  OdDbBlockTable();
  OdDbObjectId add(OdDbSymbolTableRecord* pRecord) override;
};
typedef OdSmartPtr<OdDbBlockTable> OdDbBlockTablePtr;

// The BLOCK and ENDBLK entities that open and close a block definition.
class OdDbBlockBegin : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockBegin);
  OdDbBlockBegin();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
};

class OdDbBlockEnd : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockEnd);
  OdDbBlockEnd();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
};

// Standard block names.
#define ODDB_MODEL_SPACE L"*Model_Space"
#define ODDB_PAPER_SPACE L"*Paper_Space"
