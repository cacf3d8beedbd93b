// The host's draw-order service: objects moved in front of or behind all
// others, or placed directly above or below a reference object (an offset
// curve is drawn just above its source, DRAWORDER moves a selection).
#pragma once

#include "DbObjectId.h"

// Kinds of hxedDrawOrderInherit.
enum HxEdDrawOrderCmdType {
  kHxDrawOrderBottom = 1,       // behind all others (no reference)
  kHxDrawOrderTop = 2,          // in front of all others (no reference)
  kHxDrawOrderInheritBelow = 3,  // directly below the reference
  kHxDrawOrderInheritAbove = 4,  // directly above the reference
};

// Reorders the objects (keeping their own order among themselves) in the
// draw order of their blocks. For the kinds 3 and 4 the reference must
// open and the objects lie in its block. RTNORM when placed, RTERROR for
// an unknown kind, a reference that does not open, or an object of
// another block.
int hxedDrawOrderInherit(const OdDbObjectId& reference, const OdDbObjectIdArray& objects, int kind);
