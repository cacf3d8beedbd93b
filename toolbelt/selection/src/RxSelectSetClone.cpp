// Whole-selection work of the copy, move, rotate, scale, mirror, align and
// array commands: cloning the selection with the groups it forms,
// transforming it in place, and keeping paper-space viewports with the
// entities that clip them.
#include "RxSelectSet.h"

#include <algorithm>
#include <map>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbGroup.h"
#include "DbIdMapping.h"
#include "DbLayout.h"
#include "DbSortentsTable.h"
#include "DbTransactionManager.h"
#include "DbViewport.h"
#include "HxEdSelection.h"
#include "OdError.h"
#include "RxClass.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsView.h"

namespace {

// Transforms every entity among ids in one transaction on their database;
// a failing entity does not stop the others.
void transformInTransaction(const OdDbObjectIdArray& ids, const OdGeMatrix3d& xform, bool skipViewports) {
  if (ids.isEmpty() || !ids[0].database()) return;
  OdDbTransactionManager* tm = ids[0].database()->transactionManager();
  tm->startTransaction();
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr obj;
    if (tm->getObject(obj, id, OdDb::kForWrite) != eOk) continue;
    OdDbEntityPtr entity = OdDbEntity::cast(obj.get());
    if (entity.isNull() || (skipViewports && entity->isKindOf(OdDbViewport::desc()))) continue;
    try {
      entity->transformBy(xform);
    } catch (const OdError&) {
    }
  }
  tm->endTransaction();
}

bool acceptableTransform(const OdGeMatrix3d& xform) {
  return xform.isUniScaledOrtho(OdGeContext::gTol) && !xform.isSingular(OdGeContext::gTol);
}

}  // namespace

bool RxSelectSet::deepClone(OdDbObjectId& owner, OdDbObjectIdArray& clones, OdDbIdMapping& idMap,
                            const OdGeMatrix3d& xform) {
  if (!isInited() || !owner.isValid()) return false;
  OdDbObjectPtr ownerObj;
  if (owner.openObject(ownerObj, OdDb::kForRead) != eOk) return false;
  OdDbDatabase* db = ownerObj->database();

  OdDbObjectIdArray list;
  OdDbSortentsTablePtr sortents;
  if (OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(ownerObj.get()); !block.isNull())
    sortents = block->getSortentsTable(OdDb::kForRead, false);
  ownerObj->close();
  if (!sortents.isNull()) {
    list = m_ids;
    sortents->getRelativeDrawOrder(list);
    sortents->close();
  } else if (CLmSelectSetPool* pool = zOvSSPool()) {
    if (CLmSelectSetRecord* rec = pool->find(ssName)) {
      rec->sortEntries();
      for (int i = 0; i < rec->count(); ++i) {
        OdDbObjectId id;
        if (rec->objectId(i, id) == RTNORM) list.append(id);
      }
      list.reverse();
    }
  }

  // The host keeps no reference-edit working set for clones to join.
  if (db->deepCloneObjects(list, owner, idMap, false) != eOk) return false;

  clones.clear();
  std::map<OdDbObjectId, OdDbObjectId> pairs;
  for (const OdDbIdPair& pair : idMap.pairs()) {
    if (!pair.isCloned() || !pair.isPrimary()) continue;
    clones.append(pair.value());
    pairs[pair.key()] = pair.value();
  }
  cloneObjGroup(db, db, pairs);
  if (xform != OdGeMatrix3d::kIdentity && !clones.isEmpty()) transformInTransaction(clones, xform, false);
  return !clones.isEmpty();
}

bool RxSelectSet::deepClone(OdDbObjectId& owner, OdDbObjectIdArray& clones, const OdGeMatrix3d& xform) {
  OdDbIdMappingPtr idMap = new OdDbIdMapping();
  return deepClone(owner, clones, *idMap, xform);
}

