#include "hxmdPurgeEngine.h"

#include <cwctype>
#include <map>

#include "DbBlockTableRecord.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbGroup.h"
#include "DbLSComponents.h"
#include "DbLayerTable.h"
#include "DbMText.h"
#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "DbVisualStyle.h"
#include "HxUiTaskDialog.h"
#include "OdError.h"
#include "hxdbReservedNames.h"
#include "hxed.h"
#include "hxmdTexts.h"
#include "hxut.h"

namespace {

const wchar_t kWildcards[] = L"#@.*?~[]-,`";
// An ordered map decides membership once the query answers this many ids.
const unsigned kMapThreshold = 10000;
// Text lengths of the names the confirmation task dialog shows whole.
const int kShownNameLength = 30;

// The keyword of each kind, in kind order.
const wchar_t* const kKindKeywords[kPurgeKindCount] = {
    L"ZERO",       L"EMPTY",       L"BLOCKS",  L"DIMSTYLES", L"LAYERS",    L"LTYPES",
    L"SHAPES",     L"TEXTSTYLES",  L"MLINESTYLES", L"PLOTSTYLES", L"TABLESTYLES", L"REGAPPS",
    L"MATERIALS",  L"VISUALSTYLES", L"MULTILEADERSTYLES", L"GROUPS"};

// The display name of a kind, loaded by its text id. Each id stands with
// its default text on one line, as the gathering of texts needs.
OdString kindText(int kind) {
  switch (kind) {
    case 0: { ResText t(32401, L"零长度几何对象"); return t.load(); }
    case 1: { ResText t(32402, L"空文字对象"); return t.load(); }
    case 2: { ResText t(32403, L"块"); return t.load(); }
    case 3: { ResText t(32404, L"标注样式"); return t.load(); }
    case 4: { ResText t(32405, L"图层"); return t.load(); }
    case 5: { ResText t(32406, L"线型"); return t.load(); }
    case 6: { ResText t(32407, L"形"); return t.load(); }
    case 7: { ResText t(32408, L"文字样式"); return t.load(); }
    case 8: { ResText t(32409, L"多线样式"); return t.load(); }
    case 9: { ResText t(32410, L"打印样式"); return t.load(); }
    case 10: { ResText t(32411, L"表格样式"); return t.load(); }
    case 11: { ResText t(32412, L"注册应用程序"); return t.load(); }
    case 12: { ResText t(32413, L"材质"); return t.load(); }
    case 13: { ResText t(32414, L"视觉样式"); return t.load(); }
    case 14: { ResText t(32415, L"多重引线样式"); return t.load(); }
    case 15: { ResText t(32416, L"组"); return t.load(); }
  }
  return OdString();
}

bool sameNoCase(const OdString& a, const wchar_t* b) { return a.iCompare(b) == 0; }

// The symbol table of a named kind.
OdDbObjectId tableOf(OdDbDatabase* db, int kind) {
  switch (kind) {
    case kPurgeBlocks: return db->getBlockTableId();
    case kPurgeDimStyles: return db->getDimStyleTableId();
    case kPurgeLayers: return db->getLayerTableId();
    case kPurgeLinetypes: return db->getLinetypeTableId();
    case kPurgeRegApps: return db->getRegAppTableId();
  }
  return OdDbObjectId();
}

bool onLockedLayer(OdDbEntity* entity) {
  OdDbObjectPtr layer = entity->layerId().openObject();
  OdDbLayerTableRecord* record = OdDbLayerTableRecord::cast(layer.get()).get();
  return record && record->isLocked();
}

bool emptyText(OdDbEntity* entity) {
  if (entity->isA() == OdDbText::desc()) {
    OdString text = static_cast<OdDbText*>(entity)->textString();
    return text.trimLeft(L' ').isEmpty();
  }
  if (entity->isA() == OdDbMText::desc()) {
    OdString text = static_cast<OdDbMText*>(entity)->contents();
    for (;;) {
      if (!text.isEmpty() && text.getAt(0) == L' ') {
        text = text.mid(1);
      } else if (text.getLength() >= 2 && text.getAt(0) == L'\\' && text.getAt(1) == L'P') {
        text = text.mid(2);
      } else {
        break;
      }
    }
    return text.isEmpty();
  }
  return false;
}

// Erases one object; false when it cannot be opened for writing.
bool eraseObject(const OdDbObjectId& id) {
  OdDbObjectPtr object;
  if (id.openObject(object, OdDb::kForWrite) != eOk || object.isNull()) return false;
  if (object->erase(true) != eOk) return false;
  return true;
}

// The name as the task dialog shows it: long names keep their first 13
// and last 14 characters.
OdString shownName(const OdString& name) {
  if (name.getLength() <= kShownNameLength) return name;
  return name.left(13) + L"..." + name.right(14);
}

}  // namespace

