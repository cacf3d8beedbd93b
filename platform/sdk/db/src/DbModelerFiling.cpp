// The modeller data of regions, 3D solids and bodies in drawing files: SAT
// lines in groups 1 and 3 for the releases 2000 to 2010, SAB in the
// ACDSDATA section from release 2013, nothing in release 12.
#include "DbModelerData.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbObjectIterator.h"
#include "DbRegion.h"

// ---- the data and its forms ----------------------------------------------------------

namespace {

// SAT text lines from groups 1 (a line) and 3 (its continuation).
std::vector<std::string> decodeGroups(const std::vector<std::pair<int, std::string>>& groups) {
  std::vector<std::string> lines;
  for (const auto& g : groups) {
    if (g.first == 1 || lines.empty()) lines.push_back(odmdDecodeSatLine(g.second));
    else lines.back() += odmdDecodeSatLine(g.second);
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) {
    t += l;
    t += '\n';
  }
  return t;
}

// Binary data of our own bodies follows the layout other programs write
// from release 2013: a header record and version 218.
void toBinaryLayout(OdMdAcisData& d) {
  d.version = 21800;
  d.flags = 12;
  d.acisVersion = "ACIS 218.00 NT";
  d.binarySignature = "ACIS BinaryFile";
  for (OdMdAcisRecord& r : d.records)
    for (OdMdAcisToken& t : r.tokens)
      if (t.kind == OdMdAcisToken::kPointer && t.i >= 0) ++t.i;
  OdMdAcisRecord head;
  head.type = "asmheader";
  head.tokens.push_back(OdMdAcisToken::pointer(-1));
  head.tokens.push_back(OdMdAcisToken::integer(-1));
  head.tokens.push_back(OdMdAcisToken::string("208.0.4.7009"));
  d.records.insert(d.records.begin(), head);
  d.numBodies += 1;
}

}  // namespace

void OdDbModelerData::encodeSatGroups(const std::vector<std::string>& lines,
                                      std::vector<std::pair<int, std::string>>& groups) {
  groups.clear();
  for (const std::string& line : lines) {
    std::string coded = odmdEncodeSatLine(line);
    // A group value holds at most 255 characters; the rest follows in
    // groups 3. A caret and the blank after it stay together.
    size_t p = 0;
    bool first = true;
    do {
      size_t n = std::min<size_t>(255, coded.size() - p);
      if (n == 255 && p + n < coded.size() && coded[p + n - 1] == '^') --n;
      groups.emplace_back(first ? 1 : 3, coded.substr(p, n));
      p += n;
      first = false;
    } while (p < coded.size());
  }
}

void OdDbModelerData::clear() {
  source = kNone;
  satGroups.clear();
  sab.clear();
  dsRecord.clear();
  dsHandle.clear();
  dsOrder = -1;
  m_body = OdMdBody();
  m_mapped = true;
  m_complete = true;
}

void OdDbModelerData::setBody(const OdMdBody& b) {
  satGroups.clear();
  sab.clear();
  dsRecord.clear();
  dsHandle.clear();
  dsOrder = -1;
  m_body = b;
  m_mapped = true;
  m_complete = true;
  source = b.isNull() ? kNone : kBody;
}

OdResult OdDbModelerData::acisData(OdMdAcisData& data, bool forBinary) const {
  switch (source) {
    case kNone: return eNullObjectPointer;
    case kSat: return odmdReadSat(joinLines(decodeGroups(satGroups)), data);
    case kSab: return odmdReadSab(sab.data(), sab.size(), data);
    case kBody: {
      OdResult r = odmdAcisFromBodies({m_body}, data);
      if (r == eOk && forBinary) toBinaryLayout(data);
      return r;
    }
  }
  return eInvalidInput;
}

