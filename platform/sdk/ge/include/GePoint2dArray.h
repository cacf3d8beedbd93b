// Array of OdGePoint2d.
#pragma once

#include "OdArray.h"
#include "GePoint2d.h"

typedef OdArray<OdGePoint2d, OdMemoryAllocator<OdGePoint2d>> OdGePoint2dArray;
