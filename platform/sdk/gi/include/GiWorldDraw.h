// The drawing contexts handed to drawables: the geometry they draw into,
// the traits of what they draw next, and the regeneration's state. The
// world context serves the viewport-independent pass, the viewport
// context the pass that depends on one view.
//
// Header only as far as the database is concerned: the database's
// entities draw through these interfaces without linking the graphics
// library. The few defaults that need code live with the database.
#pragma once

#include "CmColor.h"
#include "DbObjectId.h"
#include "GeMatrix3d.h"
#include "GePoint2dArray.h"
#include "GePoint3d.h"
#include "GePoint3dArray.h"
#include "GeVector3d.h"
#include "OdString.h"
#include "OdaCommon.h"

class OdGiDrawable;
class OdGiContext;
class OdGiViewport;
class OdGiTextStyle;
class OdGiRasterImage;
class OdGiMetafile;
class OdGiSelfGdiDrawable;
class OdGiPolyline;
class OdGeNurbCurve3d;
class OdGeEllipArc3d;
class OdDbDatabase;

// Selection marker of the geometry drawn next.
typedef OdInt64 OdGsMarker;
const OdGsMarker kNullSubentIndex = 0;

enum OdGiArcType { kOdGiArcSimple = 0, kOdGiArcSector = 1, kOdGiArcChord = 2 };
enum OdGiFillType { kOdGiFillAlways = 1, kOdGiFillNever = 2 };
enum OdGiOrientationType { kOdGiCounterClockwise = -1, kOdGiNoOrientation = 0, kOdGiClockwise = 1 };
enum OdGiRegenType {
  eOdGiRegenTypeInvalid = 0,
  kOdGiStandardDisplay = 2,
  kOdGiHideOrShadeCommand = 3,
  kOdGiRenderCommand = 4,
  kOdGiForExplode = 5,
  kOdGiSaveWorldDrawForProxy = 6,
  kOdGiForExtents = 7
};
// The quantities a curve is tessellated against (each a distance in the
// coordinates of the primitive).
enum OdGiDeviationType {
  kOdGiMaxDevForCircle = 0,
  kOdGiMaxDevForCurve = 1,
  kOdGiMaxDevForBoundary = 2,
  kOdGiMaxDevForIsoline = 3,
  kOdGiMaxDevForFacet = 4
};
enum OdGiImageOrg { kOdGiBitonal, kOdGiPalette, kOdGiGray, kOdGiRGBA, kOdGiBGRA, kOdGiARGB, kOdGiABGR, kOdGiBGR, kOdGiRGB };
enum OdGiTransparencyMode { kOdGiTransparencyDef, kOdGiTransparency1Bit, kOdGiTransparency8Bit };


// How a material's texture is laid on a face.
class OdGiMapper {
 public:
  enum Projection { kPlanar = 1, kBox = 2, kCylinder = 3, kSphere = 4 };
  enum Tiling { kInheritTiling = 0, kTile = 1, kCrop = 2, kClamp = 3, kMirror = 4 };
  enum AutoTransform { kInheritAutoTransform = 0, kNone = 1, kObject = 2, kModel = 4 };
  Projection projection() const { return m_projection; }
  void setProjection(Projection p) { m_projection = p; }
  Tiling uTiling() const { return m_uTiling; }
  Tiling vTiling() const { return m_vTiling; }
  void setUTiling(Tiling t) { m_uTiling = t; }
  void setVTiling(Tiling t) { m_vTiling = t; }
  const OdGeMatrix3d& transform() const { return m_transform; }
  void setTransform(const OdGeMatrix3d& m) { m_transform = m; }

 private:
  Projection m_projection = kPlanar;
  Tiling m_uTiling = kTile;
  Tiling m_vTiling = kTile;
  OdGeMatrix3d m_transform;
};

