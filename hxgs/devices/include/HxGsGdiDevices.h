// The GDI output path: the GDI geometry (primitives drawn with GDI pens
// and brushes on the draw device's context), its 2D player, the GDI window
// device with its back buffer, the bitmap device that draws straight into
// a caller's memory context, and the self-drawing device and geometry of
// the screen device.
//
// These are the plain forms the devices need to draw: lines, fills and
// filled outlines in the traits' colour and width. The full GDI geometry
// (pens with plot-style linetypes, native TrueType text, gradients, alpha
// blending, raster images) and the software rasteriser of the self-drawing
// path are built on top of them.
#pragma once

#include "HxGiBaseGeometry.h"
#include "HxGsGeometryPlayer2d.h"
#include "HxGsWin32Device.h"

class HxGiGDIGeometry;

class HxGsGDIGeometryPlayer : public HxGsGeometryPlayer2d {
 public:
  explicit HxGsGDIGeometryPlayer(HxGiGDIGeometry& owner) : m_owner(owner) {}
  HxGiBaseGeometry* geometry() const override;
  void pixel(const HxGsDevicePoint& point) override;
  void line(const HxGsDevicePoint& a, const HxGsDevicePoint& b) override;
  void polyline(int count, const HxGsDevicePoint* points, bool closed) override;
  void polygon(int count, const HxGsDevicePoint* points, bool fill) override;
  void points(int count, const HxGsDevicePoint* points) override;
  void segments(int count, const HxGsDevicePoint* points) override;
  void polyPolygon(const HxGsDevicePoint* points, const int* counts, int numPolygons) override;
  bool isReady() const override { return true; }
  HDC deviceContext() const override;
  ODCOLORREF color() const override;
  ODCOLORREF outputColor() const override;
  ODCOLORREF backgroundColor() const override;

 private:
  HxGiGDIGeometry& m_owner;
};

class HxGiGDIGeometry : public HxGiBaseGeometry {
 public:
  HxGiGDIGeometry();
  ~HxGiGDIGeometry() override;

  bool beginDraw(OdGsBaseVectorizeDevice* device, HxGsCommonDevice* output) override;
  void endDraw() override;
  int beginViewDraw(OdGsBaseVectorizeView* view, bool clear, int flag) override;
  void setColor(ODCOLORREF color) override { m_color = color & 0xFFFFFF; }
  ODCOLORREF color() const override { return m_color; }
  void setLineWidth(int pixels) override { m_lineWidth = pixels < 0 ? 0 : pixels; }
  int lineWidth() const override { return m_lineWidth; }
  void setFill(bool on) override { m_fill = on; }
  bool isFill() const override { return m_fill; }
  void setAlpha(int alpha) override { m_alpha = alpha; }
  int alpha() const override { return m_alpha; }
  HxGsGeometryPlayer2d* player() override { return &m_player; }

  void polylineOut(OdInt32 numPoints, const OdGePoint3d* vertexList) override;
  void polygonOut(OdInt32 numPoints, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal = nullptr) override;
  void polygonWithHolesOut(OdInt32 numLoops, const OdInt32* loopSizes, const OdGePoint3d* points,
                           const OdGeVector3d* pNormal = nullptr) override;

  // The device context drawn into (the draw device's drawing DC).
  HDC dc() const { return m_dc; }
  // Exclusive-or mask of the draw mode 3 (0 otherwise).
  ODCOLORREF xorMask() const { return m_drawMode == kDrawXor ? 0xFFFFFF : 0; }
  // Integer device points of double ones (false when one lies beyond the
  // device's integers: the primitive is not drawn).
  static bool toDevice(OdInt32 n, const OdGePoint3d* in, std::vector<POINT>& out);
  // Draws through GDI (the GDI player and the conveyor's primitives).
  void drawPolyline(const POINT* points, int count, bool closed);
  void drawPolygon(const POINT* points, int count, bool fill);
  void drawPolyPolygon(const POINT* points, const int* counts, int numPolygons);
  // Counts of what was drawn (tests, benchmarks).
  long lines = 0;
  long polygons = 0;

 protected:
  void selectPen();
  void selectBrush();
  HDC m_dc = nullptr;
  ODCOLORREF m_color = 0xFFFFFF;
  int m_lineWidth = 0;
  bool m_fill = false;
  int m_alpha = -1;
  HxGsGDIGeometryPlayer m_player;
  HPEN m_pen = nullptr;
  ODCOLORREF m_penColor = 0xFFFFFFFF;
  int m_penWidth = -1;
  HBRUSH m_brush = nullptr;
  ODCOLORREF m_brushColor = 0xFFFFFFFF;
  HGDIOBJ m_oldPen = nullptr;
  HGDIOBJ m_oldBrush = nullptr;
};

// The GDI window device: draws into a back buffer and copies it to the
// window.
class HxGsWinGDIDevice : public HxGsWin32Device {
 public:
  HxGsWinGDIDevice();
};

// The bitmap device: draws straight into the device context given as
// "WindowHDC" (a memory context holding the caller's bitmap). Properties
// "RasterImage" and "BitPerPixel" besides the Windows ones.
class HxGsBitmapDevice : public HxGsWinGDIDevice {
 public:
  HxGsBitmapDevice();
  OdRxDictionaryPtr propertyMap() const override;
  void generatePropMap(OdRxDictionary* map) const override;
  OdRxObjectPtr rasterImage;
  int bitsPerPixel = 32;
};

// The draw device and output geometry of the screen device's
// two-dimensional optimised mode.
class HxGsSelfDrawDevice : public HxGsWinGDIDevice {
 public:
  HxGsSelfDrawDevice() = default;
};

class HxGiSelfDrawGeometry : public HxGiGDIGeometry {
 public:
  HxGiSelfDrawGeometry() = default;
  // Starts true and tells the software path it may draw thin lines itself.
  bool selfDrawThinLines = true;
};
