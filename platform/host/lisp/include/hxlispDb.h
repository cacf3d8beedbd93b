// The database helper functions the interpreter's conversion and entity
// functions call (rtos, distof, angtos, angtof, entget, entmod, entmake,
// entdel, entlast, entnext, entupd, tblsearch, tblnext, handent). The host
// libraries do not link the database helper library: the console fills
// this table at start with its functions. A function left null makes its
// LISP function report that it is not available; for the four conversions
// the host editor's table (hxedDbHelperTable) is used when this one has
// none.
#pragma once

#include <cstddef>

#include "resbuf.h"

struct HxLispDbApi {
  int (*rToS)(double value, int unit, int precision, wchar_t* text, size_t size);
  int (*disToF)(const wchar_t* text, int unit, double* value);
  int (*angToS)(double angle, int unit, int precision, wchar_t* text, size_t size);
  int (*angToF)(const wchar_t* text, int unit, double* value);
  // Entity lists: new chains the caller frees with odutRelRb, or null.
  resbuf* (*entGetX)(const ads_name entity, const resbuf* applications);
  int (*entMod)(const resbuf* list);
  int (*entMakeX)(const resbuf* list, ads_name entity);  // entity may be null
  int (*entDel)(const ads_name entity);
  int (*entLast)(ads_name entity);
  int (*entNext)(const ads_name entity, ads_name next);  // entity null: the first
  int (*entUpd)(const ads_name entity);
  int (*handEnt)(const wchar_t* handle, ads_name entity);
  resbuf* (*tblSearch)(const wchar_t* table, const wchar_t* name, int setNext);
  resbuf* (*tblNext)(const wchar_t* table, int rewind);
};

// Installs a copy of the table (null removes it).
void hxlispSetDbApi(const HxLispDbApi* api);
