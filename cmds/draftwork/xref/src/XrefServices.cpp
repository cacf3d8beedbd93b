#include "XrefServices.h"

#include "ModuleRegistry.h"
#include "PaletteState.h"

// The external references palette comes with the palette windows; until
// then there is none to be visible.
resbuf* xrefPaletteStateVar() { return paletteStateValue(false); }

DW_DEFINE_SERVICE(L"CLmXrefSerivce", CHxXrefSerivceImpl, kStartServices + 1, kUnloadServices + 2)
DW_DEFINE_SERVICE(L"CLmWmfHandler", CWmfHandler, kStartServices + 2, kUnloadServices + 3)
