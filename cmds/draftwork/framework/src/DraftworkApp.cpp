#include "DraftworkApp.h"

#include <memory>

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "DbObject.h"
#include "DraftworkPalettes.h"
#include "DraftworkLisp.h"
#include "Editor.h"
#include "HxApDocManager.h"
#include "HxGlobalVarManager.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "hxed.h"

// Services and reactors of the command families that the start-up and
// unload sequences register.
#include "AreaTableReactorData.h"
#include "AutoLayer.h"
#include "BlockBreakReactorData.h"
#include "BoundaryServices.h"
#include "AttributeServices.h"
#include "PropertiesPalette.h"
#include "LayerPrevious.h"
#include "MirrorDraw.h"
#include "PakEntity.h"
#include "ToolPaletteServices.h"

namespace {

CLmFunctionTable* functionTable() {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->functionTable() : nullptr;
}

// Registers a run-time class derived from OdDbObject once.
template <class T>
void registerObjectClass() {
  if (!OdDbObject::desc()) OdDbObject::rxInit();
  if (T::desc()) return;
  T::rxInit();
}

template <class T>
void unregisterObjectClass() {
  if (T::desc()) T::rxUninit();
}

}  // namespace

int CHXADCmdsApp::onInitApp(void* pkt) {
  // 1. The base initialise: resource handle, unlock, MDI-aware.
  int result = HxRxArxApp::onInitApp(pkt);
  // 2. The dynamic-property manager registers the module's dynamic
  //    properties with the property-palette bridge of the automation
  //    server; it comes with that server.
  // 3. The palette-set manager of toolbelt.dll.
  createPaletteSetManager();
  // 4. The type document reactor of toolbelt.dll comes with its reactors.
  // 5. The module start-up: commands, palettes, services, calculators.
  initDraftworkModule();
  CLmSystem* sys = CLmSystem::instance();
  CLmFunctionTable* table = functionTable();
  // 6. The block manager of the tool palettes.
  if (table) table->add(L"key_TcBlockManager", static_cast<CLmTcBlockManager*>(new CLmTcBlockManagerImpl()));
  // 7. The scale-list editor dialog function is handed to the host editor
  //    once the host offers the hook.
  // 8.
  if (table) table->add(L"key_RenamePalettes", reinterpret_cast<void*>(&renamePalettes));
  // 9. The services that are members of this object.
  if (sys) {
    sys->registerService(L"CLmTextStyle", &m_textStyle);
    sys->registerService(L"CLmEditInteractive", &m_editInteractive);
    sys->registerService(L"CLmDimAssoc", &m_dimAssoc);
  }
  // 10.
  if (table) {
    table->add(L"ATTEDIT_INVOKE", reinterpret_cast<void*>(&invokeAttributeEditDialog));
    table->add(L"GetEntityNameFun", reinterpret_cast<void*>(&getEntityName));
    table->add(L"CreateBoundaryFun", reinterpret_cast<void*>(&createBoundaryService));
    table->add(L"HatchPalletteDialogFun", reinterpret_cast<void*>(&showHatchPatternPalette));
  }
  // 11. Layer-previous tracking.
  setupLayerPrevious();
  // 12.
  if (HxApDocManager* dm = hxDocManagerPtr()) {
    m_pLayerpDocReactor = new LayerpDocMagReactor();
    dm->addReactor(m_pLayerpDocReactor);
    HxApDocument* doc = dm->curDocument();
    if (doc && doc->database()) attachLayerPreviousDatabase(doc->database());
  }
  // 13. The mirror-draw reactors.
  m_pMirrorDocReactor = new CHxDocReactor4MirrorMgr();
  if (HxApDocManager* dm = hxDocManagerPtr()) dm->addReactor(m_pMirrorDocReactor);
  m_pMirrorEdReactor = new CHxEditor4MirrorMgr();
  if (OdEditor* ed = odedEditor()) ed->addReactor(m_pMirrorEdReactor);
  // 14. The run-time classes of block-break and area-table data.
  registerObjectClass<CHxBlockBreakReactorData>();
  registerObjectClass<CHxAreaTableReactorData>();
  // The drag preview's class lives as long as the module.
  registerObjectClass<PakEntity>();
  // 15. The auto-layer manager.
  if (CHxAutoLayerMgr* mgr = CHxAutoLayerMgr::instance()) {
    if (OdEditor* ed = odedEditor()) ed->addReactor(mgr);
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->addReactor(mgr);
  }
  return result;
}