// Per-edge attributes of a mesh or shell (each array, when set, has one
// entry per edge).
class OdGiEdgeData {
 public:
  void setColors(const OdUInt16* colors) { m_colors = colors; }
  void setTrueColors(const OdCmEntityColor* colors) { m_trueColors = colors; }
  void setLayers(const OdDbObjectId* layers) { m_layers = layers; }
  void setLinetypes(const OdDbObjectId* linetypes) { m_linetypes = linetypes; }
  void setSelectionMarkers(const OdGsMarker* markers) { m_markers = markers; }
  void setVisibility(const OdUInt8* visibility) { m_visibility = visibility; }
  const OdUInt16* colors() const { return m_colors; }
  const OdCmEntityColor* trueColors() const { return m_trueColors; }
  const OdDbObjectId* layerIds() const { return m_layers; }
  const OdDbObjectId* linetypeIds() const { return m_linetypes; }
  const OdGsMarker* selectionMarkers() const { return m_markers; }
  const OdUInt8* visibility() const { return m_visibility; }

 private:
  const OdUInt16* m_colors = nullptr;
  const OdCmEntityColor* m_trueColors = nullptr;
  const OdDbObjectId* m_layers = nullptr;
  const OdDbObjectId* m_linetypes = nullptr;
  const OdGsMarker* m_markers = nullptr;
  const OdUInt8* m_visibility = nullptr;
};

// Per-face attributes of a mesh or shell.
class OdGiFaceData {
 public:
  void setColors(const OdUInt16* colors) { m_colors = colors; }
  void setTrueColors(const OdCmEntityColor* colors) { m_trueColors = colors; }
  void setLayers(const OdDbObjectId* layers) { m_layers = layers; }
  void setSelectionMarkers(const OdGsMarker* markers) { m_markers = markers; }
  void setNormals(const OdGeVector3d* normals) { m_normals = normals; }
  void setVisibility(const OdUInt8* visibility) { m_visibility = visibility; }
  void setMaterials(const OdDbObjectId* materials) { m_materials = materials; }
  void setMappers(const OdGiMapper* mappers) { m_mappers = mappers; }
  void setTransparency(const OdCmTransparency* transparencies) { m_transparencies = transparencies; }
  const OdUInt16* colors() const { return m_colors; }
  const OdCmEntityColor* trueColors() const { return m_trueColors; }
  const OdDbObjectId* layerIds() const { return m_layers; }
  const OdGsMarker* selectionMarkers() const { return m_markers; }
  const OdGeVector3d* normals() const { return m_normals; }
  const OdUInt8* visibility() const { return m_visibility; }
  const OdDbObjectId* materials() const { return m_materials; }
  const OdGiMapper* mappers() const { return m_mappers; }
  const OdCmTransparency* transparency() const { return m_transparencies; }

 private:
  const OdUInt16* m_colors = nullptr;
  const OdCmEntityColor* m_trueColors = nullptr;
  const OdDbObjectId* m_layers = nullptr;
  const OdGsMarker* m_markers = nullptr;
  const OdGeVector3d* m_normals = nullptr;
  const OdUInt8* m_visibility = nullptr;
  const OdDbObjectId* m_materials = nullptr;
  const OdGiMapper* m_mappers = nullptr;
  const OdCmTransparency* m_transparencies = nullptr;
};

// Per-vertex attributes of a mesh or shell.
class OdGiVertexData {
 public:
  enum MapChannel { kAllChannels = 0 };
  void setNormals(const OdGeVector3d* normals) { m_normals = normals; }
  void setOrientationFlag(OdGiOrientationType flag) { m_orientation = flag; }
  void setTrueColors(const OdCmEntityColor* colors) { m_trueColors = colors; }
  void setMappingCoords(MapChannel, const OdGePoint3d* coords) { m_coords = coords; }
  const OdGeVector3d* normals() const { return m_normals; }
  OdGiOrientationType orientationFlag() const { return m_orientation; }
  const OdCmEntityColor* trueColors() const { return m_trueColors; }
  const OdGePoint3d* mappingCoords(MapChannel = kAllChannels) const { return m_coords; }

