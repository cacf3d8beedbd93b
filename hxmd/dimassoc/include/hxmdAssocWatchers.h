// The associativity watchers: the dimension-association watcher (an
// evaluation watcher on OdDbDimAssoc) collects which associations saw
// their geometry or dimension change while a command, a LISP expression or
// a modeless operation runs, and brings each dimension up to date once
// when it ends; the editor reactor HxadAssocWatchers tells it when work
// starts and ends.
#pragma once

#include <map>
#include <vector>

#include "DbEvalWatcher.h"
#include "DbObjectId.h"
#include "Editor.h"
#include "hxmdDimPoints.h"

class OdDbDimAssoc;

class HxadDimAssocWatcherPE : public OdDbEvalWatcherPE {
 public:
  ODRX_DECLARE_MEMBERS(HxadDimAssocWatcherPE);
  void addRef() override {}
  void release() override {}

  void modified(OdDbObject* watcher, const OdDbObject* changed) override;
  void dimAssocCommandWillStart(const OdString& name);
  void flushPending(bool process);

  // Bits of commandKind.
  enum { kDimstyle = 1, kCopyRule = 2, kSilent = 4 };
  int commandKind = 0;
  int inCommand = 0;
  int enabled = 1;
  std::map<OdDbObjectId, std::vector<OdDbObjectId>> pendingChanges;
};

class HxadAssocWatchers : public OdEditorReactor {
 public:
  void addRef() override {}
  void release() override {}
  void commandWillStart(const OdString& name) override;
  void commandEnded(const OdString& name) override;
  void commandCancelled(const OdString& name) override;
  void commandFailed(const OdString& name) override;
  void lispWillStart(const OdString& name) override;
  void lispEnded() override;
  void lispCancelled() override;
  void modelessOperationWillStart(const OdString& name) override;
  void modelessOperationEnded(const OdString& name) override;

  HxadDimAssocWatcherPE dimAssoc;
};

// The one set of watchers of the library; installed by the load step right
// after the command table, removed as its last step.
HxadAssocWatchers& hxmdAssocWatchers();
void hxmdInstallAssocWatchers();
void hxmdRemoveAssocWatchers();

// Re-evaluation of an association's points (the association open for
// write): every point, or those whose geometry is the object; a point that
// yields nothing is disassociated.
void reevaluateAllPoints(OdDbDimAssoc* association, DimPointSet& points, bool writeNearParam);
void reevaluatePointsOf(OdDbDimAssoc* association, const OdDbObjectId& id, DimPointSet& points, bool writeNearParam);