int CHXADCmdsApp::onUnloadApp(void* pkt) {
  // 1. The dynamic-property manager (with the automation server).
  // 2.
  if (HxApDocManager* dm = hxDocManagerPtr()) {
    if (m_pLayerpDocReactor) {
      dm->removeReactor(m_pLayerpDocReactor);
      delete m_pLayerpDocReactor;
      m_pLayerpDocReactor = nullptr;
    }
  }
  // 3.
  shutdownLayerPrevious();
  // 4.
  if (m_pMirrorDocReactor) {
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(m_pMirrorDocReactor);
    delete m_pMirrorDocReactor;
    m_pMirrorDocReactor = nullptr;
  }
  if (m_pMirrorEdReactor) {
    if (OdEditor* ed = odedEditor()) ed->removeReactor(m_pMirrorEdReactor);
    delete m_pMirrorEdReactor;
    m_pMirrorEdReactor = nullptr;
  }
  // 5. The automatic tables are empty.
  // 6. The module unload.
  uninitDraftworkModule();
  // 7. The palette-set manager with the palette sets (the module's kept
  //    pointers to them are dropped first).
  deletePaletteSetManager();
  // 8. The type document reactor (with its reactors).
  CLmSystem* sys = CLmSystem::instance();
  CLmFunctionTable* table = functionTable();
  // 9. The block manager: fetched, deleted, its key removed.
  if (table && table->has(L"key_TcBlockManager")) {
    CLmTcBlockManager* mgr = nullptr;
    table->get(L"key_TcBlockManager", mgr);
    delete mgr;
    table->remove(L"key_TcBlockManager");
  }
  // 10. The scale-list editor dialog function (with the host hook).
  // 11.
  if (table && table->has(L"key_RenamePalettes")) table->remove(L"key_RenamePalettes");
  // 12.
  if (sys) {
    sys->removeService(L"CLmEditInteractive");
    sys->removeService(L"CLmTextStyle");
    sys->removeService(L"CLmDimAssoc");
  }
  // 13.
  if (table) {
    table->remove(L"ATTEDIT_INVOKE");
    table->remove(L"GetEntityNameFun");
    table->remove(L"CreateBoundaryFun");
    table->remove(L"HatchPalletteDialogFun");
  }
  // 14. The shared global-value manager of toolbelt.dll.
  if (HxGlobalVarManager* gv = HxGlobalVarManager::instancePtr()) delete gv;
  // 15.
  unregisterObjectClass<CHxBlockBreakReactorData>();
  unregisterObjectClass<CHxAreaTableReactorData>();
  unregisterObjectClass<PakEntity>();
  // 16.
  if (CHxAutoLayerMgr* mgr = CHxAutoLayerMgr::instancePtr()) {
    if (OdEditor* ed = odedEditor()) ed->removeReactor(mgr);
    if (HxApDocManager* dm = hxDocManagerPtr()) dm->removeReactor(mgr);
  }
  return 0;
}

int CHXADCmdsApp::onLoadDwg(void*) {
  const DwLispRow* rows = draftworkLispTable();
  for (short code = 0; rows[code].name; ++code)
    if (hxedDefun(rows[code].name, code) != RTNORM) break;
  return 0;
}

int CHXADCmdsApp::onUnloadDwg(void*) {
  const DwLispRow* rows = draftworkLispTable();
  for (short code = 0; rows[code].name; ++code)
    if (hxedUndef(rows[code].name, code) != RTNORM) break;
  return 0;
}

int CHXADCmdsApp::onInvokeSubr(void*) {
  int code = hxedGetFunCode();
  if (code < 0) return 0;
  const DwLispRow* rows = draftworkLispTable();
  for (int i = 0; rows[i].name; ++i) {
    if (i != code) continue;
    if (rows[i].function) rows[i].function(hxedGetArgs());
    break;
  }
  return 0;
}
