// Extending open curves: the extension records of a selection (which end of
// each curve moves, and to which edge point), and extended copies for the
// preview.
#include <algorithm>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbArcDimension.h"
#include "DbBlockReference.h"
#include "DbDimension.h"
#include "DbHelix.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbMline.h"
#include "DbPolyline.h"
#include "DbRadialDimensionLarge.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DbXline.h"
#include "DimSelectionHelpers.h"
#include "GeCurve3d.h"
#include "ResText.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "lmutadsDb.h"
#include "lmutadsObject.h"
#include "lmutadsSysVar.h"
#include "trimcmd.h"

namespace {

OdDbObjectId idOfName(const ads_name name) {
  OdDbObjectId id;
  if (oddbGetObjectId(id, name) != eOk) return OdDbObjectId();
  return id;
}

bool cannotExtendKind(const OdDbObject* o) {
  OdRxClass* const kinds[] = {OdDbHelix::desc(),
                              OdDbBlockReference::desc(),
                              OdDbText::desc(),
                              OdDbMText::desc(),
                              OdDbXline::desc(),
                              OdDbLeader::desc(),
                              OdDb2LineAngularDimension::desc(),
                              OdDb3PointAngularDimension::desc(),
                              OdDbArcDimension::desc(),
                              OdDbDiametricDimension::desc(),
                              OdDbRadialDimension::desc(),
                              OdDbRadialDimensionLarge::desc()};
  for (OdRxClass* c : kinds)
    if (c && o->isKindOf(c)) return true;
  return false;
}

// Removes the first point of the list equal to p (point tolerance).
bool removeOnce(OdGePoint3dArray& list, const OdGePoint3d& p) {
  for (unsigned i = 0; i < list.size(); ++i)
    if (list[i].isEqualTo(p)) {
      list.removeAt(i);
      return true;
    }
  return false;
}

bool sameAs(const OdGePoint3dArray& one, const OdGePoint3d& p) { return !one.isEmpty() && one[0].isEqualTo(p); }

double curveLength(const OdDbCurve* c) {
  double l = 0;
  return lmutads::getCurveLength(c, l) == eOk ? l : 0.0;
}

bool isRealExtension(const OdDbCurve* object, const OdDbCurve* extended) {
  if (const OdDbRay* ray = OdDbRay::cast(object).get()) {
    const OdDbRay* copy = OdDbRay::cast(extended).get();
    double t;
    return copy && copy->getParamAtPoint(ray->basePoint(), t) == eOk;
  }
  if (object->isKindOf(OdDbLine::desc()) || object->isKindOf(OdDbPolyline::desc()) ||
      object->isKindOf(OdDb2dPolyline::desc()) || object->isKindOf(OdDb3dPolyline::desc()) ||
      object->isKindOf(OdDbArc::desc())) {
    double a = 0, b = 0;
    if (lmutads::getCurveLength(object, a) != eOk || lmutads::getCurveLength(extended, b) != eOk) return false;
    return b > a;
  }
  return true;
}

// Intersection points of two entities, projected when the plane is given.
void intersect(const OdDbEntity* a, const OdDbEntity* b, OdDb::Intersect mode, const OdGePlane* plane,
               OdGePoint3dArray& out) {
  if (plane) a->intersectWith(b, mode, *plane, out);
  else a->intersectWith(b, mode, out);
}

}  // namespace

void CHxTrimCmd::extendIntersections(const OdDbCurve* object, const OdDbEntity* edge, OdGePoint3dArray& candidates) {
  OdDbEntityPtr frame;
  if (edge->isKindOf(OdDbMText::desc()) || edge->isKindOf(OdDbText::desc())) {
    OdDbPolyline* f = makeTextFrame(edge);
    if (!f) return;
    frame = OdDbEntityPtr(f, kOdRxObjAttach);
    edge = frame.get();
  }
  OdGePlane plane;
  const OdGePlane* onPlane = nullptr;
  if (projMode != 0) {
    projectionPlane(plane);
    onPlane = &plane;
  }
  OdGePoint3dArray touching;
  intersect(object, edge, OdDb::kOnBothOperands, onPlane, touching);
  intersect(object, edge, intersectMode(), onPlane, candidates);
  // A curve is never extended to where it already meets the edge.
  for (const OdGePoint3d& t : touching) removeOnce(candidates, t);
}

void CHxTrimCmd::splineEndRayHits(const OdDbRay* startRay, const OdDbRay* endRay, const OdDbEntity* edge,
                                  OdGePoint3dArray& candidates) {
  OdDbEntityPtr frame;
  if (edge->isKindOf(OdDbMText::desc()) || edge->isKindOf(OdDbText::desc())) {
    OdDbPolyline* f = makeTextFrame(edge);
    if (!f) return;
    frame = OdDbEntityPtr(f, kOdRxObjAttach);
    edge = frame.get();
  }
  OdGePlane plane;
  const OdGePlane* onPlane = nullptr;
  if (projMode != 0) {
    projectionPlane(plane);
    onPlane = &plane;
  }
  if (startRay) intersect(startRay, edge, OdDb::kOnBothOperands, onPlane, candidates);
  if (endRay) intersect(endRay, edge, OdDb::kOnBothOperands, onPlane, candidates);
}

