// Bodies of the solid modeller: regions, 3D solids and bodies. Their
// modeller data is kept as read and written back unchanged; making new
// modeller data is not done here.
#pragma once

#include "DbDxfItem.h"
#include "DbEntity.h"

class OdDbModelerGeometryEntity : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbModelerGeometryEntity);
  OdDbModelerGeometryEntity();
  // The modeller data: the groups of the drawing format, as read.
  const OdDbDxfItemArray& modelerData() const { return m_data; }
  void setModelerData(const OdDbDxfItemArray& data) { assertWriteEnabled(); m_data = data; }
  bool isNull() const { return m_data.empty(); }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 protected:
  OdDbDxfItemArray m_data;
};

class OdDbRegion : public OdDbModelerGeometryEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbRegion);
  OdDbRegion();
};
typedef OdSmartPtr<OdDbRegion> OdDbRegionPtr;

class OdDb3dSolid : public OdDbModelerGeometryEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDb3dSolid);
  OdDb3dSolid();
};
typedef OdSmartPtr<OdDb3dSolid> OdDb3dSolidPtr;

class OdDbBody : public OdDbModelerGeometryEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbBody);
  OdDbBody();
};
typedef OdSmartPtr<OdDbBody> OdDbBodyPtr;
