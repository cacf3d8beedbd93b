// NURBS curve in the plane (the same data as in space with z = 0).
#pragma once

#include "GeCurve2d.h"
#include "GeNurbCurve3d.h"

class OdGeEllipArc2d;
class OdGeLineSeg2d;

class OdGeNurbCurve2d : public OdGeCurve2d {
 public:
  OdGeNurbCurve2d() = default;
  OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                  bool isPeriodic = false);
  OdGeNurbCurve2d(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                  const OdGeDoubleArray& weights, bool isPeriodic = false);
  OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                  const OdGeVector2d& endTangent, bool startTangentDefined = true, bool endTangentDefined = true,
                  const OdGeTol& fitTolerance = OdGeContext::gTol);
  explicit OdGeNurbCurve2d(const OdGePoint2dArray& fitPoints, const OdGeTol& fitTolerance = OdGeContext::gTol);
  explicit OdGeNurbCurve2d(const OdGeEllipArc2d& ellipse);
  explicit OdGeNurbCurve2d(const OdGeLineSeg2d& segment);
  explicit OdGeNurbCurve2d(const OdGeNurbCurve3d& curve);

  OdGe::EntityId type() const override { return OdGe::kNurbCurve2d; }
  OdGeEntity2d* copy() const override { return new OdGeNurbCurve2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }
  const OdGeNurbCurve3d& nurb3d() const { return m_3d; }

  OdGeNurbCurve2d& set(int degree, const OdGeKnotVector& knots, const OdGePoint2dArray& controlPoints,
                       const OdGeDoubleArray& weights, bool isPeriodic = false);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         OdGePoint2dArray& controlPoints, OdGeDoubleArray& weights) const;
  int degree() const { return m_3d.degree(); }
  int order() const { return m_3d.order(); }
  bool isRational(const OdGeTol& tol = OdGeContext::gTol) const { return m_3d.isRational(tol); }
  int numControlPoints() const { return m_3d.numControlPoints(); }
  OdGePoint2d controlPointAt(int i) const;
  OdGeNurbCurve2d& setControlPointAt(int i, const OdGePoint2d& point);
  void getControlPoints(OdGePoint2dArray& points) const;
  int numWeights() const { return m_3d.numWeights(); }
  double weightAt(int i) const { return m_3d.weightAt(i); }
  OdGeNurbCurve2d& setWeightAt(int i, double weight);
  void getWeights(OdGeDoubleArray& weights) const { m_3d.getWeights(weights); }
  const OdGeKnotVector& knots() const { return m_3d.knots(); }
  int numKnots() const { return m_3d.numKnots(); }
  double knotAt(int i) const { return m_3d.knotAt(i); }
  OdGePoint2d startPoint() const;
  OdGePoint2d endPoint() const;

  OdGeNurbCurve2d& insertKnot(double param);
  OdGeNurbCurve2d& elevateDegree(int plusDegree);
  OdGeNurbCurve2d& makeRational(double weight = 1.0);
  OdGeNurbCurve2d& hardTrimByParams(double newStartParam, double newEndParam);
  OdGeNurbCurve2d& joinWith(const OdGeNurbCurve2d& curve);

  OdGeNurbCurve2d& setFitData(const OdGePoint2dArray& fitPoints, const OdGeVector2d& startTangent,
                              const OdGeVector2d& endTangent, const OdGeTol& fitTol = OdGeContext::gTol);
  bool getFitData(OdGePoint2dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist, OdGeVector2d& startTangent,
                  OdGeVector2d& endTangent) const;
  bool hasFitData() const { return m_3d.hasFitData(); }
  int numFitPoints() const { return m_3d.numFitPoints(); }
  bool getFitPointAt(int i, OdGePoint2d& point) const;
  bool purgeFitData() { return m_3d.purgeFitData(); }

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGeNurbCurve3d m_3d;
};
