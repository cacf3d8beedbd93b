#include "DbViewport.h"

#include "DbClassMacros.h"
#include "DbImpl.h"
#include "DbProxy.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"

ODDB_CONS_DEFINE(OdDbViewport, OdDbEntity, L"VIEWPORT")

namespace {
bool fileLike(OdDbDxfFiler* f) { return f->filerType() == OdDb::kFileFiler || f->filerType() == OdDb::kBagFiler; }
}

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
  bool file = fileLike(f);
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
  oddbWriteRawItems(f, m_extra);
}

OdResult OdDbViewport::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbViewport"));
  bool file = fileLike(f);
  m_frozen.clear();
  m_extra.clear();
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
