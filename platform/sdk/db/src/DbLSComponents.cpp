#include "DbLSComponents.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbFiler.h"

ODDB_CONS_DEFINE(OdDbLSComponent, OdDbObject, L"ACDBLSCOMPONENT")
ODDB_CONS_DEFINE(OdDbLSSymbolComponent, OdDbLSComponent, L"ACDBLSSYMBOLCOMPONENT")

OdDbLSComponent::OdDbLSComponent() = default;

OdResult OdDbLSComponent::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbLSComponent"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (code == 3) m_name = pFiler->rdString();
  }
  return eOk;
}

void OdDbLSComponent::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbLSComponent"));
  pFiler->wrString(3, m_name);
}

OdDbLSSymbolComponent::OdDbLSSymbolComponent() = default;

OdResult OdDbLSSymbolComponent::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbLSComponent::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbLSSymbolComponent"));
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (code == 340) m_block = pFiler->rdObjectId();
  }
  return eOk;
}

void OdDbLSSymbolComponent::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbLSComponent::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbLSSymbolComponent"));
  pFiler->wrObjectId(340, m_block);
}

OdDbObjectId oddbDgnLSGetComponentsDictionaryId(OdDbDatabase* pDb, bool createIfNotFound) {
  if (!pDb) return OdDbObjectId();
  return pDb->getNamedDictionaryId(OdString(L"ACAD_DGNLINESTYLECOMP"), createIfNotFound);
}
