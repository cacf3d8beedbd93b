// LIST of 2D and 3D (heavy) polylines.
#include <cmath>
#include <vector>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbSequenceEnd.h"
#include "DbVertex.h"
#include "GeCircArc2d.h"
#include "HxadListKinds.h"
#include "hxdbUcs.h"

namespace {

void put(const OdGePoint3d& p, double out[3]) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

OdGePoint3d ecsToWcs(const OdGePoint3d& p, const OdGeVector3d& normal) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z}, n[3] = {normal.x, normal.y, normal.z};
  hxdbEcs2Wcs(in, out, n, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

double lengthOf(const OdDbCurve* c) {
  double end = 0.0, length = 0.0;
  if (c->getEndParam(end) != eOk || c->getDistAtParam(end, length) != eOk) return 0.0;
  return length;
}

// The sequence end's header, then the viewport clipping line.
void listEnd(const OdDbEntity* polyline, const OdDbObjectId& seqEnd) {
  OdDbSequenceEndPtr end = OdDbSequenceEnd::cast(seqEnd.openObject().get());
  if (!end.isNull() && !listEntityHeader(end.get(), polyline)) return;
  listViewportClipOwner(polyline);
}

// The vertices of a sequence, open for read, in order.
template <class Vertex>
std::vector<OdSmartPtr<Vertex>> verticesOf(const OdDbObjectIteratorPtr& it) {
  std::vector<OdSmartPtr<Vertex>> out;
  for (; !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (e.isNull()) continue;
    OdSmartPtr<Vertex> v = e;  // another class raises the wrong-class error
    out.push_back(v);
  }
  return out;
}

}  // namespace

// ---- 2D polyline

bool Hxad2DPolylineListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDb2dPolyline* pl = OdDb2dPolyline::cast(e).get();
  if (pl && code == 10) {
    OdGePoint3d p;
    if (pl->getPointAtParam(0.0, p) != eOk) return false;
    return put(p, point), true;
  }
  if (pl && code == 210) {
    const OdGeVector3d n = pl->normal();
    point[0] = n.x;
    point[1] = n.y;
    point[2] = n.z;
    return true;
  }
  return HxadEntityListPE::getAtt(e, code, point);
}

