#include "DbLayoutManager.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbHostAppServices.h"
#include "DbIdMapping.h"
#include "DbLayout.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbLayoutManager, OdRxObject, RXIMPL_CONSTR(OdDbLayoutManager))
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbLayoutManagerReactor, OdRxObject)

namespace {

const wchar_t kModelName[] = L"Model";

struct LayoutEntry {
  OdString name;
  OdDbObjectId id;
  int tabOrder;
  OdDbObjectId block;
};

// The layouts of the drawing in tab order (the model layout first).
std::vector<LayoutEntry> layoutsOf(OdDbDatabase* db) {
  std::vector<LayoutEntry> out;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getLayoutDictionaryId(false).openObject().get());
  if (dict.isNull()) return out;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdDbLayoutPtr layout = OdDbLayout::cast(it->getObject().get());
    if (layout.isNull()) continue;
    out.push_back({it->name(), it->objectId(), layout->getTabOrder(), layout->getBlockTableRecordId()});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const LayoutEntry& a, const LayoutEntry& b) { return a.tabOrder < b.tabOrder; });
  return out;
}

bool isModel(OdDbDatabase* db, const LayoutEntry& e) { return e.block == db->getModelSpaceId(); }

// The first unused "*Paper_SpaceN" block name.
OdString newPaperBlockName(OdDbDatabase* db) {
  OdDbBlockTablePtr table = db->getBlockTable();
  for (int n = 0;; ++n) {
    OdString name = odFormatWide(L"*Paper_Space%d", n);
    if (!table->has(name)) return name;
  }
}

// Tab orders 1, 2, ... for the paper layouts in their present order.
void renumberTabs(OdDbDatabase* db) {
  int order = 1;
  for (const auto& e : layoutsOf(db)) {
    if (isModel(db, e)) continue;
    OdDbLayoutPtr layout = OdDbLayout::cast(e.id.openObject(OdDb::kForWrite).get());
    if (!layout.isNull() && layout->getTabOrder() != order) layout->setTabOrder(order);
    ++order;
  }
}

}  // namespace

bool OdDbLayoutManager::isValidLayoutName(const OdString& name) {
  if (name.isEmpty() || name.getLength() > 255 || name.compareNoCase(kModelName) == 0) return false;
  static const wchar_t bad[] = L"<>/\\\":;?*|,=`";
  for (int i = 0; i < name.getLength(); ++i)
    if (name[i] < 32 || std::wcschr(bad, name[i])) return false;
  return true;
}

void OdDbLayoutManager::addReactor(OdDbLayoutManagerReactor* pReactor) {
  if (!pReactor) return;
  for (const auto& r : m_reactors)
    if (r.get() == pReactor) return;
  m_reactors.emplace_back(pReactor);
}

void OdDbLayoutManager::removeReactor(OdDbLayoutManagerReactor* pReactor) {
  for (auto it = m_reactors.begin(); it != m_reactors.end(); ++it)
    if (it->get() == pReactor) {
      m_reactors.erase(it);
      return;
    }
}

OdResult OdDbLayoutManager::setCurrentLayout(OdDbDatabase* db, const OdString& name) {
  if (!db) return eNoDatabase;
  OdDbObjectId id = findLayoutNamed(db, name);
  return id.isNull() ? eKeyNotFound : setCurrentLayoutId(db, id);
}

OdResult OdDbLayoutManager::setCurrentLayoutId(OdDbDatabase* db, const OdDbObjectId& layoutId) {
  if (!db) return eNoDatabase;
  OdResult res = db->setCurrentLayout(layoutId);
  if (res == eOk) {
    OdDbLayoutPtr layout = OdDbLayout::cast(layoutId.openObject().get());
    OdString name = layout.isNull() ? OdString() : layout->getLayoutName();
    for (const auto& r : reactors()) r->layoutSwitched(name, layoutId);
  }
  return res;
}

