// 3D polylines (POLYLINE with 3D vertices).
#pragma once

#include "DbComplexEntity.h"
#include "DbObjectIterator.h"
#include "DbCurve.h"
#include "DbVertex.h"

class OdDb3dPolyline : public OdDbCurve, public OdDbSequenceOwner {
 public:
  ODRX_DECLARE_MEMBERS(OdDb3dPolyline);
  OdString dxfClassName() const override { return OdString(L"POLYLINE"); }
  OdDb3dPolyline();
  OdDb3dPolyline(OdDb::Poly3dType type, const OdGePoint3dArray& vertices, bool closed = false);

  OdDb::Poly3dType polyType() const;
  void setPolyType(OdDb::Poly3dType type);
  void convertToPolyType(OdDb::Poly3dType type) { setPolyType(type); }
  void makeClosed() { setClosed(true); }
  void makeOpen() { setClosed(false); }
  void setClosed(bool closed);
  bool isClosed() const override { return (m_flags & 1) != 0; }
  OdDbObjectId appendVertex(OdDb3dPolylineVertex* pVertex);
  OdDbObjectId insertVertexAt(const OdDbObjectId& indexVertexId, OdDb3dPolylineVertex* pVertex);
  // Inserts after the given vertex of this polyline (first for null).
  OdDbObjectId insertVertexAt(const OdDb3dPolylineVertex* pIndexVert, OdDb3dPolylineVertex* pVertex);
  // The vertices, with those of a polyline outside a database as objects.
  OdDbObjectIteratorPtr vertexIterator() const;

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
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 private:
  OdInt16 m_flags = 8;
  OdInt16 m_curveType = 0;
  OdResult readFields(OdDbDxfFiler* pFiler);
  void writeFields(OdDbDxfFiler* pFiler) const;
};
typedef OdSmartPtr<OdDb3dPolyline> OdDb3dPolylinePtr;
