#include "DbText.h"

#include <cmath>

#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "DbTextLayout.h"
#include "DbTextStyleTable.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"

ODDB_CONS_DEFINE(OdDbText, OdDbEntity, L"TEXT")
ODDB_CONS_DEFINE(OdDbAttributeDefinition, OdDbText, L"ATTDEF")
ODDB_CONS_DEFINE(OdDbAttribute, OdDbText, L"ATTRIB")


OdDbText::OdDbText() = default;

void OdDbText::setPosition(const OdGePoint3d& p) { assertWriteEnabled(); m_position = p; }
void OdDbText::setAlignmentPoint(const OdGePoint3d& p) { assertWriteEnabled(); m_alignment = p; }
void OdDbText::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbText::setThickness(double t) { assertWriteEnabled(); m_thickness = t; }
void OdDbText::setOblique(double a) { assertWriteEnabled(); m_oblique = a; }
void OdDbText::setRotation(double a) { assertWriteEnabled(); m_rotation = a; }
void OdDbText::setHeight(double h) {
  if (!(h > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_height = h;
}
void OdDbText::setWidthFactor(double f) {
  if (!(f > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_widthFactor = f;
}
void OdDbText::mirrorInX(bool on) { assertWriteEnabled(); m_genFlags = OdInt16(on ? (m_genFlags | 2) : (m_genFlags & ~2)); }
void OdDbText::mirrorInY(bool on) { assertWriteEnabled(); m_genFlags = OdInt16(on ? (m_genFlags | 4) : (m_genFlags & ~4)); }
void OdDbText::setHorizontalMode(OdDb::TextHorzMode m) { assertWriteEnabled(); m_hmode = m; }
void OdDbText::setVerticalMode(OdDb::TextVertMode m) { assertWriteEnabled(); m_vmode = m; }
void OdDbText::setTextString(const OdString& t) { assertWriteEnabled(); m_text = t; }
void OdDbText::setTextStyle(const OdDbObjectId& id) { assertWriteEnabled(); m_styleId = id; }

void OdDbText::adjustAlignment(OdDbDatabase*) {
  assertWriteEnabled();
  if (isDefaultAlignment()) {
    m_alignment = m_position;
    return;
  }
  // The start of the baseline follows from the alignment point and the
  // text's real extents in its font; aligned and fit text keep both points.
  if (m_hmode == OdDb::kTextAlign || m_hmode == OdDb::kTextFit) return;
  OdDbTextPlacement at;
  oddbPlaceText(this, at);
  m_position = at.start;
}

void OdDbText::subSetDatabaseDefaults(OdDbDatabase* pDb) {
  m_styleId = pDb->getTEXTSTYLE();
  m_height = pDb->getTEXTSIZE();
}

OdResult OdDbText::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  OdGeMatrix3d ecs = OdGeMatrix3d::planeToWorld(m_normal);
  OdGeVector3d dir = ecs * OdGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0);
  OdGeVector3d up = m_normal.crossProduct(dir);
  m_position.transformBy(x);
  m_alignment.transformBy(x);
  dir.transformBy(x);
  up.transformBy(x);
  OdGeVector3d n = dir.crossProduct(up);
  if (n.isZeroLength()) return eCannotScaleNonUniformly;
  double scale = up.length();
  m_height *= scale;
  m_widthFactor *= (scale > 0 ? dir.length() / scale : 1.0);
  m_normal = n.normal();
  OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(m_normal);
  OdGeVector3d d = toPlane * dir;
  m_rotation = std::atan2(d.y, d.x);
  if (m_rotation < 0) m_rotation += Oda2PI;
  m_thickness *= scale;
  if (x.det() < 0) keepReadableAfterMirroring(dir, up);
  return eOk;
}

void OdDbText::keepReadableAfterMirroring(const OdGeVector3d& dir, const OdGeVector3d& up) {
  // With MIRRTEXT off (the default) a mirrored text in a drawing keeps
  // reading forwards: it is reflected once more, within its own box, about
  // the line across its reading direction.
  OdDbDatabase* db = database();
  if (!db || db->getMIRRTEXT() != 0 || dir.isZeroLength()) return;
  OdGeExtents3d box;
  if (getGeomExtents(box) != eOk || !box.isValidExtents()) return;
  const OdGePoint3d centre = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2.0;
  const OdGeMatrix3d across = OdGeMatrix3d::mirroring(OdGePlane(centre, dir.normal()));
  m_position.transformBy(across);
  m_alignment.transformBy(across);
  const OdGeVector3d forward = -dir;
  const OdGeVector3d n = forward.crossProduct(up);
  if (n.isZeroLength()) return;
  m_normal = n.normal();
  const OdGeVector3d d = OdGeMatrix3d::worldToPlane(m_normal) * forward;
  m_rotation = std::atan2(d.y, d.x);
  if (m_rotation < 0) m_rotation += Oda2PI;
}

OdResult OdDbText::getGeomExtents(OdGeExtents3d& ext) const {
  // The box of the glyphs in the text's font, where the text is drawn.
  OdDbTextPlacement at;
  oddbPlaceText(this, at);
  OdGeVector3d up = at.normal.crossProduct(at.direction);
  double sx = isMirroredInX() ? -1.0 : 1.0, sy = isMirroredInY() ? -1.0 : 1.0;
  double x0 = at.minX, x1 = at.maxX > at.minX ? at.maxX : at.advance;
  double y0 = at.minY, y1 = at.maxY;
  double shear = std::tan(m_oblique);
  ext = OdGeExtents3d();
  for (int i = 0; i < 4; ++i) {
    double x = (i & 1) ? x1 : x0, y = (i & 2) ? y1 : y0;
    double px = (x + y * shear) * at.height * at.widthFactor * sx, py = y * at.height * sy;
    ext.addPoint(at.start + at.direction * px + up * py);
  }
  return eOk;
}

OdResult OdDbText::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_position);
  if (!isDefaultAlignment()) pts.append(m_alignment);
  return eOk;
}

