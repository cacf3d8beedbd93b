#include <algorithm>
#include <cmath>
#include <cstring>

#include "GsRender.h"
#include "WinGdi.h"

namespace {

typedef OdGsRenderBackend::Pt Pt;

// Splits an even-odd area into trapezoids (strips between vertex heights).
void evenOddStrips(const std::vector<std::vector<Pt>>& rings, std::vector<std::vector<Pt>>& out) {
  struct Edge { double x0, y0, x1, y1; };
  std::vector<Edge> edges;
  std::vector<double> ys;
  for (const auto& r : rings)
    for (size_t i = 0; i < r.size(); ++i) {
      const Pt &a = r[i], &b = r[(i + 1) % r.size()];
      ys.push_back(a.y);
      if (a.y != b.y) edges.push_back({a.x, a.y, b.x, b.y});
    }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<std::pair<double, double>> xs;
  for (size_t s = 0; s + 1 < ys.size(); ++s) {
    double y0 = ys[s], y1 = ys[s + 1], ym = (y0 + y1) / 2;
    xs.clear();
    for (const Edge& e : edges) {
      if (ym < std::min(e.y0, e.y1) || ym > std::max(e.y0, e.y1)) continue;
      auto at = [&](double y) { return e.x0 + (e.x1 - e.x0) * (y - e.y0) / (e.y1 - e.y0); };
      xs.push_back({at(y0), at(y1)});
    }
    std::sort(xs.begin(), xs.end(), [](auto& a, auto& b) { return a.first + a.second < b.first + b.second; });
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      out.push_back({{xs[k].first, y0}, {xs[k + 1].first, y0}, {xs[k + 1].second, y1}, {xs[k].second, y1}});
  }
}

class RasterBackend : public OdGsRenderBackend {
 public:
  bool resize(int w, int h) override {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    m_w = w;
    m_h = h;
    m_px.assign(size_t(w) * size_t(h), 0);
    return true;
  }
  void clear(ODCOLORREF c) override { std::fill(m_px.begin(), m_px.end(), rgb(c)); }
  void polyline(const std::vector<Pt>& pts, ODCOLORREF c, int width) override {
    OdUInt32 v = rgb(c);
    if (pts.size() == 1) return line(pts[0], pts[0], v);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      if (width <= 1) line(pts[i], pts[i + 1], v);
      else thick(pts[i], pts[i + 1], width, c);
    }
  }
  void polygon(const std::vector<std::vector<Pt>>& rings, ODCOLORREF c) override {
    OdUInt32 v = rgb(c);
    // Scanlines through pixel centres, even-odd.
    double y0 = 1e300, y1 = -1e300;
    for (auto& r : rings)
      for (auto& p : r) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    if (!(y1 >= 0 && y0 <= m_h)) return;
    int ya = int(std::floor(std::max(y0, 0.0))), yb = std::min(m_h - 1, int(std::ceil(std::min(y1, double(m_h)))));
    std::vector<double> xs;
    for (int y = ya; y <= yb; ++y) {
      double yc = y + 0.5;
      xs.clear();
      for (auto& r : rings)
        for (size_t i = 0; i < r.size(); ++i) {
          const Pt &a = r[i], &b = r[(i + 1) % r.size()];
          if ((a.y <= yc) == (b.y <= yc)) continue;
          xs.push_back(a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y));
        }
      std::sort(xs.begin(), xs.end());
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        double l = std::max(xs[k] - 0.5, -1.0), r = std::min(xs[k + 1] - 0.5, double(m_w));
        int xa = std::max(0, int(std::ceil(l))), xb = std::min(m_w - 1, int(std::floor(r)));
        for (int x = xa; x <= xb; ++x) m_px[size_t(y) * size_t(m_w) + size_t(x)] = v;
      }
    }
    // The outline too, so thin areas still show.
    for (auto& r : rings) {
      std::vector<Pt> ring(r);
      if (!ring.empty()) ring.push_back(ring.front());
      for (size_t i = 0; i + 1 < ring.size(); ++i) line(ring[i], ring[i + 1], v);
    }
  }
  bool pixels(std::vector<OdUInt32>& out, int& w, int& h) const override {
    out = m_px;
    w = m_w;
    h = m_h;
    return true;
  }
  const char* name() const override { return "raster"; }

 private:
  static OdUInt32 rgb(ODCOLORREF c) { return (OdUInt32(ODGETRED(c)) << 16) | (OdUInt32(ODGETGREEN(c)) << 8) | ODGETBLUE(c); }
  void plot(int x, int y, OdUInt32 v) {
    if (x >= 0 && y >= 0 && x < m_w && y < m_h) m_px[size_t(y) * size_t(m_w) + size_t(x)] = v;
  }
  void line(Pt a, Pt b, OdUInt32 v) {
    // Clip to the picture (with a margin) first: coordinates far outside
    // cost nothing and do not overflow.
    double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
    const double lo[2] = {-2.0, -2.0}, hi[2] = {m_w + 2.0, m_h + 2.0};
    const double p0[2] = {a.x, a.y}, d[2] = {dx, dy};
    for (int k = 0; k < 2; ++k) {
      if (d[k] == 0) {
        if (p0[k] < lo[k] || p0[k] > hi[k]) return;
        continue;
      }
      double ta = (lo[k] - p0[k]) / d[k], tb = (hi[k] - p0[k]) / d[k];
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (t0 > t1) return;
    }
    Pt c{a.x + dx * t0, a.y + dy * t0}, e{a.x + dx * t1, a.y + dy * t1};
    int x0 = int(std::lround(c.x)), y0 = int(std::lround(c.y)), x1 = int(std::lround(e.x)), y1 = int(std::lround(e.y));
    int ddx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1, ddy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1,
        err = ddx + ddy;
    for (;;) {
      plot(x0, y0, v);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= ddy) err += ddy, x0 += sx;
      if (e2 <= ddx) err += ddx, y0 += sy;
    }
  }
  void thick(Pt a, Pt b, int width, ODCOLORREF c) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double hw = width / 2.0;
    if (len <= 0) return polygon({{{a.x - hw, a.y - hw}, {a.x + hw, a.y - hw}, {a.x + hw, a.y + hw}, {a.x - hw, a.y + hw}}}, c);
    double nx = -dy / len * hw, ny = dx / len * hw;
    polygon({{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}}, c);
  }
  int m_w = 0, m_h = 0;
  std::vector<OdUInt32> m_px;
};

