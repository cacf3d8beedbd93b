// External references of a host drawing: attach, overlay, detach, unload,
// reload, resolve and bind, the reference graph, and the references whose
// files changed. Results are SDK result codes: eOk, eInvalidInput (3),
// eFileNotFound (72), 337 when attaching or redefining failed, 601 when a
// nested reference cannot be bound.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "OdString.h"
#include "hxdbExport.h"

class OdDbDatabase;
class OdDbXrefGraph;

const int kHxDbXrefAttachFailed = 337;
const int kHxDbXrefNestedBind = 601;

HXDB_API OdResult hxdbResolveXRefsInternal(OdDbDatabase* db, bool unused, bool flag2, bool flag3);
HXDB_API OdResult hxdbResolveCurrentXRefs(OdDbDatabase* db, bool flag1, bool flag2);
HXDB_API OdResult hxdbAddNewXrefInternal(OdDbDatabase* db, const OdString& path, const OdString& blockName,
                                         OdDbObjectId& blockId, bool overlay, const OdString& password,
                                         bool flag2, bool report);
HXDB_API OdResult hxdbAttachXref(OdDbDatabase* db, const OdString& path, const OdString& blockName,
                                 OdDbObjectId& blockId);
HXDB_API OdResult hxdbOverlayXref(OdDbDatabase* db, const OdString& path, const OdString& blockName,
                                  OdDbObjectId& blockId);
HXDB_API OdResult hxdbDetachXrefInternal(OdDbDatabase* db, const OdDbObjectId& blockId, bool flag);
HXDB_API OdResult hxdbDetachXref(OdDbDatabase* db, const OdDbObjectId& blockId);
HXDB_API OdResult hxdbUnloadXrefs(OdDbDatabase* db, const OdDbObjectIdArray& blockIds, bool flag);
HXDB_API OdResult hxdbReloadXrefs(OdDbDatabase* db, const OdDbObjectIdArray& blockIds, bool flag);
HXDB_API OdResult hxdbBindXrefs(OdDbDatabase* db, const OdDbObjectIdArray& blockIds, bool insertBind,
                                bool allowUnresolved, bool quiet);
// Binds single records of references (layers, linetypes, styles, blocks)
// into the drawing: with insertBind by their plain names (merged into a
// record of that name), else as "ref$N$name"; the second flag has no
// effect. A null database is the working one; no ids: eInvalidInput.
HXDB_API OdResult hxdbXBindXrefs(OdDbDatabase* db, OdDbObjectIdArray recordIds, bool insertBind, bool unused);
HXDB_API OdResult hxdbGetHostDwgXrefGraph(OdDbDatabase* db, OdDbXrefGraph& graph, int includeGhosts);
// The file a database was read from when it holds the content of an
// external reference (its xrefBlockId is set), else null; the text lives
// as long as that database.
HXDB_API const wchar_t* hxdbOriginalXrefFullPathFor(OdDbDatabase* db);
HXDB_API bool hxdbGetXrefNeedReloadList(OdDbDatabase* db, OdDbObjectIdArray& blockIds);
