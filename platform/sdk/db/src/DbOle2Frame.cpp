#include "DbOle2Frame.h"

#include <algorithm>

#include "DbClassMacros.h"
#include "DbFiler.h"
#include "GeExtents3d.h"
#include "GeMatrix3d.h"
#include "GiWorldDraw.h"

ODDB_CONS_DEFINE(OdDbOle2Frame, OdDbEntity, L"OLE2FRAME")

OdDbOle2Frame::OdDbOle2Frame() {
  m_rect.upLeft = OdGePoint3d(0, 1, 0);
  m_rect.upRight = OdGePoint3d(1, 1, 0);
  m_rect.lowLeft = OdGePoint3d(0, 0, 0);
  m_rect.lowRight = OdGePoint3d(1, 0, 0);
}

void OdDbOle2Frame::setType(Type type) {
  assertWriteEnabled();
  m_type = OdInt16(type);
}

void OdDbOle2Frame::setUserType(const OdString& name) {
  assertWriteEnabled();
  m_userType = name;
}

void OdDbOle2Frame::setCompoundDocument(const OdBinaryData& data) {
  assertWriteEnabled();
  m_data = data;
}

void OdDbOle2Frame::setPosition(const OdRectangle3d& rect) {
  assertWriteEnabled();
  m_rect = rect;
}

void OdDbOle2Frame::setLocation(const OdGePoint3d& point) {
  assertWriteEnabled();
  const OdGeVector3d move = point - m_rect.upLeft;
  m_rect.upLeft += move;
  m_rect.upRight += move;
  m_rect.lowLeft += move;
  m_rect.lowRight += move;
}

double OdDbOle2Frame::wcsWidth() const { return m_rect.upLeft.distanceTo(m_rect.upRight); }
double OdDbOle2Frame::wcsHeight() const { return m_rect.upLeft.distanceTo(m_rect.lowLeft); }

