#include "LayerStates.h"

#include <map>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbXrecord.h"
#include "DraftworkLisp.h"
#include "HxApDocManager.h"
#include "hxed.h"

namespace {

const wchar_t* const kDictName = L"ACAD_LAYERSTATES";

// Group codes of a layer-state record: the mask (91), then per layer its
// name (8), flags (90: 1 off, 2 frozen, 4 locked, 8 not plottable), colour
// (62), lineweight (370), linetype name (6) and transparency (440).
std::map<const OdDbDatabase*, OdString>& lastRestored() {
  static std::map<const OdDbDatabase*, OdString> s_last;
  return s_last;
}

OdDbDictionaryPtr statesDictionary(OdDbDatabase* db, OdDb::OpenMode mode, bool create) {
  if (!db) return OdDbDictionaryPtr();
  OdDbObjectPtr table = db->getLayerTableId().openObject(create ? OdDb::kForWrite : OdDb::kForRead);
  if (table.isNull()) return OdDbDictionaryPtr();
  if (table->extensionDictionary().isNull()) {
    if (!create) return OdDbDictionaryPtr();
    table->createExtensionDictionary();
  }
  OdDbDictionaryPtr ext = OdDbDictionary::cast(table->extensionDictionary().openObject(create ? OdDb::kForWrite : OdDb::kForRead).get());
  if (ext.isNull()) return OdDbDictionaryPtr();
  OdDbObjectId id = ext->getAt(kDictName);
  if (id.isNull()) {
    if (!create) return OdDbDictionaryPtr();
    OdDbDictionaryPtr dict = OdDbDictionary::createObject();
    ext->setAt(kDictName, dict.get());
    dict.release();
    id = ext->getAt(kDictName);
  }
  return OdDbDictionary::cast(id.openObject(mode).get());
}

OdDbXrecordPtr stateRecord(OdDbDatabase* db, const OdString& name, OdDb::OpenMode mode) {
  OdDbDictionaryPtr dict = statesDictionary(db, OdDb::kForRead, false);
  if (dict.isNull()) return OdDbXrecordPtr();
  OdDbObjectId id = dict->getAt(name);
  if (id.isNull()) return OdDbXrecordPtr();
  return OdDbXrecord::cast(id.openObject(mode).get());
}

resbuf* append(resbuf*& tail, resbuf* rb) {
  tail->rbnext = rb;
  tail = rb;
  return rb;
}

// One layer's part of a record.
void appendLayer(resbuf*& tail, const OdDbLayerTableRecord* layer) {
  int flags = (layer->isOff() ? 1 : 0) | (layer->isFrozen() ? 2 : 0) | (layer->isLocked() ? 4 : 0) |
              (layer->isPlottable() ? 0 : 8);
  OdString ltName;
  if (OdDbSymbolTableRecordPtr lt = OdDbSymbolTableRecord::cast(layer->linetypeObjectId().openObject().get()); !lt.isNull())
    ltName = lt->getName();
  append(tail, odutBuildList(8, layer->getName().c_str(), 0));
  append(tail, odutBuildList(90, OdInt32(flags), 0));
  append(tail, odutBuildList(62, int(layer->color().colorIndex()), 0));
  append(tail, odutBuildList(370, int(layer->lineWeight()), 0));
  append(tail, odutBuildList(6, ltName.c_str(), 0));
}

}  // namespace

bool hasLayerState(OdDbDatabase* db, const OdString& name) { return !stateRecord(db, name, OdDb::kForRead).isNull(); }

OdResult saveLayerState(OdDbDatabase* db, const OdString& name, int mask, const OdDbObjectId&) {
  if (!db || name.isEmpty()) return eInvalidInput;
  OdDbDictionaryPtr dict = statesDictionary(db, OdDb::kForWrite, true);
  if (dict.isNull()) return eNotOpenForWrite;
  resbuf head{};
  resbuf* tail = &head;
  append(tail, odutBuildList(91, OdInt32(mask), 0));
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbLayerTable::desc());
  if (table.isNull()) return eNullObjectId;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(it->getRecord().get());
    if (!layer.isNull()) appendLayer(tail, layer.get());
  }
  OdDbXrecordPtr rec = OdDbXrecord::createObject();
  rec->setFromRbChain(head.rbnext, db);
  odutRelRb(head.rbnext);
  OdDbObjectId old = dict->getAt(name);
  if (!old.isNull()) {
    OdDbObjectPtr o = old.openObject(OdDb::kForWrite);
    dict->remove(name);
    if (!o.isNull()) o->erase();
  }
  dict->setAt(name, rec.get());
  return eOk;
}

