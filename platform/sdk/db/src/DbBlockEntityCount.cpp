#include "DbBlockEntityCount.h"

#include "DbBlockTableRecord.h"
#include "DbObjectIterator.h"

int oddbEntCountInBlockTable(const OdDbBlockTableRecord* record) {
  if (!record) return 0;
  int n = 0;
  for (OdDbObjectIteratorPtr it = record->newIterator(); !it->done(); it->step()) ++n;
  return n;
}

int oddbEntCountInBlockTable(const OdDbObjectId& blockRecordId) {
  OdSmartPtr<OdDbBlockTableRecord> record = OdDbBlockTableRecord::cast(blockRecordId.openObject().get());
  return oddbEntCountInBlockTable(record.get());
}
