// The computed state variables of the module's palettes (TPSTATE, QCSTATE,
// OPMSTATE, ERSTATE, VSSTATE): a new result buffer holding the short 1
// when the palette's window exists and is visible, else 0.
#pragma once

#include "resbuf.h"

resbuf* paletteStateValue(bool visible);
