// Reading and writing drawing files (DXF text, release 12 to 2018).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbAudit.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbDimStyleTable.h"
#include "DbDxfText.h"
#include "DbHostAppServices.h"
#include "DbImpl.h"
#include "DbRasterImage.h"
#include "DbVisualStyle.h"
#include "DbAnnotationScale.h"
#include "DbMlineStyle.h"
#include "DbGroup.h"
#include "DbLayerTable.h"
#include "DbLayout.h"
#include "DbLinetypeTable.h"
#include "DbModelerData.h"
#include "DbMText.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbProxy.h"
#include "DbRegAppTable.h"
#include "DbSequenceEnd.h"
#include "DbTextStyleTable.h"
#include "DbUCSTable.h"
#include "DbVertex.h"
#include "DbViewTable.h"
#include "RxClass.h"
#include "RxDictionary.h"

using oddb::DxfGroup;

namespace {

// Classes by the DXF name their objects are filed under (upper-case ASCII
// names), refreshed when a load starts and the class count has changed.
class DxfClassMap {
 public:
  void refresh() {
    OdRxDictionaryPtr dict = odrxClassDictionary();
    if (!m_map.empty() && dict->numEntries() == m_classCount) return;
    m_map.clear();
    m_names.clear();
    m_classCount = dict->numEntries();
    for (OdRxDictionaryIteratorPtr di = dict->newIterator(); !di->done(); di->next()) {
      OdRxClass* c = static_cast<OdRxClass*>(di->object().get());
      if (c->dxfName().isEmpty() || c->dxfName() == L"TABLE" || !c->constructor() ||
          !c->isDerivedFrom(OdDbObject::desc()))
        continue;
      m_names.push_back(c->dxfName().utf8());
      m_map[m_names.back()] = c;
    }
  }
  OdRxClass* find(std::string_view key) const {
    auto it = m_map.find(key);
    return it == m_map.end() ? nullptr : it->second;
  }

