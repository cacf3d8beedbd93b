#include "AreaTableReactorData.h"

#include "RxClass.h"

ODRX_DEFINE_MEMBERS2(CHxAreaTableReactorData, OdDbObject, OdRxObjectPtr(static_cast<OdRxObject*>(new CHxAreaTableReactorData)), 33, 4, 0,
                     L"CHXAREATABLEDATA", L"OMVARAREATABLE", 0)
