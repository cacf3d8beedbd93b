// Polyline in space through vertices (its fit points), optionally with arc
// segments given by bulges in the plane of a normal. Vertex i lies at
// parameter i; a closed polyline runs back to vertex 0 at parameter n.
#pragma once

#include "GeCurve3d.h"

class OdGeLineSeg3d;
class OdGeCircArc3d;

class OdGePolyline3d : public OdGeCurve3d {
 public:
  OdGePolyline3d();
  explicit OdGePolyline3d(const OdGePoint3dArray& points, bool closed = false);
  OdGePolyline3d(int numPoints, const OdGePoint3d* points);

  OdGe::EntityId type() const override { return OdGe::kPolyline3d; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdGePolyline3d(*this); }
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  void getInterval(OdGeInterval& interval) const override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;
  bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const override;

  // Vertices, bulges (tan of a quarter of each segment's signed angle about
  // the normal; empty for straight segments), normal and closed flag.
  OdGePolyline3d& setFitData(const OdGePoint3dArray& points, const OdGeDoubleArray& bulges,
                             const OdGeVector3d& normal, bool closed);
  OdGePolyline3d& set(const OdGePoint3dArray& points, bool closed = false);
  int numFitPoints() const { return int(m_points.size()); }
  OdGePoint3d fitPointAt(int i) const { return m_points[unsigned(i)]; }
  OdGePolyline3d& setFitPointAt(int i, const OdGePoint3d& point);
  int numControlPoints() const { return numFitPoints(); }
  OdGePoint3d controlPointAt(int i) const { return fitPointAt(i); }
  const OdGePoint3dArray& points() const { return m_points; }
  bool hasBulges() const;
  const OdGeDoubleArray& bulges() const { return m_bulges; }
  double bulgeAt(int i) const { return unsigned(i) < m_bulges.size() ? m_bulges[unsigned(i)] : 0.0; }
  OdGeVector3d normal() const { return m_normal; }
  bool isClosedFlag() const { return m_closed; }
  int degree() const { return 1; }
  int numSegments() const;
  // Whether segment i is an arc: a bulge that is a finite number other than
  // 0 on a segment whose ends differ (within the global tolerance). Every
  // other segment, a degenerate one included, is straight.
  bool isArcSegment(int i) const;
  // Segment i as a line segment or arc (a new curve the caller deletes).
  OdGeCurve3d* segmentAt(int i) const;

 private:
  OdGePoint3dArray m_points;
  OdGeDoubleArray m_bulges;
  OdGeVector3d m_normal;
  bool m_closed;
};
