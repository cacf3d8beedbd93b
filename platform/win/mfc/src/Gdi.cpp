// The window system's side of drawing: window contexts, the record of a
// window's painting, system-colour brushes, bitmap resources and the
// painting calls of the user interface (DrawText, FillRect, DrawEdge and
// kin), which record themselves and draw through the GDI.
#include "WinGdi.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <unordered_map>

#include "WinInternal.h"

using namespace hxw;

namespace {

using Measure = std::function<int(const std::wstring&)>;

struct UserGdi {
  HBRUSH sysBrush[31] = {};
  std::unordered_map<UINT, SIZE> bitmapResources;
  std::unordered_map<uintptr_t, UINT> bitmapIds;
};

UserGdi& U() {
  static UserGdi* u = new UserGdi();
  return *u;
}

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
std::vector<std::wstring> layoutLines(const Measure& textWidth, const std::wstring& text, UINT format, int width) {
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
        int cw = textWidth(std::wstring(1, p[end]));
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

std::wstring ellipsize(const Measure& textWidth, const std::wstring& s, int width) {
  if (textWidth(s) <= width) return s;
  std::wstring dots = L"...";
  int dw = textWidth(dots);
  std::wstring r;
  int w = 0;
  for (wchar_t c : s) {
    int cw = textWidth(std::wstring(1, c));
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
  (void)paint;
  RECT rc{0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &rc);
  return hxGdiCreateWindowDC(hwnd, rc.right - rc.left, rc.bottom - rc.top);
}

void releaseWindowDC(HDC dc, bool keepAsPaint) {
  HWND hwnd = WindowFromDC(dc);
  std::vector<HxGdiOp> ops = hxGdiReleaseWindowDC(dc);
  if (keepAsPaint)
    if (Window* w = win(hwnd)) w->lastPaint = std::move(ops);
}

HFONT controlFont(HWND hwnd) {
  HFONT f = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  return f ? f : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int fontLineHeight(HFONT font) { return hxNotionalLineHeight(font); }

void gdiReset() {}

}  // namespace hxw

// ---- system colours and bitmap resources ------------------------------------------------

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= 31) return nullptr;
  HBRUSH& b = U().sysBrush[index];
  if (!b) {
    b = CreateSolidBrush(GetSysColor(index));
    hxGdiMakeStock(b);
  }
  return b;
}

void hxRegisterBitmapResource(UINT id, int cx, int cy) { U().bitmapResources[id] = SIZE{cx, cy}; }

HBITMAP LoadBitmapW(HINSTANCE, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  UINT id = UINT(reinterpret_cast<uintptr_t>(name));
  auto it = U().bitmapResources.find(id);
  if (it == U().bitmapResources.end()) return nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(screen, it->second.cx, it->second.cy);
  ReleaseDC(nullptr, screen);
  if (b) U().bitmapIds[reinterpret_cast<uintptr_t>(b)] = id;
  return b;
}

HANDLE LoadImageW(HINSTANCE inst, LPCWSTR name, UINT type, int, int, UINT) {
  if (type == IMAGE_BITMAP) return LoadBitmapW(inst, name);
  if (type == IMAGE_ICON) return LoadIconW(inst, name);
  if (type == IMAGE_CURSOR) return LoadCursorW(inst, name);
  return nullptr;
}

UINT hxBitmapResourceId(HBITMAP bitmap) {
  if (GetObjectType(bitmap) != OBJ_BITMAP) return 0;
  auto it = U().bitmapIds.find(reinterpret_cast<uintptr_t>(bitmap));
  return it == U().bitmapIds.end() ? 0 : it->second;
}

// ---- painting calls ------------------------------------------------------------------------

namespace {

// A brush given as a system colour index + 1, as window classes and
// FillRect take them, is the system colour's brush.
HBRUSH realBrush(HBRUSH b) {
  uintptr_t v = reinterpret_cast<uintptr_t>(b);
  if (v >= 1 && v <= 31) return GetSysColorBrush(int(v) - 1);
  return b;
}

COLORREF brushColor(HBRUSH b, bool* hollow = nullptr) {
  LOGBRUSH lb{};
  if (!GetObjectW(realBrush(b), sizeof lb, &lb)) return 0;
  if (lb.lbStyle == BS_NULL) {
    if (hollow) *hollow = true;
    return CLR_NONE;
  }
  return lb.lbColor;
}

RECT toDev(HDC dc, RECT r) {
  POINT p[2] = {{r.left, r.top}, {r.right, r.bottom}};
  LPtoDP(dc, p, 2);
  return RECT{p[0].x, p[0].y, p[1].x, p[1].y};
}

BOOL recordRect(HDC dc, const char* name, RECT r, COLORREF color, UINT flags = 0) {
  if (GetObjectType(dc) != OBJ_DC && GetObjectType(dc) != OBJ_MEMDC) return FALSE;
  HxGdiOp op = hxGdiNewOp(dc, name);
  op.rc = toDev(dc, r);
  op.color = color;
  op.flags = flags;
  hxGdiAddOp(dc, std::move(op));
  return TRUE;
}

// Paints a rectangle (logical coordinates) with a brush, without a record.
void paintRect(HDC dc, RECT r, HBRUSH brush, DWORD rop = PATCOPY) {
  HxGdiQuiet q(dc);
  HGDIOBJ old = SelectObject(dc, brush);
  PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, rop);
  if (old) SelectObject(dc, old);
}

void frameRect(HDC dc, RECT r, HBRUSH brush, DWORD rop = PATCOPY) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  paintRect(dc, RECT{r.left, r.top, r.right, r.top + 1}, brush, rop);
  if (r.bottom - r.top > 1) paintRect(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush, rop);
  if (r.bottom - r.top > 2) {
    paintRect(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush, rop);
    if (r.right - r.left > 1) paintRect(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush, rop);
  }
}

}  // namespace

