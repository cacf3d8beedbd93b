#include "hxmdOsnapEval.h"

#include <algorithm>
#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSubentId.h"
#include "DbVertex.h"
#include "DbViewport.h"
#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "hxmdChspace.h"
#include "hxut.h"

namespace {

const double kTwoPi = 2 * 3.14159265358979323846;
const double kPi = 3.14159265358979323846;

OdDbCurve* curveOf(OdDbEntity* e) { return OdDbCurve::cast(e).get(); }
const OdDbCurve* curveOf(const OdDbEntity* e) { return OdDbCurve::cast(e).get(); }

bool isBlockReference(const OdDbEntity* e) { return OdDbBlockReference::cast(e).get() != nullptr; }

// Candidates from the entity's own snap points.
bool osnapPoints(const OdDbEntity* e, int mode, OdInt32 marker, const OdGePoint3d& pick, const OdGePoint3d& last,
                 OdGePoint3dArray& out) {
  return e->getOsnapPoints(OdDb::OsnapMode(mode), marker, pick, last, OdGeMatrix3d::kIdentity, out) == eOk;
}

}  // namespace

int hxmdSnapCodeOfMode(int storedMode) {
  if (storedMode >= 1 && storedMode <= 10) return storedMode;
  if (storedMode == 11) return kSnapApparentInt;
  return kSnapStart;
}

bool fuzzyEqual(double a, double b, double tol) {
  if (std::fabs(a - b) <= tol) return true;
  if (tol < 1e-7) {
    const double m = std::max(std::fabs(a), std::fabs(b));
    return m > 0 && std::fabs(a - b) / m <= tol;
  }
  return false;
}

double angleBetweenOrNormalized(const OdGePoint3d& from, const OdGePoint3d& to, double angle) {
  const double tol = OdGeContext::gTol.equalPoint();
  if (std::fabs(from.x - to.x) > tol || std::fabs(from.y - to.y) > tol) {
    ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
    return hxutAngle(a, b);
  }
  double r = std::fmod(angle, kTwoPi);
  if (r < 0) r += kTwoPi;
  if (std::fabs(r - kTwoPi) <= 5e-6) r = 0;
  return r;
}

OdGePoint3d pointAlongDirection(const OdGePoint3d& point, const OdGeVector3d& vector, double distance) {
  const OdGeVector3d unit = vector.length() <= 1e-10 ? OdGeVector3d::kZAxis : vector.normal();
  return point + unit * distance;
}

double convertNearParam(const OdDbCurve* curve, double value, bool toStored) {
  if (const OdDbLine* line = OdDbLine::cast(curve).get()) {
    const double length = line->startPoint().distanceTo(line->endPoint());
    if (line->startPoint().isEqualTo(line->endPoint())) return value;
    return toStored ? value / length : value * length;
  }
  if (!toStored) {
    if (const OdDbArc* arc = OdDbArc::cast(curve).get()) {
      const double start = arc->startAngle();
      if (fuzzyEqual(value, start, 1e-10)) value = start;
      return value - std::floor((value - start) / kTwoPi) * kTwoPi;
    }
  }
  return value;
}

bool isSnapModeApplicable(const OdDbEntity* entity, int mode) {
  if (!entity || mode < 1 || mode > 15) return false;
  const OdString kind = entity->dxfClassName();
  if (curveOf(entity) && kind != L"HELIX" && kind != L"LEADER") return true;
  if (kind == L"POINT") return mode == 4;
  if (kind == L"MTEXT" || kind == L"TEXT") return mode == 4 || mode == 7;
  if (kind == L"SHAPE") return mode == 7;
  return false;
}

