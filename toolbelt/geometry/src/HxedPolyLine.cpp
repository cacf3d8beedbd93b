#include "HxedPolyLine.h"

#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeLine3d.h"
#include "GeMatrix3d.h"
#include "GeLineSeg3d.h"
#include "GeRay3d.h"
#include "hxdbUcs.h"

// ---- the composite curve ---------------------------------------------------

HxedPolyLine::HxedPolyLine() = default;
HxedPolyLine::HxedPolyLine(const HxedPolyLine& other)
    : OdGeCurve3d(other), m_map(other.m_map), m_composite(other.m_composite) {}
HxedPolyLine::HxedPolyLine(HxedPolyLine&& other) noexcept
    : OdGeCurve3d(other), m_map(std::move(other.m_map)), m_composite(other.m_composite) {}
HxedPolyLine& HxedPolyLine::operator=(const HxedPolyLine& other) {
  if (this != &other) {
    m_map = other.m_map;
    m_composite = other.m_composite;
  }
  return *this;
}
HxedPolyLine& HxedPolyLine::operator=(HxedPolyLine&& other) noexcept {
  if (this != &other) {
    m_map = std::move(other.m_map);
    m_composite = other.m_composite;
  }
  return *this;
}
HxedPolyLine::~HxedPolyLine() = default;

double HxedPolyLine::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const {
  return m_composite.paramOf(point, tol);
}
double HxedPolyLine::globalToLocalParam(double param, int& segment) const {
  return m_composite.globalToLocalParam(param, segment);
}
double HxedPolyLine::localToGlobalParam(double param, int segment) const {
  return m_composite.localToGlobalParam(param, segment);
}
bool HxedPolyLine::GetPolylineVert(unsigned int segment, unsigned int& vertex) const {
  for (unsigned i = 0; i < m_map.size(); ++i)
    if (m_map[i] == int(segment)) {
      vertex = i;
      return true;
    }
  return false;
}
OdGe::EntityId HxedPolyLine::type() const { return m_composite.type(); }
OdGeEntity3d* HxedPolyLine::copy() const { return new HxedPolyLine(*this); }
OdGeEntity3d& HxedPolyLine::transformBy(const OdGeMatrix3d& xfm) {
  m_composite.transformBy(xfm);
  return *this;
}
bool HxedPolyLine::isOn(const OdGePoint3d& point, const OdGeTol& tol) const { return m_composite.isOn(point, tol); }
void HxedPolyLine::getInterval(OdGeInterval& interval) const { m_composite.getInterval(interval); }
OdGeCurve3d& HxedPolyLine::reverseParam() {
  m_composite.reverseParam();
  return *this;
}
OdGePoint3d HxedPolyLine::evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const {
  return m_composite.evaluate(param, numDeriv, derivatives);
}

// ---- light-weight polylines ------------------------------------------------

namespace {

// Extends a line segment of a polyline until it reaches the line: backward
// (from its end through its start) or forward.
void extendToward(OdGeLineSeg3d& seg, const OdGeLine3d& line, bool backward) {
  double s0 = seg.paramOf(seg.startPoint());
  double s1 = seg.paramOf(seg.endPoint());
  OdGeRay3d ray = backward ? OdGeRay3d(seg.endPoint(), seg.startPoint()) : OdGeRay3d(seg.startPoint(), seg.endPoint());
  OdGeCurveCurveInt3d inter(line, ray, OdGeVector3d::kIdentity, OdGeContext::gTol);
  if (inter.numIntPoints() != 1) return;
  double tLine = 0.0, t = 0.0;
  inter.getIntParams(0, tLine, t);
  if (std::fabs(t - s0) <= s1 - s0) return;
  if (backward)
    seg.transformBy(OdGeMatrix3d::scaling(2.0 * std::fabs(t), seg.endPoint()));
  else
    seg.transformBy(OdGeMatrix3d::scaling(2.0 * std::fabs(t - s0), seg.startPoint()));
}

}  // namespace

