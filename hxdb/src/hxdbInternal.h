// Shared helpers of the library's sources: the working database, ERRNO,
// localised texts and typed opening.
#pragma once

#include "DbObject.h"
#include "OdString.h"
#include "hxdbStatus.h"

class OdDbDatabase;

namespace hxdb {

// Sets ERRNO on the working database; nothing without one.
void setErrno(int value);
// Sets ERRNO on the given database; nothing for null.
void setErrnoOn(OdDbDatabase* db, int value);

// A localised text of the host resource library by string id, or the
// compiled default when the library or the string is missing.
OdString loadText(unsigned int id, const wchar_t* defaultText);

// Shows a message on the host's command line.
void showMessage(const OdString& text);

// Opens an object of class T; the SDK's error 16 for a null id, 46 for an
// object of another class, else the open error.
template <class T>
OdResult openTyped(const OdDbObjectId& id, OdSmartPtr<T>& out, OdDb::OpenMode mode = OdDb::kForRead,
                   bool openErased = false) {
  out.release();
  if (id.isNull()) return eNullObjectId;
  OdDbObjectPtr obj;
  OdResult res;
  try {
    res = id.openObject(obj, mode, openErased);
  } catch (const OdError& e) {
    return e.code();
  }
  if (res != eOk) return res;
  if (obj.isNull()) return eNullObjectId;
  out = T::cast(obj.get());
  return out.isNull() ? eNotThatKindOfClass : eOk;
}

// Case-insensitive comparison of whole texts (neutral locale).
bool equalsNoCase(const wchar_t* a, const wchar_t* b);

}  // namespace hxdb