 private:
  size_t m_classCount = 0;
  std::deque<std::string> m_names;  // the keys' storage
  std::unordered_map<std::string_view, OdRxClass*> m_map;
};

DxfClassMap& dxfClassMap() {
  static DxfClassMap map;
  return map;
}

// The class of a DXF name of any case.
OdRxClass* classForDxfName(std::string_view name) {
  bool upper = true;
  for (char c : name)
    if (c >= 'a' && c <= 'z') upper = false;
  if (upper) return dxfClassMap().find(name);
  std::string key(name);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return dxfClassMap().find(key);
}

struct TableKind {
  const char* name;
  OdRxClass* (*table)();
  OdRxClass* (*record)();
  OdDbObjectId OdDbDatabase::Impl::*member;
};

const TableKind kTables[] = {
    {"VPORT", &OdDbViewportTable::desc, &OdDbViewportTableRecord::desc, &OdDbDatabase::Impl::vportTable},
    {"LTYPE", &OdDbLinetypeTable::desc, &OdDbLinetypeTableRecord::desc, &OdDbDatabase::Impl::ltypeTable},
    {"LAYER", &OdDbLayerTable::desc, &OdDbLayerTableRecord::desc, &OdDbDatabase::Impl::layerTable},
    {"STYLE", &OdDbTextStyleTable::desc, &OdDbTextStyleTableRecord::desc, &OdDbDatabase::Impl::styleTable},
    {"VIEW", &OdDbViewTable::desc, &OdDbViewTableRecord::desc, &OdDbDatabase::Impl::viewTable},
    {"UCS", &OdDbUCSTable::desc, &OdDbUCSTableRecord::desc, &OdDbDatabase::Impl::ucsTable},
    {"APPID", &OdDbRegAppTable::desc, &OdDbRegAppTableRecord::desc, &OdDbDatabase::Impl::appidTable},
    {"DIMSTYLE", &OdDbDimStyleTable::desc, &OdDbDimStyleTableRecord::desc, &OdDbDatabase::Impl::dimstyleTable},
    {"BLOCK_RECORD", &OdDbBlockTable::desc, &OdDbBlockTableRecord::desc, &OdDbDatabase::Impl::blockTable},
};

std::string_view groupView(const DxfGroup& g) {
  size_t b = 0, e = g.len;
  while (b < e && (g.ptr[b] == ' ' || g.ptr[b] == '\t')) ++b;
  while (e > b && (g.ptr[e - 1] == ' ' || g.ptr[e - 1] == '\t')) --e;
  return std::string_view(g.ptr + b, e - b);
}

std::string groupText(const DxfGroup& g) { return std::string(groupView(g)); }

bool isGroup(const DxfGroup& g, int code, std::string_view text) { return g.code == code && groupView(g) == text; }

// Ranks of the standard sections, in the order a drawing holds them.
int sectionRank(std::string_view name) {
  static const char* const order[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
  for (int k = 0; k < 6; ++k)
    if (name == order[k]) return k;
  return -1;
}

// Entity classes of release 12, which have a reading for groups in any
// order (release 12 had no subclass markers).
bool isRelease12Entity(std::string_view n) {
  static const char* const names[] = {"LINE",   "POINT",  "CIRCLE", "ARC",      "TRACE",  "SOLID",
                                      "TEXT",   "SHAPE",  "INSERT", "ATTDEF",   "ATTRIB", "POLYLINE",
                                      "VERTEX", "SEQEND", "3DFACE", "VIEWPORT", "DIMENSION",
                                      "BLOCK",  "ENDBLK"};
  for (const char* x : names)
    if (n == x) return true;
  return false;
}

// Entities whose data is the modeller's (kept as read): read as filed.
bool isModellerEntity(std::string_view n) {
  return n == "REGION" || n == "3DSOLID" || n == "BODY" || n == "SURFACE" || n == "PLANESURFACE" ||
         n == "EXTRUDEDSURFACE" || n == "LOFTEDSURFACE" || n == "REVOLVEDSURFACE" || n == "SWEPTSURFACE" ||
         n == "NURBSURFACE";
}

// Codes of the properties every entity has (its "AcDbEntity" level).
bool isCommonEntityCode(int c) {
  switch (c) {
    case 6: case 8: case 48: case 60: case 62: case 67: case 284: case 347: case 370: case 380: case 390:
    case 410: case 420: case 430: case 440:
      return true;
    default:
      return false;
  }
}

// The y and z groups of the coordinate whose x has code c: code of the
// y group (z is ten more), or 0 when c is no x.
int coordinateY(int c) {
  if ((c >= 10 && c <= 18) || (c >= 110 && c <= 112) || c == 210 || (c >= 1010 && c <= 1013)) return c + 10;
  return 0;
}

// Whether a group is the y or z of a coordinate and must follow its x.
bool isCoordinateFollower(int c) {
  return (c >= 20 && c <= 28) || (c >= 30 && c <= 37) || (c >= 120 && c <= 122) || (c >= 130 && c <= 132) ||
         c == 220 || c == 230 || (c >= 1020 && c <= 1023) || (c >= 1030 && c <= 1033);
}

// Puts the y and z groups of each coordinate right after its x, where a
// writer put them elsewhere (all x first, then all y, ...). Records in the
// usual order are left as they are after one look.
void orderCoordinates(std::vector<DxfGroup>& rec, std::vector<DxfGroup>& scratch) {
  bool misplaced = false;
  for (size_t k = 1; k < rec.size() && !misplaced; ++k) {
    int c = rec[k].code;
    if (!isCoordinateFollower(c)) continue;
    int prev = rec[k - 1].code;
    misplaced = prev != c - 10;
  }
  if (!misplaced) return;
  scratch.clear();
  std::vector<char> taken(rec.size(), 0);
  for (size_t k = 0; k < rec.size(); ++k) {
    if (taken[k]) continue;
    scratch.push_back(rec[k]);
    int y = coordinateY(rec[k].code);
    if (y == 0) continue;
    for (int follower : {y, y + 10}) {
      // The first free group of that code before the next x of the same code.
      for (size_t j = k + 1; j < rec.size(); ++j) {
        if (rec[j].code == rec[k].code && !taken[j]) break;
        if (rec[j].code == follower && !taken[j]) {
          taken[j] = 1;
          scratch.push_back(rec[j]);
          break;
        }
      }
    }
  }
  rec.swap(scratch);
}

// What is known about a class while reading: whether its objects are
// entities and whether they own a sequence of sub-entities.
struct ClassInfo {
  bool entity = false;
  int complex = -1;  // unknown until an object of the class is seen
};

class Loader {
 public:
  Loader(OdDbDatabase* db, oddb::DxfRecordReader& in, OdDbAuditInfo* info)
      : m_db(db), m_d(db->impl()), m_in(in), m_info(info), m_reader(db, m_rec, 0, 0, OdDb::vAC12, false, m_codepage) {}

  // Reads the drawing. With sections out of their order, the database is
  // cleared and read again in order (needsOrderedRead).
  bool run();
  // Reads every section in the order a drawing holds them.
  bool orderedRead();
  bool needsOrderedRead = false;
  std::string error;
  OdDb::DwgVersion version = OdDb::vAC12;

 private:
  OdDbDatabase* m_db;
  OdDbDatabase::Impl* m_d;
  oddb::DxfRecordReader& m_in;
  OdDbAuditInfo* m_info;
  std::vector<DxfGroup> m_rec;  // the current record
  std::vector<DxfGroup> m_scratch;
  bool m_have = false;          // m_rec holds a record not yet used
  bool m_utf8 = false;
  std::string m_codepage = "ANSI_1252";
  oddb::DxfTextReader m_reader;
  std::vector<std::pair<std::wstring, OdString>> m_pendingIds;  // header variable, record name
  std::unordered_map<const OdRxClass*, ClassInfo> m_classInfo;
  bool m_versionKnown = false;  // $ACADVER read, or the encoding guessed

  // The current record, reading the next one when the last was used.
  bool fetch() {
    if (m_have) return true;
    if (!m_in.next(m_rec)) {
      if (!m_in.error().empty() && error.empty()) error = m_in.error();
      return false;
    }
    m_have = true;
    return true;
  }
  void consume() { m_have = false; }
  bool at(std::string_view name) const { return !m_rec.empty() && isGroup(m_rec[0], 0, name); }
  // Whether the current record ends the section (without using it).
  bool atSectionEnd() const { return at("ENDSEC") || at("SECTION") || at("EOF"); }

  void report(const OdString& what, const OdString& fix) {
    if (m_info) {
      m_info->errorsFound(1);
      m_info->errorsFixed(1);
      m_info->printError(L"File", OdString(), what, fix);
    }
  }
  OdString str(const DxfGroup& g) const {
    return oddb::decodeDxfString(g.ptr, g.len, m_utf8, m_codepage, version < OdDb::vAC21);
  }
  OdString lineText(const DxfGroup& g) const { return odFormatWide(L"%u", g.line); }

  bool section(const std::string& name);
  void endSection(const std::string& name);
  bool header();
  void classes();
  bool tables();
  bool blocks();
  bool entities();
  bool objects();
  void keepRaw(const std::string& name);
  void ensureTables();
  const ClassInfo& classInfo(const OdRxClass* cls);
  // Reads the object of the current record; the new object or null.
  OdDbObjectPtr readObject(const OdDbObjectId& owner, bool entityContext, OdRxClass* ownerClass = nullptr);
  // Reads an object's groups with the markers followed, or else by code.
  OdResult fileIn(OdDbObject* obj, std::string_view dxfName, bool entity, bool& replaced, OdDbObjectPtr& result);
  // Whether an entity's groups do not follow the subclass markers.
  bool needsReadByCode() const;
  // The owner, reactors and extension dictionary of an object read as
  // release-12 data (which has no level for them).
  void readObjectLinks(OdDbObject* obj) const;
  int flags70() const {
    for (size_t k = 1; k < m_rec.size(); ++k)
      if (m_rec[k].code == 70) return std::atoi(groupText(m_rec[k]).c_str());
    return 0;
  }
  // Reads the entity of the current record and its sequence.
  OdDbObjectId readEntity(const OdDbObjectId& ownerBlock, bool forceOwner);
  void finish();
  void repairLayoutLinks(const OdDbObjectIdArray& blocks);
  void repairStandardDictionaries();
};

const ClassInfo& Loader::classInfo(const OdRxClass* cls) {
  auto it = m_classInfo.find(cls);
  if (it != m_classInfo.end()) return it->second;
  ClassInfo info;
  info.entity = cls->isDerivedFrom(OdDbEntity::desc());
  return m_classInfo.emplace(cls, info).first->second;
}

bool Loader::needsReadByCode() const {
  if (version <= OdDb::vAC12) return false;
  bool anyMarker = false;
  bool inEntityLevel = false;
  int braces = 0;
  for (size_t k = 1; k < m_rec.size(); ++k) {
    const DxfGroup& g = m_rec[k];
    if (g.code == 1001 || g.code == -3) break;
    if (g.code == 100) {
      inEntityLevel = groupView(g) == "AcDbEntity";
      // Before the entity level come the object's own groups only.
      if (!anyMarker && !inEntityLevel) return true;
      anyMarker = true;
      continue;
    }
    if (g.code == 102) {
      std::string_view v = groupView(g);
      braces += (!v.empty() && v[0] == '{') ? 1 : (v == "}" ? -1 : 0);
      continue;
    }
    if (braces > 0) continue;
    if (!anyMarker) {
      if (g.code != 5 && g.code != 105 && g.code != 330 && g.code != 360) return true;
    } else if (!inEntityLevel && isCommonEntityCode(g.code)) {
      return true;
    }
  }
  return !anyMarker;
}

void Loader::readObjectLinks(OdDbObject* obj) const {
  int group = 0;  // 1 reactors, 2 extension dictionary, 3 another application's
  bool ownerSet = false;
  OdDbObjectIdArray& reactors = OdDbObjectInternals::persReactors(obj);
  for (size_t k = 1; k < m_rec.size(); ++k) {
    const DxfGroup& g = m_rec[k];
    if (g.code == 1001 || g.code == -3) break;
    if (g.code == 102) {
      std::string_view v = groupView(g);
      group = v == "}" ? 0 : v == "{ACAD_REACTORS" ? 1 : v == "{ACAD_XDICTIONARY" ? 2 : 3;
      continue;
    }
    if (g.code != 330 && g.code != 360) continue;
    OdDbHandle h;
    if (!OdDbHandle::parse(g.ptr, g.len, h) || h.isNull()) continue;
    OdDbObjectId id = m_db->getOdDbObjectId(h, true);
    if (group == 1 && g.code == 330) {
      if (!reactors.contains(id)) reactors.append(id);
    } else if (group == 2 && g.code == 360) {
      OdDbObjectInternals::setExtDictRaw(obj, id);
    } else if (group == 0 && g.code == 330 && !ownerSet) {
      OdDbObjectInternals::setOwnerRaw(obj, id);
      ownerSet = true;
    }
  }
}

OdResult Loader::fileIn(OdDbObject* obj, std::string_view dxfName, bool entity, bool& replaced,
                        OdDbObjectPtr& result) {
  replaced = false;
  const bool byCodeAllowed = entity && version > OdDb::vAC12 && !obj->isKindOf(OdDbProxyEntity::desc()) &&
                             !isModellerEntity(dxfName);
  bool byCode = byCodeAllowed && needsReadByCode();
  for (int pass = 0; pass < 2; ++pass) {
    if (byCode && isRelease12Entity(dxfName)) {
      // Release-12 kinds read every group by its code.
      m_reader.reset(1, m_rec.size(), OdDb::vAC12, false);
      OdResult res = obj->dxfIn(&m_reader);
      readObjectLinks(obj);
      return res;
    }
    m_reader.reset(1, m_rec.size(), version, byCode);
    OdResult res = obj->dxfIn(&m_reader);
    if (byCode || !byCodeAllowed || res != eOk || !m_reader.passedOverData()) return res;
    // Data after a marker no level asked for: read again, by code, into a
    // fresh object that takes over the id.
    OdDbObjectPtr fresh = OdDbObject::cast(obj->isA()->create().get());
    if (fresh.isNull()) return res;
    OdDbObjectId id = obj->objectId();
    OdDbStub* stub = oddb::stubOf(id);
    if (!stub || stub->obj != obj) return res;
    stub->obj = fresh.get();
    fresh->addRef();
    OdDbObjectInternals::setId(fresh, id);
    OdDbObjectInternals::setId(obj, OdDbObjectId());
    obj->release();
    obj = fresh.get();
    result = fresh;
    replaced = true;
    byCode = true;
  }
  return eOk;
}

OdDbObjectPtr Loader::readObject(const OdDbObjectId& owner, bool entityContext, OdRxClass* ownerClass) {
  orderCoordinates(m_rec, m_scratch);
  std::string_view key = groupView(m_rec[0]);
  OdRxClass* cls = classForDxfName(key);
  if (cls == OdDbRotatedDimension::desc()) {
    static OdRxClass* (*const kinds[7])() = {&OdDbRotatedDimension::desc, &OdDbAlignedDimension::desc,
                                            &OdDb2LineAngularDimension::desc, &OdDbDiametricDimension::desc,
                                            &OdDbRadialDimension::desc, &OdDb3PointAngularDimension::desc,
                                            &OdDbOrdinateDimension::desc};
    int kind = flags70() & 7;
    if (kind <= 6) cls = kinds[kind]();
  } else if (cls == OdDb2dPolyline::desc()) {
    // The flags tell the kind of polyline.
    int fl = flags70();
    if (fl & 8) cls = OdDb3dPolyline::desc();
    else if (fl & 16) cls = OdDbPolygonMesh::desc();
    else if (fl & 64) cls = OdDbPolyFaceMesh::desc();
  } else if (cls == OdDb2dVertex::desc()) {
    int fl = flags70();
    if (ownerClass == OdDb3dPolyline::desc()) cls = OdDb3dPolylineVertex::desc();
    else if (ownerClass == OdDbPolygonMesh::desc()) cls = OdDbPolygonMeshVertex::desc();
    else if (ownerClass == OdDbPolyFaceMesh::desc()) cls = (fl & 64) ? OdDbPolyFaceMeshVertex::desc() : OdDbFaceRecord::desc();
    else if (!ownerClass) {
      if ((fl & 128) && !(fl & 64)) cls = OdDbFaceRecord::desc();
      else if (fl & 128) cls = OdDbPolyFaceMeshVertex::desc();
      else if (fl & 64) cls = OdDbPolygonMeshVertex::desc();
      else if (fl & 32) cls = OdDb3dPolylineVertex::desc();
    }
  } else if (cls == OdDbBlockReference::desc()) {
    // Multiple inserts share the name; their marker or counts tell them.
    for (size_t k = 1; k < m_rec.size(); ++k) {
      const DxfGroup& g = m_rec[k];
      if ((g.code == 100 && groupView(g) == "AcDbMInsertBlock") ||
          ((g.code == 70 || g.code == 71) && std::atoi(groupText(g).c_str()) > 1)) {
        cls = OdDbMInsertBlock::desc();
        break;
      }
    }
  }
  bool isEntity = cls && classInfo(cls).entity;
  if (cls && entityContext != isEntity) cls = nullptr;
  OdDbObjectPtr obj;
  if (cls) {
    obj = OdDbObject::cast(cls->create().get());
  } else if (entityContext) {
    OdString name = str(m_rec[0]);
    name.trim();
    OdDbProxyEntityPtr p = OdDbProxyEntity::createObject();
    p->setOriginalDxfName(name);
    obj = p;
  } else {
    OdString name = str(m_rec[0]);
    name.trim();
    OdDbProxyObjectPtr p = OdDbProxyObject::createObject();
    p->setOriginalDxfName(name);
    obj = p;
  }
  // The handle comes first among the object's own groups.
  OdDbHandle h;
  for (size_t k = 1; k < m_rec.size(); ++k) {
    if (m_rec[k].code == 100) break;
    if (m_rec[k].code == 5 || m_rec[k].code == 105) {
      OdDbHandle::parse(m_rec[k].ptr, m_rec[k].len, h);
      break;
    }
  }
  if (!h.isNull()) {
    OdDbObjectId existing = m_db->getOdDbObjectId(h, false);
    if (!existing.isNull() && existing.isResident()) {
      report(OdString(L"Duplicate handle ") + h.ascii() + L" at line " + lineText(m_rec[0]),
             OdString(L"New handle given"));
      h = OdDbHandle();
    }
  }
  m_db->addOdDbObject(obj, owner, h);
  bool replaced = false;
  OdDbObjectPtr fresh;
  OdResult res = fileIn(obj.get(), key, isEntity, replaced, fresh);
  if (replaced) obj = fresh;
  if (!m_reader.valueError().empty()) {
    error = m_reader.valueError();
    return OdDbObjectPtr();
  }
  if (res != eOk) {
    report(OdString(L"Object ") + str(m_rec[0]).trim() + L" at line " + lineText(m_rec[0]) + L" not read",
           OdString(L"Kept as read"));
  }
  if (!owner.isNull()) OdDbObjectInternals::setOwnerRaw(obj, owner);
  OdDbObjectInternals::clearChangeFlags(obj);
  return obj;
}

// The header: variables are read in the file's version and code page,
// whichever order they come in.
bool Loader::header() {
  const std::vector<DxfGroup>& g = m_rec;
  const size_t end = g.size();
  for (size_t i = 2; i + 1 < end; ++i) {
    if (g[i].code != 9) continue;
    std::string_view var = groupView(g[i]);
    if (var == "$ACADVER") {
      std::string v = groupText(g[i + 1]);
      version = oddb::dxfVersionFromString(v);
      if (version == OdDb::kDHL_Unknown) {
        version = OdDb::vAC32;
        report(OdString(L"Unknown drawing version ") + OdString(v.c_str()), OdString(L"Read as release 2018"));
      }
      m_utf8 = version >= OdDb::vAC21;
      m_versionKnown = true;
    } else if (var == "$DWGCODEPAGE") {
      m_codepage = groupText(g[i + 1]);
    }
  }
  m_reader.reset(0, 0, version, false);
  m_reader.setEncoding(m_utf8, version < OdDb::vAC21);
  size_t i = 2;
  while (i < end) {
    if (g[i].code != 9) { ++i; continue; }
    std::string var = groupText(g[i]);
    size_t s = i + 1, e = s;
    while (e < end && g[e].code != 9) ++e;
    i = e;
    if (var.size() < 2 || var[0] != '$' || s == e) continue;
    std::wstring key = oddb::upperKey(OdString(var.c_str() + 1));
    if (key == L"ACADVER" || key == L"DWGCODEPAGE" || key == L"ACADMAINTVER" || key == L"HANDLING") continue;
    if (key == L"HANDSEED") {
      OdDbHandle h;
      if (OdDbHandle::parse(g[s].ptr, g[s].len, h) && h.value() > m_d->handseed) m_d->handseed = h.value();
      continue;
    }
    const oddb::HeaderDef* def = oddb::findHeaderDef(OdString(key));
    if (!def || def->code == 0) {
      // Kept as read and written back.
      if (!m_d->header.count(key) && !m_d->extraHeaderRaw.count(key)) m_d->extraHeaderOrder.push_back(key);
      std::vector<oddb::RawGroup>& raw = m_d->extraHeaderRaw[key];
      raw.clear();
      for (size_t k = s; k < e; ++k) raw.push_back({g[k].code, str(g[k]).utf8()});
      continue;
    }
    m_reader.reset(s, e, version, false);
    OdDbHeaderValue v;
    v.kind = def->kind;
    m_reader.nextItem();
    switch (def->kind) {
      case OdDbHeaderValue::kInt16: case OdDbHeaderValue::kBool: case OdDbHeaderValue::kInt32: v.i = m_reader.rdInt32(); break;
      case OdDbHeaderValue::kColor: v.i = m_reader.rdInt16(); break;
      case OdDbHeaderValue::kReal: case OdDbHeaderValue::kAngle: v.d[0] = m_reader.rdDouble(); break;
      case OdDbHeaderValue::kPoint2d: case OdDbHeaderValue::kPoint3d: {
        OdGePoint3d p;
        m_reader.rdPoint3d(p);
        v.d[0] = p.x; v.d[1] = p.y; v.d[2] = p.z;
        break;
      }
      case OdDbHeaderValue::kId: {
        OdString n;
        m_reader.rdString(n);
        v.s = n;
        m_pendingIds.emplace_back(key, n);
        break;
      }
      default: m_reader.rdString(v.s); break;
    }
    if (!m_reader.valueError().empty()) {
      error = m_reader.valueError();
      return false;
    }
    m_d->header[key] = v;
  }
  return true;
}

void Loader::ensureTables() {
  for (const auto& t : kTables) {
    OdDbObjectId& id = m_d->*(t.member);
    if (!id.isNull() && id.isResident()) continue;
    OdDbObjectPtr table = OdDbObject::cast(t.table()->create().get());
    id = m_db->addOdDbObject(table, OdDbObjectId());
  }
}

void Loader::endSection(const std::string& name) {
  if (fetch() && at("ENDSEC")) {
    consume();
    return;
  }
  if (!m_have && error.empty()) {
    report(OdString(L"Section ") + OdString(name.c_str()) + L" is not closed at the end of the file", L"Closed");
  } else if (m_have) {
    report(OdString(L"Section ") + OdString(name.c_str()) + L" is not closed before line " + lineText(m_rec[0]),
           L"Closed");
  }
}

void Loader::classes() {
  while (fetch() && !atSectionEnd()) {
    std::vector<oddb::RawGroup> raw;
    for (const DxfGroup& g : m_rec) raw.push_back({g.code, str(g).utf8()});
    if (!raw.empty()) m_d->classesRaw.push_back(std::move(raw));
    consume();
  }
}

void Loader::keepRaw(const std::string& name) {
  std::vector<oddb::RawGroup> raw;
  while (fetch() && !atSectionEnd()) {
    for (const DxfGroup& g : m_rec) raw.push_back({g.code, std::string(g.ptr, g.len)});
    consume();
  }
  m_d->unknownSections.emplace_back(name, std::move(raw));
}

bool Loader::tables() {
  while (fetch() && !atSectionEnd()) {
    if (!at("TABLE")) {
      if (!at("ENDTAB"))
        report(OdString(L"Record ") + str(m_rec[0]).trim() + L" outside a table at line " + lineText(m_rec[0]),
               L"Skipped");
      consume();
      continue;
    }
    std::string name;
    for (size_t k = 1; k < m_rec.size(); ++k)
      if (m_rec[k].code == 2) { name = groupText(m_rec[k]); break; }
    const TableKind* kind = nullptr;
    for (const auto& t : kTables)
      if (name == t.name) kind = &t;
    if (!kind) {
      report(OdString(L"Unknown table ") + OdString(name.c_str()), OdString(L"Skipped"));
      consume();
      while (fetch() && !at("ENDTAB") && !atSectionEnd()) consume();
      if (at("ENDTAB")) consume();
      continue;
    }
    OdDbObjectId& tableId = m_d->*(kind->member);
    if (tableId.isNull() || !tableId.isResident()) {
      OdDbObjectPtr t = readObject(OdDbObjectId(), false);
      if (t.isNull()) {
        if (!error.empty()) return false;
      } else if (!t->isKindOf(kind->table())) {
        // "TABLE" is a shared name: make the right class.
        OdDbObjectPtr right = OdDbObject::cast(kind->table()->create().get());
        t->handOverTo(right);
        t = right;
      }
      if (!t.isNull()) tableId = t->objectId();
    }
    consume();
    OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(tableId);
    while (fetch() && !at("ENDTAB") && !atSectionEnd()) {
      if (m_rec[0].code != 0) { consume(); continue; }
      std::string_view rname = groupView(m_rec[0]);
      OdRxClass* rc = classForDxfName(rname);
      if (!rc || !rc->isDerivedFrom(kind->record())) {
        report(OdString(L"Record ") + OdString(std::string(rname).c_str()) + L" in table " + OdString(name.c_str()),
               L"Skipped");
        consume();
        continue;
      }
      OdDbObjectPtr rec = readObject(tableId, false);
      consume();
      if (rec.isNull()) {
        if (!error.empty()) return false;
        continue;
      }
      table->appendRecordId(rec->objectId());
    }
    if (at("ENDTAB")) consume();
    else report(OdString(L"Table ") + OdString(name.c_str()) + L" is not closed", L"Closed");
  }
  return true;
}

// A block table record for a BLOCK entity: by its owner, else by name,
// else a new one.
OdDbObjectId blockRecordFor(OdDbDatabase* db, const OdString& nameIn, const OdDbObjectId& owner) {
  OdDbObject* o = oddbRawObject(owner);
  if (o && o->isKindOf(OdDbBlockTableRecord::desc())) return owner;
  OdString name = nameIn;
  if (name.compareNoCase(L"$MODEL_SPACE") == 0 || name.compareNoCase(L"*MODEL_SPACE") == 0) name = ODDB_MODEL_SPACE;
  else if (name.left(12).compareNoCase(L"$PAPER_SPACE") == 0) name = OdString(ODDB_PAPER_SPACE) + name.mid(12);
  else if (name.left(12).compareNoCase(L"*PAPER_SPACE") == 0) name = OdString(ODDB_PAPER_SPACE) + name.mid(12);
  OdDbObjectId id = oddbRecordByName(db->getBlockTableId(), name);
  if (!id.isNull()) return id;
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
  btr->setName(name.isEmpty() ? OdString(L"*U") : name);
  OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(db->getBlockTableId());
  id = db->addOdDbObject(btr, db->getBlockTableId());
  table->appendRecordId(id);
  return id;
}

OdDbObjectId Loader::readEntity(const OdDbObjectId& ownerBlock, bool forceOwner) {
  OdDbObjectPtr obj = readObject(forceOwner ? ownerBlock : OdDbObjectId(), true);
  if (obj.isNull()) {
    consume();
    return OdDbObjectId();
  }
  OdDbObjectId blockId = ownerBlock;
  if (!forceOwner) {
    OdDbObject* o = oddbRawObject(obj->ownerId());
    if (o && o->isKindOf(OdDbBlockTableRecord::desc())) {
      blockId = obj->ownerId();
    } else {
      bool paper = false;
      for (size_t k = 1; k < m_rec.size(); ++k)
        if (m_rec[k].code == 67 && groupView(m_rec[k]) != "0") paper = true;
      blockId = paper ? m_d->paperSpace : m_d->modelSpace;
    }
  }
  consume();
  OdDbObjectInternals::setOwnerRaw(obj, blockId);
  OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(blockId);
  if (btr) btr->appendEntityId(obj->objectId());
  // Vertices and attributes follow their owner, closed by a sequence end.
  ClassInfo& info = m_classInfo[obj->isA()];
  if (info.complex < 0) {
    info.entity = true;
    info.complex = dynamic_cast<OdDbComplexEntitySupport*>(obj.get()) != nullptr;
  }
  if (info.complex) {
    OdDbComplexEntitySupport* complex = dynamic_cast<OdDbComplexEntitySupport*>(obj.get());
    while (fetch() && m_rec[0].code == 0 && !atSectionEnd()) {
      OdString n = str(m_rec[0]);
      n.trim();
      bool seqEnd = n.compareNoCase(L"SEQEND") == 0;
      if (!seqEnd && !complex->acceptsSubEntity(n)) break;
      OdDbObjectPtr sub = readObject(obj->objectId(), true, obj->isA());
      consume();
      if (sub.isNull()) {
        if (!error.empty()) return OdDbObjectId();
        continue;
      }
      if (seqEnd) {
        complex->setSeqEndId(sub->objectId());
        break;
      }
      complex->appendSubEntityId(sub->objectId());
    }
  }
  return obj->objectId();
}

bool Loader::blocks() {
  ensureTables();
  while (fetch() && !atSectionEnd()) {
    if (!at("BLOCK")) {
      if (m_rec[0].code == 0)
        report(OdString(L"Entity outside a block at line ") + lineText(m_rec[0]), L"Skipped");
      consume();
      continue;
    }
    OdString name;
    OdDbHandle ownerHandle;
    for (size_t k = 1; k < m_rec.size(); ++k) {
      if (m_rec[k].code == 2 && name.isEmpty()) name = str(m_rec[k]);
      if (m_rec[k].code == 330 && ownerHandle.isNull()) OdDbHandle::parse(m_rec[k].ptr, m_rec[k].len, ownerHandle);
    }
    name.trim();
    OdDbObjectId owner = ownerHandle.isNull() ? OdDbObjectId() : m_db->getOdDbObjectId(ownerHandle, false);
    OdDbObjectId btrId = blockRecordFor(m_db, name, owner);
    OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(btrId);
    if (btr->getName().compareNoCase(ODDB_MODEL_SPACE) == 0) m_d->modelSpace = btrId;
    if (btr->getName().compareNoCase(ODDB_PAPER_SPACE) == 0) m_d->paperSpace = btrId;
    OdDbObjectPtr begin = readObject(btrId, true);
    consume();
    if (begin.isNull() && !error.empty()) return false;
    OdDbObjectId endId;
    while (fetch() && !at("ENDBLK") && !atSectionEnd()) {
      if (m_rec[0].code != 0) { consume(); continue; }
      if (at("BLOCK")) {
        report(OdString(L"Block ") + name + L" has no end", L"Closed");
        break;
      }
      readEntity(btrId, true);
      if (!error.empty()) return false;
    }
    if (m_have && at("ENDBLK")) {
      OdDbObjectPtr blockEnd = readObject(btrId, true);
      consume();
      if (!error.empty()) return false;
      if (!blockEnd.isNull()) endId = blockEnd->objectId();
    }
    btr->setBlockBeginEnd(begin.isNull() ? OdDbObjectId() : begin->objectId(), endId);
  }
  return error.empty();
}

bool Loader::entities() {
  ensureTables();
  if (m_d->modelSpace.isNull()) m_d->modelSpace = blockRecordFor(m_db, ODDB_MODEL_SPACE, OdDbObjectId());
  if (m_d->paperSpace.isNull()) m_d->paperSpace = blockRecordFor(m_db, ODDB_PAPER_SPACE, OdDbObjectId());
  while (fetch() && !atSectionEnd()) {
    if (m_rec[0].code != 0) { consume(); continue; }
    readEntity(OdDbObjectId(), false);
    if (!error.empty()) return false;
  }
  return error.empty();
}

bool Loader::objects() {
  ensureTables();
  bool first = true;
  while (fetch() && !atSectionEnd()) {
    if (m_rec[0].code != 0) { consume(); continue; }
    OdDbObjectPtr obj = readObject(OdDbObjectId(), false);
    consume();
    if (obj.isNull()) {
      if (!error.empty()) return false;
      continue;
    }
    if (first && obj->isKindOf(OdDbDictionary::desc())) m_d->nod = obj->objectId();
    first = false;
  }
  return error.empty();
}

// Reads the section whose SECTION record is current.
bool Loader::section(const std::string& name) {
  if (name != "HEADER" && !m_versionKnown) {
    // No version given: release-12 data, its texts in UTF-8 when they are
    // valid UTF-8 (as exporters write them), else in the code page.
    m_versionKnown = true;
    m_utf8 = m_in.looksLikeUtf8();
    m_reader.setEncoding(m_utf8, true);
  }
  bool ok = true;
  if (name == "HEADER") {
    ok = header();
    consume();
  } else {
    consume();
    if (name == "TABLES") ok = tables();
    else if (name == "BLOCKS") ok = blocks();
    else if (name == "ENTITIES") ok = entities();
    else if (name == "OBJECTS") ok = objects();
    else if (name == "CLASSES") classes();
    else keepRaw(name);
  }
  if (!ok) return false;
  endSection(name);
  return error.empty();
}

bool Loader::run() {
  m_d->loading = true;
  dxfClassMap().refresh();
  m_d->handles.reserve(m_d->handles.size() + m_in.totalSize() / 100);
  int lastRank = -1;
  bool sawEof = false, sawAny = false, junk = false;
  while (fetch()) {
    sawAny = true;
    const DxfGroup& g = m_rec[0];
    if (isGroup(g, 0, "EOF")) {
      sawEof = true;
      break;
    }
    if (isGroup(g, 0, "SECTION")) {
      junk = false;
      if (m_rec.size() < 2 || m_rec[1].code != 2) {
        report(OdString(L"Section without a name at line ") + lineText(g), L"Skipped");
        consume();
        continue;
      }
      std::string name = groupText(m_rec[1]);
      int rank = sectionRank(name);
      if (rank >= 0 && rank < lastRank) {
        // Read again with the sections in order.
        needsOrderedRead = true;
        return false;
      }
      if (rank > lastRank) lastRank = rank;
      if (!section(name)) return false;
      continue;
    }
    if (g.code == 999) {
      consume();
      continue;
    }
    if (isGroup(g, 0, "ENDSEC")) {
      report(OdString(L"ENDSEC outside a section at line ") + lineText(g), L"Skipped");
    } else if (!junk) {
      report(OdString(L"Data outside a section at line ") + lineText(g), L"Skipped");
      junk = true;
    }
    consume();
  }
  if (!error.empty()) return false;
  if (!sawEof) {
    if (!sawAny) {
      error = "the file is empty";
      return false;
    }
    report(OdString(L"The file has no EOF marker"), OdString(L"Read up to its end"));
  }
  // The modeller data of the ACDSDATA section goes to its entities.
  for (const auto& sec : m_d->unknownSections)
    if (sec.first == "ACDSDATA") oddbModelerReadDsData(m_db, sec.second);
  finish();
  return true;
}

// Sections out of their order: the places of all sections are found, then
// each is read in the order a drawing holds them (others after, as found).
bool Loader::orderedRead() {
  report(OdString(L"The sections are out of order"), OdString(L"Read in order"));
  struct Place {
    int rank;
    std::string name;
    oddb::DxfRecordReader::Position pos;
  };
  std::vector<Place> places;
  oddb::DxfRecordReader::Position pos = m_in.position();
  while (fetch()) {
    if (at("EOF")) break;
    if (at("SECTION") && m_rec.size() >= 2 && m_rec[1].code == 2) {
      std::string name = groupText(m_rec[1]);
      int rank = sectionRank(name);
      places.push_back({rank < 0 ? 6 : rank, name, pos});
    }
    consume();
    pos = m_in.position();
  }
  if (!error.empty()) return false;
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.rank < b.rank; });
  for (const Place& p : places) {
    m_in.seek(p.pos);
    m_have = false;
    if (!fetch()) break;
    if (!section(p.name)) return false;
  }
  finish();
  return true;
}

