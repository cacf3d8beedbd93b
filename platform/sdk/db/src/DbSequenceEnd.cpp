#include "DbSequenceEnd.h"

#include "DbClassMacros.h"

ODDB_CONS_DEFINE(OdDbSequenceEnd, OdDbEntity, L"SEQEND")

OdDbSequenceEnd::OdDbSequenceEnd() = default;
OdResult OdDbSequenceEnd::dxfInFields(OdDbDxfFiler* pFiler) { return OdDbEntity::dxfInFields(pFiler); }
void OdDbSequenceEnd::dxfOutFields(OdDbDxfFiler* pFiler) const { OdDbEntity::dxfOutFields(pFiler); }
