// Pixel surfaces and the pixel-level drawing the GDI calls share: aliased
// thin lines with the end-point rule, shapes filled and stroked through
// Cairo, mixing modes, clipping, brushes.
#include "GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace hxgdi {

// ---- surfaces -------------------------------------------------------------------

Surface::~Surface() {
  if (cs) cairo_surface_destroy(cs);
}

std::shared_ptr<Surface> Surface::makeDevice(int w, int h, bool mono) {
  if (w <= 0 || h <= 0 || int64_t(w) * h > (int64_t(1) << 28)) return nullptr;
  auto s = std::make_shared<Surface>();
  s->w = w;
  s->h = h;
  s->bpp = 32;
  s->mono = mono;
  s->stride = w * 4;
  s->own.assign(size_t(s->stride) * size_t(h), 0);
  s->bits = s->own.data();
  s->base32 = s->bits;
  s->stride32 = s->stride;
  return s;
}

std::shared_ptr<Surface> Surface::makeDib(const BITMAPINFO* bmi, UINT) {
  if (!bmi) return nullptr;
  const BITMAPINFOHEADER& h = bmi->bmiHeader;
  if (h.biHeight == INT32_MIN) return nullptr;
  int w = h.biWidth, ht = std::abs(int(h.biHeight));
  int bpp = h.biBitCount;
  if (w <= 0 || ht <= 0 || int64_t(w) * ht > (int64_t(1) << 28)) return nullptr;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
  if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return nullptr;
  auto s = std::make_shared<Surface>();
  s->w = w;
  s->h = ht;
  s->bpp = bpp;
  s->dib = true;
  s->bottomUp = h.biHeight > 0;
  s->stride = ((w * bpp + 31) / 32) * 4;
  s->own.assign(size_t(s->stride) * size_t(ht), 0);
  s->bits = s->own.data();
  if (bpp <= 8) {
    size_t n = h.biClrUsed ? std::min<size_t>(h.biClrUsed, size_t(1) << bpp) : size_t(1) << bpp;
    s->colors.assign(bmi->bmiColors, bmi->bmiColors + n);
  }
  if (bpp == 32) {
    s->base32 = s->bottomUp ? s->bits + ptrdiff_t(ht - 1) * s->stride : s->bits;
    s->stride32 = s->bottomUp ? -ptrdiff_t(s->stride) : s->stride;
  } else {
    s->shadow.assign(size_t(w) * size_t(ht), 0);
    s->base32 = reinterpret_cast<uint8_t*>(s->shadow.data());
    s->stride32 = ptrdiff_t(w) * 4;
  }
  return s;
}

cairo_surface_t* Surface::cairo() {
  if (!cs) cs = cairo_image_surface_create_for_data(base32, CAIRO_FORMAT_RGB24, w, h, int(stride32));
  return cs;
}

void Surface::flushCairo() {
  if (cs) cairo_surface_flush(cs);
}

static const uint8_t* storedRow(const Surface& s, int y) {
  return s.bits + ptrdiff_t(s.bottomUp ? s.h - 1 - y : y) * s.stride;
}

