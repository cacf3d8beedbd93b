// GDI objects, device contexts and their state, mapping, clipping,
// regions, palettes and the record of drawing calls.
#include "GdiInternal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

using namespace hxgdi;

namespace hxgdi {

namespace {

LOGFONTW makeFont(LONG height, LONG weight, const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

HBITMAP g_defaultBitmap = nullptr;

// The twenty static colours of the default palette.
const PALETTEENTRY kDefaultPalette[20] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}};

}  // namespace

Gdi& G() {
  static Gdi* g = nullptr;
  if (!g) {
    g = new Gdi();
    auto stockObj = [&](int i, std::unique_ptr<Obj> o) {
      o->stock = true;
      g->stock[i] = addObj(std::move(o));
    };
    auto brush = [](COLORREF c, UINT style = BS_SOLID) {
      auto o = std::make_unique<Obj>(Kind::Brush);
      o->lb = {style, c, 0};
      return o;
    };
    auto pen = [](COLORREF c, UINT style = PS_SOLID) {
      auto o = std::make_unique<Obj>(Kind::Pen);
      o->penStyle = style;
      o->penWidth = 1;
      o->penColor = c;
      return o;
    };
    auto font = [](LONG h, LONG w, const wchar_t* face) {
      auto o = std::make_unique<Obj>(Kind::Font);
      o->lf = makeFont(h, w, face);
      return o;
    };
    stockObj(WHITE_BRUSH, brush(RGB(255, 255, 255)));
    stockObj(LTGRAY_BRUSH, brush(RGB(192, 192, 192)));
    stockObj(GRAY_BRUSH, brush(RGB(128, 128, 128)));
    stockObj(DKGRAY_BRUSH, brush(RGB(64, 64, 64)));
    stockObj(BLACK_BRUSH, brush(RGB(0, 0, 0)));
    stockObj(NULL_BRUSH, brush(0, BS_NULL));
    stockObj(WHITE_PEN, pen(RGB(255, 255, 255)));
    stockObj(BLACK_PEN, pen(RGB(0, 0, 0)));
    stockObj(NULL_PEN, pen(0, PS_NULL));
    stockObj(OEM_FIXED_FONT, font(12, FW_NORMAL, L"Terminal"));
    stockObj(ANSI_FIXED_FONT, font(13, FW_NORMAL, L"Courier"));
    stockObj(ANSI_VAR_FONT, font(13, FW_NORMAL, L"MS Sans Serif"));
    stockObj(SYSTEM_FONT, font(16, FW_BOLD, L"System"));
    stockObj(DEVICE_DEFAULT_FONT, font(16, FW_BOLD, L"System"));
    auto pal = std::make_unique<Obj>(Kind::Palette);
    pal->pal.assign(kDefaultPalette, kDefaultPalette + 20);
    stockObj(DEFAULT_PALETTE, std::move(pal));
    stockObj(SYSTEM_FIXED_FONT, font(16, FW_NORMAL, L"Fixedsys"));
    stockObj(DEFAULT_GUI_FONT, font(-11, FW_NORMAL, L"MS Shell Dlg"));
    stockObj(DC_BRUSH, brush(RGB(255, 255, 255)));
    stockObj(DC_PEN, pen(RGB(0, 0, 0)));
    auto bm = std::make_unique<Obj>(Kind::Bitmap);
    bm->surf = Surface::makeDevice(1, 1, true);
    bm->stock = true;
    g_defaultBitmap = reinterpret_cast<HBITMAP>(addObj(std::move(bm)));
  }
  return *g;
}

HGDIOBJ addObj(std::unique_ptr<Obj> o) {
  Gdi& g = G();
  uintptr_t h = g.next;
  g.next += 4;
  g.objs[h] = std::move(o);
  return reinterpret_cast<HGDIOBJ>(h);
}

Obj* obj(HGDIOBJ h) {
  if (!h) return nullptr;
  auto& o = G().objs;
  auto it = o.find(key(h));
  return it == o.end() ? nullptr : it->second.get();
}

Obj* objOf(HGDIOBJ h, Kind k) {
  Obj* o = obj(h);
  return (o && o->kind == k) ? o : nullptr;
}

Dc* dcOf(HDC h) {
  if (!h) return nullptr;
  auto& d = G().dcs;
  auto it = d.find(key(h));
  return it == d.end() ? nullptr : it->second.get();
}

Px colorPx(const Dc& d, COLORREF c) {
  if ((c >> 24) == 1) {
    Obj* p = objOf(d.st.palette, Kind::Palette);
    if (!p) p = objOf(G().stock[DEFAULT_PALETTE], Kind::Palette);
    unsigned i = c & 0xFFFF;
    if (p && i < p->pal.size()) {
      const PALETTEENTRY& e = p->pal[i];
      return (Px(e.peRed) << 16) | (Px(e.peGreen) << 8) | e.peBlue;
    }
    return 0;
  }
  return toPx(c & 0xFFFFFF);
}

std::shared_ptr<Surface> surfaceOf(Dc& d) {
  if (d.kind == DcKind::Memory) {
    Obj* b = objOf(d.st.bitmap, Kind::Bitmap);
    return b ? b->surf : nullptr;
  }
  int w = d.kind == DcKind::Screen ? 1920 : d.ww, h = d.kind == DcKind::Screen ? 1080 : d.wh;
  if (w <= 0 || h <= 0) return nullptr;
  auto& slot = G().windows[d.hwnd];
  if (!slot || slot->w != w || slot->h != h) {
    auto s = Surface::makeDevice(w, h, false);
    if (s && slot) {
      int cw = std::min(w, slot->w), ch = std::min(h, slot->h);
      for (int y = 0; y < ch; ++y) std::memcpy(s->row(y), slot->row(y), size_t(cw) * 4);
    }
    slot = s;
  }
  return slot;
}

// ---- mapping -----------------------------------------------------------------------------

double scaleX(const Dc& d) { return d.st.winExt.cx ? double(d.st.vpExt.cx) / d.st.winExt.cx : 1.0; }
double scaleY(const Dc& d) { return d.st.winExt.cy ? double(d.st.vpExt.cy) / d.st.winExt.cy : 1.0; }

void toDevice(const Dc& d, double x, double y, double& dx, double& dy) {
  if (d.st.mapMode == MM_TEXT) {
    dx = x - d.st.winOrg.x + d.st.vpOrg.x;
    dy = y - d.st.winOrg.y + d.st.vpOrg.y;
    return;
  }
  dx = (x - d.st.winOrg.x) * scaleX(d) + d.st.vpOrg.x;
  dy = (y - d.st.winOrg.y) * scaleY(d) + d.st.vpOrg.y;
}

POINT toDevicePt(const Dc& d, int x, int y) {
  double dx, dy;
  toDevice(d, x, y, dx, dy);
  return POINT{LONG(clampInt(std::nearbyint(dx))), LONG(clampInt(std::nearbyint(dy)))};
}