int pickSnapCandidate(const OdDbEntity* entity, int mode, const OdGePoint3dArray& candidates, double p,
                      const OdGePoint3d& old) {
  if (candidates.size() == 1) return 0;
  if (mode == 4 || mode == 3) {
    int best = 0;
    double bestDist = candidates.isEmpty() ? 0 : candidates[0].distanceTo(old);
    for (unsigned i = 1; i < candidates.size(); ++i) {
      const double d = candidates[i].distanceTo(old);
      if (d < bestDist - 1e-10) {
        bestDist = d;
        best = int(i);
      }
    }
    return best;
  }
  const OdDbCurve* curve = curveOf(entity);
  double bestDist = 1e99;
  int best = 0;
  for (unsigned i = 0; i < candidates.size(); ++i) {
    double d = 1e99, t = 0;
    if (curve && curve->getParamAtPoint(candidates[i], t) == eOk) d = std::fabs(p - t);
    if (std::fabs(d) <= 1e-10) return int(i);
    if (d < bestDist) {
      bestDist = d;
      best = int(i);
    }
  }
  return best;
}

int reverseForClockwiseSegment(const OdDbFullSubentPath& path, int mode) {
  if ((mode != 1 && mode != kSnapStart) || path.objectIds().isEmpty()) return mode;
  OdDbObjectPtr last = path.objectIds().last().openObject();
  double bulge = 0;
  if (const OdDb2dVertex* v = OdDb2dVertex::cast(last.get()).get()) {
    bulge = v->bulge();
  } else if (const OdDbPolyline* pl = OdDbPolyline::cast(last.get()).get()) {
    const OdGsMarker index = path.subentId().index() - 1;
    if (index < 0 || index >= OdGsMarker(pl->numVerts())) return mode;
    bulge = pl->getBulgeAt(unsigned(index));
  } else {
    return mode;
  }
  if (bulge < 0) return mode == 1 ? kSnapStart : 1;
  return mode;
}

namespace {

// The vertex after the given one in a polyline's walk (the first for a
// closed polyline), skipping erased vertices and control vertices.
template <class Vertex, class Type>
bool nextVertex(OdDbObjectIteratorPtr it, const OdDbObjectId& given, bool closed, Type control, OdGePoint3d& end) {
  bool haveFirst = false, metGiven = false;
  OdGePoint3d first;
  for (; !it->done(); it->step()) {
    const OdDbObjectId id = it->objectId();
    if (id.isErased()) continue;
    OdDbObjectPtr object = id.openObject();
    const Vertex* v = Vertex::cast(object.get()).get();
    if (!v || v->vertexType() == control) continue;
    if (metGiven) {
      end = v->position();
      return true;
    }
    if (id == given) {
      metGiven = true;
      continue;
    }
    if (!haveFirst) {
      haveFirst = true;
      first = v->position();
    }
  }
  if (metGiven && closed && haveFirst) {
    end = first;
    return true;
  }
  return false;
}

}  // namespace

OdDbEntityPtr polylineSegmentEntity(const OdDbObjectId& polylineId, const OdDbObjectId& vertexId) {
  OdDbObjectPtr object = polylineId.openObject();
  const OdDb2dPolyline* pl = OdDb2dPolyline::cast(object.get()).get();
  if (!pl) return OdDbEntityPtr();
  OdDbObjectPtr vertexObject = vertexId.openObject();
  const OdDb2dVertex* vertex = OdDb2dVertex::cast(vertexObject.get()).get();
  if (!vertex) return OdDbEntityPtr();
  const OdGePoint3d start = vertex->position();
  const double bulge = vertex->bulge();
  OdGePoint3d end;
  if (!nextVertex<OdDb2dVertex>(pl->vertexIterator(), vertexId, pl->isClosed(), OdDb::k2dSplineCtlVertex, end))
    return OdDbEntityPtr();
  const OdGeVector3d normal = pl->normal();
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  const double z = pl->elevation();
  if (std::fabs(bulge) <= 1e-10) {
    OdDbLinePtr line = OdDbLine::createObject();
    OdGePoint3d a(start.x, start.y, z), b(end.x, end.y, z);
    line->setStartPoint(a.transformBy(toWorld));
    line->setEndPoint(b.transformBy(toWorld));
    return line;
  }
  OdGeCircArc2d arc2d(OdGePoint2d(start.x, start.y), OdGePoint2d(end.x, end.y), bulge, true);
  const OdGePoint2d c = arc2d.center();
  const double a1 = std::atan2(start.y - c.y, start.x - c.x), a2 = std::atan2(end.y - c.y, end.x - c.x);
  OdGePoint3d center(c.x, c.y, z);
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setNormal(normal);
  arc->setCenter(center.transformBy(toWorld));
  arc->setRadius(arc2d.radius());
  // The arc entity runs counter-clockwise: a clockwise segment from its end.
  arc->setStartAngle(bulge > 0 ? a1 : a2);
  arc->setEndAngle(bulge > 0 ? a2 : a1);
  return arc;
}

