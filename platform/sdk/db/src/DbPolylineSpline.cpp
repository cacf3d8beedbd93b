// The spline of a spline-fit polyline: the uniform B-spline of its frame
// vertices, which is the curve the fit vertices sample.
#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "GeDoubleArray.h"

namespace {

// A uniform B-spline of the frame: clamped at both ends when open; closed,
// the frame wraps round by the degree and the knots stay uniform.
OdResult frameSpline(OdGePoint3dArray frame, int degree, bool closed, OdDbSplinePtr& spline) {
  if (closed && frame.size() > 1 && frame.first().isEqualTo(frame.last())) frame.removeLast();
  if (frame.size() < unsigned(degree + 1)) return eDegenerateGeometry;
  OdGeDoubleArray knots;
  if (closed) {
    for (int i = 0; i < degree; ++i) frame.append(frame[unsigned(i)]);
    for (unsigned i = 0; i < frame.size() + unsigned(degree) + 1; ++i) knots.append(double(i));
  } else {
    const int spans = int(frame.size()) - degree;
    for (int i = 0; i < degree; ++i) knots.append(0.0);
    for (int i = 0; i <= spans; ++i) knots.append(double(i));
    for (int i = 0; i < degree; ++i) knots.append(double(spans));
  }
  OdDbSplinePtr made = OdDbSpline::createObject();
  const OdResult r = made->setNurbsData(degree, false, closed, false, frame, knots, OdGeDoubleArray());
  if (r != eOk) return r;
  spline = made;
  return eOk;
}

}  // namespace

OdResult OdDb2dPolyline::getSpline(OdDbSplinePtr& spline) const {
  const OdDb::Poly2dType type = polyType();
  if (type != OdDb::k2dQuadSplinePoly && type != OdDb::k2dCubicSplinePoly) return OdDbCurve::getSpline(spline);
  OdGePoint3dArray frame, all;
  for (OdDbEntity* e : subEntities()) {
    const OdDb2dVertex* v = static_cast<const OdDb2dVertex*>(e);
    all.append(vertexPosition(*v));
    if (v->vertexType() == OdDb::k2dSplineCtlVertex) frame.append(all.last());
  }
  // Without a recorded frame the vertices are the frame.
  const OdResult r =
      frameSpline(frame.isEmpty() ? all : frame, type == OdDb::k2dQuadSplinePoly ? 2 : 3, isClosed(), spline);
  if (r == eOk) spline->setPropertiesFrom(this);
  return r;
}

OdResult OdDb3dPolyline::getSpline(OdDbSplinePtr& spline) const {
  const OdDb::Poly3dType type = polyType();
  if (type == OdDb::k3dSimplePoly) return OdDbCurve::getSpline(spline);
  OdGePoint3dArray frame, all;
  for (OdDbEntity* e : subEntities()) {
    const OdDb3dPolylineVertex* v = static_cast<const OdDb3dPolylineVertex*>(e);
    all.append(v->position());
    if (v->vertexType() == OdDb::k3dControlVertex) frame.append(all.last());
  }
  const OdResult r =
      frameSpline(frame.isEmpty() ? all : frame, type == OdDb::k3dQuadSplinePoly ? 2 : 3, isClosed(), spline);
  if (r == eOk) spline->setPropertiesFrom(this);
  return r;
}