static POINT toLogicalPt(const Dc& d, int x, int y) {
  double sx = d.st.mapMode == MM_TEXT ? 1 : scaleX(d), sy = d.st.mapMode == MM_TEXT ? 1 : scaleY(d);
  return POINT{LONG(clampInt(std::nearbyint((double(x) - d.st.vpOrg.x) / (sx ? sx : 1) + d.st.winOrg.x))),
               LONG(clampInt(std::nearbyint((double(y) - d.st.vpOrg.y) / (sy ? sy : 1) + d.st.winOrg.y)))};
}

// ---- records -------------------------------------------------------------------------------

bool recording(const Dc& d) {
  if (d.quiet > 0) return false;
  if (d.recording >= 0) return d.recording == 1;
  if (d.kind == DcKind::Memory) {
    Obj* b = objOf(d.st.bitmap, Kind::Bitmap);
    if (b && b->surf && b->surf->dib) return false;
  }
  return true;
}

static COLORREF brushColorOf(HBRUSH b, bool* hollow) {
  Obj* o = objOf(b, Kind::Brush);
  if (!o) return 0;
  if (o->lb.lbStyle == BS_NULL) {
    if (hollow) *hollow = true;
    return CLR_NONE;
  }
  return o->lb.lbColor;
}

static COLORREF penColorOf(HPEN p) {
  Obj* o = objOf(p, Kind::Pen);
  if (!o) return 0;
  return (o->penStyle & PS_STYLE_MASK) == PS_NULL ? CLR_NONE : o->penColor;
}

HxGdiOp newOp(const Dc& d, const char* name) {
  HxGdiOp op;
  op.op = name;
  op.font = d.st.font;
  op.bkColor = d.st.bk;
  op.bkMode = d.st.bkMode;
  op.pen = d.st.pen == GetStockObject(DC_PEN) ? d.st.dcPen : penColorOf(d.st.pen);
  bool hollow = false;
  op.color = d.st.brush == GetStockObject(DC_BRUSH) ? d.st.dcBrush : brushColorOf(d.st.brush, &hollow);
  return op;
}

void addOp(Dc& d, HxGdiOp op) {
  if (recording(d)) d.ops.push_back(std::move(op));
}

// ---- brushes and pens as drawing sees them ---------------------------------------------------

BrushSrc brushSrc(const Dc& d, HBRUSH h) {
  BrushSrc b;
  b.ox = d.st.brushOrg.x;
  b.oy = d.st.brushOrg.y;
  b.fg = colorPx(d, d.st.text);
  b.bg = colorPx(d, d.st.bk);
  b.opaqueBg = d.st.bkMode == OPAQUE;
  if (h == GetStockObject(DC_BRUSH)) {
    b.type = BrushSrc::Solid;
    b.color = colorPx(d, d.st.dcBrush);
    return b;
  }
  Obj* o = objOf(h, Kind::Brush);
  if (!o) {
    // A deleted or unknown brush paints as the default white brush.
    b.type = BrushSrc::Solid;
    b.color = 0xFFFFFF;
    return b;
  }
  switch (o->lb.lbStyle) {
    case BS_NULL: b.type = BrushSrc::None; break;
    case BS_HATCHED:
      b.type = BrushSrc::Hatch;
      b.hatch = int(o->lb.lbHatch);
      b.color = colorPx(d, o->lb.lbColor);
      break;
    case BS_PATTERN:
    case BS_PATTERN8X8:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
      if (o->pattern) {
        b.type = BrushSrc::Pattern;
        b.pat = o->pattern.get();
        b.patMono = o->pattern->mono;
      } else {
        b.type = BrushSrc::Solid;
        b.color = colorPx(d, o->lb.lbColor);
      }
      break;
    default:
      b.type = BrushSrc::Solid;
      b.color = colorPx(d, o->lb.lbColor);
      break;
  }
  return b;
}

PenInfo penInfo(const Dc& d) {
  PenInfo p;
  Obj* o = objOf(d.st.pen, Kind::Pen);
  COLORREF color = 0;
  DWORD style = PS_SOLID;
  int width = 1;
  bool ext = false;
  if (d.st.pen == GetStockObject(DC_PEN)) {
    color = d.st.dcPen;
  } else if (o) {
    color = o->penColor;
    style = o->penStyle;
    width = o->penWidth;
    ext = o->extPen;
  }
  int kind = int(style & PS_STYLE_MASK);
  if (kind == PS_NULL) return p;
  p.null = false;
  p.style = kind;
  p.color = colorPx(d, color);
  p.brush.type = BrushSrc::Solid;
  p.brush.color = p.color;
  if (ext && o && o->lb.lbStyle != BS_SOLID) {
    HBRUSH tmp = nullptr;
    (void)tmp;
    BrushSrc b;
    b.fg = colorPx(d, d.st.text);
    b.bg = colorPx(d, d.st.bk);
    b.opaqueBg = d.st.bkMode == OPAQUE;
    if (o->lb.lbStyle == BS_HATCHED) {
      b.type = BrushSrc::Hatch;
      b.hatch = int(o->lb.lbHatch);
      b.color = p.color;
      p.brush = b;
    } else if (o->lb.lbStyle == BS_NULL) {
      p.null = true;
      return p;
    }
  }
  bool geometric = ext ? (style & PS_TYPE_MASK) == PS_GEOMETRIC : width > 1;
  double sc = std::fabs(scaleX(d));
  double dw = width * sc;
  p.cosmetic = !geometric || dw <= 1.0;
  p.width = p.cosmetic ? 1.0 : dw;
  p.insideFrame = kind == PS_INSIDEFRAME;
  if (ext) {
    p.endCap = style & PS_ENDCAP_MASK;
    p.join = style & PS_JOIN_MASK;
  }
  static const double kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6}, kDashDotDot[] = {9, 3, 3, 3, 3, 3},
                      kAlt[] = {1, 1};
  static const double gDash[] = {3, 1}, gDot[] = {1, 1}, gDashDot[] = {3, 1, 1, 1}, gDashDotDot[] = {3, 1, 1, 1, 1, 1};
  auto set = [&](const double* a, size_t n, double mul) {
    p.dashes.assign(a, a + n);
    for (double& v : p.dashes) v *= mul;
  };
  bool cos = p.cosmetic;
  switch (kind) {
    case PS_DASH: cos ? set(kDash, 2, 1) : set(gDash, 2, p.width); break;
    case PS_DOT: cos ? set(kDot, 2, 1) : set(gDot, 2, p.width); break;
    case PS_DASHDOT: cos ? set(kDashDot, 4, 1) : set(gDashDot, 4, p.width); break;
    case PS_DASHDOTDOT: cos ? set(kDashDotDot, 6, 1) : set(gDashDotDot, 6, p.width); break;
    case PS_ALTERNATE: set(kAlt, 2, 1); break;
    case PS_USERSTYLE:
      if (o && !o->userStyle.empty()) {
        for (DWORD v : o->userStyle) p.dashes.push_back(cos ? std::max<double>(1, v) : std::max(0.5, v * sc));
        if (p.dashes.size() % 2) {
          std::vector<double> twice = p.dashes;
          p.dashes.insert(p.dashes.end(), twice.begin(), twice.end());
        }
      }
      break;
  }
  return p;
}

}  // namespace hxgdi

// ---- the window system's side ----------------------------------------------------------------

