#include "PropListBox.h"

#include <algorithm>

#include "AfxGdi.h"
#include "ListFonts.h"
#include "HxApDocManager.h"
#include "HxUiTextTip.h"
#include "ToolbeltTexts.h"
#include "hxed.h"
#include "hxui.h"
#include "lmutadsObject.h"

int CPropListItem::m_nHeadHeight = 0;
int CPropListItem::m_nGapSpace = 0;
int CPropListItem::m_nLeftSpace = 0;
int CPropListItem::m_nLeftTitleSpace = 0;
int CPropListItem::m_nFirstColWidth = 0;
int CPropListItem::m_nArrowLength = 0;

CFont* CPropListBox::m_s_pNormalFont = nullptr;
CFont* CPropListBox::m_s_pBoldFont = nullptr;
CFont* CPropListBox::m_s_pThinFont = nullptr;
int CPropListBox::m_s_nInstanceCount = 0;

// ---- rows ------------------------------------------------------------------------------------

CPropListItem::CPropListItem(int root) : m_nRoot(root) {}

CPropListItem::~CPropListItem() {
  if (m_nRoot) releaseItems();
}

int CPropListItem::generateSubItem(const CString& title, OdArray<CPropListSubItem*>& subs) {
  if (!m_nRoot) return 0;
  m_title = title;
  for (CPropListSubItem* s : subs) m_subItems.append(s);
  return 1;
}

int CPropListItem::setSubItem(CPropListSubItem* sub) {
  if (m_nRoot) return 0;
  m_pSubItem = sub;
  return 1;
}

CPropListSubItem* CPropListItem::getSubItem(int index) const {
  if (!m_nRoot || index < 0 || index >= int(m_subItems.size())) return nullptr;
  return m_subItems[unsigned(index)];
}

void CPropListItem::releaseItems() {
  for (CPropListSubItem* s : m_subItems) {
    if (!s) continue;
    s->HideSubControl();
    delete s;
  }
  m_subItems.clear();
}

void CPropListItem::SetParentData(CPropListItem* parent) {
  m_pParent = parent;
  m_nLayer = parent ? parent->m_nLayer + 1 : 0;
}

int CPropListItem::getItemHeight() const {
  if (!m_nRoot) return 0;
  if (m_nCollapsed) return m_nHeadHeight + m_nGapSpace;
  return m_nHeadHeight + int(m_subItems.size()) * CPropListSubItem::m_nItemHeight + m_nGapSpace;
}

CRect CPropListItem::getItemRect() const {
  CRect r = m_rcItem;
  r.bottom = r.top + getItemHeight();
  return r;
}

int CPropListItem::setFocused(int focused) {
  if (m_nRoot) return 0;
  if (m_pSubItem) m_pSubItem->setFocused(focused);
  return 1;
}

CString CPropListItem::GetTipText() const {
  if (m_nRoot) return m_title;
  return m_pSubItem ? m_pSubItem->getItemTipText() : CString();
}

