// Array of pointers to curves in the plane (ownership as the call says).
#pragma once

#include "OdArray.h"

class OdGeCurve2d;
typedef OdArray<OdGeCurve2d*, OdMemoryAllocator<OdGeCurve2d*>> OdGeCurve2dPtrArray;
