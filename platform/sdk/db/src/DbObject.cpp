#include "DbObject.h"

#include <algorithm>

#include "DbAudit.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbIdMapping.h"
#include "DbImpl.h"
#include "DbMemoryFiler.h"
#include "DbRegAppTable.h"
#include "GePoint3d.h"
#include "resbuf.h"

ODDB_NO_CONS_DEFINE(OdDbObjectReactor, OdRxObject)
ODDB_NO_CONS_DEFINE(OdDbObject, OdGiDrawable)

struct OdDbObject::XDataStore {
  struct App {
    OdString name;
    OdDbDxfItemArray items;
  };
  std::vector<App> apps;
  App* find(const OdString& name) {
    for (auto& a : apps)
      if (a.name.compareNoCase(name.c_str()) == 0) return &a;
    return nullptr;
  }
};

bool oddbIsLayerLocked(const OdDbObjectId& layerId);

namespace {
// An entity on a locked layer is not changed. An erased one may still be
// opened for write: restoring it is how it comes back.
bool refusedByLockedLayer(const OdDbObject* o) {
  return o->isKindOf(OdDbEntity::desc()) && !o->isErased() &&
         oddbIsLayerLocked(static_cast<const OdDbEntity*>(o)->layerId());
}

// Marks an object as telling its reactors of a change, for as long as it
// does (also when a reactor throws).
struct NotifyingScope {
  OdUInt32& flags;
  OdUInt32 bit;
  NotifyingScope(OdUInt32& f, OdUInt32 b) : flags(f), bit(b) { flags |= bit; }
  ~NotifyingScope() { flags &= ~bit; }
};
}  // namespace

OdDbObject::OdDbObject() = default;

OdDbObject::~OdDbObject() { delete m_pXData; }

void OdDbObject::addRef() { ++m_nRefs; }

void OdDbObject::release() {
  if (--m_nRefs == 0) {
    delete this;
    return;
  }
  if (m_nRefs == 1 && m_openMode != OdDb::kNotOpen && !m_id.isNull() && oddb::stubOf(m_id)) {
    OdDbObjectInternals::onClose(this);
  }
}

OdDbDatabase* OdDbObject::database() const { return m_id.database(); }

OdDbHandle OdDbObject::getDbHandle() const { return m_id.getHandle(); }

void OdDbObject::setOwnerId(OdDbObjectId ownerId) {
  assertWriteEnabled();
  m_ownerId = ownerId;
}

bool OdDbObject::isReadEnabled() const { return m_openMode != OdDb::kNotOpen || m_id.isNull(); }

bool OdDbObject::isWriteEnabled() const { return m_openMode == OdDb::kForWrite || m_id.isNull(); }

bool OdDbObject::isErased() const {
  OdDbStub* s = oddb::stubOf(m_id);
  return s && s->erased;
}

void OdDbObject::assertReadEnabled() const {}

void OdDbObject::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (!isWriteEnabled()) throw OdError(eNotOpenForWrite);
  if (!m_id.isNull()) {
    OdDbStub* s = oddb::stubOf(m_id);
    if (s && s->obj == this) {
      oddbGeometryChanged(s);
      if (autoUndo) s->db->impl()->captureUndo(this);
    }
  }
  if (recordModified) m_flags |= kModified;
}

void OdDbObject::assertNotifyEnabled() const {
  if (m_openMode == OdDb::kNotOpen && !m_id.isNull()) throw OdError(eNotOpenForRead);
}

OdResult OdDbObject::upgradeOpen() {
  if (m_openMode == OdDb::kForWrite || m_id.isNull()) return eOk;
  if (m_openMode == OdDb::kNotOpen) return eNotOpenForRead;
  if (refusedByLockedLayer(this)) return eOnLockedLayer;
  OdDbObjectInternals::onOpen(this, OdDb::kForWrite);
  return eOk;
}