void Surface::loadShadow() {
  for (int y = 0; y < h; ++y) {
    const uint8_t* r = storedRow(*this, y);
    uint32_t* o = row(y);
    for (int x = 0; x < w; ++x) {
      Px p = 0;
      if (bpp <= 8) {
        unsigned idx;
        if (bpp == 8) idx = r[x];
        else if (bpp == 4) idx = (r[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
        else idx = (r[x / 8] >> (7 - (x & 7))) & 1;
        if (idx < colors.size()) {
          const RGBQUAD& q = colors[idx];
          p = (Px(q.rgbRed) << 16) | (Px(q.rgbGreen) << 8) | q.rgbBlue;
        }
      } else if (bpp == 16) {
        unsigned v = r[2 * x] | (unsigned(r[2 * x + 1]) << 8);
        unsigned rr = (v >> 10) & 31, gg = (v >> 5) & 31, bb = v & 31;
        p = (Px((rr << 3) | (rr >> 2)) << 16) | (Px((gg << 3) | (gg >> 2)) << 8) | ((bb << 3) | (bb >> 2));
      } else if (bpp == 24) {
        p = (Px(r[3 * x + 2]) << 16) | (Px(r[3 * x + 1]) << 8) | r[3 * x];
      }
      o[x] = p;
    }
  }
}

static unsigned nearestIndex(const std::vector<RGBQUAD>& colors, Px p) {
  int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  unsigned best = 0;
  int bestD = 1 << 30;
  for (unsigned i = 0; i < colors.size(); ++i) {
    int dr = r - colors[i].rgbRed, dg = g - colors[i].rgbGreen, db = b - colors[i].rgbBlue;
    int d = dr * dr + dg * dg + db * db;
    if (d < bestD) {
      bestD = d;
      best = i;
      if (!d) break;
    }
  }
  return best;
}

void Surface::storeShadow() {
  Px lastP = 0xFFFFFFFF;
  unsigned lastI = 0;
  for (int y = 0; y < h; ++y) {
    uint8_t* r = const_cast<uint8_t*>(storedRow(*this, y));
    const uint32_t* in = row(y);
    for (int x = 0; x < w; ++x) {
      Px p = in[x] & 0xFFFFFF;
      if (bpp <= 8) {
        if (p != lastP) {
          lastP = p;
          lastI = nearestIndex(colors, p);
        }
        unsigned idx = lastI;
        if (bpp == 8) r[x] = uint8_t(idx);
        else if (bpp == 4) r[x / 2] = uint8_t((x & 1) ? ((r[x / 2] & 0xF0) | idx) : ((r[x / 2] & 0x0F) | (idx << 4)));
        else r[x / 8] = uint8_t(idx ? (r[x / 8] | (0x80 >> (x & 7))) : (r[x / 8] & ~(0x80 >> (x & 7))));
      } else if (bpp == 16) {
        unsigned v = (((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) | ((p >> 3) & 31);
        r[2 * x] = uint8_t(v);
        r[2 * x + 1] = uint8_t(v >> 8);
      } else if (bpp == 24) {
        r[3 * x] = uint8_t(p);
        r[3 * x + 1] = uint8_t(p >> 8);
        r[3 * x + 2] = uint8_t(p >> 16);
      }
    }
  }
}

void Surface::begin() {
  if (shadowed()) loadShadow();
  if (cs) cairo_surface_mark_dirty(cs);
}

void Surface::end() {
  if (cs) cairo_surface_flush(cs);
  if (shadowed()) storeShadow();
}

// ---- targets -------------------------------------------------------------------------

Target::Target(Dc* dc) : d(dc) {
  if (!d) return;
  keep = surfaceOf(*d);
  if (!keep) return;
  s = keep.get();
  s->begin();
  rop2 = d->st.rop2;
  mono = s->mono;
  box = {0, 0, s->w, s->h};
  if (d->st.clip) {
    const cairo_region_t* cr = d->st.clip->r;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(cr, &e);
    if (cairo_region_num_rectangles(cr) <= 1) {
      int x0 = std::max(box.x, e.x), y0 = std::max(box.y, e.y);
      int x1 = std::min(box.x + box.width, e.x + e.width), y1 = std::min(box.y + box.height, e.y + e.height);
      box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
      if (cairo_region_num_rectangles(cr) == 0) box.width = box.height = 0;
    } else {
      cairo_region_t* copy = cairo_region_copy(cr);
      cairo_region_intersect_rectangle(copy, &box);
      own = std::make_unique<Region>(copy);
      cairo_region_get_extents(own->r, &box);
      rgn = own->r;
    }
  }
}

Target::~Target() {
  if (s) s->end();
}

void Target::clipCairo(cairo_t* cr, int dx, int dy) const {
  cairo_new_path(cr);
  if (rgn) {
    int n = cairo_region_num_rectangles(rgn);
    for (int i = 0; i < n; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(rgn, i, &r);
      cairo_rectangle(cr, r.x - dx, r.y - dy, r.width, r.height);
    }
  } else {
    cairo_rectangle(cr, box.x - dx, box.y - dy, box.width, box.height);
  }
  cairo_clip(cr);
}

static inline Px ropBits(unsigned t, Px p, Px d) {
  Px r = 0;
  if (t & 1) r |= ~p & ~d;
  if (t & 2) r |= ~p & d;
  if (t & 4) r |= p & ~d;
  if (t & 8) r |= p & d;
  return r & 0xFFFFFFu;
}

Px Target::mix(Px src, Px dst) const {
  if (mono) src = monoOf(src);
  Px r = rop2 == R2_COPYPEN ? src : ropBits(unsigned(rop2 - 1) & 15, src, dst & 0xFFFFFFu);
  if (mono) r = monoOf(r);
  return r;
}

// ---- brushes -----------------------------------------------------------------------------

static bool hatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case HS_HORIZONTAL: return y == 4;
    case HS_VERTICAL: return x == 4;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == 7;
    case HS_CROSS: return x == 4 || y == 4;
    case HS_DIAGCROSS: return x == y || x + y == 7;
  }
  return false;
}

bool BrushSrc::at(int x, int y, Px& out) const {
  switch (type) {
    case None: return false;
    case Solid: out = color; return true;
    case Hatch:
      if (hatchBit(hatch, (x - ox) & 7, (y - oy) & 7)) {
        out = color;
        return true;
      }
      if (!opaqueBg) return false;
      out = bg;
      return true;
    case Pattern: {
      if (!pat || pat->w <= 0 || pat->h <= 0) return false;
      int px = ((x - ox) % pat->w + pat->w) % pat->w, py = ((y - oy) % pat->h + pat->h) % pat->h;
      Px p = pat->row(py)[px] & 0xFFFFFF;
      out = patMono ? (p ? bg : fg) : p;
      return true;
    }
  }
  return false;
}

// ---- thin lines ----------------------------------------------------------------------------

void cosmeticLine(Target& t, int x0, int y0, int x1, int y1, const PenInfo& pen, StyleRun& run, bool bkOpaque, Px bk) {
  int64_t dx = std::llabs(int64_t(x1) - x0), dy = std::llabs(int64_t(y1) - y0);
  int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  int64_t n = std::max(dx, dy);
  if (n == 0 || !t.ok()) return;
  const std::vector<double>* dashes = (!pen.dashes.empty()) ? &pen.dashes : nullptr;
  // Pixels outside the clip box are skipped without walking them: the
  // visible part of the step range is found first.
  int64_t i0 = 0, i1 = n;
  {
    double lo = 0, hi = double(n);
    auto clipAxis = [&](double p0, double d, double mn, double mx) {
      if (d == 0) {
        if (p0 < mn || p0 > mx) hi = -1;
        return;
      }
      double a = (mn - p0) / d, b = (mx - p0) / d;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    double fx = double(x1 - x0) / double(n), fy = double(y1 - y0) / double(n);
    clipAxis(x0, fx, t.box.x - 2, t.box.x + t.box.width + 1);
    clipAxis(y0, fy, t.box.y - 2, t.box.y + t.box.height + 1);
    if (hi < lo) {
      if (dashes) {
        // Keep the style phase as if the pixels were walked.
        for (int64_t k = 0; k < n; ++k) {
          if (--run.left <= 0) {
            run.idx = (run.idx + 1) % dashes->size();
            run.on = (run.idx % 2) == 0;
            run.left = std::max(1, int(std::lround((*dashes)[run.idx])));
          }
        }
      }
      return;
    }
    i0 = std::max<int64_t>(0, int64_t(std::floor(lo)) - 1);
    i1 = std::min<int64_t>(n, int64_t(std::ceil(hi)) + 2);
  }
  bool xMajor = dx >= dy;
  bool fast = !dashes && !t.rgn && t.rop2 == R2_COPYPEN && !t.mono;
  Px c = t.mono ? monoOf(pen.color) : pen.color;
  auto stepStyle = [&]() {
    if (--run.left <= 0) {
      run.idx = (run.idx + 1) % dashes->size();
      run.on = (run.idx % 2) == 0;
      run.left = std::max(1, int(std::lround((*dashes)[run.idx])));
    }
  };
  if (dashes)
    for (int64_t k = 0; k < i0; ++k) stepStyle();
  int bx0 = t.box.x, by0 = t.box.y, bx1 = t.box.x + t.box.width, by1 = t.box.y + t.box.height;
  for (int64_t i = i0; i < i1; ++i) {
    int64_t x, y;
    if (xMajor) {
      x = x0 + sx * i;
      y = y0 + sy * ((2 * i * dy + dx) / (2 * dx));
    } else {
      y = y0 + sy * i;
      x = x0 + sx * ((2 * i * dx + dy) / (2 * dy));
    }
    if (fast) {
      if (x >= bx0 && x < bx1 && y >= by0 && y < by1) t.s->row(int(y))[x] = c;
      continue;
    }
    bool on = !dashes || run.on;
    if (dashes) stepStyle();
    if (!t.inside(int(x), int(y))) continue;
    if (on) t.put(int(x), int(y), pen.color);
    else if (bkOpaque) t.put(int(x), int(y), bk);
  }
  if (dashes)
    for (int64_t k = i1; k < n; ++k) stepStyle();
  t.wrote = true;
}

// ---- shapes through Cairo -------------------------------------------------------------------

namespace {
cairo_t* scratch() {
  static cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(s);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_reset_clip(cr);
  return cr;
}

bool clipRect(const Target& t, double x0, double y0, double x1, double y1, cairo_rectangle_int_t& out) {
  int ix0 = std::max(t.box.x, clampInt(std::floor(x0)) - 1), iy0 = std::max(t.box.y, clampInt(std::floor(y0)) - 1);
  int ix1 = std::min(t.box.x + t.box.width, clampInt(std::ceil(x1)) + 1);
  int iy1 = std::min(t.box.y + t.box.height, clampInt(std::ceil(y1)) + 1);
  if (ix1 <= ix0 || iy1 <= iy0) return false;
  out = {ix0, iy0, ix1 - ix0, iy1 - iy0};
  return true;
}

void setSource(cairo_t* cr, Px c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

void applyPen(cairo_t* cr, const PenInfo& pen) {
  cairo_set_line_width(cr, std::max(1.0, pen.width));
  switch (pen.endCap) {
    case PS_ENDCAP_SQUARE: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    case PS_ENDCAP_FLAT: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    default: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
  }
  switch (pen.join) {
    case PS_JOIN_BEVEL: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    case PS_JOIN_MITER: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    default: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
  }
  if (!pen.dashes.empty()) cairo_set_dash(cr, pen.dashes.data(), int(pen.dashes.size()), 0);
  else cairo_set_dash(cr, nullptr, 0, 0);
}

// Runs `draw` (which fills or strokes) into an A8 mask of the clipped
// extents and mixes the brush into the covered pixels.
void throughMask(Target& t, const cairo_rectangle_int_t& r, const std::function<void(cairo_t*)>& draw,
                 const BrushSrc& brush, bool smooth, double shift) {
  cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, r.width, r.height);
  cairo_t* cr = cairo_create(m);
  cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, -r.x + shift, -r.y + shift);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(m);
  const uint8_t* data = cairo_image_surface_get_data(m);
  int stride = cairo_image_surface_get_stride(m);
  bool blend = smooth && t.rop2 == R2_COPYPEN && !t.mono && brush.type == BrushSrc::Solid;
  for (int y = 0; y < r.height; ++y) {
    const uint8_t* mr = data + ptrdiff_t(y) * stride;
    for (int x = 0; x < r.width; ++x) {
      unsigned a = mr[x];
      if (!a) continue;
      int px = r.x + x, py = r.y + y;
      if (!t.inside(px, py)) continue;
      Px c;
      if (!brush.at(px, py, c)) continue;
      if (blend) {
        uint32_t& d = t.s->row(py)[px];
        unsigned ia = 255 - a;
        unsigned rr = (((c >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * ia + 127) / 255;
        unsigned gg = (((c >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * ia + 127) / 255;
        unsigned bb = ((c & 0xFF) * a + (d & 0xFF) * ia + 127) / 255;
        d = (rr << 16) | (gg << 8) | bb;
      } else if (a >= 128) {
        t.put(px, py, c);
      }
    }
  }
  cairo_surface_destroy(m);
  t.wrote = true;
}

void direct(Target& t, const std::function<void(cairo_t*)>& draw, Px color, bool smooth) {
  cairo_t* cr = cairo_create(t.s->cairo());
  t.clipCairo(cr);
  cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  setSource(cr, color);
  draw(cr);
  cairo_destroy(cr);
  t.s->flushCairo();
  t.wrote = true;
}
}  // namespace

void fillShape(Target& t, const PathBuilder& build, cairo_fill_rule_t rule, const BrushSrc& brush) {
  if (!t.ok() || brush.type == BrushSrc::None) return;
  if (brush.type == BrushSrc::Solid && t.rop2 == R2_COPYPEN && !t.mono) {
    direct(t,
           [&](cairo_t* cr) {
             cairo_translate(cr, 0.5, 0.5);
             build(cr);
             cairo_set_fill_rule(cr, rule);
             cairo_fill(cr);
           },
           brush.color, false);
    return;
  }
  cairo_t* sc = scratch();
  build(sc);
  double x0, y0, x1, y1;
  cairo_path_extents(sc, &x0, &y0, &x1, &y1);
  cairo_new_path(sc);
  cairo_rectangle_int_t r;
  if (!clipRect(t, x0, y0, x1 + 1, y1 + 1, r)) return;
  throughMask(t, r,
              [&](cairo_t* cr) {
                build(cr);
                cairo_set_fill_rule(cr, rule);
                cairo_fill(cr);
              },
              brush, false, 0.5);
}

void strokeShape(Target& t, const PathBuilder& build, const PenInfo& pen) {
  if (!t.ok() || pen.null) return;
  const BrushSrc& brush = pen.brush;
  if (brush.type == BrushSrc::None) return;
  if (brush.type == BrushSrc::Solid && t.rop2 == R2_COPYPEN && !t.mono) {
    direct(t,
           [&](cairo_t* cr) {
             cairo_translate(cr, 0.5, 0.5);
             build(cr);
             applyPen(cr, pen);
             cairo_stroke(cr);
           },
           brush.color, false);
    return;
  }
  cairo_t* sc = scratch();
  build(sc);
  double x0, y0, x1, y1;
  cairo_path_extents(sc, &x0, &y0, &x1, &y1);
  cairo_new_path(sc);
  double m = pen.width + 2;
  cairo_rectangle_int_t r;
  if (!clipRect(t, x0 - m, y0 - m, x1 + m, y1 + m, r)) return;
  throughMask(t, r,
              [&](cairo_t* cr) {
                build(cr);
                applyPen(cr, pen);
                cairo_stroke(cr);
              },
              brush, false, 0.5);
}

void paintMask(Target& t, const PathBuilder& draw, Px color, bool smooth) {
  if (!t.ok()) return;
  if (t.rop2 == R2_COPYPEN && !t.mono) {
    direct(t, draw, color, smooth);
    return;
  }
  BrushSrc b;
  b.type = BrushSrc::Solid;
  b.color = color;
  throughMask(t, t.box, draw, b, false, 0);
}

Region regionFromPath(const PathBuilder& build, cairo_fill_rule_t rule) {
  cairo_t* sc = scratch();
  cairo_translate(sc, 0.5, 0.5);
  build(sc);
  double x0, y0, x1, y1;
  cairo_path_extents(sc, &x0, &y0, &x1, &y1);
  cairo_new_path(sc);
  cairo_identity_matrix(sc);
  Region out;
  if (!(x1 > x0) || !(y1 > y0)) return out;
  if (x1 - x0 > 1e6 || y1 - y0 > 1e6 || std::fabs(x0) > 1e8 || std::fabs(y0) > 1e8) return out;
  int ix0 = clampInt(std::floor(x0)), iy0 = clampInt(std::floor(y0));
  int w = clampInt(std::ceil(x1)) - ix0 + 1, h = clampInt(std::ceil(y1)) - iy0 + 1;
  if (w <= 0 || h <= 0 || int64_t(w) * h > (int64_t(1) << 28)) return out;
  cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(m);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, -ix0 + 0.5, -iy0 + 0.5);
  build(cr);
  cairo_set_fill_rule(cr, rule);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(m);
  const uint8_t* data = cairo_image_surface_get_data(m);
  int stride = cairo_image_surface_get_stride(m);
  std::vector<cairo_rectangle_int_t> rects;
  for (int y = 0; y < h; ++y) {
    const uint8_t* r = data + ptrdiff_t(y) * stride;
    int x = 0;
    while (x < w) {
      while (x < w && r[x] < 128) ++x;
      if (x >= w) break;
      int s = x;
      while (x < w && r[x] >= 128) ++x;
      rects.push_back({ix0 + s, iy0 + y, x - s, 1});
    }
  }
  cairo_surface_destroy(m);
  if (!rects.empty()) out = Region(cairo_region_create_rectangles(rects.data(), int(rects.size())));
  return out;
}

}  // namespace hxgdi
