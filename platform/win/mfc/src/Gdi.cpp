// Recording device contexts and GDI objects with deterministic text
// metrics.
#include "WinGdi.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <unordered_map>

#include "WinInternal.h"

using namespace hxw;

namespace {

enum class Kind { Font, Pen, Brush, Bitmap, Region };

struct GdiObj {
  Kind kind;
  bool stock = false;
  LOGFONTW lf{};
  LOGPEN lp{};
  LOGBRUSH lb{};
  int cx = 0, cy = 0, bpp = 32;
  UINT resourceId = 0;
  RECT box{};
  SIZE corner{0, 0};
};

struct DcState {
  HFONT font;
  HPEN pen;
  HBRUSH brush;
  HBITMAP bitmap;
  COLORREF text, bk, dcBrush, dcPen;
  int bkMode, rop2;
  POINT vpOrg;
  bool hasClip;
  RECT clip;
};

struct Dc {
  HWND hwnd = nullptr;
  bool memory = false;
  bool paint = false;
  DcState st{};
  POINT cur{0, 0};
  std::vector<HxGdiOp> ops;
  std::vector<DcState> saves;
};

struct Gdi {
  std::unordered_map<uintptr_t, GdiObj> objs;
  std::unordered_map<uintptr_t, Dc> dcs;
  uintptr_t next = 0x200000;
  HGDIOBJ stock[20] = {};
  HBRUSH sysBrush[31] = {};
  std::unordered_map<UINT, SIZE> bitmapResources;
  bool ready = false;
};

Gdi& G();

uintptr_t key(const void* h) { return reinterpret_cast<uintptr_t>(h); }

HxGdiHook g_deleteHook = nullptr;

HGDIOBJ add(GdiObj o) {
  Gdi& g = G();
  uintptr_t h = g.next;
  g.next += 4;
  g.objs[h] = o;
  return reinterpret_cast<HGDIOBJ>(h);
}

GdiObj* obj(HGDIOBJ h) {
  auto& o = G().objs;
  auto it = o.find(key(h));
  return it == o.end() ? nullptr : &it->second;
}

Dc* dcOf(HDC h) {
  auto& d = G().dcs;
  auto it = d.find(key(h));
  return it == d.end() ? nullptr : &it->second;
}

LOGFONTW makeFont(LONG height, LONG weight, const wchar_t* face) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

Gdi& G() {
  static Gdi* g = new Gdi();
  if (!g->ready) {
    g->ready = true;
    auto stockObj = [&](int i, GdiObj o) {
      o.stock = true;
      g->stock[i] = add(o);
    };
    auto brush = [](COLORREF c, UINT style = BS_SOLID) {
      GdiObj o{Kind::Brush};
      o.lb = {style, c, 0};
      return o;
    };
    auto pen = [](COLORREF c, UINT style = PS_SOLID) {
      GdiObj o{Kind::Pen};
      o.lp = {style, {1, 0}, c};
      return o;
    };
    auto font = [](LONG h, LONG w, const wchar_t* face) {
      GdiObj o{Kind::Font};
      o.lf = makeFont(h, w, face);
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
    stockObj(SYSTEM_FIXED_FONT, font(16, FW_NORMAL, L"Fixedsys"));
    stockObj(DEFAULT_GUI_FONT, font(-11, FW_NORMAL, L"MS Shell Dlg"));
    stockObj(DC_BRUSH, brush(RGB(255, 255, 255)));
    stockObj(DC_PEN, pen(RGB(0, 0, 0)));
    for (int i = 0; i < 31; ++i) {
      GdiObj o = brush(GetSysColor(i));
      o.stock = true;
      g->sysBrush[i] = reinterpret_cast<HBRUSH>(add(o));
    }
  }
  return *g;
}

HFONT fontOf(HFONT f) {
  GdiObj* o = obj(f);
  return (o && o->kind == Kind::Font) ? f : reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int fontHeight(const LOGFONTW& lf) {
  int h = std::abs(int(lf.lfHeight));
  return h ? h : 11;
}

int charWidth(const LOGFONTW& lf, wchar_t c) {
  int h = fontHeight(lf);
  int w = c < 0x1100 ? (h + 1) / 2 : h;
  if (lf.lfWeight >= FW_SEMIBOLD) w += 1;
  return w;
}

const LOGFONTW& lfOf(HFONT f) { return obj(fontOf(f))->lf; }

int textWidth(HFONT f, const std::wstring& s) {
  const LOGFONTW& lf = lfOf(f);
  int w = 0;
  for (wchar_t c : s) w += (c == L'\t') ? 8 * charWidth(lf, L' ') : charWidth(lf, c);
  return w;
}

int lineHeightOf(HFONT f) { return fontHeight(lfOf(f)) + 2; }

COLORREF brushColor(HBRUSH b, bool* hollow = nullptr) {
  uintptr_t v = key(b);
  if (v >= 1 && v <= 31) return GetSysColor(int(v) - 1);  // COLOR_xxx + 1 as a brush
  GdiObj* o = obj(b);
  if (!o || o->kind != Kind::Brush) return 0;
  if (o->lb.lbStyle == BS_NULL) {
    if (hollow) *hollow = true;
    return CLR_NONE;
  }
  return o->lb.lbColor;
}

COLORREF penColor(HPEN p) {
  GdiObj* o = obj(p);
  if (!o || o->kind != Kind::Pen) return 0;
  return o->lp.lopnStyle == PS_NULL ? CLR_NONE : o->lp.lopnColor;
}

HxGdiOp makeOp(Dc& d, const char* name) {
  HxGdiOp op;
  op.op = name;
  op.font = d.st.font;
  op.bkColor = d.st.bk;
  op.bkMode = d.st.bkMode;
  op.pen = d.st.pen == GetStockObject(DC_PEN) ? d.st.dcPen : penColor(d.st.pen);
  bool hollow = false;
  op.color = d.st.brush == GetStockObject(DC_BRUSH) ? d.st.dcBrush : brushColor(d.st.brush, &hollow);
  return op;
}

RECT dev(const Dc& d, RECT r) {
  OffsetRect(&r, d.st.vpOrg.x, d.st.vpOrg.y);
  return r;
}

POINT dev(const Dc& d, POINT p) { return POINT{p.x + d.st.vpOrg.x, p.y + d.st.vpOrg.y}; }

void record(Dc& d, HxGdiOp op) { d.ops.push_back(std::move(op)); }

// Removes '&' prefixes ("&&" stays as one '&').
std::wstring stripPrefix(const std::wstring& s) {
  std::wstring r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'&') {
      if (i + 1 < s.size() && s[i + 1] == L'&') {
        r += L'&';
        ++i;
      }
      continue;
    }
    r += s[i];
  }
  return r;
}

bool breakableAnywhere(wchar_t c) { return c >= 0x2E80; }

// Splits text into lines for DrawText.
std::vector<std::wstring> layoutLines(HFONT f, const std::wstring& text, UINT format, int width) {
  std::vector<std::wstring> paragraphs;
  if (format & DT_SINGLELINE) {
    std::wstring one;
    for (wchar_t c : text)
      if (c != L'\r' && c != L'\n') one += c;
    return {one};
  }
  std::wstring cur;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c == L'\r') {
      if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      paragraphs.push_back(cur);
      cur.clear();
    } else if (c == L'\n') {
      paragraphs.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  paragraphs.push_back(cur);
  if (!(format & DT_WORDBREAK) || width <= 0) return paragraphs;
  std::vector<std::wstring> lines;
  for (const std::wstring& p : paragraphs) {
    if (p.empty()) {
      lines.push_back(p);
      continue;
    }
    size_t pos = 0;
    while (pos < p.size()) {
      // Take as much as fits, then break after the last space or
      // breakable character.
      size_t end = pos;
      int w = 0;
      size_t lastBreak = std::wstring::npos;
      while (end < p.size()) {
        int cw = textWidth(f, std::wstring(1, p[end]));
        if (w + cw > width && end > pos) break;
        w += cw;
        if (p[end] == L' ') lastBreak = end + 1;
        else if (breakableAnywhere(p[end])) lastBreak = end + 1;
        ++end;
        if (end < p.size() && breakableAnywhere(p[end]) && lastBreak != end) lastBreak = end;
      }
      if (end >= p.size()) {
        lines.push_back(p.substr(pos));
        break;
      }
      size_t cut;
      if (lastBreak != std::wstring::npos && lastBreak > pos) {
        cut = lastBreak;
      } else if (format & DT_EDITCONTROL) {
        cut = end;
      } else {
        // A word longer than the line stays whole.
        cut = end;
        while (cut < p.size() && p[cut] != L' ') ++cut;
        if (cut < p.size()) ++cut;
      }
      std::wstring line = p.substr(pos, cut - pos);
      while (!line.empty() && line.back() == L' ') line.pop_back();
      lines.push_back(line);
      pos = cut;
      while (pos < p.size() && p[pos] == L' ') ++pos;
    }
  }
  return lines;
}

std::wstring ellipsize(HFONT f, const std::wstring& s, int width) {
  if (textWidth(f, s) <= width) return s;
  std::wstring dots = L"...";
  int dw = textWidth(f, dots);
  std::wstring r;
  int w = 0;
  for (wchar_t c : s) {
    int cw = textWidth(f, std::wstring(1, c));
    if (w + cw + dw > width) break;
    r += c;
    w += cw;
  }
  return r + dots;
}

}  // namespace

