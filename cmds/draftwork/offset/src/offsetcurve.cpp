#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "DbXline.h"
#include "GeCircArc3d.h"
#include "GeExtents3d.h"
#include "GeLine3d.h"
#include "GeLineSeg3d.h"
#include "GePlane.h"
#include "ResText.h"
#include "hxdbStatus.h"
#include "hxdbUcs.h"
#include "hxed.h"
#include "hxedEdit.h"
#include "lmutadsCurve.h"
#include "lmutadsView.h"
#include "offsetcmd.h"

namespace {

// Sizes outside these bounds are offset on a scaled copy.
const double kLowerSize = 0.01;
const double kUpperSize = 1e6;
const double kMinFactor = 1e-60;
const double kMaxFactor = 1e60;
const double kTrialDistance = 67.0;
// Parameter tolerance at polyline ends and vertices, and the least arc
// radius that gives a curvature.
const double kParamTol = 1e-6;
const int kOffsetFailed = -5003;

double offsetDist() {
  resbuf rb{};
  if (hxedGetVar(L"OFFSETDIST", &rb) != RTNORM || rb.restype != RTREAL) return -1.0;
  return rb.resval.rreal;
}

int failed() {
  hxutPrintf(L"%s", ResText(25983, L"\n无法偏移该对象。").load());
  return kOffsetFailed;
}

bool nearEnd(double param, double endParam) { return param < kParamTol || std::fabs(param - endParam) < kParamTol; }
bool atVertex(double param) {
  double f = param + 0.5;
  f -= std::floor(f);
  return std::fabs(f - 0.5) < kParamTol;
}

// One segment's part in the direction at a vertex.
struct SegmentDirection {
  bool coincident = false;
  bool ok = false;
  OdGeVector3d direction;
  OdGeVector3d curvature;
};

SegmentDirection segmentDirection(const OdDbPolyline* pl, int index, bool incoming) {
  SegmentDirection out;
  if (index < 0) return out;  // before the first segment: empty
  switch (pl->segType(unsigned(index))) {
    case OdDbPolyline::kLine: {
      OdGeLineSeg3d seg;
      if (pl->getLineSegAt(unsigned(index), seg) != eOk) return out;
      out.direction = (seg.endPoint() - seg.startPoint()).normal();
      out.ok = true;
      return out;
    }
    case OdDbPolyline::kArc: {
      OdGeCircArc3d arc;
      if (pl->getArcSegAt(unsigned(index), arc) != eOk) return out;
      const OdGePoint3d at = incoming ? arc.endPoint() : arc.startPoint();
      // The tangent of a counter-clockwise arc about its normal.
      OdGeVector3d radial = at - arc.center();
      OdGeVector3d t = arc.normal().crossProduct(radial);
      if (t.isZeroLength()) return out;
      out.direction = t.normal();
      const double r = arc.radius();
      if (r > kParamTol) out.curvature = (arc.center() - at) / r / r;
      out.ok = true;
      return out;
    }
    case OdDbPolyline::kCoincident:
      out.coincident = true;
      out.ok = true;
      return out;
    default:
      return out;
  }
}

bool lightPolylineTangent(const OdDbPolyline* pl, const OdGePoint3d& point, OdGeVector3d& t) {
  double param = 0.0, endParam = 0.0;
  if (pl->getParamAtPoint(point, param) != eOk) return false;
  pl->getEndParam(endParam);
  const bool closed = pl->isClosed();
  if (!closed && nearEnd(param, endParam)) return pl->getFirstDeriv(param, t) == eOk;
  if (atVertex(param)) {
    const int n = int(pl->numVerts());
    if (n == 0) return false;
    const int i = int(unsigned(param + 0.5) % unsigned(n));
    int p = (i + n - 1) % n;
    if (closed) {
      for (int k = 0; k < n / 2 && pl->segType(unsigned(p)) == OdDbPolyline::kCoincident; ++k) p = (p + n - 1) % n;
    } else {
      p = i - 1;
      while (p >= 0 && pl->segType(unsigned(p)) == OdDbPolyline::kCoincident) --p;
    }
    int q = i;
    if (closed) {
      for (int k = 0; k < n / 2 && pl->segType(unsigned(q)) == OdDbPolyline::kCoincident; ++k) q = (q + 1) % n;
    } else {
      while (q < n && pl->segType(unsigned(q)) == OdDbPolyline::kCoincident) ++q;
      if (q >= n) q = n - 1;
    }
    SegmentDirection in = segmentDirection(pl, p, true);
    SegmentDirection out = segmentDirection(pl, q, false);
    if (!in.ok || !out.ok) return false;
    if (in.coincident && out.coincident) return false;
    if (in.coincident) {
      t = out.direction;
    } else if (out.coincident) {
      t = in.direction;
    } else if (std::fabs(in.direction.dotProduct(out.direction) + 1.0) < kParamTol) {
      // The path turns back on itself: the curvatures tell the side.
      t = out.curvature - in.curvature;
    } else {
      t = in.direction + out.direction;
    }
    return true;
  }
  return lmutads::HxEdGetFirstDeriv(pl, point, t) == eOk;
}

}  // namespace

