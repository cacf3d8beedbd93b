#include "DbLayerStateManager.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbImpl.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbViewport.h"
#include "DbXrecord.h"
#include "OdError.h"
#include "RxObjectImpl.h"

ODRX_CONS_DEFINE_MEMBERS(OdDbLayerStateManager, OdRxObject, RXIMPL_CONSTR(OdDbLayerStateManager))

namespace {

const wchar_t* const kStatesKey = L"ACAD_LAYERSTATES";

// Flag bits of one layer's entry.
enum EntryFlags : OdInt32 {
  kEntryOff = 1,
  kEntryFrozen = 2,
  kEntryLocked = 4,
  kEntryPlottable = 8,
  kEntryNewVpFrozen = 16,
  kEntryVpFrozen = 32
};

// One layer's saved settings, as an entry of a record or of a file.
struct LayerEntry {
  OdDbObjectId layerId;
  OdString layerName;  // files name layers; records refer to them
  OdInt32 flags = kEntryPlottable;
  OdCmColor color;
  bool hasTrueColor = false;
  OdString colorKey;
  OdInt32 lineWeight = OdDb::kLnWtByLwDefault;
  OdDbObjectId linetypeId;
  OdString linetypeName;
  OdDbObjectId plotStyleId;
  OdString plotStyleName;
  OdUInt32 transparency = 0;
};

// A whole state: the record's head groups and its entries.
struct StateData {
  OdUInt32 mask = 0;
  OdString description;
  OdString currentLayer;
  OdDbObjectId viewportId;
  std::vector<LayerEntry> entries;
};

OdString recordName(const OdDbObjectId& id) {
  OdDbSymbolTableRecordPtr r = OdDbSymbolTableRecord::cast(id.isNull() ? nullptr : id.openObject().get());
  return r.isNull() ? OdString() : r->getName();
}

LayerEntry entryOfLayer(const OdDbLayerTableRecord* layer, const OdDbObjectId& viewportId) {
  LayerEntry e;
  e.layerId = layer->objectId();
  e.layerName = layer->getName();
  e.flags = (layer->isOff() ? kEntryOff : 0) | (layer->isFrozen() ? kEntryFrozen : 0) |
            (layer->isLocked() ? kEntryLocked : 0) | (layer->isPlottable() ? kEntryPlottable : 0) |
            (layer->VPDFLT() ? kEntryNewVpFrozen : 0);
  if (!viewportId.isNull()) {
    OdDbViewportPtr vp = OdDbViewport::cast(viewportId.openObject().get());
    if (!vp.isNull() && vp->isLayerFrozenInViewport(e.layerId)) e.flags |= kEntryVpFrozen;
  }
  e.color = layer->color();
  e.hasTrueColor = e.color.isByColor();
  if (e.color.hasBookName()) e.colorKey = e.color.getDictionaryKey();
  e.lineWeight = OdInt32(layer->lineWeight());
  e.linetypeId = layer->linetypeObjectId();
  e.linetypeName = recordName(e.linetypeId);
  e.plotStyleId = layer->plotStyleNameId();
  e.plotStyleName = layer->plotStyleName();
  e.transparency = layer->transparency().serializeOut();
  return e;
}

// ---- records <-> state data

StateData readRecord(const OdDbXrecord* rec) {
  StateData d;
  LayerEntry* cur = nullptr;
  for (const OdDbDxfItem& it : rec->items()) {
    if (it.code == 330) {
      d.entries.emplace_back();
      cur = &d.entries.back();
      cur->layerId = it.id;
      cur->layerName = recordName(it.id);
      continue;
    }
    if (!cur) {
      switch (it.code) {
        case 91: d.mask = OdUInt32(it.i); break;
        case 301: d.description = it.s; break;
        case 302: d.currentLayer = it.s; break;
        case 340: d.viewportId = it.id; break;
        default: break;
      }
      continue;
    }
    switch (it.code) {
      case 90: cur->flags = OdInt32(it.i); break;
      case 62: cur->color.setColorIndex(OdInt16(it.i)); break;
      case 92:
        cur->color.setRGB(OdUInt8((it.i >> 16) & 0xFF), OdUInt8((it.i >> 8) & 0xFF), OdUInt8(it.i & 0xFF));
        cur->hasTrueColor = true;
        break;
      case 300: cur->colorKey = it.s; break;
      case 370: cur->lineWeight = OdInt32(it.i); break;
      case 331:
        cur->linetypeId = it.id;
        cur->linetypeName = recordName(it.id);
        break;
      case 390: cur->plotStyleId = it.id; break;
      case 1: cur->plotStyleName = it.s; break;
      case 440: cur->transparency = OdUInt32(it.i); break;
      default: break;
    }
  }
  for (auto& e : d.entries)
    if (!e.colorKey.isEmpty()) e.color.setNamesFromDictionaryKey(e.colorKey);
  return d;
}

OdDbDxfItemArray recordItems(const StateData& d) {
  OdDbDxfItemArray out;
  out.push_back(OdDbDxfItem::integer(91, OdInt64(OdInt32(d.mask))));
  out.push_back(OdDbDxfItem::str(301, d.description));
  out.push_back(OdDbDxfItem::str(302, d.currentLayer));
  if (!d.viewportId.isNull()) out.push_back(OdDbDxfItem::objectId(340, d.viewportId));
  for (const auto& e : d.entries) {
    out.push_back(OdDbDxfItem::objectId(330, e.layerId));
    out.push_back(OdDbDxfItem::integer(90, e.flags));
    out.push_back(OdDbDxfItem::integer(62, e.color.colorIndex()));
    if (e.hasTrueColor)
      out.push_back(OdDbDxfItem::integer(92, (OdInt64(e.color.red()) << 16) | (e.color.green() << 8) | e.color.blue()));
    if (!e.colorKey.isEmpty()) out.push_back(OdDbDxfItem::str(300, e.colorKey));
    out.push_back(OdDbDxfItem::integer(370, e.lineWeight));
    if (!e.linetypeId.isNull()) out.push_back(OdDbDxfItem::objectId(331, e.linetypeId));
    if (!e.plotStyleId.isNull())
      out.push_back(OdDbDxfItem::objectId(390, e.plotStyleId));
    else
      out.push_back(OdDbDxfItem::str(1, OdString(L"Color_") + OdString(std::to_wstring(std::abs(e.color.colorIndex())))));
    out.push_back(OdDbDxfItem::integer(440, OdInt64(OdInt32(e.transparency))));
  }
  return out;
}

int entryIndex(const StateData& d, const OdDbObjectId& layerId) {
  for (size_t i = 0; i < d.entries.size(); ++i)
    if (d.entries[i].layerId == layerId) return int(i);
  return -1;
}

bool isXrefName(const OdString& name) { return name.find(L'|') >= 0; }

// ---- the layer-state file
//
// A text file of DXF-like pairs (a group code line, then a value line),
// UTF-8:
//   0 LAYERSTATEDICTIONARY
//   0 LAYERSTATE, 1 name, 91 mask, 301 description, 302 current layer
//   per layer: 8 name, 90 flags, 62 colour index, [92 true colour],
//              [300 colour-book key], 370 lineweight, 6 linetype name,
//              2 plot style name, 440 transparency
//   0 EOF

std::wstring oneLine(const OdString& s) {
  std::wstring t = s.str();
  for (auto& c : t)
    if (c == L'\n' || c == L'\r') c = L' ';
  return t;
}

void putPair(std::ostringstream& out, int code, const std::wstring& value) {
  out << code << "\n" << odToUtf8(value) << "\n";
}

bool parseInt(const std::wstring& text, long long& out) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    out = std::stoll(text, &used, 10);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

std::wstring trimmed(const std::string& line) {
  std::wstring t = odFromUtf8(line);
  while (!t.empty() && (t.back() == L'\r' || t.back() == L' ' || t.back() == L'\t')) t.pop_back();
  size_t b = 0;
  while (b < t.size() && (t[b] == L' ' || t[b] == L'\t')) ++b;
  return t.substr(b);
}

// Reads a layer-state file; false when it is not one.
bool parseStateFile(const std::string& content, OdString& name, StateData& d) {
  std::istringstream in(content);
  std::vector<std::pair<int, std::wstring>> pairs;
  std::string codeLine, valueLine;
  while (std::getline(in, codeLine)) {
    if (!std::getline(in, valueLine)) return false;
    long long code = 0;
    if (!parseInt(trimmed(codeLine), code) || code < -1 || code > 1071) return false;
    std::wstring v = odFromUtf8(valueLine);
    if (!v.empty() && v.back() == L'\r') v.pop_back();
    pairs.emplace_back(int(code), v);
  }
  size_t i = 0;
  if (pairs.size() < 3 || pairs[0].first != 0 || pairs[0].second != L"LAYERSTATEDICTIONARY") return false;
  ++i;
  if (pairs[i].first != 0 || pairs[i].second != L"LAYERSTATE") return false;
  ++i;
  LayerEntry* cur = nullptr;
  bool ended = false;
  for (; i < pairs.size(); ++i) {
    int code = pairs[i].first;
    const std::wstring& v = pairs[i].second;
    long long n = 0;
    bool numeric = parseInt(trimmed(odToUtf8(v)), n);
    if (code == 0) {
      // One state per file: anything after its end is ignored.
      ended = true;
      break;
    }
    if (code == 8) {
      if (v.empty()) return false;
      d.entries.emplace_back();
      cur = &d.entries.back();
      cur->layerName = v;
      continue;
    }
    if (!cur) {
      switch (code) {
        case 1: name = v; break;
        case 91: if (!numeric) return false; d.mask = OdUInt32(n); break;
        case 301: d.description = v; break;
        case 302: d.currentLayer = v; break;
        default: break;
      }
      continue;
    }
    switch (code) {
      case 90: if (!numeric) return false; cur->flags = OdInt32(n); break;
      case 62:
        if (!numeric || n < -256 || n > 257) return false;
        cur->color.setColorIndex(OdInt16(n));
        break;
      case 92:
        if (!numeric) return false;
        cur->color.setRGB(OdUInt8((n >> 16) & 0xFF), OdUInt8((n >> 8) & 0xFF), OdUInt8(n & 0xFF));
        cur->hasTrueColor = true;
        break;
      case 300: cur->colorKey = v; break;
      case 370: if (!numeric) return false; cur->lineWeight = OdInt32(n); break;
      case 6: cur->linetypeName = v; break;
      case 2: cur->plotStyleName = v; break;
      case 440: if (!numeric) return false; cur->transparency = OdUInt32(n); break;
      default: break;
    }
  }
  if (!ended || name.isEmpty()) return false;
  for (auto& e : d.entries)
    if (!e.colorKey.isEmpty()) e.color.setNamesFromDictionaryKey(e.colorKey);
  return true;
}

}  // namespace

