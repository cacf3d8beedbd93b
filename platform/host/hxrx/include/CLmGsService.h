// The host's view of the graphics system: the graphics service that the
// graphics library installs in the host's registry object, the graphics
// manager it makes for each drawing window, and the drawing surface through
// which the host drives the graphics of that window.
//
// Everything here is an interface: the graphics library implements it and
// the host calls it through the pointers it is given, so the host does not
// link the graphics library.
#pragma once

#include "OdArray.h"
#include "OdString.h"
#include "Win32Types.h"
#include "resbuf.h"

class OdCmEntityColor;
class OdDbDatabase;
class OdDbObjectId;
class OdGeMatrix3d;
class OdGeExtents3d;
class OdGePoint3d;
class OdGiDrawable;
class OdGsDCRect;
class OdGsDevice;
class OdGsModel;
class OdGsView;
class OdGsSelectionReactor;
class OdRxObject;
class HxadGsClassFactory;
class HxGsSelectionSetAppender;

// A point in device pixels as the graphics system's 2D output and the
// slide recorder take it.
struct HxGsDevicePoint {
  OdInt32 x = 0;
  OdInt32 y = 0;
};

// The slide recorder a slide command hands to a drawing surface: while it
// is set, every primitive drawn on the window is also recorded as slide
// vectors in device pixels.
class CSlidePlayer {
 public:
  virtual ~CSlidePlayer() = default;
  // The colour of the following vectors (by its colour index).
  virtual void setColor(const OdCmEntityColor& color) = 0;
  // One vector per pair of successive points, and one back to the first
  // when closed or when only one point is given (nothing for none).
  virtual void polyline(int count, const HxGsDevicePoint* points, bool closed) = 0;
  // A closed polyline, or with filled a solid fill of the points.
  virtual void polygon(int count, const HxGsDevicePoint* points, bool filled) = 0;
};

// The key under which a document keeps the graphics manager of its drawing
// window (HxApDocument::userData).
#define HX_GS_MANAGER_KEY L"HxGsManager"

// The host's object for one drawing window: what the graphics system needs
// of it (the drawing it shows).
class CLmHostView {
 public:
  virtual ~CLmHostView() = default;
  virtual OdDbDatabase* database() const = 0;
};

// The graphics of one document drawing window, implemented by the graphics
// library. Created objects come with one reference owned by the caller,
// which the matching release operation takes back.
class IHxadDrawingSurface;
class HxGsManager {
 public:
  virtual ~HxGsManager() = default;
  virtual OdGsModel* createModel() = 0;
  // A view showing what the source shows (for example a database viewport).
  virtual OdGsView* createViewFrom(OdRxObject* source) = 0;
  // A view showing one drawable.
  virtual OdGsView* createViewFor(OdGiDrawable* drawable) = 0;
  virtual OdGsDevice* createDevice(HWND window) = 0;
  virtual OdGsDevice* createBitmapDevice() = 0;
  virtual void releaseModel(OdGsModel* model) = 0;
  virtual void releaseView(OdGsView* view) = 0;
  virtual void releaseDevice(OdGsDevice* device) = 0;
  virtual HxadGsClassFactory* classFactory() = 0;
  // The current layout's graphics model and device (null when none).
  virtual OdGsModel* activeModel() = 0;
  virtual OdGsDevice* activeDevice() = 0;
  // The window's drawing surface (the graphics library answers its own
  // surface class, which is this interface).
  virtual IHxadDrawingSurface* drawingSurface() { return nullptr; }
};

// The graphics service: makes the graphics manager of a drawing window and
// releases it. One is installed in the host's registry object while the
// graphics library is loaded (CLmSystem::gsService).
class CLmGsService {
 public:
  virtual ~CLmGsService() = default;
  // Null when the view object is missing.
  virtual HxGsManager* createGsManager(CLmHostView* hostView, HWND window) = 0;
  virtual void releaseGsManager(HxGsManager* manager) = 0;
};

// The modified marker of a drawing surface: a word of bits that the
// surface's reactors set (2: the active viewport changed; 4: the layout was
// switched) and the host reads and clears.
class IHxadGsModifiedMarker {
 public:
  virtual ~IHxadGsModifiedMarker() = default;
  virtual OdUInt32 modifiedFlags() const = 0;
  virtual void clearModified() = 0;
  // True when any bit of the mask is set.
  virtual bool isModified(OdUInt32 mask) const = 0;
  virtual void setModified(OdUInt32 mask, bool on) = 0;
};

