#include "ToolPaletteServices.h"

#include "PaletteState.h"

// The tool-palette window comes with the palette windows; until then it is
// never visible and there is nothing to refresh.
void renamePalettes() {}

resbuf* toolPaletteStateVar() { return paletteStateValue(false); }
