// hxedDrawOrderInherit: new objects take their source's place in the draw
// order.
#include "DbBlockTableRecord.h"
#include "DbEntity.h"
#include "DbSortentsTable.h"
#include "HxEdDrawOrder.h"

void hxedDrawOrderInherit(const OdDbObjectId& source, const OdDbObjectIdArray& newIds, int) {
  if (source.isNull() || newIds.isEmpty()) return;
  OdDbEntityPtr entity = OdDbEntity::cast(source.openObject(OdDb::kForRead, true).get());
  if (entity.isNull()) return;
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(entity->ownerId().openObject(OdDb::kForWrite).get());
  if (block.isNull()) return;
  OdDbSortentsTablePtr order = block->getSortentsTable(OdDb::kForWrite, false);
  if (order.isNull()) return;
  order->moveAbove(newIds, source);
}
