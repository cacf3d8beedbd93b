#include "hxmdDocumentCmds.h"

#include <memory>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxmdTexts.h"
#include "hxui.h"
#include "hxut.h"

namespace {

// CMDACTIVE bit of a command run by LISP.
const int kCmdActiveLisp = 0x20;

bool runByLisp() {
  resbuf rb{};
  if (hxedGetVar(L"CMDACTIVE", &rb) != RTNORM || rb.restype != RTSHORT) return false;
  return (rb.resval.rint & kCmdActiveLisp) != 0;
}

// ---- new and open -------------------------------------------------------------

void newFromQnewTemplate(void* data) {
  int* result = static_cast<int*>(data);
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  std::wstring path = sys->getProfileString(L"General", L"QnewTemplate", L"");
  if (path.empty()) return;
  *result = int(hxDocManagerPtr()->appContextNewDocument(path.c_str()));
}

// ---- dxfin from LISP ---------------------------------------------------------

bool invalidFileName(const std::wstring& name) {
  return name.size() > 256 || name.find_first_of(L"*?\"<>|") != std::wstring::npos;
}

void dxfinFromLisp() {
  OdString prompt = ResText(43005, L"Enter name of drawing file to open<.>").load();
  while (!prompt.isEmpty()) {
    wchar_t last = prompt.getAt(prompt.getLength() - 1);
    if (last != L'<' && last != L'.' && last != L'>' && last != L':') break;
    prompt = prompt.left(prompt.getLength() - 1);
  }
  prompt += odFormatWide(L"<%s>:", L".").c_str();
  std::wstring name;
  for (;;) {
    wchar_t answer[2048] = {0};
    int r = hxedGetString(1, prompt.c_str(), answer, 2048);
    if (r == RTNONE) continue;
    if (r != RTNORM) return;
    if (!answer[0]) {
      hxutPrintf(L"%s", ResText(43008, L"Name cannot be null\n").load());
      continue;
    }
    name = hxutPathRenameExtension(answer, L".dxf");
    break;
  }
  if (name.size() > 1 && name.front() == L'"' && name.back() == L'"') name = name.substr(1, name.size() - 2);
  if (name == L"~") return;
  if (hxutPathFindExtension(name).empty()) name += L".dwg";
  if (invalidFileName(name)) {
    HxUiMessageBox(nullptr, ResText(43006, L"Invalid file name.").load(), 0);
    return;
  }
  wchar_t found[260] = {0};
  if (name == L"." || name == L".." || hxedFindFile(name.c_str(), found, 260) != RTNORM) {
    HxUiMessageBox(nullptr,
                   ResText(43007, L"Cannot find the specified drawing file.\nPlease verify that the file exists.").load(), 0);
    return;
  }
  OdDbDatabasePtr source = oddbHostApplicationServices()->createDatabase(false);
  if (source->readFile(OdString(found)) != eOk) return;
  OdGeMatrix3d ucs;
  hxdbUcsMatrix(ucs, source.get());
  if (HxApDocument* doc = hxDocManagerPtr()->curDocument())
    if (OdDbDatabase* db = doc->database()) db->insert(ucs, source.get(), true);
}

// ---- XOPEN -------------------------------------------------------------------

// Appends the drawing paths of the external references in the set, in set
// order, each path once.
void collectXrefPaths(const ads_name set, std::vector<OdString>& paths) {
  OdInt32 length = 0;
  if (hxedSSLength(set, &length) != RTNORM) return;
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name ent;
    OdDbObjectId id;
    if (hxedSSName(set, i, ent) != RTNORM || oddbGetObjectId(id, ent) != eOk) continue;
    OdDbObjectPtr obj;
    if (oddbOpenObject(obj, id, OdDb::kForRead) != eOk) continue;
    OdDbBlockReferencePtr ref = OdDbBlockReference::cast(obj.get());
    if (ref.isNull()) continue;
    OdDbObjectPtr defObj;
    if (oddbOpenObject(defObj, ref->blockTableRecord(), OdDb::kForRead) != eOk) continue;
    OdDbBlockTableRecordPtr def = OdDbBlockTableRecord::cast(defObj.get());
    if (def.isNull() || !def->isFromExternalReference()) continue;
    OdString path = def->pathName();
    bool known = false;
    for (const auto& p : paths)
      if (p == path) known = true;
    if (known) continue;
    paths.push_back(oddbHostApplicationServices()->findFile(path, nullptr));
  }
}

void openFirstPath(void* data) {
  const auto* paths = static_cast<const std::vector<OdString>*>(data);
  hxDocManagerPtr()->appContextOpenDocument(paths->front().c_str());
}

// ---- closing -----------------------------------------------------------------

void closeCurrent(void*) {
  if (HxApDocument* doc = hxDocManagerPtr()->curDocument()) hxDocManagerPtr()->closeDocument(doc);
}

void closeAll(void*) {
  HxApDocManager* docs = hxDocManagerPtr();
  while (docs->documentCount() > 0) {
    int count = docs->documentCount();
    docs->closeDocument(docs->curDocument());
    if (docs->documentCount() == count) break;
  }
}