const OdMdBody& OdDbModelerData::body() const {
  if (!m_mapped) {
    m_mapped = true;
    m_complete = false;
    OdMdAcisData d;
    if (acisData(d, false) == eOk) {
      std::vector<OdMdBody> bodies;
      bool complete = false;
      if (odmdBodiesFromAcis(d, kind, bodies, complete) == eOk && !bodies.empty()) {
        m_body = bodies[0];
        m_complete = complete && bodies.size() == 1;
      }
    }
  }
  return m_body;
}

bool OdDbModelerData::complete() const {
  body();
  return m_complete;
}

OdResult OdDbModelerData::satLines(std::vector<std::string>& lines) const {
  lines.clear();
  if (source == kSat) {
    lines = decodeGroups(satGroups);
    return eOk;
  }
  OdMdAcisData d;
  OdResult r = acisData(d, false);
  if (r != eOk) return r;
  lines = odmdWriteSat(d);
  return eOk;
}

OdResult OdDbModelerData::sabBytes(std::vector<std::uint8_t>& bytes) const {
  bytes.clear();
  if (source == kSab) {
    bytes = sab;
    return eOk;
  }
  OdMdAcisData d;
  OdResult r = acisData(d, true);
  if (r != eOk) return r;
  bytes = odmdWriteSab(d);
  return eOk;
}

// ---- the ACDSDATA section ----------------------------------------------------------------

