#include "BlockBreakReactorData.h"

#include "DbAnnotationScale.h"
#include "DbSymbolTable.h"
#include "ModuleRegistry.h"
#include "RxClass.h"

ODRX_DEFINE_MEMBERS2(CHxBlockBreakReactorData, OdDbObject, OdRxObjectPtr(static_cast<OdRxObject*>(new CHxBlockBreakReactorData)), 33, 4, 0,
                     L"CHXBLOCKBREAKDATA", L"OMVARBLOCKBREAK", 0)

// A record whose class has no annotative protocol extension is never
// annotative.
bool isAnnotativeRecord(const OdDbSymbolTableRecord* record) {
  if (!record) return false;
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(record->queryX(OdDbAnnotativeObjectPE::desc()));
  return !pe.isNull() && pe->annotative(record);
}

DW_DEFINE_OBJECT_CLASS(CHxBlockBreakReactorData, kStartObjectClasses, kUnloadObjectClasses)
