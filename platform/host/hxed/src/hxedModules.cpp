// The host's module loader for commands and programs: load and unload a
// module by file name, and the list of the loaded modules.
#include "RxModule.h"
#include "hxed.h"

int hxedArxLoad(const wchar_t* fileName) {
  if (!fileName || !*fileName) return RTERROR;
  OdRxModulePtr module = odrxDynamicLinker()->loadModule(OdString(fileName), false);
  if (module.isNull()) {
    hxutPrintf(L"\nCannot load module %s: %s\n", fileName, odrxDynamicLinker()->lastError().c_str());
    return RTERROR;
  }
  return RTNORM;
}

int hxedArxUnload(const wchar_t* fileName) {
  if (!fileName || !*fileName) return RTERROR;
  if (!odrxDynamicLinker()->unloadModule(OdString(fileName))) {
    hxutPrintf(L"\nModule %s is not loaded.\n", fileName);
    return RTERROR;
  }
  return RTNORM;
}

resbuf* hxedArxLoaded() {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  OdRxDynamicLinker* linker = odrxDynamicLinker();
  for (OdUInt32 i = 0; i < linker->getModuleCount(); ++i) {
    OdRxModulePtr module = linker->getModuleAt(i);
    if (module.isNull()) continue;
    resbuf* rb = odutNewRb(RTSTR);
    rb->resval.rstring = odutNewString(module->moduleName().c_str());
    if (tail)
      tail->rbnext = rb;
    else
      head = rb;
    tail = rb;
  }
  return head;
}