void CPropListItem::drawItem(CDC* dc, CRect rc) {
  if (!m_nRoot) {
    if (m_pSubItem) m_pSubItem->drawItem(dc, rc, m_nFirstColWidth);
    return;
  }
  m_rcItem = rc;
  m_rcItem.bottom = rc.top + m_nHeadHeight;
  CRect head = m_rcItem;
  COLORREF caption;
  if (m_nLayer == 0) {
    // The host's category header: a face-coloured band with a line below.
    dc->FillSolidRect(head, ::GetSysColor(COLOR_BTNFACE));
    dc->FillSolidRect(head.left, head.bottom - 1, head.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
    caption = ::GetSysColor(COLOR_BTNTEXT);
  } else {
    dc->FillSolidRect(head, ::GetSysColor(COLOR_3DLIGHT));
    caption = ::GetSysColor(COLOR_WINDOWTEXT);
  }
  CFont* old = dc->SelectObject(CPropListBox::GetBoldFont());
  dc->SetTextColor(caption);
  CRect text = head;
  text.left += m_nLeftTitleSpace;
  dc->DrawText(m_title, text, DT_SINGLELINE | DT_VCENTER);
  dc->SelectObject(old);
  // The collapse button: the square at the right end of the header.
  m_rcButton.SetRect(head.right - m_nHeadHeight, head.top, head.right, head.bottom);
  HBITMAP bmp = ::LoadBitmapW(nullptr, MAKEINTRESOURCEW(m_nCollapsed ? 5214 : 764));
  if (bmp) {
    CDC mem;
    mem.CreateCompatibleDC(dc);
    HGDIOBJ prev = ::SelectObject(mem.GetSafeHdc(), bmp);
    dc->TransparentBlt(m_rcButton.left, m_rcButton.top, m_rcButton.Width(), m_rcButton.Height(), &mem, 0, 0, 21, 21,
                       RGB(255, 255, 255));
    ::SelectObject(mem.GetSafeHdc(), prev);
    ::DeleteObject(bmp);
  } else {
    // Without the library's bitmaps: a framed sign.
    CRect b = m_rcButton;
    b.DeflateRect(b.Width() / 4, b.Height() / 4);
    CBrush frame(caption);
    dc->FrameRect(b, &frame);
    CPoint c = b.CenterPoint();
    dc->FillSolidRect(b.left + 2, c.y, b.Width() - 4, 1, caption);
    if (m_nCollapsed) dc->FillSolidRect(c.x, b.top + 2, 1, b.Height() - 4, caption);
  }
}

// ---- the list --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropListBox, CHyUiListBox)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_SHOWWINDOW()
  ON_WM_ERASEBKGND()
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_SETCURSOR()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

CPropListBox::CPropListBox() {
  if (m_s_nInstanceCount == 0) InitGlobalResources();
  ++m_s_nInstanceCount;
}

CPropListBox::~CPropListBox() {
  for (CPropListItem* i : m_items) delete i;
  m_items.clear();
  if (--m_s_nInstanceCount == 0) FreeGlobalResources();
  if (m_pScrollBar) {
    if (m_pScrollBar->m_hWnd) m_pScrollBar->DestroyWindow();
    delete m_pScrollBar;
  }
  delete m_pTextTip;  // destroys its window
}

void CPropListBox::InitGlobalResources() { list_fonts::make(m_s_pNormalFont, m_s_pBoldFont, m_s_pThinFont); }

void CPropListBox::FreeGlobalResources() { list_fonts::destroy(m_s_pNormalFont, m_s_pBoldFont, m_s_pThinFont); }

void CPropListBox::createScrollBar() {
  if (m_pScrollBar || !m_hWnd || !GetParent()) return;
  m_pScrollBar = new CHxPropertiesScrollBar;
  m_pScrollBar->Create(L"", WS_CHILD | SS_NOTIFY | SS_OWNERDRAW, CRect(0, 0, 0, 0), GetParent(), 1003);
  m_pScrollBar->SetListBox(this);
}

int CPropListBox::OnCreate(LPCREATESTRUCT cs) {
  if (CHyUiListBox::OnCreate(cs) == -1) return -1;
  createScrollBar();
  return 0;
}

void CPropListBox::PreSubclassWindow() {
  CHyUiListBox::PreSubclassWindow();
  // A list made from a dialog template is subclassed after its creation.
  createScrollBar();
}

int CPropListBox::rowHeightFor(CPropListItem* category, int subIndex) const {
  bool last = subIndex == category->getSubItemCount() - 1;
  return CPropListSubItem::m_nItemHeight + (last ? CPropListItem::m_nGapSpace : 0);
}

void CPropListBox::addItem(CPropListItem* category) {
  if (!category || !category->isRootItem() || !m_hWnd) return;
  int index = InsertString(-1, L"");
  SetItemDataPtr(index, category);
  SetItemHeight(index, UINT(CPropListItem::m_nHeadHeight));
  m_items.append(category);
  if (category->isCollapsed()) return;
  for (int i = 0; i < category->getSubItemCount(); ++i) {
    auto* row = new CPropListItem(0);
    row->setSubItem(category->getSubItem(i));
    row->SetParentData(category);
    int r = InsertString(-1, L"");
    SetItemDataPtr(r, row);
    SetItemHeight(r, UINT(rowHeightFor(category, i)));
    m_items.append(row);
  }
}

void CPropListBox::eraseItem(CPropListItem* item) {
  for (unsigned i = 0; i < m_items.size(); ++i)
    if (m_items[i] == item) {
      m_items.removeAt(i);
      break;
    }
  delete item;
}

void CPropListBox::collapseItem(int index, int) {
  CPropListItem* category = getItem(index);
  if (!category || !category->isRootItem()) return;
  SetRedraw(FALSE);
  for (CPropListItem* i : m_items)
    if (!i->isRootItem() && i->getSubItem()) i->getSubItem()->HideSubControl();
  category->setCollapsed(!category->isCollapsed());
  if (category->isCollapsed()) {
    while (index + 1 < GetCount()) {
      CPropListItem* row = getItem(index + 1);
      if (!row || row->isRootItem()) break;
      if (m_nFocused == index + 1) setFocusednIndex();
      DeleteString(UINT(index + 1));
      eraseItem(row);
    }
    SetItemHeight(index, UINT(CPropListItem::m_nHeadHeight + CPropListItem::m_nGapSpace));
  } else {
    SetItemHeight(index, UINT(CPropListItem::m_nHeadHeight));
    for (int i = 0; i < category->getSubItemCount(); ++i) {
      auto* row = new CPropListItem(0);
      row->setSubItem(category->getSubItem(i));
      row->SetParentData(category);
      int r = InsertString(index + 1 + i, L"");
      SetItemDataPtr(r, row);
      SetItemHeight(r, UINT(rowHeightFor(category, i)));
      m_items.append(row);
    }
  }
  // Rows after the category moved: a focused row below keeps its row.
  if (m_nFocused > index) setFocusednIndex();
  m_bLayoutDirty = true;
  SetRedraw(TRUE);
  Invalidate();
}

void CPropListBox::deleteItem(int index) {
  // The index is the list row's: after a category was expanded again the
  // item array no longer follows the rows' order, so the row's own item is
  // looked up. A category goes with its property rows, whose sub-items it
  // owns.
  CPropListItem* item = getItem(index);
  if (!item) return;
  if (item->isRootItem())
    while (index + 1 < GetCount()) {
      CPropListItem* row = getItem(index + 1);
      if (!row || row->isRootItem() || row->GetParentData() != item) break;
      DeleteString(UINT(index + 1));
      eraseItem(row);
    }
  if (m_nFocused >= index) setFocusednIndex();
  DeleteString(UINT(index));
  eraseItem(item);
  m_bLayoutDirty = true;
}

void CPropListBox::deleteAllItems() {
  if (m_hWnd) ResetContent();
  for (CPropListItem* i : m_items) delete i;
  m_items.clear();
  m_nSubControlId = 1024;
  m_nFocused = -1;
  m_nAllItemIndex = -1;
  if (m_pScrollBar && m_pScrollBar->m_hWnd) m_pScrollBar->InitScroll();
  m_bLayoutDirty = true;
}

void CPropListBox::redrawNow() {
  if (m_hWnd) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CPropListBox::RefurbishItem() {
  for (CPropListItem* i : m_items)
    if (i->isRootItem())
      for (int k = 0; k < i->getSubItemCount(); ++k)
        if (CPropListSubItem* s = i->getSubItem(k)) s->setValueInitialized(false);
  redrawNow();
}

CPropListItem* CPropListBox::getItem(int index) const {
  if (!m_hWnd || index < 0 || index >= GetCount()) return nullptr;
  void* p = GetItemDataPtr(index);
  return p == reinterpret_cast<void*>(-1) ? nullptr : static_cast<CPropListItem*>(p);
}

int CPropListBox::getItemByPoint(const CPoint& pt) const {
  BOOL outside = TRUE;
  UINT index = ItemFromPoint(pt, outside);
  if (outside || int(index) >= GetCount()) return -1;
  CRect r;
  GetItemRect(int(index), &r);
  return r.PtInRect(pt) ? int(index) : -1;
}

CPropListSubItem* CPropListBox::getSubItem(const CPoint& pt) const {
  CPropListItem* i = getItem(getItemByPoint(pt));
  return i ? i->getSubItem() : nullptr;
}

CPropListItem* CPropListBox::getFocusedItem() const {
  for (int i = 0; m_hWnd && i < GetCount(); ++i) {
    CPropListItem* row = getItem(i);
    if (row && !row->isRootItem() && row->getSubItem() && row->getSubItem()->isFocused()) return row;
  }
  return nullptr;
}

CPropListSubItem* CPropListBox::getFocusedSubItem() const {
  CPropListItem* row = getFocusedItem();
  return row ? row->getSubItem() : nullptr;
}

CString CPropListBox::getItemTipText(int index) const {
  CPropListItem* i = getItem(index);
  return i ? i->GetTipText() : CString();
}

bool CPropListBox::isShowScroll() const { return m_pScrollBar && m_pScrollBar->m_hWnd && m_pScrollBar->IsWindowVisible(); }

int CPropListBox::GetScrollBarWidth() const { return HyUiGetCtrlDPISize(11); }

void CPropListBox::setFocusednIndex() {
  m_nFocused = -1;
  m_nAllItemIndex = -1;
  for (CPropListItem* i : m_items) i->setFocused(0);
}

void CPropListBox::setFocused(int index, int flag) {
  int count = GetCount();
  if (index == count && count > 0) {
    // Past the last row: the last row loses the focus, the index stays on it.
    if (CPropListItem* last = getItem(count - 1)) last->setFocused(0);
    --index;
    m_nFocused = index;
    return;
  }
  CPropListItem* row = getItem(index);
  if (!row || row->isRootItem()) {
    setFocusednIndex();
    return;
  }
  m_nFocused = index;
  for (int i = 0; i < count; ++i)
    if (CPropListItem* r = getItem(i)) r->setFocused(i == index ? flag : 0);
}

void CPropListBox::SetTabFocused(int index) {
  if (CPropListSubItem* s = getFocusedSubItem()) s->setFocused(0);
  if (index >= GetCount()) {
    m_nFocused = 0;
    SetTopIndex(0);
    if (m_pScrollBar && m_pScrollBar->m_hWnd) m_pScrollBar->SetScrollCoreBegin(0);
    setFocusednIndex();
    m_nFocused = 0;
    return;
  }
  CRect client;
  GetClientRect(&client);
  int height = 0;
  for (int i = GetTopIndex(); i <= index; ++i) height += GetItemHeight(i);
  if (height > client.Height()) {
    SetTopIndex(GetTopIndex() + 1);
    if (m_pScrollBar && m_pScrollBar->m_hWnd) m_pScrollBar->SetScrollCoreBegin(GetTopIndex());
  }
  setFocused(index, 1);
}

void CPropListBox::adjustFirstColWidth(int& x) {
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetNormalFont());
  int w = dc.GetTextExtent(tbLoadText(20082, L"颜色").c_str()).cx;
  dc.SelectObject(old);
  CRect client;
  GetClientRect(&client);
  int leftMin = 2 * CPropListSubItem::m_nItemLeftSpace + CPropListItem::m_nLeftSpace + w;
  if (x - 2 * CPropListSubItem::m_nItemLeftSpace - CPropListItem::m_nLeftSpace < w) x = leftMin;
  else if (client.Width() - 2 * CPropListSubItem::m_nValLeftSpace - x < w)
    x = client.Width() - 2 * CPropListSubItem::m_nValLeftSpace - w;
}

void CPropListBox::setFirstColWidth(int x) {
  adjustFirstColWidth(x);
  CPropListItem::m_nFirstColWidth = x - CPropListItem::m_nLeftSpace;
  redrawNow();
}

bool CPropListBox::hitColumn(int index, int x) const {
  CPropListItem* row = getItem(index);
  if (!row || row->isRootItem()) return false;
  return std::abs(CPropListItem::m_nFirstColWidth + CPropListItem::m_nLeftSpace - x) < 2;
}

bool CPropListBox::ShowVertScroll() {
  if (!m_pScrollBar || !m_pScrollBar->m_hWnd || !m_bLayoutDirty) return isShowScroll();
  m_bLayoutDirty = false;
  CWnd* parent = GetParent();
  int g = HyUiGetCtrlDPISize(3), w = HyUiGetCtrlDPISize(11);
  CRect list, bar;
  GetWindowRect(&list);
  m_pScrollBar->GetWindowRect(&bar);
  if (parent) {
    parent->ScreenToClient(&list);
    parent->ScreenToClient(&bar);
  }
  bool besideUs = m_pScrollBar->IsWindowVisible() && bar.left == list.right + g;
  if (!m_pScrollBar->isShow(list.Height())) {
    if (besideUs) MoveWindow(list.left, list.top, list.Width() + w + g, list.Height());
    m_pScrollBar->ShowWindow(SW_HIDE);
    m_pScrollBar->InitScroll();
    return false;
  }
  if (besideUs) {
    m_pScrollBar->MoveWindow(bar.left, list.top, w, list.Height());
  } else {
    m_pScrollBar->MoveWindow(list.right - w, list.top, w, list.Height());
    MoveWindow(list.left, list.top, list.Width() - w - g, list.Height());
  }
  m_pScrollBar->InitScrollCore();
  m_pScrollBar->ShowWindow(SW_SHOW);
  m_pScrollBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return true;
}

void CPropListBox::SetWindowPosEx(CRect rc, bool) {
  CRect client;
  GetClientRect(&client);
  int old = client.Width();
  if (isShowScroll()) old += HyUiGetCtrlDPISize(11) + HyUiGetCtrlDPISize(3);
  SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOOWNERZORDER);
  int d = rc.Width() - old;
  if (old > 1 && d != 0) {
    int w = CPropListItem::m_nFirstColWidth + int(d * 0.5);
    w = std::min(w, rc.Width() - HyUiGetCtrlDPISize(70));
    w = std::max(w, HyUiGetCtrlDPISize(30));
    CPropListItem::m_nFirstColWidth = w;
  }
}

