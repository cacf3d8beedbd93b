// Header variables of the database.
#include <cmath>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbImpl.h"
#include "DbSymbolTable.h"
#include "resbuf.h"

namespace oddb {

#define ODDB_P3(a, b, c) {a, b, c}
#define ODDB_P2(a, b) {a, b, 0.0}
#define ODDB_HDR_INT16(N, CODE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kInt16, {0, 0, 0}, DFLT, L"", nullptr, VER},
#define ODDB_HDR_BOOL(N, CODE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kBool, {0, 0, 0}, (DFLT) ? 1 : 0, L"", nullptr, VER},
#define ODDB_HDR_REAL(N, CODE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kReal, {DFLT, 0, 0}, 0, L"", nullptr, VER},
#define ODDB_HDR_STRING(N, CODE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kString, {0, 0, 0}, 0, DFLT, nullptr, VER},
#define ODDB_HDR_POINT2D(N, CODE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kPoint2d, ODDB_P2 DFLT, 0, L"", nullptr, VER},
#define ODDB_HDR_POINT3D(N, CODE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kPoint3d, ODDB_P3 DFLT, 0, L"", nullptr, VER},
#define ODDB_HDR_ID(N, CODE, TABLE, DFLT, VER) {L## #N, CODE, OdDbHeaderValue::kId, {0, 0, 0}, 0, DFLT, L## #TABLE, VER},

// Every header variable in file order: a constant table, made at compile
// time.
static const HeaderDef kHeaderDefs[] = {
#include "DbHeaderVars.h"
    {L"CECOLOR", 62, OdDbHeaderValue::kColor, {0, 0, 0}, 256, L"", nullptr, 16},
    {L"CETRANSPARENCY", 0, OdDbHeaderValue::kInt32, {0, 0, 0}, 0, L"", nullptr, 99},
    // Gradient and hatch colours of the drawing (257: none, shown as ".").
    {L"GFCLR1", 0, OdDbHeaderValue::kColor, {0, 0, 0}, 5, L"", nullptr, 99},
    {L"GFCLR2", 0, OdDbHeaderValue::kColor, {0, 0, 0}, 2, L"", nullptr, 99},
    {L"HPCOLOR", 0, OdDbHeaderValue::kColor, {0, 0, 0}, 257, L"", nullptr, 99},
    {L"HPBACKGROUNDCOLOR", 0, OdDbHeaderValue::kColor, {0, 0, 0}, 257, L"", nullptr, 99},
    // Most pattern lines a hatch makes before it shows solid.
    {L"HPMAXLINES", 0, OdDbHeaderValue::kInt32, {0, 0, 0}, 1000000, L"", nullptr, 99},
};

std::span<const HeaderDef> headerDefs() { return kHeaderDefs; }

const HeaderDef* findHeaderDef(const OdString& nameIn) {
  static const std::unordered_map<std::wstring, const HeaderDef*> index = [] {
    std::unordered_map<std::wstring, const HeaderDef*> m;
    for (const auto& d : headerDefs()) m.emplace(d.name, &d);
    return m;
  }();
  std::wstring key = upperKey(nameIn);
  if (!key.empty() && key[0] == L'$') key.erase(0, 1);
  auto it = index.find(key);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace oddb

using oddb::HeaderDef;

OdCmColor oddbHeaderColor(const OdDbDatabase* db, const OdString& name);
OdResult oddbSetHeaderColor(OdDbDatabase* db, const OdString& name, const OdCmColor& color);

static std::wstring headerKey(const OdString& name) {
  std::wstring key = oddb::upperKey(name);
  if (!key.empty() && key[0] == L'$') key.erase(0, 1);
  return key;
}

static OdDbHeaderValue defaultValue(const HeaderDef& d) {
  OdDbHeaderValue v;
  v.kind = d.kind;
  v.i = d.i;
  v.d[0] = d.d[0];
  v.d[1] = d.d[1];
  v.d[2] = d.d[2];
  v.s = d.s;
  return v;
}

// The table or dictionary that names the records of an id variable.
static OdDbObjectId recordOfName(const OdDbDatabase* db, const wchar_t* table, const OdString& name) {
  if (!table || name.isEmpty()) return OdDbObjectId();
  std::wstring t(table);
  if (t == L"LAYER") return oddbRecordByName(db->getLayerTableId(), name);
  if (t == L"LTYPE") return oddbRecordByName(db->getLinetypeTableId(), name);
  if (t == L"STYLE") return oddbRecordByName(db->getTextStyleTableId(), name);
  if (t == L"DIMSTYLE") return oddbRecordByName(db->getDimStyleTableId(), name);
  if (t == L"UCS") return oddbRecordByName(db->getUCSTableId(), name);
  const wchar_t* dictName = t == L"MLINESTYLE" ? L"ACAD_MLINESTYLE" : t == L"TABLESTYLE" ? L"ACAD_TABLESTYLE"
                            : t == L"MLEADERSTYLE" ? L"ACAD_MLEADERSTYLE" : t == L"MATERIAL" ? L"ACAD_MATERIAL" : nullptr;
  if (!dictName) return OdDbObjectId();
  OdDbObject* dict = oddbRawObject(db->getNamedDictionaryId(dictName, false));
  return dict ? oddbDictionaryGetAt(dict, name) : OdDbObjectId();
}

OdString oddbHeaderRecordName(const OdDbObjectId& id) {
  OdString n = oddbRecordName(id);
  if (!n.isEmpty()) return n;
  OdDbObject* o = oddbRawObject(id);
  if (!o) return OdString();
  OdDbObject* dict = oddbRawObject(o->ownerId());
  return dict ? oddbDictionaryNameAt(dict, id) : OdString();
}

bool OdDbDatabase::hasHeaderVar(const OdString& name) const {
  return oddb::findHeaderDef(name) || m_pImpl->header.count(headerKey(name));
}

bool OdDbDatabase::getHeaderVar(const OdString& name, OdDbHeaderValue& value) const {
  std::wstring key = headerKey(name);
  if (key == L"HANDSEED") {
    value = OdDbHeaderValue();
    value.kind = OdDbHeaderValue::kHandle;
    value.i = OdInt64(m_pImpl->handseed);
    return true;
  }
  if (key == L"DBMOD") {
    value = OdDbHeaderValue();
    value.kind = OdDbHeaderValue::kInt16;
    value.i = m_dbmod;
    return true;
  }
  auto it = m_pImpl->header.find(key);
  const HeaderDef* d = oddb::findHeaderDef(name);
  if (it != m_pImpl->header.end()) {
    value = it->second;
  } else if (d) {
    value = defaultValue(*d);
  } else {
    return false;
  }
  if (value.kind == OdDbHeaderValue::kId && value.id.isNull() && d && !value.s.isEmpty())
    value.id = recordOfName(this, d->table, value.s);
  return true;
}

OdResult OdDbDatabase::setHeaderVar(const OdString& name, const OdDbHeaderValue& valueIn) {
  std::wstring key = headerKey(name);
  if (key.empty()) return eInvalidInput;
  const HeaderDef* d = oddb::findHeaderDef(name);
  OdDbHeaderValue value = valueIn;
  if (d && value.kind != d->kind) {
    // Numbers convert between the integer, boolean and real kinds.
    bool srcNum = value.kind == OdDbHeaderValue::kInt16 || value.kind == OdDbHeaderValue::kInt32 ||
                  value.kind == OdDbHeaderValue::kBool || value.kind == OdDbHeaderValue::kReal ||
                  value.kind == OdDbHeaderValue::kAngle;
    bool dstNum = d->kind == OdDbHeaderValue::kInt16 || d->kind == OdDbHeaderValue::kInt32 ||
                  d->kind == OdDbHeaderValue::kBool || d->kind == OdDbHeaderValue::kReal ||
                  d->kind == OdDbHeaderValue::kAngle;
    bool pts = (value.kind == OdDbHeaderValue::kPoint2d || value.kind == OdDbHeaderValue::kPoint3d) &&
               (d->kind == OdDbHeaderValue::kPoint2d || d->kind == OdDbHeaderValue::kPoint3d);
    if (srcNum && dstNum) {
      bool srcReal = value.kind == OdDbHeaderValue::kReal || value.kind == OdDbHeaderValue::kAngle;
      if (d->kind == OdDbHeaderValue::kReal || d->kind == OdDbHeaderValue::kAngle) {
        if (!srcReal) value.d[0] = double(value.i);
      } else {
        if (srcReal) value.i = OdInt64(std::lround(value.d[0]));
        if (d->kind == OdDbHeaderValue::kBool) value.i = value.i ? 1 : 0;
      }
    } else if (!pts && !(value.kind == OdDbHeaderValue::kString && d->kind == OdDbHeaderValue::kId)) {
      return eInvalidInput;
    }
    if (value.kind == OdDbHeaderValue::kString && d->kind == OdDbHeaderValue::kId) {
      value.id = recordOfName(this, d->table, value.s);
      if (value.id.isNull() && !value.s.isEmpty()) return eKeyNotFound;
    }
    value.kind = d->kind;
  }
  if (value.kind == OdDbHeaderValue::kInt16 && (value.i < -32768 || value.i > 32767)) return eOutOfRange;
  if (value.kind == OdDbHeaderValue::kId && !value.id.isNull()) value.s = oddbHeaderRecordName(value.id);
  for (auto* r : std::vector<OdDbDatabaseReactor*>(m_pImpl->reactors)) r->headerSysVarWillChange(this, OdString(key));
  m_pImpl->header[key] = value;
  if (!m_pImpl->loading) incDBMOD();
  for (auto* r : std::vector<OdDbDatabaseReactor*>(m_pImpl->reactors)) r->headerSysVarChanged(this, OdString(key));
  return eOk;
}

resbuf* OdDbDatabase::getSysVar(const OdString& name) const {
  OdDbHeaderValue v;
  if (!getHeaderVar(name, v)) return nullptr;
  resbuf* rb = nullptr;
  switch (v.kind) {
    case OdDbHeaderValue::kInt16: case OdDbHeaderValue::kBool:
      rb = odutNewRb(RTSHORT);
      rb->resval.rint = OdInt16(v.i);
      break;
    case OdDbHeaderValue::kInt32:
      rb = odutNewRb(RTLONG);
      rb->resval.rlong = OdInt32(v.i);
      break;
    case OdDbHeaderValue::kReal: case OdDbHeaderValue::kAngle:
      rb = odutNewRb(RTREAL);
      rb->resval.rreal = v.d[0];
      break;
    case OdDbHeaderValue::kPoint2d: case OdDbHeaderValue::kPoint3d:
      rb = odutNewRb(v.kind == OdDbHeaderValue::kPoint2d ? RTPOINT : RT3DPOINT);
      rb->resval.rpoint[0] = v.d[0];
      rb->resval.rpoint[1] = v.d[1];
      rb->resval.rpoint[2] = v.kind == OdDbHeaderValue::kPoint2d ? 0.0 : v.d[2];
      break;
    case OdDbHeaderValue::kId: {
      rb = odutNewRb(RTSTR);
      OdString n = v.id.isNull() ? v.s : oddbHeaderRecordName(v.id);
      rb->resval.rstring = odutNewString(n.c_str());
      break;
    }
    case OdDbHeaderValue::kColor: {
      rb = odutNewRb(RTSTR);
      OdCmColor c = oddbHeaderColor(this, name);
      rb->resval.rstring = odutNewString(c.isNone() ? L"." : c.colorNameForDisplay().c_str());
      break;
    }
    case OdDbHeaderValue::kHandle: {
      rb = odutNewRb(RTSTR);
      rb->resval.rstring = odutNewString(OdDbHandle(OdUInt64(v.i)).ascii().c_str());
      break;
    }
    default:
      rb = odutNewRb(RTSTR);
      rb->resval.rstring = odutNewString(v.s.c_str());
      break;
  }
  return rb;
}

OdResult OdDbDatabase::setSysVar(const OdString& name, const resbuf* rb) {
  if (!rb) return eInvalidInput;
  OdDbHeaderValue v;
  switch (rb->restype) {
    case RTSHORT: v.kind = OdDbHeaderValue::kInt16; v.i = rb->resval.rint; break;
    case RTLONG: v.kind = OdDbHeaderValue::kInt32; v.i = rb->resval.rlong; break;
    case RTREAL: case RTANG: v.kind = OdDbHeaderValue::kReal; v.d[0] = rb->resval.rreal; break;
    case RTPOINT: v.kind = OdDbHeaderValue::kPoint2d; v.d[0] = rb->resval.rpoint[0]; v.d[1] = rb->resval.rpoint[1]; break;
    case RT3DPOINT:
      v.kind = OdDbHeaderValue::kPoint3d;
      v.d[0] = rb->resval.rpoint[0];
      v.d[1] = rb->resval.rpoint[1];
      v.d[2] = rb->resval.rpoint[2];
      break;
    case RTSTR: {
      OdString s(rb->resval.rstring ? rb->resval.rstring : L"");
      if (const oddb::HeaderDef* d = oddb::findHeaderDef(name))
        if (d->kind == OdDbHeaderValue::kColor) {
          OdCmColor c;
          OdString t(s);
          t.trim();
          if (t == L"." && headerKey(name) != L"CECOLOR")
            c.setColorMethod(OdCmEntityColor::kNone);
          else if (!c.setFromDisplayName(s))
            return eInvalidInput;
          return oddbSetHeaderColor(this, name, c);
        }
      v.kind = OdDbHeaderValue::kString;
      v.s = s;
      break;
    }
    default: return eInvalidInput;
  }
  return setHeaderVar(name, v);
}

#undef ODDB_HDR_INT16
#undef ODDB_HDR_BOOL
#undef ODDB_HDR_REAL
#undef ODDB_HDR_STRING
#undef ODDB_HDR_POINT2D
#undef ODDB_HDR_POINT3D
#undef ODDB_HDR_ID

// ---- typed accessors ---------------------------------------------------------------

#define ODDB_GETV(NAME) \
  OdDbHeaderValue v;    \
  getHeaderVar(OdString(L## #NAME), v);
#define ODDB_HDR_INT16(NAME, ...)                                                                            \
  OdInt16 OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return OdInt16(v.i); }                           \
  OdResult OdDbDatabase::set##NAME(OdInt16 value) {                                                          \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kInt16; v.i = value; return setHeaderVar(OdString(L## #NAME), v); }
#define ODDB_HDR_BOOL(NAME, ...)                                                                             \
  bool OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return v.i != 0; }                                  \
  OdResult OdDbDatabase::set##NAME(bool value) {                                                             \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kBool; v.i = value ? 1 : 0; return setHeaderVar(OdString(L## #NAME), v); }
#define ODDB_HDR_REAL(NAME, ...)                                                                             \
  double OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return v.d[0]; }                                  \
  OdResult OdDbDatabase::set##NAME(double value) {                                                           \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kReal; v.d[0] = value; return setHeaderVar(OdString(L## #NAME), v); }
#define ODDB_HDR_STRING(NAME, ...)                                                                           \
  OdString OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return v.s; }                                   \
  OdResult OdDbDatabase::set##NAME(const OdString& value) {                                                  \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kString; v.s = value; return setHeaderVar(OdString(L## #NAME), v); }
