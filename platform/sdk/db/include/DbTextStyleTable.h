// Text styles (and shape files).
#pragma once

#include "DbSymbolTable.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbTextStyleTableRecord);
  OdDbTextStyleTableRecord();

  bool isShapeFile() const { return (m_flags & 1) != 0; }
  void setIsShapeFile(bool on);
  bool isVertical() const { return (m_flags & 4) != 0; }
  void setIsVertical(bool on);
  double textSize() const { return m_textSize; }
  void setTextSize(double size);
  double xScale() const { return m_xScale; }
  void setXScale(double scale);
  double obliquingAngle() const { return m_oblique; }
  void setObliquingAngle(double angle);
  // Bits: 2 backwards, 4 upside down.
  OdUInt8 flagBits() const { return m_genFlags; }
  void setFlagBits(OdUInt8 bits);
  double priorSize() const { return m_priorSize; }
  void setPriorSize(double size);
  OdString fileName() const { return m_fileName; }
  void setFileName(const OdString& name);
  OdString bigFontFileName() const { return m_bigFont; }
  void setBigFontFileName(const OdString& name);
  // A TrueType font by typeface; an empty typeface means the font file.
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  double m_textSize = 0.0;
  double m_xScale = 1.0;
  double m_oblique = 0.0;
  double m_priorSize = 2.5;
  OdUInt8 m_genFlags = 0;
  OdString m_fileName;
  OdString m_bigFont;
  OdResult readFields(OdDbDxfFiler* pFiler);
};
typedef OdSmartPtr<OdDbTextStyleTableRecord> OdDbTextStyleTableRecordPtr;

class OdDbTextStyleTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbTextStyleTable);
  OdDbTextStyleTable();
};
typedef OdSmartPtr<OdDbTextStyleTable> OdDbTextStyleTablePtr;