bool purgeKindKeyword(int kind, OdString& keyword) {
  if (kind < 0 || kind >= kPurgeKindCount) return false;
  keyword = kKindKeywords[kind];
  return true;
}

bool purgeKindDisplayName(int kind, OdString& name) {
  if (kind < 0 || kind >= kPurgeKindCount) return false;
  name = kindText(kind);
  return true;
}

bool purgeHasWildcard(const OdString& pattern) { return pattern.findOneOf(kWildcards) >= 0; }

OdString purgeExactPattern(const OdString& name) {
  OdString quoted;
  for (int i = 0; i < name.getLength(); ++i) {
    wchar_t c = name.getAt(i);
    if (std::wcschr(kWildcards, c)) quoted += L'`';
    quoted += c;
  }
  return quoted;
}

HxadPurgeEngine::HxadPurgeEngine(OdDbDatabase* database, const wchar_t* kindKeyword, const wchar_t* namePattern)
    : m_database(database),
      m_kindKeyword(kindKeyword ? kindKeyword : L""),
      m_pattern(namePattern ? namePattern : L"") {
  m_hasWildcard = purgeHasWildcard(m_pattern);
}

HxadPurgeEngine::~HxadPurgeEngine() { clearLists(); }

void HxadPurgeEngine::clearLists() {
  for (PurgeItem* item : m_purgeable) delete item;
  for (PurgeItem* item : m_notPurgeable) delete item;
  m_purgeable.clear();
  m_notPurgeable.clear();
}

void HxadPurgeEngine::scanBlock(const OdDbObjectId& blockId, bool zeroLength, bool empty, int& zeroFound,
                                int& emptyFound) {
  OdDbObjectPtr object = blockId.openObject();
  OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(object.get()).get();
  if (!block) return;
  for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    if (entity.isNull() || entity->isErased()) continue;
    if (zeroLength) {
      if (OdDbCurve* curve = OdDbCurve::cast(entity.get()).get()) {
        double end = 0, length = 0;
        if (curve->getEndParam(end) == eOk && curve->getDistAtParam(end, length) == eOk && length >= -5e-10 &&
            length <= 5e-10 && !onLockedLayer(entity.get())) {
          m_purgeable.append(new PurgeItem{kPurgeZeroLength, OdString(), entity->objectId()});
          ++zeroFound;
        }
        continue;
      }
    }
    if (empty && emptyText(entity.get()) && !onLockedLayer(entity.get())) {
      m_purgeable.append(new PurgeItem{kPurgeEmptyText, OdString(), entity->objectId()});
      ++emptyFound;
    }
  }
}

void HxadPurgeEngine::collectTable(int kind) {
  OdDbObjectPtr object = tableOf(m_database, kind).openObject();
  OdDbSymbolTable* table = OdDbSymbolTable::cast(object.get()).get();
  if (!table) return;
  if (!m_hasWildcard) {
    OdDbObjectId id;
    if (table->getAt(m_pattern, id, false) == eOk && !id.isNull())
      m_notPurgeable.append(new PurgeItem{kind, m_pattern, id});
    return;
  }
  OdDbObjectId modelSpace = m_database->getModelSpaceId(), paperSpace = m_database->getPaperSpaceId();
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbSymbolTableRecordPtr record = it->getRecord();
    if (record.isNull() || record->isErased()) continue;
    // Records of an attached reference belong to it while it is resolved.
    if (record->isDependent() && record->isResolved()) continue;
    OdString name = record->getName();
    if (hxutWcMatch(name.c_str(), m_pattern.c_str()) != RTNORM) continue;
    if (kind == kPurgeBlocks && (record->objectId() == modelSpace || record->objectId() == paperSpace)) continue;
    m_notPurgeable.append(new PurgeItem{kind, name, record->objectId()});
  }
}

