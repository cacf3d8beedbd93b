#include "DbDatabase.h"

OdResult odDbSetTDUSRTIMER(OdDbDatabase* pDb, double julianDays) {
  if (!pDb) return eNullObjectPointer;
  return pDb->setTDUSRTIMER(julianDays);
}
