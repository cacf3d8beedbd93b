// Formatting numbers and points in the drawing's units, trimming wide
// strings in place, point comparison with a tolerance that grows with the
// distance from the origin, pick points of a selection, string prompts with
// the host's special input switch, and the single-pick selection with typed
// input.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "GePoint3d.h"
#include "GeTol.h"
#include "OdString.h"
#include "resbuf.h"
#include "entSelPlus.h"

class CAttdefLastEnt;

OdString hxUtReal2String(double value, int unit, int precision);
OdString hxUt2dPoint2String(const double point[2], int unit, int precision);
OdString hxUt3dPoint2String(const double point[3], int unit, int precision);
void hxUtTrimLeftString(wchar_t* text, const wchar_t* set);
void hxUtTrimRightString(wchar_t* text, const wchar_t* set);
void hxUtTrimString(wchar_t* text, const wchar_t* set);
OdGeTol guUtGetPointEqTol(const OdGePoint3d& point, double tolerance);
bool hxUtIsPoint3dEq(const double first[3], const double second[3], double tolerance);

int hxedEntSelPlus(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage, ads_name result,
                   const wchar_t* keywords, EntSelPlusInputFn inputCallback);
int hxedEntSelPlus(const wchar_t* prompt, const wchar_t* modeSuffix, const wchar_t* invalidMessage, ads_name result);
int hxedGetSelectPoint(const ads_name selection, int index, double point[3], double direction[3], int* kind);
int hxmdGetStringSpecial(int onlyReturn, const wchar_t* prompt, wchar_t* result);
int hxmdGetStringBSpedial(int onlyReturn, const wchar_t* prompt, wchar_t* result, int length);

#pragma GCC visibility pop
