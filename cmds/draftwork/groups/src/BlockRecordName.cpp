#include "BlockRecordName.h"

#include "DbBlockTableRecord.h"

OdString blockRecordName(const OdDbObjectId& recordId) {
  if (recordId.isNull()) return OdString();
  OdDbObjectPtr object = recordId.openObject(OdDb::kForRead);
  OdDbBlockTableRecord* record = OdDbBlockTableRecord::cast(object.get()).get();
  return record ? record->getName() : OdString();
}
