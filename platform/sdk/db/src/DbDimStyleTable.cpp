#include "DbDimStyleTable.h"

#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"

ODDB_CONS_DEFINE(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, L"DIMSTYLE")
ODDB_CONS_DEFINE(OdDbDimStyleTable, OdDbSymbolTable, L"TABLE")

namespace {
enum DimKind { kString, kReal, kAngle, kInt16, kBool, kColor, kId, kLineWeight };
struct DimVarDef {
  const wchar_t* name;
  int code;
  DimKind kind;
  double d;
  const wchar_t* s;
};
#define ODDB_DIMDEF_String(DFLT) 0.0, DFLT
#define ODDB_DIMDEF_Real(DFLT) double(DFLT), L""
#define ODDB_DIMDEF_Angle(DFLT) double(DFLT), L""
#define ODDB_DIMDEF_Int16(DFLT) double(DFLT), L""
#define ODDB_DIMDEF_Bool(DFLT) double(DFLT), L""
#define ODDB_DIMDEF_Color(DFLT) double(DFLT), L""
#define ODDB_DIMDEF_Id(DFLT) double(DFLT), L""
#define ODDB_DIMDEF_LineWeight(DFLT) double(DFLT), L""
const DimVarDef kDimVars[] = {
#define ODDB_DIMVAR(NAME, GET, SET, CODE, KIND, DFLT) {L## #NAME, CODE, k##KIND, ODDB_DIMDEF_##KIND(DFLT)},
#include "DbDimVars.h"
#undef ODDB_DIMVAR
};
const DimVarDef* defOf(int code) {
  for (const auto& d : kDimVars)
    if (d.code == code) return &d;
  return nullptr;
}
// Codes a release older than 2007 does not store.
bool newerCode(int code) { return code == 49 || code == 50 || code == 69 || code == 70 || code == 90 || code == 290 || code == 294; }
}  // namespace

OdDbDimStyleData::OdDbDimStyleData() {
  for (const auto& d : kDimVars) {
    Value v;
    v.d = d.d;
    v.i = OdInt64(d.d);
    v.s = d.s;
    if (d.kind == kColor) v.color.setColorIndex(OdInt16(d.d));
    m_values.emplace_back(d.code, v);
  }
  markAllSet(true);
}

bool OdDbDimStyleData::isDimVarCode(int code) { return defOf(code) != nullptr; }

bool OdDbDimStyleData::isSet(int code) const {
  for (int c : m_set)
    if (c == code) return true;
  return false;
}

void OdDbDimStyleData::markAllSet(bool on) {
  m_set.clear();
  if (on)
    for (const auto& d : kDimVars)
      if (!newerCode(d.code)) m_set.push_back(d.code);
}

OdDbDimStyleData::Value& OdDbDimStyleData::value(int code) {
  if (!isSet(code)) m_set.push_back(code);
  for (auto& p : m_values)
    if (p.first == code) return p.second;
  m_values.emplace_back(code, Value());
  return m_values.back().second;
}

const OdDbDimStyleData::Value& OdDbDimStyleData::value(int code) const {
  for (const auto& p : m_values)
    if (p.first == code) return p.second;
  static const Value empty;
  return empty;
}

#define ODDB_DIMIMPL_String(GET, SET, CODE) \
  OdString OdDbDimStyleData::GET() const { return value(CODE).s; } \
  void OdDbDimStyleData::SET(const OdString& v) { value(CODE).s = v; }
#define ODDB_DIMIMPL_Real(GET, SET, CODE) \
  double OdDbDimStyleData::GET() const { return value(CODE).d; } \
  void OdDbDimStyleData::SET(double v) { value(CODE).d = v; }
#define ODDB_DIMIMPL_Angle(GET, SET, CODE) ODDB_DIMIMPL_Real(GET, SET, CODE)
#define ODDB_DIMIMPL_Int16(GET, SET, CODE) \
  OdInt16 OdDbDimStyleData::GET() const { return OdInt16(value(CODE).i); } \
  void OdDbDimStyleData::SET(OdInt16 v) { value(CODE).i = v; }
#define ODDB_DIMIMPL_Bool(GET, SET, CODE) \
  bool OdDbDimStyleData::GET() const { return value(CODE).i != 0; } \
  void OdDbDimStyleData::SET(bool v) { value(CODE).i = v ? 1 : 0; }
#define ODDB_DIMIMPL_Color(GET, SET, CODE) \
  OdCmColor OdDbDimStyleData::GET() const { return value(CODE).color; } \
  void OdDbDimStyleData::SET(const OdCmColor& v) { value(CODE).color = v; }
#define ODDB_DIMIMPL_Id(GET, SET, CODE) \
  OdDbObjectId OdDbDimStyleData::GET() const { return value(CODE).id; } \
  void OdDbDimStyleData::SET(const OdDbObjectId& v) { value(CODE).id = v; value(CODE).s.empty(); }
#define ODDB_DIMIMPL_LineWeight(GET, SET, CODE) \
  OdDb::LineWeight OdDbDimStyleData::GET() const { return OdDb::LineWeight(value(CODE).i); } \
  void OdDbDimStyleData::SET(OdDb::LineWeight v) { value(CODE).i = v; }
