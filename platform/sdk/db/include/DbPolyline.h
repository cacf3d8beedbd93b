// Lightweight polylines: planar chains of line and arc segments (bulges)
// with widths, in the plane of their normal at their elevation.
#pragma once

#include <vector>

#include "DbCurve.h"
#include "GePoint2d.h"

class OdGeLineSeg2d;
class OdGeLineSeg3d;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdDb2dPolyline;
typedef OdSmartPtr<OdDb2dPolyline> OdDb2dPolylinePtr;

class OdDbPolyline : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyline);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbPolyline();

  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  unsigned int numVerts() const { return unsigned(m_verts.size()); }
  // Inserts a vertex before index (numVerts appends).
  OdResult addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0.0, double startWidth = -1.0,
                       double endWidth = -1.0, OdInt32 vertexIdentifier = 0);
  OdResult removeVertexAt(unsigned int index);
  void reset(bool reuse, unsigned int numVerts);
  OdResult getPointAt(unsigned int index, OdGePoint2d& point) const;
  // The vertex in world coordinates.
  OdResult getPointAt(unsigned int index, OdGePoint3d& point) const;
  OdResult setPointAt(unsigned int index, const OdGePoint2d& point);
  OdResult getBulgeAt(unsigned int index, double& bulge) const;
  double getBulgeAt(unsigned int index) const;
  OdResult setBulgeAt(unsigned int index, double bulge);
  OdResult getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  OdResult setWidthsAt(unsigned int index, double startWidth, double endWidth);
  OdResult getStartWidthAt(unsigned int index, double& w) const;
  OdResult getEndWidthAt(unsigned int index, double& w) const;
  OdInt32 getVertexIdentifierAt(unsigned int index) const;
  void setVertexIdentifierAt(unsigned int index, OdInt32 id);
  SegType segType(unsigned int index) const;
  OdResult getLineSegAt(unsigned int index, OdGeLineSeg3d& seg) const;
  OdResult getLineSegAt(unsigned int index, OdGeLineSeg2d& seg) const;
  OdResult getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const;
  OdResult getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const;
  bool onSegAt(unsigned int index, const OdGePoint2d& point, double& param) const;

  void setClosed(bool closed);
  bool isClosed() const override { return m_closed; }
  bool isPeriodic() const override { return false; }
  // The common width, or -1 when the segments differ.
  OdResult getConstantWidth(double& width) const;
  double getConstantWidth() const;
  OdResult setConstantWidth(double width);
  bool hasWidth() const;
  bool hasBulges() const;
  bool isOnlyLines() const { return !hasBulges(); }
  bool hasPlinegen() const { return m_plinegen; }
  void setPlinegen(bool on);
  double elevation() const { return m_elevation; }
  void setElevation(double e);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  void minimizeMemory() {}
  void maximizeMemory() {}
  // From a simple or fit 2D polyline; with transferId the new polyline
  // takes the old one's place in the database.
  OdResult convertFrom(OdDbEntity*& pPline, bool transferId = true);
  OdResult convertTo(OdDb2dPolylinePtr& pPline, bool transferId = true);

  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult setFromOdGeCurve(const OdGeCurve3d& geCurve, OdGeVector3d* normal = nullptr,
                            const OdGeTol& tol = OdGeContext::gTol) override;
  using OdDbCurve::getSplitCurves;
  using OdDbCurve::extend;
  OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const override;
  OdResult extend(double newParam) override;
  // A straight end segment runs on to a point on its line; ends that are
  // arcs are not extended.
  OdResult extend(bool extendStart, const OdGePoint3d& toPoint) override;
  OdResult getArea(double& area) const override;
  OdResult reverseCurve() override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  void getEcs(OdGeMatrix3d& ecs) const override;

  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

  struct Vertex {
    OdGePoint2d pt;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    OdInt32 id = 0;
  };

 private:
  std::vector<Vertex> m_verts;
  bool m_closed = false;
  bool m_plinegen = false;
  bool m_hasConstWidth = false;
  double m_constWidth = 0.0;
  double m_elevation = 0.0;
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGePoint3d toWorld(const OdGePoint2d& p) const;
};
typedef OdSmartPtr<OdDbPolyline> OdDbPolylinePtr;
