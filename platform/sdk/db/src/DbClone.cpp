// Copying objects within and between databases: deep clones, copies into
// other drawings with the records they refer to, whole-drawing copies and
// block insertion.
#include <functional>
#include <unordered_set>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbIdMapping.h"
#include "DbImpl.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
#include "DbRegAppTable.h"
#include "DbMemoryFiler.h"
#include "GeMatrix3d.h"

namespace {

class Cloner {
 public:
  Cloner(OdDbDatabase* dest, OdDbIdMapping& map, OdDb::DuplicateRecordCloning drc)
      : m_dest(dest), m_map(map), m_drc(drc) {
    m_map.setDestDb(dest);
  }

  // Copies one object into the owner; gives the copy's id.
  OdDbObjectId cloneInto(OdDbObject* src, const OdDbObjectId& ownerId, bool primary);
  // Maps what the copies refer to in the source database, then rewrites
  // their references.
  void translate();

 private:
  OdDbDatabase* m_dest;
  OdDbIdMapping& m_map;
  OdDb::DuplicateRecordCloning m_drc;
  std::vector<OdDbObjectId> m_clones;  // copies made, in order
  OdDbObjectId mapForeign(const OdDbObjectId& id);
  OdDbObjectId cloneRecord(OdDbSymbolTableRecord* rec);
  void cloneExtensionDictionary(OdDbObject* src, OdDbObject* copy);
};

OdDbObjectId Cloner::cloneInto(OdDbObject* src, const OdDbObjectId& ownerId, bool primary) {
  OdDbIdPair existing(src->objectId());
  if (m_map.compute(existing) && !existing.value().isNull()) return existing.value();
  OdDbObjectPtr copy = OdDbObject::cast(src->clone().get());
  if (copy.isNull()) return OdDbObjectId();
  OdDbObject* owner = oddbRawObject(ownerId);
  OdDbObjectId id;
  if (owner && owner->isKindOf(OdDbBlockTableRecord::desc()) && copy->isKindOf(OdDbEntity::desc())) {
    OdDbInternalWrite w(owner);
    id = static_cast<OdDbBlockTableRecord*>(owner)->appendOdDbEntity(static_cast<OdDbEntity*>(copy.get()));
  } else if (owner && owner->isKindOf(OdDbDictionary::desc())) {
    OdString key;
    OdDbObject* srcOwner = oddbRawObject(src->ownerId());
    if (srcOwner) key = oddbDictionaryNameAt(srcOwner, src->objectId());
    if (key.isEmpty()) key = L"*A";
    OdDbDictionary* d = static_cast<OdDbDictionary*>(owner);
    OdString unique = key;
    for (int n = 1; d->has(unique); ++n) unique = key + odFormatWide(L"%d", n);
    OdDbInternalWrite w(owner);
    id = d->setAt(unique, copy);
  } else {
    id = m_dest->addOdDbObject(copy, ownerId);
  }
  m_map.assign(OdDbIdPair(src->objectId(), id, true, primary));
  m_clones.push_back(id);
  // Sub-entities (attributes, vertices) were copied with their owner.
  if (auto* so = dynamic_cast<OdDbComplexEntitySupport*>(src)) {
    auto* co = dynamic_cast<OdDbComplexEntitySupport*>(copy.get());
    if (co) {
      OdDbObjectIdArray a, b;
      so->subEntityIds(a);
      co->subEntityIds(b);
      for (unsigned i = 0; i < a.size() && i < b.size(); ++i) {
        m_map.assign(OdDbIdPair(a[i], b[i], true, false));
        m_clones.push_back(b[i]);
      }
    }
  }
  cloneExtensionDictionary(src, copy);
  return id;
}

void Cloner::cloneExtensionDictionary(OdDbObject* src, OdDbObject* copy) {
  OdDbObject* ext = oddbRawObject(src->extensionDictionary());
  if (!ext || src->extensionDictionary().isErased()) return;
  OdDbInternalWrite w(copy);
  copy->createExtensionDictionary();
  OdDbDictionary* srcDict = static_cast<OdDbDictionary*>(ext);
  m_map.assign(OdDbIdPair(src->extensionDictionary(), copy->extensionDictionary(), true, false));
  for (OdDbDictionaryIteratorPtr it = srcDict->newIterator(); !it->done(); it->next()) {
    OdDbObject* entry = oddbRawObject(it->objectId());
    if (entry) cloneInto(entry, copy->extensionDictionary(), false);
  }
}

// Name prefix of the records a reference's content brings ("ref|name").
OdString& xrefClonePrefix() {
  static OdString prefix;
  return prefix;
}

// Records every drawing has keep their names in a reference's content.
bool keepsNameInXref(const OdDbSymbolTableRecord* rec) {
  const OdString n = rec->getName();
  if (rec->isKindOf(OdDbLayerTableRecord::desc())) return n == L"0";
  if (rec->isKindOf(OdDbLinetypeTableRecord::desc()))
    return n.compareNoCase(L"CONTINUOUS") == 0 || n.compareNoCase(L"BYLAYER") == 0 || n.compareNoCase(L"BYBLOCK") == 0;
  if (rec->isKindOf(OdDbBlockTableRecord::desc())) return static_cast<const OdDbBlockTableRecord*>(rec)->isLayout();
  if (rec->isKindOf(OdDbRegAppTableRecord::desc())) return true;
  return false;
}

OdDbObjectId Cloner::cloneRecord(OdDbSymbolTableRecord* rec) {
  OdDbDatabase* src = rec->database();
  OdDbObjectId destTable = m_dest->getSymbolTableId(rec->isA());
  OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(destTable);
  if (!table) return OdDbObjectId();
  OdString name = rec->getName();
  if (m_drc == OdDb::kDrcXrefMangleName && !xrefClonePrefix().isEmpty() && !keepsNameInXref(rec)) {
    // A reference's records are its own: "ref|name", reused on reload.
    name = xrefClonePrefix() + L"|" + name;
    OdDbObjectId prior = table->getAt(name, false);
    if (!prior.isNull() && !rec->isKindOf(OdDbBlockTableRecord::desc())) {
      OdDbObjectPtr target = prior.openObject(OdDb::kForWrite);
      if (!target.isNull()) {
        target->copyFrom(rec);
        OdDbSymbolTableRecord* t = static_cast<OdDbSymbolTableRecord*>(target.get());
        t->setFlags(OdInt16(t->flags() | 16 | 32));
        t->setName(name);
      }
      m_map.assign(OdDbIdPair(rec->objectId(), prior, false));
      return prior;
    }
  }
  OdDbObjectId existing = table->getAt(name, false);
  // Records every drawing has (layer 0, the standard linetypes, layouts,
  // applications) are the host's own in a reference's content too.
  bool sharedInXref = m_drc == OdDb::kDrcXrefMangleName && keepsNameInXref(rec);
  if (!existing.isNull() && (m_drc == OdDb::kDrcIgnore || m_drc == OdDb::kDrcNotApplicable || sharedInXref ||
                             rec->isKindOf(OdDbBlockTableRecord::desc()))) {
    bool isLayoutBlock = rec->isKindOf(OdDbBlockTableRecord::desc()) &&
                         static_cast<OdDbBlockTableRecord*>(rec)->isLayout();
    if (!rec->isKindOf(OdDbBlockTableRecord::desc()) || isLayoutBlock || m_drc != OdDb::kDrcReplace) {
      m_map.assign(OdDbIdPair(rec->objectId(), existing, false));
      return existing;
    }
  }
  if (!existing.isNull() && (m_drc == OdDb::kDrcMangleName || m_drc == OdDb::kDrcXrefMangleName)) {
    OdString base = name;
    for (int n = 0; table->has(name); ++n) name = base + odFormatWide(L"$%d$", n);
  }
  OdDbSymbolTableRecordPtr copy = OdDbSymbolTableRecord::cast(rec->clone().get());
  if (copy.isNull()) return OdDbObjectId();
  if (!existing.isNull() && m_drc == OdDb::kDrcReplace && !rec->isKindOf(OdDbBlockTableRecord::desc())) {
    // The destination record takes the source's values.
    OdDbObjectPtr target = existing.openObject(OdDb::kForWrite);
    if (!target.isNull()) {
      target->copyFrom(rec);
      m_map.assign(OdDbIdPair(rec->objectId(), existing, true));
      m_clones.push_back(existing);
      return existing;
    }
  }
  if (name.find(L'|') > 0) copy->setFlags(OdInt16(copy->flags() | 16 | 32));  // dependent, resolved
  copy->setName(name);
  OdDbObjectId id;
  {
    OdDbInternalWrite w(table);
    id = table->add(copy);
  }
  m_map.assign(OdDbIdPair(rec->objectId(), id, true));
  m_clones.push_back(id);
  // A layer names its linetype in its data: the linetype comes along first,
  // so that the copy finds it (a reference's under its own name).
  if (auto* layer = OdDbLayerTableRecord::cast(rec).get()) {
    OdDbObjectId lt = layer->linetypeObjectId();
    OdDbObjectId mapped = (lt.isNull() || lt.database() == m_dest) ? lt : mapForeign(lt);
    if (!mapped.isNull())
      if (auto* copyLayer = oddbRaw<OdDbLayerTableRecord>(id)) {
        OdDbInternalWrite w(copyLayer);
        copyLayer->setLinetypeObjectId(mapped);
      }
  }
  if (rec->isKindOf(OdDbBlockTableRecord::desc())) {
    OdDbBlockTableRecord* sb = static_cast<OdDbBlockTableRecord*>(rec);
    OdDbObjectIdArray ents;
    sb->getEntityIds(ents);
    for (const auto& e : ents) {
      OdDbObject* o = oddbRawObject(e);
      if (o) cloneInto(o, id, false);
    }
  }
  (void)src;
  return id;
}

// An object of the source database that a copy refers to.
OdDbObjectId Cloner::mapForeign(const OdDbObjectId& id) {
  OdDbIdPair pair(id);
  if (m_map.compute(pair)) return pair.value();
  OdDbObject* o = oddbRawObject(id);
  if (!o || id.isErased()) return OdDbObjectId();
  if (o->isKindOf(OdDbSymbolTableRecord::desc())) return cloneRecord(static_cast<OdDbSymbolTableRecord*>(o));
  // Objects of named dictionaries (styles, materials, plot style names) are
  // found by their dictionary key in the destination, or copied there.
  OdDbObject* owner = oddbRawObject(o->ownerId());
  OdDbDatabase* src = id.database();
  if (owner && owner->isKindOf(OdDbDictionary::desc()) && src) {
    OdDbObject* nod = oddbRawObject(src->getNamedObjectsDictionaryId());
    OdString dictKey = nod ? oddbDictionaryNameAt(nod, owner->objectId()) : OdString();
    OdString key = oddbDictionaryNameAt(owner, id);
    if (!dictKey.isEmpty() && !key.isEmpty()) {
      OdDbObjectId destDict = m_dest->getNamedDictionaryId(dictKey, true);
      OdDbObject* dd = oddbRawObject(destDict);
      OdDbObjectId there = dd ? oddbDictionaryGetAt(dd, key) : OdDbObjectId();
      if (!there.isNull()) {
        m_map.assign(OdDbIdPair(id, there, false));
        return there;
      }
      return cloneInto(o, destDict, false);
    }
  }
  m_map.assign(OdDbIdPair(id, OdDbObjectId(), false));
  return OdDbObjectId();
}

void Cloner::translate() {
  // References out of the copied set are mapped first (this may copy more).
  for (size_t i = 0; i < m_clones.size(); ++i) {
    OdDbObject* c = oddbRawObject(m_clones[i]);
    if (!c) continue;
    OdDbDxfItemArray items;
    oddbFileOut(c, items, OdDb::kCopyFiler);
    for (const auto& it : items) {
      if (it.kind != OdDbDxfItem::kId || it.id.isNull()) continue;
      if (it.id.database() != m_dest) mapForeign(it.id);
    }
  }
  for (const auto& id : m_clones) {
    OdDbObject* c = oddbRawObject(id);
    if (!c) continue;
    OdDbDxfItemArray items;
    oddbFileOut(c, items, OdDb::kCopyFiler);
    OdDbInternalWrite w(c);
    OdDbObjectId owner = c->ownerId();
    oddbFileIn(c, items, OdDb::kDeepCloneFiler, &m_map);
    OdDbObjectInternals::setOwnerRaw(c, owner);
    // An entity whose layer did not come along goes to layer 0.
    if (c->isKindOf(OdDbEntity::desc()) && static_cast<OdDbEntity*>(c)->layerId().isNull())
      static_cast<OdDbEntity*>(c)->setLayer(m_dest->getLayerZeroId(), false);
  }
}

}  // namespace