void closeOthers(void*) {
  HxApDocManager* docs = hxDocManagerPtr();
  HxApDocument* keep = docs->curDocument();
  if (docs->documentCount() < 2) return;
  bool closedOne = false;
  while (docs->documentCount() > 1) {
    std::unique_ptr<HxApDocumentIterator> it(docs->newAcApDocumentIterator());
    while (!it->done() && it->document() == keep) it->step();
    if (it->done()) break;
    HxApDocument* other = it->document();
    it.reset();
    int count = docs->documentCount();
    docs->setCurDocument(other, HxAp::kNone, false);
    docs->closeDocument(other);
    if (docs->documentCount() == count) break;
    closedOne = true;
  }
  (void)closedOne;
  docs->setCurDocument(keep, HxAp::kNone, true);
}

void quit(void*) {
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  if (sys->isCleanScreenOn()) {
    sys->writeProfileInt(L"General", L"CLEANSCREENSTATE", 1);
    sys->setCleanScreen(false);
  } else {
    sys->writeProfileInt(L"General", L"CLEANSCREENSTATE", 0);
  }
  closeAll(nullptr);
  if (hxDocManagerPtr()->documentCount() == 0)
    sys->quitApplication();
  else
    sys->quitAbandoned();
}

void saveCurrent(HxmdSaveMode mode) {
  if (!CLmSystem::instance()) return;
  HxApDocManager* docs = hxDocManagerPtr();
  if (HxApDocument* doc = docs->curDocument()) docs->saveDocument(doc, HxApDocManager::SaveMode(mode));
}

}  // namespace

void hxmdCloseAllDocuments() { hxDocManagerPtr()->executeInApplicationContext(&closeAll, nullptr); }

void hxmdCmdNew() { hxDocManagerPtr()->newDocument(); }

void hxmdCmdQnew() {
  int result = 2;
  hxDocManagerPtr()->executeInApplicationContext(&newFromQnewTemplate, &result);
  // A missing template, one that cannot be read and a failed read all fall
  // back to NEW.
  if (result != 0) hxDocManagerPtr()->newDocument();
}

void hxmdCmdOpen() {
  if (runByLisp()) return;
  hxDocManagerPtr()->openDocument();
}

void hxmdCmdRecover() {
  if (runByLisp()) return;
  if (CLmSystem::instance()) hxDocManagerPtr()->openDocumentWithMode(HxApDocManager::kOpenRecover);
}

void hxmdCmdDxfin() {
  if (runByLisp()) {
    dxfinFromLisp();
    return;
  }
  if (CLmSystem::instance()) hxDocManagerPtr()->openDocumentWithMode(HxApDocManager::kOpenDxfImport);
}

void hxmdCmdXopen() {
  std::vector<OdString> paths;
  resbuf* filter = odutBuildList(RTDXF0, L"INSERT", 0);
  ads_name implied;
  if (hxedSSGet(L"_I", nullptr, nullptr, filter, implied) == RTNORM) {
    collectXrefPaths(implied, paths);
    hxedSSFree(implied);
  }
  odutRelRb(filter);
  while (paths.empty()) {
    ads_name ent;
    ads_point pt;
    ads_matrix xform;
    resbuf* containers = nullptr;
    int r = hxedNEntSelP(ResText(32301, L"选择外部参照:").load(), ent, pt, 0, xform, &containers);
    if (r == RTCAN) {
      odutRelRb(containers);
      return;
    }
    if (r == RTNORM) {
      ads_name set;
      hxedSSAdd(ent, nullptr, set);
      for (resbuf* c = containers; c; c = c->rbnext)
        if (c->restype == RTENAME) hxedSSAdd(c->resval.rlname, set, set);
      odutRelRb(containers);
      collectXrefPaths(set, paths);
      hxedSSFree(set);
      if (paths.empty()) hxutPrintf(L"%s", ResText(32302, L"对象不是外部参照\n").load());
      continue;
    }
    odutRelRb(containers);
    OdDbDatabase* db = oddbHostApplicationServices()->workingDatabase();
    if (db && db->getERRNO() == 7) {
      hxutPrintf(L"%s", ResText(32303, L"\nNo Xref selected\n").load());
      continue;
    }
    return;
  }
  if (runByLisp()) return;
  hxDocManagerPtr()->executeInApplicationContext(&openFirstPath, &paths);
}

void hxmdCmdClose() { hxDocManagerPtr()->executeInApplicationContext(&closeCurrent, nullptr); }

void hxmdCmdCloseall() { hxmdCloseAllDocuments(); }

void hxmdCmdCloseothers() { hxDocManagerPtr()->executeInApplicationContext(&closeOthers, nullptr); }

void hxmdCmdQuit() { hxDocManagerPtr()->executeInApplicationContext(&quit, nullptr); }

void hxmdCmdSave() { saveCurrent(kHxmdSave); }
void hxmdCmdQsave() { saveCurrent(kHxmdQuickSave); }
void hxmdCmdSaveas() { saveCurrent(kHxmdSaveAs); }
void hxmdCmdDxfout() { saveCurrent(kHxmdSaveDxf); }

void hxmdCmdSaveall() {
  if (!CLmSystem::instance()) return;
  HxApDocManager* docs = hxDocManagerPtr();
  std::unique_ptr<HxApDocumentIterator> it(docs->newAcApDocumentIterator());
  for (; !it->done(); it->step()) {
    HxApDocument* doc = it->document();
    OdDbDatabase* db = doc ? doc->database() : nullptr;
    if (db && db->getDBMOD() != 0) docs->saveDocument(doc, HxApDocManager::kQuickSave);
  }
}
