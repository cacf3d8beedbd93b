#include "ClmHxxEDSelSetOpt.h"

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbIdMapping.h"
#include "DbTransactionManager.h"
#include "DbViewport.h"
#include "OdError.h"
#include "hxed.h"

#include "SelectionSetHeld.h"

namespace {

// Reads ERRNO as a short; false when it cannot be read.
bool readErrno(short& value) {
  resbuf rb{};
  if (hxedGetVar(L"ERRNO", &rb) != RTNORM || rb.restype != RTSHORT) return false;
  value = rb.resval.rint;
  return true;
}

using selection_set::CallbackScope;

bool acceptableTransform(const OdGeMatrix3d& xform) {
  return xform.isUniScaledOrtho(OdGeContext::gTol) && !xform.isSingular(OdGeContext::gTol);
}

}  // namespace

ClmHxxEDSelSetOpt::ClmHxxEDSelSetOpt() = default;

ClmHxxEDSelSetOpt::~ClmHxxEDSelSetOpt() { clear(); }

void ClmHxxEDSelSetOpt::clear() {
  if (isInited()) hxedSSFree(ssName);
  ssName[0] = ssName[1] = 0;
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::handleResult(int hostResult) {
  switch (hostResult) {
    case RTNORM: m_status = kSelSetNormal; break;
    case RTREJ: m_status = kSelSetRejected; break;
    case RTCAN: m_status = kSelSetCancel; break;
    default:
      hxxedCreateEmptySet();
      m_status = kSelSetEmpty;
      break;
  }
  return m_status;
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedCreateEmptySet() {
  clear();
  int r = hxedSSAdd(nullptr, nullptr, ssName);
  if (r != RTNORM) ssName[0] = ssName[1] = 0;
  updateObjIds();
  m_status = r == RTNORM ? kSelSetNormal : kSelSetCancel;
  return m_status;
}

void ClmHxxEDSelSetOpt::updateObjIds() { selection_set::readIds(ssName, ids); }

resbuf* ClmHxxEDSelSetOpt::pointsToResBuf(const OdGePoint3dArray& points) { return selection_set::pointChain(points); }

void ClmHxxEDSelSetOpt::setFlags(bool promptsSupplied) {
  OdString m = L"_";
  if (singleOnly && singleWithL) m += L"+L";
  if (singleOnly) m += L"+.:S";
  if (promptsSupplied) m += L":$";
  if (allowDuplicate) m += L":D";
  if (allAtPickBox) m += L":E";
  if (filterLockedLayer) m += L":L";
  if (rejectNonCurrentSpace) m += L":C";
  if (rejectPaperSpaceViewport) m += L":P";
  if (keywordCallback) m += L":K";
  if (otherCallback) m += L":?";
  m_modeString = m;
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::runFixed(const wchar_t* mode, const void* p1, const void* p2,
                                                            const resbuf* filter) {
  clear();
  int r = selection_set::selectInto(ssName, mode, p1, p2, filter);
  updateObjIds();
  return handleResult(r);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::runPolygon(const wchar_t* mode, const OdGePoint3dArray& points,
                                                              const resbuf* filter) {
  clear();
  resbuf* chain = pointsToResBuf(points);
  if (!chain) {
    ids.clear();
    m_status = kSelSetCancel;
    return m_status;
  }
  int r = selection_set::selectInto(ssName, mode, chain, nullptr, filter);
  odutRelRb(chain);
  updateObjIds();
  return handleResult(r);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedAllSelect(const resbuf* f) {
  return runFixed(L"_A", nullptr, nullptr, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedBoxSelect(const OdGePoint3d& a, const OdGePoint3d& b,
                                                                  const resbuf* f) {
  double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  return runFixed(L"_B", p1, p2, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedWindowSelect(const OdGePoint3d& a, const OdGePoint3d& b,
                                                                     const resbuf* f) {
  double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  return runFixed(L"_W", p1, p2, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedCrossSelect(const OdGePoint3d& a, const OdGePoint3d& b,
                                                                    const resbuf* f) {
  double p1[3] = {a.x, a.y, a.z}, p2[3] = {b.x, b.y, b.z};
  return runFixed(L"_C", p1, p2, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedPolygonSelect(const OdGePoint3dArray& pts, const resbuf* f) {
  return runPolygon(L"_WP", pts, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedCrossPolygonSelect(const OdGePoint3dArray& pts,
                                                                           const resbuf* f) {
  return runPolygon(L"_CP", pts, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedFenceSelect(const OdGePoint3dArray& pts, const resbuf* f) {
  return runPolygon(L"_F", pts, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedLastSelect(const resbuf* f) {
  return runFixed(L"_L", nullptr, nullptr, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedPreviousSelect(const resbuf* f) {
  return runFixed(L"_P", nullptr, nullptr, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedFilterOnlySelect(const resbuf* f) {
  return runFixed(L"_X", nullptr, nullptr, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedImpliedSelect(const resbuf* f) {
  return runFixed(L"_I", nullptr, nullptr, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedPointSelect(const OdGePoint3d& point, const resbuf* f) {
  setFlags(false);
  double p[3] = {point.x, point.y, point.z};
  OdString mode = m_modeString;
  return runFixed(mode.c_str(), p, nullptr, f);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedUserSelect(const resbuf* filter) {
  clear();
  setFlags(false);
  int r;
  {
    CallbackScope scope(keywordCallback, otherCallback);
    r = selection_set::selectInto(ssName, m_modeString.c_str(), nullptr, keywordCallback ? keywords.c_str() : nullptr,
                                  filter);
  }
  updateObjIds();
  return handleResult(r);
}

ClmHxxEDSelSetOpt::SelSetStatus ClmHxxEDSelSetOpt::hxxedUserSelect(const wchar_t* prompt, const wchar_t* removePrompt,
                                                                   const resbuf* filter) {
  clear();
  setFlags(true);
  const wchar_t* prompts[2] = {prompt && prompt[0] ? prompt : L"\n选择对象: ",
                               removePrompt && removePrompt[0] ? removePrompt : L"\n删除对象: "};
  int r;
  {
    CallbackScope scope(keywordCallback, otherCallback);
    r = selection_set::selectInto(ssName, m_modeString.c_str(), prompts, keywordCallback ? keywords.c_str() : nullptr,
                                  filter);
  }
  updateObjIds();
  return handleResult(r);
}

void ClmHxxEDSelSetOpt::hxxedGetSSName(OdInt32* name) const {
  if (!name) return;
  name[0] = ssName[0];
  name[1] = ssName[1];
}

resbuf* ClmHxxEDSelSetOpt::entryList(long index) const {
  resbuf* list = nullptr;
  if (!isInited() || index < 0 || hxedSSNameX(&list, ssName, OdInt32(index), 0) != RTNORM) {
    odutRelRb(list);
    return nullptr;
  }
  return list;
}

bool ClmHxxEDSelSetOpt::hxxedGsMarkAt(const long& index, int& marker) const {
  resbuf* list = entryList(index);
  const resbuf* rb = list;
  for (int i = 0; rb && i < 3; ++i) rb = rb->rbnext;
  bool ok = rb != nullptr;
  if (ok) marker = rb->restype == RTSHORT ? rb->resval.rint : int(rb->resval.rlong);
  odutRelRb(list);
  return ok;
}

bool ClmHxxEDSelSetOpt::hxxedPickPointAt(const long& index, OdGePoint3d& point) const {
  resbuf* list = entryList(index);
  bool ok = false;
  for (const resbuf* rb = list; rb && !ok; rb = rb->rbnext)
    if (rb->restype == RT3DPOINT) {
      point.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
      ok = true;
    }
  odutRelRb(list);
  return ok;
}

void ClmHxxEDSelSetOpt::hxxedHilight(const bool& on, const long& index) {
  if (!isInited() || ids.isEmpty() || !ids[0].database()) return;
  OdDbTransactionManager* tm = ids[0].database()->transactionManager();
  tm->startTransaction();
  auto one = [&](const OdDbObjectId& id) {
    OdDbObjectPtr obj;
    if (tm->getObject(obj, id, OdDb::kForWrite) != eOk) return;
    if (OdDbEntityPtr e = OdDbEntity::cast(obj.get()); !e.isNull()) {
      if (on) e->highlight(true);
      else e->unhighlight();
    }
  };
  if (index < 0) {
    for (const OdDbObjectId& id : ids) one(id);
  } else if (index < long(ids.size())) {
    one(ids[unsigned(index)]);
  }
  tm->endTransaction();
}

bool ClmHxxEDSelSetOpt::hxxedNameAt(const long& index, OdInt32* name) const {
  if (!isInited() || index < 0 || !name) return false;
  return hxedSSName(ssName, OdInt32(index), name) == RTNORM;
}

bool ClmHxxEDSelSetOpt::hxxedObjectIdAt(const long& index, OdDbObjectId& id) const {
  if (!isInited() || index < 0 || index >= long(ids.size())) return false;
  id = ids[unsigned(index)];
  return true;
}

int ClmHxxEDSelSetOpt::hxxedSSAdd(const OdInt32* name) {
  if (!isInited()) return RTNONE;
  return hxedSSAdd(name, ssName, ssName);
}

int ClmHxxEDSelSetOpt::hxxedSSAdd(const OdDbObjectId& id) {
  if (!isInited()) return RTNONE;
  ads_name n;
  if (oddbGetAdsName(n, id) != eOk) return RTNORM;
  return hxedSSAdd(n, ssName, ssName);
}

int ClmHxxEDSelSetOpt::hxxedSSRemove(const OdInt32* name) {
  if (!isInited()) return RTNONE;
  return hxedSSDel(name, ssName);
}

int ClmHxxEDSelSetOpt::hxxedSSRemove(const OdDbObjectId& id) {
  if (!isInited()) return RTNONE;
  ads_name n;
  if (oddbGetAdsName(n, id) != eOk) return RTNORM;
  return hxedSSDel(n, ssName);
}

int ClmHxxEDSelSetOpt::hxxedSSAsIdArray(OdDbObjectIdArray& out) const {
  out.clear();
  if (!isInited()) return RTNONE;
  if (ids.isEmpty()) return RTERROR;
  out = ids;
  return RTNORM;
}

long ClmHxxEDSelSetOpt::hxxedSSLength() const {
  if (!isInited()) return 0;
  OdInt32 n = 0;
  return hxedSSLength(ssName, &n) == RTNORM ? long(n) : 0;
}

bool ClmHxxEDSelSetOpt::hxxedSSMember(const OdInt32* name) const {
  return isInited() && name && hxedSSMemb(name, ssName) == RTNORM;
}

bool ClmHxxEDSelSetOpt::hxxedSSMember(const OdDbObjectId& id) const {
  ads_name n;
  return isInited() && oddbGetAdsName(n, id) == eOk && hxedSSMemb(n, ssName) == RTNORM;
}

void ClmHxxEDSelSetOpt::hxxedTransformBy(const OdGeMatrix3d& xform) {
  if (!acceptableTransform(xform) || ids.isEmpty() || !ids[0].database()) return;
  OdDbTransactionManager* tm = ids[0].database()->transactionManager();
  tm->startTransaction();
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr obj;
    if (tm->getObject(obj, id, OdDb::kForWrite) != eOk) continue;
    OdDbEntityPtr entity = OdDbEntity::cast(obj.get());
    if (entity.isNull() || entity->isKindOf(OdDbViewport::desc())) continue;
    try {
      entity->transformBy(xform);
    } catch (const OdError&) {
    }
  }
  tm->endTransaction();
}

bool ClmHxxEDSelSetOpt::hxxedDeepClone(OdDbObjectId& owner, OdDbObjectIdArray& clones, const OdGeMatrix3d& xform) {
  if (!isInited() || !owner.isValid()) return false;
  OdDbObjectPtr ownerObj;
  if (owner.openObject(ownerObj, OdDb::kForRead) != eOk) return false;
  bool isBlock = !OdDbBlockTableRecord::cast(ownerObj.get()).isNull();
  OdDbDatabase* db = ownerObj->database();
  ownerObj->close();
  if (!isBlock) return false;

  OdDbObjectIdArray list;
  OdDbDatabase* firstDb = nullptr;
  OdDbObjectId firstOwner;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr obj;
    if (id.openObject(obj, OdDb::kForRead) != eOk) continue;
    if (OdDbEntityPtr e = OdDbEntity::cast(obj.get()); !e.isNull()) {
      if (list.isEmpty()) {
        firstDb = e->database();
        firstOwner = e->ownerId();
      }
      if (e->database() == firstDb && e->ownerId() == firstOwner) list.append(id);
    }
    obj->close();
  }
  if (list.isEmpty()) return false;
  OdDbIdMappingPtr idMap = new OdDbIdMapping();
  if (db->deepCloneObjects(list, owner, *idMap, false) != eOk) return false;
  clones.clear();
  for (const OdDbIdPair& pair : idMap->pairs())
    if (pair.isCloned() && pair.isPrimary()) clones.append(pair.value());
  if (xform != OdGeMatrix3d::kIdentity && !clones.isEmpty()) {
    OdDbTransactionManager* tm = clones[0].database()->transactionManager();
    tm->startTransaction();
    for (const OdDbObjectId& id : clones) {
      OdDbObjectPtr obj;
      if (tm->getObject(obj, id, OdDb::kForWrite) != eOk) continue;
      if (OdDbEntityPtr e = OdDbEntity::cast(obj.get()); !e.isNull()) {
        try {
          e->transformBy(xform);
        } catch (const OdError&) {
        }
      }
    }
    tm->endTransaction();
  }
  return !clones.isEmpty();
}

void ClmHxxEDSelSetOpt::hxxedSetKeywordCallback(const wchar_t* keywordList, ClmHxxSelectCallback callback) {
  keywords = keywordList ? keywordList : L"";
  keywordCallback = callback;
}

void ClmHxxEDSelSetOpt::hxxedSetSingleOnly(bool single, bool withL) {
  singleOnly = single;
  singleWithL = withL;
}

int hxxedSSGet(const wchar_t* mode, const void* point1, const void* point2, const resbuf* filter, ads_name result) {
  int r = hxedSSGet(mode, point1, point2, filter, result);
  if (r != RTERROR) return r;
  short error = 0;
  if (!readErrno(error)) return RTERROR;
  if (error != 0) return error;
  OdInt32 n = 0;
  return hxedSSLength(result, &n) == RTNORM ? 0 : 7;
}

int hxxedEntSel(const wchar_t* prompt, ads_name entity, double* point) {
  int r = hxedEntSel(prompt, entity, point);
  if (r != RTERROR) return r;
  short error = 0;
  readErrno(error);
  return error;
}

int hxxedEntSelPlus(const wchar_t* prompt, const wchar_t*, ads_name entity, double* point) {
  return hxxedEntSel(prompt, entity, point);
}
