// The abstract vectorizing device every screen and bitmap device of the
// graphics system is built on. To the drawings SDK's device it adds: view
// bookkeeping with a remembered output rectangle, its own update loop that
// brackets every view with the device's own drawables, two lists of device
// drawables (drawn before and after each view's content) with view and
// layout filters and an optional transform, groups of compatible views that
// share one geometry cache, a fast pan that scrolls a cached picture, and
// progress while geometry is regenerated.
#pragma once

#include <memory>
#include <vector>

#include "GsBaseVectorizeDevice.h"
#include "HxGsWin32Device.h"

class HxGiBaseGeometry;
class HxGsBaseView;
class HxGsDrawingSurface;
class HxGsLayout;
class OdDbObject;
class OdGsModel;
class HxadGsModel;

// An entry of the device drawables: what draws before (underlay) or after
// (overlay) the content of each view.
struct DeviceDrawableEntry {
  enum Flags { kWorkingViewOnly = 1, kAuxiliaryViewOnly = 2, kModelTold = 4 };
  OdGiDrawable* drawable = nullptr;
  OdGsView* viewFilter = nullptr;
  HxGsLayout* layout = nullptr;
  int drawType = 0;
  OdUInt32 flags = 0;
  bool underlay = false;
  bool keepLast = false;
  const OdGeMatrix3d* transform = nullptr;
  // Set by the layouts' transient entries (a parent and an extra value).
  OdGiDrawable* parent = nullptr;
  OdIntPtr extra = 0;
};

// Groups of compatible views: every grouped view records its leader, and
// the leader's cache serves the whole group.
class ViewGroupTable {
 public:
  struct Group {
    HxGsBaseView* leader = nullptr;
    std::vector<HxGsBaseView*> members;
    bool threeD = false;
  };
  bool active = false;
  std::vector<HxGsBaseView*> waiting;
  std::vector<std::unique_ptr<Group>> groups;
  void clear();
};

class HxGsBaseDevice : public OdGsBaseVectorizeDevice {
 public:
  ODRX_DECLARE_MEMBERS(HxGsBaseDevice);
  HxGsBaseDevice();
  ~HxGsBaseDevice() override;

  // ---- SDK device operations the base takes over
  void invalidate() override { OdGsBaseVectorizeDevice::invalidate(); }
  void invalidate(const OdGsDCRect& rect) override { OdGsBaseVectorizeDevice::invalidate(rect); }
  void update(OdGsDCRect* pUpdatedRect = nullptr) override;
  void onSize(const OdGsDCRectDouble& rect) override;
  void onSize(const OdGsDCRect& rect) override;
  void add(OdGsView* view) override { insertView(numViews(), view); }
  OdGsModelPtr createModel() override;
  void insertView(int index, OdGsView* view) override;
  bool eraseView(OdGsView* view) override;
  bool eraseView(int index) override;
  void eraseAllViews() override;
  bool erase(OdGsView* view) override { return eraseView(view); }
  void eraseAll() override { eraseAllViews(); }
  OdGsView* viewAt(int index) override { return OdGsBaseVectorizeDevice::viewAt(index); }
  void updateGeometry() override;
  void updateScreen() override;
  bool enableCompatibleCacheViewport() override { return true; }
  OdGsView* findCompatibleCacheViewport(OdGsView* view) override;
  // Whether geometry and screen are updated in two passes.
  virtual bool supportsTwoPassUpdate() const { return false; }
  bool supportPartialUpdate() const override { return supportsTwoPassUpdate(); }
  OdGiConveyorGeometry* viewOutputGeometry(OdGsBaseVectorizeView* view) override;

