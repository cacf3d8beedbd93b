// Module for the glue tests: records every message it receives.
#include <vector>

#include "HxRxApp.h"
#include "Win32Module.h"

// Built for the tests only: never one of the system's modules.
HX_TEST_MODULE_MARK;

namespace {
std::vector<int> g_log;

class CGlueTestApp : public HxRxArxApp {
 public:
  int onInitApp(void* pkt) override {
    g_log.push_back(1);
    return HxRxArxApp::onInitApp(pkt);
  }
  int onUnloadApp(void* pkt) override { g_log.push_back(2); return 0; }
  int onLoadDwg(void* pkt) override { g_log.push_back(3); return 0; }
  int onUnloadDwg(void* pkt) override { g_log.push_back(4); return 0; }
  int onInvokeSubr(void* pkt) override { g_log.push_back(5); return 0; }
  int onCfg(void* pkt) override { g_log.push_back(6); return 0; }
  int onEndDialog(void* pkt) override { g_log.push_back(15); return 0; }
  int onNullMsg(void* pkt) override { g_log.push_back(0); return 0; }
  void onRegisterComponents() override { g_log.push_back(100); }
};
CGlueTestApp theApp;
}  // namespace

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  return theApp.dispatch(msg, pkt);
}
extern "C" __attribute__((visibility("default"))) const std::vector<int>* glueTestLog() { return &g_log; }
