// The line of LINE's tangent construction fitted to two objects: common
// tangents of two circles, a tangent of one circle perpendicular to another
// object, a line perpendicular to two objects. Circles and arcs count as
// whole circles for the construction and as arcs only for the final
// choice.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbLine.h"
#include "DbRay.h"
#include "DbXline.h"
#include "GeCircArc3d.h"
#include "GeCurve3d.h"
#include "GePlane.h"
#include "ResText.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "speciallinegeom.h"
#include "speciallinejig.h"

using namespace speciallinegeom;

namespace speciallinegeom {

OdGeVector3d ucsNormal() { return ucsXDir().crossProduct(ucsYDir()); }

OdGeVector3d rotated(const OdGeVector3d& v, double t) {
  OdGeVector3d r(v);
  return r.rotateBy(t, ucsNormal());
}

OdGeCircArc3d* circularGeometry(const OdDbEntity* entity) {
  const OdDbCurve* curve = OdDbCurve::cast(entity).get();
  if (!curve || !(curve->isKindOf(OdDbCircle::desc()) || curve->isKindOf(OdDbArc::desc()))) return nullptr;
  OdGeCurve3d* geometry = nullptr;
  if (!lmutads::AcDbCurve2AcGeCurve(curve, geometry) || !geometry) return nullptr;
  if (geometry->type() != OdGe::kCircArc3d) {
    delete geometry;
    return nullptr;
  }
  return static_cast<OdGeCircArc3d*>(geometry);
}

}  // namespace speciallinegeom

namespace {

const double kPi = 3.141592653589793;
const double kRadiusTolerance = 1e-6;

void printText(int id, const wchar_t* text) { hxutPrintf(L"%s", ResText(id, text).load()); }

void noPerpendicularFoot() { printText(41253, L"到 无可能的垂足\n指定下一点或 [放弃(U)]: "); }

bool isCircular(OdInt32 kind) { return kind == HxSpecialLineJig::kCircle || kind == HxSpecialLineJig::kArc; }

bool isStraight(OdInt32 kind) {
  return kind == HxSpecialLineJig::kLine || kind == HxSpecialLineJig::kXline || kind == HxSpecialLineJig::kRay;
}

// The two points a straight object passes through (its ends, or a base
// point and a second point).
bool straightPoints(const OdDbEntity* entity, OdGePoint3d& start, OdGePoint3d& end) {
  const OdDbCurve* curve = OdDbCurve::cast(entity).get();
  return curve && lmutads::getCurvePoints(curve, start, end);
}

// The foot of the perpendicular from a point on a straight object, taken
// as endless.
bool footOn(const OdDbEntity* entity, const OdGePoint3d& point, OdGePoint3d& foot) {
  const OdDbCurve* curve = OdDbCurve::cast(entity).get();
  return curve && curve->getClosestPointTo(point, foot, true) == eOk;
}

// The direction across a straight object in the UCS plane; the way from a
// centre that lies on the object itself to the circle.
OdGeVector3d acrossStraight(const OdGePoint3d& start, const OdGePoint3d& end) {
  return rotated((end - start).normal(), kHalfPi);
}

}  // namespace