HDC hxGdiCreateWindowDC(HWND hwnd, int width, int height) {
  Gdi& g = G();
  uintptr_t h = g.next;
  g.next += 4;
  auto d = std::make_unique<Dc>();
  d->kind = hwnd ? DcKind::Window : DcKind::Screen;
  d->hwnd = hwnd;
  d->ww = width;
  d->wh = height;
  d->realText = false;
  d->st.font = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  d->st.pen = reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN));
  d->st.brush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  d->st.palette = reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  g.dcs[h] = std::move(d);
  return reinterpret_cast<HDC>(h);
}

std::vector<HxGdiOp> hxGdiReleaseWindowDC(HDC dc) {
  Gdi& g = G();
  auto it = g.dcs.find(key(dc));
  if (it == g.dcs.end() || it->second->kind == DcKind::Memory) return {};
  std::vector<HxGdiOp> ops = std::move(it->second->ops);
  g.dcs.erase(it);
  if (g.deleteHook) g.deleteHook(dc);
  return ops;
}

void hxGdiWindowDestroyed(HWND hwnd) {
  if (hwnd) G().windows.erase(hwnd);
}

HxGdiOp hxGdiNewOp(HDC dc, const char* name) {
  Dc* d = dcOf(dc);
  if (!d) {
    HxGdiOp op;
    op.op = name;
    return op;
  }
  return newOp(*d, name);
}

void hxGdiAddOp(HDC dc, HxGdiOp op) {
  if (Dc* d = dcOf(dc)) addOp(*d, std::move(op));
}

HxGdiQuiet::HxGdiQuiet(HDC h) : dc(h) {
  if (Dc* d = dcOf(dc)) ++d->quiet;
}
HxGdiQuiet::~HxGdiQuiet() {
  if (Dc* d = dcOf(dc)) --d->quiet;
}

bool hxGdiSetRecording(HDC dc, bool on) {
  Dc* d = dcOf(dc);
  if (!d) return false;
  bool old = recording(*d) || d->quiet > 0;
  d->recording = on ? 1 : 0;
  return old;
}

void hxGdiMakeStock(HGDIOBJ h) {
  if (Obj* o = obj(h)) o->stock = true;
}

void hxSetGdiDeleteHook(HxGdiHook hook) { G().deleteHook = hook; }

// ---- objects ---------------------------------------------------------------------------------------

HGDIOBJ GetStockObject(int index) {
  Gdi& g = G();
  return (index >= 0 && index < 20) ? g.stock[index] : nullptr;
}

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  if (!lf) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Font);
  o->lf = *lf;
  o->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return reinterpret_cast<HFONT>(addObj(std::move(o)));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD, DWORD, DWORD, DWORD pitchAndFamily, LPCWSTR faceName) {
  LOGFONTW lf = makeFont(height, weight, faceName ? faceName : L"");
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfItalic = BYTE(italic);
  lf.lfUnderline = BYTE(underline);
  lf.lfStrikeOut = BYTE(strikeOut);
  lf.lfCharSet = BYTE(charSet);
  lf.lfPitchAndFamily = BYTE(pitchAndFamily);
  return CreateFontIndirectW(&lf);
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto o = std::make_unique<Obj>(Kind::Pen);
  o->penStyle = DWORD(style);
  o->penWidth = std::max(0, width);
  o->penColor = color;
  o->lb = {BS_SOLID, color, 0};
  return reinterpret_cast<HPEN>(addObj(std::move(o)));
}

