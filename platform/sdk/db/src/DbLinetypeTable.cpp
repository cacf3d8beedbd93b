#include "DbLinetypeTable.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"

ODDB_CONS_DEFINE(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, L"LTYPE")
ODDB_CONS_DEFINE(OdDbLinetypeTable, OdDbSymbolTable, L"TABLE")

OdDbLinetypeTableRecord::OdDbLinetypeTableRecord() = default;
OdDbLinetypeTable::OdDbLinetypeTable() = default;

void OdDbLinetypeTableRecord::setComments(const OdString& text) { assertWriteEnabled(); m_comments = text; }
void OdDbLinetypeTableRecord::setPatternLength(double l) { assertWriteEnabled(); m_patternLength = l; }
void OdDbLinetypeTableRecord::setIsScaledToFit(bool on) { assertWriteEnabled(); m_scaledToFit = on; }
void OdDbLinetypeTableRecord::setNumDashes(int n) {
  assertWriteEnabled();
  m_dashes.resize(size_t(n < 0 ? 0 : (n > 12 ? 12 : n)));
}

#define ODDB_DASH_GET(T, NAME, EXPR, DFLT) \
  T OdDbLinetypeTableRecord::NAME(int i) const { \
    if (i < 0 || i >= int(m_dashes.size())) return DFLT; \
    const Dash& d = m_dashes[size_t(i)]; \
    return EXPR; \
  }
#define ODDB_DASH_SET(T, NAME, STMT) \
  void OdDbLinetypeTableRecord::NAME(int i, T v) { \
    if (i < 0 || i >= int(m_dashes.size())) throw OdError(eInvalidIndex); \
    assertWriteEnabled(); \
    Dash& d = m_dashes[size_t(i)]; \
    STMT; \
  }
ODDB_DASH_GET(double, dashLengthAt, d.length, 0.0)
ODDB_DASH_SET(double, setDashLengthAt, d.length = v)
ODDB_DASH_GET(OdDbObjectId, shapeStyleAt, d.styleId, OdDbObjectId())
ODDB_DASH_SET(const OdDbObjectId&, setShapeStyleAt, d.styleId = v)
ODDB_DASH_GET(OdUInt16, shapeNumberAt, d.shapeNumber, 0)
ODDB_DASH_SET(OdUInt16, setShapeNumberAt, d.shapeNumber = v; if (v) d.complexType |= 4)
ODDB_DASH_GET(OdGeVector2d, shapeOffsetAt, d.offset, OdGeVector2d())
ODDB_DASH_SET(const OdGeVector2d&, setShapeOffsetAt, d.offset = v)
ODDB_DASH_GET(double, shapeScaleAt, d.scale, 1.0)
ODDB_DASH_SET(double, setShapeScaleAt, d.scale = v)
ODDB_DASH_GET(double, shapeRotationAt, d.rotation, 0.0)
ODDB_DASH_SET(double, setShapeRotationAt, d.rotation = v)
ODDB_DASH_GET(bool, shapeIsUcsOrientedAt, (d.complexType & 1) != 0, false)
ODDB_DASH_SET(bool, setShapeIsUcsOrientedAt, d.complexType = OdInt16(v ? (d.complexType | 1) : (d.complexType & ~1)))
ODDB_DASH_GET(OdString, textAt, d.text, OdString())
ODDB_DASH_SET(const OdString&, setTextAt, d.text = v; d.complexType = OdInt16(v.isEmpty() ? (d.complexType & ~2) : (d.complexType | 2)))

static void writeDashes(OdDbDxfFiler* pFiler, const std::vector<OdDbLinetypeTableRecord::Dash>& dashes, bool r12) {
  for (const auto& d : dashes) {
    pFiler->wrDouble(49, d.length);
    if (r12) continue;
    pFiler->wrInt16(74, d.complexType);
    if (d.complexType & 6) {
      pFiler->wrInt16(75, OdInt16((d.complexType & 2) ? 0 : d.shapeNumber));
      pFiler->wrObjectId(340, d.styleId);
      pFiler->wrDouble(46, d.scale);
      pFiler->wrAngle(50, d.rotation);
      pFiler->wrDouble(44, d.offset.x);
      pFiler->wrDouble(45, d.offset.y);
      if (d.complexType & 2) pFiler->wrString(9, d.text);
    }
  }
}

void OdDbLinetypeTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbLinetypeTableRecord"));
  dxfOutNameAndFlags(pFiler);
  pFiler->wrString(3, m_comments);
  pFiler->wrInt16(72, OdInt16(m_scaledToFit ? 83 : 65));
  pFiler->wrInt16(73, OdInt16(m_dashes.size()));
  pFiler->wrDouble(40, m_patternLength);
  writeDashes(pFiler, m_dashes, false);
}

OdResult OdDbLinetypeTableRecord::readDashes(OdDbDxfFiler* pFiler, bool r12) {
  m_dashes.clear();
  int declared = -1;
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (dxfInNameOrFlags(pFiler, code)) continue;
    Dash* d = m_dashes.empty() ? nullptr : &m_dashes.back();
    switch (code) {
      case 3: pFiler->rdString(m_comments); break;
      case 72: m_scaledToFit = pFiler->rdInt16() == 83; break;
      case 73: declared = pFiler->rdInt16(); break;
      case 40: m_patternLength = pFiler->rdDouble(); break;
      case 49:
        if (m_dashes.size() < 64) {
          m_dashes.emplace_back();
          m_dashes.back().length = pFiler->rdDouble();
        }
        break;
      case 74: if (d) d->complexType = pFiler->rdInt16(); break;
      case 75: if (d) d->shapeNumber = OdUInt16(pFiler->rdInt16()); break;
      case 340: if (d) d->styleId = pFiler->rdObjectId(); break;
      case 46: if (d) d->scale = pFiler->rdDouble(); break;
      case 50: if (d) d->rotation = pFiler->rdAngle(); break;
      case 44: if (d) d->offset.x = pFiler->rdDouble(); break;
      case 45: if (d) d->offset.y = pFiler->rdDouble(); break;
      case 9: if (d) pFiler->rdString(d->text); break;
      default: break;
    }
  }
  (void)declared;
  (void)r12;
  return eOk;
}

OdResult OdDbLinetypeTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbLinetypeTableRecord"));
  return readDashes(pFiler, false);
}

void OdDbLinetypeTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  pFiler->wrString(3, m_comments);
  pFiler->wrInt16(72, 65);
  pFiler->wrInt16(73, OdInt16(m_dashes.size()));
  pFiler->wrDouble(40, m_patternLength);
  writeDashes(pFiler, m_dashes, true);
}

OdResult OdDbLinetypeTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return readDashes(pFiler, true); }
