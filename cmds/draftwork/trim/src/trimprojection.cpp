// The projection plane, the tolerance and the pick parameters of trim and
// extend collections.
#include <cmath>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "hxdbUcs.h"
#include "hxxge.h"
#include "trimcmd.h"
#include "trimmath.h"

double trimToleranceForViewSize(double viewSize) {
  double tol = 1e-6;
  // A view of no height (or an unreadable one) gives no reason to refine:
  // scaling zero up never reaches the limit.
  if (!(viewSize > 0)) return tol;
  while (viewSize < 0.1) {
    tol /= 10;
    viewSize *= 10;
    if (tol <= 1e-10) {
      tol = 1e-10;
      break;
    }
  }
  return tol;
}

OdDb::Intersect trimIntersectMode(bool extend, int edgeMode) {
  if (extend) return edgeMode == 1 ? OdDb::kExtendBoth : OdDb::kExtendThis;
  return edgeMode == 1 ? OdDb::kExtendArg : OdDb::kOnBothOperands;
}

OdGePlane CHxTrimCmd::projectionPlane(OdGePlane& plane) {
  OdGeVector3d dir = OdGeVector3d::kZAxis;
  if (getSysVarVector(L"VIEWDIR", dir) != RTNORM) dir = OdGeVector3d::kZAxis;
  double v[3] = {dir.x, dir.y, dir.z};
  hxdbUcs2Wcs(v, v, true);
  OdGeVector3d w(v[0], v[1], v[2]);
  viewDir = w.isZeroLength(OdGeContext::gTol) ? OdGeVector3d::kZAxis : w.normalize(OdGeContext::gTol);
  if (projMode == 1) {
    plane = ucsPlane;
  } else if (projMode == 2) {
    OdGePoint3d centre;
    if (getSysVarPoint3d(L"VIEWCTR", centre) != RTNORM) centre = OdGePoint3d::kOrigin;
    double c[3] = {centre.x, centre.y, centre.z};
    hxdbUcs2Wcs(c, c, false);
    plane.set(OdGePoint3d(c[0], c[1], c[2]), viewDir);
  } else {
    plane = OdGePlane();
  }
  double viewSize = 0;
  if (getSysVarReal(L"VIEWSIZE", viewSize) != RTNORM) viewSize = 0;
  tolerance = trimToleranceForViewSize(viewSize);
  return plane;
}

OdDb::Intersect CHxTrimCmd::intersectMode() const { return trimIntersectMode(extendOperation != 0, edgeMode); }

namespace {
bool isPolylineKind(const OdDbCurve* c) {
  return c->isKindOf(OdDbPolyline::desc()) || c->isKindOf(OdDb2dPolyline::desc()) ||
         c->isKindOf(OdDb3dPolyline::desc());
}
}  // namespace

void CHxTrimCmd::fenceCrossings(OdGePoint3dArray& result, const OdDbCurve* curve, const OdGePoint3dArray& picks) {
  if (!curve) return;
  OdDb3dPolylinePtr fence = OdDb3dPolyline::createObject();
  for (const OdGePoint3d& p : picks) {
    OdSmartPtr<OdDb3dPolylineVertex> v = OdDb3dPolylineVertex::createObject();
    v->setPosition(p);
    fence->appendVertex(v.get());
  }
  if (projMode != 0) {
    OdGePlane plane;
    projectionPlane(plane);
    curve->intersectWith(fence.get(), intersectMode(), plane, result);
  } else {
    curve->intersectWith(fence.get(), intersectMode(), result);
  }
}

void CHxTrimCmd::pickParameters(const OdDbCurve* curve, const OdGePoint3dArray& picksIn, OdArray<double>& params) {
  if (!curve) return;
  OdGePoint3dArray picks = picksIn;
  if (noUndoMarks || pickMethod == 4) {
    OdGePoint3dArray crossings;
    fenceCrossings(crossings, curve, picksIn);
    if (!crossings.isEmpty()) picks = crossings;
  }
  const bool polyline = isPolylineKind(curve);
  for (const OdGePoint3d& p : picks) {
    OdGePoint3d at = p;
    double t = 0;
    if (curve->getParamAtPoint(p, t) != eOk) {
      if (curve->getClosestPointTo(p, viewDir, at, false) != eOk) continue;
      if (!polyline && curve->getParamAtPoint(at, t) != eOk) continue;
    }
    if (polyline) {
      OdGePoint3dArray one;
      one.append(at);
      OdArray<double> ps;
      getParamsAtPoints(curve, one, ps);
      for (double q : ps) params.append(q);
    } else {
      params.append(t);
    }
  }
}
