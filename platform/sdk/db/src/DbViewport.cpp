#include "DbViewport.h"

#include <vector>

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "resbuf.h"

ODDB_CONS_DEFINE(OdDbViewport, OdDbEntity, L"VIEWPORT")


OdDbViewport::OdDbViewport() = default;
void OdDbViewport::setCenterPoint(const OdGePoint3d& p) { assertWriteEnabled(); m_center = p; }
void OdDbViewport::setWidth(double w) { assertWriteEnabled(); m_width = w; }
void OdDbViewport::setHeight(double h) { assertWriteEnabled(); m_height = h; }
void OdDbViewport::setOn() { assertWriteEnabled(); if (m_status == 0) m_status = 1; m_flags &= ~0x20000; }
void OdDbViewport::setOff() { assertWriteEnabled(); m_status = 0; m_flags |= 0x20000; }
void OdDbViewport::setViewCenter(const OdGePoint2d& p) { assertWriteEnabled(); m_viewCenter = p; }
void OdDbViewport::setViewHeight(double h) { assertWriteEnabled(); m_viewHeight = h; }
void OdDbViewport::setViewTarget(const OdGePoint3d& p) { assertWriteEnabled(); m_target = p; }
void OdDbViewport::setViewDirection(const OdGeVector3d& v) { assertWriteEnabled(); m_direction = v; }
void OdDbViewport::setTwistAngle(double a) { assertWriteEnabled(); m_twist = a; }
void OdDbViewport::setLensLength(double l) { assertWriteEnabled(); m_lens = l; }
void OdDbViewport::setLocked() { assertWriteEnabled(); m_flags |= 0x4000; }
void OdDbViewport::setUnlocked() { assertWriteEnabled(); m_flags &= ~0x4000; }
void OdDbViewport::setCustomScale(double s) {
  if (!(s > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  m_viewHeight = m_height / s;
}
void OdDbViewport::setStandardScale(OdInt16 s) { assertWriteEnabled(); m_stdScale = s; }
void OdDbViewport::freezeLayersInViewport(const OdDbObjectIdArray& ids) {
  assertWriteEnabled();
  for (const auto& id : ids)
    if (!m_frozen.contains(id)) m_frozen.append(id);
}
void OdDbViewport::thawLayersInViewport(const OdDbObjectIdArray& ids) {
  assertWriteEnabled();
  for (const auto& id : ids) m_frozen.remove(id);
}
void OdDbViewport::setNonRectClipEntityId(const OdDbObjectId& id) { assertWriteEnabled(); m_clipId = id; }
void OdDbViewport::setNonRectClipOn() { assertWriteEnabled(); m_flags |= 0x10000; }
void OdDbViewport::setNonRectClipOff() { assertWriteEnabled(); m_flags &= ~0x10000; }
void OdDbViewport::setAnnotationScaleName(const OdString& n) { assertWriteEnabled(); m_annoScale = n; }

void OdDbViewport::getUcs(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const {
  assertReadEnabled();
  origin = m_ucsOrigin;
  xAxis = m_ucsX;
  yAxis = m_ucsY;
}

OdResult OdDbViewport::setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
  if (xAxis.isZeroLength() || yAxis.isZeroLength() || !xAxis.isPerpendicularTo(yAxis)) return eInvalidInput;
  assertWriteEnabled();
  m_ucsOrigin = origin;
  m_ucsX = xAxis.normal();
  m_ucsY = yAxis.normal();
  m_orthoType = OdDb::kNonOrthoView;
  m_ucsName = OdDbObjectId();
  return eOk;
}

OdResult OdDbViewport::setUcs(OdDb::OrthographicView view) {
  OdGePoint3d o;
  OdGeVector3d x, y;
  if (!oddbOrthographicUcs(view, m_baseUcs, o, x, y)) return eInvalidInput;
  OdResult r = setUcs(o, x, y);
  if (r == eOk) m_orthoType = OdInt16(view);
  return r;
}

OdResult OdDbViewport::setUcs(const OdDbObjectId& ucsId) {
  OdGePoint3d o;
  OdGeVector3d x, y;
  OdResult r = oddbNamedUcs(ucsId, o, x, y);
  if (r == eOk) r = setUcs(o, x, y);
  if (r == eOk) m_ucsName = ucsId;
  return r;
}

OdResult OdDbViewport::setUcsToWorld() { return setUcs(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis); }

bool OdDbViewport::isUcsOrthographic(OdDb::OrthographicView& view) const {
  assertReadEnabled();
  view = oddbEnum(m_orthoType, OdDb::kNonOrthoView, OdDb::kRightView, OdDb::kNonOrthoView);
  return view != OdDb::kNonOrthoView;
}

void OdDbViewport::setBaseUcs(const OdDbObjectId& ucsId) { assertWriteEnabled(); m_baseUcs = ucsId; }
void OdDbViewport::setElevation(double e) { assertWriteEnabled(); m_elevation = e; }
void OdDbViewport::setUcsPerViewport(bool on) { assertWriteEnabled(); m_ucsPerViewport = on; }

OdResult OdDbViewport::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_center.transformBy(x);
  double s = x.scale();
  m_width *= s;
  m_height *= s;
  return eOk;
}

OdResult OdDbViewport::getGeomExtents(OdGeExtents3d& ext) const {
  OdGeVector3d half(m_width / 2, m_height / 2, 0);
  ext = OdGeExtents3d(m_center - half, m_center + half);
  return eOk;
}

OdResult OdDbViewport::getGripPoints(OdGePoint3dArray& pts) const {
  OdGeVector3d hx(m_width / 2, 0, 0), hy(0, m_height / 2, 0);
  pts.append(m_center - hx - hy);
  pts.append(m_center + hx - hy);
  pts.append(m_center + hx + hy);
  pts.append(m_center - hx + hy);
  return eOk;
}

void OdDbViewport::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbViewport"));
  bool file = oddbIsFileFiler(f);
  f->wrPoint3d(10, m_center);
  f->wrDouble(40, m_width);
  f->wrDouble(41, m_height);
  f->wrInt16(68, m_status);
  f->wrInt16(69, m_id);
  f->wrPoint2d(12, m_viewCenter);
  f->wrVector3d(16, m_direction);
  f->wrPoint3d(17, m_target);
  f->wrDouble(42, m_lens);
  f->wrDouble(45, m_viewHeight);
  f->wrAngle(51, m_twist);
  for (const auto& id : m_frozen)
    if (!file || (id.isValid() && !id.isErased())) f->wrObjectId(331, id);
  f->wrInt32(90, m_flags);
  if (!m_clipId.isNull()) f->wrObjectId(340, m_clipId);
  if (!file) {
    f->wrInt16(75, m_stdScale);
    f->wrString(4, m_annoScale);
  }
  // The viewport's coordinate system.
  f->wrInt16(71, m_ucsPerViewport ? 1 : 0);
  f->wrPoint3d(110, m_ucsOrigin);
  f->wrVector3d(111, m_ucsX);
  f->wrVector3d(112, m_ucsY);
  if (!m_ucsName.isNull()) f->wrObjectId(345, m_ucsName);
  if (!m_baseUcs.isNull()) f->wrObjectId(346, m_baseUcs);
  f->wrInt16(79, m_orthoType);
  f->wrDouble(146, m_elevation);
  oddbWriteRawItems(f, m_extra);
}

