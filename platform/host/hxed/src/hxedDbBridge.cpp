// The editor's view of the current document and its database: header
// variables, the command scope (lock and undo group), input reactors.
#include "hxedInternal.h"

#include "DbDatabase.h"
#include "EdCommandStack.h"
#include "DbEntity.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "HxApDocManager.h"
#include "HxEdInputPoint.h"
#include "HxEdJig.h"
#include "DbBlockTableRecord.h"
#include "hxed.h"
#include "hxedSession.h"
#include "RxModule.h"

namespace hxed {

OdDbDatabase* currentDatabase() {
  if (HxApDocument* doc = hxDocManagerPtr()->curDocument()) return doc->database();
  return nullptr;
}

const void* drawingKey() { return currentDatabase(); }

bool dbHasVar(const std::wstring& name) {
  OdDbDatabase* db = currentDatabase();
  return db && db->hasHeaderVar(OdString(name));
}

bool dbGetVar(const std::wstring& name, resbuf* out) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return false;
  resbuf* rb = db->getSysVar(OdString(name));
  if (!rb) return false;
  odutCopyRb(out, rb);
  out->rbnext = nullptr;
  odutRelRb(rb);
  return true;
}

int dbSetVar(const std::wstring& name, const resbuf* value) {
  OdDbDatabase* db = currentDatabase();
  if (!db || !value) return RTERROR;
  return db->setSysVar(OdString(name), value) == eOk ? RTNORM : RTERROR;
}

bool entityNormal(const OdInt32 name[2], double normal[3]) {
  normal[0] = normal[1] = 0;
  normal[2] = 1;
  OdDbObjectId id;
  ads_name n = {name[0], name[1]};
  if (oddbGetObjectId(id, n) != eOk) return false;
  OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
  if (ent.isNull()) return false;
  OdGeMatrix3d ecs;
  ent->getEcs(ecs);
  OdGePoint3d o;
  OdGeVector3d x, y, z;
  ecs.getCoordSystem(o, x, y, z);
  normal[0] = z.x;
  normal[1] = z.y;
  normal[2] = z.z;
  return true;
}

std::wstring documentFileName() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->fileName().str() : std::wstring();
}

int documentModified() {
  OdDbDatabase* db = currentDatabase();
  return db ? db->getDBMOD() : -1;
}

// The command scope: a write lock on the current document and an undo
// group that makes the command one step of UNDO (unless its flags ask for
// neither).
namespace {
struct Scope {
  HxApDocument* doc = nullptr;
  bool locked = false;
  bool undo = false;
  bool groupBefore = false;  // an UNDO BEgin group was open when it began
};

// UNDOCTL bit of an open UNDO BEgin group.
const int kUndoGroupOpen = 8;
std::vector<Scope>& scopes() {
  static std::vector<Scope> s;
  return s;
}
}  // namespace

void beginCommandScope(const std::wstring& name, OdUInt32 flags) {
  Scope s;
  s.doc = hxDocManagerPtr()->curDocument();
  if (s.doc && !(flags & (kCmdSession | kCmdNoInternalLock))) {
    HxAp::DocLockMode mode = (flags & kCmdDocExclusiveLock) ? HxAp::kXWrite
                             : (flags & kCmdDocReadLock)     ? HxAp::kRead
                                                             : HxAp::kWrite;
    s.locked = hxDocManagerPtr()->lockDocument(s.doc, mode, name.c_str(), name.c_str(), false) == eOk;
  }
  OdDbDatabase* db = s.doc ? s.doc->database() : nullptr;
  // Nested commands join the group of the command that runs them.
  bool outer = true;
  for (const auto& o : scopes())
    if (o.undo && o.doc == s.doc) outer = false;
  if (db && outer && !(flags & kCmdNoUndoMarker) && db->undoRecording() && (db->getUNDOCTL() & 1)) {
    s.groupBefore = (db->getUNDOCTL() & kUndoGroupOpen) != 0;
    db->startUndoRecord(OdString(name));
    db->blockUndoRecording(true);
    s.undo = true;
  }
  scopes().push_back(s);
}