// ---- the database's manager

OdDbLayerStateManager* OdDbDatabase::getLayerStateManager() const {
  OdDbLayerStateManager::rxInit();
  if (m_pImpl->layerStates.isNull()) {
    OdDbLayerStateManagerPtr m = OdDbLayerStateManager::createObject();
    m->m_db = const_cast<OdDbDatabase*>(this);
    m_pImpl->layerStates = m;
  }
  return static_cast<OdDbLayerStateManager*>(m_pImpl->layerStates.get());
}

// ---- the dictionary and its records

namespace {

OdDbXrecordPtr openState(OdDbLayerStateManager* m, const OdString& name, OdDb::OpenMode mode) {
  OdDbObjectId dictId = m->layerStatesDictionaryId(false);
  if (dictId.isNull() || name.isEmpty()) return OdDbXrecordPtr();
  OdDbDictionaryPtr dict = OdDbDictionary::cast(dictId.openObject().get());
  if (dict.isNull()) return OdDbXrecordPtr();
  OdDbObjectId id = dict->getAt(name);
  if (id.isNull()) return OdDbXrecordPtr();
  return OdDbXrecord::cast(id.openObject(mode).get());
}

void writeState(OdDbXrecord* rec, const StateData& d) { rec->setItems(recordItems(d)); }

}  // namespace

