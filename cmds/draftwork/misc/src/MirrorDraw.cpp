#include "MirrorDraw.h"

#include "ModuleRegistry.h"

namespace {

// The mirror-draw reactors live from start-up to unload.
CHxDocReactor4MirrorMgr* g_docReactor = nullptr;
CHxEditor4MirrorMgr* g_editorReactor = nullptr;

void attachMirrorDraw() {
  g_docReactor = new CHxDocReactor4MirrorMgr();
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->addReactor(g_docReactor);
  g_editorReactor = new CHxEditor4MirrorMgr();
  if (OdEditor* ed = odedEditor()) ed->addReactor(g_editorReactor);
}

void detachMirrorDraw() {
  if (g_docReactor) {
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(g_docReactor);
    delete g_docReactor;
    g_docReactor = nullptr;
  }
  if (g_editorReactor) {
    if (OdEditor* ed = odedEditor()) ed->removeReactor(g_editorReactor);
    delete g_editorReactor;
    g_editorReactor = nullptr;
  }
}

}  // namespace

DW_DEFINE_SERVICE(L"CLmMirrDrawSerivce", CHxMirDrawSerivceImpl, kStartServices + 5, kUnloadServices + 5)
DW_ON_START(kStartMirrorDraw, attachMirrorDraw)
DW_ON_UNLOAD(kUnloadMirrorDraw, detachMirrorDraw)
