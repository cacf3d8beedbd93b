#include "HxGsGeometryPlayer2d.h"

#include <cmath>
#include <mutex>
#include <vector>

#include "GiDrawable.h"
#include "GiRasterImage.h"
#include "GsBaseVectorizeView.h"
#include "WinGdi.h"

// ---- shared drawing operations ------------------------------------------------------------

// Alpha-blended output (constant alpha over what is drawn) comes with the
// blending items; until then blended text and fills are drawn opaque.
void HxGsGeometryPlayer2d::gradientFill(const TRIVERTEX* vertices, int vertexCount, const OdUInt32* triangles,
                                        int triangleCount) {
  HDC dc = deviceContext();
  if (!dc || !vertices || !triangles || vertexCount <= 0 || triangleCount <= 0) return;
  std::vector<GRADIENT_TRIANGLE> mesh(static_cast<size_t>(triangleCount));
  for (int i = 0; i < triangleCount; ++i) {
    mesh[size_t(i)].Vertex1 = triangles[3 * i];
    mesh[size_t(i)].Vertex2 = triangles[3 * i + 1];
    mesh[size_t(i)].Vertex3 = triangles[3 * i + 2];
  }
  GradientFill(dc, const_cast<TRIVERTEX*>(vertices), ULONG(vertexCount), mesh.data(), ULONG(triangleCount),
               GRADIENT_FILL_TRIANGLE);
}

void HxGsGeometryPlayer2d::textOut(int x, int y, const wchar_t* text, int length, const int* advances,
                                   const LOGFONTW& font) {
  HDC dc = deviceContext();
  if (!dc || !text || length <= 0) return;
  HFONT f = CreateFontIndirectW(&font);
  HGDIOBJ old = SelectObject(dc, f);
  SetTextColor(dc, outputColor());
  SetBkMode(dc, TRANSPARENT);
  ExtTextOutW(dc, x, y, 0, nullptr, text, UINT(length), advances);
  SelectObject(dc, old);
  DeleteObject(f);
}

void HxGsGeometryPlayer2d::drawRasterImage(const OdGiRasterImage* image, const HxGsDevicePoint& tl,
                                           const HxGsDevicePoint& tr, const HxGsDevicePoint& bl, int, double, double,
                                           double, bool, const HxGsDevicePoint*) {
  HDC dc = deviceContext();
  if (skipsImages() || !image || !dc) return;
  // Images standing upright on the device are drawn; turned ones come with
  // the full image path.
  if (tl.y != tr.y || tl.x != bl.x) return;
  int w = int(image->pixelWidth()), h = int(image->pixelHeight());
  int depth = int(image->colorDepth());
  if (w <= 0 || h <= 0 || (depth != 24 && depth != 32)) return;
  OdUInt32 line = image->scanLineSize();
  std::vector<OdUInt8> bits(size_t(line) * size_t(h));
  image->scanLines(bits.data(), 0, OdUInt32(h));
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = 40;
  bmi.bmiHeader.biWidth = w;
  bmi.bmiHeader.biHeight = h;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = WORD(depth);
  bmi.bmiHeader.biCompression = BI_RGB;
  int dx = std::min(tl.x, tr.x), dy = std::min(tl.y, bl.y);
  StretchDIBits(dc, dx, dy, std::abs(tr.x - tl.x), std::abs(bl.y - tl.y), 0, 0, w, h, bits.data(), &bmi,
                DIB_RGB_COLORS, SRCCOPY);
}

void HxGsGeometryPlayer2d::ownerDraw(const OdGiSelfGdiDrawable* drawable, const OdGePoint3d& originIn,
                                     const OdGeVector3d& uIn, const OdGeVector3d& vIn, bool deviceAligned,
                                     int hiding, bool paperSpaceView) {
  HxGiBaseGeometry* g = geometry();
  HDC dc = deviceContext();
  if (skipsImages() || !g || !g->view() || !dc || !drawable) return;
  if (hiding == 3 || (hiding == 1 && !paperSpaceView) || (hiding == 2 && paperSpaceView)) return;
  OdGeMatrix3d toDevice = g->view()->worldToDeviceMatrix();
  OdGePoint3d origin = originIn;
  origin.transformBy(toDevice);
  OdGeVector3d u = uIn, v = vIn;
  u.transformBy(toDevice);
  v.transformBy(toDevice);
  if (deviceAligned) {
    bool ux = std::fabs(u.y) < 1e-10 && std::fabs(v.x) < 1e-10;
    bool uy = std::fabs(u.x) < 1e-10 && std::fabs(v.y) < 1e-10;
    if (!ux && !uy) return;
    if (uy) std::swap(u, v);
  }
  if (!(u.length() > 1e-10) || !(v.length() > 1e-10)) return;
  OdGePoint3d far = origin + u + v;
  int left = int(std::lround(std::min(origin.x, far.x))), top = int(std::lround(std::min(origin.y, far.y)));
  OdGsDCRect r(left, left + int(std::lround(u.length())), top, top + int(std::lround(v.length())));
  r &= g->view()->screenRectNorm();
  if (r.is_null() || r.width() <= 0) return;
  int rect[4] = {int(r.m_min.x), int(r.m_min.y), int(r.m_max.x), int(r.m_max.y)};
  drawable->draw(dc, rect);
}

