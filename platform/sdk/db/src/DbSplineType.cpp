// The definition kind of a spline: fit points or control points.
#include <cmath>

#include "DbSpline.h"

OdResult OdDbSpline::setType(SplineType type) {
  if (type == kControlPoints) return purgeFitData();
  if (type != kFitPoints) return eInvalidInput;
  if (hasFitData()) return eOk;
  if (m_ctrlPts.size() < 2 || m_knots.isEmpty()) return eDegenerateGeometry;
  // The points at the distinct knots of the used range lie on the curve and
  // in its order; a fit through them with the end tangents keeps the shape.
  double start = 0, end = 0;
  if (getStartParam(start) != eOk || getEndParam(end) != eOk) return eDegenerateGeometry;
  OdGePoint3dArray fit;
  double last = 0;
  bool any = false;
  for (double k : m_knots) {
    if (k < start - 1e-12 || k > end + 1e-12) continue;
    if (any && std::fabs(k - last) < 1e-12) continue;
    OdGePoint3d p;
    if (getPointAtParam(k, p) != eOk) return eDegenerateGeometry;
    if (!fit.isEmpty() && p.isEqualTo(fit.last())) continue;
    fit.append(p);
    last = k;
    any = true;
  }
  if (fit.size() < 2) return eDegenerateGeometry;
  OdGeVector3d t0, t1;
  getFirstDeriv(start, t0);
  getFirstDeriv(end, t1);
  if (fit.size() == 2) {
    // Two points fit a straight piece; the tangents would bend it.
    t0 = t1 = OdGeVector3d();
  }
  return setFitData(fit, 3, 0.0, t0, t1);
}
