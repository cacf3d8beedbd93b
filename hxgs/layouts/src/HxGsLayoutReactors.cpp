#include "HxGsLayoutReactors.h"

#include "DbDatabase.h"
#include "DbLayout.h"
#include "DbSymbolTable.h"
#include "DbViewportTable.h"
#include "DbViewportTableRecord.h"
#include "HxGsDrawingSurface.h"
#include "HxGsLayout.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(HxGsLayoutReactor, OdDbObjectReactor, RXIMPL_CONSTR(HxGsLayoutReactor))
ODRX_CONS_DEFINE_MEMBERS(HxGsLayoutManagerReactor, OdDbLayoutManagerReactor, RXIMPL_CONSTR(HxGsLayoutManagerReactor))

// ---- the layout reactor --------------------------------------------------------------------------

HxGsLayoutReactor::~HxGsLayoutReactor() { detach(); }

void HxGsLayoutReactor::attach(HxGsLayout* l) {
  detach();
  layout = l;
  if (!l || !l->surface || !l->surface->database()) return;
  OdDbDatabase* db = l->surface->database();
  watched = l->isPaperSpace() ? l->layoutId() : db->getViewportTableId();
  if (watched.isNull()) return;
  OdDbObjectPtr o = watched.openObject(OdDb::kForRead, true);
  if (o.isNull()) {
    watched = OdDbObjectId();
    return;
  }
  o->addReactor(this);
  if (l->isPaperSpace()) {
    if (OdDbLayoutPtr lo = OdDbLayout::cast(o.get())) activeViewport = lo->activeViewportId();
  } else {
    activeViewport = db->activeViewportId();
  }
}

void HxGsLayoutReactor::detach() {
  activeViewport = OdDbObjectId();
  if (layout && !watched.isNull()) {
    OdDbObjectPtr o = watched.openObject(OdDb::kForRead, true);
    if (!o.isNull()) o->removeReactor(this);
    watched = OdDbObjectId();
  }
  layout = nullptr;
}

void HxGsLayoutReactor::openedForModify(const OdDbObject* o) {
  if (!layout) return;
  const OdDbLayout* lo = dynamic_cast<const OdDbLayout*>(o);
  if (lo && o->objectId() == layout->layoutId()) activeViewport = lo->activeViewportId();
}

void HxGsLayoutReactor::modified(const OdDbObject* o) {
  if (!layout || !layout->surface) return;
  if (const OdDbLayout* lo = dynamic_cast<const OdDbLayout*>(o)) {
    if (!layout->isPaperSpace() || o->isErased() || o->objectId() != layout->layoutId()) return;
    bool added = false;
    OdDbObjectIdArray ids = lo->getViewportArray();
    for (const OdDbObjectId& id : ids) {
      if (layout->indexOfViewportReactor(id) >= 0) continue;
      OdDbObjectPtr vp = id.openObject();
      if (!vp.isNull() && layout->addViewport(vp.get())) added = true;
    }
    if (added) layout->update(nullptr, true);
    OdDbObjectId active = lo->activeViewportId();
    if (!active.isNull() && active != activeViewport) {
      layout->setActiveViewportId(active);
      layout->surface->setModified(2, true);
      activeViewport = active;
    }
    return;
  }
  if (const OdDbSymbolTable* table = dynamic_cast<const OdDbSymbolTable*>(o)) {
    OdDbDatabase* db = layout->surface->database();
    if (layout->isPaperSpace() || !db || o->objectId() != db->getViewportTableId()) return;
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbViewportTableRecordPtr r = OdDbViewportTableRecord::cast(it->getRecordId().openObject().get());
      if (r.isNull() || r->isErased() || r->getName().iCompare(L"*Active") != 0) continue;
      if (layout->indexOfViewportReactor(r->objectId()) >= 0) continue;
      layout->addViewport(r.get());
    }
    OdDbObjectId active = db->activeViewportId();
    if (!active.isNull() && active != activeViewport) {
      layout->setActiveViewportId(active);
      layout->surface->setModified(2, true);
      activeViewport = active;
    }
  }
}

// ---- the layout-manager reactor ---------------------------------------------------------------------

bool HxGsLayoutManagerReactor::accepts(const OdDbObjectId& id) const {
  return surface && !id.isNull() && surface->database() && id.database() == surface->database();
}

void HxGsLayoutManagerReactor::layoutCreated(const OdString& name, const OdDbObjectId& id) {
  if (!accepts(id)) return;
  HxGsLayoutPtr l = HxGsLayout::createForLayout(surface, id);
  if (!l.isNull()) surface->activateLayout(name, id);
}

void HxGsLayoutManagerReactor::layoutToBeRemoved(const OdString& name, const OdDbObjectId& id) {
  if (!accepts(id)) return;
  surface->prepareLayoutChange();
  surface->removeLayout(name, id);
}

void HxGsLayoutManagerReactor::layoutSwitched(const OdString& name, const OdDbObjectId& id) {
  if (!accepts(id)) return;
  surface->prepareLayoutChange();
  HxGsLayout* current = surface->activeLayout();
  if (current && current->layoutId() == id) return;
  HxGsLayout* found = surface->findLayout(name, id);
  HxGsLayoutPtr made;
  if (!found) {
    made = HxGsLayout::createForLayout(surface, id);
    found = made.get();
  }
  if (found) {
    surface->activateLayout(name, id);
    surface->update(nullptr, true);
  }
  surface->setModified(4, true);
}
