// What the host lends the hatch commands: the name of the main hatch
// pattern file, the regeneration of changed objects by kind, whether the
// answer being read was typed by the user, whether a drag goes on, and the
// colour of a colour index.
#pragma once

#include "DbObjectId.h"
#include "OdString.h"

// The file name of the current main pattern file: the profile's
// "PatternFile" setting, else the metric or the imperial file as
// MEASUREMENT says; a name of another product's naming is replaced by the
// product's own file.
void ADCHatchGetRegistryHPFileName(OdString& name);
// Regeneration of objects after a change: kind 0 the objects themselves,
// other kinds also what depends on them (counted as one regeneration).
int hxedPostRegen(int kind, const OdDbObjectIdArray& ids);
// True while the answer being read comes from the user (not from a script,
// a menu macro or LISP).
bool hxedManuallyInput();
// True while a drag goes on (a pointing device moving); the console reads
// one answer per drag, so its drags never go on.
bool hxedIsDragContinue();
// The 0x00RRGGBB colour of a colour index (0 and 256 and out-of-range
// indexes give black).
unsigned long hxedGetRGB(int colorIndex);
