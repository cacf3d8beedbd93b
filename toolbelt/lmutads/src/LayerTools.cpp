#include "LayerTools.h"

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbObjectIterator.h"
#include "lmutadsView.h"

bool LayerTools::getEntsOnLayer(const OdDbObjectId& layerId, OdDbObjectIdArray& ids) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db) return false;
  OdDbSymbolTableIteratorPtr blocks;
  {
    OdDbBlockTablePtr table = db->getBlockTable(OdDb::kForRead);
    if (table.isNull()) return false;
    blocks = table->newIterator(true, true);
    table->close();
  }
  if (blocks.isNull()) return false;
  OdDbObjectIdArray found;
  for (blocks->start(true, true); !blocks->done(); blocks->step(true, true)) {
    OdDbObjectPtr rec;
    if (blocks->getRecordId().openObject(rec, OdDb::kForRead) != eOk) continue;
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(rec.get());
    OdDbObjectIteratorPtr entities = block.isNull() ? OdDbObjectIteratorPtr() : block->newIterator(true, true);
    rec->close();
    if (entities.isNull()) continue;
    for (entities->start(true, true); !entities->done(); entities->step(true, true)) {
      OdDbObjectPtr obj;
      if (entities->objectId().openObject(obj, OdDb::kForRead) != eOk) continue;
      OdDbEntityPtr entity = OdDbEntity::cast(obj.get());
      if (!entity.isNull() && entity->layerId() == layerId) found.append(entity->objectId());
      obj->close();
    }
  }
  ids.append(found);
  return true;
}