// A layout and its block name each other: a link to an object the file
// does not hold is mended from the other side, or by the layout's kind.
void Loader::repairLayoutLinks(const OdDbObjectIdArray& blocks) {
  OdDbDictionary* dict = oddbRaw<OdDbDictionary>(m_db->getLayoutDictionaryId(false));
  if (!dict) return;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdDbLayout* layout = oddbRaw<OdDbLayout>(it->objectId());
    if (!layout || oddbRaw<OdDbBlockTableRecord>(layout->getBlockTableRecordId())) continue;
    OdDbObjectId found;
    for (const auto& id : blocks) {
      OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(id);
      if (btr && btr->getLayoutId() == layout->objectId()) found = id;
    }
    if (found.isNull() && layout->modelType()) found = m_d->modelSpace;
    if (found.isNull()) continue;
    OdDbInternalWrite w(layout);
    layout->setBlockTableRecordId(found);
    report(OdString(L"Layout ") + layout->getLayoutName() + L" names a block that is not in the file",
           OdString(L"Linked to ") + oddbRecordName(found));
  }
}

// The standard dictionaries hold objects of one kind each (and the named
// objects dictionary's standard entries are dictionaries): an entry of
// another kind is taken out and its object erased, so that the drawing
// saved is valid.
void Loader::repairStandardDictionaries() {
  struct Kind {
    const wchar_t* name;
    OdRxClass* (*cls)();
  };
  static const Kind kKinds[] = {
      {L"ACAD_GROUP", &OdDbGroup::desc},           {L"ACAD_LAYOUT", &OdDbLayout::desc},
      {L"ACAD_MLINESTYLE", &OdDbMlineStyle::desc}, {L"ACAD_PLOTSETTINGS", &OdDbPlotSettings::desc},
      {L"ACAD_SCALELIST", &OdDbScale::desc},       {L"ACAD_VISUALSTYLE", &OdDbVisualStyle::desc},
      {L"ACAD_IMAGE_DICT", &OdDbRasterImageDef::desc},
  };
  OdDbDictionary* nod = oddbRaw<OdDbDictionary>(m_d->nod);
  if (!nod) return;
  for (const Kind& k : kKinds) {
    OdDbObjectId dictId = nod->getAt(k.name);
    if (dictId.isNull()) continue;
    OdDbObject* o = oddbRawObject(dictId);
    OdDbDictionary* dict = oddbRaw<OdDbDictionary>(dictId);
    if (!dict) {
      report(OdString(L"Entry ") + k.name + L" of the named objects dictionary is not a dictionary", L"Removed");
      OdDbInternalWrite w(nod);
      nod->remove(OdString(k.name));
      if (o) {
        OdDbInternalWrite w2(o);
        o->erase(true);
      }
      continue;
    }
    std::vector<std::pair<OdString, OdDbObjectId>> wrong;
    for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
      OdDbObject* e = oddbRawObject(it->objectId());
      if (e && !e->isKindOf(k.cls()) && !e->isKindOf(OdDbProxyObject::desc())) wrong.emplace_back(it->name(), it->objectId());
    }
    for (const auto& w : wrong) {
      report(OdString(L"Entry ") + w.first + L" of " + k.name + L" is a " + oddbRawObject(w.second)->dxfClassName() +
                 L", not a " + k.cls()->dxfName(),
             L"Removed");
      {
        OdDbInternalWrite wd(dict);
        dict->remove(w.first);
      }
      OdDbObject* e = oddbRawObject(w.second);
      OdDbInternalWrite we(e);
      e->erase(true);
    }
  }
}

