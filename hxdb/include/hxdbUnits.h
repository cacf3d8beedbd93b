// Reals, distances and angles as text in the drawing's units, and back.
// The functions read LUNITS, LUPREC, AUNITS, AUPREC, ANGBASE, ANGDIR,
// DIMZIN and UNITMODE of the working database (their defaults without
// one). Results are RTNORM or RTERROR; a failed parse leaves the result
// untouched.
//
// Texts are written into the caller's buffer: the forms with a length
// write at most length characters with the terminator; a length of 0 and
// the forms without a length write at most kHxDbMaxUnitText characters
// with the terminator.
#pragma once

#include <cstddef>

#include "hxdbExport.h"

const size_t kHxDbMaxUnitText = 64;

// Linear units: 1 scientific, 2 decimal, 3 engineering, 4 architectural,
// 5 fractional; unit below 1 means LUNITS; precision below 0 means LUPREC.
HXDB_C_API int hxdbRToS(double value, int unit, int precision, wchar_t* text, size_t length);
HXDB_C_API int hxdbDisToF(const wchar_t* text, int unit, double* value);
// With explicit zero suppression (DIMZIN bits; -1 means DIMZIN) and decimal
// separator (0 keeps the point).
HXDB_API int hxdbRToS2(double value, int unit, int precision, wchar_t* text, int zeroSuppression, wchar_t separator);
// Without zero suppression in decimal mode.
HXDB_API int hxdbRToS3(double value, int unit, int precision, wchar_t* text);
// A plain number: decimal or a fraction, no feet or inch marks.
HXDB_API int hxdbAToF(const wchar_t* text, double* value);

// Angular units: 0 decimal degrees, 1 degrees-minutes-seconds, 2 grads,
// 3 radians, 4 surveyor's units; unit below 0 means AUNITS; precision below
// 0 means AUPREC.
HXDB_C_API int hxdbAngToS(double angle, int unit, int precision, wchar_t* text, size_t length);
HXDB_C_API int hxdbRawAngToS(double angle, int unit, int precision, wchar_t* text, size_t length);
HXDB_C_API int hxdbAngToF(const wchar_t* text, int unit, double* value);
HXDB_C_API int hxdbRawAngToF(const wchar_t* text, int unit, double* value);

// Formatting flags: 1 raw (no ANGBASE/ANGDIR), 2 degree sign for "d",
// 4 simple normalisation, 8 no normalisation.
enum { kHxAngRaw = 1, kHxAngDegreeSign = 2, kHxAngSimpleNormalise = 4, kHxAngNoNormalise = 8 };
HXDB_API int hxdbAngToS2(int flags, double angle, int unit, int precision, wchar_t* text, int zeroSuppression,
                         wchar_t separator);
// Parsing flags: 1 absolute angle (ANGBASE kept), 2 not normalised,
// 4 ANGDIR ignored.
enum { kHxAngParseAbsolute = 1, kHxAngParseNoNormalise = 2, kHxAngParseIgnoreDir = 4 };
HXDB_API int hxdbAngToF2(int flags, const wchar_t* text, int unit, double* value);
