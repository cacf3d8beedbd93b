// Leaders: a path of vertices with an arrowhead, tied to an annotation.
#pragma once

#include "DbCurve.h"
#include "DbDxfItem.h"

class OdDbDimStyleTableRecord;

class OdDbLeader : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbLeader);
  // Draws the entity through the graphics interfaces.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  OdDbLeader();
  enum AnnoType { kMText = 0, kFcf = 1, kBlockRef = 2, kNoAnno = 3 };

  int numVertices() const { return int(m_verts.size()); }
  OdGePoint3d vertexAt(int index) const;
  bool setVertexAt(int index, const OdGePoint3d& p);
  bool appendVertex(const OdGePoint3d& p);
  // Takes the last vertex away (nothing happens without vertices).
  void removeLastVertex();
  OdGePoint3d firstVertex() const { return m_verts.isEmpty() ? OdGePoint3d() : m_verts.first(); }
  OdGePoint3d lastVertex() const { return m_verts.isEmpty() ? OdGePoint3d() : m_verts.last(); }
  bool hasArrowHead() const { return m_arrow; }
  void enableArrowHead();
  void disableArrowHead();
  bool isSplined() const { return m_pathType == 1; }
  void setToSplineLeader();
  void setToStraightLeader();
  bool hasHookLine() const { return m_hook; }
  AnnoType annoType() const { return AnnoType(m_creation); }
  OdDbObjectId annotationObjId() const { return m_annotation; }
  void attachAnnotation(const OdDbObjectId& id);
  void detachAnnotation();
  OdDbObjectId dimensionStyle() const { return m_styleId; }
  void setDimensionStyle(const OdDbObjectId& id);
  // The style's values with this leader's overrides applied, and the
  // overrides set from the values that differ from the style.
  void getDimstyleData(OdDbDimStyleTableRecord* pRecord) const;
  void setDimstyleData(const OdDbDimStyleTableRecord* pRecord);
  // The arrowhead block (DIMLDRBLK, as overridden here; null for the
  // closed filled arrowhead).
  OdDbObjectId dimldrblk() const;
  void setDimldrblk(const OdDbObjectId& blockId);
  OdGeVector3d normal() const { return m_normal; }
  void setPlane(const OdGePlane& plane);
  // The text gap (DIMGAP) as overridden here, and its override.
  double dimgap() const;
  void setDimgap(double gap);
  // Brings the leader up to date with its annotation: the kind, the size
  // of a multiline text, the text direction and the offset of the last
  // vertex from the annotation's placement point.
  OdResult evaluateLeader();
  // The path as lines (a spline leader: one spline through the vertices)
  // and the closed filled arrowhead as a solid, or a block arrowhead as a
  // reference; the annotation is not part of it.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;

  bool isClosed() const override { return false; }
  OdResult getOdGeCurve(OdGeCurve3d*& pGeCurve, const OdGeTol& tol = OdGeContext::gTol) const override;
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  void subSetDatabaseDefaults(OdDbDatabase* pDb) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

 private:
  OdGePoint3dArray m_verts;
  OdDbObjectId m_styleId;
  bool m_arrow = true;
  OdInt16 m_pathType = 0;
  OdInt16 m_creation = kNoAnno;
  OdInt16 m_hookDir = 0;
  bool m_hook = false;
  double m_textHeight = 0.0, m_textWidth = 0.0;
  bool m_hasTextSize = false;
  OdInt16 m_colorForBlock = 0;
  bool m_hasColorForBlock = false;
  OdDbObjectId m_annotation;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_horizDir = OdGeVector3d::kXAxis;
  OdGeVector3d m_blockOffset, m_annoOffset;
  int m_present = 0;  // which optional direction and offset groups were given
  OdDbDxfItemArray m_extra;
};
typedef OdSmartPtr<OdDbLeader> OdDbLeaderPtr;
