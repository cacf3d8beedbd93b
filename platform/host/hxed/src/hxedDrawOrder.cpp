#include "hxedDrawOrder.h"

#include <map>

#include "DbBlockTableRecord.h"
#include "DbEntity.h"
#include "DbObjectIterator.h"
#include "DbSortentsTable.h"
#include "hxed.h"

namespace {

// Whether the objects already follow the reference directly in the block's
// own order (the order of a block without a draw-order table).
bool followDirectly(OdDbBlockTableRecord* block, const OdDbObjectId& reference, const OdDbObjectIdArray& objects) {
  OdDbObjectIdArray order;
  for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) order.append(it->objectId());
  unsigned at = 0;
  if (!order.find(reference, at)) return false;
  for (unsigned i = 0; i < objects.size(); ++i)
    if (at + 1 + i >= order.size() || order[at + 1 + i] != objects[i]) return false;
  return true;
}

OdDbObjectId ownerOf(const OdDbObjectId& id) {
  OdDbObjectPtr o;
  // No explicit close: the caller may hold the object open.
  if (id.openObject(o, OdDb::kForRead) != eOk) return OdDbObjectId();
  return o->ownerId();
}

int reorder(const OdDbObjectId& owner, const OdDbObjectId& reference, const OdDbObjectIdArray& objects, int kind) {
  OdDbObjectPtr ownerObj;
  if (owner.openObject(ownerObj, OdDb::kForWrite) != eOk) return RTERROR;
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(ownerObj.get()).get();
  if (!block) return RTERROR;
  OdDbSortentsTablePtr table = block->getSortentsTable(OdDb::kForWrite, false);
  if (table.isNull()) {
    // New objects appended right after their reference are already in
    // place: the drawing gets no draw-order table for them.
    if (kind == kHxDrawOrderInheritAbove && followDirectly(block, reference, objects)) return RTNORM;
    table = block->getSortentsTable(OdDb::kForWrite, true);
    if (table.isNull()) return RTERROR;
  }
  OdResult r = eInvalidInput;
  switch (kind) {
    case kHxDrawOrderBottom: r = table->moveToBottom(objects); break;
    case kHxDrawOrderTop: r = table->moveToTop(objects); break;
    case kHxDrawOrderInheritBelow: r = table->moveBelow(objects, reference); break;
    case kHxDrawOrderInheritAbove: r = table->moveAbove(objects, reference); break;
    default: break;
  }
  return r == eOk ? RTNORM : RTERROR;
}

}  // namespace

int hxedDrawOrderInherit(const OdDbObjectId& reference, const OdDbObjectIdArray& objects, int kind) {
  if (kind < kHxDrawOrderBottom || kind > kHxDrawOrderInheritAbove) return RTERROR;
  if (kind == kHxDrawOrderInheritBelow || kind == kHxDrawOrderInheritAbove) {
    const OdDbObjectId owner = ownerOf(reference);
    if (owner.isNull()) return RTERROR;
    for (const OdDbObjectId& o : objects)
      if (ownerOf(o) != owner) return RTERROR;
    if (objects.isEmpty()) return RTNORM;
    return reorder(owner, reference, objects, kind);
  }
  // To the top or the bottom: each block's objects in their own table.
  std::map<OdDbObjectId, OdDbObjectIdArray> byOwner;
  for (const OdDbObjectId& o : objects) {
    const OdDbObjectId owner = ownerOf(o);
    if (owner.isNull()) return RTERROR;
    byOwner[owner].append(o);
  }
  int result = RTNORM;
  for (const auto& group : byOwner)
    if (reorder(group.first, OdDbObjectId(), group.second, kind) != RTNORM) result = RTERROR;
  return result;
}
