// The vectorizer: the world and viewport drawing contexts a drawable draws
// into, its sub-entity traits and their effective values (ByLayer and
// ByBlock resolved, layers that are off or frozen hidden), the model
// transform stack, and the conveyor that takes what is drawn through the
// linetyper to its output. A view derives from it and connects the output
// to its own nodes and the device.
#pragma once

#include <memory>
#include <vector>

#include "GiContext.h"
#include "GiConveyorNode.h"
#include "GiDrawable.h"
#include "GiLinetyper.h"
#include "GiPathNode.h"
#include "GiSubEntityTraitsData.h"
#include "GiViewport.h"
#include "GiWorldDraw.h"
#include "GiXform.h"

class OdGiBaseVectorizer;

// The two draw contexts of a vectorizer under their own names (their
// geometry() calls differ only in the returned type).
class OdGiWorldDrawBase : public OdGiWorldDraw {
 public:
  OdGiWorldGeometry& geometry() const override { return worldGeometry(); }
  virtual OdGiWorldGeometry& worldGeometry() const = 0;
};
class OdGiViewportDrawBase : public OdGiViewportDraw {
 public:
  OdGiViewportGeometry& geometry() const override { return viewportGeometry(); }
  virtual OdGiViewportGeometry& viewportGeometry() const = 0;
};

