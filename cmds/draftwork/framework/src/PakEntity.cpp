#include "PakEntity.h"

#include "GiWorldDraw.h"
#include "ModuleRegistry.h"
#include "OdAlloc.h"

ODRX_NO_CONS_DEFINE_MEMBERS(PakEntity, OdDbEntity)

namespace {

// A preview copy of a source: null when the copy is no entity.
OdDbEntityPtr cloneForPreview(const OdDbEntity* source) {
  OdRxObjectPtr copy = source->clone();
  OdDbEntityPtr clone = OdDbEntity::cast(copy.get());
  if (clone.isNull()) return clone;
  clone->unhighlight();
  return clone;
}

}  // namespace

PakEntity::PakEntity() {
  if (!desc()) rxInit();
}

PakEntity::PakEntity(const ads_name selectionSet, int refresh) : PakEntity() {
  m_refresh = refresh;
  m_sourcesAreIds = true;
  releasePreviews();
  OdInt32 length = 0;
  if (hxedSSLength(selectionSet, &length) != RTNORM || length <= 0) return;
  OdDbObjectIdArray ids;
  // Gathered last to first; collect() walks its array from the end, so the
  // ids go in first-to-last here.
  for (OdInt32 i = 0; i < length; ++i) {
    ads_name name = {0, 0};
    OdDbObjectId id;
    if (hxedSSName(selectionSet, i, name) != RTNORM || oddbGetObjectId(id, name) != eOk) {
      ids.append(OdDbObjectId());
      continue;
    }
    ids.append(id);
  }
  collect(ids, true);
}

PakEntity::~PakEntity() { releasePreviews(); }

void* PakEntity::operator new(size_t size) { return odrxAlloc(size); }
void PakEntity::operator delete(void* p) { odrxFree(p); }

bool PakEntity::loadFromIds(const OdDbObjectIdArray& ids) {
  releasePreviews();
  return collect(ids, false);
}

bool PakEntity::loadFromEntities(const OdArray<OdDbEntity*>& entities) {
  releasePreviews();
  m_sources.reset(new Sources);
  for (OdDbEntity* e : entities)
    if (e) m_sources->entities.append(e);
  m_sourcesAreIds = false;
  if (m_sources->entities.isEmpty()) {
    m_sources.reset();
    return false;
  }
  return rebuildClones();
}

void PakEntity::appendPreview(OdDbEntity* source, bool clonable, bool makeVisible) {
  if (!clonable) {
    m_previews.append(OdDbEntityPtr(source));
    m_isClone.append(0);
    return;
  }
  OdDbEntityPtr clone = cloneForPreview(source);
  if (clone.isNull()) return;
  if (makeVisible && clone->visibility() == OdDb::kInvisible) clone->setVisibility(OdDb::kVisible, true);
  m_previews.append(clone);
  m_isClone.append(1);
}

bool PakEntity::collect(const OdDbObjectIdArray& ids, bool makeVisible) {
  std::unique_ptr<Sources> sources(new Sources);
  for (unsigned int k = ids.size(); k-- > 0;) {
    if (ids[k].isNull()) continue;
    OdDbEntityPtr entity = OdDbEntity::cast(ids[k].openObject(OdDb::kForRead).get());
    if (entity.isNull()) continue;
    unsigned int before = m_previews.size();
    appendPreview(entity.get(), entity->cloneMeForDragging(), makeVisible);
    // A clone that is no entity leaves the index out; the source closes
    // when its pointer goes.
    if (m_previews.size() > before) sources->ids.append(ids[k]);
  }
  if (sources->ids.isEmpty()) return false;
  m_sources = std::move(sources);
  m_sourcesAreIds = true;
  return true;
}

bool PakEntity::rebuildClones() {
  if (!m_sources) return false;
  // Dropping a clone frees it; dropping a kept source closes it.
  m_previews.clear();
  m_isClone.clear();
  if (m_sourcesAreIds) {
    for (const OdDbObjectId& id : m_sources->ids) {
      OdDbEntityPtr entity = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
      if (entity.isNull()) continue;
      appendPreview(entity.get(), entity->cloneMeForDragging(), false);
    }
  } else {
    for (OdDbEntity* e : m_sources->entities) appendPreview(e, e->cloneMeForDragging(), false);
  }
  m_xform = OdGeMatrix3d::kIdentity;
  return true;
}

void PakEntity::releasePreviews() {
  m_previews.clear();
  m_isClone.clear();
  m_sources.reset();
}

OdResult PakEntity::subTransformBy(const OdGeMatrix3d& xform) {
  if (xform.isEqualTo(OdGeMatrix3d::kIdentity)) return eOk;
  m_xform = xform * m_xform;
  bool refreshFromSources = m_refresh != 0 && m_sourcesAreIds && m_sources &&
                            m_sources->ids.size() == m_previews.size();
  for (unsigned int i = 0; i < m_previews.size(); ++i) {
    if (!m_isClone[i]) continue;
    OdDbEntity* clone = m_previews[i].get();
    if (refreshFromSources) {
      OdDbEntityPtr source = OdDbEntity::cast(m_sources->ids[i].openObject(OdDb::kForRead).get());
      if (!source.isNull() && source->isA() == clone->isA()) {
        clone->copyFrom(source.get());
        source.release();
        clone->transformBy(m_xform);
        continue;
      }
    }
    clone->transformBy(xform);
  }
  return eOk;
}

bool PakEntity::subWorldDraw(OdGiWorldDraw* pWd) const {
  if (m_previews.isEmpty()) return true;
  OdGiWorldGeometry& g = pWd->geometry();
  for (unsigned int i = 0; i < m_previews.size() && !pWd->regenAbort(); ++i) {
    if (m_isClone[i]) {
      g.draw(m_previews[i].get());
      continue;
    }
    g.pushModelTransform(m_xform);
    g.draw(m_previews[i].get());
    g.popModelTransform();
  }
  return true;
}

void PakEntity::subViewportDraw(OdGiViewportDraw*) const {}

// The drag preview's class lives as long as the module.
DW_DEFINE_OBJECT_CLASS(PakEntity, kStartObjectClasses + 2, kUnloadObjectClasses + 2)
