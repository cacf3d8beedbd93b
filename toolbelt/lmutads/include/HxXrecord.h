// Application data in extension records: drawing-wide under a named
// dictionary of the named-object dictionary, or per object in its
// extension dictionary. Results are non-zero for success; a null database
// or object gives 0. Chains handed out belong to the caller (odutRelRb).
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <cstddef>

#include "AtlStr.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbObject;

BOOL hxDeleteDictAll(OdDbDatabase* db, CString dictName);
// Empties the dictionary; true also when there is no such dictionary.
BOOL hxDeleteDictPart(OdDbDatabase* db, CString dictName);
BOOL hxDeleteXrecordAll(OdDbDatabase* db, CString dictName, CString xrecName);
// Keeps the record's name with no data.
BOOL hxDeleteXrecordPart(OdDbDatabase* db, CString dictName, CString xrecName);
BOOL hxGetResbufInDictionaryXRecord(OdDbDatabase* db, CString dictName, CString xrecName, resbuf** chain);
// Creates the dictionary and the record when missing.
BOOL hxSetDictionaryXRecordInfo(OdDbDatabase* db, CString dictName, CString xrecName, resbuf& data);

// One value of a group code in a record of the object's extension
// dictionary (the entry name compared trimmed and without regard to
// case). The value's layout follows the group code's data type: a double
// (reals), an int32_t (32-bit integers), an int16_t (16-bit integers, in
// both directions), a text, or three doubles (points). A text is read only
// into a buffer whose size in characters (terminator included) is given
// and that holds it; valueSize is not looked at for other types.
BOOL hxGetXRecordDataFromObj(OdDbObject* object, CString xrecName, int groupCode, void* value,
                             size_t valueSize = 0);
// Writes the value into the first group of that code, or appends a group;
// true without writing for a type the table does not handle. The object
// must be open for write when it has no extension dictionary yet.
BOOL hxSetXRecordDataToObj(OdDbObject* object, CString xrecName, int groupCode, void* value);
BOOL hxGetXRecordRbFromObj(OdDbObject* object, CString xrecName, resbuf** chain);
BOOL hxSetXRecordRbToObj(OdDbObject* object, CString xrecName, resbuf* data);

#pragma GCC visibility pop
