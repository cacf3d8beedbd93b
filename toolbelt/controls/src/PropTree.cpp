#include "PropTree.h"

#include <algorithm>

#include "AfxGdi.h"
#include "ListFonts.h"

UINT CPropTree::s_nInstanceCount = 0;
CFont* CPropTree::s_pNormalFont = nullptr;
CFont* CPropTree::s_pBoldFont = nullptr;
CFont* CPropTree::s_pThinFont = nullptr;
CPropTreeItem* CPropTree::s_pFound = nullptr;

// ---- the tree ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTree, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_ENABLE()
  ON_WM_SYSCOLORCHANGE()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CPropTree::CPropTree() {
  m_Root.Expand();
  if (s_nInstanceCount == 0) InitGlobalResources();
  ++s_nInstanceCount;
}

CPropTree::~CPropTree() {
  Delete(nullptr);
  if (m_wndList.m_hWnd) m_wndList.UpdateResize();
  m_nLastUID = 300;
  if (--s_nInstanceCount == 0) FreeGlobalResources();
}

void CPropTree::InitGlobalResources() { list_fonts::make(s_pNormalFont, s_pBoldFont, s_pThinFont); }

void CPropTree::FreeGlobalResources() { list_fonts::destroy(s_pNormalFont, s_pBoldFont, s_pThinFont); }

BOOL CPropTree::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
  return CWnd::CreateEx(0, cls, L"", style, rect, parent, id);
}

int CPropTree::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CRect rc;
  GetClientRect(&rc);
  if (!m_wndList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, rc, this, 100)) return -1;
  m_wndList.SetPropOwner(this);
  if (!m_wndTitleTip.Create(this)) return -1;
  return 0;
}

void CPropTree::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  ResizeChildWindows(cx, cy);
}

void CPropTree::ResizeChildWindows(int cx, int cy) {
  if (m_bShowInfo) return;
  if (m_wndList.m_hWnd) m_wndList.MoveWindow(0, 0, cx, cy, TRUE);
  if (m_wndInfo.m_hWnd) m_wndInfo.ShowWindow(SW_HIDE);
}

BOOL CPropTree::OnEraseBkgnd(CDC*) { return TRUE; }

void CPropTree::OnEnable(BOOL enable) {
  CWnd::OnEnable(enable);
  Invalidate();
}

void CPropTree::OnSysColorChange() {
  CWnd::OnSysColorChange();
  Invalidate();
}

void CPropTree::OnSetFocus(CWnd*) {
  if (m_wndList.m_hWnd) m_wndList.SetFocus();
}

bool CPropTree::notifies() const { return m_hWnd && (GetStyle() & PTS_NOTIFY); }

LRESULT CPropTree::SendNotify(UINT code, CPropTreeItem* item) {
  if (!notifies()) return 0;
  int c = int(code);
  if (c + 1116 < 0 || c + 1116 > 15) return 0;
  if (c == -1111 || c == -1104) return 0;
  NMPROPTREE nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
  nm.hdr.code = code;
  nm.pItem = item;
  CWnd* parent = GetParent();
  if (!parent) return 0;
  return parent->SendMessage(WM_NOTIFY, WPARAM(nm.hdr.idFrom), reinterpret_cast<LPARAM>(&nm));
}

CPropTreeItem* CPropTree::InsertItem(CPropTreeItem* item, CPropTreeItem* parent) {
  if (!item) return nullptr;
  if (!parent) parent = &m_Root;
  item->SetSibling(nullptr);
  if (!parent->GetChild()) {
    parent->SetChild(item);
  } else {
    CPropTreeItem* last = parent->GetChild();
    while (last->GetSibling()) last = last->GetSibling();
    last->SetSibling(item);
  }
  item->SetParent(parent);
  item->SetPropOwner(this);
  item->SetCtrlID(m_nLastUID++);
  SendNotify(UINT(PTN_ITEMINSERTED), item);
  UpdatedItems();
  return item;
}

void CPropTree::DeleteItem(CPropTreeItem* item) {
  Delete(item);
  UpdatedItems();
}

void CPropTree::DeleteAllItems() {
  Delete(nullptr);
  UpdatedItems();
  m_nLastUID = 300;
}

