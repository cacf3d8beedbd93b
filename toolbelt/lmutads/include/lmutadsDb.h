// Database services of the helpers: posting entities, groups, named and
// run-time dictionaries, persistent reactors, the previous selection, block
// traversal, draw order, exploding block references, releasing arrays of
// loose objects and printing result-buffer chains.
//
// A null database argument means the database of the host's current
// document. A raw entity pointer handed over holds one reference of the
// entity: "deleting" it releases that reference.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <vector>

#include "DbEnums.h"
#include "DbObjectId.h"
#include "OdArray.h"
#include "RxDictionary.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbDictionary;
class OdDbEntity;
class OdDbObject;
class OdDbObjectReactor;
class OdDbBlockTableRecord;
class HxApDocument;

namespace lmutads {

OdDbObjectId postToDb(OdDbEntity*& entity, const wchar_t* block, OdDbDatabase* db, bool close);
int createGroups(const wchar_t* name, const OdDbObjectIdArray& ids, OdDbDatabase* db);
bool existGroups(OdDbDatabase* db);
OdResult getEntityGroup(const OdDbObjectId& id, OdDbObjectIdArray& groups, OdDbDatabase* db, bool all);
// The first unused group name prefix + n for n above counter; name holds
// at least 100 characters.
int getNextAnonymousGroupName(const wchar_t* prefix, wchar_t* name, int& counter, OdDbDatabase* db);
bool cloneObjGroup(OdDbDatabase* db, const OdDbObjectIdArray& sources, const OdDbObjectIdArray& copies);
// The entry name of the named-objects dictionary opened in mode as a
// dictionary (one reference the caller releases).
OdResult getDictionaryFromDB(const wchar_t* name, OdDbDictionary*& dict, OdDb::OpenMode mode, OdDbDatabase* db);
OdResult getObjFromDict(const wchar_t* dict, const wchar_t* key, OdDbObjectId& id);
OdRxDictionaryPtr get_HXAD_CMDS_EXT_DICT(bool create);
void remove_HXAD_CMDS_EXT_DICT();
int removeObjReactor(OdDbObjectIdArray ids);
// The SDK keeps persistent reactors (ids) and transient reactors apart, so
// a saved reactor list comes as the two lists.
int saveObjReactors(OdDbObject* object, const OdDbObjectIdArray* persistent,
                    const std::vector<OdDbObjectReactor*>* transient);
int updateObjReactors(const OdDbObjectId& id);
HxApDocument* findDwgDoc(const wchar_t* path);
int hxedSSSetPrevious(const OdDbObjectIdArray& ids);
int hxedSSSetPrevious(const ads_name set);

typedef bool (*TravelCallback)(const OdDbObjectId& entity, void* data);
OdResult travelBlockTableRecord(const OdDbObjectId& block, TravelCallback callback, void* data);
OdResult travelBlockTableRecord(OdDbBlockTableRecord* block, TravelCallback callback, void* data);
int getBlockTableRecordEntitysCount(const OdDbObjectId& block);
void sortAarryByDrawOrder(OdDbObjectIdArray& ids);
void sortAarryByDrawOrder2(OdDbObjectIdArray& ids);
void sortObjectidAarryByDrawOrder(const OdDbObjectIdArray& ids, OdDbObjectIdArray& ordered);
// Every entity of a block reference, nested references exploded too; each
// element holds one reference (release with releaseAcdbVoidPtrArray).
void explodeBlockReferenceToSubEntsArray(const OdDbEntity* entity, OdArray<void*>& entities);
void releaseAcdbVoidPtrArray(OdArray<void*>& entities);
// Elements are geometry objects made with new.
void releaseAcGeVoidPtrArray(OdArray<void*>& curves);
void writeResbuf(const resbuf* chain);

}  // namespace lmutads

#pragma GCC visibility pop
