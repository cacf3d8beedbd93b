#include "DbViewTable.h"

#include "DbClassMacros.h"
#include "DbDatabase.h"
#include "DbImpl.h"

ODDB_NO_CONS_DEFINE(OdDbAbstractViewTableRecord, OdDbSymbolTableRecord)
ODDB_CONS_DEFINE(OdDbViewTableRecord, OdDbAbstractViewTableRecord, L"VIEW")
ODDB_CONS_DEFINE(OdDbViewTable, OdDbSymbolTable, L"TABLE")
ODDB_CONS_DEFINE(OdDbViewportTableRecord, OdDbAbstractViewTableRecord, L"VPORT")
ODDB_CONS_DEFINE(OdDbViewportTable, OdDbSymbolTable, L"TABLE")

OdDbAbstractViewTableRecord::OdDbAbstractViewTableRecord() = default;
void OdDbAbstractViewTableRecord::setCenterPoint(const OdGePoint2d& p) { assertWriteEnabled(); m_center = p; }
void OdDbAbstractViewTableRecord::setHeight(double h) { assertWriteEnabled(); m_height = h; }
void OdDbAbstractViewTableRecord::setWidth(double w) { assertWriteEnabled(); m_width = w; }
void OdDbAbstractViewTableRecord::setTarget(const OdGePoint3d& p) { assertWriteEnabled(); m_target = p; }
void OdDbAbstractViewTableRecord::setViewDirection(const OdGeVector3d& v) { assertWriteEnabled(); m_viewDir = v; }
void OdDbAbstractViewTableRecord::setViewTwist(double a) { assertWriteEnabled(); m_twist = a; }
void OdDbAbstractViewTableRecord::setLensLength(double l) { assertWriteEnabled(); m_lens = l; }
void OdDbAbstractViewTableRecord::setFrontClipDistance(double d) { assertWriteEnabled(); m_front = d; }
void OdDbAbstractViewTableRecord::setBackClipDistance(double d) { assertWriteEnabled(); m_back = d; }
void OdDbAbstractViewTableRecord::setPerspectiveEnabled(bool on) {
  assertWriteEnabled();
  m_viewMode = OdInt16(on ? (m_viewMode | 1) : (m_viewMode & ~1));
}
void OdDbAbstractViewTableRecord::setViewMode(OdInt16 mode) { assertWriteEnabled(); m_viewMode = mode; }
void OdDbAbstractViewTableRecord::setRenderMode(OdInt16 mode) { assertWriteEnabled(); m_renderMode = mode; }
void OdDbAbstractViewTableRecord::setVisualStyle(const OdDbObjectId& id) { assertWriteEnabled(); m_visualStyle = id; }
void OdDbAbstractViewTableRecord::getUcs(OdGePoint3d& o, OdGeVector3d& x, OdGeVector3d& y) const {
  o = m_ucsOrigin;
  x = m_ucsX;
  y = m_ucsY;
}
void OdDbAbstractViewTableRecord::setUcs(const OdGePoint3d& o, const OdGeVector3d& x, const OdGeVector3d& y) {
  assertWriteEnabled();
  m_ucsOrigin = o;
  m_ucsX = x;
  m_ucsY = y;
  m_orthoType = OdDb::kNonOrthoView;
  m_ucsName = OdDbObjectId();
  m_hasUcs = true;
}
void OdDbAbstractViewTableRecord::setUcs(OdDb::OrthographicView view, const OdDbDatabase*) {
  OdGePoint3d o;
  OdGeVector3d x, y;
  if (!oddbOrthographicUcs(view, m_baseUcs, o, x, y)) throw OdError(eInvalidInput);
  setUcs(o, x, y);
  m_orthoType = OdInt16(view);
}
void OdDbAbstractViewTableRecord::setUcs(const OdDbObjectId& ucsId) {
  OdGePoint3d o;
  OdGeVector3d x, y;
  OdResult r = oddbNamedUcs(ucsId, o, x, y);
  if (r != eOk) throw OdError(r);
  setUcs(o, x, y);
  m_ucsName = ucsId;
}
bool OdDbAbstractViewTableRecord::isUcsOrthographic(OdDb::OrthographicView& view, const OdDbDatabase*) const {
  view = oddbEnum(m_orthoType, OdDb::kNonOrthoView, OdDb::kRightView, OdDb::kNonOrthoView);
  return view != OdDb::kNonOrthoView;
}
void OdDbAbstractViewTableRecord::setUcsToWorld() { setUcs(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis); }
void OdDbAbstractViewTableRecord::setElevation(double e) { assertWriteEnabled(); m_elevation = e; }

