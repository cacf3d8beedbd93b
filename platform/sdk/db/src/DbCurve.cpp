#include "DbCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbClassMacros.h"
#include "DbEllipse.h"
#include "DbImpl.h"
#include "DbLine.h"
#include "DbSpline.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeCurveCurveInt3d.h"
#include "GeEllipArc3d.h"
#include "GeExtents3d.h"
#include "GeInterval.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GeRay3d.h"

ODDB_NO_CONS_DEFINE(OdDbCurve, OdDbEntity)

namespace {
using GeCurvePtr = std::unique_ptr<OdGeCurve3d>;
const OdGeTol kOnTol(1e-7, 1e-7);

GeCurvePtr geOf(const OdDbCurve* c) {
  OdGeCurve3d* p = nullptr;
  if (c->getOdGeCurve(p) != eOk) return nullptr;
  return GeCurvePtr(p);
}

// Derivative of the given order (1 or 2) at a parameter.
OdResult derivAt(const OdDbCurve* c, double param, int order, OdGeVector3d& d) {
  auto g = geOf(c);
  if (!g) return eNotApplicable;
  OdGeVector3d ders[2];
  g->evaluate(param, order, ders);
  d = ders[order - 1];
  return eOk;
}

// The curve without its ends: a line for a segment, the whole circle or
// ellipse for an arc.
GeCurvePtr extended(const OdGeCurve3d& c) {
  switch (c.type()) {
    case OdGe::kLineSeg3d: case OdGe::kRay3d: {
      const auto& l = static_cast<const OdGeLinearEnt3d&>(c);
      return GeCurvePtr(new OdGeLine3d(l.pointOnLine(), l.direction()));
    }
    case OdGe::kCircArc3d: {
      auto* a = static_cast<OdGeCircArc3d*>(c.copy());
      a->setAngles(0.0, Oda2PI);
      return GeCurvePtr(a);
    }
    case OdGe::kEllipArc3d: {
      auto* e = static_cast<OdGeEllipArc3d*>(c.copy());
      e->setAngles(0.0, Oda2PI);
      return GeCurvePtr(e);
    }
    default: return GeCurvePtr(static_cast<OdGeCurve3d*>(c.copy()));
  }
}
}  // namespace

OdDbCurve::OdDbCurve() = default;

bool OdDbCurve::isClosed() const {
  auto g = geOf(this);
  return g && g->isClosed();
}

bool OdDbCurve::isPeriodic() const {
  auto g = geOf(this);
  double period;
  return g && g->isPeriodic(period);
}

OdResult OdDbCurve::getStartParam(double& param) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  OdGeInterval i;
  g->getInterval(i);
  param = i.lowerBound();
  return eOk;
}

OdResult OdDbCurve::getEndParam(double& param) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  OdGeInterval i;
  g->getInterval(i);
  param = i.upperBound();
  return eOk;
}

OdResult OdDbCurve::getStartPoint(OdGePoint3d& point) const {
  double p;
  OdResult r = getStartParam(p);
  return r == eOk ? getPointAtParam(p, point) : r;
}

OdResult OdDbCurve::getEndPoint(OdGePoint3d& point) const {
  double p;
  OdResult r = getEndParam(p);
  return r == eOk ? getPointAtParam(p, point) : r;
}

OdResult OdDbCurve::getPointAtParam(double param, OdGePoint3d& point) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  OdGeInterval i;
  g->getInterval(i);
  if (i.isBoundedBelow() && param < i.lowerBound() - 1e-9) return eInvalidInput;
  if (i.isBoundedAbove() && param > i.upperBound() + 1e-9) return eInvalidInput;
  point = g->evalPoint(param);
  return eOk;
}

OdResult OdDbCurve::getParamAtPoint(const OdGePoint3d& point, double& param) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  double scale = std::max(1.0, point.asVector().length());
  OdGeTol tol(1e-7 * scale, 1e-7);
  if (!g->isOn(point, param, tol)) return eInvalidInput;
  return eOk;
}

OdResult OdDbCurve::getDistAtParam(double param, double& dist) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  double start;
  getStartParam(start);
  dist = g->length(start, param);
  return eOk;
}

OdResult OdDbCurve::getParamAtDist(double dist, double& param) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  double start, end;
  getStartParam(start);
  getEndParam(end);
  if (dist < 0 || dist > g->length(start, end) * (1 + 1e-12) + 1e-12) return eInvalidInput;
  param = g->paramAtLength(start, dist);
  return eOk;
}

OdResult OdDbCurve::getDistAtPoint(const OdGePoint3d& point, double& dist) const {
  double param;
  OdResult r = getParamAtPoint(point, param);
  return r == eOk ? getDistAtParam(param, dist) : r;
}

