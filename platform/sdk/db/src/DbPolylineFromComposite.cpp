// A chain of line segments and circular arcs in one plane, or a polyline
// with bulges (what the offset of a light-weight polyline gives), becomes a
// light-weight polyline again, not an approximating spline.
#include <cmath>

#include "DbCurve.h"
#include "DbPolyline.h"
#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeLineSeg3d.h"
#include "GeMatrix3d.h"

OdDbCurvePtr oddbPolylineFromComposite(const OdGeCompositeCurve3d& chain, const OdGeVector3d* normal) {
  OdGeCurve3dPtrArray pieces;
  chain.getCurveList(pieces);
  if (pieces.isEmpty()) return OdDbCurvePtr();
  OdGeVector3d n = normal && !normal->isZeroLength() ? normal->normal() : OdGeVector3d::kZAxis;
  if (!normal) {
    for (const OdGeCurve3d* p : pieces)
      if (p->type() == OdGe::kCircArc3d) {
        n = static_cast<const OdGeCircArc3d*>(p)->normal();
        break;
      }
  }
  const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(n);
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->setNormal(n);
  double elevation = 0.0;
  bool haveElevation = false;
  OdGePoint3d first, last;
  unsigned index = 0;
  for (const OdGeCurve3d* p : pieces) {
    OdGePoint3d s, e;
    double bulge = 0.0;
    if (p->type() == OdGe::kLineSeg3d) {
      const OdGeLineSeg3d* l = static_cast<const OdGeLineSeg3d*>(p);
      s = l->startPoint();
      e = l->endPoint();
    } else if (p->type() == OdGe::kCircArc3d) {
      const OdGeCircArc3d* a = static_cast<const OdGeCircArc3d*>(p);
      const double along = a->normal().dotProduct(n);
      if (std::fabs(std::fabs(along) - 1.0) > 1e-9) return OdDbCurvePtr();  // not in the plane
      s = a->startPoint();
      e = a->endPoint();
      bulge = std::tan((a->endAng() - a->startAng()) / 4.0) * (along > 0.0 ? 1.0 : -1.0);
    } else {
      return OdDbCurvePtr();
    }
    OdGePoint3d local = s;
    local.transformBy(toPlane);
    if (!haveElevation) {
      elevation = local.z;
      haveElevation = true;
      first = s;
    } else if (std::fabs(local.z - elevation) > 1e-9 * std::fmax(1.0, std::fabs(elevation))) {
      return OdDbCurvePtr();
    }
    pl->addVertexAt(index++, OdGePoint2d(local.x, local.y), bulge);
    last = e;
  }
  if (last.isEqualTo(first)) {
    pl->setClosed(true);
  } else {
    OdGePoint3d local = last;
    local.transformBy(toPlane);
    pl->addVertexAt(index, OdGePoint2d(local.x, local.y), 0.0);
  }
  pl->setElevation(elevation);
  return OdDbCurvePtr(pl.get());
}

OdDbCurvePtr oddbPolylineFromPolyline(const OdGeCurve3d& polyline, OdGeVector3d* normal, const OdGeTol& tol) {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  if (pl->setFromOdGeCurve(polyline, normal, tol) != eOk) return OdDbCurvePtr();
  return OdDbCurvePtr(pl.get());
}
