#include "HxGlobalVarManager.h"

#include <cstring>
#include <cwchar>

HxGlobalVarManager* HxGlobalVarManager::_pInstance = nullptr;
std::recursive_mutex HxGlobalVarManager::_Mutex;

namespace {

HxApDocument* currentDocument() {
  HxApDocManager* dm = hxDocManagerPtr();
  return dm ? dm->curDocument() : nullptr;
}

typedef std::lock_guard<std::recursive_mutex> Lock;

}  // namespace

HxGlobalVarManager* HxGlobalVarManager::instance() {
  if (_pInstance) return _pInstance;
  Lock lock(_Mutex);
  if (!_pInstance) {
    _pInstance = new HxGlobalVarManager();
    _pInstance->init();
  }
  return _pInstance;
}

HxGlobalVarManager* HxGlobalVarManager::instancePtr() { return _pInstance; }

bool HxGlobalVarManager::init() {
  m_modes = new std::map<CString, int>();
  m_app = new RbMap();
  m_docs = new std::map<HxApDocument*, RbMap>();
  m_idArrays = new std::map<HxApDocument*, IdMap>();
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->addReactor(this);
  return true;
}

void HxGlobalVarManager::releaseRecord(resbuf* record) {
  if (!record) return;
  if (record->restype == RTLONG_PTR && record->resval.rbinary.buf) {
    odutDelBuffer(record->resval.rbinary.buf);
    record->resval.rbinary.buf = nullptr;
  }
  if (record->restype == kKindObject) {
    // Objects kept under a key end with their record, whatever the mode,
    // so that nothing a module handed over is lost.
    IGlobalVar* obj = reinterpret_cast<IGlobalVar*>(record->resval.mnLongPtr);
    record->resval.mnLongPtr = 0;
    if (obj) obj->release();
  }
  odutRelRb(record);
}

HxGlobalVarManager::~HxGlobalVarManager() {
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(this);
  if (m_app)
    for (auto& e : *m_app) releaseRecord(e.second);
  if (m_docs)
    for (auto& d : *m_docs)
      for (auto& e : d.second) releaseRecord(e.second);
  delete m_app;
  delete m_docs;
  delete m_modes;
  if (_pInstance == this) _pInstance = nullptr;
  clearIdArrayMap();
  delete m_idArrays;
}

int HxGlobalVarManager::getMode(CString key) {
  if (!m_modes) return 0;
  auto it = m_modes->find(key);
  return it == m_modes->end() ? 0 : it->second;
}

int HxGlobalVarManager::reg(int mode, CString key) {
  Lock lock(_Mutex);
  auto it = m_modes->find(key);
  if (it != m_modes->end() && it->second != 0) return it->second == mode ? 2 : 3;
  (*m_modes)[key] = mode;
  return 0;
}

int HxGlobalVarManager::setToApp(CString key, resbuf* record) {
  auto it = m_app->find(key);
  if (it != m_app->end()) {
    releaseRecord(it->second);
    it->second = record;
  } else {
    (*m_app)[key] = record;
  }
  return 0;
}

int HxGlobalVarManager::setToDoc(CString key, resbuf* record) {
  RbMap& map = (*m_docs)[currentDocument()];
  auto it = map.find(key);
  if (it != map.end()) {
    releaseRecord(it->second);
    it->second = record;
  } else {
    map[key] = record;
  }
  return 0;
}

int HxGlobalVarManager::setToDoc(CString key, const OdDbObjectIdArray& ids) {
  IdMap& map = (*m_idArrays)[currentDocument()];
  map[key] = ids;
  return 0;
}

int HxGlobalVarManager::setRecord(CString key, resbuf* record) {
  Lock lock(_Mutex);
  switch (getMode(key)) {
    case kModeApp: return setToApp(key, record);
    case kModeDoc: return setToDoc(key, record);
    case 0: releaseRecord(record); return 4;
    default: releaseRecord(record); return 6;
  }
}

int HxGlobalVarManager::setPoint(CString key, double x, double y, double z) {
  resbuf* rb = odutNewRb(RT3DPOINT);
  rb->resval.rpoint[0] = x;
  rb->resval.rpoint[1] = y;
  rb->resval.rpoint[2] = z;
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, short value) {
  resbuf* rb = odutNewRb(RTSHORT);
  rb->resval.rint = value;
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, long value) {
  resbuf* rb = odutNewRb(RTLONG);
  rb->resval.rlong = OdInt32(value);
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, double value) {
  resbuf* rb = odutNewRb(RTREAL);
  rb->resval.rreal = value;
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, void* value) {
  resbuf* rb = odutNewRb(RTVOID);
  rb->resval.mnLongPtr = reinterpret_cast<OdIntPtr>(value);
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, const wchar_t* value) {
  resbuf* rb = odutNewRb(RTSTR);
  rb->resval.rstring = odutNewString(value ? value : L"");
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, const CString& value) { return set(key, value.GetString()); }

