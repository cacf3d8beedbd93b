// Text styles that show a given font without the backward and upside-down
// flags, made for the outlines of arc-aligned text; they live as long as
// the boundary loop builder that made them.
#pragma once

#include "BoundLoopBuilder.h"

class OdDbTextStyleTableRecord;

void fontKeyFromStyle(const OdDbTextStyleTableRecord* style, HatchFontKey& key);
bool findOrCreateFontStyle(HatchTextStyleCache& cache, const StyleFontKey& key, OdDbObjectId& styleId);
OdString fontKeyText(const HatchFontKey& key);
void eraseFontStyles(HatchTextStyleCache& cache);
