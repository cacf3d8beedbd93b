// The entry of libhxgs.so: the host's module messages start and stop the
// graphics system.
#include "HxGsEntry.h"

#include "RxClass.h"

#include <new>

#include "CLmSystem.h"
#include "Win32Types.h"
#include "GsBaseModule.h"
#include "HxGsModule.h"
#include "HxadGraphicsManager.h"

namespace {

// Entities whose drawing depends on the viewport they are shown in.
void forEachViewportDependentClass(void (*fn)(OdRxClass*)) {
  const wchar_t* names[] = {L"OdDb3dSolid",          L"OdDbRegion",       L"OdDbBody",
                            L"OdDbExtrudedSurface",  L"OdDbLoftedSurface", L"OdDbNurbSurface",
                            L"OdDbPlaneSurface",     L"OdDbRevolvedSurface"};
  for (const wchar_t* n : names)
    if (OdRxClass* c = OdRxClass::cast(odrxClassDictionary()->getAt(n).get()).get()) fn(c);
}

void initialise() {
  HxGsModule::instance()->initApp();
  CLmGsService* service = new (std::nothrow) CGsService;
  CLmSystem::instance()->setGsService(service);
  forEachViewportDependentClass(&odgsAddForceViewportDepenceClass);
}

void unload() {
  CLmSystem* sys = CLmSystem::instance();
  CLmGsService* service = sys ? sys->gsService() : nullptr;
  if (sys) sys->setGsService(nullptr);
  delete service;
  HxGsModule::instance()->uninitApp();
  forEachViewportDependentClass(&odgsRemoveForceViewportDepenceClass);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 message, void*) {
  if (message == 1) initialise();
  else if (message == 2) unload();
  return 0;
}

extern "C" __attribute__((visibility("default"))) int DllMain(void*, DWORD, void*) { return 1; }