void oddbSetXrefClonePrefix(const OdString& prefix) { xrefClonePrefix() = prefix; }

OdResult OdDbDatabase::deepCloneObjects(const OdDbObjectIdArray& ids, const OdDbObjectId& ownerId, OdDbIdMapping& idMap,
                                        bool) {
  if (!oddbRawObject(ownerId) || ownerId.database() != this) return eInvalidInput;
  for (const auto& id : ids)
    if (id.database() != this) return eWrongDatabase;
  idMap.setOrigDb(this);
  idMap.setDeepCloneContext(OdDb::kDcCopy);
  Cloner c(this, idMap, OdDb::kDrcIgnore);
  try {
    for (const auto& id : ids) {
      OdDbObject* o = oddbRawObject(id);
      if (o && !id.isErased()) c.cloneInto(o, ownerId, true);
    }
    c.translate();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbDatabase::wblockCloneObjects(const OdDbObjectIdArray& ids, const OdDbObjectId& ownerId,
                                          OdDbIdMapping& idMap, OdDb::DuplicateRecordCloning drc, bool) {
  if (!oddbRawObject(ownerId) || ownerId.database() != this) return eInvalidInput;
  idMap.setDeepCloneContext(OdDb::kDcWblock);
  idMap.setDuplicateRecordCloning(drc);
  if (!ids.isEmpty()) idMap.setOrigDb(ids[0].database());
  Cloner c(this, idMap, drc);
  try {
    for (const auto& id : ids) {
      OdDbObject* o = oddbRawObject(id);
      if (!o || id.isErased()) continue;
      if (o->isKindOf(OdDbSymbolTableRecord::desc())) {
        OdDbIdPair p(id);
        if (!idMap.compute(p)) {
          OdDbIdMapping& m = idMap;
          (void)m;
          c.cloneInto(o, getSymbolTableId(o->isA()), true);
        }
      } else {
        c.cloneInto(o, ownerId, true);
      }
    }
    c.translate();
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}

OdResult OdDbDatabase::wblock(OdDbDatabasePtr& out) {
  std::string text;
  OdResult r = writeDxfText(text);
  if (r != eOk) return r;
  out = OdDbDatabasePtr(new OdDbDatabase(false));
  return out->readDxfText(text.data(), text.size());
}

OdResult OdDbDatabase::wblock(OdDbDatabasePtr& out, const OdDbObjectIdArray& ids, const OdGePoint3d& basePoint,
                              OdDb::DuplicateRecordCloning drc) {
  out = OdDbDatabasePtr(new OdDbDatabase(true));
  OdDbIdMapping map;
  OdResult r = out->wblockCloneObjects(ids, out->getModelSpaceId(), map, drc);
  if (r != eOk) return r;
  out->setINSBASE(basePoint);
  out->setDBMOD(0);
  return eOk;
}

OdResult OdDbDatabase::wblock(OdDbDatabasePtr& out, const OdDbObjectId& blockId) {
  OdDbObject* o = oddbRawObject(blockId);
  if (!o || !o->isKindOf(OdDbBlockTableRecord::desc()) || blockId.database() != this) return eInvalidInput;
  OdDbBlockTableRecord* btr = static_cast<OdDbBlockTableRecord*>(o);
  OdDbObjectIdArray ids;
  btr->getEntityIds(ids);
  OdResult r = wblock(out, ids, btr->origin());
  return r;
}

OdResult OdDbDatabase::insert(OdDbObjectId& blockId, const OdString& blockName, OdDbDatabase* pSource, bool) {
  if (!pSource || pSource == this) return eInvalidInput;
  if (!OdDbSymbolTable::isValidName(blockName)) return eInvalidSymbolTableName;
  OdDbSymbolTable* table = oddbRaw<OdDbSymbolTable>(getBlockTableId());
  blockId = table->getAt(blockName, false);
  if (blockId.isNull()) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(blockName);
    btr->setOrigin(pSource->getINSBASE());
    OdDbInternalWrite w(table);
    blockId = table->add(btr);
  } else {
    // A block of that name is defined anew.
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite).get());
    if (btr.isNull()) return eInvalidInput;
    OdDbObjectIdArray old;
    btr->getEntityIds(old);
    for (const auto& id : old) {
      OdDbObjectPtr e = id.openObject(OdDb::kForWrite);
      if (!e.isNull()) e->erase();
    }
    btr->setOrigin(pSource->getINSBASE());
  }
  OdDbObjectIdArray ids;
  OdDbObject* ms = oddbRawObject(pSource->getModelSpaceId());
  if (ms) static_cast<OdDbBlockTableRecord*>(ms)->getEntityIds(ids);
  OdDbIdMapping map;
  return wblockCloneObjects(ids, blockId, map, OdDb::kDrcIgnore);
}

OdResult OdDbDatabase::insert(const OdGeMatrix3d& xform, OdDbDatabase* pSource, bool) {
  if (!pSource || pSource == this) return eInvalidInput;
  OdDbObjectIdArray ids;
  OdDbObject* ms = oddbRawObject(pSource->getModelSpaceId());
  if (ms) static_cast<OdDbBlockTableRecord*>(ms)->getEntityIds(ids);
  OdDbIdMapping map;
  OdResult r = wblockCloneObjects(ids, getModelSpaceId(), map, OdDb::kDrcIgnore);
  if (r != eOk) return r;
  for (const auto& p : map.pairs()) {
    if (!p.isPrimary()) continue;
    OdDbEntityPtr e = OdDbEntity::cast(p.value().openObject(OdDb::kForWrite).get());
    if (!e.isNull()) e->transformBy(xform);
  }
  return eOk;
}
