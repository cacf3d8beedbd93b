#include "HxApRefEdit.h"

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"

namespace {
HxApNestedPickFunction g_pickNested = nullptr;
}

void hxapSetNestedPickFunction(HxApNestedPickFunction pick) { g_pickNested = pick; }

bool HxApNestedPicker::pickNested(OdDbObjectIdArray& ids, const OdDbObjectId& referenceId) {
  ids.clear();
  return g_pickNested && g_pickNested(m_path, referenceId, ids) && !ids.isEmpty();
}

void HxApRefEditWorkingSet::filterIds(OdDbObjectIdArray& ids, bool, bool) const {
  OdDbObjectIdArray kept;
  for (const OdDbObjectId& id : ids) {
    if (id.isNull() || id.isErased() || kept.contains(id)) continue;
    OdDbObjectPtr object = id.openObject();
    if (OdDbEntity::cast(object.get()).get()) kept.append(id);
  }
  ids = kept;
}

bool HxApRefEditWorkingSet::beginEdit(const OdDbObjectIdArray& path, bool, bool, bool,
                                      const OdDbObjectIdArray& ids) {
  if (m_active || path.isEmpty() || ids.isEmpty()) return false;
  // The references, innermost first, place the definition in the drawing.
  OdGeMatrix3d toDrawing;
  for (int i = int(path.size()) - 1; i >= 0; --i) {
    OdDbObjectPtr object = path[unsigned(i)].openObject();
    OdDbBlockReference* reference = OdDbBlockReference::cast(object.get()).get();
    if (!reference) return false;
    toDrawing = toDrawing * reference->blockTransform();
  }
  OdDbObjectPtr innerObject = path[0].openObject();
  OdDbBlockReference* inner = OdDbBlockReference::cast(innerObject.get()).get();
  OdDbObjectPtr outerObject = path[path.size() - 1].openObject();
  OdDbEntity* outer = OdDbEntity::cast(outerObject.get()).get();
  if (!inner || !outer) return false;
  OdDbObjectPtr blockObject = inner->blockTableRecord().openObject();
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObject.get()).get();
  if (!block) return false;
  m_name = block->getName();
  m_block = block->objectId();
  m_ownerSpace = outer->ownerId();
  m_toDrawing = toDrawing;
  OdDbObjectPtr spaceObject = m_ownerSpace.openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* space = OdDbBlockTableRecord::cast(spaceObject.get()).get();
  if (!space) return false;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr object = id.openObject();
    OdDbEntity* entity = OdDbEntity::cast(object.get()).get();
    if (!entity || entity->ownerId() != m_block) continue;
    OdDbEntityPtr copy;
    if (entity->getTransformedCopy(m_toDrawing, copy) != eOk || copy.isNull()) continue;
    m_taken[space->appendOdDbEntity(copy.get())] = id;
  }
  m_active = !m_taken.empty();
  return m_active;
}

void HxApRefEditWorkingSet::addObjects(const OdDbObjectIdArray& ids, bool, bool) {
  for (const OdDbObjectId& id : ids) {
    if (m_taken.count(id)) {
      m_removed.remove(id);
      continue;
    }
    if (!m_added.contains(id)) m_added.append(id);
  }
}

void HxApRefEditWorkingSet::removeObjects(const OdDbObjectIdArray& ids) {
  for (const OdDbObjectId& id : ids) {
    if (m_added.contains(id)) {
      m_added.remove(id);
    } else if (m_taken.count(id) && !m_removed.contains(id)) {
      m_removed.append(id);
    }
  }
}

OdDbObjectIdArray HxApRefEditWorkingSet::workingSet() const {
  OdDbObjectIdArray ids;
  for (const auto& t : m_taken)
    if (!m_removed.contains(t.first) && !t.first.isErased()) ids.append(t.first);
  for (const OdDbObjectId& id : m_added)
    if (!id.isErased()) ids.append(id);
  return ids;
}

bool HxApRefEditWorkingSet::endEdit(bool save) {
  if (!m_active) return false;
  OdGeMatrix3d toBlock = m_toDrawing.inverse();
  OdDbObjectPtr blockObject = m_block.openObject(OdDb::kForWrite);
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObject.get()).get();
  auto putBack = [&](const OdDbObjectId& fromId) {
    OdDbObjectPtr object = fromId.openObject();
    OdDbEntity* entity = OdDbEntity::cast(object.get()).get();
    OdDbEntityPtr copy;
    if (block && entity && entity->getTransformedCopy(toBlock, copy) == eOk && !copy.isNull())
      block->appendOdDbEntity(copy.get());
  };
  for (const auto& [taken, original] : m_taken) {
    bool removed = m_removed.contains(taken);
    if (save) {
      // The original gives way to the edited object (or to nothing when
      // it was erased or taken out of the set).
      OdDbObjectPtr old = original.openObject(OdDb::kForWrite);
      if (!old.isNull()) old->erase(true);
      if (!removed && !taken.isErased()) putBack(taken);
    }
    // What was removed from the set stays in the drawing when saved.
    if (save && removed) continue;
    OdDbObjectPtr copy = taken.openObject(OdDb::kForWrite);
    if (!copy.isNull()) copy->erase(true);
  }
  if (save)
    for (const OdDbObjectId& id : m_added) {
      if (id.isErased()) continue;
      putBack(id);
      OdDbObjectPtr moved = id.openObject(OdDb::kForWrite);
      if (!moved.isNull()) moved->erase(true);
    }
  *this = HxApRefEditWorkingSet();
  return true;
}