void CHxTrimCmd::chooseEndsAndCandidates(const OdDbCurve* curve, const OdGePoint3dArray& picks,
                                         OdGePoint3dArray& candidates, OdGePoint3dArray& startCandidate,
                                         OdGePoint3dArray& endCandidate, bool& extendStart, bool& extendEnd,
                                         const OdDbRay* startRay, const OdDbRay* endRay) {
  extendStart = extendEnd = false;
  const OdDbRay* ray = curve->isKindOf(OdDbXline::desc()) ? nullptr : OdDbRay::cast(curve).get();
  const OdDbSpline* spline = OdDbSpline::cast(curve).get();
  if (ray) {
    extendStart = true;
  } else {
    OdArray<double> params;
    pickParameters(curve, picks, params);
    if (params.isEmpty()) return;
    double end = 0, D = 0;
    if (curve->getEndParam(end) != eOk || curve->getDistAtParam(end, D) != eOk) return;
    if (const OdDbPolyline* pl = OdDbPolyline::cast(curve).get()) {
      if (pl->numVerts() == 3) {
        OdGePoint3d v1;
        double t1 = 0, d1 = 0;
        if (pl->getPointAt(1, v1) == eOk && pl->getParamAtPoint(v1, t1) == eOk && pl->getDistAtParam(t1, d1) == eOk)
          D = 2 * d1;
      }
    }
    for (double t : params) {
      double d = 0;
      if (curve->getDistAtParam(t, d) != eOk) continue;
      if (d <= D * 0.5) extendStart = true;
      else extendEnd = true;
    }
    if (!extendStart && !extendEnd) return;
  }
  if (!curve->isKindOf(OdDbPolyline::desc()) && !curve->isKindOf(OdDb2dPolyline::desc())) {
    OdGePoint3d s, e;
    if (curve->getStartPoint(s) == eOk) removeOnce(candidates, s);
    if (curve->getEndPoint(e) == eOk) removeOnce(candidates, e);
  }
  std::unique_ptr<OdGeCurve3d> geSpline;
  if (spline) {
    OdGeCurve3d* g = nullptr;
    if (spline->getOdGeCurve(g) == eOk) geSpline.reset(g);
  }
  auto onSpline = [&](const OdGePoint3d& p) { return geSpline && geSpline->isOn(p, OdGeContext::gTol); };
  auto side = [&](bool atStart, OdGePoint3dArray& chosen) {
    double best = 0;
    const OdDbRay* endRayHere = atStart ? startRay : endRay;
    OdGePoint3d cp;
    if (spline) spline->getControlPointAt(atStart ? 0 : spline->numControlPoints() - 1, cp);
    for (const OdGePoint3d& I : candidates) {
      if (spline) {
        if (sameAs(chosen, I) || onSpline(I) || !endRayHere) continue;
        double t;
        if (endRayHere->getParamAtPoint(I, t) != eOk) continue;
        double d = I.distanceTo(cp);
        if (chosen.isEmpty() || d < best) {
          chosen.clear();
          chosen.append(I);
          best = d;
        }
        continue;
      }
      OdDbCurvePtr copy = OdDbCurve::cast(curve->clone().get());
      if (copy.isNull() || copy->extend(atStart, I) != eOk || sameAs(chosen, I) ||
          !isRealExtension(curve, copy.get()))
        continue;
      double measure = atStart && ray ? I.distanceTo(ray->basePoint()) : curveLength(copy.get());
      if (chosen.isEmpty()) {
        if (atStart && measure < 1e-10) continue;
        chosen.append(I);
        best = measure;
      } else if (measure < best) {
        chosen[0] = I;
        best = measure;
      }
    }
  };
  if (extendStart) side(true, startCandidate);
  if (extendEnd) side(false, endCandidate);
}

