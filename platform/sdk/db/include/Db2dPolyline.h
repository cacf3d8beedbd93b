// Heavy 2D polylines (POLYLINE with 2D vertices).
#pragma once

#include "DbComplexEntity.h"
#include "DbObjectIterator.h"
#include "DbCurve.h"
#include "DbVertex.h"

class OdDbSequenceEnd;

class OdDb2dPolyline : public OdDbCurve, public OdDbSequenceOwner {
 public:
  ODRX_DECLARE_MEMBERS(OdDb2dPolyline);
  OdDb2dPolyline();

  OdDb::Poly2dType polyType() const;
  void setPolyType(OdDb::Poly2dType type);
  void convertToPolyType(OdDb::Poly2dType type) { setPolyType(type); }
  void makeClosed() { setClosed(true); }
  void makeOpen() { setClosed(false); }
  void setClosed(bool closed);
  bool isClosed() const override { return (m_flags & 1) != 0; }
  bool isLinetypeGenerationOn() const { return (m_flags & 128) != 0; }
  void setLinetypeGenerationOn(bool on);
  void setLinetypeGenerationOff() { setLinetypeGenerationOn(false); }
  double defaultStartWidth() const { return m_startWidth; }
  void setDefaultStartWidth(double w);
  double defaultEndWidth() const { return m_endWidth; }
  void setDefaultEndWidth(double w);
  double thickness() const { return m_thickness; }
  void setThickness(double t);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  double elevation() const { return m_elevation; }
  void setElevation(double e);
  OdInt16 polylineFlags() const { return m_flags; }

  OdDbObjectId appendVertex(OdDb2dVertex* pVertex);
  OdDbObjectId insertVertexAt(const OdDbObjectId& indexVertexId, OdDb2dVertex* pVertex);
  // Inserts after the given vertex of this polyline (first for null); also
  // for a polyline outside any database, whose vertices have no ids.
  OdDbObjectId insertVertexAt(const OdDb2dVertex* pIndexVert, OdDb2dVertex* pVertex);
  // The vertices: by id, and for a polyline outside a database the vertex
  // objects themselves (null ids).
  OdDbObjectIteratorPtr vertexIterator() const;
  // World position of one of its vertices.
  OdGePoint3d vertexPosition(const OdDb2dVertex& vertex) const;
  // Keeps a vertex until the polyline joins a database.
  void appendVertexPending(OdDb2dVertex* pVertex) { appendSub(this, pVertex); }
  void flushPendingVertices() { flushPending(this); }

  bool acceptsSubEntity(const OdString& dxfName) const override { return dxfName.compareNoCase(L"VERTEX") == 0; }
  OdRxClass* subEntityClass() const override;
  void subAddedToDatabase() override { flushPending(this); }
  void copyFrom(const OdRxObject* pSource) override;
  OdResult subErase(bool erasing) override;
  void getOwnedIds(OdDbObjectIdArray& ids) const override;

  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  // A spline-fit polyline gives the B-spline of its frame (quadratic or
  // cubic, closed when the polyline is); others as every curve.
  OdResult getSpline(OdDbSplinePtr& spline) const override;
  // Pieces of the same kind, split at curve parameters (vertex i at i);
  // a spline-fit polyline gives splines.
  using OdDbCurve::getSplitCurves;
  OdResult getSplitCurves(const OdGeDoubleArray& params, OdRxObjectPtrArray& curveSegments) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  // Draws its widths as filled bands where it has any (else the pieces it
  // explodes into).
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdInt16 m_flags = 0;
  OdInt16 m_curveType = 0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
  double m_thickness = 0.0;
  double m_elevation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDb2dPolyline> OdDb2dPolylinePtr;