OdResult renameLayerState(OdDbDatabase* db, const OdString& oldName, const OdString& newName) {
  OdDbDictionaryPtr dict = statesDictionary(db, OdDb::kForWrite, false);
  if (dict.isNull() || !dict->has(oldName)) return eKeyNotFound;
  if (dict->has(newName)) return eDuplicateKey;
  if (!dict->setName(oldName, newName)) return eInvalidInput;
  if (lastRestored()[db].compareNoCase(oldName.c_str()) == 0) lastRestored()[db] = newName;
  return eOk;
}

OdResult restoreLayerState(OdDbDatabase* db, const OdString& name) {
  OdDbXrecordPtr rec = stateRecord(db, name, OdDb::kForRead);
  if (rec.isNull()) return eKeyNotFound;
  resbuf* chain = rec->rbChain(db);
  OdDbSymbolTablePtr table = db->getSymbolTable(OdDbLayerTable::desc());
  OdDbLayerTableRecordPtr layer;
  for (resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == 8) {
      layer.release();
      if (!table.isNull() && rb->resval.rstring)
        layer = OdDbLayerTableRecord::cast(table->getAt(rb->resval.rstring, OdDb::kForWrite).get());
      continue;
    }
    if (layer.isNull()) continue;
    if (rb->restype == 90) {
      layer->setIsOff((rb->resval.rlong & 1) != 0);
      layer->setIsFrozen((rb->resval.rlong & 2) != 0);
      layer->setIsLocked((rb->resval.rlong & 4) != 0);
      layer->setIsPlottable((rb->resval.rlong & 8) == 0);
    } else if (rb->restype == 62) {
      OdCmColor c;
      c.setColorIndex(rb->resval.rint);
      layer->setColor(c);
    } else if (rb->restype == 370) {
      layer->setLineWeight(OdDb::LineWeight(rb->resval.rint));
    }
  }
  odutRelRb(chain);
  lastRestored()[db] = name;
  return eOk;
}

OdString lastRestoredLayerState(OdDbDatabase* db) {
  auto it = lastRestored().find(db);
  if (it == lastRestored().end() || !hasLayerState(db, it->second)) return OdString();
  return it->second;
}

OdArray<OdString> layerStateLayers(OdDbDatabase* db, const OdString& name) {
  OdArray<OdString> out;
  OdDbXrecordPtr rec = stateRecord(db, name, OdDb::kForRead);
  if (rec.isNull()) return out;
  resbuf* chain = rec->rbChain(db);
  for (resbuf* rb = chain; rb; rb = rb->rbnext)
    if (rb->restype == 8 && rb->resval.rstring) out.push_back(rb->resval.rstring);
  odutRelRb(chain);
  return out;
}

int layerStateMask(OdDbDatabase* db, const OdString& name) {
  OdDbXrecordPtr rec = stateRecord(db, name, OdDb::kForRead);
  if (rec.isNull()) return 0;
  resbuf* chain = rec->rbChain(db);
  int mask = 0;
  for (resbuf* rb = chain; rb; rb = rb->rbnext)
    if (rb->restype == 91) {
      mask = rb->resval.rlong;
      break;
    }
  odutRelRb(chain);
  return mask;
}

namespace {
OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}
}  // namespace

