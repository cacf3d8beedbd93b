// The graphics of one layout of a drawing surface: model space or the
// current paper-space layout. A layout binds the surface that owns it, a
// vectorizing device of its own, the SDK's layout helper with one view per
// viewport and the layout's graphics model, a graphics context bound to the
// database, one viewport reactor per view that stands for a viewport object,
// and one layout reactor. Every drawing request of the surface goes to the
// current layout, which turns it into calls on the helper, its views and
// the device.
#pragma once

#include <vector>

#include "DbObject.h"
#include "GsLayoutHelper.h"
#include "HxGiContexts.h"
#include "SmartPtr.h"
#include "Win32Types.h"

class HxGsDrawingSurface;
class HxGsModule;
class HxGsVectorizeDevice;
class HxGsLayout;
class HxGsLayoutReactor;
class HxadGsModel;
class OdDbViewport;
class OdDbEntity;
class OdDbLayout;

// Keeps one view in step with its viewport object (a viewport table record
// in model space, a viewport entity in paper space).
class HxGsViewportReactor : public OdDbObjectReactor {
 public:
  ODRX_DECLARE_MEMBERS(HxGsViewportReactor);
  void goodbye(const OdDbObject* object) override;
  void modified(const OdDbObject* object) override;
  void modifyUndone(const OdDbObject* object) override;
  // Removes the reactor from its viewport object and forgets the view.
  virtual void detach(HxGsLayout* layout);
  // Copies the viewport's view into the view.
  virtual void syncView(const OdDbObject* viewport);
  virtual HxGsLayout* layout() const = 0;

  OdGsView* view = nullptr;
  OdDbObjectId viewportId;
  // The view kept aside while the viewport is erased.
  OdGsViewPtr keptView;

 protected:
  bool layoutIsCurrent() const;
};
typedef OdSmartPtr<HxGsViewportReactor> HxGsViewportReactorPtr;