OdString OdDbLayoutManager::getActiveLayoutName(OdDbDatabase* db, bool allowModel) {
  if (!db) return OdString();
  if (db->getTILEMODE()) return allowModel ? OdString(kModelName) : OdString();
  OdDbLayoutPtr layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
  return layout.isNull() ? OdString() : layout->getLayoutName();
}

OdDbObjectId OdDbLayoutManager::findLayoutNamed(OdDbDatabase* db, const OdString& name) {
  if (!db || name.isEmpty()) return OdDbObjectId();
  OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getLayoutDictionaryId(false).openObject().get());
  return dict.isNull() ? OdDbObjectId() : dict->getAt(name);
}

bool OdDbLayoutManager::layoutExists(OdDbDatabase* db, const OdString& name) {
  return !findLayoutNamed(db, name).isNull();
}

int OdDbLayoutManager::countLayouts(OdDbDatabase* db) { return db ? int(layoutsOf(db).size()) : 0; }

OdResult OdDbLayoutManager::createLayout(OdDbDatabase* db, const OdString& name, OdDbObjectId* layoutId,
                                         OdDbObjectId* blockTableRecId) {
  if (!db) return eNoDatabase;
  if (!isValidLayoutName(name)) return eInvalidInput;
  if (layoutExists(db, name)) return eDuplicateKey;
  try {
    int tab = 0;
    for (const auto& e : layoutsOf(db)) tab = std::max(tab, e.tabOrder);
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(newPaperBlockName(db));
    OdDbBlockTablePtr table = db->getBlockTable(OdDb::kForWrite);
    OdDbObjectId blockId = table->add(block);
    table->close();
    OdDbLayoutPtr layout = OdDbLayout::createObject();
    layout->setLayoutName(name);
    layout->setTabOrder(tab + 1);
    layout->setBlockTableRecordId(blockId);
    OdDbDictionaryPtr dict = db->getLayoutDictionary(OdDb::kForWrite);
    OdDbObjectId id = dict->setAt(name, layout);
    dict->close();
    layout->close();
    block->setLayoutId(id);
    block->close();
    if (layoutId) *layoutId = id;
    if (blockTableRecId) *blockTableRecId = blockId;
    for (const auto& r : reactors()) r->layoutCreated(name, id);
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbLayoutManager::copyLayout(OdDbDatabase* db, const OdString& copyName, const OdString& newName) {
  if (!db) return eNoDatabase;
  OdDbObjectId sourceId = findLayoutNamed(db, copyName);
  if (sourceId.isNull()) return eKeyNotFound;
  OdDbLayoutPtr source = OdDbLayout::cast(sourceId.openObject().get());
  if (source.isNull()) return eKeyNotFound;
  if (source->getBlockTableRecordId() == db->getModelSpaceId()) return eInvalidInput;
  OdDbObjectId newId, newBlock;
  OdResult res = createLayout(db, newName, &newId, &newBlock);
  if (res != eOk) return res;
  try {
    // The copy takes the source's plot settings; its own name, block and
    // tab stay.
    OdDbLayoutPtr copy = OdDbLayout::cast(newId.openObject(OdDb::kForWrite).get());
    int tab = copy->getTabOrder();
    copy->copyFrom(source.get());
    copy->setLayoutName(newName);
    copy->setBlockTableRecordId(newBlock);
    copy->setTabOrder(tab);
    copy->setActiveViewportId(OdDbObjectId());

    OdDbObjectIdArray ids;
    OdDbBlockTableRecordPtr sourceBlock =
        OdDbBlockTableRecord::cast(source->getBlockTableRecordId().openObject().get());
    if (!sourceBlock.isNull())
      for (OdDbObjectIteratorPtr it = sourceBlock->newIterator(); !it->done(); it->step()) ids.append(it->objectId());
    if (!ids.isEmpty()) {
      OdDbIdMapping map;
      res = db->deepCloneObjects(ids, newBlock, map);
      if (res != eOk) return res;
      OdDbIdPair pair(source->activeViewportId());
      if (!source->activeViewportId().isNull() && map.compute(pair)) copy->setActiveViewportId(pair.value());
    }
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbLayoutManager::deleteLayout(OdDbDatabase* db, const OdString& name) {
  if (!db) return eNoDatabase;
  OdDbObjectId id = findLayoutNamed(db, name);
  if (id.isNull()) return eKeyNotFound;
  std::vector<LayoutEntry> layouts = layoutsOf(db);
  auto self = std::find_if(layouts.begin(), layouts.end(), [&](const LayoutEntry& e) { return e.id == id; });
  if (self == layouts.end()) return eKeyNotFound;
  if (isModel(db, *self)) return eInvalidInput;
  for (const auto& r : reactors()) r->layoutToBeRemoved(self->name, id);
  try {
    // The drawing keeps one paper layout at least.
    std::vector<LayoutEntry> others;
    for (const auto& e : layouts)
      if (!isModel(db, e) && e.id != id) others.push_back(e);
    if (others.empty()) {
      OdString fresh = L"Layout1";
      for (int n = 2; layoutExists(db, fresh); ++n) fresh = odFormatWide(L"Layout%d", n);
      OdDbObjectId freshId, freshBlock;
      OdResult res = createLayout(db, fresh, &freshId, &freshBlock);
      if (res != eOk) return res;
      others.push_back({fresh, freshId, 0, freshBlock});
    }
    // The paper-space block of the deleted layout must not stay the current
    // one: the next tab (or the one before) takes its place.
    if (self->block == db->getPaperSpaceId()) {
      bool inModel = db->getTILEMODE() != 0;
      const LayoutEntry* next = nullptr;
      for (const auto& e : others)
        if (e.tabOrder > self->tabOrder) {
          next = &e;
          break;
        }
      if (!next) next = &others.back();
      OdResult res = db->setCurrentLayout(next->id);
      if (res != eOk) return res;
      if (inModel) db->setTILEMODE(1);
    }
    OdDbDictionaryPtr dict = db->getLayoutDictionary(OdDb::kForWrite);
    dict->remove(id);
    dict->close();
    OdDbObjectPtr layout = id.openObject(OdDb::kForWrite);
    if (!layout.isNull()) {
      layout->erase();
      layout->close();
    }
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(self->block.openObject(OdDb::kForWrite).get());
    if (!block.isNull()) {
      for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
        OdDbObjectPtr ent = it->objectId().openObject(OdDb::kForWrite);
        if (!ent.isNull()) ent->erase();
      }
      block->erase();
    }
    renumberTabs(db);
    for (const auto& r : reactors()) r->layoutRemoved(self->name, id);
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbLayoutManager::renameLayout(OdDbDatabase* db, const OdString& oldName, const OdString& newName) {
  if (!db) return eNoDatabase;
  OdDbObjectId id = findLayoutNamed(db, oldName);
  if (id.isNull()) return eKeyNotFound;
  try {
    OdDbLayoutPtr layout = OdDbLayout::cast(id.openObject(OdDb::kForWrite).get());
    if (layout.isNull()) return eKeyNotFound;
    if (layout->getBlockTableRecordId() == db->getModelSpaceId()) return eInvalidInput;
    if (!isValidLayoutName(newName)) return eInvalidInput;
    OdDbObjectId other = findLayoutNamed(db, newName);
    if (!other.isNull() && other != id) return eDuplicateKey;
    // The layout renames its entry of the layout dictionary too.
    OdResult res = layout->setLayoutName(newName);
    if (res != eOk) return res;
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

// ---- the services' manager

OdDbLayoutManagerPtr OdDbHostAppServices::layoutManager() {
  static OdDbLayoutManagerPtr s_manager;
  if (s_manager.isNull()) s_manager = OdRxObjectImpl<OdDbLayoutManager>::createObject();
  return s_manager;
}