// ---- internals shared with the window manager -------------------------------------

namespace hxw {

HDC makeWindowDC(HWND hwnd, bool paint) {
  Gdi& g = G();
  uintptr_t h = g.next;
  g.next += 4;
  Dc d;
  d.hwnd = hwnd;
  d.paint = paint;
  d.st = DcState{reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT)), reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN)),
                 reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), nullptr, RGB(0, 0, 0), RGB(255, 255, 255),
                 RGB(255, 255, 255), RGB(0, 0, 0), OPAQUE, R2_COPYPEN, {0, 0}, false, {}};
  if (hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    d.st.hasClip = true;
    d.st.clip = rc;
  }
  g.dcs[h] = std::move(d);
  return reinterpret_cast<HDC>(h);
}

void releaseWindowDC(HDC dc, bool keepAsPaint) {
  Gdi& g = G();
  auto it = g.dcs.find(key(dc));
  if (it == g.dcs.end() || it->second.memory) return;
  if (keepAsPaint) {
    if (Window* w = win(it->second.hwnd)) w->lastPaint = std::move(it->second.ops);
  }
  g.dcs.erase(it);
  if (g_deleteHook) g_deleteHook(dc);
}


HFONT controlFont(HWND hwnd) {
  HFONT f = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  return f ? f : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int fontLineHeight(HFONT font) { return lineHeightOf(font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))); }

