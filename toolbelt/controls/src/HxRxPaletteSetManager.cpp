#include "HxRxPaletteSetManager.h"

#include <algorithm>
#include <typeinfo>

#include "DbDatabase.h"
#include "DbObject.h"
#include "Editor.h"
#include "HxApDocManager.h"
#include "HxEdHostWindows.h"
#include "OdAlloc.h"
#include "SmartPtr.h"
#include "hxui.h"

template <>
CHxRxPaletteSetManager* Singleton<CHxRxPaletteSetManager>::ms_Singleton = nullptr;

// Whether a database is that of the host's current document. Defined weak:
// the utility library's own definition, where present, takes its place.
bool isCurrentDocumentDatabase(const OdDbDatabase* db);
__attribute__((weak)) bool isCurrentDocumentDatabase(const OdDbDatabase* db) {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  OdDbDatabase* cur = doc ? doc->database() : nullptr;
  return cur && cur == db;
}

// The three reactors through which the events reach the manager. They
// belong to the manager (the editor reactor to the library), so their
// reference counting does nothing; their memory comes from the SDK's
// allocator.
#define HX_REACTOR_ALLOCATION                                           \
  void addRef() override {}                                             \
  void release() override {}                                            \
  static void* operator new(size_t size) { return ::odrxAlloc(size); } \
  static void operator delete(void* p) { ::odrxFree(p); }

class CRxPaletteSetDocReactor : public HxApDocManagerReactor {
 public:
  ODRX_DECLARE_MEMBERS(CRxPaletteSetDocReactor);
  HX_REACTOR_ALLOCATION
  void documentToBeDestroyed(HxApDocument* doc) override {
    if (auto* m = CHxRxPaletteSetManager::instancePtr()) m->documentToBeDestroyed(doc);
  }
  // The manager's documentDestroyed is for other callers.
  void documentDestroyed(const wchar_t*) override {}
  void documentToBeDeactivated(HxApDocument* doc) override {
    if (auto* m = CHxRxPaletteSetManager::instancePtr()) m->documentToBeDeactivated(doc);
  }
  void documentActivated(HxApDocument* doc) override {
    if (auto* m = CHxRxPaletteSetManager::instancePtr()) m->documentActivated(doc);
  }
};
ODRX_NO_CONS_DEFINE_MEMBERS(CRxPaletteSetDocReactor, HxApDocManagerReactor)

class CRxPaletteSetDatabaseReactor : public OdDbDatabaseReactor {
 public:
  ODRX_DECLARE_MEMBERS(CRxPaletteSetDatabaseReactor);
  HX_REACTOR_ALLOCATION
  // Only events of the current drawing are passed on.
  static CHxRxPaletteSetManager* managerFor(const OdDbDatabase* db) {
    auto* m = CHxRxPaletteSetManager::instancePtr();
    return m && isCurrentDocumentDatabase(db) ? m : nullptr;
  }
  void objectAppended(const OdDbDatabase* db, const OdDbObject* obj) override {
    if (auto* m = managerFor(db)) m->objectAppended(db, obj);
  }
  void objectUnAppended(const OdDbDatabase* db, const OdDbObject* obj) override {
    if (auto* m = managerFor(db)) m->objectUnAppended(db, obj);
  }
  void objectReAppended(const OdDbDatabase* db, const OdDbObject* obj) override {
    if (auto* m = managerFor(db)) m->objectReAppended(db, obj);
  }
  void objectOpenedForModify(const OdDbDatabase* db, const OdDbObject* obj) override {
    if (auto* m = managerFor(db)) m->objectOpenedForModify(db, obj);
  }
  void objectModified(const OdDbDatabase* db, const OdDbObject* obj) override {
    if (!obj || !obj->isModified()) return;
    if (auto* m = managerFor(db)) m->objectModified(db, obj);
  }
  void objectErased(const OdDbDatabase* db, const OdDbObject* obj, bool erased) override {
    if (auto* m = managerFor(db)) m->objectErased(db, obj, erased ? 1 : 0);
  }
  void headerSysVarChanged(const OdDbDatabase* db, const OdString& name) override {
    if (auto* m = managerFor(db)) m->sysVarChanged(name.c_str(), 1);
  }
};
ODRX_NO_CONS_DEFINE_MEMBERS(CRxPaletteSetDatabaseReactor, OdDbDatabaseReactor)

