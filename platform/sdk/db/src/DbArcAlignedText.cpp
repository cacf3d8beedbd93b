#include "DbArcAlignedText.h"

#include <cmath>

#include "DbClassMacros.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbArcAlignedText, OdDbEntity, L"ARCALIGNEDTEXT")

OdDbArcAlignedText::OdDbArcAlignedText() = default;

void OdDbArcAlignedText::setTextString(const OdString& t) { assertWriteEnabled(); m_text = t; }
void OdDbArcAlignedText::setCenter(const OdGePoint3d& c) { assertWriteEnabled(); m_center = c; }
void OdDbArcAlignedText::setNormal(const OdGeVector3d& n) {
  if (n.isZeroLength()) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_normal = n.normal();
}
void OdDbArcAlignedText::setRadius(double r) {
  if (!(r > 0.0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_radius = r;
}
void OdDbArcAlignedText::setStartAngle(double a) { assertWriteEnabled(); m_startAngle = a; }
void OdDbArcAlignedText::setEndAngle(double a) { assertWriteEnabled(); m_endAngle = a; }
void OdDbArcAlignedText::setTextSize(double s) { assertWriteEnabled(); m_textSize = s; }
void OdDbArcAlignedText::setXScale(double s) { assertWriteEnabled(); m_xScale = s; }
void OdDbArcAlignedText::setCharSpacing(double s) { assertWriteEnabled(); m_charSpacing = s; }
void OdDbArcAlignedText::setOffsetFromArc(double o) { assertWriteEnabled(); m_offsetFromArc = o; }
void OdDbArcAlignedText::setLeftOffset(double o) { assertWriteEnabled(); m_leftOffset = o; }
void OdDbArcAlignedText::setRightOffset(double o) { assertWriteEnabled(); m_rightOffset = o; }
void OdDbArcAlignedText::setFont(const OdString& f) { assertWriteEnabled(); m_font = f; }
void OdDbArcAlignedText::setShxFont(bool shx) { assertWriteEnabled(); m_shx = shx; }
void OdDbArcAlignedText::setArcId(const OdDbObjectId& id) { assertWriteEnabled(); m_arcId = id; }

OdResult OdDbArcAlignedText::transformBy(const OdGeMatrix3d& x) {
  // The text keeps its shape on its arc: only uniform scaling is taken.
  if (!x.isUniScaledOrtho()) return eCannotScaleNonUniformly;
  OdGeVector3d n = m_normal;
  n.transformBy(x);
  if (n.isZeroLength()) return eInvalidInput;
  assertWriteEnabled();
  const double scale = x.scale();
  // The angles follow the turn of the reference direction about the
  // normal.
  OdGeVector3d ref = m_normal.perpVector();
  OdGeVector3d turned = ref;
  turned.transformBy(x);
  m_center.transformBy(x);
  m_normal = n.normal();
  const double turn = m_normal.perpVector().angleTo(turned, m_normal);
  m_startAngle += turn;
  m_endAngle += turn;
  m_radius *= scale;
  m_textSize *= scale;
  m_offsetFromArc *= scale;
  m_leftOffset *= scale;
  m_rightOffset *= scale;
  return eOk;
}

OdResult OdDbArcAlignedText::getGeomExtents(OdGeExtents3d& extents) const {
  const double r = m_radius + m_offsetFromArc + m_textSize;
  extents = OdGeExtents3d(m_center - OdGeVector3d(r, r, r), m_center + OdGeVector3d(r, r, r));
  return eOk;
}

void OdDbArcAlignedText::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbArcAlignedText"));
  f->wrString(1, m_text);
  f->wrString(2, m_font);
  f->wrString(3, m_bigFont);
  f->wrPoint3d(10, m_center);
  f->wrDouble(40, m_radius);
  f->wrDouble(41, m_xScale);
  f->wrDouble(42, m_textSize);
  f->wrDouble(43, m_charSpacing);
  f->wrDouble(44, m_offsetFromArc);
  f->wrDouble(45, m_rightOffset);
  f->wrDouble(46, m_leftOffset);
  f->wrDouble(50, m_startAngle);
  f->wrDouble(51, m_endAngle);
  f->wrInt16(70, m_reversed);
  f->wrInt16(71, m_direction);
  f->wrInt16(72, m_alignment);
  f->wrInt16(73, m_side);
  f->wrInt16(79, m_shx ? 1 : 0);
  f->wrInt32(90, m_color);
  f->wrVector3dOpt(210, m_normal, OdGeVector3d::kZAxis);
  f->wrObjectIdOpt(330, m_arcId);
}

OdResult OdDbArcAlignedText::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbArcAlignedText"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 1: f->rdString(m_text); break;
      case 2: f->rdString(m_font); break;
      case 3: f->rdString(m_bigFont); break;
      case 10: f->rdPoint3d(m_center); break;
      case 40: {
        double r = f->rdDouble();
        if (r > 0.0) m_radius = r;
        break;
      }
      case 41: m_xScale = f->rdDouble(); break;
      case 42: m_textSize = f->rdDouble(); break;
      case 43: m_charSpacing = f->rdDouble(); break;
      case 44: m_offsetFromArc = f->rdDouble(); break;
      case 45: m_rightOffset = f->rdDouble(); break;
      case 46: m_leftOffset = f->rdDouble(); break;
      case 50: m_startAngle = f->rdDouble(); break;
      case 51: m_endAngle = f->rdDouble(); break;
      case 70: m_reversed = f->rdInt16(); break;
      case 71: m_direction = f->rdInt16(); break;
      case 72: m_alignment = f->rdInt16(); break;
      case 73: m_side = f->rdInt16(); break;
      case 79: m_shx = f->rdInt16() != 0; break;
      case 90: m_color = f->rdInt32(); break;
      case 210: {
        OdGeVector3d n;
        f->rdVector3d(n);
        if (!n.isZeroLength()) m_normal = n.normal();
        break;
      }
      case 330: m_arcId = f->rdObjectId(); break;
      default: break;
    }
  }
  return eOk;
}
