// Symbol tables and their records: named, case-insensitive collections of
// the drawing (blocks, layers, linetypes, text and dimension styles, views,
// viewports, coordinate systems, registered applications).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "DbObject.h"

class OdDbSymbolTable;

class OdDbSymbolTableRecord : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableRecord);
  OdDbSymbolTableRecord();

  OdString getName() const { assertReadEnabled(); return m_name; }
  OdResult getName(OdString& name) const { name = getName(); return eOk; }
  // Renames the record; eInvalidInput for a name the table cannot hold.
  virtual OdResult setName(const OdString& name);
  // Part of an external reference (name "xref|name").
  bool isDependent() const { return (m_flags & 16) != 0; }
  void setIsDependent(bool on) { assertWriteEnabled(); m_flags = on ? (m_flags | 16) : (m_flags & ~16); }
  bool isResolved() const { return (m_flags & 32) != 0; }
  bool isRenamable() const;
  OdDbObjectId xrefBlockId() const { return m_xrefBlockId; }
  // Flag bits stored with the record (group 70).
  OdInt16 flags() const { return m_flags; }
  void setFlags(OdInt16 flags) { assertWriteEnabled(); m_flags = flags; }

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
  void copyFrom(const OdRxObject* pSource) override;
  OdResult subErase(bool erasing) override;

 protected:
  // Writes "2 name" and "70 flags" (the flags of the subclass merged in).
  void dxfOutNameAndFlags(OdDbDxfFiler* pFiler, OdInt16 extraFlags = 0) const;
  // Reads the name and flag groups, for subclasses that meet them.
  bool dxfInNameOrFlags(OdDbDxfFiler* pFiler, int code);
  // Flag bits that a subclass keeps elsewhere, masked out of group 70.
  virtual OdInt16 classFlagsMask() const { return 0; }
  OdString m_name;
  OdInt16 m_flags = 0;
  OdDbObjectId m_xrefBlockId;
};
typedef OdSmartPtr<OdDbSymbolTableRecord> OdDbSymbolTableRecordPtr;

class OdDbSymbolTableIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableIterator);
  OdDbSymbolTableIterator() = default;
  void addRef() override { ++m_nRefs; }
  void release() override { if (--m_nRefs == 0) delete this; }

  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  OdDbObjectId getRecordId() const;
  OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedRecord = false) const;
  // Moves to the record; eInvalidInput when it is not in the table.
  OdResult seek(const OdDbObjectId& id);
  OdResult seek(const OdDbSymbolTableRecord* pRecord);

 private:
  friend class OdDbSymbolTable;
  long m_nRefs = 0;
  OdDbObjectIdArray m_ids;
  int m_pos = 0;
  bool m_skipDeleted = true;
  void skip(bool forward);
};
typedef OdSmartPtr<OdDbSymbolTableIterator> OdDbSymbolTableIteratorPtr;

class OdDbSymbolTable : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSymbolTable);
  OdDbSymbolTable();

  // The record of that name (without regard to case); null / the null id
  // when there is none (erased records only with openErasedRecord).
  OdDbSymbolTableRecordPtr getAt(const OdString& name, OdDb::OpenMode mode = OdDb::kForRead,
                                 bool openErasedRecord = false) const;
  OdDbObjectId getAt(const OdString& name, bool getErasedRecord) const;
  OdResult getAt(const OdString& name, OdDbObjectId& id, bool getErasedRecord = false) const;
  bool has(const OdString& name) const;
  bool has(const OdDbObjectId& id) const;
  // Adds a record (not yet in a database) to the table and the database.
  // eDuplicateRecordName when a record of that name exists, eInvalidInput
  // for an invalid name.
  virtual OdDbObjectId add(OdDbSymbolTableRecord* pRecord);
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true, bool skipDeleted = true) const;
  // Every record id in order (erased ones when asked).
  void getRecordIds(OdDbObjectIdArray& ids, bool includeErased = false) const;
  OdUInt32 numRecords(bool includeErased = false) const;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
  void getOwnedIds(OdDbObjectIdArray& ids) const override;
  OdResult audit(OdDbAuditInfo* pAuditInfo) override;

  // Internal: the name index is built again on the next lookup.
  void invalidateIndex() const {
    m_indexValid = false;
    m_lastName.empty();
  }
  // Internal: a record changed its name or erase state (the index follows
  // that record alone on the next lookup).
  void recordChanged(const OdDbObjectId& id) const {
    if (m_indexValid) m_dirty.push_back(id);
    m_lastName.empty();
  }
  // Internal: appends a record id read from a file (no checks).
  void appendRecordId(const OdDbObjectId& id);
  void removeRecordId(const OdDbObjectId& id);
  // True when the name is valid for records of this table.
  static bool isValidName(const OdString& name, bool extNames = true);

 protected:
  OdDbObjectIdArray m_records;
  // Live records by upper-case name; the key of every record (erased ones
  // too) by its raw id; records changed since the index was last brought
  // up to date.
  mutable std::unordered_map<std::wstring, OdDbObjectId> m_index;
  mutable std::unordered_map<OdUInt32, std::wstring> m_keyOf;
  mutable std::vector<OdDbObjectId> m_dirty;
  mutable bool m_indexValid = false;
  // The last name looked up, as given, and what it found (a drawing read
  // names the same layer for entity after entity).
  mutable OdString m_lastName;
  mutable OdDbObjectId m_lastFound;
  void buildIndex() const;
  void updateIndex() const;
  void indexRecord(const OdDbObjectId& id) const;
};
typedef OdSmartPtr<OdDbSymbolTable> OdDbSymbolTablePtr;

// Upper-cased key for name comparison of records.
std::wstring oddbSymbolKey(const OdString& name);
