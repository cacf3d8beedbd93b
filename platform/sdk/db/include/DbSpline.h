// Splines: NURBS control data, or fit points with their tangents and
// tolerance (the control data then follows from the fit).
#pragma once

#include "DbCurve.h"
#include "GeKnotVector.h"

class OdDbSpline : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbSpline);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbSpline();

  int degree() const { return m_degree; }
  OdResult setDegree(int degree);
  bool isRational() const { return !m_weights.isEmpty(); }
  bool isPlanar() const override;
  bool hasFitData() const { return !m_fitPoints.isEmpty(); }
  int numControlPoints() const { return int(m_ctrlPts.size()); }
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  OdResult setControlPointAt(int index, const OdGePoint3d& point);
  double weightAt(int index) const;
  OdResult setWeightAt(int index, double weight);
  int numFitPoints() const { return int(m_fitPoints.size()); }
  OdResult getFitPointAt(int index, OdGePoint3d& point) const;
  OdResult setFitPointAt(int index, const OdGePoint3d& point);
  OdResult insertFitPointAt(int index, const OdGePoint3d& point);
  OdResult removeFitPointAt(int index);
  OdResult getFitTangents(OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  OdResult setFitTangents(const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  double fitTolerance() const { return m_fitTol; }
  OdResult setFitTol(double tol);
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  // Fit points (cubic through them) replace the control data.
  OdResult setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                      const OdGeVector3d& startTangent, const OdGeVector3d& endTangent);
  OdResult purgeFitData();
  OdResult getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                        OdGeDoubleArray& knots, OdGeDoubleArray& weights, double& controlPtTol, double& knotTol) const;
  OdResult setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                        const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double controlPtTol = 1e-10,
                        double knotTol = 1e-10);
  OdGeVector3d normal() const { return m_normal; }
  OdInt16 flags() const { return m_flags; }
  // The spline as a new polyline of straight segments, outside any
  // database: a lightweight polyline when every point lies in one plane
  // (the plane with planeNormal when one is given, else the spline's own),
  // else a 3D polyline. precision (0 to 99) sets the density: one segment
  // more than the precision for every knot span, at least one; maxSegments
  // (at least 1) caps the whole. A closed spline gives a closed polyline.
  // eInvalidInput for a precision out of range, eDegenerateGeometry for a
  // spline without geometry.
  OdResult toPolyline(OdDbCurvePtr& polyline, int precision = 10, const OdGeVector3d* planeNormal = nullptr,
                      int maxSegments = 10000) const;

  // How the spline is defined: by fit points (the control data follows
  // from them) or by its control points alone.
  enum SplineType { kFitPoints = 0, kControlPoints = 1 };
  SplineType type() const { return hasFitData() ? kFitPoints : kControlPoints; }
  // kControlPoints drops the fit data (the shape stays); kFitPoints gives
  // a spline without fit data fit points through its points at the
  // distinct knots, with the end tangents it has there.
  OdResult setType(SplineType type);

  bool isClosed() const override;
  bool isPeriodic() const override { return (m_flags & 2) != 0; }
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  int m_degree = 3;
  OdInt16 m_flags = 8;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeDoubleArray m_knots;
  OdGePoint3dArray m_ctrlPts;
  OdGeDoubleArray m_weights;
  OdGePoint3dArray m_fitPoints;
  OdGeVector3d m_startTangent;
  OdGeVector3d m_endTangent;
  double m_knotTol = 1e-10;
  double m_ctrlTol = 1e-10;
  double m_fitTol = 1e-10;
  // Control data from the fit points.
  void refit();
};
