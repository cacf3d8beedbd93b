// Entity access by resbuf lists: get, modify and make, with the complex
// entities and block definitions that take several lists to make.
#include "hxdbEntity.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "CDbDxfFiler.h"
#include "CDbHelper.h"
#include "DbBlockReference.h"
#include "DbAttribute.h"
#include "DbBlockTableRecord.h"
#include "DbComplexEntity.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbVertex.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbSequenceEnd.h"
#include "DbText.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "hxdbEntityMake.h"
#include "hxdbHostApp.h"
#include "hxdbInternal.h"

using hxdb::setErrno;

namespace {

// Entity names of release 12 (lists of these are read without subclass
// markers), sorted for a binary search.
const wchar_t* const kR12Names[] = {L"3DFACE", L"ARC",    L"ATTDEF", L"ATTRIB",  L"BLOCK",  L"CIRCLE",
                                    L"ENDBLK", L"INSERT", L"LINE",   L"POINT",   L"POLYLINE", L"SEQEND",
                                    L"SHAPE",  L"SOLID",  L"TEXT",   L"TRACE",   L"VERTEX", L"VIEWPORT"};

bool isR12Name(const OdString& upperName) {
  return std::binary_search(std::begin(kR12Names), std::end(kR12Names), upperName.c_str(),
                            [](const wchar_t* a, const wchar_t* b) { return std::wcscmp(a, b) < 0; });
}

bool toId(const ads_name name, OdDbObjectId& id) {
  if (!name || name[0] == 0 || name[1] == 0) return false;
  return oddbGetObjectId(id, name) == eOk && !id.isNull();
}

void clearName(ads_name name) {
  if (name) name[0] = name[1] = 0;
}

bool setName(ads_name out, const OdDbObjectId& id) {
  if (!out) return true;
  ads_name n = {0, 0};
  if (id.isNull() || oddbGetAdsName(n, id) != eOk) return false;
  out[0] = n[0];
  out[1] = n[1];
  return true;
}

const wchar_t* textOf(const resbuf* rb) {
  OdResBufValueKind k = odutRbValueKind(rb->restype);
  return (k == kRbString || k == kRbHandle) ? rb->resval.rstring : nullptr;
}

bool hasGroup(const resbuf* list, int code) {
  for (; list; list = list->rbnext)
    if (list->restype == code) return true;
  return false;
}

// Keeps only the extended data of the wanted applications: an object
// files all its extended data, the list gets what the caller asked for.
void filterXData(resbuf*& head, bool all, const std::vector<OdString>& apps) {
  if (all) return;
  resbuf** link = &head;
  while (*link && (*link)->restype != -3) link = &(*link)->rbnext;
  if (!*link) return;
  resbuf* xstart = *link;
  resbuf* section = xstart->rbnext;
  xstart->rbnext = nullptr;
  resbuf* kept = nullptr;
  resbuf** keptTail = &kept;
  while (section) {
    // One application: its 1001 group and the groups up to the next one.
    resbuf* end = section;
    while (end->rbnext && end->rbnext->restype != 1001 && end->rbnext->restype != -3) end = end->rbnext;
    resbuf* rest = end->rbnext;
    end->rbnext = nullptr;
    bool wanted = false;
    if (section->restype == 1001 && textOf(section))
      for (const auto& a : apps)
        if (a.compareNoCase(textOf(section)) == 0) wanted = true;
    if (wanted) {
      *keptTail = section;
      keptTail = &end->rbnext;
    } else {
      odutRelRb(section);
    }
    section = rest;
  }
  if (kept) {
    xstart->rbnext = kept;
  } else {
    *link = nullptr;
    odutRelRb(xstart);
  }
}

OdRxClass* classNamed(const wchar_t* name) {
  OdRxObjectPtr c = odrxClassDictionary()->getAt(OdString(name));
  return static_cast<OdRxClass*>(c.get());
}

int groupInt(const resbuf* list, int code, int dflt) {
  for (; list; list = list->rbnext) {
    if (list->restype != code) continue;
    switch (odutRbValueKind(code)) {
      case kRbInt16: case kRbBool: return list->resval.rint;
      case kRbInt32: return list->resval.rlong;
      default: return dflt;
    }
  }
  return dflt;
}

// The class a list of a type name makes: BLOCK begins a block definition,
// polylines and vertices are told apart by their flags, multiple inserts by
// their counts; anything else by the class's DXF name.
OdRxClass* classForList(const OdString& typeName, const resbuf* list) {
  if (typeName == L"BLOCK") return OdDbBlockTableRecord::desc();
  if (typeName == L"INSERT") {
    if (groupInt(list, 70, 1) > 1 || groupInt(list, 71, 1) > 1) return OdDbMInsertBlock::desc();
    return OdDbBlockReference::desc();
  }
  if (typeName == L"POLYLINE") {
    int f = groupInt(list, 70, 0);
    if (f & 64) return OdDbPolyFaceMesh::desc();
    if (f & 16) return OdDbPolygonMesh::desc();
    if (f & 8) return OdDb3dPolyline::desc();
    return OdDb2dPolyline::desc();
  }
  if (typeName == L"VERTEX") {
    int f = groupInt(list, 70, 0);
    if (f & 128) return (f & 64) ? OdDbPolyFaceMeshVertex::desc() : OdDbFaceRecord::desc();
    if (f & 64) return OdDbPolygonMeshVertex::desc();
    if (f & 32) return OdDb3dPolylineVertex::desc();
    return OdDb2dVertex::desc();
  }
  OdRxClass* found = nullptr;
  OdRxDictionaryPtr dict = odrxClassDictionary();
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
    if (!c->constructor() || !c->isDerivedFrom(OdDbObject::desc())) continue;
    if (c->dxfName().compareNoCase(typeName.c_str()) != 0) continue;
    // The most general class of that name (the one the name was made for).
    if (!found || found->isDerivedFrom(c)) found = c;
  }
  return found;
}