int HxGlobalVarManager::set(CString key, const ads_name& value) {
  resbuf* rb = odutNewRb(RTENAME);
  rb->resval.rlname[0] = value[0];
  rb->resval.rlname[1] = value[1];
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, const tdx_binary& value) {
  resbuf* rb = odutNewRb(RTLONG_PTR);
  rb->resval.rbinary.clen = value.clen;
  rb->resval.rbinary.buf = nullptr;
  if (value.clen > 0) {
    rb->resval.rbinary.buf = static_cast<char*>(odutNewBuffer(size_t(value.clen)));
    if (value.buf) std::memcpy(rb->resval.rbinary.buf, value.buf, size_t(value.clen));
  }
  return setRecord(key, rb);
}

int HxGlobalVarManager::set(CString key, const OdGePoint2d& value) { return setPoint(key, value.x, value.y, 0.0); }
int HxGlobalVarManager::set(CString key, const OdGePoint3d& value) { return setPoint(key, value.x, value.y, value.z); }
int HxGlobalVarManager::set(CString key, const OdGeVector2d& value) { return setPoint(key, value.x, value.y, 0.0); }
int HxGlobalVarManager::set(CString key, const OdGeVector3d& value) { return setPoint(key, value.x, value.y, value.z); }

int HxGlobalVarManager::set(CString key, const OdDbObjectIdArray& value) {
  Lock lock(_Mutex);
  switch (getMode(key)) {
    case kModeDoc: return setToDoc(key, value);
    case 0: return 4;
    default: return 6;
  }
}

int HxGlobalVarManager::getFromApp(CString key, resbuf*& record) {
  auto it = m_app->find(key);
  if (it == m_app->end()) return 1;
  record = it->second;
  return 0;
}

int HxGlobalVarManager::getFromDoc(CString key, resbuf*& record) {
  auto d = m_docs->find(currentDocument());
  if (d == m_docs->end()) return 1;
  auto it = d->second.find(key);
  if (it == d->second.end()) return 1;
  record = it->second;
  return 0;
}

int HxGlobalVarManager::getFromDoc(CString key, OdDbObjectIdArray& ids) {
  auto d = m_idArrays->find(currentDocument());
  if (d == m_idArrays->end()) return 1;
  auto it = d->second.find(key);
  if (it == d->second.end()) return 1;
  ids = it->second;
  return 0;
}

int HxGlobalVarManager::getToRb(CString key, resbuf*& record) {
  switch (getMode(key)) {
    case 0: return 4;
    case kModeApp: return getFromApp(key, record);
    case kModeDoc: return getFromDoc(key, record);
    default: return 6;
  }
}

namespace {
// Reads a record of one of the accepted kinds under the lock; 5 for a
// record of another kind.
template <class F>
int readRecord(int found, resbuf* rb, std::initializer_list<int> kinds, F copyOut) {
  if (found != 0) return found;
  for (int k : kinds)
    if (rb->restype == k) {
      copyOut(rb);
      return 0;
    }
  return 5;
}
}  // namespace

int HxGlobalVarManager::get(CString key, short& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTSHORT}, [&](resbuf* r) { value = r->resval.rint; });
}

int HxGlobalVarManager::get(CString key, long& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTLONG, RTSHORT}, [&](resbuf* r) {
    value = r->restype == RTSHORT ? long(r->resval.rint) : long(r->resval.rlong);
  });
}

int HxGlobalVarManager::get(CString key, double& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTREAL}, [&](resbuf* r) { value = r->resval.rreal; });
}

int HxGlobalVarManager::get(CString key, void*& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTVOID},
                    [&](resbuf* r) { value = reinterpret_cast<void*>(r->resval.mnLongPtr); });
}

int HxGlobalVarManager::get(CString key, wchar_t*& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTSTR},
                    [&](resbuf* r) { value = odutNewString(r->resval.rstring ? r->resval.rstring : L""); });
}

int HxGlobalVarManager::get(CString key, CString& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTSTR},
                    [&](resbuf* r) { value = r->resval.rstring ? r->resval.rstring : L""; });
}

