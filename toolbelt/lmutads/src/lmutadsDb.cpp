#include "lmutadsDb.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <set>

#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbEntity.h"
#include "DbGroup.h"
#include "DbObjectIterator.h"
#include "DbSortentsTable.h"
#include "GeEntity3d.h"
#include "HxApDocManager.h"
#include "HxEdSelection.h"
#include "OdAlloc.h"
#include "RxClass.h"
#include "hxed.h"
#include "lmutadsView.h"

namespace lmutads {

namespace {

OdDbDatabase* dbOr(OdDbDatabase* db) { return db ? db : curDocDatabase(); }

void dropEntity(OdDbEntity*& entity) {
  if (entity) entity->release();
  entity = nullptr;
}

void closeEntity(OdDbEntity*& entity) {
  if (!entity) return;
  entity->close();
  entity->release();
  entity = nullptr;
}

}  // namespace

OdDbObjectId postToDb(OdDbEntity*& entity, const wchar_t* block, OdDbDatabase* db, bool close) {
  if (!entity) return OdDbObjectId();
  if (entity->objectId().isValid()) {
    OdDbObjectId id = entity->objectId();
    if (close) closeEntity(entity);
    return id;
  }
  HxApDocManager* dm = hxDocManagerPtr();
  if (!dm || !dm->curDocument()) {
    if (close) dropEntity(entity);
    return OdDbObjectId();
  }
  OdDbDatabase* target = dbOr(db);
  OdDbObjectId owner;
  if (target && block && block[0]) {
    OdDbBlockTablePtr table = target->getBlockTable(OdDb::kForRead);
    if (table.get()) table->getAt(block, owner, false);
  } else if (target) {
    owner = target->currentSpaceId();
  }
  if (!owner.isValid()) {
    if (close) dropEntity(entity);
    return OdDbObjectId();
  }
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(owner.openObject(OdDb::kForWrite));
  if (btr.isNull()) return OdDbObjectId();
  OdDbObjectId id;
  try {
    id = btr->appendOdDbEntity(entity);
  } catch (const OdError&) {
    id.setNull();
  }
  if (close) {
    if (id.isValid()) closeEntity(entity); else dropEntity(entity);
  }
  btr->close();
  return id;
}

int createGroups(const wchar_t* name, const OdDbObjectIdArray& ids, OdDbDatabase* db) {
  OdDbDatabase* d = dbOr(db);
  if (!d) return RTERROR;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(d->getGroupDictionaryId(true).openObject(OdDb::kForWrite));
  if (dict.isNull()) return RTERROR;
  OdDbGroupPtr group = OdDbGroup::createObject();
  int r = RTERROR;
  try {
    if (dict->setAt(name ? name : L"", group).isValid()) {
      group->setName(name ? name : L"");
      group->setSelectable(true);
      group->append(ids);
      group->close();
      r = RTNORM;
    }
  } catch (const OdError&) {
    r = RTERROR;
  }
  dict->close();
  return r;
}

bool existGroups(OdDbDatabase* db) {
  if (!db) return false;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getGroupDictionaryId(false).openObject(OdDb::kForRead));
  return dict.get() && dict->numEntries() > 0;
}

OdResult getEntityGroup(const OdDbObjectId& id, OdDbObjectIdArray& groups, OdDbDatabase*, bool all) {
  OdDbObjectPtr obj;
  try {
    obj = id.openObject(OdDb::kForRead);
  } catch (const OdError&) {
    return eInvalidInput;
  }
  if (obj.isNull()) return eInvalidInput;
  for (const OdDbObjectId& r : obj->getPersistentReactors()) {
    OdDbGroupPtr g = OdDbGroup::cast(r.openObject(OdDb::kForRead));
    if (g.isNull()) continue;
    if (all || g->isSelectable()) groups.append(r);
  }
  return eOk;
}

int getNextAnonymousGroupName(const wchar_t* prefix, wchar_t* name, int& counter, OdDbDatabase* db) {
  OdDbDatabase* d = dbOr(db);
  if (!d || !name) return RTERROR;
  OdDbDictionaryPtr dict = OdDbDictionary::cast(d->getGroupDictionaryId(true).openObject(OdDb::kForRead));
  if (dict.isNull()) return RTERROR;
  for (int n = counter + 1; n < 100000; ++n) {
    OdString candidate;
    candidate.format(L"%s%d", prefix ? prefix : L"", n);
    if (dict->has(candidate)) continue;
    std::wcsncpy(name, candidate.c_str(), 99);
    name[99] = 0;
    counter = n;
    return RTNORM;
  }
  return RTREJ;
}

