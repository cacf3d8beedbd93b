#include "RxCommand.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <initializer_list>

#include "CLmSystem.h"
#include "CommandSSGetFilter.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "GeVector3d.h"
#include "HxApDocManager.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "HxEdHostWindows.h"
#include "lmutadsDb.h"
#include "OdAlloc.h"
#include "ResText.h"
#include "VarBuffers.h"
#include "WinUser.h"

namespace {

OdDbDatabase* currentDatabase() {
  OdDbHostAppServices* s = oddbHostApplicationServices();
  return s ? s->workingDatabase() : nullptr;
}

bool emptyName(const wchar_t* name) { return !name || !*name; }

// Reads a variable into a zeroed buffer on the stack; answers the buffer's
// type, or 0 when the host does not answer RTNORM.
int readVar(const wchar_t* name, resbuf& rb) {
  rb = resbuf{};
  if (hxedGetVar(name, &rb) != RTNORM) {
    if (rb.restype == RTSTR && rb.resval.rstring) odutDelString(rb.resval.rstring);
    return 0;
  }
  return rb.restype;
}

void releaseValue(resbuf& rb) {
  if (rb.restype == RTSTR && rb.resval.rstring) {
    odutDelString(rb.resval.rstring);
    rb.resval.rstring = nullptr;
  }
}

}  // namespace

bool dwHostMainWindowAlive() {
  // The host's windows go with the host: ask for the main window only
  // while the host is up, so shutting down never makes one again.
  if (!CLmSystem::instance()) return false;
  HWND main = gds_getmainhwnd();
  return main && IsWindow(main);
}

RxCommand::RxCommand() = default;

RxCommand::~RxCommand() {
  // A filter still installed would keep pointing at this object and keep
  // its temporary copies in the drawing.
  removeSSGetFilter();
  if (dwHostMainWindowAlive()) {
    if (m_monitorRegistered) {
      HxApDocument* doc = hxDocManagerPtr()->curDocument();
      if (doc && doc->inputPointManager()) doc->inputPointManager()->removePointMonitor(this);
      m_monitorRegistered = false;
    }
    while (!m_savedVars.empty()) {
      SavedVar v = m_savedVars.back();
      m_savedVars.pop_back();
      if (v.value) {
        hxedSetVar(v.name.c_str(), v.value);
        odutRelRb(v.value);
      }
    }
    m_lastPoint = OdGePoint3d();
    m_hasPoint = false;
  }
  for (auto& v : m_savedVars)
    if (v.value) odutRelRb(v.value);
  m_savedVars.clear();
}

void* RxCommand::operator new(size_t size) {
  void* p = odrxAlloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

void RxCommand::operator delete(void* p) { odrxFree(p); }

OdResult RxCommand::monitorInputPoint(const HxEdInputPoint& input, HxEdInputPointMonitorResult&) {
  if (input.pointComputed()) {
    m_lastPoint = input.computedPoint();
    m_hasPoint = true;
  }
  return eOk;
}

const RxCommandDesc* RxCommand::baseDesc() {
  static const RxCommandDesc s_desc{L"RxCommand", nullptr};
  return &s_desc;
}

const RxCommandDesc* RxCommand::classDesc() const { return baseDesc(); }

bool RxCommand::isKindOf(const RxCommandDesc* desc) const {
  for (const RxCommandDesc* d = classDesc(); d; d = d->parent)
    if (d == desc) return true;
  return false;
}

void RxCommand::addPointMonitor() {
  if (m_monitorRegistered) return;
  m_hasPoint = false;
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  if (!doc || !doc->inputPointManager()) return;
  doc->inputPointManager()->addPointMonitor(this);
  m_monitorRegistered = true;
}

void RxCommand::removePointMonitor() {
  if (!m_monitorRegistered) return;
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  if (doc && doc->inputPointManager()) doc->inputPointManager()->removePointMonitor(this);
  m_monitorRegistered = false;
}

void RxCommand::beginUndoBlock(const wchar_t* undoName) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return;
  if (db->isUndoBlockStarted()) db->blockUndoRecording(false);
  db->blockUndoRecording(true);
  if (undoName) {
    db->startUndoRecord(OdString(undoName));
  } else {
    CString name = commandName();
    name.MakeUpper();
    db->startUndoRecord(OdString(name.GetString()));
  }
}

