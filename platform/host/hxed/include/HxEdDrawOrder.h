// The host's draw-order service: puts objects at the top or bottom of the
// draw order of their blocks, or directly above or under a reference
// object (the order a command gives what it made from another object).
#pragma once

#include "DbObjectId.h"
#include "OdArray.h"
#include "OdResult.h"

// kind 1 to the bottom, 2 to the top (reference unused), 3 directly under
// and 4 directly above the reference. Objects are ordered within the block
// that owns them; with a reference only those in the reference's block
// move. eOk, eInvalidInput for another kind, no objects or (3 and 4) a
// reference that does not open.
OdResult hxedDrawOrderInherit(const OdDbObjectId& reference, const OdDbObjectIdArray& ids, int kind);