HPEN CreatePenIndirect(const LOGPEN* lp) { return lp ? CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor) : nullptr; }

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles) {
  if (!brush) return nullptr;
  bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
  if ((style & PS_STYLE_MASK) == PS_USERSTYLE && (styleCount == 0 || styleCount > 16 || !styles)) return nullptr;
  if ((style & PS_STYLE_MASK) != PS_USERSTYLE && styleCount) return nullptr;
  if (!geometric && width != 1) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Pen);
  o->extPen = true;
  o->penStyle = style;
  o->penWidth = int(std::min<DWORD>(width, 1u << 20));
  o->penColor = brush->lbColor;
  o->lb = *brush;
  if (styles) o->userStyle.assign(styles, styles + styleCount);
  return reinterpret_cast<HPEN>(addObj(std::move(o)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto o = std::make_unique<Obj>(Kind::Brush);
  o->lb = {BS_SOLID, color, 0};
  return reinterpret_cast<HBRUSH>(addObj(std::move(o)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Brush);
  o->lb = {BS_HATCHED, color, ULONG_PTR(hatch)};
  return reinterpret_cast<HBRUSH>(addObj(std::move(o)));
}

// A pattern brush keeps its own copy of the pattern's pixels.
static std::shared_ptr<Surface> copySurface(const Surface& s) {
  auto c = Surface::makeDevice(s.w, s.h, s.mono);
  if (!c) return nullptr;
  const_cast<Surface&>(s).begin();
  for (int y = 0; y < s.h; ++y) std::memcpy(c->row(y), s.row(y), size_t(s.w) * 4);
  return c;
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  Obj* b = objOf(bitmap, Kind::Bitmap);
  if (!b || !b->surf) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Brush);
  o->lb = {BS_PATTERN, 0, 0};
  o->pattern = copySurface(*b->surf);
  return reinterpret_cast<HBRUSH>(addObj(std::move(o)));
}

HBRUSH CreateDIBPatternBrushPt(const void* packed, UINT usage) {
  if (!packed) return nullptr;
  const BITMAPINFO* bmi = static_cast<const BITMAPINFO*>(packed);
  auto s = Surface::makeDib(bmi, usage);
  if (!s) return nullptr;
  size_t colors = s->bpp <= 8 ? (bmi->bmiHeader.biClrUsed ? bmi->bmiHeader.biClrUsed : (1u << s->bpp)) : 0;
  if (bmi->bmiHeader.biCompression == BI_BITFIELDS) colors = 3;
  const uint8_t* bits = static_cast<const uint8_t*>(packed) + bmi->bmiHeader.biSize + colors * 4;
  std::memcpy(s->bits, bits, s->own.size());
  auto o = std::make_unique<Obj>(Kind::Brush);
  o->lb = {BS_DIBPATTERNPT, 0, 0};
  o->pattern = copySurface(*s);
  return reinterpret_cast<HBRUSH>(addObj(std::move(o)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return nullptr;
  switch (lb->lbStyle) {
    case BS_HATCHED: return CreateHatchBrush(int(lb->lbHatch), lb->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
    case BS_DIBPATTERNPT: return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(lb->lbHatch), lb->lbColor);
  }
  auto o = std::make_unique<Obj>(Kind::Brush);
  o->lb = *lb;
  if (o->lb.lbStyle != BS_NULL) o->lb.lbStyle = BS_SOLID;
  return reinterpret_cast<HBRUSH>(addObj(std::move(o)));
}

static HBITMAP addBitmap(std::shared_ptr<Surface> s) {
  if (!s) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Bitmap);
  o->surf = std::move(s);
  return reinterpret_cast<HBITMAP>(addObj(std::move(o)));
}

// Loads device-bitmap bits (rows padded to 16 bits) into a surface.
static void loadDeviceBits(Surface& s, int srcBpp, const void* bits, size_t size) {
  const uint8_t* b = static_cast<const uint8_t*>(bits);
  size_t stride = size_t((s.w * srcBpp + 15) / 16) * 2;
  for (int y = 0; y < s.h; ++y) {
    if ((size_t(y) + 1) * stride > size) break;
    const uint8_t* r = b + size_t(y) * stride;
    uint32_t* o = s.row(y);
    for (int x = 0; x < s.w; ++x) {
      switch (srcBpp) {
        case 1: o[x] = ((r[x / 8] >> (7 - (x & 7))) & 1) ? 0xFFFFFF : 0; break;
        case 24: o[x] = (Px(r[3 * x + 2]) << 16) | (Px(r[3 * x + 1]) << 8) | r[3 * x]; break;
        case 32: o[x] = (Px(r[4 * x + 2]) << 16) | (Px(r[4 * x + 1]) << 8) | r[4 * x] | (Px(r[4 * x + 3]) << 24); break;
        case 8: o[x] = Px(r[x]) * 0x010101u; break;
        default: break;
      }
    }
  }
}

HBITMAP CreateBitmap(int cx, int cy, UINT, UINT bitsPerPel, const void* bits) {
  if (cx <= 0 || cy <= 0) {
    auto s = Surface::makeDevice(1, 1, true);
    return addBitmap(s);
  }
  bool mono = bitsPerPel <= 1;
  auto s = Surface::makeDevice(cx, cy, mono);
  if (!s) return nullptr;
  if (bits) {
    int bpp = mono ? 1 : int(bitsPerPel);
    loadDeviceBits(*s, bpp, bits, size_t((cx * bpp + 15) / 16) * 2 * size_t(cy));
  }
  return addBitmap(s);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int cx, int cy) {
  Dc* d = dcOf(dc);
  bool mono = false;
  if (d && d->kind == DcKind::Memory) {
    Obj* b = objOf(d->st.bitmap, Kind::Bitmap);
    mono = b && b->surf && b->surf->mono;
  }
  if (cx <= 0 || cy <= 0) return addBitmap(Surface::makeDevice(1, 1, true));
  return addBitmap(Surface::makeDevice(cx, cy, mono));
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* bmi, UINT usage, void** bits, HANDLE, DWORD) {
  if (bits) *bits = nullptr;
  auto s = Surface::makeDib(bmi, usage);
  if (!s) return nullptr;
  if (bits) *bits = s->bits;
  return addBitmap(s);
}

SIZE hxBitmapSize(HBITMAP bitmap) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  if (!o || !o->surf) return SIZE{0, 0};
  return SIZE{o->surf->w, o->surf->h};
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  if (!o || !o->surf) return 0;
  Surface& s = *o->surf;
  int bpp = s.mono ? 1 : 32;
  size_t stride = size_t((s.w * bpp + 15) / 16) * 2;
  size_t total = stride * size_t(s.h);
  if (!bits) return LONG(total);
  s.begin();
  uint8_t* out = static_cast<uint8_t*>(bits);
  size_t n = std::min(total, size_t(std::max<LONG>(size, 0)));
  std::memset(out, 0, n);
  for (int y = 0; y < s.h; ++y) {
    if ((size_t(y) + 1) * stride > n) break;
    uint8_t* r = out + size_t(y) * stride;
    const uint32_t* in = s.row(y);
    for (int x = 0; x < s.w; ++x) {
      if (s.mono) {
        if (in[x] & 0xFFFFFF) r[x / 8] |= uint8_t(0x80 >> (x & 7));
      } else {
        std::memcpy(r + 4 * x, &in[x], 4);
      }
    }
  }
  return LONG(n);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  if (!o || !o->surf || !bits) return 0;
  Surface& s = *o->surf;
  s.begin();
  loadDeviceBits(s, s.mono ? 1 : 32, bits, size);
  s.end();
  return LONG(size);
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE size) {
  if (!size || !objOf(bitmap, Kind::Bitmap)) return FALSE;
  *size = SIZE{0, 0};
  return TRUE;
}

// ---- regions --------------------------------------------------------------------------------------

static int regionType(const cairo_region_t* r) {
  int n = cairo_region_num_rectangles(r);
  return n == 0 ? NULLREGION : (n == 1 ? SIMPLEREGION : COMPLEXREGION);
}

static HRGN addRegion(Region r) {
  auto o = std::make_unique<Obj>(Kind::Region);
  o->rgn = std::move(r);
  return reinterpret_cast<HRGN>(addObj(std::move(o)));
}

static cairo_rectangle_int_t crect(int l, int t, int r, int b) {
  int x0 = std::min(l, r), y0 = std::min(t, b), x1 = std::max(l, r), y1 = std::max(t, b);
  return {x0, y0, x1 - x0, y1 - y0};
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  cairo_rectangle_int_t rc = crect(left, top, right, bottom);
  return addRegion(rc.width > 0 && rc.height > 0 ? Region(rc) : Region());
}

HRGN CreateRectRgnIndirect(const RECT* rc) { return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr; }

static void roundRectPath(cairo_t* cr, double l, double t, double r, double b, double rx, double ry) {
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, l, t, r - l, b - t);
    return;
  }
  rx = std::min(rx, (r - l) / 2);
  ry = std::min(ry, (b - t) / 2);
  cairo_new_sub_path(cr);
  auto corner = [&](double cx, double cy, double a0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
    cairo_restore(cr);
  };
  corner(r - rx, t + ry, -M_PI / 2);
  corner(r - rx, b - ry, 0);
  corner(l + rx, b - ry, M_PI / 2);
  corner(l + rx, t + ry, M_PI);
  cairo_close_path(cr);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int wEllipse, int hEllipse) {
  cairo_rectangle_int_t rc = crect(left, top, right, bottom);
  double rx = std::abs(wEllipse) / 2.0, ry = std::abs(hEllipse) / 2.0;
  Region r = regionFromPath(
      [&](cairo_t* cr) { roundRectPath(cr, rc.x - 0.5, rc.y - 0.5, rc.x + rc.width - 0.5, rc.y + rc.height - 0.5, rx, ry); },
      CAIRO_FILL_RULE_WINDING);
  HRGN h = addRegion(std::move(r));
  obj(h)->corner = SIZE{wEllipse, hEllipse};
  return h;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  cairo_rectangle_int_t rc = crect(left, top, right, bottom);
  return CreateRoundRectRgn(rc.x, rc.y, rc.x + rc.width, rc.y + rc.height, rc.width, rc.height);
}

HRGN CreateEllipticRgnIndirect(const RECT* rc) { return rc ? CreateEllipticRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr; }