int RxSelectSet::cloneObjGroup(OdDbDatabase* source, OdDbDatabase* target,
                               std::map<OdDbObjectId, OdDbObjectId>& idMap) {
  if (!lmutads::existGroups(source)) return RTNORM;
  std::map<OdDbObjectId, OdDbObjectIdArray> members;
  for (const auto& pair : idMap) {
    OdDbObjectIdArray groups;
    lmutads::getEntityGroup(pair.first, groups, source, false);
    for (const OdDbObjectId& g : groups) members[g].append(pair.first);
  }
  int counter = 0;
  for (auto& [groupId, sources] : members) {
    OdDbObjectPtr obj;
    if (groupId.openObject(obj, OdDb::kForRead) != eOk) continue;
    OdDbGroupPtr group = OdDbGroup::cast(obj.get());
    OdDbObjectIdArray copies;
    if (!group.isNull() && group->numEntities() == sources.size())
      for (const OdDbObjectId& s : sources) copies.append(idMap[s]);
    obj->close();
    if (copies.isEmpty()) continue;
    wchar_t name[100] = {0};
    if (lmutads::getNextAnonymousGroupName(L"*A", name, counter, target) == RTNORM)
      lmutads::createGroups(name, copies, target);
  }
  return RTNORM;
}

void RxSelectSet::transformBy(const OdGeMatrix3d& xform, bool assocFirst) {
  if (!isInited() || !acceptableTransform(xform)) return;
  if (assocFirst) sortAssocObjs(m_ids, true);
  for (unsigned i = m_ids.size(); i-- > 0;) {
    OdDbObjectPtr obj;
    if (m_ids[i].openObject(obj, OdDb::kForWrite) != eOk) continue;
    OdDbEntityPtr entity = OdDbEntity::cast(obj.get());
    bool follows = false;
    // A viewport with a clipping entity follows that entity, unless the
    // clipping entities were moved to the front to go last.
    if (!assocFirst)
      if (OdDbViewportPtr vp = OdDbViewport::cast(obj.get()); !vp.isNull())
        follows = vp->isNonRectClipOn() && !vp->nonRectClipEntityId().isNull();
    if (!entity.isNull() && !follows) {
      try {
        entity->transformBy(xform);
      } catch (const OdError&) {
      }
    }
    obj->close();
  }
}

void RxSelectSet::sortAssocObjs(OdDbObjectIdArray& list, bool clipFirst) {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db || db->currentSpaceId() == db->getModelSpaceId()) return;
  OdDbObjectIdArray clips;
  for (unsigned i = list.size(); i-- > 0;) {
    const OdDbObjectId& id = list[i];
    if (!id.objectClass() || !id.objectClass()->isDerivedFrom(OdDbViewport::desc())) continue;
    OdDbObjectPtr obj;
    if (id.openObject(obj, OdDb::kForRead) != eOk) continue;
    OdDbViewportPtr vp = OdDbViewport::cast(obj.get());
    OdDbObjectId clip = vp.isNull() ? OdDbObjectId() : vp->nonRectClipEntityId();
    obj->close();
    if (!clip.isNull() && list.contains(clip) && !clips.contains(clip)) clips.append(clip);
  }
  if (clips.isEmpty()) return;
  for (const OdDbObjectId& clip : clips) list.remove(clip);
  OdDbObjectIdArray sorted;
  if (clipFirst) {
    sorted = clips;
    sorted.append(list);
  } else {
    sorted = list;
    sorted.append(clips);
  }
  list = sorted;
}

void RxSelectSet::addAssocViewportToSSget() {
  OdDbDatabase* db = lmutads::curDocDatabase();
  if (!db) return;
  OdDbObjectPtr layoutObj;
  if (db->currentLayoutId().openObject(layoutObj, OdDb::kForRead) != eOk) return;
  OdDbLayoutPtr layout = OdDbLayout::cast(layoutObj.get());
  OdDbObjectIdArray viewports = layout.isNull() ? OdDbObjectIdArray() : layout->getViewportArray();
  layoutObj->close();
  for (const OdDbObjectId& vpId : viewports) {
    OdDbObjectPtr obj;
    if (vpId.openObject(obj, OdDb::kForRead) != eOk) continue;
    OdDbViewportPtr vp = OdDbViewport::cast(obj.get());
    if (!vp.isNull() && vp->isNonRectClipOn() && isInited()) {
      ads_name clip, viewport;
      if (oddbGetAdsName(clip, vp->nonRectClipEntityId()) == eOk && hxedSSMemb(clip, ssName) == RTNORM &&
          oddbGetAdsName(viewport, vpId) == eOk)
        hxedSSAdd(viewport, ssName, ssName);
    }
    obj->close();
  }
}
