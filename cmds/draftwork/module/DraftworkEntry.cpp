// The entry of draftwork.hxm: the application object, the exported entry
// point through which the host's messages reach it, and the module's
// DllMain.
#include "DraftworkApp.h"

#include "AfxWin.h"
#include "hxui.h"

namespace {

CHXADCmdsApp theApp;
AFX_EXTENSION_MODULE g_extensionModule = {};
bool g_extensionInitialised = false;

}  // namespace

CHXADCmdsApp& draftworkApp() { return theApp; }

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  // Messages above 15 reach no handler.
  if (msg > 15) return 0;
  return theApp.dispatch(msg, pkt);
}

extern "C" __attribute__((visibility("default"))) int DllMain(void* instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!g_extensionInitialised && AfxInitExtensionModule(g_extensionModule, static_cast<HMODULE>(instance))) {
      g_extensionInitialised = true;
      new CDynLinkLibrary(g_extensionModule);
    }
    InitHxUiDLL();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (g_extensionInitialised) {
      AfxTermExtensionModule(g_extensionModule);
      g_extensionInitialised = false;
    }
  }
  return 1;
}
