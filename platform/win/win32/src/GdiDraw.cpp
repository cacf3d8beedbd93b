// GDI drawing calls: lines, shapes, paths, region painting, pixels, blits,
// alpha blending, gradient fills and device-independent bits.
#include "GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace hxgdi;

namespace {

using Figures = std::vector<Figure>;

void buildFigures(cairo_t* cr, const Figures& figs, bool closeAll) {
  for (const Figure& f : figs) {
    if (f.xy.size() < 2) continue;
    cairo_move_to(cr, f.xy[0], f.xy[1]);
    for (size_t i = 2; i + 1 < f.xy.size(); i += 2) cairo_line_to(cr, f.xy[i], f.xy[i + 1]);
    if (f.closed || closeAll) cairo_close_path(cr);
  }
}

StyleRun startRun(const PenInfo& pen) {
  StyleRun r;
  r.dashes = pen.dashes.empty() ? nullptr : &pen.dashes;
  r.idx = 0;
  r.on = true;
  r.left = pen.dashes.empty() ? 0 : std::max(1, int(std::lround(pen.dashes[0])));
  return r;
}

void strokeFigures(Dc& d, Target& t, const Figures& figs) {
  PenInfo pen = penInfo(d);
  if (pen.null) return;
  if (pen.cosmetic) {
    bool opaque = d.st.bkMode == OPAQUE;
    Px bk = colorPx(d, d.st.bk);
    for (const Figure& f : figs) {
      StyleRun run = startRun(pen);
      size_t n = f.xy.size() / 2;
      auto pt = [&](size_t i, int& x, int& y) {
        x = int(std::lround(f.xy[2 * i]));
        y = int(std::lround(f.xy[2 * i + 1]));
      };
      for (size_t i = 0; i + 1 < n; ++i) {
        int x0, y0, x1, y1;
        pt(i, x0, y0);
        pt(i + 1, x1, y1);
        cosmeticLine(t, x0, y0, x1, y1, pen, run, opaque, bk);
      }
      if (f.closed && n > 1) {
        int x0, y0, x1, y1;
        pt(n - 1, x0, y0);
        pt(0, x1, y1);
        cosmeticLine(t, x0, y0, x1, y1, pen, run, opaque, bk);
      }
    }
    return;
  }
  strokeShape(t, [&](cairo_t* cr) { buildFigures(cr, figs, false); }, pen);
}

void fillFigures(Dc& d, Target& t, const Figures& figs, HBRUSH brush, int rule) {
  BrushSrc b = brushSrc(d, brush);
  if (b.type == BrushSrc::None) return;
  fillShape(t, [&](cairo_t* cr) { buildFigures(cr, figs, true); },
            rule == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD, b);
}

// Draws figures (device coordinates) with the pen and, when filling, the
// brush; inside a path bracket they are added to the path instead.
void drawFigures(Dc& d, Figures figs, bool fill, bool stroke) {
  if (d.path.state == 1) {
    for (Figure& f : figs) d.path.figs.push_back(std::move(f));
    return;
  }
  Target t(&d);
  if (!t.ok()) return;
  if (fill) fillFigures(d, t, figs, d.st.brush, d.st.polyFill);
  if (stroke) strokeFigures(d, t, figs);
}

Figure figureOf(const Dc& d, const POINT* pts, int n, bool closed) {
  Figure f;
  f.closed = closed;
  f.xy.reserve(size_t(n) * 2);
  for (int i = 0; i < n; ++i) {
    double x, y;
    toDevice(d, pts[i].x, pts[i].y, x, y);
    f.xy.push_back(x);
    f.xy.push_back(y);
  }
  return f;
}

RECT devRect(const Dc& d, RECT r) {
  POINT a = toDevicePt(d, r.left, r.top), b = toDevicePt(d, r.right, r.bottom);
  return RECT{a.x, a.y, b.x, b.y};
}

POINT devPt(const Dc& d, POINT p) { return toDevicePt(d, p.x, p.y); }

HxGdiOp opWithPts(const Dc& d, const char* name, const POINT* pts, int n) {
  HxGdiOp op = newOp(d, name);
  for (int i = 0; i < n; ++i) op.pts.push_back(devPt(d, pts[i]));
  return op;
}

// The box a bounding-rectangle shape is drawn in, in device pixels: the
// outline runs through the centres of the outermost pixels, so the right
// and bottom edges are one pixel in. An inside-frame pen shrinks it so that
// the wide outline stays within the rectangle.
struct Box {
  double l, t, r, b;
};
Box shapeBox(const Dc& d, int l, int t, int r, int b) {
  double x0, y0, x1, y1;
  toDevice(d, l, t, x0, y0);
  toDevice(d, r, b, x1, y1);
  Box bx{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) - 1, std::max(y0, y1) - 1};
  PenInfo pen = penInfo(d);
  if (!pen.null && pen.insideFrame && !pen.cosmetic) {
    double in = (pen.width - 1) / 2;
    bx.l += in;
    bx.t += in;
    bx.r -= in;
    bx.b -= in;
  }
  return bx;
}

void ellipsePoints(Figure& f, double cx, double cy, double rx, double ry, double a0, double sweep) {
  double rmax = std::max(std::fabs(rx), std::fabs(ry));
  int n = std::max(8, int(std::ceil(std::fabs(sweep) * std::max(1.0, rmax) / 2.0)));
  n = std::min(n, 4096);
  for (int i = 0; i <= n; ++i) {
    double a = a0 + sweep * i / n;
    f.xy.push_back(cx + rx * std::cos(a));
    f.xy.push_back(cy - ry * std::sin(a));
  }
}

Figure rectFigure(const Box& b) {
  Figure f;
  f.closed = true;
  f.xy = {b.l, b.t, b.r, b.t, b.r, b.b, b.l, b.b};
  return f;
}

Figure roundRectFigure(const Box& b, double w, double h) {
  double rx = std::min(std::fabs(w) / 2, (b.r - b.l) / 2), ry = std::min(std::fabs(h) / 2, (b.b - b.t) / 2);
  if (rx <= 0.5 || ry <= 0.5) return rectFigure(b);
  Figure f;
  f.closed = true;
  ellipsePoints(f, b.r - rx, b.t + ry, rx, ry, 0, M_PI / 2);
  ellipsePoints(f, b.l + rx, b.t + ry, rx, ry, M_PI / 2, M_PI / 2);
  ellipsePoints(f, b.l + rx, b.b - ry, rx, ry, M_PI, M_PI / 2);
  ellipsePoints(f, b.r - rx, b.b - ry, rx, ry, 3 * M_PI / 2, M_PI / 2);
  return f;
}

