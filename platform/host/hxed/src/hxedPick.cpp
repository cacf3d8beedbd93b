// Picking: the objects of the drawing as the view shows them, the object
// under a pick within the pick box, and picking one object (also nested in
// block references) from the user's answers.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbRay.h"
#include "DbXline.h"
#include "Editor.h"
#include "GeExtents3d.h"
#include "HxApDocManager.h"
#include "HxEdDisplayLog.h"
#include "HxEdSelection.h"
#include "OdString.h"
#include "RxClass.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSSFilter.h"
#include "hxedSelectGeom.h"
#include "hxedSelectShared.h"
#include "hxedSession.h"
#include "hxedTexts.h"

using namespace hxed;
using namespace hxed::sel;

namespace hxed {
namespace sel {

// ---------------------------------------------------------------------------
// Objects of the drawing as the view shows them.

HxPt2 toView(const OdGePoint3d& p) {
  double w[3] = {p.x, p.y, p.z}, d[3];
  wcsToDcs(w, d);
  return {d[0], d[1]};
}

HxPt2 ucsToView(const double ucs[3]) {
  double w[3], d[3];
  ucsToWcs(ucs, w);
  wcsToDcs(w, d);
  return {d[0], d[1]};
}

HxOutline outlineOf(const OdDbEntity* ent) {
  HxOutline o;
  if (const OdDbPoint* pt = dynamic_cast<const OdDbPoint*>(ent)) {
    o.parts.push_back({toView(pt->position())});
    return o;
  }
  if (const OdDbLine* ln = dynamic_cast<const OdDbLine*>(ent)) {
    o.parts.push_back({toView(ln->startPoint()), toView(ln->endPoint())});
    return o;
  }
  if (const OdDbRay* ray = dynamic_cast<const OdDbRay*>(ent)) {
    // Unbounded: far past any view both ways for a construction line, one
    // way for a ray.
    const double far = 1e10;
    const OdGePoint3d base = ray->basePoint();
    const bool bothWays = dynamic_cast<const OdDbXline*>(ent) != nullptr;
    o.parts.push_back({toView(bothWays ? base - ray->unitDir() * far : base), toView(base + ray->unitDir() * far)});
    return o;
  }
  if (const OdDbCurve* c = dynamic_cast<const OdDbCurve*>(ent)) {
    double s = 0, e = 0;
    if (c->getStartParam(s) == eOk && c->getEndParam(e) == eOk && e > s) {
      const int n = 128;
      HxPolyline2 part;
      for (int i = 0; i <= n; ++i) {
        OdGePoint3d p;
        if (c->getPointAtParam(s + (e - s) * i / n, p) == eOk) part.push_back(toView(p));
      }
      if (!part.empty()) {
        o.parts.push_back(part);
        return o;
      }
    }
  }
  OdGeExtents3d ext;
  if (ent->getGeomExtents(ext) == eOk && ext.isValidExtents()) {
    OdGePoint3d a = ext.minPoint(), b = ext.maxPoint();
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int k = 0; k < 8; ++k) {
      HxPt2 v = toView(OdGePoint3d(k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z));
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    o.parts.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
  }
  return o;
}

LayerState layerState(const OdDbEntity* ent) {
  LayerState s;
  OdSmartPtr<OdDbLayerTableRecord> layer = oddbOpen<OdDbLayerTableRecord>(ent->layerId());
  if (!layer.isNull()) {
    s.locked = layer->isLocked();
    s.hidden = layer->isOff() || layer->isFrozen();
  }
  return s;
}

OdDbObjectIdArray spaceEntities(bool everySpace) {
  OdDbObjectIdArray out;
  OdDbDatabase* db = currentDatabase();
  if (!db) return out;
  std::vector<OdDbObjectId> spaces;
  if (everySpace) {
    spaces.push_back(db->getModelSpaceId());
    if (db->getPaperSpaceId() != db->getModelSpaceId()) spaces.push_back(db->getPaperSpaceId());
  } else {
    spaces.push_back(db->currentSpaceId());
  }
  for (const auto& sid : spaces) {
    OdSmartPtr<OdDbBlockTableRecord> space = oddbOpen<OdDbBlockTableRecord>(sid);
    if (space.isNull()) continue;
    OdDbObjectIdArray ids;
    space->getEntityIds(ids);
    for (const auto& id : ids) out.push_back(id);
  }
  return out;
}

}  // namespace sel

bool pickEntity(const double pickUcs[3], ads_name entity) {
  double tol = std::max(0.5, double(varShort(L"PICKBOX", 3))) * pixelSize();
  HxPt2 p = ucsToView(pickUcs);
  double best = 1e300;
  OdDbObjectId bestId;
  for (const auto& id : spaceEntities(false)) {
    OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
    if (ent.isNull() || layerState(ent.get()).hidden) continue;
    double d = hxDistanceToOutline(outlineOf(ent.get()), p);
    // Later objects lie on top: at equal distance the last one wins.
    if (d <= tol && d <= best) {
      best = d;
      bestId = id;
    }
  }
  return !bestId.isNull() && nameOf(bestId, entity);
}

}  // namespace hxed

