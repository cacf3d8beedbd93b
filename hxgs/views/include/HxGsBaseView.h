// The base of every view of the graphics system. It ties the SDK's view to
// the base device: its update goes through the device's single-view update,
// its vectorization brackets start and end drawing on the device's output
// geometry, and it draws device drawables, grids and UCS icons with a draw
// type. It keeps the state of the device's fast pan and cached pictures,
// answers the extents used for zooming, and owns the view's contextual
// colours.
#pragma once

#include <memory>

#include "GiContextualColors.h"
#include "GsBaseVectorizeView.h"
#include "HxGsWin32Device.h"

class HxGsBaseDevice;
class HxGsBaseView;
class HxGiBaseGeometry;
struct ViewGroupTableGroup;

// The view's answer to the contextual-colour queries: the colour of the
// view's furniture item 3 from the host's display colours, every other
// colour none and every flag false.
class HxGiContextualColors : public OdGiContextualColors {
 public:
  explicit HxGiContextualColors(const HxGsBaseView* view) : m_view(view) {}
  OdCmEntityColor contextualColor(ColorItem item) const override;
  bool contextualFlag(FlagItem item) const override { return false; }

 private:
  const HxGsBaseView* m_view;
};

// The host's display colours, as the views and screen drawables ask them:
// the colour (0x00BBGGRR) of a display element in a display context
// (contexts 0 model space, 1 paper-space view, 4 block editor; elements 0
// background, 2 cross-hair, 3 grid major lines, 4 grid minor lines, 5 grid
// axes, 13 the contextual colour of views); false when the host has none.
typedef bool (*HxGsDisplayColorFn)(int context, int element, ODCOLORREF& color);
void hxgsSetDisplayColorFunction(HxGsDisplayColorFn fn);
bool hxgsDisplayColor(int context, int element, ODCOLORREF& color);

class HxGsBaseView : public OdGsBaseVectorizeView {
 public:
  ODRX_DECLARE_MEMBERS(HxGsBaseView);
  // View flag value 4: the view stands for the whole sheet like the
  // overall view.
  enum { kViewFlagSheet = 4 };

  HxGsBaseView();
  ~HxGsBaseView() override;

  // ---- SDK view operations the base takes over
  bool isViewportBorderVisible() const override;
  bool add(OdGiDrawable* drawable, OdGsModel* model) override;
  void update() override;
  void invalidateCachedViewportGeometry() override;
  void updateExtents(bool buildIfEmpty) override;
  void display(bool update) override;
  OdInt16 acadWindowId() const override;
  const OdGiContextualColors* contextualColors() const override { return m_contextualColors.get(); }
  void beginViewVectorization() override;
  void endViewVectorization() override;
  int testOnlyUpdateGeometry() const override { return onlyUpdateGeometryState; }
  int testReupdateGeometry() const override { return reupdateGeometryState; }
  bool drawDrawable(const OdGiDrawable* pDrawable) override;
  void affectTraits(const OdGiSubEntityTraitsData& effective) override;

  // ---- the base view's own operations, in their order
  virtual void onDisplayViewportEntity() {}
  using OdGsBaseVectorizeView::drawStandalone;
  virtual void drawStandalone(const OdGiDrawable* drawable, int drawType, bool replay);
  virtual void drawWithType(const OdGiDrawable* drawable, int drawType, bool replay);
  virtual bool drawableExtents(const OdGiDrawable* drawable, OdGeExtents3d& extents) const;
  virtual bool reservedQuery5() const { return false; }
  virtual void reserved6(void*, void*) {}
  virtual int reservedQuery7() const { return -1; }
  // Answered by the vectorizing view.
  virtual bool deviceCapability() const { return false; }
  virtual void zoomIgnoringLimits(double factor) { zoom(factor); }
  // 1 the drawing's extents lie inside the viewport, 0 outside, -1 without
  // a database or extents.
  virtual int extentsOnScreen() const { return -1; }
  // Drawing operators around device drawables (5 before, 6 after); the
  // OpenGL output takes them.
  virtual bool drawOperator(int op, bool flag) { return false; }
  // Told before and after each drawable (the running selection uses them).
  virtual bool drawableEntry(const OdGiDrawable*) { return true; }
  virtual void drawableExit(const OdGiDrawable*) {}

  // ---- for the device, layouts and module
  HxGsBaseDevice* hxDevice() const;
  HxGiBaseGeometry* outputGeometry() const;
  // The union of the view's root drawables' extents (empty: 1e20 / -1e20).
  OdGeExtents3d rootNodeExtents(bool realOnly) const;
  using OdGsViewImpl::zoomExtents;
  // Zooms to what the view shows (the drawing's saved extents when it
  // shows nothing, else the viewport's own corners).
  void zoomExtents();
  void pixelShiftSinceCapture(int& dx, int& dy) const;
  bool capturePicture(HDC outputDc, HxGsOffscreenDc* buffer);
  void blitPicture(int dx, int dy, HxGsOffscreenDc* buffer, HDC screenDc);
  bool pictureMatches(const HxGsOffscreenDc* buffer) const;
  bool createUcsIconAndGrid(bool forceModelSpace);
  // The UCS icon (model-space kind when the flag is set or the view is not
  // the sheet view) and a new grid.
  bool setupOverlays(bool modelFlag);
  bool queryBlockNode(const OdDbObjectId& blockId, int value) const;
  OdGiDrawable* ucsIcon() const { return m_ucsIcon.get(); }
  OdGiDrawable* grid() const { return m_grid.get(); }
  HxGsOffscreenDc* offscreenBuffer() const { return m_offscreenBuffer.get(); }
  // The view's flags word (kViewFlagSheet and the device's frame bits).
  OdUInt32 viewFlags = 0;

  int onlyUpdateGeometryState = -1;
  int reupdateGeometryState = -1;
  OdGePoint3d savedTarget;
  double savedFieldWidth = 0.0;
  double savedFieldHeight = 0.0;
  HxGsBaseView* groupLeader = nullptr;
  void* group = nullptr;
  bool paperOverall = false;
  bool activeViewport = false;
  bool updated = false;
  // Passes the effective plot style to the device's renderer.
  bool plotStyleSwitch = false;
  // Nesting of the drawables being drawn.
  int drawNesting = 0;

 protected:
  std::unique_ptr<HxGiContextualColors> m_contextualColors;
  std::unique_ptr<HxGsOffscreenDc> m_offscreenBuffer;
  OdGiDrawablePtr m_ucsIcon;
  OdGiDrawablePtr m_grid;
};
typedef OdSmartPtr<HxGsBaseView> HxGsBaseViewPtr;

// The viewport object id of a view (its client view information).
OdDbObjectId viewportIdOfView(const OdGsView* view);

// Renders a view into a new bitmap of width × height pixels through a new
// bitmap device of the graphics module; null for a null view, one without
// a device, or a size of 7 pixels or less. A view that is no SDK view
// raises OdError_NotThatKindOfClass.
HBITMAP renderViewToBitmap(OdGsView* view, int width, int height);
// Renders a view into a memory context (5100, or -5001 when no device can
// be made).
int renderViewImage(OdGsView* view, HDC memoryDc, int width, int height, ODCOLORREF background);
