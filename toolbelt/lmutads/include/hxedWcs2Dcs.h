// Display coordinates of world points in the current viewport.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "GePoint2d.h"
#include "GePoint3d.h"

// The point converted from world to display coordinates of the current
// viewport (the host's hxedTrans from 0 to 2, no displacement), x and y
// kept; the point's own x and y when the conversion fails.
void hxedWcs2Dcs(const OdGePoint3d& point, OdGePoint2d& result);

#pragma GCC visibility pop