OdDbObjectPtr createFromList(const OdString& typeName, const resbuf* list) {
  if (typeName.isEmpty()) return OdDbObjectPtr();
  OdRxClass* c = classForList(typeName, list);
  if (!c || !c->constructor()) return OdDbObjectPtr();
  try {
    return OdDbObject::cast(c->create().get());
  } catch (const OdError&) {
    return OdDbObjectPtr();
  }
}

bool isBlockDef(const CDbHelper::Pending& p) { return OdDbBlockTableRecord::cast(p.object.get()).get() != nullptr; }

bool onlyBlockDefs(const CDbHelper* h) {
  return std::all_of(h->pending.begin(), h->pending.end(), [](const CDbHelper::Pending& p) { return isBlockDef(p); });
}

// Places an entity: into the block definition being built, or the
// current space.
int placePlain(CDbHelper* h, const OdDbObjectPtr& obj, OdDbObjectId& placed) {
  if (!h->pending.empty() && isBlockDef(h->pending.back())) {
    h->pending.back().blockEntities.push_back(obj);
    return RTNORM;
  }
  OdDbDatabase* db = h->database();
  OdDbBlockTableRecordPtr space;
  if (hxdb::openTyped(db->currentSpaceId(), space, OdDb::kForWrite) != eOk) return RTERROR;
  try {
    placed = space->appendOdDbEntity(OdDbEntity::cast(obj.get()).get());
  } catch (const OdError&) {
    return RTERROR;
  }
  if (placed.isNull()) return RTERROR;
  obj->close();
  return RTNORM;
}

int placeRecord(CDbHelper* h, OdDbSymbolTableRecord* rec, OdDbObjectId& placed) {
  OdDbDatabase* db = h->database();
  OdDbSymbolTablePtr table;
  try {
    table = db->getSymbolTable(rec->isA(), OdDb::kForWrite);
  } catch (const OdError&) {
    return RTERROR;
  }
  if (table.isNull()) return RTERROR;
  OdString name = rec->getName();
  bool isVport = rec->isA() == classNamed(L"OdDbViewportTableRecord");
  bool isAnonStyle = rec->isA() == classNamed(L"OdDbTextStyleTableRecord") && name.isEmpty();
  if (!isVport && !isAnonStyle && table->has(name)) return RTERROR;
  try {
    placed = table->add(rec);
  } catch (const OdError&) {
    return RTERROR;
  }
  if (placed.isNull()) return RTERROR;
  rec->close();
  return RTNORM;
}