void gdiReset() {}

}  // namespace hxw

void hxSetGdiDeleteHook(HxGdiHook hook) { g_deleteHook = hook; }

// ---- objects --------------------------------------------------------------------------

HGDIOBJ GetStockObject(int index) {
  Gdi& g = G();
  return (index >= 0 && index < 20) ? g.stock[index] : nullptr;
}

HBRUSH GetSysColorBrush(int index) {
  Gdi& g = G();
  return (index >= 0 && index < 31) ? g.sysBrush[index] : nullptr;
}

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  if (!lf) return nullptr;
  GdiObj o{Kind::Font};
  o.lf = *lf;
  return reinterpret_cast<HFONT>(add(o));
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
  GdiObj o{Kind::Pen};
  o.lp = {UINT(style), {width, 0}, color};
  return reinterpret_cast<HPEN>(add(o));
}

HPEN CreatePenIndirect(const LOGPEN* lp) { return lp ? CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor) : nullptr; }

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObj o{Kind::Brush};
  o.lb = {BS_SOLID, color, 0};
  return reinterpret_cast<HBRUSH>(add(o));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return nullptr;
  GdiObj o{Kind::Brush};
  o.lb = *lb;
  return reinterpret_cast<HBRUSH>(add(o));
}

HBRUSH CreatePatternBrush(HBITMAP) {
  GdiObj o{Kind::Brush};
  o.lb = {BS_PATTERN, RGB(128, 128, 128), 0};
  return reinterpret_cast<HBRUSH>(add(o));
}

HBITMAP CreateBitmap(int cx, int cy, UINT, UINT bitsPerPel, const void*) {
  GdiObj o{Kind::Bitmap};
  o.cx = std::max(cx, 0);
  o.cy = std::max(cy, 0);
  o.bpp = int(bitsPerPel ? bitsPerPel : 1);
  return reinterpret_cast<HBITMAP>(add(o));
}

HBITMAP CreateCompatibleBitmap(HDC, int cx, int cy) { return CreateBitmap(cx, cy, 1, 32, nullptr); }

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* bmi, UINT, void** bits, HANDLE, DWORD) {
  if (bits) *bits = nullptr;
  if (!bmi) return nullptr;
  return CreateBitmap(bmi->bmiHeader.biWidth, std::abs(int(bmi->bmiHeader.biHeight)), 1, bmi->bmiHeader.biBitCount,
                      nullptr);
}

void hxRegisterBitmapResource(UINT id, int cx, int cy) { G().bitmapResources[id] = SIZE{cx, cy}; }

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  UINT id = UINT(reinterpret_cast<uintptr_t>(name));
  auto it = G().bitmapResources.find(id);
  if (it == G().bitmapResources.end()) return nullptr;
  HBITMAP b = CreateBitmap(it->second.cx, it->second.cy, 1, 32, nullptr);
  obj(b)->resourceId = id;
  return b;
}

