#include "EntityHelpers.h"

#include <cmath>
#include <cwchar>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbHostAppServices.h"
#include "DbLayerTable.h"
#include "EdVarHelpers.h"
#include "HxApDocManager.h"
#include "HxGlobalVarManager.h"
#include "ResText.h"
#include "hxdbEntity.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxut.h"

namespace {

OdDbDatabase* workingDatabase() { return oddbHostApplicationServices()->workingDatabase(); }

OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}

OdGePoint3d toUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {0, 0, 0};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d toWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {0, 0, 0};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

const wchar_t* const kLastPoint = L"LAST_ENTITY_POINT";
const wchar_t* const kLastDir = L"LAST_ENTITY_DIR";
const wchar_t* const kLastType = L"LAST_ENTITY_TYPE";

}  // namespace

int edAppendToCurrentSpace(OdDbObjectId& id, OdDbEntityPtr& entity) {
  if (entity.isNull()) return RTNONE;
  OdDbDatabase* db = workingDatabase();
  if (!db || db->currentSpaceId().isNull()) return RTERROR;
  OdDbBlockTableRecordPtr space = oddbOpen<OdDbBlockTableRecord>(db->currentSpaceId(), OdDb::kForWrite);
  if (space.isNull()) return RTERROR;
  id = space->appendOdDbEntity(entity.get());
  if (id.isNull()) return RTERROR;
  entity.release();
  return RTNORM;
}

int edHighlightSelection(const ads_name name, bool highlight) {
  if (!name) return RTNONE;
  int mode = highlight ? 3 : 4;
  OdInt32 n = 0;
  if (hxedSSLength(name, &n) == RTERROR) return hxedRedraw(name, mode);
  int r = RTNORM;
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(name, i, e) != RTNORM) continue;
    r = hxedRedraw(e, mode);
  }
  return r;
}

int edHighlightId(const OdDbObjectId& id, bool highlight) {
  ads_name e;
  if (oddbGetAdsName(e, id) != eOk) return RTNONE;
  return hxedRedraw(e, highlight ? 3 : 4);
}

int edHighlightIds(const OdDbObjectIdArray& ids, bool highlight) {
  int r = RTNONE;
  for (const OdDbObjectId& id : ids) r = edHighlightId(id, highlight);
  return r;
}

int edUnlockCurrentLayer(int& wasLocked) {
  wasLocked = 0;
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(db->getCLAYER().openObject().get());
  if (layer.isNull()) return RTERROR;
  if (layer->isLocked() && layer->upgradeOpen() == eOk) {
    layer->setIsLocked(false);
    wasLocked = 1;
  }
  return RTNORM;
}

int edRelockCurrentLayer(int wasLocked) {
  if (!wasLocked) return RTREJ;
  OdDbDatabase* db = currentDatabase();
  if (!db) return RTERROR;
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(db->getCLAYER().openObject(OdDb::kForWrite).get());
  if (layer.isNull()) return RTERROR;
  layer->setIsLocked(true);
  return RTNORM;
}

int selectionToIds(const ads_name name, OdDbObjectIdArray& ids) {
  OdInt32 n = 0;
  if (hxedSSLength(name, &n) != RTNORM) {
    OdDbObjectId id;
    if (oddbGetObjectId(id, name) != eOk || id.isNull()) return RTERROR;
    ids.push_back(id);
    return RTNORM;
  }
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name e;
    OdDbObjectId id;
    if (hxedSSName(name, i, e) == RTNORM && oddbGetObjectId(id, e) == eOk && !id.isNull()) ids.push_back(id);
  }
  return RTNORM;
}

int setLastPointFromPick(const ads_name set) {
  OdInt32 n = 0;
  if (hxedSSLength(set, &n) != RTNORM || n <= 0) return RTERROR;
  resbuf* rec = nullptr;
  if (hxedSSNameX(&rec, set, 0) != RTNORM || !rec) return RTERROR;
  // The record: list begin, the method (short 1 for a pick), ...
  const resbuf* head = rec;
  if (head->restype == RTLB) head = head->rbnext;
  const resbuf* method = head ? head : nullptr;
  if (!method || method->restype != RTSHORT || method->resval.rint != 1) {
    odutRelRb(rec);
    return RTREJ;
  }
  const resbuf* p = rec;
  while (p && p->restype != RT3DPOINT) p = p->rbnext;
  if (!p) {
    odutRelRb(rec);
    return RTERROR;
  }
  OdGePoint3d u = toUcs(OdGePoint3d(p->resval.rpoint[0], p->resval.rpoint[1], p->resval.rpoint[2]));
  odutRelRb(rec);
  edSetVarPoint3d(L"LASTPOINT", u);
  return RTNORM;
}

void regenerateEntities(int mode, const OdDbObjectIdArray& ids, int count, bool message) {
  if (mode != 2) {
    hxedPostRegen();
    return;
  }
  for (int i = 0; i < count && i < int(ids.size()); ++i) {
    ads_name e;
    if (oddbGetAdsName(e, ids[i]) == eOk) hxdbEntUpd(e);
  }
  if (!message) return;
  short tilemode = 1;
  edGetVarShort(L"TILEMODE", tilemode);
  if (tilemode == 0) hxutPrintf(L"%s", ResText(20722, L"\n正在重生成布局。").load());
  hxutPrintf(L"%s", ResText(20721, L"\n正在重生成模型。").load());
}

