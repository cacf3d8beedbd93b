// Cutting and boundary edges: which objects may be trimmed or extended,
// the view rectangle and clipping against it, the automatic edges found
// for a pick when every object serves as an edge, and the filters applied
// to edge lists.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DbArcDimension.h"
#include "DbBlockReference.h"
#include "DbDimension.h"
#include "DbHatch.h"
#include "DbHelix.h"
#include "DbLayerTableRecord.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbRadialDimensionLarge.h"
#include "DbRay.h"
#include "DbRegion.h"
#include "DbText.h"
#include "DbXline.h"
#include "GeExtents3d.h"
#include "HxEdSelection.h"
#include "HxSelectionPreview.h"
#include "RxSelectSet.h"
#include "hxed.h"
#include "trimcmd.h"

namespace {

// Between coordinate systems: 0 world, 1 user, 2 display.
OdGePoint3d trans(const OdGePoint3d& p, int from, int to) {
  resbuf f, t;
  f.restype = t.restype = RTSHORT;
  f.resval.rint = OdInt16(from);
  t.resval.rint = OdInt16(to);
  f.rbnext = t.rbnext = nullptr;
  ads_point in = {p.x, p.y, p.z}, out = {p.x, p.y, p.z};
  hxedTrans(in, &f, &t, 0, out);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p) { return trans(p, 0, 1); }
OdGePoint3d ucsToDcs(const OdGePoint3d& p) { return trans(p, 1, 2); }
OdGePoint3d dcsToUcs(const OdGePoint3d& p) { return trans(p, 2, 1); }
OdGePoint3d wcsToDcs(const OdGePoint3d& p) { return trans(p, 0, 2); }
OdGePoint3d dcsToWcs(const OdGePoint3d& p) { return trans(p, 2, 0); }

short edgeModeVar() {
  resbuf rb;
  if (hxedGetVar(L"EDGEMODE", &rb) == RTNORM && rb.restype == RTSHORT) return rb.resval.rint;
  return 0;
}

double realVar(const wchar_t* name) {
  resbuf rb;
  if (hxedGetVar(name, &rb) != RTNORM || rb.restype != RTREAL) return 0.0;
  return rb.resval.rreal;
}

// The crossings of a 2D line or segment a-b with the four sides of the
// view rectangle, each once.
std::vector<OdGePoint2d> rectangleCrossings(const OdGePoint2d& a, const OdGePoint2d& b, bool segment) {
  OdGePoint3d ll, ur;
  viewRectangleDcs(ll, ur);
  const OdGePoint2d c[4] = {{ll.x, ll.y}, {ur.x, ll.y}, {ur.x, ur.y}, {ll.x, ur.y}};
  std::vector<OdGePoint2d> out;
  const double tol = OdGeContext::gTol.equalPoint();
  OdGeVector2d d = b - a;
  for (int s = 0; s < 4; ++s) {
    const OdGePoint2d& p = c[s];
    const OdGePoint2d& q = c[(s + 1) % 4];
    OdGeVector2d e = q - p;
    double den = d.x * e.y - d.y * e.x;
    if (std::fabs(den) < 1e-300) continue;
    OdGeVector2d w = p - a;
    double t = (w.x * e.y - w.y * e.x) / den;  // along a-b
    double u = (w.x * d.y - w.y * d.x) / den;  // along the side
    double dl = d.length(), el = e.length();
    if (u < -tol / std::max(el, 1e-300) || u > 1 + tol / std::max(el, 1e-300)) continue;
    if (segment && (t < -tol / std::max(dl, 1e-300) || t > 1 + tol / std::max(dl, 1e-300))) continue;
    OdGePoint2d x = a + d * t;
    bool known = std::any_of(out.begin(), out.end(), [&](const OdGePoint2d& o) { return o.distanceTo(x) <= tol; });
    if (!known) out.push_back(x);
  }
  return out;
}

int crossingSelect(const OdGePoint3d& a, const OdGePoint3d& b, ads_name result, bool quiet) {
  double p[3] = {a.x, a.y, a.z}, q[3] = {b.x, b.y, b.z};
  return selectWithPreview(L"C", p, q, nullptr, result, quiet, false, nullptr);
}

int finishResult(int status, ads_name result) {
  long n = 0;
  if (status == RTNORM && hxedSSLength(result, &n) == RTNORM && n > 0) return RTNORM;
  if (status == RTNORM) hxedSSFree(result);
  result[0] = result[1] = 0;
  return RTERROR;
}

int wholeView(ads_name result, bool quiet) {
  OdGePoint3d a, b;
  viewRectangleUcs(a, b);
  return finishResult(crossingSelect(a, b, result, quiet), result);
}

OdDbObjectId idOfName(const ads_name name) {
  OdDbObjectId id;
  if (!name || oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

}  // namespace

bool canTrimOrExtend(bool trim, const OdDbObjectId& id) {
  OdDbObjectPtr obj = id.isNull() ? OdDbObjectPtr() : id.openObject();
  if (obj.isNull()) return false;
  auto is = [&](OdRxClass* c) { return c && obj->isKindOf(c); };
  if (trim)
    return (is(OdDbCurve::desc()) || is(OdDbMline::desc()) || is(OdDbHatch::desc()) ||
            is(OdDbRotatedDimension::desc()) || is(OdDbAlignedDimension::desc()) ||
            is(OdDbOrdinateDimension::desc()) || is(OdDb3dSolid::desc())) &&
           !is(OdDbLeader::desc());
  return !(is(OdDbHelix::desc()) || is(OdDbBlockReference::desc()) || is(OdDbText::desc()) || is(OdDbMText::desc()) ||
           is(OdDbXline::desc()) || is(OdDbLeader::desc()) || is(OdDb2LineAngularDimension::desc()) ||
           is(OdDb3PointAngularDimension::desc()) || is(OdDbArcDimension::desc()) ||
           is(OdDbDiametricDimension::desc()) || is(OdDbRadialDimension::desc()) ||
           is(OdDbRadialDimensionLarge::desc()));
}

int selectWithPreview(const wchar_t* mode, const void* first, const void* second, const resbuf*, ads_name result,
                      bool quiet, bool interactive, HxSelectionPreview* preview) {
  if (!quiet && !interactive) return hxedSSGet(mode, first, second, nullptr, result);
  CLmSSGet* service = gSSGet(nullptr);
  if (!service) return RTERROR;
  resbuf rb;
  bool show = hxedGetVar(L"COMMANDPREVIEW", &rb) == RTNORM && rb.restype == RTSHORT && rb.resval.rint == 1;
  return service->ssget(mode, first, second, nullptr, result, quiet ? 0x8000000u : 0u, quiet ? 0 : 2, 0,
                        show ? preview : nullptr);
}

void viewRectangleDcs(OdGePoint3d& lowerLeft, OdGePoint3d& upperRight) {
  resbuf rb;
  OdGePoint3d centre;
  if (hxedGetVar(L"VIEWCTR", &rb) == RTNORM && (rb.restype == RT3DPOINT || rb.restype == RTPOINT))
    centre.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.restype == RT3DPOINT ? rb.resval.rpoint[2] : 0);
  OdGePoint3d c = ucsToDcs(centre);
  double h = realVar(L"VIEWSIZE") / 2.0;
  double sx = 1, sy = 1;
  if (hxedGetVar(L"SCREENSIZE", &rb) == RTNORM && (rb.restype == RTPOINT || rb.restype == RT3DPOINT)) {
    sx = rb.resval.rpoint[0];
    sy = rb.resval.rpoint[1];
  }
  double w = sy > 0 ? h / sy * sx : h;
  lowerLeft.set(c.x - w, c.y - h, 0);
  upperRight.set(c.x + w, c.y + h, 0);
}

void viewRectangleUcs(OdGePoint3d& first, OdGePoint3d& second) {
  OdGePoint3d ll, ur;
  viewRectangleDcs(ll, ur);
  first = dcsToUcs(ll);
  second = dcsToUcs(ur);
}

int clipLineToView(OdGePoint3d& p1, OdGePoint3d& p2) {
  OdGePoint3d a = ucsToDcs(p1), b = ucsToDcs(p2);
  if (OdGePoint2d(a.x, a.y).isEqualTo(OdGePoint2d(b.x, b.y))) return 0;
  std::vector<OdGePoint2d> x = rectangleCrossings(OdGePoint2d(a.x, a.y), OdGePoint2d(b.x, b.y), false);
  if (x.size() == 2) {
    p1 = dcsToUcs(OdGePoint3d(x[0].x, x[0].y, 0));
    p2 = dcsToUcs(OdGePoint3d(x[1].x, x[1].y, 0));
  }
  return int(x.size());
}

int clipSegmentToView(OdGePoint3d& p1, OdGePoint3d& p2) {
  OdGePoint3d a = ucsToDcs(p1), b = ucsToDcs(p2);
  if (OdGePoint2d(a.x, a.y).isEqualTo(OdGePoint2d(b.x, b.y))) return 0;
  std::vector<OdGePoint2d> x = rectangleCrossings(OdGePoint2d(a.x, a.y), OdGePoint2d(b.x, b.y), true);
  if (x.size() == 1) {
    OdGePoint3d ll, ur;
    viewRectangleDcs(ll, ur);
    bool inside = ll.x <= a.x && a.x <= ur.x && ll.y <= a.y && a.y <= ur.y;
    (inside ? p2 : p1) = dcsToUcs(OdGePoint3d(x[0].x, x[0].y, 0));
  } else if (x.size() == 2) {
    p1 = dcsToUcs(OdGePoint3d(x[0].x, x[0].y, 0));
    p2 = dcsToUcs(OdGePoint3d(x[1].x, x[1].y, 0));
  }
  return int(x.size());
}

namespace {
bool worldExtents(const ads_name entity, OdGeExtents3d& ext) {
  OdDbObjectId id = idOfName(entity);
  OdDbEntityPtr ent = id.isNull() ? OdDbEntityPtr() : OdDbEntity::cast(id.openObject().get());
  return !ent.isNull() && ent->getGeomExtents(ext) == eOk;
}
}  // namespace

bool displayExtents(const ads_name entity, OdGePoint3d& minimum, OdGePoint3d& maximum) {
  OdGeExtents3d ext;
  if (!worldExtents(entity, ext)) return false;
  minimum = wcsToDcs(ext.minPoint());
  maximum = wcsToDcs(ext.maxPoint());
  if (minimum.x > maximum.x) std::swap(minimum.x, maximum.x);
  if (minimum.y > maximum.y) std::swap(minimum.y, maximum.y);
  return true;
}

bool displayExtentsBox(const ads_name entity, OdGePoint3d& first, OdGePoint3d& second) {
  OdGeExtents3d ext;
  if (!worldExtents(entity, ext)) return false;
  const OdGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
  double x0 = 1e300, y0 = 1e300, z0 = 1e300, x1 = -1e300, y1 = -1e300, z1 = -1e300;
  for (int i = 0; i < 8; ++i) {
    OdGePoint3d c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    OdGePoint3d d = wcsToDcs(c);
    x0 = std::min(x0, d.x), y0 = std::min(y0, d.y), z0 = std::min(z0, d.z);
    x1 = std::max(x1, d.x), y1 = std::max(y1, d.y), z1 = std::max(z1, d.z);
  }
  double z = (z0 + z1) / 2.0;
  first = wcsToUcs(dcsToWcs(OdGePoint3d(x0, y0, z)));
  second = wcsToUcs(dcsToWcs(OdGePoint3d(x1, y1, z)));
  return true;
}

int autoEdgesInView(const ads_name, ads_name result, bool quiet) {
  result[0] = result[1] = 0;
  return wholeView(result, quiet);
}

int autoTrimEdgesForObject(const ads_name entity, ads_name result, bool quiet) {
  result[0] = result[1] = 0;
  if (edgeModeVar() != 0) return wholeView(result, quiet);
  OdDbObjectId id = idOfName(entity);
  if (id.isNull()) return RTERROR;
  if (quiet && !canTrimOrExtend(true, id)) return RTERROR;
  OdDbEntityPtr ent = OdDbEntity::cast(id.openObject().get());
  if (ent.isNull()) return RTERROR;
  OdGePoint3d p1, p2;
  if (const OdDbLine* line = OdDbLine::cast(ent.get()).get()) {
    p1 = wcsToUcs(line->startPoint());
    p2 = wcsToUcs(line->endPoint());
    clipSegmentToView(p1, p2);
  } else if (const OdDbRay* ray = OdDbRay::cast(ent.get()).get()) {
    p1 = wcsToUcs(ray->basePoint());
    p2 = wcsToUcs(ray->basePoint() + ray->unitDir());
    clipLineToView(p1, p2);
  } else {
    ent.release();
    if (!displayExtentsBox(entity, p1, p2)) return RTERROR;
  }
  ent.release();
  OdGePoint3d a = ucsToDcs(p1), b = ucsToDcs(p2);
  OdGePoint3d ll, ur;
  viewRectangleDcs(ll, ur);
  // A band across the whole width at the object's height and one across
  // the whole height at its width.
  OdGePoint3d h1 = dcsToUcs(OdGePoint3d(ll.x, a.y, a.z)), h2 = dcsToUcs(OdGePoint3d(ur.x, b.y, b.z));
  OdGePoint3d v1 = dcsToUcs(OdGePoint3d(a.x, ll.y, a.z)), v2 = dcsToUcs(OdGePoint3d(b.x, ur.y, b.z));
  ads_name horizontal = {0, 0};
  int rh = crossingSelect(h1, h2, horizontal, quiet);
  int rv = crossingSelect(v1, v2, result, quiet);
  if (rv != RTNORM) {
    result[0] = result[1] = 0;
    if (rh == RTNORM) {
      result[0] = horizontal[0];
      result[1] = horizontal[1];
      rv = RTNORM;
      rh = RTERROR;
    }
  }
  if (rh == RTNORM) {
    long n = 0;
    hxedSSLength(horizontal, &n);
    for (long i = 0; i < n; ++i) {
      ads_name e, out;
      if (hxedSSName(horizontal, OdInt32(i), e) == RTNORM) hxedSSAdd(e, result, out);
    }
    hxedSSFree(horizontal);
  }
  return finishResult(rv, result);
}

int autoTrimEdgesForObjects(const ads_name set, ads_name result, bool quiet) {
  result[0] = result[1] = 0;
  if (edgeModeVar() != 0) return wholeView(result, quiet);
  long n = 0;
  if (hxedSSLength(set, &n) != RTNORM || n == 0) return RTERROR;
  OdGePoint3d lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
  for (long i = 0; i < n; ++i) {
    ads_name e;
    OdGePoint3d a, b;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM || !displayExtents(e, a, b)) return autoEdgesInView(set, result, quiet);
    lo.set(std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z));
    hi.set(std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z));
  }
  return finishResult(crossingSelect(dcsToUcs(lo), dcsToUcs(hi), result, quiet), result);
}