bool Hxad2DPolylineListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  const OdDb2dPolyline* pl = OdDb2dPolyline::cast(e).get();
  if (pl && code == 39) return value = pl->thickness(), true;
  if (pl && code == 40) return value = pl->defaultStartWidth(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void Hxad2DPolylineListPE::listDetails(const OdDbEntity* e) const {
  const OdDb2dPolyline* pl = OdDb2dPolyline::cast(e).get();
  if (!pl) return;
  const bool closed = pl->isClosed();
  if (!listLine(closed ? ListText(58650, L"Closed").text() : ListText(58651, L"Open").text(), L"")) return;
  if (!listReal(ListText(58653, L"starting width: "), -1, pl->defaultStartWidth())) return;
  if (!listReal(ListText(58654, L"ending width: "), -1, pl->defaultEndWidth())) return;
  const OdGeVector3d n = pl->normal(), ucsN = listUcsNormal();
  if (n != ucsN) {
    const OdGeVector3d d = listUcsDirection(n);
    if (!listPoint(ListText(58552, L"Extrusion direction relative to UCS: "), OdGePoint3d(d.x, d.y, d.z))) return;
  }
  double area = 0.0;
  pl->getArea(area);
  if (!listArea(ListText(58561, L"area:"), area)) return;
  if (!listReal(closed ? ListText(58560, L"circumference: ").text() : ListText(58555, L"length: ").text(), -1,
                lengthOf(pl)))
    return;
  const std::vector<OdDb2dVertexPtr> vs = verticesOf<OdDb2dVertex>(pl->vertexIterator());
  for (size_t i = 0; i < vs.size(); ++i) {
    const OdDb2dVertex* v = vs[i].get();
    if (!listEntityHeader(v, pl)) return;
    OdGePoint3d at = v->position();
    at.z = pl->elevation();
    OdGePoint3d w = ecsToWcs(at, n);
    if (!listUcsPoint(ListText(58641, L"at point: "), w)) return;
    if (!listReal(ListText(58653, L"starting width: "), -1, v->startWidth())) return;
    if (!listReal(ListText(58654, L"ending width: "), -1, v->endWidth())) return;
    const OdDb::Vertex2dType type = v->vertexType();
    if (type == OdDb::k2dSplineCtlVertex && !listLine(ListText(58663, L"(Spline control point)"), L"")) return;
    if (type == OdDb::k2dSplineFitVertex && !listLine(ListText(58664, L"(Inserted by spline fitting)"), L"")) return;
    if (type == OdDb::k2dCurveFitVertex && !listLine(ListText(58662, L"(Inserted by curve fitting)"), L"")) return;
    const double b = v->bulge();
    if (std::fabs(b) <= 1e-10) continue;
    if (!listReal(ListText(58655, L"bulge: "), -1, b)) return;
    const OdDb2dVertex* next = nullptr;
    if (i + 1 < vs.size())
      next = vs[i + 1].get();
    else if (closed && !vs.empty())
      next = vs[0].get();
    if (!next) {
      if (n != ucsN) listAngle(ListText(58661, L"Curve direction: "), v->tangent());
      continue;
    }
    const OdGePoint3d p0 = v->position(), p1 = next->position();
    const OdGeCircArc2d arc(OdGePoint2d(p0.x, p0.y), OdGePoint2d(p1.x, p1.y), b, true);
    const OdGePoint2d c2 = arc.center();
    const OdGePoint3d centre = ecsToWcs(OdGePoint3d(c2.x, c2.y, pl->elevation()), n);
    OdGePoint3d shown = centre;
    if (!listUcsPoint(ListText(58571, L"center: "), shown)) return;
    if (!listReal(ListText(58551, L"radius: "), -1, arc.radius())) return;
    if (n != ucsN) {
      if (!listAngle(ListText(58660, L"total angle: "), arc.endAng())) return;
      continue;
    }
    OdGePoint3d from = ecsToWcs(OdGePoint3d(p0.x, p0.y, pl->elevation()), n);
    OdGePoint3d to = ecsToWcs(OdGePoint3d(p1.x, p1.y, pl->elevation()), n);
    if (b < 0) std::swap(from, to);  // clockwise: the arc runs from the next vertex
    const OdGeVector3d x = ucsXDir();
    if (!listAngle(ListText(58553, L"start angle: "), x.angleTo(from - centre, ucsN))) return;
    if (!listAngle(ListText(58554, L"end angle: "), x.angleTo(to - centre, ucsN))) return;
  }
  listEnd(pl, pl->seqEndId());
}

// ---- 3D polyline

bool Hxad3DPolylineListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDb3dPolyline* pl = OdDb3dPolyline::cast(e).get();
  if (pl && code == 10) {
    OdGePoint3d p;
    if (pl->getPointAtParam(0.0, p) != eOk) return false;
    return put(p, point), true;
  }
  if (pl && code == 210) {
    point[0] = 0.0;
    point[1] = 0.0;
    point[2] = 1.0;
    return true;
  }
  return HxadEntityListPE::getAtt(e, code, point);
}

bool Hxad3DPolylineListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void Hxad3DPolylineListPE::listDetails(const OdDbEntity* e) const {
  const OdDb3dPolyline* pl = OdDb3dPolyline::cast(e).get();
  if (!pl) return;
  if (!listLine(pl->isClosed() ? ListText(58650, L"Closed").text() : ListText(58651, L"Open").text(), L"")) return;
  double area = 0.0;
  pl->getArea(area);
  if (!listArea(ListText(58561, L"area:"), std::fabs(area))) return;
  if (!listReal(ListText(58555, L"length: "), -1, lengthOf(pl))) return;
  const std::vector<OdDb3dPolylineVertexPtr> vs = verticesOf<OdDb3dPolylineVertex>(pl->vertexIterator());
  for (const OdDb3dPolylineVertexPtr& v : vs) {
    if (!listEntityHeader(v.get(), pl)) return;
    OdGePoint3d at = v->position();
    if (!listUcsPoint(ListText(58641, L"at point: "), at)) return;
    const OdDb::Vertex3dType type = v->vertexType();
    if (type == OdDb::k3dControlVertex && !listLine(ListText(58663, L"(Spline control point)"), L"")) return;
    if (type == OdDb::k3dFitVertex && !listLine(ListText(58664, L"(Inserted by spline fitting)"), L"")) return;
  }
  listEnd(pl, pl->seqEndId());
}