HANDLE LoadImageW(HINSTANCE inst, LPCWSTR name, UINT type, int, int, UINT) {
  if (type == IMAGE_BITMAP) return LoadBitmapW(inst, name);
  if (type == IMAGE_ICON) return LoadIconW(inst, name);
  if (type == IMAGE_CURSOR) return LoadCursorW(inst, name);
  return nullptr;
}

UINT hxBitmapResourceId(HBITMAP bitmap) {
  GdiObj* o = obj(bitmap);
  return (o && o->kind == Kind::Bitmap) ? o->resourceId : 0;
}

SIZE hxBitmapSize(HBITMAP bitmap) {
  GdiObj* o = obj(bitmap);
  if (!o || o->kind != Kind::Bitmap) return SIZE{0, 0};
  return SIZE{o->cx, o->cy};
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  GdiObj o{Kind::Region};
  o.box = {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  return reinterpret_cast<HRGN>(add(o));
}

HRGN CreateRectRgnIndirect(const RECT* rc) { return rc ? CreateRectRgn(rc->left, rc->top, rc->right, rc->bottom) : nullptr; }

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int wEllipse, int hEllipse) {
  HRGN r = CreateRectRgn(left, top, right, bottom);
  obj(r)->corner = SIZE{wEllipse, hEllipse};
  return r;
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return CreateRoundRectRgn(left, top, right, bottom, right - left, bottom - top);
}

SIZE hxRegionCorner(HRGN rgn) {
  GdiObj* o = obj(rgn);
  return (o && o->kind == Kind::Region) ? o->corner : SIZE{0, 0};
}

int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode) {
  GdiObj* d = obj(dst);
  GdiObj* x = obj(a);
  GdiObj* y = obj(b);
  if (!d || !x) return ERROR;
  RECT r = x->box;
  SIZE corner = x->corner;
  if (mode != RGN_COPY && y) {
    if (mode == RGN_AND) IntersectRect(&r, &x->box, &y->box);
    else if (mode == RGN_OR || mode == RGN_XOR) UnionRect(&r, &x->box, &y->box);
    else if (mode == RGN_DIFF) SubtractRect(&r, &x->box, &y->box);
    corner = SIZE{0, 0};
  }
  d->box = r;
  d->corner = corner;
  return IsRectEmpty(&r) ? NULLREGION : SIMPLEREGION;
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  GdiObj* o = obj(rgn);
  if (!o) return FALSE;
  POINT pt{x, y};
  if (!PtInRect(&o->box, pt)) return FALSE;
  // Rounded corners leave the corner pixels out.
  int rx = o->corner.cx / 2, ry = o->corner.cy / 2;
  if (rx <= 0 || ry <= 0) return TRUE;
  int cx = x < o->box.left + rx ? o->box.left + rx : (x >= o->box.right - rx ? o->box.right - rx - 1 : x);
  int cy = y < o->box.top + ry ? o->box.top + ry : (y >= o->box.bottom - ry ? o->box.bottom - ry - 1 : y);
  double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
  return dx * dx + dy * dy <= 1.0 ? TRUE : FALSE;
}

int GetRgnBox(HRGN rgn, LPRECT rc) {
  GdiObj* o = obj(rgn);
  if (!o || !rc) return ERROR;
  *rc = o->box;
  return IsRectEmpty(rc) ? NULLREGION : SIMPLEREGION;
}

BOOL OffsetRgn(HRGN rgn, int dx, int dy) {
  GdiObj* o = obj(rgn);
  if (!o) return FALSE;
  OffsetRect(&o->box, dx, dy);
  return TRUE;
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  GdiObj* o = obj(rgn);
  if (!o) return FALSE;
  o->box = {left, top, right, bottom};
  o->corner = {0, 0};
  return TRUE;
}

BOOL DeleteObject(HGDIOBJ h) {
  GdiObj* o = obj(h);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  G().objs.erase(key(h));
  if (g_deleteHook) g_deleteHook(h);
  return TRUE;
}

int GetObjectW(HGDIOBJ h, int size, LPVOID out) {
  GdiObj* o = obj(h);
  if (!o) return 0;
  auto copy = [&](const void* src, int n) {
    if (!out) return n;
    int m = std::min(n, size);
    std::memcpy(out, src, size_t(m));
    return m;
  };
  switch (o->kind) {
    case Kind::Font: return copy(&o->lf, sizeof(LOGFONTW));
    case Kind::Pen: return copy(&o->lp, sizeof(LOGPEN));
    case Kind::Brush: return copy(&o->lb, sizeof(LOGBRUSH));
    case Kind::Bitmap: {
      BITMAP bm{0, o->cx, o->cy, (o->cx * o->bpp + 15) / 16 * 2, 1, WORD(o->bpp), nullptr};
      return copy(&bm, sizeof(BITMAP));
    }
    case Kind::Region: return 0;
  }
  return 0;
}

