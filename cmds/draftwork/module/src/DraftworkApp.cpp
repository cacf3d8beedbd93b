#include "DraftworkApp.h"

#include "ModuleRegistry.h"
#include "hxed.h"

int CHXADCmdsApp::onInitApp(void* pkt) {
  // The base initialise (resource handle, unlock, MDI-aware) comes first;
  // every later step is a registered one.
  int result = HxRxArxApp::onInitApp(pkt);
  runStartSteps();
  return result;
}

int CHXADCmdsApp::onUnloadApp(void*) {
  runUnloadSteps();
  return 0;
}

int CHXADCmdsApp::onLoadDwg(void*) {
  for (const DwLispRow* row = draftworkLispTable(); row->name; ++row)
    if (hxedDefun(row->name, row->code) != RTNORM) break;
  return 0;
}

int CHXADCmdsApp::onUnloadDwg(void*) {
  for (const DwLispRow* row = draftworkLispTable(); row->name; ++row)
    if (hxedUndef(row->name, row->code) != RTNORM) break;
  return 0;
}

int CHXADCmdsApp::onInvokeSubr(void*) {
  int code = hxedGetFunCode();
  if (code < 0) return 0;
  for (const DwLispRow* row = draftworkLispTable(); row->name; ++row) {
    if (row->code != code) continue;
    if (row->function) row->function(hxedGetArgs());
    break;
  }
  return 0;
}
