// List boxes and combo boxes as state machines: items with data and
// heights, sorting, prefix and exact find, selection (single, multiple,
// extended), top index, owner drawing (measure, draw, compare, delete),
// the drop-down state of combo boxes and their notifications.
#include <algorithm>

#include "HxWinDriver.h"
#include "WinInternal.h"

using namespace hxw;

namespace {

struct Item {
  std::wstring text;
  ULONG_PTR data = 0;
  int height = 0;
  bool selected = false;
};

// Item storage shared by list boxes and combo boxes.
struct Items {
  std::vector<Item> items;
  bool ownerDraw = false;
  bool variable = false;
  bool hasStrings = true;
  bool sorted = false;
  int itemHeight = 13;

  int count() const { return int(items.size()); }
  bool valid(int i) const { return i >= 0 && i < count(); }
  // Compares an entry for insertion: strings without regard to case, or
  // the owner's WM_COMPAREITEM for owner-drawn lists without strings.
  int compare(HWND h, UINT ctlType, const Item& a, int ia, const Item& b, int ib) const {
    if (hasStrings || !ownerDraw) return compareNoCase(a.text, b.text);
    HWND parent = GetParent(h);
    COMPAREITEMSTRUCT cis{ctlType, UINT(GetDlgCtrlID(h)), h, UINT(ia), a.data, UINT(ib), b.data, 0};
    return int(SendMessageW(parent, WM_COMPAREITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&cis)));
  }
  int insert(HWND h, UINT ctlType, int index, LPARAM lParam, bool sortIt) {
    Item it;
    if (hasStrings || !ownerDraw) {
      const wchar_t* t = reinterpret_cast<const wchar_t*>(lParam);
      it.text = t ? t : L"";
    } else {
      it.data = ULONG_PTR(lParam);
    }
    it.height = itemHeight;
    if (sortIt) {
      index = count();
      for (int i = 0; i < count(); ++i)
        if (compare(h, ctlType, it, -1, items[size_t(i)], i) < 0) {
          index = i;
          break;
        }
    } else if (index < 0 || index > count()) {
      if (index > count()) return -1;
      index = count();
    }
    items.insert(items.begin() + index, it);
    if (ownerDraw && variable) {
      MEASUREITEMSTRUCT mis{ctlType, UINT(GetDlgCtrlID(h)), UINT(index), 0, UINT(itemHeight), items[size_t(index)].data};
      SendMessageW(GetParent(h), WM_MEASUREITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&mis));
      if (valid(index)) items[size_t(index)].height = int(mis.itemHeight);
    }
    return index;
  }
  void deleteItem(HWND h, UINT ctlType, int i) {
    if (ownerDraw) {
      DELETEITEMSTRUCT dis{ctlType, UINT(GetDlgCtrlID(h)), UINT(i), h, items[size_t(i)].data};
      SendMessageW(GetParent(h), WM_DELETEITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&dis));
    }
  }
  int find(int start, const wchar_t* t, LPARAM raw, bool exact) const {
    int n = count();
    if (n == 0) return -1;
    std::wstring s = t ? t : L"";
    int first = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
      int i = (first + k) % n;
      const Item& it = items[size_t(i)];
      bool match;
      if (!hasStrings && ownerDraw) match = it.data == ULONG_PTR(raw);
      else match = exact ? compareNoCase(it.text, s) == 0 : startsWithNoCase(it.text, s);
      if (match) return i;
    }
    return -1;
  }
  LRESULT getText(int i, LPARAM buffer) const {
    if (!valid(i)) return -1;
    const Item& it = items[size_t(i)];
    if (!hasStrings && ownerDraw) {
      if (buffer) *reinterpret_cast<ULONG_PTR*>(buffer) = it.data;
      return sizeof(ULONG_PTR);
    }
    if (!buffer) return LRESULT(it.text.size());
    wchar_t* out = reinterpret_cast<wchar_t*>(buffer);
    std::wmemcpy(out, it.text.c_str(), it.text.size() + 1);
    return LRESULT(it.text.size());
  }
  LRESULT textLength(int i) const {
    if (!valid(i)) return -1;
    return (!hasStrings && ownerDraw) ? LRESULT(sizeof(ULONG_PTR)) : LRESULT(items[size_t(i)].text.size());
  }
};

// ---- list box -------------------------------------------------------------------------

struct ListBoxState : ControlState {
  Items list;
  int cur = -1;  // selection of a single-selection list
  int caret = 0;
  int anchor = 0;
  int top = 0;
  int hExtent = 0;
  HFONT font = nullptr;
  bool focused = false;
  bool init = false;
};

ListBoxState& lb(HWND h) {
  auto& s = controlState<ListBoxState>(h);
  if (!s.init) {
    s.init = true;
    DWORD st = winRef(h).style;
    s.list.ownerDraw = st & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
    s.list.variable = st & LBS_OWNERDRAWVARIABLE;
    s.list.hasStrings = !s.list.ownerDraw || (st & LBS_HASSTRINGS);
    s.list.sorted = st & LBS_SORT;
    s.list.itemHeight = fontLineHeight(nullptr);
  }
  return s;
}

bool multiSel(HWND h) { return winRef(h).style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

void lbNotify(HWND h, UINT code) {
  if (winRef(h).style & LBS_NOTIFY) notifyParentCommand(h, code);
}

int lbItemHeight(ListBoxState& s, int i) { return s.list.variable && s.list.valid(i) ? s.list.items[size_t(i)].height : s.list.itemHeight; }

int lbVisibleCount(HWND h, ListBoxState& s) {
  RECT rc;
  GetClientRect(h, &rc);
  int y = 0, n = 0;
  for (int i = s.top; i < s.list.count(); ++i) {
    y += lbItemHeight(s, i);
    if (y > rc.bottom && n > 0) break;
    ++n;
  }
  return std::max(n, 1);
}

void lbUpdateScroll(HWND h) {
  Window& w = winRef(h);
  if (!(w.style & WS_VSCROLL) && !(w.style & LBS_DISABLENOSCROLL)) return;
  ListBoxState& s = lb(h);
  RECT rc;
  GetClientRect(h, &rc);
  int total = 0;
  for (int i = 0; i < s.list.count(); ++i) total += lbItemHeight(s, i);
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(s.list.count() - 1, 0), 0, s.top, 0};
  si.nPage = total > rc.bottom ? UINT(lbVisibleCount(h, s)) : UINT(s.list.count() + 1);
  SetScrollInfo(h, SB_VERT, &si, TRUE);
}

void lbSetTop(HWND h, int top) {
  ListBoxState& s = lb(h);
  s.top = std::clamp(top, 0, std::max(s.list.count() - 1, 0));
  lbUpdateScroll(h);
  InvalidateRect(h, nullptr, TRUE);
}

void lbEnsureVisible(HWND h, int i) {
  ListBoxState& s = lb(h);
  if (!s.list.valid(i)) return;
  if (i < s.top) lbSetTop(h, i);
  else {
    int vis = lbVisibleCount(h, s);
    if (i >= s.top + vis) lbSetTop(h, i - vis + 1);
  }
}

