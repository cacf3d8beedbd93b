// Dimension styles.
#pragma once

#include "CmColor.h"
#include "DbSymbolTable.h"

// The values of every dimension variable, as a style or a dimension's
// overrides hold them.
class OdDbDimStyleData {
 public:
  OdDbDimStyleData();
#define ODDB_DIMVAR_String(GET, SET) OdString GET() const; void SET(const OdString& v);
#define ODDB_DIMVAR_Real(GET, SET) double GET() const; void SET(double v);
#define ODDB_DIMVAR_Angle(GET, SET) double GET() const; void SET(double v);
#define ODDB_DIMVAR_Int16(GET, SET) OdInt16 GET() const; void SET(OdInt16 v);
#define ODDB_DIMVAR_Bool(GET, SET) bool GET() const; void SET(bool v);
#define ODDB_DIMVAR_Color(GET, SET) OdCmColor GET() const; void SET(const OdCmColor& v);
#define ODDB_DIMVAR_Id(GET, SET) OdDbObjectId GET() const; void SET(const OdDbObjectId& v);
#define ODDB_DIMVAR_LineWeight(GET, SET) OdDb::LineWeight GET() const; void SET(OdDb::LineWeight v);
#define ODDB_DIMVAR(NAME, GET, SET, CODE, KIND, DFLT) ODDB_DIMVAR_##KIND(GET, SET)
#include "DbDimVars.h"
#undef ODDB_DIMVAR

  // Raw access by group code of the style record.
  struct Value {
    OdInt64 i = 0;
    double d = 0.0;
    OdString s;
    OdDbObjectId id;
    OdCmColor color;
  };
  Value& value(int code);
  const Value& value(int code) const;
  static bool isDimVarCode(int code);
  // Whether a value was given (read or set) rather than left at its
  // default; a file of an older release gets newer variables only then.
  bool isSet(int code) const;
  void markAllSet(bool on);

 private:
  std::vector<std::pair<int, Value>> m_values;
  std::vector<int> m_set;
};

class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord, public OdDbDimStyleData {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDimStyleTableRecord);
  OdDbDimStyleTableRecord();
  OdDbDimStyleData& data() { return *this; }
  const OdDbDimStyleData& data() const { return *this; }
  void setData(const OdDbDimStyleData& d) { assertWriteEnabled(); static_cast<OdDbDimStyleData&>(*this) = d; }
  // Block names of arrowheads (empty: the closed filled arrow).
  OdString arrowName(int code) const;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdResult readFields(OdDbDxfFiler* pFiler, bool r12);
};
typedef OdSmartPtr<OdDbDimStyleTableRecord> OdDbDimStyleTableRecordPtr;

class OdDbDimStyleTable : public OdDbSymbolTable {
 public:
  ODRX_DECLARE_MEMBERS(OdDbDimStyleTable);
  OdDbDimStyleTable();
};
typedef OdSmartPtr<OdDbDimStyleTable> OdDbDimStyleTablePtr;
