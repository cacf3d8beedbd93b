// Whether two points shown in the current viewport are closer than some
// pixels: a drag skips rebuilding its preview for a cursor that has not
// really moved.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "GePoint2d.h"

// True when the two display points lie within the given number of pixels
// of each other in x and in y; a pixel is VIEWSIZE / the SCREENSIZE height
// in drawing units (1 when the variables cannot be read).
bool hxedPixelIsClosed(const OdGePoint2d& a, const OdGePoint2d& b, int pixels);

#pragma GCC visibility pop