int autoExtendEdgesForObject(const ads_name entity, ads_name result, bool quiet) {
  result[0] = result[1] = 0;
  if (edgeModeVar() != 0) return wholeView(result, quiet);
  OdDbObjectId id = idOfName(entity);
  if (id.isNull()) return RTERROR;
  OdDbEntityPtr ent = OdDbEntity::cast(id.openObject().get());
  if (ent.isNull()) return RTERROR;
  OdGePoint3d p1, p2;
  bool straight = true;
  if (const OdDbLine* line = OdDbLine::cast(ent.get()).get()) {
    p1 = wcsToUcs(line->startPoint());
    p2 = wcsToUcs(line->endPoint());
  } else if (const OdDbRay* ray = OdDbRay::cast(ent.get()).get()) {
    p1 = wcsToUcs(ray->basePoint());
    p2 = wcsToUcs(ray->basePoint() + ray->unitDir());
  } else {
    straight = false;
  }
  ent.release();
  if (straight && clipLineToView(p1, p2) == 2) {
    double a[3] = {p1.x, p1.y, p1.z}, b[3] = {p2.x, p2.y, p2.z};
    resbuf* fence = odutBuildList(RT3DPOINT, a, RT3DPOINT, b, 0);
    int r = selectWithPreview(L"F", fence, nullptr, nullptr, result, quiet, false, nullptr);
    odutRelRb(fence);
    return finishResult(r, result);
  }
  return wholeView(result, quiet);
}

