#include "DbEvalWatcher.h"

#include "DbImpl.h"
#include "DbObject.h"
#include "RxObjectImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbEvalWatcherPE, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHatchWatcherPE, OdDbEvalWatcherPE)

namespace {

// Each persistent reactor of the object whose class has a watcher. Undo
// and redo put watchers and watched objects back together: they tell no
// one.
template <class F>
void forEachWatcher(const OdDbObject* obj, F call) {
  if (!OdDbEvalWatcherPE::desc()) return;
  if (OdDbDatabase* db = obj->database())
    if (db->impl() && db->impl()->undoing) return;
  for (const auto& id : obj->getPersistentReactors()) {
    OdDbObject* watcher = oddbRawObject(id);
    if (!watcher || id.isErased()) continue;
    OdDbEvalWatcherPEPtr pe = OdDbEvalWatcherPE::cast(watcher);
    if (!pe.isNull()) call(pe.get(), watcher);
  }
}

}  // namespace

void oddbTellWatchersModified(const OdDbObject* obj) {
  if (!obj) return;
  forEachWatcher(obj, [obj](OdDbEvalWatcherPE* pe, OdDbObject* watcher) { pe->modified(watcher, obj); });
  if (!OdDbEvalWatcherPE::desc()) return;
  if (OdDbDatabase* db = obj->database())
    if (db->impl() && db->impl()->undoing) return;
  OdDbEvalWatcherPEPtr own = OdDbEvalWatcherPE::cast(obj);
  if (!own.isNull()) own->modifiedItself(const_cast<OdDbObject*>(obj));
}

void oddbTellWatchersErased(const OdDbObject* obj) {
  if (!obj) return;
  forEachWatcher(obj, [obj](OdDbEvalWatcherPE* pe, OdDbObject* watcher) { pe->modified(watcher, obj); });
}

void oddbTellWatchersOpened(const OdDbObject* obj) {
  if (!obj) return;
  forEachWatcher(obj, [obj](OdDbEvalWatcherPE* pe, OdDbObject* watcher) { pe->openedForModify(watcher, obj); });
}
