// LIST of splines.
#include "DbSpline.h"
#include "GePlane.h"
#include "HxadListKinds.h"
#include "hxdbUnits.h"

bool HxadSplineListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbSpline* s = OdDbSpline::cast(e).get();
  OdGePoint3d p;
  if (s && code == 10) {
    if (s->numControlPoints() < 1 || s->getControlPointAt(0, p) != eOk) return false;
  } else if (s && code == 11) {
    if (s->numFitPoints() < 1 || s->getFitPointAt(0, p) != eOk) return false;
  } else if (s && code == 210) {
    OdGePlane plane;
    OdDb::Planarity planarity;
    if (s->getPlane(plane, planarity) != eOk || planarity != OdDb::kPlanar) return false;
    const OdGeVector3d n = plane.normal();
    p.set(n.x, n.y, n.z);
  } else {
    return HxadEntityListPE::getAtt(e, code, point);
  }
  point[0] = p.x;
  point[1] = p.y;
  point[2] = p.z;
  return true;
}

bool HxadSplineListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadSplineListPE::listDetails(const OdDbEntity* e) const {
  const OdDbSpline* s = OdDbSpline::cast(e).get();
  if (!s) return;
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  s->getPlane(plane, planarity);
  double start = 0.0, end = 0.0, length = 0.0, area = 0.0;
  s->getStartParam(start);
  s->getEndParam(end);
  s->getDistAtParam(end, length);
  s->getArea(area);
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray controls;
  OdGeDoubleArray knots, weights;
  double ctrlTol = 0.0, knotTol = 0.0;
  s->getNurbsData(degree, rational, closed, periodic, controls, knots, weights, ctrlTol, knotTol);
  if (planarity == OdDb::kPlanar && closed) {
    if (!listArea(ListText(58561, L"area: "), area)) return;
    if (!listReal(ListText(58560, L"circumference: "), -1, length)) return;
  } else if (!listReal(ListText(58555, L"Length: "), -1, length)) {
    return;
  }
  if (!listInt(ListText(58610, L"Order: "), degree)) return;
  OdString props = planarity == OdDb::kPlanar ? ListText(58615, L"Planar").text() : ListText(58616, L"Non-Planar").text();
  props += L",";
  props += rational ? ListText(58613, L"Rational").text() : ListText(58614, L"Non-Rational").text();
  props += L",";
  props += periodic ? ListText(58611, L"Periodic").text() : ListText(58612, L"Non-Periodic").text();
  if (!listLine(ListText(58617, L"Properties: "), props.c_str())) return;
  if (!listLine(ListText(58618, L"Parametric Range: "), L"")) return;
  if (!listReal(ListText(58619, L"Start "), -1, start)) return;
  if (!listReal(ListText(58620, L"End "), -1, end)) return;
  if (!listInt(ListText(58621, L"Number of control points: "), int(controls.size()))) return;
  if (!listLine(ListText(58622, L"Control Points: "), L"")) return;
  for (unsigned i = 0; i < controls.size(); ++i) {
    OdGePoint3d p = controls[i];
    if (!listUcsPoint(L"", p)) return;
    if (rational && i < weights.size() && !listReal(ListText(58628, L"Weight "), -1, weights[i])) return;
  }
  const int fits = s->numFitPoints();
  if (fits <= 0) return;
  if (!listInt(ListText(58623, L"Number of fit points: "), fits)) return;
  if (!listLine(ListText(58624, L"Fit Points: "), L"")) return;
  for (int i = 0; i < fits; ++i) {
    OdGePoint3d p;
    s->getFitPointAt(i, p);
    if (!listUcsPoint(L"", p)) return;
  }
  wchar_t tol[128] = {0};
  hxdbRToS(s->fitTolerance(), 1, 1, tol, 128);
  if (!listLine(ListText(58625, L"Fit point tolerance: "), tol)) return;
  OdGeVector3d startTangent, endTangent;
  s->getFitTangents(startTangent, endTangent);
  if (!startTangent.isZeroLength()) {
    const OdGeVector3d d = listUcsDirection(startTangent);
    if (!listPoint(ListText(58626, L"Start tangent:"), OdGePoint3d(d.x, d.y, d.z))) return;
  }
  if (!endTangent.isZeroLength()) {
    const OdGeVector3d d = listUcsDirection(endTangent);
    if (!listPoint(ListText(58627, L"End tangent:"), OdGePoint3d(d.x, d.y, d.z))) return;
  }
  listViewportClipOwner(s);
}