class CRxPaletteSetEditorReactor : public OdEditorReactor {
 public:
  HX_REACTOR_ALLOCATION
  void pickfirstModified() override {
    if (auto* m = CHxRxPaletteSetManager::instancePtr()) m->pickfirstModified();
  }
  void sysVarChanged(const wchar_t* name, int success) override {
    if (auto* m = CHxRxPaletteSetManager::instancePtr()) m->sysVarChanged(name, success);
  }
};

namespace {

// One editor reactor for the library, made by the first manager.
CRxPaletteSetEditorReactor* g_editorReactor = nullptr;

void refurbishOnIdle() {
  if (auto* m = CHxRxPaletteSetManager::instancePtr()) m->Refurbish();
}

OdDbDatabase* databaseOf(HxApDocument* doc) { return doc ? doc->database() : nullptr; }

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  return dm ? databaseOf(dm->curDocument()) : nullptr;
}

void recalcMainFrame() {
  if (CFrameWnd* frame = hxedGetHxadFrame()) frame->RecalcLayout();
}

}  // namespace

CHxRxPaletteSetManager::CHxRxPaletteSetManager() {
  // The run-time classes of the reactors (their parents first).
  if (!HxApDocManagerReactor::desc()) HxApDocManagerReactor::rxInit();
  if (!OdDbDatabaseReactor::desc()) OdDbDatabaseReactor::rxInit();
  CRxPaletteSetDocReactor::rxInit();
  CRxPaletteSetDatabaseReactor::rxInit();
  if (HxApDocManager* dm = hxDocManagerPtr()) {
    m_documentReactor = new CRxPaletteSetDocReactor;
    dm->addReactor(m_documentReactor);
  }
  if (!g_editorReactor)
    if (OdEditor* ed = odedEditor()) {
      g_editorReactor = new CRxPaletteSetEditorReactor;
      ed->addReactor(g_editorReactor);
    }
  m_databaseReactor = new CRxPaletteSetDatabaseReactor;
  if (OdDbDatabase* db = currentDatabase()) db->addReactor(m_databaseReactor);
  hxedRegisterOnIdleWinMsg(&refurbishOnIdle);
}

CHxRxPaletteSetManager::~CHxRxPaletteSetManager() {
  hxedRemoveOnIdleWinMsg(&refurbishOnIdle);
  if (m_databaseReactor) {
    if (HxApDocManager* dm = hxDocManagerPtr()) {
      HxApDocumentIterator* it = dm->newAcApDocumentIterator();
      for (; it && !it->done(); it->step())
        if (OdDbDatabase* db = databaseOf(it->document())) db->removeReactor(m_databaseReactor);
      delete it;
    }
    delete m_databaseReactor;
    m_databaseReactor = nullptr;
  }
  if (g_editorReactor) {
    if (OdEditor* ed = odedEditor()) ed->removeReactor(g_editorReactor);
    delete g_editorReactor;
    g_editorReactor = nullptr;
  }
  if (m_documentReactor) {
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(m_documentReactor);
    delete m_documentReactor;
    m_documentReactor = nullptr;
  }
  DeleteAll();
  ms_Singleton = nullptr;
}

CHxRxPaletteSetManager& CHxRxPaletteSetManager::instance() { return *ms_Singleton; }
CHxRxPaletteSetManager* CHxRxPaletteSetManager::instancePtr() { return ms_Singleton; }

OdDbDatabaseReactor* CHxRxPaletteSetManager::databaseReactor() const { return m_databaseReactor; }
HxApDocManagerReactor* CHxRxPaletteSetManager::documentReactor() const { return m_documentReactor; }

CHxRxPaletteSet* CHxRxPaletteSetManager::IsPossession(CHxRxPaletteSet* set) {
  if (!set) return nullptr;
  for (CHxRxPaletteSet* p : m_paletteSets)
    if (typeid(*p) == typeid(*set)) return p;
  return nullptr;
}

