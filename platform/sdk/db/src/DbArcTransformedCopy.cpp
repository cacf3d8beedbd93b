// Circles and arcs under a transformation that does not keep them round
// (a non-uniform scaling): their transformed copy is an ellipse or an
// elliptical arc through the transformed points.
#include <cmath>
#include <utility>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "GeMatrix3d.h"

namespace {

// The ellipse c + u cos(a) + v sin(a), a from start to end, where u and v
// are the images of the circle's two radius vectors at 0 and 90 degrees.
OdResult ellipseThrough(const OdGePoint3d& c, const OdGeVector3d& u, const OdGeVector3d& v, double start, double end,
                        bool full, const OdDbEntity* from, OdDbEntityPtr& copy) {
  OdGeVector3d n = u.crossProduct(v);
  if (n.isZeroLength()) return eCannotScaleNonUniformly;  // flattened to a segment
  n.normalize();
  // The principal axes of the conjugate semi-diameters u and v.
  const double t0 = 0.5 * std::atan2(2.0 * u.dotProduct(v), u.dotProduct(u) - v.dotProduct(v));
  OdGeVector3d major = u * std::cos(t0) + v * std::sin(t0);
  OdGeVector3d minor = v * std::cos(t0) - u * std::sin(t0);
  double shift = t0;
  if (minor.length() > major.length()) {
    // The other principal axis is the longer one: the angles count from it.
    std::swap(major, minor);
    shift += OdaPI2;
  }
  const double ratio = minor.length() / major.length();
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  e->setPropertiesFrom(from);
  OdResult r = e->set(c, n, major, std::fmin(ratio, 1.0));
  if (r != eOk) return r;
  if (!full) {
    e->setStartParam(start - shift);
    e->setEndParam(end - shift);
  }
  copy = OdDbEntityPtr(e.get());
  return eOk;
}

}  // namespace

OdResult OdDbCircle::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& copy) const {
  OdResult r = OdDbEntity::getTransformedCopy(xform, copy);
  if (r != eCannotScaleNonUniformly) return r;
  const OdGeVector3d x = OdGeMatrix3d::planeToWorld(normal()).getCsXAxis();
  OdGeVector3d u = x * radius(), v = normal().crossProduct(x) * radius();
  u.transformBy(xform);
  v.transformBy(xform);
  OdGePoint3d c = center();
  c.transformBy(xform);
  return ellipseThrough(c, u, v, 0.0, Oda2PI, true, this, copy);
}

OdResult OdDbArc::getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& copy) const {
  OdResult r = OdDbEntity::getTransformedCopy(xform, copy);
  if (r != eCannotScaleNonUniformly) return r;
  const OdGeVector3d x = OdGeMatrix3d::planeToWorld(normal()).getCsXAxis();
  OdGeVector3d u = x * radius(), v = normal().crossProduct(x) * radius();
  u.transformBy(xform);
  v.transformBy(xform);
  OdGePoint3d c = center();
  c.transformBy(xform);
  double end = endAngle();
  while (end <= startAngle()) end += Oda2PI;
  return ellipseThrough(c, u, v, startAngle(), end, false, this, copy);
}
