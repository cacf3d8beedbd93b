#include "DbRegion.h"

#include "DbClassMacros.h"
#include "DbProxy.h"

ODDB_NO_CONS_DEFINE(OdDbModelerGeometryEntity, OdDbEntity)
ODDB_CONS_DEFINE(OdDbRegion, OdDbModelerGeometryEntity, L"REGION")
ODDB_CONS_DEFINE(OdDb3dSolid, OdDbModelerGeometryEntity, L"3DSOLID")
ODDB_CONS_DEFINE(OdDbBody, OdDbModelerGeometryEntity, L"BODY")

OdDbModelerGeometryEntity::OdDbModelerGeometryEntity() = default;
OdDbRegion::OdDbRegion() = default;
OdDb3dSolid::OdDb3dSolid() = default;
OdDbBody::OdDbBody() = default;

OdResult OdDbModelerGeometryEntity::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  oddbReadRawItems(f, m_data);
  return eOk;
}

void OdDbModelerGeometryEntity::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  oddbWriteRawItems(f, m_data);
}