// The arc of an ellipse from the radial through (xs, ys) to the radial
// through (xe, ye), in the context's arc direction (counterclockwise as
// seen on the screen by default).
Figure arcFigure(const Dc& d, const Box& b, int xs, int ys, int xe, int ye) {
  double cx = (b.l + b.r) / 2, cy = (b.t + b.b) / 2, rx = (b.r - b.l) / 2, ry = (b.b - b.t) / 2;
  double sx, sy, ex, ey;
  toDevice(d, xs, ys, sx, sy);
  toDevice(d, xe, ye, ex, ey);
  double a0 = std::atan2(-(sy - cy) * (rx ? rx : 1), (sx - cx) * (ry ? ry : 1));
  double a1 = std::atan2(-(ey - cy) * (rx ? rx : 1), (ex - cx) * (ry ? ry : 1));
  double sweep;
  if (d.st.arcDir == AD_CLOCKWISE) {
    sweep = a1 - a0;
    while (sweep >= 0) sweep -= 2 * M_PI;
  } else {
    sweep = a1 - a0;
    while (sweep <= 0) sweep += 2 * M_PI;
  }
  Figure f;
  ellipsePoints(f, cx, cy, rx, ry, a0, sweep);
  return f;
}

// ---- raster operations --------------------------------------------------------------------

inline Px rop3(unsigned idx, Px p, Px s, Px d) {
  switch (idx) {
    case 0xCC: return s;
    case 0xF0: return p;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    case 0x55: return ~d & 0xFFFFFF;
    case 0x66: return s ^ d;
    case 0x88: return s & d;
    case 0xEE: return s | d;
    case 0x5A: return p ^ d;
    case 0xAA: return d;
  }
  Px r = 0;
  for (unsigned k = 0; k < 8; ++k) {
    if (!(idx & (1u << k))) continue;
    Px term = ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
    r |= term;
  }
  return r & 0xFFFFFF;
}
inline bool ropUsesSource(unsigned idx) { return ((idx >> 2) ^ idx) & 0x33; }
inline bool ropUsesPattern(unsigned idx) { return ((idx >> 4) ^ idx) & 0x0F; }

// A copy of a rectangle of a source surface (so that a blit within one
// surface reads what was there before it).
struct SrcCopy {
  int x = 0, y = 0, w = 0, h = 0;
  bool mono = false;
  std::vector<uint32_t> px;
  bool has(int sx, int sy) const { return sx >= x && sy >= y && sx < x + w && sy < y + h; }
  Px at(int sx, int sy) const { return px[size_t(sy - y) * size_t(w) + size_t(sx - x)]; }
};

SrcCopy copyRect(Surface& s, int x, int y, int w, int h) {
  SrcCopy c;
  int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(s.w, x + w), y1 = std::min(s.h, y + h);
  c.mono = s.mono;
  if (x1 <= x0 || y1 <= y0) return c;
  c.x = x0;
  c.y = y0;
  c.w = x1 - x0;
  c.h = y1 - y0;
  c.px.resize(size_t(c.w) * size_t(c.h));
  for (int r = 0; r < c.h; ++r) std::memcpy(&c.px[size_t(r) * size_t(c.w)], s.row(y0 + r) + x0, size_t(c.w) * 4);
  return c;
}

enum class BlitMode { Rop, Transparent, Alpha };

struct BlitArgs {
  BlitMode mode = BlitMode::Rop;
  DWORD rop = SRCCOPY;
  Surface* mask = nullptr;
  int maskX = 0, maskY = 0;
  COLORREF transparent = 0;
  BLENDFUNCTION blend{};
  // Source colours for conversions between mono and colour.
  Px srcBk = 0xFFFFFF;
};

