// Hatch associativity: the evaluation watcher that the database calls for
// hatches and the editor reactor that brackets every command for it.
// Changes reported during a command are only recorded; at its end each
// hatch whose boundary objects changed is rebuilt from them, and a hatch
// that cannot follow (or was changed without its boundary) loses its
// associativity with a message.
#pragma once

#include <map>

#include "DbEvalWatcher.h"
#include "Editor.h"
#include "RxObjectImpl.h"

class OdDbHatch;
class OdDbObject;

class CHatchAssocWatcherPE : public OdDbHatchWatcherPE {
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

  void modified(OdDbObject* pWatcher, const OdDbObject* pChanged) override;
  void modifiedItself(OdDbObject* pObject) override;
  void evaluate(OdDbObject* pWatcher, const OdDbObjectIdArray& changedIds) override;
  void processPending();
  void removeAssociativity(OdDbHatch* hatch);
  bool isTrackable(const OdDbObject* object) const;

 private:
  bool m_active = true;
  bool m_inCommand = false;
  std::map<OdDbObjectId, OdDbObjectIdArray> m_pendingChanges;
  OdDbObjectIdArray m_selfModified;
  bool m_tracking = false;
  bool m_reportOnce = true;
  bool m_trackSelfChanges = true;
  bool m_gripEdit = false;
};

// The rebuild of one hatch's loops from its changed boundary objects;
// false when the hatch cannot follow them.
bool reevaluateAssocHatch(OdDbHatch* hatch, const OdDbObjectIdArray& changed);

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
