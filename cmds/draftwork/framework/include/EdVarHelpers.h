// Typed system-variable reads and writes and number-to-text conversions
// shared by the prompts, output and entity helpers and by the drawing,
// modifying, hatch, measuring and view commands. Reads answer 5100, or
// -5001 for a null name, a failed host call or a value of a type they do
// not accept, and write their out value only on success.
#pragma once

#include <cstddef>

#include "AtlStr.h"
#include "GePoint3d.h"
#include "GeVector3d.h"

int edGetVarShort(const wchar_t* name, short& value);
// Real, angle and orientation values.
int edGetVarReal(const wchar_t* name, double& value);
int edGetVarPoint2d(const wchar_t* name, double& x, double& y);
int edGetVarPoint3d(const wchar_t* name, OdGePoint3d& value);
int edGetVarVector(const wchar_t* name, OdGeVector3d& value);
// A text value into the caller's buffer of size characters (the
// terminator included); a longer value is cut, never written past it.
int edGetVarText(const wchar_t* name, wchar_t* buffer, size_t size = 260);
// HPORIGIN as three doubles (a 2D value gets z 0).
int edGetHpOrigin(double origin[3]);
// ANGBASE, or 0.0 when it cannot be read.
double edGetAngBase();
// Whether ERRNO reads as 7 (nothing found at a pick).
bool edLastErrorIs7();

int edSetVarShort(const wchar_t* name, short value);
int edSetVarReal(const wchar_t* name, double value);
int edSetVarPoint3d(const wchar_t* name, const OdGePoint3d& value);
int edSetHpName(const wchar_t* name);

// Number to text. DIMZIN is 1 (real, distance) or 0 (angle) while the
// formatter runs and is written back afterwards; when it cannot be read it
// is left as it is. 5000 without formatting for a null buffer.
int edRealToString(const double* value, wchar_t* buffer, size_t length, int unitMode, int precision);
// In the current units (LUPREC), switching to scientific form at a limit
// that depends on LUNITS; 260 characters.
int edDistanceToString(const double* value, wchar_t* buffer);
int edAngleToString(const double* value, wchar_t* buffer, size_t length, int unitMode, int precision);

// DWGPREFIX (with a backslash at its end) followed by DWGNAME.
CString currentDrawingPath();