OdResult OdDbObject::downgradeOpen() {
  if (m_openMode != OdDb::kForWrite || m_id.isNull()) return eOk;
  if ((m_flags & (kModified | kModifiedXData)) && !(m_flags & kNotifying)) {
    OdDbStub* s = oddb::stubOf(m_id);
    if (s) {
      // Reactors see the object as modified while they are told of it.
      NotifyingScope telling(m_flags, kNotifying);
      s->db->impl()->fireModified(this);
    }
    m_flags &= ~(kModified | kModifiedXData);
  }
  m_openMode = OdDb::kForRead;
  return eOk;
}

OdResult OdDbObject::upgradeFromNotify(bool& wasWritable) {
  wasWritable = m_openMode == OdDb::kForWrite;
  if (!wasWritable) m_openMode = OdDb::kForWrite;
  return eOk;
}

OdResult OdDbObject::downgradeToNotify(bool wasWritable) {
  if (!wasWritable) m_openMode = OdDb::kForNotify;
  return eOk;
}

void OdDbObject::close() {
  if (m_id.isNull() || m_openMode == OdDb::kNotOpen) return;
  OdDbObjectInternals::onClose(this);
}

void OdDbObjectInternals::onOpen(OdDbObject* o, OdDb::OpenMode mode) {
  OdDb::OpenMode cur = o->m_openMode;
  if (cur == OdDb::kNotOpen || (mode == OdDb::kForWrite && cur != OdDb::kForWrite)) o->m_openMode = mode;
  ++o->m_openCount;
  if (mode == OdDb::kForWrite) {
    std::vector<OdDbObjectReactor*> rs = o->m_transReactors;
    for (auto* r : rs) r->openedForModify(o);
    oddbTellWatchersOpened(o);
    OdDbStub* s = oddb::stubOf(o->m_id);
    if (s) {
      for (auto* r : std::vector<OdDbDatabaseReactor*>(s->db->impl()->reactors)) r->objectOpenedForModify(s->db, o);
    }
  }
}

void OdDbObjectInternals::onClose(OdDbObject* o) {
  ++o->m_nRefs;  // notifications may drop other references
  // The object's own work at close (while it is still open).
  o->subClose();
  bool wasWrite = o->m_openMode == OdDb::kForWrite;
  bool changed = (o->m_flags & (OdDbObject::kModified | OdDbObject::kModifiedXData)) != 0;
  bool isNew = (o->m_flags & OdDbObject::kNew) != 0;
  // A reactor that opened the object again while it is being told of its
  // change closes it here: the outer close finishes the notification.
  const bool nested = (o->m_flags & OdDbObject::kNotifying) != 0;
  o->m_openMode = OdDb::kNotOpen;
  o->m_openCount = 0;
  OdDbStub* s = oddb::stubOf(o->m_id);
  if (!nested) {
    if (wasWrite && s && (changed || isNew)) {
      s->db->incDBMOD();
      if (!isNew) {
        // Reactors see the object as modified while they are told of it;
        // the state is cleared after.
        NotifyingScope telling(o->m_flags, OdDbObject::kNotifying);
        s->db->impl()->fireModified(o);
      }
    }
    o->m_flags &= ~(OdDbObject::kModified | OdDbObject::kModifiedXData | OdDbObject::kNew | OdDbObject::kEraseToggled);
  }
  std::vector<OdDbObjectReactor*> rs = o->m_transReactors;
  for (auto* r : rs) r->objectClosed(o->m_id);
  // Drop the guard reference without running the close check again.
  if (--o->m_nRefs == 0) delete o;
}

OdResult oddbOpenObject(OdDbObjectPtr& pObj, const OdDbObjectId& id, OdDb::OpenMode mode, bool openErased) {
  pObj = nullptr;
  if (id.isNull()) return eNullObjectId;
  OdDbStub* s = oddb::stubOf(id);
  if (!s) return eInvalidInput;
  if (!s->obj) return eKeyNotFound;
  if (s->erased && !openErased) return eWasErased;
  OdDbObject* o = s->obj;
  if (mode == OdDb::kForWrite && refusedByLockedLayer(o)) return eOnLockedLayer;
  OdDbObjectInternals::onOpen(o, mode);
  // The pointer takes a reference without running the close check.
  o->addRef();
  pObj.attach(o);
  return eOk;
}