class OdGiBaseVectorizer : public OdGiWorldDrawBase,
                           public OdGiViewportDrawBase,
                           public OdGiWorldGeometry,
                           public OdGiViewportGeometry,
                           public OdGiDrawableTraits,
                           public OdGiConveyorContext,
                           public OdGiDeviation {
 public:
  // Bits of drawContextFlags / the vectorizer's drawing flags.
  enum Flags {
    kFlagsNone = 0,
    kSuppressViewportDraw = 1,
    kDrawInvisibleEntities = 2,
    kDrawLayerOff = 4,
    kDrawLayerFrozen = 8,
    kIgnoreFillPlane = 16,
    kForceMarkersOnModified = 32
  };

  OdGiBaseVectorizer();
  ~OdGiBaseVectorizer() override;
  OdGiBaseVectorizer(const OdGiBaseVectorizer&) = delete;
  OdGiBaseVectorizer& operator=(const OdGiBaseVectorizer&) = delete;

  // ---- context
  void setContext(OdGiContext* pContext);
  OdGiContext* context() const override { return m_pContext; }
  OdGiContext& giContext() const override;
  OdDbDatabase* database() const override;
  OdUInt32 flags() const { return m_flags; }
  void setFlags(OdUInt32 flags) { m_flags = flags; }
  void setRegenType(OdGiRegenType type) { m_regenType = type; }

  // ---- the conveyor: what is drawn leaves through output(), in
  // eyeToOutput × worldToEye × model coordinates (world coordinates by
  // default).
  OdGiConveyorOutput& output() { return m_pXform->output(); }
  void setEyeToOutputTransform(const OdGeMatrix3d& eyeToOutput);
  const OdGeMatrix3d& eyeToOutputTransform() const { return m_eyeToOutput; }
  void setWorldToEyeTransform(const OdGeMatrix3d& worldToEye);
  const OdGeMatrix3d& worldToEyeTransform() const { return m_worldToEye; }
  OdGiLinetyper& linetyper() const { return *m_pLinetyper; }

  // ---- drawing a drawable (draws it through its world and viewport passes
  // with its own traits); answers false when it was not drawn (invisible,
  // on a frozen layer, aborted).
  virtual bool drawDrawable(const OdGiDrawable* pDrawable);
  void draw(const OdGiDrawable* pDrawable) override { drawDrawable(pDrawable); }
  // Whether a drawable whose attributes answered these flags is drawn.
  virtual bool needDraw(OdUInt32 drawableFlags);
  const OdGiDrawable* currentDrawable() const override;
  const OdGiPathNode* currentGiPath() const override { return m_pPath; }
  void setRegenAbort(bool on) { m_abort = on; }

  // ---- OdGiCommonDraw
  OdGiGeometry& rawGeometry() const override;
  OdGiSubEntityTraits& subEntityTraits() const override;
  bool regenAbort() const override;
  OdGiRegenType regenType() const override { return m_regenType; }
  double deviation(const OdGiDeviationType type, const OdGePoint3d& pointOnCurve) const override;
  OdGiWorldGeometry& worldGeometry() const override;
  OdGiViewportGeometry& viewportGeometry() const override;
  OdInt32 sequenceNumber() const override { return m_sequenceNumber; }
  OdGiViewport* viewportPtr() const override { return nullptr; }

  // ---- OdGiConveyorContext
  const OdGiSubEntityTraits& effectiveTraits() const override { return m_effective; }
  const OdGiSubEntityTraitsData& effectiveTraitsData() const { return m_effective.data(); }
  const OdGiSubEntityTraitsData& entityTraitsData() const { return m_entity.data(); }
  bool isEffectiveTraitsModified() override { return m_traitsModified; }
  void onTraitsModified() override { m_traitsModified = true; }
  const OdGiDeviation& worldDeviation() const override { return *this; }
  const OdGiDeviation& modelDeviation() const override { return m_modelDeviation; }
  const OdGiDeviation& eyeDeviation() const override { return m_eyeDeviation; }
  OdUInt32 drawContextFlags() const override { return m_flags; }

  // ---- traits (OdGiSubEntityTraits through the entity's own traits)
  void setColor(OdUInt16 c) override;
  OdUInt16 color() const override { return m_entity.color(); }
  void setTrueColor(const OdCmEntityColor& c) override;
  OdCmEntityColor trueColor() const override { return m_entity.trueColor(); }
  void setLineWeight(OdInt32 w) override;
  OdInt32 lineWeight() const override { return m_entity.lineWeight(); }
  void setFillType(OdGiFillType t) override;
  OdGiFillType fillType() const override { return m_entity.fillType(); }
  void setSelectionMarker(OdGsMarker m) override;
  OdGsMarker selectionMarker() const override { return m_entity.selectionMarker(); }
  void setLayer(const OdDbObjectId& id) override;
  OdDbObjectId layer() const override { return m_entity.layer(); }
  void setLineType(const OdDbObjectId& id) override;
  OdDbObjectId lineType() const override { return m_entity.lineType(); }
  void setFillPlane(const OdGeVector3d* n) override;
  bool fillPlane(OdGeVector3d& n) override { return m_entity.fillPlane(n); }
  void setLineTypeScale(double s) override;
  double lineTypeScale() const override { return m_entity.lineTypeScale(); }
  void setThickness(double t) override;
  double thickness() const override { return m_entity.thickness(); }
  void setPlotStyleName(OdDb::PlotStyleNameType t, const OdDbObjectId& id) override;
  OdDb::PlotStyleNameType plotStyleNameType() const override { return m_entity.plotStyleNameType(); }
  OdDbObjectId plotStyleNameId() const override { return m_entity.plotStyleNameId(); }
  void setMaterial(const OdDbObjectId& id) override;
  OdDbObjectId material() const override { return m_entity.material(); }
  void setMapper(const OdGiMapper* m) override;
  const OdGiMapper* mapper() const override { return m_entity.mapper(); }
  void setVisualStyle(const OdDbObjectId& id) override;
  OdDbObjectId visualStyle() const override { return m_entity.visualStyle(); }
  void setTransparency(const OdCmTransparency& t) override;
  OdCmTransparency transparency() const override { return m_entity.transparency(); }
  void setDrawFlags(OdUInt32 f) override;
  OdUInt32 drawFlags() const override { return m_entity.drawFlags(); }
  void setSelectionGeom(bool on) override;
  bool selectionGeom() const override { return m_entity.selectionGeom(); }
  void setShadowFlags(ShadowFlags f) override;
  ShadowFlags shadowFlags() const override { return m_entity.shadowFlags(); }
  void setSectionable(bool on) override;
  bool sectionable() const override { return m_entity.sectionable(); }
  void setSelectionFlags(SelectionFlags f) override;
  SelectionFlags selectionFlags() const override { return m_entity.selectionFlags(); }
  void setSecondaryTrueColor(const OdCmEntityColor& c) override;
  OdCmEntityColor secondaryTrueColor() const override { return m_entity.secondaryTrueColor(); }
  void setHighlightFlags(OdUInt32 f) override { m_entity.setHighlightFlags(f); }
  OdUInt32 highlightFlags() const override { return m_entity.highlightFlags(); }

  // ---- geometry (OdGiGeometry): into the conveyor
  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circle(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3) override;
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void circularArc(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGePoint3d& p3, OdGiArcType arcType) override;
  void ellipArc(const OdGeEllipArc3d& arc, const OdGePoint3d* endPointsOverrides, OdGiArcType arcType) override;
  void polyline(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal, OdGsMarker marker) override;
  void polygon(OdInt32 n, const OdGePoint3d* pts) override;
  void polygon(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d* pNormal) override;
  void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override;
  void nurbs(const OdGeNurbCurve3d& curve) override;
  void xline(const OdGePoint3d& p1, const OdGePoint3d& p2) override;
  void ray(const OdGePoint3d& base, const OdGePoint3d& through) override;
  void worldLine(const OdGePoint3d points[2]) override;
  void polypoint(OdInt32 n, const OdGePoint3d* pts, const OdCmEntityColor* colors, const OdCmTransparency* tr,
                 const OdGeVector3d* normals, const OdGsMarker* markers, OdInt32 pointSize) override;
  void rowOfDots(OdInt32 n, const OdGePoint3d& start, const OdGeVector3d& step) override;
  void mesh(OdInt32 rows, OdInt32 cols, const OdGePoint3d* v, const OdGiEdgeData* e, const OdGiFaceData* f,
            const OdGiVertexData* vd) override;
  void shell(OdInt32 nv, const OdGePoint3d* v, OdInt32 fs, const OdInt32* fl, const OdGiEdgeData* e,
             const OdGiFaceData* f, const OdGiVertexData* vd) override;
  void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, double height,
            double width, double oblique, const OdString& msg) override;
  void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, const OdChar* msg,
            OdInt32 length, bool raw, const OdGiTextStyle* pTextStyle) override;
  void shape(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, int shapeNumber,
             const OdGiTextStyle* pTextStyle) override;
  void rasterImageDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                     const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary, OdUInt32 numBoundPts,
                     bool transparency, double brightness, double contrast, double fade) override;
  void metafileDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                  const OdGiMetafile* pMetafile, bool dcAligned, bool allowClipping) override;
  void ownerDrawDc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                   const OdGiSelfGdiDrawable* pDrawable, bool dcAligned, bool allowClipping) override;
  void pushModelTransform(const OdGeMatrix3d& xMat) override;
  void pushModelTransform(const OdGeVector3d& normal) override;
  void popModelTransform() override;
  OdGeMatrix3d getModelToWorldTransform() const override;
  OdGeMatrix3d getWorldToModelTransform() const override;
  void pushClipBoundary(OdGiClipBoundary* pBoundary) override;
  void popClipBoundary() override;
  void polylineEye(OdUInt32 n, const OdGePoint3d* pts) override;
  void polygonEye(OdUInt32 n, const OdGePoint3d* pts) override;

  // ---- hooks for views
  // The view's transforms for the viewport pass (identity without a view).
  virtual OdGeMatrix3d viewWorldToEye() const { return m_worldToEye; }
  // Called before a primitive whenever the effective traits changed.
  virtual void affectTraits(const OdGiSubEntityTraitsData& effective) {}
  // Called when a drawable begins and ends.
  virtual void beginDrawable(const OdGiDrawable* pDrawable) {}
  virtual void endDrawable(const OdGiDrawable* pDrawable) {}
  // Whether the layer is shown in this view (frozen per viewport).
  virtual bool layerVisibleInView(const OdDbObjectId& layerId) const { return true; }
  // Clip boundaries pushed and not yet popped.
  int clipBoundaryDepth() const { return int(m_clipStack.size()); }
  // Resolves the traits now (also done before every primitive).
  void updateEffectiveTraits();

  // The properties of a layer the vectorizer uses, read once per drawing.
  struct LayerTraits {
    OdCmEntityColor color;
    OdDbObjectId linetype;
    OdInt32 lineweight = -3;
    OdCmTransparency transparency;
    bool off = false;
    bool frozen = false;
    bool plottable = true;
  };
  const LayerTraits& layerTraits(const OdDbObjectId& layerId) const;
  // Forgets what was read of layers (after a layer changed).
  void clearLayerCache();

 protected:
  // Where the primitives go (the conveyor entry).
  OdGiConveyorGeometry& entry() const;
  void updateModelTransform();
  bool primitivesSuppressed();

  OdGiContext* m_pContext = nullptr;
  OdUInt32 m_flags = 0;
  OdGiRegenType m_regenType = kOdGiStandardDisplay;
  OdInt32 m_sequenceNumber = 1;
  bool m_abort = false;

 private:
  class ModelDeviation : public OdGiDeviation {
   public:
    explicit ModelDeviation(const OdGiBaseVectorizer& owner, bool eye) : m_owner(owner), m_eye(eye) {}
    double deviation(const OdGiDeviationType type, const OdGePoint3d& p) const override;

   private:
    const OdGiBaseVectorizer& m_owner;
    bool m_eye;
  };
  struct Container;  // what a nesting drawable passes to its contents

  OdGiSubEntityTraitsDataHolder m_entity;
  OdGiSubEntityTraitsDataHolder m_effective;
  bool m_traitsModified = true;
  bool m_suppressed = false;
  std::vector<OdGeMatrix3d> m_modelStack;
  std::vector<OdGiClipBoundary*> m_clipStack;
  OdGeMatrix3d m_worldToEye;
  OdGeMatrix3d m_eyeToOutput;
  OdGiConveyorOutputImpl m_entryOut;
  OdGiLinetyperPtr m_pLinetyper;
  OdGiXformPtr m_pXform;
  ModelDeviation m_modelDeviation;
  ModelDeviation m_eyeDeviation;
  const OdGiPathNodeImpl* m_pPath = nullptr;
  std::vector<Container> m_containers;
  mutable std::unique_ptr<struct OdGiLayerCache> m_layers;
  int m_depth = 0;
};