// ---- the slide player --------------------------------------------------------------------

HxGsSlideGeometryPlayer2d& HxGsSlideGeometryPlayer2d::instance() {
  static HxGsSlideGeometryPlayer2d s_player;
  return s_player;
}

void HxGsSlideGeometryPlayer2d::setUp(HxGiBaseGeometry* geometry, CSlidePlayer* recorder,
                                      HxGsGeometryPlayer2d* inner, const ODCOLORREF* palette) {
  m_geometry = geometry;
  m_recorder = recorder;
  m_inner = inner;
  m_palette = palette;
  m_fillOn = geometry ? geometry->isFill() : true;
  m_lastRgb = geometry ? geometry->color() : 0;
  if (m_recorder) recordColorOf(m_lastRgb);
}

void HxGsSlideGeometryPlayer2d::reset() {
  m_geometry = nullptr;
  m_recorder = nullptr;
  m_inner = nullptr;
  m_palette = nullptr;
  m_fillOn = true;
  m_lastRgb = 0;
}

void HxGsSlideGeometryPlayer2d::recordColorOf(ODCOLORREF rgb) {
  OdCmEntityColor c;
  c.setColorIndex(OdInt16(odcmLookupACI(rgb, m_palette)));
  m_recorder->setColor(c);
}

void HxGsSlideGeometryPlayer2d::setFillMode(int mode) {
  if (m_inner) m_inner->setFillMode(mode);
  if (m_geometry) m_fillOn = m_geometry->isFill();
}

void HxGsSlideGeometryPlayer2d::setEntityColor(const OdCmEntityColor& color) {
  if (m_inner) m_inner->setEntityColor(color);
  if (!m_geometry || !m_recorder) return;
  m_lastRgb = m_geometry->color();
  recordColorOf(m_lastRgb);
}

void HxGsSlideGeometryPlayer2d::pixel(const HxGsDevicePoint& p) {
  if (m_inner) m_inner->pixel(p);
  if (m_recorder) m_recorder->polyline(1, &p, false);
}

void HxGsSlideGeometryPlayer2d::line(const HxGsDevicePoint& a, const HxGsDevicePoint& b) {
  if (m_inner) m_inner->line(a, b);
  HxGsDevicePoint pts[2] = {a, b};
  if (m_recorder) m_recorder->polyline(2, pts, false);
}

void HxGsSlideGeometryPlayer2d::polyline(int count, const HxGsDevicePoint* pts, bool closed) {
  if (m_inner) m_inner->polyline(count, pts, closed);
  if (m_recorder) m_recorder->polyline(count, pts, closed);
}

void HxGsSlideGeometryPlayer2d::polygon(int count, const HxGsDevicePoint* pts, bool fill) {
  if (m_inner) m_inner->polygon(count, pts, fill);
  if (m_recorder) m_recorder->polygon(count, pts, fill && m_fillOn);
}

void HxGsSlideGeometryPlayer2d::points(int count, const HxGsDevicePoint* pts) {
  if (m_inner) m_inner->points(count, pts);
  if (m_recorder)
    for (int i = 0; i < count; ++i) m_recorder->polyline(1, pts + i, false);
}

void HxGsSlideGeometryPlayer2d::segments(int count, const HxGsDevicePoint* pts) {
  if (m_inner) m_inner->segments(count, pts);
  if (m_recorder)
    for (int i = 0; i < count; ++i) m_recorder->polyline(2, pts + 2 * i, false);
}

void HxGsSlideGeometryPlayer2d::polyPolygon(const HxGsDevicePoint* pts, const int* counts, int numPolygons) {
  if (m_inner) m_inner->polyPolygon(pts, counts, numPolygons);
  if (!m_recorder) return;
  const HxGsDevicePoint* p = pts;
  for (int i = 0; i < numPolygons; ++i) {
    m_recorder->polygon(counts[i], p, true);
    p += counts[i];
  }
}

void HxGsSlideGeometryPlayer2d::polylineWithTraits(int count, const HxGsDevicePoint* pts,
                                                   const OdCmEntityColor& color, OdInt32 lineWeight) {
  if (m_inner) m_inner->polylineWithTraits(count, pts, color, lineWeight);
  if (!m_recorder) return;
  ODCOLORREF rgb = m_geometry ? m_geometry->resolveColor(color) : 0;
  recordColorOf(rgb);
  m_recorder->polyline(count, pts, false);
}