OdDbEntityPtr polyline3dSegmentEntity(const OdDbObjectId& polylineId, const OdDbObjectId& vertexId) {
  OdDbObjectPtr object = polylineId.openObject();
  const OdDb3dPolyline* pl = OdDb3dPolyline::cast(object.get()).get();
  if (!pl) return OdDbEntityPtr();
  OdDbObjectPtr vertexObject = vertexId.openObject();
  const OdDb3dPolylineVertex* vertex = OdDb3dPolylineVertex::cast(vertexObject.get()).get();
  if (!vertex) return OdDbEntityPtr();
  OdGePoint3d end;
  if (!nextVertex<OdDb3dPolylineVertex>(pl->vertexIterator(), vertexId, pl->isClosed(), OdDb::k3dControlVertex, end))
    return OdDbEntityPtr();
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(vertex->position());
  line->setEndPoint(end);
  return line;
}

double circularGeometryOf(const OdDbEntity* entity, int segmentIndex, OdGePoint3d& center, double& startAngle,
                          double& endAngle) {
  if (const OdDbArc* arc = OdDbArc::cast(entity).get()) {
    center = arc->center();
    startAngle = arc->startAngle();
    endAngle = arc->endAngle();
    return arc->radius();
  }
  if (const OdDbCircle* circle = OdDbCircle::cast(entity).get()) {
    center = circle->center();
    startAngle = 0;
    endAngle = kTwoPi;
    return circle->radius();
  }
  OdDbPolylinePtr converted;
  const OdDbPolyline* pl = OdDbPolyline::cast(entity).get();
  if (!pl) {
    if (const OdDb2dPolyline* heavy = OdDb2dPolyline::cast(entity).get()) {
      converted = OdDbPolyline::createObject();
      OdDbEntity* source = const_cast<OdDb2dPolyline*>(heavy);
      if (converted->convertFrom(source, false) == eOk) pl = converted.get();
    }
  }
  if (pl && segmentIndex >= 0 && unsigned(segmentIndex) < pl->numVerts() &&
      pl->segType(unsigned(segmentIndex)) == OdDbPolyline::kArc) {
    OdGeCircArc3d arc;
    if (pl->getArcSegAt(unsigned(segmentIndex), arc) == eOk) {
      center = arc.center();
      startAngle = arc.startAng();
      endAngle = arc.endAng();
      return arc.radius();
    }
  }
  return 0;
}

OdGeMatrix3d viewportTransform(const OdDbViewport* viewport) {
  try {
    if (!viewport || viewport->number() == 1) return OdGeMatrix3d::kIdentity;
    // The model space the viewport shows, mapped onto its sheet.
    return chspaceModelToPaper(viewport);
  } catch (...) {
    return OdGeMatrix3d::kIdentity;
  }
}

OdDbEntityPtr resolveSubentPath(const OdDbFullSubentPath& path) { return resolveSubentPath(path, OdStringArray()); }