 private:
  const OdGeVector3d* m_normals = nullptr;
  OdGiOrientationType m_orientation = kOdGiNoOrientation;
  const OdCmEntityColor* m_trueColors = nullptr;
  const OdGePoint3d* m_coords = nullptr;
};

// A clip boundary pushed around nested geometry (block clipping): a
// polygon in its own plane, with optional front and back clipping.
struct OdGiClipBoundary {
  OdGeVector3d m_vNormal = OdGeVector3d::kZAxis;
  OdGePoint3d m_ptPoint;
  OdGePoint2dArray m_Points;
  // From the space of the geometry to the space of the boundary, and the
  // inverse of the block transform in force where the boundary was set.
  OdGeMatrix3d m_xToClipSpace;
  OdGeMatrix3d m_xInverseBlockRefXForm;
  bool m_bClippingFront = false;
  bool m_bClippingBack = false;
  double m_dFrontClipZ = 0.0;
  double m_dBackClipZ = 0.0;
  bool m_bDrawBoundary = false;
};

// Properties of the geometry drawn next. Every setter has a getter; an id
// of the drawing (layer, linetype, material, plot style, visual style) is
// an OdDbObjectId.
class OdGiSubEntityTraits {
 public:
  // Bits telling which traits changed (drawables report them in setAttributes).
  enum SubEntityTraitsChanges {
    kNoChanges = 0x0000,
    kColorChanged = 0x0001,
    kLayerChanged = 0x0004,
    kLineTypeChanged = 0x0008,
    kFillTypeChanged = 0x0010,
    kLineWeightChanged = 0x0020,
    kLineTypeScaleChanged = 0x0040,
    kThicknessChanged = 0x0080,
    kPlotStyleChanged = 0x0100,
    kMaterialChanged = 0x0200,
    kMapperChanged = 0x0400,
    kVisualStyleChanged = 0x0800,
    kTransparencyChanged = 0x1000,
    kDrawFlagsChanged = 0x2000,
    kSelectionGeomChanged = 0x4000,
    kShadowFlagsChanged = 0x8000,
    kSectionableChanged = 0x10000,
    kSelectionFlagsChanged = 0x20000,
    kSecColorChanged = 0x40000,
    kAllChanged = 0x7FFFF
  };
  enum DrawFlags {
    kNoDrawFlags = 0,
    kDrawNoLineWeight = 1,
    kDrawNoLinetype = 2,
    kDrawNoPlotstyle = 4,
    kDrawNoForceByLayer = 8,
    kDrawNoImplicitHighlight = 16,
    kDrawFrontfacesOnly = 32,
    kDrawBackfacesOnly = 64,
    kDrawContourFill = 128,
    kDrawSolidFill = 256,
    kDrawPolygonFill = 512,
    kDrawHatchGroup = 1024,
    kDrawGradientFill = 2048,
    kDrawBoundaryForClipping = 4096,
    kDrawNoForceByLayerFill = 8192,
    kDrawUnderlayReference = 16384,
    kDrawNoPlotMaterial = 32768
  };
  enum ShadowFlags { kShadowsCastAndReceive = 0, kShadowsDoesNotCast = 1, kShadowsDoesNotReceive = 2, kShadowsIgnore = 3 };
  enum SelectionFlags { kNoSelectionFlags = 0, kSelectionIgnore = 1 };
  enum HighlightFlags { kNoHighlightFlags = 0, kHighlightedLines = 1, kHighlightedFaces = 2 };

  virtual ~OdGiSubEntityTraits() = default;

  // Colour index (256 by layer, 0 by block, 7 foreground).
  virtual void setColor(OdUInt16 colorIndex) = 0;
  virtual OdUInt16 color() const = 0;
  virtual void setLineWeight(OdInt32 lineWeight) = 0;
  virtual OdInt32 lineWeight() const = 0;
  virtual void setFillType(OdGiFillType fillType) = 0;
  virtual OdGiFillType fillType() const = 0;
  virtual void setSelectionMarker(OdGsMarker marker) = 0;

