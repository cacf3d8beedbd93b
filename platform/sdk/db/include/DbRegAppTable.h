// Registered applications (names under which objects carry extended data).
#pragma once

#include "DbSymbolTable.h"

class OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRegAppTableRecord);
  OdDbRegAppTableRecord();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbRegAppTableRecord> OdDbRegAppTableRecordPtr;

class OdDbRegAppTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRegAppTable);
  OdDbRegAppTable();
};
typedef OdSmartPtr<OdDbRegAppTable> OdDbRegAppTablePtr;
