// LIST of arcs, circles and ellipses.
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "HxadListKinds.h"
#include "hxdbUcs.h"

namespace {

void put(const OdGePoint3d& p, double out[3]) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}
void put(const OdGeVector3d& v, double out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

double lengthOf(const OdDbCurve* c) {
  double end = 0.0, length = 0.0;
  if (c->getEndParam(end) != eOk || c->getDistAtParam(end, length) != eOk) return 0.0;
  return length;
}

bool listExtrusion(const OdGeVector3d& normal) {
  const OdGeVector3d d = listUcsDirection(normal);
  return listPoint(ListText(58552, L"Extrusion direction relative to UCS: "), OdGePoint3d(d.x, d.y, d.z));
}

bool listAxis(const wchar_t* label, const OdGeVector3d& axis) {
  const OdGeVector3d d = listUcsDirection(axis);
  return listPoint(label, OdGePoint3d(d.x, d.y, d.z));
}

}  // namespace

// ---- arc

bool HxadArcListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbArc* a = OdDbArc::cast(e).get();
  if (a && code == 10) return put(a->center(), point), true;
  if (a && code == 210) return put(a->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadArcListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  const OdDbArc* a = OdDbArc::cast(e).get();
  if (a && code == 38) return value = a->center().z, true;
  if (a && code == 39) return value = a->thickness(), true;
  if (a && code == 40) return value = a->radius(), true;
  if (a && code == 50) return value = a->startAngle(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadArcListPE::listDetails(const OdDbEntity* e) const {
  const OdDbArc* a = OdDbArc::cast(e).get();
  if (!a) return;
  OdGePoint3d centre = a->center();
  if (!listUcsPoint(ListText(58550, L"center point: "), centre)) return;
  if (!listReal(ListText(58551, L"radius: "), -1, a->radius())) return;
  const OdGeVector3d n = listUcsNormal();
  const bool inPlane = a->normal() == n;
  if (!inPlane) {
    if (!listExtrusion(a->normal())) return;
  } else {
    OdGePoint3d s, t;
    a->getStartPoint(s);
    a->getEndPoint(t);
    const OdGeVector3d x = ucsXDir();
    if (!listAngle(ListText(58553, L"start angle: "), x.angleTo(s - a->center(), n))) return;
    if (!listAngle(ListText(58554, L"end angle: "), x.angleTo(t - a->center(), n))) return;
  }
  if (!listReal(ListText(58555, L"length: "), -1, lengthOf(a))) return;
  if (!inPlane) {
    double total = a->endAngle() - a->startAngle();
    while (total < 0) total += Oda2PI;
    while (total > Oda2PI) total -= Oda2PI;
    listAngle(ListText(58556, L"total angle："), total);
  }
}

// ---- circle

bool HxadCircleListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbCircle* c = OdDbCircle::cast(e).get();
  if (c && code == 10) return put(c->center(), point), true;
  if (c && code == 210) return put(c->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadCircleListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  const OdDbCircle* c = OdDbCircle::cast(e).get();
  if (c && code == 38) return value = c->center().z, true;
  if (c && code == 39) return value = c->thickness(), true;
  if (c && code == 40) return value = c->radius(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadCircleListPE::listDetails(const OdDbEntity* e) const {
  const OdDbCircle* c = OdDbCircle::cast(e).get();
  if (!c) return;
  OdGePoint3d centre = c->center();
  if (!listUcsPoint(ListText(58550, L"center point: "), centre)) return;
  if (!listReal(ListText(58551, L"radius: "), -1, c->radius())) return;
  if (c->normal() != listUcsNormal() && !listExtrusion(c->normal())) return;
  if (!listReal(ListText(58560, L"circumference: "), -1, c->radius() * 6.283185307179586)) return;
  double area = 0.0;
  c->getArea(area);
  if (!listArea(ListText(58561, L"area: "), area)) return;
  listViewportClipOwner(c);
}

// ---- ellipse

bool HxadEllipseListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbEllipse* el = OdDbEllipse::cast(e).get();
  if (el && code == 10) return put(el->center(), point), true;
  if (el && code == 210) return put(el->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadEllipseListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  const OdDbEllipse* el = OdDbEllipse::cast(e).get();
  if (el && code == 38) return value = el->center().z, true;
  if (el && code == 40) return value = el->radiusRatio(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadEllipseListPE::listDetails(const OdDbEntity* e) const {
  const OdDbEllipse* el = OdDbEllipse::cast(e).get();
  if (!el) return;
  const bool closed = el->isClosed();
  if (closed) {
    double area = 0.0;
    el->getArea(area);
    if (!listArea(ListText(58561, L"area: "), area)) return;
    if (!listReal(ListText(58560, L"Circumference: "), -1, lengthOf(el))) return;
  } else if (!listReal(ListText(58555, L"length: "), -1, lengthOf(el))) {
    return;
  }
  OdGePoint3d centre = el->center();
  if (!listUcsPoint(ListText(58571, L"Center: "), centre)) return;
  if (!listAxis(ListText(58572, L"Major Axis: "), el->majorAxis())) return;
  if (!listAxis(ListText(58573, L"Minor Axis: "), el->minorAxis())) return;
  if (!closed) {
    OdGePoint3d s, t;
    el->getStartPoint(s);
    el->getEndPoint(t);
    if (!listUcsPoint(ListText(58239, L"Start point:"), s)) return;
    if (!listUcsPoint(ListText(58575, L"End point:"), t)) return;
    if (!listAngle(ListText(58553, L"start angle: "), el->startAngle())) return;
    if (!listAngle(ListText(58554, L"end angle: "), el->endAngle())) return;
  }
  if (!listReal(ListText(58574, L"Radius Ratio: "), -1, el->radiusRatio())) return;
  listViewportClipOwner(el);
}