OdResult OdDbText::moveGripPointsAt(const OdIntArray& idx, const OdGeVector3d& off) {
  assertWriteEnabled();
  for (int i : idx) {
    if (i == 0) { m_position += off; if (isDefaultAlignment()) m_alignment = m_position; }
    else if (i == 1) m_alignment += off;
  }
  return eOk;
}

OdResult OdDbText::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  plane = OdGePlane(m_position, m_normal);
  planarity = OdDb::kPlanar;
  return eOk;
}

void OdDbText::writeTextFields(OdDbDxfFiler* f, bool r12) const {
  bool file = oddbIsFileFiler(f);
  OdGeMatrix3d toOcs = OdGeMatrix3d::worldToPlane(m_normal);
  f->wrDoubleOpt(39, m_thickness, 0.0);
  f->wrPoint3d(10, file ? toOcs * m_position : m_position);
  f->wrDouble(40, m_height);
  f->wrString(1, m_text);
  f->wrAngleOpt(50, m_rotation);
  f->wrDoubleOpt(41, m_widthFactor, 1.0);
  f->wrAngleOpt(51, m_oblique);
  if (file) {
    OdString style = oddbRecordName(m_styleId);
    if (!style.isEmpty() && (style != L"Standard" || r12)) f->wrString(7, style);
  } else {
    f->wrObjectId(7, m_styleId);
  }
  f->wrInt16Opt(71, m_genFlags, 0);
  f->wrInt16Opt(72, OdInt16(m_hmode), 0);
  if (!isDefaultAlignment() || !file) f->wrPoint3d(11, file ? toOcs * m_alignment : m_alignment);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
}

bool OdDbText::readTextItem(OdDbDxfFiler* f, int code, OdGePoint3d& pos, OdGePoint3d& align, bool& haveAlign) {
  switch (code) {
    case 39: m_thickness = f->rdDouble(); return true;
    case 10: f->rdPoint3d(pos); return true;
    case 40: m_height = f->rdDouble(); return true;
    case 1: f->rdString(m_text); return true;
    case 50: m_rotation = f->rdAngle(); return true;
    case 41: m_widthFactor = f->rdDouble(); return true;
    case 51: m_oblique = f->rdAngle(); return true;
    case 7:
      if (oddbIsFileFiler(f)) {
        OdString name;
        f->rdString(name);
        OdDbDatabase* db = f->database();
        if (db) {
          OdDbObjectId id = oddbRecordByName(db->getTextStyleTableId(), name);
          if (!id.isNull()) m_styleId = id;
        }
      } else {
        m_styleId = f->rdObjectId();
      }
      return true;
    case 71: m_genFlags = f->rdInt16(); return true;
    case 72: m_hmode = oddbEnum(f->rdInt16(), 0, 5, OdDb::kTextLeft); return true;
    case 11: f->rdPoint3d(align); haveAlign = true; return true;
    case 210: {
      OdGeVector3d n;
      f->rdVector3d(n);
      if (!n.isZeroLength()) m_normal = n.normal();
      return true;
    }
    default:
      if (code == verticalModeCode()) {
        m_vmode = oddbEnum(f->rdInt16(), 0, 3, OdDb::kTextBase);
        return true;
      }
      return false;
  }
}

