// Start-up of the utility library: the static initialisers, the library's
// attach and detach (the library entry point of the original platform), the
// host's module messages and the resource library that every text of the
// library comes from.
#include "ToolbeltTexts.h"

#include <dlfcn.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "AfxWin.h"
#include "OdaCommon.h"
#include "RxModule.h"
#include "Win32Module.h"
#include "hxed.h"
#include "hxui.h"

namespace {

struct TextEntry {
  unsigned int id;
  const wchar_t* text;
};

const TextEntry kTexts[] = {
#define TB_TEXT(id, text) {id, text},
#include "ToolbeltStrings.inc"
#undef TB_TEXT
};

// Process-wide module state.
struct ModuleState {
  HMODULE instance = nullptr;
  AFX_EXTENSION_MODULE extension;
  bool attached = false;
  HINSTANCE savedResourceHandle = nullptr;
  CDynLinkLibrary* resourceRecord = nullptr;
  HMODULE resourceLibrary = nullptr;  // toolbeltres, kept once loaded
  HMODULE keywordLibrary = nullptr;   // hxadkwlres, never freed
  std::wstring resourceFolder;        // tests only; empty: beside the library
};

ModuleState& state() {
  static ModuleState s;
  return s;
}

// The file of this library, found through one of its own functions.
std::wstring ownFileName() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&ownFileName), &info) || !info.dli_fname) return std::wstring();
  return odFromUtf8(info.dli_fname);
}

// The static initialisers: the keyword resource library by bare name.
struct StaticInit {
  StaticInit() { state().keywordLibrary = LoadLibraryW(L"hxadkwlres"); }
} s_staticInit;

// The application object: it answers the host's module messages. Its
// tables of classes, commands and LISP functions are empty.
class CHXADUtilsApp {
 public:
  OdUInt32 dispatch(OdUInt32 msg, void* pkt) {
    switch (msg) {
      case 1:
        m_hInstance = state().instance;
        if (m_unlockOnStart) odrxDynamicLinker()->unlockApplication(pkt);
        if (m_mdiAware) odrxDynamicLinker()->registerAppMDIAware(pkt);
        return 0;
      default:
        return 0;  // 0, 2 to 15 and anything else: nothing to do
    }
  }

 private:
  void* m_hInstance = nullptr;
  bool m_unlockOnStart = true;
  bool m_mdiAware = true;
};
CHXADUtilsApp s_app;

void processAttach() {
  ModuleState& st = state();
  std::wstring file = ownFileName();
  st.instance = file.empty() ? nullptr : GetModuleHandleW(file.c_str());
  if (!st.attached && AfxInitExtensionModule(st.extension, st.instance)) {
    st.attached = true;
    st.savedResourceHandle = AfxGetModuleState()->m_hCurrentResourceHandle;
    st.resourceRecord = new CDynLinkLibrary(st.extension);
  }
  InitHxUiDLL();
}

void processDetach() {
  ModuleState& st = state();
  if (st.attached) {
    AfxTermExtensionModule(st.extension);
    st.attached = false;
  }
  if (st.resourceLibrary) {
    FreeLibrary(st.resourceLibrary);
    st.resourceLibrary = nullptr;
  }
}

struct Attach {
  Attach() { processAttach(); }
  ~Attach() { processDetach(); }
} s_attach;

}  // namespace

extern "C" __attribute__((visibility("default"))) OdUInt32 hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  return s_app.dispatch(msg, pkt);
}

void* loadToolbeltResources() {
  ModuleState& st = state();
  if (st.resourceLibrary) return st.resourceLibrary;
  std::wstring folder = st.resourceFolder;
  if (folder.empty()) {
    wchar_t path[260] = {0};
    if (st.instance) GetModuleFileNameW(st.instance, path, 260);
    std::wstring full = path[0] ? std::wstring(path) : ownFileName();
    size_t cut = full.find_last_of(L"\\/");
    folder = cut == std::wstring::npos ? std::wstring() : full.substr(0, cut);
  }
  std::wstring file = folder + L"/toolbeltres.dll";
  HMODULE h = LoadLibraryW(file.c_str());
  if (!h) {
    hxutPrintf(L"Error: Cannot load toolbeltres.dll!\n");
    return nullptr;
  }
  st.resourceLibrary = h;
  return h;
}

const wchar_t* tbDefaultText(unsigned int id) {
  for (const TextEntry& e : kTexts)
    if (e.id == id) return e.text;
  return L"";
}

OdString tbLoadText(unsigned int id) { return tbLoadText(id, tbDefaultText(id)); }

OdString tbLoadText(unsigned int id, const wchar_t* defaultText) {
  wchar_t buffer[1000] = {0};
  void* h = loadToolbeltResources();
  int n = h ? LoadStringW(h, id, buffer, 1000) : 0;
  if (n <= 0) return OdString(defaultText ? defaultText : L"");
  buffer[n < 1000 ? n : 999] = 0;
  return OdString(buffer);
}

void* tbKeywordResources() { return state().keywordLibrary; }

OdString tbLoadKeywords(unsigned int id, const wchar_t* defaultText) {
  wchar_t buffer[1000] = {0};
  void* h = state().keywordLibrary;
  int n = h ? LoadStringW(h, id, buffer, 1000) : 0;
  if (n <= 0) return OdString(defaultText ? defaultText : L"");
  return OdString(buffer);
}

void tbSetResourceFolder(const wchar_t* folder) { state().resourceFolder = folder ? folder : L""; }

void tbForgetResources() {
  ModuleState& st = state();
  if (st.resourceLibrary) FreeLibrary(st.resourceLibrary);
  st.resourceLibrary = nullptr;
}