int saveLayerStateFromLisp(const resbuf* args) {
  const resbuf* name = args;
  const resbuf* mask = name ? name->rbnext : nullptr;
  const resbuf* vp = mask ? mask->rbnext : nullptr;
  if (!name || name->restype != RTSTR || !name->resval.rstring || !*name->resval.rstring || !mask ||
      (mask->restype != RTSHORT && mask->restype != RTNIL) || !vp || (vp->restype != RTENAME && vp->restype != RTNIL)) {
    printLispRequestError();
    return RTNORM;
  }
  OdDbObjectId vpId;
  if (vp->restype == RTENAME && (oddbGetObjectId(vpId, vp->resval.rlname) != eOk || vpId.isNull())) {
    printLispRequestError();
    return RTERROR;
  }
  OdDbDatabase* db = currentDatabase();
  if (hasLayerState(db, name->resval.rstring)) {
    hxedRetNil();
    return RTNORM;
  }
  int m = mask->restype == RTSHORT ? (mask->resval.rint & 0xFF) : 0;
  if (m == 0) m = kLayerStateAllProperties;
  if (saveLayerState(db, name->resval.rstring, m, vpId) == eOk)
    hxedRetT();
  else
    hxedRetNil();
  return RTNORM;
}

int addLayersToLayerStateFromLisp(const resbuf* args) {
  if (!args || args->restype != RTSTR || !args->resval.rstring || !*args->resval.rstring) {
    printLispRequestError();
    return RTNORM;
  }
  OdDbDatabase* db = currentDatabase();
  OdString state = args->resval.rstring;
  OdDbXrecordPtr rec = stateRecord(db, state, OdDb::kForWrite);
  if (rec.isNull()) {
    hxedRetNil();
    return RTNORM;
  }
  // Each further argument is a list: layer name, flags, colour, lineweight,
  // linetype name (the values after the name are optional).
  struct LayerEntry {
    OdString name;
    OdInt32 flags = 0;
    int color = 7;
    int lineweight = -3;
    OdString linetype = L"Continuous";
  };
  OdArray<LayerEntry> entries;
  for (const resbuf* rb = args->rbnext; rb;) {
    if (rb->restype != RTLB) {
      printLispRequestError();
      return RTNORM;
    }
    rb = rb->rbnext;
    LayerEntry e;
    int k = 0;
    for (; rb && rb->restype != RTLE; rb = rb->rbnext, ++k) {
      bool ok = true;
      switch (k) {
        case 0: ok = rb->restype == RTSTR && rb->resval.rstring && *rb->resval.rstring; if (ok) e.name = rb->resval.rstring; break;
        case 1: ok = rb->restype == RTSHORT || rb->restype == RTLONG; if (ok) e.flags = rb->restype == RTSHORT ? rb->resval.rint : rb->resval.rlong; break;
        case 2: ok = rb->restype == RTSHORT; if (ok) e.color = rb->resval.rint; break;
        case 3: ok = rb->restype == RTSHORT; if (ok) e.lineweight = rb->resval.rint; break;
        case 4: ok = rb->restype == RTSTR && rb->resval.rstring; if (ok) e.linetype = rb->resval.rstring; break;
        default: ok = false;
      }
      if (!ok) {
        printLispRequestError();
        return RTNORM;
      }
    }
    if (!rb || k == 0) {
      printLispRequestError();
      return RTNORM;
    }
    rb = rb->rbnext;
    entries.push_back(e);
  }
  // The record without the layers that are given again, then the given
  // layers.
  resbuf* chain = rec->rbChain(db);
  resbuf head{};
  resbuf* tail = &head;
  bool skipping = false;
  for (resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == 8) {
      skipping = false;
      for (const auto& e : entries)
        if (rb->resval.rstring && e.name.compareNoCase(rb->resval.rstring) == 0) skipping = true;
    }
    if (skipping) continue;
    resbuf* copy = odutNewRb(rb->restype);
    odutCopyRb(copy, rb);
    append(tail, copy);
  }
  odutRelRb(chain);
  for (const auto& e : entries) {
    append(tail, odutBuildList(8, e.name.c_str(), 0));
    append(tail, odutBuildList(90, e.flags, 0));
    append(tail, odutBuildList(62, e.color, 0));
    append(tail, odutBuildList(370, e.lineweight, 0));
    append(tail, odutBuildList(6, e.linetype.c_str(), 0));
  }
  rec->setFromRbChain(head.rbnext, db);
  odutRelRb(head.rbnext);
  hxedRetT();
  return RTNORM;
}
