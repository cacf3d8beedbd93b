#include "DbEllipse.h"

#include <cmath>
#include <memory>

#include "DbClassMacros.h"
#include "GeEllipArc3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbEllipse, OdDbCurve, L"ELLIPSE")

OdDbEllipse::OdDbEllipse() = default;

OdGeVector3d OdDbEllipse::minorAxis() const { return m_normal.crossProduct(m_major) * m_ratio; }

OdResult OdDbEllipse::setCenter(const OdGePoint3d& p) { assertWriteEnabled(); m_center = p; return eOk; }

OdResult OdDbEllipse::setRadiusRatio(double r) {
  if (!(r > 0.0) || r > 1.0 + 1e-12) return eInvalidInput;
  assertWriteEnabled();
  m_ratio = r;
  return eOk;
}

OdResult OdDbEllipse::setStartParam(double p) { assertWriteEnabled(); m_startParam = p; if (m_endParam <= m_startParam) m_endParam += Oda2PI * std::ceil((m_startParam - m_endParam) / Oda2PI + 1e-15); return eOk; }
OdResult OdDbEllipse::setEndParam(double p) {
  assertWriteEnabled();
  while (p <= m_startParam) p += Oda2PI;
  while (p > m_startParam + Oda2PI + 1e-12) p -= Oda2PI;
  m_endParam = p;
  return eOk;
}

double OdDbEllipse::paramAtAngle(double a) const {
  // tan(t) = tan(a) / ratio, in the same quadrant.
  double t = std::atan2(std::sin(a) / (m_ratio > 0 ? m_ratio : 1.0), std::cos(a));
  double turns = std::floor(a / Oda2PI);
  if (t < 0) t += Oda2PI;
  return t + turns * Oda2PI;
}

double OdDbEllipse::angleAtParam(double p) const {
  double a = std::atan2(m_ratio * std::sin(p), std::cos(p));
  double turns = std::floor(p / Oda2PI);
  if (a < 0) a += Oda2PI;
  return a + turns * Oda2PI;
}

void OdDbEllipse::get(OdGePoint3d& c, OdGeVector3d& n, OdGeVector3d& major, double& ratio, double& sa, double& ea) const {
  c = m_center;
  n = m_normal;
  major = m_major;
  ratio = m_ratio;
  sa = startAngle();
  ea = endAngle();
}

OdResult OdDbEllipse::set(const OdGePoint3d& c, const OdGeVector3d& n, const OdGeVector3d& major, double ratio,
                          double sa, double ea) {
  if (n.isZeroLength() || major.isZeroLength() || !(ratio > 0) || ratio > 1.0 + 1e-9) return eInvalidInput;
  if (std::fabs(n.normal().dotProduct(major.normal())) > 1e-6) return eInvalidInput;
  assertWriteEnabled();
  m_center = c;
  m_normal = n.normal();
  m_major = major;
  m_ratio = std::min(ratio, 1.0);
  m_startParam = paramAtAngle(sa);
  double e = paramAtAngle(ea);
  while (e <= m_startParam + 1e-12) e += Oda2PI;
  if (e > m_startParam + Oda2PI) e -= Oda2PI;
  m_endParam = e;
  return eOk;
}

bool OdDbEllipse::isClosed() const { return std::fabs(m_endParam - m_startParam - Oda2PI) < 1e-9; }

OdResult OdDbEllipse::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  double a = m_major.length();
  if (a == 0) { c = nullptr; return eDegenerateGeometry; }
  OdGeVector3d u = m_major / a;
  OdGeVector3d v = m_normal.crossProduct(u);
  c = new OdGeEllipArc3d(m_center, u, v, a, a * m_ratio, m_startParam, m_endParam);
  return eOk;
}

OdResult OdDbEllipse::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d*, const OdGeTol&) {
  if (g.type() != OdGe::kEllipArc3d) return eInvalidInput;
  const auto& e = static_cast<const OdGeEllipArc3d&>(g);
  assertWriteEnabled();
  double a = e.majorRadius(), b = e.minorRadius();
  OdGeVector3d u = e.majorAxis().normal(), v = e.minorAxis().normal();
  double s = e.startAng(), t = e.endAng();
  if (b > a) {
    // The longer axis is the major one: parameters shift by a quarter.
    std::swap(a, b);
    OdGeVector3d nu = v, nv = -u;
    u = nu;
    v = nv;
    s -= OdaPI2;
    t -= OdaPI2;
  }
  m_center = e.center();
  m_major = u * a;
  m_normal = u.crossProduct(v).normal();
  m_ratio = a > 0 ? b / a : 1.0;
  m_startParam = s;
  m_endParam = t;
  if (m_startParam < 0 || m_startParam >= Oda2PI) {
    double shift = std::floor(m_startParam / Oda2PI) * Oda2PI;
    m_startParam -= shift;
    m_endParam -= shift;
  }
  return eOk;
}

OdResult OdDbEllipse::getArea(double& area) const {
  double a = m_major.length(), b = a * m_ratio;
  if (isClosed()) { area = OdaPI * a * b; return eOk; }
  return OdDbCurve::getArea(area);
}

OdResult OdDbEllipse::extend(double p) {
  if (p < m_startParam) { if (m_endParam - p > Oda2PI) return eInvalidInput; assertWriteEnabled(); m_startParam = p; return eOk; }
  if (p > m_endParam) { if (p - m_startParam > Oda2PI) return eInvalidInput; assertWriteEnabled(); m_endParam = p; return eOk; }
  return eInvalidInput;
}

OdResult OdDbEllipse::reverseCurve() {
  assertWriteEnabled();
  // t -> -t about the opposite normal keeps the points.
  m_normal = -m_normal;
  double s = -m_endParam, e = -m_startParam;
  double shift = std::floor(s / Oda2PI) * Oda2PI;
  m_startParam = s - shift;
  m_endParam = e - shift;
  return eOk;
}

OdResult OdDbEllipse::transformBy(const OdGeMatrix3d& x) {
  OdGeVector3d major = m_major, minor = minorAxis();
  major.transformBy(x);
  minor.transformBy(x);
  if (!major.isPerpendicularTo(minor, OdGeTol(1e-9, 1e-9))) return eCannotScaleNonUniformly;
  OdGePoint3d c = m_center;
  c.transformBy(x);
  OdGeEllipArc3d e(c, major.normal(), minor.normal(), major.length(), minor.length(), m_startParam, m_endParam);
  return setFromOdGeCurve(e);
}

OdResult OdDbEllipse::getGripPoints(OdGePoint3dArray& pts) const {
  OdGeVector3d minor = minorAxis();
  pts.append(m_center);
  pts.append(m_center + m_major);
  pts.append(m_center + minor);
  pts.append(m_center - m_major);
  pts.append(m_center - minor);
  return eOk;
}

void OdDbEllipse::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbEllipse"));
  f->wrPoint3d(10, m_center);
  f->wrVector3d(11, m_major);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  f->wrDouble(40, m_ratio);
  f->wrDouble(41, m_startParam);
  f->wrDouble(42, m_endParam);
}

OdResult OdDbEllipse::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbEllipse"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: f->rdPoint3d(m_center); break;
      case 11: f->rdVector3d(m_major); break;
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
      case 40: m_ratio = f->rdDouble(); break;
      case 41: m_startParam = f->rdDouble(); break;
      case 42: m_endParam = f->rdDouble(); break;
      default: break;
    }
  }
  if (!(m_ratio > 0) || m_ratio > 1.0 + 1e-6 || !std::isfinite(m_ratio)) m_ratio = 1.0;
  return eOk;
}