  // ---- the base device's own operations, in their order
  virtual HxGiBaseGeometry* outputGeometry() = 0;
  virtual HxGsCommonDevice* drawDevice() = 0;
  virtual HDC outputDC() const = 0;
  virtual void setImmediateDrawMode(int mode) { m_immediateDrawMode = mode; }
  virtual void resetImmediateDrawMode() { m_immediateDrawMode = -1; }
  virtual void holdOutput() {}
  virtual void releaseOutput() {}
  // Draws one view that belongs to the device; answers its validity.
  virtual bool updateView(OdGsView* view);
  virtual void regenerateView(OdGsView* view);
  virtual void updateArea(const OdGsDCRect& rect) {
    OdGsDCRect r = rect;
    update(&r);
  }
  virtual void reserved11(void*, void*) {}
  virtual void redrawViews();
  virtual void drawObjectInViews(OdDbObject* object, OdGsView** views, int count);
  virtual void drawNodeInViews(OdGiDrawable* node, int drawMode, OdGsView** views, int count, bool flag);
  virtual bool deviceQueryA() const { return true; }
  virtual bool deviceQueryB() const { return true; }
  virtual bool addDeviceDrawable(OdGiDrawable* drawable, int drawType, OdGsModel* model, HxGsLayout* layout,
                                 OdGsView* viewFilter, bool underlay, OdUInt32 flags, const OdGeMatrix3d* transform,
                                 bool keepLast);
  virtual void setDeviceDrawableTransform(OdGiDrawable* drawable, void* unused, OdGsView* viewFilter,
                                          const OdGeMatrix3d* transform);
  virtual void removeDeviceDrawable(OdGiDrawable* drawable, OdGsView* viewFilter, OdGsModel* model);
  virtual void markForRedraw(OdGiDrawable* node, OdGsView* view) {
    m_markedNode = node;
    m_markedView = view;
  }
  virtual void redrawMarked();
  virtual void enableMarkedRedraw(bool on) { m_markedRedrawEnabled = on; }
  virtual void rebuildViewGroups();
  virtual bool uses2dOutput() const { return true; }
  virtual const wchar_t* deviceKindName() const { return L"Unknown"; }
  virtual bool supports2dOptimizedMode() const { return false; }
  virtual bool supports3dModes() const { return false; }
  virtual bool is3dOutputActive() const { return false; }
  virtual void set3dOutput(bool on) {}
  virtual void reserved30() {}
  virtual void drawDeviceDrawables(bool before, OdGsView* view);

  // ---- further operations the layouts, views and cache rely on
  // The device's main draw device, which is also its property dictionary.
  HxGsCommonDevice* innerDevice() { return drawDevice(); }
  HxGsCommonDevice* drawingDevice() { return drawDevice(); }
  // Whether it supports hidden-line removal and draws with depth.
  virtual bool supportsHiddenLines() const { return false; }
  virtual bool usesDepth() const { return false; }
  // Told whether a view's render mode is above 0.
  virtual void setShaded(bool shaded) {}
  // The view when it is one of this device's views.
  OdGsView* holdsView(OdGsView* view) const;
  // Redraws a persistent drawable in views (all visible views without a list).
  void updateDrawable(OdGiDrawable* drawable, OdGsView** views, int count);
  // Draws a drawable in a mode into views (all views without a list).
  void drawDrawable(OdGiDrawable* drawable, int drawMode, OdGsView** views, int count);
  // The device drawables under the names the layouts use.
  bool addTransient(OdGiDrawable* drawable, int drawType, OdGsModel* model, HxGsLayout* layout,
                    OdGiDrawable* parent, bool underlayList, OdUInt32 flags, OdIntPtr extra, bool keepLast);
  void eraseTransient(OdGiDrawable* drawable, OdGiDrawable* parent, OdGsModel* model);
  DeviceDrawableEntry* findTransient(OdGiDrawable* drawable, OdGiDrawable* parent);
  const std::vector<DeviceDrawableEntry>& underlayDrawables() const { return m_underlay; }
  const std::vector<DeviceDrawableEntry>& overlayDrawables() const { return m_overlay; }
  // The drag drawable and the view it is drawn in (mode 3).
  void setDragDrawable(OdGiDrawable* drawable, OdGsView* view) {
    m_dragDrawable = drawable;
    m_dragView = view;
  }
  void drawDragDrawable();
  // Copies the drawn buffer to the window with the transient graphics on
  // top through the surface's painter; false without one.
  bool presentWithOverlay(HDC drawingDc, HDC windowDc);
  // Every view that is invalid, marked for frame drawing and on screen
  // gets its contents and frame drawn again.
  void redrawViewportFrames();
  // The view's viewport meets the output rectangle.
  bool isOnScreen(OdGsView* view) const;

