// The list view (report view with columns, sub-items, selection, focus,
// hit tests, owner drawing) and the header control as state machines.
#include <algorithm>

#include "CommCtrl.h"
#include "WinInternal.h"

using namespace hxw;

namespace {

// ---- header --------------------------------------------------------------------------

struct HeaderItem {
  int width = 0;
  std::wstring text;
  int fmt = 0;
  LPARAM lParam = 0;
  int image = -1;
  int order = 0;
};

struct HeaderState : ControlState {
  std::vector<HeaderItem> items;
  HFONT font = nullptr;
  int trackItem = -1;
  int trackStartX = 0;
  HIMAGELIST images = nullptr;
};

HeaderState& hs(HWND h) {
  return controlState<HeaderState>(h);
}

std::vector<int> headerOrder(const HeaderState& s) {
  std::vector<int> idx(s.items.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return s.items[size_t(a)].order < s.items[size_t(b)].order; });
  return idx;
}

RECT headerItemRect(HWND h, int i) {
  HeaderState& s = hs(h);
  RECT rc;
  GetClientRect(h, &rc);
  int x = 0;
  for (int k : headerOrder(s)) {
    if (k == i) return RECT{x, 0, x + s.items[size_t(k)].width, rc.bottom};
    x += s.items[size_t(k)].width;
  }
  return RECT{0, 0, 0, 0};
}

void fillHeaderItem(HeaderItem& it, const HDITEMW* hd) {
  if (hd->mask & HDI_WIDTH) it.width = hd->cxy;
  if ((hd->mask & HDI_TEXT) && hd->pszText && hd->pszText != LPSTR_TEXTCALLBACKW) it.text = hd->pszText;
  if (hd->mask & HDI_FORMAT) it.fmt = hd->fmt;
  if (hd->mask & HDI_LPARAM) it.lParam = hd->lParam;
  if (hd->mask & HDI_IMAGE) it.image = hd->iImage;
  if (hd->mask & HDI_ORDER) it.order = hd->iOrder;
}

LRESULT headerNotify(HWND h, UINT code, int item, int button = 0, HDITEMW* pitem = nullptr) {
  NMHEADERW nm{};
  nm.hdr.code = code;
  nm.iItem = item;
  nm.iButton = button;
  nm.pitem = pitem;
  return notifyParent(h, &nm.hdr);
}

int headerHit(HWND h, POINT pt, UINT* flags) {
  HeaderState& s = hs(h);
  int x = 0;
  for (int k : headerOrder(s)) {
    int right = x + s.items[size_t(k)].width;
    if (std::abs(pt.x - right) <= 3) {
      if (flags) *flags = HHT_ONDIVIDER;
      return k;
    }
    if (pt.x >= x && pt.x < right) {
      if (flags) *flags = HHT_ONHEADER;
      return k;
    }
    x = right;
  }
  if (flags) *flags = HHT_NOWHERE;
  return -1;
}

}  // namespace

