// Polyline in the plane through vertices, optionally with arc segments
// given by bulges (positive counter-clockwise). Vertex i lies at
// parameter i.
#pragma once

#include "GeCurve2d.h"
#include "GePolyline3d.h"

class OdGePolyline2d : public OdGeCurve2d {
 public:
  OdGePolyline2d() = default;
  explicit OdGePolyline2d(const OdGePoint2dArray& points, bool closed = false);
  OdGePolyline2d(const OdGePoint2dArray& points, const OdGeDoubleArray& bulges, bool closed = false);

  OdGe::EntityId type() const override { return OdGe::kPolyline2d; }
  OdGeEntity2d* copy() const override { return new OdGePolyline2d(*this); }
  const OdGeCurve3d& asCurve3d() const override { return m_3d; }

  OdGePolyline2d& setFitData(const OdGePoint2dArray& points, const OdGeDoubleArray& bulges, bool closed);
  int numFitPoints() const { return m_3d.numFitPoints(); }
  OdGePoint2d fitPointAt(int i) const;
  int numControlPoints() const { return numFitPoints(); }
  OdGePoint2d controlPointAt(int i) const { return fitPointAt(i); }
  double bulgeAt(int i) const;
  bool hasBulges() const { return m_3d.hasBulges(); }
  bool isClosedFlag() const { return m_3d.isClosedFlag(); }
  int numSegments() const { return m_3d.numSegments(); }

 protected:
  OdGeCurve3d& curve3dForChange() override { return m_3d; }

 private:
  OdGePolyline3d m_3d;
};
