#include "hxedSubentSelection.h"

#include "hxed.h"
#include "hxedSelectShared.h"

int hxedGetFullSubentPathsForCurrentSelection(const ads_name entity, OdArray<OdDbFullSubentPath>& paths) {
  if (!entity || (entity[0] == 0 && entity[1] == 0)) return RTERROR;
  const OdDbObjectId id = hxed::sel::idOf(entity);
  if (id.isNull()) return RTERROR;
  // The live sets, newest first: the one a command works on was made last.
  std::vector<hxed::sel::Slot>& slots = hxed::sel::slots();
  for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
    if (!slot->live) continue;
    for (const HxEdSelEntry& e : slot->rec.m_entries) {
      if (e.id != id || e.method != kHxSubentSelectionMethod) continue;
      for (const OdDbFullSubentPath& p : e.subents) paths.append(p);
      return paths.isEmpty() ? RTNONE : RTNORM;
    }
  }
  return RTNONE;
}