HRGN CreatePolyPolygonRgn(const POINT* pts, const INT* counts, int polygons, int mode) {
  if (!pts || !counts || polygons <= 0) return nullptr;
  Region r = regionFromPath(
      [&](cairo_t* cr) {
        const POINT* p = pts;
        for (int i = 0; i < polygons; ++i) {
          int n = counts[i];
          if (n < 0) return;
          for (int k = 0; k < n; ++k) k ? cairo_line_to(cr, p[k].x, p[k].y) : cairo_move_to(cr, p[k].x, p[k].y);
          if (n) cairo_close_path(cr);
          p += n;
        }
      },
      mode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  return addRegion(std::move(r));
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int mode) {
  INT n = count;
  return CreatePolyPolygonRgn(pts, &n, 1, mode);
}

SIZE hxRegionCorner(HRGN rgn) {
  Obj* o = objOf(rgn, Kind::Region);
  return o ? o->corner : SIZE{0, 0};
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
  Obj* d = objOf(dst, Kind::Region);
  Obj* x = objOf(a, Kind::Region);
  Obj* y = objOf(b, Kind::Region);
  if (!d || !x || (mode != RGN_COPY && !y)) return ERROR;
  Region r = x->rgn;
  SIZE corner = x->corner;
  if (mode != RGN_COPY) {
    switch (mode) {
      case RGN_AND: cairo_region_intersect(r.r, y->rgn.r); break;
      case RGN_OR: cairo_region_union(r.r, y->rgn.r); break;
      case RGN_XOR: cairo_region_xor(r.r, y->rgn.r); break;
      case RGN_DIFF: cairo_region_subtract(r.r, y->rgn.r); break;
      default: return ERROR;
    }
    corner = SIZE{0, 0};
  }
  d->rgn = std::move(r);
  d->corner = corner;
  return regionType(d->rgn.r);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  Obj* x = objOf(a, Kind::Region);
  Obj* y = objOf(b, Kind::Region);
  if (!x || !y) return FALSE;
  return cairo_region_equal(x->rgn.r, y->rgn.r) ? TRUE : FALSE;
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  Obj* o = objOf(rgn, Kind::Region);
  return o && cairo_region_contains_point(o->rgn.r, x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN rgn, const RECT* rc) {
  Obj* o = objOf(rgn, Kind::Region);
  if (!o || !rc) return FALSE;
  cairo_rectangle_int_t r = crect(rc->left, rc->top, rc->right, rc->bottom);
  return cairo_region_contains_rectangle(o->rgn.r, &r) != CAIRO_REGION_OVERLAP_OUT ? TRUE : FALSE;
}

int GetRgnBox(HRGN rgn, LPRECT rc) {
  Obj* o = objOf(rgn, Kind::Region);
  if (!o || !rc) return ERROR;
  cairo_rectangle_int_t e;
  cairo_region_get_extents(o->rgn.r, &e);
  *rc = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
  return regionType(o->rgn.r);
}

BOOL OffsetRgn(HRGN rgn, int dx, int dy) {
  Obj* o = objOf(rgn, Kind::Region);
  if (!o) return FALSE;
  cairo_region_translate(o->rgn.r, dx, dy);
  return TRUE;
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  Obj* o = objOf(rgn, Kind::Region);
  if (!o) return FALSE;
  cairo_rectangle_int_t rc = crect(left, top, right, bottom);
  o->rgn = rc.width > 0 && rc.height > 0 ? Region(rc) : Region();
  o->corner = {0, 0};
  return TRUE;
}

DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* data) {
  Obj* o = objOf(rgn, Kind::Region);
  if (!o) return 0;
  int n = cairo_region_num_rectangles(o->rgn.r);
  DWORD need = DWORD(sizeof(RGNDATAHEADER) + sizeof(RECT) * size_t(n));
  if (!data) return need;
  if (size < need) return 0;
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = DWORD(n);
  data->rdh.nRgnSize = DWORD(sizeof(RECT) * size_t(n));
  cairo_rectangle_int_t e;
  cairo_region_get_extents(o->rgn.r, &e);
  data->rdh.rcBound = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
  RECT* out = reinterpret_cast<RECT*>(reinterpret_cast<char*>(data) + sizeof(RGNDATAHEADER));
  for (int i = 0; i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(o->rgn.r, i, &r);
    out[i] = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
  }
  return need;
}

HRGN ExtCreateRegion(const void*, DWORD size, const RGNDATA* data) {
  if (!data || size < sizeof(RGNDATAHEADER)) return nullptr;
  DWORD n = data->rdh.nCount;
  if (sizeof(RGNDATAHEADER) + size_t(n) * sizeof(RECT) > size) return nullptr;
  const RECT* in = reinterpret_cast<const RECT*>(reinterpret_cast<const char*>(data) + sizeof(RGNDATAHEADER));
  std::vector<cairo_rectangle_int_t> rects;
  for (DWORD i = 0; i < n; ++i) {
    cairo_rectangle_int_t r = crect(in[i].left, in[i].top, in[i].right, in[i].bottom);
    if (r.width > 0 && r.height > 0) rects.push_back(r);
  }
  return addRegion(Region(cairo_region_create_rectangles(rects.data(), int(rects.size()))));
}

// ---- palettes -----------------------------------------------------------------------------------------

HPALETTE CreatePalette(const LOGPALETTE* lp) {
  if (!lp || lp->palVersion != 0x300 || lp->palNumEntries == 0) return nullptr;
  auto o = std::make_unique<Obj>(Kind::Palette);
  o->pal.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
  return reinterpret_cast<HPALETTE>(addObj(std::move(o)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE pal, BOOL) {
  Dc* d = dcOf(dc);
  if (!d || !objOf(pal, Kind::Palette)) return nullptr;
  HPALETTE old = d->st.palette ? d->st.palette : reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  d->st.palette = pal;
  return old;
}

UINT RealizePalette(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return UINT(-1);
  // A 32-bit screen has no hardware palette: nothing is mapped into it.
  return 0;
}

UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* entries) {
  Obj* o = objOf(pal, Kind::Palette);
  if (!o) return 0;
  if (!entries) return UINT(o->pal.size());
  if (start >= o->pal.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(o->pal.size()) - start);
  std::copy_n(o->pal.begin() + start, n, entries);
  return n;
}

UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* entries) {
  Obj* o = objOf(pal, Kind::Palette);
  if (!o || o->stock || !entries || start >= o->pal.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(o->pal.size()) - start);
  std::copy_n(entries, n, o->pal.begin() + start);
  return n;
}

BOOL ResizePalette(HPALETTE pal, UINT count) {
  Obj* o = objOf(pal, Kind::Palette);
  if (!o || o->stock || count == 0 || count > 1024) return FALSE;
  o->pal.resize(count, PALETTEENTRY{0, 0, 0, 0});
  return TRUE;
}

UINT GetNearestPaletteIndex(HPALETTE pal, COLORREF c) {
  Obj* o = objOf(pal, Kind::Palette);
  if (!o || o->pal.empty()) return CLR_INVALID;
  int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  UINT best = 0;
  int bestD = 1 << 30;
  for (UINT i = 0; i < o->pal.size(); ++i) {
    int dr = r - o->pal[i].peRed, dg = g - o->pal[i].peGreen, db = b - o->pal[i].peBlue;
    int dd = dr * dr + dg * dg + db * db;
    if (dd < bestD) {
      bestD = dd;
      best = i;
    }
  }
  return best;
}

COLORREF GetNearestColor(HDC dc, COLORREF c) {
  Dc* d = dcOf(dc);
  if (!d) return CLR_INVALID;
  return toRef(colorPx(*d, c));
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) { return 0; }

static Surface* memSurface(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d || d->kind != DcKind::Memory) return nullptr;
  Obj* b = objOf(d->st.bitmap, Kind::Bitmap);
  return b && b->surf ? b->surf.get() : nullptr;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
  Surface* s = memSurface(dc);
  if (!s || !s->dib || s->bpp > 8 || !colors || start >= s->colors.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(s->colors.size()) - start);
  std::copy_n(s->colors.begin() + start, n, colors);
  return n;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
  Surface* s = memSurface(dc);
  if (!s || !s->dib || s->bpp > 8 || !colors || start >= s->colors.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(s->colors.size()) - start);
  std::copy_n(colors, n, s->colors.begin() + start);
  return n;
}