void Loader::finish() {
  ensureTables();
  if (m_d->nod.isNull() || !m_d->nod.isResident()) {
    OdDbDictionaryPtr nod = OdDbDictionary::createObject();
    m_d->nod = m_db->addOdDbObject(nod, OdDbObjectId());
  }
  m_d->modelSpace = oddbRecordByName(m_d->blockTable, ODDB_MODEL_SPACE);
  m_d->paperSpace = oddbRecordByName(m_d->blockTable, ODDB_PAPER_SPACE);
  m_d->initialized = true;
  repairStandardDictionaries();
  OdDbHeaderValue meas;
  OdDb::MeasurementValue m = OdDb::kMetric;
  if (m_db->getHeaderVar(OdString(L"MEASUREMENT"), meas) && m_d->header.count(L"MEASUREMENT") && meas.i == 0)
    m = OdDb::kEnglish;
  m_db->initializeStandardRecords(m);
  // Blocks read without their begin and end objects get them.
  OdDbObjectIdArray blocks;
  oddbRaw<OdDbSymbolTable>(m_d->blockTable)->getRecordIds(blocks, true);
  for (const auto& id : blocks) {
    OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(id);
    if (btr) btr->ensureBeginEnd();
  }
  repairLayoutLinks(blocks);
  // Header variables that name records.
  for (const auto& p : m_pendingIds) {
    OdDbHeaderValue v = m_d->header[p.first];
    const oddb::HeaderDef* def = oddb::findHeaderDef(OdString(p.first));
    v.id = OdDbObjectId();
    if (def && def->table) {
      OdDbHeaderValue probe;
      probe.kind = OdDbHeaderValue::kString;
      probe.s = p.second;
      if (m_db->setHeaderVar(OdString(p.first), probe) == eOk) continue;
    }
    m_d->header[p.first] = v;
  }
}

}  // namespace