// ---- erasing ---------------------------------------------------------------

OdResult OdDbObject::erase(bool eraseIt) {
  OdDbStub* s = oddb::stubOf(m_id);
  if (!s) return m_id.isNull() ? eNotInDatabase : eInvalidInput;
  if (s->erased == eraseIt) return eraseIt ? eWasErased : eWasNotErased;
  if (!isWriteEnabled()) return eNotOpenForWrite;
  OdResult res = subErase(eraseIt);
  if (res != eOk) return res;
  assertWriteEnabled();
  s->erased = eraseIt;
  m_flags |= kEraseToggled;
  s->db->impl()->fireErased(this, eraseIt);
  return eOk;
}

void OdDbObject::handOverTo(OdDbObject* pNew, bool keepXData, bool keepExtDict) {
  if (!pNew || pNew == this) throw OdError(eInvalidInput);
  OdDbStub* s = oddb::stubOf(m_id);
  if (!s || s->obj != this) throw OdError(eNotInDatabase);
  if (!pNew->m_id.isNull()) throw OdError(eAlreadyInDb);
  OdDbDatabase* db = s->db;
  db->impl()->captureUndo(this);
  subHandOverTo(pNew);
  pNew->m_id = m_id;
  pNew->m_ownerId = m_ownerId;
  pNew->m_persReactors = m_persReactors;
  pNew->m_transReactors = m_transReactors;
  if (keepExtDict) pNew->m_extDictId = m_extDictId;
  if (keepXData && m_pXData) {
    delete pNew->m_pXData;
    pNew->m_pXData = new XDataStore(*m_pXData);
  }
  pNew->m_openMode = OdDb::kForWrite;
  pNew->m_flags |= kModified;
  pNew->m_flags &= ~kNew;
  pNew->addRef();
  s->obj = pNew;
  m_id = OdDbObjectId();
  m_openMode = OdDb::kForWrite;
  // The database's reference to this object goes.
  --m_nRefs;
  if (m_nRefs == 0) delete this;
}

// ---- extended data -----------------------------------------------------------

resbuf* OdDbObject::xData(const OdString& regappName) const {
  if (!m_pXData) return nullptr;
  OdDbDxfItemArray all;
  for (const auto& app : m_pXData->apps) {
    if (!regappName.isEmpty() && app.name.compareNoCase(regappName.c_str()) != 0) continue;
    all.push_back(OdDbDxfItem::str(1001, app.name));
    all.insert(all.end(), app.items.begin(), app.items.end());
  }
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const auto& it : all) {
    resbuf* rb = odutNewRb(it.code);
    if (!rb) break;
    switch (odutRbValueKind(it.code)) {
      case kRbReal: rb->resval.rreal = it.d[0]; break;
      case kRbPoint: rb->resval.rpoint[0] = it.d[0]; rb->resval.rpoint[1] = it.d[1]; rb->resval.rpoint[2] = it.d[2]; break;
      case kRbInt16: rb->resval.rint = OdInt16(it.i); break;
      case kRbInt32: rb->resval.rlong = OdInt32(it.i); break;
      case kRbString: rb->resval.rstring = odutNewString(it.s.c_str()); break;
      case kRbHandle: rb->resval.rstring = odutNewString(OdDbHandle(OdUInt64(it.i)).ascii().c_str()); break;
      case kRbBinary:
        rb->resval.rbinary.clen = OdInt16(it.bin.size());
        rb->resval.rbinary.buf = static_cast<char*>(odutNewBuffer(it.bin.size()));
        if (!it.bin.empty()) std::copy(it.bin.begin(), it.bin.end(), rb->resval.rbinary.buf);
        break;
      default: break;
    }
    if (tail) tail->rbnext = rb; else head = rb;
    tail = rb;
  }
  return head;
}

