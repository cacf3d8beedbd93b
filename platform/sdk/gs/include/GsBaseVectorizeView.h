// The view of the drawings SDK. OdGsViewImpl keeps the camera, the viewport
// on the device, the render mode, the drawables and frozen layers, and
// gives the transforms between world, eye and device coordinates.
// OdGsBaseVectorizeView adds the vectorizer: drawing a drawable runs its
// geometry through the view's conveyor (world to eye, the orthographic
// clipper, the perspective preprocessor, eye to screen, the hidden-line
// remover) into the device's output geometry. Drawables that are blocks of
// a graphics model are drawn entity by entity, only those whose extents
// the view can show.
#pragma once

#include <vector>

#include "GeExtents3d.h"
#include "GiBaseVectorizer.h"
#include "GiHLRemover.h"
#include "GiOrthoClipper.h"
#include "GiPerspectivePreprocessor.h"
#include "GiXform.h"
#include "GsBaseVectorizeDevice.h"
#include "GsSpatialIndex.h"
#include "GsModel.h"
#include "GsView.h"

class OdGsBaseModel;
class OdGsContainerNode;

class OdGsViewImpl : public OdGsView, public OdGiViewport {
 public:
  ODRX_DECLARE_MEMBERS(OdGsViewImpl);
  OdGsViewImpl();
  ~OdGsViewImpl() override;
  // Binds the view to a device (null: no device) with its client info.
  virtual void init(OdGsBaseVectorizeDevice* pDevice, const OdGsClientViewInfo* pViewInfo = nullptr,
                    bool enableLayerVisibilityPerView = false);

  OdGsDevice* device() const override { return m_device; }
  OdGsBaseVectorizeDevice* baseDevice() const { return m_device; }
  OdGiContext* userGiContext() const override { return m_userContext; }
  void setUserGiContext(OdGiContext* pUserGiContext) override;
  double lineweightToDcScale() const override { return m_lwScale; }
  void setLineweightToDcScale(double scale) override { m_lwScale = scale; }
  void setLineweightEnum(int numLineweights, const OdUInt8* lineweights) override;
  // Pixels a lineweight (hundredths of a millimetre) is drawn with.
  double lineweightToPixels(OdInt32 lineweight) const;
  // Whether lineweights go through a table of pixel widths.
  bool hasLineweightTable() const { return !m_lwEnum.empty(); }
  void setViewport(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight) override;
  void getViewport(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const override;
  void setViewport(const OdGsDCRect& screenRect) override;
  void getViewport(OdGsDCRect& screenRect) const override;
  void setViewportClipRegion(int numContours, const int* numVertices, const OdGsDCPoint* vertices) override;
  void setViewportBorderProperties(ODCOLORREF color, int width) override;
  void getViewportBorderProperties(ODCOLORREF& color, int& width) const override;
  void setViewportBorderVisibility(bool visible) override { m_borderVisible = visible; }
  bool isViewportBorderVisible() const override { return m_borderVisible; }

  void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
               double fieldWidth, double fieldHeight, Projection projection = kParallel) override;
  OdGePoint3d position() const override { return m_position; }
  OdGePoint3d target() const override { return m_target; }
  OdGeVector3d upVector() const override { return m_upVector; }
  double fieldWidth() const override { return m_fieldWidth; }
  double fieldHeight() const override { return m_fieldHeight; }
  bool isPerspective() const override { return m_perspective; }
  double lensLength() const override { return m_lensLength; }
  void setLensLength(double lensLength) override;
  void setEnableFrontClip(bool enable) override;
  bool isFrontClipped() const override { return m_frontClip; }
  void setFrontClip(double distance) override;
  double frontClip() const override { return m_front; }
  void setEnableBackClip(bool enable) override;
  bool isBackClipped() const override { return m_backClip; }
  void setBackClip(double distance) override;
  double backClip() const override { return m_back; }
  void setMode(RenderMode mode) override;
  RenderMode mode() const override { return m_mode; }