// The client rectangle of a drawing window as the surface keeps it.
struct HxGsWindowRect {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

// A selection shape as the host hands it: kind 0 gives world points
// (OdGePoint3d), any other kind device points (OdGsDCPoint).
struct HxGsSelectPoints {
  int kind = 0;
  int count = 0;
  const void* points = nullptr;
};

// A saved view of the surface's stack (kept and given back unchanged).
struct HxGsSavedView {
  double point1[3] = {0, 0, 0};
  double point2[3] = {0, 0, 0};
  double values[6] = {0, 0, 0, 0, 0, 0};
  bool flag = false;
};

class IHxadDrawing {
 public:
  virtual ~IHxadDrawing() = default;
};

// The drawing surface of one drawing window: everything the host asks of
// the graphics of that window goes through it. Operations that need a
// layout answer 0, false or null while the surface has none.
class IHxadDrawingSurface : public IHxadDrawing {
 public:
  virtual bool drawNode(OdGiDrawable* node, int mode, bool immediate) = 0;
  virtual bool drawNodeInActiveView(OdGiDrawable* node, int mode) = 0;
  virtual void layoutNoOp(void* a, int b, int c) = 0;
  virtual void setWindowRect(const HxGsWindowRect& rect) = 0;
  virtual HxGsWindowRect windowRect() const = 0;
  virtual bool regenView(OdGsView* view) = 0;
  virtual bool regenAll() = 0;
  virtual bool redrawView(OdGsView* view) = 0;
  virtual bool redrawAll() = 0;
  virtual void updateObject(OdGiDrawable* object, bool activeViewOnly, bool geometryOnly) = 0;
  virtual void invalidateExtents(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint) = 0;
  virtual void invalidate(const OdGsDCRect* rect) = 0;
  virtual void update(const OdGsDCRect* rect, bool flag) = 0;
  virtual void recordSlide(CSlidePlayer* recorder, const OdGsDCRect* rect) = 0;
  virtual void updateScreen() = 0;
  virtual void completeRedraw() = 0;
  virtual void updateArea(const OdGsDCRect& rect) = 0;
  virtual void deviceNoOp() = 0;
  virtual void beginBusy() = 0;
  virtual bool endBusy() = 0;
  virtual void holdOutput() = 0;
  virtual void releaseOutput() = 0;
  virtual bool activateViewport(const OdDbObjectId& viewportId) = 0;
  virtual bool activateViewportOf(const OdDbObjectId& viewportId) = 0;
  virtual OdDbObjectId activeViewportId() const = 0;
  virtual void setActiveView(OdGsView* view) = 0;
  virtual OdGsView* activeView() const = 0;
  virtual int activeViewportNumber() const = 0;
  virtual OdGsView* viewOfViewportNumber(int number) const = 0;
  virtual OdGsView* viewOfViewport(const OdDbObjectId& viewportId) const = 0;
  virtual OdGsView* overallView() const = 0;
  virtual OdGsView* auxiliaryView() const = 0;
  virtual OdDbObjectId viewportIdAtPoint(double x, double y) const = 0;
  virtual bool blockExtents(OdGeExtents3d& extents) const = 0;
  virtual bool pointInViewport(int x, int y, OdGsView* view) const = 0;
  virtual OdDbObjectId activeLayoutId() const = 0;
  virtual bool isActiveLayoutNamed(const OdString& name) const = 0;
  virtual bool activeLayoutNameEquals(const OdString& name) const = 0;
  virtual OdString activeLayoutName() const = 0;
  virtual OdRxObject* activeLayout() const = 0;
  virtual OdGsModel* activeLayoutCache() const = 0;
  virtual int dropInactiveLayouts() = 0;
  virtual bool setCursor(int type, const OdGePoint3d* points3, int value) = 0;
  virtual void attachCursor() = 0;
  virtual void showCursor() = 0;
  virtual bool deviceQueryA() const = 0;
  virtual bool deviceQueryB() const = 0;
  virtual bool addDrawableOnTop(OdGiDrawable* drawable, int drawType, int flags, bool underlay) = 0;
  virtual bool addDrawableEx(OdGiDrawable* drawable, int drawType, OdGsView* viewFilter, bool underlay, int flags,
                             void* unused, const OdGeMatrix3d* transform) = 0;
  virtual bool addDrawable(OdGiDrawable* drawable, int drawType, bool underlay, int flags) = 0;
  virtual void removeDrawable(OdGiDrawable* drawable, OdGsView* viewFilter) = 0;
  virtual void removeDrawableEverywhere(OdGiDrawable* drawable, bool activeLayoutOnly) = 0;
  // Graphics selection: 1 done, 2 stopped by an exception, 3 refused.
  virtual int selectInGraphics(const OdDbObjectId* viewportId, int mode, const HxGsSelectPoints& points,
                               OdUInt32 flags, HxGsSelectionSetAppender* appender, OdGsSelectionReactor* reactor,
                               OdRxObject* filter) = 0;
  virtual int selectInGraphics(OdArray<OdDbObjectId>& ids,
                               const OdDbObjectId* viewportId, int mode, const HxGsSelectPoints& points,
                               OdUInt32 flags) = 0;
  virtual int selectSolidSubentities(const OdDbObjectId& solidId, int type, const OdGePoint3d* points, int count,
                                     const OdGePoint3d* direction, OdRxObject* subentities, double tolerance) = 0;
  virtual OdDbDatabase* database() const = 0;
  virtual OdGsDevice* activeDevice() const = 0;
  virtual HWND window() const = 0;
  virtual HDC windowDC() const = 0;
  virtual OdIntPtr offscreenDC() const = 0;
  virtual bool isInitialised() const = 0;
  virtual bool isReady() const = 0;
  virtual void setDragging(bool on) = 0;
  virtual bool dragging() const = 0;
  virtual void setRealtimeDisplay(bool on) = 0;
  virtual bool isRealtimeQuery() const = 0;
  virtual void setFastPan(bool on) = 0;
  virtual bool fastPan() const = 0;
  virtual void setSurfaceFlag(bool on) = 0;
  virtual bool surfaceFlag() const = 0;
  virtual void setCacheFlag(bool on) = 0;
  virtual bool cacheFlag() const = 0;
  virtual bool isIdle() const = 0;
  virtual bool isOutputHeld() const = 0;
  // SCREENSIZE, VSMAX and VSMIN (names in any letter case): a new result
  // buffer the caller frees, null for other names or before initialise.
  virtual resbuf* graphicsSysVar(const wchar_t* name) const = 0;
  virtual bool twoArgumentQuery(int a, int b) const = 0;
  virtual void setRedrawMarker() = 0;
  virtual void clearRedrawMarker() = 0;
  virtual void setRedrawMarkerFrozen() = 0;
  virtual void setRedrawMarkerValue(int value) = 0;
  virtual HBITMAP snapshot(int x, int y, int width, int height) = 0;
  virtual OdRxObject* renderImage(int width, int height) = 0;
  // Of a view of the graphics system (null: the active view); the identity
  // for any other view.
  virtual OdGeMatrix3d viewingMatrix(OdGsView* view) const = 0;
  virtual OdGeMatrix3d worldToWindowMatrix(OdGsView* view) const = 0;
  virtual void startMagnifier(int centreX, int centreY, int radius, bool round, bool live, int dimming) = 0;
  virtual bool isMagnifierActive() const = 0;
  virtual void stopMagnifier(int how) = 0;
  virtual void constrainCursor(int& x, int& y) = 0;
  virtual void moveMagnifier(int x, int y) = 0;
  // Zooms a view by a factor about a pixel point / moves it by a pixel
  // offset; false when the view did not take the change.
  virtual bool zoomViewAt(double x, double y, double factor, OdGsView* view) = 0;
  virtual bool panViewBy(double dx, double dy, OdGsView* view) = 0;
  virtual bool twoDimensionalLimits(OdGePoint3d& minPoint, OdGePoint3d& maxPoint, OdGeMatrix3d& matrix) const = 0;
  virtual IHxadGsModifiedMarker* modifiedMarker() = 0;
  virtual bool pushSavedView(const HxGsSavedView& view) = 0;
  virtual bool popSavedView(HxGsSavedView& view) = 0;
  virtual void* recordAllocator() = 0;
  virtual void detach() = 0;
  virtual void trimCaches() = 0;
  virtual void setDrawableTransform(OdGiDrawable* drawable, OdGsView* viewFilter, const OdGeMatrix3d* transform) = 0;
};