OdResult OdDbObject::setXData(const resbuf* xdata) {
  // Validate first, so a bad list changes nothing.
  std::vector<XDataStore::App> apps;
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    int code = rb->restype;
    if (code == -3) continue;
    if (code == 1001) {
      if (odutRbValueKind(code) != kRbString || !rb->resval.rstring || !*rb->resval.rstring) return eInvalidInput;
      apps.push_back({OdString(rb->resval.rstring), {}});
      continue;
    }
    if (apps.empty() || code < 1000 || code > 1071) return eInvalidInput;
    OdDbDxfItem it;
    it.code = code;
    switch (odutRbValueKind(code)) {
      case kRbReal: it.kind = OdDbDxfItem::kReal; it.d[0] = rb->resval.rreal; break;
      case kRbPoint: it.kind = OdDbDxfItem::kPoint; std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, it.d); break;
      case kRbInt16: it.kind = OdDbDxfItem::kInt; it.i = rb->resval.rint; break;
      case kRbInt32: it.kind = OdDbDxfItem::kInt; it.i = rb->resval.rlong; break;
      case kRbString: it.kind = OdDbDxfItem::kString; it.s = rb->resval.rstring ? rb->resval.rstring : L""; break;
      case kRbHandle: {
        it.kind = OdDbDxfItem::kHandle;
        OdDbHandle h;
        if (rb->resval.rstring) OdDbHandle::parse(rb->resval.rstring, h);
        it.i = OdInt64(h.value());
        break;
      }
      case kRbBinary:
        it.kind = OdDbDxfItem::kBinary;
        if (rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0)
          it.bin.assign(rb->resval.rbinary.buf, rb->resval.rbinary.buf + rb->resval.rbinary.clen);
        break;
      default: return eInvalidInput;
    }
    apps.back().items.push_back(std::move(it));
  }
  assertWriteEnabled(true, false);
  m_flags |= kModifiedXData;
  if (!m_pXData) m_pXData = new XDataStore;
  OdDbDatabase* db = database();
  for (auto& a : apps) {
    if (db) db->newRegApp(a.name);
    XDataStore::App* existing = m_pXData->find(a.name);
    if (a.items.empty()) {
      if (existing) removeXData(a.name);
    } else if (existing) {
      existing->items = std::move(a.items);
    } else {
      m_pXData->apps.push_back(std::move(a));
    }
  }
  std::vector<OdDbObjectReactor*> rs = m_transReactors;
  for (auto* r : rs) r->modifiedXData(this);
  return eOk;
}

OdStringArray OdDbObject::xDataApps() const {
  OdStringArray names;
  if (m_pXData)
    for (const auto& a : m_pXData->apps) names.append(a.name);
  return names;
}

void OdDbObject::removeXData(const OdString& regappName) {
  if (!m_pXData) return;
  auto& apps = m_pXData->apps;
  apps.erase(std::remove_if(apps.begin(), apps.end(),
                            [&](const XDataStore::App& a) { return a.name.compareNoCase(regappName.c_str()) == 0; }),
             apps.end());
}

void OdDbObject::dxfOutXData(OdDbDxfFiler* pFiler, bool allXdata, const OdChar* regapps) const {
  if (!m_pXData || m_pXData->apps.empty()) return;
  // Without allXdata only the applications named in the comma-separated
  // list are written ("*" names them all); an empty list names none.
  std::vector<OdString> filter;
  if (!allXdata && regapps && *regapps) {
    OdString all(regapps);
    int start = 0;
    while (start <= all.getLength()) {
      int comma = all.find(L',', start);
      if (comma < 0) comma = all.getLength();
      OdString name = all.mid(start, comma - start);
      name.trim();
      if (name == L"*") { filter.clear(); allXdata = true; break; }
      if (!name.isEmpty()) filter.push_back(name);
      start = comma + 1;
    }
  }
  if (!allXdata && filter.empty()) return;
  bool started = false;
  for (const auto& app : m_pXData->apps) {
    if (!allXdata) {
      bool wanted = false;
      for (const auto& f : filter)
        if (app.name.compareNoCase(f.c_str()) == 0) wanted = true;
      if (!wanted) continue;
    }
    if (!started) {
      pFiler->writeXDataStart();
      started = true;
    }
    pFiler->wrString(1001, app.name);
    for (const auto& it : app.items) {
      switch (it.kind) {
        case OdDbDxfItem::kReal: pFiler->wrDouble(it.code, it.d[0]); break;
        case OdDbDxfItem::kPoint: pFiler->wrPoint3d(it.code, OdGePoint3d(it.d[0], it.d[1], it.d[2])); break;
        case OdDbDxfItem::kInt:
          if (it.code == 1071) pFiler->wrInt32(it.code, OdInt32(it.i));
          else pFiler->wrInt16(it.code, OdInt16(it.i));
          break;
        case OdDbDxfItem::kHandle: pFiler->wrHandle(it.code, OdDbHandle(OdUInt64(it.i))); break;
        case OdDbDxfItem::kBinary: pFiler->wrBinaryChunk(it.code, it.bin.data(), OdUInt32(it.bin.size())); break;
        default: pFiler->wrString(it.code, it.s); break;
      }
    }
  }
}

