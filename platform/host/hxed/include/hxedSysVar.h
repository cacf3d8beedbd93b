// The host's table of system variables: one entry per variable with its
// type, default, range, read-only flag and home.
#pragma once

#include <cstddef>

enum HxVarType { kHxVarShort, kHxVarLong, kHxVarReal, kHxVarString, kHxVarPoint2d, kHxVarPoint3d };
// Where a variable lives: the drawing (saved with it), the profile (kept
// for the user) or the session (lost at exit).
enum HxVarHome { kHxVarDrawing, kHxVarProfile, kHxVarSession };

struct HxSysVarDef {
  const wchar_t* name;          // upper case
  HxVarType type;
  const wchar_t* defaultValue;  // "x,y[,z]" for points
  const wchar_t* range;         // "a..b", ">0", ">=0", "not 0", or a description
  bool readOnly;
  HxVarHome home;
  bool defaultChosen;           // no command fixes the default
};

// The whole table, sorted by name.
const HxSysVarDef* hxedSysVarTable(size_t* count);
// One entry by name (any case); null when the host has no such variable.
const HxSysVarDef* hxedFindSysVar(const wchar_t* name);
