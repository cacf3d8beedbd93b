#include "speciallinejig.h"

#include <cmath>
#include <memory>
#include <cwctype>
#include <string>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbLine.h"
#include "DbXline.h"
#include "GeCircArc3d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "speciallinegeom.h"

using namespace speciallinegeom;

bool isTypedTangentInput(const wchar_t* text) {
  if (!text) return false;
  std::wstring typed(text), trimmed(text);
  const wchar_t* blanks = L" \t\r\n";
  trimmed.erase(0, trimmed.find_first_not_of(blanks));
  const size_t last = trimmed.find_last_not_of(blanks);
  trimmed.erase(last == std::wstring::npos ? 0 : last + 1);
  if (trimmed.empty()) return false;
  // A typed length is digits alone; a typed polar point is "@" digits "<"
  // and an angle of at least two digits with an optional point between.
  size_t at = 0;
  auto digits = [&](size_t min) {
    const size_t from = at;
    while (at < typed.size() && std::iswdigit(typed[at])) ++at;
    return at - from >= min;
  };
  if (digits(1) && at == typed.size()) return true;
  at = 0;
  if (typed.empty() || typed[at++] != L'@' || !digits(1) || at >= typed.size() || typed[at++] != L'<') return false;
  const size_t angleFrom = at;
  if (!digits(1)) return false;
  if (at < typed.size() && typed[at] == L'.') {
    ++at;
    if (!digits(1)) return false;
  } else if (at - angleFrom < 2) {
    return false;
  }
  return at == typed.size();
}

HxSpecialLineJig::HxSpecialLineJig(const OdGePoint3d& pickPoint, OdDbEntity* firstObject)
    : m_endPoint(pickPoint), m_pickPoint(pickPoint), m_firstObject(firstObject) {
  m_line = OdDbLine::createObject();
}

// The second object goes with the jig: a smart pointer closes an object of
// the drawing and deletes a copy.
HxSpecialLineJig::~HxSpecialLineJig() = default;

OdDbEntity* HxSpecialLineJig::entity() const { return m_line.get(); }

HxEdJig::DragStatus HxSpecialLineJig::sampler() {
  setUserInputControls(kAcceptOtherInputString | kAccept3dCoordinates | kNoNegativeResponseAccepted |
                       kNullResponseAccepted);
  setKeywordList(ResKeyword(25042, L"Undo _Undo").load());
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point);
  OdString typed;
  acquireString(typed);
  if (isTypedTangentInput(typed.c_str())) m_typedInput = true;
  if (status == kNormal) m_endPoint = point;
  return status;
}

bool HxSpecialLineJig::update() {
  bool ok = true;
  const bool circular = m_kind == kCircle || m_kind == kArc;
  if (m_mode == kTangent && circular) {
    tangentConstruction();
  } else if (m_mode == kPerpendicular && circular) {
    ok = perpendicularConstruction();
  } else if (m_mode == kPerpendicular && (m_kind == kLine || m_kind == kXline || m_kind == kRay)) {
    const OdDbCurve* curve = OdDbCurve::cast(m_firstObject).get();
    OdGePoint3d foot;
    if (curve && curve->getClosestPointTo(m_endPoint, foot, true) == eOk) m_startPoint = foot;
  }
  m_line->setStartPoint(m_startPoint);
  m_line->setEndPoint(m_endPoint);
  return ok;
}

// The start on the circle where the line from the end point touches it.
void HxSpecialLineJig::tangentConstruction() {
  std::unique_ptr<OdGeCircArc3d> arc(circularGeometry(m_firstObject));
  if (!arc) {
    m_startPoint = m_endPoint;
    return;
  }
  OdGePlane plane;
  arc->getPlane(plane);
  const OdGePoint3d p = m_endPoint.orthoProject(plane);
  if (arc->isInside(p)) {
    m_tangentFound = false;
    m_startPoint = m_pickPoint;
    return;
  }
  if (arc->isOn(p)) {
    m_startPoint = p;
    return;
  }
  m_tangentFound = true;
  const OdGeVector3d u = (m_centre - p).normal();
  const double t = std::acos(m_radius / m_centre.distanceTo(p));
  OdGePoint3dArray candidates;
  candidates.append(m_centre - rotated(u, t) * m_radius);
  candidates.append(m_centre - rotated(u, -t) * m_radius);
  OdGePoint3d chosen;
  if (pickNearest(candidates, chosen, false, m_pickPoint)) {
    m_tangentFound = true;
    m_startPoint = chosen;
  } else {
    m_tangentFound = false;
    m_startPoint = m_pickPoint;
  }
}