#define ODDB_HDR_POINT2D(NAME, ...)                                                                          \
  OdGePoint2d OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return OdGePoint2d(v.d[0], v.d[1]); }        \
  OdResult OdDbDatabase::set##NAME(const OdGePoint2d& value) {                                               \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kPoint2d; v.d[0] = value.x; v.d[1] = value.y;               \
    return setHeaderVar(OdString(L## #NAME), v); }
#define ODDB_HDR_POINT3D(NAME, ...)                                                                          \
  OdGePoint3d OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return OdGePoint3d(v.d[0], v.d[1], v.d[2]); } \
  OdResult OdDbDatabase::set##NAME(const OdGePoint3d& value) {                                               \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kPoint3d; v.d[0] = value.x; v.d[1] = value.y; v.d[2] = value.z; \
    return setHeaderVar(OdString(L## #NAME), v); }
#define ODDB_HDR_ID(NAME, ...)                                                                               \
  OdDbObjectId OdDbDatabase::get##NAME() const { ODDB_GETV(NAME) return v.id; }                              \
  OdResult OdDbDatabase::set##NAME(const OdDbObjectId& value) {                                              \
    OdDbHeaderValue v; v.kind = OdDbHeaderValue::kId; v.id = value; return setHeaderVar(OdString(L## #NAME), v); }
#include "DbHeaderVars.h"

OdCmColor oddbHeaderColor(const OdDbDatabase* db, const OdString& name) {
  OdDbHeaderValue v;
  db->getHeaderVar(name, v);
  OdCmColor c;
  if (v.i >= 0 && v.i <= 257) c.setColorIndex(OdInt16(v.i));
  else c.setColor(OdUInt32(v.i));
  if (!v.s.isEmpty()) c.setNamesFromDictionaryKey(v.s);
  return c;
}

OdResult oddbSetHeaderColor(OdDbDatabase* db, const OdString& name, const OdCmColor& color) {
  OdDbHeaderValue v;
  v.kind = OdDbHeaderValue::kColor;
  v.i = color.isByACI() || color.isByLayer() || color.isByBlock() || color.isNone() ? OdInt64(color.colorIndex())
                                                                                    : OdInt64(color.color());
  v.s = color.getDictionaryKey();
  return db->setHeaderVar(name, v);
}

OdCmColor OdDbDatabase::getCECOLOR() const { return oddbHeaderColor(this, OdString(L"CECOLOR")); }
OdResult OdDbDatabase::setCECOLOR(const OdCmColor& color) { return oddbSetHeaderColor(this, OdString(L"CECOLOR"), color); }
OdCmColor OdDbDatabase::getGFCLR1() const { return oddbHeaderColor(this, OdString(L"GFCLR1")); }
OdResult OdDbDatabase::setGFCLR1(const OdCmColor& color) { return oddbSetHeaderColor(this, OdString(L"GFCLR1"), color); }
OdCmColor OdDbDatabase::getGFCLR2() const { return oddbHeaderColor(this, OdString(L"GFCLR2")); }
OdResult OdDbDatabase::setGFCLR2(const OdCmColor& color) { return oddbSetHeaderColor(this, OdString(L"GFCLR2"), color); }
OdCmColor OdDbDatabase::getHPCOLOR() const { return oddbHeaderColor(this, OdString(L"HPCOLOR")); }
OdResult OdDbDatabase::setHPCOLOR(const OdCmColor& color) { return oddbSetHeaderColor(this, OdString(L"HPCOLOR"), color); }
OdCmColor OdDbDatabase::getHPBACKGROUNDCOLOR() const { return oddbHeaderColor(this, OdString(L"HPBACKGROUNDCOLOR")); }
OdResult OdDbDatabase::setHPBACKGROUNDCOLOR(const OdCmColor& color) {
  return oddbSetHeaderColor(this, OdString(L"HPBACKGROUNDCOLOR"), color);
}

OdCmTransparency OdDbDatabase::getCETRANSPARENCY() const {
  OdDbHeaderValue v;
  getHeaderVar(OdString(L"CETRANSPARENCY"), v);
  OdCmTransparency t;
  t.serializeIn(OdUInt32(v.i));
  return t;
}

OdResult OdDbDatabase::setCETRANSPARENCY(const OdCmTransparency& t) {
  OdDbHeaderValue v;
  v.kind = OdDbHeaderValue::kInt32;
  v.i = OdInt64(t.serializeOut());
  return setHeaderVar(OdString(L"CETRANSPARENCY"), v);
}
