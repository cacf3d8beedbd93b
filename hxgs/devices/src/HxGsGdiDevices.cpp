#include "HxGsGdiDevices.h"

#include <cmath>
#include <mutex>

#include "GsBaseVectorizeView.h"
#include "HxGsBaseDevice.h"
#include "WinGdi.h"

// ---- the GDI player ------------------------------------------------------------------------

HxGiBaseGeometry* HxGsGDIGeometryPlayer::geometry() const { return &m_owner; }
HDC HxGsGDIGeometryPlayer::deviceContext() const { return m_owner.dc(); }
ODCOLORREF HxGsGDIGeometryPlayer::color() const { return m_owner.color(); }
ODCOLORREF HxGsGDIGeometryPlayer::outputColor() const { return m_owner.color() ^ m_owner.xorMask(); }
ODCOLORREF HxGsGDIGeometryPlayer::backgroundColor() const { return m_owner.backgroundColor(); }

namespace {
POINT pt(const HxGsDevicePoint& p) {
  POINT q;
  q.x = p.x;
  q.y = p.y;
  return q;
}
}  // namespace

void HxGsGDIGeometryPlayer::pixel(const HxGsDevicePoint& p) {
  if (!m_owner.dc()) return;
  if (m_owner.lineWidth() > 1) {
    POINT q[2] = {pt(p), pt(p)};
    m_owner.drawPolyline(q, 2, false);
  } else {
    SetPixel(m_owner.dc(), p.x, p.y, outputColor());
  }
}

void HxGsGDIGeometryPlayer::line(const HxGsDevicePoint& a, const HxGsDevicePoint& b) {
  POINT q[2] = {pt(a), pt(b)};
  m_owner.drawPolyline(q, 2, false);
}

void HxGsGDIGeometryPlayer::polyline(int count, const HxGsDevicePoint* points, bool closed) {
  std::vector<POINT> q;
  q.reserve(size_t(count));
  for (int i = 0; i < count; ++i) q.push_back(pt(points[i]));
  m_owner.drawPolyline(q.data(), count, closed);
}

void HxGsGDIGeometryPlayer::polygon(int count, const HxGsDevicePoint* points, bool fill) {
  std::vector<POINT> q;
  q.reserve(size_t(count));
  for (int i = 0; i < count; ++i) q.push_back(pt(points[i]));
  m_owner.drawPolygon(q.data(), count, fill);
}

void HxGsGDIGeometryPlayer::points(int count, const HxGsDevicePoint* points) {
  for (int i = 0; i < count; ++i) pixel(points[i]);
}

void HxGsGDIGeometryPlayer::segments(int count, const HxGsDevicePoint* points) {
  for (int i = 0; i < count; ++i) line(points[2 * i], points[2 * i + 1]);
}

void HxGsGDIGeometryPlayer::polyPolygon(const HxGsDevicePoint* points, const int* counts, int numPolygons) {
  int total = 0;
  for (int i = 0; i < numPolygons; ++i) total += counts[i];
  std::vector<POINT> q;
  q.reserve(size_t(total));
  for (int i = 0; i < total; ++i) q.push_back(pt(points[i]));
  bool fill = m_owner.isFill();
  int width = m_owner.lineWidth();
  m_owner.setFillMode(1);
  m_owner.setLineWidthIfShown(0);
  m_owner.drawPolyPolygon(q.data(), counts, numPolygons);
  m_owner.setFill(fill);
  m_owner.setLineWidth(width);
}

// ---- the GDI geometry ------------------------------------------------------------------------

HxGiGDIGeometry::HxGiGDIGeometry() : m_player(*this) { setOwnPlayer(&m_player); }

HxGiGDIGeometry::~HxGiGDIGeometry() {
  if (m_pen) DeleteObject(m_pen);
  if (m_brush) DeleteObject(m_brush);
}

