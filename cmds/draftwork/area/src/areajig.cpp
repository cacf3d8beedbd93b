#include "areajig.h"

#include <cmath>
#include <cwchar>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "EdVarHelpers.h"
#include "GeMatrix3d.h"
#include "RxCommand.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"

namespace {

OdGePoint3d ucsToWcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdGePoint3d wcsToUcs(const OdGePoint3d& p) {
  double in[3] = {p.x, p.y, p.z}, out[3] = {p.x, p.y, p.z};
  hxdbWcs2Ucs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdDbDatabase* workingDatabase() {
  return oddbHostApplicationServices() ? oddbHostApplicationServices()->workingDatabase() : nullptr;
}

void preparePolyline(OdDbPolyline* p, double elevation, const OdGeVector3d& normal) {
  p->setNormal(normal);
  p->setElevation(elevation);
  p->setLinetype(OdString(L"Continuous"));
  p->setLineWeight(OdDb::kLnWt000);
}

}  // namespace

CHxAreaPLineJig::CHxAreaPLineJig(const CString& modeText, const OdGePoint3d* presetUcs) : m_modeText(modeText) {
  if (presetUcs) {
    m_preset = true;
    m_presetPoint = *presetUcs;
  }
}

CHxAreaPLineJig::~CHxAreaPLineJig() = default;

OdGePoint2d CHxAreaPLineJig::toPlane(const OdGePoint3d& wcs) const {
  const OdGePoint3d e = OdGeMatrix3d::worldToPlane(m_normal) * wcs;
  return OdGePoint2d(e.x, e.y);
}

HxEdJig::DragStatus CHxAreaPLineJig::sampler() {
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point, m_lastVertex);
  if (status != kNormal) return status;
  if (point.isEqualTo(m_current)) return kNoChange;
  m_current = point;
  return kNormal;
}

bool CHxAreaPLineJig::update() {
  if (m_preview.isNull() || m_preview->numVerts() < 2) return false;
  m_preview->setPointAt(m_preview->numVerts() - 1, toPlane(m_current));
  return true;
}

bool CHxAreaPLineJig::addVertex(const OdGePoint3d& wcs) {
  OdDbPolylinePtr boundary = OdDbPolyline::cast(m_boundaryId.openObject(OdDb::kForWrite).get());
  if (boundary.isNull()) return false;
  boundary->addVertexAt(boundary->numVerts(), toPlane(wcs));
  m_preview->setPointAt(m_preview->numVerts() - 1, toPlane(wcs));
  m_preview->addVertexAt(m_preview->numVerts(), toPlane(wcs));
  m_lastVertex = wcs;
  ++m_vertexCount;
  return true;
}

int CHxAreaPLineJig::inputPolyline() {
  double savedElevation = 0.0;
  edGetVarReal(L"ELEVATION", savedElevation);
  OdGePoint3d first = m_presetPoint;
  if (!m_preset) {
    hxedInitGet(0x200, nullptr);
    ads_point p = {0, 0, 0};
    const int r = hxedGetPoint(nullptr, ResText(20873, L"\n指定起点: ").load(), p);
    if (r != RTNORM) {
      edSetVarReal(L"ELEVATION", savedElevation);
      return r;
    }
    first.set(p[0], p[1], p[2]);
  }
  edSetVarReal(L"ELEVATION", first.z);
  m_ucsZ = first.z;
  m_normal = ucsXDir().crossProduct(ucsYDir());
  if (m_normal.isZeroLength()) m_normal = OdGeVector3d::kZAxis;
  m_normal.normalize();
  setSysVarPoint3d(L"LASTPOINT", first);
  const OdGePoint3d firstWcs = ucsToWcs(first);
  double ecs[3] = {0, 0, 0}, ucs[3] = {first.x, first.y, first.z}, n[3] = {m_normal.x, m_normal.y, m_normal.z};
  hxdbUcs2Ecs(ucs, ecs, n, false);
  m_elevation = ecs[2];

  m_preview = OdDbPolyline::createObject();
  preparePolyline(m_preview.get(), m_elevation, m_normal);
  m_preview->addVertexAt(0, toPlane(firstWcs));
  m_preview->addVertexAt(1, toPlane(firstWcs));
  {
    OdDbDatabase* db = workingDatabase();
    OdDbBlockTableRecordPtr space =
        db ? OdDbBlockTableRecord::cast(db->currentSpaceId().openObject(OdDb::kForWrite).get()) : OdDbBlockTableRecordPtr();
    if (space.isNull()) {
      edSetVarReal(L"ELEVATION", savedElevation);
      return RTERROR;
    }
    OdDbPolylinePtr boundary = OdDbPolyline::createObject();
    boundary->setDatabaseDefaults(db);
    preparePolyline(boundary.get(), m_elevation, m_normal);
    boundary->addVertexAt(0, toPlane(firstWcs));
    m_boundaryId = space->appendOdDbEntity(boundary);
  }
  m_vertexCount = 1;
  m_lastVertex = m_current = firstWcs;
  m_state = kLineMode;

  while (m_state == kLineMode || m_state == kArcMode) {
    // Arc segments come with the polyline input of the hatch boundary
    // tools; until then the boundary is drawn in line mode.
    m_state = kLineMode;
    dragLine();
  }
  m_preview = nullptr;
  edSetVarReal(L"ELEVATION", savedElevation);
  switch (m_state) {
    case kFinished: return RTNORM;
    case kCancelled: {
      // A cancelled boundary leaves nothing in the drawing.
      OdDbObjectPtr boundary = m_boundaryId.openObject(OdDb::kForWrite);
      if (!boundary.isNull()) boundary->erase();
      m_boundaryId = OdDbObjectId();
      return RTCAN;
    }
    default: return RTNONE;
  }
}