class HxGsLayout : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxGsLayout);
  // Busy bits.
  enum { kRegenerating = 1, kUpdating = 2 };

  HxGsLayout();
  ~HxGsLayout() override;
  void addRef() override {}
  void release() override {}

  // ---- making layouts
  static OdSmartPtr<HxGsLayout> createForActiveLayout(HxGsDrawingSurface* surface);
  static OdSmartPtr<HxGsLayout> createForLayout(HxGsDrawingSurface* surface, const OdDbObjectId& layoutId);
  bool setupViews(const OdDbObjectId& layoutId);

  // ---- the layout's operations, in their order
  virtual void onSize(const OdGsDCRect& windowRect);
  virtual bool regen(bool notifyHost);
  virtual bool regenView(OdGsView* view);
  virtual bool redraw();
  virtual bool redrawView(OdGsView* view);
  virtual void updateDrawable(OdGiDrawable* drawable, bool activeViewOnly, bool geometryOnly);
  virtual void drawTransient(OdGiDrawable* drawable, int mode, bool activeViewOnly, bool allViews, OdIntPtr extra);
  virtual void drawTransientInActiveView(OdGiDrawable* drawable, int mode);
  virtual void emptyOperation(void*, int, int) {}
  virtual void invalidate(const OdGsDCRect* rect);
  virtual void update(const OdGsDCRect* rect, bool screen);
  virtual void updateScreen(int ignored);
  virtual void forceRedraw();
  virtual void deviceHookA(OdGsDCRect* value);
  virtual void deviceHookB(OdIntPtr value);
  virtual bool blockExtents(const OdDbObjectId& blockId, OdGeExtents3d& extents, bool unused) const;
  virtual bool updateDatabaseExtents() { return false; }
  virtual bool checkBackground() { return false; }
  virtual void applyPalette(int ignored = 0) = 0;
  virtual ODCOLORREF backgroundColor() const;
  virtual OdGsView* addViewport(OdDbObject* viewport) = 0;
  virtual void removeView(OdGsView* view);
  virtual void setActiveView(OdGsView* view) = 0;
  virtual OdDbObjectId viewportIdAt(const OdGePoint2d& point) const = 0;
  virtual bool collectViewportIdAt(const OdGePoint2d& point, OdDbObjectIdArray& ids) const = 0;
  virtual bool setActiveViewportId(const OdDbObjectId& viewportId);
  virtual bool setActiveViewportAt(const OdGePoint2d& point);
  virtual OdDbObjectId activeViewportId() const;
  virtual bool setActiveViewByPointer(OdGsView* view);
  virtual OdGsView* activeView() const;
  virtual OdGsView* overallView() const { return nullptr; }
  virtual OdGsView* secondaryOverallView() const { return nullptr; }
  virtual void updateViewBorders() = 0;
  virtual void setActiveBorderStyle(int weight, int lockedWeight, int lockedColorIndex);
  virtual void updateViewBorder(OdGsView* view) {}
  virtual bool queryLayoutBlock(int value) const;
  virtual void onActiveViewChanged(OdGsDevice* device, OdGsView* newView, OdGsView* oldView) {}
  virtual bool deviceHookC() const { return true; }
  virtual bool deviceHookD() const { return true; }
  virtual bool addTransient(OdGiDrawable* drawable, OdGiDrawable* parent, int entryValue, bool underlayList,
                            OdUInt32 flags, void* ignored, OdIntPtr extra, bool keepLast);
  bool addTransientSimple(OdGiDrawable* drawable, OdGiDrawable* parent, bool underlayList, OdUInt32 flags,
                          bool keepLast) {
    return addTransient(drawable, parent, 0, underlayList, flags, nullptr, 0, keepLast);
  }
  virtual void eraseTransient(OdGiDrawable* drawable, OdGiDrawable* parent);
  virtual void updateTransient(OdGiDrawable* drawable, OdGiDrawable* parent, OdIntPtr value);
  virtual void setDragDrawable(OdGiDrawable* drawable, OdGsView* view);
  virtual void drawDragDrawable();
  virtual OdGsView* viewByNumber(int number) const { return nullptr; }
  virtual HBITMAP copyImage(int x, int y, int width, int height);
  virtual OdRxObjectPtr renderToImage(int width, int height);
  virtual bool isPaperSpace() const { return false; }
  virtual bool initViews() = 0;
  virtual void drawInActiveView(OdGiDrawable* drawable, int mode, bool activeOnly, OdIntPtr extra);

  // ---- helpers
  OdGsView* viewForViewportId(const OdDbObjectId& id) const;
  int indexOfViewportReactor(const OdDbObjectId& id) const;
  void addViewportReactor(HxGsViewportReactor* reactor);
  void detachViewportReactors();
  bool loadPlotStyles();
  // 256 entries: the light or dark palette by the background, entry 0 the
  // background itself.
  void logicalPalette(ODCOLORREF palette[256]) const;
  static bool isLightBackground(ODCOLORREF background);
  void setModelEnabled(bool on);
  bool isModelEnabled() const;
  OdString layoutName() const;
  OdIntPtr offscreenDc() const;
  // Usable: bound to surface, context, helper and device, not busy, and
  // the surface's current layout.
  bool isUsable() const;
  bool isBoundAndCurrent() const;
  // Clears the graphics context's abort state.
  void clearAbort();

  HxGsModule* module = nullptr;
  HxGsDrawingSurface* surface = nullptr;
  HxGiGraphicContext* context = nullptr;
  OdGsLayoutHelperPtr helper;
  OdSmartPtr<HxGsVectorizeDevice> device;
  int activeBorderWeight = 5;
  int lockedBorderWeight = 5;
  int lockedBorderColorIndex = 0;
  OdSmartPtr<HxGsLayoutReactor> layoutReactor;
  std::vector<HxGsViewportReactorPtr> viewportReactors;
  OdUInt32 busy = 0;
  bool forcedRedraw = false;
  // The layout's graphics model (null without one).
  HxadGsModel* model() const;
  OdDbObjectId layoutId() const { return helper.isNull() ? OdDbObjectId() : helper->layoutId(); }

 protected:
  // Links device, graphics model and surface after the views are set up.
  void linkDeviceAndModel();
  void afterViewsSetUp();
  OdGiContextForDbDatabasePtr m_contextHolder;
};
typedef OdSmartPtr<HxGsLayout> HxGsLayoutPtr;

// A busy bit for a scope; the update guard also measures the working set's
// growth into the model's peak growth.
class HxGsBusyGuard {
 public:
  HxGsBusyGuard(HxGsLayout& layout, OdUInt32 bit, bool measure = false);
  ~HxGsBusyGuard();
  HxGsBusyGuard(const HxGsBusyGuard&) = delete;
  HxGsBusyGuard& operator=(const HxGsBusyGuard&) = delete;