OdResult HxedLwPolyLine::Set(const OdDbPolyline* polyline, const OdGeLine3d* line) {
  if (!polyline) return eInvalidInput;
  unsigned n = polyline->numVerts();
  OdGeCurve3dPtrArray curves;
  OdIntArray owners;
  OdResult remembered = eOk;
  for (unsigned i = 0; i < n; ++i) {
    OdDbPolyline::SegType t = polyline->segType(i);
    OdGeCurve3d* curve = nullptr;
    if (t == OdDbPolyline::kLine) {
      OdGeLineSeg3d* seg = new OdGeLineSeg3d();
      remembered = polyline->getLineSegAt(i, *seg);
      if (line && remembered == eOk) {
        bool last = polyline->isClosed() ? i == n - 1 : i + 2 == n;
        if (i == 0) extendToward(*seg, *line, true);
        if (last) extendToward(*seg, *line, false);
      }
      curve = seg;
    } else if (t == OdDbPolyline::kArc) {
      OdGeCircArc3d* arc = new OdGeCircArc3d();
      remembered = polyline->getArcSegAt(i, *arc);
      curve = arc;
    } else {
      m_map.append(-1);
      continue;
    }
    m_map.append(int(curves.size()));
    curves.append(curve);
    owners.append(1);
    if (remembered != eOk) break;
  }
  if (curves.isEmpty()) return eInvalidInput;
  if (remembered != eOk) {
    for (OdGeCurve3d* c : curves) delete c;
    return remembered;
  }
  m_composite.setCurveList(curves, owners);
  return eOk;
}

// ---- 2D polylines ------------------------------------------------------------

namespace {

// The vertex at index among the vertices that are not erased: a vertex of
// a polyline outside any database is handed over itself; one in a database
// is opened for write by its id. One reference for the caller.
template <class V, class P>
OdResult vertexAt(const P* polyline, unsigned index, V*& vertex) {
  if (!polyline) return eInvalidInput;
  unsigned count = 0;
  for (OdDbEntity* e : polyline->subEntities()) {
    if (e->isDBRO() && e->objectId().isErased()) continue;
    if (count++ != index) continue;
    if (!e->isDBRO()) {
      V* v = V::cast(e).get();
      if (!v) return eInvalidInput;
      v->addRef();
      vertex = v;
      return eOk;
    }
    OdDbObjectPtr obj;
    OdResult r = e->objectId().openObject(obj, OdDb::kForWrite, false);
    if (r != eOk) return r;
    OdSmartPtr<V> v = V::cast(obj);
    if (v.isNull()) return eInvalidInput;
    vertex = v.detach();
    return eOk;
  }
  return eInvalidInput;
}

template <class V>
void closeVertex(V*& v) {
  if (!v) return;
  v->close();
  v->release();
  v = nullptr;
}

// The uses of a vertex that getVertexAt opened (with the result opened):
// each closes the vertex after it. A read cannot fail; an error a change
// throws is its result, and so is the result of an erase.
template <class V, class Read>
OdResult readVertex(OdResult opened, V*& v, Read read) {
  if (opened != eOk) return opened;
  read(*v);
  closeVertex(v);
  return eOk;
}

template <class V, class Change>
OdResult changeVertex(OdResult opened, V*& v, Change change) {
  if (opened != eOk) return opened;
  OdResult r = eOk;
  try {
    change(*v);
  } catch (const OdError& e) {
    r = e.code();
  }
  closeVertex(v);
  return r;
}

template <class V>
OdResult eraseVertex(OdResult opened, V*& v) {
  if (opened != eOk) return opened;
  OdResult r = v->erase();
  closeVertex(v);
  return r;
}

// Inserts a new vertex right after the open vertex before (first for
// null), which is closed. The vertex itself names the place, so this also
// works for a polyline outside a database, whose vertices have no ids. On
// failure the new vertex is dropped.
template <class P, class V, class VPtr>
OdResult insertVertex(P* polyline, V*& before, VPtr& v) {
  OdResult r = eOk;
  try {
    polyline->insertVertexAt(before, v.get());
  } catch (const OdError& e) {
    r = e.code();
  }
  closeVertex(before);
  if (r == eOk) v->close();
  return r;
}

bool toEcs(const OdGePoint3d& w, const OdGeVector3d& normal, OdGePoint3d& ecs) {
  double in[3] = {w.x, w.y, w.z}, out[3], n[3] = {normal.x, normal.y, normal.z};
  if (!hxdbWcs2Ecs(in, out, n, false)) return false;
  ecs.set(out[0], out[1], out[2]);
  return true;
}

}  // namespace

