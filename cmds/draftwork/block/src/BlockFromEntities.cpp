#include "BlockFromEntities.h"

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "GeMatrix3d.h"
#include "hxdbUcs.h"

OdDbObjectId createBlockFromEntities(const OdString& name, const OdDbObjectIdArray& ids,
                                     const OdGePoint3d& basePointUcs, const OdString& description) {
  OdDbHostAppServices* services = oddbHostApplicationServices();
  OdDbDatabase* db = services ? services->workingDatabase() : nullptr;
  if (!db || name.isEmpty()) return OdDbObjectId();
  double in[3] = {basePointUcs.x, basePointUcs.y, basePointUcs.z}, out[3];
  hxdbUcs2Wcs(in, out, false);
  const OdGePoint3d base(out[0], out[1], out[2]);
  // Copies first: a source that does not copy leaves no half-filled block.
  OdArray<OdDbEntityPtr> copies;
  const OdGeMatrix3d toBlock = OdGeMatrix3d::translation(-base.asVector());
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
    if (e.isNull()) return OdDbObjectId();
    OdDbEntityPtr copy;
    if (e->getTransformedCopy(toBlock, copy) != eOk || copy.isNull()) return OdDbObjectId();
    copies.append(copy);
  }
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite));
  if (table.isNull()) return OdDbObjectId();
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
  record->setName(name);
  record->setComments(description);
  const OdDbObjectId blockId = table->add(record.get());
  if (blockId.isNull()) return OdDbObjectId();
  for (OdDbEntityPtr& c : copies) record->appendOdDbEntity(c.get());
  return blockId;
}

void setBlockInsertUnits(const OdDbObjectId& blockId, OdDb::UnitsValue units) {
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite));
  if (!record.isNull()) record->setBlockInsertUnits(units);
}
