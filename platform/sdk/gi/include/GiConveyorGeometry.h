// The geometry that flows through a vectorization conveyor: each primitive
// as one procedure (…Proc) that a conveyor node receives, transforms and
// hands on, down to the output geometry of a device.
#pragma once

#include "GeDoubleArray.h"
#include "GeExtents3d.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "GiWorldDraw.h"
#include "OdaCommon.h"

class OdGiConveyorContext;
class OdGiTextStyle;
class OdGiRasterImage;
class OdGiMetafile;
class OdGiSelfGdiDrawable;
class OdGiPolyline;
class OdGeNurbCurve3d;
class OdGeEllipArc3d;
class OdGiSubEntityTraits;
class OdGiViewport;
class OdGiDrawable;
class OdGiPathNode;

// One dash of a linetype already cut: from start to end.
struct OdGeDashLine3d {
  OdGePoint3d start;
  OdGePoint3d end;
};
// A run of dashes along one polyline: the points and, per dash, the index
// of its first point and the number of points it takes.
struct OdGeMultiDashLine3d {
  OdGePoint3dArray points;
  OdArray<OdInt32> starts;
  OdArray<OdInt32> counts;
};

// The curve tolerances a conveyor tessellates against.
class OdGiDeviation {
 public:
  virtual ~OdGiDeviation() = default;
  virtual double deviation(const OdGiDeviationType deviationType, const OdGePoint3d& pointOnCurve) const = 0;
};

class OdGiConveyorGeometry {
 public:
  virtual ~OdGiConveyorGeometry() = default;