void HxadPurgeEngine::collectTextStyles(int kind) {
  OdDbObjectPtr object = m_database->getTextStyleTableId().openObject();
  OdDbSymbolTable* table = OdDbSymbolTable::cast(object.get()).get();
  if (!table) return;
  if (!m_hasWildcard) {
    OdDbObjectId id;
    if (table->getAt(m_pattern, id, false) != eOk || id.isNull()) return;
    OdDbObjectPtr recordObject = id.openObject();
    OdDbTextStyleTableRecord* record = OdDbTextStyleTableRecord::cast(recordObject.get()).get();
    if (!record) return;
    if (record->isShapeFile() == (kind == kPurgeShapes)) m_notPurgeable.append(new PurgeItem{kind, m_pattern, id});
    return;
  }
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbSymbolTableRecordPtr recordPtr = it->getRecord();
    OdDbTextStyleTableRecord* record = OdDbTextStyleTableRecord::cast(recordPtr.get()).get();
    if (!record || record->isErased() || record->isDependent()) continue;
    OdString name = record->getName();
    if (hxutWcMatch(name.c_str(), m_pattern.c_str()) != RTNORM) continue;
    if (record->isShapeFile()) {
      if (kind == kPurgeShapes) m_notPurgeable.append(new PurgeItem{kind, record->fileName(), record->objectId()});
    } else if (kind == kPurgeTextStyles) {
      m_notPurgeable.append(new PurgeItem{kind, name, record->objectId()});
    }
  }
}

void HxadPurgeEngine::collectDictionary(int kind, const OdDbObjectId& dictionaryId) {
  OdDbObjectPtr object = dictionaryId.openObject();
  OdDbDictionary* dictionary = OdDbDictionary::cast(object.get()).get();
  if (!dictionary) return;
  if (!m_hasWildcard) {
    OdDbObjectId id = dictionary->getAt(m_pattern);
    if (!id.isNull()) m_notPurgeable.append(new PurgeItem{kind, m_pattern, id});
    return;
  }
  for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) {
    OdString name = it->name();
    if (hxutWcMatch(name.c_str(), m_pattern.c_str()) == RTNORM)
      m_notPurgeable.append(new PurgeItem{kind, name, it->objectId()});
  }
}

void HxadPurgeEngine::collectVisualStyles() {
  OdDbObjectId dictionaryId = m_database->getVisualStyleDictionaryId(true);
  if (!m_hasWildcard) {
    collectDictionary(kPurgeVisualStyles, dictionaryId);
    return;
  }
  OdDbObjectPtr object = dictionaryId.openObject();
  OdDbDictionary* dictionary = OdDbDictionary::cast(object.get()).get();
  if (!dictionary) return;
  for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) {
    OdDbObjectPtr entry = it->objectId().openObject();
    OdDbVisualStyle* style = OdDbVisualStyle::cast(entry.get()).get();
    if (!style || style->isInternalUseOnly()) continue;
    OdString name = it->name();
    // Reserved style names are shown in the user's language.
    OdString shown = name;
    for (int reserved = 3; reserved <= 24; ++reserved) {
      const wchar_t* global = hxdbGetReservedString(reserved, false);
      if (global && name == global) {
        shown = hxdbGetReservedString(reserved, true);
        break;
      }
    }
    if (hxutWcMatch(shown.c_str(), m_pattern.c_str()) == RTNORM ||
        hxutWcMatch(name.c_str(), m_pattern.c_str()) == RTNORM)
      m_notPurgeable.append(new PurgeItem{kPurgeVisualStyles, shown, it->objectId()});
  }
}

