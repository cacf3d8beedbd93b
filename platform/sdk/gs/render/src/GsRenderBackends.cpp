// The two drawing backends of the render device: Windows GDI on a DIB
// section, and OpenGL through the Windows binding, presented into a DIB
// section. Both take device pixels with integer coordinates at pixel
// centres, so the two pictures of a drawing agree pixel for pixel where
// their rasterization rules agree.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "GsRender.h"
#include "WinGdi.h"
#include "Win32Wgl.h"

// After the Windows headers, which define the calling convention names.
#include <GL/gl.h>

namespace {

typedef OdGsRenderBackend::Pt Pt;

// Geometry is cut to a band this wide round the picture before it becomes
// integer pixels, so far coordinates neither overflow nor cost anything.
const double kMargin = 64.0;

struct Box {
  double x0, y0, x1, y1;
};

Box bandOf(int w, int h) { return {-kMargin, -kMargin, w + kMargin, h + kMargin}; }

// The part of the segment a-b inside the box (false when none is).
bool clipSegment(Pt& a, Pt& b, const Box& box) {
  double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
  const double lo[2] = {box.x0, box.y0}, hi[2] = {box.x1, box.y1}, p0[2] = {a.x, a.y}, d[2] = {dx, dy};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (p0[k] < lo[k] || p0[k] > hi[k]) return false;
      continue;
    }
    double ta = (lo[k] - p0[k]) / d[k], tb = (hi[k] - p0[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  Pt s{a.x + dx * t0, a.y + dy * t0}, e{a.x + dx * t1, a.y + dy * t1};
  a = s;
  b = e;
  return true;
}

// Runs of a polyline inside the box, as integer pixel positions.
void clipPolyline(const std::vector<Pt>& pts, const Box& box, std::vector<std::vector<POINT>>& runs) {
  auto px = [](const Pt& p) { return POINT{LONG(std::lround(p.x)), LONG(std::lround(p.y))}; };
  runs.clear();
  bool open = false;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Pt a = pts[i], b = pts[i + 1];
    bool aInside = a.x == std::clamp(a.x, box.x0, box.x1) && a.y == std::clamp(a.y, box.y0, box.y1);
    if (!clipSegment(a, b, box)) {
      open = false;
      continue;
    }
    if (!open || !aInside) {
      runs.emplace_back();
      runs.back().push_back(px(a));
    }
    runs.back().push_back(px(b));
    // The run goes on only where the segment ended inside the box.
    open = b.x == pts[i + 1].x && b.y == pts[i + 1].y;
  }
}

// A ring cut to the box (its inside within the box stays the same, so
// even-odd filling of several cut rings is unchanged), as integer pixels.
std::vector<POINT> clipRing(const std::vector<Pt>& ring, const Box& box) {
  std::vector<Pt> cur = ring, next;
  for (int side = 0; side < 4 && !cur.empty(); ++side) {
    next.clear();
    auto in = [&](const Pt& q) {
      switch (side) {
        case 0: return q.x >= box.x0;
        case 1: return q.x <= box.x1;
        case 2: return q.y >= box.y0;
        default: return q.y <= box.y1;
      }
    };
    auto cut = [&](const Pt& a, const Pt& b) {
      double edge = side == 0 ? box.x0 : side == 1 ? box.x1 : side == 2 ? box.y0 : box.y1;
      if (side < 2) {
        double t = (edge - a.x) / (b.x - a.x);
        return Pt{edge, a.y + (b.y - a.y) * t};
      }
      double t = (edge - a.y) / (b.y - a.y);
      return Pt{a.x + (b.x - a.x) * t, edge};
    };
    for (size_t i = 0; i < cur.size(); ++i) {
      const Pt &a = cur[i], &b = cur[(i + 1) % cur.size()];
      if (in(a)) next.push_back(a);
      if (in(a) != in(b)) next.push_back(cut(a, b));
    }
    cur.swap(next);
  }
  std::vector<POINT> out;
  for (const Pt& q : cur) {
    POINT p{LONG(std::lround(q.x)), LONG(std::lround(q.y))};
    if (out.empty() || p.x != out.back().x || p.y != out.back().y) out.push_back(p);
  }
  while (out.size() > 1 && out.front().x == out.back().x && out.front().y == out.back().y) out.pop_back();
  return out;
}

// Where an image lands: the device pixels whose centres lie inside the
// parallelogram, each with the image pixel under its centre. Centres are
// taken a shade below and right of themselves, so that an edge through
// them takes in the pixels below and right of it, as fills do.
template <typename Put>
void sampleImage(const Pt& o, const Pt& ax, const Pt& up, int w, int h, const std::vector<OdUInt32>& argb,
                 bool transparent, int width, int height, Put put) {
  double det = ax.x * up.y - ax.y * up.x;
  if (w <= 0 || h <= 0 || argb.size() != size_t(w) * size_t(h) || std::fabs(det) < 1e-9) return;
  double xs[4] = {o.x, o.x + ax.x, o.x + ax.x + up.x, o.x + up.x};
  double ys[4] = {o.y, o.y + ax.y, o.y + ax.y + up.y, o.y + up.y};
  int x0 = std::max(0, int(std::ceil(*std::min_element(xs, xs + 4))));
  int x1 = std::min(width - 1, int(std::floor(*std::max_element(xs, xs + 4))));
  int y0 = std::max(0, int(std::ceil(*std::min_element(ys, ys + 4))));
  int y1 = std::min(height - 1, int(std::floor(*std::max_element(ys, ys + 4))));
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) {
      double dx = i + 1.0 / 64 - o.x, dy = j + 1.0 / 64 - o.y;
      double a = (dx * up.y - dy * up.x) / det, b = (ax.x * dy - ax.y * dx) / det;
      if (a < 0 || a >= 1 || b < 0 || b >= 1) continue;
      int sx = std::min(w - 1, int(a * w)), sy = h - 1 - std::min(h - 1, int(b * h));
      OdUInt32 v = argb[size_t(sy) * size_t(w) + size_t(sx)];
      if (transparent && (v >> 24) < 128) continue;
      put(i, j, v & 0xFFFFFF);
    }
}

