#include "LoopRecords.h"

#include "BoundLoop.h"
#include "HatchLoopBuilder.h"

OdInt32 CDerivedLoopRecord::apply() {
  if (m_loops.empty()) return 0;
  if (m_adds) return 1;
  for (CHxBoundLoop* loop : m_loops) {
    if (m_owner) m_owner->setIdsVisible(loop->m_boundaryEntityIds, false);
    loop->m_active = 0;
  }
  return 1;
}

OdInt32 CDerivedLoopRecord::revert() {
  if (m_loops.empty()) return 0;
  for (CHxBoundLoop* loop : m_loops) {
    if (m_adds) {
      // A loop removed by a later step stays as that step left it.
      if (!loop->m_active) continue;
      if (m_owner) m_owner->setIdsVisible(loop->m_boundaryEntityIds, false);
      loop->m_active = 0;
    } else {
      if (m_owner) {
        m_owner->setIdsVisible(loop->m_boundaryEntityIds, true);
        m_owner->highlightIds(loop->m_boundaryEntityIds);
      }
      loop->m_active = 1;
    }
  }
  return 1;
}

OdInt32 CEntityLoopRecord::apply() {
  if (m_ids.empty()) return 0;
  if (!m_owner) return 1;
  if (m_adds) {
    m_owner->m_selectedObjects.insert(m_ids.begin(), m_ids.end());
    m_owner->highlightObjectSet(m_ids);
  } else {
    for (const OdDbObjectId& id : m_ids) m_owner->m_selectedObjects.erase(id);
    m_owner->unhighlightObjectSet(m_ids);
  }
  return 1;
}

OdInt32 CEntityLoopRecord::revert() {
  if (m_ids.empty()) return 0;
  if (!m_owner) return 1;
  if (m_adds) {
    for (const OdDbObjectId& id : m_ids) m_owner->m_selectedObjects.erase(id);
    m_owner->unhighlightObjectSet(m_ids);
  } else {
    m_owner->m_selectedObjects.insert(m_ids.begin(), m_ids.end());
    m_owner->highlightObjectSet(m_ids);
  }
  return 1;
}

OdInt32 CDrawEntLoopRecord::apply() {
  if (m_entries.empty()) return 0;
  if (m_adds) {
    if (m_owner)
      for (DrawnBoundaryInfo* d : m_entries) m_owner->m_drawnBoundaries.push_back(d);
  } else {
    for (DrawnBoundaryInfo* d : m_entries) d->active = 0;
  }
  return 0;
}

OdInt32 CDrawEntLoopRecord::revert() {
  if (m_entries.empty()) return 0;
  for (DrawnBoundaryInfo* d : m_entries) d->active = m_adds ? 0 : 1;
  return 0;
}
