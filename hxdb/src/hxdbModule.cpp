// Start-up of the library: the static initialisers, the library entry
// point, the host's module messages, the texts of the host resource
// library and the reporting helpers every function shares.
#include "hxdbInternal.h"

#include <cwctype>

#include "AfxWin.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "HxDbRxClasses.h"
#include "Win32Module.h"
#include "hxdbHostApp.h"
#include "hxed.h"

namespace {

// Handle of the host resource library, the source of every localised text
// (kept for the life of the process).
HMODULE g_hTextResource = nullptr;

struct ModuleState {
  AFX_EXTENSION_MODULE own;
  AFX_EXTENSION_MODULE resource;
  bool resourceModuleInitialised = false;
  HINSTANCE savedResourceHandle = nullptr;
  HMODULE resourceLibrary = nullptr;
};
ModuleState& moduleState() {
  static ModuleState s;
  return s;
}

// Run before the library's entry point: the keyword resources (not read by
// this library) and the text resources.
struct StaticInit {
  StaticInit() {
    LoadLibraryW(L"hxadkwlres.dll");
    g_hTextResource = LoadLibraryW(L"hxadres.dll");
  }
} s_staticInit;

}  // namespace

// The library entry point with the reasons of the original platform; the
// module glue calls it at load and unload.
HXDB_C_API int DllMain(void* hInstance, DWORD reason, void* /*reserved*/) {
  ModuleState& st = moduleState();
  if (reason == DLL_PROCESS_ATTACH) {
    if (!AfxInitExtensionModule(st.own, static_cast<HMODULE>(hInstance))) return 0;
    HMODULE res = LoadLibraryW(L"hxadres.dll");
    if (res) {
      AfxSetResourceHandle(res);
      if (!st.resourceModuleInitialised && AfxInitExtensionModule(st.resource, res)) {
        st.resourceModuleInitialised = true;
        st.savedResourceHandle = AfxGetResourceHandle();
        st.resourceLibrary = res;
        new CDynLinkLibrary(st.resource);
      } else {
        FreeLibrary(res);
      }
    }
    new CDynLinkLibrary(st.own);
    return 1;
  }
  if (reason == DLL_PROCESS_DETACH) {
    if (st.resourceModuleInitialised) {
      AfxTermExtensionModule(st.resource);
      st.resourceModuleInitialised = false;
    }
    if (st.resourceLibrary) {
      FreeLibrary(st.resourceLibrary);
      st.resourceLibrary = nullptr;
    }
    AfxTermExtensionModule(st.own);
    return 1;
  }
  return 1;
}

HXDB_C_API int hxrxEntryPoint(int message, void* /*application*/) {
  switch (message) {
    case 1:
      HxDbCustomOsnapInfo::rxInit();
      HxGiGlyph::rxInit();
      HxDbDoubleClickEdit::rxInit();
      HxDbMultiModesGripPE::rxInit();
      return 0;
    case 2:
      HxDbCustomOsnapInfo::rxUninit();
      HxGiGlyph::rxUninit();
      HxDbDoubleClickEdit::rxUninit();
      HxDbMultiModesGripPE::rxUninit();
      return 0;
    default:
      return 0;
  }
}

OdDbDatabase* hxdbWorkingDatabase() { return oddbHostApplicationServices()->workingDatabase(); }

HxDbHostApplication* hxdbHostApplication() {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->service<HxDbHostApplication>(kHxDbHostApplicationService) : nullptr;
}

namespace hxdb {

void setErrno(int value) { setErrnoOn(hxdbWorkingDatabase(), value); }

void setErrnoOn(OdDbDatabase* db, int value) {
  if (db) db->setERRNO(value);
}

OdString loadText(unsigned int id, const wchar_t* defaultText) {
  // The text buffer of the original interface: 1000 characters.
  wchar_t buffer[1000] = {0};
  int n = g_hTextResource ? LoadStringW(g_hTextResource, id, buffer, 1000) : 0;
  if (n <= 0) return OdString(defaultText ? defaultText : L"");
  buffer[n] = 0;
  return OdString(buffer);
}

void showMessage(const OdString& text) { hxutPrintf(L"%s", text.c_str()); }

bool equalsNoCase(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b)
    if (std::towupper(*a) != std::towupper(*b)) return false;
  return *a == *b;
}

}  // namespace hxdb
