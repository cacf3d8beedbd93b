#include "AutoLayer.h"

namespace {
CHxAutoLayerMgr* g_instance = nullptr;
}

CHxAutoLayerMgr* CHxAutoLayerMgr::instance() {
  static CHxAutoLayerMgr s_mgr;
  g_instance = &s_mgr;
  return g_instance;
}

CHxAutoLayerMgr* CHxAutoLayerMgr::instancePtr() { return g_instance; }
