#include "HatchLoopGeometry.h"

#include <cmath>
#include <memory>

#include "BoundLoopBuilder.h"
#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbHatch.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRegion.h"
#include "DbSpline.h"
#include "GeCircArc2d.h"
#include "GeEllipArc2d.h"
#include "GeHatchBuilder.h"
#include "GeKnotVector.h"
#include "GeLine2d.h"
#include "GeLineSeg2d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve2d.h"
#include "GePlane.h"
#include "GeTol.h"
#include "HatchLoopBuilder.h"
#include "HxApDocManager.h"
#include "hxdbUcs.h"

namespace {

const double kPi = 3.141592653589793;

OdDbDatabase* hostDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

OdGePoint3d toWcs(const OdGePoint2d& p, const OdGeVector3d& normal, double elevation) {
  double in[3] = {p.x, p.y, elevation}, out[3] = {p.x, p.y, elevation}, n[3] = {normal.x, normal.y, normal.z};
  hxdbEcs2Wcs(in, out, n, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGeVector3d toWcs(const OdGeVector2d& v, const OdGeVector3d& normal) {
  double in[3] = {v.x, v.y, 0.0}, out[3] = {v.x, v.y, 0.0}, n[3] = {normal.x, normal.y, normal.z};
  hxdbEcs2Wcs(in, out, n, true);
  return OdGeVector3d(out[0], out[1], out[2]);
}

// The bulge of a circular arc run from its start to its end.
double arcBulge(const OdGeCircArc2d* a) {
  double b = std::tan((a->endAng() - a->startAng()) / 4.0);
  return a->isClockWise() ? -b : b;
}

}  // namespace

bool curveTypeCodes(const OdGeCurve2dPtrArray& curves, OdIntArray& codes) {
  codes.clear();
  for (const OdGeCurve2d* c : curves) {
    if (!c) return false;
    switch (c->type()) {
      case OdGe::kLineSeg2d: codes.append(OdDbHatch::kLine); break;
      case OdGe::kCircArc2d: codes.append(OdDbHatch::kCirArc); break;
      case OdGe::kEllipArc2d: codes.append(OdDbHatch::kEllArc); break;
      case OdGe::kNurbCurve2d: codes.append(OdDbHatch::kSpline); break;
      default: return false;
    }
  }
  return true;
}

OdInt32 loopTypeFlags(int geometricType) {
  if (geometricType == 0) return OdDbHatch::kExternal;
  if (geometricType == 1) return OdDbHatch::kOutermost;
  return 0;
}

bool curvesToVertices(const OdGeCurve2dPtrArray& curves, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) {
  if (curves.size() > 1) {
    vertices.clear();
    bulges.clear();
    bool anyArc = false;
    for (unsigned i = 0; i < curves.size(); ++i) {
      const OdGeCurve2d* c = curves[i];
      bool last = i + 1 == curves.size();
      if (c && c->type() == OdGe::kLineSeg2d) {
        const auto* l = static_cast<const OdGeLineSeg2d*>(c);
        vertices.append(l->startPoint());
        bulges.append(0.0);
        if (last) {
          vertices.append(l->endPoint());
          bulges.append(0.0);
        }
      } else if (c && c->type() == OdGe::kCircArc2d) {
        const auto* a = static_cast<const OdGeCircArc2d*>(c);
        vertices.append(a->startPoint());
        bulges.append(arcBulge(a));
        anyArc = true;
        if (last) {
          vertices.append(a->endPoint());
          bulges.append(0.0);
        }
      } else {
        vertices.clear();
        bulges.clear();
        return false;
      }
    }
    if (!anyArc) bulges.clear();
    return true;
  }
  if (curves.size() == 1 && curves[0] && curves[0]->type() == OdGe::kCircArc2d && curves[0]->isClosed()) {
    const auto* a = static_cast<const OdGeCircArc2d*>(curves[0]);
    OdGePoint2d s = a->startPoint();
    OdGePoint2d o = a->evalPoint(a->startAng() + kPi);
    vertices.clear();
    bulges.clear();
    vertices.append(s);
    vertices.append(o);
    vertices.append(s);
    bulges.append(1.0);
    bulges.append(1.0);
    bulges.append(1.0);
    if (a->isClockWise()) {
      bulges[0] = -1.0;
      bulges[1] = -1.0;
      bulges[2] = -1.0;
    }
    return true;
  }
  return false;
}

bool verticesToCurves(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges, OdGeCurve2dPtrArray& curves) {
  if (vertices.isEmpty()) return false;
  for (unsigned i = 0; i + 1 < vertices.size(); ++i) {
    double b = bulges.isEmpty() || i >= bulges.size() ? 0.0 : bulges[i];
    if (std::fabs(b) <= 1e-10)
      curves.append(new OdGeLineSeg2d(vertices[i], vertices[i + 1]));
    else
      curves.append(new OdGeCircArc2d(vertices[i], vertices[i + 1], b, false));
  }
  return true;
}

double distanceToCurves(const OdGePoint2d& point, const OdGeCurve2dPtrArray& curves) {
  if (curves.isEmpty()) return -1.0;
  double best = 1.7e308;
  for (const OdGeCurve2d* c : curves) {
    if (!c) continue;
    double d = std::fabs(c->length()) > 1e-10 ? c->distanceTo(point) : point.distanceTo(c->evalPoint(0.0));
    if (std::fabs(c->length()) <= 1e-10) {
      OdGePoint2d s;
      if (c->hasStartPoint(s)) d = point.distanceTo(s);
    }
    if (d < best) best = d;
  }
  return best;
}

bool curvesBounds(const OdGeCurve2dPtrArray& curves, OdGeExtents2d& bounds) {
  if (curves.isEmpty()) return false;
  bounds = OdGeExtents2d();
  bool any = false;
  for (const OdGeCurve2d* c : curves) {
    if (!c) continue;
    OdGeExtents2d e;
    c->getGeomExtents(e);
    if (!e.isValidExtents()) continue;
    if (!any)
      bounds = e;
    else
      bounds.addExt(e);
    any = true;
  }
  return any;
}

void distinctIds(const OdVoidPtrArray& tags, OdDbObjectIdArray& ids) {
  for (void* t : tags) {
    if (!t) continue;
    OdDbObjectId id = boundIdOfTag(t);
    if (!ids.contains(id)) ids.append(id);
  }
}

void deleteCurves(OdGeCurve2dPtrArray& curves) {
  for (OdGeCurve2d* c : curves) delete c;
  curves.clear();
}

bool outlineMeetsLoop(const BLDeferredEntity* source, const OdGeVector3d& normal, const OdGeExtents2d& loopBox,
                      const OdGeCurve2dPtrArray& loopCurves, bool textOutline) {
  if (!source) return false;
  OdGePoint3dArray pts;
  if (!source->outlinePoints(normal, textOutline, pts)) return false;
  OdGeExtents2d box;
  for (const OdGePoint3d& p : pts) box.addPoint(OdGePoint2d(p.x, p.y));
  if (box.isDisjoint(loopBox)) return false;
  OdGeHatchBuilder probe;
  for (const OdGePoint3d& p : pts)
    if (probe.pointOnFace(OdGePoint2d(p.x, p.y), loopCurves) == 0) return true;
  // No corner inside: the outline may still cross the loop.
  double elevation = getCurrentUcsWithElevation();
  OdDbPolylinePtr outline = OdDbPolyline::createObject();
  outline->setNormal(normal);
  outline->setElevation(elevation);
  for (unsigned i = 0; i < pts.size(); ++i) outline->addVertexAt(i, OdGePoint2d(pts[i].x, pts[i].y));
  outline->setClosed(true);
  OdArray<OdDbEntity*> entities;
  curvesToEntities(loopCurves, entities, elevation, normal, false, true, OdGeContext::gTol);
  OdGePlane plane(toWcs(OdGePoint2d(0, 0), normal, elevation), normal);
  bool hit = false;
  for (OdDbEntity* e : entities) {
    OdGePoint3dArray points;
    if (!hit && static_cast<const OdDbEntity*>(outline.get())->intersectWith(e, OdDb::kOnBothOperands, plane, points) == eOk && !points.isEmpty())
      hit = true;
    e->release();
  }
  return hit;
}

bool appendPolylineLoop(const OdGePoint2dArray& vertices, OdInt32 loopType, const OdGeDoubleArray& bulges,
                        const OdDbObjectIdArray& ids, OdDbHatch* hatch) {
  if (vertices.isEmpty() || !hatch) return false;
  hatch->appendLoop(loopType | OdDbHatch::kPolyline, vertices, bulges);
  if (hatch->associative() && !ids.isEmpty()) hatch->setAssocObjIdsAt(hatch->numLoops() - 1, ids);
  return true;
}

bool appendEdgeLoop(const OdGeCurve2dPtrArray& curves, OdInt32 loopType, const OdDbObjectIdArray& ids,
                    OdDbHatch* hatch) {
  OdIntArray codes;
  if (!hatch || !curveTypeCodes(curves, codes)) return false;
  OdGeCurve2dPtrArray copies;
  for (const OdGeCurve2d* c : curves) copies.append(static_cast<OdGeCurve2d*>(c->copy()));
  hatch->appendLoop(loopType & ~OdDbHatch::kPolyline, copies, codes);
  deleteCurves(copies);
  if (hatch->associative() && !ids.isEmpty()) hatch->setAssocObjIdsAt(hatch->numLoops() - 1, ids);
  return true;
}

bool appendOutlineLoop(const BLDeferredEntity* source, OdDbHatch* hatch) {
  if (!source || !hatch) return false;
  OdGePoint3dArray pts;
  if (!source->outlinePoints(hatch->normal(), false, pts)) return false;
  OdGePoint2dArray v;
  OdGeDoubleArray b;
  for (const OdGePoint3d& p : pts) {
    v.append(OdGePoint2d(p.x, p.y));
    b.append(0.0);
  }
  try {
    hatch->appendLoop(26, v, b);
  } catch (const OdError&) {
    return false;
  }
  if (hatch->associative()) {
    OdDbObjectIdArray ids;
    ids.append(source->sourceId());
    hatch->setAssocObjIdsAt(hatch->numLoops() - 1, ids);
  }
  return true;
}

// ---- loop curves to boundary entities

OdDbPolyline* curvesToPolyline(const OdGeCurve2dPtrArray& curves, const OdGeVector3d& normal, const OdGeTol& tolerance,
                               double elevation) {
  OdGeTol t = tolerance;
  if (t.equalPoint() < 1e-6) t.setEqualPoint(1e-6);
  OdGeCurve2dPtrArray work = curves;
  OdGePoint2dArray v;
  OdGeDoubleArray b;
  bool circle = false;
  while (!work.isEmpty() && !circle) {
    const OdGeCurve2d* c = work[0];
    work.removeAt(0);
    OdGePoint2d s, e;
    double bulge = 0.0;
    if (c && c->type() == OdGe::kLineSeg2d) {
      const auto* l = static_cast<const OdGeLineSeg2d*>(c);
      s = l->startPoint();
      e = l->endPoint();
    } else if (c && c->type() == OdGe::kCircArc2d) {
      const auto* a = static_cast<const OdGeCircArc2d*>(c);
      double sweep = std::fabs(a->endAng() - a->startAng());
      if (std::fabs(sweep - 2 * kPi) < 1e-10) {
        if (curves.size() != 1) return nullptr;
        // A full circle: two half arcs across its reference line.
        OdGePoint2d centre = a->center();
        OdGeVector2d ref = a->refVec();
        if (ref.isZeroLength()) ref = OdGeVector2d::kXAxis;
        ref.normalize();
        OdGePoint2d p = centre + ref * a->radius(), q = centre - ref * a->radius();
        v.clear();
        b.clear();
        v.append(p);
        v.append(q);
        v.append(p);
        b.append(1.0);
        b.append(1.0);
        circle = true;
        break;
      }
      bulge = arcBulge(a);
      s = a->startPoint();
      e = a->endPoint();
    } else {
      return nullptr;
    }
    if (v.isEmpty()) {
      v.append(s);
      v.append(e);
      b.append(bulge);
    } else if (v[v.size() - 1].isEqualTo(s, t)) {
      v.append(e);
      b.append(bulge);
    } else if (v[v.size() - 1].isEqualTo(e, t)) {
      v.append(s);
      b.append(-bulge);
    } else if (v.size() > 2 && v[0].isEqualTo(v[v.size() - 1])) {
      // The chain is closed already.
    } else {
      v.clear();
      b.clear();
      v.append(s);
      v.append(e);
      b.append(bulge);
    }
  }
  if (v.size() < 2) return nullptr;
  bool closed = false;
  if (v[0].isEqualTo(v[v.size() - 1], t)) {
    v.removeAt(v.size() - 1);
    closed = true;
  } else {
    b.append(0.0);
  }
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->setDatabaseDefaults(hostDatabase());
  pl->setElevation(elevation);
  pl->setNormal(normal);
  for (unsigned i = 0; i < v.size(); ++i) pl->addVertexAt(i, v[i], i < b.size() ? b[i] : 0.0, -1.0, -1.0);
  pl->setClosed(closed);
  return pl.detach();
}

OdDbEntity* curveToEntity(const OdGeCurve2d* curve, const OdGeVector3d& normal, double elevation) {
  if (!curve) return nullptr;
  OdGeVector3d n = normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal();
  switch (curve->type()) {
    case OdGe::kCircArc2d: {
      const auto* a = static_cast<const OdGeCircArc2d*>(curve);
      OdGeVector3d an = a->isClockWise() ? -n : n;
      OdGePoint3d centre = toWcs(a->center(), n, elevation);
      if (a->isClosed()) {
        OdDbCirclePtr c = OdDbCircle::createObject();
        c->setCenter(centre);
        c->setNormal(an);
        c->setRadius(a->radius());
        return c.detach();
      }
      OdGeMatrix3d ocs = OdGeMatrix3d::planeToWorld(an);
      OdGeVector3d xAxis = ocs.getCsXAxis(), yAxis = ocs.getCsYAxis();
      OdGeVector3d ds = toWcs(a->startPoint(), n, elevation) - centre;
      OdGeVector3d de = toWcs(a->endPoint(), n, elevation) - centre;
      OdDbArcPtr arc = OdDbArc::createObject();
      arc->setCenter(centre);
      arc->setNormal(an);
      arc->setRadius(a->radius());
      arc->setStartAngle(std::atan2(ds.dotProduct(yAxis), ds.dotProduct(xAxis)));
      arc->setEndAngle(std::atan2(de.dotProduct(yAxis), de.dotProduct(xAxis)));
      return arc.detach();
    }
    case OdGe::kEllipArc2d: {
      const auto* el = static_cast<const OdGeEllipArc2d*>(curve);
      OdGeVector3d en = el->isClockWise() ? -n : n;
      OdGeVector3d major = toWcs(el->majorAxis(), n);
      if (major.isZeroLength() || el->majorRadius() <= 0) return nullptr;
      major = major.normal() * el->majorRadius();
      OdDbEllipsePtr e = OdDbEllipse::createObject();
      if (e->set(toWcs(el->center(), n, elevation), en, major, el->minorRadius() / el->majorRadius(), 0.0,
                 2 * kPi) != eOk)
        return nullptr;
      if (!el->isClosed()) {
        e->setStartParam(el->startAng());
        e->setEndParam(el->endAng());
      }
      return e.detach();
    }
    case OdGe::kLineSeg2d: {
      const auto* l = static_cast<const OdGeLineSeg2d*>(curve);
      OdDbLinePtr line = OdDbLine::createObject();
      line->setStartPoint(toWcs(l->startPoint(), n, elevation));
      line->setEndPoint(toWcs(l->endPoint(), n, elevation));
      return line.detach();
    }
    case OdGe::kNurbCurve2d: {
      const auto* s = static_cast<const OdGeNurbCurve2d*>(curve);
      int degree = 0;
      bool rational = false, periodic = false;
      OdGeKnotVector knots(1e-9);
      OdGePoint2dArray ctrl;
      OdGeDoubleArray weights;
      s->getDefinitionData(degree, rational, periodic, knots, ctrl, weights);
      OdGePoint3dArray ctrl3;
      for (const OdGePoint2d& p : ctrl) ctrl3.append(toWcs(p, n, elevation));
      OdGeDoubleArray k;
      for (int i = 0; i < knots.length(); ++i) k.append(knots[i]);
      OdDbSplinePtr spline = OdDbSpline::createObject();
      if (spline->setNurbsData(degree, rational, s->isClosed(), periodic, ctrl3, k, weights, 0.0, 0.0) != eOk)
        return nullptr;
      return spline.detach();
    }
    default: return nullptr;
  }
}

bool curvesToEntities(const OdGeCurve2dPtrArray& curves, OdArray<OdDbEntity*>& out, double elevation,
                      const OdGeVector3d& normal, bool asPolyline, bool lightweight, const OdGeTol& tolerance) {
  if (asPolyline) {
    OdDbPolyline* pl = curvesToPolyline(curves, normal, tolerance, elevation);
    if (!pl) return false;
    if (lightweight) {
      out.append(pl);
      return true;
    }
    OdDb2dPolylinePtr heavy;
    if (pl->convertTo(heavy, false) == eOk && !heavy.isNull()) {
      out.append(heavy.detach());
      pl->release();
    } else {
      out.append(pl);
    }
    return true;
  }
  for (const OdGeCurve2d* c : curves) {
    OdDbEntity* e = curveToEntity(c, normal, elevation);
    if (!e) return false;
    e->setLineWeight(OdDb::kLnWt000, true);
    out.append(e);
  }
  return true;
}

OdDbEntity* curvesToBoundaryEntity(const OdGeCurve2dPtrArray& curves, bool asPolyline, double elevation,
                                   const OdGeVector3d& normal) {
  if (asPolyline) return curvesToPolyline(curves, normal, OdGeContext::gTol, elevation);
  OdRxObjectPtrArray entities;
  for (const OdGeCurve2d* c : curves) {
    OdDbEntity* e = curveToEntity(c, normal, elevation);
    if (!e) continue;
    entities.append(OdRxObjectPtr(e));
    e->release();
  }
  if (entities.isEmpty()) return nullptr;
  OdRxObjectPtrArray regions;
  if (OdDbRegion::createFromCurves(entities, regions) != eOk || regions.isEmpty()) return nullptr;
  OdDbEntityPtr region = OdDbEntity::cast(regions[0]);
  return region.isNull() ? nullptr : region.detach();
}

bool isTwoArcCircle(const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  if (vertices.size() != 3 || !vertices[0].isEqualTo(vertices[2]) || bulges.size() < 2) return false;
  if (std::fabs(std::fabs(bulges[0]) - 1.0) > 1e-6 || std::fabs(std::fabs(bulges[1]) - 1.0) > 1e-6) return false;
  return bulges[0] * bulges[1] > 1e-6;
}

bool createBoundaryService(const OdDbObjectIdArray& sources, bool asPolyline, bool allLoops, OdArray<void*>& entities,
                           OdArray<OdInt32>& loopTypes, OdArray<OdDbObjectIdArray>& ids) {
  CHxHatchLoopBuilder builder(true);
  OdGeVector3d normal = ucsXDir().crossProduct(ucsYDir());
  double elevation = getCurrentUcsWithElevation();
  builder.createHatchBuilder(true);
  builder.setPlaneNormal(normal);
  builder.setCurveCount(0);
  builder.addEntities(sources, false);
  OdGeHatchBuilder* ge = builder.geBuilder();
  if (!ge) return false;
  OdGeExtents2d ext(OdGePoint2d(1e20, 1e20), OdGePoint2d(-1e20, -1e20));
  ge->getGeoExtents(ext);
  OdGePoint2d point(0, 0);
  if (ext.isValidExtents()) {
    builder.addExtentsFrame();
    point.set(ext.minPoint().x - 50.0, ext.minPoint().y - 50.0);
  }
  if (builder.evaluate(false) != RTNORM) return false;
  OdArray<OdGeCurve2dPtrArray> loops;
  OdArray<OdVoidPtrArray> tags;
  OdIntArray types;
  ge->getLoops(point, loops, tags, types, 0);
  bool made = false;
  if (!loops.isEmpty() && loops.size() == tags.size() && loops.size() == types.size()) {
    for (unsigned i = 0; i < loops.size(); ++i) {
      bool framed = false;
      for (void* t : tags[i])
        if (!t) framed = true;
      if (framed) continue;
      if (!allLoops && types[i] != 1) continue;
      OdDbEntity* e = curvesToBoundaryEntity(loops[i], asPolyline, elevation, normal);
      if (!e) continue;
      entities.append(e);
      loopTypes.append(types[i]);
      OdDbObjectIdArray loopIds;
      distinctIds(tags[i], loopIds);
      ids.append(loopIds);
      made = true;
    }
  }
  for (OdGeCurve2dPtrArray& l : loops) deleteCurves(l);
  return made;
}