int CPropListBox::isObjInLockLayer() {
  resbuf* grips = nullptr;
  resbuf* picks = nullptr;
  if (hxedSSGetFirst(&grips, &picks) != RTNORM || !picks || picks->restype != RTPICKS) {
    if (grips) odutRelRb(grips);
    if (picks) odutRelRb(picks);
    return 0;
  }
  ads_name set;
  set[0] = picks->resval.rlname[0];
  set[1] = picks->resval.rlname[1];
  OdInt32 length = 0;
  hxedSSLength(set, &length);
  int removed = 0;
  for (OdInt32 i = length - 1; i >= 0; --i) {
    ads_name ent;
    if (hxedSSName(set, i, ent) != RTNORM) continue;
    if (lmutads::isObjLocked(ent, 1) || !lmutads::isObjInWorkset(ent, 1)) {
      hxedSSDel(ent, set);
      ++removed;
    }
  }
  if (removed) hxedSSSetFirst(set, nullptr);
  hxedSSFree(set);
  if (grips) odutRelRb(grips);
  odutRelRb(picks);
  return removed;
}

int CPropListBox::processSubControl(UINT id) {
  for (int i = 0; m_hWnd && i < GetCount(); ++i) {
    CPropListItem* row = getItem(i);
    CPropListSubItem* s = row ? row->getSubItem() : nullptr;
    if (s && s->processSubControl(id)) {
      if (CWnd* parent = GetParent())
        parent->PostMessage(WM_PROPLIST_VALUECHANGED, reinterpret_cast<WPARAM>(s->getPropertyValue()), 0);
      return 1;
    }
  }
  return 0;
}

