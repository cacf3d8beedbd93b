// Measurements of dimensions as text in the dimension units of the
// drawing.
#pragma once

#include <cstddef>

// An angle (radians) with DIMAUNIT and DIMADEC (DIMDEC when DIMADEC is -1).
// mode is kept for callers and changes nothing. 5100, or -5001 for no
// buffer.
int formatDimAngle(wchar_t* buffer, size_t size, int mode, double angle);
// A distance with DIMLUNIT (6, windows desktop units, is read as 2) and
// DIMDEC. 5100, or -5001 for no buffer.
int formatDimDistance(wchar_t* buffer, size_t size, double distance);
