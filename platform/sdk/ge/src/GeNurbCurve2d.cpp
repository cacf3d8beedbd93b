#include "GeNurbCurve2d.h"

#include "Ge2dConv.h"
#include "GeEllipArc2d.h"
#include "GeLineSeg2d.h"

using ge2d::P;
using ge2d::V;

namespace {
OdGePoint3dArray to3(const OdGePoint2dArray& a) {
  OdGePoint3dArray r;
  for (const OdGePoint2d& p : a) r.append(P(p));
  return r;
}
}  // namespace

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                                 bool isPeriodic)
    : m_3d(degree, knots, to3(controlPoints), isPeriodic) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                                 const OdGeDoubleArray& weights, bool isPeriodic)
    : m_3d(degree, knots, to3(controlPoints), weights, isPeriodic) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                                 const OdGeVector2d& endTangent, bool startTangentDefined, bool endTangentDefined,
                                 const OdGeTol& fitTolerance)
    : m_3d(to3(fitPoints), V(startTangent), V(endTangent), startTangentDefined, endTangentDefined, fitTolerance) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeTol& fitTolerance)
    : m_3d(to3(fitPoints), fitTolerance) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeEllipArc2d& ellipse)
    : m_3d(static_cast<const OdGeEllipArc3d&>(ellipse.asCurve3d())) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeLineSeg2d& segment)
    : m_3d(static_cast<const OdGeLineSeg3d&>(segment.asCurve3d())) {}

OdGeNurbCurve2d::OdGeNurbCurve2d(const OdGeNurbCurve3d& curve) : m_3d(curve) {
  for (int i = 0; i < m_3d.numControlPoints(); ++i) {
    OdGePoint3d p = m_3d.controlPointAt(i);
    p.z = 0.0;
    m_3d.setControlPointAt(i, p);
  }
}

OdGeNurbCurve2d& OdGeNurbCurve2d::set(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                                      const OdGeDoubleArray& weights, bool isPeriodic) {
  m_3d.set(degree, knots, to3(controlPoints), weights, isPeriodic);
  return *this;
}

void OdGeNurbCurve2d::getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                                        OdGePoint2dArray& controlPoints, OdGeDoubleArray& weights) const {
  OdGePoint3dArray pts;
  m_3d.getDefinitionData(degree, rational, periodic, knots, pts, weights);
  controlPoints.clear();
  for (const OdGePoint3d& p : pts) controlPoints.append(P(p));
}

OdGePoint2d OdGeNurbCurve2d::controlPointAt(int i) const { return P(m_3d.controlPointAt(i)); }

OdGeNurbCurve2d& OdGeNurbCurve2d::setControlPointAt(int i, const OdGePoint2d& point) {
  m_3d.setControlPointAt(i, P(point));
  return *this;
}

void OdGeNurbCurve2d::getControlPoints(OdGePoint2dArray& points) const {
  points.clear();
  for (int i = 0; i < numControlPoints(); ++i) points.append(controlPointAt(i));
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setWeightAt(int i, double weight) {
  m_3d.setWeightAt(i, weight);
  return *this;
}

OdGePoint2d OdGeNurbCurve2d::startPoint() const { return P(m_3d.startPoint()); }
OdGePoint2d OdGeNurbCurve2d::endPoint() const { return P(m_3d.endPoint()); }

OdGeNurbCurve2d& OdGeNurbCurve2d::insertKnot(double param) {
  m_3d.insertKnot(param);
  return *this;
}
OdGeNurbCurve2d& OdGeNurbCurve2d::elevateDegree(int plusDegree) {
  m_3d.elevateDegree(plusDegree);
  return *this;
}
OdGeNurbCurve2d& OdGeNurbCurve2d::makeRational(double weight) {
  m_3d.makeRational(weight);
  return *this;
}
OdGeNurbCurve2d& OdGeNurbCurve2d::hardTrimByParams(double newStartParam, double newEndParam) {
  m_3d.hardTrimByParams(newStartParam, newEndParam);
  return *this;
}
OdGeNurbCurve2d& OdGeNurbCurve2d::joinWith(const OdGeNurbCurve2d& curve) {
  m_3d.joinWith(curve.m_3d);
  return *this;
}

OdGeNurbCurve2d& OdGeNurbCurve2d::setFitData(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                                             const OdGeVector2d& endTangent, const OdGeTol& fitTol) {
  m_3d.setFitData(to3(fitPoints), V(startTangent), V(endTangent), fitTol);
  return *this;
}

bool OdGeNurbCurve2d::getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist,
                                 OdGeVector2d& startTangent, OdGeVector2d& endTangent) const {
  OdGePoint3dArray pts;
  OdGeVector3d s, e;
  if (!m_3d.getFitData(pts, fitTol, tangentsExist, s, e)) return false;
  fitPoints.clear();
  for (const OdGePoint3d& p : pts) fitPoints.append(P(p));
  startTangent = V(s);
  endTangent = V(e);
  return true;
}

bool OdGeNurbCurve2d::getFitPointAt(int i, OdGePoint2d& point) const {
  OdGePoint3d p;
  if (!m_3d.getFitPointAt(i, p)) return false;
  point = P(p);
  return true;
}
