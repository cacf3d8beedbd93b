// Linetypes.
#pragma once

#include <vector>

#include "DbSymbolTable.h"
#include "GeVector2d.h"

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLinetypeTableRecord);
  OdDbLinetypeTableRecord();

  OdString comments() const { return m_comments; }
  void setComments(const OdString& text);
  OdString asciiDescription() const { return comments(); }
  void setAsciiDescription(const OdString& text) { setComments(text); }
  double patternLength() const { return m_patternLength; }
  void setPatternLength(double length);
  bool isScaledToFit() const { return m_scaledToFit; }
  void setIsScaledToFit(bool on);
  int numDashes() const { return int(m_dashes.size()); }
  void setNumDashes(int count);
  double dashLengthAt(int index) const;
  void setDashLengthAt(int index, double value);
  OdDbObjectId shapeStyleAt(int index) const;
  void setShapeStyleAt(int index, const OdDbObjectId& id);
  OdUInt16 shapeNumberAt(int index) const;
  void setShapeNumberAt(int index, OdUInt16 number);
  OdGeVector2d shapeOffsetAt(int index) const;
  void setShapeOffsetAt(int index, const OdGeVector2d& offset);
  double shapeScaleAt(int index) const;
  void setShapeScaleAt(int index, double scale);
  double shapeRotationAt(int index) const;
  void setShapeRotationAt(int index, double rotation);
  bool shapeIsUcsOrientedAt(int index) const;
  void setShapeIsUcsOrientedAt(int index, bool on);
  OdString textAt(int index) const;
  void setTextAt(int index, const OdString& text);

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

  struct Dash {
    double length = 0.0;
    OdInt16 complexType = 0;  // 2 text, 4 shape; 1 absolute rotation
    OdUInt16 shapeNumber = 0;
    OdDbObjectId styleId;
    double scale = 1.0;
    double rotation = 0.0;
    OdGeVector2d offset;
    OdString text;
  };

 private:
  OdString m_comments;
  double m_patternLength = 0.0;
  bool m_scaledToFit = false;
  std::vector<Dash> m_dashes;
  OdResult readDashes(OdDbDxfFiler* pFiler, bool r12);
};
typedef OdSmartPtr<OdDbLinetypeTableRecord> OdDbLinetypeTableRecordPtr;

class OdDbLinetypeTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLinetypeTable);
  OdDbLinetypeTable();
};
typedef OdSmartPtr<OdDbLinetypeTable> OdDbLinetypeTablePtr;

#define ODDB_BYLAYER L"ByLayer"
#define ODDB_BYBLOCK L"ByBlock"
#define ODDB_CONTINUOUS L"Continuous"