  // A colour given as an entity colour (index, true colour, by layer, by
  // block); setColor sets the same trait.
  virtual void setTrueColor(const OdCmEntityColor& color) { setColor(OdUInt16(color.colorIndex())); }
  virtual OdCmEntityColor trueColor() const {
    OdCmEntityColor c;
    c.setColorIndex(OdInt16(color()));
    return c;
  }
  virtual void setLayer(const OdDbObjectId& layerId) {}
  virtual OdDbObjectId layer() const { return OdDbObjectId(); }
  virtual void setLineType(const OdDbObjectId& linetypeId) {}
  virtual OdDbObjectId lineType() const { return OdDbObjectId(); }
  virtual OdGsMarker selectionMarker() const { return -1; }
  // The plane of a filled area (null: the plane of its points).
  virtual void setFillPlane(const OdGeVector3d* pNormal = nullptr) {}
  virtual bool fillPlane(OdGeVector3d& normal) { return false; }
  virtual void setLineTypeScale(double scale = 1.0) {}
  virtual double lineTypeScale() const { return 1.0; }
  virtual void setThickness(double thickness) {}
  virtual double thickness() const { return 0.0; }
  virtual void setPlotStyleName(OdDb::PlotStyleNameType type, const OdDbObjectId& id = OdDbObjectId()) {}
  virtual OdDb::PlotStyleNameType plotStyleNameType() const { return OdDb::kPlotStyleNameByLayer; }
  virtual OdDbObjectId plotStyleNameId() const { return OdDbObjectId(); }
  virtual void setMaterial(const OdDbObjectId& materialId) {}
  virtual OdDbObjectId material() const { return OdDbObjectId(); }
  virtual void setMapper(const OdGiMapper* pMapper) {}
  virtual const OdGiMapper* mapper() const { return nullptr; }
  virtual void setVisualStyle(const OdDbObjectId& visualStyleId) {}
  virtual OdDbObjectId visualStyle() const { return OdDbObjectId(); }
  virtual void setTransparency(const OdCmTransparency& transparency) {}
  virtual OdCmTransparency transparency() const { return OdCmTransparency(OdUInt8(255)); }
  virtual void setDrawFlags(OdUInt32 drawFlags) {}
  virtual OdUInt32 drawFlags() const { return 0; }
  virtual void setSelectionGeom(bool selectionFlag) {}
  virtual bool selectionGeom() const { return false; }
  virtual void setShadowFlags(ShadowFlags flags) {}
  virtual ShadowFlags shadowFlags() const { return kShadowsCastAndReceive; }
  virtual void setSectionable(bool on) {}
  virtual bool sectionable() const { return false; }
  virtual void setSelectionFlags(SelectionFlags flags) {}
  virtual SelectionFlags selectionFlags() const { return kNoSelectionFlags; }
  // The second colour of a two-colour fill (gradients).
  virtual void setSecondaryTrueColor(const OdCmEntityColor& color) {}
  virtual OdCmEntityColor secondaryTrueColor() const { return OdCmEntityColor(OdCmEntityColor::kNone); }
  virtual void setHighlightFlags(OdUInt32 flags) {}
  virtual OdUInt32 highlightFlags() const { return 0; }
};

// A lightweight polyline as the geometry sees it (vertices, bulges,
// widths), so a drawing can hand a whole polyline at once.
class OdGiPolyline {
 public:
  enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };
  virtual ~OdGiPolyline() = default;
  virtual unsigned int numVerts() const = 0;
  virtual bool isClosed() const = 0;
  virtual OdGeVector3d normal() const = 0;
  virtual double thickness() const { return 0.0; }
  virtual double getConstantWidth() const { return 0.0; }
  virtual bool hasWidth() const { return false; }
  virtual double elevation() const { return 0.0; }
  virtual void getPointAt(unsigned int index, OdGePoint2d& point) const = 0;
  virtual double getBulgeAt(unsigned int index) const = 0;
  virtual void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
    startWidth = endWidth = 0.0;
  }
  virtual OdGsMarker baseSubEntMarker() const { return -1; }
};