// ---- database entry points ---------------------------------------------------------

static void clearDatabase(OdDbDatabase* db) {
  OdDbDatabase::Impl* d = db->impl();
  oddbReleaseDatabaseObjects(d);
  d->handles.clear();
  d->ordered.clear();
  d->orderedSorted = true;
  d->handseed = 1;
  d->header.clear();
  d->extraHeaderOrder.clear();
  d->extraHeaderRaw.clear();
  d->classesRaw.clear();
  d->unknownSections.clear();
  d->initialized = false;
  d->blockTable = d->layerTable = d->styleTable = d->ltypeTable = d->viewTable = d->ucsTable = d->vportTable =
      d->appidTable = d->dimstyleTable = OdDbObjectId();
  d->nod = d->modelSpace = d->paperSpace = OdDbObjectId();
  d->layerZero = d->ltByLayer = d->ltByBlock = d->ltContinuous = d->appAcad = d->styleStandard = d->dimStandard =
      OdDbObjectId();
}

// What the first bytes of a file say it is not: an error, or null.
static const wchar_t* notDxfText(const char* data, size_t size) {
  // The binary form opens with a 22-byte sentinel that ends in this.
  if (size >= 22 && std::memcmp(data + 8, "Binary DXF\r\n\x1a", 13) == 0) return L"binary DXF files are not read";
  if (size >= 6 && std::memcmp(data, "AC10", 4) == 0 && data[4] >= '0' && data[4] <= '9')
    return L"the file holds DWG data, which is not read here; save it as DXF";
  return nullptr;
}

