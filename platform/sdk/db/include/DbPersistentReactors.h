// Entries of an object's persistent reactor list as object ids.
#pragma once

#include "DbObjectId.h"

// The object an entry of getPersistentReactors() names: its id while the
// object lives, the null id for a null, stale or erased entry.
OdDbObjectId hxdbPersistentReactorObjectId(const OdDbObjectId& entry);
