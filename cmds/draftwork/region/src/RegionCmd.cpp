// REGION: the selection classified into closed objects and open curves,
// the open curves joined into loops by the region loop builder, one region
// made from each closed object and from the sources of each loop.
#include "RegionCmd.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "GeCurve2d.h"
#include "GeCurveCurveInt2d.h"
#include "GeHatchBuilder.h"
#include "GeLine3d.h"
#include "GeLineSeg2d.h"
#include "GePlane.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "RxSelectSet.h"
#include "hxut.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(RegionCmd, L"REGIONCMD")

namespace {

const double kPointTol = 1e-6;

// A helix is a curve REGION refuses; its class comes with the solid
// modelling commands, so it is looked up by name.
bool isHelix(const OdDbObject* o) {
  OdRxDictionaryPtr dict = odrxClassDictionary();
  if (dict.isNull()) return false;
  OdRxClass* helix = OdRxClass::cast(dict->getAt(L"OdDbHelix")).get();
  return helix && o->isKindOf(helix);
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// The points of a curve: its vertices at whole parameters for polylines
// (arcs between them sampled), an even sampling for other curves.
bool samplePoints(const OdDbCurve* curve, std::vector<OdGePoint3d>& pts) {
  double p0 = 0, p1 = 0;
  if (curve->getStartParam(p0) != eOk || curve->getEndParam(p1) != eOk || !(p1 >= p0)) return false;
  bool polyline = curve->isKindOf(OdDbPolyline::desc()) || curve->isKindOf(OdDb2dPolyline::desc()) ||
                  curve->isKindOf(OdDb3dPolyline::desc());
  int steps = polyline ? std::max(1, int(std::lround(p1 - p0))) * 16 : 256;
  if (p1 - p0 > 100000) return false;
  for (int i = 0; i <= steps; ++i) {
    OdGePoint3d p;
    if (curve->getPointAtParam(p0 + (p1 - p0) * double(i) / double(steps), p) != eOk) return false;
    if (pts.empty() || !pts.back().isEqualTo(p, OdGeTol(kPointTol))) pts.push_back(p);
  }
  return true;
}

double cross2(const OdGeVector3d& a, const OdGeVector3d& b, const OdGeVector3d& n) {
  return a.crossProduct(b).dotProduct(n);
}

// Proper crossings of two segments in the plane of n (not at their ends).
bool segmentsCross(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d,
                   const OdGeVector3d& n) {
  double d1 = cross2(b - a, c - a, n), d2 = cross2(b - a, d - a, n);
  double d3 = cross2(d - c, a - c, n), d4 = cross2(d - c, b - c, n);
  const double eps = 1e-12;
  return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Removes the vertices that repeat the one before them (their bulge moves
// to the vertex before), last first.
void dropRepeatedVertices(OdDbPolyline* pl) {
  for (int i = int(pl->numVerts()) - 1; i >= 1; --i) {
    OdGePoint2d a, b;
    pl->getPointAt(unsigned(i - 1), a);
    pl->getPointAt(unsigned(i), b);
    if (!a.isEqualTo(b, OdGeTol(kPointTol))) continue;
    double bulge = pl->getBulgeAt(unsigned(i));
    pl->removeVertexAt(unsigned(i));
    pl->setBulgeAt(unsigned(i - 1), bulge);
  }
}

// The plane the open curves share (false when they share none); lines
// alone give the plane through the first line with its direction as
// normal, and set linesOnly.
bool commonPlane(const OdDbObjectIdArray& ids, OdGePlane& plane, bool& linesOnly) {
  std::vector<OdGeLine3d> lines;
  std::vector<OdGePlane> planes;
  for (const OdDbObjectId& id : ids) {
    OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
    if (e.isNull()) continue;
    OdGePlane p;
    OdDb::Planarity kind = OdDb::kNonPlanar;
    if (e->getPlane(p, kind) != eOk) continue;
    if (kind == OdDb::kLinear) {
      OdDbCurvePtr c = OdDbCurve::cast(e);
      OdGePoint3d s, t;
      if (!c.isNull() && c->getStartPoint(s) == eOk && c->getEndPoint(t) == eOk && !s.isEqualTo(t))
        lines.emplace_back(s, t - s);
    } else if (kind == OdDb::kPlanar) {
      planes.push_back(p);
    }
  }
  const OdGeTol vecTol(1e-8, 1e-10);
  for (size_t i = 1; i < lines.size(); ++i) {
    const OdGeLine3d &prev = lines[i - 1], &cur = lines[i];
    if (prev.isColinearTo(cur)) continue;
    OdGeVector3d dp = prev.direction(), dc = cur.direction();
    if (dp.isParallelTo(dc)) {
      OdGePoint3d a = cur.pointOnLine(), b = prev.pointOnLine();
      OdGeVector3d n = dc.crossProduct(b - a);
      if (n.isZeroLength()) continue;
      planes.emplace_back(a, n.normal());
      continue;
    }
    OdGePoint3d at;
    if (!cur.intersectWith(prev, at)) return false;  // skew lines
    planes.emplace_back(at, dc.crossProduct(dp).normal());
  }
  for (size_t i = 1; i < planes.size(); ++i)
    if (!planes[i].isCoplanarTo(planes[i - 1], vecTol)) return false;
  linesOnly = false;
  if (!planes.empty()) {
    if (!lines.empty() && !planes[0].isOn(lines[0].pointOnLine(), vecTol)) return false;
    if (!lines.empty()) {
      OdGePoint3d far = lines[0].pointOnLine() + lines[0].direction();
      if (!planes[0].isOn(far, vecTol)) return false;
    }
    plane = planes[0];
    return true;
  }
  if (!lines.empty()) {
    linesOnly = true;
    plane = OdGePlane(lines[0].pointOnLine(), lines[0].direction().normal());
    return true;
  }
  plane = OdGePlane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);
  return true;
}

}  // namespace

OdGeHatchBuilder* CHxRegionLoopBuilder::createHatchBuilder(bool) {
  double gap = 0.0;
  if (lmutads::getVar(L"HPGAPTOL", gap, true) != RTNORM) gap = 0.0;
  m_gapTolerance = gap;
  m_pointTolerance = 1e-5;
  delete m_geBuilder;
  m_geBuilder = new OdGeHatchBuilder(m_hatchMode, m_gapTolerance, m_pointTolerance);
  return m_geBuilder;
}

bool regionSourceIsDegenerate(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  if (o.isNull()) return false;
  OdDbCurvePtr curve = OdDbCurve::cast(o);
  bool tested = o->isKindOf(OdDbSpline::desc()) || o->isKindOf(OdDbPolyline::desc()) ||
                o->isKindOf(OdDb2dPolyline::desc()) || o->isKindOf(OdDb3dPolyline::desc());
  if (curve.isNull() || !tested) return false;
  if (OdDbPolyline* pl = OdDbPolyline::cast(o).get()) dropRepeatedVertices(pl);
  std::vector<OdGePoint3d> pts;
  if (!samplePoints(curve.get(), pts)) return true;
  bool closed = curve->isClosed();
  if (closed && pts.size() > 1 && pts.front().isEqualTo(pts.back(), OdGeTol(kPointTol))) pts.pop_back();
  if (pts.size() < 2) return true;  // a point
  // The normal of the points (none: all on one line).
  OdGeVector3d normal;
  for (size_t i = 1; i + 1 < pts.size() && normal.isZeroLength(); ++i)
    normal = (pts[i] - pts[0]).crossProduct(pts[i + 1] - pts[0]);
  if (normal.isZeroLength()) return closed;  // a closed curve flat as a segment
  normal.normalize();
  size_t n = pts.size(), segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i)
    for (size_t j = i + 2; j < segs; ++j) {
      if (closed && i == 0 && j == segs - 1) continue;  // neighbours through the closing vertex
      if (segmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n], normal)) return true;
    }
  return false;
}

