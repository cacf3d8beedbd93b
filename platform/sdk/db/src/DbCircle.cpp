#include "DbCircle.h"

#include <cmath>
#include <memory>

#include "DbArc.h"
#include "DbClassMacros.h"
#include "DbImpl.h"
#include "GeCircArc3d.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

ODDB_CONS_DEFINE(OdDbCircle, OdDbCurve, L"CIRCLE")
ODDB_CONS_DEFINE(OdDbArc, OdDbCurve, L"ARC")

namespace {
OdGeVector3d ocsX(const OdGeVector3d& normal) { return OdGeMatrix3d::planeToWorld(normal).getCsXAxis(); }
double norm2pi(double a) {
  a = std::fmod(a, Oda2PI);
  if (a < 0) a += Oda2PI;
  return a;
}
// The point at an angle (from the object x axis of the normal) on a circle,
// and the angle of a point in the circle's plane.
OdGePoint3d pointAtAngle(const OdGePoint3d& center, const OdGeVector3d& normal, double radius, double angle) {
  OdGeVector3d x = ocsX(normal), y = normal.crossProduct(x);
  return center + x * (radius * std::cos(angle)) + y * (radius * std::sin(angle));
}
double angleOfPoint(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGePoint3d& p) {
  OdGeVector3d x = ocsX(normal), y = normal.crossProduct(x);
  return norm2pi(std::atan2((p - center).dotProduct(y), (p - center).dotProduct(x)));
}
// Reads the center (object coordinates), radius, thickness and normal; the
// center goes to world coordinates once the normal is known.
bool readCommon(OdDbDxfFiler* f, int code, OdGePoint3d& ocsCenter, bool& haveCenter, double& radius, double& thickness,
                OdGeVector3d& normal) {
  switch (code) {
    case 10: f->rdPoint3d(ocsCenter); haveCenter = true; return true;
    case 40: radius = f->rdDouble(); return true;
    case 39: thickness = f->rdDouble(); return true;
    case 210: {
      OdGeVector3d n;
      f->rdVector3d(n);
      if (!n.isZeroLength()) normal = n.normal();
      return true;
    }
    default: return false;
  }
}
void writeCommon(OdDbDxfFiler* f, const OdGePoint3d& center, double radius, double thickness, const OdGeVector3d& normal) {
  f->wrDoubleOpt(39, thickness, 0.0);
  // Files hold the center in object coordinates; memory images in world.
  OdGePoint3d c = oddbIsFileFiler(f) ? OdGeMatrix3d::worldToPlane(normal) * center : center;
  f->wrPoint3d(10, c);
  f->wrDouble(40, radius);
  f->wrVector3dOpt(210, normal, OdGeVector3d::kZAxis);
}
OdGePoint3d centerFromRead(OdDbDxfFiler* f, const OdGePoint3d& c, const OdGeVector3d& normal) {
  return oddbIsFileFiler(f) ? OdGeMatrix3d::planeToWorld(normal) * c : c;
}
}  // namespace

// ---- circle --------------------------------------------------------------------

OdDbCircle::OdDbCircle() = default;
void OdDbCircle::setCenter(const OdGePoint3d& p) { assertWriteEnabled(); m_center = p; }
OdResult OdDbCircle::setRadius(double r) {
  if (!(r > 0)) return eInvalidInput;
  assertWriteEnabled();
  m_radius = r;
  return eOk;
}
void OdDbCircle::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbCircle::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
double OdDbCircle::circumference() const { return Oda2PI * m_radius; }
OdResult OdDbCircle::getEndParam(double& p) const { p = Oda2PI; return eOk; }

OdResult OdDbCircle::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = new OdGeCircArc3d(m_center, m_normal, ocsX(m_normal), m_radius, 0.0, Oda2PI);
  return eOk;
}

OdResult OdDbCircle::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d*, const OdGeTol&) {
  if (g.type() != OdGe::kCircArc3d) return eInvalidInput;
  const auto& a = static_cast<const OdGeCircArc3d&>(g);
  assertWriteEnabled();
  m_center = a.center();
  m_normal = a.normal();
  m_radius = a.radius();
  return eOk;
}

OdResult OdDbCircle::getArea(double& area) const { area = OdaPI * m_radius * m_radius; return eOk; }

OdResult OdDbCircle::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  std::vector<double> params;
  for (double p : paramsIn) params.push_back(norm2pi(p));
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
               params.end());
  // One parameter does not split a circle.
  if (params.size() < 2) return eInvalidInput;
  for (size_t i = 0; i < params.size(); ++i) {
    double a = params[i];
    double b = i + 1 < params.size() ? params[i + 1] : params[0];
    OdDbArcPtr arc = OdDbArc::createObject();
    arc->setPropertiesFrom(this);
    arc->setCenter(m_center);
    arc->setNormal(m_normal);
    arc->setRadius(m_radius);
    arc->setThickness(m_thickness);
    arc->setStartAngle(a);
    arc->setEndAngle(b);
    segments.append(OdRxObjectPtr(arc.get()));
  }
  return eOk;
}

