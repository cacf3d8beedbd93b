// Reading typed answers: numbers, distances and angles in the drawing's
// units, points in their typed forms, keyword lists and their matching.
// Pure functions, so the tables of typed input reach them directly.
#pragma once

#include <string>
#include <vector>

// The unit settings a typed value is read with.
struct HxUnits {
  int lunits = 2;      // 1 scientific, 2 decimal, 3 engineering, 4 architectural, 5 fractional
  int aunits = 0;      // 0 degrees, 1 deg/min/sec, 2 grads, 3 radians, 4 surveyor's
  double angbase = 0;  // direction of angle 0, radians
  int angdir = 0;      // 1: angles run clockwise
};

// A real number: optional sign, digits, decimal point, exponent.
bool hxParseReal(const std::wstring& text, double& out);
// An integer within the 32-bit range.
bool hxParseInt(const std::wstring& text, long long& out);
// A distance in the drawing's linear units: decimal and scientific forms
// always, fractions ("3/4", "1-3/4") always, feet and inches ("2'", "2'6",
// "2'-6 1/2\"", "6\"") in engineering and architectural units.
bool hxParseDistance(const std::wstring& text, int lunits, double& out);
// An angle as typed, in radians, measured as the user measures it (from
// ANGBASE in the ANGDIR sense). Numbers without a suffix are in AUNITS;
// "d" (with optional minutes ' and seconds "), "g" and "r" suffixes name
// their unit in any mode. A surveyor's bearing ("N45d30'E", "S", "E") is an
// absolute direction: absolute is set and out is the direction from east,
// counter-clockwise.
bool hxParseAngle(const std::wstring& text, int aunits, double& out, bool& absolute);
// The direction (radians from the WCS-of-UCS X axis, counter-clockwise) of
// a user angle.
double hxUserAngleToDirection(double userAngle, const HxUnits& units);
// The user angle of a direction (inverse of the above), 0 to 2π.
double hxDirectionToUserAngle(double direction, const HxUnits& units);
// A typed angle as a direction, 0 to 2π.
bool hxParseDirection(const std::wstring& text, const HxUnits& units, double& direction);

// A typed point: "x,y[,z]", "@dx,dy[,dz]", "d<a", "@d<a", "@" (the last
// point); "*" in front (after "@" when relative) means world coordinates.
struct HxTypedPoint {
  bool relative = false;
  bool world = false;
  bool polar = false;
  bool hasZ = false;
  double x = 0, y = 0, z = 0;  // cartesian forms; for polar: the resolved offset in x, y
};
bool hxParsePoint(const std::wstring& text, const HxUnits& units, HxTypedPoint& out);

// A keyword list "Local1 Local2 _Global1 Global2": the local names, then
// "_" and the global names in the same order. Without "_" the global names
// are the local ones.
struct HxKeywordList {
  std::vector<std::wstring> local;
  std::vector<std::wstring> global;
  bool empty() const { return local.empty(); }
  // Index of the keyword a typed answer names, or -1. A leading "_" asks
  // for a global name. A name matches when typed whole, as its capital
  // letters ("eXit" → "X"), or as a prefix that reaches its last capital
  // letter ("LType" → "LT", "LTY"); whole names win over abbreviations, then
  // the first in the list.
  int match(const std::wstring& typed) const;
  std::wstring globalAt(int index) const;
};
HxKeywordList hxParseKeywordList(const wchar_t* list);
bool hxKeywordMatches(const std::wstring& keyword, const std::wstring& typed, bool wholeOnly);

// Formatting with the same settings (decimal places as given).
std::wstring hxFormatDistance(double value, int lunits, int precision);
std::wstring hxFormatAngle(double userAngle, int aunits, int precision);
std::wstring hxFormatReal(double value, int precision);