CHxRxPaletteSet* CHxRxPaletteSetManager::Append(CHxRxPaletteSet* set, const wchar_t* title) {
  if (!set) return nullptr;
  if (CHxRxPaletteSet* held = IsPossession(set)) {
    // Handing in the managed palette itself must not delete it.
    if (held != set) delete set;
    return held;
  }
  CRect rect(0, 0, 230, 450);
  if (CWnd* view = hxedGetHxadDwgView()) {
    CRect screen;
    view->GetWindowRect(&screen);
    rect.OffsetRect(screen.left, screen.top);
  }
  CMDIFrameWnd* frame = hxedGetHxadFrame();
  if (!set->Create(title, 0x40400044, rect, frame, 0x2E)) {
    delete set;
    return nullptr;
  }
  set->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
  if (frame) frame->DockPane(set, AFX_IDW_DOCKBAR_LEFT, nullptr);
  m_paletteSets.push_back(set);
  return set;
}

CHxRxPaletteSet* CHxRxPaletteSetManager::Append(CHxRxPaletteSet* set, const wchar_t* title, int floating) {
  if (!set) return nullptr;
  if (CHxRxPaletteSet* held = IsPossession(set)) {
    if (held != set) delete set;
    return held;
  }
  CRect rect(0, 0, HyUiGetCtrlDPISize(300), HyUiGetCtrlDPISize(35));
  CMDIFrameWnd* frame = hxedGetHxadFrame();
  if (!set->CreateFloat(title, 0x40400044, rect, frame, 0x2E)) {
    delete set;
    return nullptr;
  }
  if (floating) {
    set->EnableDocking(0);
    set->FloatPane(rect, DM_UNKNOWN, false);
  } else {
    set->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    if (frame) frame->DockPane(set, AFX_IDW_DOCKBAR_LEFT, nullptr);
  }
  m_paletteSets.push_back(set);
  return set;
}

CHxRxPaletteSet* CHxRxPaletteSetManager::Append(CHxRxPaletteSet*, CWnd*, CRect, const wchar_t*, UINT) { return nullptr; }

bool CHxRxPaletteSetManager::Append(CHxRxObjectSet* set) {
  if (!set || std::find(m_objectSets.begin(), m_objectSets.end(), set) != m_objectSets.end()) return false;
  m_objectSets.push_back(set);
  return true;
}

void CHxRxPaletteSetManager::ReleasePaletteSet(CHxRxPaletteSet* set) {
  auto it = std::find(m_paletteSets.begin(), m_paletteSets.end(), set);
  if (it != m_paletteSets.end()) {
    m_paletteSets.erase(it);
    set->DestroyWindow();
    delete set;
  }
  recalcMainFrame();
  // The manager stays when its last palette goes: the module that made it
  // still holds it, its object sets and the pointers it handed out, and
  // deletes it when it unloads.
}

void CHxRxPaletteSetManager::DeleteAll() {
  std::vector<CHxRxObjectSet*> objects;
  objects.swap(m_objectSets);
  for (CHxRxObjectSet* o : objects) delete o;
  for (CHxRxPaletteSet* p : m_paletteSets)
    if (p->m_hWnd) p->DestroyWindow();
  recalcMainFrame();
  std::vector<CHxRxPaletteSet*> palettes;
  palettes.swap(m_paletteSets);
  for (CHxRxPaletteSet* p : palettes) delete p;
}

template <class F>
void CHxRxPaletteSetManager::toVisiblePalettes(F f) {
  // Copies: a palette or object set may append or release others.
  std::vector<CHxRxPaletteSet*> palettes = m_paletteSets;
  for (CHxRxPaletteSet* p : palettes)
    if (std::find(m_paletteSets.begin(), m_paletteSets.end(), p) != m_paletteSets.end() && p->IsWindowVisibleEx())
      f(p);
}

#define HX_TO_OBJECT_SETS(call)                                                                    \
  do {                                                                                             \
    std::vector<CHxRxObjectSet*> objects = m_objectSets;                                           \
    for (CHxRxObjectSet* o : objects)                                                              \
      if (std::find(m_objectSets.begin(), m_objectSets.end(), o) != m_objectSets.end()) o->call; \
  } while (0)