RECT lbItemRect(HWND h, int i) {
  ListBoxState& s = lb(h);
  RECT rc;
  GetClientRect(h, &rc);
  int y = 0;
  if (i >= s.top)
    for (int k = s.top; k < i; ++k) y += lbItemHeight(s, k);
  else
    for (int k = i; k < s.top; ++k) y -= lbItemHeight(s, k);
  return RECT{0, y, rc.right, y + lbItemHeight(s, i)};
}

int lbItemFromPoint(HWND h, POINT pt, bool* outside) {
  ListBoxState& s = lb(h);
  RECT rc;
  GetClientRect(h, &rc);
  int y = 0;
  for (int i = s.top; i < s.list.count(); ++i) {
    int ih = lbItemHeight(s, i);
    if (pt.y >= y && pt.y < y + ih) {
      if (outside) *outside = pt.x < 0 || pt.x >= rc.right;
      return i;
    }
    y += ih;
  }
  if (outside) *outside = true;
  return s.list.count() ? s.list.count() - 1 : 0;
}

// Selects i in a single-selection list; true when the selection changed.
bool lbSelect(HWND h, int i) {
  ListBoxState& s = lb(h);
  if (!s.list.valid(i)) i = -1;
  bool changed = s.cur != i;
  if (s.list.valid(s.cur)) s.list.items[size_t(s.cur)].selected = false;
  s.cur = i;
  if (i >= 0) {
    s.list.items[size_t(i)].selected = true;
    s.caret = i;
    lbEnsureVisible(h, i);
  }
  InvalidateRect(h, nullptr, FALSE);
  return changed;
}

// Moves the caret (and, outside multiple selection, the selection) to an
// entry as the keyboard does.
void lbMoveTo(HWND h, int to) {
  ListBoxState& s = lb(h);
  if (!s.list.valid(to)) return;
  if (multiSel(h)) {
    s.caret = to;
    lbEnsureVisible(h, to);
    if (winRef(h).style & LBS_EXTENDEDSEL) {
      for (auto& it : s.list.items) it.selected = false;
      s.list.items[size_t(to)].selected = true;
      s.anchor = to;
      lbNotify(h, LBN_SELCHANGE);
    }
    InvalidateRect(h, nullptr, FALSE);
    return;
  }
  if (lbSelect(h, to)) lbNotify(h, LBN_SELCHANGE);
}

