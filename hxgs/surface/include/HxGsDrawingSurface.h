// The drawing surface of one drawing window: the object through which the
// host (and through it every command) drives the graphics of the window.
// It binds the window, its device context and the document's database,
// keeps the graphics layouts of the document with the active one first,
// creates their devices, forwards the host's drawing requests to the active
// layout, decides which layouts keep their caches when the user switches
// layouts, answers the screen system variables, selects faces of solids
// within the pick box, runs the magnifier lens and keeps a stack of saved
// views.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "CLmGsService.h"
#include "GeMatrix3d.h"
#include "HxGsLayout.h"
#include "Gs.h"
#include "OdArray.h"
#include "SmartPtr.h"

class HxadGraphicsManager;
class HxGsCursorShape;
class HxGsBaseDevice;
class HxGsVectorizeView;
class HxadGsModel;
class OdDbLayoutManagerReactor;
class OdGsDevice;

// The record pools of the two-dimensional cache records: eight pools of
// fixed block sizes, each with its first block allocated at construction.
class HxGs2dRecordAllocator {
 public:
  static const int kPools = 8;
  static const int kBlockSizes[kPools];
  HxGs2dRecordAllocator();
  ~HxGs2dRecordAllocator();
  HxGs2dRecordAllocator(const HxGs2dRecordAllocator&) = delete;
  HxGs2dRecordAllocator& operator=(const HxGs2dRecordAllocator&) = delete;
  // The first block of a pool (for the cache records' pools to start from).
  void* firstBlock(int pool) const { return pool >= 0 && pool < kPools ? m_first[pool] : nullptr; }

 private:
  void* m_first[kPools] = {};
};

// The magnifier lens of a surface: its place, size, the view's saved camera
// and the snapshot it magnifies.
struct HxGsMagnifierLens {
  int centreX = 0, centreY = 0;
  int radius = 0;
  bool round = true;
  bool live = false;
  int dimAlpha = 0;
  bool active = false;
  bool clipped = false;
  // The rim: (2 × radius - 1)² pixels, sized once the radius is settled.
  std::vector<OdUInt32> rim;
  HBITMAP snapshot = nullptr;
  OdIntPtr deviceValues[2] = {0, 0};
  double startHeight = 0.0, currentHeight = 0.0;
  // The view's camera when the lens started.
  bool hasCamera = false;
  OdGePoint3d position, target;
  OdGeVector3d upVector;
  double fieldWidth = 0.0, fieldHeight = 0.0;
  // Offset by which the lens moves when the cursor pushes its edge.
  virtual void edgePush(int x, int y, int& dx, int& dy) const {
    dx = 0;
    dy = 0;
  }
  virtual ~HxGsMagnifierLens();
};

// The dim alpha of a dimming percentage (clamped to 0..90).
int hxgsMagnifierDimAlpha(int dimming);
// Rim pixels for a settled radius: (2r - 1)², counted in 64 bits; 0 for a
// radius below 1.
OdUInt64 hxgsMagnifierRimPixels(int radius);

class HxGsDrawingSurface : public IHxadDrawingSurface, public IHxadGsModifiedMarker {
 public:
  explicit HxGsDrawingSurface(HxadGraphicsManager* owner = nullptr);
  ~HxGsDrawingSurface() override;

  // ---- IHxadGsModifiedMarker
  OdUInt32 modifiedFlags() const override { return m_modifiedFlags; }
  void clearModified() override { m_modifiedFlags = 0; }
  bool isModified(OdUInt32 mask) const override { return (m_modifiedFlags & mask) != 0; }
  void setModified(OdUInt32 mask, bool on) override {
    if (on) m_modifiedFlags |= mask;
    else m_modifiedFlags &= ~mask;
  }