int CHxAreaPLineJig::dragLine() {
  double area = 0.0;
  {
    OdDbPolylinePtr boundary = OdDbPolyline::cast(m_boundaryId.openObject(OdDb::kForRead).get());
    if (boundary.isNull() || boundary->getArea(area) != eOk) area = 0.0;
  }
  const bool offerTotal = m_vertexCount > 2 && std::fabs(area) > 1e-9;
  if (offerTotal) {
    setDispPrompt(ResText(20181, L"\n%s指定下一个点或 [圆弧(A)/长度(L)/放弃(U)/总计(T)] <总计>: ").load(),
                  m_modeText.GetString());
    setKeywordList(
        ResKeyword(40003, L"Arc Total dummy Length LIne Undo dummy _Arc Total dummy Length LIne Undo dummy").load());
    setUserInputControls(0xE282);
  } else {
    setDispPrompt(ResText(20180, L"\n%s指定下一个点或 [圆弧(A)/长度(L)/放弃(U)]: ").load(), m_modeText.GetString());
    setKeywordList(
        ResKeyword(40004, L"Arc dummy dummy Length LIne Undo dummy _Arc dummy dummy Length LIne Undo dummy").load());
    setUserInputControls(0xE080);
  }
  const DragStatus status = drag();
  switch (status) {
    case kNormal: {
      if (std::fabs(wcsToUcs(m_current).z - m_ucsZ) > 1e-9) {
        hxedPromptF(L"%s", ResText(20182, L"\n直线不共面。").load());
        return RTNORM;
      }
      addVertex(m_current);
      return RTNORM;
    }
    case kKW2:
      return finishBoundary(true);
    case kKW5:
      return RTNORM;
    case kKW6:
      undoSegment();
      return RTNORM;
    case kKW1:
    case kKW4:
      // Arc and Length segments are not offered by this boundary input yet.
      hxedPromptF(L"%s", ResText(20871, L"*无效*").load());
      return RTNORM;
    case kCancel:
      m_state = kCancelled;
      return RTCAN;
    case kNull:
      return finishBoundary(false);
    default:
      return RTNORM;
  }
}

void CHxAreaPLineJig::undoSegment() {
  if (m_vertexCount < 2) {
    hxedPromptF(L"%s", ResText(20170, L"已经放弃所有线段。").load());
    return;
  }
  OdDbPolylinePtr boundary = OdDbPolyline::cast(m_boundaryId.openObject(OdDb::kForWrite).get());
  if (boundary.isNull()) return;
  boundary->removeVertexAt(boundary->numVerts() - 1);
  OdGePoint2d last;
  boundary->getPointAt(boundary->numVerts() - 1, last);
  m_preview->removeVertexAt(m_preview->numVerts() - 1);
  m_preview->setPointAt(m_preview->numVerts() - 1, last);
  m_preview->setBulgeAt(m_preview->numVerts() - 2, 0.0);
  OdGePoint3d lastWcs;
  boundary->getPointAt(boundary->numVerts() - 1, lastWcs);
  m_lastVertex = m_current = lastWcs;
  --m_vertexCount;
  m_state = kLineMode;
}

int CHxAreaPLineJig::finishBoundary(bool keepMode) {
  if (!keepMode) m_state = kLineMode;
  OdDbPolylinePtr boundary = OdDbPolyline::cast(m_boundaryId.openObject(OdDb::kForWrite).get());
  if (m_vertexCount < 2 || boundary.isNull()) {
    if (!boundary.isNull()) boundary->erase();
    m_boundaryId = OdDbObjectId();
    m_state = kNothingDrawn;
    return RTNONE;
  }
  boundary->setClosed(true);
  m_state = kFinished;
  return RTNORM;
}