LRESULT CPropListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == HyUiNotifyMessage()) return OnGdUiMessage(wParam, lParam);
  if (message == WM_COMMAND && lParam) {
    UINT code = HIWORD(wParam), id = LOWORD(wParam);
    if (code == EN_CHANGE) {
      m_nLastChangedEdit = int(id);
    } else if (code == BN_CLICKED || code == CBN_SELCHANGE || (code == EN_KILLFOCUS && int(id) == m_nLastChangedEdit)) {
      m_nLastChangedEdit = -1;
      processSubControl(id);
    }
  }
  return CHyUiListBox::WindowProc(message, wParam, lParam);
}

CPropListSubItem* CPropListBox::focusedEditKind() const {
  CPropListItem* row = getItem(m_nFocused);
  CPropListSubItem* s = row ? row->getSubItem() : nullptr;
  return s && s->isEditKind() ? s : nullptr;
}

namespace {
bool isClass(HWND h, const wchar_t* name) {
  wchar_t buf[64] = {};
  ::GetClassNameW(h, buf, 64);
  return CString(buf).CompareNoCase(name) == 0;
}
HWND comboOf(HWND h) {
  if (isClass(h, L"ComboBox")) return h;
  HWND p = ::GetParent(h);
  return p && isClass(p, L"ComboBox") ? p : nullptr;
}
}  // namespace

