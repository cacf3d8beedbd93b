// The output geometry of every device of the graphics system: it sits at
// the end of a view's conveyor and receives primitives in device pixels.
// Besides the simplifier's primitives it has a protocol of its own through
// which views and devices start and end drawing, hand over each entity's
// traits (colour, lineweight, fill, transparency, highlighting), clip, drive
// the native text path and draw raster images and self-drawn objects. The
// concrete geometries (GDI, self-draw, OpenGL) implement its abstract
// operations.
#pragma once

#include "CLmGsService.h"
#include "CmColor.h"
#include "GiGeometrySimplifier.h"
#include "GiSubEntityTraitsData.h"
#include "Gs.h"
#include "Win32Types.h"

class OdGsBaseVectorizeView;
class OdGsBaseVectorizeDevice;
class HxGsCommonDevice;
class HxGsGeometryPlayer2d;
class CSlidePlayer;

// A two-dimensional box in doubles; empty is minimum (1e20, 1e20) and
// maximum (-1e20, -1e20).
struct HxGiExtents2d {
  double minX = 1e20, minY = 1e20, maxX = -1e20, maxY = -1e20;
  bool isEmpty() const { return minX > maxX || minY > maxY; }
  void setEmpty() { *this = HxGiExtents2d(); }
  void addPoint(double x, double y) {
    if (isEmpty()) {
      minX = maxX = x;
      minY = maxY = y;
      return;
    }
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
  }
};

// The traits the geometry cache keeps per record: colour, transparency,
// selection marker and lineweight.
struct HxGiTraitsRecord {
  OdCmEntityColor color;
  OdCmTransparency transparency;
  OdGsMarker marker = -1;
  OdInt32 lineWeight = -3;
};

class HxGiBaseGeometry : public OdGiGeometrySimplifier {
 public:
  // Draw modes.
  enum { kDrawNormal = 0, kDrawXor = 3, kDrawForeground = 4, kDrawBackground = 5 };

  HxGiBaseGeometry();
  ~HxGiBaseGeometry() override;