bool cloneObjGroup(OdDbDatabase* db, const OdDbObjectIdArray& sources, const OdDbObjectIdArray& copies) {
  if (!db || sources.size() != copies.size()) return false;
  if (!existGroups(db)) return false;
  std::map<OdDbObjectId, OdDbObjectIdArray> byGroup;
  for (unsigned i = 0; i < sources.size(); ++i) {
    OdDbObjectIdArray groups;
    getEntityGroup(sources[i], groups, db, false);
    for (const OdDbObjectId& g : groups) byGroup[g].append(copies[i]);
  }
  if (byGroup.empty()) return false;
  int counter = 0;
  for (auto& e : byGroup) {
    OdDbGroupPtr g = OdDbGroup::cast(e.first.openObject(OdDb::kForRead));
    if (g.isNull()) continue;
    bool whole = g->numEntities() == e.second.size();
    g->close();
    if (!whole) continue;
    wchar_t name[100] = {0};
    if (getNextAnonymousGroupName(L"*A", name, counter, db) == RTNORM) createGroups(name, e.second, db);
  }
  return true;
}

OdResult getDictionaryFromDB(const wchar_t* name, OdDbDictionary*& dict, OdDb::OpenMode mode, OdDbDatabase* db) {
  dict = nullptr;
  OdDbDatabase* d = dbOr(db);
  if (!d) return eNoDatabase;
  OdDbObjectPtr nod;
  OdResult r = d->getNamedObjectsDictionaryId().openObject(nod, OdDb::kForRead);
  if (r != eOk) return r;
  OdDbObjectId entryId = OdDbDictionary::cast(nod)->getAt(name ? name : L"");
  OdDbObjectPtr entry;
  r = entryId.isNull() ? eKeyNotFound : entryId.openObject(entry, mode);
  nod->close();
  if (r != eOk) return r;
  OdDbDictionaryPtr asDict = OdDbDictionary::cast(entry);
  if (asDict.isNull()) {
    entry->close();
    return eInvalidInput;
  }
  dict = asDict.detach();
  return eOk;
}

OdResult getObjFromDict(const wchar_t* dictName, const wchar_t* key, OdDbObjectId& id) {
  OdDbDictionary* dict = nullptr;
  OdResult r = getDictionaryFromDB(dictName, dict, OdDb::kForRead, nullptr);
  if (r != eOk) return r;
  r = dict->getAt(key ? key : L"", id);
  dict->close();
  dict->release();
  return r;
}

OdRxDictionaryPtr get_HXAD_CMDS_EXT_DICT(bool create) {
  OdRxDictionaryPtr reg = odrxSysRegistry();
  if (reg.isNull()) return OdRxDictionaryPtr();
  OdRxObjectPtr obj = reg->getAt(L"HXAD_CMDS_EXT_DICT");
  if (obj.get()) return OdRxDictionary::cast(obj);
  if (!create) return OdRxDictionaryPtr();
  OdRxDictionaryPtr dict = odrxCreateRxDictionary();
  reg->putAt(L"HXAD_CMDS_EXT_DICT", dict);
  return dict;
}

void remove_HXAD_CMDS_EXT_DICT() {
  OdRxDictionaryPtr reg = odrxSysRegistry();
  if (reg.get()) reg->remove(L"HXAD_CMDS_EXT_DICT");
}

int removeObjReactor(OdDbObjectIdArray ids) {
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
    if (obj.isNull()) continue;
    OdDbObjectIdArray persistent = obj->getPersistentReactors();
    for (const OdDbObjectId& r : persistent)
      if (obj->hasPersistentReactor(r)) obj->removePersistentReactor(r);
    obj->close();
  }
  return RTNORM;
}

int saveObjReactors(OdDbObject* object, const OdDbObjectIdArray* persistent,
                    const std::vector<OdDbObjectReactor*>* transient) {
  if (!object) return RTNORM;
  if (persistent)
    for (const OdDbObjectId& id : *persistent) object->addPersistentReactor(id);
  if (transient)
    for (OdDbObjectReactor* r : *transient)
      if (r) object->addReactor(r);
  return RTNORM;
}

