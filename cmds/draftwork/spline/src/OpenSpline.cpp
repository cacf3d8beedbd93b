#include "OpenSpline.h"

#include "DbObject.h"
#include "DbSpline.h"
#include "OdError.h"

OdResult openSpline(OdSmartPtr<OdDbSpline>& spline, const OdDbObjectId& id, OdDb::OpenMode mode) {
  spline.release();
  if (id.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr object;
    const OdResult r = oddbOpenObject(object, id, mode, false);
    if (r != eOk) return r;
    if (!object->isKindOf(OdDbSpline::desc())) return eNotThatKindOfClass;
    spline = OdDbSpline::cast(object.get());
    return eOk;
  } catch (const OdError& e) {
    return e.code();
  }
}
