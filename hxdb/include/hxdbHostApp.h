// What the library asks of the host application object. The host publishes
// its application object in the CLmSystem service table under
// kHxDbHostApplicationService; every operation has the answer the library
// uses when the host has no application object (or does not override it).
#pragma once

#include <vector>

#include "CLmSystem.h"
#include "HxAdApplication.h"
#include "DbObjectId.h"
#include "OdString.h"
#include "hxdbExport.h"

class OdDbDatabase;

// The interface is the host's (HxAdApplication.h); the library knows it
// under its own names.
#define kHxDbHostApplicationService kHxAdApplicationService
typedef HxAdFont HxDbHostFont;
typedef HxAdApplication HxDbHostApplication;

// The host application object published through CLmSystem, or null.
HXDB_API HxDbHostApplication* hxdbHostApplication();

// Fills the host's tables with the library's functions: the LISP
// interpreter's database table (rtos, distof, angtos, angtof, entget,
// entmod, entmake and kin) and the host editor's conversions. The console
// calls it once at start, after loading the library.
HXDB_C_API void hxdbFillHostTables();
