#include "hxdbAnnotative.h"

#include "DbAnnotationScale.h"
#include "DbObject.h"

namespace hxdb {

// Any object, whether or not its class has the annotative protocol
// extension: the drawing's own reading of the extended data.
bool isAnnotative(const OdDbObject* obj) { return oddbAnnotativeXDataFlag(obj); }

void setAnnotative(OdDbObject* obj, bool annotative) { oddbSetAnnotativeXDataFlag(obj, annotative); }

}  // namespace hxdb