DWORD GetObjectType(HGDIOBJ h) {
  if (Dc* d = dcOf(reinterpret_cast<HDC>(h))) return d->memory ? OBJ_MEMDC : OBJ_DC;
  GdiObj* o = obj(h);
  if (!o) return 0;
  switch (o->kind) {
    case Kind::Font: return OBJ_FONT;
    case Kind::Pen: return OBJ_PEN;
    case Kind::Brush: return OBJ_BRUSH;
    case Kind::Bitmap: return OBJ_BITMAP;
    case Kind::Region: return OBJ_REGION;
  }
  return 0;
}

// ---- device contexts --------------------------------------------------------------------

HDC CreateCompatibleDC(HDC) {
  HDC dc = makeWindowDC(nullptr, false);
  Dc* d = dcOf(dc);
  d->memory = true;
  d->st.bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
  obj(d->st.bitmap)->stock = true;  // the default 1 x 1 bitmap of a memory context
  return dc;
}

HDC CreateDCW(LPCWSTR, LPCWSTR, LPCWSTR, const void*) { return CreateCompatibleDC(nullptr); }

BOOL DeleteDC(HDC dc) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (d->memory) {
    GdiObj* b = obj(d->st.bitmap);
    if (b && b->stock && b->kind == Kind::Bitmap && b->cx == 1 && b->cy == 1) G().objs.erase(key(d->st.bitmap));
    for (auto& s : d->saves) {
      GdiObj* sb = obj(s.bitmap);
      if (sb && sb->stock && sb->kind == Kind::Bitmap && sb->cx == 1 && sb->cy == 1) G().objs.erase(key(s.bitmap));
    }
  }
  G().dcs.erase(key(dc));
  if (g_deleteHook) g_deleteHook(dc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ h) {
  Dc* d = dcOf(dc);
  GdiObj* o = obj(h);
  if (!d || !o) return nullptr;
  HGDIOBJ old = nullptr;
  switch (o->kind) {
    case Kind::Font: old = d->st.font; d->st.font = reinterpret_cast<HFONT>(h); break;
    case Kind::Pen: old = d->st.pen; d->st.pen = reinterpret_cast<HPEN>(h); break;
    case Kind::Brush: old = d->st.brush; d->st.brush = reinterpret_cast<HBRUSH>(h); break;
    case Kind::Bitmap:
      if (!d->memory) return nullptr;
      old = d->st.bitmap;
      d->st.bitmap = reinterpret_cast<HBITMAP>(h);
      break;
    case Kind::Region:
      SelectClipRgn(dc, reinterpret_cast<HRGN>(h));
      return reinterpret_cast<HGDIOBJ>(uintptr_t(SIMPLEREGION));
  }
  return old;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  Dc* d = dcOf(dc);
  if (!d) return nullptr;
  switch (type) {
    case OBJ_FONT: return d->st.font;
    case OBJ_PEN: return d->st.pen;
    case OBJ_BRUSH: return d->st.brush;
    case OBJ_BITMAP: return d->st.bitmap;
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
  size_t n = saved < 0 ? d->saves.size() - size_t(-saved) : size_t(saved) - 1;
  if (n >= d->saves.size()) return FALSE;
  d->st = d->saves[n];
  d->saves.resize(n);
  return TRUE;
}

int GetDeviceCaps(HDC, int index) {
  switch (index) {
    case HORZRES: return 1920;
    case VERTRES: return 1080;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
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

COLORREF GetTextColor(HDC dc) {
  Dc* d = dcOf(dc);
  return d ? d->st.text : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc) {
  Dc* d = dcOf(dc);
  return d ? d->st.bk : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
  Dc* d = dcOf(dc);
  if (!d) return 0;
  int old = d->st.bkMode;
  d->st.bkMode = mode;
  return old;
}

int GetBkMode(HDC dc) {
  Dc* d = dcOf(dc);
  return d ? d->st.bkMode : 0;
}

int SetROP2(HDC dc, int mode) {
  Dc* d = dcOf(dc);
  if (!d) return 0;
  int old = d->st.rop2;
  d->st.rop2 = mode;
  return old;
}

int SetStretchBltMode(HDC, int) { return COLORONCOLOR; }
UINT SetTextAlign(HDC, UINT) { return 0; }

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
  if (old) *old = POINT{-d->st.vpOrg.x, -d->st.vpOrg.y};
  d->st.vpOrg = {-x, -y};
  return TRUE;
}

BOOL LPtoDP(HDC dc, LPPOINT pts, int count) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  for (int i = 0; i < count; ++i) pts[i] = dev(*d, pts[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, LPPOINT pts, int count) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  for (int i = 0; i < count; ++i) pts[i] = POINT{pts[i].x - d->st.vpOrg.x, pts[i].y - d->st.vpOrg.y};
  return TRUE;
}

// ---- clipping -------------------------------------------------------------------------

int SelectClipRgn(HDC dc, HRGN rgn) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  HxGdiOp op = makeOp(*d, rgn ? "SelectClipRgn" : "ClipReset");
  if (!rgn) {
    d->st.hasClip = false;
    if (d->hwnd) {
      GetClientRect(d->hwnd, &d->st.clip);
      d->st.hasClip = true;
    }
  } else {
    GdiObj* o = obj(rgn);
    if (!o) return ERROR;
    d->st.hasClip = true;
    d->st.clip = o->box;
    op.rc = o->box;
  }
  record(*d, op);
  return SIMPLEREGION;
}

int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
  if (mode == RGN_COPY || !rgn) return SelectClipRgn(dc, rgn);
  Dc* d = dcOf(dc);
  GdiObj* o = obj(rgn);
  if (!d || !o) return ERROR;
  if (mode == RGN_AND && d->st.hasClip) IntersectRect(&d->st.clip, &d->st.clip, &o->box);
  else d->st.clip = o->box, d->st.hasClip = true;
  return SIMPLEREGION;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  RECT r = dev(*d, RECT{left, top, right, bottom});
  if (d->st.hasClip) IntersectRect(&d->st.clip, &d->st.clip, &r);
  else d->st.clip = r;
  d->st.hasClip = true;
  HxGdiOp op = makeOp(*d, "IntersectClipRect");
  op.rc = r;
  record(*d, op);
  return SIMPLEREGION;
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  Dc* d = dcOf(dc);
  if (!d) return ERROR;
  HxGdiOp op = makeOp(*d, "ExcludeClipRect");
  op.rc = dev(*d, RECT{left, top, right, bottom});
  record(*d, op);
  return COMPLEXREGION;
}

