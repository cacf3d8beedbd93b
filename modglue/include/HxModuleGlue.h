// The glue every plug-in module of the system shares: the module object
// the SDK loader drives, the exported module functions and the lazy lookup
// of the module's own entry point.
#pragma once

#include "RxModule.h"

// Application-message codes of the host.
enum HxRxAppMsgCode : OdUInt32 {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15
};

// Result of a forwarded message when the module exports no entry point.
const int kHxRxNoEntryPoint = 3;

typedef int (*HxRxEntryPointFn)(OdUInt32 msg, void* pkt);

// The module object. The entry point is looked up by name in the module's
// own exports on first use ("hxrxEntryPoint", else "acrxEntryPoint") and
// cached; while none is found every message answers 3 and the next message
// looks again.
class Arx2DrxModule : public OdRxExtendModule {
 public:
  Arx2DrxModule() = default;

  void initApp() override;
  void uninitApp() override;
  OdString moduleName() const override;
  // Forwards a message with its argument to the module's entry point.
  virtual int callEntryPoint(OdUInt32 msg, void* pkt);

 protected:
  HxRxEntryPointFn m_pEntryPoint = nullptr;
};

// The module object as instantiated for a loaded file: it keeps the file's
// instance handle and a plain reference count that never deletes it.
template <class TBase>
class OdRxWin32Module : public TBase {
 public:
  explicit OdRxWin32Module(void* hInstance) : m_hModule(hInstance) {}
  void addRef() override { ++m_nRefCount; }
  void release() override { --m_nRefCount; }
  long numRefs() const override { return m_nRefCount; }
  void* sysData() override { return m_hModule; }
  void deleteModule() override;

 private:
  OdInt32 m_nRefCount = 0;
  void* m_hModule;
};

// The module's own instance handle, known from load on.
void* hxModuleInstance();
// The module object of this file, or null before creation / after delete.
Arx2DrxModule* hxModuleObject();

extern "C" {
// Exported by every module.
OdRxModule* odrxCreateModuleObject(void** pInstanceHandle);
void odrxGetAPIVersion(int* major, int* minor, int* build1, int* build2);
}
