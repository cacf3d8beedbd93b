// Symbol tables of the working database through the classic interface:
// records as DXF lists or entity names, a cursor per table, registered
// applications, symbol-name validation and extended-data sizes, and small
// list and geometry utilities of the same family. Table names: "BLOCK",
// "LTYPE", "STYLE", "LAYER", "VIEW", "DIMSTYLE", "UCS", "APPID", "VPORT"
// (any case).
#pragma once

#include "hxdbExport.h"
#include "resbuf.h"

// Room for extended data on one object, in bytes.
const int kHxDbXDataLimit = 16384;

// The first record (rewind set, or no cursor yet) or the next one.
HXDB_C_API resbuf* hxdbTblNext(const wchar_t* table, int rewind);
// The record of that name; with setNext the table's cursor is placed on it.
HXDB_C_API resbuf* hxdbTblSearch(const wchar_t* table, const wchar_t* name, int setNext);
// The entity name of a record (of its block begin for BLOCK).
HXDB_C_API int hxdbTblObjName(const wchar_t* table, const wchar_t* name, ads_name result);
HXDB_C_API int hxdbRegApp(const wchar_t* application);
// Checks a symbol-table name; the vertical bar is allowed inside with
// allowVerticalBar set.
HXDB_C_API int hxdbSNValid(const wchar_t* name, int allowVerticalBar);
// Bytes of extended data the object can still take.
HXDB_C_API int hxdbXdRoom(const ads_name entity, OdInt32* room);
// Bytes an extended-data list (starting with -3 or 1001) takes.
HXDB_C_API int hxdbXdSize(const resbuf* list, OdInt32* size);
// A copy of the text in new memory (freed with free); also stored in *out.
HXDB_C_API wchar_t* hxdbXStrSave(const wchar_t* text, wchar_t** out);
// Upper-cases a text in place.
HXDB_C_API int hxdbXStrCase(wchar_t* text);
// Frees the text or binary data one group owns and clears its pointer.
HXDB_C_API void hxdbFreeResBufContents(resbuf* group);
// Intersection of the lines p1-p2 and p3-p4 (segments with onlySegments).
HXDB_C_API int hxdbInters(const ads_point p1, const ads_point p2, const ads_point p3, const ads_point p4,
                          int onlySegments, ads_point result);
