#include "hxxge.h"

#include <cmath>
#include <vector>

#include "CMatrix.h"
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbCurve.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "GeCircArc3d.h"
#include "GeInterval.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GePlane.h"
#include "HxedPolyLine.h"
#include "resbuf.h"

int hxxgeBulge(double& bulge, OdDbArc*& arc) {
  if (!arc) return RTERROR;
  OdGePoint3d S, E;
  arc->getStartPoint(S);
  arc->getEndPoint(E);
  OdGePoint3d C = arc->center();
  OdGeVector3d N = arc->normal();
  double r = arc->radius();
  if (r == 0.0) return RTERROR;
  double chord = S.distanceTo(E);
  double h = chord / 2.0;
  if (h == 0.0) return RTERROR;
  OdGeVector3d d = (E - S).normal();
  OdGePoint3d Q = C + d * (chord / 4.0);
  OdGePoint3d K;
  arc->getClosestPointTo(Q, K, false);
  OdGePoint3d M = S + d * h;
  double s = M.distanceTo(C);
  double height = K.isEqualTo(E) ? r - s : r + s;
  double value = height / h;
  OdGeVector3d a = OdGePoint3d::kOrigin - S, b = E - OdGePoint3d::kOrigin;
  OdGeVector3d cross = a.crossProduct(b);
  bool same = !cross.isZeroLength() && cross.normal().isEqualTo(N);
  bulge = same ? value : -value;
  return RTNORM;
}

bool hxxgeIsOnSamePlane(const OdGePoint3d& planePoint, const OdGeVector3d& normal, const OdGePoint3d& p1,
                        const OdGePoint3d& p2) {
  if (p1.isEqualTo(p2) || normal.isZeroLength()) return false;
  OdGePlane plane(planePoint, normal);
  OdGeLine3d line(p1, p2);
  return line.isOn(plane);
}

int hxxgeGetCloseSplineFirstDer(const OdGePoint3dArray& points, OdGeVector3d& derivative) {
  if (points.size() < 4) return RTERROR;
  OdGePoint3dArray K;
  OdArray<double> u;
  K.append(points[0]);
  u.append(0.0);
  double total = 0.0;
  for (unsigned i = 1; i < points.size(); ++i) {
    double d = points[i].distanceTo(points[i - 1]);
    if (d > 1e-9) {
      K.append(points[i]);
      total += d;
      u.append(total);
    }
  }
  if (K.size() < 4) return RTERROR;
  int m = int(K.size()) - 1;
  auto k = [&](int i) { return K[unsigned(((i % m) + m) % m)]; };
  CMatrix A(m, m);
  std::vector<OdGeVector3d> rhs(static_cast<size_t>(m));
  for (int j = 0; j < m; ++j) {
    double h0 = u[unsigned(j + 1)] - u[unsigned(j)];
    double h1 = j + 2 <= m ? u[unsigned(j + 2)] - u[unsigned(j + 1)] : u[1];
    A.set(j, j, A.get(j, j) + 4.0 / h0);
    A.set(j, (j + 1) % m, A.get(j, (j + 1) % m) + 5.0 / h0 + 2.0 / h1);
    A.set(j, (j + 2) % m, A.get(j, (j + 2) % m) + 1.0 / h1);
    rhs[size_t(j)] = (k(j + 1) - k(j)) * (9.0 / (h0 * h0)) + (k(j + 2) - k(j + 1)) * (3.0 / (h1 * h1));
  }
  A.luDecompose();
  if (!A.invert()) return RTERROR;
  OdGeVector3d x0(0, 0, 0);
  for (int c = 0; c < m; ++c) x0 += rhs[size_t(c)] * A.get(0, c);
  derivative = x0;
  return RTNORM;
}

// ---- parameters of points --------------------------------------------------