// ENDBLK: the block definition on top is placed (replacing one of the same
// name) with the entities made for it; its BLOCK list goes to its begin.
int completeBlock(CDbHelper* h, OdDbObjectId& placed) {
  if (h->pending.empty() || !isBlockDef(h->pending.back())) return RTREJ;
  CDbHelper::Pending top = h->pending.back();
  h->pending.pop_back();
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(top.object.get());
  OdDbDatabase* db = h->database();
  try {
    OdDbBlockTablePtr bt = db->getBlockTable(OdDb::kForWrite);
    OdDbObjectId existing = bt->getAt(btr->getName(), false);
    if (!existing.isNull()) {
      OdDbObjectPtr old = existing.openObject(OdDb::kForWrite);
      if (old.isNull()) return RTERROR;
      old->handOverTo(btr.get());
      btr->ensureBeginEnd();
    } else {
      bt->add(btr.get());
    }
    bt->close();
    for (const auto& e : top.blockEntities) {
      OdDbEntityPtr ent = OdDbEntity::cast(e.get());
      if (ent.isNull()) continue;
      btr->appendOdDbEntity(ent.get());
      ent->close();
    }
    if (h->savedBlockList) {
      OdDbBlockBeginPtr begin = btr->openBlockBegin(OdDb::kForWrite);
      if (!begin.isNull()) {
        CDbDxfFiler filer;
        filer.setList(h->savedBlockList);
        filer.setDatabase(db);
        filer.setVersion(h->savedBlockR12 ? OdDb::vAC12 : OdDb::kDHL_CURRENT);
        begin->dxfIn(&filer);
        begin->close();
      }
    }
    h->clearBlockList();
    if (HxDbHostApplication* app = hxdbHostApplication())
      if (app->hasCurrentDocumentWindow()) app->viewBlockChanged(btr->getName());
    placed = btr->blockEndId();
    btr->close();
  } catch (const OdError&) {
    return RTERROR;
  }
  return RTKWORD;
}

// A vertex or face record joins the polyline or mesh on top of the pending
// list, which must be of its kind.
int appendVertex(CDbHelper* h, const OdDbObjectPtr& obj) {
  OdDbObject* top = h->pending.empty() ? nullptr : h->pending.back().object.get();
  bool ok = false;
  try {
    if (OdDb2dVertex* v = OdDb2dVertex::cast(obj.get()).get()) {
      if (OdDb2dPolyline* p = top ? OdDb2dPolyline::cast(top).get() : nullptr) ok = (p->appendVertex(v), true);
    } else if (OdDb3dPolylineVertex* v3 = OdDb3dPolylineVertex::cast(obj.get()).get()) {
      if (OdDb3dPolyline* p = top ? OdDb3dPolyline::cast(top).get() : nullptr) ok = (p->appendVertex(v3), true);
    } else if (OdDbPolyFaceMeshVertex* fv = OdDbPolyFaceMeshVertex::cast(obj.get()).get()) {
      if (OdDbPolyFaceMesh* p = top ? OdDbPolyFaceMesh::cast(top).get() : nullptr) ok = (p->appendVertex(fv), true);
    } else if (OdDbFaceRecord* fr = OdDbFaceRecord::cast(obj.get()).get()) {
      if (OdDbPolyFaceMesh* p = top ? OdDbPolyFaceMesh::cast(top).get() : nullptr) ok = (p->appendFaceRecord(fr), true);
    } else if (OdDbPolygonMeshVertex* mv = OdDbPolygonMeshVertex::cast(obj.get()).get()) {
      if (OdDbPolygonMesh* p = top ? OdDbPolygonMesh::cast(top).get() : nullptr) ok = (p->appendVertex(mv), true);
    }
  } catch (const OdError&) {
    ok = false;
  }
  if (!ok) {
    h->discard();
    return RTERROR;
  }
  return RTNORM;
}

