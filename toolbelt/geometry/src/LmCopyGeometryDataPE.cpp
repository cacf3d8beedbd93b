#include "LmCopyGeometryDataPE.h"

#include <utility>
#include <vector>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbXline.h"
#include "GeDoubleArray.h"
#include "GePoint3dArray.h"
#include "OdError.h"
#include "RxClass.h"

ODRX_NO_CONS_DEFINE_MEMBERS(LmCopyGeometryDataPE, OdRxObject)

namespace {

// Both entities of exactly the class E.
template <class E>
bool bothAre(OdDbEntity* destination, OdDbEntity* source, E*& d, E*& s) {
  if (!destination || !source || destination->isA() != E::desc() || source->isA() != E::desc()) return false;
  d = static_cast<E*>(destination);
  s = static_cast<E*>(source);
  return true;
}

template <class V>
OdSmartPtr<V> openVertex(const OdDbObjectId& id, OdDb::OpenMode mode) {
  OdDbObjectPtr obj;
  if (id.isNull() || id.openObject(obj, mode) != eOk) return OdSmartPtr<V>();
  OdSmartPtr<V> v = V::cast(obj.get());
  if (v.isNull()) obj->close();
  return v;
}

// Erases every vertex of the destination that opens for write.
template <class P>
void eraseVertices(P* polyline) {
  OdDbObjectIteratorPtr it = polyline->vertexIterator();
  for (it->start(); !it->done(); it->step()) {
    OdDbObjectPtr v;
    if (it->objectId().openObject(v, OdDb::kForWrite) != eOk) continue;
    v->erase();
    v->close();
  }
}

// The source's vertices, each with whether it was opened by its id (a
// source in a database); a source outside one gives the vertices kept with
// it.
template <class P, class V>
std::vector<std::pair<OdSmartPtr<V>, bool>> sourceVertices(const P* polyline) {
  std::vector<std::pair<OdSmartPtr<V>, bool>> out;
  OdDbObjectIdArray ids;
  polyline->subEntityIds(ids);
  for (const OdDbObjectId& id : ids)
    if (OdSmartPtr<V> v = openVertex<V>(id, OdDb::kForRead); !v.isNull()) out.emplace_back(v, true);
  if (ids.isEmpty())
    for (OdDbEntity* e : polyline->subEntities())
      if (OdSmartPtr<V> v = V::cast(e); !v.isNull()) out.emplace_back(v, false);
  return out;
}

// The extension objects attached, in attachment order.
struct Attached {
  OdRxClass* (*entityClass)();
  LmCopyGeometryDataPE* (*make)();
};
const Attached kAttached[] = {
    {&OdDbLine::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmLineCopyGeometry); }},
    {&OdDbXline::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmXLineCopyGeometry); }},
    {&OdDbRay::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmRayCopyGeometry); }},
    {&OdDbArc::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmArcCopyGeometry); }},
    {&OdDbCircle::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmCircleCopyGeometry); }},
    {&OdDbEllipse::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmEllipseCopyGeometry); }},
    {&OdDbSpline::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmSplineCopyGeometry); }},
    {&OdDbPolyline::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new LmPolylineCopyGeometry); }},
    {&OdDb2dPolyline::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new Lm2dPolylineCopyGeometry); }},
    {&OdDb3dPolyline::desc, [] { return static_cast<LmCopyGeometryDataPE*>(new Lm3dPolylineCopyGeometry); }},
};

}  // namespace

bool LmLineCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbLine *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setStartPoint(s->startPoint());
  d->setEndPoint(s->endPoint());
  return true;
}

bool LmXLineCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbXline *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setBasePoint(s->basePoint());
  d->setUnitDir(s->unitDir());
  return true;
}

bool LmRayCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbRay *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setBasePoint(s->basePoint());
  d->setUnitDir(s->unitDir());
  return true;
}

