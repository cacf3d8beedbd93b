#include "DbFcf.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbFcf, OdDbEntity, L"TOLERANCE")

OdDbFcf::OdDbFcf() = default;
void OdDbFcf::setText(const OdString& t) { assertWriteEnabled(); m_text = t; }
void OdDbFcf::setLocation(const OdGePoint3d& p) { assertWriteEnabled(); m_location = p; }
void OdDbFcf::setOrientation(const OdGeVector3d& n, const OdGeVector3d& d) {
  if (n.isZeroLength() || d.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
  m_direction = d.normal();
  m_hasNormal = true;
}
void OdDbFcf::setDimensionStyle(const OdDbObjectId& id) { assertWriteEnabled(); m_styleId = id; }
void OdDbFcf::subSetDatabaseDefaults(OdDbDatabase* pDb) { m_styleId = pDb->getDIMSTYLE(); }

OdResult OdDbFcf::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_location.transformBy(x);
  OdGeVector3d n = m_normal, d = m_direction;
  n.transformBy(x);
  d.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  if (!d.isZeroLength()) m_direction = d.normal();
  return eOk;
}

OdResult OdDbFcf::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d(m_location, m_location);
  OdGePoint3dArray corners;
  getBoundingPoints(corners);
  for (const auto& p : corners) ext.addPoint(p);
  return eOk;
}

OdResult OdDbFcf::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_location);
  return eOk;
}

void OdDbFcf::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbFcf"));
  bool file = f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler;
  if (file) f->wrString(3, oddbRecordName(m_styleId));
  else f->wrObjectId(340, m_styleId);
  f->wrPoint3d(10, m_location);
  f->wrString(1, m_text);
  if (m_hasNormal || !m_normal.isEqualTo(OdGeVector3d::kZAxis) || !file) f->wrVector3d(210, m_normal);
  f->wrVector3d(11, m_direction);
}

OdResult OdDbFcf::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbFcf"));
  OdDbDatabase* db = f->database();
  m_hasNormal = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 3: oddbReadDimStyleName(f, db, m_styleId); break;
      case 340: m_styleId = f->rdObjectId(); break;
      case 10: f->rdPoint3d(m_location); break;
      case 1: f->rdString(m_text); break;
      case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); m_hasNormal = true; break; }
      case 11: { OdGeVector3d d; f->rdVector3d(d); if (!d.isZeroLength()) m_direction = d.normal(); break; }
      default: break;
    }
  }
  if (m_styleId.isNull() && db) m_styleId = db->getDimStyleStandardId();
  return eOk;
}
