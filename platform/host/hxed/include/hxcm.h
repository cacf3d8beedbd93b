// The host's colour names: colour numbers and standard names, red, green
// and blue triples, and colours of the colour books the host knows. Each
// sets the colour and answers eOk, or answers an error and leaves it.
#pragma once

#include "CmColor.h"
#include "OdResult.h"

// What hxcmGetColorFromRGBName answers for a text that is no triple.
constexpr OdResult kHxcmNotRgbTriple = OdResult(208);

// "1".."255", the standard names ("red" .. "white") and BYLAYER or
// BYBLOCK, without regard to case; eInvalidInput otherwise.
OdResult hxcmGetColorFromACIName(OdCmColor& color, const wchar_t* text);
// "r,g,b" with three values 0..255 (blanks allowed around them);
// kHxcmNotRgbTriple otherwise.
OdResult hxcmGetColorFromRGBName(OdCmColor& color, const wchar_t* text);
// A colour of a colour book, both names without regard to case; the colour
// takes the book's own spelling of both names. eKeyNotFound otherwise.
OdResult hxcmGetColorFromColorBookName(OdCmColor& color, const wchar_t* bookName, const wchar_t* colorName);

// The host's table of colour books: what the host read from its colour-book
// files (and what tests give it).
void hxcmAddColorBookColor(const wchar_t* bookName, const wchar_t* colorName, OdUInt8 red, OdUInt8 green,
                           OdUInt8 blue);
void hxcmClearColorBooks();
