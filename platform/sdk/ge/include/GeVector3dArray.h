// Array of OdGeVector3d.
#pragma once

#include "OdArray.h"
#include "GeVector3d.h"

typedef OdArray<OdGeVector3d, OdMemoryAllocator<OdGeVector3d>> OdGeVector3dArray;
