#include "splinecmd.h"

#include <cmath>

#include "CmColor.h"
#include "CommandTable.h"
#include "DbDatabase.h"
#include "EntityHelpers.h"
#include "HxApDocManager.h"
#include "OpenSpline.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "hxedDisplayPoint.h"
#include "hxxge.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(SPlineCmd, L"SPlineCmd")

namespace {

OdGePoint3d toWcs(const ads_point p) {
  double in[3] = {p[0], p[1], p[2]}, out[3] = {p[0], p[1], p[2]};
  hxdbUcs2Wcs(in, out, false);
  return OdGePoint3d(out[0], out[1], out[2]);
}

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

// A tangent keeps its length when it is too short to have a direction.
OdGeVector3d normalised(OdGeVector3d v) {
  if (v.lengthSqrd() > 1e-20) v.normalize();
  return v;
}

// The first derivative at the start of the closed spline through the
// points; zero when the points do not make one.
OdGeVector3d closedDerivative(const OdGePoint3dArray& points) {
  OdGeVector3d d;
  if (hxxgeGetCloseSplineFirstDer(points, d) != RTNORM) return OdGeVector3d();
  return d;
}

}  // namespace

int SPlineCmd::execute() {
  CSPlineCmdJig jig;
  jig.run();
  return RTNORM;
}

// ---------------------------------------------------------------------------
// The jig

CSPlineCmdJig::CSPlineCmdJig() = default;

CSPlineCmdJig::~CSPlineCmdJig() {
  // Appended, the drawing holds the spline; otherwise this was the last
  // reference.
  if (m_preview) m_preview->release();
}

void CSPlineCmdJig::rebuildPreview(OdDbSpline* spline, const OdGePoint3d& point) const {
  if (!spline || m_fitPoints.isEmpty()) return;
  OdGePoint3dArray points = m_fitPoints;
  OdGeVector3d start, end;
  const OdGePoint3d& first = m_fitPoints.first();
  const OdGePoint3d& last = m_fitPoints.last();
  switch (m_mode) {
    case kNextPoint:
      if (point.isEqualTo(last)) {
        // The cursor on the last point adds no point: a spline through a
        // point twice has no direction there.
        if (last.isEqualTo(first) && m_fitPoints.size() > 1) end = -closedDerivative(m_fitPoints);
      } else {
        points.append(point);
      }
      break;
    case kStartTangent:
      start = normalised(first - point);
      break;
    case kEndTangent:
      start = m_startTangent;
      end = normalised(point - last);
      break;
    case kCloseTangent:
      start = point.isEqualTo(last) ? closedDerivative(m_fitPoints) : normalised(first - point);
      end = start;
      break;
    default:
      break;
  }
  if (points.size() < 2) return;
  spline->setFitData(points, 3, m_fitTolerance, start, end);
}

HxEdJig::DragStatus CSPlineCmdJig::sampler() {
  if (m_mode == kFitTolerance) {
    setKeywordList(L"");
    setUserInputControls(m_fromLisp ? 130 : 194);
    const OdGePoint3d base = m_fitPoints.isEmpty() ? m_currentPoint : m_fitPoints.last();
    double distance = 0;
    DragStatus status = acquireDist(distance, base);
    if (status == kNormal && m_fromLisp && distance < 0) {
      // Under LISP the host takes a negative value: refuse it here, once,
      // and leave the refusing to the host from then on.
      hxutPrintf(L"%s", ResText(20082, L"\n值必须为 正。").load());
      hxedTerminalLsp(0);
      m_fromLisp = false;
      setUserInputControls(194);
      readNextAnswer();
      status = acquireDist(distance, base);
    }
    if (status != kNormal) {
      rebuildPreview(m_preview, m_currentPoint);
      return status;
    }
    m_fitTolerance = distance;
    if (std::fabs(distance - m_lastSampledTolerance) < 1e-6) return kNoChange;
    m_lastSampledTolerance = distance;
    rebuildPreview(m_preview, m_currentPoint);
    return kNormal;
  }

  setUserInputControls(130);
  OdGePoint3d base;
  switch (m_mode) {
    case kNextPoint:
      setKeywordList(ResKeyword(35032, L"Close Fit Tolerance Undo _Close Fit Tolerance Undo").load());
      if (m_fitPoints.isEmpty()) return kCancel;
      base = m_fitPoints.last();
      break;
    case kStartTangent:
      base = m_fitPoints.first();
      break;
    case kEndTangent:
      base = m_fitPoints.last();
      break;
    default:
      setKeywordList(L"");
      base = m_fitPoints.first();
      break;
  }
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point, base);
  if (status != kNormal) return status;
  OdGePoint2d shown;
  hxedWcs2Dcs(point, shown);
  m_currentPoint = point;
  if (hxedPixelIsClosed(shown, m_lastDisplayPoint, 2)) return kNoChange;
  rebuildPreview(m_preview, point);
  m_lastDisplayPoint = shown;
  return kNormal;
}

// ---------------------------------------------------------------------------
// The dialogue

bool CSPlineCmdJig::firstPoints() {
  hxedInitGet(0, ResKeyword(35031, L"Object _Object").load());
  ads_point p = {0, 0, 0};
  int status = hxedGetPoint(nullptr, ResText(27243, L"\n指定第一个点或 [对象(O)]: ").load(), p);
  if (status == RTKWORD) {
    convertToSplines();
    return false;
  }
  if (status != RTNORM) return false;
  m_preview = OdDbSpline::createObject().detach();
  m_preview->setDatabaseDefaults(currentDatabase());
  const OdGePoint3d first = toWcs(p);
  OdGePoint3d second;
  for (;;) {
    ads_point q = {0, 0, 0};
    status = hxedGetPoint(p, ResText(27244, L"\n指定下一点: ").load(), q);
    if (status != RTNORM) {
      m_preview->release();
      m_preview = nullptr;
      return false;
    }
    second = toWcs(q);
    // A second point on the first one is asked again.
    if (second.distanceTo(first) > 1e-6) break;
  }
  m_fitPoints.append(first);
  m_fitPoints.append(second);
  m_currentPoint = second;
  return true;
}

