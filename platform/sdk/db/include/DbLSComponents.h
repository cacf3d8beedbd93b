// Components of linetypes imported from DGN drawings: each linetype made of
// symbols refers to components kept in a dictionary of the named-object
// dictionary; a symbol component draws the block record it names. The
// stand-in keeps what purging needs: the components, the symbol
// component's block record, and the dictionary.
#pragma once

#include "DbObject.h"

class OdDbLSComponent : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLSComponent);
  OdDbLSComponent();
  OdString name() const { return m_name; }
  void setName(const OdString& name) { assertWriteEnabled(); m_name = name; }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_name;
};
typedef OdSmartPtr<OdDbLSComponent> OdDbLSComponentPtr;

class OdDbLSSymbolComponent : public OdDbLSComponent {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLSSymbolComponent);
  OdDbLSSymbolComponent();
  // The block record whose entities form the symbol (a hard reference).
  OdDbObjectId blockTableRecord() const { return m_block; }
  void setBlockTableRecord(const OdDbObjectId& id) { assertWriteEnabled(); m_block = id; }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdDbObjectId m_block;
};
typedef OdSmartPtr<OdDbLSSymbolComponent> OdDbLSSymbolComponentPtr;

// The dictionary of the drawing's DGN linetype components (key
// "ACAD_DGNLINESTYLECOMP" of the named-object dictionary); null when it is
// missing and createIfNotFound is false.
OdDbObjectId oddbDgnLSGetComponentsDictionaryId(OdDbDatabase* pDb, bool createIfNotFound = false);