bool HxGiGDIGeometry::beginDraw(OdGsBaseVectorizeDevice* device, HxGsCommonDevice* output) {
  bool r = HxGiBaseGeometry::beginDraw(device, output);
  m_dc = output ? output->drawingDc() : nullptr;
  if (device) {
    int n = 0;
    setPalette(device->getLogicalPalette(n));
  }
  return r;
}

void HxGiGDIGeometry::endDraw() {
  if (m_dc) {
    if (m_oldPen) SelectObject(m_dc, m_oldPen);
    if (m_oldBrush) SelectObject(m_dc, m_oldBrush);
  }
  m_oldPen = m_oldBrush = nullptr;
  m_dc = nullptr;
  HxGiBaseGeometry::endDraw();
}

int HxGiGDIGeometry::beginViewDraw(OdGsBaseVectorizeView* view, bool clear, int flag) {
  int r = HxGiBaseGeometry::beginViewDraw(view, clear, flag);
  if (clear && m_dc && view) {
    // The view's rectangle in the background colour.
    OdGsDCRect s = view->screenRectNorm();
    RECT rc;
    rc.left = int(s.m_min.x);
    rc.top = int(s.m_min.y);
    rc.right = int(s.m_max.x);
    rc.bottom = int(s.m_max.y);
    HBRUSH b = CreateSolidBrush(backgroundColor());
    FillRect(m_dc, &rc, b);
    DeleteObject(b);
  }
  return r;
}

void HxGiGDIGeometry::selectPen() {
  ODCOLORREF c = m_color ^ xorMask();
  int w = m_lineWidth > 1 ? m_lineWidth : 0;
  if (!m_pen || c != m_penColor || w != m_penWidth) {
    HPEN pen = CreatePen(PS_SOLID, w, c);
    HGDIOBJ old = SelectObject(m_dc, pen);
    if (!m_oldPen) m_oldPen = old;
    if (m_pen) DeleteObject(m_pen);
    m_pen = pen;
    m_penColor = c;
    m_penWidth = w;
  } else {
    SelectObject(m_dc, m_pen);
  }
  SetROP2(m_dc, m_drawMode == kDrawXor ? R2_XORPEN : R2_COPYPEN);
}

void HxGiGDIGeometry::selectBrush() {
  ODCOLORREF c = m_color ^ xorMask();
  if (!m_brush || c != m_brushColor) {
    HBRUSH brush = CreateSolidBrush(c);
    HGDIOBJ old = SelectObject(m_dc, brush);
    if (!m_oldBrush) m_oldBrush = old;
    if (m_brush) DeleteObject(m_brush);
    m_brush = brush;
    m_brushColor = c;
  } else {
    SelectObject(m_dc, m_brush);
  }
}

bool HxGiGDIGeometry::toDevice(OdInt32 n, const OdGePoint3d* in, std::vector<POINT>& out) {
  out.clear();
  out.reserve(size_t(n));
  for (OdInt32 i = 0; i < n; ++i) {
    double x = in[i].x, y = in[i].y;
    // Geometry gone beyond the device's integers is not drawn.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e9 || std::fabs(y) > 1e9) return false;
    POINT p;
    p.x = long(std::lround(x));
    p.y = long(std::lround(y));
    out.push_back(p);
  }
  return true;
}

void HxGiGDIGeometry::drawPolyline(const POINT* points, int count, bool closed) {
  if (!m_dc || count <= 0) return;
  selectPen();
  if (count == 1) {
    POINT q[2] = {points[0], points[0]};
    q[1].x += 1;
    Polyline(m_dc, q, 2);
  } else if (closed) {
    std::vector<POINT> q(points, points + count);
    q.push_back(points[0]);
    Polyline(m_dc, q.data(), int(q.size()));
  } else {
    Polyline(m_dc, points, count);
  }
  ++lines;
}