bool HxadPurgeEngine::collect() {
  clearLists();
  if (!m_database) return false;
  bool all = sameNoCase(m_kindKeyword, L"ALL");
  bool zero = all || sameNoCase(m_kindKeyword, L"ZERO");
  bool empty = all || sameNoCase(m_kindKeyword, L"EMPTY");
  // Geometry of model space and of the current layout only.
  if (zero || empty) {
    int zeroFound = 0, emptyFound = 0;
    // Zero-length items come first, then empty texts.
    if (zero) {
      scanBlock(m_database->getModelSpaceId(), true, false, zeroFound, emptyFound);
      scanBlock(m_database->getPaperSpaceId(), true, false, zeroFound, emptyFound);
    }
    if (empty) {
      scanBlock(m_database->getModelSpaceId(), false, true, zeroFound, emptyFound);
      scanBlock(m_database->getPaperSpaceId(), false, true, zeroFound, emptyFound);
    }
    if (zeroFound > 0) m_zeroLengthFound = true;
    if (emptyFound > 0) m_emptyTextFound = true;
  }
  auto wanted = [&](int kind) {
    // Registered applications only when asked for by name.
    if (kind == kPurgeRegApps) return sameNoCase(m_kindKeyword, L"REGAPPS");
    return all || sameNoCase(m_kindKeyword, kKindKeywords[kind]);
  };
  if (wanted(kPurgeBlocks)) collectTable(kPurgeBlocks);
  if (wanted(kPurgeDimStyles)) collectTable(kPurgeDimStyles);
  if (wanted(kPurgeLayers)) collectTable(kPurgeLayers);
  if (wanted(kPurgeLinetypes)) collectTable(kPurgeLinetypes);
  if (wanted(kPurgeShapes)) collectTextStyles(kPurgeShapes);
  if (wanted(kPurgeTextStyles)) collectTextStyles(kPurgeTextStyles);
  if (wanted(kPurgeMlineStyles)) collectDictionary(kPurgeMlineStyles, m_database->getMLStyleDictionaryId(true));
  if (wanted(kPurgePlotStyles))
    collectDictionary(kPurgePlotStyles, m_database->getPlotStyleNameDictionaryId(true));
  if (wanted(kPurgeTableStyles))
    collectDictionary(kPurgeTableStyles, m_database->getTableStyleDictionaryId(true));
  if (wanted(kPurgeRegApps)) collectTable(kPurgeRegApps);
  if (wanted(kPurgeMaterials)) collectDictionary(kPurgeMaterials, m_database->getMaterialDictionaryId(true));
  if (wanted(kPurgeVisualStyles)) collectVisualStyles();
  if (wanted(kPurgeMleaderStyles))
    collectDictionary(kPurgeMleaderStyles, m_database->getMLeaderStyleDictionaryId(true));
  if (wanted(kPurgeGroups)) collectDictionary(kPurgeGroups, m_database->getGroupDictionaryId(true));

  // One query of the database for every candidate.
  OdDbObjectIdArray ids;
  for (PurgeItem* item : m_notPurgeable) ids.append(item->id);
  if (m_database->purge(ids) != eOk) return false;
  std::map<OdDbObjectId, bool> lookup;
  bool useMap = ids.size() >= kMapThreshold;
  if (useMap)
    for (const OdDbObjectId& id : ids) lookup[id] = true;
  auto unreferenced = [&](const OdDbObjectId& id) { return useMap ? lookup.count(id) > 0 : ids.contains(id); };
  for (int i = int(m_notPurgeable.size()) - 1; i >= 0; --i) {
    PurgeItem* item = m_notPurgeable[unsigned(i)];
    if (!unreferenced(item->id)) continue;
    if (item->kind == kPurgeGroups) {
      OdDbObjectPtr object = item->id.openObject();
      if (object.isNull()) continue;
      OdDbGroup* group = OdDbGroup::cast(object.get()).get();
      if (!group) throw OdError(eNotThatKindOfClass);
      // A group with members stays, whatever refers to it.
      if (group->numEntities() > 0) continue;
    }
    m_purgeable.append(item);
    m_notPurgeable.removeAt(unsigned(i));
  }
  return true;
}

bool HxadPurgeEngine::matches(const PurgeItem& item, const wchar_t* pattern) const {
  if (item.kind == kPurgeZeroLength || item.kind == kPurgeEmptyText) return true;
  if (!pattern) return false;
  OdString p(pattern);
  if (p.iCompare(L"*") == 0) return true;
  if (purgeHasWildcard(p) && hxutWcMatch(item.name.c_str(), pattern) == RTNORM) return true;
  return item.name.iCompare(pattern) == 0;
}

