#include "hxmdDimAssocRules.h"

#include "DbDictionary.h"
#include "DbDimAssoc.h"
#include "DbSubentId.h"
#include "DbViewport.h"
#include "hxed.h"
#include "hxmdTexts.h"

namespace {

void reportDisassociated() {
  ResText t(32280, L"\n标注已解除关联。");
  hxutPrintf(L"%s", t.load());
}

void pathsOf(const OdDbOsnapPointRef* ref, OdDbFullSubentPath paths[2]) {
  ref->getIdPath(paths[0]);
  ref->getIntIdPath(paths[1]);
}

bool pathHolds(const OdDbFullSubentPath& path, const OdDbObjectId& id) { return path.objectIds().contains(id); }

bool refHolds(const OdDbOsnapPointRef* ref, const OdDbObjectId& id) {
  OdDbFullSubentPath paths[2];
  pathsOf(ref, paths);
  return pathHolds(paths[0], id) || pathHolds(paths[1], id);
}

void removeReactor(const OdDbObjectId& objectId, const OdDbObjectId& associationId) {
  if (objectId.isNull() || objectId.isErased()) return;
  OdDbObjectPtr object = objectId.openObject(OdDb::kForWrite);
  if (!object.isNull()) object->removePersistentReactor(associationId);
}

bool holdsAssociation(const OdDbObjectId& objectId, const OdDbObjectId& associationId) {
  OdDbObjectPtr object = objectId.openObject();
  return !object.isNull() && object->hasPersistentReactor(associationId);
}

}  // namespace

OdDbObjectId dimAssocTopObject(const OdDbFullSubentPath& path) {
  const OdDbObjectIdArray& ids = path.objectIds();
  if (ids.isEmpty()) return OdDbObjectId();
  if (ids.size() >= 2) {
    OdDbObjectPtr first = ids[0].openObject();
    if (!OdDbViewport::cast(first.get()).isNull()) return ids[1];
  }
  return ids[0];
}

bool referencesObject(const OdDbDimAssoc* association, const OdDbObjectId& id) {
  return otherPointReferences(association, id, -1);
}

bool otherPointReferences(const OdDbDimAssoc* association, const OdDbObjectId& id, int index) {
  if (!association || id.isNull()) return false;
  for (int i = 0; i < 4; ++i) {
    if (i == index) continue;
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (!ref.isNull() && refHolds(ref.get(), id)) return true;
  }
  return false;
}

bool isPointAttached(const OdDbDimAssoc* association, const OdDbOsnapPointRef* pointRef) {
  if (!association || !pointRef) return false;
  OdDbFullSubentPath paths[2];
  pathsOf(pointRef, paths);
  OdDbObjectId main = dimAssocTopObject(paths[0]);
  if (main.openObject().isNull() || !holdsAssociation(main, association->objectId())) return false;
  OdDbObjectId other = dimAssocTopObject(paths[1]);
  if (!other.isNull() && !other.openObject().isNull() && !holdsAssociation(other, association->objectId()))
    return false;
  return true;
}

void disassociateAll(OdDbDimAssoc* association, bool report) {
  if (!association) return;
  for (int i = 0; i < 4; ++i) {
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (ref.isNull()) continue;
    association->setPointRef(i, nullptr);
    OdDbFullSubentPath paths[2];
    pathsOf(ref.get(), paths);
    for (const OdDbFullSubentPath& path : paths)
      for (const OdDbObjectId& id : path.objectIds()) removeReactor(id, association->objectId());
  }
  eraseEmptyAssociation(association);
  if (report) reportDisassociated();
}

void disassociateObject(OdDbDimAssoc* association, const OdDbObjectId& id, bool report) {
  if (!association) return;
  for (int i = 0; i < 4; ++i) {
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (ref.isNull() || !refHolds(ref.get(), id)) continue;
    association->setPointRef(i, nullptr);
    OdDbFullSubentPath paths[2];
    pathsOf(ref.get(), paths);
    for (const OdDbFullSubentPath& path : paths)
      for (const OdDbObjectId& other : path.objectIds())
        if (other == id || !otherPointReferences(association, other, i)) removeReactor(other, association->objectId());
  }
  eraseEmptyAssociation(association);
  if (report) reportDisassociated();
}

void disassociatePoint(OdDbDimAssoc* association, int index, bool report) {
  if (!association || index < 0 || index > 3) return;
  OdDbOsnapPointRefPtr ref = association->pointRef(index);
  if (!ref.isNull()) {
    association->setPointRef(index, nullptr);
    OdDbFullSubentPath paths[2];
    pathsOf(ref.get(), paths);
    for (const OdDbFullSubentPath& path : paths)
      for (const OdDbObjectId& id : path.objectIds())
        if (!otherPointReferences(association, id, index)) removeReactor(id, association->objectId());
  }
  if (eraseEmptyAssociation(association) && report) reportDisassociated();
}

void detachUnattachedPoints(OdDbDimAssoc* association, bool report) {
  if (!association) return;
  bool cleared = false;
  for (int i = 0; i < 4; ++i) {
    OdDbOsnapPointRefPtr ref = association->pointRef(i);
    if (ref.isNull() || isPointAttached(association, ref.get())) continue;
    association->setPointRef(i, nullptr);
    cleared = true;
  }
  if (cleared && eraseEmptyAssociation(association) && report) reportDisassociated();
}

bool eraseEmptyAssociation(OdDbDimAssoc* association) {
  if (!association) return false;
  for (int i = 0; i < 4; ++i)
    if (association->assocFlag(i)) return false;
  OdDbObjectId dimId = association->dimObjId();
  if (dimId.isNull() || dimId.isErased()) return false;
  OdDbObjectPtr dimension = dimId.openObject(OdDb::kForWrite);
  if (dimension.isNull()) return false;
  OdDbObjectId associationId = association->objectId();
  // Whether the association is the only entry of the dimension's
  // dictionary, seen before it is erased (erased entries are not listed).
  OdDbObjectId dictId = dimension->extensionDictionary();
  OdDbDictionaryPtr dict;
  bool onlyEntry = false;
  if (!dictId.isNull() && !dictId.isErased()) {
    dict = OdDbDictionary::cast(dictId.openObject(OdDb::kForWrite).get());
    if (!dict.isNull() && dict->numEntries() == 1) {
      OdDbDictionaryIteratorPtr it = dict->newIterator();
      onlyEntry = !it->done() && it->objectId() == associationId;
    }
  }
  dimension->removePersistentReactor(associationId);
  association->erase(true);
  if (dict.isNull()) return false;
  if (onlyEntry) dict->erase(true);
  return true;
}