// ---- deleting and describing objects ------------------------------------------------------------------

BOOL DeleteObject(HGDIOBJ h) {
  Obj* o = obj(h);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  // A bitmap still selected into a memory context cannot be deleted.
  if (o->kind == Kind::Bitmap && o->selectedIn && dcOf(o->selectedIn)) return FALSE;
  G().objs.erase(key(h));
  if (G().deleteHook) G().deleteHook(h);
  return TRUE;
}

int GetObjectW(HGDIOBJ h, int size, LPVOID out) {
  Obj* o = obj(h);
  if (!o) return 0;
  auto copy = [&](const void* src, int n) {
    if (!out) return n;
    int m = std::min(n, size);
    std::memcpy(out, src, size_t(std::max(m, 0)));
    return m;
  };
  switch (o->kind) {
    case Kind::Font: return copy(&o->lf, sizeof(LOGFONTW));
    case Kind::Pen: {
      if (o->extPen) {
        EXTLOGPEN e{o->penStyle, DWORD(o->penWidth), o->lb.lbStyle, o->penColor, o->lb.lbHatch, 0, {0}};
        return copy(&e, sizeof(EXTLOGPEN));
      }
      LOGPEN lp{UINT(o->penStyle), {o->penWidth, 0}, o->penColor};
      return copy(&lp, sizeof(LOGPEN));
    }
    case Kind::Brush: return copy(&o->lb, sizeof(LOGBRUSH));
    case Kind::Bitmap: {
      if (!o->surf) return 0;
      const Surface& s = *o->surf;
      int bpp = s.dib ? s.bpp : (s.mono ? 1 : 32);
      BITMAP bm{0, s.w, s.h, s.dib ? s.stride : (s.w * bpp + 15) / 16 * 2, 1, WORD(bpp), s.dib ? s.bits : nullptr};
      return copy(&bm, sizeof(BITMAP));
    }
    case Kind::Region: return 0;
    case Kind::Palette: {
      WORD n = WORD(o->pal.size());
      return copy(&n, sizeof n);
    }
  }
  return 0;
}

DWORD GetObjectType(HGDIOBJ h) {
  if (Dc* d = dcOf(reinterpret_cast<HDC>(h))) return d->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
  Obj* o = obj(h);
  if (!o) return 0;
  switch (o->kind) {
    case Kind::Font: return OBJ_FONT;
    case Kind::Pen: return o->extPen ? OBJ_EXTPEN : OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::Region: return OBJ_REGION;
    case Kind::Palette: return OBJ_PAL;
  }
  return 0;
}

// ---- device contexts ------------------------------------------------------------------------------------

HDC CreateCompatibleDC(HDC like) {
  // A memory context measures text as the context it is compatible with:
  // one made for a window measures with the window system's metrics.
  Dc* other = dcOf(like);
  bool realText = other ? other->realText : true;
  Gdi& g = G();
  uintptr_t h = g.next;
  g.next += 4;
  auto d = std::make_unique<Dc>();
  d->kind = DcKind::Memory;
  d->realText = realText;
  d->st.font = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  d->st.pen = reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN));
  d->st.brush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  d->st.palette = reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
  d->st.bitmap = g_defaultBitmap;
  g.dcs[h] = std::move(d);
  return reinterpret_cast<HDC>(h);
}

HDC CreateDCW(LPCWSTR, LPCWSTR, LPCWSTR, const void*) {
  // A display context of its own: the screen's pixels, real text metrics.
  HDC dc = hxGdiCreateWindowDC(nullptr, 1920, 1080);
  dcOf(dc)->realText = true;
  return dc;
}

BOOL DeleteDC(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (Obj* b = objOf(d->st.bitmap, Kind::Bitmap))
    if (b->selectedIn == dc) b->selectedIn = nullptr;
  G().dcs.erase(key(dc));
  if (G().deleteHook) G().deleteHook(dc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ h) {
  Dc* d = dcOf(dc);
  Obj* o = obj(h);
  if (!d || !o) return nullptr;
  HGDIOBJ old = nullptr;
  switch (o->kind) {
    case Kind::Font: old = d->st.font; d->st.font = reinterpret_cast<HFONT>(h); break;
    case Kind::Pen: old = d->st.pen; d->st.pen = reinterpret_cast<HPEN>(h); break;
    case Kind::Brush: old = d->st.brush; d->st.brush = reinterpret_cast<HBRUSH>(h); break;
    case Kind::Bitmap: {
      if (d->kind != DcKind::Memory) return nullptr;
      if (o->selectedIn && o->selectedIn != dc && dcOf(o->selectedIn) && !o->stock) return nullptr;
      old = d->st.bitmap;
      if (Obj* ob = objOf(old, Kind::Bitmap))
        if (ob->selectedIn == dc) ob->selectedIn = nullptr;
      d->st.bitmap = reinterpret_cast<HBITMAP>(h);
      if (!o->stock) o->selectedIn = dc;
      break;
    }
    case Kind::Region:
      return reinterpret_cast<HGDIOBJ>(uintptr_t(SelectClipRgn(dc, reinterpret_cast<HRGN>(h))));
    case Kind::Palette: return nullptr;
  }
  return old;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  Dc* d = dcOf(dc);
  if (!d) return nullptr;
  switch (type) {
    case OBJ_FONT: return d->st.font;
    case OBJ_PEN:
    case OBJ_EXTPEN: return d->st.pen;
    case OBJ_BRUSH: return d->st.brush;
    case OBJ_BITMAP: return d->st.bitmap;
    case OBJ_PAL: return d->st.palette;
  }
  return nullptr;
}

int SaveDC(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return 0;
  d->saves.push_back(d->st);
  return int(d->saves.size());
}

BOOL RestoreDC(HDC dc, int saved) {
  Dc* d = dcOf(dc);
  if (!d || d->saves.empty()) return FALSE;
  size_t n = saved < 0 ? (size_t(-saved) > d->saves.size() ? size_t(-1) : d->saves.size() - size_t(-saved))
                       : size_t(saved) - 1;
  if (saved == 0 || n >= d->saves.size()) return FALSE;
  HBITMAP before = d->st.bitmap;
  d->st = d->saves[n];
  d->saves.resize(n);
  if (before != d->st.bitmap) {
    if (Obj* b = objOf(before, Kind::Bitmap))
      if (b->selectedIn == dc) b->selectedIn = nullptr;
    Obj* nb = objOf(d->st.bitmap, Kind::Bitmap);
    if (!nb) d->st.bitmap = g_defaultBitmap;
    else if (!nb->stock) nb->selectedIn = dc;
  }
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  Dc* d = dcOf(dc);
  switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return 508;
    case VERTSIZE: return 286;
    case HORZRES: return d && d->kind == DcKind::Memory ? 1920 : (d && d->kind == DcKind::Window ? 1920 : 1920);
    case VERTRES: return 1080;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_DI_BITMAP | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
  }
  return 0;
}

