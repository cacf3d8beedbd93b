#include "BlockBreakReactorData.h"

#include "DbSymbolTable.h"
#include "RxClass.h"

ODRX_DEFINE_MEMBERS2(CHxBlockBreakReactorData, OdDbObject, OdRxObjectPtr(static_cast<OdRxObject*>(new CHxBlockBreakReactorData)), 33, 4, 0,
                     L"CHXBLOCKBREAKDATA", L"OMVARBLOCKBREAK", 0)

// The drawings SDK here has no annotative protocol extension, so no record
// answers that it is annotative.
bool isAnnotativeRecord(const OdDbSymbolTableRecord*) { return false; }
