#include "AfxCtrls.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// The owner-draw protocol a control answers through reflection.
template <class T>
BOOL ownerDrawNotify(T* ctl, UINT message, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_DRAWITEM: ctl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_MEASUREITEM: ctl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); break;
    case WM_COMPAREITEM: {
      int r = ctl->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      if (pResult) *pResult = r;
      return TRUE;
    }
    case WM_DELETEITEM: ctl->DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)); break;
    default: return FALSE;
  }
  if (pResult) *pResult = TRUE;
  return TRUE;
}

}  // namespace

// ---- image list --------------------------------------------------------------------

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  DeleteImageList();
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList != nullptr;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  CBitmap bmp;
  if (!bmp.LoadBitmap(bitmapId)) return FALSE;
  SIZE s = hxBitmapSize(bmp);
  if (!Create(cx, s.cy, ILC_COLOR32 | ILC_MASK, 0, grow)) return FALSE;
  Add(&bmp, mask);
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  ImageList_Destroy(m_hImageList);
  m_hImageList = nullptr;
  return TRUE;
}

// ---- simple controls -----------------------------------------------------------------

BOOL CStatic::Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Static", text, style, rect, parent, id);
}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Button", caption, style, rect, parent, id);
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"Edit", nullptr, style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD a = 0, b = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  start = int(a);
  end = int(b);
}

int CEdit::GetLine(int line, LPWSTR buffer, int max) const {
  if (!buffer || max <= 0) return 0;
  *reinterpret_cast<WORD*>(buffer) = WORD(max);
  return int(SendMessage(EM_GETLINE, WPARAM(line), reinterpret_cast<LPARAM>(buffer)));
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ComboBox", nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const {
  int n = GetLBTextLen(index);
  if (n == CB_ERR) {
    text.Empty();
    return;
  }
  GetLBText(index, text.GetBufferSetLength(n + 1));
  text.ReleaseBuffer();
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (ownerDrawNotify(this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ListBox", nullptr, style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const {
  int n = GetTextLen(index);
  if (n == LB_ERR) {
    text.Empty();
    return;
  }
  GetText(index, text.GetBufferSetLength(n + 1));
  text.ReleaseBuffer();
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& outside) const {
  LRESULT r = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
  outside = HIWORD(r);
  return LOWORD(r);
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (ownerDrawNotify(this, message, lParam, pResult)) return TRUE;
  if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM) {
    int r = message == WM_VKEYTOITEM ? VKeyToItem(LOWORD(wParam), HIWORD(wParam)) : CharToItem(LOWORD(wParam), HIWORD(wParam));
    if (pResult) *pResult = r;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ScrollBar", nullptr, style, rect, parent, id);
}

int CScrollBar::GetScrollLimit() {
  SCROLLINFO si{};
  GetScrollInfo(&si, SIF_RANGE | SIF_PAGE);
  return si.nMax - std::max(int(si.nPage) - 1, 0);
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(UPDOWN_CLASSW, nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  DWORD r = GetRange();
  lower = short(HIWORD(r));
  upper = short(LOWORD(r));
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(TRACKBAR_CLASSW, nullptr, style, rect, parent, id);
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(PROGRESS_CLASSW, nullptr, style, rect, parent, id);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE r{};
  SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&r));
  lower = r.iLow;
  upper = r.iHigh;
}

// ---- header and list view ------------------------------------------------------------

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_HEADERW, nullptr, style, rect, parent, id);
}

CImageList* CHeaderCtrl::SetImageList(CImageList* list) {
  SendMessage(HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr));
  return nullptr;
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

int CListCtrl::InsertColumn(int col, LPCWSTR heading, int format, int width, int subItem) {
  LVCOLUMN c{};
  c.mask = LVCF_TEXT | LVCF_FMT;
  c.pszText = const_cast<LPWSTR>(heading);
  c.fmt = format;
  if (width != -1) {
    c.mask |= LVCF_WIDTH;
    c.cx = width;
  }
  if (subItem != -1) {
    c.mask |= LVCF_SUBITEM;
    c.iSubItem = subItem;
  }
  return InsertColumn(col, &c);
}

