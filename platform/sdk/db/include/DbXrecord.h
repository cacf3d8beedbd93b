// Extended records: objects that hold a list of DXF groups for
// applications.
#pragma once

#include "DbDxfItem.h"
#include "DbObject.h"

class OdDbXrecord : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbXrecord);
  OdDbXrecord();

  // The groups as a new list the caller frees with odutRelRb (null when
  // empty). Object references come as entity names.
  resbuf* rbChain(OdDbDatabase* pDb = nullptr) const;
  // Replaces the groups; eInvalidInput for a group code an extended record
  // cannot hold (0, 5, 100, 101, 102, 105, -1..-5 are refused).
  OdResult setFromRbChain(const resbuf* pRb, OdDbDatabase* pDb = nullptr);
  const OdDbDxfItemArray& items() const { return m_items; }
  void setItems(const OdDbDxfItemArray& items) { assertWriteEnabled(); m_items = items; }
  bool isXlateReferences() const { return m_xlateRefs; }
  void setXlateReferences(bool on) { assertWriteEnabled(); m_xlateRefs = on; }
  OdDb::DuplicateRecordCloning mergeStyle() const { return m_mergeStyle; }
  void setMergeStyle(OdDb::DuplicateRecordCloning s) { assertWriteEnabled(); m_mergeStyle = s; }

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  void copyFrom(const OdRxObject* pSource) override;

 private:
  OdDbDxfItemArray m_items;
  bool m_xlateRefs = true;
  OdDb::DuplicateRecordCloning m_mergeStyle = OdDb::kDrcIgnore;
};
typedef OdSmartPtr<OdDbXrecord> OdDbXrecordPtr;