// Copies (stretching when the sizes differ) a device rectangle of a source
// surface onto a device rectangle of the target.
bool blitPixels(Target& t, int dx, int dy, int dw, int dh, Surface* src, int sx, int sy, int sw, int sh,
                const BlitArgs& a) {
  if (!t.ok() || dw == 0 || dh == 0) return true;
  Dc& d = *t.d;
  unsigned fore = (a.rop >> 16) & 0xFF, back = (a.rop >> 24) & 0xFF;
  bool needSrc = a.mode != BlitMode::Rop || ropUsesSource(fore) || (a.mask && ropUsesSource(back));
  bool needPat = a.mode == BlitMode::Rop && (ropUsesPattern(fore) || (a.mask && ropUsesPattern(back)));
  if (needSrc && (!src || sw == 0 || sh == 0)) return false;
  bool flipX = (dw < 0) != (sw < 0), flipY = (dh < 0) != (sh < 0);
  int ax = std::min(dx, dx + dw), ay = std::min(dy, dy + dh), aw = std::abs(dw), ah = std::abs(dh);
  int bx = std::min(sx, sx + sw), by = std::min(sy, sy + sh), bw = std::abs(sw), bh = std::abs(sh);
  SrcCopy sc;
  if (needSrc) {
    if (src != t.s) src->begin();
    sc = copyRect(*src, bx, by, bw, bh);
  }
  BrushSrc pat;
  if (needPat) pat = brushSrc(d, d.st.brush);
  Px txt = colorPx(d, d.st.text), bk = colorPx(d, d.st.bk);
  Px transp = toPx(a.transparent & 0xFFFFFF);
  int x0 = std::max(ax, t.box.x), y0 = std::max(ay, t.box.y);
  int x1 = std::min(ax + aw, t.box.x + t.box.width), y1 = std::min(ay + ah, t.box.y + t.box.height);
  bool sameSize = aw == bw && ah == bh;
  for (int y = y0; y < y1; ++y) {
    int j = y - ay;
    int sj = sameSize ? j : int((int64_t(j) * 2 + 1) * bh / (int64_t(ah) * 2));
    if (flipY) sj = bh - 1 - sj;
    int syy = by + sj;
    uint32_t* row = t.s->row(y);
    for (int x = x0; x < x1; ++x) {
      if (t.rgn && !t.inside(x, y)) continue;
      int i = x - ax;
      int si = sameSize ? i : int((int64_t(i) * 2 + 1) * bw / (int64_t(aw) * 2));
      if (flipX) si = bw - 1 - si;
      int sxx = bx + si;
      Px S = 0;
      if (needSrc) {
        if (!sc.has(sxx, syy)) continue;
        Px raw = sc.at(sxx, syy);
        S = raw & 0xFFFFFF;
        if (a.mode == BlitMode::Alpha) {
          Px D = row[x];
          unsigned sca = a.blend.SourceConstantAlpha;
          unsigned sa = (a.blend.AlphaFormat & AC_SRC_ALPHA) ? (raw >> 24) & 0xFF : 255;
          unsigned fa = sa * sca / 255;  // coverage the source takes
          auto ch = [&](int sh) {
            unsigned s8 = (S >> sh) & 0xFF, d8 = (D >> sh) & 0xFF;
            unsigned sv = (a.blend.AlphaFormat & AC_SRC_ALPHA) ? s8 * sca / 255 : s8 * sca / 255;
            unsigned v = sv + d8 * (255 - fa) / 255;
            return std::min(255u, v);
          };
          unsigned da = (D >> 24) & 0xFF;
          unsigned outA = std::min(255u, fa + da * (255 - fa) / 255);
          row[x] = (Px(outA) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
          continue;
        }
        if (sc.mono && !t.mono) S = S ? bk : txt;
        else if (!sc.mono && t.mono) S = S == a.srcBk ? 0xFFFFFF : 0;
        if (a.mode == BlitMode::Transparent) {
          if (S == transp) continue;
          row[x] = S;
          continue;
        }
      }
      unsigned idx = fore;
      if (a.mask) {
        int mx = a.maskX + i, my = a.maskY + j;
        bool bit = mx >= 0 && my >= 0 && mx < a.mask->w && my < a.mask->h && (a.mask->row(my)[mx] & 0xFFFFFF);
        if (!bit) idx = back;
      }
      Px P = 0;
      if (needPat && !pat.at(x, y, P)) P = bk;
      Px D = row[x] & 0xFFFFFF;
      Px r = rop3(idx, P, S, D);
      row[x] = t.mono ? monoOf(r) : r;
    }
  }
  t.wrote = true;
  return true;
}

HxGdiOp blitOp(Dc& d, const char* name, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
               DWORD flags) {
  HxGdiOp op = newOp(d, name);
  op.rc = devRect(d, RECT{x, y, x + cx, y + cy});
  op.flags = flags;
  op.pts = {POINT{x1, y1}, POINT{x1 + cx1, y1 + cy1}};
  if (Dc* s = dcOf(src)) op.nested = s->ops;
  return op;
}

BOOL blitDc(const char* name, HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
            const BlitArgs& a, DWORD recordFlags) {
  Dc* d = dcOf(dst);
  if (!d) return FALSE;
  Dc* s = dcOf(src);
  addOp(*d, blitOp(*d, name, x, y, cx, cy, src, x1, y1, cx1, cy1, recordFlags));
  POINT p0 = toDevicePt(*d, x, y), p1 = toDevicePt(*d, x + cx, y + cy);
  std::shared_ptr<Surface> ss;
  POINT q0{0, 0}, q1{0, 0};
  BlitArgs args = a;
  if (s) {
    ss = surfaceOf(*s);
    q0 = toDevicePt(*s, x1, y1);
    q1 = toDevicePt(*s, x1 + cx1, y1 + cy1);
    args.srcBk = colorPx(*s, s->st.bk);
  }
  if (a.mode == BlitMode::Alpha) {
    if (!ss) return FALSE;
    int bx = std::min(q0.x, q1.x), by = std::min(q0.y, q1.y);
    if (bx < 0 || by < 0 || std::max(q0.x, q1.x) > ss->w || std::max(q0.y, q1.y) > ss->h) return FALSE;
    if (cx < 0 || cy < 0 || cx1 < 0 || cy1 < 0) return FALSE;
  }
  Target t(d);
  return blitPixels(t, p0.x, p0.y, p1.x - p0.x, p1.y - p0.y, ss.get(), q0.x, q0.y, q1.x - q0.x, q1.y - q0.y, args)
             ? TRUE
             : FALSE;
}

// A temporary surface over packed DIB rows (scan lines from `start`, as
// many as given), in the orientation of the header.
std::shared_ptr<Surface> dibSurface(const BITMAPINFO* bmi, UINT usage, const void* bits, UINT start, UINT lines) {
  auto s = Surface::makeDib(bmi, usage);
  if (!s || !bits) return nullptr;
  size_t stride = size_t(s->stride);
  UINT h = UINT(s->h);
  if (start >= h) return s;
  UINT n = std::min(lines, h - start);
  // Scan line k of a bottom-up DIB is stored row k from the bottom, which
  // is also where it sits in the stored bits.
  std::memcpy(s->bits + size_t(start) * stride, bits, size_t(n) * stride);
  s->begin();
  return s;
}

}  // namespace

// ---- lines -----------------------------------------------------------------------------------

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.cur;
  d->st.cur = {x, y};
  if (d->path.state == 1) {
    Figure f;
    double dx, dy;
    toDevice(*d, x, y, dx, dy);
    f.xy = {dx, dy};
    d->path.figs.push_back(std::move(f));
  }
  return TRUE;
}

static void pathLineTo(Dc& d, int x, int y) {
  double dx, dy;
  toDevice(d, x, y, dx, dy);
  if (d.path.figs.empty() || d.path.figs.back().closed) {
    Figure f;
    double cx, cy;
    toDevice(d, d.st.cur.x, d.st.cur.y, cx, cy);
    f.xy = {cx, cy};
    d.path.figs.push_back(std::move(f));
  }
  d.path.figs.back().xy.push_back(dx);
  d.path.figs.back().xy.push_back(dy);
}

