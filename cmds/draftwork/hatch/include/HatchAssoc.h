// Hatch associativity: the evaluation watcher that the database calls for
// hatches and the editor reactor that brackets every command for it. The
// watcher only follows the command bracket here; re-evaluating hatches
// from their changed boundary objects comes with the hatch commands.
#pragma once

#include "DbEvalWatcher.h"
#include "Editor.h"
#include "RxObjectImpl.h"

class CHatchAssocWatcherPE : public OdDbEvalWatcherPE {
 public:
  // Whether notifications are recorded (on after start-up; callers read,
  // set and restore it around their own changes).
  bool isActive() const { return m_active; }
  void setActive(bool on) { m_active = on; }
  // Inside a command (between its start and its end or cancellation).
  bool inCommand() const { return m_inCommand; }

  void beginCommand(const wchar_t* name);
  void endCommand();
  void cancelCommand();

 private:
  bool m_active = true;
  bool m_inCommand = false;
};

// One per module; added to the editor and its watcher to OdDbHatch by
// attach, both taken away by detach.
class CHatchAssocReactor : public OdEditorReactor {
 public:
  static CHatchAssocReactor* instance();
  static void attach();
  static void detach();
  CHatchAssocWatcherPE* watcher() { return &m_watcher; }

  void commandWillStart(const OdString& globalName) override;
  void commandEnded(const OdString& globalName) override;
  void commandCancelled(const OdString& globalName) override;
  void commandFailed(const OdString& globalName) override;
  void lispWillStart(const OdString& firstLine) override;
  void lispEnded() override;
  void lispCancelled() override;

 private:
  OdStaticRxObject<CHatchAssocWatcherPE> m_watcher;
};