OdDbEntityPtr resolveSubentPath(const OdDbFullSubentPath& path, const OdStringArray& xrefHandles) {
  const OdDbObjectIdArray& given = path.objectIds();
  if (given.isEmpty()) return OdDbEntityPtr();
  OdDbObjectIdArray ids;
  if (xrefHandles.isEmpty()) {
    ids = given;
  } else {
    ids.append(given[0]);
    {
      OdDbObjectPtr first = given[0].openObject();
      if (OdDbViewport::cast(first.get()).get()) {
        if (given.size() == 1) return OdDbEntityPtr();
        ids.append(given[1]);
      }
    }
    for (const OdString& handle : xrefHandles) {
      OdDbObjectPtr last = ids.last().openObject();
      if (last.isNull()) return OdDbEntityPtr();
      OdDbDatabase* db = last->database();
      if (const OdDbBlockReference* ref = OdDbBlockReference::cast(last.get()).get()) {
        OdDbObjectPtr blockObject = ref->blockTableRecord().openObject();
        const OdDbBlockTableRecord* block = OdDbBlockTableRecord::cast(blockObject.get()).get();
        if (block && (block->isFromExternalReference() || block->isFromOverlayReference())) db = block->xrefDatabase();
      }
      if (!db) return OdDbEntityPtr();
      OdDbObjectId id = db->getOdDbObjectId(OdDbHandle(handle));
      if (id.isNull()) return OdDbEntityPtr();
      ids.append(id);
    }
  }
  OdDbObjectPtr lastObject;
  try {
    lastObject = ids.last().openObject();
  } catch (const OdError&) {
    return OdDbEntityPtr();
  }
  OdDbEntityPtr entity = OdDbEntity::cast(lastObject.get());
  if (entity.isNull()) return OdDbEntityPtr();
  if (OdDb2dVertex::cast(entity.get()).get() && ids.size() >= 2) {
    if (OdDbEntityPtr seg = polylineSegmentEntity(ids[ids.size() - 2], ids.last())) entity = seg;
  } else if (OdDb3dPolylineVertex::cast(entity.get()).get() && ids.size() >= 2) {
    if (OdDbEntityPtr seg = polyline3dSegmentEntity(ids[ids.size() - 2], ids.last())) entity = seg;
  } else if (path.subentId().type() != OdDb::kNullSubentType && path.subentId().index() > 0) {
    OdDbFullSubentPath full(ids, path.subentId());
    if (OdDbEntityPtr sub = entity->subentPtr(full)) entity = sub;
  }
  if (ids.size() > 1) {
    if (entity->isDBRO()) entity = OdDbEntity::cast(entity->clone().get());
    if (entity.isNull()) return OdDbEntityPtr();
    OdGeMatrix3d m;
    for (int i = int(ids.size()) - 2; i >= 0; --i) {
      OdDbObjectPtr container = ids[unsigned(i)].openObject();
      if (const OdDbBlockReference* ref = OdDbBlockReference::cast(container.get()).get())
        m = ref->blockTransform() * m;
      else if (const OdDbViewport* vp = OdDbViewport::cast(container.get()).get())
        m = viewportTransform(vp) * m;
    }
    if (entity->transformBy(m) != eOk) {
      OdDbEntityPtr copy;
      if (entity->getTransformedCopy(m, copy) != eOk || copy.isNull()) return OdDbEntityPtr();
      entity = copy;
    }
  }
  return entity;
}

