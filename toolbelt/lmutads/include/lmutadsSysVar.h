// Typed reads and writes of the host's system variables, tests of the
// context a command runs in, regeneration requests and two boolean options
// kept in the host profile.
//
// Reads: the name must be non-empty and the flag true (every caller passes
// true), else -5001 without asking the host. The value must come back with
// an accepted type; otherwise -5001 and the output is left as it was. No
// conversion between kinds. Writes pass the host's result through.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "AtlStr.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"

namespace lmutads {

int getVar(const wchar_t* name, short& value, bool flag = true);
// Real, angle and orientation values; the flag is not looked at.
int getVar(const wchar_t* name, double& value, bool flag = true);
int getVar(const wchar_t* name, CString& value, bool flag = true);
int getVar(const wchar_t* name, OdGePoint2d& value, bool flag = true);
int getVar(const wchar_t* name, OdGePoint3d& value, bool flag = true);
int getVar(const wchar_t* name, OdGeVector3d& value, bool flag = true);
// A text value into the caller's buffer of size characters (the
// terminator included); -5001 when it does not fit, the buffer untouched.
int getVarS(const wchar_t* name, wchar_t* buffer, bool flag = true, size_t size = 260);

int setVar(const wchar_t* name, short value, bool flag = true);
int setVar(const wchar_t* name, double value, bool flag = true);
int setVar(const wchar_t* name, CString& value, bool flag = true);
int setVar(const wchar_t* name, OdGePoint2d& value, bool flag = true);
int setVar(const wchar_t* name, OdGePoint3d& value, bool flag = true);

// True when the running command was started by LISP, a script or an
// application program (CMDACTIVE bits 0x04, 0x20, 0x40).
bool isCalledLispOrArx();
// TILEMODE non-zero, or CVPORT other than 1.
bool isModelSpace();
// An in-place reference edit is going on in the current document.
bool isRefEditting();
// Regeneration of all viewports; always 5100.
int HxedRegen();
int HxedRegenAll();

// Boolean options under the current profile's "Dialogs\\Options": a
// missing value or one outside 0..1 reads 0; writing stores 1 for any
// non-zero value.
void GetValueFromReg(const wchar_t* name, unsigned long& value);
void SetValueFromReg(const wchar_t* name, unsigned long value);

}  // namespace lmutads

#pragma GCC visibility pop
