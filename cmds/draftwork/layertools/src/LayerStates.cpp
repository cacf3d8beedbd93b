#include "LayerStates.h"

#include <vector>

#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerStateManager.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbXrecord.h"
#include "ModuleRegistry.h"
#include "HxApDocManager.h"
#include "hxed.h"

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}

bool isNonEmptyText(const resbuf* rb) {
  return rb && rb->restype == RTSTR && rb->resval.rstring && *rb->resval.rstring;
}

// One layer list of LAYERSTATE-ADDLAYERS.
struct LayerEntry {
  OdString name;
  OdInt32 flags = 0;  // as given: bit 8 means not plotted
  int color = 7;
  int lineweight = OdDb::kLnWtByLwDefault;
  OdString linetype = L"Continuous";
};

// Reads the lists after the state name; false on the first one that does
// not parse.
bool parseLayerLists(const resbuf* rb, std::vector<LayerEntry>& out) {
  while (rb) {
    if (rb->restype != RTLB) return false;
    rb = rb->rbnext;
    LayerEntry e;
    int k = 0;
    for (; rb && rb->restype != RTLE; rb = rb->rbnext, ++k) {
      bool ok = true;
      switch (k) {
        case 0: ok = isNonEmptyText(rb); if (ok) e.name = rb->resval.rstring; break;
        case 1:
          ok = rb->restype == RTSHORT || rb->restype == RTLONG || rb->restype == RTNIL;
          if (ok) e.flags = rb->restype == RTSHORT ? rb->resval.rint : rb->restype == RTLONG ? rb->resval.rlong : 0;
          break;
        case 2: ok = rb->restype == RTSHORT && rb->resval.rint >= 0 && rb->resval.rint <= 256; if (ok) e.color = rb->resval.rint; break;
        case 3: ok = rb->restype == RTSHORT || rb->restype == RTNIL; if (ok && rb->restype == RTSHORT) e.lineweight = rb->resval.rint; break;
        case 4: ok = (rb->restype == RTSTR && rb->resval.rstring) || rb->restype == RTNIL; if (ok && rb->restype == RTSTR) e.linetype = rb->resval.rstring; break;
        default: ok = false;
      }
      if (!ok) return false;
    }
    if (!rb || k == 0) return false;
    rb = rb->rbnext;
    out.push_back(e);
  }
  return true;
}

OdDbObjectId linetypeIdOf(OdDbDatabase* db, const OdString& name) {
  OdDbSymbolTablePtr t = OdDbSymbolTable::cast(db->getLinetypeTableId().openObject().get());
  OdDbObjectId id = t.isNull() ? OdDbObjectId() : t->getAt(name, false);
  return id.isNull() ? db->getLinetypeContinuousId() : id;
}

// The layer of an entry, made with the entry's settings when missing.
OdDbObjectId layerOf(OdDbDatabase* db, const LayerEntry& e) {
  OdDbSymbolTablePtr t = OdDbSymbolTable::cast(db->getLayerTableId().openObject(OdDb::kForWrite).get());
  if (t.isNull()) return OdDbObjectId();
  OdDbObjectId id = t->getAt(e.name, false);
  if (!id.isNull()) return id;
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
  try {
    layer->setName(e.name);
    OdCmColor c;
    c.setColorIndex(OdInt16(e.color));
    layer->setColor(c);
    layer->setLinetypeObjectId(linetypeIdOf(db, e.linetype));
    layer->setLineWeight(OdDb::LineWeight(e.lineweight));
    layer->setIsOff((e.flags & 1) != 0);
    layer->setIsFrozen((e.flags & 2) != 0);
    layer->setIsLocked((e.flags & 4) != 0);
    layer->setIsPlottable((e.flags & 8) == 0);
    layer->setVPDFLT((e.flags & 16) != 0);
    return t->add(layer);
  } catch (const OdError&) {
    return OdDbObjectId();
  }
}

// The entry of one layer in the layout of the manager's records.
void appendEntry(OdDbDxfItemArray& items, OdDbDatabase* db, const OdDbObjectId& layerId, const LayerEntry& e) {
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(layerId.openObject().get());
  items.push_back(OdDbDxfItem::objectId(330, layerId));
  // In the record bit 8 means plotted.
  items.push_back(OdDbDxfItem::integer(90, (e.flags & 0x17) | ((e.flags & 8) ? 0 : 8)));
  items.push_back(OdDbDxfItem::integer(62, e.color));
  items.push_back(OdDbDxfItem::integer(370, e.lineweight));
  items.push_back(OdDbDxfItem::objectId(331, linetypeIdOf(db, e.linetype)));
  OdDbObjectId ps = layer.isNull() ? OdDbObjectId() : layer->plotStyleNameId();
  if (!ps.isNull())
    items.push_back(OdDbDxfItem::objectId(390, ps));
  else
    items.push_back(OdDbDxfItem::str(1, OdString(L"Color_") + OdString(std::to_wstring(e.color))));
  OdUInt32 transparency = layer.isNull() ? OdCmTransparency().serializeOut() : layer->transparency().serializeOut();
  items.push_back(OdDbDxfItem::integer(440, OdInt64(OdInt32(transparency))));
}

}  // namespace

