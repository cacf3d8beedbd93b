// Helpers of the geometry tests: database curves made in memory and the
// checks of a tangent circle by its geometric properties.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbSpline.h"
#include "GePoint3dArray.h"

inline OdDbLinePtr makeLine(double x0, double y0, double x1, double y1) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(x0, y0, 0));
  l->setEndPoint(OdGePoint3d(x1, y1, 0));
  return l;
}

inline OdDbCirclePtr makeCircle(double x, double y, double r) {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(x, y, 0));
  c->setRadius(r);
  return c;
}

inline OdDbArcPtr makeArc(double x, double y, double r, double a0, double a1) {
  OdDbArcPtr a = OdDbArc::createObject();
  a->setCenter(OdGePoint3d(x, y, 0));
  a->setRadius(r);
  a->setStartAngle(a0);
  a->setEndAngle(a1);
  return a;
}

inline OdDbEllipsePtr makeEllipse(double x, double y, double major, double ratio) {
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  e->set(OdGePoint3d(x, y, 0), OdGeVector3d::kZAxis, OdGeVector3d(major, 0, 0), ratio);
  return e;
}

inline OdDbSplinePtr makeSpline(std::initializer_list<OdGePoint3d> fit) {
  OdDbSplinePtr s = OdDbSpline::createObject();
  OdGePoint3dArray pts;
  for (const OdGePoint3d& p : fit) pts.append(p);
  s->setFitData(pts, 3, 0.0, OdGeVector3d(), OdGeVector3d());
  return s;
}

// A circle of radius r about centre touches the curve at t: t lies on the
// curve, at distance r from the centre, and the curve's direction there is
// perpendicular to the radius.
inline ::testing::AssertionResult touches(const OdDbCurve* curve, const OdGePoint3d& centre, double r,
                                          const OdGePoint3d& t, double tol = 1e-4) {
  OdGePoint3d on;
  if (curve->getClosestPointTo(t, on, true) != eOk) return ::testing::AssertionFailure() << "no closest point";
  if (on.distanceTo(t) > tol) return ::testing::AssertionFailure() << "tangency point off the curve by " << on.distanceTo(t);
  double d = centre.distanceTo(t);
  if (std::fabs(d - r) > tol) return ::testing::AssertionFailure() << "distance " << d << " instead of " << r;
  OdGeVector3d der;
  if (curve->getFirstDeriv(t, der) != eOk) return ::testing::AssertionFailure() << "no derivative";
  double c = std::fabs(der.normal().dotProduct((t - centre).normal()));
  if (c > 1e-3) return ::testing::AssertionFailure() << "not tangent, cosine " << c;
  return ::testing::AssertionSuccess();
}
