// Array of reals (parameters, weights, knots).
#pragma once

#include "OdArray.h"

typedef OdArray<double, OdMemoryAllocator<double>> OdGeDoubleArray;