  bool add(OdGiDrawable* pSceneGraph, OdGsModel* pModel) override;
  bool erase(OdGiDrawable* pSceneGraph) override;
  void eraseAll() override;
  void invalidate() override;
  void invalidate(const OdGsDCRect& screenRect) override;
  bool isValid() const override { return m_valid; }
  void update() override;
  void hide() override;
  void show() override;
  bool isVisible() override { return m_visible; }
  void freezeLayer(const OdDbObjectId& layerId) override;
  void thawLayer(const OdDbObjectId& layerId) override;
  void clearFrozenLayers() override;
  void invalidateCachedViewportGeometry() override {
    ++m_cacheGeneration;
    invalidate();
  }
  // Recordings made before the last invalidateCachedViewportGeometry are
  // not played.
  OdUInt32 cacheGeneration() const { return m_cacheGeneration; }
  void select(const OdGsDCPoint* points, int numPoints, OdGsSelectionReactor* pReactor,
              SelectionMode mode = kCrossing) override;

  void dolly(const OdGeVector3d& vector) override;
  void dolly(double x, double y, double z) override { dolly(OdGeVector3d(x, y, z)); }
  void roll(double rollAngle) override;
  void orbit(double xOrbit, double yOrbit) override;
  void zoom(double zoomFactor) override;
  void pan(double xPan, double yPan) override;
  void zoomExtents(const OdGePoint3d& minPt, const OdGePoint3d& maxPt) override;
  void zoomWindow(const OdGePoint2d& lowerLeft, const OdGePoint2d& upperRight) override;
  bool pointInView(const OdGePoint3d& point) const override;
  bool extentsInView(const OdGePoint3d& minPt, const OdGePoint3d& maxPt) const override;
  OdGsViewPtr cloneView(bool cloneViewParameters = true, bool cloneGeometry = false) override;

  OdGeMatrix3d viewingMatrix() const override;
  OdGeMatrix3d projectionMatrix() const override;
  OdGeMatrix3d screenMatrix() const override;
  OdGeMatrix3d worldToDeviceMatrix() const override;
  OdGeMatrix3d objectToDeviceMatrix() const override { return worldToDeviceMatrix(); }
  // World to device pixels as a window shows them (y down): the same as
  // worldToDeviceMatrix here, whose device y already grows downwards.
  OdGeMatrix3d worldToDeviceMatrixWin() const { return worldToDeviceMatrix(); }
  // Eye coordinates to device pixels (projection and screen).
  OdGeMatrix3d eyeToScreenMatrix() const;
  // From the target towards the camera, unit length.
  OdGeVector3d eyeVector() const;
  // The field of the view fitted to the viewport's aspect (what is shown).
  double actualFieldWidth() const;
  double actualFieldHeight() const;
  // The viewport in pixels, lower-left corner first (y grows down on the
  // device, so its y is the larger).
  void screenRect(OdGsDCPoint& lowerLeft, OdGsDCPoint& upperRight) const;
  // The viewport normalised: left <= right, top <= bottom.
  OdGsDCRect screenRectNorm() const;
  bool isFrozen(const OdDbObjectId& layerId) const;