namespace {

void appendUnique(OdArray<double>& params, double t) {
  for (double v : params)
    if (v == t) return;
  params.append(t);
}

OdGeTol raised(const OdGePoint3d& p, double base) {
  double t = p.distanceTo(OdGePoint3d::kOrigin) * 1e-16;
  if (t < base) t = base;
  return OdGeTol(t, t);
}

OdResult generalRule(const OdDbCurve* c, const OdGePoint3dArray& points, OdArray<double>& params) {
  for (const OdGePoint3d& p : points) {
    double t = 0.0;
    if (c->getParamAtPoint(p, t) == eOk) params.append(t);
  }
  return eOk;
}

OdResult lightweightRule(const OdDbPolyline* pl, const OdGePoint3dArray& points, OdArray<double>& params) {
  const OdGeTol base(1e-8, 1e-8);
  for (unsigned i = 0; i < pl->numVerts(); ++i) {
    switch (pl->segType(i)) {
      case OdDbPolyline::kLine: {
        OdGeLineSeg3d seg;
        OdResult r = pl->getLineSegAt(i, seg);
        if (r != eOk) return r;
        for (const OdGePoint3d& p : points)
          if (seg.isOn(p, raised(p, 1e-8))) appendUnique(params, seg.paramOf(p, base) + i);
        break;
      }
      case OdDbPolyline::kArc: {
        OdGeCircArc3d arc;
        OdResult r = pl->getArcSegAt(i, arc);
        if (r != eOk) return r;
        OdGeInterval iv(1e-12);
        arc.getInterval(iv);
        double lo = iv.lowerBound(), hi = iv.upperBound();
        for (const OdGePoint3d& p : points) {
          if (!arc.isOn(p, raised(p, 1e-8)) || hi - lo == 0.0) continue;
          appendUnique(params, (arc.paramOf(p, base) - lo) / (hi - lo) + i);
        }
        break;
      }
      case OdDbPolyline::kCoincident:
        if (!params.isEmpty() && std::fabs(params.last() - double(i)) < 1e-6) params.removeLast();
        break;
      default:
        break;
    }
  }
  return eOk;
}

OdResult threeDRule(const OdDb3dPolyline* pl, const OdGePoint3dArray& points, OdArray<double>& params) {
  std::vector<OdDbEntity*> subs = pl->subEntities();
  if (subs.empty()) return eInvalidInput;
  auto position = [](OdDbEntity* e) { return static_cast<OdDb3dPolylineVertex*>(e)->position(); };
  const OdGeTol tol(1e-6, 1e-6);
  OdGePoint3d start = position(subs[0]), prev = start;
  auto segment = [&](const OdGePoint3d& a, const OdGePoint3d& b, int k) {
    OdGeLineSeg3d seg(a, b);
    for (const OdGePoint3d& p : points)
      if (seg.isOn(p, tol)) appendUnique(params, seg.paramOf(p, tol) + k);
  };
  int k = 0;
  for (size_t i = 1; i < subs.size(); ++i, ++k) {
    OdGePoint3d p = position(subs[i]);
    if (!p.isEqualTo(prev, tol)) {
      segment(prev, p, k);
      prev = p;
    }
  }
  if (pl->isClosed()) segment(prev, start, int(subs.size()) - 1);
  return eOk;
}

}  // namespace

OdResult getParamsAtPoints(const OdDbEntity* entity, const OdGePoint3dArray& points, OdArray<double>& params) {
  const OdDbCurve* c = entity ? OdDbCurve::cast(entity).get() : nullptr;
  if (!c) return eInvalidInput;
  if (const OdDbPolyline* lw = OdDbPolyline::cast(c).get()) return lightweightRule(lw, points, params);
  if (const OdDb2dPolyline* p2 = OdDb2dPolyline::cast(c).get()) {
    if (p2->polyType() == OdDb::k2dQuadSplinePoly || p2->polyType() == OdDb::k2dCubicSplinePoly)
      return generalRule(c, points, params);
    OdDbPolylinePtr copy = OdDbPolyline::createObject();
    OdDbEntity* raw = const_cast<OdDb2dPolyline*>(p2);
    OdResult r = copy->convertFrom(raw, false);
    if (r != eOk) return r;
    return lightweightRule(copy.get(), points, params);
  }
  if (const OdDb3dPolyline* p3 = OdDb3dPolyline::cast(c).get()) {
    if (p3->polyType() != OdDb::k3dSimplePoly) return generalRule(c, points, params);
    return threeDRule(p3, points, params);
  }
  return generalRule(c, points, params);
}

namespace {
OdResult paramsOfIntersections(const OdDbEntity* entity, const OdGePoint3dArray& pts, OdArray<double>& params) {
  if (pts.isEmpty()) return eOk;
  const OdDbCurve* c = OdDbCurve::cast(entity).get();
  if (!c) return eOk;
  if (c->isKindOf(OdDbPolyline::desc()) || c->isKindOf(OdDb2dPolyline::desc()) ||
      c->isKindOf(OdDb3dPolyline::desc()))
    return getParamsAtPoints(entity, pts, params);
  // A point whose parameter cannot be found is left out: it has none.
  for (const OdGePoint3d& p : pts) {
    double t = 0.0;
    if (c->getParamAtPoint(p, t) == eOk) params.append(t);
  }
  return eOk;
}
}  // namespace

OdResult hxIntersectWith(const OdDbEntity* entity, const OdDbEntity* other, OdDb::Intersect type,
                         OdArray<double>& params, int thisGsMarker, int otherGsMarker) {
  if (!entity || !other) return eInvalidInput;
  OdGePoint3dArray pts;
  OdResult r = entity->intersectWith(other, type, pts, thisGsMarker, otherGsMarker);
  if (r != eOk) return r;
  return paramsOfIntersections(entity, pts, params);
}

OdResult hxIntersectWith(const OdDbEntity* entity, const OdDbEntity* other, OdDb::Intersect type,
                         const OdGePlane& plane, OdArray<double>& params, int thisGsMarker, int otherGsMarker) {
  if (!entity || !other) return eInvalidInput;
  OdGePoint3dArray pts;
  OdResult r = entity->intersectWith(other, type, plane, pts, thisGsMarker, otherGsMarker);
  if (r != eOk) return r;
  return paramsOfIntersections(entity, pts, params);
}