void HxGiGDIGeometry::drawPolygon(const POINT* points, int count, bool fill) {
  if (!m_dc || count <= 0) return;
  if (count < 3 || !fill) {
    drawPolyline(points, count, true);
    return;
  }
  selectBrush();
  // The outline in the fill's colour, one pixel wide, so that thin fills
  // show.
  int width = m_lineWidth;
  m_lineWidth = 0;
  selectPen();
  m_lineWidth = width;
  Polygon(m_dc, points, count);
  ++polygons;
}

void HxGiGDIGeometry::drawPolyPolygon(const POINT* points, const int* counts, int numPolygons) {
  if (!m_dc || numPolygons <= 0) return;
  selectBrush();
  int width = m_lineWidth;
  m_lineWidth = 0;
  selectPen();
  m_lineWidth = width;
  SetPolyFillMode(m_dc, WINDING);
  PolyPolygon(m_dc, points, counts, numPolygons);
  SetPolyFillMode(m_dc, ALTERNATE);
  ++polygons;
}

void HxGiGDIGeometry::polylineOut(OdInt32 n, const OdGePoint3d* pts) {
  std::vector<POINT> q;
  if (n <= 0 || !toDevice(n, pts, q)) return;
  drawPolyline(q.data(), int(q.size()), false);
}

void HxGiGDIGeometry::polygonOut(OdInt32 n, const OdGePoint3d* pts, const OdGeVector3d*) {
  std::vector<POINT> q;
  if (n <= 0 || !toDevice(n, pts, q)) return;
  drawPolygon(q.data(), int(q.size()), true);
}

void HxGiGDIGeometry::polygonWithHolesOut(OdInt32 numLoops, const OdInt32* sizes, const OdGePoint3d* pts,
                                          const OdGeVector3d*) {
  OdInt32 total = 0;
  for (OdInt32 i = 0; i < numLoops; ++i) total += sizes[i];
  std::vector<POINT> q;
  if (total <= 0 || !toDevice(total, pts, q)) return;
  std::vector<int> counts(sizes, sizes + numLoops);
  // Holes are holes: the loops alternate.
  selectBrush();
  int width = m_lineWidth;
  m_lineWidth = 0;
  selectPen();
  m_lineWidth = width;
  if (m_dc) {
    SetPolyFillMode(m_dc, ALTERNATE);
    PolyPolygon(m_dc, q.data(), counts.data(), numLoops);
    ++polygons;
  }
}

// ---- the GDI devices ------------------------------------------------------------------------

HxGsWinGDIDevice::HxGsWinGDIDevice() { doubleBufferEnabled = true; }

HxGsBitmapDevice::HxGsBitmapDevice() { doubleBufferEnabled = false; }

namespace {
OdVariant getRaster(const HxGsBitmapDevice& d) { return OdVariant(OdInt64(OdIntPtr(d.rasterImage.get()))); }
void putRaster(HxGsBitmapDevice&, const OdVariant&) {}
OdVariant getBpp(const HxGsBitmapDevice& d) { return OdVariant(OdInt32(d.bitsPerPixel)); }
void putBpp(HxGsBitmapDevice& d, const OdVariant& v) { d.bitsPerPixel = v.getInt32(); }
}  // namespace

OdRxDictionaryPtr HxGsBitmapDevice::propertyMap() const {
  static OdRxDictionaryPtr s_map;
  static std::once_flag s_once;
  std::call_once(s_once, [this] {
    OdRxDictionaryPtr map = odrxCreateRxDictionary();
    generatePropMap(map.get());
    s_map = map;
  });
  return s_map;
}

void HxGsBitmapDevice::generatePropMap(OdRxDictionary* map) const {
  HxGsWin32Device::generatePropMap(map);
  hxgsAddProp<HxGsBitmapDevice>(map, L"RasterImage", &getRaster, &putRaster);
  hxgsAddProp<HxGsBitmapDevice>(map, L"BitPerPixel", &getBpp, &putBpp);
}
