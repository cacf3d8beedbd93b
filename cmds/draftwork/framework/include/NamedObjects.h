// Helpers that list, find, create and name named objects: name-and-id
// lists of layers, linetypes, materials and groups, block table lookups,
// symbol-name checks and copy names for styles.
#pragma once

#include "AfxColl.h"
#include "AtlStr.h"
#include "DbObjectId.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbBlockTableRecord;
class CLmPlotStyleService;

// One entry of a name list.
struct CHxCellInfo {
  CString name;
  OdDbObjectId id;
};
typedef CArray<CHxCellInfo, const CHxCellInfo&> CHxCellInfoArray;

// The local form of a reserved name in a new buffer (odutNewString):
// 5100, or -5001 when the text is no reserved name.
int localReservedName(const wchar_t* text, wchar_t*& localName);
// Layout of the current space block.
int edCurrentLayoutId(OdDbObjectId& layoutId);

// Plot style table name of the current layout's plot settings (empty when
// the layout uses none): 5100, or -5001 when the layout cannot be reached.
int currentStyleSheet(CString& name);
// The host's plot-style service.
CLmPlotStyleService* plotStyleService();
// Plot style names for a list: the local form of "Normal" first, then the
// other names of the current table (or, without one, of the drawing's
// plot style name dictionary) in ascending order. Always 5100.
int plotStyleNameTexts(CStringArray& names);
// The same names with "ByLayer" and "ByBlock", the whole list sorted by
// code unit. Always 5100.
int plotStyleNameList(OdArray<OdString>& names);

int collectLayerNames(CHxCellInfoArray& list);
int collectLinetypeNames(CHxCellInfoArray& list);
int collectMaterialNames(CHxCellInfoArray& list);
int collectGroupNames(CHxCellInfoArray& list);

// Block of that name in the current document's database; null when absent
// or when the table cannot be opened.
OdDbObjectId getBlockIdByName(const OdString& name);
// Whether the database's block table has a record of that name.
bool hasBlockNamed(const OdString& name, OdDbDatabase* db);
// Name of a symbol table record; empty for anything else.
CString symbolRecordName(const OdDbObjectId& id);
// Adds a new record to the current database's block table. On success the
// record is closed and true answered; when the add fails the record is
// freed. A table that cannot be opened leaves the record to the caller.
bool addBlockRecord(OdSmartPtr<OdDbBlockTableRecord>& record, OdDbObjectId& id);
bool dimStyleExists(const OdString& name, OdDbDatabase* db);
bool isInvalidSymbolName(const CString& name);
// A copy name not yet used: kind 0 dimension styles, 1 multileader styles;
// any other kind answers the name unchanged.
bool makeUniqueCopyName(const CString& name, CString& out, int kind);