bool regionLoopSelfIntersects(const OdGeCurve2dPtrArray& curves) {
  const OdGeTol tol(kPointTol);
  auto isEnd = [&](const OdGeCurve2d* c, const OdGePoint2d& p) {
    OdGePoint2d s, e;
    return (c->hasStartPoint(s) && s.isEqualTo(p, tol)) || (c->hasEndPoint(e) && e.isEqualTo(p, tol));
  };
  for (unsigned i = 0; i < curves.size(); ++i) {
    const OdGeCurve2d* ci = curves[i];
    if (ci->type() == OdGe::kNurbCurve2d || ci->type() == OdGe::kSplineEnt2d) {
      OdGeCurveCurveInt2d self(*ci, *ci);
      if (self.numIntPoints() > 2) return true;
      for (int k = 0; k < self.numIntPoints(); ++k)
        if (!isEnd(ci, self.intPoint(k))) return true;
    }
    for (unsigned j = i + 1; j < curves.size(); ++j) {
      const OdGeCurve2d* cj = curves[j];
      OdGeCurveCurveInt2d both(*ci, *cj);
      if (both.numIntPoints() > 2) return true;
      for (int k = 0; k < both.numIntPoints(); ++k) {
        OdGePoint2d p = both.intPoint(k);
        if (!isEnd(ci, p) || !isEnd(cj, p)) return true;
      }
    }
  }
  return false;
}

RegionCmd::~RegionCmd() {
  if (m_ss[0] || m_ss[1]) hxedSSFree(m_ss);
}

int RegionCmd::execute() {
  int status = hxedSSGet(L":C:L:R:P", nullptr, nullptr, nullptr, m_ss);
  OdDbObjectIdArray ids;
  if (status == RTNORM) {
    RxSelectSet ss;
    ss.attach(m_ss);
    ss.asIdArray(ids);
  }
  createRegions(ids);
  return status;
}

