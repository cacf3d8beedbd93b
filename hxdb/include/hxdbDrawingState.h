// Small pieces of drawing state kept for the command modules: the
// CAD-standards exemption flag of symbol-table records, the read-only test
// of system variables, an undo record guarded by UNDOCTL, the list of
// entities the running command erases, and the re-alignment of texts.
#pragma once

#include "DbObjectId.h"
#include "OdResult.h"
#include "hxdbExport.h"

class OdDbObject;
class OdDbDatabase;

// The exemption flag of a record; false for objects that are no record.
HXDB_API bool hxdbGetExemptCheckFlag(const OdDbObject* object, int& value);
// Sets (non-zero) or removes (0) the flag on a record open for writing.
HXDB_API bool hxdbSetExemptCheckFlag(OdDbObject* object, int value);
HXDB_API bool lmdbIsReadOnlySysvar(const wchar_t* name);
// Starts an undo record (not inside a transaction, not with UNDOCTL off).
HXDB_API bool lmdbSetUndoRecord(OdDbDatabase* db, const wchar_t* name);
HXDB_API void lmdbSetCommandEraseEntity(const OdDbObjectIdArray& ids);
HXDB_API void lmdbGetCommandEraseEntity(OdDbObjectIdArray& ids);
// Re-aligns the texts among the ids, inside their blocks and inside the
// blocks their inserts show. Always eOk.
HXDB_API OdResult hxdbForceTextAdjust(const OdDbObjectIdArray& ids);