BOOL LineTo(HDC dc, int x, int y) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (recording(*d)) {
    HxGdiOp op = newOp(*d, "LineTo");
    op.pts = {devPt(*d, d->st.cur), devPt(*d, POINT{x, y})};
    op.color = op.pen;
    op.flags = UINT(d->st.rop2);
    addOp(*d, std::move(op));
  }
  if (d->path.state == 1) {
    pathLineTo(*d, x, y);
    d->st.cur = {x, y};
    return TRUE;
  }
  PenInfo pen = penInfo(*d);
  if (!pen.null) {
    Target t(d);
    if (pen.cosmetic) {
      POINT a = devPt(*d, d->st.cur), b = devPt(*d, POINT{x, y});
      StyleRun run = startRun(pen);
      cosmeticLine(t, a.x, a.y, b.x, b.y, pen, run, d->st.bkMode == OPAQUE, colorPx(*d, d->st.bk));
    } else {
      POINT pts[2] = {d->st.cur, {x, y}};
      strokeFigures(*d, t, Figures{figureOf(*d, pts, 2, false)});
    }
  }
  d->st.cur = {x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* pts, int count) {
  Dc* d = dcOf(dc);
  if (!d || !pts || count < 2) return FALSE;
  addOp(*d, opWithPts(*d, "Polyline", pts, count));
  drawFigures(*d, Figures{figureOf(*d, pts, count, false)}, false, true);
  return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* pts, DWORD count) {
  Dc* d = dcOf(dc);
  if (!d || !pts || !count) return FALSE;
  std::vector<POINT> all{d->st.cur};
  all.insert(all.end(), pts, pts + count);
  addOp(*d, opWithPts(*d, "PolylineTo", all.data(), int(all.size())));
  if (d->path.state == 1) {
    for (DWORD i = 0; i < count; ++i) pathLineTo(*d, pts[i].x, pts[i].y), d->st.cur = pts[i];
    return TRUE;
  }
  drawFigures(*d, Figures{figureOf(*d, all.data(), int(all.size()), false)}, false, true);
  d->st.cur = pts[count - 1];
  return TRUE;
}

BOOL PolyPolyline(HDC dc, const POINT* pts, const DWORD* counts, DWORD polylines) {
  Dc* d = dcOf(dc);
  if (!d || !pts || !counts || !polylines) return FALSE;
  Figures figs;
  const POINT* p = pts;
  size_t total = 0;
  for (DWORD i = 0; i < polylines; ++i) {
    if (counts[i] < 2) return FALSE;
    figs.push_back(figureOf(*d, p, int(counts[i]), false));
    p += counts[i];
    total += counts[i];
  }
  addOp(*d, opWithPts(*d, "PolyPolyline", pts, int(total)));
  drawFigures(*d, std::move(figs), false, true);
  return TRUE;
}

static std::vector<POINT> bezierPoints(POINT p0, const POINT* pts, DWORD count) {
  std::vector<POINT> out;
  POINT a = p0;
  for (DWORD i = 0; i + 2 < count + 0 && i + 2 < count; i += 3) {
    POINT b = pts[i], c = pts[i + 1], e = pts[i + 2];
    double len = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) + std::hypot(e.x - c.x, e.y - c.y);
    int n = std::clamp(int(len / 4), 4, 256);
    for (int k = 1; k <= n; ++k) {
      double t = double(k) / n, u = 1 - t;
      double x = u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * e.x;
      double y = u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * e.y;
      out.push_back(POINT{LONG(std::lround(x)), LONG(std::lround(y))});
    }
    a = e;
  }
  return out;
}

BOOL PolyBezier(HDC dc, const POINT* pts, DWORD count) {
  Dc* d = dcOf(dc);
  if (!d || !pts || count < 4 || (count - 1) % 3) return FALSE;
  std::vector<POINT> all{pts[0]};
  auto rest = bezierPoints(pts[0], pts + 1, count - 1);
  all.insert(all.end(), rest.begin(), rest.end());
  addOp(*d, opWithPts(*d, "PolyBezier", pts, int(count)));
  drawFigures(*d, Figures{figureOf(*d, all.data(), int(all.size()), false)}, false, true);
  return TRUE;
}

BOOL PolyBezierTo(HDC dc, const POINT* pts, DWORD count) {
  Dc* d = dcOf(dc);
  if (!d || !pts || count < 3 || count % 3) return FALSE;
  std::vector<POINT> all{d->st.cur};
  auto rest = bezierPoints(d->st.cur, pts, count);
  all.insert(all.end(), rest.begin(), rest.end());
  addOp(*d, opWithPts(*d, "PolyBezierTo", pts, int(count)));
  if (d->path.state == 1) {
    for (const POINT& p : rest) pathLineTo(*d, p.x, p.y), d->st.cur = p;
  } else {
    drawFigures(*d, Figures{figureOf(*d, all.data(), int(all.size()), false)}, false, true);
  }
  d->st.cur = pts[count - 1];
  return TRUE;
}

// ---- filled shapes ------------------------------------------------------------------------------

BOOL Polygon(HDC dc, const POINT* pts, int count) {
  Dc* d = dcOf(dc);
  if (!d || !pts || count < 2) return FALSE;
  addOp(*d, opWithPts(*d, "Polygon", pts, count));
  drawFigures(*d, Figures{figureOf(*d, pts, count, true)}, true, true);
  return TRUE;
}

BOOL PolyPolygon(HDC dc, const POINT* pts, const INT* counts, int polygons) {
  Dc* d = dcOf(dc);
  if (!d || !pts || !counts || polygons <= 0) return FALSE;
  Figures figs;
  const POINT* p = pts;
  int total = 0;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    figs.push_back(figureOf(*d, p, counts[i], true));
    p += counts[i];
    total += counts[i];
  }
  HxGdiOp op = opWithPts(*d, "PolyPolygon", pts, total);
  op.flags = UINT(polygons);
  addOp(*d, std::move(op));
  drawFigures(*d, std::move(figs), true, true);
  return TRUE;
}

static BOOL boxShape(HDC dc, const char* name, RECT r, int cw, int ch, Figure (*make)(const Box&, double, double)) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = newOp(*d, name);
  op.rc = devRect(*d, r);
  if (cw || ch) op.pts = {POINT{cw, ch}};
  addOp(*d, std::move(op));
  Box b = shapeBox(*d, r.left, r.top, r.right, r.bottom);
  if (b.r < b.l || b.b < b.t) return TRUE;
  drawFigures(*d, Figures{make(b, cw * std::fabs(scaleX(*d)), ch * std::fabs(scaleY(*d)))}, true, true);
  return TRUE;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b) {
  return boxShape(dc, "Rectangle", RECT{l, t, r, b}, 0, 0, [](const Box& bx, double, double) { return rectFigure(bx); });
}

BOOL RoundRect(HDC dc, int l, int t, int r, int b, int w, int h) {
  return boxShape(dc, "RoundRect", RECT{l, t, r, b}, w, h,
                  [](const Box& bx, double cw, double ch) { return roundRectFigure(bx, cw, ch); });
}

