// Splitting old-style polylines into pieces of their own kind: a 2D
// polyline through the light-weight form (bulges and widths kept), a 3D
// polyline along its straight segments. Spline-fit polylines are split as
// curves (their pieces are splines).
#include <algorithm>
#include <cmath>
#include <vector>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbPolyline.h"
#include "DbVertex.h"

OdResult OdDb2dPolyline::getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& segments) const {
  if (polyType() == OdDb::k2dCubicSplinePoly || polyType() == OdDb::k2dQuadSplinePoly)
    return OdDbCurve::getSplitCurves(params, segments);
  OdDbPolylinePtr flat = OdDbPolyline::createObject();
  OdDbEntity* self = const_cast<OdDb2dPolyline*>(this);
  OdResult r = flat->convertFrom(self, false);
  if (r != eOk) return r;
  OdRxObjectPtrArray pieces;
  r = flat->getSplitCurves(params, pieces);
  if (r != eOk) return r;
  for (const OdRxObjectPtr& p : pieces) {
    OdDbPolyline* piece = static_cast<OdDbPolyline*>(p.get());
    OdDb2dPolylinePtr out;
    piece->convertTo(out, false);
    out->setPropertiesFrom(this);
    out->setPolyType(polyType());
    out->setDefaultStartWidth(defaultStartWidth());
    out->setDefaultEndWidth(defaultEndWidth());
    segments.append(OdRxObjectPtr(out.get()));
  }
  return eOk;
}

OdResult OdDb3dPolyline::getSplitCurves(const OdGeDoubleArray& paramsIn, OdRxObjectPtrArray& segments) const {
  if ((m_flags & 4) != 0) return OdDbCurve::getSplitCurves(paramsIn, segments);
  std::vector<OdGePoint3d> pts;
  for (OdDbEntity* e : subEntities()) pts.push_back(static_cast<OdDb3dPolylineVertex*>(e)->position());
  if (pts.size() < 2) return eDegenerateGeometry;
  const bool closed = isClosed();
  const size_t n = pts.size();
  const double end = double(closed ? n : n - 1);
  std::vector<double> params;
  for (double p : paramsIn) {
    if (closed && (std::fabs(p) <= 1e-10 || std::fabs(p - end) <= 1e-10)) params.push_back(0.0);
    else if (p > 1e-10 && p < end - 1e-10) params.push_back(p);
  }
  std::sort(params.begin(), params.end());
  params.erase(std::unique(params.begin(), params.end(), [](double a, double b) { return std::fabs(a - b) < 1e-10; }),
               params.end());
  if (params.empty()) return eInvalidInput;
  auto pointAt = [&](double t) {
    // t runs over [0, end]; past the end it wraps (closed polylines).
    if (t >= end - 1e-12) t -= closed ? end : 0.0;
    const double seg = std::floor(t + 1e-12);
    const size_t i = size_t(seg) % n;
    const double f = t - seg;
    if (f < 1e-12) return pts[i];
    return pts[i] + (pts[(i + 1) % n] - pts[i]) * f;
  };
  auto piece = [&](double from, double to) {
    OdGePoint3dArray v;
    v.append(pointAt(from));
    for (double k = std::floor(from + 1e-12) + 1; k < to - 1e-12; k += 1) v.append(pointAt(k));
    v.append(pointAt(to));
    OdDb3dPolylinePtr out(new OdDb3dPolyline(OdDb::k3dSimplePoly, v, false));
    out->setPropertiesFrom(this);
    segments.append(OdRxObjectPtr(out.get()));
  };
  if (closed) {
    for (size_t i = 0; i + 1 < params.size(); ++i) piece(params[i], params[i + 1]);
    piece(params.back(), params.front() + end);
  } else {
    double from = 0.0;
    for (double p : params) {
      piece(from, p);
      from = p;
    }
    piece(from, end);
  }
  return eOk;
}
