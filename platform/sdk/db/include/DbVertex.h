// Vertices of the heavy polylines and meshes, and face records.
#pragma once

#include "DbEntity.h"

class OdDbVertex : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbVertex);
  OdString dxfClassName() const override { return OdString(L"VERTEX"); }
  OdDbVertex();
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& p);
  OdInt16 vertexFlags() const { return m_flags; }
  void setVertexFlags(OdInt16 f) { assertWriteEnabled(); m_flags = f; }
  OdResult transformBy(const OdGeMatrix3d& xform) override;

 protected:
  OdGePoint3d m_position;
  OdInt16 m_flags = 0;
  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
  double m_bulge = 0.0;
  double m_tangent = 0.0;
  OdInt32 m_id = 0;
  OdInt16 m_face[4] = {0, 0, 0, 0};
  // The vertex subclass marker and groups; `ocs` for 2D vertices.
  void writeVertex(OdDbDxfFiler* pFiler, const wchar_t* marker, bool r12) const;
  OdResult readVertex(OdDbDxfFiler* pFiler, const wchar_t* marker);
  virtual bool positionInOcs() const { return false; }
  OdGeVector3d ownerNormal() const;
};

class OdDb2dVertex : public OdDbVertex {
 public:
  ODRX_DECLARE_MEMBERS(OdDb2dVertex);
  OdDb2dVertex();
  OdDb::Vertex2dType vertexType() const;
  double startWidth() const { return m_startWidth; }
  void setStartWidth(double w);
  double endWidth() const { return m_endWidth; }
  void setEndWidth(double w);
  double bulge() const { return m_bulge; }
  void setBulge(double b);
  bool isTangentUsed() const { return (m_flags & 2) != 0; }
  void useTangent();
  void ignoreTangent();
  double tangent() const { return m_tangent; }
  void setTangent(double a);
  OdInt32 vertexIdentifier() const { return m_id; }
  void setVertexIdentifier(OdInt32 id);
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;

 protected:
  bool positionInOcs() const override { return true; }
};
typedef OdSmartPtr<OdDb2dVertex> OdDb2dVertexPtr;

class OdDb3dPolylineVertex : public OdDbVertex {
 public:
  ODRX_DECLARE_MEMBERS(OdDb3dPolylineVertex);
  OdDb3dPolylineVertex();
  OdDb::Vertex3dType vertexType() const;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDb3dPolylineVertex> OdDb3dPolylineVertexPtr;

class OdDbPolygonMeshVertex : public OdDbVertex {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolygonMeshVertex);
  OdDbPolygonMeshVertex();
  OdDb::Vertex3dType vertexType() const;
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbPolygonMeshVertex> OdDbPolygonMeshVertexPtr;

class OdDbPolyFaceMeshVertex : public OdDbVertex {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);
  OdDbPolyFaceMeshVertex();
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbPolyFaceMeshVertex> OdDbPolyFaceMeshVertexPtr;

// A face of a polyface mesh: up to four vertex indices (from 1); a
// negative index hides the edge that starts there.
class OdDbFaceRecord : public OdDbVertex {
 public:
  ODRX_DECLARE_MEMBERS(OdDbFaceRecord);
  OdDbFaceRecord();
  OdResult getVertexAt(OdUInt16 faceIndex, OdInt16& vertexIndex) const;
  OdResult setVertexAt(OdUInt16 faceIndex, OdInt16 vertexIndex);
  OdResult isEdgeVisibleAt(OdUInt16 faceIndex, bool& visible) const;
  OdResult makeEdgeVisibleAt(OdUInt16 faceIndex);
  OdResult makeEdgeInvisibleAt(OdUInt16 faceIndex);
  OdResult dxfInFields(OdDbDxfFiler* pFiler) override;
  void dxfOutFields(OdDbDxfFiler* pFiler) const override;
  OdResult dxfInFields_R12(OdDbDxfFiler* pFiler) override;
  void dxfOutFields_R12(OdDbDxfFiler* pFiler) const override;
};
typedef OdSmartPtr<OdDbFaceRecord> OdDbFaceRecordPtr;