#define HX_TO_ALL_PALETTES(call)                                                                     \
  do {                                                                                               \
    std::vector<CHxRxPaletteSet*> palettes = m_paletteSets;                                          \
    for (CHxRxPaletteSet* p : palettes)                                                              \
      if (std::find(m_paletteSets.begin(), m_paletteSets.end(), p) != m_paletteSets.end()) p->call; \
  } while (0)

void CHxRxPaletteSetManager::Refurbish() {
  if (m_paletteSets.empty()) return;
  toVisiblePalettes([](CHxRxPaletteSet* p) { p->Refurbish(); });
  HX_TO_OBJECT_SETS(Refurbish());
}

void CHxRxPaletteSetManager::sysVarChanged(const wchar_t* name, int success) {
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->sysVarChanged(name, success); });
  HX_TO_OBJECT_SETS(sysVarChanged(name, success));
}

void CHxRxPaletteSetManager::pickfirstModified() {
  toVisiblePalettes([](CHxRxPaletteSet* p) { p->pickfirstModified(); });
  HX_TO_OBJECT_SETS(pickfirstModified());
}

void CHxRxPaletteSetManager::objectOpenedForModify(const OdDbDatabase* db, const OdDbObject* obj) {
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->objectOpenedForModify(db, obj); });
  HX_TO_OBJECT_SETS(objectOpenedForModify(db, obj));
}

void CHxRxPaletteSetManager::objectModified(const OdDbDatabase* db, const OdDbObject* obj) {
  if (!obj || !obj->isModified()) return;
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->objectModified(db, obj); });
  HX_TO_OBJECT_SETS(objectModified(db, obj));
}

void CHxRxPaletteSetManager::objectErased(const OdDbDatabase* db, const OdDbObject* obj, int erased) {
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->objectErased(db, obj, erased); });
  HX_TO_OBJECT_SETS(objectErased(db, obj, erased));
}

void CHxRxPaletteSetManager::objectAppended(const OdDbDatabase* db, const OdDbObject* obj) {
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->objectAppended(db, obj); });
  HX_TO_OBJECT_SETS(objectAppended(db, obj));
}

void CHxRxPaletteSetManager::objectUnAppended(const OdDbDatabase* db, const OdDbObject* obj) {
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->objectUnAppended(db, obj); });
  HX_TO_OBJECT_SETS(objectUnAppended(db, obj));
}

void CHxRxPaletteSetManager::objectReAppended(const OdDbDatabase* db, const OdDbObject* obj) {
  toVisiblePalettes([&](CHxRxPaletteSet* p) { p->objectReAppended(db, obj); });
  HX_TO_OBJECT_SETS(objectReAppended(db, obj));
}

void CHxRxPaletteSetManager::documentActivated(HxApDocument* doc) {
  HxApDocManager* dm = hxDocManagerPtr();
  OdDbDatabase* db = dm ? databaseOf(dm->curDocument()) : nullptr;
  if (!m_databaseReactor || !db) return;
  // Attached exactly once to the active drawing.
  db->removeReactor(m_databaseReactor);
  db->addReactor(m_databaseReactor);
  HX_TO_ALL_PALETTES(documentActivated(doc));
  HX_TO_OBJECT_SETS(documentActivated(doc));
}

void CHxRxPaletteSetManager::documentDestroyed(const wchar_t* fileName) {
  if (!hxDocManagerPtr() || !hxedGetHxadFrame()) return;
  HX_TO_ALL_PALETTES(documentDestroyed(fileName));
  HX_TO_OBJECT_SETS(documentDestroyed(fileName));
}

void CHxRxPaletteSetManager::documentToBeDeactivated(HxApDocument* doc) {
  if (!doc || !hxedGetHxadFrame()) return;
  HX_TO_ALL_PALETTES(documentToBeDeactivated(doc));
  HX_TO_OBJECT_SETS(documentToBeDeactivated(doc));
}

void CHxRxPaletteSetManager::documentToBeDestroyed(HxApDocument* doc) {
  if (!hxDocManagerPtr() || !hxedGetHxadFrame()) return;
  if (OdDbDatabase* db = databaseOf(doc))
    if (m_databaseReactor) db->removeReactor(m_databaseReactor);
  HX_TO_ALL_PALETTES(documentToBeDestroyed(doc));
}
