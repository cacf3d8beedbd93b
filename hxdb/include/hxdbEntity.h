// Entity access of the classic interface: objects named by entity names
// (two 32-bit words), read into and written from DXF-coded resbuf lists,
// and made from lists, complex entities and block definitions included.
// Every function works on the working database and follows the status
// conventions (RTNORM, RTERROR; ERRNO on failure, see hxdbStatus.h).
// Lists returned belong to the caller, who frees them with odutRelRb.
#pragma once

#include "hxdbExport.h"
#include "resbuf.h"

class OdDbDatabase;
class OdDbObject;

// The object with that handle (hexadecimal text).
HXDB_C_API int hxdbHandEnt(const wchar_t* handle, ads_name entity);
// Erases the object, or restores it when it is erased.
HXDB_C_API int hxdbEntDel(const ads_name entity);
// Tells the graphics and the host that the entity changed.
HXDB_C_API int hxdbEntUpd(const ads_name entity);
// The last main entity of the working database.
HXDB_C_API int hxdbEntLast(ads_name entity);
// The entity after the given one (null: the first main entity).
HXDB_C_API int hxdbEntNext(const ads_name entity, ads_name next);
// The object's DXF list, with the extended data of the applications the
// application list names (text groups; "*" for all).
HXDB_C_API resbuf* hxdbEntGetX(const ads_name entity, const resbuf* applications);
HXDB_C_API resbuf* hxdbEntGet(const ads_name entity);
// Writes a list into the object its -1 group names.
HXDB_C_API int hxdbEntMod(const resbuf* list);
// Makes an object from a list: RTNORM, RTKWORD (-5005) when the list ended
// a block definition, RTREJ when the request is refused, RTERROR.
HXDB_C_API int hxdbEntMakeX(const resbuf* list, ads_name entity);
HXDB_C_API int hxdbEntMake(const resbuf* list);
// Writes a list into an object the caller has open for writing.
HXDB_API int modObject(OdDbDatabase* db, OdDbObject* object, resbuf* list);
