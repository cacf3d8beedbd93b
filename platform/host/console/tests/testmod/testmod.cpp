// A minimal module on the shared glue: it registers TESTCMD (and its alias
// name), prints a line when run, and a LISP function.
#include "EdCommandStack.h"
#include "HxRxApp.h"
#include "Win32Module.h"
#include "hxed.h"

// Built for the tests only: never one of the system's modules.
HX_TEST_MODULE_MARK;

namespace {

const HxResString kStrings[] = {
    {101, L"TESTCMD_LOCAL"},
};

int g_runs = 0;

void testCommand() {
  ++g_runs;
  hxutPrintf(L"TESTCMD ran (%d)\n", g_runs);
}

int testLisp() { return RTNORM; }

class CTestModApp : public HxRxArxApp {
 public:
  CTestModApp() {
    addCommandEntry({L"HXTEST_GROUP", L"TESTCMD", nullptr, 101, kCmdModal, &testCommand});
    addLispEntry({L"hxtest-fn", 0, &testLisp, 0});
  }
  int onInitApp(void* pkt) override {
    int r = HxRxArxApp::onInitApp(pkt);
    hxutPrintf(L"hxtestmod loaded\n");
    return r;
  }
  int onUnloadApp(void* pkt) override {
    int r = HxRxArxApp::onUnloadApp(pkt);
    hxutPrintf(L"hxtestmod unloaded\n");
    return r;
  }
  void onRegisterComponents() override {}
};

CTestModApp theApp;

}  // namespace

HX_EXPORT_RESOURCE_STRINGS(kStrings)

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  return theApp.dispatch(msg, pkt);
}

// How many times TESTCMD ran since this copy of the module was loaded.
extern "C" __attribute__((visibility("default"))) int hxtestmodRuns() { return g_runs; }
