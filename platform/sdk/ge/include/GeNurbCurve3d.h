// NURBS curve in space: degree, knots, control points and optional
// weights, evaluated by de Boor's algorithm; optionally built from fit
// points, which it keeps.
#pragma once

#include "GeCurve3d.h"
#include "GeKnotVector.h"

class OdGeEllipArc3d;
class OdGeLineSeg3d;

class OdGeNurbCurve3d : public OdGeCurve3d {
 public:
  OdGeNurbCurve3d();
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  bool isPeriodic = false);
  OdGeNurbCurve3d(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                  const OdGeDoubleArray& weights, bool isPeriodic = false);
  // Cubic interpolation through the fit points with optional end tangents
  // (chord-length parameters).
  OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                  const OdGeVector3d& endTangent, bool startTangentDefined = true, bool endTangentDefined = true,
                  const OdGeTol& fitTolerance = OdGeContext::gTol);
  OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                  const OdGeVector3d& endTangent, bool startTangentDefined, bool endTangentDefined,
                  OdGe::KnotParameterization knotParam, const OdGeTol& fitTolerance = OdGeContext::gTol);
  // Interpolation of the degree through the fit points, no end tangents.
  OdGeNurbCurve3d(const OdGePoint3dArray& fitPoints, const OdGeTol& fitTolerance = OdGeContext::gTol);
  // Exact rational form of an elliptical arc or a segment.
  explicit OdGeNurbCurve3d(const OdGeEllipArc3d& ellipse);
  explicit OdGeNurbCurve3d(const OdGeLineSeg3d& segment);

  OdGe::EntityId type() const override { return OdGe::kNurbCurve3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGeNurbCurve3d(*this); }
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  void getInterval(OdGeInterval& interval) const override;
  // Trims the curve to the interval (hardTrimByParams).
  bool setInterval(const OdGeInterval& interval) override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;
  bool isPeriodic(double& period) const override;

  // ---- definition
  OdGeNurbCurve3d& set(int degree, const OdGeKnotVector& knots, const OdGePoint3dArray& controlPoints,
                       const OdGeDoubleArray& weights, bool isPeriodic = false);
  void getDefinitionData(int& degree, bool& rational, bool& periodic, OdGeKnotVector& knots,
                         OdGePoint3dArray& controlPoints, OdGeDoubleArray& weights) const;
  int degree() const { return m_degree; }
  int order() const { return m_degree + 1; }
  bool isRational(const OdGeTol& tol = OdGeContext::gTol) const;
  // Built as periodic (the definition repeats its first control points).
  bool isPeriodicDefinition() const { return m_periodic; }
  int numControlPoints() const { return int(m_points.size()); }
  OdGePoint3d controlPointAt(int i) const { return m_points[unsigned(i)]; }
  OdGeNurbCurve3d& setControlPointAt(int i, const OdGePoint3d& point);
  void getControlPoints(OdGePoint3dArray& points) const { points = m_points; }
  int numWeights() const { return int(m_weights.size()); }
  double weightAt(int i) const { return m_weights.isEmpty() ? 1.0 : m_weights[unsigned(i)]; }
  OdGeNurbCurve3d& setWeightAt(int i, double weight);
  void getWeights(OdGeDoubleArray& weights) const { weights = m_weights; }
  const OdGeKnotVector& knots() const { return m_knots; }
  int numKnots() const { return m_knots.length(); }
  double knotAt(int i) const { return m_knots[i]; }
  OdGeNurbCurve3d& setKnotAt(int i, double value);
  OdGePoint3d startPoint() const;
  OdGePoint3d endPoint() const;

  // ---- editing
  // Adds a knot without changing the shape (Boehm's insertion).
  OdGeNurbCurve3d& insertKnot(double param);
  OdGeNurbCurve3d& elevateDegree(int plusDegree);
  OdGeNurbCurve3d& makeRational(double weight = 1.0);
  OdGeNurbCurve3d& makeNonPeriodic();
  // Keeps the part between the two parameters.
  OdGeNurbCurve3d& hardTrimByParams(double newStartParam, double newEndParam);
  // Appends a curve whose start meets this curve's end; the result is one
  // curve. Unchanged when the ends do not meet.
  OdGeNurbCurve3d& joinWith(const OdGeNurbCurve3d& curve);

  // ---- fit data
  // Replaces the curve by a cubic interpolation through the points with the
  // given end tangents (zero vectors mean free ends).
  OdGeNurbCurve3d& setFitData(const OdGePoint3dArray& fitPoints, const OdGeVector3d& startTangent,
                              const OdGeVector3d& endTangent, const OdGeTol& fitTol = OdGeContext::gTol);
  OdGeNurbCurve3d& setFitData(int degree, const OdGePoint3dArray& fitPoints, const OdGeTol& fitTol = OdGeContext::gTol);
  OdGeNurbCurve3d& setFitData(const OdGeKnotVector& fitKnots, const OdGePoint3dArray& fitPoints,
                              const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                              const OdGeTol& fitTol = OdGeContext::gTol, bool isPeriodic = false);
  bool getFitData(OdGePoint3dArray& fitPoints, OdGeTol& fitTol, bool& tangentsExist, OdGeVector3d& startTangent,
                  OdGeVector3d& endTangent) const;
  bool hasFitData() const { return !m_fitPoints.isEmpty(); }
  int numFitPoints() const { return int(m_fitPoints.size()); }
  bool getFitPointAt(int i, OdGePoint3d& point) const;
  bool setFitPointAt(int i, const OdGePoint3d& point);
  bool addFitPointAt(int i, const OdGePoint3d& point);
  bool deleteFitPointAt(int i);
  bool getFitTolerance(OdGeTol& fitTol) const;
  bool setFitTolerance(const OdGeTol& fitTol = OdGeContext::gTol);
  bool getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  bool setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  OdGe::KnotParameterization getFitKnotParameterization() const { return m_knotParam; }
  // Forgets the fit data, keeping the curve.
  bool purgeFitData();

 private:
  void refit();

  int m_degree;
  bool m_periodic;
  OdGeKnotVector m_knots;
  OdGePoint3dArray m_points;
  OdGeDoubleArray m_weights;  // empty for a non-rational curve
  // Fit data, when the curve was built from points.
  OdGePoint3dArray m_fitPoints;
  OdGeVector3d m_startTangent;
  OdGeVector3d m_endTangent;
  OdGeTol m_fitTol;
  OdGe::KnotParameterization m_knotParam;
};
