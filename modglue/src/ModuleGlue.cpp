#include "HxModuleGlue.h"

#include <dlfcn.h>
#include <link.h>

#include <new>

#include "OdAlloc.h"
#include "Win32Module.h"

namespace {

Arx2DrxModule* g_pModule = nullptr;  // this file's module object

void* ownHandle() {
  static void* s_handle = nullptr;
  if (!s_handle) {
    Dl_info info{};
    struct link_map* map = nullptr;
    // The loader's handle of a file is its link map.
    if (dladdr1(reinterpret_cast<void*>(&ownHandle), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP))
      s_handle = map;
  }
  return s_handle;
}

typedef int (*DllMainFn)(void* hInstance, DWORD reason, void* reserved);

// The system loader has no per-library entry with the reason codes of the
// original platform; a module's DllMain, when it has one, runs from here at
// load and unload.
__attribute__((constructor)) void hxModuleAttach() {
  if (auto fn = reinterpret_cast<DllMainFn>(GetProcAddress(ownHandle(), "DllMain")))
    fn(ownHandle(), DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void hxModuleDetach() {
  if (auto fn = reinterpret_cast<DllMainFn>(GetProcAddress(ownHandle(), "DllMain")))
    fn(ownHandle(), DLL_PROCESS_DETACH, nullptr);
}

}  // namespace

void* hxModuleInstance() { return ownHandle(); }
Arx2DrxModule* hxModuleObject() { return g_pModule; }

int Arx2DrxModule::callEntryPoint(OdUInt32 msg, void* pkt) {
  if (!m_pEntryPoint) {
    void* h = sysData();
    if (h) {
      m_pEntryPoint = reinterpret_cast<HxRxEntryPointFn>(GetProcAddress(h, "hxrxEntryPoint"));
      if (!m_pEntryPoint) m_pEntryPoint = reinterpret_cast<HxRxEntryPointFn>(GetProcAddress(h, "acrxEntryPoint"));
    }
  }
  if (!m_pEntryPoint) return kHxRxNoEntryPoint;
  return m_pEntryPoint(msg, pkt);
}

void Arx2DrxModule::initApp() { callEntryPoint(kInitAppMsg, this); }

void Arx2DrxModule::uninitApp() { callEntryPoint(kUnloadAppMsg, this); }

OdString Arx2DrxModule::moduleName() const {
  wchar_t path[_MAX_PATH] = {0};
  GetModuleFileNameW(const_cast<Arx2DrxModule*>(this)->sysData(), path, _MAX_PATH);
  return OdString(path);
}

template <class TBase>
void OdRxWin32Module<TBase>::deleteModule() {
  g_pModule = nullptr;
  this->~OdRxWin32Module();
  odrxFree(this);
}

template class OdRxWin32Module<Arx2DrxModule>;

extern "C" {

__attribute__((visibility("default"))) OdRxModule* odrxCreateModuleObject(void** pInstanceHandle) {
  if (g_pModule) return g_pModule;
  void* mem = odrxAlloc(sizeof(OdRxWin32Module<Arx2DrxModule>));
  if (!mem) {
    if (pInstanceHandle) *pInstanceHandle = nullptr;
    g_pModule = nullptr;
    return nullptr;
  }
  void* h = pInstanceHandle ? *pInstanceHandle : nullptr;
  auto* module = new (mem) OdRxWin32Module<Arx2DrxModule>(h);
  if (pInstanceHandle) *pInstanceHandle = nullptr;
  g_pModule = module;
  return module;
}

__attribute__((visibility("default"))) void odrxGetAPIVersion(int* major, int* minor, int* build1, int* build2) {
  if (major) *major = 3;
  if (minor) *minor = 5;
  if (build1) *build1 = 0;
  if (build2) *build2 = 0;
}

}  // extern "C"