void CSPlineCmdJig::createPlaceholder() {
  OdDbSplinePtr spline = OdDbSpline::createObject();
  spline->setDatabaseDefaults(currentDatabase());
  OdDbEntityPtr entity = spline;
  spline.release();
  OdDbObjectId id;
  if (edAppendToCurrentSpace(id, entity) != RTNORM) return;
  m_placeholderId = id;
  OdSmartPtr<OdDbSpline> placeholder;
  if (openSpline(placeholder, id, OdDb::kForWrite) != eOk) return;
  placeholder->setTransparency(OdCmTransparency(OdUInt8(0)));
  const int mode = m_mode;
  m_mode = kNextPoint;
  rebuildPreview(placeholder.get(), m_fitPoints.first());
  m_mode = mode;
}

void CSPlineCmdJig::erasePlaceholder() {
  if (!m_placeholderId.isValid()) return;
  OdSmartPtr<OdDbSpline> placeholder;
  if (openSpline(placeholder, m_placeholderId, OdDb::kForWrite) != eOk) return;
  placeholder->erase();
}

void CSPlineCmdJig::run() {
  m_fromLisp = lmutads::isCalledLispOrArx();
  if (!firstPoints()) return;
  createPlaceholder();
  for (;;) {
    m_mode = kNextPoint;
    setDispPrompt(L"%s", ResText(27245, L"\n指定下一点或 [闭合(C)/拟合公差(F)] <起点切向>: ").load());
    const DragStatus status = drag();
    if (status == kNormal) {
      if (!m_currentPoint.isEqualTo(m_fitPoints.last())) m_fitPoints.append(m_currentPoint);
      continue;
    }
    if (status == kKW1) {  // Close
      if (m_fitPoints.size() >= 2 && closeSpline() == kNormal) append();
      break;
    }
    if (status == kKW2 || status == kKW3) {  // Fit tolerance
      const double remembered = m_fitTolerance;
      m_mode = kFitTolerance;
      wchar_t shown[256] = {0};
      const int unit = m_fitTolerance > 0 && m_fitTolerance < 1e-4 ? 1 : 2;
      hxdbRToS(m_fitTolerance, unit, -1, shown, 256);
      setDispPrompt(ResText(27242, L"\n指定拟合公差<%s>: ").load(), shown);
      const DragStatus answer = drag();
      if (answer == kCancel) break;
      if (answer == kNull) m_fitTolerance = remembered;
      continue;
    }
    if (status == kKW4) {  // Undo
      if (m_fitPoints.size() > 1) m_fitPoints.removeLast();
      rebuildPreview(m_preview, m_currentPoint);
      continue;
    }
    if (status == kNull) {  // the tangents
      if (m_fitPoints.size() < 2) break;
      m_mode = kStartTangent;
      if (getTangents() == kNormal) append();
      break;
    }
    if (status == kCancel) break;
  }
  erasePlaceholder();
}

int CSPlineCmdJig::closeSpline() {
  if (!m_fitPoints.last().isEqualTo(m_fitPoints.first())) m_fitPoints.append(m_fitPoints.first());
  OdGeVector3d start, end;
  if (m_preview->getFitTangents(start, end) != eOk) return kCancel;
  m_startTangent = m_endTangent = end;
  if (m_preview->setFitTangents(end, end) != eOk) return kCancel;
  m_mode = kCloseTangent;
  rebuildPreview(m_preview, m_currentPoint);
  setDispPrompt(L"%s", ResText(27246, L"\n指定切向: ").load());
  const DragStatus status = drag();
  OdGeVector3d tangent;
  int degree = 3;
  if (status == kNormal) {
    tangent = normalised(m_fitPoints.first() - m_currentPoint);
    if (tangent.isZeroLength()) tangent = closedDerivative(m_fitPoints);
  } else if (status == kNull) {
    tangent = closedDerivative(m_fitPoints);
    degree = 4;
  } else {
    return status;
  }
  m_preview->setFitData(m_fitPoints, degree, m_fitTolerance, tangent, tangent);
  return kNormal;
}

int CSPlineCmdJig::getTangents() {
  m_mode = kStartTangent;
  setDispPrompt(L"%s", ResText(27247, L"\n指定起点切向: ").load());
  m_startTangent = normalised(m_fitPoints.first() - m_currentPoint);
  m_endTangent = OdGeVector3d();
  m_preview->setFitData(m_fitPoints, 3, m_fitTolerance, m_startTangent, m_endTangent);
  DragStatus status = drag();
  if (status == kNormal)
    m_startTangent = normalised(m_fitPoints.first() - m_currentPoint);
  else if (status == kNull)
    m_startTangent = OdGeVector3d();
  else
    return status;

  m_endTangent = normalised(m_currentPoint - m_fitPoints.last());
  m_preview->setFitData(m_fitPoints, 3, m_fitTolerance, m_startTangent, m_endTangent);
  m_mode = kEndTangent;
  setDispPrompt(L"%s", ResText(27248, L"\n指定端点切向: ").load());
  status = drag();
  if (status == kNormal)
    m_endTangent = normalised(m_currentPoint - m_fitPoints.last());
  else if (status == kNull)
    m_endTangent = OdGeVector3d();
  else
    return status;
  m_preview->setFitData(m_fitPoints, 3, m_fitTolerance, m_startTangent, m_endTangent);
  return kNormal;
}