namespace {

typedef std::vector<oddb::RawGroup> Groups;

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// The section as blocks: what comes before the first object, then one
// block per object (ACDSSCHEMA, ACDSRECORD), each starting with its 0
// group.
std::vector<Groups> blocksOf(const Groups& section) {
  std::vector<Groups> blocks(1);
  for (const oddb::RawGroup& g : section) {
    if (g.code == 0) blocks.emplace_back();
    blocks.back().push_back(g);
  }
  return blocks;
}

// The handle and SAB data of a record holding modeller data.
bool asmRecord(const Groups& block, std::string& handle, std::vector<std::uint8_t>& data) {
  if (block.empty() || trimmed(block[0].value) != "ACDSRECORD") return false;
  std::string part;
  bool hasAsm = false;
  long size = -1;
  handle.clear();
  data.clear();
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (const oddb::RawGroup& g : block) {
    if (g.code == 2) {
      part = trimmed(g.value);
      if (part == "ASM_Data") hasAsm = true;
    } else if (part == "AcDbDs::ID" && g.code == 320) {
      handle = trimmed(g.value);
    } else if (part == "ASM_Data" && g.code == 94) {
      size = std::atol(trimmed(g.value).c_str());
    } else if (part == "ASM_Data" && g.code == 310) {
      std::string v = trimmed(g.value);
      for (size_t i = 0; i + 1 < v.size(); i += 2) {
        int a = hex(v[i]), b = hex(v[i + 1]);
        if (a < 0 || b < 0) break;
        data.push_back(std::uint8_t(a * 16 + b));
      }
    }
  }
  if (!hasAsm || handle.empty()) return false;
  if (size >= 0 && size_t(size) < data.size()) data.resize(size_t(size));
  return true;
}

// The schemas every section of release 2013 starts with: thumbnails and
// the modeller data, then the attribute schemas they use.
const oddb::RawGroup kDefaultHead[] = {
    {70, "2"}, {71, "2"},
    {0, "ACDSSCHEMA"}, {90, "0"}, {1, "AcDb_Thumbnail_Schema"}, {2, "AcDbDs::ID"}, {280, "10"}, {91, "8"},
    {2, "Thumbnail_Data"}, {280, "15"}, {91, "0"},
    {101, "ACDSRECORD"}, {95, "0"}, {90, "2"}, {2, "AcDbDs::TreatedAsObjectData"}, {280, "1"}, {291, "1"},
    {101, "ACDSRECORD"}, {95, "0"}, {90, "3"}, {2, "AcDbDs::Legacy"}, {280, "1"}, {291, "1"},
    {101, "ACDSRECORD"}, {1, "AcDbDs::ID"}, {90, "4"}, {2, "AcDs:Indexable"}, {280, "1"}, {291, "1"},
    {101, "ACDSRECORD"}, {1, "AcDbDs::ID"}, {90, "5"}, {2, "AcDbDs::HandleAttribute"}, {280, "7"}, {282, "1"},
    {0, "ACDSSCHEMA"}, {90, "1"}, {1, "AcDb3DSolid_ASM_Data"}, {2, "AcDbDs::ID"}, {280, "10"}, {91, "8"},
    {2, "ASM_Data"}, {280, "15"}, {91, "0"},
    {101, "ACDSRECORD"}, {95, "1"}, {90, "2"}, {2, "AcDbDs::TreatedAsObjectData"}, {280, "1"}, {291, "1"},
    {101, "ACDSRECORD"}, {95, "1"}, {90, "3"}, {2, "AcDbDs::Legacy"}, {280, "1"}, {291, "1"},
    {101, "ACDSRECORD"}, {1, "AcDbDs::ID"}, {90, "4"}, {2, "AcDs:Indexable"}, {280, "1"}, {291, "1"},
    {101, "ACDSRECORD"}, {1, "AcDbDs::ID"}, {90, "5"}, {2, "AcDbDs::HandleAttribute"}, {280, "7"}, {282, "1"},
    {0, "ACDSSCHEMA"}, {90, "2"}, {1, "AcDbDs::TreatedAsObjectDataSchema"}, {2, "AcDbDs::TreatedAsObjectData"},
    {280, "1"}, {91, "0"},
    {0, "ACDSSCHEMA"}, {90, "3"}, {1, "AcDbDs::LegacySchema"}, {2, "AcDbDs::Legacy"}, {280, "1"}, {91, "0"},
    {0, "ACDSSCHEMA"}, {90, "4"}, {1, "AcDbDs::IndexedPropertySchema"}, {2, "AcDs:Indexable"}, {280, "1"},
    {91, "0"},
    {0, "ACDSSCHEMA"}, {90, "5"}, {1, "AcDbDs::HandleAttributeSchema"}, {2, "AcDbDs::HandleAttribute"},
    {280, "7"}, {91, "1"}, {284, "1"},
};

// The number of the modeller data schema among the schemas.
std::string asmSchemaNumber(const std::vector<Groups>& blocks) {
  for (const Groups& b : blocks) {
    if (b.empty() || trimmed(b[0].value) != "ACDSSCHEMA") continue;
    std::string number, name;
    for (const oddb::RawGroup& g : b) {
      if (g.code == 90 && number.empty()) number = trimmed(g.value);
      if (g.code == 1 && name.empty()) name = trimmed(g.value);
    }
    if (name == "AcDb3DSolid_ASM_Data") return number;
  }
  return "1";
}

void entitiesOf(const OdDbDatabase* db, std::vector<OdDbModelerGeometryEntity*>& out) {
  OdDbObjectId btId = db->getBlockTableId();
  OdDbBlockTable* bt = oddbRaw<OdDbBlockTable>(btId);
  if (!bt) return;
  for (OdDbSymbolTableIteratorPtr it = bt->newIterator(); !it->done(); it->step()) {
    OdDbBlockTableRecord* btr = oddbRaw<OdDbBlockTableRecord>(it->getRecordId());
    if (!btr) continue;
    for (OdDbObjectIteratorPtr e = btr->newIterator(); !e->done(); e->step()) {
      OdDbModelerGeometryEntity* m = oddbRaw<OdDbModelerGeometryEntity>(e->objectId());
      if (m && !m->isErased() && m->modelerData().source != OdDbModelerData::kNone) out.push_back(m);
    }
  }
}

std::string toHex(const std::uint8_t* p, size_t n) {
  static const char* digits = "0123456789ABCDEF";
  std::string s(n * 2, '0');
  for (size_t i = 0; i < n; ++i) {
    s[2 * i] = digits[p[i] >> 4];
    s[2 * i + 1] = digits[p[i] & 15];
  }
  return s;
}

}  // namespace

