#include "AutoLayer.h"

#include "ModuleRegistry.h"

namespace {
CHxAutoLayerMgr* g_instance = nullptr;
}

CHxAutoLayerMgr* CHxAutoLayerMgr::instance() {
  static CHxAutoLayerMgr s_mgr;
  g_instance = &s_mgr;
  return g_instance;
}

CHxAutoLayerMgr* CHxAutoLayerMgr::instancePtr() { return g_instance; }

namespace {

// The manager follows the editor and the documents from start-up to
// unload.
void attachAutoLayer() {
  if (CHxAutoLayerMgr* mgr = CHxAutoLayerMgr::instance()) {
    if (OdEditor* ed = odedEditor()) ed->addReactor(mgr);
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->addReactor(mgr);
  }
}

void detachAutoLayer() {
  if (CHxAutoLayerMgr* mgr = CHxAutoLayerMgr::instancePtr()) {
    if (OdEditor* ed = odedEditor()) ed->removeReactor(mgr);
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(mgr);
  }
}

}  // namespace

DW_ON_START(kStartAutoLayer, attachAutoLayer)
DW_ON_UNLOAD(kUnloadAutoLayer, detachAutoLayer)