bool offsetNormalizingTransform(const OdGeExtents3d& extents, double lowerSize, double upperSize, OdGeMatrix3d& m,
                                double& s) {
  m = OdGeMatrix3d::kIdentity;
  s = 1.0;
  const OdGePoint3d lo = extents.minPoint(), hi = extents.maxPoint();
  if (hi.x < lo.x || hi.y < lo.y || hi.z < lo.z) return false;
  const double size = std::fmax(hi.x - lo.x, std::fmax(hi.y - lo.y, hi.z - lo.z));
  if (size > upperSize)
    s = upperSize / size;
  else if (size < lowerSize)
    s = size > 0.0 ? lowerSize / size : kMaxFactor;
  s = std::fmin(std::fmax(s, kMinFactor), kMaxFactor);
  const OdGePoint3d centre = lo + (hi - lo) / 2.0;
  m = OdGeMatrix3d::scaling(s) * OdGeMatrix3d::translation(OdGePoint3d::kOrigin - centre);
  return true;
}

bool isPointAtCurveEnd(const OdDbCurve* curve, const OdGePoint3d& point) {
  if (!curve || curve->isClosed()) return false;
  OdGePoint3d start, end;
  if (curve->getStartPoint(start) == eOk && curve->getEndPoint(end) == eOk) {
    if (start.isEqualTo(end)) return false;
    if (point.isEqualTo(start) || point.isEqualTo(end)) return true;
  }
  double param = 0.0, startParam = 0.0, endParam = 0.0;
  if (curve->getParamAtPoint(point, param) != eOk) return false;
  curve->getStartParam(startParam);
  curve->getEndParam(endParam);
  const double tol = OdGeContext::gTol.equalPoint();
  return std::fabs(param - startParam) <= tol || std::fabs(param - endParam) <= tol;
}

bool offsetSideTangent(const OdDbCurve* curve, const OdGePoint3d& point, OdGeVector3d& t) {
  t = OdGeVector3d();
  if (const OdDb3dPolyline* pl = OdDb3dPolyline::cast(curve).get()) {
    double param = 0.0, endParam = 0.0;
    if (pl->getParamAtPoint(point, param) != eOk) return true;  // stays zero
    pl->getEndParam(endParam);
    if (!nearEnd(param, endParam) && atVertex(param)) {
      OdGePoint3d before, after;
      if (pl->getPointAtParam(param - 1.0, before) != eOk || pl->getPointAtParam(param + 1.0, after) != eOk)
        return true;
      OdGeVector3d a = point - before, b = after - point;
      t = (a.isZeroLength() ? a : a.normal()) + (b.isZeroLength() ? b : b.normal());
      return true;
    }
    return pl->getFirstDeriv(param, t) == eOk;
  }
  if (const OdDb2dPolyline* pl = OdDb2dPolyline::cast(curve).get()) {
    if (pl->polyType() != OdDb::k2dSimplePoly) {
      double param = 0.0;
      if (pl->getParamAtPoint(point, param) != eOk) return true;
      return pl->getFirstDeriv(param, t) == eOk;
    }
    OdDbPolylinePtr light = OdDbPolyline::createObject();
    OdDbEntity* source = const_cast<OdDb2dPolyline*>(pl);
    if (light->convertFrom(source, false) != eOk) return false;
    return lightPolylineTangent(light.get(), point, t);
  }
  if (const OdDbPolyline* pl = OdDbPolyline::cast(curve).get()) return lightPolylineTangent(pl, point, t);
  return lmutads::HxEdGetFirstDeriv(curve, point, t) == eOk;
}

