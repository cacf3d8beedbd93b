// LIST of lightweight polylines, 2D solids and traces.
#include <cmath>

#include "DbPolyline.h"
#include "DbSolid.h"
#include "GeCircArc3d.h"
#include "HxadListKinds.h"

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

}  // namespace

// ---- lightweight polyline

bool HxadPolylineListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbPolyline* pl = OdDbPolyline::cast(e).get();
  if (pl && code == 10) {
    OdGePoint3d p;
    if (pl->getPointAt(0, p) != eOk) return false;
    return put(p, point), true;
  }
  if (pl && code == 210) return put(pl->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadPolylineListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  const OdDbPolyline* pl = OdDbPolyline::cast(e).get();
  if (pl && code == 38) return value = pl->elevation(), true;
  if (pl && code == 39) return value = pl->thickness(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadPolylineListPE::listDetails(const OdDbEntity* e) const {
  const OdDbPolyline* pl = OdDbPolyline::cast(e).get();
  if (!pl) return;
  const bool closed = pl->isClosed();
  if (!listLine(closed ? ListText(58650, L"Closed").text() : ListText(58651, L"Open").text(), L"")) return;
  const bool widths = pl->hasWidth();
  if (!widths && !listReal(ListText(58658, L"Constant width:"), -1, pl->getConstantWidth())) return;
  const OdGeVector3d n = listUcsNormal();
  if (pl->normal() != n) {
    const OdGeVector3d d = listUcsDirection(pl->normal());
    if (!listPoint(ListText(58552, L"Extrusion direction relative to UCS: "), OdGePoint3d(d.x, d.y, d.z))) return;
  }
  double area = 0.0;
  pl->getArea(area);
  if (!listArea(ListText(58561, L"area:"), area)) return;
  double end = 0.0, length = 0.0;
  if (pl->getEndParam(end) == eOk) pl->getDistAtParam(end, length);
  if (!listReal(closed ? ListText(58560, L"circumference: ").text() : ListText(58555, L"length: ").text(), -1, length))
    return;
  const unsigned count = pl->numVerts();
  if (count == 0) {
    listViewportClipOwner(pl);
    return;
  }
  for (unsigned i = 0; i < count; ++i) {
    OdGePoint3d p;
    pl->getPointAt(i, p);
    OdGePoint3d shown = p;
    if (!listUcsPoint(ListText(58641, L"at point: "), shown)) return;
    double startWidth = 0.0, endWidth = 0.0;
    if (widths && pl->getWidthsAt(i, startWidth, endWidth) == eOk) {
      if (!listReal(ListText(58653, L"starting width: "), -1, startWidth)) return;
      if (!listReal(ListText(58654, L"ending width: "), -1, endWidth)) return;
    }
    const double bulge = pl->getBulgeAt(i);
    if (std::fabs(bulge) <= 1e-10 || !(i + 1 < count || closed)) continue;
    if (!listReal(ListText(58655, L"bulge: "), -1, bulge)) return;
    const OdDbPolyline::SegType type = pl->segType(i);
    if (type == OdDbPolyline::kArc) {
      OdGeCircArc3d arc;
      if (pl->getArcSegAt(i, arc) != eOk) continue;
      const OdGePoint3d c = arc.center();
      OdGePoint3d cShown = c;
      if (!listUcsPoint(ListText(58571, L"center: "), cShown)) return;
      if (!listReal(ListText(58551, L"radius: "), -1, arc.radius())) return;
      OdGePoint3d next;
      pl->getPointAt(i + 1 < count ? i + 1 : 0, next);
      const OdGeVector3d x0 = n.perpVector();
      if (!listAngle(ListText(58553, L"start angle: "), x0.angleTo(p - c, n))) return;
      if (!listAngle(ListText(58554, L"end angle: "), x0.angleTo(next - c, n))) return;
    } else if (type == OdDbPolyline::kCoincident) {
      OdGePoint3d at = p;
      if (!listUcsPoint(ListText(58571, L"center: "), at)) return;
      if (!listReal(ListText(58551, L"radius: "), -1, 0.0)) return;
      if (!listAngle(ListText(58553, L"start angle: "), 0.0)) return;
      if (!listAngle(ListText(58554, L"end angle: "), 0.0)) return;
    }
  }
  listViewportClipOwner(pl);
}

// ---- 2D solid and trace

bool HxadSolidListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  OdDbSolidPtr s = e;  // raises the wrong-class error for another class
  OdGePoint3d p;
  if (code == 10 || code == 11) {
    s->getPointAt(OdUInt16(code - 10), p);
    return put(p, point), true;
  }
  if (code == 210) return put(s->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadSolidListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  OdDbSolidPtr s = e;
  if (code == 38) {
    OdGePoint3d p;
    s->getPointAt(0, p);
    return value = p.z, true;
  }
  if (code == 39) return value = s->thickness(), true;
  return HxadEntityListPE::getAtt(e, code, value);
}

void HxadSolidListPE::listDetails(const OdDbEntity* e) const {
  const OdDbSolid* s = OdDbSolid::cast(e).get();
  if (!s) return;
  const wchar_t* defaults[4] = {L"Insertion point:", L"and point:", L"To point:", L"and point:"};
  const int ids[4] = {58340, 58341, 58342, 58341};
  for (OdUInt16 i = 0; i < 4; ++i) {
    OdGePoint3d p;
    s->getPointAt(i, p);
    if (!listUcsPoint(ListText(ids[i], defaults[i]), p)) return;
  }
}

bool HxadTraceListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  OdDbTracePtr t = e;
  if (code == 38) return value = 0.0, true;
  return HxadSolidListPE::getAtt(t.get(), code, value);
}