void OdDbText::finishRead(OdDbDxfFiler* f, const OdGePoint3d& pos, const OdGePoint3d& align, bool haveAlign) {
  bool file = oddbIsFileFiler(f);
  OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  m_position = file ? toWorld * pos : pos;
  if (haveAlign) m_alignment = file ? toWorld * align : align;
  else m_alignment = m_position;
  if (int(m_hmode) < 0 || int(m_hmode) > 5) m_hmode = OdDb::kTextLeft;
  if (int(m_vmode) < 0 || int(m_vmode) > 3) m_vmode = OdDb::kTextBase;
  if (!(m_height > 0) || !std::isfinite(m_height)) m_height = 1.0;
  if (!(m_widthFactor > 0) || !std::isfinite(m_widthFactor)) m_widthFactor = 1.0;
  if (m_styleId.isNull() && f->database()) m_styleId = f->database()->getTextStyleStandardId();
}

void OdDbText::readTextItems(OdDbDxfFiler* f, OdGePoint3d& pos, OdGePoint3d& align, bool& haveAlign) {
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    readTextItem(f, code, pos, align, haveAlign);
  }
}

void OdDbText::readTextSubclass(OdDbDxfFiler* f) {
  f->atSubclassData(OdString(L"AcDbText"));
  OdGePoint3d pos, align;
  bool haveAlign = false;
  readTextItems(f, pos, align, haveAlign);
  finishRead(f, pos, align, haveAlign);
}

void OdDbText::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbText"));
  writeTextFields(f, false);
  f->wrSubclassMarker(OdString(L"AcDbText"));
  f->wrInt16Opt(73, OdInt16(m_vmode), 0);
}

OdResult OdDbText::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  OdGePoint3d pos, align;
  bool haveAlign = false;
  for (int level = 0; level < 2; ++level) {
    f->atSubclassData(OdString(L"AcDbText"));
    readTextItems(f, pos, align, haveAlign);
  }
  finishRead(f, pos, align, haveAlign);
  return eOk;
}

void OdDbText::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeTextFields(f, true);
  f->wrInt16Opt(73, OdInt16(m_vmode), 0);
}

OdResult OdDbText::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  readTextSubclass(f);
  return eOk;
}

namespace {
// The groups attribute definitions and attributes share after the text
// subclass; the prompt (3) is the definitions' own and null for attributes.
void writeAttGroups(OdDbDxfFiler* f, bool r12, const OdString* prompt, const OdString& tag, OdInt16 flags,
                    OdUInt16 fieldLength, OdDb::TextVertMode vmode, bool lockPosition, const OdDbDxfItemArray& extra) {
  if (!r12 && f->dwgVersion() >= OdDb::vAC24) f->wrInt16(280, 0);
  if (prompt) f->wrString(3, *prompt);
  f->wrString(2, tag);
  f->wrInt16(70, flags);
  f->wrInt16Opt(73, OdInt16(fieldLength), 0);
  f->wrInt16Opt(74, OdInt16(vmode), 0);
  if (r12) return;
  if (f->dwgVersion() >= OdDb::vAC24 && !oddbIsFileFiler(f)) f->wrBool(280, lockPosition);
  oddbWriteRawItems(f, extra);
}

// wholeObject: release-12 data, where unknown groups cannot be told from
// those of other levels and are not kept.
OdResult readAttGroups(OdDbDxfFiler* f, bool wholeObject, OdString* prompt, OdString& tag, OdInt16& flags,
                       OdUInt16& fieldLength, OdDb::TextVertMode& vmode, bool& lockPosition, OdDbDxfItemArray& extra) {
  bool sawVersion = false;
  extra.clear();
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    if (code == 3 && prompt) {
      f->rdString(*prompt);
      continue;
    }
    switch (code) {
      case 2: f->rdString(tag); break;
      case 70: flags = f->rdInt16(); break;
      case 73: fieldLength = f->rdUInt16(); break;
      case 74: vmode = oddbEnum(f->rdInt16(), 0, 3, OdDb::kTextBase); break;
      case 280:
        if (sawVersion) lockPosition = f->rdInt16() != 0;
        sawVersion = true;
        break;
      default:
        if (!wholeObject) extra.push_back(oddbReadRawItem(f, code));
        break;
    }
  }
  if (int(vmode) < 0 || int(vmode) > 3) vmode = OdDb::kTextBase;
  return eOk;
}
}  // namespace

// ---- attribute definitions --------------------------------------------------------

