// Status conventions of the database helper library: the host's status
// codes (RTNORM, RTERROR... in resbuf.h) and the error numbers it leaves in
// the working database's ERRNO when a classic function fails.
#pragma once

#include "hxdbExport.h"

enum HxDbErrno {
  kHxErrOk = 0,              // cleared after a successful entity creation by list
  kHxErrBadSymbolName = 1,   // a symbol-table name failed validation
  kHxErrBadName = 2,         // a name denotes no object of the required kind, or an output is missing
  kHxErrNoMore = 8,          // no (further) entry
  kHxErrBadHandle = 13,      // a handle denotes no object
  kHxErrBadTable = 18,       // the table name names no table
  kHxErrNotWritable = 31,    // the object cannot be opened for writing
  kHxErrDxfRefused = 32,     // the object refused the DXF data of a list
  kHxErrMakeRefused = 36,    // a list for entity creation was not accepted
  kHxErrMissingArg = 72,     // a required argument or group is missing or empty
  kHxErrKeyRefused = 83,     // an entry or application name is refused
  kHxErrCannotAdd = 96,      // entity creation could not make or add the object
  kHxErrWrongClass = 102     // the object is not of the class the operation requires
};

class OdDbDatabase;

// The database the host application services report as current (null
// when there is none); every classic function without a database works on
// it.
HXDB_API OdDbDatabase* hxdbWorkingDatabase();
