// Reader of 3D Studio mesh files: every triangle mesh of the file becomes
// a new polyface mesh entity (colour 7, in no database) that the caller
// owns: it appends it to a block or releases it.
#pragma once

#include "OdArray.h"
#include "OdString.h"
#include "hxdbExport.h"

// True when the file (name ending in ".3ds", any case) was read and starts
// with the main chunk; one entity per triangle mesh is appended in file
// order.
HXDB_API bool hxdb3dsIn(const OdString& fileName, OdArray<void*, OdMemoryAllocator<void*>>& entities);