bool OdDbAbstractViewTableRecord::readViewItem(OdDbDxfFiler* f, int code) {
  switch (code) {
    case 42: m_lens = f->rdDouble(); return true;
    case 43: m_front = f->rdDouble(); return true;
    case 44: m_back = f->rdDouble(); return true;
    case 71: m_viewMode = f->rdInt16(); return true;
    case 281: m_renderMode = f->rdInt16(); return true;
    case 110: f->rdPoint3d(m_ucsOrigin); m_hasUcs = true; return true;
    case 111: f->rdVector3d(m_ucsX); return true;
    case 112: f->rdVector3d(m_ucsY); return true;
    case 79: m_orthoType = f->rdInt16(); return true;
    case 146: m_elevation = f->rdDouble(); return true;
    case 348: m_visualStyle = f->rdObjectId(); return true;
    case 345: m_ucsName = f->rdObjectId(); return true;
    case 346: m_baseUcs = f->rdObjectId(); return true;
    default: return false;
  }
}

void OdDbAbstractViewTableRecord::writeUcs(OdDbDxfFiler* f) const {
  f->wrPoint3d(110, m_ucsOrigin);
  f->wrVector3d(111, m_ucsX);
  f->wrVector3d(112, m_ucsY);
  f->wrInt16(79, m_orthoType);
  f->wrDouble(146, m_elevation);
  if (!m_ucsName.isNull()) f->wrObjectId(345, m_ucsName);
  if (!m_baseUcs.isNull()) f->wrObjectId(346, m_baseUcs);
}

// ---- views -----------------------------------------------------------------

OdDbViewTableRecord::OdDbViewTableRecord() = default;
OdDbViewTable::OdDbViewTable() = default;
void OdDbViewTableRecord::setIsPaperspaceView(bool on) { assertWriteEnabled(); m_flags = on ? (m_flags | 1) : (m_flags & ~1); }
void OdDbViewTableRecord::disassociateUcsFromView() { assertWriteEnabled(); m_hasUcs = false; }
void OdDbViewTableRecord::setLayerState(const OdString& name) { assertWriteEnabled(); m_layerState = name; }
void OdDbViewTableRecord::setAnnotationScaleName(const OdString& name) { assertWriteEnabled(); m_annoScale = name; }

static void writeViewCore(OdDbDxfFiler* f, double h, const OdGePoint2d& c, double w, const OdGeVector3d& dir,
                          const OdGePoint3d& tgt, double lens, double front, double back, double twist, OdInt16 mode) {
  f->wrDouble(40, h);
  f->wrPoint2d(10, c);
  f->wrDouble(41, w);
  f->wrVector3d(11, dir);
  f->wrPoint3d(12, tgt);
  f->wrDouble(42, lens);
  f->wrDouble(43, front);
  f->wrDouble(44, back);
  f->wrAngle(50, twist);
  f->wrInt16(71, mode);
}

void OdDbViewTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbViewTableRecord"));
  dxfOutNameAndFlags(pFiler);
  writeViewCore(pFiler, m_height, m_center, m_width, m_viewDir, m_target, m_lens, m_front, m_back, m_twist, m_viewMode);
  pFiler->wrInt16(281, m_renderMode);
  pFiler->wrInt16(72, m_hasUcs ? 1 : 0);
  if (m_hasUcs) writeUcs(pFiler);
  if (!m_visualStyle.isNull()) pFiler->wrObjectId(348, m_visualStyle);
  if (pFiler->filerType() != OdDb::kFileFiler && pFiler->filerType() != OdDb::kBagFiler) {
    pFiler->wrString(1, m_layerState);
    pFiler->wrString(3, m_annoScale);
  }
}

OdResult OdDbViewTableRecord::readFields(OdDbDxfFiler* pFiler) {
  m_hasUcs = false;
  m_ucsName = m_baseUcs = OdDbObjectId();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (dxfInNameOrFlags(pFiler, code) || readViewItem(pFiler, code)) continue;
    switch (code) {
      case 40: m_height = pFiler->rdDouble(); break;
      case 10: pFiler->rdPoint2d(m_center); break;
      case 41: m_width = pFiler->rdDouble(); break;
      case 11: pFiler->rdVector3d(m_viewDir); break;
      case 12: pFiler->rdPoint3d(m_target); break;
      case 50: m_twist = pFiler->rdAngle(); break;
      case 72: m_hasUcs = pFiler->rdInt16() != 0; break;
      case 1: pFiler->rdString(m_layerState); break;
      case 3: pFiler->rdString(m_annoScale); break;
      default: break;
    }
  }
  return eOk;
}