void CPropTree::Delete(CPropTreeItem* item) {
  bool root = !item || item == &m_Root;
  if (root) item = &m_Root;
  LRESULT keep = 0;
  if (!root && notifies()) keep = SendNotify(UINT(PTN_ITEMDELETING), item);
  // The children first, each by the same steps.
  CPropTreeItem* child = item->GetChild();
  while (child) {
    CPropTreeItem* next = child->GetSibling();
    Delete(child);
    if (m_wndList.m_hWnd) m_wndList.UpdateResize();
    child = next;
  }
  // Unlink from the parent.
  if (CPropTreeItem* parent = item->GetParent()) {
    if (parent->GetChild() == item) {
      parent->SetChild(item->GetSibling());
    } else {
      CPropTreeItem* prev = parent->GetChild();
      while (prev && prev->GetSibling() != item) prev = prev->GetSibling();
      if (prev) prev->SetSibling(item->GetSibling());
    }
  }
  if (root) return;
  if (item == m_pFocus) {
    m_pFocus = nullptr;
    if (m_hWnd) Invalidate();
  }
  RemoveFromVisibleList(item);
  if (keep) {
    item->SetPropOwner(nullptr);
    item->SetParent(nullptr);
    item->SetSibling(nullptr);
    item->SetChild(nullptr);
    item->SetNextVisible(nullptr);
    item->SetPreVisible(nullptr);
    return;
  }
  item->DestroyWindow();
  delete item;
}

BOOL CPropTree::EnumItems(CPropTreeItem* item, ENUMPROPITEMPROC proc, LPARAM lParam) {
  if (!item || !proc) return FALSE;
  if (item != &m_Root && !proc(this, item, lParam)) return FALSE;
  for (CPropTreeItem* c = item->GetChild(); c;) {
    CPropTreeItem* next = c->GetSibling();
    if (!EnumItems(c, proc, lParam)) return FALSE;
    c = next;
  }
  return TRUE;
}

BOOL CPropTree::EnumFindItem(CPropTree*, CPropTreeItem* item, LPARAM lParam) {
  if (item && item->GetCtrlID() == UINT(lParam)) {
    s_pFound = item;
    return FALSE;
  }
  return TRUE;
}

BOOL CPropTree::EnumMoveAll(CPropTree*, CPropTreeItem* item, LPARAM) {
  if (!item) return FALSE;
  item->OnMove();
  return TRUE;
}

BOOL CPropTree::EnumRefreshAll(CPropTree*, CPropTreeItem* item, LPARAM) {
  if (!item) return FALSE;
  item->OnRefresh();
  return TRUE;
}

BOOL CPropTree::EnumSelectAll(CPropTree*, CPropTreeItem* item, LPARAM lParam) {
  if (!item) return FALSE;
  item->Select(BOOL(lParam));
  return TRUE;
}

CPropTreeItem* CPropTree::FindItem(UINT ctrlId) {
  s_pFound = nullptr;
  EnumItems(&m_Root, &EnumFindItem, LPARAM(ctrlId));
  return s_pFound;
}

CPropTreeItem* CPropTree::FindItem(const POINT& pt) {
  LONG y = pt.y + m_Origin.y;
  for (CPropTreeItem* i = m_pVisbleList; i; i = i->GetNextVisible())
    if (y >= i->GetLocation().y && y < i->GetLocation().y + i->GetHeight()) return i;
  return nullptr;
}

LONG CPropTree::HitTest(const POINT& pt) {
  POINT p{pt.x, pt.y + m_Origin.y};
  CPropTreeItem* item = FindItem(pt);
  if (!item) return HitNowhere;
  if (!item->IsRootLevel() && pt.x >= m_Origin.x - 2 && pt.x <= m_Origin.x + 2) return HitSplitter;
  if (item->HitExpand(p)) return HitExpandArea;
  if (pt.x > m_Origin.x + 2) return HitValue;
  if (item->HitCheckBox(p)) return HitCheckBox;
  return HitLabel;
}

void CPropTree::SelectItems(CPropTreeItem* item, BOOL select) {
  EnumItems(item ? item : &m_Root, &EnumSelectAll, LPARAM(select));
}

