#include "DbLeader.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbDimStyleTableRecord.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "GePolyline3d.h"

ODDB_CONS_DEFINE(OdDbLeader, OdDbCurve, L"LEADER")


OdDbLeader::OdDbLeader() = default;

OdGePoint3d OdDbLeader::vertexAt(int i) const {
  if (i < 0 || i >= numVertices()) throw OdError(eInvalidIndex);
  return m_verts[unsigned(i)];
}
bool OdDbLeader::setVertexAt(int i, const OdGePoint3d& p) {
  if (i < 0 || i >= numVertices()) return false;
  assertWriteEnabled();
  m_verts[unsigned(i)] = p;
  return true;
}
bool OdDbLeader::appendVertex(const OdGePoint3d& p) {
  assertWriteEnabled();
  m_verts.append(p);
  return true;
}
void OdDbLeader::removeLastVertex() {
  if (m_verts.isEmpty()) return;
  assertWriteEnabled();
  m_verts.removeLast();
}
void OdDbLeader::enableArrowHead() { assertWriteEnabled(); m_arrow = true; }
void OdDbLeader::disableArrowHead() { assertWriteEnabled(); m_arrow = false; }
void OdDbLeader::setToSplineLeader() { assertWriteEnabled(); m_pathType = 1; }
void OdDbLeader::setToStraightLeader() { assertWriteEnabled(); m_pathType = 0; }
void OdDbLeader::attachAnnotation(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_annotation = id;
  OdDbObject* o = oddbRawObject(id);
  if (!o) return;
  OdString n = o->dxfClassName();
  m_creation = n == L"MTEXT" ? kMText : n == L"TOLERANCE" ? kFcf : n == L"INSERT" ? kBlockRef : kNoAnno;
}
void OdDbLeader::detachAnnotation() { assertWriteEnabled(); m_annotation = OdDbObjectId(); m_creation = kNoAnno; }
void OdDbLeader::setDimensionStyle(const OdDbObjectId& id) { assertWriteEnabled(); m_styleId = id; }
void OdDbLeader::getDimstyleData(OdDbDimStyleTableRecord* rec) const { oddbGetDimOverrides(this, m_styleId, rec); }
void OdDbLeader::setDimstyleData(const OdDbDimStyleTableRecord* rec) { oddbSetDimOverrides(this, m_styleId, rec); }

OdDbObjectId OdDbLeader::dimldrblk() const {
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  return values->dimldrblk();
}

void OdDbLeader::setDimldrblk(const OdDbObjectId& blockId) {
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  getDimstyleData(values.get());
  values->setDimldrblk(blockId);
  setDimstyleData(values.get());
}

void OdDbLeader::setPlane(const OdGePlane& plane) { assertWriteEnabled(); m_normal = plane.normal(); }
void OdDbLeader::subSetDatabaseDefaults(OdDbDatabase* pDb) { m_styleId = pDb->getDIMSTYLE(); }

OdResult OdDbLeader::getOdGeCurve(OdGeCurve3d*& c, const OdGeTol&) const {
  c = m_verts.isEmpty() ? nullptr : new OdGePolyline3d(m_verts);
  return c ? eOk : eDegenerateGeometry;
}

OdResult OdDbLeader::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  for (auto& p : m_verts) p.transformBy(x);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (!n.isZeroLength()) m_normal = n.normal();
  m_horizDir.transformBy(x);
  if (!m_horizDir.isZeroLength()) m_horizDir.normalize();
  m_blockOffset.transformBy(x);
  m_annoOffset.transformBy(x);
  return eOk;
}

OdResult OdDbLeader::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_verts);
  return eOk;
}

OdResult OdDbLeader::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : idx)
    if (i >= 0 && i < numVertices()) m_verts[unsigned(i)] += off;
  return eOk;
}

void OdDbLeader::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbLeader"));
  bool file = oddbIsFileFiler(f);
  if (file) f->wrString(3, oddbRecordName(m_styleId));
  else f->wrObjectId(340, m_styleId);
  f->wrInt16Opt(71, OdInt16(m_arrow ? 1 : 0), 1);
  f->wrInt16Opt(72, m_pathType, 0);
  f->wrInt16(73, m_creation);
  f->wrInt16Opt(74, m_hookDir, 0);
  f->wrInt16Opt(75, OdInt16(m_hook ? 1 : 0), 0);
  if (m_hasTextSize || !file) {
    f->wrDouble(40, m_textHeight);
    f->wrDouble(41, m_textWidth);
  }
  f->wrInt16(76, OdInt16(m_verts.size()));
  for (const auto& p : m_verts) f->wrPoint3d(10, p);
  if (m_hasColorForBlock || !file) f->wrInt16(77, m_colorForBlock);
  if (!m_annotation.isNull() || !file) f->wrObjectId(file ? 340 : 341, m_annotation);
  if ((m_present & 1) || !file) f->wrVector3d(210, m_normal);
  if ((m_present & 2) || !file) f->wrVector3d(211, m_horizDir);
  if ((m_present & 4) || !file) f->wrVector3d(212, m_blockOffset);
  if ((m_present & 8) || !file) f->wrVector3d(213, m_annoOffset);
  if (!file) f->wrInt32(90, m_present | (m_hasTextSize ? 16 : 0) | (m_hasColorForBlock ? 32 : 0));
  oddbWriteRawItems(f, m_extra);
}

OdResult OdDbLeader::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbLeader"));
  bool file = oddbIsFileFiler(f);
  OdDbDatabase* db = f->database();
  m_verts.clear();
  m_extra.clear();
  m_present = 0;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 3: oddbReadDimStyleName(f, db, m_styleId); break;
      case 340:
        if (file) m_annotation = f->rdObjectId();
        else m_styleId = f->rdObjectId();
        break;
      case 341: m_annotation = f->rdObjectId(); break;
      case 71: m_arrow = f->rdInt16() != 0; break;
      case 72: m_pathType = f->rdInt16(); break;
      case 73: m_creation = oddbEnum(f->rdInt16(), 0, 3, OdInt16(kNoAnno)); break;
      case 74: m_hookDir = f->rdInt16(); break;
      case 75: m_hook = f->rdInt16() != 0; break;
      case 40: m_textHeight = f->rdDouble(); m_hasTextSize = true; break;
      case 41: m_textWidth = f->rdDouble(); m_hasTextSize = true; break;
      case 76: break;
      case 10: { OdGePoint3d p; f->rdPoint3d(p); m_verts.append(p); break; }
      case 77: m_colorForBlock = f->rdInt16(); m_hasColorForBlock = true; break;
      case 210: f->rdVector3d(m_normal); m_present |= 1; break;
      case 211: f->rdVector3d(m_horizDir); m_present |= 2; break;
      case 212: f->rdVector3d(m_blockOffset); m_present |= 4; break;
      case 213: f->rdVector3d(m_annoOffset); m_present |= 8; break;
      case 90: {
        OdInt32 v = f->rdInt32();
        m_present = v & 15;
        m_hasTextSize = (v & 16) != 0;
        m_hasColorForBlock = (v & 32) != 0;
        break;
      }
      default: m_extra.push_back(oddbReadRawItem(f, code)); break;
    }
  }
  if (m_normal.isZeroLength()) m_normal = OdGeVector3d::kZAxis;
  if (m_styleId.isNull() && db) m_styleId = db->getDimStyleStandardId();
  return eOk;
}