OdDbObjectId OdDbLayerStateManager::layerStatesDictionaryId(bool createIfNotPresent) {
  if (!m_db) return OdDbObjectId();
  OdDbObjectPtr table = m_db->getLayerTableId().openObject(OdDb::kForRead);
  if (table.isNull()) return OdDbObjectId();
  OdDbObjectId extId = table->extensionDictionary();
  if (extId.isNull() || extId.isErased()) {
    if (!createIfNotPresent) return OdDbObjectId();
    if (table->upgradeOpen() != eOk) return OdDbObjectId();
    table->createExtensionDictionary();
    extId = table->extensionDictionary();
  }
  OdDbDictionaryPtr ext = OdDbDictionary::cast(extId.openObject(OdDb::kForRead).get());
  if (ext.isNull()) return OdDbObjectId();
  OdDbObjectId id = ext->getAt(kStatesKey);
  if (id.isNull() && createIfNotPresent) {
    if (ext->upgradeOpen() != eOk) return OdDbObjectId();
    OdDbDictionaryPtr dict = OdDbDictionary::createObject();
    id = ext->setAt(kStatesKey, dict.get());
  }
  return id;
}

bool OdDbLayerStateManager::hasLayerState(const OdString& name) { return !openState(this, name, OdDb::kForRead).isNull(); }