OdResult OdDbDatabase::readDxfText(const char* data, size_t size, OdDbAuditInfo* pAuditInfo) {
  clearDatabase(this);
  m_lastError.empty();
  if (!data || size == 0) {
    m_lastError = L"the file is empty";
    initialize();
    return eDxfReadAborted;
  }
  if (const wchar_t* why = notDxfText(data, size)) {
    m_lastError = why;
    initialize();
    return eUnsupportedFileFormat;
  }
  oddb::DxfRecordReader in(data, size);
  return readDxf(in, pAuditInfo);
}

OdResult OdDbDatabase::readDxf(oddb::DxfRecordReader& in, OdDbAuditInfo* pAuditInfo) {
  OdDbAuditInfo local;
  OdDbAuditInfo* info = pAuditInfo ? pAuditInfo : &local;
  const oddb::DxfRecordReader::Position start = in.position();
  std::unique_ptr<Loader> loader(new Loader(this, in, info));
  bool ok = false;
  try {
    ok = loader->run();
    if (!ok && loader->needsOrderedRead) {
      clearDatabase(this);
      in.seek(start);
      loader.reset(new Loader(this, in, info));
      ok = loader->orderedRead();
    }
  } catch (const OdError& e) {
    loader->error = std::string("the drawing could not be read: ") + OdString(odResultName(e.code())).utf8();
  }
  if (!ok) {
    const std::string err = loader->error;
    m_lastError = OdString(err.c_str());
    clearDatabase(this);
    m_pImpl->loading = false;
    initialize();
    if (err.rfind("invalid group code", 0) == 0 || err.rfind("empty group code", 0) == 0) return eInvalidGroupCode;
    return err.find("bad number") != std::string::npos || err.find("bad integer") != std::string::npos
               ? eInvalidNumber
               : eDxfReadAborted;
  }
  m_originalVersion = loader->version;
  // References to objects the file does not hold, and other damage, are
  // repaired and reported.
  info->setFixErrors(true);
  auditDatabase(info);
  if (!pAuditInfo && info->numErrors() > 0) {
    // Nobody asked for the report: the host shows it.
    OdDbHostAppServices* services = appServices();
    services->auditPrintReport(info, odFormatWide(L"Repaired while reading the drawing (%d):", info->numFixes()), 1);
    for (const OdDbAuditInfo::Message& m : info->messages()) {
      OdString line = L"  " + m.name;
      if (!m.value.isEmpty()) line += L" " + m.value;
      if (!m.validation.isEmpty()) line += L": " + m.validation;
      if (!m.defaultValue.isEmpty()) line += L"; " + m.defaultValue;
      services->auditPrintReport(info, line, 1);
    }
  }
  m_pImpl->loading = false;
  clearUndo();
  setDBMOD(0);
  return eOk;
}

OdResult OdDbDatabase::readFile(const OdString& fileName, OdDbAuditInfo* pAuditInfo) {
  const std::string path = fileName.utf8();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    m_lastError = OdString(L"cannot open ") + fileName + L": " + OdString(std::strerror(errno));
    return eCantOpenFile;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    m_lastError = OdString(L"cannot open ") + fileName + L": not a regular file";
    return eCantOpenFile;
  }
  // The file is read through a window that moves along it.
  char head[32];
  ssize_t got = ::pread(fd, head, sizeof head, 0);
  OdResult r;
  clearDatabase(this);
  m_lastError.empty();
  if (got <= 0) {
    m_lastError = L"the file is empty";
    initialize();
    r = eDxfReadAborted;
  } else if (const wchar_t* why = notDxfText(head, size_t(got))) {
    m_lastError = why;
    initialize();
    r = eUnsupportedFileFormat;
  } else {
    oddb::DxfRecordReader in(fd);
    r = readDxf(in, pAuditInfo);
  }
  ::close(fd);
  if (r == eOk) {
    m_fileName = fileName;
    m_originalFileName = fileName;
  }
  return r;
}

// ---- writing ----------------------------------------------------------------

namespace {

struct ClassDef {
  const char* dxf;
  const char* cpp;
  int entity;
};
const ClassDef kClasses[] = {
    {"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", 0},
    {"ACDBPLACEHOLDER", "AcDbPlaceHolder", 0},
    {"LAYOUT", "AcDbLayout", 0},
    {"SORTENTSTABLE", "AcDbSortentsTable", 0},
    {"XRECORD", "AcDbXrecord", 0},
    {"LWPOLYLINE", "AcDbPolyline", 1},
    {"HATCH", "AcDbHatch", 1},
    {"IMAGE", "AcDbRasterImage", 1},
    {"IMAGEDEF", "AcDbRasterImageDef", 0},
    {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 0},
    {"RASTERVARIABLES", "AcDbRasterVariables", 0},
    {"VISUALSTYLE", "AcDbVisualStyle", 0},
    {"DIMASSOC", "AcDbDimAssoc", 0},
    {"SCALE", "AcDbScale", 0},
    {"ARCALIGNEDTEXT", "AcDbArcAlignedText", 1},
    {"HELIX", "AcDbHelix", 1},
    {"ACDBASSOCNETWORK", "AcDbAssocNetwork", 0},
    {"ACDBASSOCACTION", "AcDbAssocAction", 0},
    {"ACDBASSOCARRAYACTIONBODY", "AcDbAssocArrayActionBody", 0},
};

bool r12Entity(const OdString& n) {
  static const wchar_t* names[] = {L"LINE", L"POINT", L"CIRCLE", L"ARC", L"TRACE", L"SOLID", L"TEXT", L"SHAPE",
                                   L"INSERT", L"ATTDEF", L"ATTRIB", L"POLYLINE", L"VERTEX", L"SEQEND", L"3DFACE",
                                   L"VIEWPORT", L"DIMENSION", L"BLOCK", L"ENDBLK"};
  for (auto* x : names)
    if (n == x) return true;
  return false;
}

// Writes all of data to fd; false on a failure.
bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Header variables of the paper space's limits, extents, base and UCS.
bool isPaperSetting(const wchar_t* name) {
  static const wchar_t* const names[] = {L"PLIMMIN", L"PLIMMAX", L"PLIMCHECK", L"PEXTMIN",  L"PEXTMAX",
                                         L"PINSBASE", L"PELEVATION", L"PUCSNAME", L"PUCSORG", L"PUCSXDIR",
                                         L"PUCSYDIR", L"PUCSBASE"};
  for (const wchar_t* n : names)
    if (std::wcscmp(n, name) == 0) return true;
  return false;
}

class Writer {
 public:
  // With fd, the text goes to that file a piece at a time (out is the
  // buffer of a piece).
  Writer(const OdDbDatabase* db, std::string& out, OdDb::DwgVersion v, int fd = -1)
      : m_db(db), m_d(db->impl()), m_out(out), m_w(const_cast<OdDbDatabase*>(db), out, v), m_v(v),
        m_r12(v <= OdDb::vAC12), m_fd(fd) {
    m_w.setTemporaryHandleSeed(&m_d->handseed);
  }
  void run();
  int skipped = 0;