OdResult OdDbObject::dxfInXData(OdDbDxfFiler* pFiler) {
  if (!pFiler->atExtendedData()) return eOk;
  XDataStore::App* cur = nullptr;
  OdDbDatabase* db = pFiler->database();
  for (;;) {
    if (pFiler->atEndOfObject()) break;
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (code == -3) continue;
    if (code == 1001) {
      OdString name;
      pFiler->rdString(name);
      if (name.isEmpty()) { cur = nullptr; continue; }
      if (!m_pXData) m_pXData = new XDataStore;
      cur = m_pXData->find(name);
      if (cur) cur->items.clear();
      else {
        m_pXData->apps.push_back({name, {}});
        cur = &m_pXData->apps.back();
      }
      if (db && pFiler->filerType() != OdDb::kFileFiler) db->newRegApp(name);
      continue;
    }
    if (code < 1000 || code > 1071 || !cur) continue;
    OdDbDxfItem it;
    it.code = code;
    switch (oddbDxfItemKind(code)) {
      case OdDbDxfItem::kReal: it.kind = OdDbDxfItem::kReal; it.d[0] = pFiler->rdDouble(); break;
      case OdDbDxfItem::kPoint: {
        it.kind = OdDbDxfItem::kPoint;
        OdGePoint3d p;
        pFiler->rdPoint3d(p);
        it.d[0] = p.x; it.d[1] = p.y; it.d[2] = p.z;
        break;
      }
      case OdDbDxfItem::kInt:
        it.kind = OdDbDxfItem::kInt;
        it.i = code == 1071 ? pFiler->rdInt32() : pFiler->rdInt16();
        break;
      case OdDbDxfItem::kHandle: it.kind = OdDbDxfItem::kHandle; it.i = OdInt64(pFiler->rdHandle().value()); break;
      case OdDbDxfItem::kBinary: {
        it.kind = OdDbDxfItem::kBinary;
        OdBinaryData data;
        pFiler->rdBinaryChunk(data);
        it.bin.assign(data.begin(), data.end());
        break;
      }
      default: it.kind = OdDbDxfItem::kString; pFiler->rdString(it.s); break;
    }
    cur->items.push_back(std::move(it));
  }
  return eOk;
}

// ---- extension dictionary ----------------------------------------------------

void OdDbObject::createExtensionDictionary() {
  if (!m_extDictId.isNull() && m_extDictId.isValid() && !m_extDictId.isErased()) return;
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNoDatabase);
  assertWriteEnabled();
  OdDbDictionaryPtr dict = OdDbDictionary::createObject();
  dict->setTreatElementsAsHard(true);
  m_extDictId = db->addOdDbObject(dict, m_id);
  dict->addPersistentReactor(m_id);
}

bool OdDbObject::releaseExtensionDictionary() {
  if (m_extDictId.isNull()) return false;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(m_extDictId.openObject(OdDb::kForWrite).get());
  if (dict.isNull()) { assertWriteEnabled(); m_extDictId = OdDbObjectId(); return true; }
  if (dict->numEntries() != 0) return false;
  assertWriteEnabled();
  dict->erase();
  m_extDictId = OdDbObjectId();
  return true;
}