OdResult OdDbLayerStateManager::saveLayerState(const OdString& name, OdUInt32 mask, const OdDbObjectId& viewportId) {
  if (!m_db) return eNoDatabase;
  if (name.isEmpty()) return eInvalidInput;
  if (hasLayerState(name)) return eDuplicateKey;
  if (!viewportId.isNull() && (!viewportId.isValid() || viewportId.database() != m_db)) return eInvalidInput;
  StateData d;
  d.mask = mask & ~OdUInt32(kLastRestored);
  d.viewportId = viewportId;
  d.currentLayer = recordName(m_db->getCLAYER());
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_db->getLayerTableId().openObject().get());
  if (table.isNull()) return eMissingSymbolTable;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(it->getRecord().get());
    if (!layer.isNull()) d.entries.push_back(entryOfLayer(layer.get(), viewportId));
  }
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(true).openObject(OdDb::kForWrite).get());
  if (dict.isNull()) return eDictionaryNotFound;
  OdDbXrecordPtr rec = OdDbXrecord::createObject();
  writeState(rec.get(), d);
  dict->setAt(name, rec.get());
  return eOk;
}

OdResult OdDbLayerStateManager::restoreLayerState(const OdString& name, const OdDbObjectId& viewportId, int restoreFlags,
                                                  OdUInt32 mask) {
  if (!m_db) return eNoDatabase;
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForRead);
  if (rec.isNull()) return eKeyNotFound;
  StateData d = readRecord(rec.get());
  rec = nullptr;
  const OdUInt32 m = (mask == kStoredMask ? d.mask : (mask & d.mask)) & kAll;
  OdDbViewportPtr vp;
  if (!viewportId.isNull() && (m & kCurrentViewport))
    vp = OdDbViewport::cast(viewportId.openObject(OdDb::kForWrite).get());
  OdDbObjectIdArray inState;
  for (const auto& e : d.entries) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(e.layerId.openObject(OdDb::kForWrite).get());
    if (layer.isNull()) continue;
    inState.append(e.layerId);
    const bool current = e.layerId == m_db->getCLAYER();
    if (m & kOn) layer->setIsOff((e.flags & kEntryOff) != 0);
    // The current layer cannot be frozen.
    if ((m & kFrozen) && !((e.flags & kEntryFrozen) && current)) layer->setIsFrozen((e.flags & kEntryFrozen) != 0);
    if (m & kLocked) layer->setIsLocked((e.flags & kEntryLocked) != 0);
    if (m & kPlot) layer->setIsPlottable((e.flags & kEntryPlottable) != 0);
    if (m & kNewViewport) layer->setVPDFLT((e.flags & kEntryNewVpFrozen) != 0);
    if (m & kColor) layer->setColor(e.color);
    if (m & kLineType) {
      if (!e.linetypeId.isNull() && e.linetypeId.isValid() && !e.linetypeId.isErased() && e.linetypeId.database() == m_db)
        layer->setLinetypeObjectId(e.linetypeId);
    }
    if (m & kLineWeight) layer->setLineWeight(OdDb::LineWeight(e.lineWeight));
    if ((m & kPlotStyle) && !e.plotStyleId.isNull() && e.plotStyleId.isValid() && !e.plotStyleId.isErased())
      layer->setPlotStyleName(e.plotStyleId);
    if (m & kTransparency) {
      OdCmTransparency t;
      t.serializeIn(e.transparency);
      layer->setTransparency(t);
    }
    if (!vp.isNull()) {
      OdDbObjectIdArray one;
      one.append(e.layerId);
      if (e.flags & kEntryVpFrozen)
        vp->freezeLayersInViewport(one);
      else
        vp->thawLayersInViewport(one);
    }
  }
  if (restoreFlags & (kUndefTurnOff | kUndefFreeze)) {
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_db->getLayerTableId().openObject().get());
    for (OdDbSymbolTableIteratorPtr it = table.isNull() ? OdDbSymbolTableIteratorPtr() : table->newIterator();
         !it.isNull() && !it->done(); it->step()) {
      if (inState.contains(it->getRecordId())) continue;
      OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(it->getRecordId().openObject(OdDb::kForWrite).get());
      if (layer.isNull()) continue;
      if (restoreFlags & kUndefTurnOff) layer->setIsOff(true);
      if ((restoreFlags & kUndefFreeze) && it->getRecordId() != m_db->getCLAYER()) layer->setIsFrozen(true);
    }
  }
  // The last-restored mark moves to this state.
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(false).openObject().get());
  for (OdDbDictionaryIteratorPtr it = dict.isNull() ? OdDbDictionaryIteratorPtr() : dict->newIterator();
       !it.isNull() && !it->done(); it->next()) {
    OdDbXrecordPtr r = OdDbXrecord::cast(it->objectId().openObject(OdDb::kForRead).get());
    if (r.isNull()) continue;
    StateData s = readRecord(r.get());
    const bool isThis = it->name().compareNoCase(name.c_str()) == 0;
    const bool marked = (s.mask & kLastRestored) != 0;
    if (isThis == marked) continue;
    if (r->upgradeOpen() != eOk) continue;
    s.mask = isThis ? (s.mask | kLastRestored) : (s.mask & ~OdUInt32(kLastRestored));
    writeState(r.get(), s);
  }
  return eOk;
}

