#include "DbTextStyleTable.h"

#include "DbClassMacros.h"
#include "DbImpl.h"

ODDB_CONS_DEFINE(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, L"STYLE")
ODDB_CONS_DEFINE(OdDbTextStyleTable, OdDbSymbolTable, L"TABLE")

OdDbTextStyleTableRecord::OdDbTextStyleTableRecord() = default;
OdDbTextStyleTable::OdDbTextStyleTable() = default;

void OdDbTextStyleTableRecord::setIsShapeFile(bool on) { assertWriteEnabled(); m_flags = on ? (m_flags | 1) : (m_flags & ~1); }
void OdDbTextStyleTableRecord::setIsVertical(bool on) { assertWriteEnabled(); m_flags = on ? (m_flags | 4) : (m_flags & ~4); }
void OdDbTextStyleTableRecord::setTextSize(double v) { assertWriteEnabled(); m_textSize = v; }
void OdDbTextStyleTableRecord::setXScale(double v) { assertWriteEnabled(); m_xScale = v; }
void OdDbTextStyleTableRecord::setObliquingAngle(double v) { assertWriteEnabled(); m_oblique = v; }
void OdDbTextStyleTableRecord::setFlagBits(OdUInt8 v) { assertWriteEnabled(); m_genFlags = v; }
void OdDbTextStyleTableRecord::setPriorSize(double v) { assertWriteEnabled(); m_priorSize = v; }
void OdDbTextStyleTableRecord::setFileName(const OdString& v) { assertWriteEnabled(); m_fileName = v; }
void OdDbTextStyleTableRecord::setBigFontFileName(const OdString& v) { assertWriteEnabled(); m_bigFont = v; }

// The TrueType typeface rides in extended data of the application "ACAD",
// as the drawing format keeps it.
void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitch) {
  assertWriteEnabled();
  resbuf* rb = odutBuildList(1001, L"ACAD", 1000, typeface.c_str(), 0);
  if (!rb) return;
  resbuf* last = rb;
  while (last->rbnext) last = last->rbnext;
  resbuf* flags = odutNewRb(1071);
  flags->resval.rlong = OdInt32((italic ? 0x1000000 : 0) | (bold ? 0x2000000 : 0) | ((charset & 0xFF) << 8) | (pitch & 0xFF));
  last->rbnext = flags;
  if (typeface.isEmpty()) {
    odutRelRb(rb->rbnext);
    rb->rbnext = nullptr;
  }
  setXData(rb);
  odutRelRb(rb);
}

void OdDbTextStyleTableRecord::font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitch) const {
  typeface.empty();
  bold = italic = false;
  charset = pitch = 0;
  resbuf* rb = xData(OdString(L"ACAD"));
  for (resbuf* p = rb; p; p = p->rbnext) {
    if (p->restype == 1000 && p->resval.rstring) typeface = p->resval.rstring;
    if (p->restype == 1071) {
      OdInt32 v = p->resval.rlong;
      italic = (v & 0x1000000) != 0;
      bold = (v & 0x2000000) != 0;
      charset = (v >> 8) & 0xFF;
      pitch = v & 0xFF;
    }
  }
  odutRelRb(rb);
}

static void writeStyle(OdDbDxfFiler* f, double size, double xs, double obl, OdUInt8 gen, double prior,
                       const OdString& file, const OdString& big) {
  f->wrDouble(40, size);
  f->wrDouble(41, xs);
  f->wrAngle(50, obl);
  f->wrInt16(71, gen);
  f->wrDouble(42, prior);
  f->wrString(3, file);
  f->wrString(4, big);
}

void OdDbTextStyleTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbTextStyleTableRecord"));
  dxfOutNameAndFlags(pFiler);
  writeStyle(pFiler, m_textSize, m_xScale, m_oblique, m_genFlags, m_priorSize, m_fileName, m_bigFont);
}

OdResult OdDbTextStyleTableRecord::readFields(OdDbDxfFiler* pFiler) {
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (dxfInNameOrFlags(pFiler, code)) continue;
    switch (code) {
      case 40: m_textSize = pFiler->rdDouble(); break;
      case 41: m_xScale = pFiler->rdDouble(); break;
      case 50: m_oblique = pFiler->rdAngle(); break;
      case 71: m_genFlags = OdUInt8(pFiler->rdInt16()); break;
      case 42: m_priorSize = pFiler->rdDouble(); break;
      case 3: pFiler->rdString(m_fileName); break;
      case 4: pFiler->rdString(m_bigFont); break;
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbTextStyleTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbTextStyleTableRecord"));
  return readFields(pFiler);
}

void OdDbTextStyleTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  writeStyle(pFiler, m_textSize, m_xScale, m_oblique, m_genFlags, m_priorSize, m_fileName, m_bigFont);
}

OdResult OdDbTextStyleTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return readFields(pFiler); }