int updateObjReactors(const OdDbObjectId& id) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead, true);
  if (obj.isNull()) return RTERROR;
  OdDbObjectIdArray persistent = obj->getPersistentReactors();
  if (persistent.isEmpty()) return RTNONE;
  // Dimension associations are the reactors that follow their objects; the
  // drawing SDK here has no association objects yet, so the others are
  // only opened and closed again.
  for (const OdDbObjectId& r : persistent) {
    OdDbObjectPtr reactor = r.openObject(OdDb::kForWrite);
    if (reactor.get()) reactor->close();
  }
  return RTNORM;
}

HxApDocument* findDwgDoc(const wchar_t* path) {
  HxApDocManager* dm = hxDocManagerPtr();
  if (!dm || !path) return nullptr;
  HxApDocumentIterator* it = dm->newAcApDocumentIterator();
  HxApDocument* found = nullptr;
  for (; it && !it->done(); it->step()) {
    HxApDocument* doc = it->document();
    if (doc && doc->fileName().compareNoCase(path) == 0) {
      found = doc;
      break;
    }
  }
  delete it;
  return found;
}

int hxedSSSetPrevious(const OdDbObjectIdArray& ids) {
  ads_name set = {0, 0};
  hxedSSAdd(nullptr, nullptr, set);
  for (const OdDbObjectId& id : ids) {
    ads_name n;
    if (oddbGetAdsName(n, id) == eOk) hxedSSAdd(n, set, set);
  }
  int r = ::hxedSSSetPrevious(set);
  hxedSSFree(set);
  return r;
}

int hxedSSSetPrevious(const ads_name set) { return ::hxedSSSetPrevious(set); }

OdResult travelBlockTableRecord(const OdDbObjectId& block, TravelCallback callback, void* data) {
  if (!callback) return eOk;
  OdDbObjectPtr obj;
  OdResult r = block.openObject(obj, OdDb::kForRead);
  if (r != eOk) return r;
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj);
  if (btr.isNull()) return eNotThatKindOfClass;
  r = travelBlockTableRecord(btr.get(), callback, data);
  btr->close();
  return r;
}

OdResult travelBlockTableRecord(OdDbBlockTableRecord* block, TravelCallback callback, void* data) {
  if (!callback) return eOk;
  if (!block) return eInvalidInput;
  OdDbObjectIteratorPtr it = block->newIterator(true, true);
  if (it.isNull()) return eOutOfMemory;
  for (; !it->done(); it->step()) {
    OdDbObjectId id = it->objectId();
    if (id.isNull()) continue;
    if (callback(id, data)) break;
  }
  return eOk;
}

int getBlockTableRecordEntitysCount(const OdDbObjectId& block) {
  OdRxClass* cls = block.objectClass();
  if (!cls || !cls->isDerivedFrom(OdDbBlockTableRecord::desc())) return 0;
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(block.openObject(OdDb::kForRead));
  if (btr.isNull()) return 0;
  OdDbObjectIteratorPtr it = btr->newIterator(true, true);
  int n = 0;
  for (; it.get() && !it->done(); it->step()) ++n;
  return n;
}

namespace {

OdUInt64 handleValue(const OdDbObjectId& id) { return OdUInt64(id.getHandle()); }

// Ordered by handle; an id with handle 0 is never less than another, so
// the ordering stays a strict weak ordering: zero handles sort last.
bool handleLess(const OdDbObjectId& a, const OdDbObjectId& b) {
  OdUInt64 ha = handleValue(a), hb = handleValue(b);
  if (ha == 0) return false;
  if (hb == 0) return true;
  return ha < hb;
}

}  // namespace

void sortAarryByDrawOrder(OdDbObjectIdArray& ids) {
  if (ids.size() < 2) return;
  OdDbDatabase* db = curDocDatabase();
  if (!db || !db->currentSpaceId().isValid()) return;
  db->startTransaction();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForRead));
  if (space.isNull()) {
    db->abortTransaction();
    return;
  }
  OdDbSortentsTablePtr table;
  try {
    table = space->getSortentsTable(OdDb::kForRead, false);
  } catch (const OdError&) {
    table = nullptr;
  }
  if (table.get()) {
    table->getRelativeDrawOrder(ids);
    table->close();
  } else {
    std::stable_sort(ids.begin(), ids.end(), handleLess);
  }
  space->close();
  db->endTransaction();
}

