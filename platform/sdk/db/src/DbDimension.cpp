#include "DbDimension.h"

#include <cmath>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "resbuf.h"

ODDB_NO_CONS_DEFINE(OdDbDimension, OdDbEntity)
ODDB_CONS_DEFINE(OdDbRotatedDimension, OdDbDimension, L"DIMENSION")
ODDB_CONS_DEFINE(OdDbAlignedDimension, OdDbDimension, L"")
ODDB_CONS_DEFINE(OdDbRadialDimension, OdDbDimension, L"")
ODDB_CONS_DEFINE(OdDbDiametricDimension, OdDbDimension, L"")
ODDB_CONS_DEFINE(OdDb2LineAngularDimension, OdDbDimension, L"")
ODDB_CONS_DEFINE(OdDb3PointAngularDimension, OdDbDimension, L"")
ODDB_CONS_DEFINE(OdDbOrdinateDimension, OdDbDimension, L"")


OdDbDimension::OdDbDimension() = default;

void OdDbDimension::setPt(int code, const OdGePoint3d& p) {
  assertWriteEnabled();
  m_p[code - 10] = p;
  m_has[code - 10] = true;
}

void OdDbDimension::setDimBlockId(const OdDbObjectId& id) { assertWriteEnabled(); m_blockId = id; m_blockName.empty(); }
void OdDbDimension::setDimBlockPosition(const OdGePoint3d& p) { setPt(12, p); }
void OdDbDimension::setTextPosition(const OdGePoint3d& p) { setPt(11, p); m_typeFlags |= 128; }
void OdDbDimension::useDefaultTextPosition() { assertWriteEnabled(); m_typeFlags = OdInt16(m_typeFlags & ~128); }
void OdDbDimension::useSetTextPosition() { assertWriteEnabled(); m_typeFlags |= 128; }
void OdDbDimension::setDimensionStyle(const OdDbObjectId& id) { assertWriteEnabled(); m_styleId = id; }
void OdDbDimension::setDimensionText(const OdString& t) { assertWriteEnabled(); m_text = t; }
void OdDbDimension::setTextRotation(double a) { assertWriteEnabled(); m_textRotation = a; }
void OdDbDimension::setHorizontalRotation(double a) { assertWriteEnabled(); m_horizRotation = a; }
void OdDbDimension::setTextAttachment(OdInt16 a) { assertWriteEnabled(); m_attachment = a; }
void OdDbDimension::setTextLineSpacingStyle(OdInt16 s) { assertWriteEnabled(); m_spacingStyle = s; }
void OdDbDimension::setTextLineSpacingFactor(double f) { assertWriteEnabled(); m_spacingFactor = f; }
void OdDbDimension::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbDimension::setMeasurement(double v) { assertWriteEnabled(); m_measurement = v; }

void OdDbDimension::subSetDatabaseDefaults(OdDbDatabase* pDb) { m_styleId = pDb->getDIMSTYLE(); }

// Overrides ride in extended data of "ACAD" (shared with leaders).
void OdDbDimension::getDimstyleData(OdDbDimStyleTableRecord* rec) const { oddbGetDimOverrides(this, m_styleId, rec); }

void OdDbDimension::setDimstyleData(const OdDbObjectId& recordId) {
  OdDbObject* o = oddbRawObject(recordId);
  if (o && o->isKindOf(OdDbDimStyleTableRecord::desc())) setDimstyleData(static_cast<OdDbDimStyleTableRecord*>(o));
}

void OdDbDimension::setDimstyleData(const OdDbDimStyleTableRecord* rec) { oddbSetDimOverrides(this, m_styleId, rec); }

OdResult OdDbDimension::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (n.isZeroLength()) return eInvalidInput;
  OdGeVector3d newN = n.normal();
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(newN);
  for (int code = 10; code <= 16; ++code) {
    if (isOcsPoint(code)) pt(code) = toOcs * (x * (toWorld * pt(code)));
    else pt(code).transformBy(x);
  }
  m_normal = newN;
  OdGeVector3d xdir = OdGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0);
  xdir = toOcs * (x * (toWorld * xdir));
  m_rotation = std::atan2(xdir.y, xdir.x);
  return eOk;
}

OdResult OdDbDimension::getGeomExtents(OdGeExtents3d& ext) const {
  ext = OdGeExtents3d();
  OdDbObject* blk = oddbRawObject(m_blockId);
  if (blk && blk->isKindOf(OdDbBlockTableRecord::desc())) {
    OdDbObjectIdArray ids;
    static_cast<OdDbBlockTableRecord*>(blk)->getEntityIds(ids);
    for (const auto& id : ids) {
      OdDbObject* o = oddbRawObject(id);
      OdGeExtents3d e;
      if (o && o->isKindOf(OdDbEntity::desc()) && static_cast<OdDbEntity*>(o)->getGeomExtents(e) == eOk) ext.addExt(e);
    }
  }
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  for (int code = 10; code <= 16; ++code)
    if (m_has[code - 10]) ext.addPoint(isOcsPoint(code) ? toWorld * pt(code) : pt(code));
  return eOk;
}