Hxed2dPolyLine::Hxed2dPolyLine() : m_converted(OdDbPolyline::createObject()) {}
Hxed2dPolyLine::~Hxed2dPolyLine() = default;

OdResult Hxed2dPolyLine::Set(const OdDb2dPolyline* polyline, const OdGeLine3d* line) {
  if (!polyline) return eInvalidInput;
  m_source = polyline;
  OdDb::Poly2dType t = polyline->polyType();
  if (t == OdDb::k2dQuadSplinePoly || t == OdDb::k2dCubicSplinePoly) {
    m_isConverted = false;
    return eOk;
  }
  // The conversion only reads the source (its id is not transferred).
  OdDbEntity* raw = const_cast<OdDb2dPolyline*>(polyline);
  m_converted = OdDbPolyline::createObject();
  OdResult r = m_converted->convertFrom(raw, false);
  if (r != eOk) return r;
  m_isConverted = true;
  return HxedLwPolyLine::Set(m_converted.get(), line);
}

unsigned int Hxed2dPolyLine::numVerts() const {
  if (!m_source) return 0;
  unsigned n = 0;
  bool resident = m_source->objectId().isResident();
  for (OdDbEntity* e : m_source->subEntities()) {
    if (resident && e->isDBRO() && e->objectId().isErased()) continue;
    ++n;
  }
  return n;
}

int Hxed2dPolyLine::isClosed() const { return m_source && m_source->isClosed() ? 1 : 0; }
OdGeVector3d Hxed2dPolyLine::normal() { return m_source ? m_source->normal() : OdGeVector3d::kZAxis; }

OdResult Hxed2dPolyLine::getVertexAt(unsigned int index, OdDb2dVertex*& vertex) const {
  return vertexAt(m_source, index, vertex);
}

OdResult Hxed2dPolyLine::getPointAt(unsigned int index, OdGePoint3d& point) {
  OdDb2dVertex* v = nullptr;
  return readVertex(getVertexAt(index, v), v, [&](OdDb2dVertex& x) { point = m_source->vertexPosition(x); });
}

OdResult Hxed2dPolyLine::setPointAt(unsigned int index, const OdGePoint3d& point, double bulge, double startWidth,
                                    double endWidth) {
  OdDb2dVertex* v = nullptr;
  OdResult r = getVertexAt(index, v);
  if (r != eOk) return r;
  OdGePoint3d ecs;
  if (!toEcs(point, m_source->normal(), ecs)) {
    closeVertex(v);
    return eInvalidInput;
  }
  try {
    v->setPosition(ecs);
    v->setBulge(bulge);
    if (startWidth != 0.0) v->setStartWidth(startWidth);
    if (endWidth != 0.0) v->setEndWidth(endWidth);
  } catch (const OdError& e) {
    closeVertex(v);
    return e.code();
  }
  closeVertex(v);
  return eOk;
}

OdResult Hxed2dPolyLine::getBulgeAt(unsigned int index, double& bulge) {
  OdDb2dVertex* v = nullptr;
  return readVertex(getVertexAt(index, v), v, [&](OdDb2dVertex& x) { bulge = x.bulge(); });
}

OdResult Hxed2dPolyLine::setBulgeAt(unsigned int index, const double& bulge) {
  OdDb2dVertex* v = nullptr;
  return changeVertex(getVertexAt(index, v), v, [&](OdDb2dVertex& x) { x.setBulge(bulge); });
}

