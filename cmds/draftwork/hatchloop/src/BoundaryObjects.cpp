// Loops turned into drawing entities: the boundary polylines or regions of
// BOUNDARY and BPOLY, one region from existing curve objects, and the
// boundary objects recreated from the loops of an existing hatch.
#include "HatchLoopBuilder.h"

#include <cmath>

#include "BoundLoop.h"
#include "Db2dPolyline.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbPolyline.h"
#include "DbRegion.h"
#include "DbText.h"
#include "DbVertex.h"
#include "GeCircArc2d.h"
#include "GeMatrix3d.h"
#include "HatchLoopGeometry.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxed.h"
#include "lmutadsSysVar.h"

namespace {

OdDbDatabase* hostDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdDbObjectId postKept(CHxHatchLoopBuilder* b, OdDbEntity* e, OdDbObjectIdArray& ids) {
  OdDbObjectId id = b->postEntity(e);
  if (id.isValid()) ids.append(id);
  return id;
}

// Opens the hatch again by its id after its associations were written.
bool reopen(OdDbHatch** hatch, bool wasWrite) {
  OdDbObjectId id = (*hatch)->objectId();
  (*hatch)->close();
  (*hatch)->release();
  *hatch = nullptr;
  OdDbHatchPtr again = OdDbHatch::cast(id.openObject(wasWrite ? OdDb::kForWrite : OdDb::kForRead));
  if (again.isNull()) return false;
  *hatch = again.detach();
  return true;
}

}  // namespace

OdDbObjectIdArray& CHxHatchLoopBuilder::createBoundaryEntities(OdDbObjectIdArray& out, const OdGeVector3d& normal,
                                                               bool asPolyline, bool lightweight,
                                                               bool includeTextLoops, const OdGeTol& tolerance,
                                                               double elevation) {
  OdGeTol tol = tolerance;
  if (tol.equalPoint() < 1e-6) tol.setEqualPoint(1e-6);
  for (CHxBoundLoop* loop : m_loops) {
    if (!loop->m_active) continue;
    if (loop->m_textSource) {
      OdDbEntity* src = loop->m_textSource->entity;
      if (!includeTextLoops && src && src->isKindOf(OdDbText::desc())) continue;
      OdGePoint3dArray pts;
      if (!loop->m_textSource->outlinePoints(normal, m_textOutlineFlag, pts)) continue;
      if (asPolyline && lightweight) {
        OdDbPolylinePtr pl = OdDbPolyline::createObject();
        for (unsigned i = 0; i < pts.size(); ++i) pl->addVertexAt(i, OdGePoint2d(pts[i].x, pts[i].y));
        pl->setElevation(elevation);
        pl->setNormal(normal);
        pl->setClosed(true);
        postKept(this, pl.detach(), out);
      } else if (asPolyline) {
        OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
        pl->setPolyType(OdDb::k2dSimplePoly);
        pl->setNormal(normal);
        pl->setElevation(elevation);
        for (const OdGePoint3d& p : pts) {
          OdDb2dVertexPtr v = OdDb2dVertex::createObject();
          v->setPosition(OdGePoint3d(p.x, p.y, elevation));
          v->setStartWidth(0.0);
          v->setEndWidth(0.0);
          pl->appendVertexPending(v.get());
        }
        pl->setClosed(true);
        postKept(this, pl.detach(), out);
      } else {
        OdDbPolylinePtr pl = OdDbPolyline::createObject();
        for (unsigned i = 0; i < pts.size(); ++i) pl->addVertexAt(i, OdGePoint2d(pts[i].x, pts[i].y));
        pl->setElevation(elevation);
        pl->setNormal(normal);
        pl->setClosed(true);
        OdRxObjectPtrArray curves, regions;
        curves.append(OdRxObjectPtr(pl.get()));
        if (OdDbRegion::createFromCurves(curves, regions) == eOk && !regions.isEmpty()) {
          OdDbEntityPtr region = OdDbEntity::cast(regions[0]);
          if (!region.isNull()) postKept(this, region.detach(), out);
        }
      }
      continue;
    }
    bool vertexLoop = !loop->hasEdges() && loop->m_vertices && !loop->m_vertices->isEmpty();
    if (asPolyline && vertexLoop) {
      OdDbPolylinePtr pl = OdDbPolyline::createObject();
      pl->setDatabaseDefaults(hostDatabase());
      for (unsigned i = 0; i < loop->m_vertices->size(); ++i)
        pl->addVertexAt(i, (*loop->m_vertices)[i],
                        loop->m_bulges && i < loop->m_bulges->size() ? (*loop->m_bulges)[i] : 0.0);
      pl->setElevation(elevation);
      pl->setNormal(normal);
      pl->setClosed(true);
      if (lightweight) {
        postKept(this, pl.detach(), out);
      } else {
        OdDb2dPolylinePtr heavy;
        if (pl->convertTo(heavy, false) == eOk && !heavy.isNull())
          postKept(this, heavy.detach(), out);
        else
          postKept(this, pl.detach(), out);
      }
      continue;
    }
    if (asPolyline && loop->hasEdges()) {
      OdArray<OdDbEntity*> entities;
      if (!curvesToEntities(*loop->m_edges, entities, elevation, normal, true, lightweight, tol)) {
        hxedPromptF(L"%s", ResText(20892, L"\n无法导出多段线边界。").load());
        for (OdDbEntity* e : entities) e->release();
        return out;
      }
      for (OdDbEntity* e : entities) postKept(this, e, out);
      continue;
    }
    if (!asPolyline && (vertexLoop || loop->hasEdges())) {
      OdDbObjectId region = createRegionFromCurveIds(loop->m_boundaryEntityIds);
      if (region.isValid()) out.append(region);
    }
  }
  return out;
}

