#include "BoundaryServices.h"

#include "CommandTable.h"
#include "DbDatabase.h"
#include "GeMatrix3d.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

void showHatchPatternPalette(OdString&) { printCommandNotBuilt(L"HATCH"); }

