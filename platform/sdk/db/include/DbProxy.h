// Objects and entities of classes this library does not know: their DXF
// data is kept as read and written back unchanged.
#pragma once

#include "DbDxfItem.h"
#include "DbEntity.h"

class OdDbProxyObject : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbProxyObject);
  OdDbProxyObject();
  // The DXF name the object was read under.
  OdString originalDxfName() const { return m_dxfName; }
  void setOriginalDxfName(const OdString& name) { m_dxfName = name; }
  OdString dxfClassName() const override { return m_dxfName; }
  const OdDbDxfItemArray& data() const { return m_data; }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_dxfName;
  OdDbDxfItemArray m_data;
};
typedef OdSmartPtr<OdDbProxyObject> OdDbProxyObjectPtr;

class OdDbProxyEntity : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbProxyEntity);
  OdDbProxyEntity();
  OdString originalDxfName() const { return m_dxfName; }
  void setOriginalDxfName(const OdString& name) { m_dxfName = name; }
  OdString dxfClassName() const override { return m_dxfName; }
  const OdDbDxfItemArray& data() const { return m_data; }
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdString m_dxfName;
  OdDbDxfItemArray m_data;
};
typedef OdSmartPtr<OdDbProxyEntity> OdDbProxyEntityPtr;

// Reads the rest of an object's groups (up to its extended data) as items;
// writes items back as they were read.
void oddbReadRawItems(OdDbDxfFiler* pFiler, OdDbDxfItemArray& items);
void oddbWriteRawItems(OdDbDxfFiler* pFiler, const OdDbDxfItemArray& items);
// The filer's current group as an item.
OdDbDxfItem oddbReadRawItem(OdDbDxfFiler* pFiler, int code);