OdResult OdDbLayerStateManager::renameLayerState(const OdString& oldName, const OdString& newName) {
  if (oldName.isEmpty() || newName.isEmpty()) return eInvalidInput;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(false).openObject(OdDb::kForWrite).get());
  if (dict.isNull() || !dict->has(oldName)) return eKeyNotFound;
  // A change of case only is a rename too.
  if (dict->has(newName) && oldName.compareNoCase(newName.c_str()) != 0) return eDuplicateKey;
  return dict->setName(oldName, newName) ? eOk : eInvalidInput;
}

OdResult OdDbLayerStateManager::deleteLayerState(const OdString& name) {
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(false).openObject(OdDb::kForWrite).get());
  if (dict.isNull() || name.isEmpty()) return eKeyNotFound;
  OdDbObjectId id = dict->getAt(name);
  if (id.isNull()) return eKeyNotFound;
  dict->remove(name);
  if (OdDbObjectPtr o = id.openObject(OdDb::kForWrite); !o.isNull()) o->erase();
  return eOk;
}

OdResult OdDbLayerStateManager::getLayerStateNames(OdStringArray& names, bool includeHidden, bool includeXref) {
  names.clear();
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(false).openObject().get());
  if (dict.isNull()) return eOk;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdString n = it->name();
    if (!includeXref && isXrefName(n)) continue;
    if (!includeHidden) {
      OdDbXrecordPtr r = OdDbXrecord::cast(it->objectId().openObject().get());
      if (!r.isNull() && (readRecord(r.get()).mask & kStateIsHidden)) continue;
    }
    names.append(n);
  }
  return eOk;
}

OdResult OdDbLayerStateManager::getLayerStateDescription(const OdString& name, OdString& description) {
  description.empty();
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForRead);
  if (rec.isNull()) return eKeyNotFound;
  description = readRecord(rec.get()).description;
  return eOk;
}

OdResult OdDbLayerStateManager::setLayerStateDescription(const OdString& name, const OdString& description) {
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForWrite);
  if (rec.isNull()) return eKeyNotFound;
  StateData d = readRecord(rec.get());
  d.description = description;
  writeState(rec.get(), d);
  return eOk;
}

OdResult OdDbLayerStateManager::getLayerStateMask(const OdString& name, OdUInt32& mask) {
  mask = 0;
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForRead);
  if (rec.isNull()) return eKeyNotFound;
  mask = readRecord(rec.get()).mask;
  return eOk;
}

OdResult OdDbLayerStateManager::setLayerStateMask(const OdString& name, OdUInt32 mask) {
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForWrite);
  if (rec.isNull()) return eKeyNotFound;
  StateData d = readRecord(rec.get());
  d.mask = mask;
  writeState(rec.get(), d);
  return eOk;
}