OdDbObjectId CHxHatchLoopBuilder::createRegionFromCurveIds(const OdDbObjectIdArray& ids) {
  OdRxObjectPtrArray curves;
  std::vector<OdDbObject*> opened;
  for (const OdDbObjectId& id : ids) {
    OdDbObject* o = openForRead(id);
    if (!o) continue;
    opened.push_back(o);
    curves.append(OdRxObjectPtr(o));
  }
  OdDbObjectId result;
  OdRxObjectPtrArray regions;
  if (!curves.isEmpty() && OdDbRegion::createFromCurves(curves, regions) == eOk && !regions.isEmpty()) {
    OdDbEntityPtr first = OdDbEntity::cast(regions[0]);
    regions.clear();
    if (!first.isNull()) result = postEntity(first.detach());
  }
  curves.clear();
  for (OdDbObject* o : opened) closeObject(o);
  return result;
}

bool CHxHatchLoopBuilder::createBoundaryFromHatch(OdDbHatch** hatchPtr, OdDbObjectIdArray& out, bool associate,
                                                  bool fullCirclesAsCircles) {
  if (!hatchPtr || !*hatchPtr) return false;
  OdDbHatch* hatch = *hatchPtr;
  double elevation = hatch->elevation();
  OdGeVector3d normal = hatch->normal();
  std::vector<OdDbObjectIdArray> perLoop(size_t(hatch->numLoops()));
  for (int i = 0; i < hatch->numLoops(); ++i) {
    OdArray<OdDbEntity*> entities;
    OdInt32 type = 0;
    OdGeCurve2dPtrArray edges;
    OdIntArray codes;
    bool asEdges = false;
    try {
      hatch->getLoopAt(i, type, edges, codes);
      asEdges = !(type & OdDbHatch::kPolyline);
    } catch (const OdError&) {
      asEdges = false;
    }
    if (!asEdges) {
      deleteCurves(edges);
      OdGePoint2dArray v;
      OdGeDoubleArray b;
      try {
        hatch->getLoopAt(i, type, v, b);
      } catch (const OdError&) {
        continue;
      }
      if (fullCirclesAsCircles && isTwoArcCircle(v, b)) {
        OdGeCircArc2d arc(v[0], v[1], b[0], true);
        OdGeMatrix3d toWorld;
        toWorld.setToPlaneToWorld(normal);
        OdGePoint2d c = arc.center();
        OdDbCirclePtr circle = OdDbCircle::createObject();
        circle->setCenter(toWorld * OdGePoint3d(c.x, c.y, elevation));
        circle->setNormal(normal);
        circle->setRadius(arc.radius());
        entities.append(circle.detach());
      } else if (!v.isEmpty()) {
        OdDbPolylinePtr pl = OdDbPolyline::createObject();
        pl->setDatabaseDefaults(hostDatabase());
        pl->setElevation(elevation);
        pl->setNormal(normal);
        unsigned n = v.size();
        for (unsigned k = 0; k + 1 < n; ++k) pl->addVertexAt(k, v[k], b.isEmpty() || k >= b.size() ? 0.0 : b[k]);
        if (v[0].isEqualTo(v[n - 1]) || (type & OdDbHatch::kDerived)) {
          if (!v[0].isEqualTo(v[n - 1]) && n >= 1)
            pl->addVertexAt(n - 1, v[n - 1], b.isEmpty() || n - 1 >= b.size() ? 0.0 : b[n - 1]);
          pl->setClosed(true);
        } else {
          pl->addVertexAt(n - 1, v[n - 1], 0.0);
        }
        entities.append(pl.detach());
      }
    } else {
      if (OdDbPolyline* pl = curvesToPolyline(edges, normal, OdGeContext::gTol, elevation)) {
        entities.append(pl);
      } else {
        for (OdGeCurve2d* c : edges) {
          OdGeCurve2dPtrArray one;
          one.append(c);
          OdDbEntity* e = curvesToPolyline(one, normal, OdGeContext::gTol, elevation);
          if (!e) e = curveToEntity(c, normal, elevation);
          if (e) entities.append(e);
        }
      }
      deleteCurves(edges);
    }
    for (OdDbEntity* e : entities) postKept(this, e, perLoop[size_t(i)]);
  }
  if (associate) {
    bool wasWrite = hatch->isWriteEnabled();
    if (!wasWrite && hatch->upgradeOpen() != eOk) return false;
    hatch->removeAssocObjIds();
    hatch->setAssociative(true);
    for (size_t i = 0; i < perLoop.size(); ++i)
      if (!perLoop[i].isEmpty()) hatch->setAssocObjIdsAt(int(i), perLoop[i]);
    if (!reopen(hatchPtr, wasWrite)) return false;
  }
  for (const OdDbObjectIdArray& ids : perLoop) out.append(ids);
  return true;
}

bool CHxHatchLoopBuilder::createRegionFromHatch(OdDbHatch** hatchPtr, bool associate) {
  if (!hatchPtr || !*hatchPtr) return false;
  OdDbHatch* hatch = *hatchPtr;
  short segLimit = 0;
  lmutads::getVar(L"HPSEGLIMIT", segLimit, true);
  OdDbRegionPtr region = hatch->getRegionArea(segLimit);
  if (region.isNull()) return false;
  OdDbObjectId regionId = postEntity(region.detach());
  if (associate) {
    bool wasWrite = hatch->isWriteEnabled();
    if (!wasWrite && hatch->upgradeOpen() != eOk) return false;
    hatch->removeAssocObjIds();
    hatch->setAssociative(true);
    OdDbObjectIdArray ids;
    ids.append(regionId);
    for (int i = 0; i < hatch->numLoops(); ++i) hatch->setAssocObjIdsAt(i, ids);
    hatch->evaluateHatch(false);
    if (!reopen(hatchPtr, wasWrite)) return false;
  }
  return true;
}