void sortAarryByDrawOrder2(OdDbObjectIdArray& ids) {
  if (ids.size() < 2) return;
  OdDbDatabase* db = curDocDatabase();
  if (!db || !db->currentSpaceId().isValid()) return;
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForRead));
  if (space.isNull()) return;
  OdDbSortentsTablePtr table;
  try {
    table = space->getSortentsTable(OdDb::kForRead, false);
  } catch (const OdError&) {
    table = nullptr;
  }
  if (table.get()) {
    table->getRelativeDrawOrder(ids);
    table->close();
  } else {
    // Neighbours with two non-zero handles are swapped when out of order.
    for (unsigned pass = 0; pass < ids.size(); ++pass) {
      bool swapped = false;
      for (unsigned i = 0; i + 1 < ids.size(); ++i) {
        OdUInt64 a = handleValue(ids[i]), b = handleValue(ids[i + 1]);
        if (a != 0 && b != 0 && a > b) {
          std::swap(ids[i], ids[i + 1]);
          swapped = true;
        }
      }
      if (!swapped) break;
    }
  }
  space->close();
}

void sortObjectidAarryByDrawOrder(const OdDbObjectIdArray& ids, OdDbObjectIdArray& ordered) {
  if (ids.isEmpty()) return;
  OdDbDatabase* db = curDocDatabase();
  if (!db || !db->currentSpaceId().isValid()) return;
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForRead));
  if (space.isNull()) return;
  std::set<OdDbObjectId> marked(ids.begin(), ids.end());
  OdDbObjectIteratorPtr it = space->newIterator(true, true, true);
  for (; it.get() && !it->done(); it->step())
    if (marked.count(it->objectId())) ordered.append(it->objectId());
  space->close();
}

void explodeBlockReferenceToSubEntsArray(const OdDbEntity* entity, OdArray<void*>& entities) {
  if (!entity || !entity->isKindOf(OdDbBlockReference::desc())) return;
  OdRxObjectPtrArray parts;
  if (entity->explode(parts) != eOk) return;
  for (OdRxObjectPtr& part : parts) {
    OdDbEntityPtr e = OdDbEntity::cast(part);
    if (e.isNull()) continue;
    if (e->isKindOf(OdDbBlockReference::desc())) {
      explodeBlockReferenceToSubEntsArray(e.get(), entities);
    } else {
      entities.append(e.detach());
    }
  }
}

void releaseAcdbVoidPtrArray(OdArray<void*>& entities) {
  for (void* p : entities)
    if (p) static_cast<OdRxObject*>(p)->release();
  entities.clear();
}

void releaseAcGeVoidPtrArray(OdArray<void*>& curves) {
  for (void* p : curves) delete static_cast<OdGeEntity3d*>(p);
  curves.clear();
}

void writeResbuf(const resbuf* chain) {
  int level = 0;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    hxutPrintf(L"\n");
    for (int i = 0; i < level; ++i) hxutPrintf(L"\t");
    const ads_u_val& v = rb->resval;
    switch (rb->restype) {
      case RTREAL: hxutPrintf(L"RTREAL:%0.6f", v.rreal); break;
      case RTPOINT: hxutPrintf(L"RTPOINT:(%0.6f,%0.6f)", v.rpoint[0], v.rpoint[1]); break;
      case RTSHORT: hxutPrintf(L"RTSHORT:%d", int(v.rint)); break;
      case RTANG: hxutPrintf(L"RTANG:%0.6f", v.rreal); break;
      case RTSTR: hxutPrintf(L"RTSTR:%s", v.rstring ? v.rstring : L""); break;
      case RTENAME: hxutPrintf(L"RTENAME:{%d,%d}", int(v.rlname[0]), int(v.rlname[1])); break;
      case RTPICKS: hxutPrintf(L"RTPICKS:{%d,%d}", int(v.rlname[0]), int(v.rlname[1])); break;
      case RTORINT: hxutPrintf(L"RTORINT:%0.6f", v.rreal); break;
      case RT3DPOINT: hxutPrintf(L"RT3DPOINT:(%0.6f,%0.6f,%0.6f)", v.rpoint[0], v.rpoint[1], v.rpoint[2]); break;
      case RTLONG: hxutPrintf(L"RTLONG:%d", int(v.rlong)); break;
      case RTLB:
        hxutPrintf(L"List Begin (");
        ++level;
        break;
      case RTLE:
        hxutPrintf(L"List End )");
        if (level > 0) --level;
        break;
      default: hxutPrintf(L"unknow resbuf type is %d", int(rb->restype)); break;
    }
  }
}

}  // namespace lmutads
