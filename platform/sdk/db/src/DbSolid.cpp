#include "DbSolid.h"

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

ODDB_CONS_DEFINE(OdDbSolid, OdDbEntity, L"SOLID")
ODDB_CONS_DEFINE(OdDbTrace, OdDbSolid, L"TRACE")
ODDB_CONS_DEFINE(OdDbFace, OdDbEntity, L"3DFACE")


OdDbSolid::OdDbSolid() = default;
OdDbSolid::OdDbSolid(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d)
    : m_pts{a, b, c, d} {}
OdDbTrace::OdDbTrace() = default;
OdDbTrace::OdDbTrace(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d)
    : OdDbSolid(a, b, c, d) {}

OdResult OdDbSolid::getPointAt(OdUInt16 i, OdGePoint3d& p) const {
  if (i > 3) return eInvalidIndex;
  p = m_pts[i];
  return eOk;
}
OdResult OdDbSolid::setPointAt(OdUInt16 i, const OdGePoint3d& p) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_pts[i] = p;
  return eOk;
}
void OdDbSolid::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbSolid::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}

OdResult OdDbSolid::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  for (auto& p : m_pts) p.transformBy(x);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  return eOk;
}

OdResult OdDbSolid::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  for (const auto& p : m_pts) ext.addPoint(p);
  return eOk;
}

OdResult OdDbSolid::getGripPoints(OdGePoint3dArray& pts) const {
  for (const auto& p : m_pts) pts.append(p);
  return eOk;
}

OdResult OdDbSolid::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : idx)
    if (i >= 0 && i < 4) m_pts[i] += off;
  return eOk;
}

OdResult OdDbSolid::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  plane = OdGePlane(m_pts[0], m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

void OdDbSolid::writeFields(OdDbDxfFiler* f) const {
  bool file = oddbIsFileFiler(f);
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  for (int i = 0; i < 4; ++i) f->wrPoint3d(10 + i, file ? toOcs * m_pts[i] : m_pts[i]);
  f->wrDoubleOpt(39, m_thickness, 0.0);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
}

OdResult OdDbSolid::readFields(OdDbDxfFiler* f) {
  OdGePoint3d p[4] = {m_pts[0], m_pts[1], m_pts[2], m_pts[3]};
  bool have3 = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code >= 10 && code <= 13) {
      f->rdPoint3d(p[code - 10]);
      if (code == 13) have3 = true;
    } else if (code == 39) {
      m_thickness = f->rdDouble();
    } else if (code == 210) {
      OdGeVector3d n;
      f->rdVector3d(n);
      if (!n.isZeroLength()) m_normal = n.normal();
    }
  }
  if (!have3) p[3] = p[2];
  bool file = oddbIsFileFiler(f);
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  for (int i = 0; i < 4; ++i) m_pts[i] = file ? toWorld * p[i] : p[i];
  return eOk;
}

void OdDbSolid::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbTrace"));
  writeFields(f);
}

OdResult OdDbSolid::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbTrace"));
  return readFields(f);
}

void OdDbSolid::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeFields(f);
}

OdResult OdDbSolid::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbTrace"));
  return readFields(f);
}

// ---- 3D faces -----------------------------------------------------------------

OdDbFace::OdDbFace() = default;

OdResult OdDbFace::getVertexAt(OdUInt16 i, OdGePoint3d& p) const {
  if (i > 3) return eInvalidIndex;
  p = m_pts[i];
  return eOk;
}
OdResult OdDbFace::setVertexAt(OdUInt16 i, const OdGePoint3d& p) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_pts[i] = p;
  return eOk;
}
OdResult OdDbFace::isEdgeVisibleAt(OdUInt16 i, bool& v) const {
  if (i > 3) return eInvalidIndex;
  v = (m_invisible & (1 << i)) == 0;
  return eOk;
}
OdResult OdDbFace::makeEdgeVisibleAt(OdUInt16 i) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_invisible = OdInt16(m_invisible & ~(1 << i));
  return eOk;
}
OdResult OdDbFace::makeEdgeInvisibleAt(OdUInt16 i) {
  if (i > 3) return eInvalidIndex;
  assertWriteEnabled();
  m_invisible = OdInt16(m_invisible | (1 << i));
  return eOk;
}

OdResult OdDbFace::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  for (auto& p : m_pts) p.transformBy(x);
  return eOk;
}
OdResult OdDbFace::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  for (const auto& p : m_pts) ext.addPoint(p);
  return eOk;
}
OdResult OdDbFace::getGripPoints(OdGePoint3dArray& pts) const {
  for (const auto& p : m_pts) pts.append(p);
  return eOk;
}
OdResult OdDbFace::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : idx)
    if (i >= 0 && i < 4) m_pts[i] += off;
  return eOk;
}

void OdDbFace::writeFields(OdDbDxfFiler* f) const {
  for (int i = 0; i < 4; ++i) f->wrPoint3d(10 + i, m_pts[i]);
  f->wrInt16Opt(70, m_invisible, 0);
}

OdResult OdDbFace::readFields(OdDbDxfFiler* f) {
  bool have3 = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code >= 10 && code <= 13) {
      f->rdPoint3d(m_pts[code - 10]);
      if (code == 13) have3 = true;
    } else if (code == 70) {
      m_invisible = f->rdInt16();
    }
  }
  if (!have3) m_pts[3] = m_pts[2];
  return eOk;
}

void OdDbFace::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbFace"));
  writeFields(f);
}

OdResult OdDbFace::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbFace"));
  return readFields(f);
}

void OdDbFace::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeFields(f);
}

OdResult OdDbFace::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbFace"));
  return readFields(f);
}