int build(CDbHelper* h, const OdDbObjectPtr& obj, OdDbObjectId& placed) {
  OdDbDatabase* db = h->database();
  if (OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(obj.get())) {
    OdString name = btr->getName();
    for (const auto& p : h->pending)
      if (isBlockDef(p) && OdDbBlockTableRecord::cast(p.object.get())->getName().compareNoCase(name.c_str()) == 0)
        return RTERROR;
    if (!onlyBlockDefs(h)) {
      // The BLOCK list of this definition stays; the sequence pending
      // before it goes.
      resbuf* saved = h->savedBlockList;
      bool r12 = h->savedBlockR12;
      h->savedBlockList = nullptr;
      h->discard();
      h->savedBlockList = saved;
      h->savedBlockR12 = r12;
    }
    h->pending.push_back({obj, {}});
    return RTNORM;
  }
  if (OdDbSymbolTableRecordPtr rec = OdDbSymbolTableRecord::cast(obj.get())) return placeRecord(h, rec.get(), placed);
  if (OdDbBlockEnd::cast(obj.get())) return completeBlock(h, placed);
  if (OdDbBlockReferencePtr ref = OdDbBlockReference::cast(obj.get())) {
    if (ref->blockTableRecord().isNull()) return RTERROR;
    if (h->insertHasAttributes) {
      if (!onlyBlockDefs(h)) {
        h->discard();
        return RTERROR;
      }
      h->pending.push_back({obj, {}});
      return RTNORM;
    }
    return placePlain(h, obj, placed);
  }
  if (OdDbAttributePtr attr = OdDbAttribute::cast(obj.get())) {
    OdDbBlockReferencePtr owner =
        h->pending.empty() ? OdDbBlockReferencePtr() : OdDbBlockReference::cast(h->pending.back().object.get());
    if (owner.isNull()) {
      h->discard();
      return RTERROR;
    }
    owner->appendAttribute(attr.get());
    return RTNORM;
  }
  if (OdDb2dPolyline::cast(obj.get()) || OdDb3dPolyline::cast(obj.get()) || OdDbPolyFaceMesh::cast(obj.get()) ||
      OdDbPolygonMesh::cast(obj.get())) {
    if (!onlyBlockDefs(h)) {
      h->discard();
      return RTERROR;
    }
    h->pending.push_back({obj, {}});
    return RTNORM;
  }
  if (OdDbSequenceEnd::cast(obj.get())) {
    if (h->pending.empty() || isBlockDef(h->pending.back())) {
      h->discard();
      return RTERROR;
    }
    OdDbObjectPtr owner = h->pending.back().object;
    h->pending.pop_back();
    h->insertHasAttributes = false;
    OdDbObjectId ownerId;
    int st = placePlain(h, owner, ownerId);
    if (st != RTNORM) return st;
    placed = OdDbObjectId();
    if (!ownerId.isNull()) {
      OdDbObjectPtr o = ownerId.openObject(OdDb::kForRead);
      if (auto* seq = dynamic_cast<OdDbComplexEntitySupport*>(o.get())) placed = seq->seqEndId();
    }
    return RTNORM;
  }
  if (OdDbVertex::cast(obj.get())) return appendVertex(h, obj);
  if (obj->isKindOf(OdDbEntity::desc())) return placePlain(h, obj, placed);
  // Objects that are neither entities nor table records join the database
  // without an owner.
  try {
    placed = db->addOdDbObject(obj.get());
  } catch (const OdError&) {
    return RTERROR;
  }
  if (placed.isNull()) return RTERROR;
  obj->close();
  return RTNORM;
}

}  // namespace