int GetClipBox(HDC dc, LPRECT rc) {
  Dc* d = dcOf(dc);
  if (!d || !rc) return ERROR;
  if (d->st.hasClip) *rc = d->st.clip;
  else if (d->memory) {
    GdiObj* b = obj(d->st.bitmap);
    *rc = RECT{0, 0, b ? b->cx : 0, b ? b->cy : 0};
  } else {
    *rc = RECT{0, 0, 1920, 1080};
  }
  OffsetRect(rc, -d->st.vpOrg.x, -d->st.vpOrg.y);
  return IsRectEmpty(rc) ? NULLREGION : SIMPLEREGION;
}

int GetClipRgn(HDC dc, HRGN rgn) {
  Dc* d = dcOf(dc);
  if (!d || !d->st.hasClip) return 0;
  GdiObj* o = obj(rgn);
  if (o) o->box = d->st.clip;
  return 1;
}

// ---- text -------------------------------------------------------------------------------

SIZE hxTextExtent(HFONT font, const wchar_t* text, int count) {
  HFONT f = font ? font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  std::wstring s = text ? (count < 0 ? std::wstring(text) : std::wstring(text, size_t(count))) : std::wstring();
  return SIZE{textWidth(f, s), lineHeightOf(f)};
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm) {
  Dc* d = dcOf(dc);
  if (!d || !tm) return FALSE;
  const LOGFONTW& lf = lfOf(d->st.font);
  int h = fontHeight(lf);
  std::memset(tm, 0, sizeof *tm);
  tm->tmHeight = h + 2;
  tm->tmAscent = h;
  tm->tmDescent = 2;
  tm->tmInternalLeading = 2;
  tm->tmAveCharWidth = charWidth(lf, L'x');
  tm->tmMaxCharWidth = charWidth(lf, 0x4E00);
  tm->tmWeight = lf.lfWeight;
  tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFFFC;
  tm->tmDefaultChar = L'?';
  tm->tmBreakChar = L' ';
  tm->tmCharSet = lf.lfCharSet;
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size) {
  Dc* d = dcOf(dc);
  if (!d || !size) return FALSE;
  std::wstring s = text ? std::wstring(text, size_t(std::max(count, 0))) : std::wstring();
  size->cx = textWidth(fontOf(d->st.font), s);
  size->cy = lineHeightOf(fontOf(d->st.font));
  return TRUE;
}