void endCommandScope(const std::wstring&, OdUInt32) {
  if (scopes().empty()) return;
  Scope s = scopes().back();
  scopes().pop_back();
  // The document may have been closed by the command itself.
  bool alive = false;
  std::unique_ptr<HxApDocumentIterator> it(hxDocManagerPtr()->newAcApDocumentIterator());
  for (; !it->done(); it->step())
    if (it->document() == s.doc) alive = true;
  if (!alive) return;
  // UNDO BEgin run inside the scope (a LISP expression) closed the scope's
  // block and opened the group's: the group stays open.
  OdDbDatabase* db = s.doc->database();
  bool groupOpened = db && !s.groupBefore && (db->getUNDOCTL() & kUndoGroupOpen);
  if (s.undo && db && db->isUndoBlockStarted() && !groupOpened) db->blockUndoRecording(false);
  if (s.locked) hxDocManagerPtr()->unlockDocument(s.doc);
}

// Input-context reactors and input-point monitors of the current document.
void notifyInput(InputEvent ev, const InputEventData& d) {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  if (!doc || !doc->inputPointManager()) return;
  HxEdInputPointManager* mgr = doc->inputPointManager();
  OdGePoint3d p = d.point ? OdGePoint3d(d.point[0], d.point[1], d.point[2]) : OdGePoint3d();
  OdGePoint3d p2 = d.point2 ? OdGePoint3d(d.point2[0], d.point2[1], d.point2[2]) : OdGePoint3d();
  OdString kw = d.status == RTKWORD ? OdString(session().lastInput) : OdString();
  OdString text = d.text ? OdString(d.text) : OdString();
  if (ev == kEndGetPoint && d.status == RTNORM && d.point) {
    // Monitors see every accepted point.
    HxEdInputPoint in;
    in.m_document = doc;
    in.m_pointComputed = true;
    in.m_rawPoint = in.m_computedPoint = p;
    double last[3];
    lastPoint(last);
    ucsToWcs(last, last);
    in.m_lastPoint.set(last[0], last[1], last[2]);
    HxEdInputPointFilter* filter = mgr->currentPointFilter();
    if (filter) {
      HxEdInputPointFilterResult fr;
      filter->processInputPoint(in, fr);
    }
    for (HxEdInputPointMonitor* m : mgr->monitors()) {
      HxEdInputPointMonitorResult r;
      m->monitorInputPoint(in, r);
    }
  }
  for (HxEdInputContextReactor* r : mgr->reactors()) {
    switch (ev) {
      case kBeginGetPoint: r->beginGetPoint(d.point ? &p : nullptr, d.prompt, 0, nullptr); break;
      case kEndGetPoint: r->endGetPoint(d.status, p, kw); break;
      case kBeginGetAngle: r->beginGetAngle(nullptr, d.prompt, 0, nullptr); break;
      case kEndGetAngle: r->endGetAngle(d.status, d.value, kw); break;
      case kBeginGetDistance: r->beginGetDistance(nullptr, d.prompt, 0, nullptr); break;
      case kEndGetDistance: r->endGetDistance(d.status, d.value, kw); break;
      case kBeginGetOrientation: r->beginGetOrientation(nullptr, d.prompt, 0, nullptr); break;
      case kEndGetOrientation: r->endGetOrientation(d.status, d.value, kw); break;
      case kBeginGetCorner: r->beginGetCorner(d.point ? &p : nullptr, d.prompt, 0, nullptr); break;
      case kEndGetCorner: r->endGetCorner(d.status, p, p2, kw); break;
      case kBeginGetString: r->beginGetString(d.prompt, 0); break;
      case kEndGetString: r->endGetString(d.status, text); break;
      case kBeginGetKeyword: r->beginGetKeyword(d.prompt, 0, nullptr); break;
      case kEndGetKeyword: r->endGetKeyword(d.status, text); break;
      case kBeginGetInteger: r->beginGetInteger(nullptr, d.prompt, 0, nullptr); break;
      case kEndGetInteger: r->endGetInteger(d.status, int(d.value), kw); break;
      case kBeginGetReal: r->beginGetReal(nullptr, d.prompt, 0, nullptr); break;
      case kEndGetReal: r->endGetReal(d.status, d.value, kw); break;
      case kBeginEntsel: r->beginEntsel(d.prompt, 0, nullptr); break;
      case kEndEntsel:
      case kEndNentsel: {
        OdDbObjectId id;
        if (d.entity) {
          ads_name n = {(*d.entity)[0], (*d.entity)[1]};
          oddbGetObjectId(id, n);
        }
        if (ev == kEndEntsel)
          r->endEntsel(d.status, id, p, kw);
        else
          r->endNentsel(d.status, id, p, kw);
        break;
      }
      case kBeginNentsel: r->beginNentsel(d.prompt, false, 0, nullptr); break;
      case kBeginSSGet: r->beginSSGet(d.prompt, 0, nullptr); break;
      case kEndSSGet: r->endSSGet(d.status, d.ids ? *d.ids : OdDbObjectIdArray()); break;
      case kBeginDragSequence: r->beginDragSequence(d.prompt); break;
      case kEndDragSequence: r->endDragSequence(d.status, p, p); break;
    }
  }
}

}  // namespace hxed