void oddbModelerReadDsData(OdDbDatabase* pDb, const std::vector<oddb::RawGroup>& section) {
  if (!pDb) return;
  std::vector<Groups> blocks = blocksOf(section);
  int order = 0;
  for (const Groups& b : blocks) {
    std::string handle;
    std::vector<std::uint8_t> data;
    if (!asmRecord(b, handle, data)) continue;
    OdDbObjectId id = pDb->getOdDbObjectId(OdDbHandle(OdString(handle.c_str())));
    OdDbModelerGeometryEntity* e = oddbRaw<OdDbModelerGeometryEntity>(id);
    if (!e) continue;
    OdDbModelerData& md = e->modelerData();
    md.clear();
    if (!data.empty()) md.source = OdDbModelerData::kSab;
    md.sab = data;
    for (const oddb::RawGroup& g : b) md.dsRecord.emplace_back(g.code, g.value);
    md.dsHandle = handle;
    md.dsOrder = order++;
    // The body maps from the data when asked.
    md.remap();
  }
}

bool oddbModelerWriteDsData(const OdDbDatabase* pDb, OdDb::DwgVersion version,
                            const std::vector<oddb::RawGroup>* asRead, std::vector<oddb::RawGroup>& out) {
  out.clear();
  if (!pDb || version < OdDb::vAC27) return false;
  std::vector<OdDbModelerGeometryEntity*> ents;
  entitiesOf(pDb, ents);
  if (ents.empty() && !asRead) return false;
  std::vector<Groups> blocks;
  if (asRead) {
    blocks = blocksOf(*asRead);
    // Everything but the modeller records stays as read.
    for (const Groups& b : blocks) {
      std::string h;
      std::vector<std::uint8_t> d;
      if (asmRecord(b, h, d)) continue;
      out.insert(out.end(), b.begin(), b.end());
    }
  } else {
    out.assign(std::begin(kDefaultHead), std::end(kDefaultHead));
    blocks = blocksOf(out);
  }
  std::string schema = asmSchemaNumber(blocks);
  // Records read keep their order; new ones follow by handle.
  std::stable_sort(ents.begin(), ents.end(), [](OdDbModelerGeometryEntity* a, OdDbModelerGeometryEntity* b) {
    int oa = a->modelerData().dsOrder, ob = b->modelerData().dsOrder;
    if ((oa >= 0) != (ob >= 0)) return oa >= 0;
    if (oa >= 0) return oa < ob;
    return a->objectId().getHandle().value() < b->objectId().getHandle().value();
  });
  for (OdDbModelerGeometryEntity* e : ents) {
    const OdDbModelerData& md = e->modelerData();
    std::string handle = e->objectId().getHandle().ascii().utf8();
    if (md.source == OdDbModelerData::kSab && !md.dsRecord.empty() && md.dsHandle == handle) {
      for (const auto& g : md.dsRecord) out.push_back({g.first, g.second});
      continue;
    }
    std::vector<std::uint8_t> sab;
    if (md.sabBytes(sab) != eOk || sab.empty()) continue;
    out.push_back({0, "ACDSRECORD"});
    out.push_back({90, schema});
    out.push_back({2, "AcDbDs::ID"});
    out.push_back({280, "10"});
    out.push_back({320, handle});
    out.push_back({2, "ASM_Data"});
    out.push_back({280, "15"});
    out.push_back({94, std::to_string(sab.size())});
    for (size_t p = 0; p < sab.size(); p += 127) out.push_back({310, toHex(sab.data() + p, std::min<size_t>(127, sab.size() - p))});
  }
  return true;
}

std::string oddbNewModelerGuid() {
  std::random_device rd;
  std::mt19937_64 gen((std::uint64_t(rd()) << 32) ^ rd());
  std::uint64_t a = gen(), b = gen();
  char buf[48];
  std::snprintf(buf, sizeof(buf), "{%08x-%04x-%04x-%04x-%012llx}", unsigned(a >> 32), unsigned((a >> 16) & 0xFFFF),
                unsigned(a & 0xFFFF), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return buf;
}
