// A spline turned into a polyline of straight segments: the commands that
// convert curves, join them into 3D polylines or flatten them use it.
#include "DbSpline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Db3dPolyline.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "GeInterval.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"

namespace {

// The parameters to evaluate: every distinct knot span of the curve's
// interval cut into perSpan equal steps, the whole kept under maxSegments.
OdGeDoubleArray sampleParams(const OdGeCurve3d& curve, int perSpan, int maxSegments) {
  OdGeInterval iv;
  curve.getInterval(iv);
  const double a = iv.lowerBound(), b = iv.upperBound();
  OdGeDoubleArray breaks;
  breaks.append(a);
  if (curve.type() == OdGe::kNurbCurve3d) {
    OdGeDoubleArray knots;
    static_cast<const OdGeNurbCurve3d&>(curve).knots().getDistinctKnots(knots);
    const double eps = (b - a) * 1e-12;
    for (double k : knots)
      if (k > breaks.last() + eps && k < b - eps) breaks.append(k);
  }
  breaks.append(b);
  const int spans = int(breaks.size()) - 1;
  OdGeDoubleArray params;
  if (spans > maxSegments) {
    // Too many spans for the cap: even steps over the whole interval.
    for (int i = 0; i <= maxSegments; ++i) params.append(a + (b - a) * i / maxSegments);
    return params;
  }
  int steps = std::max(1, std::min(perSpan, maxSegments / spans));
  params.append(a);
  for (int s = 0; s < spans; ++s) {
    const double u0 = breaks[unsigned(s)], u1 = breaks[unsigned(s + 1)];
    for (int i = 1; i <= steps; ++i) params.append(i == steps ? u1 : u0 + (u1 - u0) * i / steps);
  }
  return params;
}

// Whether every point lies in the plane through the first one with the
// normal, within a tolerance that grows with the size of the points.
bool allInPlane(const OdGePoint3dArray& pts, const OdGeVector3d& normal) {
  if (normal.isZeroLength()) return false;
  OdGeVector3d n = normal.normal();
  double size = 0;
  for (const auto& p : pts) size = std::max(size, p.asVector().length());
  const double tol = std::max(1e-10, size * 1e-9);
  for (const auto& p : pts)
    if (std::fabs((p - pts.first()).dotProduct(n)) > tol) return false;
  return true;
}

}  // namespace

OdResult OdDbSpline::toPolyline(OdDbCurvePtr& polyline, int precision, const OdGeVector3d* planeNormal,
                                int maxSegments) const {
  polyline.release();
  if (precision < 0 || precision > 99 || maxSegments < 1) return eInvalidInput;
  OdGeCurve3d* raw = nullptr;
  if (getOdGeCurve(raw) != eOk || !raw) return eDegenerateGeometry;
  std::unique_ptr<OdGeCurve3d> curve(raw);
  OdGePoint3dArray pts;
  for (double u : sampleParams(*curve, precision + 1, maxSegments)) pts.append(curve->evalPoint(u));
  if (pts.size() < 2) return eDegenerateGeometry;
  const bool closed = isClosed() && pts.size() > 2 && pts.first().isEqualTo(pts.last(), OdGeTol(1e-9));
  if (closed) pts.removeLast();

  // The plane: the one asked for, else the spline's own, else the curve's.
  OdGeVector3d normal;
  if (planeNormal) {
    normal = *planeNormal;
  } else if (isPlanar()) {
    normal = m_normal;
  } else {
    OdGePlane plane;
    if (curve->isPlanar(plane)) normal = plane.normal();
  }
  if (allInPlane(pts, normal)) {
    normal.normalize();
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    pl->setNormal(normal);
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
    for (unsigned i = 0; i < pts.size(); ++i) {
      OdGePoint3d q = pts[i];
      q.transformBy(toPlane);
      if (i == 0) pl->setElevation(q.z);
      pl->addVertexAt(i, OdGePoint2d(q.x, q.y));
    }
    pl->setClosed(closed);
    polyline = pl;
    return eOk;
  }
  OdDb3dPolylinePtr pl = OdDb3dPolyline::createObject();
  for (const auto& p : pts) {
    OdDb3dPolylineVertexPtr v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    pl->appendVertex(v.get());
  }
  if (closed) pl->makeClosed();
  polyline = pl;
  return eOk;
}