bool HxadPurgeEngine::purgeKind(int kind, const wchar_t* pattern, bool& confirm, bool commandLine,
                                OdDbObjectIdArray& skipped, PurgeReport* report) {
  OdString kindName;
  if (!purgeKindDisplayName(kind, kindName)) return false;
  bool zeroOrEmpty = kind == kPurgeZeroLength || kind == kPurgeEmptyText;
  if (commandLine) {
    OdArray<OdString> purged;
    int skips = 0;
    for (int i = int(m_purgeable.size()) - 1; i >= 0; --i) {
      if (unsigned(i) >= m_purgeable.size()) continue;
      PurgeItem* item = m_purgeable[unsigned(i)];
      if (item->kind != kind || !matches(*item, pattern)) continue;
      if (confirm) {
        KwlText keywords(10001, L"Yes No _Yes No");
        ResText question(32417, L"清理%s \"%s\"? <N>");
        hxedInitGet(0, keywords.load());
        wchar_t answer[132] = {0};
        OdString prompt = odFormatWide(question.load(), kindName.c_str(), item->name.c_str()).c_str();
        int r = hxedGetKword(prompt.c_str(), answer, 132);
        if (r == RTNONE || (r == RTNORM && OdString(answer).iCompare(L"Yes") != 0)) {
          ++skips;
          continue;
        }
        if (r != RTNORM) return false;
      }
      if (eraseObject(item->id)) purged.append(item->name);
      delete item;
      m_purgeable.removeAt(unsigned(i));
    }
    bool hasPurged = !purged.isEmpty();
    if ((hasPurged && (!confirm || zeroOrEmpty)) || (!hasPurged && !zeroOrEmpty && skips == 0)) {
      if (report) {
        PurgeReportEntry* entry = nullptr;
        for (PurgeReportEntry& e : *report)
          if (e.kind == kind) entry = &e;
        if (entry) {
          for (const OdString& n : purged) entry->names.append(n);
        } else {
          PurgeReportEntry added;
          added.kind = kind;
          added.names = purged;
          report->append(added);
        }
      } else if (hasPurged) {
        ResText deleting(32473, L"Deleting %s\"%s\".\n"), deleted(32419, L"已删除 %d 个%s。\n");
        for (const OdString& n : purged) hxutPrintf(deleting.load(), kindName.c_str(), n.c_str());
        hxutPrintf(deleted.load(), int(purged.size()), kindName.c_str());
      } else {
        ResText none(32418, L"\n找不到未参照的%s。\n");
        hxutPrintf(none.load(), kindName.c_str());
      }
    }
    return true;
  }

  int count = 0;
  for (int i = int(m_purgeable.size()) - 1; i >= 0; --i) {
    if (unsigned(i) >= m_purgeable.size()) continue;
    PurgeItem* item = m_purgeable[unsigned(i)];
    if (item->kind != kind || !matches(*item, pattern)) continue;
    if (confirm) {
      ResText title(32428, L"Purge - Confirm Purge"), instruction(32420, L"是否清理 %s %s ?"),
          purgeThis(32429, L"Purge &this item"), purgeAll(32430, L"Purge &All Items"),
          skipThis(32431, L"&Skip This Item");
      CHxUiTaskDialog dialog;
      dialog.SetWindowTitle(title.load());
      OdString text = odFormatWide(instruction.load(), kindName.c_str(), shownName(item->name).c_str()).c_str();
      dialog.SetMainInstruction(text.c_str());
      dialog.AddCommandControl(1, purgeThis.load());
      dialog.AddCommandControl(4, purgeAll.load());
      dialog.AddCommandControl(11, skipThis.load());
      dialog.SetCommonButtons(TDCBF_CANCEL_BUTTON);
      dialog.SetOptions(TDF_USE_COMMAND_LINKS | TDF_ALLOW_DIALOG_CANCELLATION);
      dialog.SetMainIcon(-1);
      INT_PTR answer = dialog.DoModal(CWnd::GetActiveWindow());
      if (answer == IDCANCEL) return false;
      if (answer == 11) {
        skipped.append(item->id);
        continue;
      }
      if (answer == 4) confirm = false;
    }
    eraseObject(item->id);
    ++count;
    if (!zeroOrEmpty) {
      ResText purgedText(32421, L"已清理 %s.\n");
      hxutPrintf(purgedText.load(), item->name.c_str());
    }
    delete item;
    m_purgeable.removeAt(unsigned(i));
  }
  if (zeroOrEmpty && count > 0) {
    ResText purgedCount(32427, L"已清理 %d 个%s。\n");
    hxutPrintf(purgedCount.load(), count, kindName.c_str());
  }
  return true;
}