void OdDbOle2Frame::setWcsWidth(double width) {
  if (!(width > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdGeVector3d along = m_rect.upRight - m_rect.upLeft;
  along = along.isZeroLength() ? OdGeVector3d::kXAxis : along.normal();
  m_rect.upRight = m_rect.upLeft + along * width;
  m_rect.lowRight = m_rect.lowLeft + along * width;
}

void OdDbOle2Frame::setWcsHeight(double height) {
  if (!(height > 0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdGeVector3d down = m_rect.lowLeft - m_rect.upLeft;
  down = down.isZeroLength() ? -OdGeVector3d::kYAxis : down.normal();
  m_rect.lowLeft = m_rect.upLeft + down * height;
  m_rect.lowRight = m_rect.upRight + down * height;
}

void OdDbOle2Frame::unhandled_setHimetricSize(OdUInt16 width, OdUInt16 height) {
  assertWriteEnabled();
  m_himetricWidth = width;
  m_himetricHeight = height;
}

void OdDbOle2Frame::setOutputQuality(OdUInt8 quality) {
  assertWriteEnabled();
  m_quality = quality;
}

void OdDbOle2Frame::reset(bool) { assertWriteEnabled(); }

bool OdDbOle2Frame::subWorldDraw(OdGiWorldDraw* pWd) const {
  OdGePoint3d ring[5] = {m_rect.upLeft, m_rect.upRight, m_rect.lowRight, m_rect.lowLeft, m_rect.upLeft};
  pWd->geometry().polyline(5, ring);
  return true;
}

OdResult OdDbOle2Frame::transformBy(const OdGeMatrix3d& x) {
  assertWriteEnabled();
  m_rect.upLeft.transformBy(x);
  m_rect.upRight.transformBy(x);
  m_rect.lowLeft.transformBy(x);
  m_rect.lowRight.transformBy(x);
  return eOk;
}

OdResult OdDbOle2Frame::getGeomExtents(OdGeExtents3d& extents) const {
  extents = OdGeExtents3d();
  extents.addPoint(m_rect.upLeft);
  extents.addPoint(m_rect.upRight);
  extents.addPoint(m_rect.lowLeft);
  extents.addPoint(m_rect.lowRight);
  return eOk;
}

OdResult OdDbOle2Frame::getGripPoints(OdGePoint3dArray& pts) const {
  pts.append(m_rect.upLeft);
  pts.append(m_rect.upRight);
  pts.append(m_rect.lowRight);
  pts.append(m_rect.lowLeft);
  return eOk;
}

namespace {
// A drawing file holds binary data in lines of at most 127 bytes.
const OdUInt32 kChunk = 127;
}  // namespace

void OdDbOle2Frame::dxfOutFields(OdDbDxfFiler* f) const {
  OdDbEntity::dxfOutFields(f);
  f->wrSubclassMarker(OdString(L"AcDbOle2Frame"));
  f->wrInt16(70, m_version);
  f->wrString(3, m_userType);
  f->wrPoint3d(10, m_rect.upLeft);
  f->wrPoint3d(11, m_rect.lowRight);
  f->wrInt16(71, m_type);
  f->wrInt16(72, m_tileMode);
  f->wrInt32(90, OdInt32(m_data.size()));
  for (OdUInt32 at = 0; at < m_data.size(); at += kChunk)
    f->wrBinaryChunk(310, m_data.asArrayPtr() + at, std::min<OdUInt32>(kChunk, OdUInt32(m_data.size()) - at));
  f->wrString(1, OdString(L"OLE"));
  // What a drawing file keeps inside the data alone travels beside it in
  // copies and undo records (not in files, nor in the lists of groups
  // programs read and change: there the rectangle is the upright one
  // between the two corners).
  if (f->filerType() != OdDb::kFileFiler && f->filerType() != OdDb::kBagFiler) {
    f->wrPoint3d(12, m_rect.upRight);
    f->wrPoint3d(13, m_rect.lowLeft);
    f->wrInt32(91, OdInt32(m_himetricWidth));
    f->wrInt32(92, OdInt32(m_himetricHeight));
    f->wrInt16(73, m_quality);
  }
}

OdResult OdDbOle2Frame::dxfInFields(OdDbDxfFiler* f) {
  OdResult res = OdDbEntity::dxfInFields(f);
  if (res != eOk) return res;
  f->atSubclassData(OdString(L"AcDbOle2Frame"));
  m_data.clear();
  bool hasUpRight = false, hasLowLeft = false;
  OdGePoint3d upRight, lowLeft;
  while (!f->atEOF()) {
    int code = f->nextItem();
    if (code == -9999) break;
    switch (code) {
      case 70: m_version = f->rdInt16(); break;
      case 3: m_userType = f->rdString(); break;
      case 10: f->rdPoint3d(m_rect.upLeft); break;
      case 11: f->rdPoint3d(m_rect.lowRight); break;
      case 12: f->rdPoint3d(upRight); hasUpRight = true; break;
      case 13: f->rdPoint3d(lowLeft); hasLowLeft = true; break;
      case 71: {
        OdInt16 t = f->rdInt16();
        m_type = t >= kLink && t <= kStatic ? t : OdInt16(kUnknown);
        break;
      }
      case 72: m_tileMode = f->rdInt16(); break;
      case 73: m_quality = OdUInt8(f->rdInt16()); break;
      // The length (90) follows from the data.
      case 90: f->rdInt32(); break;
      case 91: m_himetricWidth = OdUInt16(std::clamp<OdInt32>(f->rdInt32(), 0, 65535)); break;
      case 92: m_himetricHeight = OdUInt16(std::clamp<OdInt32>(f->rdInt32(), 0, 65535)); break;
      case 310: {
        OdBinaryData chunk;
        f->rdBinaryChunk(chunk);
        m_data.append(chunk);
        break;
      }
      case 1: f->rdString(); break;
      default: break;
    }
  }
  // A drawing file has two corners: the rectangle is upright between them.
  m_rect.upRight = hasUpRight ? upRight : OdGePoint3d(m_rect.lowRight.x, m_rect.upLeft.y, m_rect.upLeft.z);
  m_rect.lowLeft = hasLowLeft ? lowLeft : OdGePoint3d(m_rect.upLeft.x, m_rect.lowRight.y, m_rect.lowRight.z);
  return eOk;
}
