// The library's view (bitmap devices get it plain, window devices its
// visual kind). To the base view it adds: the deviation rule from the
// view's pixel size, circle zoom percent and perspective; the render-mode
// rule that reduces shaded modes to wireframe; view limits (a maximum-
// extents region and a valid zone in which cached 2D geometry can be panned
// and zoomed without regeneration) with a stack of saved views; forwarding
// of recording and playback to the geometry cache; fading and highlighting
// handed to the device's output geometry; text notifications handed to the
// drawing context.
#pragma once

#include <vector>

#include "HxGiContexts.h"
#include "HxGsBaseView.h"

class HxGsVectorizeView;

// Forwards a context's text notifications: to the geometry cache's
// recording while the view records, else to the device's output geometry
// while it draws the view.
class HxGsTextProcNotify : public HxGiTextProcNotify {
 public:
  explicit HxGsTextProcNotify(HxGsVectorizeView* view) : m_view(view) {}
  void beginText(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                 const OdChar* text, OdInt32 length, bool raw, const OdGiTextStyle* style,
                 const OdGeVector3d* extrusion, bool asText) override;
  void setTextFrame(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                    double width, double height) override;
  bool isTextRejected() const override;
  void endText() override;

 private:
  HxGsVectorizeView* m_view;
};

// A view record: the camera and its matrices (also the element of the
// saved-views stack).
struct HxGsViewRecord {
  bool present = false;
  OdGePoint3d target, position;
  OdGeVector3d upVector, direction;
  double fieldWidth = 0.0, fieldHeight = 0.0;
  bool perspective = false;
  double lensLength = 50.0;
  OdGeMatrix3d viewing, eyeToScreen, product;
  bool axisAligned = true;
  // Device pixels per drawing unit at the target.
  double pixelsX = 0.0, pixelsY = 0.0;
};

// The view limits of a view's 2D virtual screen.
struct HxGsViewLimits {
  bool active = false;
  HxGsViewRecord captured;
  // The maximum-extents region and the valid zone, in the view's plane.
  double regionMin[2] = {-1e20, -1e20}, regionMax[2] = {1e20, 1e20};
  double zoneMin[2] = {-1e20, -1e20}, zoneMax[2] = {1e20, 1e20};
  double baseExtent = 0.0;
  double zoomRatio = 1.0;
};

class HxGsVectorizeView : public HxGsBaseView {
 public:
  ODRX_DECLARE_MEMBERS(HxGsVectorizeView);
  HxGsVectorizeView();
  ~HxGsVectorizeView() override;