  // ---- IHxadDrawingSurface
  bool drawNode(OdGiDrawable* node, int mode, bool immediate) override;
  bool drawNodeInActiveView(OdGiDrawable* node, int mode) override;
  void layoutNoOp(void* a, int b, int c) override;
  void setWindowRect(const HxGsWindowRect& rect) override;
  HxGsWindowRect windowRect() const override { return m_windowRect; }
  bool regenView(OdGsView* view) override;
  bool regenAll() override;
  bool redrawView(OdGsView* view) override;
  bool redrawAll() override;
  void updateObject(OdGiDrawable* object, bool activeViewOnly, bool geometryOnly) override;
  void invalidateExtents(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint) override;
  void invalidate(const OdGsDCRect* rect) override;
  void update(const OdGsDCRect* rect, bool flag) override;
  void recordSlide(CSlidePlayer* recorder, const OdGsDCRect* rect) override;
  void updateScreen() override;
  void completeRedraw() override;
  void updateArea(const OdGsDCRect& rect) override;
  void deviceNoOp() override {}
  void beginBusy() override;
  bool endBusy() override;
  void holdOutput() override;
  void releaseOutput() override;
  bool activateViewport(const OdDbObjectId& viewportId) override;
  bool activateViewportOf(const OdDbObjectId& viewportId) override;
  OdDbObjectId activeViewportId() const override;
  void setActiveView(OdGsView* view) override;
  OdGsView* activeView() const override;
  int activeViewportNumber() const override;
  OdGsView* viewOfViewportNumber(int number) const override;
  OdGsView* viewOfViewport(const OdDbObjectId& viewportId) const override;
  OdGsView* overallView() const override;
  OdGsView* auxiliaryView() const override;
  OdDbObjectId viewportIdAtPoint(double x, double y) const override;
  bool blockExtents(OdGeExtents3d& extents) const override;
  bool pointInViewport(int x, int y, OdGsView* view) const override;
  OdDbObjectId activeLayoutId() const override;
  bool isActiveLayoutNamed(const OdString& name) const override;
  bool activeLayoutNameEquals(const OdString& name) const override;
  OdString activeLayoutName() const override;
  HxGsLayout* activeLayout() const override;
  OdGsModel* activeLayoutCache() const override;
  int dropInactiveLayouts() override;
  bool setCursor(int type, const OdGePoint3d* points3, int value) override;
  void attachCursor() override;
  void showCursor() override;
  bool deviceQueryA() const override;
  bool deviceQueryB() const override;
  bool addDrawableOnTop(OdGiDrawable* drawable, int drawType, int flags, bool underlay) override;
  bool addDrawableEx(OdGiDrawable* drawable, int drawType, OdGsView* viewFilter, bool underlay, int flags,
                     void* unused, const OdGeMatrix3d* transform) override;
  bool addDrawable(OdGiDrawable* drawable, int drawType, bool underlay, int flags) override;
  void removeDrawable(OdGiDrawable* drawable, OdGsView* viewFilter) override;
  void removeDrawableEverywhere(OdGiDrawable* drawable, bool activeLayoutOnly) override;
  int selectInGraphics(const OdDbObjectId* viewportId, int mode, const HxGsSelectPoints& points, OdUInt32 flags,
                       HxGsSelectionSetAppender* appender, OdGsSelectionReactor* reactor,
                       OdRxObject* filter) override;
  int selectInGraphics(OdArray<OdDbObjectId>& ids, const OdDbObjectId* viewportId, int mode,
                       const HxGsSelectPoints& points, OdUInt32 flags) override;
  int selectSolidSubentities(const OdDbObjectId& solidId, int type, const OdGePoint3d* points, int count,
                             const OdGePoint3d* direction, OdRxObject* subentities, double tolerance) override;
  OdDbDatabase* database() const override { return m_database; }
  OdGsDevice* activeDevice() const override;
  HWND window() const override { return m_window; }
  HDC windowDC() const override { return m_windowDC; }
  OdIntPtr offscreenDC() const override;
  bool isInitialised() const override { return m_initialised; }
  bool isReady() const override { return true; }
  void setDragging(bool on) override { m_dragging = on; }
  bool dragging() const override { return m_dragging; }
  void setRealtimeDisplay(bool on) override;
  bool isRealtimeQuery() const override { return false; }
  void setFastPan(bool on) override;
  bool fastPan() const override;
  void setSurfaceFlag(bool on) override;
  bool surfaceFlag() const override;
  void setCacheFlag(bool on) override;
  bool cacheFlag() const override;
  bool isIdle() const override { return m_idle; }
  bool isOutputHeld() const override { return m_holdCount.load() > 0; }
  resbuf* graphicsSysVar(const wchar_t* name) const override;
  bool twoArgumentQuery(int, int) const override { return false; }
  void setRedrawMarker() override;
  void clearRedrawMarker() override;
  void setRedrawMarkerFrozen() override;
  void setRedrawMarkerValue(int value) override;
  HBITMAP snapshot(int x, int y, int width, int height) override;
  OdRxObject* renderImage(int width, int height) override;
  OdGeMatrix3d viewingMatrix(OdGsView* view) const override;
  OdGeMatrix3d worldToWindowMatrix(OdGsView* view) const override;
  void startMagnifier(int centreX, int centreY, int radius, bool round, bool live, int dimming) override;
  bool isMagnifierActive() const override { return m_magnifier && m_magnifier->active; }
  void stopMagnifier(int how) override;
  void constrainCursor(int& x, int& y) override;
  void moveMagnifier(int x, int y) override;
  bool zoomViewAt(double x, double y, double factor, OdGsView* view) override;
  bool panViewBy(double dx, double dy, OdGsView* view) override;
  bool twoDimensionalLimits(OdGePoint3d& minPoint, OdGePoint3d& maxPoint, OdGeMatrix3d& matrix) const override;
  IHxadGsModifiedMarker* modifiedMarker() override { return this; }
  bool pushSavedView(const HxGsSavedView& view) override;
  bool popSavedView(HxGsSavedView& view) override;
  void* recordAllocator() override { return &m_recordAllocator; }
  void detach() override;
  void trimCaches() override;
  void setDrawableTransform(OdGiDrawable* drawable, OdGsView* viewFilter, const OdGeMatrix3d* transform) override;