OdResult OdDbLayerStateManager::getLayerStateLayers(OdStringArray& layerNames, const OdString& name, bool invert) {
  layerNames.clear();
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForRead);
  if (rec.isNull()) return eKeyNotFound;
  StateData d = readRecord(rec.get());
  if (!invert) {
    for (const auto& e : d.entries)
      if (!e.layerName.isEmpty()) layerNames.append(e.layerName);
    return eOk;
  }
  // The layers of the drawing that the state does not hold.
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_db->getLayerTableId().openObject().get());
  for (OdDbSymbolTableIteratorPtr it = table.isNull() ? OdDbSymbolTableIteratorPtr() : table->newIterator();
       !it.isNull() && !it->done(); it->step())
    if (entryIndex(d, it->getRecordId()) < 0) layerNames.append(recordName(it->getRecordId()));
  return eOk;
}

OdResult OdDbLayerStateManager::addLayerStateLayers(const OdString& name, const OdDbObjectIdArray& layerIds) {
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForWrite);
  if (rec.isNull()) return eKeyNotFound;
  StateData d = readRecord(rec.get());
  for (const auto& id : layerIds) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(id.isNull() ? nullptr : id.openObject().get());
    if (layer.isNull() || id.database() != m_db) continue;
    LayerEntry e = entryOfLayer(layer.get(), d.viewportId);
    int at = entryIndex(d, id);
    if (at >= 0)
      d.entries[size_t(at)] = e;
    else
      d.entries.push_back(e);
  }
  writeState(rec.get(), d);
  return eOk;
}

OdResult OdDbLayerStateManager::removeLayerStateLayers(const OdString& name, const OdStringArray& layerNames) {
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForWrite);
  if (rec.isNull()) return eKeyNotFound;
  StateData d = readRecord(rec.get());
  std::vector<LayerEntry> kept;
  for (const auto& e : d.entries) {
    bool drop = false;
    for (const auto& n : layerNames)
      if (e.layerName.compareNoCase(n.c_str()) == 0) drop = true;
    if (!drop) kept.push_back(e);
  }
  d.entries.swap(kept);
  writeState(rec.get(), d);
  return eOk;
}

OdResult OdDbLayerStateManager::getLastRestoredLayerState(OdString& name, OdDbObjectId* pRecordId) {
  name.empty();
  if (pRecordId) *pRecordId = OdDbObjectId();
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(false).openObject().get());
  if (dict.isNull()) return eKeyNotFound;
  for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdDbXrecordPtr r = OdDbXrecord::cast(it->objectId().openObject().get());
    if (r.isNull() || !(readRecord(r.get()).mask & kLastRestored)) continue;
    name = it->name();
    if (pRecordId) *pRecordId = it->objectId();
    return eOk;
  }
  return eKeyNotFound;
}

OdString OdDbLayerStateManager::getLastRestoredLayerState() {
  OdString name;
  getLastRestoredLayerState(name);
  return name;
}

// ---- files

OdResult OdDbLayerStateManager::exportLayerState(const OdString& name, const OdString& fileName) {
  OdDbXrecordPtr rec = openState(this, name, OdDb::kForRead);
  if (rec.isNull()) return eKeyNotFound;
  if (fileName.isEmpty()) return eNoFileName;
  StateData d = readRecord(rec.get());
  OdString stored;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(false).openObject().get());
  stored = dict.isNull() ? name : dict->nameAt(rec->objectId());
  std::ostringstream out;
  putPair(out, 0, L"LAYERSTATEDICTIONARY");
  putPair(out, 0, L"LAYERSTATE");
  putPair(out, 1, oneLine(stored));
  putPair(out, 91, std::to_wstring(d.mask & ~OdUInt32(kLastRestored)));
  putPair(out, 301, oneLine(d.description));
  putPair(out, 302, oneLine(d.currentLayer));
  for (const auto& e : d.entries) {
    if (e.layerName.isEmpty()) continue;
    putPair(out, 8, oneLine(e.layerName));
    putPair(out, 90, std::to_wstring(e.flags));
    putPair(out, 62, std::to_wstring(e.color.colorIndex()));
    if (e.hasTrueColor)
      putPair(out, 92, std::to_wstring((long(e.color.red()) << 16) | (e.color.green() << 8) | e.color.blue()));
    if (!e.colorKey.isEmpty()) putPair(out, 300, oneLine(e.colorKey));
    putPair(out, 370, std::to_wstring(e.lineWeight));
    putPair(out, 6, oneLine(e.linetypeName.isEmpty() ? OdString(L"Continuous") : e.linetypeName));
    OdString ps = e.plotStyleId.isNull() ? OdString() : recordName(e.plotStyleId);
    if (ps.isEmpty() && !e.plotStyleId.isNull()) {
      OdDbDictionaryPtr psDict = OdDbDictionary::cast(m_db->getPlotStyleNameDictionaryId(false).openObject().get());
      if (!psDict.isNull()) ps = psDict->nameAt(e.plotStyleId);
    }
    putPair(out, 2, oneLine(ps));
    putPair(out, 440, std::to_wstring(e.transparency));
  }
  putPair(out, 0, L"EOF");
  // Written beside the target first, so a failed write leaves an older
  // file whole.
  const std::string target = odToUtf8(fileName.str());
  const std::string temp = target + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return eCantOpenFile;
    f << out.str();
    f.flush();
    if (!f) {
      f.close();
      std::remove(temp.c_str());
      return eFileWriteError;
    }
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    return eFileWriteError;
  }
  return eOk;
}