 private:
  const OdDbDatabase* m_db;
  OdDbDatabase::Impl* m_d;
  std::string& m_out;
  oddb::DxfTextWriter m_w;
  // Where the handle seed of the header is: objects written for the
  // version (sequence ends, converted entities) take handles after it.
  size_t m_seedPos = 0, m_seedLen = 0;
  OdDb::DwgVersion m_v;
  bool m_r12;
  int m_fd;
  size_t m_written = 0;  // bytes already in the file
  // Writes the buffer to the file when it has grown (or always).
  void flush(bool always);
  void header();
  void classes();
  void polylineR12(const OdDbPolyline* lw);
  void tables();
  void blocks();
  void entities();
  void objects();
  void entity(const OdDbObjectId& id);
  void noteLinkedColumns(const OdDbObjectIdArray& ents);
  std::unordered_set<OdUInt32> m_linkedColumns;
  void section(const char* name) { m_w.writeRaw(0, "SECTION"); m_w.writeRaw(2, name); }
  void endsec() { m_w.writeRaw(0, "ENDSEC"); }
};

void Writer::header() {
  section("HEADER");
  m_w.writeRaw(9, "$ACADVER");
  m_w.writeRaw(1, oddb::dxfVersionString(m_v));
  if (!m_r12) {
    m_w.writeRaw(9, "$ACADMAINTVER");
    m_w.writeInt(m_v >= OdDb::vAC27 ? 90 : 70, 6);
  }
  m_w.writeRaw(9, "$DWGCODEPAGE");
  m_w.writeRaw(3, "ANSI_1252");
  for (const auto& def : oddb::headerDefs()) {
    if (def.code == 0 || def.minVersion > int(m_v)) continue;
    if (def.kind == OdDbHeaderValue::kId && m_r12 && std::wstring(def.name).find(L"BASE") != std::wstring::npos) continue;
    // A release-12 drawing gains no paper-space settings it did not have.
    if (m_r12 && isPaperSetting(def.name) && !m_d->header.count(def.name)) continue;
    OdDbHeaderValue v;
    m_db->getHeaderVar(OdString(def.name), v);
    std::string name(1, '$');
    name += OdString(def.name).utf8();
    m_w.writeRaw(9, name);
    switch (def.kind) {
      case OdDbHeaderValue::kInt16: case OdDbHeaderValue::kBool: case OdDbHeaderValue::kInt32:
        m_w.writeInt(def.code, v.i);
        break;
      case OdDbHeaderValue::kColor: {
        OdCmColor c = m_db->getCECOLOR();
        m_w.writeInt(62, c.colorIndex());
        break;
      }
      case OdDbHeaderValue::kReal: case OdDbHeaderValue::kAngle: m_w.wrDouble(def.code, v.d[0]); break;
      case OdDbHeaderValue::kPoint2d: m_w.wrDouble(10, v.d[0]); m_w.wrDouble(20, v.d[1]); break;
      case OdDbHeaderValue::kPoint3d:
        m_w.wrDouble(10, v.d[0]);
        m_w.wrDouble(20, v.d[1]);
        m_w.wrDouble(30, v.d[2]);
        break;
      case OdDbHeaderValue::kId: {
        OdString n = v.id.isNull() ? v.s : oddbHeaderRecordName(v.id);
        if (v.id.isErased()) n = def.s;
        m_w.wrString(def.code, n);
        break;
      }
      default: m_w.wrString(def.code, v.s); break;
    }
  }
  for (const auto& key : m_d->extraHeaderOrder) {
    auto it = m_d->extraHeaderRaw.find(key);
    if (it == m_d->extraHeaderRaw.end() || (m_r12 && m_db->originalFileVersion() > OdDb::vAC12)) continue;
    std::string name(1, '$');
    name += OdString(key).utf8();
    m_w.writeRaw(9, name);
    for (const auto& g : it->second) m_w.wrString(g.code, OdString(g.value.c_str()));
  }
  if (m_r12) {
    m_w.writeRaw(9, "$HANDLING");
    m_w.writeInt(70, 1);
  }
  m_w.writeRaw(9, "$HANDSEED");
  if (m_fd >= 0) {
    // Written ahead of the objects that may still take handles: the seed
    // is patched at the end, in a width any seed fits.
    m_w.writeCode(5);
    m_seedLen = 16;
    m_seedPos = m_written + m_out.size();
    m_out.append(m_seedLen, '0');
    m_out.push_back('\n');
  } else {
    m_w.wrHandle(5, OdDbHandle(m_d->handseed));
    m_seedLen = OdDbHandle(m_d->handseed).ascii().getLength();
    m_seedPos = m_out.size() - 1 - m_seedLen;
  }
  endsec();
}

void Writer::flush(bool always) {
  if (m_fd < 0 || (!always && m_out.size() < (size_t(1) << 20))) return;
  if (!writeAll(m_fd, m_out)) throw OdError(eFileWriteError);
  m_written += m_out.size();
  m_out.clear();
}

void Writer::classes() {
  section("CLASSES");
  std::unordered_set<std::string> written;
  for (const auto& c : kClasses) {
    m_w.writeRaw(0, "CLASS");
    m_w.writeRaw(1, c.dxf);
    m_w.writeRaw(2, c.cpp);
    m_w.writeRaw(3, "ObjectDBX Classes");
    m_w.writeInt(90, 0);
    if (m_v >= OdDb::vAC18) m_w.writeInt(91, 0);
    m_w.writeInt(280, 0);
    m_w.writeInt(281, c.entity);
    written.insert(c.dxf);
  }
  for (const auto& raw : m_d->classesRaw) {
    if (raw.size() < 2 || raw[0].value != "CLASS") continue;
    std::string name;
    for (const auto& g : raw)
      if (g.code == 1) name = g.value;
    if (written.count(name)) continue;
    written.insert(name);
    for (const auto& g : raw) {
      if (g.code == 91 && m_v < OdDb::vAC18) continue;
      m_w.wrString(g.code, OdString(g.value.c_str()));
    }
  }
  endsec();
}

void Writer::tables() {
  section("TABLES");
  for (const auto& t : kTables) {
    if (m_r12 && std::strcmp(t.name, "BLOCK_RECORD") == 0) continue;
    OdDbObjectId tableId = m_d->*(t.member);
    OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(tableId);
    if (!table) continue;
    m_w.writeRaw(0, "TABLE");
    m_w.writeRaw(2, t.name);
    OdDbObjectIdArray ids;
    table->getRecordIds(ids);
    if (m_r12) {
      m_w.writeInt(70, OdInt16(ids.size()));
    } else {
      table->dxfOutFields(&m_w);
      if (std::strcmp(t.name, "DIMSTYLE") == 0) {
        m_w.wrString(100, OdString(L"AcDbDimStyleTable"));
        m_w.writeInt(71, 0);
      }
    }
    for (const auto& id : ids) {
      OdDbObject* rec = oddbRawObject(id);
      if (!rec) continue;
      rec->dxfOut(&m_w, true, nullptr);
      flush(false);
    }
    m_w.writeRaw(0, "ENDTAB");
  }
  endsec();
}

// Release 12 form of a lightweight polyline: a polyline with vertices.
void Writer::polylineR12(const OdDbPolyline* lw) {
  OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
  pl->setPropertiesFrom(lw);
  pl->setNormal(lw->normal());
  pl->setElevation(lw->elevation());
  pl->setThickness(lw->thickness());
  pl->setClosed(lw->isClosed());
  pl->setLinetypeGenerationOn(lw->hasPlinegen());
  double cw = 0.0;
  if (lw->getConstantWidth(cw) == eOk) {
    pl->setDefaultStartWidth(cw);
    pl->setDefaultEndWidth(cw);
  }
  pl->dxfOut(&m_w, true, nullptr);
  for (unsigned i = 0; i < lw->numVerts(); ++i) {
    OdGePoint2d p;
    lw->getPointAt(i, p);
    double sw = 0.0, ew = 0.0;
    lw->getWidthsAt(i, sw, ew);
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPropertiesFrom(lw);
    v->setPosition(OdGePoint3d(p.x, p.y, lw->elevation()));
    v->setBulge(lw->getBulgeAt(i));
    v->setStartWidth(sw);
    v->setEndWidth(ew);
    v->dxfOut(&m_w, true, nullptr);
  }
  m_w.writeRaw(0, "SEQEND");
  m_w.wrString(8, lw->layer());
}

// The texts that hold further columns of another text, when the version
// written keeps all columns in that text.
void Writer::noteLinkedColumns(const OdDbObjectIdArray& ents) {
  if (m_v < OdDb::vAC32) return;
  for (const auto& e : ents) {
    const OdDbMText* t = OdDbMText::cast(oddbRawObject(e)).get();
    OdDbMTextColumns columns;
    if (t && oddbMTextColumnsOfXData(t, columns))
      for (const auto& l : columns.linked) m_linkedColumns.insert(l.rawValue());
  }
}

void Writer::entity(const OdDbObjectId& id) {
  OdDbObject* o = oddbRawObject(id);
  if (!o || id.isErased()) return;
  if (!m_linkedColumns.empty() && m_linkedColumns.count(id.rawValue())) return;
  if (m_r12 && !r12Entity(o->dxfClassName())) {
    // Entities release 12 has no name for are written in its terms where
    // it has them.
    if (o->isKindOf(OdDbPolyline::desc())) {
      polylineR12(static_cast<OdDbPolyline*>(o));
      return;
    }
    if (o->isKindOf(OdDbMText::desc())) {
      OdRxObjectPtrArray pieces;
      if (static_cast<OdDbEntity*>(o)->explode(pieces) == eOk) {
        for (const auto& p : pieces) {
          OdDbObject* po = OdDbObject::cast(p.get()).get();
          if (po && r12Entity(po->dxfClassName())) po->dxfOut(&m_w, true, nullptr);
        }
        return;
      }
    }
    ++skipped;
    return;
  }
  o->dxfOut(&m_w, true, nullptr);
  if (OdDbComplexEntitySupport* c = dynamic_cast<OdDbComplexEntitySupport*>(o)) {
    if (!c->hasSequence()) return;
    OdDbObjectIdArray subs;
    c->subEntityIds(subs);
    for (const auto& s : subs) {
      OdDbObject* so = oddbRawObject(s);
      if (so && !s.isErased()) so->dxfOut(&m_w, true, nullptr);
    }
    OdDbObject* seq = oddbRawObject(c->seqEndId());
    if (seq) {
      seq->dxfOut(&m_w, true, nullptr);
    } else {
      // A sequence end that was never made is written as one.
      m_w.writeRaw(0, "SEQEND");
      if (!m_r12) {
        m_w.wrHandle(5, OdDbHandle(m_d->handseed++));
        m_w.wrObjectId(330, id);
        m_w.wrString(100, OdString(L"AcDbEntity"));
      }
      m_w.wrString(8, static_cast<OdDbEntity*>(o)->layer());
    }
  }
}

void Writer::blocks() {
  section("BLOCKS");
  OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(m_d->blockTable);
  OdDbObjectIdArray ids;
  if (table) table->getRecordIds(ids);
  for (const auto& id : ids) {
    OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(id);
    if (!btr) continue;
    bool layoutSpace = btr->isModelSpace() || btr->getName().compareNoCase(ODDB_PAPER_SPACE) == 0;
    if (m_r12 && (btr->isModelSpace() || btr->isPaperSpace())) continue;
    btr->ensureBeginEnd();
    OdDbObject* begin = oddbRawObject(btr->blockBeginId());
    OdDbObject* end = oddbRawObject(btr->blockEndId());
    if (begin) begin->dxfOut(&m_w, true, nullptr);
    // A reference's content comes from its file when it is loaded.
    if (!layoutSpace && !btr->isFromExternalReference()) {
      OdDbObjectIdArray ents;
      btr->getEntityIds(ents);
      noteLinkedColumns(ents);
      for (const auto& e : ents) {
        entity(e);
        flush(false);
      }
    }
    if (end) end->dxfOut(&m_w, true, nullptr);
  }
  endsec();
}

void Writer::entities() {
  section("ENTITIES");
  for (OdDbObjectId spaceId : {m_d->modelSpace, m_d->paperSpace}) {
    OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(spaceId);
    if (!btr) continue;
    OdDbObjectIdArray ents;
    btr->getEntityIds(ents);
    noteLinkedColumns(ents);
    for (const auto& e : ents) {
      entity(e);
      flush(false);
    }
  }
  endsec();
}

// Whether an object of the objects section is written: its owner chain
// must be alive.
bool ownedAlive(const OdDbObject* o) {
  for (int depth = 0; o && depth < 64; ++depth) {
    OdDbObjectId owner = o->ownerId();
    if (owner.isNull()) return true;
    if (!owner.isValid() || owner.isErased()) return false;
    o = oddbRawObject(owner);
  }
  return o != nullptr;
}

void Writer::objects() {
  section("OBJECTS");
  OdDbObject* nod = oddbRawObject(m_d->nod);
  if (nod) nod->dxfOut(&m_w, true, nullptr);
  for (OdUInt32 raw : m_d->allRaw()) {
    OdDbStub* s = oddb::IdTable::lookup(raw);
    if (!s || !s->obj || s->erased) continue;
    OdDbObject* o = s->obj;
    if (o == nod || o->isKindOf(OdDbEntity::desc()) || o->isKindOf(OdDbSymbolTable::desc()) ||
        o->isKindOf(OdDbSymbolTableRecord::desc()))
      continue;
    if (!ownedAlive(o)) continue;
    o->dxfOut(&m_w, true, nullptr);
    flush(false);
  }
  endsec();
}

void Writer::run() {
  header();
  if (!m_r12) classes();
  tables();
  blocks();
  entities();
  if (!m_r12) objects();
  if (!m_r12) {
    // The ACDSDATA section holds the modeller data of this save.
    const std::vector<oddb::RawGroup>* dsRead = nullptr;
    for (const auto& sec : m_d->unknownSections)
      if (sec.first == "ACDSDATA") dsRead = &sec.second;
    std::vector<oddb::RawGroup> ds;
    if (oddbModelerWriteDsData(m_db, m_v, dsRead, ds)) {
      section("ACDSDATA");
      for (const auto& g : ds) m_w.writeRaw(g.code, g.value);
      endsec();
    }
    for (const auto& sec : m_d->unknownSections) {
      if (sec.first == "ACDSDATA") continue;
      section(sec.first.c_str());
      for (const auto& g : sec.second) m_w.writeRaw(g.code, g.value);
      endsec();
    }
  }
  m_w.writeRaw(0, "EOF");
  // The seed stays above every handle written.
  std::string seed = OdDbHandle(m_d->handseed).ascii().utf8();
  if (m_fd >= 0) {
    flush(true);
    seed.insert(0, m_seedLen - std::min(m_seedLen, seed.size()), '0');
    if (::pwrite(m_fd, seed.data(), seed.size(), off_t(m_seedPos)) != ssize_t(seed.size()))
      throw OdError(eFileWriteError);
    return;
  }
  if (m_seedLen > 0 && m_seedPos + m_seedLen <= m_out.size()) m_out.replace(m_seedPos, m_seedLen, seed);
}

}  // namespace

