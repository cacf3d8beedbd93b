// Projection of curves onto planes.
#include "GeCurve3d.h"

#include <cmath>
#include <memory>

#include "GeCircArc3d.h"
#include "GeCompositeCurve3d.h"
#include "GeEllipArc3d.h"
#include "GeLineSeg3d.h"
#include "GeLinearEnt3d.h"
#include "GeMatrix3d.h"
#include "GeNurbCurve3d.h"
#include "GePlane.h"
#include "GePolyline3d.h"
#include "GePosition3d.h"

namespace {

OdGeEntity3d* projectConic(const OdGeEllipArc3d& e, const OdGeMatrix3d& m, const OdGeTol& tol) {
  OdGeEllipArc3d p(e);
  p.transformBy(m);
  const double scale = std::fmax(p.majorRadius(), 1e-300);
  if (p.majorRadius() <= tol.equalPoint()) return new OdGePosition3d(p.center());
  if (p.minorRadius() <= tol.equalPoint() || p.minorRadius() <= 1e-12 * scale) {
    // Seen edge on: the segment the arc sweeps over (its extreme points
    // along the major axis).
    double lo = 1e300, hi = -1e300;
    OdGeInterval iv;
    p.getInterval(iv);
    const OdGeVector3d ax = p.majorAxis();
    auto visit = [&](double t) {
      const double s = (p.evalPoint(t) - p.center()).dotProduct(ax);
      lo = std::fmin(lo, s);
      hi = std::fmax(hi, s);
    };
    visit(iv.lowerBound());
    visit(iv.upperBound());
    for (double t : {0.0, OdaPI, Oda2PI, -OdaPI, 3 * OdaPI})
      if (t >= iv.lowerBound() && t <= iv.upperBound()) visit(t);
    return new OdGeLineSeg3d(p.center() + ax * lo, p.center() + ax * hi);
  }
  if (p.isCircular(OdGeTol(std::fmax(tol.equalPoint(), 1e-12 * scale)))) {
    return new OdGeCircArc3d(p.center(), p.normal(), p.majorAxis(), p.majorRadius(), p.startAng(), p.endAng());
  }
  return new OdGeEllipArc3d(p);
}

}  // namespace

OdGeEntity3d* OdGeCurve3d::orthoProject(const OdGePlane& projectionPlane, const OdGeTol& tol) const {
  return project(projectionPlane, projectionPlane.normal(), tol);
}

OdGeEntity3d* OdGeCurve3d::project(const OdGePlane& plane, const OdGeVector3d& projectDirection,
                                   const OdGeTol& tol) const {
  const OdGeVector3d n = plane.normal();
  if (projectDirection.isZeroLength() || projectDirection.isPerpendicularTo(n, tol)) return nullptr;
  const OdGeMatrix3d m = OdGeMatrix3d::projection(plane, projectDirection);
  switch (type()) {
    case OdGe::kLine3d:
    case OdGe::kRay3d:
    case OdGe::kLineSeg3d: {
      const OdGeLinearEnt3d* l = static_cast<const OdGeLinearEnt3d*>(this);
      const OdGeVector3d v = m * l->paramVector();
      // Seen end on (a segment shorter than the tolerance counts too).
      if (v.length() <= 1e-12 * l->paramVector().length() ||
          (type() == OdGe::kLineSeg3d && v.length() <= tol.equalPoint()))
        return new OdGePosition3d(m * l->pointOnLine());
      OdGeEntity3d* c = copy();
      c->transformBy(m);
      return c;
    }
    case OdGe::kCircArc3d:
      return projectConic(OdGeEllipArc3d(*static_cast<const OdGeCircArc3d*>(this)), m, tol);
    case OdGe::kEllipArc3d:
      return projectConic(*static_cast<const OdGeEllipArc3d*>(this), m, tol);
    case OdGe::kNurbCurve3d: {
      OdGeEntity3d* c = copy();
      c->transformBy(m);
      return c;
    }
    case OdGe::kPolyline3d: {
      const OdGePolyline3d* pl = static_cast<const OdGePolyline3d*>(this);
      if (!pl->hasBulges() || pl->normal().isParallelTo(n, tol)) {
        // Parallel planes: a parallel projection keeps circles circular.
        OdGePoint3dArray pts;
        for (int i = 0; i < pl->numFitPoints(); ++i) pts.append(m * pl->fitPointAt(i));
        OdGePolyline3d* r = new OdGePolyline3d();
        const OdGeVector3d nn = pl->normal().dotProduct(n) < 0 ? -n : n;
        r->setFitData(pts, pl->bulges(), nn, pl->isClosedFlag());
        return r;
      }
      OdGeCurve3dPtrArray parts;
      OdIntArray own;
      for (int i = 0; i < pl->numSegments(); ++i) {
        std::unique_ptr<OdGeCurve3d> s(pl->segmentAt(i));
        OdGeEntity3d* e = s ? s->project(plane, projectDirection, tol) : nullptr;
        if (e && e->isKindOf(OdGe::kCurve3d)) {
          parts.append(static_cast<OdGeCurve3d*>(e));
          own.append(1);
        } else {
          delete e;
        }
      }
      if (parts.isEmpty()) return new OdGePosition3d(m * pl->fitPointAt(0));
      return new OdGeCompositeCurve3d(parts, own);
    }
    case OdGe::kCompositeCrv3d: {
      const OdGeCompositeCurve3d* cc = static_cast<const OdGeCompositeCurve3d*>(this);
      OdGeCurve3dPtrArray parts;
      OdIntArray own;
      for (int i = 0; i < cc->numCurves(); ++i) {
        OdGeEntity3d* e = cc->curveAt(i)->project(plane, projectDirection, tol);
        if (e && e->isKindOf(OdGe::kCurve3d)) {
          parts.append(static_cast<OdGeCurve3d*>(e));
          own.append(1);
        } else {
          delete e;
        }
      }
      if (parts.isEmpty()) {
        OdGePoint3d s;
        hasStartPoint(s);
        return new OdGePosition3d(m * s);
      }
      return new OdGeCompositeCurve3d(parts, own);
    }
    default:
      return nullptr;
  }
}
