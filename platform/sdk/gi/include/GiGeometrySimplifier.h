// The end of a conveyor that breaks every primitive down into polylines and
// polygons: circles, arcs, elliptical arcs and NURBS are tessellated to the
// deviation it is given, meshes and shells become faces (filled) or edges,
// text becomes glyph strokes and outlines. A device's output geometry
// derives from it and draws the …Out calls.
#pragma once

#include <vector>

#include "GeCircArc3d.h"
#include "GeDoubleArray.h"
#include "GiConveyorGeometry.h"

class OdGiSubEntityTraits;

class OdGiGeometrySimplifier : public OdGiConveyorGeometry {
 public:
  OdGiGeometrySimplifier();
  ~OdGiGeometrySimplifier() override;

  virtual void setDrawContext(OdGiConveyorContext* pDrawCtx);
  OdGiConveyorContext* drawContext() const { return m_pDrawCtx; }
  // The deviations to tessellate to, in the coordinates this geometry
  // receives: an object that answers them, or five fixed values (one per
  // OdGiDeviationType). Without either, curves get 0.5 units.
  virtual void setDeviation(const OdGiDeviation* pDeviation);
  virtual void setDeviation(const OdGeDoubleArray& deviations);
  double deviation(OdGiDeviationType type, const OdGePoint3d& pointOnCurve) const;
  // Filled areas are filled: the effective fill type is "always" and the
  // context's fill mode is on.
  bool fillMode() const;
  // Arcs drawn as sectors or chords are filled.
  bool circleArcFillMode() const;
  // A scratch arc for derived geometries.
  OdGeCircArc3d& tmpCircArc3d() { return m_tmpArc; }
  // The selection marker of the primitive being broken down (-1 none).
  OdGsMarker baseSubEntMarker() const { return m_baseMarker; }

  // ---- the conveyor primitives
  void plineProc(const OdGiPolyline& polyline, const OdGeMatrix3d* pXform, OdUInt32 fromIndex,
                 OdUInt32 numSegs) override;
  void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                    const OdGeVector3d* pExtrusion, OdGsMarker baseSubEntMarker) override;
  void polygonProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                   const OdGeVector3d* pExtrusion) override;
  void xlineProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint) override;
  void rayProc(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint) override;
  void meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList, const OdGiEdgeData* pEdgeData,
                const OdGiFaceData* pFaceData, const OdGiVertexData* pVertexData) override;
  void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize, const OdInt32* faceList,
                 const OdGiEdgeData* pEdgeData, const OdGiFaceData* pFaceData,
                 const OdGiVertexData* pVertexData) override;
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                  const OdGeVector3d* pExtrusion) override;
  void circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                  const OdGeVector3d* pExtrusion) override;
  void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType,
                       const OdGeVector3d* pExtrusion) override;
  void circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                       OdGiArcType arcType, const OdGeVector3d* pExtrusion) override;
  void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides, OdGiArcType arcType,
                    const OdGeVector3d* pExtrusion) override;
  void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) override;
  void textProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                const OdChar* msg, OdInt32 numChars, bool raw, const OdGiTextStyle* pTextStyle,
                const OdGeVector3d* pExtrusion) override;
  void ttfTextProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                   const OdChar* msg, OdInt32 numChars, const OdGiTextStyle* pTextStyle,
                   const double* advances) override;
  void shapeProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                 int shapeNumber, const OdGiTextStyle* pTextStyle, const OdGeVector3d* pExtrusion) override;
  void rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                       const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary, OdUInt32 numBoundPts,
                       bool transparency, double brightness, double contrast, double fade) override;
  void metafileProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                    const OdGiMetafile* pMetafile, bool dcAligned, bool allowClipping) override;
  void ttfPolygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                      const OdInt32* faceList, const OdUInt8* pBezierTypes, const OdGiFaceData* pFaceData) override;

  // ---- what the breaking down ends in (devices override these)
  virtual void polylineOut(OdInt32 numPoints, const OdGePoint3d* vertexList);
  virtual void polylineOut(OdInt32 numPoints, const OdInt32* vertexIndexList, const OdGePoint3d* vertexList);
  virtual void polygonOut(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr);
  // A filled area with holes: loops one after another; the default fills
  // by triangles (even-odd rule) through triangleOut.
  virtual void polygonWithHolesOut(OdInt32 numLoops, const OdInt32* loopSizes, const OdGePoint3d* points,
                                   const OdGeVector3d* pNormal = nullptr);
  // Glyph outlines of text: faces as in shellProc (negative counts holes).
  virtual void ttfPolygonsOut(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                              const OdInt32* faceList);
  virtual void triangleOut(const OdInt32* vertices, const OdGeVector3d* pNormal);
  virtual void meshFaceOut(const OdInt32* faceList, const OdGeVector3d* pNormal);
  virtual void shellFaceOut(OdInt32 faceListSize, const OdInt32* faceList, const OdGeVector3d* pNormal);
  // Applies one face's or edge's own traits; false when it is invisible.
  virtual bool setFaceTraits(const OdGiFaceData* pFaceData, OdInt32 faceIndex);
  virtual bool setEdgeTraits(const OdGiEdgeData* pEdgeData, OdInt32 edgeIndex);
  virtual void generateMeshWires(OdInt32 numRows, OdInt32 numColumns, const OdGiEdgeData* pEdgeData);
  virtual void generateMeshFaces(OdInt32 numRows, OdInt32 numColumns, const OdGiFaceData* pFaceData);
  virtual void generateShellWires(OdInt32 faceListSize, const OdInt32* faceList, const OdGiEdgeData* pEdgeData);
  virtual void generateShellFaces(OdInt32 faceListSize, const OdInt32* faceList, const OdGiEdgeData* pEdgeData,
                                  const OdGiFaceData* pFaceData);
  virtual void initTexture(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                           const OdGiRasterImage* pImage, bool transparency, double brightness, double contrast,
                           double fade) {}
  virtual void uninitTexture() {}

  // Vertices of the mesh or shell being broken down.
  const OdGePoint3d* vertexDataList() const { return m_pVertexList; }
  OdInt32 vertexDataCount() const { return m_nVertexCount; }
  const OdGiVertexData* vertexData() const { return m_pVertexData; }

  // Points along an arc to the deviation (at least two).
  void tessellateArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweepAngle, OdGePoint3dArray& points) const;

 protected:
  OdGiConveyorContext* m_pDrawCtx = nullptr;
  const OdGiDeviation* m_pDeviation = nullptr;
  OdGeDoubleArray m_deviations;
  OdGeCircArc3d m_tmpArc;
  OdGsMarker m_baseMarker = -1;
  const OdGePoint3d* m_pVertexList = nullptr;
  OdInt32 m_nVertexCount = 0;
  const OdGiVertexData* m_pVertexData = nullptr;

 private:
  void arcFillOut(const OdGePoint3dArray& arc, const OdGePoint3d& center, OdGiArcType arcType,
                  const OdGeVector3d& normal);
};