bool evaluateOsnapPointRef(const OdDbDimAssoc* association, const OdDbOsnapPointRef* ref, OdGePoint3d& point,
                           double& param) {
  (void)association;
  if (!ref) return false;
  OdDbFullSubentPath mainPath;
  ref->getIdPath(mainPath);
  if (mainPath.objectIds().isEmpty()) return false;
  int mode = hxmdSnapCodeOfMode(int(ref->osnapType()));
  param = ref->nearPointParam();
  const OdGePoint3d pick = point;
  // The last point is the incoming one: a point reference here keeps no
  // separate reference to another point.
  const OdGePoint3d last = point;
  OdDbEntityPtr entity = resolveSubentPath(mainPath, ref->xrefHandles());
  mode = reverseForClockwiseSegment(mainPath, mode);
  if (entity.isNull() || !isSnapModeApplicable(entity.get(), mode)) return false;
  OdDbCurve* curve = curveOf(entity.get());
  double p = curve ? convertNearParam(curve, param, false) : param;
  OdGePoint3dArray candidates;
  const OdInt32 marker = OdInt32(mainPath.subentId().index());
  switch (mode) {
    case 1:
    case kSnapStart: {
      OdGePoint3d q;
      OdResult r = eInvalidInput;
      if (curve) r = mode == 1 ? curve->getEndPoint(q) : curve->getStartPoint(q);
      if (r == eOk) {
        candidates.append(q);
      } else if (!osnapPoints(entity.get(), 1, marker, pick, last, candidates)) {
        return false;
      }
      break;
    }
    case 5: {
      if (const OdDbEllipse* ellipse = OdDbEllipse::cast(entity.get()).get()) {
        bool onQuadrant = false;
        for (double t : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
          OdGePoint3d q;
          if (ellipse->getPointAtParam(t, q) == eOk && q.isEqualTo(point)) {
            candidates.append(point);
            onQuadrant = true;
            break;
          }
        }
        if (!onQuadrant) {
          OdGePoint3d q;
          if (ellipse->getPointAtParam(p, q) != eOk) return false;
          const OdGePoint3d c = ellipse->center();
          const double a1 = angleBetweenOrNormalized(c, point, 0), a2 = angleBetweenOrNormalized(c, q, 0);
          const double d = a1 - a2, e = a2 - a1;
          double t = p;
          if (fuzzyEqual(d, kPi / 2, 1e-9) || fuzzyEqual(e, 3 * kPi / 2, 1e-9)) t = p + kPi / 2;
          else if (fuzzyEqual(e, kPi / 2, 1e-9) || fuzzyEqual(d, 3 * kPi / 2, 1e-9)) t = p - kPi / 2;
          else if (fuzzyEqual(d, kPi, 1e-10)) t = p + kPi;
          else if (fuzzyEqual(e, kPi, 1e-10)) t = p - kPi;
          OdGePoint3d r;
          if (ellipse->getPointAtParam(t, r) != eOk) return false;
          candidates.append(r);
          p = t;
        }
      } else if (OdDbArc::cast(entity.get()).get() || OdDbCircle::cast(entity.get()).get()) {
        OdGePoint3d q;
        if (curve->getPointAtParam(p, q) != eOk) return false;
        candidates.append(q);
      } else if (!osnapPoints(entity.get(), 5, marker, pick, last, candidates)) {
        return false;
      }
      break;
    }
    case 6:
    case kSnapApparentInt: {
      OdDbFullSubentPath intPath;
      ref->getIntIdPath(intPath);
      OdDbEntityPtr other = resolveSubentPath(intPath, OdStringArray());
      if (other.isNull() || isBlockReference(entity.get()) || isBlockReference(other.get())) return false;
      if (entity->intersectWith(other.get(), OdDb::kExtendBoth, candidates) != eOk) return false;
      break;
    }
    case 10: {
      if (curve) {
        OdGePoint3d q;
        if (curve->getPointAtParam(p, q) != eOk) return false;
        candidates.append(q);
      } else if (!osnapPoints(entity.get(), 10, marker, pick, last, candidates)) {
        return false;
      }
      break;
    }
    default:
      if (!osnapPoints(entity.get(), mode, marker, pick, last, candidates)) return false;
      break;
  }
  if (candidates.isEmpty()) return false;
  point = candidates[unsigned(pickSnapCandidate(entity.get(), mode, candidates, p, pick))];
  if (curve) {
    double t = 0;
    if (curve->getParamAtPoint(point, t) == eOk) param = convertNearParam(curve, t, true);
  }
  return true;
}
