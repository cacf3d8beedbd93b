#include "Editor.h"

#include <algorithm>

#include "OdError.h"
#include "RxClass.h"
#include "SmartPtr.h"


ODRX_NO_CONS_DEFINE_MEMBERS(OdRxEventReactor, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdEditorReactor, OdRxEventReactor)

void OdEditor::addReactor(OdRxEventReactor* reactor) {
  if (reactor && !hasReactor(reactor)) m_reactors.push_back(reactor);
}

void OdEditor::removeReactor(OdRxEventReactor* reactor) {
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

bool OdEditor::hasReactor(const OdRxEventReactor* reactor) const {
  return std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end();
}

template <class F>
void OdEditor::fire(F f) {
  std::vector<OdRxEventReactor*> copy = m_reactors;
  for (OdRxEventReactor* r : copy) {
    if (!hasReactor(r)) continue;
    // Only editor reactors hear editor events.
    if (auto* er = dynamic_cast<OdEditorReactor*>(r)) f(er);
  }
}

void OdEditor::fire_commandWillStart(const OdString& n) { fire([&](OdEditorReactor* r) { r->commandWillStart(n); }); }
void OdEditor::fire_commandEnded(const OdString& n) { fire([&](OdEditorReactor* r) { r->commandEnded(n); }); }
void OdEditor::fire_commandCancelled(const OdString& n) { fire([&](OdEditorReactor* r) { r->commandCancelled(n); }); }
void OdEditor::fire_commandFailed(const OdString& n) { fire([&](OdEditorReactor* r) { r->commandFailed(n); }); }
void OdEditor::fire_lispWillStart(const OdString& t) { fire([&](OdEditorReactor* r) { r->lispWillStart(t); }); }
void OdEditor::fire_lispEnded() { fire([](OdEditorReactor* r) { r->lispEnded(); }); }
void OdEditor::fire_lispCancelled() { fire([](OdEditorReactor* r) { r->lispCancelled(); }); }
void OdEditor::fire_modelessOperationWillStart(const OdString& c) {
  fire([&](OdEditorReactor* r) { r->modelessOperationWillStart(c); });
}
void OdEditor::fire_modelessOperationEnded(const OdString& c) {
  fire([&](OdEditorReactor* r) { r->modelessOperationEnded(c); });
}
void OdEditor::fire_sysVarWillChange(const wchar_t* name) { fire([&](OdEditorReactor* r) { r->sysVarWillChange(name); }); }
void OdEditor::fire_sysVarChanged(const wchar_t* name, int success) {
  fire([&](OdEditorReactor* r) { r->sysVarChanged(name, success); });
}
void OdEditor::fire_pickfirstModified() { fire([](OdEditorReactor* r) { r->pickfirstModified(); }); }

OdEditor* odedEditor() {
  static OdEditor* editor = new OdEditor;
  if (OdRxObject::desc()) {
    OdRxEventReactor::rxInit();
    OdEditorReactor::rxInit();
  }
  return editor;
}
