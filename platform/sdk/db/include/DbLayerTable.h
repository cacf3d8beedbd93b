// Layers.
#pragma once

#include "CmColor.h"
#include "DbDxfItem.h"
#include "DbSymbolTable.h"

class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayerTableRecord);
  OdDbLayerTableRecord();

  bool isFrozen() const { return (m_flags & 1) != 0; }
  OdResult setIsFrozen(bool on);
  bool isOff() const { return m_off; }
  void setIsOff(bool on);
  bool isLocked() const { return (m_flags & 4) != 0; }
  void setIsLocked(bool on);
  bool VPDFLT() const { return (m_flags & 2) != 0; }
  void setVPDFLT(bool on);
  bool isPlottable() const { return m_plottable; }
  OdResult setIsPlottable(bool on);
  bool isHidden() const { return m_hidden; }
  void setIsHidden(bool on);
  bool isReconciled() const { return true; }
  bool isInUse() const;
  OdCmColor color() const { return m_color; }
  void setColor(const OdCmColor& color);
  OdCmColor color(const OdDbObjectId& viewportId, bool* pIsOverride = nullptr) const;
  OdDbObjectId linetypeObjectId() const { return m_linetypeId; }
  void setLinetypeObjectId(const OdDbObjectId& id);
  OdDb::LineWeight lineWeight() const { return m_lineWeight; }
  OdResult setLineWeight(OdDb::LineWeight weight);
  OdString plotStyleName() const;
  OdDbObjectId plotStyleNameId() const { return m_plotStyleId; }
  OdResult setPlotStyleName(const OdString& name);
  OdResult setPlotStyleName(const OdDbObjectId& id);
  OdDbObjectId materialId() const { return m_materialId; }
  OdResult setMaterialId(const OdDbObjectId& id);
  OdCmTransparency transparency() const { return m_transparency; }
  OdResult setTransparency(const OdCmTransparency& t);
  OdString description() const { return m_description; }
  void setDescription(const OdString& text);
  bool hasOverrides(const OdDbObjectId& viewportId = OdDbObjectId::kNull) const { return false; }
  void removeViewportOverrides(const OdDbObjectId& viewportId) {}

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
  OdResult subErase(bool erasing) override;

 private:
  OdCmColor m_color;
  OdDbObjectId m_linetypeId;
  OdDbObjectId m_plotStyleId;
  OdDbObjectId m_materialId;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLwDefault;
  OdCmTransparency m_transparency;
  OdString m_description;
  OdDbDxfItemArray m_extra;  // newer groups this class does not model, kept as read
  bool m_off = false;
  bool m_plottable = true;
  bool m_hidden = false;
};
typedef OdSmartPtr<OdDbLayerTableRecord> OdDbLayerTableRecordPtr;

class OdDbLayerTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayerTable);
  OdDbLayerTable();
  // Marks the layers that entities use (isInUse).
  void generateUsageData();
};
typedef OdSmartPtr<OdDbLayerTable> OdDbLayerTablePtr;
