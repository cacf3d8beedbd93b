// The rules of trim and extend that depend on numbers only.
#pragma once

#include "DbEnums.h"

// The parameter tolerance for a view of that height: 1e-6, ten times finer
// for each factor of ten below 0.1, down to 1e-10; 1e-6 for a height of 0
// or below.
double trimToleranceForViewSize(double viewSize);
// The intersect mode of an object with an edge: a trim takes the edge with
// its extension in edge mode 1; an extension always extends the object,
// and the edge too in edge mode 1.
OdDb::Intersect trimIntersectMode(bool extend, int edgeMode);
