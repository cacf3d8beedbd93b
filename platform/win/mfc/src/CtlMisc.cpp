// Tab, up-down (spin), track bar (slider), progress bar, scroll bar and
// tooltip controls as state machines, and image lists.
#include <algorithm>

#include "CommCtrl.h"
#include "HxWinDriver.h"
#include "Win32Module.h"
#include "WinInternal.h"

using namespace hxw;

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
  registerBuiltinClasses();
  return TRUE;
}
void InitCommonControls() { registerBuiltinClasses(); }

// ---- image lists ------------------------------------------------------------------------

namespace {

struct ImageList {
  int cx = 16, cy = 16;
  UINT flags = 0;
  int count = 0;
  COLORREF bk = CLR_NONE;
};

std::map<uintptr_t, ImageList>& imageLists() {
  static auto* m = new std::map<uintptr_t, ImageList>();
  return *m;
}
uintptr_t g_nextImageList = 0x900000;

ImageList* il(HIMAGELIST h) {
  auto it = imageLists().find(reinterpret_cast<uintptr_t>(h));
  return it == imageLists().end() ? nullptr : &it->second;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  uintptr_t h = g_nextImageList;
  g_nextImageList += 4;
  imageLists()[h] = ImageList{cx, cy, flags, 0, CLR_NONE};
  return reinterpret_cast<HIMAGELIST>(h);
}

BOOL ImageList_Destroy(HIMAGELIST list) { return imageLists().erase(reinterpret_cast<uintptr_t>(list)) ? TRUE : FALSE; }

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
  ImageList* l = il(list);
  if (!l) return -1;
  SIZE sz = hxBitmapSize(image);
  int n = (l->cx > 0 && sz.cx > 0) ? std::max(int(sz.cx) / l->cx, 1) : 1;
  int first = l->count;
  l->count += n;
  return first;
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF) { return ImageList_Add(list, image, nullptr); }

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON) {
  ImageList* l = il(list);
  if (!l) return -1;
  if (index < 0) return l->count++;
  return index < l->count ? index : -1;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  ImageList* l = il(list);
  if (!l) return FALSE;
  if (index < 0) l->count = 0;
  else if (index < l->count) l->count--;
  else return FALSE;
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  ImageList* l = il(list);
  return l ? l->count : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count) {
  ImageList* l = il(list);
  if (!l) return FALSE;
  l->count = int(count);
  return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  ImageList* l = il(list);
  if (!l) return FALSE;
  if (cx) *cx = l->cx;
  if (cy) *cy = l->cy;
  return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST list, int cx, int cy) {
  ImageList* l = il(list);
  if (!l) return FALSE;
  l->cx = cx;
  l->cy = cy;
  l->count = 0;
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
  ImageList* l = il(list);
  if (!l) return CLR_NONE;
  COLORREF old = l->bk;
  l->bk = color;
  return old;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  ImageList* l = il(list);
  if (!l || index < 0 || index >= l->count) return FALSE;
  RECT r{x, y, x + l->cx, y + l->cy};
  // Recorded as a frame-control-like call that names the image.
  return DrawFrameControl(dc, &r, 0x1000 + UINT(index), style);
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
  ImageList* l = il(list);
  if (!l || index < 0 || index >= l->count) return nullptr;
  return LoadIconW(nullptr, MAKEINTRESOURCEW(0x2000 + index));
}

// ---- tab control ---------------------------------------------------------------------------

namespace {

struct TabItem {
  std::wstring text;
  LPARAM lParam = 0;
  int image = -1;
  DWORD state = 0;
};

struct TabState : ControlState {
  std::vector<TabItem> items;
  int cur = -1;
  int focusItem = -1;
  HFONT font = nullptr;
  HIMAGELIST images = nullptr;
  SIZE itemSize{0, 0};
};

TabState& tab(HWND h) {
  return controlState<TabState>(h);
}

int tabRowHeight(HWND h) { return fontLineHeight(tab(h).font) + 8; }

RECT tabItemRect(HWND h, int i) {
  TabState& s = tab(h);
  int x = 2;
  HFONT f = controlFont(h);
  for (int k = 0; k < int(s.items.size()); ++k) {
    int w = s.itemSize.cx > 0 ? int(s.itemSize.cx) : std::max(int(hxTextExtent(f, s.items[size_t(k)].text.c_str()).cx) + 12, 40);
    if (k == i) return RECT{x, 2, x + w, tabRowHeight(h)};
    x += w;
  }
  return RECT{0, 0, 0, 0};
}

int tabHit(HWND h, POINT pt) {
  for (int i = 0; i < int(tab(h).items.size()); ++i) {
    RECT r = tabItemRect(h, i);
    if (PtInRect(&r, pt)) return i;
  }
  return -1;
}

bool tabSelectByUser(HWND h, int i) {
  if (i == tab(h).cur || i < 0 || i >= int(tab(h).items.size())) return false;
  NMHDR nh{};
  nh.code = TCN_SELCHANGING;
  if (notifyParent(h, &nh) || !isLive(h)) return false;
  tab(h).cur = i;
  tab(h).focusItem = i;
  InvalidateRect(h, nullptr, TRUE);
  nh.code = TCN_SELCHANGE;
  notifyParent(h, &nh);
  return true;
}

}  // namespace

