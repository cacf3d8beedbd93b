// LENGTHEN: the change of one curve at the end nearest the pick, and the
// drag of an end.
#include <cmath>
#include <memory>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbHelix.h"
#include "DbLeader.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbPolyline.h"
#include "DbRay.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "DbXline.h"
#include "FilletPolylineSegments.h"
#include "GeCircArc2d.h"
#include "GeMatrix3d.h"
#include "GePlane.h"
#include "LengthenCmd.h"
#include "OdError.h"
#include "ResText.h"
#include "hxed.h"
#include "lmutadsCurve.h"
#include "lmutadsView.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

void say(int id, const wchar_t* text) { hxutPrintf(L"%s", ResText(id, text).load()); }
void sayInvalidLength() { say(25863, L"\n长度无效。"); }

double curveLength(const OdDbCurve* c, bool& ok) {
  double l = 0;
  ok = lmutads::getCurveLength(c, l) == eOk;
  return l;
}

// The end of a curve: its point and parameter.
bool endOf(const OdDbCurve* c, bool atStart, OdGePoint3d& p, double& param) {
  if ((atStart ? c->getStartParam(param) : c->getEndParam(param)) != eOk) return false;
  return c->getPointAtParam(param, p) == eOk;
}

// Copies the geometry of a piece into the curve; false when the classes
// differ or the copy fails.
bool copyInto(OdDbCurve* curve, const OdRxObject* piece) {
  try {
    OdGeVector3d axis;
    OdDbHelix* helix = OdDbHelix::cast(curve).get();
    if (helix) axis = helix->axisVector();
    curve->copyFrom(piece);
    if (helix) helix->setAxisVector(axis);
    return true;
  } catch (const OdError&) {
    return false;
  }
}

// Lengthens a 2D polyline that is not fitted: through a light-weight copy,
// whose new end vertex (point and bulge) the polyline takes.
int lengthen2dPolyline(OdDb2dPolyline* pl, bool atStart, double d) {
  OdDbPolylinePtr temp = OdDbPolyline::createObject();
  temp->setNormal(pl->normal());
  temp->setElevation(pl->elevation());
  OdDbObjectIdArray vertexIds;
  for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step()) {
    OdSmartPtr<OdDb2dVertex> v = OdDb2dVertex::cast(it->entity().get());
    if (v.isNull()) continue;
    vertexIds.push_back(it->objectId());
    temp->addVertexAt(temp->numVerts(), OdGePoint2d(v->position().x, v->position().y), v->bulge(), v->startWidth(),
                      v->endWidth());
  }
  if (vertexIds.size() < 2) return RTERROR;
  int r = lengthenLwPolyline(temp.get(), atStart, d);
  if (r != RTNORM) return r;
  const unsigned n = temp->numVerts();
  const unsigned first = atStart ? 0 : n - 1;
  OdGePoint2d p;
  temp->getPointAt(first, p);
  OdDbObjectId endId = atStart ? vertexIds[0] : vertexIds[vertexIds.size() - 1];
  OdSmartPtr<OdDb2dVertex> v = OdDb2dVertex::cast(endId.openObject(OdDb::kForWrite).get());
  if (v.isNull()) return RTERROR;
  v->setPosition(OdGePoint3d(p.x, p.y, pl->elevation()));
  if (atStart) {
    v->setBulge(temp->getBulgeAt(0));
  } else {
    OdDbObjectId before = vertexIds[vertexIds.size() - 2];
    OdSmartPtr<OdDb2dVertex> b = OdDb2dVertex::cast(before.openObject(OdDb::kForWrite).get());
    if (!b.isNull()) b->setBulge(temp->getBulgeAt(n - 2));
  }
  return RTNORM;
}

int lengthen3dPolyline(OdDb3dPolyline* pl, const OdDbCurve* curve, bool atStart, double d) {
  OdGePoint3d target;
  int r = extendEndAlongTangent(curve, atStart, d, target);
  if (r != RTNORM) return r;
  OdDbObjectId endId;
  for (OdDbObjectIteratorPtr it = pl->vertexIterator(); !it->done(); it->step()) {
    endId = it->objectId();
    if (atStart) break;
  }
  OdSmartPtr<OdDb3dPolylineVertex> v = OdDb3dPolylineVertex::cast(endId.openObject(OdDb::kForWrite).get());
  if (v.isNull()) return RTERROR;
  v->setPosition(target);
  return RTNORM;
}