class GdiBackend : public OdGsRenderBackend {
 public:
  ~GdiBackend() override { release(); }
  bool resize(int w, int h) override {
    release();
    m_w = w;
    m_h = h;
    m_dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bmi;
    std::memset(&bmi, 0, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = -h;  // rows top to bottom
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    m_bitmap = CreateDIBSection(m_dc, &bmi, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    if (!m_dc || !m_bitmap) return false;
    m_old = SelectObject(m_dc, m_bitmap);
    return true;
  }
  void clear(ODCOLORREF c) override {
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ old = SelectObject(m_dc, b);
    PatBlt(m_dc, 0, 0, m_w, m_h, PATCOPY);
    SelectObject(m_dc, old);
    DeleteObject(b);
  }
  void polyline(const std::vector<Pt>& pts, ODCOLORREF c, int width) override {
    std::vector<POINT> p;
    for (const Pt& q : pts) p.push_back(POINT{LONG(std::lround(q.x)), LONG(std::lround(q.y))});
    if (p.size() == 1) {
      SetPixel(m_dc, p[0].x, p[0].y, c);
      return;
    }
    HPEN pen = CreatePen(PS_SOLID, width > 1 ? width : 0, c);
    HGDIOBJ old = SelectObject(m_dc, pen);
    Polyline(m_dc, p.data(), int(p.size()));
    SelectObject(m_dc, old);
    DeleteObject(pen);
  }
  void polygon(const std::vector<std::vector<Pt>>& rings, ODCOLORREF c) override {
    HBRUSH b = CreateSolidBrush(c);
    HPEN pen = CreatePen(PS_SOLID, 0, c);
    HGDIOBJ ob = SelectObject(m_dc, b), op = SelectObject(m_dc, pen);
    auto draw = [&](const std::vector<Pt>& r) {
      std::vector<POINT> p;
      for (const Pt& q : r) p.push_back(POINT{LONG(std::lround(q.x)), LONG(std::lround(q.y))});
      if (p.size() >= 3) Polygon(m_dc, p.data(), int(p.size()));
    };
    if (rings.size() == 1) {
      draw(rings[0]);
    } else {
      std::vector<std::vector<Pt>> strips;
      evenOddStrips(rings, strips);
      for (auto& s : strips) draw(s);
    }
    SelectObject(m_dc, ob);
    SelectObject(m_dc, op);
    DeleteObject(b);
    DeleteObject(pen);
  }
  bool pixels(std::vector<OdUInt32>& out, int& w, int& h) const override {
    if (!m_bits) return false;
    GdiFlush();
    const OdUInt32* src = static_cast<const OdUInt32*>(m_bits);
    out.assign(src, src + size_t(m_w) * size_t(m_h));
    for (auto& v : out) v &= 0x00FFFFFF;
    w = m_w;
    h = m_h;
    return true;
  }
  const char* name() const override { return "gdi"; }

 private:
  void release() {
    if (m_dc && m_old) SelectObject(m_dc, m_old);
    if (m_bitmap) DeleteObject(m_bitmap);
    if (m_dc) DeleteDC(m_dc);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_old = nullptr;
    m_bits = nullptr;
  }
  int m_w = 0, m_h = 0;
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
};

}  // namespace

std::unique_ptr<OdGsRenderBackend> odgsCreateRasterBackend() { return std::unique_ptr<OdGsRenderBackend>(new RasterBackend); }
std::unique_ptr<OdGsRenderBackend> odgsCreateGdiBackend() { return std::unique_ptr<OdGsRenderBackend>(new GdiBackend); }