  virtual void plineProc(const OdGiPolyline& polyline, const OdGeMatrix3d* pXform = nullptr, OdUInt32 fromIndex = 0,
                         OdUInt32 numSegs = 0) = 0;
  virtual void polylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr,
                            const OdGeVector3d* pExtrusion = nullptr, OdGsMarker baseSubEntMarker = -1) = 0;
  virtual void polygonProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr,
                           const OdGeVector3d* pExtrusion = nullptr) = 0;
  // Points each drawn as a dot.
  virtual void polyPointsProc(OdInt32 numPoints, const OdGePoint3d* vertexList, OdGsMarker marker);
  // numSegs separate segments (2 points each).
  virtual void lineSegsProc(OdInt32 numSegs, const OdGePoint3d* points, const OdGeVector3d* pNormal, OdGsMarker marker);
  virtual void dashLineSegsProc(const OdGeMultiDashLine3d& dashes, const OdGeVector3d* pNormal, OdGsMarker marker);
  virtual void dashLineSegsProc(OdInt32 count, const OdGeDashLine3d* dashes, const OdGeVector3d* pNormal,
                                OdGsMarker marker);
  virtual void xlineProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint) = 0;
  virtual void rayProc(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint) = 0;
  virtual void meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList,
                        const OdGiEdgeData* pEdgeData = nullptr, const OdGiFaceData* pFaceData = nullptr,
                        const OdGiVertexData* pVertexData = nullptr) = 0;
  virtual void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                         const OdInt32* faceList, const OdGiEdgeData* pEdgeData = nullptr,
                         const OdGiFaceData* pFaceData = nullptr, const OdGiVertexData* pVertexData = nullptr) = 0;
  virtual void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                          const OdGeVector3d* pExtrusion = nullptr) = 0;
  virtual void circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                          const OdGeVector3d* pExtrusion = nullptr) = 0;
  virtual void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                               const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType = kOdGiArcSimple,
                               const OdGeVector3d* pExtrusion = nullptr) = 0;
  virtual void circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                               const OdGePoint3d& thirdPoint, OdGiArcType arcType = kOdGiArcSimple,
                               const OdGeVector3d* pExtrusion = nullptr) = 0;
  virtual void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides = nullptr,
                            OdGiArcType arcType = kOdGiArcSimple, const OdGeVector3d* pExtrusion = nullptr) = 0;
  virtual void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) = 0;
  // Text along direction with its glyphs' up along upVector (both scaled:
  // |upVector| is the height, |direction| the width of an unscaled em).
  virtual void textProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                        const OdChar* msg, OdInt32 numChars, bool raw, const OdGiTextStyle* pTextStyle,
                        const OdGeVector3d* pExtrusion = nullptr) = 0;
  // The same with the text's box when the caller knows it.
  virtual void textProc2(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                         const OdChar* msg, OdInt32 numChars, bool raw, const OdGiTextStyle* pTextStyle,
                         const OdGeVector3d* pExtrusion = nullptr, const OdGeExtents3d* extentsBox = nullptr) {
    textProc(position, direction, upVector, msg, numChars, raw, pTextStyle, pExtrusion);
  }
  // TrueType text handed as a whole (devices that draw it natively): the
  // glyphs' advances in text units when known.
  virtual void ttfTextProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                           const OdChar* msg, OdInt32 numChars, const OdGiTextStyle* pTextStyle,
                           const double* advances = nullptr) {}
  virtual void shapeProc(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                         int shapeNumber, const OdGiTextStyle* pTextStyle, const OdGeVector3d* pExtrusion = nullptr) = 0;
  virtual void rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                               const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary, OdUInt32 numBoundPts,
                               bool transparency = false, double brightness = 50.0, double contrast = 50.0,
                               double fade = 0.0) = 0;
  virtual void metafileProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                            const OdGiMetafile* pMetafile, bool dcAligned = true, bool allowClipping = false) = 0;
  virtual void ownerDrawDcProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                               const OdGiSelfGdiDrawable* pDrawable, bool dcAligned = true, bool allowClipping = false) {}
  // Glyph outlines of TrueType text: faces as in shellProc; pBezierTypes
  // (per vertex) tells curve control points.
  virtual void ttfPolygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                              const OdInt32* faceList, const OdUInt8* pBezierTypes, const OdGiFaceData* pFaceData) {
    shellProc(numVertices, vertexList, faceListSize, faceList, nullptr, pFaceData, nullptr);
  }
  virtual void polypointProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdCmEntityColor* pColors,
                             const OdCmTransparency* pTransparency, const OdGeVector3d* pNormals,
                             const OdGeVector3d* pExtrusions, const OdGsMarker* pSubEntMarkers, OdInt32 nPointSize);
  virtual void rowOfDotsProc(OdInt32 numPoints, const OdGePoint3d& startPoint, const OdGeVector3d& dotSpacing);
  // A boundary (viewport frame, clip boundary): frame flags 1, 4 and 8 mark
  // frames, others draw as a polyline.
  virtual void framePolylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                                 const OdGeVector3d* pExtrusion, OdGsMarker marker, OdUInt32 frameFlags) {
    if (!(frameFlags & 1)) polylineProc(numPoints, vertexList, pNormal, pExtrusion, marker);
  }
  // A drawing operator for the nodes that understand it (frames, draw order);
  // answers whether it was taken.
  virtual bool drawOperatorProc(OdInt32 type, void* pData) { return false; }
  // Extents given in place of geometry.
  virtual void setExtentsProc(const OdGePoint3d* pPoints, bool bTransform = true) {}
};

// The conveyor's view of the vectorizer that feeds it: the drawing context,
// the traits in force, the drawable being drawn and the view.
class OdGiConveyorContext {
 public:
  virtual ~OdGiConveyorContext() = default;
  virtual OdGiContext& giContext() const = 0;
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
  // Traits after ByLayer and ByBlock are resolved.
  virtual const OdGiSubEntityTraits& effectiveTraits() const = 0;
  virtual void setEffectiveTraits(const OdGiSubEntityTraits& traits, const OdGeVector3d* fillNormal = nullptr) {}
  virtual bool isEffectiveTraitsModified() { return false; }
  virtual const OdGiDrawable* currentDrawable() const = 0;
  virtual const OdGiViewport* giViewport() const { return nullptr; }
  virtual const OdGiDeviation& worldDeviation() const = 0;
  virtual const OdGiDeviation& modelDeviation() const = 0;
  virtual const OdGiDeviation& eyeDeviation() const = 0;
  // The drawables being drawn, innermost first.
  virtual const OdGiPathNode* currentGiPath() const { return nullptr; }
  // Tells the context the traits were changed behind its back (per face
  // or edge data): it resolves them again.
  virtual void onTraitsModified() {}
  virtual OdUInt32 drawContextFlags() const { return 0; }
};