// What a drawable draws into. Points are in model coordinates: the model
// transformation pushed last takes them to the world.
class OdGiGeometry {
 public:
  virtual ~OdGiGeometry() = default;

  // ---- circles and arcs
  virtual void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) = 0;
  // The circle through three points.
  virtual void circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint);
  // An arc from startVector (from the centre) sweeping counter-clockwise
  // about the normal by sweepAngle radians.
  virtual void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                           const OdGeVector3d& startVector, double sweepAngle,
                           OdGiArcType arcType = kOdGiArcSimple) = 0;
  // The arc from the start through the second point to the end.
  virtual void circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                           OdGiArcType arcType = kOdGiArcSimple);
  // An elliptical arc; endPointsOverrides, when given, replaces the two
  // end points (so joined pieces meet exactly).
  virtual void ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides = nullptr,
                        OdGiArcType arcType = kOdGiArcSimple);

  // ---- lines
  virtual void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr,
                        OdGsMarker baseSubEntMarker = -1) = 0;
  virtual void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) = 0;
  virtual void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal) {
    polygon(numVertices, vertexList);
  }
  // A lightweight polyline (segments from fromIndex; numSegs 0 means all).
  virtual void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex = 0, OdUInt32 numSegs = 0);
  virtual void nurbs(const OdGeNurbCurve3d& nurbsCurve);
  // An infinite line through two points, and a ray from a point through another.
  virtual void xline(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint);
  virtual void ray(const OdGePoint3d& basePoint, const OdGePoint3d& throughPoint);
  // A line given in world coordinates whatever the model transform.
  virtual void worldLine(const OdGePoint3d points[2]);
  // Points, each drawn as a dot, with optional per-point colours and markers.
  virtual void polypoint(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdCmEntityColor* pColors = nullptr,
                         const OdCmTransparency* pTransparency = nullptr, const OdGeVector3d* pNormals = nullptr,
                         const OdGsMarker* pSubEntMarkers = nullptr, OdInt32 nPointSize = 0);
  virtual void rowOfDots(OdInt32 numPoints, const OdGePoint3d& startPoint, const OdGeVector3d& dotSpacing);

  // ---- surfaces
  // A grid of numRows by numColumns vertices (row by row).
  virtual void mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList,
                    const OdGiEdgeData* pEdgeData = nullptr, const OdGiFaceData* pFaceData = nullptr,
                    const OdGiVertexData* pVertexData = nullptr);
  // Faces listed as (count, indices...); a negative count is a hole of the
  // face before it.
  virtual void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize, const OdInt32* faceList,
                     const OdGiEdgeData* pEdgeData = nullptr, const OdGiFaceData* pFaceData = nullptr,
                     const OdGiVertexData* pVertexData = nullptr);

  // ---- text
  // A line of text: position of its baseline start, the plane's normal, the
  // baseline direction, height, width factor and obliquing angle.
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                    double height, double width, double oblique, const OdString& msg) = 0;
  // Text in a style (font, size, width and obliquing come from the style;
  // length -1 means the whole message; raw: no %% codes interpreted).
  virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                    const OdChar* msg, OdInt32 length, bool raw, const OdGiTextStyle* pTextStyle);
  // One shape of a shape file.
  virtual void shape(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                     int shapeNumber, const OdGiTextStyle* pTextStyle) {}

  // ---- images and self-drawn objects
  // An image with its lower-left corner at origin, u and v one pixel wide
  // and high; uvBoundary clips it (in pixels).
  virtual void rasterImageDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                             const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary, OdUInt32 numBoundPts,
                             bool transparency = false, double brightness = 50.0, double contrast = 50.0,
                             double fade = 0.0) {}
  virtual void metafileDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                          const OdGiMetafile* pMetafile, bool dcAligned = true, bool allowClipping = false) {}
  virtual void ownerDrawDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                           const OdGiSelfGdiDrawable* pDrawable, bool dcAligned = true, bool allowClipping = false) {}

  // ---- transforms and clipping
  // Model transformations nest: a pushed matrix applies after the ones
  // already pushed are undone in reverse, i.e. the new model-to-world
  // transform is the current one times the matrix.
  virtual void pushModelTransform(const OdGeMatrix3d& xMat) = 0;
  // The plane-to-world transform of a normal (an object coordinate system).
  virtual void pushModelTransform(const OdGeVector3d& normal) {
    pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
  }
  virtual void popModelTransform() = 0;
  virtual OdGeMatrix3d getModelToWorldTransform() const = 0;
  virtual OdGeMatrix3d getWorldToModelTransform() const { return getModelToWorldTransform().inverse(); }
  virtual void pushClipBoundary(OdGiClipBoundary* pBoundary) {}
  virtual void popClipBoundary() {}

  // Draws another drawable in this context (its world pass, then its
  // viewport pass when the world pass leaves some).
  virtual void draw(const OdGiDrawable* pDrawable) = 0;
};