int GetTextFaceW(HDC dc, int count, LPWSTR face) {
  Dc* d = dcOf(dc);
  if (!d || !face || count <= 0) return 0;
  return int(copyText(lfOf(d->st.font).lfFaceName, WPARAM(count), reinterpret_cast<LPARAM>(face)));
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  std::wstring s = text ? std::wstring(text, size_t(std::max(count, 0))) : std::wstring();
  HxGdiOp op = makeOp(*d, "TextOut");
  op.text = s;
  op.color = d->st.text;
  op.rc = dev(*d, RECT{x, y, x + textWidth(fontOf(d->st.font), s), y + lineHeightOf(fontOf(d->st.font))});
  record(*d, op);
  return TRUE;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rc, LPCWSTR text, UINT count, const INT*) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if ((options & ETO_OPAQUE) && rc) {
    HxGdiOp fill = makeOp(*d, "FillRect");
    fill.rc = dev(*d, *rc);
    fill.color = d->st.bk;
    record(*d, fill);
  }
  if (text && count) return TextOutW(dc, x, y, text, int(count));
  return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  Dc* d = dcOf(dc);
  if (!d || !rect) return 0;
  std::wstring s = text ? (count < 0 ? std::wstring(text) : std::wstring(text, size_t(count))) : std::wstring();
  if (!(format & DT_NOPREFIX)) s = stripPrefix(s);
  HFONT f = fontOf(d->st.font);
  int lh = lineHeightOf(f);
  int width = rect->right - rect->left;
  std::vector<std::wstring> lines = layoutLines(f, s, format, width);
  if ((format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) && !(format & DT_CALCRECT))
    for (auto& l : lines) l = ellipsize(f, l, width);
  int maxW = 0;
  for (auto& l : lines) maxW = std::max(maxW, textWidth(f, l));
  int total = int(lines.size()) * lh;
  if (format & DT_CALCRECT) {
    if ((format & DT_SINGLELINE) || !(format & DT_WORDBREAK) || maxW > width) rect->right = rect->left + maxW;
    rect->bottom = rect->top + total;
    return total;
  }
  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lh) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - lh;
  }
  RECT drawn{rect->left, y, rect->left + maxW, y + total};
  if (format & DT_CENTER) OffsetRect(&drawn, (width - maxW) / 2, 0);
  else if (format & DT_RIGHT) OffsetRect(&drawn, width - maxW, 0);
  HxGdiOp op = makeOp(*d, "DrawText");
  op.text.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) op.text += L'\n';
    op.text += lines[i];
  }
  op.color = d->st.text;
  op.flags = format;
  op.rc = dev(*d, drawn);
  record(*d, op);
  return (format & (DT_VCENTER | DT_BOTTOM)) ? (y - rect->top) + total : total;
}

int DrawTextExW(HDC dc, LPWSTR text, int count, LPRECT rect, UINT format, DRAWTEXTPARAMS*) {
  return DrawTextW(dc, text, count, rect, format);
}

// ---- shapes ------------------------------------------------------------------------------

static BOOL recordRect(HDC dc, const char* name, RECT r, COLORREF color, UINT flags = 0) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = makeOp(*d, name);
  op.rc = dev(*d, r);
  op.color = color;
  op.flags = flags;
  record(*d, op);
  return TRUE;
}

int FillRect(HDC dc, const RECT* rc, HBRUSH brush) {
  if (!rc) return 0;
  bool hollow = false;
  COLORREF c = brushColor(brush, &hollow);
  if (hollow) return 1;
  return recordRect(dc, "FillRect", *rc, c);
}

int FrameRect(HDC dc, const RECT* rc, HBRUSH brush) { return rc ? recordRect(dc, "FrameRect", *rc, brushColor(brush)) : 0; }
BOOL InvertRect(HDC dc, const RECT* rc) { return rc ? recordRect(dc, "InvertRect", *rc, 0) : FALSE; }
BOOL DrawFocusRect(HDC dc, const RECT* rc) { return rc ? recordRect(dc, "DrawFocusRect", *rc, 0) : FALSE; }

BOOL DrawFrameControl(HDC dc, LPRECT rc, UINT type, UINT state) {
  return rc ? recordRect(dc, "DrawFrameControl", *rc, type, state) : FALSE;
}

