// The editor's pick of objects nested in a reference, for the reference
// edit's working set: nested picks until an empty answer; a pick counts
// when it passes through the reference, and the object taken is the one of
// the reference's own definition that holds it.
#include "HxApRefEdit.h"
#include "hxed.h"
#include "hxedTexts.h"

namespace {

bool pickNestedObjects(const OdDbObjectIdArray&, const OdDbObjectId& referenceId, OdDbObjectIdArray& ids) {
  for (;;) {
    ads_name entity;
    ads_point point;
    ads_matrix xform;
    resbuf* containers = nullptr;
    int r = hxedNEntSelP(hxed::text::kSelectNestedObjects, entity, point, 0, xform, &containers);
    if (r == RTCAN) {
      if (containers) odutRelRb(containers);
      ids.clear();
      return false;
    }
    if (r != RTNORM) {
      if (containers) odutRelRb(containers);
      // Nothing under the pick asks again; an empty answer ends.
      if (r == RTERROR && hxedGetVarI(L"ERRNO", 0) == 7) continue;
      break;
    }
    // The containers, innermost first; the object held by the reference's
    // definition is the one just inside it.
    OdDbObjectId inside;
    oddbGetObjectId(inside, entity);
    OdDbObjectId taken;
    for (resbuf* c = containers; c; c = c->rbnext) {
      OdDbObjectId container;
      if (c->restype == RTENAME) oddbGetObjectId(container, c->resval.rlname);
      if (container == referenceId) {
        taken = inside;
        break;
      }
      inside = container;
    }
    if (containers) odutRelRb(containers);
    if (!taken.isNull() && !ids.contains(taken)) ids.append(taken);
  }
  return !ids.isEmpty();
}

[[maybe_unused]] const bool g_installed = (hxapSetNestedPickFunction(&pickNestedObjects), true);

}  // namespace
