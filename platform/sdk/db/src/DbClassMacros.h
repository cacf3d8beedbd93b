// Class definition helpers of the database library.
#pragma once

#include "RxClass.h"
#include "SmartPtr.h"

#define ODDB_NO_CONS_DEFINE(Cls, Parent) ODRX_DEFINE_MEMBERS2(Cls, Parent, nullptr, 0, 0, 0, L"", L"", 0)
#define ODDB_CONS_DEFINE(Cls, Parent, DxfName) \
  ODRX_DEFINE_MEMBERS2(Cls, Parent, OdRxObjectPtr(static_cast<OdRxObject*>(new Cls)), 0, 0, 0, DxfName, L"", 0)