// ---- reactors ----------------------------------------------------------------

void OdDbObject::addReactor(OdDbObjectReactor* pReactor) const {
  if (pReactor && std::find(m_transReactors.begin(), m_transReactors.end(), pReactor) == m_transReactors.end())
    m_transReactors.push_back(pReactor);
}

void OdDbObject::removeReactor(OdDbObjectReactor* pReactor) const {
  m_transReactors.erase(std::remove(m_transReactors.begin(), m_transReactors.end(), pReactor), m_transReactors.end());
}

void OdDbObject::addPersistentReactor(const OdDbObjectId& objId) {
  if (objId.isNull() || m_persReactors.contains(objId)) return;
  assertWriteEnabled(true, false);
  m_persReactors.append(objId);
}

void OdDbObject::removePersistentReactor(const OdDbObjectId& objId) {
  if (!m_persReactors.contains(objId)) return;
  assertWriteEnabled(true, false);
  m_persReactors.remove(objId);
}

bool OdDbObject::hasPersistentReactor(const OdDbObjectId& objId) const { return m_persReactors.contains(objId); }

void OdDbObject::xmitPropagateModify() const {
  OdDbStub* s = oddb::stubOf(m_id);
  if (s) s->db->impl()->fireModified(this);
}

// ---- filing --------------------------------------------------------------------

OdString OdDbObject::dxfClassName() const {
  OdRxClass* c = isA();
  for (; c; c = c->myParent())
    if (!c->dxfName().isEmpty()) return c->dxfName();
  return OdString(L"OBJECT");
}

OdResult OdDbObject::dxfOut(OdDbDxfFiler* pFiler, bool allXdata, const OdChar* regapps) const {
  pFiler->wrString(0, dxfClassName());
  if (pFiler->dwgVersion() <= OdDb::vAC12) dxfOutFields_R12(pFiler);
  else dxfOutFields(pFiler);
  dxfOutXData(pFiler, allXdata, regapps);
  return pFiler->filerStatus();
}

OdResult OdDbObject::dxfIn(OdDbDxfFiler* pFiler) {
  // Reading data into an object of a drawing changes it: its former state
  // is recorded for undo first (not while the drawing loads or an undo
  // puts an image back).
  if (pFiler->filerType() != OdDb::kUndoFiler && m_openMode == OdDb::kForWrite && !m_id.isNull())
    assertWriteEnabled();
  OdResult res;
  try {
    res = (pFiler->dwgVersion() <= OdDb::vAC12) ? dxfInFields_R12(pFiler) : dxfInFields(pFiler);
  } catch (const OdError& e) {
    return e.code();
  }
  if (res != eOk) return res;
  while (!pFiler->atEndOfObject()) {
    if (pFiler->atExtendedData()) break;
    if (pFiler->nextItem() == -9999) break;
  }
  return dxfInXData(pFiler);
}

void OdDbObject::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDb::FilerType t = pFiler->filerType();
  if (t == OdDb::kFileFiler || t == OdDb::kBagFiler) {
    pFiler->wrHandle(isA()->dxfName() == L"DIMSTYLE" ? 105 : 5, getDbHandle());
  }
  bool fileLike = t == OdDb::kFileFiler || t == OdDb::kBagFiler;
  if (!m_persReactors.isEmpty()) {
    if (fileLike) pFiler->wrString(102, OdString(L"{ACAD_REACTORS"));
    for (const auto& id : m_persReactors)
      if (!fileLike || (id.isValid() && !id.isErased())) pFiler->wrObjectId(330, id);
    if (fileLike) pFiler->wrString(102, OdString(L"}"));
  }
  if (!m_extDictId.isNull() && (!fileLike || (m_extDictId.isValid() && !m_extDictId.isErased()))) {
    if (fileLike) pFiler->wrString(102, OdString(L"{ACAD_XDICTIONARY"));
    pFiler->wrObjectId(360, m_extDictId);
    if (fileLike) pFiler->wrString(102, OdString(L"}"));
  }
  if (t == OdDb::kFileFiler || t == OdDb::kBagFiler || t == OdDb::kUndoFiler) pFiler->wrObjectId(330, m_ownerId);
}