BOOL CListCtrl::GetColumnOrderArray(LPINT out, int count) {
  if (count < 0) count = GetHeaderCtrl() ? GetHeaderCtrl()->GetItemCount() : 0;
  return BOOL(SendMessage(LVM_GETCOLUMNORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(out)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  return static_cast<CHeaderCtrl*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))));
}

int CListCtrl::InsertItem(int index, LPCWSTR text) { return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int index, LPCWSTR text, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, text, 0, 0, image, 0);
}
int CListCtrl::InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM lParam) {
  LVITEM it{};
  it.mask = mask;
  it.iItem = index;
  it.pszText = const_cast<LPWSTR>(text);
  it.state = state;
  it.stateMask = stateMask;
  it.iImage = image;
  it.lParam = lParam;
  return InsertItem(&it);
}

BOOL CListCtrl::SetItem(int index, int sub, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask, LPARAM lParam) {
  LVITEM it{};
  it.mask = mask;
  it.iItem = index;
  it.iSubItem = sub;
  it.pszText = const_cast<LPWSTR>(text);
  it.iImage = image;
  it.state = state;
  it.stateMask = stateMask;
  it.lParam = lParam;
  return SetItem(&it);
}

CString CListCtrl::GetItemText(int index, int sub) const {
  wchar_t buf[1024] = {};
  GetItemText(index, sub, buf, 1024);
  return CString(buf);
}

int CListCtrl::GetItemText(int index, int sub, LPWSTR text, int len) const {
  LVITEM it{};
  it.iSubItem = sub;
  it.pszText = text;
  it.cchTextMax = len;
  return int(SendMessage(LVM_GETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&it)));
}

BOOL CListCtrl::SetItemText(int index, int sub, LPCWSTR text) {
  LVITEM it{};
  it.iSubItem = sub;
  it.pszText = const_cast<LPWSTR>(text);
  return BOOL(SendMessage(LVM_SETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&it)));
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEM it{};
  it.mask = LVIF_PARAM;
  it.iItem = index;
  GetItem(&it);
  return DWORD_PTR(it.lParam);
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  LVITEM it{};
  it.mask = LVIF_PARAM;
  it.iItem = index;
  it.lParam = LPARAM(data);
  return SetItem(&it);
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM it{};
  it.state = state;
  it.stateMask = mask;
  return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&it)));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  return reinterpret_cast<POSITION>(uintptr_t(1 + GetNextItem(-1, LVNI_SELECTED)));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  int index = int(reinterpret_cast<uintptr_t>(pos)) - 1;
  pos = reinterpret_cast<POSITION>(uintptr_t(1 + GetNextItem(index, LVNI_SELECTED)));
  return index;
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rc, UINT code) const {
  if (!rc) return FALSE;
  rc->left = LONG(code);
  return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(rc)));
}

BOOL CListCtrl::GetSubItemRect(int index, int sub, int code, CRect& rc) const {
  rc.top = sub;
  rc.left = code;
  return BOOL(SendMessage(LVM_GETSUBITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(static_cast<RECT*>(&rc))));
}

int CListCtrl::HitTest(CPoint pt, UINT* flags) const {
  LVHITTESTINFO info{};
  info.pt = pt;
  int r = HitTest(&info);
  if (flags) *flags = info.flags;
  return r;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int type) {
  SendMessage(LVM_SETIMAGELIST, WPARAM(type), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr));
  return nullptr;
}