class OdGiWorldGeometry : public virtual OdGiGeometry {
 public:
  // Extents a drawable gives instead of its geometry when asked for extents.
  virtual void setExtents(const OdGePoint3d* newExtents) {}
  // Starts an attributes block (the attributes of a block reference).
  virtual void startAttributesSegment() {}
};
class OdGiViewportGeometry : public virtual OdGiGeometry {
 public:
  // A polyline in eye coordinates, and a polygon in eye coordinates.
  virtual void polylineEye(OdUInt32 numVertices, const OdGePoint3d* vertexList);
  virtual void polygonEye(OdUInt32 numVertices, const OdGePoint3d* vertexList);
  // A polyline and a polygon in device coordinates (pixels).
  virtual void polylineDc(OdUInt32 numVertices, const OdGePoint3d* vertexList) {}
  virtual void polygonDc(OdUInt32 numVertices, const OdGePoint3d* vertexList) {}
};

class OdGiCommonDraw {
 public:
  virtual ~OdGiCommonDraw() = default;
  virtual OdGiGeometry& rawGeometry() const = 0;
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
  // True once the regeneration is to stop: a drawable gives up drawing.
  virtual bool regenAbort() const = 0;
  virtual OdGiRegenType regenType() const = 0;
  // The drawing context (null when the drawing is not done for a database).
  virtual OdGiContext* context() const { return nullptr; }
  // The greatest distance a tessellated curve may lie from the true one,
  // near pointOnCurve, in the primitive's coordinates (0: not known).
  virtual double deviation(const OdGiDeviationType deviationType, const OdGePoint3d& pointOnCurve) const {
    return 0.0;
  }
  virtual OdUInt32 numberOfIsolines() const { return 4; }
  virtual bool isDragging() const { return false; }
  // A drawing without a database context uses the working database.
  virtual OdDbDatabase* database() const;
};

class OdGiWorldDraw : public OdGiCommonDraw {
 public:
  virtual OdGiWorldGeometry& geometry() const = 0;
};

class OdGiViewportDraw : public OdGiCommonDraw {
 public:
  virtual OdGiViewportGeometry& geometry() const = 0;
  // Number of the viewport drawn (1 for the model view of the console).
  virtual OdInt32 sequenceNumber() const = 0;
  // The view being drawn; null when the drawing has no view.
  virtual OdGiViewport* viewportPtr() const { return nullptr; }
  OdGiViewport& viewport() const;
  virtual bool isValidId(OdUInt32 viewportId) const { return viewportId == OdUInt32(sequenceNumber()); }
  virtual OdDbObjectId viewportObjectId() const { return OdDbObjectId(); }
};