int hxadOffsetCmd::offsetByPick(OdDbCurve* curve, const OdGePoint3d& ucsPick, OdUInt32& positiveCount,
                                OdUInt32& negativeCount) {
  if (!curve) return failed();
  double in[3] = {ucsPick.x, ucsPick.y, ucsPick.z}, out[3] = {0, 0, 0};
  OdGeVector3d viewDir;
  if (!hxdbUcs2Wcs(in, out, false) || lmutads::getCurViewDirection(viewDir) != RTNORM) return failed();
  OdGePoint3d pick(out[0], out[1], out[2]);

  OdDbCurvePtr clone = OdDbCurve::cast(curve->clone());
  if (clone.isNull()) return failed();
  OdGeExtents3d extents;
  clone->getGeomExtents(extents);
  OdGeMatrix3d m;
  double s = 1.0;
  offsetNormalizingTransform(extents, kLowerSize, kUpperSize, m, s);
  clone->transformBy(m);
  pick.transformBy(m);

  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  if (clone->getPlane(plane, planarity) != eOk || planarity == OdDb::kNonPlanar) return failed();
  if (planarity == OdDb::kLinear) {
    OdRxObjectPtrArray trial;
    if (clone->getOffsetCurves(kTrialDistance, trial) != eOk || trial.isEmpty()) return failed();
    OdDbCurvePtr first = OdDbCurve::cast(trial[0]);
    if (first.isNull()) return failed();
    OdGePoint3d a, b, c;
    if (clone->getStartPoint(a) != eOk) clone->getPointAtParam(0.0, a);
    if (clone->getEndPoint(b) != eOk) clone->getPointAtParam(1.0, b);
    if (first->getStartPoint(c) != eOk && first->getEndPoint(c) != eOk) first->getPointAtParam(0.0, c);
    plane = OdGePlane(a, b, c);
  }
  if (!viewDir.isZeroLength() && !viewDir.isPerpendicularTo(plane.normal())) pick = pick.project(plane, viewDir);

  const double dist = offsetDist();
  OdGePoint3d closest;
  if (OdDbXline* xline = OdDbXline::cast(clone.get()).get(); xline && dist >= 0.0) {
    if (clone->getClosestPointTo(pick, xline->unitDir(), closest, true) != eOk) return kOffsetFailed;
  } else if (clone->getClosestPointTo(pick, closest, false) != eOk) {
    return failed();
  }
  const bool atEnd = isPointAtCurveEnd(clone.get(), closest);
  OdGeVector3d tangent;
  if (!offsetSideTangent(clone.get(), closest, tangent)) return failed();
  if (!tangent.isZeroLength()) tangent.normalize();
  const double side = plane.normal().dotProduct((pick - closest).crossProduct(tangent));

  double distance = 0.0;
  if (dist < 0.0) {
    if (atEnd && !tangent.isZeroLength())
      distance = OdGeLine3d(closest, tangent).distanceTo(pick);
    else
      distance = pick.distanceTo(closest);
    if (distance < OdGeContext::gTol.equalPoint()) {
      hxutPrintf(L"%s", ResText(25987, L"\n无效通过点。").load());
      return kOffsetFailed;
    }
    if (side < 0.0) {
      ++negativeCount;
      distance = -distance;
    } else {
      ++positiveCount;
    }
  } else {
    // A distance of 0 would lay the copy on its source.
    if (dist == 0.0) return failed();
    if (side < 0.0)
      distance = -dist * double(++negativeCount) * s;
    else
      distance = dist * double(++positiveCount) * s;
  }

  OdRxObjectPtrArray curves;
  OdResult r = clone->getOffsetCurves(distance, curves);
  clone.release();
  if (r != eOk || curves.isEmpty()) return failed();
  OdGeMatrix3d back = m.inverse();
  for (OdRxObjectPtr& c : curves) {
    OdDbEntity* e = OdDbEntity::cast(c.get()).get();
    if (e) e->transformBy(back);
  }
  markUndoStep();
  return addOffsetResults(curve, curves);
}

int hxadOffsetCmd::offsetBothSides(double distance, OdDbCurve* curve) {
  if (distance < 0.0) return RTNONE;
  if (!curve || distance == 0.0) return failed();
  OdRxObjectPtrArray both;
  if (curve->getOffsetCurves(distance, both) != eOk || both.isEmpty()) return failed();
  OdRxObjectPtrArray inner;
  if (curve->getOffsetCurves(-distance, inner) != eOk || inner.isEmpty()) {
    both.clear();  // the outer curves made so far are dropped
    return failed();
  }
  for (OdRxObjectPtr& c : inner) both.append(c);
  markUndoStep();
  return addOffsetResults(curve, both);
}

int addOffsetResults(const OdDbCurve* source, OdRxObjectPtrArray& curves) {
  OdDbDatabase* db = hxdbWorkingDatabase();
  const bool current = offsetLayerCurrent();
  OdDbObjectId layer = current && db ? db->getCLAYER() : source->layerId();
  OdDbObjectIdArray ids;
  for (OdRxObjectPtr& c : curves) {
    OdDbEntityPtr e = OdDbEntity::cast(c.get());
    if (e.isNull()) continue;
    if (current && !layer.isNull()) e->setLayer(layer, true);
    if (OdDbCircle* circle = OdDbCircle::cast(e.get()).get()) circle->setThickness(0.0);
    if (OdDbArc* arc = OdDbArc::cast(e.get()).get()) arc->setThickness(0.0);
    OdDbObjectId id = appendToCurrentSpace(e, db, true);
    if (!id.isNull()) ids.append(id);
  }
  curves.clear();
  return hxedDrawOrderInherit(source->objectId(), ids, 4) == eOk ? RTNORM : RTERROR;  // directly above its source
}
