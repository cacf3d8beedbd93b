#include "OpenLine.h"

#include "DbLine.h"
#include "DbObject.h"
#include "OdError.h"

int openLine(OdSmartPtr<OdDbLine>& line, const OdDbObjectId& id, int mode) {
  line.release();
  if (id.isNull()) return eNullObjectId;
  try {
    OdDbObjectPtr object;
    OdResult r = oddbOpenObject(object, id, mode == 1 ? OdDb::kForWrite : OdDb::kForRead);
    if (r != eOk) return r;
    if (!object->isKindOf(OdDbLine::desc())) return eNotThatKindOfClass;
    line = OdDbLine::cast(object.get());
    return eOk;
  } catch (const OdError& e) {
    return e.code();
  }
}