// A memory device context holding a 32-bit top-down DIB section.
class DibTarget {
 public:
  ~DibTarget() { release(); }
  bool create(int w, int h) {
    release();
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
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
    m_bitmap = m_dc ? CreateDIBSection(m_dc, &bmi, DIB_RGB_COLORS, &m_bits, nullptr, 0) : nullptr;
    if (!m_dc || !m_bitmap || !m_bits) {
      release();
      return false;
    }
    m_old = SelectObject(m_dc, m_bitmap);
    return true;
  }
  bool pixels(std::vector<OdUInt32>& out, int& w, int& h) const {
    if (!m_bits) return false;
    GdiFlush();
    const OdUInt32* src = static_cast<const OdUInt32*>(m_bits);
    out.assign(src, src + size_t(m_w) * size_t(m_h));
    for (auto& v : out) v &= 0x00FFFFFF;
    w = m_w;
    h = m_h;
    return true;
  }
  void release() {
    if (m_dc && m_old) SelectObject(m_dc, m_old);
    if (m_bitmap) DeleteObject(m_bitmap);
    if (m_dc) DeleteDC(m_dc);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_old = nullptr;
    m_bits = nullptr;
    m_w = m_h = 0;
  }
  HDC dc() const { return m_dc; }
  // The pixels themselves (0x00RRGGBB, rows top to bottom), once GDI has
  // finished drawing into them.
  OdUInt32* bits() {
    GdiFlush();
    return static_cast<OdUInt32*>(m_bits);
  }
  int width() const { return m_w; }
  int height() const { return m_h; }

 private:
  int m_w = 0, m_h = 0;
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
};

// ---- GDI --------------------------------------------------------------------------------

