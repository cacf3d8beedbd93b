// Colour input on the command line: a colour number, a standard colour
// name, BYLAYER or BYBLOCK, a true colour as red, green and blue, or a
// colour of a colour book; and the colour books installed in the folders
// of the profile's "ColorBookLocation".
//
// Results: true when the colour was set; false when the user cancelled (or,
// for the enumerations, when reading stopped early).
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "OdArray.h"
#include "OdString.h"

class OdCmColor;

// The names and the file paths of the colour books (".acb" files) in the
// colour-book folders, in folder order.
bool EnumBookNames(OdArray<OdString>& names, OdArray<OdString>& paths);
// The folders of the profile's "General\\ColorBookLocation", each with a
// backslash and environment variables expanded.
bool hxGetBookPath(OdArray<OdString>& folders);
// A host environment setting split at every semicolon.
bool hxGetEnvPath(OdString name, OdArray<OdString>& out);
bool hxGetTrueColorFromInput(OdCmColor& color);
bool hxGetBookColorFromInput(OdCmColor& color);
// The colour prompt with the colour's current value as its default.
bool hxedSetColorPrompt(wchar_t* prefix, OdCmColor& color, bool allowByLayerBlock);
// The colour prompt without default; Enter means BYLAYER. An accepted
// negative number (allowNegative) sets negative to -1.
bool hxedSetColorPromptEx(wchar_t* prefix, OdCmColor& color, bool allowByLayerBlock, int& negative,
                          bool allowNegative);
// The colour prompt with a given default text (null: the current colour).
bool hxedSetColorPromptExt(const wchar_t* defaultText, OdCmColor& color, bool allowByLayerBlock);

#pragma GCC visibility pop
