// Points and vectors between the user (UCS), world (WCS) and entity (ECS)
// coordinate systems. Points are three doubles; input and output may be
// the same array. With vector set only the rotation applies.
#pragma once

#include "hxdbExport.h"

class OdDbDatabase;
class OdGeMatrix3d;
class OdGeVector3d;

// False (output untouched) without a working database.
HXDB_API bool hxdbUcs2Wcs(const double* in, double* out, bool vector);
HXDB_API bool hxdbWcs2Ucs(const double* in, double* out, bool vector);
// False for a zero-length normal (the output then holds the input).
HXDB_API bool hxdbWcs2Ecs(const double* in, double* out, const double* normal, bool vector);
HXDB_API bool hxdbEcs2Wcs(const double* in, double* out, const double* normal, bool vector);
HXDB_API bool hxdbUcs2Ecs(const double* in, double* out, const double* normal, bool vector);
HXDB_API bool hxdbEcs2Ucs(const double* in, double* out, const double* normal, bool vector);
// The UCS-to-WCS matrix of the current UCS of db (null: the working
// database); false with the identity without a database.
HXDB_API bool hxdbUcsMatrix(OdGeMatrix3d& matrix, OdDbDatabase* db = nullptr);
HXDB_API OdGeVector3d ucsXDir();
HXDB_API OdGeVector3d ucsYDir();
HXDB_API void ucsNormalVector(OdGeVector3d& normal);