bool CHxTrimCmd::collectAllEdges(const ads_name hovered, bool trimCommand, bool shift, OdDbObjectIdArray& result) {
  RxSelectSet set;
  set.setRejectNonCurrentSpace(true);
  set.setRejectPaperSpaceViewport(true);
  set.setSubentity(true);
  set.setNoPromptInReactor(true);
  set.SetViewportEntity(true);
  const OdInt32 savedPhase = selectPhase;
  if (trimCommand) {
    long n = 0;
    ads_name single = {0, 0};
    bool one = hxedSSLength(hovered, &n) == RTNORM && n == 1 && hxedSSName(hovered, 0, single) == RTNORM;
    selectPhase = 2;
    installSSGetFilter();
    ads_name found = {0, 0};
    int r = one ? (shift ? autoExtendEdgesForObject(single, found, true) : autoTrimEdgesForObject(single, found, true))
                : (shift ? autoEdgesInView(hovered, found, true) : autoTrimEdgesForObjects(hovered, found, true));
    if (r == RTNORM) {
      filterSelection(found);
      set.attach(found);
    }
    removeSSGetFilter();
    selectPhase = savedPhase;
  } else {
    selectPhase = 5;
    installSSGetFilter();
    set.screenSelect(nullptr, false, false);
    ads_name held;
    set.asAdsName(held);
    filterSelection(held);
    set.updateObjIds();
    removeSSGetFilter();
    selectPhase = savedPhase;
  }
  if (set.length() == 0) return false;
  result.clear();
  set.asIdArray(result);
  dropEdgesOnLayersOff(result);
  return true;
}

