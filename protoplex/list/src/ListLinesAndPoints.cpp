// LIST of lines, rays, construction lines and points.
#include <cmath>

#include "DbLine.h"
#include "DbPoint.h"
#include "DbRay.h"
#include "DbXline.h"
#include "GePlane.h"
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

bool nonZero(double v) { return std::fabs(v) > 1e-10; }

// The lines a ray and a construction line share; angleFromUToP tells the
// order of the last angle's operands (the ray's).
void listDirected(const OdGePoint3d& base, const OdGeVector3d& dir, bool ray) {
  OdGePoint3d b = base;
  if (!listUcsPoint(ListText(58600, L"base point: "), b)) return;
  const OdGeVector3d u = listUcsDirection(dir);
  if (!listPoint(ListText(58601, L"unit direction: "), OdGePoint3d(u.x, u.y, u.z))) return;
  const OdGeVector3d p(u.x, u.y, 0.0);
  if (!listAngle(ray ? ListText(58543, L"angle in XY plane: ") : ListText(58543, L"Angle in XY Plane: "),
                 p.angleOnPlane(OdGePlane::kXYPlane)))
    return;
  if (!nonZero(u.z)) return;
  const OdGeVector3d n = listUcsNormal();
  if (ray)
    listAngle(ListText(58544, L"angle from XY plane: "), u.angleTo(p, n));
  else
    listAngle(ListText(58544, L"Angle from XY Plane: "), p.angleTo(u, n));
}

}  // namespace

// ---- line

bool HxadLineListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbLine* l = OdDbLine::cast(e).get();
  if (l && code == 10) return put(l->startPoint(), point), true;
  if (l && code == 11) return put(l->endPoint(), point), true;
  if (l && code == 210) return put(l->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadLineListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  const OdDbLine* l = OdDbLine::cast(e).get();
  if (l && code == 38) {
    if (l->startPoint().z != l->endPoint().z) return false;
    value = l->startPoint().z;
    return true;
  }
  if (l && code == 39) return value = l->thickness(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadLineListPE::listDetails(const OdDbEntity* e) const {
  const OdDbLine* l = OdDbLine::cast(e).get();
  if (!l) return;
  OdGePoint3d from = l->startPoint(), to = l->endPoint();
  if (!listUcsPoint(ListText(58540, L"from point: "), from)) return;
  if (!listUcsPoint(ListText(58541, L"to point: "), to)) return;
  if (l->normal() != listUcsNormal()) {
    const OdGeVector3d n = listUcsDirection(l->normal());
    if (!listPoint(ListText(58552, L"Extrusion direction relative to UCS: "), OdGePoint3d(n.x, n.y, n.z))) return;
  }
  const OdGeVector3d d = to - from;
  const OdGeVector3d p(d.x, d.y, 0.0);
  const bool flat = !nonZero(d.z);
  OdString lengthLabel;
  if (flat)
    lengthLabel = ListText(58555, L"Length:").text();
  else
    lengthLabel = odFormatWide(L"%s , %s", ListText(58546, L"In Current UCS").text(), ListText(58555, L"Length:").text());
  if (!listReal(lengthLabel.c_str(), -1, p.length())) return;
  if (!listAngle(ListText(58543, L"Angle in XY Plane: "), p.angleOnPlane(OdGePlane::kXYPlane))) return;
  if (!flat) {
    if (!listReal(ListText(58542, L"3D Length: "), -1, d.length())) return;
    OdGeVector3d r = d.crossProduct(p);
    if (d.z < -1e-10) r = -r;
    if (!listAngle(ListText(58544, L"Angle from XY Plane: "), d.angleTo(p, r))) return;
  }
  listPoint(ListText(58545, L"Delta: "), OdGePoint3d(d.x, d.y, d.z));
}

// ---- ray

bool HxadRayListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbRay* r = OdDbRay::cast(e).get();
  if (r && code == 10) return put(r->basePoint(), point), true;
  if (r && code == 11) return put(r->unitDir(), point), true;
  if (r && code == 210) return false;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadRayListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadRayListPE::listDetails(const OdDbEntity* e) const {
  const OdDbRay* r = OdDbRay::cast(e).get();
  if (r) listDirected(r->basePoint(), r->unitDir(), true);
}

// ---- construction line

bool HxadXlineListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbXline* x = OdDbXline::cast(e).get();
  if (x && code == 10) return put(x->basePoint(), point), true;
  if (x && code == 11) return put(x->unitDir(), point), true;
  if (x && code == 210) {
    point[0] = point[1] = point[2] = 0.0;
    return false;
  }
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadXlineListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadXlineListPE::listDetails(const OdDbEntity* e) const {
  const OdDbXline* x = OdDbXline::cast(e).get();
  if (x) listDirected(x->basePoint(), x->unitDir(), false);
}

// ---- point

bool HxadPointListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  OdDbPointPtr p = e;  // raises the wrong-class error for another class
  if (code == 10) return put(p->position(), point), true;
  if (code == 210) return put(p->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadPointListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  OdDbPointPtr p = e;
  if (code == 38) return value = p->position().z, true;
  if (code == 39) return value = p->thickness(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadPointListPE::listDetails(const OdDbEntity* e) const {
  const OdDbPoint* p = OdDbPoint::cast(e).get();
  if (!p) return;
  OdGePoint3d at = p->position();
  if (!listUcsPoint(ListText(58641, L"at point: "), at)) return;
  OdGeVector3d n;
  ucsNormalVector(n);
  if (p->normal() != n) {
    const OdGeVector3d d = listUcsDirection(p->normal());
    listPoint(ListText(58552, L"Extrusion direction relative to UCS: "), OdGePoint3d(d.x, d.y, d.z));
  }
}
