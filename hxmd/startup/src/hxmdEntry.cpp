// The entry of libhxmd.so: DllMain, run by the module glue when the library
// is mapped and unmapped, and the exported entry point through which the
// host's module messages arrive.
#include "Win32Types.h"
#include "hxmdModule.h"

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 message, void* /*appId*/) {
  if (message == 1)
    hxmdLoadStep();
  else if (message == 2)
    hxmdUnloadStep();
  // Every message answers 0, also the ones the library does not handle.
  return 0;
}

extern "C" __attribute__((visibility("default"))) int DllMain(void* instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) return hxmdProcessAttach(instance) ? 1 : 0;
  if (reason == DLL_PROCESS_DETACH) hxmdProcessDetach();
  return 1;
}