BOOL Ellipse(HDC dc, int l, int t, int r, int b) {
  return boxShape(dc, "Ellipse", RECT{l, t, r, b}, 0, 0, [](const Box& bx, double, double) {
    Figure f;
    f.closed = true;
    ellipsePoints(f, (bx.l + bx.r) / 2, (bx.t + bx.b) / 2, (bx.r - bx.l) / 2, (bx.b - bx.t) / 2, 0, 2 * M_PI);
    f.xy.resize(f.xy.size() - 2);
    return f;
  });
}

static BOOL arcShape(HDC dc, const char* name, int l, int t, int r, int b, int xs, int ys, int xe, int ye, int kind) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = newOp(*d, name);
  op.rc = devRect(*d, RECT{l, t, r, b});
  op.pts = {devPt(*d, POINT{xs, ys}), devPt(*d, POINT{xe, ye})};
  addOp(*d, std::move(op));
  Box bx = shapeBox(*d, l, t, r, b);
  Figure f = arcFigure(*d, bx, xs, ys, xe, ye);
  if (kind == 3) {  // ArcTo: a line from the current position to the arc's start
    double cx, cy;
    toDevice(*d, d->st.cur.x, d->st.cur.y, cx, cy);
    f.xy.insert(f.xy.begin(), {cx, cy});
    size_t n = f.xy.size();
    double lx, ly;
    lx = f.xy[n - 2];
    ly = f.xy[n - 1];
    double sx = 1 / (scaleX(*d) ? scaleX(*d) : 1), sy = 1 / (scaleY(*d) ? scaleY(*d) : 1);
    d->st.cur = POINT{LONG(std::lround((lx - d->st.vpOrg.x) * sx + d->st.winOrg.x)),
                      LONG(std::lround((ly - d->st.vpOrg.y) * sy + d->st.winOrg.y))};
  }
  if (kind == 1) {  // Pie: through the centre
    f.xy.push_back((bx.l + bx.r) / 2);
    f.xy.push_back((bx.t + bx.b) / 2);
  }
  f.closed = kind == 1 || kind == 2;
  drawFigures(*d, Figures{std::move(f)}, kind == 1 || kind == 2, true);
  return TRUE;
}

BOOL Arc(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcShape(dc, "Arc", l, t, r, b, xs, ys, xe, ye, 0);
}
BOOL ArcTo(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcShape(dc, "ArcTo", l, t, r, b, xs, ys, xe, ye, 3);
}
BOOL Pie(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcShape(dc, "Pie", l, t, r, b, xs, ys, xe, ye, 1);
}
BOOL Chord(HDC dc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
  return arcShape(dc, "Chord", l, t, r, b, xs, ys, xe, ye, 2);
}

// ---- regions painted ----------------------------------------------------------------------------------

// A region (logical coordinates) in device coordinates.
static Region deviceRegion(const Dc& d, const Region& r) {
  Region out = r;
  if (d.st.mapMode == MM_TEXT) {
    cairo_region_translate(out.r, d.st.vpOrg.x - d.st.winOrg.x, d.st.vpOrg.y - d.st.winOrg.y);
    return out;
  }
  std::vector<cairo_rectangle_int_t> rects;
  int n = cairo_region_num_rectangles(r.r);
  for (int i = 0; i < n; ++i) {
    cairo_rectangle_int_t c;
    cairo_region_get_rectangle(r.r, i, &c);
    POINT a = toDevicePt(d, c.x, c.y), b = toDevicePt(d, c.x + c.width, c.y + c.height);
    rects.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  return Region(cairo_region_create_rectangles(rects.data(), int(rects.size())));
}

static void fillRegion(Dc& d, const Region& devRgn, HBRUSH brush) {
  Target t(&d);
  if (!t.ok()) return;
  BrushSrc b = brushSrc(d, brush);
  fillShape(t,
            [&](cairo_t* cr) {
              int n = cairo_region_num_rectangles(devRgn.r);
              for (int i = 0; i < n; ++i) {
                cairo_rectangle_int_t c;
                cairo_region_get_rectangle(devRgn.r, i, &c);
                cairo_rectangle(cr, c.x, c.y, c.width, c.height);
              }
            },
            CAIRO_FILL_RULE_WINDING, b);
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  Dc* d = dcOf(dc);
  Obj* o = objOf(rgn, Kind::Region);
  if (!d || !o) return FALSE;
  HxGdiOp op = newOp(*d, "FillRgn");
  cairo_rectangle_int_t e;
  cairo_region_get_extents(o->rgn.r, &e);
  op.rc = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
  Obj* bo = objOf(brush, Kind::Brush);
  op.color = bo ? (bo->lb.lbStyle == BS_NULL ? CLR_NONE : bo->lb.lbColor) : 0;
  addOp(*d, std::move(op));
  fillRegion(*d, deviceRegion(*d, o->rgn), brush);
  return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN rgn) {
  Dc* d = dcOf(dc);
  return d ? FillRgn(dc, rgn, d->st.brush) : FALSE;
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int w, int h) {
  Dc* d = dcOf(dc);
  Obj* o = objOf(rgn, Kind::Region);
  if (!d || !o) return FALSE;
  HxGdiOp op = newOp(*d, "FrameRgn");
  cairo_rectangle_int_t e;
  cairo_region_get_extents(o->rgn.r, &e);
  op.rc = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
  Obj* bo = objOf(brush, Kind::Brush);
  op.color = bo ? bo->lb.lbColor : 0;
  addOp(*d, std::move(op));
  // The frame is what the region loses when it is shrunk by w and h.
  Region inner = o->rgn;
  int sh[4][2] = {{w, 0}, {-w, 0}, {0, h}, {0, -h}};
  for (auto& s : sh) {
    Region moved = o->rgn;
    cairo_region_translate(moved.r, s[0], s[1]);
    cairo_region_intersect(inner.r, moved.r);
  }
  Region frame = o->rgn;
  cairo_region_subtract(frame.r, inner.r);
  fillRegion(*d, deviceRegion(*d, frame), brush);
  return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN rgn) {
  Dc* d = dcOf(dc);
  Obj* o = objOf(rgn, Kind::Region);
  if (!d || !o) return FALSE;
  Region dr = deviceRegion(*d, o->rgn);
  Target t(d);
  if (!t.ok()) return TRUE;
  int n = cairo_region_num_rectangles(dr.r);
  for (int i = 0; i < n; ++i) {
    cairo_rectangle_int_t c;
    cairo_region_get_rectangle(dr.r, i, &c);
    for (int y = std::max(c.y, t.box.y); y < std::min(c.y + c.height, t.box.y + t.box.height); ++y)
      for (int x = std::max(c.x, t.box.x); x < std::min(c.x + c.width, t.box.x + t.box.width); ++x)
        if (t.inside(x, y)) t.s->row(y)[x] = ~t.s->row(y)[x] & 0xFFFFFF;
  }
  return TRUE;
}

// ---- pixels ------------------------------------------------------------------------------------------------

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  Dc* d = dcOf(dc);
  if (!d) return CLR_INVALID;
  if (recording(*d)) {
    HxGdiOp op = newOp(*d, "SetPixel");
    op.rc = devRect(*d, RECT{x, y, x + 1, y + 1});
    op.color = color;
    addOp(*d, std::move(op));
  }
  POINT p = toDevicePt(*d, x, y);
  Target t(d);
  if (!t.ok() || !t.inside(p.x, p.y)) return CLR_INVALID;
  Px c = colorPx(*d, color);
  if (t.mono) c = monoOf(c);
  t.s->row(p.y)[p.x] = c;
  t.wrote = true;
  return toRef(c);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC dc, int x, int y) {
  Dc* d = dcOf(dc);
  if (!d) return CLR_INVALID;
  POINT p = toDevicePt(*d, x, y);
  Target t(d);
  if (!t.ok() || !t.inside(p.x, p.y)) return CLR_INVALID;
  return toRef(t.s->row(p.y)[p.x]);
}