BOOL CPropListBox::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd || !msg->hwnd || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
    return CHyUiListBox::PreTranslateMessage(msg);
  // 1. Copy and paste in an edit.
  if (msg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) && isClass(msg->hwnd, L"Edit") &&
      (msg->wParam == 'C' || msg->wParam == 'V')) {
    ::SendMessageW(msg->hwnd, msg->wParam == 'C' ? WM_COPY : WM_PASTE, WPARAM(::GetDlgCtrlID(msg->hwnd)), 0);
    return TRUE;
  }
  // 2. Arrow keys step through a combo box's entries.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_LEFT || msg->wParam == VK_UP || msg->wParam == VK_RIGHT ||
                                     msg->wParam == VK_DOWN)) {
    if (HWND combo = comboOf(msg->hwnd)) {
      int cur = int(::SendMessageW(combo, CB_GETCURSEL, 0, 0));
      int count = int(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
      int next = cur + ((msg->wParam == VK_LEFT || msg->wParam == VK_UP) ? -1 : 1);
      if (next >= 0 && next < count) {
        ::SendMessageW(combo, CB_SETCURSEL, WPARAM(next), 0);
        if (!::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
          SendMessage(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
      }
      return TRUE;
    }
  }
  // 3. The wheel over a combo box.
  if (msg->message == WM_MOUSEWHEEL) {
    if (HWND combo = comboOf(msg->hwnd)) {
      int delta = short(HIWORD(msg->wParam));
      int cur = int(::SendMessageW(combo, CB_GETCURSEL, 0, 0));
      int count = int(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
      int next = cur - delta / 120;
      if (next >= 0 && next < count && !::SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) {
        ::SendMessageW(combo, CB_SETCURSEL, WPARAM(next), 0);
        SendMessage(WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(combo), CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
      }
      if (!focusedEditKind()) return TRUE;
    }
  }
  // 4. Tab: the next row.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && getFocusedItem()) {
    SetTabFocused(m_nFocused + 1);
    Invalidate();
    return TRUE;
  }
  // 5. Escape: the stored value again, all selected.
  if (msg->message == WM_KEYUP && msg->wParam == VK_ESCAPE && getFocusedItem()) {
    if (CPropListSubItem* s = focusedEditKind(); s && s->isEnableEdit()) {
      s->setCancel(1);
      s->setValueInitialized(false);
      s->showSubControl();
    }
  }
  // 6. Enter: on to the next row (the edit commits as it loses the focus).
  if (msg->message == WM_KEYUP && msg->wParam == VK_RETURN && getFocusedItem()) {
    if (CPropListSubItem* s = focusedEditKind(); s && s->leaveControl()) {
      setFocused(m_nFocused + 1, 1);
      Invalidate();
    }
  }
  return CHyUiListBox::PreTranslateMessage(msg);
}

void CPropListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  CPropListItem* item = getItem(int(dis->itemID));
  if (!item) return;
  CDC* dc = CDC::FromHandle(dis->hDC);
  int mode = dc->SetBkMode(TRANSPARENT);
  item->drawItem(dc, CRect(dis->rcItem));
  dc->SetBkMode(mode);
  if (item->isRootItem())
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_PROPLIST_CATEGORYDRAWN, 0, 0);
}

BOOL CPropListBox::OnEraseBkgnd(CDC*) { return FALSE; }

void CPropListBox::OnPaint() {
  ShowVertScroll();
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  if (!doc || !doc->database() || m_items.empty()) {
    dc.FillSolidRect(client, ::GetSysColor(COLOR_MENU));
    return;
  }
  CDC mem;
  mem.CreateCompatibleDC(&dc);
  CBitmap bmp;
  bmp.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CBitmap* old = mem.SelectObject(&bmp);
  mem.FillSolidRect(client, ::GetSysColor(COLOR_MENU));
  // The list's own painting: each row in view through DrawItem.
  for (int i = GetTopIndex(); i < GetCount(); ++i) {
    CRect r;
    GetItemRect(i, &r);
    if (r.top >= client.bottom) break;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = UINT(GetDlgCtrlID());
    dis.itemID = UINT(i);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = m_hWnd;
    dis.hDC = mem.GetSafeHdc();
    dis.rcItem = r;
    dis.itemData = ULONG_PTR(GetItemData(i));
    DrawItem(&dis);
  }
  dc.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
  mem.SelectObject(old);
  for (int i = 0; i < GetCount(); ++i) {
    CPropListItem* row = getItem(i);
    if (!row) continue;
    if (row->isRootItem()) {
      if (CWnd* parent = GetParent()) parent->SendMessage(WM_PROPLIST_CATEGORYDRAWN, WPARAM(i), 0);
      continue;
    }
    CPropListSubItem* s = row->getSubItem();
    if (!s) continue;
    CRect r, common;
    GetItemRect(i, &r);
    if (i >= GetTopIndex() && common.IntersectRect(r, client)) s->showSubControl();
    else s->HideSubControl();
  }
}

void CPropListBox::OnSize(UINT type, int cx, int cy) {
  CHyUiListBox::OnSize(type, cx, cy);
  m_bLayoutDirty = true;
}

void CPropListBox::OnShowWindow(BOOL show, UINT status) {
  CHyUiListBox::OnShowWindow(show, status);
  if (!show && isShowScroll()) m_pScrollBar->ShowWindow(SW_HIDE);
}

void CPropListBox::OnLButtonDown(UINT flags, CPoint pt) {
  CHyUiListBox::OnLButtonDown(flags, pt);
  int index = getItemByPoint(pt);
  CPropListItem* row = getItem(index);
  if (!row) return;
  if (row->isRootItem()) {
    if (row->getButtonRect().PtInRect(pt)) collapseItem(index);
    else setFocused(index, 1);  // a category: every row loses the focus
    redrawNow();
    return;
  }
  if (hitColumn(index, pt.x)) {
    m_bColumnDrag = true;
    SetCapture();
    return;
  }
  setFocused(index, 1);
  redrawNow();
}

void CPropListBox::OnMouseMove(UINT flags, CPoint pt) {
  if (m_bColumnDrag) {
    int x = pt.x;
    adjustFirstColWidth(x);
    CPropListItem::m_nFirstColWidth = x - CPropListItem::m_nLeftSpace;
    redrawNow();
  }
  CHyUiListBox::OnMouseMove(flags, pt);
}

void CPropListBox::OnLButtonUp(UINT flags, CPoint pt) {
  if (m_bColumnDrag) {
    int x = pt.x;
    adjustFirstColWidth(x);
    CPropListItem::m_nFirstColWidth = x - CPropListItem::m_nLeftSpace;
    redrawNow();
    m_bColumnDrag = false;
    ReleaseCapture();
    Invalidate();
  }
  CHyUiListBox::OnLButtonUp(flags, pt);
}

void CPropListBox::OnLButtonDblClk(UINT flags, CPoint pt) {
  CHyUiListBox::OnLButtonDblClk(flags, pt);
  int index = getItemByPoint(pt);
  CPropListItem* row = getItem(index);
  if (!row) return;
  if (row->isRootItem()) {
    collapseItem(index);
  } else if (index > 0) {
    row->setFocused(1);
    CRect r;
    GetItemRect(index, &r);
    InvalidateRect(r);
  }
}

void CPropListBox::OnRButtonDown(UINT, CPoint pt) {
  if (CWnd* parent = GetParent()) {
    CPoint p = pt;
    ClientToScreen(&p);
    parent->ScreenToClient(&p);
    parent->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
  }
}

BOOL CPropListBox::OnMouseWheel(UINT flags, short delta, CPoint pt) {
  if (flags & (MK_SHIFT | MK_CONTROL | MK_MBUTTON)) return CHyUiListBox::OnMouseWheel(flags, delta, pt);
  if (m_pScrollBar && m_pScrollBar->m_hWnd) m_pScrollBar->MouseWheelAction((delta / 120) * -3);
  Invalidate();
  return CHyUiListBox::OnMouseWheel(flags, delta, pt);
}

BOOL CPropListBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (hitTest == HTCLIENT) {
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    int index = getItemByPoint(pt);
    if (index >= 0 && hitColumn(index, pt.x)) {
      SetFocus();
      ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
      return TRUE;
    }
    if (isShowScroll()) {
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
  }
  return CHyUiListBox::OnSetCursor(wnd, hitTest, message);
}

void CPropListBox::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  Invalidate();
  CHyUiListBox::OnVScroll(code, pos, bar);
}

