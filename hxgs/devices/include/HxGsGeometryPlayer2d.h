// The narrow interface through which primitives already in integer device
// pixels reach an output geometry: the 2D geometry cache replays its
// records through the player of the geometry that draws the view, and the
// geometries draw images, text runs and self-drawn objects through their own
// player. The slide player wraps another player and copies everything drawn
// into a slide recorder.
#pragma once

#include "HxGiBaseGeometry.h"

struct TRIVERTEX;
struct LOGFONTW;
class OdGiRasterImage;
class OdGiSelfGdiDrawable;

class HxGsGeometryPlayer2d {
 public:
  virtual ~HxGsGeometryPlayer2d() = default;
  virtual HxGiBaseGeometry* geometry() const = 0;
  virtual bool isDragging() const { return geometry()->isDragging(); }
  virtual bool isRealtime() const { return geometry()->isRealtime(); }
  virtual bool skipsImages() const { return geometry()->skipsImages(); }
  virtual bool isHighlighted() const { return geometry()->isHighlighted(); }
  virtual void setFillMode(int mode) { geometry()->setFillMode(mode); }
  virtual void setLineWeight(OdInt32 lineWeight) { geometry()->setLineWeight(lineWeight); }
  virtual void setEntityColor(const OdCmEntityColor& color) { geometry()->setEntityColor(color); }
  virtual void setTransparency(const OdCmTransparency& t) { geometry()->setTransparency(t); }
  virtual void applyTraitsHook(const HxGiTraitsRecord& traits) { geometry()->applyTraitsHookForward(traits); }
  virtual void setColorLineWeightTransparency(const HxGiTraitsRecord& traits) {
    geometry()->setColorLineWeightTransparency(traits);
  }
  virtual void pixel(const HxGsDevicePoint& point) { points(1, &point); }
  virtual void line(const HxGsDevicePoint& a, const HxGsDevicePoint& b) {
    HxGsDevicePoint pts[2] = {a, b};
    polyline(2, pts, false);
  }
  virtual void polyline(int count, const HxGsDevicePoint* points, bool closed) = 0;
  virtual void polygon(int count, const HxGsDevicePoint* points, bool fill) = 0;
  virtual void points(int count, const HxGsDevicePoint* points) = 0;
  // count segments of two points each.
  virtual void segments(int count, const HxGsDevicePoint* points) = 0;
  // Fills every polygon together (winding rule).
  virtual void polyPolygon(const HxGsDevicePoint* points, const int* counts, int numPolygons) = 0;
  virtual void polylineWithTraits(int count, const HxGsDevicePoint* points, const OdCmEntityColor& color,
                                  OdInt32 lineWeight) {
    geometry()->setLineWeight(lineWeight);
    geometry()->setEntityColor(color);
    polyline(count, points, false);
  }
  virtual bool isReady() const = 0;
  virtual HDC deviceContext() const = 0;
  virtual ODCOLORREF color() const = 0;
  // The colour actually sent to the device.
  virtual ODCOLORREF outputColor() const = 0;
  virtual ODCOLORREF backgroundColor() const = 0;

  // ---- shared drawing operations of the geometries and the cache records
  // Triangles of colour-interpolated vertices (three indices each).
  void gradientFill(const TRIVERTEX* vertices, int vertexCount, const OdUInt32* triangles, int triangleCount);
  // A run of characters at a device point with one advance per character.
  void textOut(int x, int y, const wchar_t* text, int length, const int* advances, const LOGFONTW& font);
  void drawRasterImage(const OdGiRasterImage* image, const HxGsDevicePoint& topLeft, const HxGsDevicePoint& topRight,
                       const HxGsDevicePoint& bottomLeft, int boundaryCount, double brightness, double contrast,
                       double fade, bool transparent, const HxGsDevicePoint* boundary);
  // hidingSetting: the host's setting for hiding self-drawn objects (3
  // never drawn, 1 only in paper-space views, 2 only in model-space views).
  void ownerDraw(const OdGiSelfGdiDrawable* drawable, const OdGePoint3d& origin, const OdGeVector3d& u,
                 const OdGeVector3d& v, bool deviceAligned, int hidingSetting, bool paperSpaceView);
};

// Records what another player draws into a slide recorder; one per
// process, valid while a recorder is set.
class HxGsSlideGeometryPlayer2d : public HxGsGeometryPlayer2d {
 public:
  static HxGsSlideGeometryPlayer2d& instance();
  void setUp(HxGiBaseGeometry* geometry, CSlidePlayer* recorder, HxGsGeometryPlayer2d* inner,
             const ODCOLORREF* palette);
  void reset();
  bool isRecording() const { return m_recorder != nullptr; }

  HxGiBaseGeometry* geometry() const override { return m_geometry; }
  void setFillMode(int mode) override;
  void setEntityColor(const OdCmEntityColor& color) override;
  void pixel(const HxGsDevicePoint& point) override;
  void line(const HxGsDevicePoint& a, const HxGsDevicePoint& b) override;
  void polyline(int count, const HxGsDevicePoint* points, bool closed) override;
  void polygon(int count, const HxGsDevicePoint* points, bool fill) override;
  void points(int count, const HxGsDevicePoint* points) override;
  void segments(int count, const HxGsDevicePoint* points) override;
  void polyPolygon(const HxGsDevicePoint* points, const int* counts, int numPolygons) override;
  void polylineWithTraits(int count, const HxGsDevicePoint* points, const OdCmEntityColor& color,
                          OdInt32 lineWeight) override;
  bool isReady() const override { return m_inner && m_inner->isReady(); }
  HDC deviceContext() const override { return m_inner ? m_inner->deviceContext() : nullptr; }
  ODCOLORREF color() const override { return m_inner ? m_inner->color() : 0; }
  ODCOLORREF outputColor() const override { return m_inner ? m_inner->outputColor() : 0; }
  ODCOLORREF backgroundColor() const override { return m_inner ? m_inner->backgroundColor() : 0; }
  bool fillOn() const { return m_fillOn; }

 private:
  void recordColorOf(ODCOLORREF rgb);
  HxGiBaseGeometry* m_geometry = nullptr;
  CSlidePlayer* m_recorder = nullptr;
  HxGsGeometryPlayer2d* m_inner = nullptr;
  const ODCOLORREF* m_palette = nullptr;
  bool m_fillOn = true;
  ODCOLORREF m_lastRgb = 0;
};