// The start on the circle where the line from the end point meets it at a
// right angle: on the line through the centre.
bool HxSpecialLineJig::perpendicularConstruction() {
  OdGeVector3d normal = ucsNormal();
  if (const OdDbCircle* circle = OdDbCircle::cast(m_firstObject).get())
    normal = circle->normal();
  else if (const OdDbArc* arc = OdDbArc::cast(m_firstObject).get())
    normal = arc->normal();
  const OdGePlane plane(m_centre, normal);
  OdGeMatrix3d ucs;
  hxedGetCurrentUCS(ucs);
  const OdGePoint3d p = m_endPoint.project(plane, ucs.getCsZAxis());
  if (p.isEqualTo(m_centre)) return true;
  const OdGeVector3d u = (m_centre - p).normal();
  OdGePoint3dArray candidates;
  candidates.append(m_centre + u * m_radius);
  candidates.append(m_centre - u * m_radius);
  OdGePoint3d chosen;
  if (pickNearest(candidates, chosen, false, m_pickPoint)) {
    m_perpendicularFound = true;
    m_startPoint = chosen;
    return true;
  }
  m_perpendicularFound = false;
  m_startPoint = m_pickPoint;
  return false;
}

// A typed length and direction: the tangent point is where the diameter
// across the typed direction meets the circle.
void HxSpecialLineJig::typedInputConstruction() {
  const OdGeVector3d xAxis = ucsXDir(), normal = ucsNormal();
  const OdGeVector3d v = m_endPoint - m_pickPoint;
  const double a = xAxis.angleTo(v, normal), length = v.length();
  const OdGeVector3d d = rotated(xAxis.normal(), a);
  const OdGeVector3d q = rotated(d, -kHalfPi);
  OdSmartPtr<OdDbXline> across = OdDbXline::createObject();
  across->setBasePoint(m_centre);
  across->setUnitDir(q);
  OdGePoint3dArray points;
  if (!m_firstObject || across->intersectWith(m_firstObject, OdDb::kOnBothOperands, points) != eOk) return;
  OdGePoint3d chosen;
  if (!pickNearest(points, chosen, false, m_pickPoint)) return;
  m_startPoint = chosen;
  m_endPoint = chosen + d * length;
  m_line->setStartPoint(m_startPoint);
  m_line->setEndPoint(m_endPoint);
}

bool HxSpecialLineJig::pickNearest(const OdGePoint3dArray& candidates, OdGePoint3d& result, bool secondObject,
                                   const OdGePoint3d& reference) const {
  OdGePoint3dArray kept;
  if (kindOf(secondObject) == kArc) {
    std::unique_ptr<OdGeCircArc3d> arc(circularGeometry(objectOf(secondObject)));
    if (arc)
      for (const OdGePoint3d& p : candidates)
        if (arc->isOn(p)) kept.append(p);
  } else {
    kept = candidates;
  }
  if (kept.isEmpty()) return false;
  size_t best = 0;
  for (size_t i = 1; i < kept.size(); ++i)
    if (kept[i].distanceTo(reference) < kept[best].distanceTo(reference)) best = i;
  result = kept[best];
  return true;
}

int HxSpecialLineJig::run() {
  for (;;) {
    hxedBeginOsnapEx(1);
    const DragStatus status = drag();
    int snapMode = 0;
    OdDbObjectId snappedId;
    OdSmartPtr<OdDbEntity> snapped;
    ads_point snappedPoint = {0, 0, 0};
    hxedGetOsnapEx(&snapMode, &snappedId, &snapped, snappedPoint);
    hxedEndOsnapEx();
    if (m_typedInput) typedInputConstruction();
    if (status != kNormal) {
      if (status != kOther) return status;
      hxutPrintf(L"%s", ResText(41250, L"无可能的切点\n指定下一点或 [放弃(U)]: ").load());
      continue;
    }
    if (snapMode != 0 && !snapped.isNull()) {
      if (fitToSecondObject(snapped, snapMode)) return kNormal;
      if (!m_perpendicularFound)
        hxutPrintf(L"%s", ResText(41253, L"到 无可能的垂足\n指定下一点或 [放弃(U)]: ").load());
      if (m_tangentFound) continue;
      hxutPrintf(L"%s", ResText(41250, L"无可能的切点\n指定下一点或 [放弃(U)]: ").load());
      continue;
    }
    if (!m_perpendicularFound) {
      hxutPrintf(L"%s", ResText(41253, L"到 无可能的垂足\n指定下一点或 [放弃(U)]: ").load());
      continue;
    }
    if (m_tangentFound) return kNormal;
    hxutPrintf(L"%s", ResText(41250, L"无可能的切点\n指定下一点或 [放弃(U)]: ").load());
  }
}

const OdDbEntity* HxSpecialLineJig::objectOf(bool secondObject) const {
  return secondObject ? m_secondObject.get() : m_firstObject;
}

OdInt32 HxSpecialLineJig::kindOf(bool secondObject) const { return secondObject ? m_secondKind : m_kind; }
