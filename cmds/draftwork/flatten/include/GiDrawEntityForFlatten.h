// The flattening vectorizer: turns one entity into new flat entities, not
// in any database. Most kinds draw themselves into it and every primitive
// drawn becomes a flat entity in the projection plane of FLATTEN; kinds
// whose geometry already lies parallel to that plane (and a few others)
// are copied through the projection instead. A block reference becomes a
// new block definition holding the flattened contents and a reference to
// it.
#pragma once

#include "DbEntity.h"
#include "DbObject.h"
#include "GiBaseVectorizer.h"
#include "GiContextForDbDatabase.h"
#include "GiGeometrySimplifier.h"
#include "OdArray.h"

class OdDbBlockReference;
class OdDbText;

// What the entity being flattened is; tested in this order (is-kind-of).
enum FlattenKind {
  kFlattenUnclassified = -1,
  kFlattenBlockReference = 0,
  kFlattenSolid2d,
  kFlatten3dSolid,
  kFlattenDimension,
  kFlattenHatch,
  kFlattenPolygonMesh,
  kFlattenPolyFaceMesh,
  kFlattenBody,
  kFlattenRasterImage,
  kFlattenText,
  kFlattenArc,
  kFlattenEllipse,
  kFlattenPoint,
  kFlattenLeader,
  kFlattenMText,
  kFlattenMline,
  kFlattenLwPolyline,
  kFlatten2dPolyline
};

class CHxGiDrawEntityForFlatten : public OdGiBaseVectorizer, public OdGiGeometrySimplifier {
 public:
  CHxGiDrawEntityForFlatten();
  ~CHxGiDrawEntityForFlatten() override;

  // Classifies, draws or copies, and appends the new entities (or one new
  // block reference) to out.
  void flatten(OdDbEntity* entity, OdArray<OdDbObjectPtr>& out);
  void classifyEntity(const OdDbEntity* entity);
  void drawEntity(OdDbEntity* entity);
  bool makeFlattenedBlock(const OdDbBlockReference* reference, OdSmartPtr<OdDbBlockReference>& result);
  // Captures the entity (its copy through matrix when transform is set).
  void addCaptured(OdDbEntity* entity, bool transform, const OdGeMatrix3d& matrix);
  void applyTraits(OdDbEntity* entity);
  void explodeAndDraw(const OdDbEntity* entity, bool transform, const OdGeMatrix3d& matrix);

  // Primitive conversions.
  OdDbEntityPtr pointsToEntity(OdInt32 n, const OdGePoint3d* pts);
  OdDbEntityPtr polygonToSolid(OdInt32 n, const OdGePoint3d* pts);

  FlattenKind kind() const { return m_kind; }
  const OdArray<OdDbObjectPtr>& captured() const { return m_captured; }

  // ---- drawing interface
  OdGiRegenType regenType() const override { return kOdGiStandardDisplay; }
  double deviation(const OdGiDeviationType type, const OdGePoint3d& point) const override;
  // ---- geometry
  void polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal, OdGsMarker marker) override;
  void polygon(OdInt32 n, const OdGePoint3d* pts) override;
  void polygon(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal) override;
  void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, const OdChar* msg,
            OdInt32 length, bool raw, const OdGiTextStyle* pTextStyle) override;
  void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, double height,
            double width, double oblique, const OdString& msg) override;
  void xline(const OdGePoint3d& p1, const OdGePoint3d& p2) override;
  void ray(const OdGePoint3d& base, const OdGePoint3d& through) override;
  void draw(const OdGiDrawable* pDrawable) override;
  // ---- simplifier
  void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize, const OdInt32* faceList,
                 const OdGiEdgeData* pEdgeData, const OdGiFaceData* pFaceData,
                 const OdGiVertexData* pVertexData) override;
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                  const OdGeVector3d* pExtrusion) override;
  void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) override;
  void polylineOut(OdInt32 numPoints, const OdGePoint3d* vertexList) override;
  using OdGiGeometrySimplifier::polylineOut;

 private:
  OdGiContextForDbDatabasePtr m_context;
  OdArray<OdDbObjectPtr> m_captured;
  OdArray<OdDbObjectPtr> m_attributes;
  OdGeDoubleArray m_deviations;
  FlattenKind m_kind = kFlattenUnclassified;
};

// The flat copies of polylines whose normal is parallel to the view
// direction: vertices through the projection, widths scaled.
bool flattenLwPolylineCopy(const OdDbEntity* entity, OdDbEntityPtr& copy);
bool flatten2dPolylineCopy(const OdDbEntity* entity, OdDbEntityPtr& copy);
// A text moved into the projection plane, seen along direction.
void projectTextToPlane(OdDbText* text, const OdGeVector3d& direction);
void projectTextByRotation(OdDbText* text);