BOOL DrawEdge(HDC dc, LPRECT rc, UINT edge, UINT flags) {
  return rc ? recordRect(dc, "DrawEdge", *rc, edge, flags) : FALSE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  return recordRect(dc, "DrawIcon", RECT{x, y, x + 32, y + 32}, 0, hxCursorId(icon));
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT) {
  return recordRect(dc, "DrawIcon", RECT{x, y, x + cx, y + cy}, 0, hxCursorId(icon));
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  if (old) *old = d->cur;
  d->cur = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = makeOp(*d, "LineTo");
  op.pts = {dev(*d, d->cur), dev(*d, POINT{x, y})};
  op.color = op.pen;
  op.flags = UINT(d->st.rop2);
  record(*d, op);
  d->cur = {x, y};
  return TRUE;
}

static BOOL recordPoly(HDC dc, const char* name, const POINT* pts, int count) {
  Dc* d = dcOf(dc);
  if (!d || !pts || count <= 0) return FALSE;
  HxGdiOp op = makeOp(*d, name);
  for (int i = 0; i < count; ++i) op.pts.push_back(dev(*d, pts[i]));
  record(*d, op);
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* pts, int count) { return recordPoly(dc, "Polyline", pts, count); }
BOOL Polygon(HDC dc, const POINT* pts, int count) { return recordPoly(dc, "Polygon", pts, count); }

static BOOL recordShape(HDC dc, const char* name, RECT r, int cw = 0, int ch = 0) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = makeOp(*d, name);
  op.rc = dev(*d, r);
  if (cw || ch) op.pts = {POINT{cw, ch}};
  record(*d, op);
  return TRUE;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b) { return recordShape(dc, "Rectangle", RECT{l, t, r, b}); }
BOOL RoundRect(HDC dc, int l, int t, int r, int b, int w, int h) { return recordShape(dc, "RoundRect", RECT{l, t, r, b}, w, h); }
BOOL Ellipse(HDC dc, int l, int t, int r, int b) { return recordShape(dc, "Ellipse", RECT{l, t, r, b}); }

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  return recordRect(dc, "SetPixel", RECT{x, y, x + 1, y + 1}, color) ? color : CLR_INVALID;
}

COLORREF GetPixel(HDC, int, int) { return CLR_INVALID; }

BOOL PatBlt(HDC dc, int x, int y, int cx, int cy, DWORD rop) {
  Dc* d = dcOf(dc);
  if (!d) return FALSE;
  HxGdiOp op = makeOp(*d, "PatBlt");
  op.rc = dev(*d, RECT{x, y, x + cx, y + cy});
  op.flags = rop;
  record(*d, op);
  return TRUE;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  GdiObj* o = obj(rgn);
  return o ? recordRect(dc, "FillRgn", o->box, brushColor(brush)) : FALSE;
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int, int) {
  GdiObj* o = obj(rgn);
  return o ? recordRect(dc, "FrameRgn", o->box, brushColor(brush)) : FALSE;
}

static BOOL blit(const char* name, HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1,
                 DWORD rop) {
  Dc* d = dcOf(dst);
  if (!d) return FALSE;
  HxGdiOp op = makeOp(*d, name);
  op.rc = dev(*d, RECT{x, y, x + cx, y + cy});
  op.flags = rop;
  op.pts = {POINT{x1, y1}, POINT{x1 + cx1, y1 + cy1}};
  if (Dc* s = dcOf(src)) op.nested = s->ops;
  record(*d, op);
  return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, DWORD rop) {
  return blit("BitBlt", dst, x, y, cx, cy, src, x1, y1, cx, cy, rop);
}
BOOL StretchBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, DWORD rop) {
  return blit("StretchBlt", dst, x, y, cx, cy, src, x1, y1, cx1, cy1, rop);
}
BOOL TransparentBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, UINT transparent) {
  return blit("TransparentBlt", dst, x, y, cx, cy, src, x1, y1, cx1, cy1, transparent);
}
BOOL AlphaBlend(HDC dst, int x, int y, int cx, int cy, HDC src, int x1, int y1, int cx1, int cy1, BLENDFUNCTION) {
  return blit("AlphaBlend", dst, x, y, cx, cy, src, x1, y1, cx1, cy1, 0);
}

BOOL GradientFill(HDC dc, TRIVERTEX* v, ULONG n, PVOID, ULONG, ULONG mode) {
  if (!v || n < 2) return FALSE;
  return recordRect(dc, "GradientFill", RECT{v[0].x, v[0].y, v[1].x, v[1].y},
                    RGB(v[0].Red >> 8, v[0].Green >> 8, v[0].Blue >> 8), mode);
}

BOOL GdiFlush() { return TRUE; }

// ---- records -----------------------------------------------------------------------------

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