// ---------------------------------------------------------------------------
// Picking one object.

namespace {

// A point on an object, for picks fed by name.
bool pointOn(const OdDbObjectId& id, double ucs[3]) {
  OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
  if (ent.isNull()) return false;
  OdGePoint3d p;
  if (const OdDbCurve* c = dynamic_cast<const OdDbCurve*>(ent.get())) {
    if (c->getStartPoint(p) != eOk) return false;
  } else if (const OdDbPoint* pt = dynamic_cast<const OdDbPoint*>(ent.get())) {
    p = pt->position();
  } else {
    OdGeExtents3d ext;
    if (ent->getGeomExtents(ext) != eOk) return false;
    p = ext.minPoint() + (ext.maxPoint() - ext.minPoint()) * 0.5;
  }
  double w[3] = {p.x, p.y, p.z};
  wcsToUcs(w, ucs);
  return true;
}

int entSelCore(const wchar_t* prompt, ads_name entity, ads_point point, bool nested, bool pickGiven) {
  if (!entity || !point) return RTERROR;
  InitGet ig = takeInitGet();
  std::wstring pr = prompt ? prompt : text::kSelectObject;
  InputEventData b;
  b.prompt = pr.c_str();
  notifyInput(nested ? kBeginNentsel : kBeginEntsel, b);
  int status = RTNORM;
  for (;;) {
    double p[3];
    if (pickGiven) {
      std::copy(point, point + 3, p);
      if (pickEntity(p, entity)) break;
      setErrno(7);
      status = RTERROR;
      break;
    }
    ReadAnswer a = readAnswer(pr);
    if (a.cancelled) {
      status = RTCAN;
      break;
    }
    if (a.text.empty()) {
      if (ig.bits & RSG_NONULL) {
        print(text::kNoNull);
        continue;
      }
      setErrno(52);
      status = RTERROR;
      break;
    }
    int k = ig.keywords.match(a.text);
    if (k >= 0) {
      session().lastInput = ig.keywords.globalAt(k);
      status = RTKWORD;
      break;
    }
    ads_name fed;
    if (decodeEntityAnswer(a.text, fed)) {
      OdDbObjectId id = idOf(fed);
      if (id.isNull() || id.isErased() || !pointOn(id, p)) {
        setErrno(7);
        status = RTERROR;
        break;
      }
      entity[0] = fed[0];
      entity[1] = fed[1];
      std::copy(p, p + 3, point);
      break;
    }
    HxTypedPoint tp;
    if (!hxParsePoint(a.text, currentUnits(), tp)) {
      if (ig.bits & RSG_OTHER) {
        session().lastInput = a.text;
        status = RTKWORD;
        break;
      }
      print(text::kNeedPoint);
      continue;
    }
    if (readPointAnswer(a, nullptr, L"", p, true) != RTNORM || !pickEntity(p, entity)) {
      setErrno(7);
      status = RTERROR;
      break;
    }
    std::copy(p, p + 3, point);
    break;
  }
  InputEventData e;
  e.status = status;
  double w[3];
  if (status == RTNORM) {
    ucsToWcs(point, w);
    e.point = w;
    e.entity = reinterpret_cast<const ads_name*>(entity);
  }
  notifyInput(nested ? kEndNentsel : kEndEntsel, e);
  return status;
}

}  // namespace

