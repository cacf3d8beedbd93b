// Module for the glue tests that exports only the older entry-point name.
#include "HxModuleGlue.h"
#include "Win32Module.h"

// Built for the tests only: never one of the system's modules.
HX_TEST_MODULE_MARK;

namespace {
int g_count[3] = {0, 0, 0};
}
extern "C" __attribute__((visibility("default"))) int acrxEntryPoint(OdUInt32 msg, void*) {
  if (msg < 3) ++g_count[msg];
  return 7;
}
extern "C" __attribute__((visibility("default"))) int acrxCount(int msg) { return g_count[msg]; }