OdResult OdDbCircle::reverseCurve() {
  assertWriteEnabled();
  m_normal = -m_normal;
  return eOk;
}

OdResult OdDbCircle::transformBy(const OdGeMatrix3d& x) {
  OdGeVector3d axisX = ocsX(m_normal) * m_radius;
  OdGeVector3d axisY = m_normal.crossProduct(ocsX(m_normal)) * m_radius;
  axisX.transformBy(x);
  axisY.transformBy(x);
  if (std::fabs(axisX.length() - axisY.length()) > 1e-9 * std::max(1.0, axisX.length()) ||
      !axisX.isPerpendicularTo(axisY, OdGeTol(1e-9, 1e-9)))
    return eCannotScaleNonUniformly;
  assertWriteEnabled();
  m_center.transformBy(x);
  m_radius = axisX.length();
  OdGeVector3d n = axisX.crossProduct(axisY);
  if (!n.isZeroLength()) m_normal = n.normal();
  m_thickness *= x.scale();
  return eOk;
}

OdResult OdDbCircle::getGripPoints(OdGePoint3dArray& pts) const {
  OdGeVector3d x = ocsX(m_normal) * m_radius, y = m_normal.crossProduct(ocsX(m_normal)) * m_radius;
  pts.append(m_center);
  pts.append(m_center + x);
  pts.append(m_center + y);
  pts.append(m_center - x);
  pts.append(m_center - y);
  return eOk;
}

OdResult OdDbCircle::moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : indices) {
    if (i == 0) m_center += off;
    else if (i >= 1 && i <= 4) {
      OdGePoint3dArray pts;
      getGripPoints(pts);
      double r = (pts[unsigned(i)] + off).distanceTo(m_center);
      if (r > 0) m_radius = r;
    }
  }
  return eOk;
}

OdResult OdDbCircle::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  for (int k = 0; k < 3; ++k) {
    OdGeVector3d axis;
    axis[unsigned(k)] = 1.0;
    double s = std::sqrt(std::max(0.0, 1.0 - m_normal[unsigned(k)] * m_normal[unsigned(k)])) * m_radius;
    OdGePoint3d a = m_center, b = m_center;
    a[unsigned(k)] -= s;
    b[unsigned(k)] += s;
    ext.addPoint(a);
    ext.addPoint(b);
  }
  return eOk;
}

void OdDbCircle::getEcs(OdGeMatrix3d& ecs) const { ecs = OdGeMatrix3d::planeToWorld(m_normal); }

void OdDbCircle::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbCircle"));
  writeCommon(f, m_center, m_radius, m_thickness, m_normal);
}

OdResult OdDbCircle::readFields(OdDbDxfFiler* f) {
  OdGePoint3d c = m_center;
  bool have = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    readCommon(f, code, c, have, m_radius, m_thickness, m_normal);
  }
  if (have) m_center = centerFromRead(f, c, m_normal);
  return eOk;
}

OdResult OdDbCircle::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbCircle"));
  return readFields(f);
}

void OdDbCircle::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeCommon(f, m_center, m_radius, m_thickness, m_normal);
}

OdResult OdDbCircle::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbCircle"));
  return readFields(f);
}

// ---- arc -----------------------------------------------------------------------

OdDbArc::OdDbArc() = default;
void OdDbArc::setCenter(const OdGePoint3d& p) { assertWriteEnabled(); m_center = p; }
OdResult OdDbArc::setRadius(double r) {
  if (!(r > 0)) return eInvalidInput;
  assertWriteEnabled();
  m_radius = r;
  return eOk;
}
void OdDbArc::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbArc::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbArc::setStartAngle(double a) { assertWriteEnabled(); m_startAngle = norm2pi(a); }
void OdDbArc::setEndAngle(double a) { assertWriteEnabled(); m_endAngle = norm2pi(a); }

double OdDbArc::totalAngle() const {
  double t = m_endAngle - m_startAngle;
  if (t <= 0) t += Oda2PI;
  return t;
}

OdResult OdDbArc::getEndParam(double& p) const { p = m_startAngle + totalAngle(); return eOk; }

OdResult OdDbArc::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = new OdGeCircArc3d(m_center, m_normal, ocsX(m_normal), m_radius, m_startAngle, m_startAngle + totalAngle());
  return eOk;
}