void CPropTree::RefreshItems(CPropTreeItem* item) {
  if (!item) item = &m_Root;
  if (item != &m_Root) item->OnRefresh();
  for (CPropTreeItem* c = item->GetChild(); c; c = c->GetSibling())
    if (!EnumItems(c, &EnumRefreshAll, 0)) break;
}

void CPropTree::UpdateMoveAllItems() {
  for (CPropTreeItem* c = m_Root.GetChild(); c; c = c->GetSibling()) EnumItems(c, &EnumMoveAll, 0);
}

void CPropTree::UpdatedItems() {
  if (m_wndList.m_hWnd) m_wndList.UpdateResize();
}

void CPropTree::EnsureVisible(CPropTreeItem* item) {
  if (!item) return;
  if (!IsItemVisible(item)) {
    for (CPropTreeItem* a = item->GetParent(); a; a = a->GetParent()) a->Expand();
    UpdatedItems();
    if (m_hWnd) UpdateWindow();
    // The rows are laid out by the list's paint: make it now so the row's
    // place is known.
    if (m_wndList.m_hWnd) {
      m_wndList.Invalidate();
      m_wndList.UpdateWindow();
    }
  }
  if (!m_wndList.m_hWnd) return;
  CRect v;
  m_wndList.GetClientRect(&v);
  LONG clientHeight = v.Height();
  v.OffsetRect(0, m_Origin.y);
  v.bottom -= item->GetHeight();
  const POINT& loc = item->GetLocation();
  if (loc.y >= v.top && loc.y < v.bottom && loc.x >= v.left && loc.x < v.right) return;
  LONG offset;
  if (loc.y < v.top) offset = loc.y;
  else offset = loc.y + 2 * item->GetHeight() - clientHeight;
  m_wndList.OnVScroll(SB_THUMBTRACK, UINT(std::max<LONG>(offset, 0)), nullptr);
}

void CPropTree::SetFocusedItem(CPropTreeItem* item) {
  m_pFocus = item;
  EnsureVisible(item);
  if (m_hWnd) Invalidate();
}

CPropTreeItem* CPropTree::moveFocus(CPropTreeItem* item, bool keepWhenNull) {
  CPropTreeItem* before = m_pFocus;
  if (item || !keepWhenNull) {
    m_pFocus = item;
    EnsureVisible(item);
    if (m_hWnd) Invalidate();
  }
  if (m_pFocus) {
    SelectItems(nullptr, FALSE);
    m_pFocus->Select();
  }
  if (m_pFocus != before) SendNotify(UINT(PTN_FOCUSCHANGED), m_pFocus);
  return item;
}

CPropTreeItem* CPropTree::FocusFirst() {
  moveFocus(m_pVisbleList, false);
  return m_pFocus;
}

CPropTreeItem* CPropTree::FocusLast() {
  CPropTreeItem* last = m_pVisbleList;
  while (last && last->GetNextVisible()) last = last->GetNextVisible();
  return moveFocus(last, true);
}

CPropTreeItem* CPropTree::FocusNext() {
  CPropTreeItem* next = m_pFocus ? m_pFocus->GetNextVisible() : m_pVisbleList;
  if (m_pFocus && !IsItemVisible(m_pFocus)) next = nullptr;
  return moveFocus(next, true);
}

CPropTreeItem* CPropTree::FocusPrev() {
  CPropTreeItem* prev = nullptr;
  if (m_pFocus) {
    if (IsItemVisible(m_pFocus)) prev = m_pFocus->GetPreVisible();
  } else {
    prev = m_pVisbleList;
    while (prev && prev->GetNextVisible()) prev = prev->GetNextVisible();
  }
  return moveFocus(prev, true);
}

void CPropTree::AdvanceTo(CPropTreeItem* target, CWnd* keyWindow) {
  if (!target) {
    FocusFirst();
    return;
  }
  if (target->IsRootLevel()) {
    SetFocusedItem(target);
    return;
  }
  if (keyWindow && keyWindow->m_hWnd) keyWindow->SetFocus();
  SelectItems(nullptr, FALSE);
  target->Select();
  SendNotify(UINT(PTN_FOCUSCHANGED), target);
  if (!SendNotify(UINT(PTN_ACTIVATEQUERY), target)) target->Activate();
  SetFocusedItem(target);
}