  // ---- OdGiViewport
  OdGeMatrix3d getModelToEyeTransform() const override { return viewingMatrix(); }
  OdGeMatrix3d getEyeToModelTransform() const override { return viewingMatrix().inverse(); }
  OdGeMatrix3d getWorldToEyeTransform() const override { return viewingMatrix(); }
  OdGeMatrix3d getEyeToWorldTransform() const override { return viewingMatrix().inverse(); }
  bool doPerspective(OdGePoint3d& point) const override;
  bool doInversePerspective(OdGePoint3d& point) const override;
  void getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelArea,
                                bool includePerspective = true) const override;
  OdGePoint3d getCameraLocation() const override { return m_position; }
  OdGePoint3d getCameraTarget() const override { return m_target; }
  OdGeVector3d getCameraUpVector() const override { return m_upVector; }
  OdGeVector3d viewDir() const override { return eyeVector(); }
  OdUInt32 viewportId() const override { return OdUInt32(m_viewInfo.viewportId); }
  OdInt16 acadWindowId() const override { return OdInt16(m_viewInfo.acadWindowId); }
  void getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const override;
  bool getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double& front, double& back) const override;
  bool layerVisible(const OdDbObjectId& layerId) const override { return !isFrozen(layerId); }
  OdDbObjectId viewportObjectId() const { return m_viewInfo.viewportObjectId; }
  const OdGsClientViewInfo& clientViewInfo() const { return m_viewInfo; }

  // The drawables shown, each with its model (null: drawn whole).
  struct DrawableHolder {
    OdGiDrawablePtr drawable;
    OdSmartPtr<OdGsModel> model;
  };
  const std::vector<DrawableHolder>& drawables() const { return m_drawables; }

 protected:
  virtual void onViewChanged() { invalidate(); }
  void copyViewFrom(const OdGsViewImpl& other);

  OdGsBaseVectorizeDevice* m_device = nullptr;
  OdGiContext* m_userContext = nullptr;
  OdGsClientViewInfo m_viewInfo;
  double m_lwScale = 0.0;
  std::vector<OdUInt8> m_lwEnum;
  OdGePoint2d m_ll = OdGePoint2d(0, 0), m_ur = OdGePoint2d(1, 1);
  bool m_borderVisible = false;
  ODCOLORREF m_borderColor = 0;
  int m_borderWidth = 1;
  std::vector<std::vector<OdGsDCPoint>> m_clipRegion;
  OdGePoint3d m_position = OdGePoint3d(0, 0, 1);
  OdGePoint3d m_target;
  OdGeVector3d m_upVector = OdGeVector3d::kYAxis;
  double m_fieldWidth = 1.0, m_fieldHeight = 1.0;
  bool m_perspective = false;
  double m_lensLength = 50.0;
  bool m_frontClip = false, m_backClip = false;
  double m_front = 0.0, m_back = 0.0;
  RenderMode m_mode = k2DOptimized;
  std::vector<DrawableHolder> m_drawables;
  std::vector<OdDbObjectId> m_frozen;
  bool m_valid = false;
  bool m_visible = true;
  OdUInt32 m_cacheGeneration = 0;
};

class OdGsBaseVectorizeView : public OdGsViewImpl, public OdGiBaseVectorizer {
 public:
  ODRX_DECLARE_MEMBERS(OdGsBaseVectorizeView);
  // How cached geometry is played (for a graphics system that records it).
  enum EMetafilePlayMode { kMfDisplay = 0, kMfSelect = 1, kMfExtents = 2 };

  OdGsBaseVectorizeView();
  ~OdGsBaseVectorizeView() override;
  void init(OdGsBaseVectorizeDevice* pDevice, const OdGsClientViewInfo* pViewInfo = nullptr,
            bool enableLayerVisibilityPerView = false) override;