bool LmArcCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbArc *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setCenter(s->center());
  d->setRadius(s->radius());
  d->setStartAngle(s->startAngle());
  d->setEndAngle(s->endAngle());
  return true;
}

bool LmCircleCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbCircle *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setCenter(s->center());
  d->setRadius(s->radius());
  return true;
}

bool LmEllipseCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbEllipse *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  OdGePoint3d center;
  OdGeVector3d normal, major;
  double ratio, start, end;
  s->get(center, normal, major, ratio, start, end);
  return d->set(center, normal, major, ratio, start, end) == eOk;
}

bool LmSplineCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbSpline *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  if (s->hasFitData()) {
    OdGePoint3dArray fit;
    int degree;
    double tolerance;
    bool tangents;
    OdGeVector3d startTangent, endTangent;
    if (s->getFitData(fit, degree, tolerance, tangents, startTangent, endTangent) != eOk) return false;
    return d->setFitData(fit, degree, tolerance, startTangent, endTangent) == eOk;
  }
  int degree;
  bool rational, closed, periodic;
  OdGePoint3dArray control;
  OdGeDoubleArray knots, weights;
  double controlTol, knotTol;
  if (s->getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol) != eOk)
    return false;
  return d->setNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol) == eOk;
}

bool LmPolylineCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDbPolyline *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  while (d->numVerts() > 0) d->removeVertexAt(d->numVerts() - 1);
  for (unsigned i = 0; i < s->numVerts(); ++i) {
    OdGePoint2d p;
    s->getPointAt(i, p);
    d->addVertexAt(i, p, s->getBulgeAt(i), -1.0, -1.0);
  }
  d->setClosed(s->isClosed());
  return true;
}

bool Lm2dPolylineCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDb2dPolyline *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setPolyType(s->polyType());
  eraseVertices(d);
  for (auto& [v, byId] : sourceVertices<OdDb2dPolyline, OdDb2dVertex>(s)) {
    OdDb2dVertexPtr copy = OdDb2dVertex::createObject();
    copy->setPosition(v->position());
    if (byId) {
      copy->setBulge(v->bulge());
      copy->setStartWidth(v->startWidth());
      copy->setEndWidth(v->endWidth());
      copy->setTangent(v->tangent());
      if (v->isTangentUsed()) copy->useTangent();
      copy->setVertexIdentifier(v->vertexIdentifier());
      v->close();
    }
    d->appendVertex(copy);
    copy->close();
  }
  return true;
}

bool Lm3dPolylineCopyGeometry::copyGeometry(OdDbEntity* destination, OdDbEntity* source) {
  OdDb3dPolyline *d, *s;
  if (!bothAre(destination, source, d, s)) return false;
  d->setPolyType(s->polyType());
  eraseVertices(d);
  for (auto& [v, byId] : sourceVertices<OdDb3dPolyline, OdDb3dPolylineVertex>(s)) {
    OdDb3dPolylineVertexPtr copy = OdDb3dPolylineVertex::createObject();
    copy->setPosition(v->position());
    if (byId) v->close();
    d->appendVertex(copy);
    copy->close();
  }
  return true;
}

void RegCopyGDFromPE() {
  LmCopyGeometryDataPE::rxInit();
  odrxBuildClassHierarchy();
  for (const Attached& a : kAttached) a.entityClass()->addX(LmCopyGeometryDataPE::desc(), a.make());
}

void UnregCopyGDFromPE() {
  for (const Attached& a : kAttached) {
    OdRxClass* cls = a.entityClass();
    // Extensions count no references: the smart pointers let go of the
    // object before it is deleted.
    LmCopyGeometryDataPE* pe = LmCopyGeometryDataPE::cast(cls->getX(LmCopyGeometryDataPE::desc()).get()).detach();
    if (!pe) continue;
    cls->delX(LmCopyGeometryDataPE::desc());
    delete pe;
  }
  LmCopyGeometryDataPE::rxUninit();
}