  // ---- conveyor operations the base takes over
  void rasterImageProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                       const OdGiRasterImage* pImage, const OdGePoint2d* uvBoundary, OdUInt32 numBoundPts,
                       bool transparency, double brightness, double contrast, double fade) override;
  void ttfPolygonProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                      const OdInt32* faceList, const OdUInt8* pBezierTypes, const OdGiFaceData* pFaceData) override;
  void metafileProc(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdGiMetafile*, bool,
                    bool) override {}
  void framePolylineProc(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                         const OdGeVector3d* pExtrusion, OdGsMarker marker, OdUInt32 frameFlags) override;
  void ownerDrawDcProc(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v,
                       const OdGiSelfGdiDrawable* pDrawable, bool dcAligned, bool allowClipping) override;

  // ---- the geometry's own protocol, in its fixed order
  virtual bool beginDraw(OdGsBaseVectorizeDevice* device, HxGsCommonDevice* output);
  virtual void endDraw();
  virtual int beginViewDraw(OdGsBaseVectorizeView* view, bool clear, int flag);
  virtual void endViewDraw();
  virtual void flushView(OdGsBaseVectorizeView* view, bool flag) {}
  virtual void setTraits(const OdGiSubEntityTraitsData& traits);
  virtual void resetTraits();
  // Change flags: 3 colour, 0x12 lineweight, 8 fill type, 0x800 transparency.
  virtual void applyTraitsChanges(OdUInt32 changeFlags, const OdGiSubEntityTraitsData& traits);
  virtual void pushClipRect(const HxGsDevicePoint& lowerLeft, const HxGsDevicePoint& upperRight) {}
  virtual void pushClipPolygons(const HxGsDevicePoint* points, const int* counts, int numPolygons) {}
  virtual void popClip() {}
  virtual void beginText(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& upVector,
                         OdUInt32 styleFlags, bool native);
  virtual void setTextFrame(const OdGePoint3d& position, const OdGeVector3d& direction, const OdGeVector3d& up) {}
  virtual bool isTextRejected() const { return m_textRejected; }
  virtual void endText();
  virtual void ownerDraw(const OdGeMatrix3d* transform, const OdGePoint3d& origin, const OdGeVector3d& u,
                         const OdGeVector3d& v, const OdGiSelfGdiDrawable* drawable, bool deviceAligned);
  virtual void polylineWithTraits(const OdGePoint3d* points, OdInt32 count, const OdCmEntityColor& color,
                                  OdInt32 lineWeight);
  virtual void setColor(ODCOLORREF color) = 0;
  virtual ODCOLORREF color() const = 0;
  virtual ODCOLORREF resolveColor(const OdCmEntityColor& color) const;
  virtual void setColorRgb(ODCOLORREF color);
  virtual void setEntityColor(const OdCmEntityColor& color);
  virtual void setLineWidth(int pixels) = 0;
  virtual int lineWidth() const = 0;
  virtual int lineWeightMmToPixels(double millimetres) const;
  virtual int lineWeightToPixels(OdInt32 lineWeight) const;
  virtual void setLineWidthIfShown(int pixels);
  virtual void setLineWeight(OdInt32 lineWeight);
  virtual void setFill(bool on) = 0;
  virtual bool isFill() const = 0;
  virtual void setFillMode(int mode);
  virtual void setFillType(OdGiFillType type);
  virtual void setAlpha(int alpha) = 0;
  virtual int alpha() const = 0;
  virtual void setTransparencyEnabled(bool on, int alpha);
  virtual void setTransparency(const OdCmTransparency& transparency);
  virtual void applyTraitsHook(const HxGiTraitsRecord& traits) {}
  virtual void applyTraitsHookForward(const HxGiTraitsRecord& traits) { applyTraitsHook(traits); }
  virtual void setColorLineWeightTransparency(const HxGiTraitsRecord& traits);
  virtual ODCOLORREF foregroundColor() const;
  virtual ODCOLORREF backgroundColor() const;
  virtual void setDrawMode(int mode);
  virtual void applyDrawMode();
  virtual void setHighlight(bool on, int style);
  virtual void applyHighlight() {}
  virtual HxGsGeometryPlayer2d* player() { return nullptr; }
  virtual void addPointLight(const void* light) {}
  virtual void addSpotLight(const void* light) {}
  virtual void addDistantLight(const void* light) {}
  virtual void addLight(const void* light) { addPointLight(light); }
  virtual void setLightingMode(int mode) {}
  virtual bool isLightingOn() const { return false; }

  // Routes drawing through the slide recorder (or back to the own player).
  void setSlideRecorder(CSlidePlayer* recorder);
  // The player in use (the own one, or the slide player while recording).
  HxGsGeometryPlayer2d* currentPlayer() const { return m_player; }

  // ---- state the devices, players and cache read and set
  OdGsBaseVectorizeDevice* device() const { return m_device; }
  OdGsBaseVectorizeView* view() const { return m_view; }
  bool isDrawing() const { return m_drawing; }
  int drawMode() const { return m_drawMode; }
  bool isHighlighted() const { return m_highlighted; }
  int highlightStyle() const { return m_highlightStyle; }
  bool isDragging() const { return m_dragging; }
  bool isRealtime() const { return m_realtime; }
  bool skipsImages() const { return m_skipImages; }
  void setSkipImages(bool on) { m_skipImages = on; }
  bool highImageQuality() const { return m_highImageQuality; }
  bool lineWeightsShown() const { return m_lineWeightsShown; }
  void setLineWeightsShown(bool on) { m_lineWeightsShown = on; }
  bool lineWeightsAllowed() const { return m_lineWeightsAllowed; }
  void setLineWeightsAllowed(bool on) { m_lineWeightsAllowed = on; }
  bool transparencyShown() const { return m_transparencyShown; }
  void setTransparencyShown(bool on) { m_transparencyShown = on; }
  int defaultLineWeight() const { return m_defaultLineWeight; }
  void setDefaultLineWeight(int lw) { m_defaultLineWeight = lw; }
  void setFading(int fading, double factor) {
    m_fading = fading;
    m_fadeFactor = factor;
  }
  int fading() const { return m_fading; }
  double fadeFactor() const { return m_fadeFactor; }
  ODCOLORREF entityRgb() const { return m_entityRgb; }
  // Fills with the background, weighted by fadeFactor.
  ODCOLORREF fadeColor(ODCOLORREF color) const;
  void setPalette(const ODCOLORREF* palette) { m_palette = palette; }
  const ODCOLORREF* palette() const { return m_palette; }
  void setDeviceRect(const OdGsDCRect& rect) { m_deviceRect = rect; }
  const OdGsDCRect& deviceRect() const { return m_deviceRect; }
  const OdGsDCRect& screenRect() const { return m_screenRect; }
  void setFillLocked(int locked) { m_fillLocked = locked; }
  bool polygonOutline() const { return m_polygonOutline; }
  int viewFlushMode() const { return m_viewFlushMode; }
  void setFlushOnEnd(bool on) { m_flushOnEnd = on; }
  // The device context of the current player (null without one).
  HDC playerDc() const;
  // Set by the concrete geometry to its own player at construction.
  void setOwnPlayer(HxGsGeometryPlayer2d* player) { m_ownPlayer = m_player = player; }

 protected:
  OdGsBaseVectorizeDevice* m_device = nullptr;
  OdGsBaseVectorizeView* m_view = nullptr;
  bool m_drawing = false;
  int m_viewFlushMode = 0;
  bool m_flushOnEnd = false;
  bool m_ignoreTtfHeight = false;
  bool m_metafileOutput = false;
  const ODCOLORREF* m_palette = nullptr;
  OdGsDCRect m_deviceRect;
  OdGsDCRect m_screenRect;
  bool m_textRejected = false;
  bool m_polygonOutline = false;
  bool m_lineWeightsAllowed = true;
  bool m_lineWeightsShown = true;
  bool m_transparencyShown = true;
  int m_fillLocked = 0;
  int m_drawMode = kDrawNormal;
  bool m_highlighted = false;
  int m_highlightStyle = 0;
  int m_defaultLineWeight = 25;
  int m_hostValues[3] = {0, 0, 0};
  int m_fading = 0;
  double m_fadeFactor = 1.0;
  ODCOLORREF m_entityRgb = 0;
  bool m_dragging = false;
  bool m_realtime = false;
  bool m_skipImages = false;
  bool m_highImageQuality = true;
  HxGsGeometryPlayer2d* m_player = nullptr;
  HxGsGeometryPlayer2d* m_ownPlayer = nullptr;
};
