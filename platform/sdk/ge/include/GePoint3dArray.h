// Array of OdGePoint3d.
#pragma once

#include "OdArray.h"
#include "GePoint3d.h"

typedef OdArray<OdGePoint3d, OdMemoryAllocator<OdGePoint3d>> OdGePoint3dArray;