// Arcs and elliptical arcs: the full curve must stay longer than the new
// length.
int lengthenAlongConic(OdDbCurve* curve, bool atStart, double L, double d) {
  double full = 0;
  bool isArc = curve->isKindOf(OdDbArc::desc());
  if (const OdDbArc* arc = OdDbArc::cast(curve).get()) {
    full = kTwoPi * arc->radius();
  } else {
    const OdDbEllipse* e = OdDbEllipse::cast(curve).get();
    OdDbEllipsePtr whole = OdDbEllipse::createObject();
    if (whole->set(e->center(), e->normal(), e->majorAxis(), e->radiusRatio(), 0.0, kTwoPi) != eOk) return RTERROR;
    bool ok = false;
    full = curveLength(whole.get(), ok);
    if (!ok) return RTERROR;
  }
  if (!(full > L + d)) {
    if (isArc) sayInvalidLength();
    return RTREJ;
  }
  double s = 0, e = 0;
  if (curve->getStartParam(s) != eOk || curve->getEndParam(e) != eOk) return RTERROR;
  double param = 0;
  if (atStart) {
    // Before the start: the distance runs back from the start parameter.
    const double r = isArc ? OdDbArc::cast(curve)->radius() : 0;
    param = isArc ? s - d / r : 0;
    if (!isArc) {
      // An elliptical arc: find the parameter at that arc length before
      // the start on the reversed curve.
      double tmp = 0;
      OdDbEllipsePtr whole = OdDbEllipse::createObject();
      const OdDbEllipse* el = OdDbEllipse::cast(curve).get();
      whole->set(el->center(), el->normal(), el->majorAxis(), el->radiusRatio(), 0.0, kTwoPi);
      double distStart = 0;
      whole->getDistAtParam(s, distStart);
      double want = distStart - d;
      if (want < 0) want += full;
      if (whole->getParamAtDist(want, tmp) != eOk) return RTERROR;
      param = tmp > s ? tmp - kTwoPi : tmp;
    }
  } else {
    if (isArc) {
      param = e + d / OdDbArc::cast(curve)->radius();
    } else {
      const OdDbEllipse* el = OdDbEllipse::cast(curve).get();
      OdDbEllipsePtr whole = OdDbEllipse::createObject();
      whole->set(el->center(), el->normal(), el->majorAxis(), el->radiusRatio(), 0.0, kTwoPi);
      double distEnd = 0;
      whole->getDistAtParam(std::fmod(e, kTwoPi), distEnd);
      double want = std::fmod(distEnd + d, full);
      double tmp = 0;
      if (whole->getParamAtDist(want, tmp) != eOk) return RTERROR;
      param = tmp < std::fmod(e, kTwoPi) ? tmp + kTwoPi : tmp;
      param += e - std::fmod(e, kTwoPi);
    }
  }
  OdResult r = curve->extend(param);
  if (r != eOk) {
    if (r == OdResult(3) && isArc) sayInvalidLength();
    return RTERROR;
  }
  return RTNORM;
}

}  // namespace

double reduceAngle(double x) {
  double r = x - std::trunc(x / kTwoPi) * kTwoPi;
  return r < 0 ? r + kTwoPi : r;
}

bool includedAngle(const OdDbObject* object, double& angle) {
  double s = 0, e = 0;
  if (const OdDbArc* arc = OdDbArc::cast(object).get()) {
    s = arc->startAngle();
    e = arc->endAngle();
  } else if (const OdDbEllipse* el = OdDbEllipse::cast(object).get()) {
    s = el->startAngle();
    e = el->endAngle();
  } else {
    return false;
  }
  double a = e - s;
  if (s > e) a += kTwoPi;
  angle = reduceAngle(a);
  return true;
}

bool canLengthen(const OdDbObject* object, int kind) {
  const OdDbCurve* c = OdDbCurve::cast(object).get();
  if (!c || c->isClosed() || c->isKindOf(OdDbLeader::desc()) || c->isKindOf(OdDbRay::desc()) ||
      c->isKindOf(OdDbXline::desc())) {
    say(25858, L"\n无法拉长此对象。");
    return false;
  }
  const bool conic = c->isKindOf(OdDbArc::desc()) || c->isKindOf(OdDbEllipse::desc());
  if (kind == 1 && !conic) {
    say(25859, L"\n无法以角度方式拉长此对象。");
    return false;
  }
  if (kind == 2 && !conic && !c->isKindOf(OdDbLine::desc())) {
    say(25860, L"\n无法以动态点方式拉长此对象。");
    return false;
  }
  return true;
}

