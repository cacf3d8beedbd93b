// Small helpers the joiners share.
#pragma once

#include "DbEntity.h"
#include "DbObjectId.h"
#include "GeTol.h"
#include "resbuf.h"

namespace joinutil {

// The SDK tolerance of 1e-6 for points and vectors.
inline const OdGeTol kTol6(1e-6, 1e-6);

// The id of an entity name; the null id when it names nothing.
OdDbObjectId idOf(const ads_name name);
// Host redraw of one object by id (3 highlight, 4 unhighlight).
void redraw(const OdDbObjectId& id, int mode);
// Unhighlights the object when it is there and not erased.
void unhighlight(const OdDbObjectId& id);
// Adds a new entity to the current space (closing it); the null id when it
// could not be added (the entity is then dropped).
OdDbObjectId post(OdDbEntityPtr entity);
// The ids of a host selection set in set order, stopping at the first name
// or id that cannot be read.
void appendSetIds(const ads_name set, OdDbObjectIdArray& ids);

}  // namespace joinutil
