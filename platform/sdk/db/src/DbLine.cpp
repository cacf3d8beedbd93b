#include "DbLine.h"

#include <cmath>

#include "DbClassMacros.h"
#include "GeExtents3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

ODDB_CONS_DEFINE(OdDbLine, OdDbCurve, L"LINE")

OdDbLine::OdDbLine() = default;
OdDbLine::OdDbLine(const OdGePoint3d& start, const OdGePoint3d& end) : m_start(start), m_end(end) {}

void OdDbLine::setStartPoint(const OdGePoint3d& p) { assertWriteEnabled(); m_start = p; }
void OdDbLine::setEndPoint(const OdGePoint3d& p) { assertWriteEnabled(); m_end = p; }
void OdDbLine::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbLine::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}

// Parameters of a line are distances from its start.
OdResult OdDbLine::getEndParam(double& p) const { p = m_start.distanceTo(m_end); return eOk; }

OdResult OdDbLine::getPointAtParam(double param, OdGePoint3d& point) const {
  double len = m_start.distanceTo(m_end);
  if (param < -1e-9 || param > len + 1e-9) return eInvalidInput;
  point = len > 0 ? m_start + (m_end - m_start) * (param / len) : m_start;
  return eOk;
}

OdResult OdDbLine::getParamAtPoint(const OdGePoint3d& point, double& param) const {
  OdGeVector3d d = m_end - m_start;
  double len = d.length();
  double scale = std::max(1.0, std::max(m_start.asVector().length(), m_end.asVector().length()));
  if (len == 0) {
    if (point.distanceTo(m_start) > 1e-9 * scale) return eInvalidInput;
    param = 0;
    return eOk;
  }
  double t = (point - m_start).dotProduct(d) / len;
  OdGePoint3d foot = m_start + d * (t / len);
  if (foot.distanceTo(point) > 1e-7 * scale || t < -1e-7 * scale || t > len + 1e-7 * scale) return eInvalidInput;
  param = std::min(std::max(t, 0.0), len);
  return eOk;
}

OdResult OdDbLine::getDistAtParam(double param, double& dist) const {
  double len = m_start.distanceTo(m_end);
  if (param < -1e-9 || param > len + 1e-9) return eInvalidInput;
  dist = param;
  return eOk;
}

OdResult OdDbLine::getParamAtDist(double dist, double& param) const {
  double len = m_start.distanceTo(m_end);
  if (dist < -1e-9 || dist > len + 1e-9) return eInvalidInput;
  param = dist;
  return eOk;
}

OdResult OdDbLine::getFirstDeriv(double, OdGeVector3d& d) const {
  OdGeVector3d v = m_end - m_start;
  d = v.isZeroLength() ? v : v.normal();
  return eOk;
}

OdResult OdDbLine::getSecondDeriv(double, OdGeVector3d& d) const {
  d = OdGeVector3d();
  return eOk;
}

OdResult OdDbLine::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  double len = m_start.distanceTo(m_end);
  std::vector<double> params;
  for (double p : paramsIn)
    if (p > 1e-10 && p < len - 1e-10) params.push_back(p);
  std::sort(params.begin(), params.end());
  if (params.empty()) return eInvalidInput;
  params.push_back(len);
  double from = 0.0;
  for (double p : params) {
    if (p - from < 1e-10) continue;
    OdDbLinePtr l = OdDbLine::createObject();
    l->setPropertiesFrom(this);
    OdGePoint3d a, b;
    getPointAtParam(from, a);
    getPointAtParam(p, b);
    l->m_start = a;
    l->m_end = b;
    l->m_thickness = m_thickness;
    l->m_normal = m_normal;
    segments.append(OdRxObjectPtr(l.get()));
    from = p;
  }
  return eOk;
}

OdResult OdDbLine::getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const {
  pGeCurve = new OdGeLineSeg3d(m_start, m_end);
  return eOk;
}

OdResult OdDbLine::setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal, const OdGeTol&) {
  if (geCurve.type() != OdGe::kLineSeg3d) return eInvalidInput;
  const auto& seg = static_cast<const OdGeLineSeg3d&>(geCurve);
  assertWriteEnabled();
  m_start = seg.startPoint();
  m_end = seg.endPoint();
  if (normal && !normal->isZeroLength()) m_normal = normal->normal();
  return eOk;
}

OdResult OdDbLine::extend(double newParam) {
  double len = m_start.distanceTo(m_end);
  if (len == 0) return eDegenerateGeometry;
  OdGeVector3d u = (m_end - m_start) / len;
  assertWriteEnabled();
  if (newParam < 0) m_start = m_start + u * newParam;
  else if (newParam > len) m_end = m_start + u * newParam;
  else return eInvalidInput;
  return eOk;
}

OdResult OdDbLine::reverseCurve() {
  assertWriteEnabled();
  std::swap(m_start, m_end);
  return eOk;
}

OdResult OdDbLine::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_start.transformBy(x);
  m_end.transformBy(x);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  m_thickness *= x.scale();
  return eOk;
}

OdResult OdDbLine::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_start);
  pts.append(m_start + (m_end - m_start) * 0.5);
  pts.append(m_end);
  return eOk;
}

OdResult OdDbLine::moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : indices) {
    if (i == 0) m_start += off;
    else if (i == 2) m_end += off;
    else if (i == 1) { m_start += off; m_end += off; }
  }
  return eOk;
}

OdResult OdDbLine::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  OdGeVector3d d = m_end - m_start;
  planarity = OdDb::kLinear;
  if (d.isZeroLength() || d.isParallelTo(m_normal)) plane = OdGePlane(m_start, m_normal);
  else plane = OdGePlane(m_start, d.crossProduct(m_normal).crossProduct(d).normal());
  if (!d.isZeroLength() && d.isPerpendicularTo(m_normal)) plane = OdGePlane(m_start, m_normal);
  return eOk;
}

void OdDbLine::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbEntity::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbLine"));
  pFiler->wrDoubleOpt(39, m_thickness, 0.0);
  pFiler->wrPoint3d(10, m_start);
  pFiler->wrPoint3d(11, m_end);
  pFiler->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
}

OdResult OdDbLine::readFields(OdDbDxfFiler* pFiler) {
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: pFiler->rdPoint3d(m_start); break;
      case 11: pFiler->rdPoint3d(m_end); break;
      case 39: m_thickness = pFiler->rdDouble(); break;
      case 210: {
        OdGeVector3d n;
        pFiler->rdVector3d(n);
        if (!n.isZeroLength()) m_normal = n.normal();
        break;
      }
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbLine::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbEntity::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbLine"));
  return readFields(pFiler);
}

void OdDbLine::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbEntity::dxfOutFields_R12(pFiler);
  pFiler->wrDoubleOpt(39, m_thickness, 0.0);
  pFiler->wrPoint3d(10, m_start);
  pFiler->wrPoint3d(11, m_end);
  pFiler->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
}

OdResult OdDbLine::dxfInFields_R12(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbEntity::dxfInFields_R12(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbLine"));
  return readFields(pFiler);
}