 private:
  HxGsLayout& m_layout;
  OdUInt32 m_bit;
  bool m_measure;
  long m_start = 0;
};

class HxGsModelSpaceLayout : public HxGsLayout {
 public:
  ODRX_DECLARE_MEMBERS(HxGsModelSpaceLayout);
  bool updateDatabaseExtents() override;
  bool checkBackground() override;
  void applyPalette(int ignored = 0) override;
  ODCOLORREF backgroundColor() const override;
  OdGsView* addViewport(OdDbObject* viewport) override;
  void setActiveView(OdGsView* view) override;
  OdDbObjectId viewportIdAt(const OdGePoint2d& point) const override;
  bool collectViewportIdAt(const OdGePoint2d& point, OdDbObjectIdArray& ids) const override;
  void updateViewBorders() override;
  void onActiveViewChanged(OdGsDevice* device, OdGsView* newView, OdGsView* oldView) override;
  OdGsView* viewByNumber(int number) const override;
  bool initViews() override;
  OdGsModelLayoutHelper* modelHelper() const;
  ODCOLORREF storedBackground = 0;
};

class HxGsPaperSpaceLayout : public HxGsLayout {
 public:
  ODRX_DECLARE_MEMBERS(HxGsPaperSpaceLayout);
  bool redrawView(OdGsView* view) override;
  bool updateDatabaseExtents() override;
  bool checkBackground() override;
  void applyPalette(int ignored = 0) override;
  ODCOLORREF backgroundColor() const override;
  OdGsView* addViewport(OdDbObject* viewport) override;
  void setActiveView(OdGsView* view) override;
  OdDbObjectId viewportIdAt(const OdGePoint2d& point) const override;
  bool collectViewportIdAt(const OdGePoint2d& point, OdDbObjectIdArray& ids) const override;
  OdGsView* overallView() const override;
  OdGsView* secondaryOverallView() const override;
  void updateViewBorders() override;
  void setActiveBorderStyle(int weight, int lockedWeight, int lockedColorIndex) override;
  void updateViewBorder(OdGsView* view) override;
  bool queryLayoutBlock(int value) const override;
  void onActiveViewChanged(OdGsDevice* device, OdGsView* newView, OdGsView* oldView) override;
  OdGsView* viewByNumber(int number) const override;
  bool isPaperSpace() const override { return true; }
  bool initViews() override;
  void drawInActiveView(OdGiDrawable* drawable, int mode, bool activeOnly, OdIntPtr extra) override;

  OdGsPaperLayoutHelper* paperHelper() const;
  // The border colour (0x00BBGGRR) of an entity: its layer's colour (with
  // the overall view's viewport overrides) for by-layer colours, the
  // palette entry of an index, the colour itself for a true colour, else
  // palette entry 7.
  static ODCOLORREF entityColor(const OdDbEntity* entity, const ODCOLORREF* palette, OdGsView* overallView);
  static ODCOLORREF viewportColor(const OdDbViewport* viewport, const ODCOLORREF* palette, OdGsView* overallView);

  ODCOLORREF sheetBackground = 0;
  ODCOLORREF secondBackground = 0;
  OdInt32 displayOptions = -1;
};

// The reactor on viewport table records of model space.
class HxGsMSViewportReactor : public HxGsViewportReactor {
 public:
  ODRX_DECLARE_MEMBERS(HxGsMSViewportReactor);
  void openedForModify(const OdDbObject* object) override;
  void modified(const OdDbObject* object) override;
  void erased(const OdDbObject* object, bool erasing) override;
  HxGsLayout* layout() const override { return owner; }
  HxGsLayout* owner = nullptr;
  OdInt16 notedCircleSides = 0;
};

// The reactor on viewport entities of a paper-space layout.
class HxGsPSViewportReactor : public HxGsViewportReactor {
 public:
  ODRX_DECLARE_MEMBERS(HxGsPSViewportReactor);
  void openedForModify(const OdDbObject* object) override;
  void modified(const OdDbObject* object) override;
  void erased(const OdDbObject* object, bool erasing) override;
  HxGsLayout* layout() const override { return owner; }
  HxGsLayout* owner = nullptr;
  OdInt16 notedCircleSides = 0;
};

// The lineweight pixel table of a lineweight display scale: 24 entries.
void hxgsLineweightTable(double scale, OdUInt8 table[24]);