int edSetLastEntityPoint(const OdGePoint3d& point, const OdGeVector3d& direction, bool isArc, bool setVariables) {
  HxGlobalVarManager* gv = HxGlobalVarManager::instance();
  if (!gv) return RTERROR;
  gv->reg(HxGlobalVarManager::kModeDoc, kLastPoint);
  gv->reg(HxGlobalVarManager::kModeDoc, kLastDir);
  gv->reg(HxGlobalVarManager::kModeDoc, kLastType);
  gv->set(kLastPoint, point);
  gv->set(kLastDir, direction);
  gv->set(kLastType, short(isArc ? 1 : 0));
  if (setVariables) {
    edSetVarPoint3d(L"LASTPOINT", toUcs(point));
    OdGeVector3d xAxis = ucsXDir(), yAxis = ucsYDir();
    OdGeVector3d normal = xAxis.crossProduct(yAxis);
    double angle = xAxis.angleTo(direction, normal);
    if (angle > M_PI) angle -= 2 * M_PI;
    resbuf rb{};
    rb.restype = RTANG;
    rb.resval.rreal = angle;
    hxedSetVarEx(L"LASTANGLE", &rb, true);
  }
  return RTNORM;
}

int edGetLastEntityPoint(OdGePoint3d& point, OdGeVector3d& direction, bool& isArc) {
  HxGlobalVarManager* gv = HxGlobalVarManager::instance();
  if (!gv) return RTERROR;
  short type = 0;
  if (gv->get(kLastPoint, point) != 0) return RTNONE;
  if (gv->get(kLastDir, direction) != 0) return RTNONE;
  if (gv->get(kLastType, type) != 0) return RTNONE;
  isArc = type != 0;
  edSetVarPoint3d(L"LASTPOINT", toUcs(point));
  return RTNORM;
}

bool wcsToEcs2d(const OdGePoint3d& point, OdGePoint2d& out, const OdGeVector3d& normal) {
  double in[3] = {point.x, point.y, point.z}, res[3] = {0, 0, 0}, n[3] = {normal.x, normal.y, normal.z};
  if (!hxdbWcs2Ecs(in, res, n, false)) return false;
  out.set(res[0], res[1]);
  return true;
}

OdGePoint3d copyUcsZ(OdGePoint3d source, OdGePoint3d& target) {
  OdGePoint3d s = toUcs(source), t = toUcs(target);
  t.z = s.z;
  return target = toWcs(t);
}

OdGePoint3d copyUcsX(OdGePoint3d source, OdGePoint3d& target) {
  OdGePoint3d s = toUcs(source), t = toUcs(target);
  t.x = s.x;
  return target = toWcs(t);
}

OdGePoint3d copyUcsY(OdGePoint3d source, OdGePoint3d& target) {
  OdGePoint3d s = toUcs(source), t = toUcs(target);
  t.y = s.y;
  return target = toWcs(t);
}

OdGePoint3d setUcsZ(OdGePoint3d& target, double value) {
  OdGePoint3d t = toUcs(target);
  t.z = value;
  return target = toWcs(t);
}

OdGePoint3d setUcsXOrY(OdGePoint3d& target, double value, bool x) {
  OdGePoint3d t = toUcs(target);
  (x ? t.x : t.y) = value;
  return target = toWcs(t);
}

double ucsAngleBetween(const OdGePoint3d& p, const OdGePoint3d& q) {
  OdGePoint3d a = toUcs(p), b = toUcs(q);
  ads_point pa = {a.x, a.y, a.z}, pb = {b.x, b.y, b.z};
  return hxutAngle(pa, pb);
}

double ucsDistanceBetween(const OdGePoint3d& p, const OdGePoint3d& q) {
  OdGePoint3d a = toUcs(p), b = toUcs(q);
  ads_point pa = {a.x, a.y, a.z}, pb = {b.x, b.y, b.z};
  return hxutDistance(pa, pb);
}

void growBounds(const OdGePoint3d& point, OdGePoint3d& largest, OdGePoint3d& smallest) {
  largest.set(std::max(largest.x, point.x), std::max(largest.y, point.y), std::max(largest.z, point.z));
  smallest.set(std::min(smallest.x, point.x), std::min(smallest.y, point.y), std::min(smallest.z, point.z));
}

int splitText(const wchar_t* text, const wchar_t* separator, CStringArray& parts) {
  if (!text) return 0;
  if (!separator || !*separator) {
    parts.Add(text);
    return int(parts.GetSize());
  }
  std::wstring s(text), sep(separator);
  size_t start = 0;
  for (size_t at = s.find(sep); at != std::wstring::npos; at = s.find(sep, start)) {
    parts.Add(s.substr(start, at - start).c_str());
    start = at + sep.size();
  }
  if (s.size() >= start) parts.Add(s.substr(start).c_str());
  return int(parts.GetSize());
}

void eraseIds(const OdDbObjectIdArray& ids) {
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (!o.isNull()) o->erase();
  }
}

void makeEntityVisible(const OdDbObjectId& id) {
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForWrite).get());
  if (!e.isNull()) e->setVisibility(OdDb::kVisible, true);
}

bool isOnHiddenLayer(const ads_name entity) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, entity) != eOk) return false;
  OdDbEntityPtr e = OdDbEntity::cast(id.openObject().get());
  if (e.isNull()) return false;
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(e->layerId().openObject().get());
  return !layer.isNull() && layer->isHidden();
}

bool isModelSpaceActive() {
  OdDbDatabase* db = workingDatabase();
  if (!db) return true;
  short tilemode = 1;
  return edGetVarShort(L"TILEMODE", tilemode) != RTNORM || tilemode == 1;
}