// ---- blits ----------------------------------------------------------------------------------------------------

BOOL PatBlt(HDC dc, int x, int y, int cx, int cy, DWORD rop) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = newOp(*d, "PatBlt");
  op.rc = devRect(*d, RECT{x, y, x + cx, y + cy});
  op.flags = rop;
  addOp(*d, std::move(op));
  unsigned idx = (rop >> 16) & 0xFF;
  if (ropUsesSource(idx)) return FALSE;
  POINT a = toDevicePt(*d, x, y), b = toDevicePt(*d, x + cx, y + cy);
  Target t(d);
  BlitArgs args;
  args.rop = rop;
  // The fast case: a solid brush copied into a rectangle.
  BrushSrc br = brushSrc(*d, d->st.brush);
  if (idx == 0xF0 && br.type == BrushSrc::Solid && !t.rgn && !t.mono && t.ok()) {
    int x0 = std::max(std::min(a.x, b.x), t.box.x), x1 = std::min(std::max(a.x, b.x), t.box.x + t.box.width);
    int y0 = std::max(std::min(a.y, b.y), t.box.y), y1 = std::min(std::max(a.y, b.y), t.box.y + t.box.height);
    for (int yy = y0; yy < y1; ++yy) std::fill(t.s->row(yy) + x0, t.s->row(yy) + std::max(x0, x1), br.color);
    t.wrote = true;
    return TRUE;
  }
  return blitPixels(t, a.x, a.y, b.x - a.x, b.y - a.y, nullptr, 0, 0, 0, 0, args) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD rop) {
  BlitArgs a;
  a.rop = rop;
  return blitDc("BitBlt", dst, x, y, cx, cy, src, x1, y1, cx, cy, a, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, DWORD rop) {
  BlitArgs a;
  a.rop = rop;
  return blitDc("StretchBlt", dst, x, y, cx, cy, src, x1, y1, cx1, cy1, a, rop);
}

BOOL MaskBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, HBITMAP mask, int xMask, int yMask,
             DWORD rop) {
  BlitArgs a;
  a.rop = rop;
  Obj* m = objOf(mask, Kind::Bitmap);
  if (mask && (!m || !m->surf || !m->surf->mono)) return FALSE;
  if (m) {
    a.mask = m->surf.get();
    a.maskX = xMask;
    a.maskY = yMask;
  } else {
    a.rop = rop & 0x00FFFFFF;
  }
  return blitDc("MaskBlt", dst, x, y, cx, cy, src, x1, y1, cx, cy, a, rop);
}

BOOL TransparentBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, UINT transparent) {
  BlitArgs a;
  a.mode = BlitMode::Transparent;
  a.transparent = transparent;
  return blitDc("TransparentBlt", dst, x, y, cx, cy, src, x1, y1, cx1, cy1, a, transparent);
}

BOOL AlphaBlend(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, BLENDFUNCTION fn) {
  if (fn.BlendOp != AC_SRC_OVER) return FALSE;
  BlitArgs a;
  a.mode = BlitMode::Alpha;
  a.blend = fn;
  return blitDc("AlphaBlend", dst, x, y, cx, cy, src, x1, y1, cx1, cy1, a, 0);
}

