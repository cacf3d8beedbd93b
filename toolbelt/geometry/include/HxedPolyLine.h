// Polyline wrappers: every polyline kind read as one composite geometry
// curve with a map from vertex index to segment curve, and the vertices of
// 2D and 3D polylines read and edited by index (WCS points; 2D vertices are
// converted to and from the polyline's own coordinate system).
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include "DbPolyline.h"
#include "GeCompositeCurve3d.h"
#include "GeCurve3d.h"
#include "OdArray.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDb2dVertex;
class OdDb3dPolylineVertex;
class OdGeLine3d;

class HxedPolyLine : public OdGeCurve3d {
 public:
  HxedPolyLine();
  HxedPolyLine(const HxedPolyLine& other);
  HxedPolyLine(HxedPolyLine&& other) noexcept;
  HxedPolyLine& operator=(const HxedPolyLine& other);
  HxedPolyLine& operator=(HxedPolyLine&& other) noexcept;
  ~HxedPolyLine() override;

  const OdGeCompositeCurve3d& AcGePolyline() const { return m_composite; }
  double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  double globalToLocalParam(double param, int& segment) const;
  double localToGlobalParam(double param, int segment) const;
  // The vertex whose segment is the composite's curve segment.
  bool GetPolylineVert(unsigned int segment, unsigned int& vertex) const;
  const OdArray<int>& segmentMap() const { return m_map; }

  // The geometry is the composite curve's.
  OdGe::EntityId type() const override;
  OdGeEntity3d* copy() const override;
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  void getInterval(OdGeInterval& interval) const override;
  OdGeCurve3d& reverseParam() override;
  OdGePoint3d evaluate(double param, int numDeriv, OdGeVector3d* derivatives) const override;

 protected:
  OdArray<int> m_map;
  OdGeCompositeCurve3d m_composite;
};

class HxedLwPolyLine : public HxedPolyLine {
 public:
  HxedLwPolyLine() = default;
  // Fills the map and the composite curve; with line given, the first and
  // last line segments are extended to reach it.
  OdResult Set(const OdDbPolyline* polyline, const OdGeLine3d* line);
};

class Hxed2dPolyLine : public HxedLwPolyLine {
 public:
  Hxed2dPolyLine();
  // Each wrapper owns its own converted copy: not copied.
  Hxed2dPolyLine(const Hxed2dPolyLine&) = delete;
  Hxed2dPolyLine& operator=(const Hxed2dPolyLine&) = delete;
  ~Hxed2dPolyLine();

  OdResult Set(const OdDb2dPolyline* polyline, const OdGeLine3d* line);
  unsigned int numVerts() const;
  int isClosed() const;
  OdGeVector3d normal();
  // The vertex open for write (one reference; the caller closes and
  // releases it).
  OdResult getVertexAt(unsigned int index, OdDb2dVertex*& vertex) const;
  OdResult getPointAt(unsigned int index, OdGePoint3d& point);
  OdResult setPointAt(unsigned int index, const OdGePoint3d& point, double bulge, double startWidth,
                      double endWidth);
  OdResult getBulgeAt(unsigned int index, double& bulge);
  OdResult setBulgeAt(unsigned int index, const double& bulge);
  OdResult getWidthsAt(unsigned int index, double& startWidth, double& endWidth);
  OdResult setWidthsAt(unsigned int index, const double& startWidth, const double& endWidth);
  OdResult addVertexAt(unsigned int index, const OdGePoint3d& point, double bulge, double startWidth,
                       double endWidth);
  OdResult removeVertexAt(unsigned int index);
  OdResult segType(unsigned int index, OdDbPolyline::SegType& type) const;
  OdResult getLineSegAt(unsigned int index, OdGeLineSeg3d& segment) const;
  OdResult getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const;

 private:
  const OdDb2dPolyline* m_source = nullptr;
  OdDbPolylinePtr m_converted;
  bool m_isConverted = false;
};

class Hxed3dPolyLine {
 public:
  explicit Hxed3dPolyLine(OdDb3dPolyline* polyline) : m_polyline(polyline) {}
  OdResult getNumVerts(unsigned int& count);
  OdResult getPointAt(unsigned int index, OdGePoint3d& point);
  OdResult setPointAt(unsigned int index, const OdGePoint3d& point);
  OdResult addVertexAt(unsigned int index, const OdGePoint3d& point);
  OdResult removeVertexAt(unsigned int index);

 private:
  OdResult getVertexAt(unsigned int index, OdDb3dPolylineVertex*& vertex) const;
  OdDb3dPolyline* m_polyline;
};

#pragma GCC visibility pop