bool HxSpecialLineJig::fitToSecondObject(const OdSmartPtr<OdDbEntity>& entity, int snapMode) {
  m_secondObject = entity;
  const bool secondTangent = snapMode == kSnapTangent, secondPerpendicular = snapMode == kSnapPerpendicular;
  if (!secondTangent && !secondPerpendicular && m_mode == kTangent && !m_tangentFound) return false;
  const OdDbEntity* second = entity.get();
  OdInt32 kind = kNoKind;
  if (!second) return false;
  if (second->isKindOf(OdDbArc::desc()))
    kind = kArc;
  else if (second->isKindOf(OdDbCircle::desc()))
    kind = kCircle;
  else if (secondPerpendicular && second->isKindOf(OdDbLine::desc()))
    kind = kLine;
  else if (secondPerpendicular && second->isKindOf(OdDbXline::desc()))
    kind = kXline;
  else if (secondPerpendicular && second->isKindOf(OdDbRay::desc()))
    kind = kRay;
  if (kind == kNoKind) return false;
  if (isCircular(kind) && isCircular(m_kind) && m_firstObject) {
    OdGePlane plane;
    OdDb::Planarity planarity;
    m_firstObject->getPlane(plane, planarity);
    const OdGeVector3d normal = kind == kArc ? OdDbArc::cast(second)->normal() : OdDbCircle::cast(second)->normal();
    if (!plane.normal().isParallelTo(normal)) {
      printText(41251,
                L"忽略倾斜、不按统一比例缩放的对象。\n在指定点未找到Endpoint 。\n点无效。\n指定下一点或 [放弃(U)]: ");
      return false;
    }
  }
  m_secondKind = kind;
  std::unique_ptr<OdGeCircArc3d> circle;
  OdGePoint3d c2;
  double r2 = 0;
  if (isCircular(kind)) {
    circle.reset(circularGeometry(second));
    if (!circle) return false;
    c2 = circle->center();
    r2 = circle->radius();
  }
  if (!secondTangent && !secondPerpendicular) return false;
  if (m_mode == kTangent && isCircular(m_kind)) {
    if (secondTangent && isCircular(kind)) return tangentTangent(*circle, c2, r2);
    if (secondPerpendicular && isCircular(kind)) return tangentPerpendicularCircle(c2, r2);
    if (secondPerpendicular && isStraight(kind)) return tangentPerpendicularLine();
    return false;
  }
  if (m_mode != kPerpendicular) return false;
  if (isStraight(m_kind)) {
    if (secondTangent && isCircular(kind)) return perpendicularLineTangent(c2, r2);
    if (secondPerpendicular && isCircular(kind)) return perpendicularLineCircle(c2, r2);
    if (secondPerpendicular && isStraight(kind)) {
      printText(41252, L"到 直线定义无效\n指定下一点或 [放弃(U)]:");
      return false;
    }
    return false;
  }
  if (isCircular(m_kind)) {
    if (secondTangent && isCircular(kind)) return perpendicularCircleTangent(c2, r2);
    if (secondPerpendicular && isStraight(kind)) return perpendicularCircleLine();
    if (secondPerpendicular && isCircular(kind)) return perpendicularCircles(c2, r2);
  }
  return false;
}

// Common tangents of two circles.
bool HxSpecialLineJig::tangentTangent(const OdGeCircArc3d& second, const OdGePoint3d& c2, double r2) {
  const OdGePoint3d c1 = m_centre;
  const double r1 = m_radius;
  const double d = c1.distanceTo(c2);
  const OdGeVector3d u1 = (c1 - c2).normal(), u2 = -u1;
  const double rmax = std::max(r1, r2), rmin = std::min(r1, r2);
  const double ao = std::acos((rmax - rmin) / d), ai = std::acos((r1 + r2) / d);
  double t1 = ao, t2 = ao + kPi;
  if (r2 > r1) std::swap(t1, t2);
  std::unique_ptr<OdGeCircArc3d> first(circularGeometry(m_firstObject));
  if (!first) return false;
  std::vector<Segment> candidates;
  auto outer = [&]() {
    candidates.emplace_back(c1 - rotated(u1, t1) * r1, c2 - rotated(u2, t2) * r2);
    candidates.emplace_back(c1 - rotated(u1, -t1) * r1, c2 - rotated(u2, -t2) * r2);
  };
  int count = 0;
  OdGePoint3d p1, p2;
  if (first->intersectWith(second, count, p1, p2) && count > 0) {
    if (count == 1 && std::fabs(d - (r1 + r2)) >= kRadiusTolerance && std::fabs(d - (rmax - rmin)) < kRadiusTolerance)
      candidates.emplace_back(p1, p1);  // touching from inside: the point itself
    else if (d > 0)
      outer();
  } else if (isSameCircle()) {
    const OdGeVector3d y = ucsYDir();
    OdGePoint3dArray points;
    points.append(c1 - y * r1);
    points.append(c1 + y * r1);
    OdGePoint3d chosen;
    if (!pickNearest(points, chosen, false, m_endPoint)) {
      noPerpendicularFoot();
      return false;
    }
    m_endPoint = m_startPoint = chosen;
    return true;
  } else if (std::fabs(d - (r1 + r2)) > kRadiusTolerance && d > 0) {
    if (r1 + r2 <= d) {
      candidates.emplace_back(c1 - rotated(u1, ai) * r1, c2 - rotated(u2, ai) * r2);
      candidates.emplace_back(c1 - rotated(u1, -ai) * r1, c2 - rotated(u2, -ai) * r2);
    }
    if (rmax - rmin <= d) outer();
  }
  Segment chosen;
  if (!pickSegment(candidates, chosen)) return false;
  m_startPoint = chosen.first;
  m_endPoint = chosen.second;
  return true;
}