OdResult OdDbLayerStateManager::importLayerState(const OdString& fileName, OdString& importedName) {
  importedName.empty();
  if (!m_db) return eNoDatabase;
  if (fileName.isEmpty()) return eNoFileName;
  std::ifstream f(odToUtf8(fileName.str()), std::ios::binary);
  if (!f) return eFileNotFound;
  std::stringstream ss;
  ss << f.rdbuf();
  OdString name;
  StateData d;
  if (!parseStateFile(ss.str(), name, d)) return eInvalidDxfSection;
  importedName = name;
  if (hasLayerState(name)) return eDuplicateRecordName;
  d.mask &= ~OdUInt32(kLastRestored);
  OdDbSymbolTablePtr layers = OdDbSymbolTable::cast(m_db->getLayerTableId().openObject(OdDb::kForWrite).get());
  OdDbSymbolTablePtr linetypes = OdDbSymbolTable::cast(m_db->getLinetypeTableId().openObject().get());
  if (layers.isNull()) return eMissingSymbolTable;
  OdDbDictionaryPtr psDict = OdDbDictionary::cast(m_db->getPlotStyleNameDictionaryId(false).openObject().get());
  std::vector<LayerEntry> resolved;
  for (auto& e : d.entries) {
    e.linetypeId = linetypes.isNull() ? OdDbObjectId() : linetypes->getAt(e.linetypeName, false);
    if (e.linetypeId.isNull()) e.linetypeId = m_db->getLinetypeContinuousId();
    e.plotStyleId = (psDict.isNull() || e.plotStyleName.isEmpty()) ? OdDbObjectId() : psDict->getAt(e.plotStyleName);
    e.layerId = layers->getAt(e.layerName, false);
    if (e.layerId.isNull()) {
      // A layer the drawing lacks is made with the saved settings.
      OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
      try {
        layer->setName(e.layerName);
      } catch (const OdError&) {
        continue;
      }
      layer->setColor(e.color);
      layer->setLinetypeObjectId(e.linetypeId);
      layer->setLineWeight(OdDb::LineWeight(e.lineWeight));
      layer->setIsOff((e.flags & kEntryOff) != 0);
      layer->setIsFrozen((e.flags & kEntryFrozen) != 0);
      layer->setIsLocked((e.flags & kEntryLocked) != 0);
      layer->setIsPlottable((e.flags & kEntryPlottable) != 0);
      OdCmTransparency t;
      t.serializeIn(e.transparency);
      layer->setTransparency(t);
      try {
        e.layerId = layers->add(layer);
      } catch (const OdError&) {
        continue;
      }
    }
    e.flags &= ~OdInt32(kEntryVpFrozen);
    resolved.push_back(e);
  }
  d.entries.swap(resolved);
  OdDbDictionaryPtr dict = OdDbDictionary::cast(layerStatesDictionaryId(true).openObject(OdDb::kForWrite).get());
  if (dict.isNull()) return eDictionaryNotFound;
  OdDbXrecordPtr rec = OdDbXrecord::createObject();
  writeState(rec.get(), d);
  dict->setAt(name, rec.get());
  return eOk;
}

OdResult OdDbLayerStateManager::importLayerState(const OdString& fileName) {
  OdString name;
  return importLayerState(fileName, name);
}
