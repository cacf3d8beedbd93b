// The host's utility functions: point arithmetic, unit conversion, wildcard
// matching, text and path helpers. Status results are the host's codes
// (RTNORM on success).
#pragma once

#include <cstddef>
#include <string>

#include "resbuf.h"

// Angle of the direction from p1 to p2 in the XY plane, 0 to 2π.
double hxutAngle(const ads_point p1, const ads_point p2);
// Distance between two points in space.
double hxutDistance(const ads_point p1, const ads_point p2);
// The point at an angle (XY plane) and distance from pt; z is kept.
void hxutPolar(const ads_point pt, double angle, double dist, ads_point result);

// Converts a value between two units named by their English names
// ("Millimeters", "inch", "Feet", "Meters", "Degrees", "Radians", ...;
// singular or plural, any case). RTNORM, or RTERROR for an unknown unit,
// units of different kinds or a null result.
int hxutCvUnit(double value, const wchar_t* oldUnit, const wchar_t* newUnit, double* result);

// Wildcard matching of a text against a pattern: "*" any text, "?" any one
// character, "#" a digit, "@" a letter, "." a character that is neither, "~"
// at the start negates, "[...]" a set ("[~...]" outside it, "a-z" ranges),
// "`" takes the next character literally, "," separates alternatives.
// RTNORM when the text matches, RTERROR otherwise (and for null
// arguments). hxutWcMatch compares case-sensitively; hxutWcMatchEx ignores
// case when ignoreCase is non-zero.
int hxutWcMatch(const wchar_t* string, const wchar_t* pattern);
int hxutWcMatchEx(const wchar_t* string, const wchar_t* pattern, int ignoreCase);

// Collation of two texts without regard to case: 1 less, 2 equal, 3
// greater (0 for a null argument).
int hxutCompareString(const wchar_t* a, const wchar_t* b);
// Removes leading and trailing blanks (spaces, tabs, line ends) in place.
wchar_t* hxutTrimWhiteSpace(wchar_t* text);
std::wstring hxutTrimWhiteSpace(const std::wstring& text);
bool hxutIsDigit(wchar_t ch);
// True for a non-null, non-empty text.
bool hxutStrValid(const wchar_t* text);
// Formats into a buffer of size characters (always terminated); answers
// the number of characters written, or -1 when the text was cut.
int hxutSPrintf(wchar_t* buffer, size_t size, const wchar_t* format, ...);
// Milliseconds since an arbitrary start.
unsigned long hxutTickCount();

// Paths. Both "/" and "\" separate folders; results use "/". Buffer forms
// write at most size characters with the terminator (260 when no size is
// given) and answer false when the result does not fit.
std::wstring hxutCombinePath(const std::wstring& folder, const std::wstring& name);
bool hxutCombinePath(wchar_t* result, const wchar_t* folder, const wchar_t* name, size_t size = 260);
// Splits a path into its folder (with its trailing separator) and its file
// name; either output may be null.
bool hxutSplitPath(const wchar_t* path, wchar_t* folder, wchar_t* fileName, size_t size = 260);
std::wstring hxutPathFolder(const std::wstring& path);
std::wstring hxutPathFileName(const std::wstring& path);
// Extension with its dot ("" when none).
std::wstring hxutPathFindExtension(const std::wstring& path);
std::wstring hxutPathRenameExtension(const std::wstring& path, const std::wstring& extension);
bool hxutPathExists(const wchar_t* path);
bool hxutDirectoryExists(const wchar_t* path);
bool hxutPathIsRelative(const wchar_t* path);
bool hxutPathIsSame(const wchar_t* a, const wchar_t* b);
// Creates the folder and its parents; true when it exists afterwards.
bool hxutEnsurePathExist(const wchar_t* folder);
// Looks a (relative) name up in the folders of a ";"-separated list; fills
// result with the first full path that exists.
bool hxutFindOnPath(const wchar_t* name, const wchar_t* folders, wchar_t* result, size_t size = 260);
std::wstring hxutGetCurrentDir();
// The per-user application data folder: the registry's configuration
// folder ($HXAD_CONFIG_DIR, else $XDG_CONFIG_HOME/hxad, else ~/.config/hxad),
// created on demand with mode 0700; the
// roaming flag is accepted for the host's spelling and changes nothing.
std::wstring hxutGetAppDataDir(bool roaming = false);
bool hxutGetAppDataDir(wchar_t* buffer, bool roaming, size_t size = 260);
// The user's documents folder ($HXAD_DOCUMENTS_DIR, else ~/Documents when
// it exists, else the home folder).
std::wstring hxutGetUserDocumentDir();
bool hxutGetUserDocumentDir(wchar_t* buffer, size_t size = 260);
// The folder of the running program.
std::wstring hxutGetHxadAppDir();