// Tangent to the first circle, on the line through the second one's
// centre.
bool HxSpecialLineJig::tangentPerpendicularCircle(const OdGePoint3d& c2, double r2) {
  const OdGePoint3d c1 = m_centre;
  const double r1 = m_radius, d = c1.distanceTo(c2);
  if (d <= r1) return false;
  const double t = std::acos(r1 / d);
  const OdGeVector3d u = (c2 - c1).normal();
  OdGePoint3dArray points;
  points.append(c1 + rotated(u, t) * r1);
  points.append(c1 + rotated(u, -t) * r1);
  OdGePoint3d chosen;
  if (pickNearest(points, chosen, false, m_startPoint)) m_startPoint = chosen;
  const OdGeVector3d w = (c2 - m_startPoint).normal();
  points.clear();
  points.append(c2 - w * r2);
  points.append(c2 + w * r2);
  if (pickNearest(points, chosen, true, m_endPoint)) m_endPoint = chosen;
  return true;
}

// Tangent to the first circle where it runs across the line.
bool HxSpecialLineJig::tangentPerpendicularLine() {
  OdGePoint3d s, e;
  if (!straightPoints(m_secondObject.get(), s, e)) return false;
  const OdGeVector3d u = (s - e).normal();
  OdGePoint3dArray points;
  points.append(m_centre + u * m_radius);
  points.append(m_centre - u * m_radius);
  OdGePoint3d chosen, foot;
  if (!pickNearest(points, chosen, false, m_startPoint)) return false;
  m_startPoint = chosen;
  if (footOn(m_secondObject.get(), chosen, foot)) m_endPoint = foot;
  return true;
}

// Across the first line, tangent to the second circle.
bool HxSpecialLineJig::perpendicularLineTangent(const OdGePoint3d& c2, double r2) {
  OdGePoint3d s, e;
  if (!straightPoints(m_firstObject, s, e)) return false;
  const OdGeVector3d u = (s - e).normal();
  OdGePoint3dArray points;
  points.append(c2 + u * r2);
  points.append(c2 - u * r2);
  OdGePoint3d chosen, foot;
  if (!pickNearest(points, chosen, true, m_endPoint)) return false;
  m_endPoint = chosen;
  if (footOn(m_firstObject, chosen, foot)) m_startPoint = foot;
  return true;
}

// On the line through the first circle's centre, tangent to the second.
bool HxSpecialLineJig::perpendicularCircleTangent(const OdGePoint3d& c2, double r2) {
  const OdGePoint3d c1 = m_centre;
  const double d = c1.distanceTo(c2);
  if (d <= r2) {
    printText(41250, L"无可能的切点\n指定下一点或 [放弃(U)]: ");
    return false;
  }
  const double t = std::acos(r2 / d);
  const OdGeVector3d u = (c1 - c2).normal();
  OdGePoint3dArray points;
  points.append(c2 + rotated(u, t) * r2);
  points.append(c2 + rotated(u, -t) * r2);
  OdGePoint3d chosen;
  if (!pickNearest(points, chosen, true, m_endPoint)) return false;
  m_endPoint = chosen;
  perpendicularConstruction();
  m_endPoint = chosen;
  return true;
}

// Across the first line, through the second circle's centre. When the
// centre lies on the line itself, the line's own normal gives the way to
// the circle (the way from the foot to the centre is then no way at all).
bool HxSpecialLineJig::perpendicularLineCircle(const OdGePoint3d& c2, double r2) {
  OdGePoint3d s, e, foot;
  if (!straightPoints(m_firstObject, s, e)) return false;
  if (!footOn(m_firstObject, c2, foot)) return false;
  m_startPoint = foot;
  const OdGeVector3d toCentre = c2 - foot;
  const OdGeVector3d u = toCentre.isZeroLength() ? acrossStraight(s, e) : toCentre.normal();
  OdGePoint3dArray points;
  points.append(c2 + u * r2);
  points.append(c2 - u * r2);
  OdGePoint3d chosen;
  if (!pickNearest(points, chosen, true, m_endPoint)) {
    noPerpendicularFoot();
    return false;
  }
  m_endPoint = chosen;
  return true;
}