namespace hxdb {

int readListInto(OdDbObject* obj, CDbDxfFiler& filer, bool restoreOnFailure) {
  if (OdDbBlockTableRecord::cast(obj)) {
    if (CDbHelper* h = CDbHelper::of(filer.database() ? filer.database() : hxdbWorkingDatabase()))
      h->saveBlockList(filer.head(), filer.dwgVersion() <= OdDb::vAC12);
  }
  int first = filer.nextItem();
  filer.seek(0, OdDb::kSeekFromStart);
  // An object that refuses part of a list gets its former state back
  // rather than keeping what was read before the refusal.
  OdDbObjectPtr before;
  if (restoreOnFailure) {
    try {
      before = OdDbObject::cast(obj->clone().get());
    } catch (const OdError&) {
      before.release();
    }
  }
  if (first != -3) {
    OdResult res;
    try {
      res = obj->dxfIn(&filer);
    } catch (const OdError& e) {
      res = e.code();
    }
    if (res != eOk) {
      if (!before.isNull()) {
        try {
          obj->copyFrom(before.get());
        } catch (const OdError&) {
        }
      }
      setErrnoOn(filer.database() ? filer.database() : hxdbWorkingDatabase(), kHxErrDxfRefused);
      return RTERROR;
    }
  }
  try {
    obj->dxfInXData(&filer);
  } catch (const OdError&) {
  }
  return RTNORM;
}

resbuf* entityList(const OdDbObjectId& id, const resbuf* applications) {
  OdDbObjectPtr obj;
  try {
    obj = id.openObject(OdDb::kForRead);
  } catch (const OdError&) {
    obj.release();
  }
  ads_name name = {0, 0};
  if (obj.isNull() || oddbGetAdsName(name, id) != eOk) {
    setErrno(kHxErrBadName);
    return nullptr;
  }
  bool all = false;
  std::vector<OdString> apps;
  OdString joined;
  for (const resbuf* rb = applications; rb; rb = rb->rbnext) {
    if (odutRbValueKind(rb->restype) != kRbString) continue;
    const wchar_t* t = rb->resval.rstring;
    if (!t || !*t || std::wcscmp(t, L"*") == 0) {
      all = true;
      continue;
    }
    apps.push_back(OdString(t));
    if (!joined.isEmpty()) joined += L",";
    joined += t;
  }
  CDbDxfFiler filer;
  filer.setDatabase(obj->database());
  filer.setVersion(OdDb::kDHL_CURRENT);
  filer.setApplicationFilter(joined, all);
  filer.wrAdsName(-1, name);
  bool whole = OdDbBlockTableRecord::cast(obj.get()) || OdDbBlockBegin::cast(obj.get()) ||
               OdDbSequenceEnd::cast(obj.get());
  try {
    if (whole) obj->dxfOut(&filer, true, nullptr);
    else obj->dxfOut(&filer, all, joined.c_str());
  } catch (const OdError&) {
    setErrno(kHxErrBadName);
    return nullptr;
  }
  resbuf* list = filer.detachList();
  if (!whole) filterXData(list, all, apps);
  // The BLOCK of a block names its first entity, the SEQEND its owner.
  OdDbObjectId extra;
  if (OdDbBlockBegin::cast(obj.get()) && obj->isDBRO()) {
    OdDbBlockTableRecordPtr btr;
    if (openTyped(obj->ownerId(), btr) == eOk) {
      OdDbObjectIteratorPtr it = btr->newIterator(true, true);
      if (!it->done()) extra = it->objectId();
    }
  } else if (OdDbSequenceEnd::cast(obj.get()) && obj->isDBRO()) {
    extra = obj->ownerId();
  }
  if (!extra.isNull()) {
    ads_name en = {0, 0};
    if (oddbGetAdsName(en, extra) == eOk) {
      resbuf* last = list;
      while (last && last->rbnext) last = last->rbnext;
      resbuf* rb = odutNewRb(-2);
      rb->resval.rlname[0] = en[0];
      rb->resval.rlname[1] = en[1];
      if (last) last->rbnext = rb;
      else list = rb;
    }
  }
  return list;
}

}  // namespace hxdb

int hxdbHandEnt(const wchar_t* handle, ads_name entity) {
  clearName(entity);
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return RTERROR;
  if (!handle || !*handle) {
    setErrno(kHxErrMissingArg);
    return RTERROR;
  }
  OdDbHandle h;
  OdDbObjectId id;
  if (OdDbHandle::parse(handle, h)) id = db->getOdDbObjectId(h, false);
  if (id.isNull() || !setName(entity, id)) {
    setErrno(kHxErrBadHandle);
    return RTERROR;
  }
  return RTNORM;
}