OdResult OdDbObject::dxfInObjectFields(OdDbDxfFiler* pFiler) {
  OdDb::FilerType t = pFiler->filerType();
  bool setOwner = t == OdDb::kFileFiler || t == OdDb::kUndoFiler;
  bool setLinks = t == OdDb::kFileFiler || t == OdDb::kUndoFiler;
  if (setLinks) {
    m_persReactors.clear();
    m_extDictId = OdDbObjectId();
  }
  int group = 0;  // 1 reactors, 2 extension dictionary, 3 other application group
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 102: {
        OdString s;
        pFiler->rdString(s);
        if (s == L"}") group = 0;
        else if (s.compareNoCase(L"{ACAD_REACTORS") == 0) group = 1;
        else if (s.compareNoCase(L"{ACAD_XDICTIONARY") == 0) group = 2;
        else group = 3;
        break;
      }
      case 330: {
        OdDbObjectId id = pFiler->rdObjectId();
        if (group == 1) {
          if (setLinks && !id.isNull() && !m_persReactors.contains(id)) m_persReactors.append(id);
        } else if (group == 0 && setOwner) {
          m_ownerId = id;
        }
        break;
      }
      case 360:
        if (setLinks) m_extDictId = pFiler->rdObjectId();
        break;
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbObject::dxfInFields(OdDbDxfFiler* pFiler) {
  if (pFiler->filerType() == OdDb::kUndoFiler) {
    // Undo images carry reactors without braces: read them by position.
    m_persReactors.clear();
    m_extDictId = OdDbObjectId();
    std::vector<OdDbObjectId> ids;
    while (!pFiler->atEOF()) {
      int code = pFiler->nextItem();
      if (code == -9999) break;
      if (code == 330) ids.push_back(pFiler->rdObjectId());
      else if (code == 360) m_extDictId = pFiler->rdObjectId();
    }
    // The last 330 is the owner; the ones before it are reactors.
    if (!ids.empty()) {
      m_ownerId = ids.back();
      ids.pop_back();
      for (auto& id : ids) m_persReactors.append(id);
    }
    return eOk;
  }
  return dxfInObjectFields(pFiler);
}

void OdDbObject::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  if (pFiler->filerType() == OdDb::kFileFiler || pFiler->filerType() == OdDb::kBagFiler)
    pFiler->wrHandle(isA()->dxfName() == L"DIMSTYLE" ? 105 : 5, getDbHandle());
}

OdResult OdDbObject::dxfInFields_R12(OdDbDxfFiler* pFiler) {
  while (!pFiler->atEOF()) {
    if (pFiler->nextItem() == -9999) break;
  }
  return eOk;
}

// ---- copying -------------------------------------------------------------------

void OdDbObject::copyFrom(const OdRxObject* pSource) {
  const OdDbObject* src = OdDbObject::cast(pSource).get();
  if (!src) throw OdError(eNotThatKindOfClass);
  if (src == this) return;
  if (!src->isKindOf(isA()) && !isKindOf(src->isA())) throw OdError(eNotThatKindOfClass);
  assertWriteEnabled();
  OdDbDxfItemArray items;
  oddbFileOut(src, items, OdDb::kCopyFiler);
  delete m_pXData;
  m_pXData = nullptr;
  OdResult res = oddbFileIn(this, items, OdDb::kCopyFiler);
  if (res != eOk) throw OdError(res);
}

OdRxObjectPtr OdDbObject::clone() const {
  OdRxClass* cls = isA();
  if (!cls || !cls->constructor()) return OdRxObjectPtr();
  OdDbObjectPtr p = OdDbObject::cast(cls->create().get());
  if (p.isNull()) return OdRxObjectPtr();
  p->copyFrom(this);
  return OdRxObjectPtr(p.get());
}

