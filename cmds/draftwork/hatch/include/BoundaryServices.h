// What the hatch and boundary family lends the rest of the system: the
// boundary builder published under "CreateBoundaryFun", the hatch pattern
// palette published under "HatchPalletteDialogFun", the loop builder BPOLY
// uses (the hatch loop builder), and the -BOUNDARY command object BPOLY
// runs.
#pragma once

#include "DbObjectId.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdArray.h"
#include "OdString.h"
#include "HatchLoopBuilder.h"
#include "HatchLoopGeometry.h"
#include "BoundaryCmds.h"
#include "RxCommand.h"

// Shows the hatch pattern selection dialog with an initial pattern.
void showHatchPatternPalette(OdString& pattern);
