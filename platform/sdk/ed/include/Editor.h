// The SDK's editor: the one object through which the host tells reactors
// about editor events (system-variable changes, the pickfirst selection,
// commands). Reactors are kept as plain pointers in order of attachment;
// the editor neither adds nor releases references (most reactors are
// static objects or belong to the module that attaches them), so a reactor
// must be removed before it goes.
#pragma once

#include <vector>

#include "OdString.h"
#include "RxObject.h"

// Base of the reactors of the SDK's event sources.
class OdRxEventReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdRxEventReactor);
};

class OdEditorReactor : public OdRxEventReactor {
 public:
  ODRX_DECLARE_MEMBERS(OdEditorReactor);
  virtual void commandWillStart(const OdString& globalName) {}
  virtual void commandEnded(const OdString& globalName) {}
  virtual void commandCancelled(const OdString& globalName) {}
  virtual void commandFailed(const OdString& globalName) {}
  // A LISP expression typed at the command prompt starts (its text), ends,
  // or ends in an error or a cancel.
  virtual void lispWillStart(const OdString& firstLine) {}
  virtual void lispEnded() {}
  virtual void lispCancelled() {}
  // Work done outside a command (a palette or dialog changing the drawing).
  virtual void modelessOperationWillStart(const OdString& contextString) {}
  virtual void modelessOperationEnded(const OdString& contextString) {}
  virtual void sysVarWillChange(const wchar_t* name) {}
  // A system variable was set through the editor; success tells whether the
  // new value was taken.
  virtual void sysVarChanged(const wchar_t* name, int success) {}
  // The pickfirst selection of the current document changed.
  virtual void pickfirstModified() {}
  // Sub-commands of UNDO, sent by the undo commands: activity 4 for the
  // settings (Auto with its new state; Control with the option: 0 None,
  // 1 One, 2 All), 0 for the others; Number carries the count asked for.
  virtual void undoSubcommandAuto(int activity, bool state) {}
  virtual void undoSubcommandControl(int activity, int option) {}
  virtual void undoSubcommandBegin(int activity) {}
  virtual void undoSubcommandEnd(int activity) {}
  virtual void undoSubcommandMark(int activity) {}
  virtual void undoSubcommandBack(int activity) {}
  virtual void undoSubcommandNumber(int activity, int num) {}
};

class OdEditor {
 public:
  void addReactor(OdRxEventReactor* reactor);
  void removeReactor(OdRxEventReactor* reactor);
  bool hasReactor(const OdRxEventReactor* reactor) const;
  // The attached reactors, in order of attachment.
  std::vector<OdRxEventReactor*> reactors() const { return m_reactors; }

  // What the host calls. Each walks a copy of the list, skips reactors
  // removed by an earlier one in the same walk, and reaches the editor
  // reactors among them.
  void fire_commandWillStart(const OdString& globalName);
  void fire_commandEnded(const OdString& globalName);
  void fire_commandCancelled(const OdString& globalName);
  void fire_commandFailed(const OdString& globalName);
  void fire_lispWillStart(const OdString& firstLine);
  void fire_lispEnded();
  void fire_lispCancelled();
  void fire_modelessOperationWillStart(const OdString& contextString);
  void fire_modelessOperationEnded(const OdString& contextString);
  void fire_sysVarWillChange(const wchar_t* name);
  void fire_sysVarChanged(const wchar_t* name, int success);
  void fire_pickfirstModified();

 private:
  template <class F>
  void fire(F f);
  std::vector<OdRxEventReactor*> m_reactors;
};

// The process's editor (made on first use, with the reactor classes).
OdEditor* odedEditor();
