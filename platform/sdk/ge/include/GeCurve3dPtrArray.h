// Array of pointers to curves in space (ownership as the call says).
#pragma once

#include "OdArray.h"

class OdGeCurve3d;
typedef OdArray<OdGeCurve3d*, OdMemoryAllocator<OdGeCurve3d*>> OdGeCurve3dPtrArray;