OdDbLayerStateManager* layerStateManagerOf(OdDbDatabase* db) { return db ? db->getLayerStateManager() : nullptr; }

int layerStateLastRestoredFromLisp(const resbuf*) {
  OdDbLayerStateManager* m = layerStateManagerOf(currentDatabase());
  OdString name = m ? m->getLastRestoredLayerState() : OdString();
  if (name.isEmpty())
    hxedRetNil();
  else
    hxedRetStr(name.c_str());
  return RTNORM;
}

int saveLayerStateFromLisp(const resbuf* args) {
  const resbuf* name = args;
  const resbuf* mask = name ? name->rbnext : nullptr;
  const resbuf* vp = mask ? mask->rbnext : nullptr;
  if (!isNonEmptyText(name) || !mask || (mask->restype != RTSHORT && mask->restype != RTNIL) || !vp ||
      (vp->restype != RTENAME && vp->restype != RTNIL)) {
    printLispRequestError();
    return RTNORM;
  }
  OdDbObjectId vpId;
  if (vp->restype == RTENAME && (oddbGetObjectId(vpId, vp->resval.rlname) != eOk || vpId.isNull())) {
    printLispRequestError();
    return RTERROR;
  }
  OdDbLayerStateManager* m = layerStateManagerOf(currentDatabase());
  if (!m || m->hasLayerState(name->resval.rstring)) {
    hxedRetNil();
    return RTNORM;
  }
  // Only the eight properties from on/off to lineweight can be asked for;
  // none asked means all.
  OdUInt32 bits = mask->restype == RTSHORT ? OdUInt32(mask->resval.rint & 0xFF) : 0;
  if (bits == 0) bits = OdDbLayerStateManager::kAll;
  if (m->saveLayerState(name->resval.rstring, bits, vpId) == eOk)
    hxedRetT();
  else
    hxedRetNil();
  return RTNORM;
}

int renameLayerStateFromLisp(const resbuf* args) {
  const resbuf* from = args;
  const resbuf* to = from ? from->rbnext : nullptr;
  if (!isNonEmptyText(from) || !isNonEmptyText(to)) {
    printLispRequestError();
    return RTNORM;
  }
  OdString newName = to->resval.rstring;
  // A name with a blank at either end is no layer-state name: nothing is
  // renamed, and the answer says so.
  if (newName[0] == L' ' || newName[newName.getLength() - 1] == L' ') {
    hxedRetNil();
    return RTNORM;
  }
  OdDbLayerStateManager* m = layerStateManagerOf(currentDatabase());
  if (!m || !m->hasLayerState(from->resval.rstring) || m->hasLayerState(newName) ||
      m->renameLayerState(from->resval.rstring, newName) != eOk) {
    hxedRetNil();
    return RTNORM;
  }
  hxedRetT();
  return RTNORM;
}

int addLayersToLayerStateFromLisp(const resbuf* args) {
  if (!isNonEmptyText(args)) {
    printLispRequestError();
    return RTNORM;
  }
  OdDbDatabase* db = currentDatabase();
  OdDbLayerStateManager* m = layerStateManagerOf(db);
  const OdString state = args->resval.rstring;
  if (!m || !m->hasLayerState(state)) {
    hxedRetNil();
    return RTNORM;
  }
  std::vector<LayerEntry> entries;
  if (!parseLayerLists(args->rbnext, entries)) {
    printLispRequestError();
    return RTNORM;
  }
  std::vector<OdDbObjectId> ids;
  for (const auto& e : entries) ids.push_back(layerOf(db, e));

  OdDbDictionaryPtr dict = OdDbDictionary::cast(m->layerStatesDictionaryId(false).openObject().get());
  OdDbXrecordPtr rec = dict.isNull() ? OdDbXrecordPtr() : OdDbXrecord::cast(dict->getAt(state, OdDb::kForWrite).get());
  if (rec.isNull()) {
    hxedRetNil();
    return RTNORM;
  }
  // The record without the entries of the layers given again, then the
  // given layers' entries at the end.
  OdDbDxfItemArray kept;
  bool skipping = false;
  for (const OdDbDxfItem& it : rec->items()) {
    if (it.code == 330) {
      skipping = false;
      for (const auto& id : ids)
        if (!id.isNull() && id == it.id) skipping = true;
    }
    if (!skipping) kept.push_back(it);
  }
  for (size_t i = 0; i < entries.size(); ++i)
    if (!ids[i].isNull()) appendEntry(kept, db, ids[i], entries[i]);
  rec->setItems(kept);
  hxedRetT();
  return RTNORM;
}