OdResult Hxed2dPolyLine::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) {
  OdDb2dVertex* v = nullptr;
  return readVertex(getVertexAt(index, v), v, [&](OdDb2dVertex& x) {
    startWidth = x.startWidth();
    endWidth = x.endWidth();
  });
}

OdResult Hxed2dPolyLine::setWidthsAt(unsigned int index, const double& startWidth, const double& endWidth) {
  OdDb2dVertex* v = nullptr;
  return changeVertex(getVertexAt(index, v), v, [&](OdDb2dVertex& x) {
    x.setStartWidth(startWidth);
    x.setEndWidth(endWidth);
  });
}

OdResult Hxed2dPolyLine::addVertexAt(unsigned int index, const OdGePoint3d& point, double bulge, double startWidth,
                                     double endWidth) {
  if (!m_source) return eInvalidInput;
  OdGePoint3d ecs;
  if (!toEcs(point, m_source->normal(), ecs)) return eInvalidInput;
  OdDb2dVertex* prev = nullptr;
  if (index > 0) {
    OdResult r = getVertexAt(index - 1, prev);
    if (r != eOk) return r;
  }
  OdDb2dVertexPtr v = OdDb2dVertex::createObject();
  v->setPosition(ecs);
  v->setBulge(bulge);
  v->setStartWidth(startWidth);
  v->setEndWidth(endWidth);
  return insertVertex(const_cast<OdDb2dPolyline*>(m_source), prev, v);
}

OdResult Hxed2dPolyLine::removeVertexAt(unsigned int index) {
  OdDb2dVertex* v = nullptr;
  return eraseVertex(getVertexAt(index, v), v);
}

OdResult Hxed2dPolyLine::segType(unsigned int index, OdDbPolyline::SegType& type) const {
  if (!m_isConverted) return eInvalidInput;
  type = m_converted->segType(index);
  return eOk;
}

OdResult Hxed2dPolyLine::getLineSegAt(unsigned int index, OdGeLineSeg3d& segment) const {
  if (!m_isConverted) return eInvalidInput;
  return m_converted->getLineSegAt(index, segment);
}

OdResult Hxed2dPolyLine::getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const {
  if (!m_isConverted) return eInvalidInput;
  return m_converted->getArcSegAt(index, arc);
}

// ---- 3D polylines ------------------------------------------------------------

OdResult Hxed3dPolyLine::getVertexAt(unsigned int index, OdDb3dPolylineVertex*& vertex) const {
  return vertexAt(m_polyline, index, vertex);
}

OdResult Hxed3dPolyLine::getNumVerts(unsigned int& count) {
  if (!m_polyline) return eInvalidInput;
  unsigned n = 0;
  for (OdDbEntity* e : m_polyline->subEntities())
    if (!(e->isDBRO() && e->objectId().isErased())) ++n;
  count = n;
  return eOk;
}

OdResult Hxed3dPolyLine::getPointAt(unsigned int index, OdGePoint3d& point) {
  OdDb3dPolylineVertex* v = nullptr;
  return readVertex(getVertexAt(index, v), v, [&](OdDb3dPolylineVertex& x) { point = x.position(); });
}

OdResult Hxed3dPolyLine::setPointAt(unsigned int index, const OdGePoint3d& point) {
  OdDb3dPolylineVertex* v = nullptr;
  return changeVertex(getVertexAt(index, v), v, [&](OdDb3dPolylineVertex& x) { x.setPosition(point); });
}

OdResult Hxed3dPolyLine::addVertexAt(unsigned int index, const OdGePoint3d& point) {
  if (!m_polyline) return eInvalidInput;
  OdDb3dPolylineVertex* prev = nullptr;
  if (index > 0) {
    OdResult r = getVertexAt(index - 1, prev);
    if (r != eOk) return r;
  }
  OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
  v->setPosition(point);
  return insertVertex(m_polyline, prev, v);
}

OdResult Hxed3dPolyLine::removeVertexAt(unsigned int index) {
  OdDb3dPolylineVertex* v = nullptr;
  return eraseVertex(getVertexAt(index, v), v);
}
