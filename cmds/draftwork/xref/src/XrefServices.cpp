#include "XrefServices.h"

#include "PaletteState.h"

// The external references palette comes with the palette windows; until
// then there is none to be visible.
resbuf* xrefPaletteStateVar() { return paletteStateValue(false); }
