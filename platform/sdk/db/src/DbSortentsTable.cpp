#include "DbSortentsTable.h"

#include <algorithm>

#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbImpl.h"

ODDB_CONS_DEFINE(OdDbSortentsTable, OdDbObject, L"SORTENTSTABLE")

OdDbSortentsTable::OdDbSortentsTable() = default;

OdUInt64 OdDbSortentsTable::sortKey(const OdDbObjectId& id) const {
  for (const auto& p : m_sortHandles)
    if (p.first == id) return p.second;
  return id.getHandle().value();
}

void OdDbSortentsTable::sortIds(OdDbObjectIdArray& ids) const {
  std::stable_sort(ids.begin(), ids.end(),
                   [this](const OdDbObjectId& a, const OdDbObjectId& b) { return sortKey(a) < sortKey(b); });
}

void OdDbSortentsTable::getFullDrawOrder(OdDbObjectIdArray& ids) const {
  OdDbObject* blk = oddbRawObject(m_blockId);
  ids.clear();
  if (blk && blk->isKindOf(OdDbBlockTableRecord::desc())) static_cast<OdDbBlockTableRecord*>(blk)->getEntityIds(ids);
  sortIds(ids);
}

void OdDbSortentsTable::getRelativeDrawOrder(OdDbObjectIdArray& ids) const { sortIds(ids); }

// The keys the entities hold among themselves are handed out again in the
// new order.
void OdDbSortentsTable::setOrder(const OdDbObjectIdArray& ordered) {
  std::vector<OdUInt64> keys;
  for (const auto& id : ordered) keys.push_back(sortKey(id));
  std::sort(keys.begin(), keys.end());
  for (unsigned i = 0; i < ordered.size(); ++i) {
    bool found = false;
    for (auto& p : m_sortHandles)
      if (p.first == ordered[i]) { p.second = keys[i]; found = true; }
    if (!found) m_sortHandles.emplace_back(ordered[i], keys[i]);
  }
}

OdResult OdDbSortentsTable::setRelativeDrawOrder(const OdDbObjectIdArray& ids) {
  assertWriteEnabled();
  setOrder(ids);
  return eOk;
}

bool OdDbSortentsTable::firstEntityIsDrawnBeforeSecond(const OdDbObjectId& a, const OdDbObjectId& b) const {
  return sortKey(a) < sortKey(b);
}

OdResult OdDbSortentsTable::moveToBottom(const OdDbObjectIdArray& ids) {
  OdDbObjectIdArray all;
  getFullDrawOrder(all);
  OdDbObjectIdArray order = ids;
  for (const auto& id : all)
    if (!ids.contains(id)) order.append(id);
  assertWriteEnabled();
  setOrder(order);
  return eOk;
}

OdResult OdDbSortentsTable::moveToTop(const OdDbObjectIdArray& ids) {
  OdDbObjectIdArray all;
  getFullDrawOrder(all);
  OdDbObjectIdArray order;
  for (const auto& id : all)
    if (!ids.contains(id)) order.append(id);
  order.append(ids);
  assertWriteEnabled();
  setOrder(order);
  return eOk;
}

namespace {
// The draw order with ids taken out and put back next to target: drawn
// before it (below) or after it (above).
OdDbObjectIdArray orderBeside(const OdDbObjectIdArray& all, const OdDbObjectIdArray& ids, const OdDbObjectId& target,
                              bool above) {
  OdDbObjectIdArray order;
  for (const auto& id : all) {
    if (ids.contains(id)) continue;
    if (id == target && !above) order.append(ids);
    order.append(id);
    if (id == target && above) order.append(ids);
  }
  return order;
}
}  // namespace

OdResult OdDbSortentsTable::moveBelow(const OdDbObjectIdArray& ids, const OdDbObjectId& target) {
  OdDbObjectIdArray all;
  getFullDrawOrder(all);
  OdDbObjectIdArray order = orderBeside(all, ids, target, false);
  assertWriteEnabled();
  setOrder(order);
  return eOk;
}

OdResult OdDbSortentsTable::moveAbove(const OdDbObjectIdArray& ids, const OdDbObjectId& target) {
  OdDbObjectIdArray all;
  getFullDrawOrder(all);
  OdDbObjectIdArray order = orderBeside(all, ids, target, true);
  assertWriteEnabled();
  setOrder(order);
  return eOk;
}

OdResult OdDbSortentsTable::swapOrder(const OdDbObjectId& a, const OdDbObjectId& b) {
  OdDbObjectIdArray pair;
  pair.append(b);
  pair.append(a);
  if (!firstEntityIsDrawnBeforeSecond(a, b)) std::swap(pair[0], pair[1]);
  assertWriteEnabled();
  setOrder(pair);
  return eOk;
}

void OdDbSortentsTable::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbObject::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbSortentsTable"));
  pFiler->wrObjectId(330, m_blockId);
  bool file = pFiler->filerType() == OdDb::kFileFiler;
  for (const auto& p : m_sortHandles) {
    if (file && (!p.first.isValid() || p.first.isErased())) continue;
    pFiler->wrObjectId(331, p.first);
    pFiler->wrHandle(5, OdDbHandle(p.second));
  }
}

OdResult OdDbSortentsTable::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbObject::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbSortentsTable"));
  m_sortHandles.clear();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (code == 330) m_blockId = pFiler->rdObjectId();
    else if (code == 331) m_sortHandles.emplace_back(pFiler->rdObjectId(), 0);
    else if (code == 5 && !m_sortHandles.empty()) m_sortHandles.back().second = pFiler->rdHandle().value();
  }
  return eOk;
}