void CHxTrimCmd::collectExtendRecords(const OdDbObjectIdArray& edges, const ads_name set,
                                      OdArray<ExtendRecord>& records, bool quiet, OdRxObjectPtrArray* pieces) {
  OdGePlane plane;
  projectionPlane(plane);
  long n = 0;
  if (hxedSSLength(set, &n) != RTNORM) return;
  for (long i = 0; i < n; ++i) {
    ads_name e;
    if (hxedSSName(set, OdInt32(i), e) != RTNORM) continue;
    OdDbObjectId id = idOfName(e);
    if (id.isNull()) continue;
    if (lmutads::isRefEditting() && !lmutads::isObjInWorkset(id, 0)) continue;
    {
      OdDbObjectPtr probe = id.openObject();
      if (!probe.isNull() && cannotExtendKind(probe.get())) {
        if (!quiet) {
          hxutPrintf(L"%s", ResText(25057, L"\n无法延伸此对象。\n").load());
          hxedRedraw(e, 4);
        }
        continue;
      }
    }
    OdGePoint3dArray picks;
    int method = 0;
    getSelectionPickPoints(set, i, picks, method);
    pickMethod = method;
    if (picks.isEmpty()) continue;
    OdDbEntityPtr ent = OdDbEntity::cast(id.openObject().get());
    if (ent.isNull()) continue;
    if (OdDbDimension* dim = OdDbDimension::cast(ent.get()).get()) {
      extendDimension(dim, edges, intersectMode(), picks, quiet, pieces);
      continue;
    }
    const OdDbCurve* curve = OdDbCurve::cast(ent.get()).get();
    if (!curve) {
      if (!ent->isKindOf(OdDbMline::desc()) && !quiet) hxutPrintf(L"%s", ResText(25057, L"\n无法延伸此对象。\n").load());
      continue;
    }
    if (curve->isClosed()) {
      if (!quiet) {
        if (curve->isKindOf(OdDb2dPolyline::desc()) || curve->isKindOf(OdDb3dPolyline::desc()))
          hxutPrintf(L"%s", ResText(27576, L"\n无法延伸闭合的多段线。\n").load());
        else
          hxutPrintf(L"%s", ResText(25057, L"\n无法延伸此对象。\n").load());
        hxedRedraw(e, 4);
      }
      continue;
    }
    // The rays along the first and last legs of a spline's control polygon.
    const OdDbSpline* spline = OdDbSpline::cast(curve).get();
    OdDbRayPtr startRay, endRay;
    if (spline) {
      OdGePoint3d c0, c1, cn, cm;
      int k = spline->numControlPoints();
      if (k >= 2 && spline->getControlPointAt(0, c0) == eOk && spline->getControlPointAt(1, c1) == eOk &&
          spline->getControlPointAt(k - 1, cn) == eOk && spline->getControlPointAt(k - 2, cm) == eOk &&
          !c0.isEqualTo(c1) && !cn.isEqualTo(cm)) {
        startRay = OdDbRay::createObject();
        startRay->setBasePoint(c0);
        startRay->setUnitDir(c0 - c1);
        endRay = OdDbRay::createObject();
        endRay->setBasePoint(cn);
        endRay->setUnitDir(cn - cm);
      }
    }
    OdGePoint3dArray candidates;
    auto useEdge = [&](const OdDbEntity* edge) {
      if (spline) {
        if (!startRay.isNull()) splineEndRayHits(startRay.get(), endRay.get(), edge, candidates);
      } else {
        extendIntersections(curve, edge, candidates);
      }
    };
    for (const OdDbObjectId& edgeId : edges) {
      if (edgeId == id) continue;
      OdDbEntityPtr edge = OdDbEntity::cast(edgeId.openObject().get());
      if (edge.isNull()) continue;
      if (edge->isKindOf(OdDbBlockReference::desc())) {
        OdArray<void*> parts;
        lmutads::explodeBlockReferenceToSubEntsArray(edge.get(), parts);
        for (void* p : parts)
          if (const OdDbEntity* part = static_cast<OdDbEntity*>(p)) useEdge(part);
        lmutads::releaseAcdbVoidPtrArray(parts);
      } else {
        useEdge(edge.get());
      }
    }
    if (candidates.isEmpty()) {
      if (!quiet) {
        hxedRedraw(e, 4);
        hxutPrintf(L"%s", ResText(25058, L"\n对象未与边相交。\n").load());
      }
      continue;
    }
    OdGePoint3dArray sc, ec;
    bool S = false, E = false;
    chooseEndsAndCandidates(curve, picks, candidates, sc, ec, S, E, startRay.get(), endRay.get());
    if (!S && !E) continue;
    if ((E && ec.isEmpty()) || (!E && sc.isEmpty())) {
      if (!quiet) hxutPrintf(L"%s", ResText(25059, L"\n在该方向上没有边。\n").load());
      continue;
    }
    ExtendRecord r;
    r.objectId = id;
    r.extendStart = S && !sc.isEmpty();
    if (r.extendStart) r.startTarget = sc[0];
    r.extendEnd = E;
    if (E) r.endTarget = ec[0];
    records.append(r);
  }
}

OdResult CHxTrimCmd::extendOnCopies(const OdDbObjectIdArray& edges, const ads_name set, OdRxObjectPtrArray& pieces) {
  extendOperation = 1;
  OdArray<ExtendRecord> records;
  collectExtendRecords(edges, set, records, true, &pieces);
  OdResult failure = eOk;
  for (const ExtendRecord& r : records) {
    OdDbObjectPtr obj;
    OdResult opened = r.objectId.openObject(obj, OdDb::kForWrite);
    if (opened != eOk || obj.isNull()) {
      failure = opened != eOk ? opened : eNullObjectPointer;
      continue;
    }
    OdDbCurvePtr copy = OdDbCurve::cast(obj->clone().get());
    obj.release();
    if (copy.isNull()) continue;
    OdDbSpline* spline = OdDbSpline::cast(copy.get()).get();
    if (r.extendStart) {
      if (spline) extendSplineEnd(spline, true, r.startTarget);
      else copy->extend(true, r.startTarget);
    }
    if (r.extendEnd) {
      if (spline) extendSplineEnd(spline, false, r.endTarget);
      else copy->extend(false, r.endTarget);
    }
    pieces.append(OdRxObjectPtr(copy.get()));
  }
  return records.size() == 1 ? failure : eOk;
}