int pickIsAtStart(const OdDbCurve* curve, const OdGePoint3d& point, bool& atStart) {
  double param = 0;
  if (!curve->isKindOf(OdDbPolyline::desc()) && curve->getParamAtPoint(point, param) == eOk) {
    bool ok = false;
    double length = curveLength(curve, ok);
    double s = 0, ds = 0, dp = 0;
    if (!ok || curve->getStartParam(s) != eOk || curve->getDistAtParam(s, ds) != eOk ||
        curve->getDistAtParam(param, dp) != eOk)
      return RTERROR;
    atStart = length / 2.0 > dp - ds;
    return RTNORM;
  }
  OdGePoint3d a, b;
  if (curve->getStartPoint(a) != eOk || curve->getEndPoint(b) != eOk) return RTERROR;
  atStart = point.distanceTo(b) >= point.distanceTo(a);
  return RTNORM;
}

int extendEndAlongTangent(const OdDbCurve* curve, bool atStart, double distance, OdGePoint3d& point) {
  OdGePoint3d end;
  double param = 0;
  if (!endOf(curve, atStart, end, param)) return RTERROR;
  OdGeVector3d d;
  if (curve->getFirstDeriv(param, d) != eOk || d.isZeroLength()) return RTERROR;
  d.normalize();
  point = atStart ? end - d * distance : end + d * distance;
  return RTNORM;
}

int lengthenLwPolyline(OdDbPolyline* pl, bool atStart, double d) {
  const unsigned n = pl->numVerts();
  if (n < 2) return RTERROR;
  const unsigned seg = atStart ? 0 : n - 2;
  OdGeMatrix3d ecs;
  pl->getEcs(ecs);
  if (pl->segType(seg) != OdDbPolyline::kArc) {
    // Along the straight end segment: its end vertex moves.
    OdGePoint3d target;
    if (extendEndAlongTangent(pl, atStart, d, target) != RTNORM) return RTERROR;
    OdGePoint3d local = ecs.inverse() * target;
    return pl->setPointAt(atStart ? 0 : n - 1, OdGePoint2d(local.x, local.y)) == eOk ? RTNORM : RTERROR;
  }
  OdGeCircArc2d arc;
  if (pl->getArcSegAt(seg, arc) != eOk || arc.radius() <= 0) return RTERROR;
  // The end turns on about the centre, the way the segment turns at the
  // end and back against it at the start.
  const double sense = pl->getBulgeAt(seg) < 0 ? -1.0 : 1.0;
  const double turn = (atStart ? -sense : sense) * d / arc.radius();
  OdGePoint2d end;
  pl->getPointAt(atStart ? seg : seg + 1, end);
  const OdGePoint2d c = arc.center();
  const double x = end.x - c.x, y = end.y - c.y;
  const OdGePoint2d moved(c.x + x * std::cos(turn) - y * std::sin(turn), c.y + x * std::sin(turn) + y * std::cos(turn));
  OdGePoint3d target = ecs * OdGePoint3d(moved.x, moved.y, pl->elevation());
  int segment = int(seg);
  return trimLwPolylineSegmentToPoint(pl, atStart, segment, target, nullptr, 0.0) == 0 ? RTNORM : RTERROR;
}

// ---------------------------------------------------------------------------
// The change operations.