  // ---- called by the graphics module, the manager and the layouts
  void initialise(HWND window, OdDbDatabase* database);
  OdSmartPtr<OdGsDevice> createDevice();
  void addLayout(HxGsLayout* layout, bool atFront);
  bool removeLayout(const OdString& name, const OdDbObjectId& id);
  void activateLayout(const OdString& name, const OdDbObjectId& id);
  bool shouldKeepCache(HxGsLayout* previous, HxGsLayout* newLayout);
  // Run before a layout is removed or switched while two or more layouts
  // are kept: keeps only the active one when its cache asks for it.
  void prepareLayoutChange();
  const std::vector<OdSmartPtr<HxGsLayout>>& layouts() const { return m_layouts; }
  HxGsLayout* findLayout(const OdString& name, const OdDbObjectId& id) const;
  HxadGraphicsManager* owner() const { return m_owner; }
  HxGsCursorShape* cursorShape() const;
  const int* layoutParams() const { return m_layoutParams; }
  bool isUsable() const { return m_usable; }
  int holdCount() const { return m_holdCount.load(); }
  int savedViewCount() const { return int(m_savedViews.size()); }
  HxGsMagnifierLens* magnifier() const { return m_magnifier.get(); }
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool on) { m_enabled = on; }

  // The host's layout-cache setting (0, 1 or 2) and whether the current
  // document forbids caching; the working set in MiB (tests replace it).
  static int (*layoutCacheSetting)();
  static bool (*cachingAvoided)();
  static long (*workingSetMb)();

  // ---- the same under the names other parts of the system use
  void attach(HWND window, OdDbDatabase* database) { initialise(window, database); }
  HxGsWindowRect clientRect() const { return windowRect(); }
  HxGsLayout* currentLayout() const { return activeLayout(); }
  void makeLayoutCurrent(const OdString& name, const OdDbObjectId& id) { activateLayout(name, id); }
  OdGsView* viewForViewport(int number) const { return viewOfViewportNumber(number); }
  OdGsView* viewForViewportId(const OdDbObjectId* id) const { return id ? viewOfViewport(*id) : nullptr; }
  OdGsModel* activeModel() const { return activeLayoutCache(); }
  bool hasLayouts() const { return m_initialised && !m_layouts.empty(); }
  int selectEntities(const OdDbObjectId* viewportId, int mode, const HxGsSelectPoints& points, OdUInt32 flags,
                     HxGsSelectionSetAppender* appender, OdGsSelectionReactor* reactor, OdRxObject* filter) {
    return selectInGraphics(viewportId, mode, points, flags, appender, reactor, filter);
  }
  int selectEntityIds(OdArray<OdDbObjectId>& ids, const OdDbObjectId* viewportId, int mode,
                      const HxGsSelectPoints& points, OdUInt32 flags) {
    return selectInGraphics(ids, viewportId, mode, points, flags);
  }

 private:
  // A forwarded operation: only when initialised (and idle when guarded).
  template <class F>
  bool forward(bool guarded, bool cacheBusy, F&& f);
  HxGsVectorizeView* vectorizeViewOf(OdGsView* view) const;
  HxadGsModel* cacheOf(const HxGsLayout* layout) const;

  OdDbDatabase* m_database = nullptr;
  HWND m_window = nullptr;
  HDC m_windowDC = nullptr;
  HxGsWindowRect m_windowRect;
  std::vector<OdSmartPtr<HxGsLayout>> m_layouts;
  int m_layoutParams[3] = {5, 5, 0};
  OdUInt32 m_modifiedFlags = 0xFFFFFFFF;
  OdRxObjectPtr m_cursorShape;
  bool m_initialised = false;
  bool m_usable = false;
  std::atomic<int> m_holdCount{0};
  bool m_dragging = false;
  bool m_idle = true;
  bool m_enabled = true;
  OdSmartPtr<OdDbLayoutManagerReactor> m_layoutManagerReactor;
  HxadGraphicsManager* m_owner = nullptr;
  std::vector<HxGsSavedView> m_savedViews;
  HxGs2dRecordAllocator m_recordAllocator;
  std::unique_ptr<HxGsMagnifierLens> m_magnifier;
  int m_redrawMarkerValue = 0;
};