namespace hxw {

LRESULT HeaderWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  HeaderState& s = hs(h);
  switch (msg) {
    case WM_SETFONT: s.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case HDM_GETITEMCOUNT: return LRESULT(s.items.size());
    case HDM_INSERTITEMW: {
      const HDITEMW* hd = reinterpret_cast<const HDITEMW*>(lParam);
      if (!hd) return -1;
      int i = std::clamp(int(wParam), 0, int(s.items.size()));
      HeaderItem it;
      it.order = i;
      fillHeaderItem(it, hd);
      for (auto& o : s.items)
        if (o.order >= i) o.order++;
      if (!(hd->mask & HDI_ORDER)) it.order = i;
      s.items.insert(s.items.begin() + i, it);
      InvalidateRect(h, nullptr, TRUE);
      return i;
    }
    case HDM_DELETEITEM: {
      int i = int(wParam);
      if (i < 0 || i >= int(s.items.size())) return FALSE;
      int ord = s.items[size_t(i)].order;
      s.items.erase(s.items.begin() + i);
      for (auto& o : s.items)
        if (o.order > ord) o.order--;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case HDM_GETITEMW: {
      int i = int(wParam);
      HDITEMW* hd = reinterpret_cast<HDITEMW*>(lParam);
      if (!hd || i < 0 || i >= int(s.items.size())) return FALSE;
      const HeaderItem& it = s.items[size_t(i)];
      if (hd->mask & HDI_WIDTH) hd->cxy = it.width;
      if ((hd->mask & HDI_TEXT) && hd->pszText) copyText(it.text, WPARAM(hd->cchTextMax), reinterpret_cast<LPARAM>(hd->pszText));
      if (hd->mask & HDI_FORMAT) hd->fmt = it.fmt;
      if (hd->mask & HDI_LPARAM) hd->lParam = it.lParam;
      if (hd->mask & HDI_IMAGE) hd->iImage = it.image;
      if (hd->mask & HDI_ORDER) hd->iOrder = it.order;
      return TRUE;
    }
    case HDM_SETITEMW: {
      int i = int(wParam);
      const HDITEMW* hd = reinterpret_cast<const HDITEMW*>(lParam);
      if (!hd || i < 0 || i >= int(s.items.size())) return FALSE;
      HDITEMW copy = *hd;
      if (headerNotify(h, HDN_ITEMCHANGINGW, i, 0, &copy)) return FALSE;
      if (!isLive(h)) return FALSE;
      fillHeaderItem(hs(h).items[size_t(i)], hd);
      InvalidateRect(h, nullptr, TRUE);
      headerNotify(h, HDN_ITEMCHANGEDW, i, 0, &copy);
      return TRUE;
    }
    case HDM_GETITEMRECT: {
      int i = int(wParam);
      if (i < 0 || i >= int(s.items.size()) || !lParam) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = headerItemRect(h, i);
      return TRUE;
    }
    case HDM_LAYOUT: {
      HDLAYOUT* lay = reinterpret_cast<HDLAYOUT*>(lParam);
      if (!lay || !lay->prc || !lay->pwpos) return FALSE;
      int height = (w->style & HDS_HIDDEN) ? 0 : fontLineHeight(s.font) + 7;
      lay->pwpos->hwnd = h;
      lay->pwpos->hwndInsertAfter = nullptr;
      lay->pwpos->x = lay->prc->left;
      lay->pwpos->y = lay->prc->top;
      lay->pwpos->cx = lay->prc->right - lay->prc->left;
      lay->pwpos->cy = height;
      lay->pwpos->flags = 0;
      lay->prc->top += height;
      return TRUE;
    }
    case HDM_HITTEST: {
      HDHITTESTINFO* ht = reinterpret_cast<HDHITTESTINFO*>(lParam);
      if (!ht) return -1;
      ht->iItem = headerHit(h, ht->pt, &ht->flags);
      return ht->iItem;
    }
    case HDM_ORDERTOINDEX: {
      auto order = headerOrder(s);
      return int(wParam) < int(order.size()) ? order[size_t(wParam)] : int(wParam);
    }
    case HDM_GETORDERARRAY: {
      int* out = reinterpret_cast<int*>(lParam);
      auto order = headerOrder(s);
      if (!out || int(wParam) < int(order.size())) return FALSE;
      std::copy(order.begin(), order.end(), out);
      return TRUE;
    }
    case HDM_SETORDERARRAY: {
      const int* in = reinterpret_cast<const int*>(lParam);
      if (!in || int(wParam) != int(s.items.size())) return FALSE;
      for (int k = 0; k < int(wParam); ++k)
        if (in[k] >= 0 && in[k] < int(s.items.size())) s.items[size_t(in[k])].order = k;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case HDM_SETIMAGELIST: {
      HIMAGELIST old = s.images;
      s.images = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(s.images);
    case WM_LBUTTONDOWN: {
      UINT flags = 0;
      int i = headerHit(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &flags);
      if (i >= 0 && flags == HHT_ONDIVIDER) {
        if (headerNotify(h, HDN_BEGINTRACKW, i)) return 0;
        if (!isLive(h)) return 0;
        hs(h).trackItem = i;
        hs(h).trackStartX = GET_X_LPARAM(lParam);
        SetCapture(h);
        return 0;
      }
      if (i >= 0) hs(h).trackItem = -2 - i;  // a press on the item: a click when released on it
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s.trackItem >= 0) headerNotify(h, HDN_TRACKW, s.trackItem);
      return 0;
    case WM_LBUTTONUP: {
      int x = GET_X_LPARAM(lParam);
      if (s.trackItem >= 0) {
        int i = s.trackItem;
        s.trackItem = -1;
        ReleaseCapture();
        if (!isLive(h)) return 0;
        HDITEMW hd{};
        hd.mask = HDI_WIDTH;
        hd.cxy = std::max(hs(h).items[size_t(i)].width + (x - hs(h).trackStartX), 0);
        headerNotify(h, HDN_ENDTRACKW, i, 0, &hd);
        if (isLive(h)) SendMessageW(h, HDM_SETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&hd));
        return 0;
      }
      if (s.trackItem <= -2) {
        int pressed = -2 - s.trackItem;
        s.trackItem = -1;
        UINT flags = 0;
        int i = headerHit(h, POINT{x, GET_Y_LPARAM(lParam)}, &flags);
        if (i == pressed && flags == HHT_ONHEADER) headerNotify(h, HDN_ITEMCLICKW, i);
      }
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      UINT flags = 0;
      int i = headerHit(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, &flags);
      if (i >= 0) headerNotify(h, flags == HHT_ONDIVIDER ? HDN_DIVIDERDBLCLICKW : HDN_ITEMDBLCLICKW, i);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
      for (int k : headerOrder(hs(h))) {
        RECT r = headerItemRect(h, k);
        const HeaderItem& it = hs(h).items[size_t(k)];
        if (it.fmt & HDF_OWNERDRAW) {
          ownerDraw(h, ODT_HEADER, UINT(k), ODA_DRAWENTIRE, 0, r, ULONG_PTR(it.lParam), dc);
          if (!isLive(h)) return 0;
          continue;
        }
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
        RECT tr = r;
        InflateRect(&tr, -4, 0);
        DrawTextW(dc, it.text.c_str(), -1, &tr,
                  DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS |
                      ((it.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER : (it.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT : 0));
      }
      SelectObject(dc, old);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw

// ---- list view ------------------------------------------------------------------------

namespace {

struct Column {
  int fmt = LVCFMT_LEFT;
  int width = 50;
  std::wstring text;
  int subItem = 0;
  int image = -1;
  int order = 0;
};

struct LvItem {
  std::vector<std::wstring> texts;  // per sub-item
  bool callback = false;
  LPARAM lParam = 0;
  UINT state = 0;
  int image = 0;
  int indent = 0;
};

struct ListViewState : ControlState {
  std::vector<Column> columns;
  std::vector<LvItem> items;
  HWND header = nullptr;
  int top = 0;
  int rowHeight = 0;
  DWORD exStyle = 0;
  int selectionMark = -1;
  int hot = -1;
  HFONT font = nullptr;
  COLORREF bk = RGB(255, 255, 255), text = RGB(0, 0, 0), textBk = RGB(255, 255, 255);
  HIMAGELIST images[3] = {};
  bool focused = false;
  int view = LV_VIEW_DETAILS;
};

ListViewState& lv(HWND h) {
  auto& s = controlState<ListViewState>(h);
  if (!s.rowHeight) s.rowHeight = fontLineHeight(nullptr) + 4;
  return s;
}

int headerHeight(HWND h) {
  ListViewState& s = lv(h);
  if (!s.header || !IsWindowVisible(s.header)) return 0;
  RECT r;
  GetWindowRect(s.header, &r);
  return r.bottom - r.top;
}

int perPage(HWND h) {
  RECT rc;
  GetClientRect(h, &rc);
  return std::max(0, int(rc.bottom - headerHeight(h)) / lv(h).rowHeight);
}

std::vector<int> columnOrder(const ListViewState& s) {
  std::vector<int> idx(s.columns.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return s.columns[size_t(a)].order < s.columns[size_t(b)].order; });
  return idx;
}

RECT rowRect(HWND h, int i) {
  ListViewState& s = lv(h);
  int width = 0;
  for (auto& c : s.columns) width += c.width;
  RECT rc;
  GetClientRect(h, &rc);
  if (s.columns.empty()) width = rc.right;
  int y = headerHeight(h) + (i - s.top) * s.rowHeight;
  return RECT{0, y, width, y + s.rowHeight};
}

RECT subItemRect(HWND h, int i, int sub) {
  ListViewState& s = lv(h);
  RECT r = rowRect(h, i);
  int x = 0;
  for (int k : columnOrder(s)) {
    if (k == sub) return RECT{x, r.top, x + s.columns[size_t(k)].width, r.bottom};
    x += s.columns[size_t(k)].width;
  }
  return r;
}

std::wstring itemTextOf(HWND h, int i, int sub) {
  ListViewState& s = lv(h);
  LvItem& it = s.items[size_t(i)];
  if (it.callback && sub == 0) {
    NMLVDISPINFOW di{};
    di.hdr.code = LVN_GETDISPINFOW;
    wchar_t buf[512] = {};
    di.item.mask = LVIF_TEXT;
    di.item.iItem = i;
    di.item.iSubItem = sub;
    di.item.pszText = buf;
    di.item.cchTextMax = 512;
    di.item.lParam = it.lParam;
    notifyParent(h, &di.hdr);
    return di.item.pszText ? di.item.pszText : L"";
  }
  return size_t(sub) < it.texts.size() ? it.texts[size_t(sub)] : std::wstring();
}

// Changes an item's state with LVN_ITEMCHANGING (which may veto) and
// LVN_ITEMCHANGED; true when it changed.
bool setState(HWND h, int i, UINT state, UINT mask) {
  ListViewState& s = lv(h);
  if (i < 0 || i >= int(s.items.size())) return false;
  UINT old = s.items[size_t(i)].state;
  UINT now = (old & ~mask) | (state & mask);
  if (now == old) return false;
  NMLISTVIEW nm{};
  nm.hdr.code = LVN_ITEMCHANGING;
  nm.iItem = i;
  nm.uNewState = now;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  nm.lParam = s.items[size_t(i)].lParam;
  if (notifyParent(h, &nm.hdr)) return false;
  if (!isLive(h) || i >= int(lv(h).items.size())) return false;
  lv(h).items[size_t(i)].state = now;
  if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED))
    for (int k = 0; k < int(lv(h).items.size()); ++k)
      if (k != i && (lv(h).items[size_t(k)].state & LVIS_FOCUSED)) setState(h, k, 0, LVIS_FOCUSED);
  if (!isLive(h)) return true;
  nm.hdr.code = LVN_ITEMCHANGED;
  notifyParent(h, &nm.hdr);
  if (isLive(h)) InvalidateRect(h, nullptr, FALSE);
  return true;
}

void selectOnly(HWND h, int i) {
  ListViewState& s = lv(h);
  int n = int(s.items.size());
  for (int k = 0; k < n && isLive(h); ++k)
    if (k != i && (lv(h).items[size_t(k)].state & LVIS_SELECTED)) setState(h, k, 0, LVIS_SELECTED);
  if (isLive(h) && i >= 0) setState(h, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (isLive(h) && i >= 0) lv(h).selectionMark = i;
}

void ensureVisible(HWND h, int i) {
  ListViewState& s = lv(h);
  int page = std::max(perPage(h), 1);
  if (i < s.top) s.top = i;
  else if (i >= s.top + page) s.top = i - page + 1;
  s.top = std::max(s.top, 0);
}

int hitTest(HWND h, POINT pt, int* sub, UINT* flags) {
  ListViewState& s = lv(h);
  if (sub) *sub = -1;
  if (flags) *flags = LVHT_NOWHERE;
  int hh = headerHeight(h);
  if (pt.y < hh) return -1;
  int i = s.top + (pt.y - hh) / s.rowHeight;
  if (i < 0 || i >= int(s.items.size())) return -1;
  int x = 0;
  for (int k : columnOrder(s)) {
    int right = x + s.columns[size_t(k)].width;
    if (pt.x >= x && pt.x < right) {
      if (sub) *sub = k;
      if (flags) *flags = (k == 0 && (s.exStyle & LVS_EX_CHECKBOXES) && pt.x < x + 16) ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
      return i;
    }
    x = right;
  }
  if (s.columns.empty()) {
    if (sub) *sub = 0;
    if (flags) *flags = LVHT_ONITEMLABEL;
    return i;
  }
  if (flags) *flags = LVHT_TORIGHT;
  return -1;
}

LRESULT activateNotify(HWND h, UINT code, int item, int sub, POINT pt) {
  NMITEMACTIVATE nm{};
  nm.hdr.code = code;
  nm.iItem = item;
  nm.iSubItem = sub;
  nm.ptAction = pt;
  if (GetKeyState(VK_CONTROL) < 0) nm.uKeyFlags |= LVKF_CONTROL;
  if (GetKeyState(VK_SHIFT) < 0) nm.uKeyFlags |= LVKF_SHIFT;
  if (item >= 0 && item < int(lv(h).items.size())) nm.lParam = lv(h).items[size_t(item)].lParam;
  return notifyParent(h, &nm.hdr);
}

void syncHeader(HWND h) {
  ListViewState& s = lv(h);
  if (!s.header) return;
  while (SendMessageW(s.header, HDM_GETITEMCOUNT, 0, 0) > 0) SendMessageW(s.header, HDM_DELETEITEM, 0, 0);
  for (size_t i = 0; i < s.columns.size(); ++i) {
    HDITEMW hd{};
    hd.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_ORDER;
    hd.cxy = s.columns[i].width;
    hd.pszText = const_cast<wchar_t*>(s.columns[i].text.c_str());
    hd.fmt = s.columns[i].fmt;
    hd.iOrder = s.columns[i].order;
    SendMessageW(s.header, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&hd));
  }
}

void paintListView(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  ListViewState& s = lv(h);
  RECT rc;
  GetClientRect(h, &rc);
  HBRUSH bg = CreateSolidBrush(s.bk);
  FillRect(dc, &rc, bg);
  DeleteObject(bg);
  HFONT old = reinterpret_cast<HFONT>(SelectObject(dc, controlFont(h)));
  bool owner = winRef(h).style & LVS_OWNERDRAWFIXED;
  int page = perPage(h) + 1;
  for (int i = s.top; i < int(lv(h).items.size()) && i < s.top + page; ++i) {
    LvItem& it = lv(h).items[size_t(i)];
    RECT r = rowRect(h, i);
    UINT state = ((it.state & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((it.state & LVIS_FOCUSED) && lv(h).focused ? ODS_FOCUS : 0);
    if (owner) {
      ownerDraw(h, ODT_LISTVIEW, UINT(i), ODA_DRAWENTIRE, state, r, ULONG_PTR(it.lParam), dc);
      if (!isLive(h)) return;
      continue;
    }
    if (it.state & LVIS_SELECTED) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetBkMode(dc, TRANSPARENT);
    for (int k : columnOrder(lv(h))) {
      RECT cr = subItemRect(h, i, k);
      InflateRect(&cr, -2, 0);
      std::wstring t = itemTextOf(h, i, k);
      if (!isLive(h)) return;
      DrawTextW(dc, t.c_str(), -1, &cr, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  }
  SelectObject(dc, old);
  EndPaint(h, &ps);
}

}  // namespace

namespace hxw {

LRESULT ListViewWndProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = win(h);
  if (!w) return 0;
  ListViewState& s = lv(h);
  auto validItem = [&](int i) { return i >= 0 && i < int(lv(h).items.size()); };
  switch (msg) {
    case WM_CREATE: {
      if ((w->style & LVS_TYPEMASK) == LVS_REPORT) {
        RECT rc;
        GetClientRect(h, &rc);
        DWORD hs = WS_CHILD | HDS_HORZ | HDS_BUTTONS | ((w->style & LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE);
        HWND hdr = CreateWindowExW(0, WC_HEADERW, L"", hs, 0, 0, rc.right, fontLineHeight(nullptr) + 7, h, nullptr,
                                   nullptr, nullptr);
        if (!isLive(h)) return -1;
        lv(h).header = hdr;
      }
      if (w->style & LVS_OWNERDRAWFIXED) {
        MEASUREITEMSTRUCT mis{ODT_LISTVIEW, UINT(GetDlgCtrlID(h)), 0, 0, UINT(lv(h).rowHeight), 0};
        SendMessageW(GetParent(h), WM_MEASUREITEM, WPARAM(GetDlgCtrlID(h)), reinterpret_cast<LPARAM>(&mis));
        if (!isLive(h)) return -1;
        if (mis.itemHeight) lv(h).rowHeight = int(mis.itemHeight);
      }
      return 0;
    }
    case WM_NOTIFY: {
      // Header notifications become list-view ones.
      const NMHDR* nh = reinterpret_cast<const NMHDR*>(lParam);
      if (nh && nh->hwndFrom == s.header) {
        const NMHEADERW* nm = reinterpret_cast<const NMHEADERW*>(lParam);
        if (nh->code == HDN_ITEMCLICKW && !(w->style & LVS_NOSORTHEADER)) {
          NMLISTVIEW lvn{};
          lvn.hdr.code = LVN_COLUMNCLICK;
          lvn.iItem = -1;
          lvn.iSubItem = nm->iItem;
          return notifyParent(h, &lvn.hdr);
        }
        if (nh->code == HDN_ITEMCHANGEDW && nm->pitem && (nm->pitem->mask & HDI_WIDTH) &&
            nm->iItem < int(s.columns.size())) {
          s.columns[size_t(nm->iItem)].width = nm->pitem->cxy;
          InvalidateRect(h, nullptr, TRUE);
        }
        // The owner sees the header's own notifications too.
        NMHDR copy = *nh;
        (void)copy;
        return SendMessageW(GetParent(h), WM_NOTIFY, wParam, lParam);
      }
      return 0;
    }
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wParam);
      if (!(w->style & LVS_OWNERDRAWFIXED)) s.rowHeight = fontLineHeight(s.font) + 4;
      if (s.header) SendMessageW(s.header, WM_SETFONT, wParam, lParam);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(s.header);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = s.exStyle;
      DWORD mask = wParam ? DWORD(wParam) : 0xFFFFFFFF;
      s.exStyle = (s.exStyle & ~mask) | (DWORD(lParam) & mask);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return s.exStyle;
    case LVM_SETVIEW: s.view = int(wParam); return 1;
    case LVM_GETVIEW: return s.view;
    case LVM_SETIMAGELIST: {
      if (wParam > 2) return 0;
      HIMAGELIST old = s.images[wParam];
      s.images[wParam] = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST: return wParam <= 2 ? reinterpret_cast<LRESULT>(s.images[wParam]) : 0;
    case LVM_SETBKCOLOR: s.bk = COLORREF(lParam); return TRUE;
    case LVM_GETBKCOLOR: return s.bk;
    case LVM_SETTEXTCOLOR: s.text = COLORREF(lParam); return TRUE;
    case LVM_GETTEXTCOLOR: return s.text;
    case LVM_SETTEXTBKCOLOR: s.textBk = COLORREF(lParam); return TRUE;
    case LVM_GETTEXTBKCOLOR: return s.textBk;
    case LVM_INSERTCOLUMNW: {
      const LVCOLUMNW* c = reinterpret_cast<const LVCOLUMNW*>(lParam);
      if (!c) return -1;
      int i = std::clamp(int(wParam), 0, int(s.columns.size()));
      Column col;
      if (c->mask & LVCF_FMT) col.fmt = c->fmt;
      if (c->mask & LVCF_WIDTH) col.width = c->cx;
      if ((c->mask & LVCF_TEXT) && c->pszText) col.text = c->pszText;
      col.subItem = (c->mask & LVCF_SUBITEM) ? c->iSubItem : i;
      if (c->mask & LVCF_IMAGE) col.image = c->iImage;
      for (auto& o : s.columns)
        if (o.order >= i) o.order++;
      col.order = (c->mask & LVCF_ORDER) ? c->iOrder : i;
      s.columns.insert(s.columns.begin() + i, col);
      for (auto& it : s.items)
        if (size_t(i) < it.texts.size()) it.texts.insert(it.texts.begin() + i, std::wstring());
      syncHeader(h);
      InvalidateRect(h, nullptr, TRUE);
      return i;
    }
    case LVM_DELETECOLUMN: {
      int i = int(wParam);
      if (i < 0 || i >= int(s.columns.size())) return FALSE;
      int ord = s.columns[size_t(i)].order;
      s.columns.erase(s.columns.begin() + i);
      for (auto& o : s.columns)
        if (o.order > ord) o.order--;
      for (auto& it : s.items)
        if (size_t(i) < it.texts.size()) it.texts.erase(it.texts.begin() + i);
      syncHeader(h);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETCOLUMNW:
    case LVM_SETCOLUMNW: {
      int i = int(wParam);
      LVCOLUMNW* c = reinterpret_cast<LVCOLUMNW*>(lParam);
      if (!c || i < 0 || i >= int(s.columns.size())) return FALSE;
      Column& col = s.columns[size_t(i)];
      if (msg == LVM_GETCOLUMNW) {
        if (c->mask & LVCF_FMT) c->fmt = col.fmt;
        if (c->mask & LVCF_WIDTH) c->cx = col.width;
        if ((c->mask & LVCF_TEXT) && c->pszText) copyText(col.text, WPARAM(c->cchTextMax), reinterpret_cast<LPARAM>(c->pszText));
        if (c->mask & LVCF_SUBITEM) c->iSubItem = col.subItem;
        if (c->mask & LVCF_IMAGE) c->iImage = col.image;
        if (c->mask & LVCF_ORDER) c->iOrder = col.order;
      } else {
        if (c->mask & LVCF_FMT) col.fmt = c->fmt;
        if (c->mask & LVCF_WIDTH) col.width = c->cx;
        if ((c->mask & LVCF_TEXT) && c->pszText) col.text = c->pszText;
        if (c->mask & LVCF_SUBITEM) col.subItem = c->iSubItem;
        if (c->mask & LVCF_IMAGE) col.image = c->iImage;
        if (c->mask & LVCF_ORDER) col.order = c->iOrder;
        syncHeader(h);
        InvalidateRect(h, nullptr, TRUE);
      }
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: {
      int i = int(wParam);
      return (i >= 0 && i < int(s.columns.size())) ? s.columns[size_t(i)].width : 0;
    }
    case LVM_SETCOLUMNWIDTH: {
      int i = int(wParam);
      if (i < 0 || i >= int(s.columns.size())) return FALSE;
      int cx = int(short(LOWORD(lParam)));
      if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
        HFONT f = controlFont(h);
        int widest = cx == LVSCW_AUTOSIZE_USEHEADER ? hxTextExtent(f, s.columns[size_t(i)].text.c_str()).cx : 0;
        for (int k = 0; k < int(s.items.size()); ++k) widest = std::max(widest, int(hxTextExtent(f, itemTextOf(h, k, i).c_str()).cx));
        cx = widest + 12;
      }
      lv(h).columns[size_t(i)].width = cx;
      syncHeader(h);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETCOLUMNORDERARRAY: {
      int* out = reinterpret_cast<int*>(lParam);
      auto order = columnOrder(s);
      if (!out || int(wParam) < int(order.size())) return FALSE;
      std::copy(order.begin(), order.end(), out);
      return TRUE;
    }
    case LVM_SETCOLUMNORDERARRAY: {
      const int* in = reinterpret_cast<const int*>(lParam);
      if (!in || int(wParam) != int(s.columns.size())) return FALSE;
      for (int k = 0; k < int(wParam); ++k)
        if (in[k] >= 0 && in[k] < int(s.columns.size())) s.columns[size_t(in[k])].order = k;
      syncHeader(h);
      return TRUE;
    }
    case LVM_GETITEMCOUNT: return LRESULT(s.items.size());
    case LVM_SETITEMCOUNT: return TRUE;
    case LVM_INSERTITEMW: {
      const LVITEMW* li = reinterpret_cast<const LVITEMW*>(lParam);
      if (!li || li->iSubItem != 0) return -1;
      int i = std::clamp(li->iItem, 0, int(s.items.size()));
      if (w->style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        std::wstring t = (li->mask & LVIF_TEXT) && li->pszText && li->pszText != LPSTR_TEXTCALLBACKW ? li->pszText : L"";
        bool asc = w->style & LVS_SORTASCENDING;
        i = int(s.items.size());
        for (int k = 0; k < int(s.items.size()); ++k) {
          int c = compareNoCase(t, s.items[size_t(k)].texts.empty() ? L"" : s.items[size_t(k)].texts[0]);
          if (asc ? c < 0 : c > 0) {
            i = k;
            break;
          }
        }
      }
      LvItem it;
      it.texts.resize(std::max<size_t>(s.columns.size(), 1));
      if (li->mask & LVIF_TEXT) {
        if (li->pszText == LPSTR_TEXTCALLBACKW) it.callback = true;
        else if (li->pszText) it.texts[0] = li->pszText;
      }
      if (li->mask & LVIF_PARAM) it.lParam = li->lParam;
      if (li->mask & LVIF_STATE) it.state = li->state & li->stateMask;
      if (li->mask & LVIF_IMAGE) it.image = li->iImage;
      if (li->mask & LVIF_INDENT) it.indent = li->iIndent;
      s.items.insert(s.items.begin() + i, it);
      if (s.selectionMark >= i) s.selectionMark++;
      NMLISTVIEW nm{};
      nm.hdr.code = LVN_INSERTITEM;
      nm.iItem = i;
      nm.lParam = it.lParam;
      notifyParent(h, &nm.hdr);
      if (isLive(h)) InvalidateRect(h, nullptr, TRUE);
      return i;
    }
    case LVM_DELETEITEM: {
      int i = int(wParam);
      if (!validItem(i)) return FALSE;
      NMLISTVIEW nm{};
      nm.hdr.code = LVN_DELETEITEM;
      nm.iItem = i;
      nm.lParam = s.items[size_t(i)].lParam;
      notifyParent(h, &nm.hdr);
      if (!isLive(h) || !validItem(i)) return FALSE;
      ListViewState& s2 = lv(h);
      s2.items.erase(s2.items.begin() + i);
      if (s2.selectionMark == i) s2.selectionMark = -1;
      else if (s2.selectionMark > i) s2.selectionMark--;
      if (s2.top >= int(s2.items.size())) s2.top = std::max(int(s2.items.size()) - 1, 0);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_DELETEALLITEMS: {
      NMLISTVIEW nm{};
      nm.hdr.code = LVN_DELETEALLITEMS;
      nm.iItem = -1;
      bool suppress = notifyParent(h, &nm.hdr) != 0;
      if (!isLive(h)) return FALSE;
      if (!suppress)
        for (int i = 0; i < int(lv(h).items.size()); ++i) {
          NMLISTVIEW d{};
          d.hdr.code = LVN_DELETEITEM;
          d.iItem = i;
          d.lParam = lv(h).items[size_t(i)].lParam;
          notifyParent(h, &d.hdr);
          if (!isLive(h)) return FALSE;
        }
      lv(h).items.clear();
      lv(h).top = 0;
      lv(h).selectionMark = -1;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETITEMW:
    case LVM_SETITEMW: {
      LVITEMW* li = reinterpret_cast<LVITEMW*>(lParam);
      if (!li || !validItem(li->iItem)) return FALSE;
      LvItem& it = s.items[size_t(li->iItem)];
      if (msg == LVM_GETITEMW) {
        if ((li->mask & LVIF_TEXT) && li->pszText)
          copyText(itemTextOf(h, li->iItem, li->iSubItem), WPARAM(li->cchTextMax), reinterpret_cast<LPARAM>(li->pszText));
        if (li->mask & LVIF_PARAM) li->lParam = it.lParam;
        if (li->mask & LVIF_STATE) li->state = it.state & li->stateMask;
        if (li->mask & LVIF_IMAGE) li->iImage = it.image;
        if (li->mask & LVIF_INDENT) li->iIndent = it.indent;
        return TRUE;
      }
      if ((li->mask & LVIF_TEXT) && li->pszText) {
        if (it.texts.size() <= size_t(li->iSubItem)) it.texts.resize(size_t(li->iSubItem) + 1);
        if (li->pszText == LPSTR_TEXTCALLBACKW) it.callback = true;
        else it.texts[size_t(li->iSubItem)] = li->pszText;
      }
      if (li->iSubItem == 0) {
        if (li->mask & LVIF_PARAM) it.lParam = li->lParam;
        if (li->mask & LVIF_IMAGE) it.image = li->iImage;
        if (li->mask & LVIF_INDENT) it.indent = li->iIndent;
        if (li->mask & LVIF_STATE) setState(h, li->iItem, li->state, li->stateMask);
      }
      if (isLive(h)) InvalidateRect(h, nullptr, FALSE);
      return TRUE;
    }
    case LVM_SETITEMTEXTW: {
      const LVITEMW* li = reinterpret_cast<const LVITEMW*>(lParam);
      int i = int(wParam);
      if (!li || !validItem(i) || li->iSubItem < 0) return FALSE;
      LvItem& it = s.items[size_t(i)];
      if (it.texts.size() <= size_t(li->iSubItem)) it.texts.resize(size_t(li->iSubItem) + 1);
      if (li->pszText == LPSTR_TEXTCALLBACKW) it.callback = true;
      else it.texts[size_t(li->iSubItem)] = li->pszText ? li->pszText : L"";
      InvalidateRect(h, nullptr, FALSE);
      return TRUE;
    }
    case LVM_GETITEMTEXTW: {
      LVITEMW* li = reinterpret_cast<LVITEMW*>(lParam);
      int i = int(wParam);
      if (!li || !validItem(i) || !li->pszText) return 0;
      return copyText(itemTextOf(h, i, li->iSubItem), WPARAM(li->cchTextMax), reinterpret_cast<LPARAM>(li->pszText));
    }
    case LVM_SETITEMSTATE: {
      const LVITEMW* li = reinterpret_cast<const LVITEMW*>(lParam);
      if (!li) return FALSE;
      int i = int(INT_PTR(wParam));
      if (i == -1) {
        for (int k = 0; k < int(lv(h).items.size()) && isLive(h); ++k) setState(h, k, li->state, li->stateMask);
        return TRUE;
      }
      if (!validItem(i)) return FALSE;
      setState(h, i, li->state, li->stateMask);
      if (isLive(h) && (li->state & li->stateMask & LVIS_SELECTED)) lv(h).selectionMark = i;
      return TRUE;
    }
    case LVM_GETITEMSTATE: {
      int i = int(wParam);
      return validItem(i) ? LRESULT(s.items[size_t(i)].state & UINT(lParam)) : 0;
    }
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(s.items.begin(), s.items.end(), [](const LvItem& it) { return it.state & LVIS_SELECTED; });
    case LVM_GETNEXTITEM: {
      int start = int(INT_PTR(wParam));
      UINT flags = UINT(lParam);
      int n = int(s.items.size());
      int step = (flags & LVNI_ABOVE) ? -1 : 1;
      for (int i = start + step; i >= 0 && i < n; i += step) {
        UINT st = s.items[size_t(i)].state;
        if ((flags & LVNI_SELECTED) && !(st & LVIS_SELECTED)) continue;
        if ((flags & LVNI_FOCUSED) && !(st & LVIS_FOCUSED)) continue;
        if ((flags & LVNI_CUT) && !(st & LVIS_CUT)) continue;
        if ((flags & LVNI_DROPHILITED) && !(st & LVIS_DROPHILITED)) continue;
        return i;
      }
      return -1;
    }
    case LVM_GETSELECTIONMARK: return s.selectionMark;
    case LVM_SETSELECTIONMARK: {
      int old = s.selectionMark;
      s.selectionMark = int(lParam);
      return old;
    }
    case LVM_SETHOTITEM: {
      int old = s.hot;
      s.hot = int(wParam);
      return old;
    }
    case LVM_GETHOTITEM: return s.hot;
    case LVM_GETITEMRECT: {
      int i = int(wParam);
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r || !validItem(i)) return FALSE;
      int code = r->left;
      *r = rowRect(h, i);
      if (code == LVIR_LABEL && !s.columns.empty()) *r = subItemRect(h, i, 0);
      if (code == LVIR_ICON) r->right = r->left + 16;
      return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
      int i = int(INT_PTR(wParam));
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r || !validItem(i)) return FALSE;
      int sub = r->top, code = r->left;
      if (sub < 0 || (sub >= int(s.columns.size()) && !s.columns.empty())) return FALSE;
      *r = (sub == 0 && code == LVIR_BOUNDS) ? rowRect(h, i) : subItemRect(h, i, sub);
      if (code == LVIR_ICON) r->right = r->left + 16;
      return TRUE;
    }
    case LVM_GETITEMPOSITION: {
      int i = int(wParam);
      POINT* p = reinterpret_cast<POINT*>(lParam);
      if (!p || !validItem(i)) return FALSE;
      RECT r = rowRect(h, i);
      *p = POINT{r.left, r.top};
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      LVHITTESTINFO* ht = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (!ht) return -1;
      int sub = -1;
      ht->iItem = hitTest(h, ht->pt, &sub, &ht->flags);
      ht->iSubItem = msg == LVM_SUBITEMHITTEST ? (ht->iItem >= 0 ? sub : -1) : 0;
      return ht->iItem;
    }
    case LVM_ENSUREVISIBLE: {
      int i = int(wParam);
      if (!validItem(i)) return FALSE;
      ensureVisible(h, i);
      InvalidateRect(h, nullptr, FALSE);
      return TRUE;
    }
    case LVM_GETTOPINDEX: return s.top;
    case LVM_GETCOUNTPERPAGE: return perPage(h);
    case LVM_SCROLL: {
      int dy = int(lParam);
      int rows = dy / s.rowHeight;
      s.top = std::clamp(s.top + rows, 0, std::max(int(s.items.size()) - perPage(h), 0));
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETORIGIN: {
      POINT* p = reinterpret_cast<POINT*>(lParam);
      if (p) *p = POINT{0, s.top * s.rowHeight};
      return TRUE;
    }
    case LVM_GETVIEWRECT: {
      RECT* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return FALSE;
      int width = 0;
      for (auto& c : s.columns) width += c.width;
      *r = RECT{0, 0, width, int(s.items.size()) * s.rowHeight};
      return TRUE;
    }
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
    case LVM_ARRANGE: InvalidateRect(h, nullptr, FALSE); return TRUE;
    case LVM_GETEDITCONTROL: return 0;
    case LVM_GETSTRINGWIDTHW:
      return hxTextExtent(controlFont(h), reinterpret_cast<const wchar_t*>(lParam)).cx;
    case LVM_FINDITEMW: {
      const LVFINDINFOW* fi = reinterpret_cast<const LVFINDINFOW*>(lParam);
      if (!fi) return -1;
      int n = int(s.items.size());
      int start = int(INT_PTR(wParam)) + 1;
      for (int k = 0; k < n; ++k) {
        int i = start + k;
        if (i >= n) {
          if (!(fi->flags & LVFI_WRAP)) break;
          i -= n;
        }
        const LvItem& it = s.items[size_t(i)];
        if ((fi->flags & LVFI_PARAM) && it.lParam != fi->lParam) continue;
        if (fi->flags & (LVFI_STRING | LVFI_PARTIAL)) {
          std::wstring t = it.texts.empty() ? L"" : it.texts[0];
          std::wstring q = fi->psz ? fi->psz : L"";
          bool match = (fi->flags & LVFI_PARTIAL) ? startsWithNoCase(t, q) : compareNoCase(t, q) == 0;
          if (!match) continue;
        }
        return i;
      }
      return -1;
    }
    case LVM_SORTITEMS: {
      PFNLVCOMPARE fn = reinterpret_cast<PFNLVCOMPARE>(lParam);
      if (!fn) return FALSE;
      LPARAM sortParam = LPARAM(wParam);
      std::stable_sort(s.items.begin(), s.items.end(),
                       [&](const LvItem& a, const LvItem& b) { return fn(a.lParam, b.lParam, sortParam) < 0; });
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      SetFocus(h);
      if (!isLive(h)) return 0;
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      int sub = -1;
      UINT flags = 0;
      int i = hitTest(h, pt, &sub, &flags);
      if (i >= 0 && msg == WM_LBUTTONDOWN && (flags & LVHT_ONITEMSTATEICON) && (lv(h).exStyle & LVS_EX_CHECKBOXES)) {
        UINT st = lv(h).items[size_t(i)].state & LVIS_STATEIMAGEMASK;
        setState(h, i, st == INDEXTOSTATEIMAGEMASK(2) ? INDEXTOSTATEIMAGEMASK(1) : INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
      } else if (i >= 0) {
        bool single = winRef(h).style & LVS_SINGLESEL;
        if (!single && (wParam & MK_CONTROL)) {
          setState(h, i, (lv(h).items[size_t(i)].state & LVIS_SELECTED) ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED,
                   LVIS_SELECTED | LVIS_FOCUSED);
        } else if (!single && (wParam & MK_SHIFT) && lv(h).selectionMark >= 0) {
          int a = std::min(lv(h).selectionMark, i), b = std::max(lv(h).selectionMark, i);
          for (int k = 0; k < int(lv(h).items.size()) && isLive(h); ++k)
            setState(h, k, (k >= a && k <= b) ? LVIS_SELECTED : 0, LVIS_SELECTED);
          if (isLive(h)) setState(h, i, LVIS_FOCUSED, LVIS_FOCUSED);
        } else {
          selectOnly(h, i);
        }
      } else if (msg == WM_LBUTTONDOWN && !(winRef(h).style & LVS_SHOWSELALWAYS && false)) {
        for (int k = 0; k < int(lv(h).items.size()) && isLive(h); ++k) setState(h, k, 0, LVIS_SELECTED);
      }
      if (!isLive(h)) return 0;
      activateNotify(h, msg == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK, i, i >= 0 ? sub : -1, pt);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      int sub = -1;
      int i = hitTest(h, pt, &sub, nullptr);
      activateNotify(h, NM_DBLCLK, i, i >= 0 ? sub : -1, pt);
      if (isLive(h) && i >= 0) activateNotify(h, LVN_ITEMACTIVATE, i, sub, pt);
      return 0;
    }
    case WM_KEYDOWN: {
      NMLVKEYDOWN kd{};
      kd.hdr.code = LVN_KEYDOWN;
      kd.wVKey = WORD(wParam);
      notifyParent(h, &kd.hdr);
      if (!isLive(h)) return 0;
      ListViewState& s2 = lv(h);
      int n = int(s2.items.size());
      if (n == 0) return 0;
      int focus = -1;
      for (int k = 0; k < n; ++k)
        if (s2.items[size_t(k)].state & LVIS_FOCUSED) focus = k;
      int to = focus;
      switch (wParam) {
        case VK_UP: to = std::max(focus - 1, 0); break;
        case VK_DOWN: to = std::min(focus + 1, n - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = n - 1; break;
        case VK_PRIOR: to = std::max(focus - perPage(h), 0); break;
        case VK_NEXT: to = std::min(focus + perPage(h), n - 1); break;
        case VK_RETURN: if (focus >= 0) activateNotify(h, NM_RETURN, focus, 0, POINT{0, 0}); return 0;
        default: return 0;
      }
      if (to < 0) to = 0;
      selectOnly(h, to);
      if (isLive(h)) ensureVisible(h, to);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      s.top = std::clamp(s.top - delta / WHEEL_DELTA * 3, 0, std::max(int(s.items.size()) - perPage(h), 0));
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_VSCROLL: {
      int page = perPage(h);
      int maxTop = std::max(int(s.items.size()) - page, 0);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: s.top--; break;
        case SB_LINEDOWN: s.top++; break;
        case SB_PAGEUP: s.top -= page; break;
        case SB_PAGEDOWN: s.top += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: s.top = HIWORD(wParam); break;
      }
      s.top = std::clamp(s.top, 0, maxTop);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_SIZE:
      if (s.header) {
        RECT rc;
        GetClientRect(h, &rc);
        RECT hr;
        GetWindowRect(s.header, &hr);
        SetWindowPos(s.header, nullptr, 0, 0, rc.right, hr.bottom - hr.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_SETFOCUS: {
      s.focused = true;
      NMHDR nh{};
      nh.code = NM_SETFOCUS;
      notifyParent(h, &nh);
      if (isLive(h)) InvalidateRect(h, nullptr, FALSE);
      return 0;
    }
    case WM_KILLFOCUS: {
      s.focused = false;
      NMHDR nh{};
      nh.code = NM_KILLFOCUS;
      notifyParent(h, &nh);
      if (isLive(h)) InvalidateRect(h, nullptr, FALSE);
      return 0;
    }
    case WM_PAINT: paintListView(h); return 0;
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace hxw
