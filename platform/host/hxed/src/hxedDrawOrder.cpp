#include "hxedDrawOrder.h"

#include "DbBlockTableRecord.h"
#include "DbEntity.h"
#include "DbObjectIterator.h"
#include "DbSortentsTable.h"
#include "hxed.h"

namespace {

// Whether the children already follow the parent directly in the block's
// own order (the order of a block without a draw-order table).
bool followDirectly(OdDbBlockTableRecord* block, const OdDbObjectId& parent, const OdDbObjectIdArray& children) {
  OdDbObjectIdArray order;
  for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) order.append(it->objectId());
  unsigned at = 0;
  if (!order.find(parent, at)) return false;
  for (unsigned i = 0; i < children.size(); ++i)
    if (at + 1 + i >= order.size() || order[at + 1 + i] != children[i]) return false;
  return true;
}

}  // namespace

int hxedDrawOrderInherit(const OdDbObjectId& parent, const OdDbObjectIdArray& children, int orderType) {
  if (orderType != kHxDrawOrderInheritAbove && orderType != kHxDrawOrderInheritBelow) return RTERROR;
  OdDbObjectPtr parentObj;
  if (parent.openObject(parentObj, OdDb::kForRead) != eOk) return RTERROR;
  // No explicit close: the caller may hold the parent open.
  const OdDbObjectId owner = parentObj->ownerId();
  parentObj.release();
  if (children.isEmpty()) return RTNORM;
  for (const OdDbObjectId& c : children) {
    OdDbObjectPtr child;
    if (c.openObject(child, OdDb::kForRead) != eOk || child->ownerId() != owner) return RTERROR;
  }
  OdDbObjectPtr ownerObj;
  if (owner.openObject(ownerObj, OdDb::kForWrite) != eOk) return RTERROR;
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(ownerObj.get()).get();
  if (!block) return RTERROR;
  OdDbSortentsTablePtr table = block->getSortentsTable(OdDb::kForWrite, false);
  if (table.isNull()) {
    // New objects appended right after their parent are already in place:
    // the drawing gets no draw-order table for them.
    if (orderType == kHxDrawOrderInheritAbove && followDirectly(block, parent, children)) return RTNORM;
    table = block->getSortentsTable(OdDb::kForWrite, true);
    if (table.isNull()) return RTERROR;
  }
  OdResult r = orderType == kHxDrawOrderInheritAbove ? table->moveAbove(children, parent)
                                                     : table->moveBelow(children, parent);
  return r == eOk ? RTNORM : RTERROR;
}