OdResult OdDbViewTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbViewTableRecord"));
  return readFields(pFiler);
}

void OdDbViewTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  writeViewCore(pFiler, m_height, m_center, m_width, m_viewDir, m_target, m_lens, m_front, m_back, m_twist, m_viewMode);
}

OdResult OdDbViewTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return readFields(pFiler); }

// ---- viewport configurations -----------------------------------------------

OdDbViewportTableRecord::OdDbViewportTableRecord() = default;
OdDbViewportTable::OdDbViewportTable() = default;

void OdDbViewportTableRecord::setLowerLeftCorner(const OdGePoint2d& p) { assertWriteEnabled(); m_ll = p; }
void OdDbViewportTableRecord::setUpperRightCorner(const OdGePoint2d& p) { assertWriteEnabled(); m_ur = p; }
void OdDbViewportTableRecord::setSnapEnabled(bool on) { assertWriteEnabled(); m_snapOn = on; }
void OdDbViewportTableRecord::setGridEnabled(bool on) { assertWriteEnabled(); m_gridOn = on; }
void OdDbViewportTableRecord::setIsometricSnapEnabled(bool on) { assertWriteEnabled(); m_snapStyle = on ? 1 : 0; }
void OdDbViewportTableRecord::setSnapPair(OdInt16 p) { assertWriteEnabled(); m_snapPair = p; }
void OdDbViewportTableRecord::setSnapAngle(double a) { assertWriteEnabled(); m_snapAngle = a; }
void OdDbViewportTableRecord::setSnapBase(const OdGePoint2d& p) { assertWriteEnabled(); m_snapBase = p; }
void OdDbViewportTableRecord::setSnapIncrements(const OdGeVector2d& v) { assertWriteEnabled(); m_snapInc = v; }
void OdDbViewportTableRecord::setGridIncrements(const OdGeVector2d& v) { assertWriteEnabled(); m_gridInc = v; }
void OdDbViewportTableRecord::setCircleSides(OdUInt16 n) { assertWriteEnabled(); m_circleSides = n; }
void OdDbViewportTableRecord::setIconEnabled(bool on) { assertWriteEnabled(); m_ucsIcon = OdInt16(on ? (m_ucsIcon | 1) : (m_ucsIcon & ~1)); }
void OdDbViewportTableRecord::setIconAtOrigin(bool on) { assertWriteEnabled(); m_ucsIcon = OdInt16(on ? (m_ucsIcon | 2) : (m_ucsIcon & ~2)); }
void OdDbViewportTableRecord::setUcsPerViewport(bool on) { assertWriteEnabled(); m_ucsVp = on; }

static void writeVport(OdDbDxfFiler* f, const OdDbViewportTableRecord& r, const OdGePoint2d& ll, const OdGePoint2d& ur,
                       const OdGePoint2d& snapBase, const OdGeVector2d& snapInc, const OdGeVector2d& gridInc,
                       double snapAngle, OdUInt16 sides, OdInt16 icon, bool snapOn, bool gridOn, OdInt16 snapStyle,
                       OdInt16 snapPair) {
  f->wrPoint2d(10, ll);
  f->wrPoint2d(11, ur);
  f->wrPoint2d(12, r.centerPoint());
  f->wrPoint2d(13, snapBase);
  f->wrVector2d(14, snapInc);
  f->wrVector2d(15, gridInc);
  f->wrVector3d(16, r.viewDirection());
  f->wrPoint3d(17, r.target());
  f->wrDouble(40, r.height());
  f->wrDouble(41, r.height() > 0 ? r.width() / r.height() : 1.0);
  f->wrDouble(42, r.lensLength());
  f->wrDouble(43, r.frontClipDistance());
  f->wrDouble(44, r.backClipDistance());
  f->wrAngle(50, snapAngle);
  f->wrAngle(51, r.viewTwist());
  f->wrInt16(71, r.viewMode());
  f->wrInt16(72, OdInt16(sides));
  f->wrInt16(73, 1);
  f->wrInt16(74, icon);
  f->wrInt16(75, snapOn ? 1 : 0);
  f->wrInt16(76, gridOn ? 1 : 0);
  f->wrInt16(77, snapStyle);
  f->wrInt16(78, snapPair);
}

void OdDbViewportTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields(pFiler);
  pFiler->wrSubclassMarker(OdString(L"AcDbViewportTableRecord"));
  dxfOutNameAndFlags(pFiler);
  writeVport(pFiler, *this, m_ll, m_ur, m_snapBase, m_snapInc, m_gridInc, m_snapAngle, m_circleSides, m_ucsIcon,
             m_snapOn, m_gridOn, m_snapStyle, m_snapPair);
  pFiler->wrInt16(281, m_renderMode);
  pFiler->wrInt16(65, m_ucsVp ? 1 : 0);
  writeUcs(pFiler);
  if (!m_visualStyle.isNull()) pFiler->wrObjectId(348, m_visualStyle);
}

OdResult OdDbViewportTableRecord::readFields(OdDbDxfFiler* pFiler) {
  double aspect = 1.0;
  m_ucsName = m_baseUcs = OdDbObjectId();
  while (!pFiler->atEOF()) {
    int code = pFiler->nextItem();
    if (code == -9999) break;
    if (dxfInNameOrFlags(pFiler, code) || readViewItem(pFiler, code)) continue;
    switch (code) {
      case 10: pFiler->rdPoint2d(m_ll); break;
      case 11: pFiler->rdPoint2d(m_ur); break;
      case 12: pFiler->rdPoint2d(m_center); break;
      case 13: pFiler->rdPoint2d(m_snapBase); break;
      case 14: pFiler->rdVector2d(m_snapInc); break;
      case 15: pFiler->rdVector2d(m_gridInc); break;
      case 16: pFiler->rdVector3d(m_viewDir); break;
      case 17: pFiler->rdPoint3d(m_target); break;
      case 40: m_height = pFiler->rdDouble(); break;
      case 41: aspect = pFiler->rdDouble(); break;
      case 50: m_snapAngle = pFiler->rdAngle(); break;
      case 51: m_twist = pFiler->rdAngle(); break;
      case 72: m_circleSides = OdUInt16(pFiler->rdInt16()); break;
      case 74: m_ucsIcon = pFiler->rdInt16(); break;
      case 75: m_snapOn = pFiler->rdInt16() != 0; break;
      case 76: m_gridOn = pFiler->rdInt16() != 0; break;
      case 77: m_snapStyle = pFiler->rdInt16(); break;
      case 78: m_snapPair = pFiler->rdInt16(); break;
      case 65: m_ucsVp = pFiler->rdInt16() != 0; break;
      default: break;
    }
  }
  m_width = m_height * aspect;
  return eOk;
}

OdResult OdDbViewportTableRecord::dxfInFields(OdDbDxfFiler* pFiler) {
  OdResult res = OdDbSymbolTableRecord::dxfInFields(pFiler);
  if (res != eOk) return res;
  pFiler->atSubclassData(OdString(L"AcDbViewportTableRecord"));
  return readFields(pFiler);
}

void OdDbViewportTableRecord::dxfOutFields_R12(OdDbDxfFiler* pFiler) const {
  OdDbSymbolTableRecord::dxfOutFields_R12(pFiler);
  writeVport(pFiler, *this, m_ll, m_ur, m_snapBase, m_snapInc, m_gridInc, m_snapAngle, m_circleSides, m_ucsIcon,
             m_snapOn, m_gridOn, m_snapStyle, m_snapPair);
}

OdResult OdDbViewportTableRecord::dxfInFields_R12(OdDbDxfFiler* pFiler) { return readFields(pFiler); }

OdDbObjectId OdDbViewportTable::add(OdDbSymbolTableRecord* pRecord) {
  if (!pRecord) throw OdError(eNullObjectPointer);
  if (pRecord->isDBRO()) throw OdError(eAlreadyInDb);
  OdDbDatabase* db = database();
  if (!db) throw OdError(eNoDatabase);
  if (!isValidName(pRecord->getName())) throw OdError(eInvalidSymbolTableName);
  assertWriteEnabled();
  OdDbObjectId id = db->addOdDbObject(pRecord, objectId());
  m_records.append(id);
  m_indexValid = false;
  return id;
}