OdResult OdDbViewport::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbViewport"));
  bool file = oddbIsFileFiler(f);
  m_frozen.clear();
  m_extra.clear();
  // A coordinate-system group the data lacks has its file default.
  m_ucsOrigin = OdGePoint3d::kOrigin;
  m_ucsX = OdGeVector3d::kXAxis;
  m_ucsY = OdGeVector3d::kYAxis;
  m_orthoType = 0;
  m_ucsName = m_baseUcs = OdDbObjectId();
  m_elevation = 0.0;
  m_ucsPerViewport = false;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: f->rdPoint3d(m_center); break;
      case 40: m_width = f->rdDouble(); break;
      case 41: m_height = f->rdDouble(); break;
      case 68: m_status = f->rdInt16(); break;
      case 69: m_id = f->rdInt16(); break;
      case 12: f->rdPoint2d(m_viewCenter); break;
      case 16: f->rdVector3d(m_direction); break;
      case 17: f->rdPoint3d(m_target); break;
      case 42: m_lens = f->rdDouble(); break;
      case 45: m_viewHeight = f->rdDouble(); break;
      case 51: m_twist = f->rdAngle(); break;
      case 331: m_frozen.append(f->rdObjectId()); break;
      case 90: m_flags = f->rdInt32(); break;
      case 340: m_clipId = f->rdObjectId(); break;
      case 71: m_ucsPerViewport = f->rdInt16() != 0; break;
      case 110: f->rdPoint3d(m_ucsOrigin); break;
      case 111: f->rdVector3d(m_ucsX); break;
      case 112: f->rdVector3d(m_ucsY); break;
      case 345: m_ucsName = f->rdObjectId(); break;
      case 346: m_baseUcs = f->rdObjectId(); break;
      case 79: m_orthoType = f->rdInt16(); break;
      case 146: m_elevation = f->rdDouble(); break;
      case 75:
        if (file) m_extra.push_back(oddbReadRawItem(f, code));
        else m_stdScale = f->rdInt16();
        break;
      case 4:
        if (file) m_extra.push_back(oddbReadRawItem(f, code));
        else f->rdString(m_annoScale);
        break;
      default: m_extra.push_back(oddbReadRawItem(f, code)); break;
    }
  }
  return eOk;
}