// Writes the drawing to out, or through out to the file fd.
static OdResult writeDrawing(const OdDbDatabase* db, std::string& out, OdDb::DwgVersion version, int fd) {
  out.clear();
  out.reserve(fd >= 0 ? (size_t(1) << 20) + (size_t(1) << 16) : size_t(db->approxNumObjects()) * 120);
  if (version < OdDb::vAC12) version = OdDb::vAC12;
  if (version > OdDb::vAC32) version = OdDb::vAC32;
  Writer w(db, out, version, fd);
  try {
    w.run();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbDatabase::writeDxfText(std::string& out, OdDb::DwgVersion version) const {
  return writeDrawing(this, out, version, -1);
}


// The old file stays until the new one is complete: the drawing is written
// to a new file of a name no one can foresee in the target's folder
// (created exclusively, so a link planted there is never followed), given
// the old file's permissions, flushed, and then renamed over the target.
OdResult OdDbDatabase::writeFile(const OdString& fileName, OdDb::SaveType, OdDb::DwgVersion version, bool) {
  if (fileName.isEmpty()) {
    m_lastError = L"no file name given";
    return eNoFileName;
  }
  std::string path = fileName.utf8();
  auto fail = [&](OdResult r, const char* why) {
    m_lastError = OdString(L"cannot save ") + fileName + L": " + OdString(why);
    return r;
  };
  // A link names the file it points to: that file is the one replaced.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      path = real;
      std::free(real);
    }
  }
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return fail(eFileAccessErr, "it is not a regular file");
  // A write-protected file is not replaced behind its protection.
  if (exists && ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
    return fail(eFileAccessErr, "the file is write-protected");
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
  struct stat dst {};
  if (::stat(dir.c_str(), &dst) != 0 || !S_ISDIR(dst.st_mode)) return fail(eFileAccessErr, "its folder does not exist");

  // The temporary name is short, so that any name the folder takes works.
  std::string tmp = dir + "/.hxsave.XXXXXX";
  int fd = ::mkostemp(&tmp[0], O_CLOEXEC);
  if (fd < 0) return fail(eFileAccessErr, std::strerror(errno));
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
    // The owner stays too where we may keep it (a save by the superuser).
    if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
      // Not kept: the new file stays the saving user's.
    }
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(eFileAccessErr, std::strerror(e));
  }
  // The drawing goes to the file a piece at a time.
  std::string buffer;
  OdResult r = writeDrawing(this, buffer, version, fd);
  if (r != eOk || ::fsync(fd) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(r != eOk ? r : eFileWriteError, r == eFileWriteError || r == eOk ? std::strerror(e)
                                                                                : "the drawing could not be written");
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return fail(eFileWriteError, std::strerror(errno));
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int e = errno;
    ::unlink(tmp.c_str());
    return fail(eFileWriteError, std::strerror(e));
  }
  // The new name itself is made durable.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  m_fileName = fileName;
  setDBMOD(0);
  return eOk;
}

void OdDbDatabase::saveAs(const OdString& fileName, OdDb::DwgVersion version, bool saveThumbnail) {
  OdResult r = writeFile(fileName, OdDb::kDwg, version, saveThumbnail);
  if (r != eOk) throw OdError(r);
}

OdResult OdDbDatabase::dxfOut(const OdString& fileName, int, OdDb::DwgVersion version) {
  return writeFile(fileName, OdDb::kDxf, version);
}
