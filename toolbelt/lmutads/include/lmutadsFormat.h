// Numbers, distances, angles and points as text in the drawing's units,
// and back. The conversions of the database helper library do the linear
// work; these functions choose the unit and precision, hold DIMZIN for the
// time of one conversion (and always set it back), write angles in
// degrees, grads, radians and degrees-minutes-seconds, and read angle,
// number and point texts.
//
// Every writer takes the size of the caller's buffer (characters with the
// terminator) and never writes past it; a text that does not fit fails.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "GePoint3d.h"

namespace lmutads {

wchar_t* FormatAngle(double angle, wchar_t* buf, unsigned size);
wchar_t* FormatReal(double value, wchar_t* buf, unsigned size);
int formatRealOf3dsolid(double value, wchar_t* buf, unsigned size, short dimzin);
int hxxdbRToS(const double& value, const int& unit, int precision, wchar_t* buf, unsigned size);
// Units: 0 decimal degrees, 1 degrees-minutes-seconds, 2 grads, 3 radians,
// 4 surveyor's units; -1 AUNITS; precision -1 AUPREC.
int angleF2S(double angle, int unit, int precision, wchar_t* buf, unsigned size);
int dmsAngleF2S(double angle, int precision, wchar_t* buf, unsigned size = 260);
int angleS2F(const wchar_t* text, int unit, double* angle);
int dmsAngleS2F(const wchar_t* text, double* angle);
// Digits with at most one point, and at least one digit; a leading minus
// sign is allowed.
bool isNumber(const wchar_t* text);
// Minus the position of the last non-zero decimal digit (0 for whole
// numbers); a one in the 17th place counts as a zero.
int findRealLowestBit(double value);
bool IsEqual(const double& a, const double& b, const double& tolerance);
bool ParsePointFromString(const wchar_t* text, OdGePoint3d& point, int& count);

}  // namespace lmutads

#pragma GCC visibility pop