void paintListBox(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  ListBoxState& s = lb(h);
  RECT rc;
  GetClientRect(h, &rc);
  HWND parent = GetParent(h);
  HBRUSH br = reinterpret_cast<HBRUSH>(
      parent ? SendMessageW(parent, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)) : 0);
  if (!s.list.ownerDraw) FillRect(dc, &rc, br ? br : GetSysColorBrush(COLOR_WINDOW));
  HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
  int y = 0;
  for (int i = s.top; i < s.list.count() && y < rc.bottom; ++i) {
    Item& it = s.list.items[size_t(i)];
    RECT ir{0, y, rc.right, y + lbItemHeight(s, i)};
    UINT state = (it.selected ? ODS_SELECTED : 0) | ((s.focused && s.caret == i) ? ODS_FOCUS : 0) |
                 (IsWindowEnabled(h) ? 0 : ODS_DISABLED);
    if (s.list.ownerDraw) {
      ownerDraw(h, ODT_LISTBOX, UINT(i), ODA_DRAWENTIRE, state, ir, it.data, dc);
      if (!isLive(h)) return;
    } else {
      if (it.selected) {
        FillRect(dc, &ir, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      } else {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      }
      SetBkMode(dc, TRANSPARENT);
      RECT tr = ir;
      tr.left += 2;
      DrawTextW(dc, it.text.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    y += lbItemHeight(s, i);
  }
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

}  // namespace

namespace hxw {

LRESULT ListBoxWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  ListBoxState& s = lb(h);
  Items& L = s.list;
  switch (msg) {
    case WM_CREATE:
      if (L.ownerDraw && !L.variable) {
        MEASUREITEMSTRUCT mis{ODT_LISTBOX, UINT(GetDlgCtrlID(h)), 0, 0, UINT(L.itemHeight), 0};
        SendMessageW(GetParent(h), WM_MEASUREITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&mis));
        if (isLive(h)) lb(h).list.itemHeight = int(mis.itemHeight);
      }
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      if (!L.ownerDraw) L.itemHeight = fontLineHeight(s.font);
      if (lParam) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      int idx = L.insert(h, ODT_LISTBOX, msg == LB_ADDSTRING ? -1 : int(INT_PTR(wParam)), lParam,
                         msg == LB_ADDSTRING && L.sorted);
      if (idx < 0) return LB_ERR;
      ListBoxState& s2 = lb(h);
      if (s2.cur >= idx) s2.cur++;
      lbUpdateScroll(h);
      InvalidateRect(h, nullptr, TRUE);
      return idx;
    }
    case LB_DELETESTRING: {
      int i = int(INT_PTR(wParam));
      if (!L.valid(i)) return LB_ERR;
      L.deleteItem(h, ODT_LISTBOX, i);
      ListBoxState& s2 = lb(h);
      s2.list.items.erase(s2.list.items.begin() + i);
      if (s2.cur == i) s2.cur = -1;
      else if (s2.cur > i) s2.cur--;
      if (s2.top >= s2.list.count()) s2.top = std::max(s2.list.count() - 1, 0);
      lbUpdateScroll(h);
      InvalidateRect(h, nullptr, TRUE);
      return s2.list.count();
    }
    case LB_RESETCONTENT:
      for (int i = L.count() - 1; i >= 0; --i) L.deleteItem(h, ODT_LISTBOX, i);
      s.list.items.clear();
      s.cur = -1;
      s.top = s.caret = s.anchor = 0;
      lbUpdateScroll(h);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case LB_GETCOUNT: return L.count();
    case LB_SETCURSEL:
      if (multiSel(h)) return LB_ERR;
      lbSelect(h, int(INT_PTR(wParam)));
      return L.valid(int(INT_PTR(wParam))) ? LRESULT(wParam) : LB_ERR;
    case LB_GETCURSEL:
      if (multiSel(h)) return L.count() ? s.caret : LB_ERR;
      return s.cur;
    case LB_SETSEL: {
      if (!multiSel(h)) return LB_ERR;
      int i = int(lParam);
      if (i == -1) {
        for (auto& it : L.items) it.selected = wParam != 0;
      } else {
        if (!L.valid(i)) return LB_ERR;
        L.items[size_t(i)].selected = wParam != 0;
        s.caret = i;
      }
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    }
    case LB_GETSEL: {
      int i = int(INT_PTR(wParam));
      if (!L.valid(i)) return LB_ERR;
      return L.items[size_t(i)].selected ? 1 : 0;
    }
    case LB_GETSELCOUNT: {
      if (!multiSel(h)) return LB_ERR;
      return std::count_if(L.items.begin(), L.items.end(), [](const Item& it) { return it.selected; });
    }
    case LB_GETSELITEMS: {
      if (!multiSel(h)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      for (int i = 0; i < L.count() && n < int(wParam); ++i)
        if (L.items[size_t(i)].selected) out[n++] = i;
      return n;
    }
    case LB_GETTEXT: return L.getText(int(INT_PTR(wParam)), lParam);
    case LB_GETTEXTLEN: return L.textLength(int(INT_PTR(wParam)));
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
      int r = L.find(int(INT_PTR(wParam)), reinterpret_cast<const wchar_t*>(lParam), lParam, msg == LB_FINDSTRINGEXACT);
      return r < 0 ? LB_ERR : r;
    }
    case LB_SELECTSTRING: {
      int r = L.find(int(INT_PTR(wParam)), reinterpret_cast<const wchar_t*>(lParam), lParam, false);
      if (r < 0) return LB_ERR;
      if (multiSel(h)) return LB_ERR;
      lbSelect(h, r);
      return r;
    }
    case LB_GETITEMDATA: {
      int i = int(INT_PTR(wParam));
      return L.valid(i) ? LRESULT(L.items[size_t(i)].data) : LB_ERR;
    }
    case LB_SETITEMDATA: {
      int i = int(INT_PTR(wParam));
      if (!L.valid(i)) return LB_ERR;
      L.items[size_t(i)].data = ULONG_PTR(lParam);
      return TRUE;
    }
    case LB_GETITEMHEIGHT: {
      int i = int(INT_PTR(wParam));
      if (L.variable) return L.valid(i) ? L.items[size_t(i)].height : LB_ERR;
      return L.itemHeight;
    }
    case LB_SETITEMHEIGHT: {
      int i = int(INT_PTR(wParam));
      int hgt = LOWORD(lParam);
      if (hgt > 255) return LB_ERR;
      if (L.variable) {
        if (!L.valid(i)) return LB_ERR;
        L.items[size_t(i)].height = hgt;
      } else {
        L.itemHeight = hgt;
      }
      lbUpdateScroll(h);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX: {
      int i = int(INT_PTR(wParam));
      if (i < 0 || (i >= L.count() && L.count() > 0)) return LB_ERR;
      lbSetTop(h, i);
      return 0;
    }
    case LB_GETITEMRECT: {
      int i = int(INT_PTR(wParam));
      if (!L.valid(i) && !(i == 0 && L.count() == 0)) return LB_ERR;
      if (lParam) *reinterpret_cast<RECT*>(lParam) = lbItemRect(h, i);
      return 1;
    }
    case LB_ITEMFROMPOINT: {
      bool outside = true;
      int i = lbItemFromPoint(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &outside);
      return MAKELRESULT(i, outside ? 1 : 0);
    }
    case LB_GETCARETINDEX: return s.caret;
    case LB_SETCARETINDEX:
      if (!L.valid(int(INT_PTR(wParam)))) return LB_ERR;
      s.caret = int(wParam);
      lbEnsureVisible(h, s.caret);
      return 0;
    case LB_GETANCHORINDEX: return s.anchor;
    case LB_SETANCHORINDEX: s.anchor = int(wParam); return 0;
    case LB_SETHORIZONTALEXTENT: s.hExtent = int(wParam); return 0;
    case LB_GETHORIZONTALEXTENT: return s.hExtent;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      if (!isLive(h)) return 0;
      ListBoxState& s2 = lb(h);
      bool outside = true;
      int i = lbItemFromPoint(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &outside);
      if (outside || !s2.list.valid(i) || (winRef(h).style & LBS_NOSEL)) return 0;
      bool changed = false;
      DWORD st = winRef(h).style;
      if (st & LBS_MULTIPLESEL) {
        s2.list.items[size_t(i)].selected = !s2.list.items[size_t(i)].selected;
        changed = true;
      } else if (st & LBS_EXTENDEDSEL) {
        if (wParam & MK_CONTROL) {
          s2.list.items[size_t(i)].selected = !s2.list.items[size_t(i)].selected;
        } else if (wParam & MK_SHIFT) {
          for (auto& it : s2.list.items) it.selected = false;
          for (int k = std::min(s2.anchor, i); k <= std::max(s2.anchor, i); ++k) s2.list.items[size_t(k)].selected = true;
        } else {
          for (auto& it : s2.list.items) it.selected = false;
          s2.list.items[size_t(i)].selected = true;
          s2.anchor = i;
        }
        changed = true;
      } else {
        changed = lbSelect(h, i);
      }
      lb(h).caret = i;
      InvalidateRect(h, nullptr, FALSE);
      if (changed) lbNotify(h, LBN_SELCHANGE);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      bool outside = true;
      int i = lbItemFromPoint(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &outside);
      if (!outside && L.valid(i)) lbNotify(h, LBN_DBLCLK);
      return 0;
    }
    case WM_KEYDOWN: {
      if (winRef(h).style & LBS_WANTKEYBOARDINPUT) {
        // The owner answers -2 (handled), -1 (default action) or the
        // entry to move to.
        LRESULT r = SendMessageW(GetParent(h), WM_VKEYTOITEM, MAKEWPARAM(UINT(wParam), UINT(std::max(s.caret, 0))),
                                 reinterpret_cast<LPARAM>(h));
        if (!isLive(h) || r == -2) return 0;
        if (r >= 0) {
          lbMoveTo(h, int(r));
          return 0;
        }
      }
      ListBoxState& s2 = lb(h);
      if (s2.list.count() == 0) return 0;
      int from = multiSel(h) ? s2.caret : (s2.cur < 0 ? -1 : s2.cur);
      int to = from;
      int page = lbVisibleCount(h, s2);
      switch (wParam) {
        case VK_UP: to = std::max(from - 1, 0); break;
        case VK_DOWN: to = std::min(from + 1, s2.list.count() - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = s2.list.count() - 1; break;
        case VK_PRIOR: to = std::max(from - page + 1, 0); break;
        case VK_NEXT: to = std::min(std::max(from, 0) + page - 1, s2.list.count() - 1); break;
        case VK_SPACE:
          if (winRef(h).style & LBS_MULTIPLESEL && s2.list.valid(s2.caret)) {
            s2.list.items[size_t(s2.caret)].selected = !s2.list.items[size_t(s2.caret)].selected;
            lbNotify(h, LBN_SELCHANGE);
          }
          return 0;
        default: return 0;
      }
      lbMoveTo(h, to);
      return 0;
    }
    case WM_CHAR: {
      // A list whose owner draws entries it keeps no texts for asks the
      // owner which entry a character leads to.
      DWORD st = winRef(h).style;
      if ((st & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) && !(st & LBS_HASSTRINGS)) {
        LRESULT r = SendMessageW(GetParent(h), WM_CHARTOITEM, MAKEWPARAM(UINT(wParam), UINT(std::max(s.caret, 0))),
                                 reinterpret_cast<LPARAM>(h));
        if (!isLive(h) || r == -2) return 0;
        if (r >= 0) {
          lbMoveTo(h, int(r));
          return 0;
        }
      }
      if (wParam < 0x20) return 0;
      ListBoxState& s2 = lb(h);
      int r = s2.list.find(s2.cur, std::wstring(1, wchar_t(wParam)).c_str(), 0, false);
      if (r >= 0 && !multiSel(h) && lbSelect(h, r)) lbNotify(h, LBN_SELCHANGE);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      lbSetTop(h, s.top - delta / WHEEL_DELTA * 3);
      return 0;
    }
    case WM_VSCROLL: {
      int page = lbVisibleCount(h, s);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: lbSetTop(h, s.top - 1); break;
        case SB_LINEDOWN: lbSetTop(h, s.top + 1); break;
        case SB_PAGEUP: lbSetTop(h, s.top - page); break;
        case SB_PAGEDOWN: lbSetTop(h, s.top + page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: lbSetTop(h, int(HIWORD(wParam))); break;
        case SB_TOP: lbSetTop(h, 0); break;
        case SB_BOTTOM: lbSetTop(h, L.count() - 1); break;
      }
      return 0;
    }
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(h, nullptr, FALSE);
      lbNotify(h, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      InvalidateRect(h, nullptr, FALSE);
      lbNotify(h, LBN_KILLFOCUS);
      return 0;
    case WM_SIZE: lbUpdateScroll(h); return 0;
    case WM_PAINT: paintListBox(h); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- combo box -----------------------------------------------------------------------------

namespace {

struct ComboState : ControlState {
  Items list;
  int cur = -1;
  std::wstring edit;  // text of the edit field (simple and drop-down combo boxes)
  bool dropped = false;
  bool extendedUI = false;
  int droppedWidth = 0;
  int fieldHeight = 0;
  int listHeight = 100;
  int top = 0;
  int limit = 0x7FFFFFFE;
  int editSelStart = 0, editSelEnd = 0;
  int minVisible = 30;
  HFONT font = nullptr;
  bool focused = false;
  bool init = false;
  bool sizing = false;
  // The parts: the edit window (not for a drop-down list) and the list
  // window (a pop-up while dropped; a child of a simple combo box).
  HWND editWnd = nullptr;
  HWND listWnd = nullptr;
  bool syncing = false;  // the combo is writing its text into the edit part
};

// The list part knows its combo box.
struct ComboListState : ControlState {
  HWND combo = nullptr;
};

DWORD comboKind(HWND h) { return winRef(h).style & 3; }

ComboState& cb(HWND h) {
  auto& s = controlState<ComboState>(h);
  if (!s.init) {
    s.init = true;
    DWORD st = winRef(h).style;
    s.list.ownerDraw = st & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
    s.list.variable = st & CBS_OWNERDRAWVARIABLE;
    s.list.hasStrings = !s.list.ownerDraw || (st & CBS_HASSTRINGS);
    s.list.sorted = st & CBS_SORT;
    s.list.itemHeight = fontLineHeight(nullptr);
    s.fieldHeight = fontLineHeight(nullptr) + 5;
  }
  return s;
}

void cbNotify(HWND h, UINT code) { notifyParentCommand(h, code); }

std::wstring itemText(ComboState& s, int i) { return s.list.valid(i) ? s.list.items[size_t(i)].text : std::wstring(); }

// The combo box window is as high as its selection field; the rest of a
// requested height is the height of its drop-down list.
void fitHeight(HWND h) {
  if (comboKind(h) == CBS_SIMPLE) return;
  ComboState& s = cb(h);
  RECT wr;
  GetWindowRect(h, &wr);
  int want = s.fieldHeight + 2;
  if (wr.bottom - wr.top != want) {
    s.sizing = true;
    SetWindowPos(h, nullptr, 0, 0, wr.right - wr.left, want, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (isLive(h)) cb(h).sizing = false;
  }
}

// The edit part shows the combo's text.
void syncEdit(HWND h) {
  ComboState& s = cb(h);
  if (!isLive(s.editWnd) || s.syncing || winRef(s.editWnd).text == s.edit) return;
  s.syncing = true;
  SendMessageW(s.editWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.edit.c_str()));
  if (isLive(h)) cb(h).syncing = false;
}

bool cbSelect(HWND h, int i) {
  ComboState& s = cb(h);
  if (!s.list.valid(i)) i = -1;
  bool changed = s.cur != i;
  s.cur = i;
  if (comboKind(h) != CBS_DROPDOWNLIST) s.edit = itemText(s, i);
  if (i >= 0) {
    if (i < s.top) s.top = i;
  }
  InvalidateRect(h, nullptr, FALSE);
  if (isLive(s.listWnd)) InvalidateRect(s.listWnd, nullptr, FALSE);
  syncEdit(h);
  return changed;
}

RECT fieldRect(HWND h) {
  RECT rc;
  GetClientRect(h, &rc);
  if (comboKind(h) == CBS_SIMPLE) return RECT{rc.left + 3, rc.top + 3, rc.right - 3, rc.top + cb(h).fieldHeight - 1};
  return RECT{rc.left + 3, rc.top + 3, rc.right - GetSystemMetrics(SM_CXVSCROLL) - 1, rc.bottom - 3};
}

RECT buttonRect(HWND h) {
  if (comboKind(h) == CBS_SIMPLE) return RECT{0, 0, 0, 0};
  RECT rc;
  GetClientRect(h, &rc);
  return RECT{rc.right - GetSystemMetrics(SM_CXVSCROLL), rc.top, rc.right, rc.bottom};
}

RECT droppedRect(HWND h) {
  ComboState& s = cb(h);
  RECT wr;
  GetWindowRect(h, &wr);
  return RECT{wr.left, wr.bottom, wr.left + std::max(s.droppedWidth, int(wr.right - wr.left)), wr.bottom + s.listHeight};
}

// Places the parts in the combo box: the edit part over the selection
// field, a simple combo box's list below it.
void layoutParts(HWND h) {
  ComboState& s = cb(h);
  if (isLive(s.editWnd)) {
    RECT f = fieldRect(h);
    SetWindowPos(s.editWnd, nullptr, f.left, f.top, std::max(int(f.right - f.left), 0), std::max(int(f.bottom - f.top), 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!isLive(h)) return;
  ComboState& s2 = cb(h);
  if (comboKind(h) == CBS_SIMPLE && isLive(s2.listWnd)) {
    RECT rc;
    GetClientRect(h, &rc);
    int top = s2.fieldHeight + 2;
    SetWindowPos(s2.listWnd, nullptr, 0, top, rc.right, std::max(int(rc.bottom) - top, 0), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT CALLBACK ComboEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

void createParts(HWND h) {
  DWORD kind = comboKind(h);
  DWORD style = winRef(h).style;
  HWND list;
  if (kind == CBS_SIMPLE) {
    list = CreateWindowExW(0, L"ComboLBox", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0, h,
                           reinterpret_cast<HMENU>(intptr_t(1000)), nullptr, nullptr);
  } else {
    RECT r = droppedRect(h);
    list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"ComboLBox", L"", WS_POPUP, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, h, nullptr, nullptr, nullptr);
  }
  if (!isLive(h)) return;
  if (list) {
    auto st = std::make_unique<ComboListState>();
    st->combo = h;
    winRef(list).control = std::move(st);
    cb(h).listWnd = list;
  }
  if (kind != CBS_DROPDOWNLIST) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (style & CBS_LOWERCASE ? ES_LOWERCASE : 0) |
                      (style & CBS_UPPERCASE ? ES_UPPERCASE : 0);
    HWND edit = CreateWindowExW(0, L"Edit", L"", editStyle, 0, 0, 0, 0, h, reinterpret_cast<HMENU>(intptr_t(1001)),
                                nullptr, nullptr);
    if (!isLive(h)) return;
    if (edit) {
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc));
      cb(h).editWnd = edit;
    }
  }
  layoutParts(h);
  if (isLive(h)) syncEdit(h);
}

void showList(HWND h, bool show) {
  HWND list = cb(h).listWnd;
  if (!isLive(list) || comboKind(h) == CBS_SIMPLE) return;
  if (show) {
    RECT r = droppedRect(h);
    SetWindowPos(list, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
    if (isLive(list)) ShowWindow(list, SW_SHOWNA);
  } else {
    ShowWindow(list, SW_HIDE);
  }
}

void showDrop(HWND h, bool show) {
  ComboState& s = cb(h);
  if (comboKind(h) == CBS_SIMPLE || s.dropped == show) return;
  if (show) {
    cbNotify(h, CBN_DROPDOWN);
    if (!isLive(h)) return;
    cb(h).dropped = true;
    showList(h, true);
  } else {
    s.dropped = false;
    showList(h, false);
    if (isLive(h)) cbNotify(h, CBN_CLOSEUP);
  }
  if (isLive(h)) InvalidateRect(h, nullptr, FALSE);
}

void closeUp(HWND h, bool ok) {
  if (!cb(h).dropped) return;
  cbNotify(h, ok ? CBN_SELENDOK : CBN_SELENDCANCEL);
  if (isLive(h)) showDrop(h, false);
}

int cbItemHeight(ComboState& s, int i) {
  if (i < 0) return s.fieldHeight;
  return s.list.variable && s.list.valid(i) ? s.list.items[size_t(i)].height : s.list.itemHeight;
}

void paintCombo(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  ComboState& s = cb(h);
  RECT rc;
  GetClientRect(h, &rc);
  RECT field{rc.left + 3, rc.top + 3, rc.right - GetSystemMetrics(SM_CXVSCROLL) - 1, rc.bottom - 3};
  HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
  bool enabled = IsWindowEnabled(h);
  if (s.list.ownerDraw && comboKind(h) == CBS_DROPDOWNLIST) {
    UINT state = ODS_COMBOBOXEDIT | (s.focused && !s.dropped ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    ULONG_PTR data = s.list.valid(s.cur) ? s.list.items[size_t(s.cur)].data : 0;
    ownerDraw(h, ODT_COMBOBOX, UINT(s.cur), ODA_DRAWENTIRE, state, field, data, dc);
    if (!isLive(h)) return;
  } else {
    FillRect(dc, &field, GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    std::wstring t = comboKind(h) == CBS_DROPDOWNLIST ? itemText(s, s.cur) : s.edit;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, t.c_str(), -1, &field, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  RECT button{rc.right - GetSystemMetrics(SM_CXVSCROLL), rc.top, rc.right, rc.bottom};
  DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (enabled ? 0 : DFCS_INACTIVE));
  if (s.dropped) {
    // The open list, below the field.
    ComboState& s2 = cb(h);
    int y = rc.bottom;
    int width = std::max(int(rc.right), s2.droppedWidth);
    for (int i = s2.top; i < s2.list.count() && y < rc.bottom + s2.listHeight; ++i) {
      Item& it = s2.list.items[size_t(i)];
      RECT ir{0, y, width, y + cbItemHeight(s2, i)};
      UINT state = (i == s2.cur ? ODS_SELECTED | ODS_FOCUS : 0);
      if (s2.list.ownerDraw) {
        ownerDraw(h, ODT_COMBOBOX, UINT(i), ODA_DRAWENTIRE, state, ir, it.data, dc);
        if (!isLive(h)) return;
      } else {
        if (i == s2.cur) FillRect(dc, &ir, GetSysColorBrush(COLOR_HIGHLIGHT));
        DrawTextW(dc, it.text.c_str(), -1, &ir, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      }
      y += cbItemHeight(s2, i);
    }
  }
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

void editChanged(HWND h) {
  cbNotify(h, CBN_EDITUPDATE);
  if (isLive(h)) cbNotify(h, CBN_EDITCHANGE);
}

LRESULT comboBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  ComboState& s = cb(h);
  Items& L = s.list;
  switch (msg) {
    case WM_CREATE: {
      RECT wr;
      GetWindowRect(h, &wr);
      if (L.ownerDraw) {
        UINT id = UINT(GetDlgCtrlID(h));
        MEASUREITEMSTRUCT field{ODT_COMBOBOX, id, UINT(-1), 0, UINT(s.fieldHeight), 0};
        SendMessageW(GetParent(h), WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(&field));
        if (!isLive(h)) return -1;
        cb(h).fieldHeight = int(field.itemHeight);
        if (!L.variable) {
          MEASUREITEMSTRUCT item{ODT_COMBOBOX, id, 0, 0, UINT(cb(h).list.itemHeight), 0};
          SendMessageW(GetParent(h), WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(&item));
          if (!isLive(h)) return -1;
          cb(h).list.itemHeight = int(item.itemHeight);
        }
      }
      ComboState& s2 = cb(h);
      if (comboKind(h) != CBS_SIMPLE) s2.listHeight = std::max(int(wr.bottom - wr.top) - (s2.fieldHeight + 2), 0);
      fitHeight(h);
      if (isLive(h)) createParts(h);
      return 0;
    }
    case WM_SIZE:
      layoutParts(h);
      return 0;
    case WM_DESTROY:
      // The dropped list is a pop-up of its own: it goes with the combo.
      if (isLive(s.listWnd) && !(winRef(s.listWnd).style & WS_CHILD)) DestroyWindow(s.listWnd);
      if (isLive(h)) cb(h).listWnd = nullptr;
      return 0;
    case WM_COMMAND:
      // The edit part's text typed or set there becomes the combo's.
      if (reinterpret_cast<HWND>(lParam) == s.editWnd && s.editWnd && HIWORD(wParam) == EN_CHANGE && !s.syncing) {
        s.edit = winRef(s.editWnd).text;
        s.cur = L.find(-1, s.edit.c_str(), 0, true);
        InvalidateRect(h, nullptr, FALSE);
        editChanged(h);
      }
      return 0;
    case CB_GETCOMBOBOXINFO: {
      auto* info = reinterpret_cast<COMBOBOXINFO*>(lParam);
      if (!info) return FALSE;
      info->rcItem = fieldRect(h);
      info->rcButton = buttonRect(h);
      info->stateButton = comboKind(h) == CBS_SIMPLE ? STATE_SYSTEM_INVISIBLE : (s.dropped ? STATE_SYSTEM_PRESSED : 0);
      info->hwndCombo = h;
      info->hwndItem = isLive(s.editWnd) ? s.editWnd : nullptr;
      info->hwndList = isLive(s.listWnd) ? s.listWnd : nullptr;
      return TRUE;
    }
    case WM_SYSKEYDOWN:
      // Alt+Down and Alt+Up open and close the list.
      if (wParam == VK_DOWN || wParam == VK_UP) {
        if (s.dropped) closeUp(h, true);
        else showDrop(h, true);
        return 0;
      }
      return DefWindowProcW(h, msg, wParam, lParam);
    case WM_WINDOWPOSCHANGING: {
      auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
      if (wp && !(wp->flags & SWP_NOSIZE) && comboKind(h) != CBS_SIMPLE && !s.sizing && w->created) {
        int want = s.fieldHeight + 2;
        if (wp->cy > want) s.listHeight = wp->cy - want;
        wp->cy = want;
      }
      return 0;
    }
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      if (s.dropped && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
      if (comboKind(h) != CBS_DROPDOWNLIST) code |= DLGC_HASSETSEL;
      return code;
    }
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      if (!L.ownerDraw) {
        L.itemHeight = fontLineHeight(s.font);
        s.fieldHeight = fontLineHeight(s.font) + 5;
        fitHeight(h);
      }
      if (!isLive(h)) return 0;
      if (isLive(cb(h).editWnd)) SendMessageW(cb(h).editWnd, WM_SETFONT, wParam, lParam);
      if (isLive(h)) layoutParts(h);
      if (lParam && isLive(h)) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SETTEXT: {
      const wchar_t* t = reinterpret_cast<const wchar_t*>(lParam);
      std::wstring text = t ? t : L"";
      if (comboKind(h) == CBS_DROPDOWNLIST) {
        int r = L.find(-1, text.c_str(), lParam, true);
        if (r < 0) return CB_ERR;
        cbSelect(h, r);
        return TRUE;
      }
      if (int(text.size()) > s.limit) text.resize(size_t(s.limit));
      s.edit = text;
      s.cur = L.find(-1, text.c_str(), lParam, true);
      InvalidateRect(h, nullptr, FALSE);
      return TRUE;
    }
    case WM_GETTEXT: {
      std::wstring t = comboKind(h) == CBS_DROPDOWNLIST ? itemText(s, s.cur) : s.edit;
      return copyText(t, wParam, lParam);
    }
    case WM_GETTEXTLENGTH:
      return LRESULT((comboKind(h) == CBS_DROPDOWNLIST ? itemText(s, s.cur) : s.edit).size());
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      int idx = L.insert(h, ODT_COMBOBOX, msg == CB_ADDSTRING ? -1 : int(INT_PTR(wParam)), lParam,
                         msg == CB_ADDSTRING && L.sorted);
      if (idx < 0) return CB_ERR;
      ComboState& s2 = cb(h);
      if (s2.cur >= idx) s2.cur++;
      InvalidateRect(h, nullptr, FALSE);
      return idx;
    }
    case CB_DELETESTRING: {
      int i = int(INT_PTR(wParam));
      if (!L.valid(i)) return CB_ERR;
      L.deleteItem(h, ODT_COMBOBOX, i);
      ComboState& s2 = cb(h);
      s2.list.items.erase(s2.list.items.begin() + i);
      if (s2.cur == i) s2.cur = -1;
      else if (s2.cur > i) s2.cur--;
      if (s2.top >= s2.list.count()) s2.top = std::max(s2.list.count() - 1, 0);
      InvalidateRect(h, nullptr, FALSE);
      return s2.list.count();
    }
    case CB_RESETCONTENT:
      for (int i = L.count() - 1; i >= 0; --i) L.deleteItem(h, ODT_COMBOBOX, i);
      cb(h).list.items.clear();
      cb(h).cur = -1;
      cb(h).top = 0;
      if (comboKind(h) != CBS_DROPDOWNLIST) cb(h).edit.clear();
      InvalidateRect(h, nullptr, FALSE);
      return CB_OKAY;
    case CB_GETCOUNT: return L.count();
    case CB_GETCURSEL: return s.cur;
    case CB_SETCURSEL: {
      int i = int(INT_PTR(wParam));
      cbSelect(h, i);
      return L.valid(i) ? i : CB_ERR;
    }
    case CB_GETLBTEXT: return L.getText(int(INT_PTR(wParam)), lParam);
    case CB_GETLBTEXTLEN: return L.textLength(int(INT_PTR(wParam)));
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
      int r = L.find(int(INT_PTR(wParam)), reinterpret_cast<const wchar_t*>(lParam), lParam, msg == CB_FINDSTRINGEXACT);
      return r < 0 ? CB_ERR : r;
    }
    case CB_SELECTSTRING: {
      int r = L.find(int(INT_PTR(wParam)), reinterpret_cast<const wchar_t*>(lParam), lParam, false);
      if (r < 0) return CB_ERR;
      cbSelect(h, r);
      return r;
    }
    case CB_GETITEMDATA: {
      int i = int(INT_PTR(wParam));
      return L.valid(i) ? LRESULT(L.items[size_t(i)].data) : CB_ERR;
    }
    case CB_SETITEMDATA: {
      int i = int(INT_PTR(wParam));
      if (!L.valid(i)) return CB_ERR;
      L.items[size_t(i)].data = ULONG_PTR(lParam);
      return TRUE;
    }
    case CB_SHOWDROPDOWN:
      showDrop(h, wParam != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE: return s.dropped ? TRUE : FALSE;
    case CB_SETEXTENDEDUI: s.extendedUI = wParam != 0; return CB_OKAY;
    case CB_GETEXTENDEDUI: return s.extendedUI ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH: s.droppedWidth = int(wParam); return s.droppedWidth;
    case CB_GETDROPPEDWIDTH: {
      RECT wr;
      GetWindowRect(h, &wr);
      return std::max(s.droppedWidth, int(wr.right - wr.left));
    }
    case CB_GETDROPPEDCONTROLRECT: {
      RECT wr;
      GetWindowRect(h, &wr);
      RECT* out = reinterpret_cast<RECT*>(lParam);
      if (out) *out = RECT{wr.left, wr.bottom, wr.left + std::max(s.droppedWidth, int(wr.right - wr.left)), wr.bottom + s.listHeight};
      return TRUE;
    }
    case CB_SETITEMHEIGHT: {
      int i = int(INT_PTR(wParam));
      int hgt = int(lParam);
      if (hgt <= 0 || hgt > 255) return CB_ERR;
      if (i == -1) {
        s.fieldHeight = hgt;
        fitHeight(h);
      } else if (L.variable) {
        if (!L.valid(i)) return CB_ERR;
        L.items[size_t(i)].height = hgt;
      } else {
        L.itemHeight = hgt;
      }
      InvalidateRect(h, nullptr, TRUE);
      return CB_OKAY;
    }
    case CB_GETITEMHEIGHT: {
      int i = int(INT_PTR(wParam));
      if (i == -1) return s.fieldHeight;
      if (L.variable) return L.valid(i) ? L.items[size_t(i)].height : CB_ERR;
      return L.itemHeight;
    }
    case CB_LIMITTEXT: s.limit = wParam ? int(std::min<WPARAM>(wParam, 0x7FFFFFFE)) : 0x7FFFFFFE; return TRUE;
    case CB_GETEDITSEL:
      if (comboKind(h) == CBS_DROPDOWNLIST) return CB_ERR;
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(s.editSelStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(s.editSelEnd);
      return MAKELRESULT(s.editSelStart, s.editSelEnd);
    case CB_SETEDITSEL: {
      if (comboKind(h) == CBS_DROPDOWNLIST) return CB_ERR;
      int n = int(s.edit.size());
      int a = short(LOWORD(lParam)), b = short(HIWORD(lParam));
      if (a < 0) a = b = n;
      if (b < 0 || b > n) b = n;
      s.editSelStart = std::clamp(std::min(a, b), 0, n);
      s.editSelEnd = std::clamp(std::max(a, b), 0, n);
      return TRUE;
    }
    case CB_GETTOPINDEX: return s.top;
    case CB_SETTOPINDEX:
      if (!L.valid(int(INT_PTR(wParam)))) return CB_ERR;
      s.top = int(wParam);
      return 0;
    case CB_SETMINVISIBLE: s.minVisible = int(wParam); return TRUE;
    case CB_GETMINVISIBLE: return s.minVisible;
    case CB_SETHORIZONTALEXTENT:
    case CB_GETHORIZONTALEXTENT: return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      if (!isLive(h)) return 0;
      ComboState& s2 = cb(h);
      RECT rc;
      GetClientRect(h, &rc);
      int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      if (s2.dropped && y >= rc.bottom) {
        // A click in the open list chooses the entry under it.
        int yy = rc.bottom;
        for (int i = s2.top; i < s2.list.count(); ++i) {
          int ih = cbItemHeight(s2, i);
          if (y >= yy && y < yy + ih) {
            if (cbSelect(h, i)) cbNotify(h, CBN_SELCHANGE);
            if (isLive(h)) closeUp(h, true);
            return 0;
          }
          yy += ih;
        }
        return 0;
      }
      bool onButton = x >= rc.right - GetSystemMetrics(SM_CXVSCROLL);
      if (comboKind(h) == CBS_DROPDOWNLIST || onButton) {
        if (s2.dropped) closeUp(h, true);
        else showDrop(h, true);
      }
      return 0;
    }
    case WM_KEYDOWN: {
      bool alt = GetKeyState(VK_MENU) < 0;
      ComboState& s2 = cb(h);
      if (s2.dropped) {
        switch (wParam) {
          case VK_RETURN: closeUp(h, true); return 0;
          case VK_ESCAPE: closeUp(h, false); return 0;
          case VK_F4: closeUp(h, true); return 0;
        }
      } else if (wParam == VK_F4 || (alt && wParam == VK_DOWN) || (s2.extendedUI && wParam == VK_DOWN)) {
        if (!(s2.extendedUI && wParam == VK_F4)) showDrop(h, true);
        return 0;
      }
      if (comboKind(h) == CBS_SIMPLE || comboKind(h) == CBS_DROPDOWN) {
        int n = int(s2.edit.size());
        if (wParam == VK_LEFT) s2.editSelStart = s2.editSelEnd = std::max(s2.editSelStart - 1, 0);
        else if (wParam == VK_RIGHT) s2.editSelStart = s2.editSelEnd = std::min(s2.editSelEnd + 1, n);
        else if (wParam == VK_HOME) s2.editSelStart = s2.editSelEnd = 0;
        else if (wParam == VK_END) s2.editSelStart = s2.editSelEnd = n;
        else if (wParam == VK_DELETE && n) {
          if (s2.editSelStart == s2.editSelEnd && s2.editSelEnd < n) s2.editSelEnd++;
          s2.edit.erase(size_t(s2.editSelStart), size_t(s2.editSelEnd - s2.editSelStart));
          s2.editSelEnd = s2.editSelStart;
          editChanged(h);
          return 0;
        }
        if (wParam != VK_UP && wParam != VK_DOWN && wParam != VK_PRIOR && wParam != VK_NEXT) return 0;
      }
      if (s2.list.count() == 0) return 0;
      int to = s2.cur;
      switch (wParam) {
        case VK_UP:
        case VK_LEFT: to = std::max(s2.cur - 1, 0); break;
        case VK_DOWN:
        case VK_RIGHT: to = std::min(s2.cur + 1, s2.list.count() - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = s2.list.count() - 1; break;
        case VK_PRIOR: to = std::max(s2.cur - 8, 0); break;
        case VK_NEXT: to = std::min(std::max(s2.cur, 0) + 8, s2.list.count() - 1); break;
        default: return 0;
      }
      if (to < 0) to = 0;
      if (cbSelect(h, to)) {
        cbNotify(h, CBN_SELCHANGE);
        if (isLive(h) && !cb(h).dropped) cbNotify(h, CBN_SELENDOK);
      }
      return 0;
    }
    case WM_CHAR: {
      wchar_t c = wchar_t(wParam);
      ComboState& s2 = cb(h);
      if (comboKind(h) == CBS_DROPDOWNLIST) {
        if (c < 0x20) return 0;
        int r = s2.list.find(s2.cur, std::wstring(1, c).c_str(), 0, false);
        if (r >= 0 && cbSelect(h, r)) {
          cbNotify(h, CBN_SELCHANGE);
          if (isLive(h) && !cb(h).dropped) cbNotify(h, CBN_SELENDOK);
        }
        return 0;
      }
      int a = std::clamp(s2.editSelStart, 0, int(s2.edit.size())), b = std::clamp(s2.editSelEnd, a, int(s2.edit.size()));
      if (c == 8) {
        if (a == b && a > 0) --a;
        s2.edit.erase(size_t(a), size_t(b - a));
      } else if (c >= 0x20) {
        if (int(s2.edit.size()) - (b - a) >= s2.limit) return 0;
        s2.edit.replace(size_t(a), size_t(b - a), 1, c);
        ++a;
      } else {
        return 0;
      }
      s2.editSelStart = s2.editSelEnd = a;
      s2.cur = s2.list.find(-1, s2.edit.c_str(), 0, true);
      InvalidateRect(h, nullptr, FALSE);
      editChanged(h);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      if (s.dropped || L.count() == 0) return 0;
      int to = std::clamp(s.cur - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA, 0, L.count() - 1);
      if (cbSelect(h, to)) cbNotify(h, CBN_SELCHANGE);
      return 0;
    }
    case WM_SETFOCUS:
      s.focused = true;
      if (comboKind(h) != CBS_DROPDOWNLIST) {
        s.editSelStart = 0;
        s.editSelEnd = int(s.edit.size());
      }
      InvalidateRect(h, nullptr, FALSE);
      cbNotify(h, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      if (s.dropped) closeUp(h, false);
      if (!isLive(h)) return 0;
      InvalidateRect(h, nullptr, FALSE);
      cbNotify(h, CBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      if (isLive(s.editWnd)) EnableWindow(s.editWnd, BOOL(wParam));
      if (isLive(h)) InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_PAINT: paintCombo(h); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

// ---- the parts of a combo box ----------------------------------------------------------

// The edit part of a combo box: the text is the combo's; a click in it is
// the combo's (the combo box keeps the focus and the keyboard).
LRESULT CALLBACK ComboEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND combo = GetParent(hwnd);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
      if (!isLive(combo)) return 0;
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      MapWindowPoints(hwnd, combo, &pt, 1);
      return SendMessageW(combo, msg, wParam, MAKELPARAM(pt.x, pt.y));
    }
    case WM_SETFOCUS:
      if (isLive(combo)) SetFocus(combo);
      return 0;
  }
  return EditWndProc(hwnd, msg, wParam, lParam);
}

HWND listCombo(HWND list) {
  Window* w = win(list);
  auto* st = w ? dynamic_cast<ComboListState*>(w->control.get()) : nullptr;
  return st && isLive(st->combo) ? st->combo : nullptr;
}

// Rows of the list part in its client area, from the combo's top row.
bool listItemRect(HWND list, HWND combo, int i, RECT& out) {
  ComboState& s = cb(combo);
  if (!s.list.valid(i)) return false;
  RECT rc;
  GetClientRect(list, &rc);
  int y = 0;
  if (i >= s.top) {
    for (int k = s.top; k < i; ++k) y += cbItemHeight(s, k);
  } else {
    for (int k = i; k < s.top; ++k) y -= cbItemHeight(s, k);
  }
  out = RECT{0, y, rc.right, y + cbItemHeight(s, i)};
  return true;
}

// The row under a point of the list part: its index, and whether the
// point lies outside every row (the nearest row is given then).
int listItemFromPoint(HWND list, HWND combo, POINT pt, bool& outside) {
  ComboState& s = cb(combo);
  outside = true;
  if (s.list.count() == 0) return 0;
  RECT rc;
  GetClientRect(list, &rc);
  int y = 0;
  int last = s.top;
  for (int i = s.top; i < s.list.count(); ++i) {
    int ih = cbItemHeight(s, i);
    if (pt.y >= y && pt.y < y + ih) {
      outside = pt.x < 0 || pt.x >= rc.right || pt.y >= rc.bottom;
      return i;
    }
    y += ih;
    last = i;
  }
  return pt.y < 0 ? s.top : last;
}

void paintComboList(HWND list, HWND combo) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(list, &ps);
  RECT rc;
  GetClientRect(list, &rc);
  FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
  HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(combo)));
  ComboState& s = cb(combo);
  int y = 0;
  for (int i = s.top; i < s.list.count() && y < rc.bottom; ++i) {
    const Item& it = cb(combo).list.items[size_t(i)];
    RECT ir{0, y, rc.right, y + cbItemHeight(cb(combo), i)};
    UINT state = i == cb(combo).cur ? ODS_SELECTED | ODS_FOCUS : 0;
    if (cb(combo).list.ownerDraw) {
      ULONG_PTR data = it.data;
      ownerDraw(combo, ODT_COMBOBOX, UINT(i), ODA_DRAWENTIRE, state, ir, data, dc);
      if (!isLive(list) || !isLive(combo)) return;
    } else {
      std::wstring text = it.text;
      if (state) FillRect(dc, &ir, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(state ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      DrawTextW(dc, text.c_str(), -1, &ir, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    y = ir.bottom;
  }
  SelectObject(dc, old);
  EndPaint(list, &ps);
}

}  // namespace

namespace hxw {

LRESULT ComboBoxWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT r = comboBoxProc(h, msg, wParam, lParam);
  // The combo's text goes to its edit part after the combo's own changes;
  // the edit part's notices carry its text the other way and, mid-change
  // (EN_UPDATE before EN_CHANGE), must not be overwritten with the old.
  if (isLive(h) && msg != WM_NCDESTROY && msg != WM_COMMAND) syncEdit(h);
  return r;
}

// The list part answers the list-box questions about the combo's rows,
// and a click on a row chooses it.
LRESULT ComboLBoxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!win(hwnd)) return 0;
  HWND combo = listCombo(hwnd);
  if (!combo) {
    if (msg >= LB_ADDSTRING && msg <= 0x01B2) return LB_ERR;  // the list-box messages
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  ComboState& s = cb(combo);
  switch (msg) {
    case LB_GETCOUNT: return s.list.count();
    case LB_GETTEXT: return s.list.valid(int(INT_PTR(wParam))) ? s.list.getText(int(INT_PTR(wParam)), lParam) : LB_ERR;
    case LB_GETTEXTLEN: return s.list.valid(int(INT_PTR(wParam))) ? s.list.textLength(int(INT_PTR(wParam))) : LB_ERR;
    case LB_GETITEMDATA: {
      int i = int(INT_PTR(wParam));
      return s.list.valid(i) ? LRESULT(s.list.items[size_t(i)].data) : LB_ERR;
    }
    case LB_GETCURSEL: return s.list.valid(s.cur) ? s.cur : LB_ERR;
    case LB_SETCURSEL: {
      int i = int(INT_PTR(wParam));
      cbSelect(combo, i);
      return s.list.valid(i) ? i : LB_ERR;
    }
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX: {
      int i = int(INT_PTR(wParam));
      if (!s.list.valid(i)) return LB_ERR;
      s.top = i;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case LB_GETITEMHEIGHT: return cbItemHeight(s, s.list.variable ? int(INT_PTR(wParam)) : 0);
    case LB_GETITEMRECT: {
      RECT* out = reinterpret_cast<RECT*>(lParam);
      RECT r;
      if (!out || !listItemRect(hwnd, combo, int(INT_PTR(wParam)), r)) return LB_ERR;
      *out = r;
      return 1;
    }
    case LB_ITEMFROMPOINT: {
      bool outside = true;
      int i = listItemFromPoint(hwnd, combo, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, outside);
      return MAKELRESULT(WORD(i), outside ? 1 : 0);
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      bool outside = true;
      int i = listItemFromPoint(hwnd, combo, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, outside);
      if (outside || !s.list.valid(i)) return 0;
      if (cbSelect(combo, i)) cbNotify(combo, CBN_SELCHANGE);
      if (!isLive(combo)) return 0;
      if (comboKind(combo) == CBS_SIMPLE) {
        if (msg == WM_LBUTTONDBLCLK) cbNotify(combo, CBN_DBLCLK);
        return 0;
      }
      closeUp(combo, true);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      int top = std::clamp(s.top - delta / WHEEL_DELTA * 3, 0, std::max(s.list.count() - 1, 0));
      if (top != s.top) {
        s.top = top;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    }
    case WM_MOUSEACTIVATE: return 3;  // MA_NOACTIVATE
    case WM_PAINT: paintComboList(hwnd, combo); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace hxw

BOOL GetComboBoxInfo(HWND combo, PCOMBOBOXINFO info) {
  if (!info || info->cbSize != sizeof(COMBOBOXINFO) || !isLive(combo)) return FALSE;
  return SendMessageW(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(info)) ? TRUE : FALSE;
}

bool hxSimComboChoose(HWND combo, int index) {
  if (!isLive(combo)) return false;
  LRESULT n = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  if (index < 0 || index >= n) return false;
  SetFocus(combo);
  hxPumpMessages();
  if (!isLive(combo)) return false;
  if (comboKind(combo) != CBS_SIMPLE && !cb(combo).dropped) {
    showDrop(combo, true);
    hxPumpMessages();
    if (!isLive(combo)) return false;
  }
  if (cbSelect(combo, index)) cbNotify(combo, CBN_SELCHANGE);
  hxPumpMessages();
  if (isLive(combo)) {
    if (comboKind(combo) == CBS_SIMPLE) cbNotify(combo, CBN_SELENDOK);
    else closeUp(combo, true);
  }
  hxPumpMessages();
  return true;
}