int HxGlobalVarManager::get(CString key, ads_name& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTENAME}, [&](resbuf* r) {
    value[0] = r->resval.rlname[0];
    value[1] = r->resval.rlname[1];
  });
}

int HxGlobalVarManager::get(CString key, tdx_binary& value) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RTLONG_PTR}, [&](resbuf* r) {
    value.clen = r->resval.rbinary.clen;
    value.buf = nullptr;
    if (value.clen > 0) {
      value.buf = static_cast<char*>(odutNewBuffer(size_t(value.clen)));
      if (r->resval.rbinary.buf) std::memcpy(value.buf, r->resval.rbinary.buf, size_t(value.clen));
    }
  });
}

int HxGlobalVarManager::getPoint(CString key, double& x, double& y, double& z) {
  Lock lock(_Mutex);
  resbuf* rb = nullptr;
  int found = getToRb(key, rb);
  return readRecord(found, rb, {RT3DPOINT}, [&](resbuf* r) {
    x = r->resval.rpoint[0];
    y = r->resval.rpoint[1];
    z = r->resval.rpoint[2];
  });
}

int HxGlobalVarManager::get(CString key, OdGePoint2d& value) {
  double z = 0.0;
  return getPoint(key, value.x, value.y, z);
}
int HxGlobalVarManager::get(CString key, OdGePoint3d& value) { return getPoint(key, value.x, value.y, value.z); }
int HxGlobalVarManager::get(CString key, OdGeVector2d& value) {
  double z = 0.0;
  return getPoint(key, value.x, value.y, z);
}
int HxGlobalVarManager::get(CString key, OdGeVector3d& value) { return getPoint(key, value.x, value.y, value.z); }

int HxGlobalVarManager::get(CString key, OdDbObjectIdArray& value) {
  Lock lock(_Mutex);
  switch (getMode(key)) {
    case 0: return 4;
    case kModeDoc: return getFromDoc(key, value);
    default: return 6;
  }
}

int HxGlobalVarManager::get(int mode, CString key, IGlobalVar** result, IGlobalVar* (*factory)()) {
  reg(mode, key);
  Lock lock(_Mutex);
  RbMap& map = mode == kModeDoc ? (*m_docs)[currentDocument()] : *m_app;
  auto it = map.find(key);
  if (it == map.end()) {
    resbuf* rb = odutNewRb(RTNONE);
    rb->restype = kKindObject;
    rb->resval.mnLongPtr = reinterpret_cast<OdIntPtr>(factory ? factory() : nullptr);
    it = map.emplace(key, rb).first;
  }
  if (it->second->restype != kKindObject) return 5;
  if (result) *result = reinterpret_cast<IGlobalVar*>(it->second->resval.mnLongPtr);
  return 0;
}

void HxGlobalVarManager::unregFromApp(CString key) {
  auto it = m_app->find(key);
  if (it == m_app->end()) return;
  releaseRecord(it->second);
  m_app->erase(it);
}

void HxGlobalVarManager::unregFromDoc(CString key) {
  for (auto& d : *m_docs) {
    auto it = d.second.find(key);
    if (it == d.second.end()) continue;
    releaseRecord(it->second);
    d.second.erase(it);
  }
}

void HxGlobalVarManager::unregIDArrayFromDoc(CString key) {
  auto d = m_idArrays->find(currentDocument());
  if (d != m_idArrays->end()) d->second.erase(key);
}

int HxGlobalVarManager::unreg(CString key) {
  Lock lock(_Mutex);
  switch (getMode(key)) {
    case kModeApp:
      unregFromApp(key);
      m_modes->erase(key);
      return 0;
    case kModeDoc:
      unregFromDoc(key);
      unregIDArrayFromDoc(key);
      m_modes->erase(key);
      return 0;
    case 0: return 4;
    default: return 6;
  }
}

int HxGlobalVarManager::eraseIDArrayDocMap(HxApDocument* doc) {
  auto d = m_idArrays->find(doc);
  if (d == m_idArrays->end()) return 0;
  m_idArrays->erase(d);
  return 1;
}

void HxGlobalVarManager::clearIdArrayMap() {
  if (m_idArrays) m_idArrays->clear();
}

void HxGlobalVarManager::documentToBeDestroyed(HxApDocument* doc) {
  Lock lock(_Mutex);
  auto d = m_docs->find(doc);
  if (d != m_docs->end()) {
    for (auto& e : d->second) releaseRecord(e.second);
    m_docs->erase(d);
  }
  eraseIDArrayDocMap(doc);
}