OdDbAttributeDefinition::OdDbAttributeDefinition() = default;
void OdDbAttributeDefinition::setPrompt(const OdString& s) { assertWriteEnabled(); m_prompt = s; }
void OdDbAttributeDefinition::setTag(const OdString& s) { assertWriteEnabled(); m_tag = s; }
void OdDbAttributeDefinition::setInvisible(bool on) { assertWriteEnabled(); m_attFlags = OdInt16(on ? (m_attFlags | 1) : (m_attFlags & ~1)); }
void OdDbAttributeDefinition::setConstant(bool on) { assertWriteEnabled(); m_attFlags = OdInt16(on ? (m_attFlags | 2) : (m_attFlags & ~2)); }
void OdDbAttributeDefinition::setVerifiable(bool on) { assertWriteEnabled(); m_attFlags = OdInt16(on ? (m_attFlags | 4) : (m_attFlags & ~4)); }
void OdDbAttributeDefinition::setPreset(bool on) { assertWriteEnabled(); m_attFlags = OdInt16(on ? (m_attFlags | 8) : (m_attFlags & ~8)); }
void OdDbAttributeDefinition::setLockPositionInBlock(bool on) { assertWriteEnabled(); m_lockPosition = on; }
void OdDbAttributeDefinition::setFieldLength(OdUInt16 n) { assertWriteEnabled(); m_fieldLength = n; }

void OdDbAttributeDefinition::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbText"));
  writeTextFields(f, false);
  f->wrSubclassMarker(OdString(L"AcDbAttributeDefinition"));
  writeAttGroups(f, false, &m_prompt, m_tag, m_attFlags, m_fieldLength, m_vmode, m_lockPosition, m_extra);
}

OdResult OdDbAttributeDefinition::readAttdef(OdDbDxfFiler* f, bool wholeObject) {
  return readAttGroups(f, wholeObject, &m_prompt, m_tag, m_attFlags, m_fieldLength, m_vmode, m_lockPosition, m_extra);
}

OdResult OdDbAttributeDefinition::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  readTextSubclass(f);
  f->atSubclassData(OdString(L"AcDbAttributeDefinition"));
  return readAttdef(f, false);
}

void OdDbAttributeDefinition::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeTextFields(f, true);
  writeAttGroups(f, true, &m_prompt, m_tag, m_attFlags, m_fieldLength, m_vmode, m_lockPosition, m_extra);
}

OdResult OdDbAttributeDefinition::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbText::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbAttributeDefinition"));
  return readAttdef(f, true);
}

// ---- attributes ------------------------------------------------------------------

OdDbAttribute::OdDbAttribute() = default;
void OdDbAttribute::setTag(const OdString& s) { assertWriteEnabled(); m_tag = s; }
void OdDbAttribute::setInvisible(bool on) { assertWriteEnabled(); m_attFlags = OdInt16(on ? (m_attFlags | 1) : (m_attFlags & ~1)); }
void OdDbAttribute::setLockPositionInBlock(bool on) { assertWriteEnabled(); m_lockPosition = on; }
void OdDbAttribute::setFieldLength(OdUInt16 n) { assertWriteEnabled(); m_fieldLength = n; }

void OdDbAttribute::setAttributeFromBlock(const OdDbAttributeDefinition* def, const OdGeMatrix3d& xform) {
  if (!def) return;
  assertWriteEnabled();
  setPropertiesFrom(def);
  m_position = def->position();
  m_alignment = def->alignmentPoint();
  m_normal = def->normal();
  m_thickness = def->thickness();
  m_oblique = def->oblique();
  m_rotation = def->rotation();
  m_height = def->height();
  m_widthFactor = def->widthFactor();
  m_hmode = def->horizontalMode();
  m_vmode = def->verticalMode();
  m_styleId = def->textStyle();
  m_text = def->textString();
  m_tag = def->tag();
  m_attFlags = OdInt16((def->isInvisible() ? 1 : 0) | (def->isConstant() ? 2 : 0) | (def->isVerifiable() ? 4 : 0) |
                       (def->isPreset() ? 8 : 0));
  m_fieldLength = def->fieldLength();
  m_lockPosition = def->lockPositionInBlock();
  transformBy(xform);
}

void OdDbAttribute::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbText"));
  writeTextFields(f, false);
  f->wrSubclassMarker(OdString(L"AcDbAttribute"));
  writeAttGroups(f, false, nullptr, m_tag, m_attFlags, m_fieldLength, m_vmode, m_lockPosition, m_extra);
}

OdResult OdDbAttribute::readAttrib(OdDbDxfFiler* f, bool wholeObject) {
  return readAttGroups(f, wholeObject, nullptr, m_tag, m_attFlags, m_fieldLength, m_vmode, m_lockPosition, m_extra);
}

OdResult OdDbAttribute::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  readTextSubclass(f);
  f->atSubclassData(OdString(L"AcDbAttribute"));
  return readAttrib(f, false);
}

void OdDbAttribute::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  writeTextFields(f, true);
  writeAttGroups(f, true, nullptr, m_tag, m_attFlags, m_fieldLength, m_vmode, m_lockPosition, m_extra);
}

OdResult OdDbAttribute::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbText::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbAttribute"));
  return readAttrib(f, true);
}