BOOL GradientFill(HDC dc, TRIVERTEX* v, ULONG n, PVOID mesh, ULONG nMesh, ULONG mode) {
  Dc* d = dcOf(dc);
  if (!d || !v || n < 2 || !mesh) return FALSE;
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V && mode != GRADIENT_FILL_TRIANGLE) return FALSE;
  HxGdiOp op = newOp(*d, "GradientFill");
  op.rc = devRect(*d, RECT{v[0].x, v[0].y, v[1].x, v[1].y});
  op.color = RGB(v[0].Red >> 8, v[0].Green >> 8, v[0].Blue >> 8);
  op.flags = mode;
  addOp(*d, std::move(op));
  Target t(d);
  if (!t.ok()) return TRUE;
  std::vector<double> X(n), Y(n);
  for (ULONG i = 0; i < n; ++i) toDevice(*d, v[i].x, v[i].y, X[i], Y[i]);
  auto colorAt = [&](ULONG i, int shift) -> double {
    USHORT c = shift == 16 ? v[i].Red : (shift == 8 ? v[i].Green : v[i].Blue);
    return c / 256.0;
  };
  auto put = [&](int x, int y, double r, double g, double b) {
    if (!t.inside(x, y)) return;
    Px c = (Px(std::clamp(int(r), 0, 255)) << 16) | (Px(std::clamp(int(g), 0, 255)) << 8) | Px(std::clamp(int(b), 0, 255));
    t.put(x, y, c);
  };
  if (mode == GRADIENT_FILL_TRIANGLE) {
    const GRADIENT_TRIANGLE* tri = static_cast<const GRADIENT_TRIANGLE*>(mesh);
    for (ULONG k = 0; k < nMesh; ++k) {
      ULONG a = tri[k].Vertex1, b = tri[k].Vertex2, c = tri[k].Vertex3;
      if (a >= n || b >= n || c >= n) return FALSE;
      double area = (X[b] - X[a]) * (Y[c] - Y[a]) - (X[c] - X[a]) * (Y[b] - Y[a]);
      if (std::fabs(area) < 1e-12) continue;
      int x0 = int(std::floor(std::min({X[a], X[b], X[c]}))), x1 = int(std::ceil(std::max({X[a], X[b], X[c]})));
      int y0 = int(std::floor(std::min({Y[a], Y[b], Y[c]}))), y1 = int(std::ceil(std::max({Y[a], Y[b], Y[c]})));
      x0 = std::max(x0, t.box.x);
      y0 = std::max(y0, t.box.y);
      x1 = std::min(x1, t.box.x + t.box.width - 1);
      y1 = std::min(y1, t.box.y + t.box.height - 1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          double wa = ((X[b] - x) * (Y[c] - y) - (X[c] - x) * (Y[b] - y)) / area;
          double wb = ((X[c] - x) * (Y[a] - y) - (X[a] - x) * (Y[c] - y)) / area;
          double wc = 1 - wa - wb;
          if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9) continue;
          put(x, y, wa * colorAt(a, 16) + wb * colorAt(b, 16) + wc * colorAt(c, 16),
              wa * colorAt(a, 8) + wb * colorAt(b, 8) + wc * colorAt(c, 8),
              wa * colorAt(a, 0) + wb * colorAt(b, 0) + wc * colorAt(c, 0));
        }
    }
  } else {
    const GRADIENT_RECT* rects = static_cast<const GRADIENT_RECT*>(mesh);
    for (ULONG k = 0; k < nMesh; ++k) {
      ULONG a = rects[k].UpperLeft, b = rects[k].LowerRight;
      if (a >= n || b >= n) return FALSE;
      int x0 = int(std::lround(std::min(X[a], X[b]))), x1 = int(std::lround(std::max(X[a], X[b])));
      int y0 = int(std::lround(std::min(Y[a], Y[b]))), y1 = int(std::lround(std::max(Y[a], Y[b])));
      bool horiz = mode == GRADIENT_FILL_RECT_H;
      // Colours run from the vertex on the near side to the one on the far side.
      ULONG first = horiz ? (X[a] <= X[b] ? a : b) : (Y[a] <= Y[b] ? a : b);
      ULONG last = first == a ? b : a;
      int span = horiz ? x1 - x0 : y1 - y0;
      for (int y = std::max(y0, t.box.y); y < std::min(y1, t.box.y + t.box.height); ++y)
        for (int x = std::max(x0, t.box.x); x < std::min(x1, t.box.x + t.box.width); ++x) {
          double f = span > 0 ? double(horiz ? x - x0 : y - y0) / span : 0;
          put(x, y, colorAt(first, 16) + (colorAt(last, 16) - colorAt(first, 16)) * f,
              colorAt(first, 8) + (colorAt(last, 8) - colorAt(first, 8)) * f,
              colorAt(first, 0) + (colorAt(last, 0) - colorAt(first, 0)) * f);
        }
    }
  }
  t.wrote = true;
  return TRUE;
}

BOOL GdiFlush() { return TRUE; }

// ---- device-independent bits -----------------------------------------------------------------------------

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD cx, DWORD cy, int xSrc, int ySrc, UINT startScan, UINT scanLines,
                      const void* bits, const BITMAPINFO* bmi, UINT usage) {
  Dc* d = dcOf(dc);
  if (!d || !bmi || !bits) return 0;
  auto s = dibSurface(bmi, usage, bits, startScan, scanLines);
  if (!s) return 0;
  HxGdiOp op = newOp(*d, "SetDIBitsToDevice");
  op.rc = devRect(*d, RECT{x, y, x + LONG(cx), y + LONG(cy)});
  addOp(*d, std::move(op));
  // The source corner is the lower-left one for a bottom-up DIB.
  int sy = s->bottomUp ? s->h - ySrc - int(cy) : ySrc;
  POINT p = toDevicePt(*d, x, y);
  Target t(d);
  BlitArgs a;
  blitPixels(t, p.x, p.y, int(cx), int(cy), s.get(), xSrc, sy, int(cx), int(cy), a);
  return int(std::min<UINT>(scanLines, UINT(s->h)));
}