  // ---- SDK view operations
  void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
               double fieldWidth, double fieldHeight, Projection projection = kParallel) override;
  double deviation(const OdGiDeviationType type, const OdGePoint3d& pointOnCurve) const override;
  // The deviation of one kind at a point (kind 0: circles, with the circle
  // zoom percent).
  double calcDeviation(int kind, const OdGePoint3d& point) const;
  void beginViewVectorization() override;
  void endViewVectorization() override;
  void loadViewport() override;
  void setMode(RenderMode mode) override;
  // Regeneration type stored with the render mode.
  int regenTypeValue() const { return m_regenType2; }
  // Fade flags (1, 2, 4 the three fade percentages, 0x10 a fixed 30 %).
  virtual void setFaded(OdUInt32 flags);
  OdUInt32 fadeFlags() const { return m_fadeFlags; }
  // The fade factor of a set of flags and three percentages (at least 0.1).
  static double fadeFactor(OdUInt32 flags, const int percent[3]);
  // A base colour faded toward a background by a factor.
  static ODCOLORREF fadedColor(ODCOLORREF base, ODCOLORREF background, double factor);
  void highlight(bool on) { setHighlightFlags(on, 0); }
  void setHighlightFlags(bool on, int kind);
  bool highlightFlags(int* kind = nullptr) const;
  void drawViewportFrame() override;
  bool isDragging() const;
  void invalidateCachedViewportGeometry() override;
  // -1 unless the valid zone applies; 1 extents outside it, else 0.
  int testEntityExtents(const OdGeExtents3d& extents) const;
  bool isViewportOnValidZone() const { return m_viewportInZone; }
  bool viewExtents(OdGeExtents3d& extents) const override;
  OdRxObjectPtr newGsMetafile() override;
  void beginMetafile(OdRxObject* metafile) override;
  void endMetafile(OdRxObject* metafile) override;
  void playMetafile(const OdRxObject* metafile) override;
  // 0 inside, 1 beyond the maximum region (or a degenerate size), 2 beyond
  // the valid zone; 0 whenever the limits are not active.
  int exceededMaxViewExtents() const;
  void onWorldToEyeChanged();
  void pushView();
  bool popView(bool restore);
  int savedViewCount() const { return int(m_savedViews.size()); }

  // ---- the base view's operations the view answers
  bool deviceCapability() const override;
  void zoomIgnoringLimits(double factor) override;
  int extentsOnScreen() const override;
  // Zooms by a factor about a device point / pans by a device offset;
  // false (and the previous camera back) when the view limits refuse.
  bool zoomAt(double x, double y, double factor);
  bool panBy(double dx, double dy);
  // 1, or 0 when the view is suppressed.
  virtual int shadingLevel() const { return m_suppressed ? 0 : 1; }

  // ---- state
  bool isVectorizing() const { return m_vectorizing; }
  bool isRendererDrawing() const { return m_rendererDrawing; }
  bool modeChangeFlag() const { return m_modeChange; }
  bool swapModeChangeFlag(bool on) {
    bool old = m_modeChange;
    m_modeChange = on;
    return old;
  }
  // The metafile recorder of the geometry cache (null without the cache).
  OdRxObject* metafiler() const { return m_metafiler.get(); }
  bool isRecording() const { return m_recording; }
  HxGsTextProcNotify& textNotify() { return m_textNotify; }
  const HxGsViewRecord& currentViewRecord() const { return m_current; }
  HxGsViewLimits& viewLimits() { return m_limits; }
  int validZoneState() const { return m_zoneState; }

 protected:
  HxGsViewRecord recordOfView() const;
  void restoreRecord(const HxGsViewRecord& r);
  HxGsTextProcNotify m_textNotify;
  bool m_vectorizing = false;
  bool m_rendererDrawing = false;
  bool m_modeChange = true;
  int m_regenType2 = 2;
  OdUInt32 m_fadeFlags = 0;
  HxGsViewLimits m_limits;
  HxGsViewRecord m_current;
  int m_zoneState = -1;
  bool m_zoneExists = false;
  bool m_axisAligned = true;
  bool m_viewportInZone = true;
  std::vector<HxGsViewRecord> m_savedViews;
  OdRxObjectPtr m_metafiler;
  bool m_recording = false;
  bool m_suppressed = false;
  bool m_highlightOn = false;
};
typedef OdSmartPtr<HxGsVectorizeView> HxGsVectorizeViewPtr;

// The view of window devices: on a device that can shade it follows the
// visual style of its viewport (the style decides the render mode, shaded
// modes are kept), lights go to the device's output geometry, and the view
// reports a depth range covering the scene.
class HxGsVisualView : public HxGsVectorizeView {
 public:
  ODRX_DECLARE_MEMBERS(HxGsVisualView);
  HxGsVisualView();
  void setMode(RenderMode mode) override;
  // A visual style decides the render mode (unless setMode came first).
  void setVisualStyle(const OdDbObjectId& styleId);
  OdDbObjectId visualStyle() const;
  void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
               double fieldWidth, double fieldHeight, Projection projection = kParallel) override;
  // false unless the device draws with depth; else the range and true.
  bool usesDept(double* minimum, double* maximum) const;
  int shadingLevel() const override;
  // The render mode a visual style type gives (-1: the type leaves it).
  static int modeOfStyleType(int type);

  int edgeKind = 2;
  bool modeSet = false;
  OdDbObjectId rememberedStyle;
  // The OpenGL saved image of the view, made by the OpenGL geometry.
  void* openGlImage = nullptr;
  bool suppressModelView = false;
};
typedef OdSmartPtr<HxGsVisualView> HxGsVisualViewPtr;