void CPropTree::AddToVisibleList(CPropTreeItem* item) {
  if (!item) return;
  item->SetNextVisible(nullptr);
  if (!m_pVisbleList) {
    m_pVisbleList = item;
    item->SetPreVisible(nullptr);
    return;
  }
  CPropTreeItem* last = m_pVisbleList;
  while (last->GetNextVisible()) last = last->GetNextVisible();
  last->SetNextVisible(item);
}

void CPropTree::RemoveFromVisibleList(CPropTreeItem* item) {
  if (!item || !IsItemVisible(item)) return;
  CPropTreeItem* prev = item->GetPreVisible();
  CPropTreeItem* next = item->GetNextVisible();
  if (m_pVisbleList == item) {
    m_pVisbleList = next;
    if (next) next->SetPreVisible(nullptr);
  } else if (prev) {
    prev->SetNextVisible(next);
  }
  item->SetNextVisible(nullptr);
  item->SetPreVisible(nullptr);
}

void CPropTree::ClearVisibleList() {
  for (CPropTreeItem* i = m_pVisbleList; i;) {
    CPropTreeItem* next = i->GetNextVisible();
    i->SetNextVisible(nullptr);
    i->SetPreVisible(nullptr);
    i = next;
  }
  m_pVisbleList = nullptr;
}

BOOL CPropTree::IsItemVisible(CPropTreeItem* item) {
  if (!item) return FALSE;
  for (CPropTreeItem* i = m_pVisbleList; i; i = i->GetNextVisible())
    if (i == item) return TRUE;
  return FALSE;
}

void CPropTree::SetColumn(LONG x) {
  CRect rc;
  if (m_hWnd) GetClientRect(&rc);
  LONG col = std::max<LONG>(x, 74);
  LONG limit = rc.Width() - ::GetSystemMetrics(SM_CXVSCROLL) - 2;
  if (!rc.IsRectEmpty() && col >= limit) col = limit;
  col = std::max<LONG>(col, 14);
  m_Origin.x = col;
  if (m_hWnd) Invalidate();
}

void CPropTree::DisableInput(BOOL disable) {
  m_bDisableInput = disable;
  if (CWnd* parent = m_hWnd ? GetParent() : nullptr) parent->EnableWindow(!disable);
}

void CPropTree::SaveCurItem() {
  if (m_bDisableInput || !m_hWnd || !IsWindowEnabled()) return;
  if (m_pFocus && m_pFocus->IsActivated()) m_pFocus->CommitChanges();
}

void CPropTree::ShowInfoText(BOOL show) {
  m_bShowInfo = show;
  if (!show && m_hWnd) {
    CRect rc;
    GetClientRect(&rc);
    ResizeChildWindows(rc.Width(), rc.Height());
  }
}

// ---- the information pane ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeInfo, CStatic)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CPropTreeInfo::OnPaint() {
  CPaintDC dc(this);
  CRect rc;
  GetClientRect(&rc);
  dc.FillRect(rc, dc.GetCurrentBrush());
  rc.top += 3;
  rc.DeflateRect(4, 4);
  CPropTreeItem* item = m_pProp ? m_pProp->GetFocusedItem() : nullptr;
  bool enabled = m_pProp && m_pProp->m_hWnd && m_pProp->IsWindowEnabled();
  dc.SetTextColor(::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  dc.SetBkMode(TRANSPARENT);
  CFont* old = dc.SelectObject(CPropTree::GetBoldFont());
  CString label = item ? CString(item->GetLabelText()) : CString();
  CRect lr = rc;
  dc.DrawText(label, lr, DT_SINGLELINE);
  int h = dc.GetTextExtent(L"|").cy;
  dc.SelectObject(CPropTree::GetNormalFont());
  CRect ir = rc;
  ir.top += h;
  if (item) dc.DrawText(CString(item->GetInfoText()), ir, DT_WORDBREAK);
  dc.SelectObject(old);
}