// ---- the text tip ----------------------------------------------------------------------------

LRESULT CPropListBox::OnGdUiMessage(WPARAM wParam, LPARAM lParam) {
  return DoGdUiMessage(HyUiNotification(wParam, lParam), HyUiNotifyId(wParam, lParam), lParam);
}

LRESULT CPropListBox::DoGdUiMessage(int code, UINT, LPARAM data) {
  if (code != kHyUiTipUpdate) return 0;
  HWND control = reinterpret_cast<HWND>(data);
  if (!control || !::IsWindow(control)) return 0;
  return OnNotifyUpdateTip(CWnd::FromHandle(control));
}

void CPropListBox::stopTextTip() {
  if (m_pTextTip) m_pTextTip->Hide();
}

int CPropListBox::OnNotifyUpdateTip(CWnd* control) {
  if (!control || !control->m_hWnd || !m_hWnd) return 0;
  if (!m_pTextTip) {
    m_pTextTip = new CHyUiTextTip;
    m_pTextTip->Create(this);
  }
  UINT id = UINT(control->GetDlgCtrlID());
  CPoint pt;
  ::GetCursorPos(&pt);
  control->ScreenToClient(&pt);
  LRESULT reply = HyUiNotify(control, id, kHyUiTipHitTest, MAKELPARAM(pt.x, pt.y));
  // The tip shown for this control may stay.
  if ((reply == 1 || reply == 7) && m_pTextTip->IsShown() && m_pTextTip->GetControl() == control->m_hWnd) return 1;
  m_pTextTip->Hide();
  if (reply == 0 || isClass(control->m_hWnd, L"Edit") || HyUiNotify(control, id, kHyUiTipEnabled, 0) == 0) return 0;
  CRect rc(0, 0, 0, 0);
  HyUiNotify(control, id, kHyUiTipRect, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rc)));
  if (rc.IsRectEmpty()) return 0;
  control->ClientToScreen(&rc);
  if (reply == 4 || reply == 1) {
    CString text;
    HyUiNotify(control, id, kHyUiTipText, reinterpret_cast<LPARAM>(&text));
    if (text.IsEmpty()) return 0;
    rc.top -= 1;
    rc.right += 4;
    rc.bottom += 6;
    m_pTextTip->SetControl(control);
    m_pTextTip->SetWindowText(text);
    m_pTextTip->Show(rc);
  } else {
    // The control draws its own tip.
    m_pTextTip->SetControl(control);
    m_pTextTip->SetWindowText(L"");
    m_pTextTip->Show(rc);
    CClientDC dc(m_pTextTip);
    HyUiNotify(control, id, kHyUiTipDraw, reinterpret_cast<LPARAM>(dc.m_hDC));
  }
  return 1;
}
