#include "DbMemoryFiler.h"

#include <cstring>

#include "DbIdMapping.h"
#include "DbObject.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeScale3d.h"
#include "resbuf.h"

bool OdDbDxfItem::operator==(const OdDbDxfItem& o) const {
  return code == o.code && kind == o.kind && i == o.i && d[0] == o.d[0] && d[1] == o.d[1] && d[2] == o.d[2] &&
         s == o.s && id == o.id && bin == o.bin;
}

OdDbDxfItem::Kind oddbDxfItemKind(int code) {
  switch (oddbGroupCodeToType(code)) {
    case OdDb::kDwgReal: return OdDbDxfItem::kReal;
    case OdDb::kDwg3Real: return OdDbDxfItem::kPoint;
    case OdDb::kDwgInt8: case OdDb::kDwgInt16: case OdDb::kDwgInt32: case OdDb::kDwgInt64: return OdDbDxfItem::kInt;
    case OdDb::kDwgText: return OdDbDxfItem::kString;
    case OdDb::kDwgBChunk: return OdDbDxfItem::kBinary;
    case OdDb::kDwgHandle: return OdDbDxfItem::kHandle;
    case OdDb::kDwgHardOwnershipId: case OdDb::kDwgSoftOwnershipId: case OdDb::kDwgHardPointerId:
    case OdDb::kDwgSoftPointerId: return OdDbDxfItem::kId;
    default: return OdDbDxfItem::kString;
  }
}

void OdDbMemoryFiler::seek(OdInt64 offset, OdDb::FilerSeekType type) {
  if (type == OdDb::kSeekFromStart) m_pos = size_t(offset < 0 ? 0 : offset);
  else if (type == OdDb::kSeekFromEnd) m_pos = m_items.size();
  else m_pos = size_t(OdInt64(m_pos) + offset);
  if (m_pos > m_items.size()) m_pos = m_items.size();
  m_cur = size_t(-1);
}

bool OdDbMemoryFiler::atEOF() {
  if (m_pos >= m_items.size()) return true;
  int c = m_items[m_pos].code;
  return c == 0 || c == 100 || c == 1001 || c == -3;
}

bool OdDbMemoryFiler::atExtendedData() {
  if (m_pos >= m_items.size()) return false;
  if (m_items[m_pos].code == -3) { m_cur = m_pos++; return true; }
  return m_items[m_pos].code == 1001;
}

bool OdDbMemoryFiler::atSubclassData(const OdString& name) {
  if (m_pos >= m_items.size()) return false;
  const OdDbDxfItem& it = m_items[m_pos];
  if (it.code != 100 || it.s.compareNoCase(name.c_str()) != 0) return false;
  m_cur = m_pos++;
  return true;
}

int OdDbMemoryFiler::nextItem() {
  if (m_pos >= m_items.size()) { m_cur = size_t(-1); return -9999; }
  m_cur = m_pos++;
  return m_items[m_cur].code;
}

resbuf* OdDbMemoryFiler::readResBuf() { return nullptr; }

void OdDbMemoryFiler::rdString(OdString& value) {
  const OdDbDxfItem& it = cur();
  if (it.kind == OdDbDxfItem::kString) value = it.s;
  else if (it.kind == OdDbDxfItem::kHandle) value = OdDbHandle(OdUInt64(it.i)).ascii();
  else value.empty();
}

OdDbHandle OdDbMemoryFiler::rdHandle() {
  const OdDbDxfItem& it = cur();
  if (it.kind == OdDbDxfItem::kHandle) return OdDbHandle(OdUInt64(it.i));
  if (it.kind == OdDbDxfItem::kId) return it.id.getHandle();
  if (it.kind == OdDbDxfItem::kString) { OdDbHandle h; OdDbHandle::parse(it.s.c_str(), h); return h; }
  return OdDbHandle();
}

OdDbObjectId OdDbMemoryFiler::rdObjectId() {
  const OdDbDxfItem& it = cur();
  OdDbObjectId id = it.kind == OdDbDxfItem::kId ? it.id : OdDbObjectId();
  if (m_pMap && !id.isNull()) {
    OdDbIdPair pair(id);
    if (m_pMap->compute(pair) && !pair.value().isNull()) return pair.value();
    // A reference outside what is copied: kept within one database,
    // dropped when copying into another.
    if (id.database() != m_pMap->destDb()) return OdDbObjectId();
  }
  return id;
}

void OdDbMemoryFiler::rdPoint2d(OdGePoint2d& v) { v.set(cur().d[0], cur().d[1]); }
void OdDbMemoryFiler::rdVector2d(OdGeVector2d& v) { v.set(cur().d[0], cur().d[1]); }
void OdDbMemoryFiler::rdPoint3d(OdGePoint3d& v) { v.set(cur().d[0], cur().d[1], cur().d[2]); }
void OdDbMemoryFiler::rdVector3d(OdGeVector3d& v) { v.set(cur().d[0], cur().d[1], cur().d[2]); }
void OdDbMemoryFiler::rdScale3d(OdGeScale3d& v) { v.set(cur().d[0], cur().d[1], cur().d[2]); }
void OdDbMemoryFiler::rdBinaryChunk(OdBinaryData& v) {
  v.clear();
  for (OdUInt8 b : cur().bin) v.push_back(b);
}

OdResult OdDbMemoryFiler::writeBChunk(int c, const OdUInt8* p, OdUInt32 n) {
  OdDbDxfItem it;
  it.code = c;
  it.kind = OdDbDxfItem::kBinary;
  if (p && n) it.bin.assign(p, p + n);
  m_items.push_back(std::move(it));
  return eOk;
}
OdResult OdDbMemoryFiler::writePoint2d(int c, const OdGePoint2d& v, int) { m_items.push_back(OdDbDxfItem::point(c, v.x, v.y, 0)); return eOk; }
OdResult OdDbMemoryFiler::writePoint3d(int c, const OdGePoint3d& v, int) { m_items.push_back(OdDbDxfItem::point(c, v.x, v.y, v.z)); return eOk; }
OdResult OdDbMemoryFiler::writeVector2d(int c, const OdGeVector2d& v, int) { m_items.push_back(OdDbDxfItem::point(c, v.x, v.y, 0)); return eOk; }
OdResult OdDbMemoryFiler::writeVector3d(int c, const OdGeVector3d& v, int) { m_items.push_back(OdDbDxfItem::point(c, v.x, v.y, v.z)); return eOk; }
OdResult OdDbMemoryFiler::writeScale3d(int c, const OdGeScale3d& v, int) { m_items.push_back(OdDbDxfItem::point(c, v.sx, v.sy, v.sz)); return eOk; }

void oddbFileOut(const OdDbObject* pObj, OdDbDxfItemArray& items, OdDb::FilerType type) {
  items.clear();
  OdDbMemoryFiler filer(pObj->database(), type, items);
  pObj->dxfOutFields(&filer);
  pObj->dxfOutXData(&filer, true, nullptr);
}

OdResult oddbFileIn(OdDbObject* pObj, const OdDbDxfItemArray& items, OdDb::FilerType type, OdDbIdMapping* pMap) {
  OdDbMemoryFiler filer(pMap && pMap->destDb() ? pMap->destDb() : pObj->database(), type,
                        const_cast<OdDbDxfItemArray&>(items), pMap);
  OdResult res = pObj->dxfInFields(&filer);
  if (res != eOk) return res;
  while (!filer.atEndOfObject() && !filer.atExtendedData()) filer.nextItem();
  return pObj->dxfInXData(&filer);
}
