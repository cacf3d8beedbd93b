#include "AreaTableReactorData.h"

#include "ModuleRegistry.h"
#include "RxClass.h"

ODRX_DEFINE_MEMBERS2(CHxAreaTableReactorData, OdDbObject, OdRxObjectPtr(static_cast<OdRxObject*>(new CHxAreaTableReactorData)), 33, 4, 0,
                     L"CHXAREATABLEDATA", L"OMVARAREATABLE", 0)

DW_DEFINE_OBJECT_CLASS(CHxAreaTableReactorData, kStartObjectClasses + 1, kUnloadObjectClasses + 1)
