// Model and paper space of the current layout: which of its viewports is
// active. The layout keeps the active viewport, so the drawing's current
// space follows it.
#include "DbDatabase.h"
#include "DbLayout.h"
#include "DbViewport.h"
#include "HxEdViews.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

OdDbLayoutPtr currentLayout(OdDb::OpenMode mode) {
  OdDbDatabase* db = hxed::currentDatabase();
  if (!db || db->getTILEMODE()) return OdDbLayoutPtr();
  return OdDbLayout::cast(db->currentLayoutId().openObject(mode).get());
}

bool isOnViewport(const OdDbObjectId& id) {
  OdDbViewportPtr vp = OdDbViewport::cast(id.openObject().get());
  return !vp.isNull() && vp->isOn();
}

int numberOf(const OdDbObjectIdArray& vps, const OdDbObjectId& id) {
  for (unsigned i = 0; i < vps.size(); ++i) {
    if (vps[i] != id) continue;
    // The paper viewport is always number 1, whatever its record says.
    if (i == 0) return 1;
    OdDbViewportPtr vp = OdDbViewport::cast(id.openObject().get());
    if (!vp.isNull() && vp->number() > 1) return vp->number();
    return int(i) + 1;
  }
  return 1;
}

int activate(const OdDbObjectId& id) {
  OdDbLayoutPtr layout = currentLayout(OdDb::kForWrite);
  if (layout.isNull()) return RTERROR;
  OdDbObjectIdArray vps = layout->getViewportArray();
  if (vps.isEmpty() || !vps.contains(id)) return RTERROR;
  if (id != vps[0] && !isOnViewport(id)) return RTERROR;
  layout->setActiveViewportId(id);
  return RTNORM;
}

}  // namespace

int hxedMspace() {
  OdDbLayoutPtr layout = currentLayout(OdDb::kForRead);
  if (layout.isNull()) return RTERROR;
  OdDbObjectIdArray vps = layout->getViewportArray();
  OdDbObjectId active = layout->activeViewportId();
  if (vps.size() > 1 && active != vps[0] && vps.contains(active) && isOnViewport(active)) return RTNORM;
  for (unsigned i = 1; i < vps.size(); ++i)
    if (isOnViewport(vps[i])) return activate(vps[i]);
  return RTERROR;
}

int hxedPspace() {
  OdDbLayoutPtr layout = currentLayout(OdDb::kForRead);
  if (layout.isNull()) return RTERROR;
  OdDbObjectIdArray vps = layout->getViewportArray();
  if (vps.isEmpty()) return RTERROR;
  return activate(vps[0]);
}

int hxedSetCurrentVPort(const OdDbObjectId& viewportId) { return activate(viewportId); }

int hxedCurrentVPortNumber() {
  OdDbLayoutPtr layout = currentLayout(OdDb::kForRead);
  if (layout.isNull()) return 2;
  OdDbObjectIdArray vps = layout->getViewportArray();
  OdDbObjectId active = layout->activeViewportId();
  if (vps.isEmpty() || !vps.contains(active)) return 1;
  return numberOf(vps, active);
}

OdDbObjectId hxedVPortOfNumber(int number) {
  OdDbLayoutPtr layout = currentLayout(OdDb::kForRead);
  if (layout.isNull()) return OdDbObjectId();
  OdDbObjectIdArray vps = layout->getViewportArray();
  for (const OdDbObjectId& id : vps)
    if (numberOf(vps, id) == number) return id;
  return OdDbObjectId();
}
