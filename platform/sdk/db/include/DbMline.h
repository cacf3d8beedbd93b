// Multilines: parallel lines along a path, drawn by a multiline style.
#pragma once

#include <vector>

#include "DbEntity.h"
#include "GeDoubleArray.h"

class OdDbMline : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbMline);
  OdDbMline();
  enum MlineJustification { kTop = 0, kZero = 1, kBottom = 2 };

  OdDbObjectId style() const { return m_styleId; }
  void setStyle(const OdDbObjectId& id);
  double scale() const { return m_scale; }
  void setScale(double s);
  MlineJustification justification() const { return MlineJustification(m_just); }
  void setJustification(MlineJustification j);
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& n);
  bool closedMline() const { return (m_flags & 2) != 0; }
  void setClosedMline(bool on);
  bool supressStartCaps() const { return (m_flags & 4) != 0; }
  void setSupressStartCaps(bool on);
  bool supressEndCaps() const { return (m_flags & 8) != 0; }
  void setSupressEndCaps(bool on);
  int numVertices() const { return int(m_verts.size()); }
  OdGePoint3d vertexAt(int index) const;
  // Adds a vertex; directions and miters follow from the path.
  void appendSeg(const OdGePoint3d& p);
  void removeLastSeg(OdGePoint3d& lastPoint);
  void moveVertexAt(int index, const OdGePoint3d& p);
  OdGeVector3d axisAt(int index) const;
  OdGeVector3d miterAt(int index) const;
  void getParametersAt(int index, std::vector<OdGeDoubleArray>& params) const;
  void setParametersAt(int index, const std::vector<OdGeDoubleArray>& params);
  int numElements() const { return m_numElements; }
  // Draws the elements of its style along the path, with the style's fill,
  // miters and caps.
  bool subWorldDraw(OdGiWorldDraw* pWd) const override;

  OdResult transformBy(const OdGeMatrix3d& xform) override;
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;
  // Its parts (DbDrawExplode.h for multilines; 3D faces for meshes).
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;
  using OdDbEntity::getOsnapPoints;
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdInt32 gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewXform,
                          OdGePoint3dArray& snapPoints) const override;
  OdResult getGripPoints(OdGePoint3dArray& gripPoints) const override;
  OdResult moveGripPointsAt(const OdIntArray& indices, const OdGeVector3d& offset) override;
  void subSetDatabaseDefaults(OdDbDatabase* pDb) override;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;

  struct Vertex {
    OdGePoint3d point;
    OdGeVector3d direction;
    OdGeVector3d miter;
    std::vector<std::vector<double>> params;      // per element
    std::vector<std::vector<double>> fillParams;  // per element
  };

 private:
  OdDbObjectId m_styleId;
  OdString m_styleName;
  double m_scale = 1.0;
  OdInt16 m_just = kTop;
  OdInt16 m_flags = 1;
  OdInt16 m_numElements = 2;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  std::vector<Vertex> m_verts;
  void recompute();
};
typedef OdSmartPtr<OdDbMline> OdDbMlinePtr;
