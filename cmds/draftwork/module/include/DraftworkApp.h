// The application object of draftwork.hxm: it receives the host's
// application messages through the module's entry point, runs the
// module's start-up on the initialise message and its unload on the unload
// message (the steps the command families registered, in the order of
// ModuleSteps.h), defines and undefines the module's LISP functions when a
// drawing is loaded or unloaded, and calls the LISP function the host
// invokes.
#pragma once

#include "DraftworkServices.h"
#include "HxRxApp.h"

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
  CHxTextStyle m_textStyle;
  CHxEditInteractive m_editInteractive;
  CHxDimAssoc m_dimAssoc;
};

// The module's application object (defined with the module's entry point).
CHXADCmdsApp& draftworkApp();