OdResult OdDbArc::setFromOdGeCurve(const OdGeCurve3d& g, OdGeVector3d*, const OdGeTol&) {
  if (g.type() != OdGe::kCircArc3d) return eInvalidInput;
  const auto& a = static_cast<const OdGeCircArc3d&>(g);
  assertWriteEnabled();
  m_center = a.center();
  m_normal = a.normal();
  m_radius = a.radius();
  // Angles are measured from the object x axis of the normal.
  OdGeVector3d x = ocsX(m_normal), y = m_normal.crossProduct(x);
  OdGeVector3d ref = a.refVec();
  double offset = std::atan2(ref.dotProduct(y), ref.dotProduct(x));
  m_startAngle = norm2pi(a.startAng() + offset);
  m_endAngle = norm2pi(a.endAng() + offset);
  return eOk;
}

OdResult OdDbArc::getArea(double& area) const {
  double t = totalAngle();
  area = 0.5 * m_radius * m_radius * (t - std::sin(t));
  return eOk;
}

OdResult OdDbArc::extend(double newParam) {
  double s = m_startAngle, e = m_startAngle + totalAngle();
  if (newParam < s) { if (e - newParam >= Oda2PI) return eInvalidInput; setStartAngle(newParam); return eOk; }
  if (newParam > e) { if (newParam - s >= Oda2PI) return eInvalidInput; setEndAngle(newParam); return eOk; }
  return eInvalidInput;
}

OdResult OdDbArc::reverseCurve() {
  assertWriteEnabled();
  // The same points run the other way about the opposite normal.
  OdGePoint3d sp = pointAtAngle(m_center, m_normal, m_radius, m_startAngle);
  OdGePoint3d ep = pointAtAngle(m_center, m_normal, m_radius, m_endAngle);
  m_normal = -m_normal;
  m_startAngle = angleOfPoint(m_center, m_normal, ep);
  m_endAngle = angleOfPoint(m_center, m_normal, sp);
  return eOk;
}

OdResult OdDbArc::transformBy(const OdGeMatrix3d& xf) {
  OdGeVector3d x = ocsX(m_normal), y = m_normal.crossProduct(x);
  OdGePoint3d sp = pointAtAngle(m_center, m_normal, m_radius, m_startAngle);
  OdGePoint3d ep = pointAtAngle(m_center, m_normal, m_radius, m_endAngle);
  OdGeVector3d ax = x * m_radius, ay = y * m_radius;
  ax.transformBy(xf);
  ay.transformBy(xf);
  if (std::fabs(ax.length() - ay.length()) > 1e-9 * std::max(1.0, ax.length())) return eCannotScaleNonUniformly;
  assertWriteEnabled();
  m_center.transformBy(xf);
  sp.transformBy(xf);
  ep.transformBy(xf);
  m_radius = ax.length();
  OdGeVector3d n = ax.crossProduct(ay);
  if (!n.isZeroLength()) m_normal = n.normal();
  m_startAngle = angleOfPoint(m_center, m_normal, sp);
  m_endAngle = angleOfPoint(m_center, m_normal, ep);
  m_thickness *= xf.scale();
  return eOk;
}

OdResult OdDbArc::getGripPoints(OdGePoint3dArray& pts) const {
  OdGeCurve3d* c = nullptr;
  getOdGeCurve(c);
  std::unique_ptr<OdGeCurve3d> g(c);
  double s = m_startAngle, e = m_startAngle + totalAngle();
  pts.append(g->evalPoint(s));
  pts.append(g->evalPoint((s + e) / 2));
  pts.append(g->evalPoint(e));
  pts.append(m_center);
  return eOk;
}

void OdDbArc::getEcs(OdGeMatrix3d& ecs) const { ecs = OdGeMatrix3d::planeToWorld(m_normal); }

void OdDbArc::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbCircle"));
  writeCommon(f, m_center, m_radius, m_thickness, m_normal);
  f->wrSubclassMarker(OdString(L"AcDbArc"));
  f->wrAngle(50, m_startAngle);
  f->wrAngle(51, m_endAngle);
}

OdResult OdDbArc::readFields(OdDbDxfFiler* f) {
  OdGePoint3d c = m_center;
  bool have = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (readCommon(f, code, c, have, m_radius, m_thickness, m_normal)) continue;
    if (code == 50) m_startAngle = norm2pi(f->rdAngle());
    else if (code == 51) m_endAngle = norm2pi(f->rdAngle());
  }
  if (have) m_center = centerFromRead(f, c, m_normal);
  return eOk;
}

OdResult OdDbArc::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbCircle"));
  readFields(f);
  f->atSubclassData(OdString(L"AcDbArc"));
  return readFields(f);
}

void OdDbArc::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeCommon(f, m_center, m_radius, m_thickness, m_normal);
  f->wrAngle(50, m_startAngle);
  f->wrAngle(51, m_endAngle);
}

OdResult OdDbArc::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbCircle"));
  return readFields(f);
}