bool HxadPurgeEngine::purgeByKeyword(const wchar_t* keyword, const wchar_t* pattern, bool& confirm, bool commandLine,
                                     bool zeroAndEmpty, OdDbObjectIdArray& skipped, PurgeReport* report) {
  OdString word(keyword ? keyword : L"");
  bool all = sameNoCase(word, L"ALL");
  if (zeroAndEmpty || sameNoCase(word, L"ZERO")) {
    if (m_zeroLengthFound) {
      // Zero-length geometry is never confirmed.
      bool noConfirm = false;
      purgeKind(kPurgeZeroLength, nullptr, noConfirm, commandLine, skipped, report);
      m_zeroLengthFound = false;
    }
  }
  if (zeroAndEmpty || sameNoCase(word, L"EMPTY")) {
    if (m_emptyTextFound) {
      bool noConfirm = false;
      purgeKind(kPurgeEmptyText, nullptr, noConfirm, commandLine, skipped, report);
      m_emptyTextFound = false;
    }
  }
  for (int kind = kPurgeBlocks; kind < kPurgeKindCount; ++kind) {
    if (!all && !sameNoCase(word, kKindKeywords[kind])) continue;
    if (!purgeKind(kind, pattern, confirm, commandLine, skipped, report)) return false;
  }
  return true;
}

void HxadPurgeEngine::dropItems(const OdDbObjectIdArray& ids) {
  for (int i = int(m_purgeable.size()) - 1; i >= 0; --i) {
    if (!ids.contains(m_purgeable[unsigned(i)]->id)) continue;
    delete m_purgeable[unsigned(i)];
    m_purgeable.removeAt(unsigned(i));
  }
}

int HxadPurgeEngine::purgeOrphanedDgnData() {
  if (!m_database) return 0;
  OdDbObjectId dictionaryId = oddbDgnLSGetComponentsDictionaryId(m_database, false);
  if (dictionaryId.isNull() || dictionaryId.isErased()) return 0;
  OdDbObjectIdArray components, records;
  unsigned entries = 0;
  {
    OdDbObjectPtr object = dictionaryId.openObject();
    OdDbDictionary* dictionary = OdDbDictionary::cast(object.get()).get();
    if (!dictionary) return 0;
    for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) {
      components.append(it->objectId());
      ++entries;
      OdDbObjectPtr entry = it->objectId().openObject();
      if (OdDbLSSymbolComponent* symbol = OdDbLSSymbolComponent::cast(entry.get()).get())
        if (!symbol->blockTableRecord().isNull()) records.append(symbol->blockTableRecord());
    }
  }
  if (components.isEmpty()) return 0;
  {
    OdDbObjectPtr object;
    if (dictionaryId.openObject(object, OdDb::kForWrite) != eOk || object.isNull()) {
      components.clear();
    } else {
      // While the dictionary is erased its ownership is no reference.
      object->erase(true);
      m_database->purge(components);
      m_database->purge(records);
      object->erase(false);
    }
  }
  unsigned purgeableComponents = components.size();
  for (unsigned i = 0; i < components.size(); ++i) {
    OdDbObjectPtr object;
    if (components[i].openObject(object, OdDb::kForWrite) != eOk || object.isNull()) continue;
    if (OdDbLSSymbolComponent* symbol = OdDbLSSymbolComponent::cast(object.get()).get())
      if (records.contains(symbol->blockTableRecord()) && !components.contains(symbol->blockTableRecord()))
        components.append(symbol->blockTableRecord());
    object->erase(true);
  }
  if (purgeableComponents == entries) {
    OdDbObjectPtr object;
    if (dictionaryId.openObject(object, OdDb::kForWrite) == eOk && !object.isNull()) object->erase(true);
  }
  return int(components.size());
}

void HxadPurgeEngine::reportOrphanedDgnData(bool print) {
  int count = purgeOrphanedDgnData();
  if (!print) return;
  if (count >= 1) {
    ResText deleted(32432, L"\nOrphaned %s linetype data have been deleted\n");
    hxutPrintf(deleted.load(), L"DGN");
  } else {
    ResText none(32433, L"\nNo Orphaned data found.\n");
    hxutPrintf(L"%s", none.load());
  }
}

bool purgeAll(OdDbDatabase* database) {
  HxadPurgeEngine engine(database, L"ALL", L"*");
  if (!engine.collect()) return false;
  bool confirm = false;
  OdDbObjectIdArray skipped;
  return engine.purgeByKeyword(L"ALL", L"*", confirm, true, false, skipped, nullptr);
}