OdResult OdDbDimension::explode(OdRxObjectPtrArray& set) const {
  // The dimension's block holds its drawn parts.
  OdDbObject* blk = oddbRawObject(m_blockId);
  if (!blk || !blk->isKindOf(OdDbBlockTableRecord::desc())) return eNotApplicable;
  OdDbObjectIdArray ids;
  static_cast<OdDbBlockTableRecord*>(blk)->getEntityIds(ids);
  for (const auto& id : ids) {
    OdDbObject* o = oddbRawObject(id);
    if (!o) continue;
    OdDbEntityPtr copy = OdDbEntity::cast(o->clone().get());
    if (copy.isNull()) continue;
    if (copy->color().isByBlock()) copy->setColor(color());
    if (oddbRecordName(copy->layerId()) == L"0") copy->setLayer(layerId());
    set.append(OdRxObjectPtr(copy.get()));
  }
  return eOk;
}

OdResult OdDbDimension::getGripPoints(OdGePoint3dArray& pts) const {
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  for (int code : {13, 14, 15, 10, 11})
    if (m_has[code - 10]) pts.append(isOcsPoint(code) ? toWorld * pt(code) : pt(code));
  return eOk;
}

bool OdDbDimension::readKindItem(OdDbDxfFiler* f, int code) {
  switch (code) {
    case 50: m_rotation = f->rdAngle(); return true;
    case 52: m_oblique = f->rdAngle(); m_hasOblique = true; return true;
    case 40: m_leaderLength = f->rdDouble(); return true;
    default: return false;
  }
}

OdResult OdDbDimension::readFields(OdDbDxfFiler* f, bool r12) {
  bool file = oddbIsFileFiler(f);
  OdDbDatabase* db = f->database();
  m_extra.clear();
  for (bool& h : m_has) h = false;
  int sections = 0;
  for (;;) {
    while (!f->atEOF()) {
      int code = f->nextItem();
      if (code == -9999) break;
      if (code >= 10 && code <= 16) {
        f->rdPoint3d(m_p[code - 10]);
        m_has[code - 10] = true;
        continue;
      }
      if (readKindItem(f, code)) continue;
      switch (code) {
        case 2:
          if (file) {
            OdString name;
            f->rdString(name);
            OdDbObjectId id = db ? oddbRecordByName(db->getBlockTableId(), name) : OdDbObjectId();
            m_blockId = id;
            m_blockName = id.isNull() ? name : OdString();
          } else {
            m_blockId = f->rdObjectId();
          }
          break;
        case 3:
          if (file) {
            oddbReadDimStyleName(f, db, m_styleId);
          } else {
            OdString ignored;
            f->rdString(ignored);
          }
          break;
        case 340: m_styleId = f->rdObjectId(); break;
        case 70: m_typeFlags = f->rdInt16(); break;
        case 71: m_attachment = f->rdInt16(); break;
        case 72: m_spacingStyle = f->rdInt16(); break;
        case 41: m_spacingFactor = f->rdDouble(); break;
        case 42: m_measurement = f->rdDouble(); break;
        case 1: f->rdString(m_text); break;
        case 53: m_textRotation = f->rdAngle(); break;
        case 51: m_horizRotation = f->rdAngle(); break;
        case 210: { OdGeVector3d n; f->rdVector3d(n); if (!n.isZeroLength()) m_normal = n.normal(); break; }
        // The version flag of the class data, written again with it.
        case 280: if (!r12) f->rdInt16(); break;
        case 290: case 291: case 292: case 293:
          // Which kind points are set, in copies (files know it from the
          // points present).
          if (!file && !r12) m_has[code - 290 + 3] = f->rdBool();
          else if (!r12) m_extra.push_back(oddbReadRawItem(f, code));
          break;
        default:
          // Release-12 data shows this level the groups of every level:
          // none of them is unknown.
          if (!r12) m_extra.push_back(oddbReadRawItem(f, code));
          break;
      }
    }
    // Later subclass sections of the kind.
    if (r12 || f->atEndOfObject() || ++sections > 4) break;
    if (f->atExtendedData()) {
      f->pushBackItem();
      break;
    }
    int code = f->nextItem();
    if (code != 100) {
      if (code != -9999) f->pushBackItem();
      break;
    }
  }
  if (m_styleId.isNull() && db) m_styleId = db->getDimStyleStandardId();
  return eOk;
}

OdResult OdDbDimension::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbDimension"));
  return readFields(f, false);
}

OdResult OdDbDimension::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbDimension"));
  return readFields(f, true);
}

