#include "tracegeom.h"

#include <cmath>
#include <utility>

#include "GeVector3d.h"

namespace {

OdGeVector3d unitOrZero(const OdGeVector3d& v) { return v.isZeroLength() ? OdGeVector3d() : v.normal(); }

// The left normal of a direction in the plane; for no direction the
// perpendicular of X + Y.
OdGeVector3d leftNormal(const OdGeVector3d& u) {
  if (u.isZeroLength()) return (OdGeVector3d::kXAxis + OdGeVector3d::kYAxis).perpVector().normal();
  return OdGeVector3d(-u.y, u.x, 0.0);
}

// The previous corners are swapped where the new ones would cross them.
void crossingCheck(TraceCorners& k, bool zeroDirection) {
  const OdGeVector3d l = k.newLeft - k.previousLeft;
  const OdGeVector3d r = k.newRight - k.previousRight;
  const OdGeVector3d e = k.previousRight - k.previousLeft;
  bool swap = !l.isParallelTo(r);
  if (!swap && zeroDirection) swap = std::fabs(l.dotProduct(e)) > std::fabs((k.newRight - k.previousLeft).dotProduct(e));
  if (swap) std::swap(k.previousLeft, k.previousRight);
}

}  // namespace

void traceJointCorners(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, double h, bool start,
                       TraceCorners& k) {
  OdGeVector3d u = unitOrZero(b - a);
  OdGeVector3d v = unitOrZero(c - b);
  if (start) {
    const OdGeVector3d n = leftNormal(u);
    k.previousLeft = a + n * h;
    k.previousRight = a - n * h;
  }
  OdGeVector3d d;
  double f = h;
  const bool uZero = u.isZeroLength(), vZero = v.isZeroLength();
  if (uZero && vZero) {
    d = OdGeVector3d::kYAxis;
  } else {
    bool parallelTest = true;
    if (uZero) u = OdGeVector3d::kXAxis;
    if (vZero) {
      v = OdGeVector3d::kXAxis;
      parallelTest = false;
    }
    if (parallelTest && u.isParallelTo(v)) {
      d = OdGeVector3d(-u.y, u.x, 0.0);
    } else {
      const double c = v.dotProduct(u);
      d = c < -std::sqrt(2.0) / 2 ? v + u : v - u;
      if (d.isZeroLength()) {
        // A zero-length segment after one along X: a square joint.
        d = OdGeVector3d(-u.y, u.x, 0.0);
      } else {
        d.normalize();
        const double alpha = u.angleTo(d, OdGeVector3d::kZAxis);
        const double s = std::fabs(std::sin(alpha));
        f = s > 1e-12 ? h / s : h;
      }
    }
  }
  k.newLeft = b + d * f;
  k.newRight = b - d * f;
  crossingCheck(k, uZero && vZero);
}

void traceEndCorners(const OdGePoint3d& a, const OdGePoint3d& b, double h, bool start, TraceCorners& k) {
  const OdGeVector3d u = unitOrZero(b - a);
  const OdGeVector3d n = leftNormal(u);
  if (start) {
    k.previousLeft = a + n * h;
    k.previousRight = a - n * h;
  }
  k.newLeft = b + n * h;
  k.newRight = b - n * h;
  crossingCheck(k, u.isZeroLength());
}