CImageList* CListCtrl::GetImageList(int) const { return nullptr; }

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- tree ---------------------------------------------------------------------------------

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TREEVIEWW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCWSTR text, int image, int selImage, UINT state, UINT stateMask,
                                LPARAM lParam, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCT is{};
  is.hParent = parent;
  is.hInsertAfter = after;
  is.item.mask = mask;
  is.item.pszText = const_cast<LPWSTR>(text);
  is.item.iImage = image;
  is.item.iSelectedImage = selImage;
  is.item.state = state;
  is.item.stateMask = stateMask;
  is.item.lParam = lParam;
  return InsertItem(&is);
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, int image, int selImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selImage, 0, 0, 0, parent, after);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rc, BOOL textOnly) const {
  if (!rc) return FALSE;
  *reinterpret_cast<HTREEITEM*>(rc) = item;
  return BOOL(SendMessage(TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(rc)));
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int type) {
  SendMessage(TVM_SETIMAGELIST, WPARAM(type), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr));
  return nullptr;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  wchar_t buf[1024] = {};
  TVITEM it{};
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = buf;
  it.cchTextMax = 1024;
  GetItem(&it);
  return CString(buf);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCWSTR text) {
  TVITEM it{};
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = const_cast<LPWSTR>(text);
  return SetItem(&it);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEM it{};
  it.mask = TVIF_PARAM;
  it.hItem = item;
  GetItem(&it);
  return DWORD_PTR(it.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  TVITEM it{};
  it.mask = TVIF_PARAM;
  it.hItem = item;
  it.lParam = LPARAM(data);
  return SetItem(&it);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  TVITEM it{};
  it.mask = TVIF_STATE;
  it.hItem = item;
  it.state = state;
  it.stateMask = mask;
  return SetItem(&it);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selImage) const {
  TVITEM it{};
  it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  it.hItem = item;
  BOOL ok = GetItem(&it);
  image = it.iImage;
  selImage = it.iSelectedImage;
  return ok;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selImage) {
  TVITEM it{};
  it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  it.hItem = item;
  it.iImage = image;
  it.iSelectedImage = selImage;
  return SetItem(&it);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* flags) const {
  TVHITTESTINFO info{};
  info.pt = pt;
  HTREEITEM h = HitTest(&info);
  if (flags) *flags = info.flags;
  return h;
}

// ---- tab --------------------------------------------------------------------------------

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_TABCONTROLW, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCWSTR text) { return InsertItem(TCIF_TEXT, index, text, 0, 0); }
LONG CTabCtrl::InsertItem(int index, LPCWSTR text, int image) { return InsertItem(TCIF_TEXT | TCIF_IMAGE, index, text, image, 0); }
LONG CTabCtrl::InsertItem(UINT mask, int index, LPCWSTR text, int image, LPARAM lParam) {
  TCITEM it{};
  it.mask = mask;
  it.pszText = const_cast<LPWSTR>(text);
  it.iImage = image;
  it.lParam = lParam;
  return InsertItem(index, &it);
}

CImageList* CTabCtrl::SetImageList(CImageList* list) {
  SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr));
  return nullptr;
}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult) *pResult = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- tooltip ------------------------------------------------------------------------------

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  BOOL ok = CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                           parent ? parent->m_hWnd : nullptr, nullptr, nullptr);
  if (ok) SetOwner(parent);
  return ok;
}

static void fillTool(TOOLINFO& ti, CWnd* wnd, UINT_PTR toolId, LPCRECT toolRect) {
  ti.cbSize = sizeof ti;
  ti.hwnd = wnd ? wnd->m_hWnd : nullptr;
  ti.uId = toolId;
  if (toolRect) {
    ti.rect = *toolRect;
  } else if (toolId == 0 && wnd) {
    ti.uFlags |= TTF_IDISHWND;
    ti.uId = reinterpret_cast<UINT_PTR>(wnd->m_hWnd);
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCWSTR text, LPCRECT toolRect, UINT_PTR toolId) {
  TOOLINFO ti{};
  fillTool(ti, wnd, toolId, toolRect);
  ti.lpszText = const_cast<LPWSTR>(text);
  return BOOL(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCRECT toolRect, UINT_PTR toolId) {
  CString text;
  text.LoadString(textId);
  return AddTool(wnd, text, toolRect, toolId);
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
  TOOLINFO ti{};
  fillTool(ti, wnd, toolId, nullptr);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* wnd, UINT_PTR toolId) {
  TOOLINFO ti{};
  fillTool(ti, wnd, toolId, nullptr);
  ti.lpszText = const_cast<LPWSTR>(text);
  SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR toolId) const {
  TOOLINFO ti{};
  fillTool(ti, wnd, toolId, nullptr);
  wchar_t buf[256] = {};
  ti.lpszText = buf;
  SendMessage(TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
  text = buf;
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rc) {
  TOOLINFO ti{};
  fillTool(ti, wnd, toolId, rc);
  SendMessage(TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}