int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  if (!rect || (GetObjectType(dc) != OBJ_DC && GetObjectType(dc) != OBJ_MEMDC)) return 0;
  std::wstring s = text ? (count < 0 ? std::wstring(text) : std::wstring(text, size_t(count))) : std::wstring();
  if (!(format & DT_NOPREFIX)) s = stripPrefix(s);
  Measure textWidth = [dc](const std::wstring& t) {
    SIZE sz{0, 0};
    std::wstring u;
    for (wchar_t c : t) {
      if (c == L'\t') u.append(8, L' ');
      else u += c;
    }
    GetTextExtentPoint32W(dc, u.c_str(), int(u.size()), &sz);
    return int(sz.cx);
  };
  SIZE one{0, 0};
  GetTextExtentPoint32W(dc, L"x", 1, &one);
  int lh = one.cy;
  int width = rect->right - rect->left;
  std::vector<std::wstring> lines = layoutLines(textWidth, s, format, width);
  if ((format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS)) && !(format & DT_CALCRECT))
    for (auto& l : lines) l = ellipsize(textWidth, l, width);
  int maxW = 0;
  for (auto& l : lines) maxW = std::max(maxW, textWidth(l));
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
  HxGdiOp op = hxGdiNewOp(dc, "DrawText");
  op.text.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) op.text += L'\n';
    op.text += lines[i];
  }
  op.color = GetTextColor(dc);
  op.flags = format;
  op.rc = toDev(dc, drawn);
  hxGdiAddOp(dc, std::move(op));
  {
    HxGdiQuiet q(dc);
    UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP);
    int saved = 0;
    if (!(format & DT_NOCLIP)) {
      saved = SaveDC(dc);
      IntersectClipRect(dc, rect->left, rect->top, rect->right, rect->bottom);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
      std::wstring l;
      for (wchar_t c : lines[i]) {
        if (c == L'\t') l.append(8, L' ');
        else l += c;
      }
      int lw = textWidth(l);
      int x = rect->left;
      if (format & DT_CENTER) x = rect->left + (width - lw) / 2;
      else if (format & DT_RIGHT) x = rect->right - lw;
      TextOutW(dc, x, y + int(i) * lh, l.c_str(), int(l.size()));
    }
    if (saved) RestoreDC(dc, saved);
    SetTextAlign(dc, oldAlign);
  }
  return (format & (DT_VCENTER | DT_BOTTOM)) ? (y - rect->top) + total : total;
}

int DrawTextExW(HDC dc, LPWSTR text, int count, LPRECT rect, UINT format, DRAWTEXTPARAMS*) {
  return DrawTextW(dc, text, count, rect, format);
}

int FillRect(HDC dc, const RECT* rc, HBRUSH brush) {
  if (!rc) return 0;
  bool hollow = false;
  COLORREF c = brushColor(brush, &hollow);
  if (hollow) return 1;
  if (!recordRect(dc, "FillRect", *rc, c)) return 0;
  paintRect(dc, *rc, realBrush(brush));
  return 1;
}

int FrameRect(HDC dc, const RECT* rc, HBRUSH brush) {
  if (!rc || !recordRect(dc, "FrameRect", *rc, brushColor(brush))) return 0;
  frameRect(dc, *rc, realBrush(brush));
  return 1;
}

BOOL InvertRect(HDC dc, const RECT* rc) {
  if (!rc || !recordRect(dc, "InvertRect", *rc, 0)) return FALSE;
  paintRect(dc, *rc, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), DSTINVERT);
  return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rc) {
  if (!rc || !recordRect(dc, "DrawFocusRect", *rc, 0)) return FALSE;
  frameRect(dc, *rc, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), DSTINVERT);
  return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rc, UINT type, UINT state) {
  if (!rc || !recordRect(dc, "DrawFrameControl", *rc, type, state)) return FALSE;
  paintRect(dc, *rc, GetSysColorBrush(COLOR_3DFACE));
  frameRect(dc, *rc, GetSysColorBrush(COLOR_3DSHADOW));
  return TRUE;
}

BOOL DrawEdge(HDC dc, LPRECT rc, UINT edge, UINT flags) {
  if (!rc || !recordRect(dc, "DrawEdge", *rc, edge, flags)) return FALSE;
  // Raised edges are light on the top and left, sunken ones dark there.
  bool sunken = edge & (BDR_SUNKENOUTER | BDR_SUNKENINNER);
  HBRUSH tl = GetSysColorBrush(sunken ? COLOR_3DSHADOW : COLOR_3DHIGHLIGHT);
  HBRUSH br = GetSysColorBrush(sunken ? COLOR_3DHIGHLIGHT : COLOR_3DSHADOW);
  RECT r = *rc;
  if (flags & BF_TOP) paintRect(dc, RECT{r.left, r.top, r.right, r.top + 1}, tl);
  if (flags & BF_LEFT) paintRect(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, tl);
  if (flags & BF_BOTTOM) paintRect(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, br);
  if (flags & BF_RIGHT) paintRect(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, br);
  return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  return recordRect(dc, "DrawIcon", RECT{x, y, x + 32, y + 32}, 0, hxCursorId(icon));
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT) {
  return recordRect(dc, "DrawIcon", RECT{x, y, x + cx, y + cy}, 0, hxCursorId(icon));
}
