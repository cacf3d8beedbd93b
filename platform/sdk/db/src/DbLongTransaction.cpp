#include "DbLongTransaction.h"

#include "DbClassMacros.h"
#include "DbFiler.h"

ODDB_CONS_DEFINE(OdDbLongTransaction, OdDbObject, L"")

OdDbLongTransaction::OdDbLongTransaction() = default;

void OdDbLongTransaction::setOriginBlock(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_origin = id;
}

void OdDbLongTransaction::setDestinationBlock(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_destination = id;
}

bool OdDbLongTransaction::workSetHas(const OdDbObjectId& id, bool includeErased) const {
  if (id.isNull() || !m_workSet.contains(id)) return false;
  return includeErased || !id.isErased();
}

OdResult OdDbLongTransaction::addToWorkSet(const OdDbObjectId& id) {
  if (id.isNull()) return eInvalidInput;
  assertWriteEnabled();
  if (!m_workSet.contains(id)) m_workSet.append(id);
  return eOk;
}

OdResult OdDbLongTransaction::removeFromWorkSet(const OdDbObjectId& id) {
  unsigned index = 0;
  if (!m_workSet.find(id, index)) return eNotInGroup;
  assertWriteEnabled();
  m_workSet.removeAt(index);
  return eOk;
}

OdResult OdDbLongTransaction::dxfOut(OdDbDxfFiler* pFiler, bool allXdata, const OdChar* regapps) const {
  if (pFiler && pFiler->filerType() == OdDb::kFileFiler) return eOk;
  return OdDbObject::dxfOut(pFiler, allXdata, regapps);
}