class GdiBackend : public OdGsRenderBackend {
 public:
  bool resize(int w, int h) override { return m_target.create(w, h); }
  void clear(ODCOLORREF c) override {
    if (!m_target.dc()) return;
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ old = SelectObject(m_target.dc(), b);
    PatBlt(m_target.dc(), 0, 0, m_target.width(), m_target.height(), PATCOPY);
    SelectObject(m_target.dc(), old);
    DeleteObject(b);
  }
  void polyline(const std::vector<Pt>& pts, ODCOLORREF c, int width) override {
    HDC dc = m_target.dc();
    if (!dc || pts.empty()) return;
    Box box = bandOf(m_target.width(), m_target.height());
    if (pts.size() == 1 || (pts.size() == 2 && pts[0].x == pts[1].x && pts[0].y == pts[1].y)) {
      // A dot: one pixel, or a round dot of the line's width.
      if (pts[0].x < box.x0 || pts[0].x > box.x1 || pts[0].y < box.y0 || pts[0].y > box.y1) return;
      POINT p{LONG(std::lround(pts[0].x)), LONG(std::lround(pts[0].y))};
      if (width <= 1) {
        SetPixel(dc, p.x, p.y, c);
        return;
      }
      POINT two[2] = {p, p};
      drawRuns({std::vector<POINT>(two, two + 2)}, c, width);
      return;
    }
    std::vector<std::vector<POINT>> runs;
    clipPolyline(pts, box, runs);
    drawRuns(runs, c, width);
  }
  void polygon(const std::vector<std::vector<Pt>>& rings, ODCOLORREF c) override {
    HDC dc = m_target.dc();
    if (!dc) return;
    Box box = bandOf(m_target.width(), m_target.height());
    std::vector<POINT> pts;
    std::vector<INT> counts;
    for (const auto& r : rings) {
      std::vector<POINT> ring = clipRing(r, box);
      if (ring.size() < 2) continue;
      pts.insert(pts.end(), ring.begin(), ring.end());
      counts.push_back(INT(ring.size()));
    }
    if (counts.empty()) return;
    // Filled even-odd, outlined in the same colour so that areas thinner
    // than a pixel still show.
    HBRUSH b = CreateSolidBrush(c);
    HPEN pen = CreatePen(PS_SOLID, 0, c);
    HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, pen);
    int oldMode = SetPolyFillMode(dc, ALTERNATE);
    PolyPolygon(dc, pts.data(), counts.data(), int(counts.size()));
    SetPolyFillMode(dc, oldMode);
    SelectObject(dc, ob);
    SelectObject(dc, op);
    DeleteObject(b);
    DeleteObject(pen);
  }
  void image(const Pt& o, const Pt& across, const Pt& up, int w, int h, const std::vector<OdUInt32>& argb,
             bool transparent) override {
    // Straight into the DIB section's pixels.
    OdUInt32* bits = m_target.dc() ? m_target.bits() : nullptr;
    if (!bits) return;
    int W = m_target.width();
    sampleImage(o, across, up, w, h, argb, transparent, W, m_target.height(),
                [&](int x, int y, OdUInt32 v) { bits[size_t(y) * size_t(W) + size_t(x)] = v; });
  }
  bool pixels(std::vector<OdUInt32>& out, int& w, int& h) const override { return m_target.pixels(out, w, h); }
  const char* name() const override { return "gdi"; }

 private:
  void drawRuns(const std::vector<std::vector<POINT>>& runs, ODCOLORREF c, int width) {
    HDC dc = m_target.dc();
    // Thin lines with a cosmetic pen; wide ones with a geometric pen's
    // round ends and joins.
    HPEN pen = width > 1 ? CreatePen(PS_SOLID, width, c) : CreatePen(PS_SOLID, 0, c);
    HGDIOBJ old = SelectObject(dc, pen);
    for (const auto& r : runs)
      if (r.size() >= 2) Polyline(dc, r.data(), int(r.size()));
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  DibTarget m_target;
};

// ---- OpenGL -----------------------------------------------------------------------------