#define ODDB_DIMVAR(NAME, GET, SET, CODE, KIND, DFLT) ODDB_DIMIMPL_##KIND(GET, SET, CODE)
#include "DbDimVars.h"
#undef ODDB_DIMVAR

OdDbDimStyleTableRecord::OdDbDimStyleTableRecord() = default;
OdDbDimStyleTable::OdDbDimStyleTable() = default;

OdString OdDbDimStyleTableRecord::arrowName(int code) const {
  const Value& v = value(code);
  if (!v.id.isNull()) return oddbRecordName(v.id);
  return v.s;
}

static void writeValue(OdDbDxfFiler* f, const DimVarDef& d, const OdDbDimStyleData::Value& v) {
  switch (d.kind) {
    case kString: f->wrString(d.code, v.s); break;
    case kReal: f->wrDouble(d.code, v.d); break;
    case kAngle: f->wrAngle(d.code, v.d); break;
    case kInt16: case kLineWeight: f->wrInt16(d.code, OdInt16(v.i)); break;
    case kBool: f->wrInt16(d.code, OdInt16(v.i ? 1 : 0)); break;
    case kColor: f->wrInt16(d.code, v.color.colorIndex()); break;
    case kId: break;
  }
}

void OdDbDimStyleTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbDimStyleTableRecord"));
  dxfOutNameAndFlags(pFiler);
  bool file = pFiler->filerType() == OdDb::kFileFiler;
  OdDb::DwgVersion ver = pFiler->dwgVersion();
  OdDbDatabase* db = pFiler->database();
  for (const auto& d : kDimVars) {
    if (file && !isSet(d.code)) continue;
    if (file && ver < OdDb::vAC21 && newerCode(d.code) && !isSet(d.code)) continue;
    const Value& v = value(d.code);
    if (d.kind == kId) {
      OdDbObjectId id = v.id;
      if (id.isNull() && !v.s.isEmpty() && db) id = oddbRecordByName(db->getBlockTableId(), v.s);
      if (!id.isNull() && id.isValid()) pFiler->wrObjectId(d.code, id);
      else if (!file) pFiler->wrString(d.code == 340 ? 7 : 1000 + d.code, v.s);
      continue;
    }
    writeValue(pFiler, d, v);
  }
}

OdResult OdDbDimStyleTableRecord::readFields(OdDbDxfFiler* pFiler, bool r12) {
  if (pFiler->filerType() == OdDb::kFileFiler) markAllSet(false);
  bool sawFlags = false;
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    // Group 70 is the record's flags first, then the text fill colour.
    if (code == 70 && !sawFlags) {
      sawFlags = true;
      dxfInNameOrFlags(pFiler, code);
      continue;
    }
    if (code != 70 && dxfInNameOrFlags(pFiler, code)) continue;
    // Release-12 names of arrow blocks and the text style.
    if (code == 5 || code == 6 || code == 7 || (code >= 1340 && code <= 1347)) {
      int target = code == 5 ? 342 : code == 6 ? 343 : code == 7 ? (r12 ? 344 : 340) : code - 1000;
      OdString s;
      pFiler->rdString(s);
      Value& v = value(target);
      v.s = s;
      v.id = OdDbObjectId();
      continue;
    }
    const DimVarDef* d = defOf(code);
    if (!d) continue;
    Value& v = value(code);
    switch (d->kind) {
      case kString: pFiler->rdString(v.s); break;
      case kReal: v.d = pFiler->rdDouble(); break;
      case kAngle: v.d = pFiler->rdAngle(); break;
      case kInt16: case kBool: case kLineWeight: v.i = pFiler->rdInt16(); break;
      case kColor: v.color.setColorIndex(pFiler->rdInt16()); break;
      case kId: v.id = pFiler->rdObjectId(); v.s.empty(); break;
    }
  }
  return eOk;
}

OdResult OdDbDimStyleTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbDimStyleTableRecord"));
  return readFields(pFiler, false);
}

void OdDbDimStyleTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  pFiler->wrString(3, dimpost());
  pFiler->wrString(4, dimapost());
  pFiler->wrString(5, arrowName(342));
  pFiler->wrString(6, arrowName(343));
  pFiler->wrString(7, arrowName(344));
  for (const auto& d : kDimVars) {
    bool r12 = (d.code >= 40 && d.code <= 48) || (d.code >= 140 && d.code <= 147) || (d.code >= 71 && d.code <= 78) ||
               (d.code >= 170 && d.code <= 178);
    if (r12) writeValue(pFiler, d, value(d.code));
  }
}

OdResult OdDbDimStyleTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return readFields(pFiler, true); }

void oddbReadDimStyleName(OdDbDxfFiler* f, OdDbDatabase* db, OdDbObjectId& styleId) {
  OdString name;
  f->rdString(name);
  if (!db) return;
  OdDbObjectId id = oddbRecordByName(db->getDimStyleTableId(), name);
  if (!id.isNull()) styleId = id;
}
