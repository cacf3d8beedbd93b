// Named user coordinate systems.
#pragma once

#include "DbSymbolTable.h"
#include "GePoint3d.h"

class OdDbUCSTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbUCSTableRecord);
  OdDbUCSTableRecord();
  OdGePoint3d origin() const { return m_origin; }
  void setOrigin(const OdGePoint3d& p);
  OdGeVector3d xAxis() const { return m_xAxis; }
  void setXAxis(const OdGeVector3d& v);
  OdGeVector3d yAxis() const { return m_yAxis; }
  void setYAxis(const OdGeVector3d& v);
  double elevation() const { return m_elevation; }
  void setElevation(double e);
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3d m_origin;
  OdGeVector3d m_xAxis = OdGeVector3d::kXAxis;
  OdGeVector3d m_yAxis = OdGeVector3d::kYAxis;
  double m_elevation = 0.0;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbUCSTableRecord> OdDbUCSTableRecordPtr;

class OdDbUCSTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbUCSTable);
  OdDbUCSTable();
};
typedef OdSmartPtr<OdDbUCSTable> OdDbUCSTablePtr;
