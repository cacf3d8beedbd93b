#include "DbPersistentReactors.h"

OdDbObjectId hxdbPersistentReactorObjectId(const OdDbObjectId& entry) {
  if (entry.isNull() || !entry.isValid() || entry.isErased()) return OdDbObjectId();
  return entry;
}