void RxCommand::markUndoStep() {
  if (OdDbDatabase* db = currentDatabase()) db->startUndoRecord();
  ++m_undoSteps;
}

void RxCommand::undoStep() {
  if (m_undoSteps == 0) {
    hxutPrintf(L"%s", ResText(25455, L"\n命令已全部放弃。").load());
    return;
  }
  if (OdDbDatabase* db = currentDatabase()) db->undo();
  --m_undoSteps;
}

void RxCommand::endUndoBlock() {
  OdDbDatabase* db = currentDatabase();
  if (db && db->isUndoBlockStarted()) db->blockUndoRecording(false);
}

OdString RxCommand::formatReal(double value, double limit) {
  short dimzin = 0;
  getSysVarShort(L"DIMZIN", dimzin);
  setSysVarShort(L"DIMZIN", 1);
  wchar_t buffer[512] = {0};
  hxdbRToS(value, std::fabs(value) > limit ? 1 : -1, -1, buffer, 512);
  setSysVarShort(L"DIMZIN", dimzin);
  return OdString(buffer);
}

OdString RxCommand::formatAngleText(double angle) {
  short dimzin = 0;
  getSysVarShort(L"DIMZIN", dimzin);
  setSysVarShort(L"DIMZIN", 1);
  wchar_t buffer[512] = {0};
  hxdbAngToS(angle, -1, -1, buffer, 512);
  setSysVarShort(L"DIMZIN", dimzin);
  return OdString(buffer);
}

const wchar_t* RxCommand::groupName() const { return L"HXAD_COMMAND_GROUP"; }
const wchar_t* RxCommand::globalName() const { return idString(); }
OdUInt32 RxCommand::commandFlags() const { return 0; }
void* RxCommand::uiContext() const { return nullptr; }
int RxCommand::functionCode() const { return -1; }
void* RxCommand::resourceModule() const { return loadDraftworkRes(); }
void RxCommand::onMessage(const MSG*) {}
bool RxCommand::isObjectRejected(const OdDbObjectId&) { return false; }
void RxCommand::onSelectionAdded(const OdDbObjectIdArray&, const OdDbObjectIdArray&, const OdDbObjectIdArray&) {}
void RxCommand::onSelectionAddFailed(int, void*, const OdDbObjectIdArray&, const OdDbObjectIdArray&, void*) {}

void RxCommand::saveSysVar(const wchar_t* name) {
  if (emptyName(name)) return;
  resbuf* value = odutNewRb(RTNONE);
  if (hxedGetVar(name, value) == RTNORM) {
    m_savedVars.push_back({name, value});
  } else {
    odutRelRb(value);
  }
}

CString RxCommand::commandName() const {
  CString name(idString());
  name.Trim();
  int n = name.GetLength();
  if (n > 3 && name.Right(3).CompareNoCase(L"CMD") == 0) name = name.Left(n - 3);
  return name;
}

bool RxCommand::lastPoint(OdGePoint3d& point) const {
  point = m_lastPoint;
  return m_hasPoint;
}

void RxCommand::installSSGetFilter() {
  if (m_pFilter) return;
  m_pFilter = new CCommandSSGetFilterReactor(this);
  std::unique_ptr<HxApDocumentIterator> it(hxDocManagerPtr()->newAcApDocumentIterator());
  for (; it && !it->done(); it->step()) addSSgetFilterInputContextReactor(it->document(), m_pFilter);
}

void RxCommand::removeSSGetFilter() {
  if (!m_pFilter) return;
  if (dwHostMainWindowAlive()) {
    std::unique_ptr<HxApDocumentIterator> it(hxDocManagerPtr()->newAcApDocumentIterator());
    for (; it && !it->done(); it->step()) removeSSgetFilterInputContextReactor(it->document(), m_pFilter);
  }
  delete m_pFilter;
  m_pFilter = nullptr;
}

// ---------------------------------------------------------------------------
// Typed system-variable helpers