OdResult OdDbCurve::getPointAtDist(double dist, OdGePoint3d& point) const {
  double param;
  OdResult r = getParamAtDist(dist, param);
  return r == eOk ? getPointAtParam(param, point) : r;
}

OdResult OdDbCurve::getFirstDeriv(double param, OdGeVector3d& d) const { return derivAt(this, param, 1, d); }

OdResult OdDbCurve::getFirstDeriv(const OdGePoint3d& point, OdGeVector3d& d) const {
  double param;
  OdResult r = getParamAtPoint(point, param);
  return r == eOk ? getFirstDeriv(param, d) : r;
}

OdResult OdDbCurve::getSecondDeriv(double param, OdGeVector3d& d) const { return derivAt(this, param, 2, d); }

OdResult OdDbCurve::getSecondDeriv(const OdGePoint3d& point, OdGeVector3d& d) const {
  double param;
  OdResult r = getParamAtPoint(point, param);
  return r == eOk ? getSecondDeriv(param, d) : r;
}

OdResult OdDbCurve::getClosestPointTo(const OdGePoint3d& given, OdGePoint3d& onCurve, bool extend) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  if (extend) g = extended(*g);
  onCurve = g->closestPointTo(given);
  return eOk;
}

OdResult OdDbCurve::getClosestPointTo(const OdGePoint3d& given, const OdGeVector3d& dir, OdGePoint3d& onCurve,
                                      bool extend) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  if (extend) g = extended(*g);
  onCurve = g->projClosestPointTo(given, dir);
  return eOk;
}

OdResult OdDbCurve::getOrthoProjectedCurve(const OdGePlane& plane, OdDbCurvePtr& projected) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  std::unique_ptr<OdGeEntity3d> p(g->orthoProject(plane));
  if (!p || !p->isKindOf(OdGe::kCurve3d)) return eNotApplicable;
  OdGeVector3d n = plane.normal();
  OdResult r = createFromOdGeCurve(static_cast<OdGeCurve3d&>(*p), projected, &n);
  if (r == eOk) projected->setPropertiesFrom(this);
  return r;
}

OdResult OdDbCurve::getProjectedCurve(const OdGePlane& plane, const OdGeVector3d& dir, OdDbCurvePtr& projected) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  std::unique_ptr<OdGeEntity3d> p(g->project(plane, dir));
  if (!p || !p->isKindOf(OdGe::kCurve3d)) return eNotApplicable;
  OdGeVector3d n = plane.normal();
  OdResult r = createFromOdGeCurve(static_cast<OdGeCurve3d&>(*p), projected, &n);
  if (r == eOk) projected->setPropertiesFrom(this);
  return r;
}

OdResult OdDbCurve::getOffsetCurves(double dist, OdRxObjectPtrArray& curves) const {
  OdGePlane plane;
  OdDb::Planarity k;
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  if (getPlane(plane, k) == eOk && k == OdDb::kPlanar) normal = plane.normal();
  return getOffsetCurvesGivenPlaneNormal(normal, dist, curves);
}

OdResult OdDbCurve::getOffsetCurvesGivenPlaneNormal(const OdGeVector3d& normal, double dist,
                                                    OdRxObjectPtrArray& curves) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  OdGeCurve3dPtrArray pieces;
  g->getTrimmedOffset(dist, normal, pieces);
  if (pieces.isEmpty()) return eInvalidInput;
  OdResult res = eOk;
  for (auto* piece : pieces) {
    OdDbCurvePtr c;
    OdGeVector3d n = normal;
    if (res == eOk && createFromOdGeCurve(*piece, c, &n) == eOk) {
      c->setPropertiesFrom(this);
      curves.append(OdRxObjectPtr(c.get()));
    } else {
      res = eNotApplicable;
    }
    delete piece;
  }
  return res;
}

OdResult OdDbCurve::getSpline(OdDbSplinePtr& spline) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  std::unique_ptr<OdGeNurbCurve3d> n(g->toNurbs());
  if (!n) return eNotApplicable;
  OdDbCurvePtr c;
  OdResult r = createFromOdGeCurve(*n, c);
  if (r != eOk) return r;
  spline = OdDbSpline::cast(c.get());
  if (spline.isNull()) return eNotApplicable;
  spline->setPropertiesFrom(this);
  return eOk;
}

