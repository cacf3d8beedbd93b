// Moving one end of a light-weight polyline segment to a point.
#include <cmath>

#include "DbPolyline.h"
#include "FilletPolylineSegments.h"
#include "GeCircArc2d.h"
#include "GeMatrix3d.h"
#include "lmutadsCurve.h"

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

double reduced(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

// The bulge of the arc about centre from a to b turning as the sign says.
double bulgeBetween(const OdGePoint2d& centre, const OdGePoint2d& a, const OdGePoint2d& b, double sign) {
  double aa = std::atan2(a.y - centre.y, a.x - centre.x);
  double ab = std::atan2(b.y - centre.y, b.x - centre.x);
  double sweep = sign >= 0 ? reduced(ab - aa) : reduced(aa - ab);
  return (sign >= 0 ? 1.0 : -1.0) * std::tan(sweep / 4.0);
}

}  // namespace

int trimLwPolylineSegmentToPoint(OdDbPolyline* pl, bool atStart, int& segment, const OdGePoint3d& point, void*,
                                 double lastBulge) {
  if (!pl) return 5;  // a null object
  if (pl->isClosed()) {
    OdResult r = lmutads::makePolyLineOpen(pl);
    if (r != eOk) return int(r);
  }
  const unsigned n = pl->numVerts();
  if (segment < 0 || n < 2 || unsigned(segment) + 1 >= n) return 24;
  const OdDbPolyline::SegType type = pl->segType(unsigned(segment));
  if (type != OdDbPolyline::kLine && type != OdDbPolyline::kArc) return 3;
  OdGeMatrix3d ecs;
  pl->getEcs(ecs);
  OdGePoint3d local = ecs.inverse() * point;
  const OdGePoint2d p(local.x, local.y);

  if (atStart) {
    for (int i = 0; i < segment; ++i) {
      OdResult r = pl->removeVertexAt(0);
      if (r != eOk) return int(r);
    }
    segment = 0;
    OdGePoint2d oldStart, end;
    pl->getPointAt(0, oldStart);
    pl->getPointAt(1, end);
    if (type == OdDbPolyline::kArc) {
      OdGeCircArc2d arc;
      pl->getArcSegAt(0, arc);
      double old = pl->getBulgeAt(0);
      pl->setBulgeAt(0, bulgeBetween(arc.center(), p, end, old));
    } else {
      const double l0 = oldStart.distanceTo(end), l1 = p.distanceTo(end);
      if (l1 < l0 && l0 > 0) {
        double sw = 0, ew = 0;
        pl->getWidthsAt(0, sw, ew);
        pl->setWidthsAt(0, ((l0 - l1) * ew + l1 * sw) / l0, ew);
      }
    }
    OdResult r = pl->setPointAt(0, p);
    return int(r);
  }

  while (pl->numVerts() > unsigned(segment) + 2) {
    OdResult r = pl->removeVertexAt(pl->numVerts() - 1);
    if (r != eOk) return int(r);
  }
  if (pl->numVerts() < 2) return 24;
  segment = int(pl->numVerts()) - 2;
  const unsigned last = pl->numVerts() - 1;
  OdGePoint2d start, oldEnd;
  pl->getPointAt(unsigned(segment), start);
  pl->getPointAt(last, oldEnd);
  if (type == OdDbPolyline::kArc) {
    OdGeCircArc2d arc;
    pl->getArcSegAt(unsigned(segment), arc);
    double old = pl->getBulgeAt(unsigned(segment));
    pl->setBulgeAt(unsigned(segment), bulgeBetween(arc.center(), start, p, old));
  } else {
    const double l0 = start.distanceTo(oldEnd), l1 = start.distanceTo(p);
    if (l1 < l0 && l0 > 0) {
      double sw = 0, ew = 0;
      pl->getWidthsAt(unsigned(segment), sw, ew);
      const double w = ((l0 - l1) * sw + l1 * ew) / l0;
      pl->setWidthsAt(unsigned(segment), sw, w);
      pl->setWidthsAt(last, w, w);
    }
  }
  OdResult r = pl->setPointAt(last, p);
  if (r != eOk) return int(r);
  return int(pl->setBulgeAt(last, lastBulge));
}
