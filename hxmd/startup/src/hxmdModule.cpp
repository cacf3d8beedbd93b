#include "hxmdModule.h"

#include <cstdint>

#include "AfxWin.h"
#include "CLmSystem.h"
#include "Editor.h"
#include "HxEdHostWindows.h"
#include "RxObjectImpl.h"
#include "Win32Module.h"
#include "hxmdAppload.h"
#include "hxmdCommandTable.h"
#include "hxmdDialogTemplates.h"
#include "hxmdInplaceTextEditor.h"
#include "hxmdOle.h"
#include "hxmdOptions.h"
#include "hxmdSlide.h"
#include "hxmdTableEditor.h"

namespace {

// The two extension modules of DllMain: the library's own and the one of
// its resource library hxadres.dll.
AFX_EXTENSION_MODULE g_ownModule = {};
AFX_EXTENSION_MODULE g_resourceModule = {};
bool g_resourceModuleInitialised = false;
HMODULE g_resourceLibrary = nullptr;  // hxadres.dll as DllMain loaded it
HMODULE g_resourceOverride = nullptr; // the default of the resource override

// What the load step made and the unload step deletes.
OdStaticRxObject<CTableMsgEditorReactor>* g_tableReactor = nullptr;

const wchar_t kSlideService[] = L"CLmSlide";
const wchar_t kOptionsService[] = L"CLmOptions";
const wchar_t kOptionPages[] = L"option pages number";

}  // namespace

bool hxmdProcessAttach(void* instance) {
  if (!AfxInitExtensionModule(g_ownModule, static_cast<HMODULE>(instance))) return false;
  // A missing resource library is not reported: its texts fall back to the
  // compiled defaults, and its dialogs and menus are not found.
  g_resourceLibrary = LoadLibraryW(L"hxadres.dll");
  new CDynLinkLibrary(g_ownModule);
  if (!g_resourceModuleInitialised) {
    g_resourceModuleInitialised = AfxInitExtensionModule(g_resourceModule, g_resourceLibrary) != FALSE;
    if (g_resourceModuleInitialised) {
      g_resourceOverride = g_resourceLibrary;
      new CDynLinkLibrary(g_resourceModule);
    }
  }
  return true;
}

void hxmdProcessDetach() {
  if (g_resourceModuleInitialised) {
    AfxTermExtensionModule(g_resourceModule);
    g_resourceModuleInitialised = false;
  }
  if (g_resourceLibrary) FreeLibrary(g_resourceLibrary);
  g_resourceLibrary = nullptr;
  g_resourceOverride = nullptr;
  AfxTermExtensionModule(g_ownModule);
}

void* hxmdResourceModuleOfDllMain() { return g_resourceOverride; }

void hxmdLoadStep() {
  registerCommandTable();
  hxmdRegisterDialogTemplates();
  hxmdAttachOleDoubleClick();
  CLmSystem* sys = CLmSystem::instance();
  if (!sys) return;
  // In-place text editor, unless another module installed one.
  if (!sys->textEditor()) sys->setTextEditor(new HxEdInplaceTextEditor);
  // In-place table editor with its filter, idle callback and reactor; none
  // of them when a table editor is installed already.
  if (!sys->tableEditor()) {
    sys->setTableEditor(new HxEdTableInplaceEditor);
    hxedRegisterFilterWinMsg(&tableEditorMessageFilter);
    hxedRegisterOnIdleWinMsg(&tableEditorIdle);
    if (!g_tableReactor && odedEditor()) {
      g_tableReactor = new OdStaticRxObject<CTableMsgEditorReactor>;
      odedEditor()->addReactor(g_tableReactor);
    }
  }
  // Services; the registry keeps the pointers, the library owns them.
  sys->registerService(kSlideService, new CSlide);
  sys->registerService(kOptionsService, new CHxOptions);
  // Hooks of the online update.
  sys->setUpdateHook(0, &autoUpdateCheck);
  sys->setUpdateHook(1, &startUpdateDownload);
  sys->setUpdateHook(2, &startInformationPush);
  sys->functionTable()->add(kOptionPages, reinterpret_cast<void*>(intptr_t(kHxmdOptionPages)));
  // The startup suite: its modules, then its LISP files.
  sys->setStartupCallback(0, &loadStartupSuiteModules);
  sys->setStartupCallback(1, &loadStartupSuiteLisp);
}

void hxmdUnloadStep() {
  CLmSystem* sys = CLmSystem::instance();
  if (sys) {
    for (int i = 0; i < 3; ++i) sys->setUpdateHook(i, nullptr);
    for (int i = 0; i < 2; ++i) sys->setStartupCallback(i, nullptr);
    for (const wchar_t* key : {kOptionsService, kSlideService}) {
      CLmUnknown* service = sys->getService(key);
      sys->removeService(key);
      delete service;
    }
    CLmTextEditor* text = inplaceTextEditor();
    sys->setTextEditor(nullptr);
    delete text;
    if (CLmTableEditor* table = sys->tableEditor()) {
      table->endEdit();
      sys->setTableEditor(nullptr);
      delete table;
      hxedRemoveFilterWinMsg(&tableEditorMessageFilter);
      hxedRemoveOnIdleWinMsg(&tableEditorIdle);
      if (g_tableReactor) {
        if (odedEditor()) odedEditor()->removeReactor(g_tableReactor);
        delete g_tableReactor;
        g_tableReactor = nullptr;
      }
    }
  }
  hxmdDetachOleDoubleClick();
  hxmdUnregisterDialogTemplates();
  removeCommandTable();
}
