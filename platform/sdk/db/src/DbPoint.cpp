#include "DbPoint.h"

#include "DbClassMacros.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbPoint, OdDbEntity, L"POINT")

OdDbPoint::OdDbPoint() = default;
OdDbPoint::OdDbPoint(const OdGePoint3d& p) : m_position(p) {}
void OdDbPoint::setPosition(const OdGePoint3d& p) { assertWriteEnabled(); m_position = p; }
void OdDbPoint::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbPoint::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbPoint::setEcsRotation(double a) { assertWriteEnabled(); m_ecsRotation = a; }

OdResult OdDbPoint::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_position.transformBy(x);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  return eOk;
}

OdResult OdDbPoint::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d(m_position, m_position);
  return eOk;
}

OdResult OdDbPoint::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_position);
  return eOk;
}

OdResult OdDbPoint::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  if (!idx.isEmpty()) {
    assertWriteEnabled();
    m_position += off;
  }
  return eOk;
}

void OdDbPoint::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbPoint"));
  f->wrPoint3d(10, m_position);
  f->wrDoubleOpt(39, m_thickness, 0.0);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  f->wrAngleOpt(50, m_ecsRotation);
}

OdResult OdDbPoint::readFields(OdDbDxfFiler* f) {
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: f->rdPoint3d(m_position); break;
      case 39: m_thickness = f->rdDouble(); break;
      case 50: m_ecsRotation = f->rdAngle(); break;
      case 210: {
        OdGeVector3d n;
        f->rdVector3d(n);
        if (!n.isZeroLength()) m_normal = n.normal();
        break;
      }
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbPoint::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbPoint"));
  return readFields(f);
}

void OdDbPoint::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  f->wrPoint3d(10, m_position);
  f->wrDoubleOpt(39, m_thickness, 0.0);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  f->wrAngleOpt(50, m_ecsRotation);
}

OdResult OdDbPoint::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbPoint"));
  return readFields(f);
}