HWND WindowFromDC(HDC dc) {
  Dc* d = dcOf(dc);
  return d ? d->hwnd : nullptr;
}

#define DC_SETTER(name, field, type)      \
  type name(HDC dc, type v) {             \
    Dc* d = dcOf(dc);                     \
    if (!d) return type(CLR_INVALID);     \
    type old = type(d->st.field);         \
    d->st.field = v;                      \
    return old;                           \
  }
DC_SETTER(SetTextColor, text, COLORREF)
DC_SETTER(SetBkColor, bk, COLORREF)
DC_SETTER(SetDCBrushColor, dcBrush, COLORREF)
DC_SETTER(SetDCPenColor, dcPen, COLORREF)
#undef DC_SETTER

#define DC_GETTER(name, field, type, bad) \
  type name(HDC dc) {                     \
    Dc* d = dcOf(dc);                     \
    return d ? type(d->st.field) : bad;   \
  }
DC_GETTER(GetTextColor, text, COLORREF, CLR_INVALID)
DC_GETTER(GetBkColor, bk, COLORREF, CLR_INVALID)
DC_GETTER(GetDCBrushColor, dcBrush, COLORREF, CLR_INVALID)
DC_GETTER(GetDCPenColor, dcPen, COLORREF, CLR_INVALID)
DC_GETTER(GetBkMode, bkMode, int, 0)
DC_GETTER(GetROP2, rop2, int, 0)
DC_GETTER(GetPolyFillMode, polyFill, int, 0)
DC_GETTER(GetStretchBltMode, stretchMode, int, 0)
DC_GETTER(GetMapMode, mapMode, int, 0)
DC_GETTER(GetTextAlign, textAlign, UINT, UINT(-1))
#undef DC_GETTER

#define DC_INT_SETTER(name, field, lo, hi) \
  int name(HDC dc, int v) {                \
    Dc* d = dcOf(dc);                      \
    if (!d || v < (lo) || v > (hi)) return 0; \
    int old = d->st.field;                 \
    d->st.field = v;                       \
    return old;                            \
  }
DC_INT_SETTER(SetBkMode, bkMode, TRANSPARENT, OPAQUE)
DC_INT_SETTER(SetROP2, rop2, R2_BLACK, R2_WHITE)
DC_INT_SETTER(SetPolyFillMode, polyFill, ALTERNATE, WINDING)
DC_INT_SETTER(SetStretchBltMode, stretchMode, 1, 4)
DC_INT_SETTER(SetArcDirection, arcDir, AD_COUNTERCLOCKWISE, AD_CLOCKWISE)
#undef DC_INT_SETTER

int SetTextCharacterExtra(HDC dc, int extra) {
  Dc* d = dcOf(dc);
  if (!d) return int(0x80000000);
  int old = d->st.charExtra;
  d->st.charExtra = extra;
  return old;
}

UINT SetTextAlign(HDC dc, UINT align) {
  Dc* d = dcOf(dc);
  if (!d) return UINT(-1);
  UINT old = d->st.textAlign;
  d->st.textAlign = align;
  return old;
}

int SetMapMode(HDC dc, int mode) {
  Dc* d = dcOf(dc);
  if (!d || (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC)) return 0;
  int old = d->st.mapMode;
  d->st.mapMode = mode;
  if (mode == MM_TEXT) {
    d->st.winExt = {1, 1};
    d->st.vpExt = {1, 1};
  }
  return old;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.vpOrg;
  d->st.vpOrg = {x, y};
  return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, LPPOINT pt) {
  Dc* d = dcOf(dc);
  if (!d || !pt) return FALSE;
  *pt = d->st.vpOrg;
  return TRUE;
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.vpOrg;
  d->st.vpOrg.x += dx;
  d->st.vpOrg.y += dy;
  return TRUE;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.winOrg;
  d->st.winOrg = {x, y};
  return TRUE;
}

BOOL GetWindowOrgEx(HDC dc, LPPOINT pt) {
  Dc* d = dcOf(dc);
  if (!d || !pt) return FALSE;
  *pt = d->st.winOrg;
  return TRUE;
}

BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.winOrg;
  d->st.winOrg.x += dx;
  d->st.winOrg.y += dy;
  return TRUE;
}

BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.winExt;
  if (d->st.mapMode == MM_TEXT) return TRUE;
  if (!x || !y) return FALSE;
  d->st.winExt = {x, y};
  return TRUE;
}

BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.vpExt;
  if (d->st.mapMode == MM_TEXT) return TRUE;
  if (!x || !y) return FALSE;
  d->st.vpExt = {x, y};
  if (d->st.mapMode == MM_ISOTROPIC) {
    // Both axes keep the same scale: the smaller one wins.
    double sx = double(x) / d->st.winExt.cx, sy = double(y) / d->st.winExt.cy;
    if (std::fabs(sx) < std::fabs(sy)) d->st.vpExt.cy = LONG(std::lround(d->st.winExt.cy * std::fabs(sx) * (sy < 0 ? -1 : 1)));
    else d->st.vpExt.cx = LONG(std::lround(d->st.winExt.cx * std::fabs(sy) * (sx < 0 ? -1 : 1)));
  }
  return TRUE;
}

BOOL GetWindowExtEx(HDC dc, LPSIZE size) {
  Dc* d = dcOf(dc);
  if (!d || !size) return FALSE;
  *size = d->st.winExt;
  return TRUE;
}

BOOL GetViewportExtEx(HDC dc, LPSIZE size) {
  Dc* d = dcOf(dc);
  if (!d || !size) return FALSE;
  *size = d->st.vpExt;
  return TRUE;
}

BOOL LPtoDP(HDC dc, LPPOINT pts, int count) {
  Dc* d = dcOf(dc);
  if (!d || (!pts && count)) return FALSE;
  for (int i = 0; i < count; ++i) pts[i] = toDevicePt(*d, pts[i].x, pts[i].y);
  return TRUE;
}

BOOL DPtoLP(HDC dc, LPPOINT pts, int count) {
  Dc* d = dcOf(dc);
  if (!d || (!pts && count)) return FALSE;
  for (int i = 0; i < count; ++i) pts[i] = toLogicalPt(*d, pts[i].x, pts[i].y);
  return TRUE;
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->st.brushOrg;
  d->st.brushOrg = {x, y};
  return TRUE;
}

BOOL GetBrushOrgEx(HDC dc, LPPOINT pt) {
  Dc* d = dcOf(dc);
  if (!d || !pt) return FALSE;
  *pt = d->st.brushOrg;
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT pt) {
  Dc* d = dcOf(dc);
  if (!d || !pt) return FALSE;
  *pt = d->st.cur;
  return TRUE;
}

// ---- clipping --------------------------------------------------------------------------------------------

