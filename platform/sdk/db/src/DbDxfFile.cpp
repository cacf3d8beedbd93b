// Reading and writing drawing files (DXF text, release 12 to 2018).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
#include "DbImpl.h"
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

// Classes by the DXF name their objects are filed under.
// The class of an upper-case ASCII DXF name.
std::unordered_map<std::string, OdRxClass*>& dxfClassMap() {
  static std::unordered_map<std::string, OdRxClass*> map;
  return map;
}

// Brings the map up to date with the registered classes.
void refreshDxfClassMap() {
  static size_t classCount = 0;
  std::unordered_map<std::string, OdRxClass*>& map = dxfClassMap();
  OdRxDictionaryPtr dict = odrxClassDictionary();
  if (!map.empty() && dict->numEntries() == classCount) return;
  map.clear();
  classCount = dict->numEntries();
  for (OdRxDictionaryIteratorPtr di = dict->newIterator(); !di->done(); di->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(di->object().get());
    if (!c->dxfName().isEmpty() && c->dxfName() != L"TABLE" && c->constructor() && c->isDerivedFrom(OdDbObject::desc()))
      map[c->dxfName().utf8()] = c;
  }
}

// The class of an upper-case ASCII DXF name (the map is refreshed when a
// load starts).
OdRxClass* classForDxfKey(const std::string& key) {
  const std::unordered_map<std::string, OdRxClass*>& map = dxfClassMap();
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

OdRxClass* classForDxfName(const OdString& name) {
  static std::unordered_map<std::wstring, OdRxClass*> map;
  static size_t classCount = 0;
  OdRxDictionaryPtr dict = odrxClassDictionary();
  if (map.empty() || dict->numEntries() != classCount) {
    map.clear();
    classCount = dict->numEntries();
    for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
      OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
      if (!c->dxfName().isEmpty() && c->dxfName() != L"TABLE" && c->constructor() && c->isDerivedFrom(OdDbObject::desc()))
        map[c->dxfName().c_str()] = c;
    }
  }
  auto it = map.find(oddb::upperKey(name));
  return it == map.end() ? nullptr : it->second;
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

std::string groupText(const DxfGroup& g) {
  size_t b = 0, e = g.len;
  while (b < e && (g.ptr[b] == ' ' || g.ptr[b] == '\t')) ++b;
  while (e > b && (g.ptr[e - 1] == ' ' || g.ptr[e - 1] == '\t')) --e;
  return std::string(g.ptr + b, e - b);
}

bool isGroup(const DxfGroup& g, int code, const char* text) { return g.code == code && groupText(g) == text; }

class Loader {
 public:
  Loader(OdDbDatabase* db, const std::vector<DxfGroup>& groups, OdDbAuditInfo* info)
      : m_db(db), m_d(db->impl()), m_g(groups), m_info(info) {}

  bool run();
  std::string error;
  OdDb::DwgVersion version = OdDb::vAC15;

 private:
  OdDbDatabase* m_db;
  OdDbDatabase::Impl* m_d;
  const std::vector<DxfGroup>& m_g;
  OdDbAuditInfo* m_info;
  size_t m_i = 0;
  bool m_utf8 = false;
  std::string m_codepage = "ANSI_1252";
  std::vector<std::pair<std::wstring, OdString>> m_pendingIds;  // header variable, record name
  OdDbObjectId m_firstObjectDict;

  size_t objectEnd(size_t s) const {
    size_t e = s + 1;
    while (e < m_g.size() && m_g[e].code != 0) ++e;
    return e;
  }
  void report(const OdString& what, const OdString& fix) {
    if (m_info) {
      m_info->errorsFound(1);
      m_info->errorsFixed(1);
      m_info->printError(L"File", OdString(), what, fix);
    }
  }
  OdString str(const DxfGroup& g) const { return oddb::decodeDxfString(g.ptr, g.len, m_utf8, m_codepage); }
  bool header(size_t end);
  bool tables(size_t end);
  bool blocks(size_t end);
  bool entities(size_t end);
  bool objects(size_t end);
  void ensureTables();
  // Reads the object whose 0 group is at s; the new object or null.
  OdDbObjectPtr readObject(size_t s, size_t e, const OdDbObjectId& owner, bool entityContext,
                           OdRxClass* ownerClass = nullptr);
  int flags70(size_t s, size_t e) const {
    for (size_t k = s + 1; k < e; ++k)
      if (m_g[k].code == 70) return std::atoi(groupText(m_g[k]).c_str());
    return 0;
  }
  // Reads an entity and its sequence; advances m_i.
  OdDbObjectId readEntityAt(size_t end, const OdDbObjectId& ownerBlock, bool forceOwner);
  void finish();
};

OdDbObjectPtr Loader::readObject(size_t s, size_t e, const OdDbObjectId& owner, bool entityContext,
                                 OdRxClass* ownerClass) {
  std::string key = groupText(m_g[s]);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  OdRxClass* cls = classForDxfKey(key);
  if (cls == OdDbRotatedDimension::desc()) {
    static OdRxClass* (*const kinds[7])() = {&OdDbRotatedDimension::desc, &OdDbAlignedDimension::desc,
                                            &OdDb2LineAngularDimension::desc, &OdDbDiametricDimension::desc,
                                            &OdDbRadialDimension::desc, &OdDb3PointAngularDimension::desc,
                                            &OdDbOrdinateDimension::desc};
    int kind = flags70(s, e) & 7;
    if (kind <= 6) cls = kinds[kind]();
  } else if (cls == OdDb2dPolyline::desc()) {
    // The flags tell the kind of polyline.
    int fl = flags70(s, e);
    if (fl & 8) cls = OdDb3dPolyline::desc();
    else if (fl & 16) cls = OdDbPolygonMesh::desc();
    else if (fl & 64) cls = OdDbPolyFaceMesh::desc();
  } else if (cls == OdDb2dVertex::desc()) {
    int fl = flags70(s, e);
    if (ownerClass == OdDb3dPolyline::desc()) cls = OdDb3dPolylineVertex::desc();
    else if (ownerClass == OdDbPolygonMesh::desc()) cls = OdDbPolygonMeshVertex::desc();
    else if (ownerClass == OdDbPolyFaceMesh::desc()) cls = (fl & 64) ? OdDbPolyFaceMeshVertex::desc() : OdDbFaceRecord::desc();
    else if (!ownerClass) {
      if ((fl & 128) && !(fl & 64)) cls = OdDbFaceRecord::desc();
      else if (fl & 128) cls = OdDbPolyFaceMeshVertex::desc();
      else if (fl & 64) cls = OdDbPolygonMeshVertex::desc();
      else if (fl & 32) cls = OdDb3dPolylineVertex::desc();
    }
  }
  if (cls == OdDbBlockReference::desc()) {
    // Multiple inserts share the name; their marker or counts tell them.
    for (size_t k = s + 1; k < e; ++k) {
      if ((m_g[k].code == 100 && groupText(m_g[k]) == "AcDbMInsertBlock") ||
          ((m_g[k].code == 70 || m_g[k].code == 71) && std::atoi(groupText(m_g[k]).c_str()) > 1)) {
        cls = OdDbMInsertBlock::desc();
        break;
      }
    }
  }
  bool isEntity = cls && cls->isDerivedFrom(OdDbEntity::desc());
  if (cls && entityContext != isEntity) cls = nullptr;
  OdDbObjectPtr obj;
  if (cls) {
    obj = OdDbObject::cast(cls->create().get());
  } else if (entityContext) {
    OdString name = str(m_g[s]);
    name.trim();
    OdDbProxyEntityPtr p = OdDbProxyEntity::createObject();
    p->setOriginalDxfName(name);
    obj = p;
  } else {
    OdString name = str(m_g[s]);
    name.trim();
    OdDbProxyObjectPtr p = OdDbProxyObject::createObject();
    p->setOriginalDxfName(name);
    obj = p;
  }
  // The handle comes first among the object's own groups.
  OdDbHandle h;
  for (size_t k = s + 1; k < e; ++k) {
    if (m_g[k].code == 100) break;
    if (m_g[k].code == 5 || m_g[k].code == 105) {
      OdDbHandle::parse(m_g[k].ptr, m_g[k].len, h);
      break;
    }
  }
  if (!h.isNull()) {
    OdDbObjectId existing = m_db->getOdDbObjectId(h, false);
    if (!existing.isNull() && existing.isResident()) {
      report(OdString(L"Duplicate handle ") + h.ascii(), OdString(L"New handle given"));
      h = OdDbHandle();
    }
  }
  m_db->addOdDbObject(obj, owner, h);
  oddb::DxfTextReader reader(m_db, m_g, s + 1, e, version, m_utf8, m_codepage);
  OdResult res = obj->dxfIn(&reader);
  if (!reader.valueError().empty()) {
    error = reader.valueError();
    return OdDbObjectPtr();
  }
  if (res != eOk) {
    report(OdString(L"Object ") + str(m_g[s]).trim() + L" at line " + odFormatWide(L"%u", m_g[s].line) + L" not read",
           OdString(L"Kept as read"));
  }
  if (!owner.isNull()) OdDbObjectInternals::setOwnerRaw(obj, owner);
  OdDbObjectInternals::clearChangeFlags(obj);
  return obj;
}

bool Loader::header(size_t end) {
  size_t i = m_i;
  while (i < end) {
    if (m_g[i].code != 9) { ++i; continue; }
    std::string var = groupText(m_g[i]);
    size_t s = i + 1, e = s;
    while (e < end && m_g[e].code != 9 && m_g[e].code != 0) ++e;
    i = e;
    if (var.size() < 2 || var[0] != '$' || s == e) continue;
    std::wstring key = oddb::upperKey(OdString(var.c_str() + 1));
    if (key == L"ACADVER") {
      version = oddb::dxfVersionFromString(groupText(m_g[s]));
      if (version == OdDb::kDHL_Unknown) {
        error = "unknown drawing version " + groupText(m_g[s]);
        return false;
      }
      m_utf8 = version >= OdDb::vAC21;
      continue;
    }
    if (key == L"DWGCODEPAGE") { m_codepage = groupText(m_g[s]); continue; }
    if (key == L"HANDSEED") {
      OdDbHandle h;
      if (OdDbHandle::parse(m_g[s].ptr, m_g[s].len, h) && h.value() > m_d->handseed) m_d->handseed = h.value();
      continue;
    }
    if (key == L"ACADMAINTVER" || key == L"HANDLING") continue;
    const oddb::HeaderDef* def = oddb::findHeaderDef(OdString(key));
    oddb::DxfTextReader r(m_db, m_g, s, e, version, m_utf8, m_codepage);
    if (!def || def->code == 0) {
      // Kept as read and written back.
      if (!m_d->header.count(key) && !m_d->extraHeaderRaw.count(key)) m_d->extraHeaderOrder.push_back(key);
      std::vector<oddb::RawGroup>& raw = m_d->extraHeaderRaw[key];
      raw.clear();
      for (size_t k = s; k < e; ++k) raw.push_back({m_g[k].code, str(m_g[k]).utf8()});
      continue;
    }
    OdDbHeaderValue v;
    v.kind = def->kind;
    r.nextItem();
    switch (def->kind) {
      case OdDbHeaderValue::kInt16: case OdDbHeaderValue::kBool: case OdDbHeaderValue::kInt32: v.i = r.rdInt32(); break;
      case OdDbHeaderValue::kColor: v.i = r.rdInt16(); break;
      case OdDbHeaderValue::kReal: case OdDbHeaderValue::kAngle: v.d[0] = r.rdDouble(); break;
      case OdDbHeaderValue::kPoint2d: case OdDbHeaderValue::kPoint3d: {
        OdGePoint3d p;
        r.rdPoint3d(p);
        v.d[0] = p.x; v.d[1] = p.y; v.d[2] = p.z;
        break;
      }
      case OdDbHeaderValue::kId: {
        OdString n;
        r.rdString(n);
        v.s = n;
        m_pendingIds.emplace_back(key, n);
        break;
      }
      default: r.rdString(v.s); break;
    }
    if (!r.valueError().empty()) {
      error = r.valueError();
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

bool Loader::tables(size_t end) {
  size_t i = m_i;
  while (i < end) {
    if (!isGroup(m_g[i], 0, "TABLE")) { ++i; continue; }
    size_t s = i, e = objectEnd(i);
    std::string name;
    for (size_t k = s + 1; k < e; ++k)
      if (m_g[k].code == 2) { name = groupText(m_g[k]); break; }
    const TableKind* kind = nullptr;
    for (const auto& t : kTables)
      if (name == t.name) kind = &t;
    i = e;
    if (!kind) {
      report(OdString(L"Unknown table ") + OdString(name.c_str()), OdString(L"Skipped"));
      while (i < end && !isGroup(m_g[i], 0, "ENDTAB")) ++i;
      continue;
    }
    OdDbObjectId& tableId = m_d->*(kind->member);
    if (tableId.isNull() || !tableId.isResident()) {
      OdDbObjectPtr t = readObject(s, e, OdDbObjectId(), false);
      if (t.isNull()) {
        if (!error.empty()) return false;
      } else if (!t->isKindOf(kind->table())) {
        // "TABLE" is a shared name: make the right class.
        OdDbObjectPtr right = OdDbObject::cast(kind->table()->create().get());
        OdDbHandle h = t->getDbHandle();
        t->handOverTo(right);
        (void)h;
        t = right;
      }
      if (!t.isNull()) tableId = t->objectId();
    }
    OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(tableId);
    while (i < end && !isGroup(m_g[i], 0, "ENDTAB")) {
      size_t rs = i, re = objectEnd(i);
      i = re;
      if (m_g[rs].code != 0) continue;
      std::string rname = groupText(m_g[rs]);
      OdRxClass* rc = classForDxfName(OdString(rname.c_str()));
      if (!rc || !rc->isDerivedFrom(kind->record())) {
        report(OdString(L"Record ") + OdString(rname.c_str()) + L" in table " + OdString(name.c_str()), L"Skipped");
        continue;
      }
      OdDbObjectPtr rec = readObject(rs, re, tableId, false);
      if (rec.isNull()) {
        if (!error.empty()) return false;
        continue;
      }
      table->appendRecordId(rec->objectId());
    }
    if (i < end) ++i;
  }
  return true;
}

// A block table record for a BLOCK entity: by its owner, else by name,
// else a new one.
static OdDbObjectId blockRecordFor(OdDbDatabase* db, const OdString& nameIn, const OdDbObjectId& owner) {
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

OdDbObjectId Loader::readEntityAt(size_t end, const OdDbObjectId& ownerBlock, bool forceOwner) {
  size_t s = m_i, e = objectEnd(m_i);
  m_i = e;
  OdDbObjectPtr obj = readObject(s, e, forceOwner ? ownerBlock : OdDbObjectId(), true);
  if (obj.isNull()) return OdDbObjectId();
  OdDbObjectId blockId = ownerBlock;
  if (!forceOwner) {
    OdDbObject* o = oddbRawObject(obj->ownerId());
    if (o && o->isKindOf(OdDbBlockTableRecord::desc())) {
      blockId = obj->ownerId();
    } else {
      bool paper = false;
      for (size_t k = s + 1; k < e; ++k)
        if (m_g[k].code == 67 && groupText(m_g[k]) != "0") paper = true;
      blockId = paper ? m_d->paperSpace : m_d->modelSpace;
    }
  }
  OdDbObjectInternals::setOwnerRaw(obj, blockId);
  OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(blockId);
  if (btr) btr->appendEntityId(obj->objectId());
  // Vertices and attributes follow their owner, closed by a sequence end.
  OdDbComplexEntitySupport* complex = dynamic_cast<OdDbComplexEntitySupport*>(obj.get());
  if (complex) {
    while (m_i < end && m_g[m_i].code == 0) {
      OdString n = str(m_g[m_i]);
      n.trim();
      bool seqEnd = n.compareNoCase(L"SEQEND") == 0;
      if (!seqEnd && !complex->acceptsSubEntity(n)) break;
      size_t ss = m_i, se = objectEnd(m_i);
      m_i = se;
      OdDbObjectPtr sub = readObject(ss, se, obj->objectId(), true, obj->isA());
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

bool Loader::blocks(size_t end) {
  ensureTables();
  while (m_i < end) {
    if (!isGroup(m_g[m_i], 0, "BLOCK")) {
      if (m_g[m_i].code == 0) {
        report(OdString(L"Entity outside a block at line ") + odFormatWide(L"%u", m_g[m_i].line), L"Skipped");
      }
      m_i = objectEnd(m_i);
      continue;
    }
    size_t s = m_i, e = objectEnd(m_i);
    OdString name;
    OdDbHandle ownerHandle;
    for (size_t k = s + 1; k < e; ++k) {
      if (m_g[k].code == 2 && name.isEmpty()) name = str(m_g[k]);
      if (m_g[k].code == 330 && ownerHandle.isNull()) OdDbHandle::parse(m_g[k].ptr, m_g[k].len, ownerHandle);
    }
    name.trim();
    OdDbObjectId owner = ownerHandle.isNull() ? OdDbObjectId() : m_db->getOdDbObjectId(ownerHandle, false);
    OdDbObjectId btrId = blockRecordFor(m_db, name, owner);
    OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(btrId);
    if (btr->getName().compareNoCase(ODDB_MODEL_SPACE) == 0) m_d->modelSpace = btrId;
    if (btr->getName().compareNoCase(ODDB_PAPER_SPACE) == 0) m_d->paperSpace = btrId;
    m_i = e;
    OdDbObjectPtr begin = readObject(s, e, btrId, true);
    if (begin.isNull()) {
      if (!error.empty()) return false;
    }
    OdDbObjectId endId;
    while (m_i < end && !isGroup(m_g[m_i], 0, "ENDBLK")) {
      if (m_g[m_i].code != 0) { ++m_i; continue; }
      if (isGroup(m_g[m_i], 0, "BLOCK")) {
        report(OdString(L"Block ") + name + L" has no end", L"Closed");
        break;
      }
      readEntityAt(end, btrId, true);
      if (!error.empty()) return false;
    }
    if (m_i < end && isGroup(m_g[m_i], 0, "ENDBLK")) {
      size_t es = m_i, ee = objectEnd(m_i);
      m_i = ee;
      OdDbObjectPtr blockEnd = readObject(es, ee, btrId, true);
      if (!error.empty()) return false;
      if (!blockEnd.isNull()) endId = blockEnd->objectId();
    }
    btr->setBlockBeginEnd(begin.isNull() ? OdDbObjectId() : begin->objectId(), endId);
  }
  return true;
}

bool Loader::entities(size_t end) {
  ensureTables();
  if (m_d->modelSpace.isNull()) m_d->modelSpace = blockRecordFor(m_db, ODDB_MODEL_SPACE, OdDbObjectId());
  if (m_d->paperSpace.isNull()) m_d->paperSpace = blockRecordFor(m_db, ODDB_PAPER_SPACE, OdDbObjectId());
  while (m_i < end) {
    if (m_g[m_i].code != 0) { ++m_i; continue; }
    readEntityAt(end, OdDbObjectId(), false);
    if (!error.empty()) return false;
  }
  return true;
}

bool Loader::objects(size_t end) {
  ensureTables();
  bool first = true;
  while (m_i < end) {
    if (m_g[m_i].code != 0) { ++m_i; continue; }
    size_t s = m_i, e = objectEnd(m_i);
    m_i = e;
    OdDbObjectPtr obj = readObject(s, e, OdDbObjectId(), false);
    if (obj.isNull()) {
      if (!error.empty()) return false;
      continue;
    }
    if (first && obj->isKindOf(OdDbDictionary::desc())) m_d->nod = obj->objectId();
    first = false;
  }
  return true;
}

bool Loader::run() {
  m_d->loading = true;
  refreshDxfClassMap();
  size_t objectCount = 0;
  for (const DxfGroup& g : m_g)
    if (g.code == 0) ++objectCount;
  m_d->handles.reserve(m_d->handles.size() + objectCount);
  int lastRank = -1;
  bool sawEof = false;
  static const char* order[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
  while (m_i < m_g.size()) {
    const DxfGroup& g = m_g[m_i];
    if (isGroup(g, 0, "EOF")) { sawEof = true; break; }
    if (!isGroup(g, 0, "SECTION")) {
      if (g.code == 999) { ++m_i; continue; }
      error = "expected a SECTION at line " + std::to_string(g.line) + ", found \"" + groupText(g).substr(0, 40) + "\"";
      return false;
    }
    if (m_i + 1 >= m_g.size() || m_g[m_i + 1].code != 2) {
      error = "section without a name at line " + std::to_string(g.line);
      return false;
    }
    std::string name = groupText(m_g[m_i + 1]);
    size_t start = m_i + 2, end = start;
    while (end < m_g.size() && !isGroup(m_g[end], 0, "ENDSEC")) {
      if (isGroup(m_g[end], 0, "SECTION") || isGroup(m_g[end], 0, "EOF")) break;
      ++end;
    }
    if (end >= m_g.size() || !isGroup(m_g[end], 0, "ENDSEC")) {
      error = "section " + name + " is not closed: the file is truncated or damaged (line " +
              std::to_string(end < m_g.size() ? m_g[end].line : (m_g.empty() ? 0 : m_g.back().line)) + ")";
      return false;
    }
    int rank = -1;
    for (int k = 0; k < 6; ++k)
      if (name == order[k]) rank = k;
    if (rank >= 0 && rank <= 2 && lastRank >= 3) {
      error = "section " + name + " comes after " + order[lastRank] + ": the sections are out of order";
      return false;
    }
    if (rank > lastRank) lastRank = rank;
    m_i = start;
    bool ok = true;
    if (name == "HEADER") ok = header(end);
    else if (name == "TABLES") ok = tables(end);
    else if (name == "BLOCKS") ok = blocks(end);
    else if (name == "ENTITIES") ok = entities(end);
    else if (name == "OBJECTS") ok = objects(end);
    else if (name == "CLASSES") {
      for (size_t k = start; k < end;) {
        size_t e = objectEnd(k);
        std::vector<oddb::RawGroup> raw;
        for (size_t j = k; j < e && j < end; ++j) raw.push_back({m_g[j].code, str(m_g[j]).utf8()});
        if (!raw.empty()) m_d->classesRaw.push_back(std::move(raw));
        k = e;
      }
    } else {
      std::vector<oddb::RawGroup> raw;
      for (size_t j = start; j < end; ++j) raw.push_back({m_g[j].code, std::string(m_g[j].ptr, m_g[j].len)});
      m_d->unknownSections.emplace_back(name, std::move(raw));
    }
    if (!ok) return false;
    m_i = end + 1;
  }
  if (!sawEof) {
    if (m_g.empty()) {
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

void Loader::finish() {
  ensureTables();
  if (m_d->nod.isNull() || !m_d->nod.isResident()) {
    OdDbDictionaryPtr nod = OdDbDictionary::createObject();
    m_d->nod = m_db->addOdDbObject(nod, OdDbObjectId());
  }
  m_d->modelSpace = oddbRecordByName(m_d->blockTable, ODDB_MODEL_SPACE);
  m_d->paperSpace = oddbRecordByName(m_d->blockTable, ODDB_PAPER_SPACE);
  m_d->initialized = true;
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

OdResult OdDbDatabase::readDxfText(const char* data, size_t size, OdDbAuditInfo* pAuditInfo) {
  clearDatabase(this);
  m_lastError.empty();
  if (!data || size == 0) {
    m_lastError = L"the file is empty";
    initialize();
    return eDxfReadAborted;
  }
  // The binary form opens with a 22-byte sentinel that ends in this.
  if (size >= 22 && std::memcmp(data + 8, "Binary DXF\r\n\x1a", 13) == 0) {
    m_lastError = L"binary DXF files are not read";
    initialize();
    return eUnsupportedFileFormat;
  }
  if (size >= 6 && std::memcmp(data, "AC10", 4) == 0 && data[4] >= '0' && data[4] <= '9') {
    m_lastError = L"the file holds DWG data, which is not read here; save it as DXF";
    initialize();
    return eUnsupportedFileFormat;
  }
  std::vector<DxfGroup> groups;
  std::string err;
  if (!oddb::parseDxfGroups(data, size, groups, err)) {
    m_lastError = OdString(err.c_str());
    initialize();
    return err.rfind("the file ends", 0) == 0 ? eDxfReadAborted : eInvalidGroupCode;
  }
  OdDbAuditInfo local;
  OdDbAuditInfo* info = pAuditInfo ? pAuditInfo : &local;
  Loader loader(this, groups, info);
  bool ok = false;
  try {
    ok = loader.run();
  } catch (const OdError& e) {
    loader.error = std::string("the drawing could not be read: ") + OdString(odResultName(e.code())).utf8();
  }
  if (!ok) {
    m_lastError = OdString(loader.error.c_str());
    clearDatabase(this);
    m_pImpl->loading = false;
    initialize();
    return loader.error.find("bad number") != std::string::npos || loader.error.find("bad integer") != std::string::npos
               ? eInvalidNumber
               : eDxfReadAborted;
  }
  m_originalVersion = loader.version;
  // References to objects the file does not hold, and other damage, are
  // repaired and reported.
  info->setFixErrors(true);
  auditDatabase(info);
  m_pImpl->loading = false;
  clearUndo();
  setDBMOD(0);
  return eOk;
}

OdResult OdDbDatabase::readFile(const OdString& fileName, OdDbAuditInfo* pAuditInfo) {
  std::ifstream in(fileName.utf8(), std::ios::binary);
  if (!in) {
    m_lastError = L"cannot open " + fileName;
    return eCantOpenFile;
  }
  std::string data;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    data.resize(size_t(size));
    in.read(&data[0], size);
    data.resize(size_t(in.gcount()));
  } else {
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  OdResult r = readDxfText(data.data(), data.size(), pAuditInfo);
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
};

bool r12Entity(const OdString& n) {
  static const wchar_t* names[] = {L"LINE", L"POINT", L"CIRCLE", L"ARC", L"TRACE", L"SOLID", L"TEXT", L"SHAPE",
                                   L"INSERT", L"ATTDEF", L"ATTRIB", L"POLYLINE", L"VERTEX", L"SEQEND", L"3DFACE",
                                   L"VIEWPORT", L"DIMENSION", L"BLOCK", L"ENDBLK"};
  for (auto* x : names)
    if (n == x) return true;
  return false;
}

class Writer {
 public:
  Writer(const OdDbDatabase* db, std::string& out, OdDb::DwgVersion v)
      : m_db(db), m_d(db->impl()), m_out(out), m_w(const_cast<OdDbDatabase*>(db), out, v), m_v(v),
        m_r12(v <= OdDb::vAC12) {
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
  void header();
  void classes();
  void polylineR12(const OdDbPolyline* lw);
  void tables();
  void blocks();
  void entities();
  void objects();
  void entity(const OdDbObjectId& id);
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
  m_w.wrHandle(5, OdDbHandle(m_d->handseed));
  m_seedLen = OdDbHandle(m_d->handseed).ascii().getLength();
  m_seedPos = m_out.size() - 1 - m_seedLen;
  endsec();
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

void Writer::entity(const OdDbObjectId& id) {
  OdDbObject* o = oddbRawObject(id);
  if (!o || id.isErased()) return;
  OdString name = o->dxfClassName();
  if (m_r12 && !r12Entity(name)) {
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
      for (const auto& e : ents) entity(e);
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
    for (const auto& e : ents) entity(e);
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
  if (m_seedLen > 0 && m_seedPos + m_seedLen <= m_out.size()) m_out.replace(m_seedPos, m_seedLen, seed);
}

}  // namespace

OdResult OdDbDatabase::writeDxfText(std::string& out, OdDb::DwgVersion version) const {
  out.clear();
  out.reserve(size_t(approxNumObjects()) * 300);
  if (version < OdDb::vAC12) version = OdDb::vAC12;
  if (version > OdDb::vAC32) version = OdDb::vAC32;
  // Records the writer names must be there; the seed stays above every
  // handle written.
  Writer w(this, out, version);
  try {
    w.run();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbDatabase::writeFile(const OdString& fileName, OdDb::SaveType, OdDb::DwgVersion version, bool) {
  if (fileName.isEmpty()) return eNoFileName;
  std::string data;
  OdResult r = writeDxfText(data, version);
  if (r != eOk) return r;
  // The old file stays until the new one is complete.
  std::string path = fileName.utf8();
  std::string tmp = path + ".tmp~";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return eFileAccessErr;
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return eFileWriteError;
    }
    done += size_t(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return eFileWriteError;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return eFileWriteError;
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
