// Annotative state of objects and styles, kept as the drawing format keeps
// it: extended data of the application "AcadAnnotative" whose
// "AnnotativeData" group carries the flag.
#pragma once

class OdDbObject;

namespace hxdb {

bool isAnnotative(const OdDbObject* obj);
// Sets or clears the state on an object open for writing.
void setAnnotative(OdDbObject* obj, bool annotative);

}  // namespace hxdb