void RegionCmd::createRegions(const OdDbObjectIdArray& ids) {
  if (ids.isEmpty()) {
    hxutPrintf(L"%s", ResText(27007, L"\n未找到对象。").load());
    return;
  }
  std::vector<OdDbObjectIdArray> groups;
  OdDbObjectIdArray open;
  int closedCount = 0;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr o = id.openObject(OdDb::kForRead);
    if (o.isNull()) continue;
    bool kind = (o->isKindOf(OdDbCurve::desc()) || o->isKindOf(OdDbTrace::desc()) ||
                 o->isKindOf(OdDbSolid::desc()) || o->isKindOf(OdDbFace::desc())) &&
                !isHelix(o.get());
    o.release();
    if (!kind || regionSourceIsDegenerate(id)) continue;
    OdDbCurvePtr curve = OdDbCurve::cast(id.openObject(OdDb::kForRead));
    bool closed = true;
    if (!curve.isNull()) {
      OdGePoint3d s, e;
      closed = curve->isClosed() ||
               (curve->getStartPoint(s) == eOk && curve->getEndPoint(e) == eOk && s.isEqualTo(e));
    }
    if (closed) {
      ++closedCount;
      groups.push_back(OdDbObjectIdArray{id});
    } else {
      open.push_back(id);
    }
  }
  int rejected = int(ids.size()) - int(open.size()) - closedCount;
  if (rejected > 0) hxutPrintf(ResText(27000, L"\n已拒绝 %d 个闭合的、退化的或未支持的对象。").load(), rejected);

  int extracted = 0, selfIntersecting = 0, rejectedLoops = 0, created = 0;
  if (!open.isEmpty()) {
    OdGePlane plane;
    bool linesOnly = false;
    if (!commonPlane(open, plane, linesOnly)) {
      hxutPrintf(L"%s", ResText(27001, L"只能打开共面对象。").load());
      // The count line reports the closed objects accepted, none of which
      // was made into a region on this path.
      hxutPrintf(ResText(27006, L"\n已创建 %d 个面域。").load(), closedCount);
      return;
    }
    if (closedCount == 0 && linesOnly) hxutPrintf(L"%s", ResText(27008, L"\n所有打开的边不能共线。").load());
    CHxRegionLoopBuilder builder;
    builder.createHatchBuilder();
    builder.setPlaneNormal(plane.normal());
    builder.setCurveCount(0);
    builder.addEntities(open, false);
    if (builder.evaluate(false) != RTNORM) return;
    OdArray<OdGeCurve2dPtrArray> loops;
    OdArray<OdVoidPtrArray> tags;
    OdIntArray types;
    OdBoolArray closedFlags;
    builder.geBuilder()->getLoops(loops, tags, types, closedFlags);
    for (unsigned i = 0; i < loops.size(); ++i) {
      if (i < closedFlags.size() && closedFlags[i]) {
        ++extracted;
        if (regionLoopSelfIntersects(loops[i])) {
          ++selfIntersecting;
        } else {
          OdDbObjectIdArray group;
          if (i < tags.size())
            for (void* tag : tags[i]) {
              OdDbObjectId id = boundIdOfTag(tag);
              if (!id.isNull()) group.push_back(id);
            }
          groups.push_back(group);
        }
      }
      for (OdGeCurve2d* c : loops[i]) delete c;
    }
  }

  short delobj = 1;
  lmutads::getVar(L"DELOBJ", delobj, true);
  std::set<OdDbObjectId> toErase;
  std::vector<OdDbObjectId> eraseOrder;
  OdDbDatabase* db = currentDatabase();
  for (const OdDbObjectIdArray& group : groups) {
    OdRxObjectPtrArray sources;
    OdDbObjectIdArray sourceIds;
    for (const OdDbObjectId& id : group) {
      OdDbEntityPtr e = OdDbEntity::cast(id.openObject(OdDb::kForRead));
      if (e.isNull()) continue;
      sources.append(OdRxObjectPtr(e.get()));
      sourceIds.push_back(id);
    }
    OdRxObjectPtrArray regions;
    OdResult r = eInvalidInput;
    try {
      r = sources.isEmpty() ? eInvalidInput : OdDbRegion::createFromCurves(sources, regions);
    } catch (const OdError&) {
      r = eInvalidInput;
    }
    if (r != eOk || regions.isEmpty()) {
      ++rejectedLoops;
      continue;
    }
    for (const OdRxObjectPtr& made : regions) {
      OdDbEntityPtr region = OdDbEntity::cast(made);
      if (region.isNull()) continue;
      if (!appendToCurrentSpace(region, db, true).isNull()) ++created;
    }
    if (delobj != 0)
      for (const OdDbObjectId& id : sourceIds)
        if (toErase.insert(id).second) eraseOrder.push_back(id);
  }
  for (const OdDbObjectId& id : eraseOrder) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    if (!o.isNull() && !o->isErased()) o->erase();
  }
  rejectedLoops += selfIntersecting;
  hxutPrintf(ResText(27002, L"\n已提取 %d 个环。").load(), closedCount + extracted);
  if (rejectedLoops) hxutPrintf(ResText(27003, L"\n已拒绝 %d 个环。").load(), rejectedLoops);
  if (selfIntersecting) hxutPrintf(ResText(27004, L"\n   自交                : %d 个环.").load(), selfIntersecting);
  hxutPrintf(ResText(27006, L"\n已创建 %d 个面域。").load(), created);
}