int hxedEntSel(const wchar_t* prompt, ads_name entity, ads_point point) {
  return entSelCore(prompt, entity, point, false, false);
}

namespace {
void identity4(ads_matrix m) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}
}  // namespace

namespace hxed {
namespace sel {

// The object inside block references under a pick: from the top-level
// object picked, down through each block reference to the object of its
// block that lies nearest the pick within the pick box. path gets the
// references from the innermost out; xform the block-to-world transform.
OdDbObjectId nestedAt(const OdDbObjectId& top, const double pickUcs[3], std::vector<OdDbObjectId>& path,
                      OdGeMatrix3d& xform) {
  double tol = std::max(0.5, double(varShort(L"PICKBOX", 3))) * pixelSize();
  HxPt2 pick = ucsToView(pickUcs);
  OdDbObjectId current = top;
  xform.setToIdentity();
  for (int depth = 0; depth < 64; ++depth) {
    OdSmartPtr<OdDbBlockReference> ref = oddbOpen<OdDbBlockReference>(current);
    if (ref.isNull()) break;
    OdSmartPtr<OdDbBlockTableRecord> block = oddbOpen<OdDbBlockTableRecord>(ref->blockTableRecord());
    if (block.isNull()) break;
    OdGeMatrix3d inner = xform * ref->blockTransform();
    OdDbObjectIdArray ids;
    block->getEntityIds(ids);
    double best = 1e300;
    OdDbObjectId bestId;
    for (const auto& id : ids) {
      OdSmartPtr<OdDbEntity> ent = oddbOpen<OdDbEntity>(id);
      if (ent.isNull()) continue;
      OdDbEntityPtr copy;
      if (ent->getTransformedCopy(inner, copy) != eOk || copy.isNull()) continue;
      double d = hxDistanceToOutline(outlineOf(copy.get()), pick);
      if (d <= tol && d <= best) {
        best = d;
        bestId = id;
      }
    }
    if (bestId.isNull()) break;
    path.insert(path.begin(), current);
    xform = inner;
    current = bestId;
  }
  return current;
}

}  // namespace sel
}  // namespace hxed

int hxedNEntSelP(const wchar_t* prompt, ads_name entity, ads_point point, int pickFlag, ads_matrix xform,
                 resbuf** containers) {
  if (containers) *containers = nullptr;
  if (xform) identity4(xform);
  int r = entSelCore(prompt, entity, point, true, pickFlag != 0);
  if (r != RTNORM) return r;
  std::vector<OdDbObjectId> path;
  OdGeMatrix3d m;
  OdDbObjectId inner = nestedAt(idOf(entity), point, path, m);
  if (path.empty()) return r;
  nameOf(inner, entity);
  if (xform)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) xform[i][j] = m(unsigned(i), unsigned(j));
  if (containers) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const auto& c : path) {
      ads_name n;
      if (!nameOf(c, n)) continue;
      *tail = odutBuildList(RTENAME, n, 0);
      tail = &(*tail)->rbnext;
    }
    *containers = head;
  }
  return r;
}

int hxedNEntSelP2(const wchar_t* prompt, ads_name entity, ads_point point, int pickFlag, ads_matrix xform,
                  resbuf** containers) {
  return hxedNEntSelP(prompt, entity, point, pickFlag, xform, containers);
}

int hxedNEntSel(const wchar_t* prompt, ads_name entity, ads_point point, ads_point xform[4], resbuf** containers) {
  ads_matrix m;
  int r = hxedNEntSelP(prompt, entity, point, 0, m, containers);
  if (xform)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) xform[i][j] = i < 3 ? m[j][i] : m[j][3];
  return r;
}

