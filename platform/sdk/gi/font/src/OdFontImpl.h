// Internal parts of the font library.
#pragma once

#include "OdFont.h"
#include "OdaCommon.h"

// The double-byte code of a character in code page 936 (0 when it has none).
OdUInt32 odFontToCodePage936(OdChar c);
// Loads a TrueType or OpenType file (face index for collections).
OdFontPtr odTtfLoad(const OdString& path, int faceIndex);
