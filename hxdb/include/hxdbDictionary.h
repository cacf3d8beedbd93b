// Dictionaries through entity names: the named-object dictionary, lookup,
// a walk over the entries, and adding, renaming and removing entries. An
// entry comes back as the DXF list of its object (freed with odutRelRb).
#pragma once

#include "hxdbExport.h"
#include "resbuf.h"

HXDB_C_API int hxdbNamedObjDict(ads_name result);
// The entry of that name; with setNext the dictionary's walk position is
// placed on it.
HXDB_C_API resbuf* hxdbDictSearch(const ads_name dictionary, const wchar_t* entry, int setNext);
// The first (rewind) or next entry.
HXDB_C_API resbuf* hxdbDictNext(const ads_name dictionary, int rewind);
HXDB_C_API int hxdbDictRename(const ads_name dictionary, const wchar_t* oldName, const wchar_t* newName);
// Removes an entry; the object itself is not erased.
HXDB_C_API int hxdbDictRemove(const ads_name dictionary, const wchar_t* entry);
// Adds an object under a name; the dictionary becomes its owner.
HXDB_C_API int hxdbDictAdd(const ads_name dictionary, const wchar_t* entry, const ads_name object);
