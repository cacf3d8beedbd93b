// The application object of draftwork.hxm: it receives the host's
// application messages through the module's entry point, starts the module
// on the initialise message and undoes the start-up on the unload message
// in reverse order, defines and undefines the module's LISP functions when
// a drawing is loaded or unloaded, and calls the LISP function the host
// invokes.
#pragma once

#include "DraftworkServices.h"
#include "HxRxApp.h"

class HxApDocManagerReactor;
class CHxEditor4MirrorMgr;

class CHXADCmdsApp : public HxRxArxApp {
 public:
  CHXADCmdsApp() = default;

  int onInitApp(void* pkt) override;
  int onUnloadApp(void* pkt) override;
  int onLoadDwg(void* pkt) override;
  int onUnloadDwg(void* pkt) override;
  int onInvokeSubr(void* pkt) override;
  void onRegisterComponents() override {}

  CHxTextStyle& textStyleService() { return m_textStyle; }
  CHxEditInteractive& editInteractiveService() { return m_editInteractive; }
  CHxDimAssoc& dimAssocService() { return m_dimAssoc; }

 private:
  HxApDocManagerReactor* m_pLayerpDocReactor = nullptr;
  HxApDocManagerReactor* m_pMirrorDocReactor = nullptr;
  CHxEditor4MirrorMgr* m_pMirrorEdReactor = nullptr;
  CHxTextStyle m_textStyle;
  CHxEditInteractive m_editInteractive;
  CHxDimAssoc m_dimAssoc;
};

// The module's application object (defined with the module's entry point).
CHXADCmdsApp& draftworkApp();

// The two halves of the module start-up, called by the initialise and
// unload messages.
void initDraftworkModule();
void uninitDraftworkModule();