int StretchDIBits(HDC dc, int x, int y, int cx, int cy, int xSrc, int ySrc, int cxSrc, int cySrc, const void* bits,
                  const BITMAPINFO* bmi, UINT usage, DWORD rop) {
  Dc* d = dcOf(dc);
  if (!d || !bmi || !bits) return 0;
  auto s = dibSurface(bmi, usage, bits, 0, UINT(std::abs(int(bmi->bmiHeader.biHeight))));
  if (!s) return 0;
  HxGdiOp op = newOp(*d, "StretchDIBits");
  op.rc = devRect(*d, RECT{x, y, x + cx, y + cy});
  op.flags = rop;
  addOp(*d, std::move(op));
  int sy = s->bottomUp ? s->h - ySrc - cySrc : ySrc;
  POINT a = toDevicePt(*d, x, y), b = toDevicePt(*d, x + cx, y + cy);
  Target t(d);
  BlitArgs args;
  args.rop = rop;
  if (s->bottomUp) {
    // A bottom-up source is read from its lower edge: flip both sizes' sense.
    blitPixels(t, a.x, a.y, b.x - a.x, b.y - a.y, s.get(), xSrc, sy, cxSrc, cySrc, args);
  } else {
    blitPixels(t, a.x, a.y, b.x - a.x, b.y - a.y, s.get(), xSrc, sy, cxSrc, cySrc, args);
  }
  return s->h;
}

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* bmi, UINT) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  if (!o || !o->surf || !bmi) return 0;
  Surface& s = *o->surf;
  BITMAPINFOHEADER& h = bmi->bmiHeader;
  if (!bits) {
    if (h.biBitCount == 0) {
      h.biWidth = s.w;
      h.biHeight = s.h;
      h.biPlanes = 1;
      h.biBitCount = WORD(s.dib ? s.bpp : (s.mono ? 1 : 32));
      h.biCompression = BI_RGB;
      h.biSizeImage = DWORD(((s.w * h.biBitCount + 31) / 32) * 4 * s.h);
    } else {
      h.biSizeImage = DWORD(((std::abs(int(h.biWidth)) * h.biBitCount + 31) / 32) * 4 * std::abs(int(h.biHeight)));
    }
    return s.h;
  }
  int bpp = h.biBitCount;
  if (bpp != 32 && bpp != 24 && bpp != 1) return 0;
  if (h.biWidth != s.w) return 0;
  bool bottomUp = h.biHeight > 0;
  int outH = std::abs(int(h.biHeight));
  size_t stride = size_t(((s.w * bpp + 31) / 32) * 4);
  s.begin();
  int copied = 0;
  for (UINT k = 0; k < lines; ++k) {
    UINT scan = start + k;  // scan lines count from the bottom for a bottom-up DIB
    if (int(scan) >= std::min(outH, s.h)) break;
    int srcY = bottomUp ? s.h - 1 - int(scan) : int(scan);
    uint8_t* out = static_cast<uint8_t*>(bits) + size_t(k) * stride;
    const uint32_t* in = s.row(srcY);
    if (bpp == 1) std::memset(out, 0, stride);
    for (int x = 0; x < s.w; ++x) {
      Px p = in[x];
      if (bpp == 32) std::memcpy(out + 4 * x, &p, 4);
      else if (bpp == 24) out[3 * x] = uint8_t(p), out[3 * x + 1] = uint8_t(p >> 8), out[3 * x + 2] = uint8_t(p >> 16);
      else if (p & 0xFFFFFF) out[x / 8] |= uint8_t(0x80 >> (x & 7));
    }
    ++copied;
  }
  if (bpp == 1) {
    bmi->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
    (&bmi->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
  }
  return copied;
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* bmi, UINT usage) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  if (!o || !o->surf || !bmi || !bits) return 0;
  auto src = dibSurface(bmi, usage, bits, start, lines);
  if (!src) return 0;
  Surface& s = *o->surf;
  s.begin();
  int w = std::min(s.w, src->w), h = std::min(s.h, src->h);
  for (int y = 0; y < h; ++y) {
    // Rows are matched from the bottom for a bottom-up source.
    int sy = src->bottomUp ? src->h - 1 - (h - 1 - y) : y;
    int dy = src->bottomUp ? s.h - h + y : y;
    for (int x = 0; x < w; ++x) s.row(dy)[x] = s.mono ? monoOf(src->row(sy)[x]) : src->row(sy)[x];
  }
  s.end();
  return int(std::min<UINT>(lines, UINT(src->h)));
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* bmi,
                       UINT usage) {
  if (!header) return nullptr;
  HBITMAP b = CreateCompatibleBitmap(dc, header->biWidth, std::abs(int(header->biHeight)));
  if (b && (init & CBM_INIT) && bits && bmi) SetDIBits(dc, b, 0, UINT(std::abs(int(header->biHeight))), bits, bmi, usage);
  return b;
}

// ---- paths --------------------------------------------------------------------------------------------------

BOOL BeginPath(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  d->path.clear();
  d->path.state = 1;
  return TRUE;
}

BOOL EndPath(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d || d->path.state != 1) return FALSE;
  d->path.state = 2;
  return TRUE;
}

BOOL AbortPath(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  d->path.clear();
  return TRUE;
}

BOOL CloseFigure(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d || d->path.state != 1 || d->path.figs.empty()) return FALSE;
  d->path.figs.back().closed = true;
  return TRUE;
}

BOOL FlattenPath(HDC dc) {
  Dc* d = dcOf(dc);
  return d && d->path.state == 2 ? TRUE : FALSE;
}

static BOOL usePath(HDC dc, const char* name, bool fill, bool stroke) {
  Dc* d = dcOf(dc);
  if (!d || d->path.state != 2) return FALSE;
  Figures figs = std::move(d->path.figs);
  d->path.clear();
  HxGdiOp op = newOp(*d, name);
  op.flags = UINT(figs.size());
  addOp(*d, std::move(op));
  Target t(d);
  if (!t.ok()) return TRUE;
  if (fill) fillFigures(*d, t, figs, d->st.brush, d->st.polyFill);
  if (stroke) strokeFigures(*d, t, figs);
  return TRUE;
}

BOOL FillPath(HDC dc) { return usePath(dc, "FillPath", true, false); }
BOOL StrokePath(HDC dc) { return usePath(dc, "StrokePath", false, true); }
BOOL StrokeAndFillPath(HDC dc) { return usePath(dc, "StrokeAndFillPath", true, true); }

static Region pathRegion(Dc& d) {
  Figures figs = std::move(d.path.figs);
  d.path.clear();
  return regionFromPath([&](cairo_t* cr) { buildFigures(cr, figs, true); },
                        d.st.polyFill == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
}

BOOL SelectClipPath(HDC dc, int mode) {
  Dc* d = dcOf(dc);
  if (!d || d->path.state != 2) return FALSE;
  // The region is in device units, as clip regions are.
  auto o = std::make_unique<Obj>(Kind::Region);
  o->rgn = pathRegion(*d);
  HRGN h = reinterpret_cast<HRGN>(addObj(std::move(o)));
  int res = ExtSelectClipRgn(dc, h, mode);
  DeleteObject(h);
  return res != ERROR ? TRUE : FALSE;
}

HRGN PathToRegion(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d || d->path.state != 2) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Region);
  o->rgn = pathRegion(*d);
  return reinterpret_cast<HRGN>(addObj(std::move(o)));
}

int GetPath(HDC dc, LPPOINT pts, BYTE* types, int count) {
  Dc* d = dcOf(dc);
  if (!d || d->path.state != 2) return -1;
  int total = 0;
  for (const Figure& f : d->path.figs) total += int(f.xy.size() / 2);
  if (count == 0) return total;
  if (count < total || !pts || !types) return -1;
  int k = 0;
  double sx = scaleX(*d), sy = scaleY(*d);
  for (const Figure& f : d->path.figs) {
    size_t n = f.xy.size() / 2;
    for (size_t i = 0; i < n; ++i, ++k) {
      pts[k] = POINT{LONG(std::lround((f.xy[2 * i] - d->st.vpOrg.x) / (sx ? sx : 1) + d->st.winOrg.x)),
                     LONG(std::lround((f.xy[2 * i + 1] - d->st.vpOrg.y) / (sy ? sy : 1) + d->st.winOrg.y))};
      types[k] = i == 0 ? PT_MOVETO : PT_LINETO;
      if (f.closed && i + 1 == n) types[k] |= PT_CLOSEFIGURE;
    }
  }
  return total;
}
