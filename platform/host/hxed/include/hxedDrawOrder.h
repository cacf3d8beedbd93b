// Draw order that new objects take over from an object they were made
// from (an offset curve is drawn just above its source).
#pragma once

#include "DbObjectId.h"

// Order types of hxedDrawOrderInherit.
enum HxDrawOrderInherit {
  kHxDrawOrderInheritBelow = 3,  // directly below the parent
  kHxDrawOrderInheritAbove = 4,  // directly above the parent
};

// Places the children (entities of the parent's block) in draw order
// directly above or below the parent, keeping their own order. RTNORM when
// placed, RTERROR for an unknown order type, a parent that does not open or
// a child of another block.
int hxedDrawOrderInherit(const OdDbObjectId& parent, const OdDbObjectIdArray& children, int orderType);
