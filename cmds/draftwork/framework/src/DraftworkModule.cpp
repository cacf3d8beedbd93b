// The module start-up and unload of draftwork.hxm: the command manager and
// the command table, the palette sets and their computed state variables,
// the published services, the shared extension dictionary entry and the
// calculators, and the dialog templates of the module's resource library.
#include "DraftworkApp.h"

#include "CLmSystem.h"
#include "CalcEngine.h"
#include "CommandTable.h"
#include "DeepCloneService.h"
#include "DraftworkDialogs.h"
#include "DraftworkPalettes.h"
#include "EtransmitService.h"
#include "HatchServices.h"
#include "MirrorDraw.h"
#include "PropertiesPalette.h"
#include "RxCmdManager.h"
#include "SectionPlaneSettings.h"
#include "TableService.h"
#include "ToolPaletteServices.h"
#include "XrefServices.h"

void initDraftworkModule() {
  // The dialogs of the module find their templates from here on.
  registerDraftworkDialogTemplates();
  // 1, 2.
  if (!RxCmdManager::instance()) new RxCmdManager();
  registerDraftworkCommands();
  // 3. The expression-function table of QuickCalc.
  if (!isQuickCalcFunctionTableBuilt()) buildQuickCalcFunctionTable();
  CLmSystem* sys = CLmSystem::instance();
  // 4 to 10. The tool palettes, QuickCalc, external references,
  //    properties, quick properties and visual styles palette sets, the two
  //    object sets and "VSSTATE".
  createDraftworkPalettes();
  // 11.
  if (sys) {
    sys->registerSysVar(L"TPSTATE", &toolPaletteStateValue);
    sys->registerSysVar(L"QCSTATE", &quickCalcStateValue);
    sys->registerSysVar(L"OPMSTATE", &propertiesStateValue);
    sys->registerSysVar(L"ERSTATE", &xrefPaletteStateValue);
  }
  // 12.
  if (sys) {
    sys->registerService(L"IHxEtransmitService", new CHxEtransmitSeviceImp());
    sys->registerService(L"CLmXrefSerivce", new CHxXrefSerivceImpl());
    sys->registerService(L"CLmWmfHandler", new CWmfHandler());
    sys->registerService(L"CLmTableService", new CLmTableServiceImpl());
    sys->registerService(L"CLmDeepCloneEntity", new CLmDeepCloneEntityImpl());
    sys->registerService(L"CLmMirrDrawSerivce", new CHxMirDrawSerivceImpl());
  }
  // 13.
  publishSectionPlaneSettings();
  // 14. The hatch editor reactor and the hatch evaluation watcher.
  attachHatchWatchers();
  // 15.
  createCalFunctionRegistry();
}

namespace {
// Takes a service out of the registry and frees it.
void removeAndDelete(CLmSystem* sys, const wchar_t* name) {
  CLmUnknown* s = sys->getService(name);
  sys->removeService(name);
  delete s;
}
}  // namespace

void uninitDraftworkModule() {
  // 1.
  withdrawSectionPlaneSettings();
  // 2.
  delete RxCmdManager::instance();
  // 3.
  clearQuickCalcFunctionTable();
  CLmSystem* sys = CLmSystem::instance();
  // 4.
  if (sys) {
    sys->removeSysVar(L"ERSTATE");
    sys->removeSysVar(L"OPMSTATE");
    sys->removeSysVar(L"QCSTATE");
    sys->removeSysVar(L"TPSTATE");
  }
  // 4 ("VSSTATE"), 5, 6. The palette sets leave the host's list and the
  //    tool palettes shut down.
  releaseDraftworkPalettes();
  // 7. Every service object this module made is freed with its removal.
  if (sys) {
    removeAndDelete(sys, L"IHxEtransmitService");
    removeAndDelete(sys, L"CLmTableService");
    removeAndDelete(sys, L"CLmXrefSerivce");
    removeAndDelete(sys, L"CLmWmfHandler");
    removeAndDelete(sys, L"CLmDeepCloneEntity");
    removeAndDelete(sys, L"CLmMirrDrawSerivce");
  }
  // 8.
  deleteCalFunctionRegistry();
  // 9.
  detachHatchWatchers();
  unregisterDraftworkDialogTemplates();
}