bool CHxTrimCmd::dropPerpendicularObjects(const OdDbObjectIdArray& edges, const ads_name set) {
  const OdGeTol& tol = OdGeContext::gTol;
  for (const OdDbObjectId& edgeId : edges) {
    OdDbEntityPtr edge = OdDbEntity::cast(edgeId.openObject().get());
    if (edge.isNull()) continue;
    OdGePlane edgePlane;
    OdDb::Planarity k = OdDb::kNonPlanar;
    if (edge->getPlane(edgePlane, k) != eOk || k != OdDb::kPlanar) continue;
    long n = 0;
    hxedSSLength(set, &n);
    for (long i = n; i-- > 0;) {
      ads_name e;
      if (hxedSSName(set, OdInt32(i), e) != RTNORM) continue;
      OdDbEntityPtr obj = OdDbEntity::cast(idOfName(e).openObject().get());
      if (obj.isNull()) continue;
      OdGePlane objPlane;
      OdDb::Planarity ok = OdDb::kNonPlanar;
      if (obj->getPlane(objPlane, ok) != eOk || ok != OdDb::kPlanar) continue;
      if (ucsPlane.isPerpendicularTo(edgePlane, tol) || ucsPlane.isPerpendicularTo(objPlane, tol)) hxedSSDel(e, set);
    }
  }
  long left = 0;
  return hxedSSLength(set, &left) == RTNORM && left > 0;
}

void dropEdgesOnLayersOff(OdDbObjectIdArray& edges) {
  for (unsigned i = edges.size(); i-- > 0;) {
    OdDbEntityPtr ent = OdDbEntity::cast(edges[i].openObject().get());
    if (ent.isNull()) continue;
    OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::cast(ent->layerId().openObject().get());
    if (!layer.isNull() && layer->isOff()) edges.removeAt(i);
  }
}