void OdDbViewport::dxfOutFields_R12(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields_R12(f);
  f->wrPoint3d(10, m_center);
  f->wrDouble(40, m_width);
  f->wrDouble(41, m_height);
  f->wrInt16(68, m_status);
  f->wrInt16(69, m_id);
  if (!oddbIsFileFiler(f)) return;
  // Release 12 keeps the view of the viewport in extended data of "ACAD".
  f->wrString(1001, OdString(L"ACAD"));
  f->wrString(1000, OdString(L"MVIEW"));
  f->wrString(1002, OdString(L"{"));
  f->wrInt16(1070, 16);
  f->wrPoint3d(1010, m_target);
  f->wrPoint3d(1010, OdGePoint3d::kOrigin + m_direction);
  f->wrDouble(1040, m_twist);
  f->wrDouble(1040, m_viewHeight);
  f->wrDouble(1040, m_viewCenter.x);
  f->wrDouble(1040, m_viewCenter.y);
  f->wrDouble(1040, m_lens);
  f->wrDouble(1040, 0.0);  // front clip
  f->wrDouble(1040, 0.0);  // back clip
  f->wrInt16(1070, 0);     // view mode
  f->wrInt16(1070, 1000);  // circle zoom
  f->wrInt16(1070, 1);     // fast zoom
  f->wrInt16(1070, 3);     // UCS icon
  f->wrInt16(1070, 0);     // snap
  f->wrInt16(1070, 0);     // grid
  f->wrInt16(1070, 0);     // snap style
  f->wrInt16(1070, 0);     // snap isopair
  f->wrDouble(1040, 0.0);  // snap angle
  f->wrDouble(1040, 0.0);  // snap base
  f->wrDouble(1040, 0.0);
  f->wrDouble(1040, 1.0);  // snap spacing
  f->wrDouble(1040, 1.0);
  f->wrDouble(1040, 1.0);  // grid spacing
  f->wrDouble(1040, 1.0);
  f->wrInt16(1070, 0);  // hidden in plot
  f->wrString(1002, OdString(L"{"));
  for (const auto& id : m_frozen) {
    OdString name = oddbRecordName(id);
    if (!name.isEmpty()) f->wrString(1003, name);
  }
  f->wrString(1002, OdString(L"}"));
  f->wrString(1002, OdString(L"}"));
}

OdResult OdDbViewport::dxfIn(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfIn(f);
  if (res != eOk || f->dwgVersion() > OdDb::vAC12 || f->filerType() != OdDb::kFileFiler) return res;
  // The view settings of a release-12 viewport come from its "ACAD" data.
  resbuf* xd = xData(OdString(L"ACAD"));
  if (!xd) return res;
  std::vector<resbuf*> items;
  bool mview = false;
  for (resbuf* rb = xd->rbnext; rb; rb = rb->rbnext) {
    if (!mview) {
      mview = rb->restype == 1000 && rb->resval.rstring && OdString(rb->resval.rstring) == L"MVIEW";
      continue;
    }
    items.push_back(rb);
  }
  // { version target direction twist height cx cy lens front back ...
  auto real = [&](size_t i, double dflt) {
    return i < items.size() && items[i]->restype == 1040 ? items[i]->resval.rreal : dflt;
  };
  auto point = [&](size_t i, const OdGePoint3d& dflt) {
    if (i >= items.size() || items[i]->restype != 1010) return dflt;
    return OdGePoint3d(items[i]->resval.rpoint[0], items[i]->resval.rpoint[1], items[i]->resval.rpoint[2]);
  };
  if (mview && items.size() >= 10) {
    m_target = point(2, m_target);
    OdGePoint3d dir = point(3, OdGePoint3d::kOrigin + m_direction);
    if (!(dir - OdGePoint3d::kOrigin).isZeroLength()) m_direction = dir - OdGePoint3d::kOrigin;
    m_twist = real(4, m_twist);
    m_viewHeight = real(5, m_viewHeight);
    m_viewCenter = OdGePoint2d(real(6, m_viewCenter.x), real(7, m_viewCenter.y));
    m_lens = real(8, m_lens);
    // Frozen layers: the names after the second "{".
    int braces = 0;
    for (resbuf* rb : items) {
      if (rb->restype == 1002 && rb->resval.rstring && OdString(rb->resval.rstring) == L"{") ++braces;
      if (braces >= 2 && rb->restype == 1003 && rb->resval.rstring) {
        OdDbObjectId layer = oddbRecordByName(database() ? database()->getLayerTableId() : OdDbObjectId(),
                                              OdString(rb->resval.rstring));
        if (!layer.isNull() && !m_frozen.contains(layer)) m_frozen.append(layer);
      }
    }
    removeXData(OdString(L"ACAD"));
  }
  odutRelRb(xd);
  return res;
}

OdResult OdDbViewport::dxfInFields_R12(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields_R12(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbViewport"));
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 10: f->rdPoint3d(m_center); break;
      case 40: m_width = f->rdDouble(); break;
      case 41: m_height = f->rdDouble(); break;
      case 68: m_status = f->rdInt16(); break;
      case 69: m_id = f->rdInt16(); break;
      default: break;
    }
  }
  return eOk;
}
