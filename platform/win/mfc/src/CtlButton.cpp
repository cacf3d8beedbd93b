// Buttons (push, default, check, three-state, radio, group box, owner-drawn)
// and statics as state machines.
#include <algorithm>

#include "WinInternal.h"

using namespace hxw;

namespace {

struct ButtonState : ControlState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  bool tracking = false;
  HFONT font = nullptr;
  HANDLE image = nullptr;
};

ButtonState& bs(HWND h) {
  return controlState<ButtonState>(h);
}

UINT typeOf(HWND h) { return winRef(h).style & BS_TYPEMASK; }

bool isRadio(UINT t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }
bool isCheck(UINT t) { return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE; }

void uncheckGroupSiblings(HWND h) {
  HWND parent = GetParent(h);
  Window* p = win(parent);
  if (!p) return;
  auto& kids = p->children;
  auto it = std::find(kids.begin(), kids.end(), h);
  if (it == kids.end()) return;
  size_t pos = size_t(it - kids.begin());
  size_t start = pos;
  while (start > 0 && !(winRef(kids[start]).style & WS_GROUP)) --start;
  size_t end = pos + 1;
  while (end < kids.size() && !(winRef(kids[end]).style & WS_GROUP)) ++end;
  for (size_t i = start; i < end; ++i) {
    HWND k = kids[i];
    if (k == h || compareNoCase(winRef(k).className, L"Button") != 0) continue;
    if ((winRef(k).style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) SendMessageW(k, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void click(HWND h) {
  UINT t = typeOf(h);
  ButtonState& s = bs(h);
  if (t == BS_AUTOCHECKBOX) SendMessageW(h, BM_SETCHECK, s.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED, 0);
  else if (t == BS_AUTO3STATE) SendMessageW(h, BM_SETCHECK, (s.check + 1) % 3, 0);
  else if (t == BS_AUTORADIOBUTTON) {
    SendMessageW(h, BM_SETCHECK, BST_CHECKED, 0);
    uncheckGroupSiblings(h);
  }
  if (isLive(h)) notifyParentCommand(h, BN_CLICKED);
}

void paintButton(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  ButtonState& s = bs(h);
  Window& w = winRef(h);
  RECT rc;
  GetClientRect(h, &rc);
  UINT t = typeOf(h);
  if (t == BS_OWNERDRAW) {
    UINT state = 0;
    if (s.pushed) state |= ODS_SELECTED;
    if (s.focused) state |= ODS_FOCUS;
    if (w.style & WS_DISABLED) state |= ODS_DISABLED;
    ownerDraw(h, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, rc, 0, dc);
  } else {
    HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor((w.style & WS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    if (t == BS_GROUPBOX) {
      DrawEdge(dc, &rc, EDGE_ETCHED, BF_RECT);
      RECT tr{rc.left + 8, rc.top, rc.right, rc.bottom};
      DrawTextW(dc, w.text.c_str(), -1, &tr, DT_SINGLELINE);
    } else if (isCheck(t) || isRadio(t)) {
      RECT box{rc.left, rc.top + (rc.bottom - rc.top - 13) / 2, rc.left + 13, rc.top + (rc.bottom - rc.top - 13) / 2 + 13};
      UINT state = isRadio(t) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
      if (s.check == BST_CHECKED) state |= DFCS_CHECKED;
      if (s.pushed) state |= DFCS_PUSHED;
      DrawFrameControl(dc, &box, DFC_BUTTON, state);
      RECT tr{rc.left + 17, rc.top, rc.right, rc.bottom};
      DrawTextW(dc, w.text.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER);
    } else {
      DrawFrameControl(dc, &rc, DFC_BUTTON, DFCS_BUTTONPUSH | (s.pushed ? DFCS_PUSHED : 0));
      if (!s.image) DrawTextW(dc, w.text.c_str(), -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      if (s.focused) {
        RECT f = rc;
        InflateRect(&f, -3, -3);
        DrawFocusRect(dc, &f);
      }
    }
    SelectObject(dc, old);
  }
  EndPaint(h, &ps);
}

}  // namespace

namespace hxw {

LRESULT ownerDraw(HWND ctl, UINT ctlType, UINT itemId, UINT action, UINT state, const RECT& rc, ULONG_PTR data,
                  HDC dc) {
  HWND parent = GetParent(ctl);
  if (!parent) return 0;
  DRAWITEMSTRUCT dis{ctlType, UINT(GetDlgCtrlID(ctl)), itemId, action, state, ctl, dc, rc, data};
  return SendMessageW(parent, WM_DRAWITEM, WPARAM(GetDlgCtrlID(ctl)), reinterpret_cast<LPARAM>(&dis));
}

LRESULT ButtonWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  ButtonState& s = bs(h);
  UINT t = typeOf(h);
  switch (msg) {
    case WM_GETDLGCODE:
      if (t == BS_GROUPBOX) return DLGC_STATIC;
      if (isRadio(t)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (t == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (t == BS_PUSHBUTTON || t == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return DLGC_BUTTON;
    case WM_NCHITTEST:
      if (t == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case BM_GETCHECK: return (isCheck(t) || isRadio(t)) ? s.check : BST_UNCHECKED;
    case BM_SETCHECK:
      if (isCheck(t) || isRadio(t)) {
        UINT v = UINT(wParam);
        if (v == BST_INDETERMINATE && t != BS_3STATE && t != BS_AUTO3STATE) v = BST_CHECKED;
        if (v > BST_INDETERMINATE) v = BST_CHECKED;
        if (s.check != v) {
          s.check = v;
          InvalidateRect(h, nullptr, FALSE);
        }
      }
      return 0;
    case BM_GETSTATE:
      return ((isCheck(t) || isRadio(t)) ? s.check : 0) | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
      if (s.pushed != bool(wParam)) {
        s.pushed = wParam != 0;
        InvalidateRect(h, nullptr, FALSE);
      }
      return 0;
    case BM_SETSTYLE:
      w->style = (w->style & ~BS_TYPEMASK) | (DWORD(wParam) & BS_TYPEMASK);
      if (lParam) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      if (!IsWindowEnabled(h)) return 0;
      click(h);
      return 0;
    case BM_SETIMAGE: {
      HANDLE old = s.image;
      s.image = reinterpret_cast<HANDLE>(lParam);
      InvalidateRect(h, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(s.image);
    case WM_LBUTTONDBLCLK:
      if ((w->style & BS_NOTIFY) || isRadio(t) || t == BS_OWNERDRAW) {
        notifyParentCommand(h, BN_DOUBLECLICKED);
        if (!isLive(h)) return 0;
      }
      [[fallthrough]];
    case WM_LBUTTONDOWN:
      if (t == BS_GROUPBOX) return 0;
      SetFocus(h);
      if (!isLive(h)) return 0;
      SetCapture(h);
      bs(h).tracking = true;
      bs(h).pushed = true;
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      if (s.tracking) {
        RECT rc;
        GetClientRect(h, &rc);
        bool inside = PtInRect(&rc, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (inside != s.pushed) {
          s.pushed = inside;
          InvalidateRect(h, nullptr, FALSE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (s.tracking) {
        bool fire = s.pushed;
        s.tracking = false;
        s.pushed = false;
        if (GetCapture() == h) ReleaseCapture();
        InvalidateRect(h, nullptr, FALSE);
        if (fire && isLive(h)) click(h);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (s.tracking && reinterpret_cast<HWND>(lParam) != h) {
        s.tracking = false;
        s.pushed = false;
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && t != BS_GROUPBOX) {
        s.pushed = true;
        InvalidateRect(h, nullptr, FALSE);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s.pushed) {
        s.pushed = false;
        click(h);
      }
      return 0;
    case WM_CHAR: return 0;
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(h, nullptr, FALSE);
      if (w->style & BS_NOTIFY) notifyParentCommand(h, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      s.pushed = false;
      if (s.tracking && GetCapture() == h) ReleaseCapture();
      s.tracking = false;
      InvalidateRect(h, nullptr, FALSE);
      if (w->style & BS_NOTIFY) notifyParentCommand(h, BN_KILLFOCUS);
      return 0;
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcW(h, msg, wParam, lParam);
      InvalidateRect(h, nullptr, TRUE);
      return r;
    }
    case WM_PAINT: paintButton(h); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- statics ------------------------------------------------------------------------

namespace {

struct StaticState : ControlState {
  HFONT font = nullptr;
  HANDLE image = nullptr;
  HICON icon = nullptr;
};

StaticState& ss(HWND h) {
  return controlState<StaticState>(h);
}

// Paints into the given context (a WM_PAINT whose wParam names one, as
// controls that paint off screen send it), else through BeginPaint.
void paintStatic(HWND h, HDC given) {
  PAINTSTRUCT ps;
  HDC dc = given ? given : BeginPaint(h, &ps);
  Window& w = winRef(h);
  StaticState& s = ss(h);
  RECT rc;
  GetClientRect(h, &rc);
  DWORD type = w.style & SS_TYPEMASK;
  if (type == SS_OWNERDRAW) {
    ownerDraw(h, ODT_STATIC, 0, ODA_DRAWENTIRE, (w.style & WS_DISABLED) ? ODS_DISABLED : 0, rc, 0, dc);
  } else if (type == SS_BITMAP) {
    if (s.image) {
      SIZE sz = hxBitmapSize(reinterpret_cast<HBITMAP>(s.image));
      HDC mem = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(mem, s.image);
      BitBlt(dc, 0, 0, sz.cx, sz.cy, mem, 0, 0, SRCCOPY);
      SelectObject(mem, old);
      DeleteDC(mem);
    }
  } else if (type == SS_ICON) {
    if (s.icon) DrawIcon(dc, 0, 0, s.icon);
  } else if (type == SS_ETCHEDHORZ || type == SS_ETCHEDVERT || type == SS_ETCHEDFRAME) {
    DrawEdge(dc, &rc, EDGE_ETCHED, BF_RECT);
  } else if (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
    HWND parent = GetParent(h);
    HBRUSH br = reinterpret_cast<HBRUSH>(
        parent ? SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)) : 0);
    if (br) FillRect(dc, &rc, br);
    HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
    if (w.style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    UINT fmt = (type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT) |
               (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK) |
               ((w.style & SS_NOPREFIX) ? DT_NOPREFIX : 0) | ((w.style & SS_ENDELLIPSIS) ? DT_END_ELLIPSIS : 0) |
               ((w.style & SS_CENTERIMAGE) ? DT_SINGLELINE | DT_VCENTER : 0);
    DrawTextW(dc, w.text.c_str(), -1, &rc, fmt);
    SelectObject(dc, old);
  }
  if (given) ValidateRect(h, nullptr);
  else EndPaint(h, &ps);
}

}  // namespace

namespace hxw {

LRESULT StaticWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  StaticState& s = ss(h);
  switch (msg) {
    case WM_NCHITTEST:
      if (!(w->style & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case STM_SETIMAGE:
    case STM_SETICON: {
      HANDLE old;
      if (msg == STM_SETICON || wParam == IMAGE_ICON || wParam == IMAGE_CURSOR) {
        old = s.icon;
        s.icon = reinterpret_cast<HICON>(msg == STM_SETICON ? wParam : WPARAM(lParam));
      } else {
        old = s.image;
        s.image = reinterpret_cast<HANDLE>(lParam);
      }
      InvalidateRect(h, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
      return reinterpret_cast<LRESULT>(wParam == IMAGE_BITMAP ? s.image : static_cast<HANDLE>(s.icon));
    case STM_GETICON: return reinterpret_cast<LRESULT>(s.icon);
    case WM_LBUTTONDOWN:
      if (w->style & SS_NOTIFY) notifyParentCommand(h, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (w->style & SS_NOTIFY) notifyParentCommand(h, STN_DBLCLK);
      return 0;
    case WM_ENABLE:
      if (w->style & SS_NOTIFY) notifyParentCommand(h, wParam ? STN_ENABLE : STN_DISABLE);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcW(h, msg, wParam, lParam);
      InvalidateRect(h, nullptr, TRUE);
      return r;
    }
    case WM_PAINT: paintStatic(h, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw
