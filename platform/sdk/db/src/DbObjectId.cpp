#include "DbObjectId.h"

#include <cwctype>

#include "DbImpl.h"
#include "DbObject.h"

// ---- handles -------------------------------------------------------------

OdDbHandle& OdDbHandle::operator=(const OdString& hex) {
  OdDbHandle h;
  m_value = parse(hex.c_str(), h) ? h.m_value : 0;
  return *this;
}

OdString OdDbHandle::ascii() const {
  OdChar buf[20];
  getIntoAsciiBuffer(buf);
  return OdString(buf);
}

void OdDbHandle::getIntoAsciiBuffer(OdChar* pBuf) const {
  char tmp[20];
  getIntoAsciiBuffer(tmp);
  int i = 0;
  for (; tmp[i]; ++i) pBuf[i] = OdChar(tmp[i]);
  pBuf[i] = 0;
}

void OdDbHandle::getIntoAsciiBuffer(char* pBuf) const {
  static const char digits[] = "0123456789ABCDEF";
  char tmp[17];
  int n = 0;
  OdUInt64 v = m_value;
  do {
    tmp[n++] = digits[v & 15];
    v >>= 4;
  } while (v);
  for (int i = 0; i < n; ++i) pBuf[i] = tmp[n - 1 - i];
  pBuf[n] = 0;
}

template <class C>
static bool parseHex(const C* text, size_t len, OdDbHandle& out) {
  if (!text) return false;
  // Blanks around the number are tolerated.
  size_t b = 0, e = len;
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r')) --e;
  if (b == e || e - b > 16) return false;
  OdUInt64 v = 0;
  for (size_t i = b; i < e; ++i) {
    C c = text[i];
    int d;
    if (c >= '0' && c <= '9') d = int(c - '0');
    else if (c >= 'a' && c <= 'f') d = int(c - 'a') + 10;
    else if (c >= 'A' && c <= 'F') d = int(c - 'A') + 10;
    else return false;
    v = (v << 4) | OdUInt64(d);
  }
  out = OdDbHandle(v);
  return true;
}

bool OdDbHandle::parse(const OdChar* text, OdDbHandle& out) {
  if (!text) return false;
  size_t len = 0;
  while (text[len]) ++len;
  return parseHex(text, len, out);
}

bool OdDbHandle::parse(const char* text, size_t len, OdDbHandle& out) { return parseHex(text, len, out); }

// ---- id table ------------------------------------------------------------

namespace oddb {
OdDbStub* IdTable::s_chunks[IdTable::kMaxChunks] = {};
OdUInt32 IdTable::s_count = 1;  // slot 0 is never used
std::vector<OdUInt32> IdTable::s_free;
std::mutex IdTable::s_mutex;

OdUInt32 IdTable::allocate(OdDbDatabase* db, OdUInt64 handle) {
  std::lock_guard<std::mutex> lock(s_mutex);
  OdUInt32 index;
  if (!s_free.empty()) {
    index = s_free.back();
    s_free.pop_back();
  } else {
    if (s_count >= kSlots) throw OdError(eOutOfMemory);
    index = s_count;
    OdUInt32 chunk = index >> kChunkBits;
    if (!s_chunks[chunk]) s_chunks[chunk] = new OdDbStub[kChunkSize];
    ++s_count;
  }
  OdDbStub* s = &s_chunks[index >> kChunkBits][index & kChunkMask];
  s->db = db;
  s->obj = nullptr;
  s->handle = handle;
  s->erased = false;
  return rawOf(index, s->gen);
}

void IdTable::free(OdUInt32 raw) {
  std::lock_guard<std::mutex> lock(s_mutex);
  OdDbStub* s = lookup(raw);
  if (!s) return;
  const OdUInt32 index = (raw & 0x80000000u) ? kLowSlots + (raw & 0x0FFFFFFFu) : raw & 0xFFFFFFu;
  s->db = nullptr;
  s->obj = nullptr;
  s->handle = 0;
  s->erased = false;
  // The next generation, within what the slot's ids hold.
  const OdUInt8 maxGen = index < kLowSlots ? 127 : 7;
  s->gen = OdUInt8(s->gen >= maxGen ? 1 : s->gen + 1);
  s_free.push_back(index);
}

std::wstring upperKey(const OdString& s) {
  std::wstring k(s.c_str(), size_t(s.getLength()));
  for (auto& c : k) c = odToUpper(c);
  return k;
}
}  // namespace oddb

// ---- ids -----------------------------------------------------------------

const OdDbObjectId OdDbObjectId::kNull;

bool OdDbObjectId::isValid() const { return oddb::stubOf(*this) != nullptr; }

bool OdDbObjectId::isResident() const {
  OdDbStub* s = oddb::stubOf(*this);
  return s && s->obj;
}

bool OdDbObjectId::isErased() const {
  OdDbStub* s = oddb::stubOf(*this);
  return s && s->erased;
}

OdDbDatabase* OdDbObjectId::database() const {
  OdDbStub* s = oddb::stubOf(*this);
  return s ? s->db : nullptr;
}

OdDbHandle OdDbObjectId::getHandle() const {
  OdDbStub* s = oddb::stubOf(*this);
  return s ? OdDbHandle(s->handle) : OdDbHandle();
}

const OdDbHandle& OdDbObjectId::handle() const {
  thread_local OdDbHandle h;
  h = getHandle();
  return h;
}

OdRxClass* OdDbObjectId::objectClass() const {
  OdDbStub* s = oddb::stubOf(*this);
  return (s && s->obj) ? s->obj->isA() : nullptr;
}

OdDbObjectId& OdDbObjectId::setFromOldId(OdInt32 oldId) {
  m_id = oddb::IdTable::lookup(OdUInt32(oldId)) ? OdUInt32(oldId) : 0;
  return *this;
}

OdResult OdDbObjectId::openObject(OdDbObjectPtr& pObj, OdDb::OpenMode openMode, bool openErasedOne) const {
  return oddbOpenObject(pObj, *this, openMode, openErasedOne);
}

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode openMode, bool openErasedOne) const {
  OdDbObjectPtr p;
  oddbOpenObject(p, *this, openMode, openErasedOne);
  return p;
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode openMode, bool openErasedOne) const {
  OdDbObjectPtr p;
  OdResult res = oddbOpenObject(p, *this, openMode, openErasedOne);
  if (res != eOk) throw OdError(res);
  return p;
}

// An entity name carries the raw id and the serial number of its
// database; a name whose words do not agree with the table is refused.
OdResult oddbGetAdsName(ads_name& objName, const OdDbObjectId& objId) {
  objName[0] = objName[1] = 0;
  OdDbStub* s = oddb::stubOf(objId);
  if (!s) return objId.isNull() ? eNullObjectId : eInvalidInput;
  objName[0] = OdInt32(objId.rawValue());
  objName[1] = OdInt32(s->db->impl()->serial);
  return eOk;
}

OdResult oddbGetObjectId(OdDbObjectId& objId, const ads_name objName) {
  objId = OdDbObjectId();
  if (!objName || objName[0] == 0 || objName[1] == 0) return eInvalidAdsName;
  OdDbStub* s = oddb::IdTable::lookup(OdUInt32(objName[0]));
  if (!s || OdInt32(s->db->impl()->serial) != objName[1]) return eInvalidAdsName;
  objId = OdDbObjectId::fromRaw(OdUInt32(objName[0]));
  return eOk;
}
