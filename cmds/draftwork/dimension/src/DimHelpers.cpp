#include "DimHelpers.h"

#include "DbBlockReference.h"
#include "DbDimension.h"
#include "DbLeader.h"
#include "OdError.h"
#include "resbuf.h"

namespace {

// Opens the id as an object of class T: the answers of openDimension.
template <class T>
OdResult openTyped(OdSmartPtr<T>& out, const OdDbObjectId& id, OdDb::OpenMode mode) {
  out.release();
  if (id.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr obj;
    OdResult r = oddbOpenObject(obj, id, mode);
    if (r != eOk) return r;
    if (!obj->isKindOf(T::desc())) return eNotThatKindOfClass;
    out = T::cast(obj.get());
    return eOk;
  } catch (const OdError& e) {
    return e.code();
  }
}

}  // namespace

OdResult openDimension(OdSmartPtr<OdDbDimension>& dimension, const OdDbObjectId& id, OdDb::OpenMode mode) {
  return openTyped(dimension, id, mode);
}

OdResult openLeader(OdSmartPtr<OdDbLeader>& leader, const OdDbObjectId& id) {
  return openTyped(leader, id, OdDb::kForWrite);
}

OdSmartPtr<OdDbBlockReference> openBlockReference(const OdDbObjectId& id, OdDb::OpenMode mode) {
  if (id.isNull()) return OdSmartPtr<OdDbBlockReference>();
  return OdDbBlockReference::cast(id.openObject(mode).get());
}
