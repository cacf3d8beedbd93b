// The database helper functions the interpreter's conversion and entity
// functions call (rtos, distof, angtos, angtof, entget, entmod, entmake,
// entdel, entlast, entnext, entupd, handent, tblsearch, tblnext, tblobjname,
// regapp, snvalid, xdroom, xdsize). The host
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
  // The entity name of a table record (of its block begin for BLOCK).
  int (*tblObjName)(const wchar_t* table, const wchar_t* name, ads_name result);
  int (*regApp)(const wchar_t* application);
  int (*snValid)(const wchar_t* name, int allowVerticalBar);
  // Room left for extended data on an entity, and the size of an
  // extended-data list (starting with -3 or 1001), in bytes.
  int (*xdRoom)(const ads_name entity, int32_t* room);
  int (*xdSize)(const resbuf* list, int32_t* size);
};

// Installs a copy of the table (null removes it).
void hxlispSetDbApi(const HxLispDbApi* api);