int CHxLengthenCmd::lengthenByDelta(OdDbCurve* curve, const OdGePoint3d& point, double* value) {
  const double d = value ? *value : 0.0;
  if (std::fabs(d) < 1e-6) return RTNONE;
  bool ok = false;
  const double L = curveLength(curve, ok);
  if (!ok) return RTERROR;
  bool atStart = false;
  if (pickIsAtStart(curve, point, atStart) != RTNORM) return RTERROR;
  if (d < 0) {
    const double cut = -d;
    if (cut > L || std::fabs(cut - L) < 1e-6) {
      sayInvalidLength();
      return RTNONE;
    }
    double s = 0, ds = 0;
    curve->getStartParam(s);
    curve->getDistAtParam(s, ds);
    double param = 0;
    if (curve->getParamAtDist(ds + (atStart ? cut : L - cut), param) != eOk) return RTERROR;
    OdGeDoubleArray params;
    params.append(param);
    OdRxObjectPtrArray pieces;
    if (curve->getSplitCurves(params, pieces) != eOk) return RTERROR;
    if (pieces.size() < 2) return RTNORM;
    const OdRxObject* keep = (atStart ? pieces[1] : pieces[0]).get();
    return copyInto(curve, keep) ? RTNORM : RTERROR;
  }
  if (OdDbLine* line = OdDbLine::cast(curve).get()) {
    OdGeVector3d dir = line->endPoint() - line->startPoint();
    if (dir.isZeroLength()) return RTERROR;
    dir.normalize();
    if (atStart) line->setStartPoint(line->startPoint() - dir * d);
    else line->setEndPoint(line->endPoint() + dir * d);
    return RTNORM;
  }
  if (curve->isKindOf(OdDbSpline::desc())) {
    say(25858, L"\n无法拉长此对象。");
    return RTNORM;
  }
  if (OdDbPolyline* pl = OdDbPolyline::cast(curve).get()) return lengthenLwPolyline(pl, atStart, d);
  if (OdDb2dPolyline* pl = OdDb2dPolyline::cast(curve).get()) {
    if (pl->polyType() == OdDb::k2dQuadSplinePoly || pl->polyType() == OdDb::k2dCubicSplinePoly) {
      // Fitted polylines would be refitted through a new vertex; not done
      // yet: they are left as they are.
      say(25858, L"\n无法拉长此对象。");
      return RTNORM;
    }
    return lengthen2dPolyline(pl, atStart, d);
  }
  if (OdDb3dPolyline* pl = OdDb3dPolyline::cast(curve).get()) {
    if (pl->polyType() != OdDb::k3dSimplePoly) {
      say(25858, L"\n无法拉长此对象。");
      return RTNORM;
    }
    return lengthen3dPolyline(pl, curve, atStart, d);
  }
  if (curve->isKindOf(OdDbArc::desc()) || curve->isKindOf(OdDbEllipse::desc()))
    return lengthenAlongConic(curve, atStart, L, d);
  return RTREJ;
}

int CHxLengthenCmd::lengthenByAngle(OdDbCurve* curve, const OdGePoint3d& point, double* value) {
  const double a = value ? *value : 0.0;
  bool atStart = false;
  if (pickIsAtStart(curve, point, atStart) != RTNORM) return RTERROR;
  double s = 0;
  if (OdDbEllipse* el = OdDbEllipse::cast(curve).get()) {
    s = reduceAngle(el->endAngle() - el->startAngle());
    if ((a < 0 && std::fabs(a) >= s) || (a > 0 && a + s >= kTwoPi)) return RTNONE;
    OdResult r = atStart ? el->setStartAngle(reduceAngle(el->startAngle() - a))
                         : el->setEndAngle(reduceAngle(el->endAngle() + a));
    return r == eOk ? RTNORM : RTERROR;
  }
  if (OdDbArc* arc = OdDbArc::cast(curve).get()) {
    s = reduceAngle(arc->endAngle() - arc->startAngle());
    if ((a < 0 && std::fabs(a) >= s) || (a > 0 && a + s >= kTwoPi) || std::fabs(std::fabs(a) - s) < 1e-6) {
      if (messageMode == 1) say(25864, L"\n角度无效。");
      else if (messageMode == 0) sayInvalidLength();
      return RTNONE;
    }
    if (atStart) arc->setStartAngle(reduceAngle(arc->startAngle() - a));
    else arc->setEndAngle(reduceAngle(arc->endAngle() + a));
    return RTNORM;
  }
  return RTNORM;
}

int CHxLengthenCmd::lengthenByPercent(OdDbCurve* curve, const OdGePoint3d& point, double* value) {
  const double p = value ? *value : 100.0;
  if (curve->isKindOf(OdDbArc::desc()) || curve->isKindOf(OdDbEllipse::desc())) {
    double angle = 0;
    if (!includedAngle(curve, angle)) return RTERROR;
    double inc = (p / 100.0 - 1.0) * angle;
    messageMode = 0;
    return lengthenByAngle(curve, point, &inc);
  }
  bool ok = false;
  double L = curveLength(curve, ok);
  if (!ok) return RTERROR;
  double inc = (p / 100.0 - 1.0) * L;
  return lengthenByDelta(curve, point, &inc);
}

int CHxLengthenCmd::lengthenToTotal(OdDbCurve* curve, const OdGePoint3d& point, double* value) {
  bool ok = false;
  double L = curveLength(curve, ok);
  if (!ok) return RTERROR;
  double inc = (value ? *value : L) - L;
  return lengthenByDelta(curve, point, &inc);
}

int CHxLengthenCmd::lengthenToTotalAngle(OdDbCurve* curve, const OdGePoint3d& point, double* value) {
  double angle = 0;
  if (!includedAngle(curve, angle)) return RTERROR;
  double inc = (value ? *value : angle) - angle;
  return lengthenByAngle(curve, point, &inc);
}