namespace hxw {

LRESULT TabWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  TabState& s = tab(h);
  switch (msg) {
    case WM_SETFONT: s.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case TCM_GETITEMCOUNT: return LRESULT(s.items.size());
    case TCM_INSERTITEMW: {
      const TCITEMW* it = reinterpret_cast<const TCITEMW*>(lParam);
      if (!it) return -1;
      int i = std::clamp(int(wParam), 0, int(s.items.size()));
      TabItem t;
      if ((it->mask & TCIF_TEXT) && it->pszText) t.text = it->pszText;
      if (it->mask & TCIF_PARAM) t.lParam = it->lParam;
      if (it->mask & TCIF_IMAGE) t.image = it->iImage;
      if (it->mask & TCIF_STATE) t.state = it->dwState & it->dwStateMask;
      s.items.insert(s.items.begin() + i, t);
      if (s.cur < 0) s.cur = 0;
      else if (s.cur >= i && s.items.size() > 1) s.cur++;
      InvalidateRect(h, nullptr, TRUE);
      return i;
    }
    case TCM_DELETEITEM: {
      int i = int(wParam);
      if (i < 0 || i >= int(s.items.size())) return FALSE;
      s.items.erase(s.items.begin() + i);
      if (s.cur == i) s.cur = -1;
      else if (s.cur > i) s.cur--;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      s.items.clear();
      s.cur = -1;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMW:
    case TCM_SETITEMW: {
      int i = int(wParam);
      TCITEMW* it = reinterpret_cast<TCITEMW*>(lParam);
      if (!it || i < 0 || i >= int(s.items.size())) return FALSE;
      TabItem& t = s.items[size_t(i)];
      if (msg == TCM_GETITEMW) {
        if ((it->mask & TCIF_TEXT) && it->pszText) copyText(t.text, WPARAM(it->cchTextMax), reinterpret_cast<LPARAM>(it->pszText));
        if (it->mask & TCIF_PARAM) it->lParam = t.lParam;
        if (it->mask & TCIF_IMAGE) it->iImage = t.image;
        if (it->mask & TCIF_STATE) it->dwState = t.state & it->dwStateMask;
      } else {
        if ((it->mask & TCIF_TEXT) && it->pszText) t.text = it->pszText;
        if (it->mask & TCIF_PARAM) t.lParam = it->lParam;
        if (it->mask & TCIF_IMAGE) t.image = it->iImage;
        if (it->mask & TCIF_STATE) t.state = (t.state & ~it->dwStateMask) | (it->dwState & it->dwStateMask);
        InvalidateRect(h, nullptr, TRUE);
      }
      return TRUE;
    }
    case TCM_GETCURSEL: return s.cur;
    case TCM_SETCURSEL: {
      int i = int(INT_PTR(wParam));
      if (i < 0 || i >= int(s.items.size())) return -1;
      int old = s.cur;
      s.cur = i;
      InvalidateRect(h, nullptr, TRUE);
      return old;
    }
    case TCM_GETCURFOCUS: return s.focusItem >= 0 ? s.focusItem : s.cur;
    case TCM_SETCURFOCUS: tabSelectByUser(h, int(wParam)); return 0;
    case TCM_GETROWCOUNT: return 1;
    case TCM_SETITEMSIZE: {
      SIZE old = s.itemSize;
      s.itemSize = SIZE{LOWORD(lParam), HIWORD(lParam)};
      return MAKELRESULT(old.cx, old.cy);
    }
    case TCM_SETIMAGELIST: {
      HIMAGELIST old = s.images;
      s.images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s.images);
    case TCM_GETITEMRECT: {
      int i = int(wParam);
      if (i < 0 || i >= int(s.items.size()) || !lParam) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = tabItemRect(h, i);
      return TRUE;
    }
    case TCM_HITTEST: {
      TCHITTESTINFO* ht = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (!ht) return -1;
      int i = tabHit(h, ht->pt);
      ht->flags = i >= 0 ? TCHT_ONITEMLABEL : TCHT_NOWHERE;
      return i;
    }
    case TCM_ADJUSTRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      int top = tabRowHeight(h) + 2;
      if (wParam) {  // display rectangle to window rectangle
        r->left -= 4;
        r->top -= top;
        r->right += 4;
        r->bottom += 4;
      } else {
        r->left += 4;
        r->top += top;
        r->right -= 4;
        r->bottom -= 4;
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      int i = tabHit(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (!(w->style & TCS_FOCUSNEVER)) SetFocus(h);
      if (!isLive(h)) return 0;
      if (i >= 0) tabSelectByUser(h, i);
      if (isLive(h)) {
        NMHDR nh{};
        nh.code = NM_CLICK;
        notifyParent(h, &nh);
      }
      return 0;
    }
    case WM_KEYDOWN: {
      if (s.items.empty()) return 0;
      if (wParam == VK_LEFT) tabSelectByUser(h, std::max(s.cur - 1, 0));
      else if (wParam == VK_RIGHT) tabSelectByUser(h, std::min(s.cur + 1, int(s.items.size()) - 1));
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
      for (int i = 0; i < int(tab(h).items.size()); ++i) {
        RECT r = tabItemRect(h, i);
        if (w->style & TCS_OWNERDRAWFIXED) {
          ownerDraw(h, ODT_TAB, UINT(i), ODA_DRAWENTIRE, i == tab(h).cur ? ODS_SELECTED : 0, r,
                    ULONG_PTR(tab(h).items[size_t(i)].lParam), dc);
          if (!isLive(h)) return 0;
          continue;
        }
        DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
        DrawTextW(dc, tab(h).items[size_t(i)].text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      }
      SelectObject(dc, old);
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- up-down ----------------------------------------------------------------------------------

namespace {

struct UpDownState : ControlState {
  int lower = 0, upper = 100;
  int pos = 0;
  HWND buddy = nullptr;
  int base = 10;
};

UpDownState& ud(HWND h) {
  return controlState<UpDownState>(h);
}

void updateBuddy(HWND h) {
  UpDownState& s = ud(h);
  if (!(winRef(h).style & UDS_SETBUDDYINT) || !isLive(s.buddy)) return;
  wchar_t buf[32];
  swprintf(buf, 32, s.base == 16 ? L"0x%X" : L"%d", s.pos);
  SetWindowTextW(s.buddy, buf);
}

int readBuddy(HWND h) {
  UpDownState& s = ud(h);
  if (!(winRef(h).style & UDS_SETBUDDYINT) || !isLive(s.buddy)) return s.pos;
  wchar_t buf[64] = {};
  GetWindowTextW(s.buddy, buf, 64);
  wchar_t* end = nullptr;
  long v = std::wcstol(buf, &end, s.base);
  return end != buf ? int(v) : s.pos;
}

void spinStep(HWND h, int dir) {
  UpDownState& s = ud(h);
  s.pos = readBuddy(h);
  int lo = std::min(s.lower, s.upper), hi = std::max(s.lower, s.upper);
  int delta = s.lower <= s.upper ? dir : -dir;
  NMUPDOWN nm{};
  nm.hdr.code = UDN_DELTAPOS;
  nm.iPos = s.pos;
  nm.iDelta = delta;
  if (notifyParent(h, &nm.hdr) || !isLive(h)) return;
  UpDownState& s2 = ud(h);
  int next = s2.pos + nm.iDelta;
  if (next > hi) next = (winRef(h).style & UDS_WRAP) ? lo : hi;
  if (next < lo) next = (winRef(h).style & UDS_WRAP) ? hi : lo;
  s2.pos = next;
  updateBuddy(h);
  if (!isLive(h)) return;
  UINT scroll = (winRef(h).style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  HWND parent = GetParent(h);
  SendMessageW(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, WORD(ud(h).pos)), reinterpret_cast<LPARAM>(h));
  if (isLive(h)) SendMessageW(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, WORD(ud(h).pos)), reinterpret_cast<LPARAM>(h));
}

}  // namespace

namespace hxw {

LRESULT UpDownWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  UpDownState& s = ud(h);
  switch (msg) {
    case WM_CREATE:
      if (w->style & UDS_AUTOBUDDY) {
        HWND prev = GetWindow(h, GW_HWNDPREV);
        if (prev) ud(h).buddy = prev;
      }
      return 0;
    case UDM_SETRANGE:
      s.upper = short(LOWORD(lParam));
      s.lower = short(HIWORD(lParam));
      return 0;
    case UDM_GETRANGE: return MAKELRESULT(WORD(s.upper), WORD(s.lower));
    case UDM_SETRANGE32:
      s.lower = int(INT_PTR(wParam));
      s.upper = int(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = s.lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = s.upper;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int old = s.pos;
      int v = msg == UDM_SETPOS ? short(LOWORD(lParam)) : int(lParam);
      int lo = std::min(s.lower, s.upper), hi = std::max(s.lower, s.upper);
      s.pos = std::clamp(v, lo, hi);
      updateBuddy(h);
      return old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
      int v = readBuddy(h);
      int lo = std::min(s.lower, s.upper), hi = std::max(s.lower, s.upper);
      bool err = v < lo || v > hi;
      if (!err) s.pos = v;
      if (msg == UDM_GETPOS32) {
        if (lParam) *reinterpret_cast<BOOL*>(lParam) = err ? TRUE : FALSE;
        return s.pos;
      }
      return MAKELRESULT(WORD(s.pos), err ? 1 : 0);
    }
    case UDM_SETBUDDY: {
      HWND old = s.buddy;
      s.buddy = reinterpret_cast<HWND>(wParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s.buddy);
    case UDM_SETBASE: {
      int old = s.base;
      if (wParam == 10 || wParam == 16) s.base = int(wParam);
      return old;
    }
    case UDM_GETBASE: return s.base;
    case UDM_SETACCEL: return TRUE;
    case UDM_GETACCEL: return 0;
    case WM_LBUTTONDOWN: {
      RECT rc;
      GetClientRect(h, &rc);
      int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      bool up = (w->style & UDS_HORZ) ? x >= rc.right / 2 : y < rc.bottom / 2;
      spinStep(h, up ? 1 : -1);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_RIGHT) spinStep(h, 1);
      else if (wParam == VK_DOWN || wParam == VK_LEFT) spinStep(h, -1);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT rc;
      GetClientRect(h, &rc);
      DrawFrameControl(dc, &rc, DFC_SCROLL, 0);
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- track bar -------------------------------------------------------------------------------

namespace {

struct TrackState : ControlState {
  int lo = 0, hi = 100, pos = 0;
  int page = 20, line = 1;
  int selStart = 0, selEnd = 0;
  int ticFreq = 1;
  std::vector<int> tics;
};

TrackState& tb(HWND h) {
  return controlState<TrackState>(h);
}

void trackMove(HWND h, int pos, UINT code) {
  TrackState& s = tb(h);
  s.pos = std::clamp(pos, s.lo, s.hi);
  InvalidateRect(h, nullptr, FALSE);
  UINT scroll = (winRef(h).style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  HWND parent = GetParent(h);
  SendMessageW(parent, scroll, MAKEWPARAM(code, code == TB_THUMBPOSITION || code == TB_THUMBTRACK ? WORD(tb(h).pos) : 0),
               reinterpret_cast<LPARAM>(h));
  if (isLive(h)) SendMessageW(parent, scroll, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(h));
}

}  // namespace

namespace hxw {

LRESULT TrackBarWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  TrackState& s = tb(h);
  auto redraw = [&] {
    if (wParam) InvalidateRect(h, nullptr, FALSE);
  };
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case TBM_GETPOS: return s.pos;
    case TBM_GETRANGEMIN: return s.lo;
    case TBM_GETRANGEMAX: return s.hi;
    case TBM_SETPOS: s.pos = std::clamp(int(lParam), s.lo, s.hi); redraw(); return 0;
    case TBM_SETRANGE:
      s.lo = short(LOWORD(lParam));
      s.hi = short(HIWORD(lParam));
      s.pos = std::clamp(s.pos, s.lo, s.hi);
      redraw();
      return 0;
    case TBM_SETRANGEMIN: s.lo = int(lParam); s.pos = std::max(s.pos, s.lo); redraw(); return 0;
    case TBM_SETRANGEMAX: s.hi = int(lParam); s.pos = std::min(s.pos, s.hi); redraw(); return 0;
    case TBM_SETTIC: s.tics.push_back(int(lParam)); return TRUE;
    case TBM_CLEARTICS: s.tics.clear(); return 0;
    case TBM_GETNUMTICS: return s.ticFreq > 0 ? (s.hi - s.lo) / s.ticFreq + 1 : 2;
    case TBM_SETTICFREQ: s.ticFreq = int(wParam); return 0;
    case TBM_SETSEL: s.selStart = short(LOWORD(lParam)); s.selEnd = short(HIWORD(lParam)); return 0;
    case TBM_SETSELSTART: s.selStart = int(lParam); return 0;
    case TBM_SETSELEND: s.selEnd = int(lParam); return 0;
    case TBM_GETSELSTART: return s.selStart;
    case TBM_GETSELEND: return s.selEnd;
    case TBM_CLEARSEL: s.selStart = s.selEnd = 0; return 0;
    case TBM_SETPAGESIZE: {
      int old = s.page;
      s.page = int(lParam);
      return old;
    }
    case TBM_GETPAGESIZE: return s.page;
    case TBM_SETLINESIZE: {
      int old = s.line;
      s.line = int(lParam);
      return old;
    }
    case TBM_GETLINESIZE: return s.line;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT:
        case VK_UP: trackMove(h, s.pos - s.line, TB_LINEUP); break;
        case VK_RIGHT:
        case VK_DOWN: trackMove(h, s.pos + s.line, TB_LINEDOWN); break;
        case VK_PRIOR: trackMove(h, s.pos - s.page, TB_PAGEUP); break;
        case VK_NEXT: trackMove(h, s.pos + s.page, TB_PAGEDOWN); break;
        case VK_HOME: trackMove(h, s.lo, TB_TOP); break;
        case VK_END: trackMove(h, s.hi, TB_BOTTOM); break;
      }
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      if (!isLive(h)) return 0;
      RECT rc;
      GetClientRect(h, &rc);
      bool vert = w->style & TBS_VERT;
      int extent = vert ? rc.bottom : rc.right;
      int at = vert ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
      int target = extent > 0 ? s.lo + MulDiv(at, s.hi - s.lo, extent) : s.pos;
      trackMove(h, target, TB_THUMBPOSITION);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT rc;
      GetClientRect(h, &rc);
      DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT);
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

LRESULT ProgressWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  TrackState& s = tb(h);  // the same range and position
  switch (msg) {
    case PBM_SETRANGE: {
      LRESULT old = MAKELRESULT(s.lo, s.hi);
      s.lo = LOWORD(lParam);
      s.hi = HIWORD(lParam);
      return old;
    }
    case PBM_SETRANGE32: {
      LRESULT old = MAKELRESULT(s.lo, s.hi);
      s.lo = int(INT_PTR(wParam));
      s.hi = int(lParam);
      return old;
    }
    case PBM_GETRANGE: {
      PBRANGE* r = reinterpret_cast<PBRANGE*>(lParam);
      if (r) *r = PBRANGE{s.lo, s.hi};
      return wParam ? s.lo : s.hi;
    }
    case PBM_SETPOS: {
      int old = s.pos;
      s.pos = std::clamp(int(INT_PTR(wParam)), s.lo, s.hi);
      InvalidateRect(h, nullptr, FALSE);
      return old;
    }
    case PBM_DELTAPOS: {
      int old = s.pos;
      s.pos = std::clamp(s.pos + int(INT_PTR(wParam)), s.lo, s.hi);
      return old;
    }
    case PBM_SETSTEP: {
      int old = s.line;
      s.line = int(INT_PTR(wParam));
      return old;
    }
    case PBM_STEPIT: {
      int old = s.pos;
      s.pos += s.line;
      if (s.pos > s.hi) s.pos = s.lo + (s.pos - s.hi);
      return old;
    }
    case PBM_GETPOS: return s.pos;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- scroll bar control ------------------------------------------------------------------------

namespace hxw {

LRESULT ScrollBarWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  ScrollBarState& s = w->vscroll;  // the control's own bar
  bool vert = w->style & SBS_VERT;
  auto clamp = [&] {
    int maxPos = s.nMax - std::max(s.nPage - 1, 0);
    s.nPos = std::clamp(s.nPos, s.nMin, std::max(s.nMin, maxPos));
  };
  auto notify = [&](UINT code, int pos) {
    SendMessageW(GetParent(h), vert ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, WORD(pos)), reinterpret_cast<LPARAM>(h));
    if (isLive(h))
      SendMessageW(GetParent(h), vert ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(h));
  };
  switch (msg) {
    case SBM_SETPOS: {
      int old = s.nPos;
      s.nPos = int(INT_PTR(wParam));
      clamp();
      return old;
    }
    case SBM_GETPOS: return s.nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      s.nMin = int(INT_PTR(wParam));
      s.nMax = int(lParam);
      clamp();
      return s.nPos;
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = s.nMin;
      if (lParam) *reinterpret_cast<int*>(lParam) = s.nMax;
      return 0;
    case SBM_SETSCROLLINFO: {
      const SCROLLINFO* si = reinterpret_cast<const SCROLLINFO*>(lParam);
      if (!si) return 0;
      if (si->fMask & SIF_RANGE) s.nMin = si->nMin, s.nMax = si->nMax;
      if (si->fMask & SIF_PAGE) s.nPage = int(si->nPage);
      if (si->fMask & SIF_POS) s.nPos = si->nPos;
      clamp();
      return s.nPos;
    }
    case SBM_GETSCROLLINFO: {
      SCROLLINFO* si = reinterpret_cast<SCROLLINFO*>(lParam);
      if (!si) return FALSE;
      if (si->fMask & SIF_RANGE) si->nMin = s.nMin, si->nMax = s.nMax;
      if (si->fMask & SIF_PAGE) si->nPage = UINT(s.nPage);
      if (si->fMask & SIF_POS) si->nPos = s.nPos;
      if (si->fMask & SIF_TRACKPOS) si->nTrackPos = s.nTrackPos;
      return TRUE;
    }
    case WM_LBUTTONDOWN: {
      RECT rc;
      GetClientRect(h, &rc);
      int at = vert ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
      int extent = vert ? rc.bottom : rc.right;
      int arrow = GetSystemMetrics(vert ? SM_CYVSCROLL : SM_CXHSCROLL);
      if (at < arrow) notify(SB_LINEUP, 0);
      else if (at >= extent - arrow) notify(SB_LINEDOWN, 0);
      else {
        int range = std::max(s.nMax - s.nMin, 1);
        int track = std::max(extent - 2 * arrow, 1);
        int thumb = arrow + MulDiv(s.nPos - s.nMin, track, range);
        notify(at < thumb ? SB_PAGEUP : SB_PAGEDOWN, 0);
      }
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT rc;
      GetClientRect(h, &rc);
      FillRect(dc, &rc, GetSysColorBrush(COLOR_SCROLLBAR));
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- tooltip ------------------------------------------------------------------------------------

namespace {

struct Tool {
  TOOLINFOW info{};
  std::wstring text;
  bool callback = false;
};

struct ToolTipState : ControlState {
  std::vector<Tool> tools;
  bool active = true;
  int initial = 500, autopop = 5000, reshow = 100;
  COLORREF bk = RGB(255, 255, 225), text = RGB(0, 0, 0);
  RECT margin{0, 0, 0, 0};
  int maxWidth = -1;
  int pending = -1;  // tool waiting for the initial delay
  int shown = -1;    // tool whose tip is shown
  std::wstring shownText;
  HFONT font = nullptr;
};

ToolTipState& tt(HWND h) {
  return controlState<ToolTipState>(h);
}

const UINT_PTR kInitialTimer = 1, kAutoPopTimer = 2;

int findTool(ToolTipState& s, HWND hwnd, UINT_PTR id) {
  for (int i = 0; i < int(s.tools.size()); ++i)
    if (s.tools[size_t(i)].info.hwnd == hwnd && s.tools[size_t(i)].info.uId == id) return i;
  return -1;
}

int toolAt(ToolTipState& s, HWND hwnd, POINT pt) {
  for (int i = 0; i < int(s.tools.size()); ++i) {
    const TOOLINFOW& ti = s.tools[size_t(i)].info;
    if (ti.uFlags & TTF_IDISHWND) {
      if (reinterpret_cast<HWND>(ti.uId) == hwnd) return i;
    } else if (ti.hwnd == hwnd && PtInRect(&ti.rect, pt)) {
      return i;
    }
  }
  return -1;
}

void popTip(HWND h) {
  ToolTipState& s = tt(h);
  KillTimer(h, kInitialTimer);
  KillTimer(h, kAutoPopTimer);
  s.pending = -1;
  if (s.shown < 0) return;
  s.shown = -1;
  ShowWindow(h, SW_HIDE);
  NMHDR nh{};
  nh.code = TTN_POP;
  nh.hwndFrom = h;
  if (HWND owner = GetWindow(h, GW_OWNER)) SendMessageW(owner, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nh));
}

void showTip(HWND h, int i) {
  ToolTipState& s = tt(h);
  if (i < 0 || i >= int(s.tools.size())) return;
  Tool& t = s.tools[size_t(i)];
  std::wstring text = t.text;
  if (t.callback) {
    NMTTDISPINFOW di{};
    di.hdr.hwndFrom = h;
    di.hdr.idFrom = t.info.uId;
    di.hdr.code = TTN_GETDISPINFOW;
    di.lParam = t.info.lParam;
    di.uFlags = t.info.uFlags;
    SendMessageW(t.info.hwnd, WM_NOTIFY, WPARAM(t.info.uId), reinterpret_cast<LPARAM>(&di));
    if (!isLive(h)) return;
    text = di.lpszText && !IS_INTRESOURCE(di.lpszText) ? di.lpszText : di.szText;
  }
  ToolTipState& s2 = tt(h);
  if (text.empty()) return;
  s2.shown = i;
  s2.shownText = text;
  SIZE sz = hxTextExtent(controlFont(h), text.c_str());
  POINT cur;
  GetCursorPos(&cur);
  SetWindowPos(h, HWND_TOPMOST, cur.x, cur.y + 20, sz.cx + s2.margin.left + s2.margin.right + 6,
               sz.cy + s2.margin.top + s2.margin.bottom + 4, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  NMHDR nh{};
  nh.code = TTN_SHOW;
  nh.hwndFrom = h;
  nh.idFrom = t.info.uId;
  SendMessageW(t.info.hwnd, WM_NOTIFY, WPARAM(t.info.uId), reinterpret_cast<LPARAM>(&nh));
  if (isLive(h)) SetTimer(h, kAutoPopTimer, UINT(tt(h).autopop), nullptr);
}

}  // namespace

BOOL hxToolTipShown(HWND tip, std::wstring* text) {
  if (!isLive(tip)) return FALSE;
  ToolTipState& s = tt(tip);
  if (s.shown < 0) return FALSE;
  if (text) *text = s.shownText;
  return TRUE;
}

namespace hxw {

LRESULT ToolTipWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  ToolTipState& s = tt(h);
  switch (msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_SETFONT: s.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case TTM_ACTIVATE:
      s.active = wParam != 0;
      if (!s.active) popTip(h);
      return 0;
    case TTM_ADDTOOLW: {
      const TOOLINFOW* ti = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!ti) return FALSE;
      Tool t;
      t.info = *ti;
      if (ti->lpszText == LPSTR_TEXTCALLBACKW) t.callback = true;
      else if (ti->lpszText && IS_INTRESOURCE(ti->lpszText)) {
        wchar_t buf[512] = {};
        LoadStringW(ti->hinst, UINT(reinterpret_cast<uintptr_t>(ti->lpszText)), buf, 512);
        t.text = buf;
      } else if (ti->lpszText) t.text = ti->lpszText;
      t.info.lpszText = nullptr;
      int i = findTool(s, ti->hwnd, ti->uId);
      if (i >= 0) s.tools[size_t(i)] = t;
      else s.tools.push_back(t);
      return TRUE;
    }
    case TTM_DELTOOLW: {
      const TOOLINFOW* ti = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!ti) return 0;
      int i = findTool(s, ti->hwnd, ti->uId);
      if (i >= 0) {
        if (s.shown == i || s.pending == i) popTip(h);
        tt(h).tools.erase(tt(h).tools.begin() + i);
      }
      return 0;
    }
    case TTM_NEWTOOLRECTW:
    case TTM_SETTOOLINFOW:
    case TTM_UPDATETIPTEXTW: {
      const TOOLINFOW* ti = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!ti) return 0;
      int i = findTool(s, ti->hwnd, ti->uId);
      if (i < 0) return 0;
      Tool& t = s.tools[size_t(i)];
      if (msg == TTM_NEWTOOLRECTW) t.info.rect = ti->rect;
      if (msg == TTM_SETTOOLINFOW) t.info = *ti;
      if (msg != TTM_NEWTOOLRECTW) {
        t.callback = ti->lpszText == LPSTR_TEXTCALLBACKW;
        if (!t.callback) t.text = ti->lpszText && !IS_INTRESOURCE(ti->lpszText) ? ti->lpszText : L"";
        t.info.lpszText = nullptr;
        if (s.shown == i) s.shownText = t.text;
      }
      return 0;
    }
    case TTM_GETTOOLINFOW: {
      TOOLINFOW* ti = reinterpret_cast<TOOLINFOW*>(lParam);
      if (!ti) return FALSE;
      int i = findTool(s, ti->hwnd, ti->uId);
      if (i < 0) return FALSE;
      LPWSTR buf = ti->lpszText;
      *ti = s.tools[size_t(i)].info;
      ti->lpszText = buf;
      if (buf && !IS_INTRESOURCE(buf) && buf != LPSTR_TEXTCALLBACKW) copyText(s.tools[size_t(i)].text, 80, reinterpret_cast<LPARAM>(buf));
      return TRUE;
    }
    case TTM_GETTEXTW: {
      TOOLINFOW* ti = reinterpret_cast<TOOLINFOW*>(lParam);
      if (!ti) return 0;
      int i = findTool(s, ti->hwnd, ti->uId);
      if (i >= 0 && ti->lpszText) copyText(s.tools[size_t(i)].text, wParam ? wParam : 80, reinterpret_cast<LPARAM>(ti->lpszText));
      return 0;
    }
    case TTM_GETTOOLCOUNT: return LRESULT(s.tools.size());
    case TTM_SETDELAYTIME: {
      int t = int(short(LOWORD(lParam)));
      switch (wParam) {
        case TTDT_AUTOMATIC:
          s.initial = t < 0 ? 500 : t;
          s.autopop = s.initial * 10;
          s.reshow = s.initial / 5;
          break;
        case TTDT_INITIAL: s.initial = t < 0 ? 500 : t; break;
        case TTDT_AUTOPOP: s.autopop = t < 0 ? 5000 : t; break;
        case TTDT_RESHOW: s.reshow = t < 0 ? 100 : t; break;
      }
      return 0;
    }
    case TTM_GETDELAYTIME:
      switch (wParam) {
        case TTDT_INITIAL: return s.initial;
        case TTDT_AUTOPOP: return s.autopop;
        case TTDT_RESHOW: return s.reshow;
      }
      return s.initial;
    case TTM_SETTIPBKCOLOR: s.bk = COLORREF(wParam); return 0;
    case TTM_GETTIPBKCOLOR: return s.bk;
    case TTM_SETTIPTEXTCOLOR: s.text = COLORREF(wParam); return 0;
    case TTM_GETTIPTEXTCOLOR: return s.text;
    case TTM_SETMARGIN:
      if (lParam) s.margin = *reinterpret_cast<const RECT*>(lParam);
      return 0;
    case TTM_GETMARGIN:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = s.margin;
      return 0;
    case TTM_SETMAXTIPWIDTH: {
      int old = s.maxWidth;
      s.maxWidth = int(lParam);
      return old;
    }
    case TTM_GETMAXTIPWIDTH: return s.maxWidth;
    case TTM_POP: popTip(h); return 0;
    case TTM_POPUP:
      if (s.pending >= 0) showTip(h, s.pending);
      return 0;
    case TTM_UPDATE: InvalidateRect(h, nullptr, TRUE); return 0;
    case TTM_RELAYEVENT: {
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      if (!m || !s.active) return 0;
      if (m->message == WM_MOUSEMOVE) {
        POINT pt{GET_X_LPARAM(m->lParam), GET_Y_LPARAM(m->lParam)};
        int i = toolAt(s, m->hwnd, pt);
        if (i == s.shown && i >= 0) return 0;
        if (i != s.pending) {
          bool wasShown = s.shown >= 0;
          popTip(h);
          ToolTipState& s2 = tt(h);
          if (i >= 0) {
            s2.pending = i;
            SetTimer(h, kInitialTimer, UINT(wasShown ? s2.reshow : s2.initial), nullptr);
          }
        }
      } else if (m->message == WM_LBUTTONDOWN || m->message == WM_RBUTTONDOWN || m->message == WM_MBUTTONDOWN ||
                 m->message == WM_LBUTTONUP || m->message == WM_RBUTTONUP || m->message == WM_MOUSEWHEEL) {
        popTip(h);
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam == kInitialTimer) {
        KillTimer(h, kInitialTimer);
        int i = s.pending;
        s.pending = -1;
        showTip(h, i);
      } else if (wParam == kAutoPopTimer) {
        popTip(h);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT rc;
      GetClientRect(h, &rc);
      HBRUSH br = CreateSolidBrush(tt(h).bk);
      FillRect(dc, &rc, br);
      DeleteObject(br);
      SetTextColor(dc, tt(h).text);
      SetBkMode(dc, TRANSPARENT);
      RECT tr{rc.left + tt(h).margin.left + 3, rc.top + tt(h).margin.top + 2, rc.right, rc.bottom};
      HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
      DrawTextW(dc, tt(h).shownText.c_str(), -1, &tr, DT_NOPREFIX);
      SelectObject(dc, old);
      EndPaint(h, &ps);
      return 0;
    }
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw
