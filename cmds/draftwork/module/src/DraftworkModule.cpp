// The module assembly's own start-up and unload steps: the command manager
// with the command table, the services that are members of the
// application object, and the shared global-value manager of
// toolbelt.dll. Every other step belongs to a command family.
#include "DraftworkApp.h"

#include "CLmSystem.h"
#include "CommandTable.h"
#include "HxGlobalVarManager.h"
#include "ModuleRegistry.h"
#include "RxCmdManager.h"

namespace {

void startCommands() {
  if (!RxCmdManager::instance()) new RxCmdManager();
  registerDraftworkCommands();
}

void stopCommands() { delete RxCmdManager::instance(); }

void publishMemberServices() {
  CHXADCmdsApp& app = draftworkApp();
  if (CLmSystem* sys = CLmSystem::instance()) {
    sys->registerService(L"CLmTextStyle", &app.textStyleService());
    sys->registerService(L"CLmEditInteractive", &app.editInteractiveService());
    sys->registerService(L"CLmDimAssoc", &app.dimAssocService());
  }
}

void withdrawMemberServices() {
  if (CLmSystem* sys = CLmSystem::instance()) {
    sys->removeService(L"CLmEditInteractive");
    sys->removeService(L"CLmTextStyle");
    sys->removeService(L"CLmDimAssoc");
  }
}

void deleteGlobalValues() {
  if (HxGlobalVarManager* gv = HxGlobalVarManager::instancePtr()) delete gv;
}

}  // namespace

DW_ON_START(kStartCommands, startCommands)
DW_ON_UNLOAD(kUnloadCommands, stopCommands)
DW_ON_START(kStartMemberServices, publishMemberServices)
DW_ON_UNLOAD(kUnloadMemberServices, withdrawMemberServices)
DW_ON_UNLOAD(kUnloadGlobalValues, deleteGlobalValues)