int CHxLengthenCmd::lengthenDynamically(OdDbCurve* curve, const OdGePoint3d& point, double*) {
  CHxLengthenJig jig;
  int r = jig.setUp(curve, point);
  if (r != RTNORM) return r;
  OdDbObjectId id = curve->objectId();
  curve->setVisibility(OdDb::kInvisible);
  // The caller holds the curve open; the drag shows the preview instead.
  jig.setDispPrompt(ResText(25869, L"\n指定新端点: ").load());
  HxEdJig::DragStatus status = jig.drag();
  curve->setVisibility(OdDb::kVisible);
  (void)id;
  OdGePoint3d a, b;
  jig.previewCurve->getStartPoint(a);
  jig.previewCurve->getEndPoint(b);
  if (a.isEqualTo(b)) {
    sayInvalidLength();
    return RTERROR;
  }
  if (status == HxEdJig::kNormal) return copyInto(curve, jig.previewCurve) ? RTNORM : RTERROR;
  if (status == HxEdJig::kCancel) return RTCAN;
  return RTNORM;
}

// ---------------------------------------------------------------------------
// The drag.

CHxLengthenJig::~CHxLengthenJig() {
  if (previewCurve) previewCurve->release();
  if (referenceCurve) referenceCurve->release();
}

int CHxLengthenJig::setUp(OdDbCurve* curve, const OdGePoint3d& pointOnCurve) {
  int r = pickIsAtStart(curve, pointOnCurve, atStart);
  if (r != RTNORM) return r;
  double param = 0;
  if (!endOf(curve, atStart, endPoint, param)) return RTERROR;
  lastPoint = endPoint;
  lmutads::getCurViewDirection(viewDirection);
  OdRxObjectPtr a = curve->clone(), b = curve->clone();
  previewCurve = OdDbCurve::cast(a.get()).get();
  referenceCurve = OdDbCurve::cast(b.get()).get();
  if (!previewCurve || !referenceCurve) {
    previewCurve = referenceCurve = nullptr;
    return RTERROR;
  }
  previewCurve->addRef();
  referenceCurve->addRef();
  return RTNORM;
}

HxEdJig::DragStatus CHxLengthenJig::sampler() {
  setUserInputControls(138);
  OdGePoint3d p;
  DragStatus s = acquirePoint(p, endPoint);
  if (s != kNormal) return s;
  if (p.distanceTo(lastPoint) < 0.01) return kNoChange;
  lastPoint = p;
  return kNormal;
}

namespace {
// Where the line through a point along the view direction meets a plane.
bool onPlane(const OdGePoint3d& p, const OdGeVector3d& dir, const OdGePoint3d& origin, const OdGeVector3d& normal,
             OdGePoint3d& out) {
  const double dn = dir.dotProduct(normal);
  if (std::fabs(dn) < 1e-12) {
    out = p - normal * (p - origin).dotProduct(normal);
    return true;
  }
  out = p + dir * ((origin - p).dotProduct(normal) / dn);
  return true;
}
}  // namespace

bool CHxLengthenJig::update() {
  if (OdDbLine* line = OdDbLine::cast(previewCurve).get()) {
    OdGePoint3d q;
    if (referenceCurve->getClosestPointTo(lastPoint, viewDirection, q, true) != eOk) return true;
    if (atStart) line->setStartPoint(q);
    else line->setEndPoint(q);
  } else if (OdDbEllipse* el = OdDbEllipse::cast(previewCurve).get()) {
    OdGePoint3d c, q;
    OdGeVector3d n, major;
    double ratio = 0, s = 0, e = 0;
    el->get(c, n, major, ratio, s, e);
    onPlane(lastPoint, viewDirection, c, n, q);
    double a = major.angleTo(q - c, n);
    if (atStart) el->setStartAngle(a);
    else el->setEndAngle(a);
  } else if (OdDbArc* arc = OdDbArc::cast(previewCurve).get()) {
    OdGePoint3d q;
    onPlane(lastPoint, viewDirection, arc->center(), arc->normal(), q);
    OdGeVector3d v = q - arc->center();
    OdGeMatrix3d toEcs = OdGeMatrix3d::worldToPlane(arc->normal());
    v.transformBy(toEcs);
    double a = std::atan2(v.y, v.x);
    if (atStart) arc->setStartAngle(a);
    else arc->setEndAngle(a);
  }
  return true;
}

OdDbEntity* CHxLengthenJig::entity() const { return previewCurve; }