  // ---- fields the layouts, surface, views and cache read and set
  const OdGsDCRect& hxOutputRect() const { return m_hxOutputRect; }
  HxGsDrawingSurface* surface() const { return m_surface; }
  void setSurface(HxGsDrawingSurface* surface) { m_surface = surface; }
  int paperSpace() const { return m_paperSpace; }
  void setPaperSpace(int on) { m_paperSpace = on; }
  HxadGsModel* geometryCache() const { return m_geometryCache; }
  void setGeometryCache(HxadGsModel* cache) { m_geometryCache = cache; }
  int immediateDrawMode() const { return m_immediateDrawMode; }
  bool isRegenerating() const { return m_regenerating; }
  bool isDrawing() const { return m_drawing; }
  bool isSingleView() const { return m_singleView; }
  bool isUpdatingGeometry() const { return m_updatingGeometry; }
  // The settings copied into the draw device at each update.
  bool drawDragging = false;
  bool rtDisplaying = false;
  bool fastPanEnabled = false;
  bool surfaceFlag = false;
  bool clearScreen = false;
  bool keepValid = true;
  bool discardBackFaces = false;
  bool hardwareAccelerated = false;
  // Set while viewport frames alone are drawn again.
  bool viewportFrameRedraw = false;
  // An update does not invalidate the whole device first.
  bool skipInvalidation = true;
  // Drawing surface operations set these around work during which no
  // transient highlight may be drawn.
  bool suppressHighlightA = false;
  bool suppressHighlightB = false;
  // Objects released once the layout regenerates (a mark, then the array).
  bool deferredReleaseMarked = false;
  std::vector<OdRxObjectPtr> deferredRelease;
  void emptyDeferredRelease() {
    deferredReleaseMarked = false;
    deferredRelease.clear();
  }
  // Views whose cached viewport geometry was invalidated while the list was
  // active.
  struct DeferredUpdates {
    bool active = false;
    std::vector<OdGsView*> views;
    std::vector<OdGsView*> done;
  } deferredUpdates;
  // The device flags word of a selection view: 0x200000 marks an area
  // selection.
  OdUInt32 selectionFlags = 0;
  // The fast pan.
  OdGsView* panView = nullptr;
  std::unique_ptr<HxGsOffscreenDc> panBuffer;
  bool panBufferValid = false;
  // Progress of a geometry update.
  int progressCount = 0;
  bool progressPerView = false;
  OdUInt32 lastPanRedrawMs = 0;

 protected:
  // One view drawn with its device drawables inside its vectorization.
  void drawViewFully(HxGsBaseView* view, bool withDrawables, bool withFrame);
  void fastPanView(HxGsBaseView* view, OdUInt32 alreadySpentMs);
  void cachedPictureView(HxGsBaseView* view);
  void paperSpaceScreenPass();
  void bringGroupsUpToDate();
  void leaveGroup(HxGsBaseView* view, bool switchOffWhenLast);
  bool drawEntryInView(const DeviceDrawableEntry& e, HxGsBaseView* view);
  bool canScrollPanView() const;

  OdGsDCRect m_hxOutputRect;
  HxGsDrawingSurface* m_surface = nullptr;
  int m_paperSpace = 0;
  HxadGsModel* m_geometryCache = nullptr;
  OdGsView* m_markedView = nullptr;
  OdGiDrawable* m_markedNode = nullptr;
  bool m_markedRedrawEnabled = true;
  int m_immediateDrawMode = -1;
  bool m_regenerating = false;
  bool m_drawing = false;
  bool m_singleView = false;
  bool m_updatingGeometry = false;
  std::vector<DeviceDrawableEntry> m_underlay;
  std::vector<DeviceDrawableEntry> m_overlay;
  ViewGroupTable m_groups;
  OdGiDrawable* m_dragDrawable = nullptr;
  OdGsView* m_dragView = nullptr;
};
typedef OdSmartPtr<HxGsBaseDevice> HxGsBaseDevicePtr;

// Sets a flag for a scope and puts the old value back on the way out.
class HxGsFlagGuard {
 public:
  HxGsFlagGuard(bool& flag, bool value) : m_flag(flag), m_old(flag) { flag = value; }
  ~HxGsFlagGuard() { m_flag = m_old; }
  HxGsFlagGuard(const HxGsFlagGuard&) = delete;
  HxGsFlagGuard& operator=(const HxGsFlagGuard&) = delete;

 private:
  bool& m_flag;
  bool m_old;
};

// Rounds half away from zero into a 32-bit device integer; OdError with
// eCoordinateOutOfRange beyond its range.
long hxgsRoundToDevice(double v);