void OdDbDimension::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbDimension"));
  bool file = oddbIsFileFiler(f);
  if (f->dwgVersion() >= OdDb::vAC24) f->wrInt16(280, 0);
  if (file) {
    OdString blockName = oddbRecordName(m_blockId);
    f->wrString(2, blockName.isEmpty() ? m_blockName : blockName);
    f->wrString(3, oddbRecordName(m_styleId));
  } else {
    f->wrObjectId(2, m_blockId);
    f->wrObjectId(340, m_styleId);
  }
  f->wrPoint3d(10, pt(10));
  f->wrPoint3d(11, pt(11));
  if (m_has[2] || !file) f->wrPoint3d(12, pt(12));
  f->wrInt16(70, OdInt16((m_typeFlags & ~7) | dimensionType()));
  f->wrInt16(71, m_attachment);
  f->wrInt16Opt(72, m_spacingStyle, 1);
  f->wrDoubleOpt(41, m_spacingFactor, 1.0);
  f->wrDoubleOpt(42, m_measurement, 0.0);
  f->wrStringOpt(1, m_text);
  f->wrAngleOpt(53, m_textRotation);
  f->wrAngleOpt(51, m_horizRotation);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  oddbWriteRawItems(f, m_extra);
  writeKind(f, false);
  if (!file) {
    for (int code = 13; code <= 16; ++code) f->wrBool(290 + code - 13, m_has[code - 10]);
  }
}

void OdDbDimension::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  OdString blockName = oddbRecordName(m_blockId);
  f->wrString(2, blockName.isEmpty() ? m_blockName : blockName);
  f->wrString(3, oddbRecordName(m_styleId));
  f->wrPoint3d(10, pt(10));
  f->wrPoint3d(11, pt(11));
  if (m_has[2]) f->wrPoint3d(12, pt(12));
  f->wrInt16(70, OdInt16((m_typeFlags & ~7) | dimensionType()));
  f->wrStringOpt(1, m_text);
  f->wrAngleOpt(53, m_textRotation);
  f->wrAngleOpt(51, m_horizRotation);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  writeKind(f, true);
}

// ---- kinds ------------------------------------------------------------------------

static void wrPts(OdDbDxfFiler* f, const OdDbDimension* d, const OdGePoint3d* p, const bool* has,
                  std::initializer_list<int> codes) {
  for (int c : codes)
    if (has[c - 10] || f->filerType() != OdDb::kFileFiler) f->wrPoint3d(c, p[c - 10]);
  (void)d;
}

OdDbAlignedDimension::OdDbAlignedDimension() { m_has[3] = m_has[4] = true; }
void OdDbAlignedDimension::setOblique(double a) { assertWriteEnabled(); m_oblique = a; m_hasOblique = true; }
void OdDbAlignedDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbAlignedDimension"));
  wrPts(f, this, m_p, m_has, {13, 14});
  if (m_hasOblique || m_oblique != 0) f->wrAngle(52, m_oblique);
}

OdDbRotatedDimension::OdDbRotatedDimension() { m_has[3] = m_has[4] = true; }
void OdDbRotatedDimension::setOblique(double a) { assertWriteEnabled(); m_oblique = a; m_hasOblique = true; }
void OdDbRotatedDimension::setRotation(double a) { assertWriteEnabled(); m_rotation = a; }
void OdDbRotatedDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbAlignedDimension"));
  wrPts(f, this, m_p, m_has, {13, 14});
  f->wrAngle(50, m_rotation);
  if (m_hasOblique || m_oblique != 0) f->wrAngle(52, m_oblique);
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbRotatedDimension"));
}

OdDbRadialDimension::OdDbRadialDimension() { m_has[5] = true; }
void OdDbRadialDimension::setLeaderLength(double l) { assertWriteEnabled(); m_leaderLength = l; }
void OdDbRadialDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbRadialDimension"));
  wrPts(f, this, m_p, m_has, {15});
  f->wrDoubleOpt(40, m_leaderLength, 0.0);
}

OdDbDiametricDimension::OdDbDiametricDimension() { m_has[5] = true; }
void OdDbDiametricDimension::setLeaderLength(double l) { assertWriteEnabled(); m_leaderLength = l; }
void OdDbDiametricDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbDiametricDimension"));
  wrPts(f, this, m_p, m_has, {15});
  f->wrDoubleOpt(40, m_leaderLength, 0.0);
}

OdDb2LineAngularDimension::OdDb2LineAngularDimension() { m_has[3] = m_has[4] = m_has[5] = m_has[6] = true; }
void OdDb2LineAngularDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDb2LineAngularDimension"));
  wrPts(f, this, m_p, m_has, {13, 14, 15, 16});
}

OdDb3PointAngularDimension::OdDb3PointAngularDimension() { m_has[3] = m_has[4] = m_has[5] = true; }
void OdDb3PointAngularDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDb3PointAngularDimension"));
  wrPts(f, this, m_p, m_has, {13, 14, 15, 16});
}

OdDbOrdinateDimension::OdDbOrdinateDimension() { m_has[3] = m_has[4] = true; }
void OdDbOrdinateDimension::useXAxis() { assertWriteEnabled(); m_typeFlags |= 64; }
void OdDbOrdinateDimension::useYAxis() { assertWriteEnabled(); m_typeFlags = OdInt16(m_typeFlags & ~64); }
void OdDbOrdinateDimension::writeKind(OdDbDxfFiler* f, bool r12) const {
  if (!r12) f->wrSubclassMarker(OdString(L"AcDbOrdinateDimension"));
  wrPts(f, this, m_p, m_has, {13, 14});
}
