#include "HxEdDrawOrder.h"

#include <map>

#include "DbBlockTableRecord.h"
#include "DbEntity.h"
#include "DbSortentsTable.h"

namespace {

// The sort-ents table of a block, made when the block has none.
OdDbSortentsTablePtr sortentsOf(const OdDbObjectId& blockId) {
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite).get());
  if (block.isNull()) return OdDbSortentsTablePtr();
  return block->getSortentsTable(OdDb::kForWrite, true);
}

}  // namespace

OdResult hxedDrawOrderInherit(const OdDbObjectId& reference, const OdDbObjectIdArray& ids, int kind) {
  if (ids.isEmpty() || kind < 1 || kind > 4) return eInvalidInput;
  // The objects by the block that owns them, in the order given.
  std::map<OdDbObjectId, OdDbObjectIdArray> byBlock;
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject().get());
    if (!e.isNull()) byBlock[e->ownerId()].append(id);
  }
  if (byBlock.empty()) return eInvalidInput;
  if (kind <= 2) {
    for (auto& [block, members] : byBlock) {
      OdDbSortentsTablePtr table = sortentsOf(block);
      if (table.isNull()) return eInvalidInput;
      OdResult r = kind == 1 ? table->moveToBottom(members) : table->moveToTop(members);
      if (r != eOk) return r;
    }
    return eOk;
  }
  OdDbEntityPtr ref = OdDbEntity::cast(reference.openObject().get());
  if (ref.isNull()) return eInvalidInput;
  auto it = byBlock.find(ref->ownerId());
  if (it == byBlock.end()) return eOk;
  OdDbObjectIdArray members;
  for (const OdDbObjectId& id : it->second)
    if (id != reference) members.append(id);
  if (members.isEmpty()) return eOk;
  OdDbSortentsTablePtr table = sortentsOf(it->first);
  if (table.isNull()) return eInvalidInput;
  return kind == 3 ? table->moveBelow(members, reference) : table->moveAbove(members, reference);
}
