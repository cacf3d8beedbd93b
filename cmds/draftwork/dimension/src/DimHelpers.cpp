#include "DimHelpers.h"

#include "DbBlockReference.h"
#include "DbDimension.h"
#include "OdError.h"
#include "resbuf.h"

OdResult openDimension(OdSmartPtr<OdDbDimension>& dimension, const OdDbObjectId& id, OdDb::OpenMode mode) {
  dimension.release();
  if (id.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr obj;
    OdResult r = oddbOpenObject(obj, id, mode);
    if (r != eOk) return r;
    if (!obj->isKindOf(OdDbDimension::desc())) return eNotThatKindOfClass;
    dimension = OdDbDimension::cast(obj.get());
    return eOk;
  } catch (const OdError& e) {
    return e.code();
  }
}

OdSmartPtr<OdDbBlockReference> openBlockReference(const OdDbObjectId& id, OdDb::OpenMode mode) {
  if (id.isNull()) return OdSmartPtr<OdDbBlockReference>();
  return OdDbBlockReference::cast(id.openObject(mode).get());
}

int createDimAssociation(void*, void*, void*, void*) { return RTERROR; }

int getDimPointOsnapRef(void*, void*, void*, void*) { return RTERROR; }
