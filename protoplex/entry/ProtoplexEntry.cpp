// The entry of libprotoplex.so: the host's module messages arrive here.
// Loading attaches the entity protocol extensions (LIST's), unloading
// takes them away again.
#include "HxadEntityListPE.h"
#include "Win32Types.h"

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 message, void* /*appId*/) {
  if (message == 1) {
    listPEHolder() = new ListPEHolder;
    registerListPEs();
  } else if (message == 2 && listPEHolder()) {
    unregisterListPEs();
    delete listPEHolder();
    listPEHolder() = nullptr;
  }
  return 0;
}
