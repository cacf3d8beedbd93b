#include "DbRegAppTable.h"

#include "DbClassMacros.h"

ODDB_CONS_DEFINE(OdDbRegAppTableRecord, OdDbSymbolTableRecord, L"APPID")
ODDB_CONS_DEFINE(OdDbRegAppTable, OdDbSymbolTable, L"TABLE")

OdDbRegAppTableRecord::OdDbRegAppTableRecord() = default;
OdDbRegAppTable::OdDbRegAppTable() = default;

void OdDbRegAppTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbRegAppTableRecord"));
  dxfOutNameAndFlags(pFiler);
}

OdResult OdDbRegAppTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbRegAppTableRecord"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    dxfInNameOrFlags(pFiler, code);
  }
  return eOk;
}
