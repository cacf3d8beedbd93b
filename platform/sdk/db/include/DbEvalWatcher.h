// Evaluation watchers: a protocol extension that a module registers on a
// class (OdDbHatch, ...) to follow the objects that instances of that class
// watch. The database calls it, inside the change that causes it:
// - modified(watcher, changed) when an object changes or is erased (or
//   unerased) and one of its persistent reactors is of the registered
//   class; `changed` is still open, and its id tells whether it is erased;
// - openedForModify(watcher, changed) when such an object is opened for
//   write;
// - modifiedItself(object) when an object of the registered class itself
//   changed.
// evaluate and getLoopFromIds are for the module's own use; the database
// never calls them.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbObject;

class OdDbEvalWatcherPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEvalWatcherPE);

  virtual void modified(OdDbObject* pWatcher, const OdDbObject* pChanged) {}
  virtual void openedForModify(OdDbObject* pWatcher, const OdDbObject* pChanged) {}
  virtual void modifiedItself(OdDbObject* pObject) {}
  // Brings the watching object up to date with the changed objects.
  virtual void evaluate(OdDbObject* pWatcher, const OdDbObjectIdArray& changedIds) {}
  // The loop that the given objects form for the watching object;
  // eNotApplicable when the watcher has no loops.
  virtual OdResult getLoopFromIds(const OdDbObject* pWatcher, const OdDbObjectIdArray& ids,
                                  OdDbObjectIdArray& loopIds) const {
    loopIds.clear();
    return eNotApplicable;
  }
};
typedef OdSmartPtr<OdDbEvalWatcherPE> OdDbEvalWatcherPEPtr;

// The watcher protocol of hatches: an evaluation watcher registered on
// OdDbHatch (under OdDbEvalWatcherPE) that follows a hatch's boundary
// objects.
class OdDbHatchWatcherPE : public OdDbEvalWatcherPE {
 public:
  ODRX_DECLARE_MEMBERS(OdDbHatchWatcherPE);
};
typedef OdSmartPtr<OdDbHatchWatcherPE> OdDbHatchWatcherPEPtr;
