#include "hxedSubentSelection.h"

#include "hxed.h"

int hxedGetFullSubentPathsForCurrentSelection(const ads_name entity, OdArray<OdDbFullSubentPath>& paths) {
  (void)paths;
  if (!entity || (entity[0] == 0 && entity[1] == 0)) return RTERROR;
  return RTNONE;
}
