// Array of OdGeVector2d.
#pragma once

#include "OdArray.h"
#include "GeVector2d.h"

typedef OdArray<OdGeVector2d, OdMemoryAllocator<OdGeVector2d>> OdGeVector2dArray;
