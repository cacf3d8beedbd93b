#include "HatchAssoc.h"

#include "DbHatch.h"
#include "RxClass.h"

void CHatchAssocWatcherPE::beginCommand(const wchar_t*) { m_inCommand = true; }

void CHatchAssocWatcherPE::endCommand() { m_inCommand = false; }

void CHatchAssocWatcherPE::cancelCommand() { m_inCommand = false; }

CHatchAssocReactor* CHatchAssocReactor::instance() {
  static OdStaticRxObject<CHatchAssocReactor> s_reactor;
  return &s_reactor;
}

void CHatchAssocReactor::attach() {
  CHatchAssocReactor* r = instance();
  if (OdEditor* ed = odedEditor()) ed->addReactor(r);
  if (OdDbHatch::desc() && OdDbEvalWatcherPE::desc())
    OdDbHatch::desc()->addX(OdDbEvalWatcherPE::desc(), r->watcher());
}

void CHatchAssocReactor::detach() {
  CHatchAssocReactor* r = instance();
  if (OdEditor* ed = odedEditor()) ed->removeReactor(r);
  if (OdDbHatch::desc() && OdDbEvalWatcherPE::desc()) {
    // Only the module's own watcher is taken away.
    OdRxObjectPtr current = OdDbHatch::desc()->getX(OdDbEvalWatcherPE::desc());
    if (current.get() == r->watcher()) OdDbHatch::desc()->delX(OdDbEvalWatcherPE::desc());
  }
  r->watcher()->cancelCommand();
}

void CHatchAssocReactor::commandWillStart(const OdString& globalName) { m_watcher.beginCommand(globalName.c_str()); }

void CHatchAssocReactor::commandEnded(const OdString&) { m_watcher.endCommand(); }

void CHatchAssocReactor::commandFailed(const OdString&) { m_watcher.endCommand(); }

void CHatchAssocReactor::commandCancelled(const OdString&) { m_watcher.cancelCommand(); }

void CHatchAssocReactor::lispWillStart(const OdString& firstLine) { commandWillStart(firstLine); }

void CHatchAssocReactor::lispEnded() { commandEnded(OdString()); }

void CHatchAssocReactor::lispCancelled() { commandCancelled(OdString()); }