class OpenGLBackend : public OdGsRenderBackend {
 public:
  ~OpenGLBackend() override { release(); }
  bool resize(int w, int h) override {
    release();
    if (!m_target.create(w, h)) return false;
    PIXELFORMATDESCRIPTOR pfd;
    std::memset(&pfd, 0, sizeof(pfd));
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cStencilBits = 8;
    int format = ChoosePixelFormat(m_target.dc(), &pfd);
    if (format <= 0 || !SetPixelFormat(m_target.dc(), format, &pfd)) return false;
    m_rc = wglCreateContext(m_target.dc());
    if (!m_rc || !makeCurrent()) {
      release();
      return false;
    }
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Rows top to bottom as in GDI; integer positions at pixel centres.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.5 - 1.0 / 64, 0.5, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POLYGON_SMOOTH);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glLineWidth(1.0f);
    glPointSize(1.0f);
    return glGetError() == GL_NO_ERROR;
  }
  void clear(ODCOLORREF c) override {
    if (!makeCurrent()) return;
    glClearColor(ODGETRED(c) / 255.0f, ODGETGREEN(c) / 255.0f, ODGETBLUE(c) / 255.0f, 1.0f);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  void polyline(const std::vector<Pt>& pts, ODCOLORREF c, int width) override {
    if (pts.empty() || !makeCurrent()) return;
    Box box = bandOf(m_target.width(), m_target.height());
    color(c);
    if (pts.size() == 1 || (pts.size() == 2 && pts[0].x == pts[1].x && pts[0].y == pts[1].y)) {
      if (pts[0].x < box.x0 || pts[0].x > box.x1 || pts[0].y < box.y0 || pts[0].y > box.y1) return;
      POINT p{LONG(std::lround(pts[0].x)), LONG(std::lround(pts[0].y))};
      if (width <= 1) {
        space(kLines);
        glBegin(GL_POINTS);
        glVertex2i(p.x, p.y);
        glEnd();
      } else {
        disc(p, width / 2.0);
      }
      return;
    }
    std::vector<std::vector<POINT>> runs;
    clipPolyline(pts, box, runs);
    for (const auto& r : runs) {
      if (r.size() < 2) continue;
      if (width <= 1) {
        space(kLines);
        glBegin(GL_LINE_STRIP);
        for (const POINT& p : r) glVertex2i(p.x, p.y);
        glEnd();
        continue;
      }
      // A wide line: a band per segment, round at its ends and joins.
      double hw = width / 2.0;
      space(kAreas);
      glBegin(GL_TRIANGLES);
      for (size_t i = 0; i + 1 < r.size(); ++i) {
        double dx = r[i + 1].x - r[i].x, dy = r[i + 1].y - r[i].y, len = std::hypot(dx, dy);
        if (len <= 0) continue;
        double nx = -dy / len * hw, ny = dx / len * hw;
        double ax = r[i].x, ay = r[i].y, bx = r[i + 1].x, by = r[i + 1].y;
        glVertex2d(ax + nx, ay + ny);
        glVertex2d(bx + nx, by + ny);
        glVertex2d(bx - nx, by - ny);
        glVertex2d(ax + nx, ay + ny);
        glVertex2d(bx - nx, by - ny);
        glVertex2d(ax - nx, ay - ny);
      }
      glEnd();
      for (const POINT& p : r) disc(p, hw);
    }
  }
  void polygon(const std::vector<std::vector<Pt>>& rings, ODCOLORREF c) override {
    if (!makeCurrent()) return;
    Box box = bandOf(m_target.width(), m_target.height());
    std::vector<std::vector<POINT>> clipped;
    LONG x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    for (const auto& r : rings) {
      std::vector<POINT> ring = clipRing(r, box);
      if (ring.size() < 2) continue;
      for (const POINT& p : ring) {
        if (x1 < x0) x0 = x1 = p.x, y0 = y1 = p.y;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      clipped.push_back(std::move(ring));
    }
    if (clipped.empty()) return;
    // Even-odd: every ring as a fan inverts the stencil under it, so the
    // pixels covered an odd number of times are inside; then the colour
    // goes where the stencil is set, clearing it again.
    space(kAreas);
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(1);
    glStencilFunc(GL_ALWAYS, 0, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    for (const auto& r : clipped) {
      if (r.size() < 3) continue;
      glBegin(GL_TRIANGLE_FAN);
      for (const POINT& p : r) glVertex2i(p.x, p.y);
      glEnd();
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 0, 1);
    glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
    color(c);
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2i(x0 - 1, y0 - 1);
    glVertex2i(x1 + 1, y0 - 1);
    glVertex2i(x0 - 1, y1 + 1);
    glVertex2i(x1 + 1, y1 + 1);
    glEnd();
    glDisable(GL_STENCIL_TEST);
    // The outline in the same colour, as the GDI device draws it.
    space(kLines);
    for (const auto& r : clipped) {
      glBegin(GL_LINE_LOOP);
      for (const POINT& p : r) glVertex2i(p.x, p.y);
      glEnd();
    }
  }
  void image(const Pt& o, const Pt& across, const Pt& up, int w, int h, const std::vector<OdUInt32>& argb,
             bool transparent) override {
    if (w <= 0 || h <= 0 || argb.size() != size_t(w) * size_t(h) || !makeCurrent()) return;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (w > maxSize || h > maxSize) return;
    // A texture of the pixels (rows top to bottom: t runs down the image),
    // sampled at the nearest pixel over the parallelogram.
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, argb.data());
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    if (transparent) {
      glEnable(GL_ALPHA_TEST);
      glAlphaFunc(GL_GEQUAL, 0.5f);
    }
    space(kAreas);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 1);
    glVertex2d(o.x, o.y);
    glTexCoord2d(1, 1);
    glVertex2d(o.x + across.x, o.y + across.y);
    glTexCoord2d(1, 0);
    glVertex2d(o.x + across.x + up.x, o.y + across.y + up.y);
    glTexCoord2d(0, 0);
    glVertex2d(o.x + up.x, o.y + up.y);
    glEnd();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &tex);
  }
  void present() override {
    if (!makeCurrent()) return;
    glFinish();
    SwapBuffers(m_target.dc());
  }
  bool pixels(std::vector<OdUInt32>& out, int& w, int& h) const override {
    if (!m_rc) return false;
    return m_target.pixels(out, w, h);
  }
  const char* name() const override { return "opengl"; }

 private:
  bool makeCurrent() {
    if (!m_rc) return false;
    if (wglGetCurrentContext() == m_rc && wglGetCurrentDC() == m_target.dc()) return true;
    return wglMakeCurrent(m_target.dc(), m_rc) != FALSE;
  }
  // Where integer positions land. Lines: on pixel centres. Areas: a shade
  // above and left of them, so that an edge through pixel centres takes
  // in the pixels below and right of it as GDI's fills and wide pens do,
  // not those above and left.
  enum Space { kLines, kAreas };
  void space(Space s) {
    if (s == m_space) return;
    m_space = s;
    glLoadIdentity();
    double d = s == kLines ? 0.5 : 0.5 - 1.0 / 64;
    glTranslated(d, d, 0);
  }
  static void color(ODCOLORREF c) { glColor3ub(ODGETRED(c), ODGETGREEN(c), ODGETBLUE(c)); }
  void disc(const POINT& p, double r) {
    space(kAreas);
    int n = std::max(8, std::min(64, int(std::ceil(r * 4))));
    glBegin(GL_TRIANGLE_FAN);
    glVertex2d(p.x, p.y);
    for (int i = 0; i <= n; ++i) {
      double a = 2 * M_PI * i / n;
      glVertex2d(p.x + r * std::cos(a), p.y + r * std::sin(a));
    }
    glEnd();
  }
  void release() {
    if (m_rc) {
      if (wglGetCurrentContext() == m_rc) wglMakeCurrent(nullptr, nullptr);
      wglDeleteContext(m_rc);
      m_rc = nullptr;
    }
    m_space = kAreas;
    m_target.release();
  }
  DibTarget m_target;
  HGLRC m_rc = nullptr;
  Space m_space = kAreas;
};

}  // namespace

std::unique_ptr<OdGsRenderBackend> odgsCreateGdiBackend() { return std::unique_ptr<OdGsRenderBackend>(new GdiBackend); }
std::unique_ptr<OdGsRenderBackend> odgsCreateOpenGLBackend() {
  return std::unique_ptr<OdGsRenderBackend>(new OpenGLBackend);
}
