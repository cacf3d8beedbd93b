#include "DbRay.h"

#include "DbClassMacros.h"
#include "DbXline.h"
#include "GeExtents3d.h"
#include "GeLine3d.h"
#include "GeMatrix3d.h"
#include "GeRay3d.h"

ODDB_CONS_DEFINE(OdDbRay, OdDbCurve, L"RAY")
ODDB_CONS_DEFINE(OdDbXline, OdDbRay, L"XLINE")

OdDbRay::OdDbRay() = default;
OdDbXline::OdDbXline() = default;

void OdDbRay::setBasePoint(const OdGePoint3d& p) { assertWriteEnabled(); m_base = p; }
void OdDbRay::setUnitDir(const OdGeVector3d& v) {
  if (v.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_dir = v.normal();
}
void OdDbRay::setSecondPoint(const OdGePoint3d& p) { setUnitDir(p - m_base); }

OdResult OdDbRay::getPointAtParam(double param, OdGePoint3d& point) const {
  double s;
  getStartParam(s);
  if (param < s) return eInvalidInput;
  point = m_base + m_dir * param;
  return eOk;
}

OdResult OdDbRay::getParamAtPoint(const OdGePoint3d& point, double& param) const {
  double t = (point - m_base).dotProduct(m_dir);
  double scale = std::max(1.0, point.asVector().length());
  if ((m_base + m_dir * t).distanceTo(point) > 1e-7 * scale) return eInvalidInput;
  double s;
  getStartParam(s);
  if (t < s - 1e-9) return eInvalidInput;
  param = t;
  return eOk;
}

OdResult OdDbRay::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = new OdGeRay3d(m_base, m_dir);
  return eOk;
}

OdResult OdDbRay::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d*, const OdGeTol&) {
  if (g.type() != OdGe::kRay3d) return eInvalidInput;
  const auto& r = static_cast<const OdGeLinearEnt3d&>(g);
  assertWriteEnabled();
  m_base = r.pointOnLine();
  m_dir = r.direction();
  return eOk;
}

OdResult OdDbXline::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = new OdGeLine3d(m_base, m_dir);
  return eOk;
}

OdResult OdDbXline::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d*, const OdGeTol&) {
  if (g.type() != OdGe::kLine3d) return eInvalidInput;
  const auto& r = static_cast<const OdGeLinearEnt3d&>(g);
  assertWriteEnabled();
  m_base = r.pointOnLine();
  m_dir = r.direction();
  return eOk;
}

OdResult OdDbRay::getGeomExtents(OdGeExtents3d&) const { return eInvalidExtents; }

OdResult OdDbRay::transformBy(const OdGeMatrix3d& x) {
  OdGeVector3d d = m_dir;
  d.transformBy(x);
  if (d.isZeroLength()) return eInvalidInput;
  assertWriteEnabled();
  m_base.transformBy(x);
  m_dir = d.normal();
  return eOk;
}

OdResult OdDbRay::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_base);
  pts.append(m_base + m_dir);
  return eOk;
}

void OdDbRay::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(marker()));
  f->wrPoint3d(10, m_base);
  f->wrVector3d(11, m_dir);
}

OdResult OdDbRay::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(marker()));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code == 10) f->rdPoint3d(m_base);
    else if (code == 11) {
      OdGeVector3d d;
      f->rdVector3d(d);
      if (!d.isZeroLength()) m_dir = d.normal();
    }
  }
  return eOk;
}