OdResult OdDbCurve::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  double start, end;
  getStartParam(start);
  getEndParam(end);
  std::vector<double> params;
  // On a closed curve the start (and the end, the same point) is a split
  // point like any other: the pieces run from it.
  const bool closed = isClosed();
  for (double p : paramsIn) {
    if (closed && (std::fabs(p - start) <= 1e-10 || std::fabs(p - end) <= 1e-10)) params.push_back(start);
    else if (p > start + 1e-10 && p < end - 1e-10) params.push_back(p);
  }
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
               params.end());
  if (params.empty()) return eInvalidInput;
  std::vector<std::pair<double, double>> ranges;
  // A closed circle or ellipse opens at the first split point and runs
  // round to it; other closed curves (splines, heavy polylines) keep their
  // start: their first piece runs from the start to the first split point
  // and their last from the last split point to the end.
  bool wraps = isClosed() && (g->type() == OdGe::kCircArc3d || g->type() == OdGe::kEllipArc3d);
  if (wraps) {
    for (size_t i = 0; i + 1 < params.size(); ++i) ranges.emplace_back(params[i], params[i + 1]);
    ranges.emplace_back(params.back(), params.front() + (end - start));
  } else {
    double from = start;
    for (double p : params) {
      ranges.emplace_back(from, p);
      from = p;
    }
    ranges.emplace_back(from, end);
  }
  for (const auto& r : ranges) {
    OdGeCurve3d* piece = nullptr;
    if (r.second > end + 1e-10) {
      // Wraps over the start of a periodic curve.
      double period = end - start;
      std::unique_ptr<OdGeCurve3d> a(g->subCurve(r.first, end));
      std::unique_ptr<OdGeCurve3d> b(g->subCurve(start, r.second - period));
      if (g->type() == OdGe::kCircArc3d || g->type() == OdGe::kEllipArc3d) {
        piece = static_cast<OdGeCurve3d*>(g->copy());
        if (!piece->setInterval(OdGeInterval(r.first, r.second))) { delete piece; piece = nullptr; }
      }
      if (!piece) return eNotApplicable;
    } else {
      piece = g->subCurve(r.first, r.second);
    }
    if (!piece) return eNotApplicable;
    std::unique_ptr<OdGeCurve3d> hold(piece);
    OdDbCurvePtr c;
    OdGePlane plane;
    OdDb::Planarity k;
    OdGeVector3d n = OdGeVector3d::kZAxis;
    if (getPlane(plane, k) == eOk && k == OdDb::kPlanar) n = plane.normal();
    OdResult res = createFromOdGeCurve(*piece, c, &n);
    if (res != eOk) return res;
    c->setPropertiesFrom(this);
    segments.append(OdRxObjectPtr(c.get()));
  }
  return eOk;
}

OdResult OdDbCurve::getSplitCurves(const OdGePoint3dArray& points, OdRxObjectPtrArray& segments) const {
  OdGeDoubleArray params;
  for (const auto& p : points) {
    OdGePoint3d on;
    getClosestPointTo(p, on);
    double param;
    if (getParamAtPoint(on, param) == eOk) params.append(param);
  }
  return getSplitCurves(params, segments);
}

OdResult OdDbCurve::extend(double) { return eNotApplicable; }

OdResult OdDbCurve::extend(bool extendStart, const OdGePoint3d& toPoint) {
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  auto ext = extended(*g);
  double param;
  if (!ext->isOn(toPoint, param, kOnTol)) return eInvalidInput;
  double start, end;
  getStartParam(start);
  getEndParam(end);
  if (g->type() == OdGe::kCircArc3d || g->type() == OdGe::kEllipArc3d) {
    // Angles of the full curve: bring the parameter next to the end moved.
    double period = Oda2PI;
    if (extendStart) { while (param > start) param -= period; while (param < end - period) param += period; }
    else { while (param < end) param += period; while (param > start + period) param -= period; }
  }
  if (extendStart ? param > start : param < end) return eInvalidInput;
  return extend(param);
}

OdResult OdDbCurve::getArea(double& area) const {
  area = 0.0;
  auto g = geOf(this);
  if (!g) return eNotApplicable;
  double start, end;
  getStartParam(start);
  getEndParam(end);
  OdGePoint3dArray pts;
  OdGeDoubleArray params;
  g->getSamplePoints(start, end, 1e-6, pts, params);
  OdGePlane plane;
  OdDb::Planarity k;
  OdGeVector3d n = OdGeVector3d::kZAxis;
  if (getPlane(plane, k) == eOk && k == OdDb::kPlanar) n = plane.normal();
  OdGeVector3d sum;
  for (unsigned i = 0; i < pts.size(); ++i) {
    const OdGePoint3d& a = pts[i];
    const OdGePoint3d& b = pts[(i + 1) % pts.size()];
    sum += a.asVector().crossProduct(b.asVector());
  }
  area = std::fabs(sum.dotProduct(n)) * 0.5;
  return eOk;
}

OdResult OdDbCurve::reverseCurve() { return eNotApplicable; }

