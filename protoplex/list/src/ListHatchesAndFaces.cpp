// LIST of hatches, 3D faces and bodies.
#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbRegion.h"
#include "DbSolid.h"
#include "GeExtents3d.h"
#include "HxadListKinds.h"

namespace {

void put(const OdGePoint3d& p, double out[3]) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

}  // namespace

bool listAnnotative(const OdDbObject* object) {
  if (!object) return true;
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(object->queryX(OdDbAnnotativeObjectPE::desc()));
  const bool annotative = !pe.isNull() && pe->annotative(object);
  if (!listYesNo(ListText(58098, L"Annotative:"), annotative)) return false;
  if (!annotative) return true;
  // The current annotation scale, when the object carries scales.
  OdDbObjectContextInterfacePtr contexts =
      OdDbObjectContextInterface::cast(object->queryX(OdDbObjectContextInterface::desc()));
  OdDbDatabase* db = object->database();
  if (contexts.isNull() || !db || !contexts->supportsCollection(object, L"ACDB_ANNOTATIONSCALES")) return true;
  const OdString scale = db->getCANNOSCALEName();
  if (scale.isEmpty()) return true;
  return listLine(ListText(58099, L"Annotation Scale:"), scale.c_str());
}

// ---- hatch

bool HxadHatchListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbHatch* h = OdDbHatch::cast(e).get();
  if (h && code == 10) {
    if (h->numLoops() > 0) {
      OdInt32 type = 0;
      OdGePoint2dArray vertices;
      OdGeDoubleArray bulges;
      h->getLoopAt(0, type, vertices, bulges);
      if (!vertices.isEmpty()) put(OdGePoint3d(vertices[0].x, vertices[0].y, 0.0), point);
    }
    return true;
  }
  if (h && code == 210) return put(OdGePoint3d::kOrigin + h->normal(), point), true;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadHatchListPE::getAtt(const OdDbEntity* e, int code, OdString& text) const {
  const OdDbHatch* h = OdDbHatch::cast(e).get();
  if (h && code == 2) {
    text = h->isSolidFill() ? OdString(L"SOLID") : h->patternName();
    return true;
  }
  return HxadEntityListPE::getAtt(e, code, text);
}

bool HxadHatchListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadHatchListPE::listDetails(const OdDbEntity* e) const {
  const OdDbHatch* h = OdDbHatch::cast(e).get();
  if (!h) return;
  const bool gradient = h->hatchObjectType() == OdDbHatch::kGradientObject;
  if (!listLine(ListText(58790, L"Pattern name:"), gradient ? L"GRADIENT" : h->patternName().c_str())) return;
  if (!listAnnotative(h)) return;
  if (gradient) {
    if (!listAngle(ListText(58797, L"Gradient Angle:"), h->gradientAngle())) return;
    if (!listLine(h->gradientShift() != 0.0 ? ListText(58799, L"Gradient Not Centered").text()
                                            : ListText(58798, L"Gradient Centered").text(),
                  L""))
      return;
  } else {
    if (!listReal(ListText(58791, L"Hatch scale:"), -1, h->patternScale())) return;
    if (!listAngle(ListText(58792, L"Hatch angle:"), h->patternAngle())) return;
  }
  if (!listLine(h->associative() ? ListText(58793, L"Associative").text() : ListText(58794, L"non-Associative").text(),
                L"   "))
    return;
  double area = 0.0;
  h->getArea(area);
  // The pattern origin line ("Original:", 58796) follows once hatches
  // carry their origin point.
  listArea(ListText(58795, L"Area:"), area);
}

// ---- 3D face

bool HxadFaceListPE::getAtt(const OdDbEntity* e, int code, double point[3]) const {
  const OdDbFace* f = OdDbFace::cast(e).get();
  if (f && code == 10) {
    OdGePoint3d p;
    f->getVertexAt(0, p);
    return put(p, point), true;
  }
  if (f && code == 210) return false;
  return HxadEntityListPE::getAtt(e, code, point);
}

bool HxadFaceListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadFaceListPE::listDetails(const OdDbEntity* e) const {
  const OdDbFace* f = OdDbFace::cast(e).get();
  if (!f) return;
  const int ids[4] = {58750, 58751, 58752, 58753};
  const wchar_t* defaults[4] = {L"第一个点，", L"第二个点，", L"第三个点，", L"第四个点，"};
  for (OdUInt16 i = 0; i < 4; ++i) {
    OdGePoint3d p;
    f->getVertexAt(i, p);
    if (!listUcsPoint(ListText(ids[i], defaults[i]), p)) return;
  }
  listViewportClipOwner(f);
}

// ---- body

bool HxadBodyListPE::getAtt(const OdDbEntity* e, int code, double& value) const {
  return elevationZero(e, code, value);
}

void HxadBodyListPE::listDetails(const OdDbEntity* e) const {
  OdGeExtents3d ext;
  if (e->getGeomExtents(ext) != eOk) ext = OdGeExtents3d();
  OdGePoint3d lower = ext.minPoint(), upper = ext.maxPoint();
  if (!listUcsPoint(ListText(58780, L"Bounding Box: Lower Bound"), lower)) return;
  listUcsPoint(ListText(58781, L"Upper Bound"), upper);
}