// Through the first circle's centre, across the line; a centre on the
// line takes the line's normal as in perpendicularLineCircle.
bool HxSpecialLineJig::perpendicularCircleLine() {
  OdGePoint3d s, e, foot;
  if (!straightPoints(m_secondObject.get(), s, e)) return false;
  if (!footOn(m_secondObject.get(), m_centre, foot)) return false;
  m_endPoint = foot;
  const OdGeVector3d toCentre = m_centre - foot;
  const OdGeVector3d u = toCentre.isZeroLength() ? acrossStraight(s, e) : toCentre.normal();
  OdGePoint3dArray points;
  points.append(m_centre + u * m_radius);
  points.append(m_centre - u * m_radius);
  OdGePoint3d chosen;
  if (!pickNearest(points, chosen, false, m_startPoint)) {
    noPerpendicularFoot();
    return false;
  }
  m_startPoint = chosen;
  return true;
}

// On the line through both centres. Circles about one centre have no such
// line: the way through the picked end point serves.
bool HxSpecialLineJig::perpendicularCircles(const OdGePoint3d& c2, double r2) {
  const OdGePoint3d c1 = m_centre;
  const double r1 = m_radius;
  OdGePoint3dArray points;
  OdGePoint3d chosen;
  if (isSameCircle()) {
    const OdGeVector3d x = ucsXDir();
    points.append(c1 - x * r1);
    points.append(c1 + x * r1);
    if (!pickNearest(points, chosen, false, m_endPoint)) {
      noPerpendicularFoot();
      return false;
    }
    m_endPoint = m_startPoint = chosen;
    return true;
  }
  OdGeVector3d u = c2 - c1;
  if (u.isZeroLength()) u = m_endPoint - c1;
  if (u.isZeroLength()) u = ucsXDir();
  u.normalize();
  points.append(c1 + u * r1);
  points.append(c1 - u * r1);
  if (!pickNearest(points, chosen, false, m_startPoint)) {
    noPerpendicularFoot();
    return false;
  }
  m_startPoint = chosen;
  points.clear();
  points.append(c2 + u * r2);
  points.append(c2 - u * r2);
  if (!pickNearest(points, chosen, true, m_endPoint)) {
    noPerpendicularFoot();
    return false;
  }
  m_endPoint = chosen;
  return true;
}

bool HxSpecialLineJig::isSameCircle() const {
  std::unique_ptr<OdGeCircArc3d> a(circularGeometry(m_firstObject)), b(circularGeometry(m_secondObject.get()));
  if (!a || !b) return false;
  OdGePlane pa, pb;
  a->getPlane(pa);
  b->getPlane(pb);
  return a->center().isEqualTo(b->center()) && pb.isOn(pa.pointOnPlane()) &&
         std::fabs(a->radius() - b->radius()) < kRadiusTolerance && a->normal().isEqualTo(b->normal());
}

bool HxSpecialLineJig::pickSegment(const std::vector<Segment>& candidates, Segment& result) const {
  std::unique_ptr<OdGeCircArc3d> firstArc, secondArc;
  if (m_kind == kArc) firstArc.reset(circularGeometry(m_firstObject));
  if (m_secondKind == kArc) secondArc.reset(circularGeometry(m_secondObject.get()));
  std::vector<Segment> kept;
  for (const Segment& s : candidates) {
    if (m_kind == kArc && !(firstArc && firstArc->isOn(s.first))) continue;
    if (m_secondKind == kArc && !(secondArc && secondArc->isOn(s.second))) continue;
    kept.push_back(s);
  }
  if (kept.empty()) return false;
  if (kept.size() == 1) {
    result = kept.front();
    return true;
  }
  const OdGeVector3d reference = m_startPoint - m_endPoint;
  std::vector<double> angles;
  for (const Segment& s : kept) angles.push_back((s.first - s.second).angleTo(reference));
  std::vector<size_t> order(kept.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return angles[a] < angles[b]; });
  size_t best = order[0];
  const size_t next = order[1];
  if (angles[next] - angles[best] < 1e-6 &&
      kept[next].second.distanceTo(m_endPoint) <= kept[best].second.distanceTo(m_endPoint))
    best = next;
  result = kept[best];
  return true;
}
