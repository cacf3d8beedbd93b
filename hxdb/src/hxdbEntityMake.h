// Internal pieces of the entity access functions shared with the table
// functions: the read step of a list into an object, and the entity list
// of an object.
#pragma once

#include "DbObject.h"
#include "resbuf.h"

class CDbDxfFiler;

namespace hxdb {

// Reads the filer's list into an object open for writing (its data, then
// its extended data). With restoreOnFailure, an object that refuses the
// list gets its state from before the read back. RTNORM, or RTERROR with
// ERRNO 32.
int readListInto(OdDbObject* obj, CDbDxfFiler& filer, bool restoreOnFailure);

// The DXF list of an object by id, -1 group first; null (ERRNO 2) when the
// id does not open.
resbuf* entityList(const OdDbObjectId& id, const resbuf* applications);

// Whether a group code stands for group 0 (the type name).
inline bool isTypeGroup(const resbuf* rb) { return rb && (rb->restype == 0 || rb->restype == RTDXF0); }

}  // namespace hxdb