OdResult OdDbCurve::getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol&) const {
  pGeCurve = nullptr;
  return eNotApplicable;
}

OdResult OdDbCurve::setFromOdGeCurve(const OdGeCurve3d&, OdGeVector3d*, const OdGeTol&) { return eNotApplicable; }

// Lines and arcs of one plane as a light-weight polyline; null otherwise.
OdDbCurvePtr oddbPolylineFromComposite(const OdGeCompositeCurve3d& chain, const OdGeVector3d* normal);
OdDbCurvePtr oddbPolylineFromPolyline(const OdGeCurve3d& polyline, OdGeVector3d* normal, const OdGeTol& tol);

OdResult OdDbCurve::createFromOdGeCurve(const OdGeCurve3d& geCurve, OdDbCurvePtr& pDbCurve, OdGeVector3d* normal,
                                        const OdGeTol& tol) {
  pDbCurve = nullptr;
  switch (geCurve.type()) {
    case OdGe::kLineSeg3d: pDbCurve = OdDbLine::createObject(); break;
    case OdGe::kCircArc3d: {
      const auto& a = static_cast<const OdGeCircArc3d&>(geCurve);
      if (std::fabs(a.endAng() - a.startAng() - Oda2PI) < 1e-10) pDbCurve = OdDbCircle::createObject();
      else pDbCurve = OdDbArc::createObject();
      break;
    }
    case OdGe::kEllipArc3d: pDbCurve = OdDbEllipse::createObject(); break;
    case OdGe::kNurbCurve3d: pDbCurve = OdDbSpline::createObject(); break;
    case OdGe::kCompositeCrv3d:
    case OdGe::kPolyline3d:
      pDbCurve = geCurve.type() == OdGe::kPolyline3d
                     ? oddbPolylineFromPolyline(geCurve, normal, tol)
                     : oddbPolylineFromComposite(static_cast<const OdGeCompositeCurve3d&>(geCurve), normal);
      if (!pDbCurve.isNull()) return eOk;
      [[fallthrough]];
    default: {
      std::unique_ptr<OdGeNurbCurve3d> n(geCurve.toNurbs());
      if (!n) return eNotApplicable;
      pDbCurve = OdDbSpline::createObject();
      OdResult r = pDbCurve->setFromOdGeCurve(*n, normal, tol);
      if (r != eOk) pDbCurve = nullptr;
      return r;
    }
  }
  OdResult r = pDbCurve->setFromOdGeCurve(geCurve, normal, tol);
  if (r != eOk) pDbCurve = nullptr;
  return r;
}

OdResult OdDbCurve::getGeomExtents(OdGeExtents3d& extents) const {
  auto g = geOf(this);
  if (!g) return eInvalidExtents;
  OdGeInterval i;
  g->getInterval(i);
  if (!i.isBounded()) return eInvalidExtents;
  extents = OdGeExtents3d();
  g->getGeomExtents(extents);
  return extents.isValidExtents() ? eOk : eInvalidExtents;
}

OdResult OdDbCurve::intersectWith(const OdDbEntity* pEntity, OdDb::Intersect intType, OdGePoint3dArray& points,
                                  OdInt32, OdInt32) const {
  const OdDbCurve* other = OdDbCurve::cast(pEntity).get();
  if (!other) return pEntity ? pEntity->intersectWith(this, intType == OdDb::kExtendThis ? OdDb::kExtendArg
                                                                  : intType == OdDb::kExtendArg ? OdDb::kExtendThis
                                                                                                : intType,
                                                      points)
                             : eInvalidInput;
  auto a = geOf(this);
  auto b = geOf(other);
  if (!a || !b) return eNotApplicable;
  if (intType == OdDb::kExtendThis || intType == OdDb::kExtendBoth) a = extended(*a);
  if (intType == OdDb::kExtendArg || intType == OdDb::kExtendBoth) b = extended(*b);
  OdGeCurveCurveInt3d cci(*a, *b, OdGeVector3d::kIdentity, OdGeTol(1e-9, 1e-9));
  for (int i = 0; i < cci.numIntPoints(); ++i) points.append(cci.intPoint(i));
  return eOk;
}

OdResult OdDbCurve::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const {
  auto g = geOf(this);
  if (!g) return OdDbEntity::getPlane(plane, planarity);
  OdGeLine3d line;
  if (g->isLinear(line)) {
    planarity = OdDb::kLinear;
    OdGePoint3d p = line.pointOnLine();
    OdGeVector3d d = line.direction();
    plane = OdGePlane(p, d.perpVector());
    return eOk;
  }
  if (g->isPlanar(plane)) {
    planarity = OdDb::kPlanar;
    return eOk;
  }
  planarity = OdDb::kNonPlanar;
  return eOk;
}