static RECT deviceRect(const Dc& d, int l, int t, int r, int b) {
  POINT a = toDevicePt(d, l, t), c = toDevicePt(d, r, b);
  return RECT{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
}

static cairo_rectangle_int_t surfaceBounds(Dc& d) {
  if (d.kind == DcKind::Window) return {0, 0, d.ww, d.wh};
  if (d.kind == DcKind::Screen) return {0, 0, 1920, 1080};
  Obj* b = objOf(d.st.bitmap, Kind::Bitmap);
  return b && b->surf ? cairo_rectangle_int_t{0, 0, b->surf->w, b->surf->h} : cairo_rectangle_int_t{0, 0, 1, 1};
}

static int setClip(Dc& d, Region r) {
  int t = regionType(r.r);
  d.st.clip = std::make_shared<const Region>(std::move(r));
  return t;
}

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  Obj* o = objOf(rgn, Kind::Region);
  if (!rgn) {
    if (mode != RGN_COPY) return ERROR;
    d->st.clip.reset();
    HxGdiOp op = newOp(*d, "ClipReset");
    addOp(*d, op);
    return SIMPLEREGION;
  }
  if (!o) return ERROR;
  Region cur = d->st.clip ? *d->st.clip : Region(surfaceBounds(*d));
  Region r = o->rgn;
  switch (mode) {
    case RGN_COPY: break;
    case RGN_AND: cairo_region_intersect(r.r, cur.r); break;
    case RGN_OR: cairo_region_union(r.r, cur.r); break;
    case RGN_XOR: cairo_region_xor(r.r, cur.r); break;
    case RGN_DIFF: {
      Region c = cur;
      cairo_region_subtract(c.r, o->rgn.r);
      r = c;
      break;
    }
    default: return ERROR;
  }
  HxGdiOp op = newOp(*d, "SelectClipRgn");
  cairo_rectangle_int_t e;
  cairo_region_get_extents(r.r, &e);
  op.rc = RECT{e.x, e.y, e.x + e.width, e.y + e.height};
  op.flags = UINT(mode);
  int t = setClip(*d, std::move(r));
  addOp(*d, op);
  return t;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  RECT r = deviceRect(*d, left, top, right, bottom);
  Region cur = d->st.clip ? *d->st.clip : Region(surfaceBounds(*d));
  cairo_rectangle_int_t rc{r.left, r.top, r.right - r.left, r.bottom - r.top};
  cairo_region_intersect_rectangle(cur.r, &rc);
  HxGdiOp op = newOp(*d, "IntersectClipRect");
  op.rc = r;
  int t = setClip(*d, std::move(cur));
  addOp(*d, op);
  return t;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  RECT r = deviceRect(*d, left, top, right, bottom);
  Region cur = d->st.clip ? *d->st.clip : Region(surfaceBounds(*d));
  cairo_rectangle_int_t rc{r.left, r.top, r.right - r.left, r.bottom - r.top};
  cairo_region_subtract_rectangle(cur.r, &rc);
  HxGdiOp op = newOp(*d, "ExcludeClipRect");
  op.rc = r;
  int t = setClip(*d, std::move(cur));
  addOp(*d, op);
  return t;
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  if (!d->st.clip) return SIMPLEREGION;
  Region r = *d->st.clip;
  cairo_region_translate(r.r, int(std::lround(dx * scaleX(*d))), int(std::lround(dy * scaleY(*d))));
  return setClip(*d, std::move(r));
}

static Region visibleRegion(Dc& d) {
  Region r(surfaceBounds(d));
  if (d.st.clip) cairo_region_intersect(r.r, d.st.clip->r);
  return r;
}

int GetClipBox(HDC dc, LPRECT rc) {
  Dc* d = dcOf(dc);
  if (!d || !rc) return ERROR;
  Region r = visibleRegion(*d);
  cairo_rectangle_int_t e;
  cairo_region_get_extents(r.r, &e);
  POINT a = toLogicalPt(*d, e.x, e.y), b = toLogicalPt(*d, e.x + e.width, e.y + e.height);
  *rc = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return regionType(r.r);
}

int GetClipRgn(HDC dc, HRGN rgn) {
  Dc* d = dcOf(dc);
  Obj* o = objOf(rgn, Kind::Region);
  if (!d || !o) return -1;
  if (!d->st.clip) return 0;
  o->rgn = *d->st.clip;
  return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  POINT p = toDevicePt(*d, x, y);
  Region r = visibleRegion(*d);
  return cairo_region_contains_point(r.r, p.x, p.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC dc, const RECT* rc) {
  Dc* d = dcOf(dc);
  if (!d || !rc) return FALSE;
  RECT r = deviceRect(*d, rc->left, rc->top, rc->right, rc->bottom);
  Region v = visibleRegion(*d);
  cairo_rectangle_int_t c{r.left, r.top, r.right - r.left, r.bottom - r.top};
  return cairo_region_contains_rectangle(v.r, &c) != CAIRO_REGION_OVERLAP_OUT ? TRUE : FALSE;
}

// ---- records and pixels for tests ------------------------------------------------------------------------

const std::vector<HxGdiOp>& hxDcRecord(HDC dc) {
  static const std::vector<HxGdiOp> none;
  Dc* d = dcOf(dc);
  return d ? d->ops : none;
}

std::vector<std::wstring> hxRecordTexts(const std::vector<HxGdiOp>& ops) {
  std::vector<std::wstring> out;
  for (const HxGdiOp& op : ops) {
    if (op.op == "DrawText" || op.op == "TextOut") out.push_back(op.text);
    auto inner = hxRecordTexts(op.nested);
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

static HxPixels pixelsOf(Surface* s) {
  HxPixels p;
  if (!s) return p;
  if (s->shadowed()) s->loadShadow();
  p.width = s->w;
  p.height = s->h;
  p.stride = int(s->stride32);
  p.bits = s->base32;
  return p;
}

HxPixels hxDcPixels(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return {};
  return pixelsOf(surfaceOf(*d).get());
}

HxPixels hxBitmapPixels(HBITMAP bitmap) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  return o ? pixelsOf(o->surf.get()) : HxPixels{};
}

HxPixels hxWindowPixels(HWND hwnd) {
  auto it = G().windows.find(hwnd);
  return it == G().windows.end() ? HxPixels{} : pixelsOf(it->second.get());
}

static std::string narrow(const wchar_t* w) {
  std::string out;
  for (; w && *w; ++w) {
    unsigned c = unsigned(*w);
    if (c < 0x80) out += char(c);
    else if (c < 0x800) out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
    else if (c < 0x10000) out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    else
      out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F)), out += char(0x80 | ((c >> 6) & 0x3F)),
          out += char(0x80 | (c & 0x3F));
  }
  return out;
}

static bool savePng(Surface* s, const wchar_t* path) {
  if (!s || !path) return false;
  s->begin();
  cairo_status_t st = cairo_surface_write_to_png(s->cairo(), narrow(path).c_str());
  return st == CAIRO_STATUS_SUCCESS;
}

bool hxSavePng(HDC dc, const wchar_t* path) {
  Dc* d = dcOf(dc);
  return d && savePng(surfaceOf(*d).get(), path);
}

bool hxSaveBitmapPng(HBITMAP bitmap, const wchar_t* path) {
  Obj* o = objOf(bitmap, Kind::Bitmap);
  return o && savePng(o->surf.get(), path);
}
