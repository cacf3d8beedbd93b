#include "ToolPaletteServices.h"

#include "ModuleRegistry.h"
#include "PaletteState.h"

// The tool-palette window comes with the palette windows; until then it is
// never visible and there is nothing to refresh.
void renamePalettes() {}

resbuf* toolPaletteStateVar() { return paletteStateValue(false); }

namespace {

CLmFunctionTable* functionTable() {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->functionTable() : nullptr;
}

// The block manager is published as an object in the function table and
// freed at unload.
void publishBlockManager() {
  if (CLmFunctionTable* table = functionTable())
    table->add(L"key_TcBlockManager", static_cast<CLmTcBlockManager*>(new CLmTcBlockManagerImpl()));
}

void withdrawBlockManager() {
  CLmFunctionTable* table = functionTable();
  if (!table || !table->has(L"key_TcBlockManager")) return;
  CLmTcBlockManager* mgr = nullptr;
  table->get(L"key_TcBlockManager", mgr);
  delete mgr;
  table->remove(L"key_TcBlockManager");
}

}  // namespace

DW_ON_START(kStartBlockManager, publishBlockManager)
DW_ON_UNLOAD(kUnloadBlockManager, withdrawBlockManager)
DW_DEFINE_FUNCTION(L"key_RenamePalettes", renamePalettes, kStartRenamePalettes, kUnloadRenamePalettes)