OdDbObjectId HxEdJig::append(OdDbDatabase* database, bool) {
  OdDbEntity* ent = entity();
  OdDbDatabase* db = database ? database : hxed::currentDatabase();
  if (!ent || !db) return OdDbObjectId();
  OdSmartPtr<OdDbBlockTableRecord> space = oddbOpen<OdDbBlockTableRecord>(db->currentSpaceId(), OdDb::kForWrite);
  if (space.isNull()) return OdDbObjectId();
  return space->appendOdDbEntity(ent);
}

namespace hxed {
void installDrawingMessages();
void installFileAsker();
void installCommandSender() {
  hxapSetCommandSender([](const wchar_t* text) { hxedPostCommand(text); });
  installFileAsker();
  installDrawingMessages();
}
}  // namespace hxed

namespace hxed {
bool dbGetErrno(int& value) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return false;
  value = db->getERRNO();
  return true;
}
bool dbSetErrno(int value) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return false;
  db->setERRNO(value);
  return true;
}
bool dbGetUndoCtl(int& value) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return false;
  value = db->getUNDOCTL();
  return true;
}
bool dbSetUndoCtl(int value) {
  OdDbDatabase* db = currentDatabase();
  if (!db) return false;
  db->setUNDOCTL(OdInt16(value));
  return true;
}
}  // namespace hxed

// Modules hear of drawings: message 3 when a drawing is loaded (also for
// the open drawings when a module loads later), message 4 before one goes.
namespace {

void tellModules(unsigned int msg, OdRxModule* only = nullptr) {
  OdRxDynamicLinker* linker = odrxDynamicLinker();
  std::vector<OdRxModulePtr> modules;
  if (only) {
    modules.push_back(OdRxModulePtr(only));
  } else {
    for (OdUInt32 i = 0; i < linker->getModuleCount(); ++i) modules.push_back(linker->getModuleAt(i));
  }
  for (auto& m : modules)
    if (!m.isNull()) hxedSendModuleMessage(m.get(), msg, nullptr);
}

struct DrawingMessages : HxApDocManagerReactor, OdRxDLinkerReactor {
  void documentCreated(HxApDocument*) override { tellModules(3); }
  void documentToBeDestroyed(HxApDocument*) override { tellModules(4); }
  void rxAppLoaded(OdRxModule* module) override {
    std::unique_ptr<HxApDocumentIterator> it(hxDocManagerPtr()->newAcApDocumentIterator());
    for (; !it->done(); it->step()) tellModules(3, module);
  }
};

DrawingMessages& drawingMessages() {
  static DrawingMessages d;
  return d;
}

}  // namespace

namespace hxed {
void installDrawingMessages() {
  hxDocManagerPtr()->removeReactor(&drawingMessages());
  hxDocManagerPtr()->addReactor(&drawingMessages());
  odrxDynamicLinker()->removeReactor(&drawingMessages());
  odrxDynamicLinker()->addReactor(&drawingMessages());
}
}  // namespace hxed
