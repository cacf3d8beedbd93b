// The draw order of objects made from another one (pieces of an explode,
// of a trim): they take the source's place.
#pragma once

#include "DbObjectId.h"

// Moves newIds right above source in the draw order of source's block when
// that block keeps a draw order of its own; without one the new objects
// follow the others already. mode is passed on unexamined (4: the pieces
// replace the source).
void hxedDrawOrderInherit(const OdDbObjectId& source, const OdDbObjectIdArray& newIds, int mode);