  // ---- drawing
  void update() override;
  // Draws the view's drawables into the device's output (update=true
  // marks the view valid afterwards).
  virtual void display(bool update);
  virtual void beginViewVectorization();
  virtual void endViewVectorization();
  // Sets the conveyor up for the viewport (transforms, clipping).
  virtual void loadViewport();
  // Draws the viewport's border when it is visible.
  virtual void drawViewportFrame();
  // Whether the geometry of the view is updated without drawing, and whether
  // it is drawn again (answers for a graphics system that caches).
  virtual int testOnlyUpdateGeometry() const { return -1; }
  virtual int testReupdateGeometry() const { return -1; }
  // Recording hooks for a graphics system that caches geometry. For each
  // entity of a model the view asks newGsMetafile for a recording; when it
  // gets one it draws the entity between beginMetafile and endMetafile and
  // keeps the recording on the entity's node, and plays it (playMetafile)
  // on this and later displays until the entity, its layer or the view's
  // cached geometry is invalidated. Without a recording (the base makes
  // none) the entity is vectorized every time.
  virtual OdRxObjectPtr newGsMetafile() { return OdRxObjectPtr(); }
  virtual void beginMetafile(OdRxObject* pMetafile) {}
  virtual void endMetafile(OdRxObject* pMetafile) {}
  virtual void playMetafile(const OdRxObject* pMetafile) {}
  EMetafilePlayMode playMetafileMode() const { return m_playMode; }
  void setPlayMetafileMode(EMetafilePlayMode mode) { m_playMode = mode; }
  // The drawing flags word of the view (bits the graphics system uses).
  OdUInt32 drawingFlags() const { return m_drawingFlags; }
  void setDrawingFlags(OdUInt32 flags) { m_drawingFlags = flags; }
  // Extents of what the view shows (false when it shows nothing).
  virtual bool viewExtents(OdGeExtents3d& extents) const;
  // Brings the extents of the view's drawables up to date (their graphics
  // nodes read again when buildIfEmpty or they were never read).
  virtual void updateExtents(bool buildIfEmpty);
  // Zooms to the extents of what the view shows.
  void zoomToExtents();
  // Draws one drawable standing alone (a transient, a device drawable).
  bool drawStandalone(const OdGiDrawable* pDrawable);

  // ---- the conveyor nodes of the view
  OdGiXform& worldToEyeNode() const { return *m_pWorldToEye; }
  OdGiOrthoClipper& orthoClipper() const { return *m_pClipper; }
  OdGiPerspectivePreprocessor& perspectivePreprocessor() const { return *m_pPerspective; }
  OdGiXform& eyeToScreenNode() const { return *m_pEyeToScreen; }
  OdGiHLRemover& hlRemover() const { return *m_pHLRemover; }

  // ---- OdGiBaseVectorizer for a view
  OdGiViewport* viewportPtr() const override { return const_cast<OdGsBaseVectorizeView*>(this); }
  OdInt32 sequenceNumber() const override { return OdInt32(m_viewInfo.viewportId); }
  OdDbObjectId viewportObjectId() const override { return m_viewInfo.viewportObjectId; }
  double deviation(const OdGiDeviationType type, const OdGePoint3d& pointOnCurve) const override;
  bool layerVisibleInView(const OdDbObjectId& layerId) const override { return !isFrozen(layerId); }
  bool isPerspective() const override { return OdGsViewImpl::isPerspective(); }
  void affectTraits(const OdGiSubEntityTraitsData& effective) override;
  // Told of a selection's hits while select runs (the path of the hit).
  OdGsSelectionReactor* selectionReactor() const { return m_selReactor; }

 protected:
  // Draws one root drawable (a container of a model entity by entity).
  virtual void drawRoot(const DrawableHolder& holder);
  void drawContainer(OdGsContainerNode* node, const OdGiDrawable* container);
  // The world box the view shows in XY (false when the view is not a plan
  // view or shows everything).
  bool visibleWorldBox(OdGsBox2d& box) const;
  void onViewChanged() override;
  void connectOutput();

  OdGiXformPtr m_pWorldToEye;
  OdGiOrthoClipperPtr m_pClipper;
  OdGiPerspectivePreprocessorPtr m_pPerspective;
  OdGiXformPtr m_pEyeToScreen;
  OdGiHLRemoverPtr m_pHLRemover;
  OdUInt32 m_drawingFlags = 0;
  EMetafilePlayMode m_playMode = kMfDisplay;
  OdGsSelectionReactor* m_selReactor = nullptr;
  bool m_inSelection = false;
};
typedef OdSmartPtr<OdGsBaseVectorizeView> OdGsBaseVectorizeViewPtr;