void OdDbObject::getOwnedIds(OdDbObjectIdArray& ids) const {
  if (!m_extDictId.isNull()) ids.append(m_extDictId);
}

OdDbObjectPtr OdDbObject::deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool isPrimary) const {
  OdDbObjectPtr pClone = OdDbObject::cast(clone().get());
  if (pClone.isNull()) return pClone;
  idMap.assign(OdDbIdPair(m_id, OdDbObjectId(), true, isPrimary));
  return pClone;
}

OdDbObjectPtr OdDbObject::wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool isPrimary) const {
  return deepClone(idMap, pOwner, isPrimary);
}

OdResult OdDbObject::audit(OdDbAuditInfo* pAuditInfo) {
  if (!pAuditInfo) return eOk;
  OdDbDatabase* db = database();
  if (!db) return eOk;
  // The owner must exist (objects of the root have none).
  if (!m_ownerId.isNull() && !m_ownerId.isValid()) {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(this, L"Owner", L"Invalid owner id", pAuditInfo->fixErrors() ? L"Cleared" : L"");
    if (pAuditInfo->fixErrors()) {
      OdDbInternalWrite w(this);
      m_ownerId = OdDbObjectId();
      pAuditInfo->errorsFixed(1);
    }
  }
  if (!m_extDictId.isNull() && (!m_extDictId.isValid() || !m_extDictId.isResident())) {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(this, L"Extension dictionary", L"Missing", pAuditInfo->fixErrors() ? L"Removed" : L"");
    if (pAuditInfo->fixErrors()) {
      OdDbInternalWrite w(this);
      m_extDictId = OdDbObjectId();
      pAuditInfo->errorsFixed(1);
    }
  }
  // Braces of extended data come in pairs: one that closes nothing goes,
  // and those left open are closed at the end.
  if (m_pXData) {
    for (auto& app : m_pXData->apps) {
      int depth = 0;
      bool bad = false;
      OdDbDxfItemArray fixed;
      for (const auto& it : app.items) {
        if (it.code == 1002 && it.s == L"{") ++depth;
        if (it.code == 1002 && it.s == L"}") {
          if (depth == 0) {
            bad = true;
            continue;
          }
          --depth;
        }
        fixed.push_back(it);
      }
      if (depth > 0) bad = true;
      if (!bad) continue;
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this, app.name, L"Extended data braces unbalanced",
                             pAuditInfo->fixErrors() ? L"Balanced" : L"");
      if (!pAuditInfo->fixErrors()) continue;
      for (; depth > 0; --depth) fixed.push_back(OdDbDxfItem::str(1002, OdString(L"}")));
      app.items = std::move(fixed);
      pAuditInfo->errorsFixed(1);
    }
  }
  for (unsigned i = 0; i < m_persReactors.size();) {
    if (!m_persReactors[i].isValid() || !m_persReactors[i].isResident()) {
      pAuditInfo->errorsFound(1);
      if (pAuditInfo->fixErrors()) {
        m_persReactors.removeAt(i);
        pAuditInfo->errorsFixed(1);
        continue;
      }
    }
    ++i;
  }
  return eOk;
}

// ---- internal write guard ------------------------------------------------------

OdUInt64 oddbGeometryGeneration(const OdDbObject* obj) {
  OdDbStub* s = obj ? oddb::stubOf(obj->objectId()) : nullptr;
  return s && s->db ? s->db->impl()->geometryGeneration : 0;
}

OdDbInternalWrite::OdDbInternalWrite(OdDbObject* o) : m_obj(o) {
  oddbGeometryChanged(oddb::stubOf(o->objectId()));
  m_mode = OdDbObjectInternals::openMode(o);
  m_serial = OdDbObjectInternals::undoSerial(o);
  OdDbObjectInternals::setOpen(o, OdDb::kForWrite);
}

OdDbInternalWrite::~OdDbInternalWrite() { OdDbObjectInternals::setOpen(m_obj, m_mode); }

OdDbObject* oddbRawObject(const OdDbObjectId& id) {
  OdDbStub* s = oddb::stubOf(id);
  return s ? s->obj : nullptr;
}