int hxdbEntDel(const ads_name entity) {
  OdDbObjectId id;
  OdDbObjectPtr obj;
  if (toId(entity, id)) {
    try {
      obj = id.openObject(OdDb::kForWrite, true);
    } catch (const OdError&) {
      obj.release();
    }
  }
  if (obj.isNull()) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  bool erased = obj->isErased();
  if (!erased) {
    if (OdDbEntityPtr ent = OdDbEntity::cast(obj.get())) {
      OdDbLayerTableRecordPtr layer;
      if (hxdb::openTyped(ent->layerId(), layer) == eOk && layer->isLocked()) {
        obj->close();
        setErrno(kHxErrBadName);
        return RTERROR;
      }
    }
  }
  try {
    obj->erase(!erased);
  } catch (const OdError&) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  obj->close();
  return RTNORM;
}

int hxdbEntUpd(const ads_name entity) {
  OdDbObjectId id;
  OdDbEntityPtr ent;
  if (!toId(entity, id) || hxdb::openTyped(id, ent) != eOk) return RTERROR;
  // Entities keep no graphics of their own here: nothing to regenerate.
  ent->close();
  return RTNORM;
}

int hxdbEntLast(ads_name entity) {
  clearName(entity);
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) return RTERROR;
  if (!entity) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  try {
    OdDbObjectId id = oddbEntLast(db);
    if (id.isNull() || !setName(entity, id)) {
      setErrno(kHxErrMissingArg);
      return RTERROR;
    }
  } catch (const OdError&) {
    return RTERROR;
  }
  return RTNORM;
}

int hxdbEntNext(const ads_name entity, ads_name next) {
  if (!next) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  try {
    OdDbObjectId from, found;
    OdDbDatabase* db;
    if (!entity || (entity[0] == 0 && entity[1] == 0)) {
      db = hxdbWorkingDatabase();
      if (!db) return RTERROR;
    } else {
      if (!toId(entity, from)) {
        setErrno(kHxErrMissingArg);
        return RTERROR;
      }
      db = from.database();
    }
    found = oddbEntNext(db, from);
    ads_name n = {0, 0};
    if (found.isNull() || oddbGetAdsName(n, found) != eOk) {
      hxdb::setErrnoOn(db, kHxErrNoMore);
      return RTERROR;
    }
    next[0] = n[0];
    next[1] = n[1];
  } catch (const OdError& e) {
    if (e.code() == eNotThatKindOfClass) setErrno(kHxErrWrongClass);
    return RTERROR;
  }
  return RTNORM;
}

resbuf* hxdbEntGetX(const ads_name entity, const resbuf* applications) {
  OdDbObjectId id;
  if (!toId(entity, id)) {
    setErrno(kHxErrBadName);
    return nullptr;
  }
  return hxdb::entityList(id, applications);
}

resbuf* hxdbEntGet(const ads_name entity) { return hxdbEntGetX(entity, nullptr); }

int hxdbEntMod(const resbuf* list) {
  const resbuf* named = list;
  while (named && named->restype != -1) named = named->rbnext;
  if (!named) {
    setErrno(kHxErrMissingArg);
    return RTERROR;
  }
  OdDbObjectId id;
  if (!toId(named->resval.rlname, id)) {
    setErrno(kHxErrBadName);
    return RTERROR;
  }
  OdDbObjectPtr obj;
  try {
    obj = id.openObject(OdDb::kForWrite, false);
  } catch (const OdError&) {
    obj.release();
  }
  if (obj.isNull()) {
    setErrno(kHxErrNotWritable);
    return RTERROR;
  }
  const resbuf* start = list;
  while (start && (hxdb::isTypeGroup(start) || start->restype == -1)) start = start->rbnext;
  if (!start) {
    obj->close();
    return RTNORM;
  }
  bool marked = hasGroup(list, 100);
  // A release-12 list gets a type-name group in front of its first group
  // for the call, so that its first group is read too.
  resbuf* typeGroup = nullptr;
  resbuf* head = const_cast<resbuf*>(start);
  if (!marked && start->restype != 100 && start->restype != 1001) {
    typeGroup = odutNewRb(0);
    typeGroup->resval.rstring = odutNewString(obj->dxfClassName().c_str());
    typeGroup->rbnext = head;
    head = typeGroup;
  }
  CDbDxfFiler filer;
  filer.setList(head);
  filer.setDatabase(obj->database());
  filer.setVersion(marked ? OdDb::kDHL_CURRENT : OdDb::vAC12);
  int st = hxdb::readListInto(obj.get(), filer, true);
  obj->close();
  if (typeGroup) {
    typeGroup->rbnext = nullptr;
    odutRelRb(typeGroup);
  }
  return st;
}