namespace {

// Reads a variable of one of the given types and hands the buffer to take.
template <class Take>
int getTyped(const wchar_t* name, std::initializer_list<int> types, Take take) {
  if (emptyName(name)) return RTERROR;
  resbuf rb;
  int t = readVar(name, rb);
  if (std::find(types.begin(), types.end(), t) == types.end()) {
    releaseValue(rb);
    return RTERROR;
  }
  take(rb);
  return RTNORM;
}

}  // namespace

int getSysVarShort(const wchar_t* name, short& value) {
  return getTyped(name, {RTSHORT}, [&](const resbuf& rb) { value = rb.resval.rint; });
}

int getSysVarReal(const wchar_t* name, double& value) {
  return getTyped(name, {RTREAL, RTANG, RTORINT}, [&](const resbuf& rb) { value = rb.resval.rreal; });
}

int getSysVarPoint3d(const wchar_t* name, OdGePoint3d& value) {
  return getTyped(name, {RT3DPOINT}, [&](const resbuf& rb) {
    value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  });
}

int getSysVarPoint2d(const wchar_t* name, double& x, double& y) {
  return getTyped(name, {RTPOINT}, [&](const resbuf& rb) {
    x = rb.resval.rpoint[0];
    y = rb.resval.rpoint[1];
  });
}

int getSysVarVector(const wchar_t* name, OdGeVector3d& value) {
  return getTyped(name, {RT3DPOINT}, [&](const resbuf& rb) {
    value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  });
}

namespace {
int readText(const wchar_t* name, std::wstring& out) {
  if (emptyName(name)) return RTERROR;
  resbuf* rb = odutNewRb(RTSTR);
  int r = hxedGetVar(name, rb);
  if (r != RTNORM || rb->restype != RTSTR) {
    odutRelRb(rb);
    return RTERROR;
  }
  out = rb->resval.rstring ? rb->resval.rstring : L"";
  odutRelRb(rb);
  return RTNORM;
}

int writeVar(const wchar_t* name, resbuf rb) {
  if (emptyName(name)) return RTERROR;
  rb.rbnext = nullptr;
  return hxedSetVar(name, &rb);
}
}  // namespace

int getSysVarWString(const wchar_t* name, std::wstring& value) { return readText(name, value); }

int getSysVarCString(const wchar_t* name, CString& value) {
  std::wstring text;
  int r = readText(name, text);
  if (r == RTNORM) value.Format(L"%s", text.c_str());
  return r;
}

int setSysVarShort(const wchar_t* name, short value) { return writeVar(name, dwvar::shortValue(value)); }

int setSysVarLong(const wchar_t* name, OdInt32 value) {
  resbuf rb{};
  rb.restype = RTLONG;
  rb.resval.rlong = value;
  return writeVar(name, rb);
}

int setSysVarReal(const wchar_t* name, double value) { return writeVar(name, dwvar::realValue(value)); }

int setSysVarPoint3d(const wchar_t* name, const OdGePoint3d& value) {
  return writeVar(name, dwvar::pointValue(RT3DPOINT, value.x, value.y, value.z));
}

int setSysVarPoint2d(const wchar_t* name, double x, double y) {
  return writeVar(name, dwvar::pointValue(RTPOINT, x, y));
}

int setSysVarWString(const wchar_t* name, const std::wstring& value) {
  return writeVar(name, dwvar::textValue(value.c_str()));
}

int setSysVarCString(const wchar_t* name, const CString& value) {
  return setSysVarWString(name, std::wstring(value.GetString()));
}

// ---------------------------------------------------------------------------

OdDbObjectId appendToCurrentSpace(OdDbEntityPtr& entity, OdDbDatabase* database, bool closeAfter) {
  if (entity.isNull()) return OdDbObjectId();
  // The utility library's posting takes a raw pointer holding one reference.
  OdDbEntity* raw = entity.get();
  raw->addRef();
  OdDbObjectId id = lmutads::postToDb(raw, nullptr, database, closeAfter);
  if (raw) raw->release();  // kept by the caller: give back the reference taken above
  else entity.release();    // closed or freed: the caller's pointer goes too
  return id;
}