int modObject(OdDbDatabase* db, OdDbObject* object, resbuf* list) {
  if (!object) return RTERROR;
  int handleCode = object->dxfClassName() == L"DIMSTYLE" ? 105 : 5;
  resbuf* start = list;
  while (start && (hxdb::isTypeGroup(start) || start->restype == -1 || start->restype == handleCode))
    start = start->rbnext;
  if (!start) return RTNORM;
  CDbDxfFiler filer;
  filer.setList(start);
  filer.setDatabase(db ? db : object->database());
  filer.setVersion(hasGroup(start->rbnext, 100) ? OdDb::kDHL_CURRENT : OdDb::vAC12);
  return hxdb::readListInto(object, filer, true);
}

int hxdbEntMakeX(const resbuf* list, ads_name entity) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  if (!db) {
    clearName(entity);
    return RTERROR;
  }
  CDbHelper* h = CDbHelper::of(db);
  if (!list) {
    h->discard();
    return RTNORM;
  }
  OdString typeName;
  bool r12 = true;
  for (const resbuf* rb = list; rb; rb = rb->rbnext) {
    if (hxdb::isTypeGroup(rb)) {
      const wchar_t* t = textOf(rb);
      typeName = t ? t : L"";
    } else if (rb->restype == 100) {
      r12 = false;
    } else if (rb->restype == 66 && rb->resval.rint == 1 && typeName.compareNoCase(L"INSERT") == 0) {
      h->insertHasAttributes = true;
    }
  }
  typeName.makeUpper();
  if (!r12 && !typeName.isEmpty() && isR12Name(typeName)) r12 = true;
  const resbuf* start = list->restype == -1 ? list->rbnext : list;
  if (!start) {
    clearName(entity);
    return RTERROR;
  }
  OdDbObjectPtr obj = createFromList(typeName, start);
  if (obj.isNull()) {
    setErrno(kHxErrCannotAdd);
    clearName(entity);
    return RTERROR;
  }
  if (OdDbEntityPtr ent = OdDbEntity::cast(obj.get())) ent->setDatabaseDefaults(db);
  CDbDxfFiler filer;
  filer.setList(const_cast<resbuf*>(start));
  filer.setDatabase(db);
  filer.setVersion(r12 ? OdDb::vAC12 : OdDb::kDHL_CURRENT);
  if (hxdb::readListInto(obj.get(), filer, false) != RTNORM) {
    setErrno(kHxErrCannotAdd);
    h->discard();
    clearName(entity);
    return RTERROR;
  }
  OdDbObjectId placed;
  int st = build(h, obj, placed);
  if (st != RTNORM && st != RTKWORD) {
    setErrno(kHxErrMakeRefused);
    h->discard();
    clearName(entity);
    return st;
  }
  if (st == RTNORM && !placed.isNull() && OdDbText::cast(obj.get())) {
    // Texts are recomputed once they are in the drawing.
    OdDbTextPtr text;
    if (hxdb::openTyped(placed, text, OdDb::kForWrite) == eOk) text->setTextString(text->textString());
  }
  if (entity) {
    clearName(entity);
    setName(entity, placed);
  }
  setErrno(kHxErrOk);
  return st;
}

int hxdbEntMake(const resbuf* list) { return hxdbEntMakeX(list, nullptr); }
