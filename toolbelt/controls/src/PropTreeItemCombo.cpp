#include "PropTreeItemCombo.h"

#include <algorithm>
#include <cstdlib>

#include "AfxGdi.h"
#include "ToolbeltTexts.h"

namespace {

// Draws the value text of a combo row; sets the tip when it does not fit.
void drawValueText(CDC* dc, const RECT& rc, const CString& text, bool readOnly, BOOL& needTip, CString& full) {
  CFont* old = dc->SelectObject(readOnly ? CPropTree::GetThinFont() : CPropTree::GetNormalFont());
  dc->SetTextColor(readOnly ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
  dc->SetBkMode(TRANSPARENT);
  CRect r(rc);
  dc->DrawText(text, r, DT_SINGLELINE | DT_VCENTER);
  if (r.Width() < dc->GetTextExtent(text).cx) {
    needTip = TRUE;
    full = text;
  } else {
    needTip = FALSE;
  }
  dc->SelectObject(old);
}

}  // namespace

// ---- the combo-box row -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeItemCombo, CComboBox)
  ON_WM_CREATE()
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
  ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillfocus)
  ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelchange)
END_MESSAGE_MAP()

CPropTreeItemCombo::CPropTreeItemCombo() { m_dwItemClass = kCombo; }

CPropTreeItemCombo::~CPropTreeItemCombo() = default;

int CPropTreeItemCombo::OnCreate(LPCREATESTRUCT cs) {
  if (CComboBox::OnCreate(cs) == -1) return -1;
  LOGFONTW lf{};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
  UINT h = UINT(std::abs(int(lf.lfHeight)) + 2);
  SetItemHeight(-1, h);
  SetItemHeight(0, h);
  return 0;
}

UINT CPropTreeItemCombo::OnGetDlgCode() { return UINT(CComboBox::OnGetDlgCode()) | DLGC_WANTALLKEYS; }

BOOL CPropTreeItemCombo::CreateComboBox(DWORD style) {
  if (m_hWnd) CComboBox::DestroyWindow();
  if (!m_pProp || !m_pProp->GetCtrlParent()->m_hWnd) return FALSE;
  style = (style & ~DWORD(WS_VISIBLE)) | WS_CHILD | WS_VSCROLL | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
  if (!CComboBox::Create(style, CRect(0, 0, 0, 0), m_pProp->GetCtrlParent(), GetCtrlID())) return FALSE;
  SetFont(CPropTree::GetNormalFont());
  return TRUE;
}

BOOL CPropTreeItemCombo::CreateComboBoxBool(TextType type) {
  if (!m_hWnd) {
    if (!m_pProp || !m_pProp->GetCtrlParent()->m_hWnd) return FALSE;
    DWORD style = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS;
    if (!CComboBox::Create(style, CRect(0, 0, 0, 0), m_pProp->GetCtrlParent(), GetCtrlID())) return FALSE;
    SetFont(CPropTree::GetNormalFont());
    m_dwItemClass = kComboBool;
  }
  ResetContent();
  struct Choice {
    unsigned id;
    const wchar_t* text;
    DWORD_PTR data;
  };
  static const Choice kYes{20070, L"是", 1}, kNo{20071, L"否", 0}, kOn{20072, L"开", 1}, kOff{20073, L"关", 0},
      kVisible{20074, L"可见", 0}, kHidden{20075, L"隐藏", 1};
  const Choice* pair[2] = {nullptr, nullptr};
  Choice yes0{20070, L"是", 0}, no1{20071, L"否", 1};
  switch (type) {
    case kYesNo: pair[0] = &kYes, pair[1] = &kNo; break;
    case kOnOff: pair[0] = &kOn, pair[1] = &kOff; break;
    case kVisibleHidden: pair[0] = &kVisible, pair[1] = &kHidden; break;
    case kYesNoInverse: pair[0] = &yes0, pair[1] = &no1; break;
    case kOffOn: pair[0] = &kOff, pair[1] = &kOn; break;
  }
  for (const Choice* c : pair) {
    if (!c) continue;
    int index = AddString(tbLoadText(c->id, c->text).c_str());
    if (index >= 0) SetItemData(index, c->data);
  }
  return TRUE;
}

LONG CPropTreeItemCombo::FindCBData(LONG_PTR data) {
  if (!m_hWnd) return -1;
  for (int i = 0; i < GetCount(); ++i)
    if (LONG_PTR(GetItemData(i)) == data) return i;
  return -1;
}

void CPropTreeItemCombo::SetItemValue(LONG_PTR value) {
  m_lComboItem = value;
  OnRefresh();
}

void CPropTreeItemCombo::OnRefresh() {
  LONG index = FindCBData(m_lComboItem);
  if (index >= 0) SetCurSel(index);
}

void CPropTreeItemCombo::OnActivate() {
  if (!m_hWnd) return;
  const RECT& r = m_rcAttribute;
  SetWindowPos(nullptr, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + m_lDropDownHeight,
               SWP_NOZORDER | SWP_SHOWWINDOW);
  SetFocus();
  if (GetCount() > 0) ShowDropDown(TRUE);
}

void CPropTreeItemCombo::OnMove() {
  if (!m_hWnd || !IsWindowVisible()) return;
  const RECT& r = m_rcAttribute;
  SetWindowPos(nullptr, r.left, r.top, r.right - r.left + 1, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropTreeItemCombo::CommitChanges() {
  if (m_pProp) m_pProp->SetFocusedItem(nullptr);
  if (!m_hWnd) return;
  int sel = GetCurSel();
  if (sel == CB_ERR) return;  // nothing chosen: the list stays open
  CString text;
  GetLBText(sel, text);
  if (text.CompareNoCase(m_sMulChar) != 0) {
    // A real value was chosen: the mixed-value entry goes.
    int mixed = FindString(-1, m_sMulChar);
    if (mixed != CB_ERR) {
      DeleteString(UINT(mixed));
      if (mixed < sel) --sel;
      SetCurSel(sel);
    }
    if (LONG_PTR(GetItemData(sel)) != GetItemValue()) {
      CPropTreeItem::CommitChanges();
      return;
    }
  }
  m_bActivated = FALSE;
  ShowWindow(SW_HIDE);
}

void CPropTreeItemCombo::OnCommit() {
  int sel = m_hWnd ? GetCurSel() : CB_ERR;
  m_lComboItem = sel != CB_ERR ? LONG_PTR(GetItemData(sel)) : 0;
  if (m_hWnd) ShowWindow(SW_HIDE);
  if (m_pProp) m_pProp->SendNotify(UINT(PTN_COMBOCOMMITTED), this);
}

void CPropTreeItemCombo::OnKillfocus() { CommitChanges(); }

void CPropTreeItemCombo::SetItemMul() {
  CPropTreeItem::SetItemMul();
  if (!m_hWnd) return;
  int index = FindString(-1, m_sMulChar);
  if (index == CB_ERR) index = AddString(m_sMulChar);
  SetCurSel(index);
  SetItemValue(LONG_PTR(-1));
}

void CPropTreeItemCombo::DrawAttribute(CDC* dc, const RECT& rc) {
  if (!m_hWnd) return;
  CString text;
  int sel = GetCurSel();
  if (sel != CB_ERR) GetLBText(sel, text);
  else GetWindowText(text);
  drawValueText(dc, rc, text, IsReadOnly() != FALSE, m_bNeedTip, m_sAttribText);
}

void CPropTreeItemCombo::DrawItem(LPDRAWITEMSTRUCT dis) {
  if (!dis || int(dis->itemID) < 0 || int(dis->itemID) > GetCount()) return;
  CDC* dc = CDC::FromHandle(dis->hDC);
  CString text;
  if (int(dis->itemID) < GetCount()) GetLBText(int(dis->itemID), text);
  CFont* old = dc->SelectObject(CPropTree::GetNormalFont());
  CRect rc(dis->rcItem);
  if (dis->itemState & ODS_SELECTED) {
    CRect fill = rc;
    fill.left += 1;
    fill.right -= 2;
    dc->FillSolidRect(fill, ::GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
  } else {
    dc->FillSolidRect(rc, ::GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
  }
  dc->DrawText(text, rc, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
  dc->SelectObject(old);
}

void CPropTreeItemCombo::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_TAB && m_pProp && m_pProp->GetFocusedItem()) {
    CPropTreeItem* t = m_pProp->FocusNext();
    CommitChanges();
    m_pProp->AdvanceTo(t, this);
  }
  CComboBox::OnKeyDown(key, repeat, flags);
}

// ---- the multi-column row ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeItemMulCombo, CMultiColumnComboBox)
  ON_WM_GETDLGCODE()
  ON_WM_KILLFOCUS()
  ON_WM_KEYDOWN()
  ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillfocus)
  ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelchange)
END_MESSAGE_MAP()

CPropTreeItemMulCombo::CPropTreeItemMulCombo() : CPropTreeItemMulCombo(nullptr) {}

CPropTreeItemMulCombo::CPropTreeItemMulCombo(CWnd* notify) : m_pNotify(notify) {
  m_dwItemClass = kMulCombo;
  m_lValue = 0;
}

CPropTreeItemMulCombo::~CPropTreeItemMulCombo() = default;

UINT CPropTreeItemMulCombo::OnGetDlgCode() { return UINT(CComboBox::OnGetDlgCode()) | DLGC_WANTALLKEYS; }

void CPropTreeItemMulCombo::OnKillFocus(CWnd* newWnd) { CComboBox::OnKillFocus(newWnd); }

void CPropTreeItemMulCombo::OnKillfocus() { CommitChanges(); }

void CPropTreeItemMulCombo::OnSelchange() { CommitChanges(); }

BOOL CPropTreeItemMulCombo::CreateComboBox(DWORD style) {
  if (m_hWnd) CComboBox::DestroyWindow();
  if (!m_pProp || !m_pProp->GetCtrlParent()->m_hWnd) return FALSE;
  style = (style & ~DWORD(WS_VISIBLE)) | WS_CHILD | WS_VSCROLL;
  if (!CComboBox::Create(style, CRect(0, 0, 0, 0), m_pProp->GetCtrlParent(), GetCtrlID())) return FALSE;
  SetFont(CPropTree::GetNormalFont());
  return TRUE;
}

LONG CPropTreeItemMulCombo::FindCBData(LONG_PTR data, LONG start) {
  if (!m_hWnd) return -1;
  for (int i = std::max<int>(int(start), 0); i < GetCount(); ++i)
    if (LONG_PTR(GetItemData(i)) == data) return i;
  return -1;
}

int CPropTreeItemMulCombo::GetItemSelect() { return m_hWnd ? FindString(-1, m_sText) : CB_ERR; }

void CPropTreeItemMulCombo::SetWindowTextW(LPCWSTR text) {
  if (m_hWnd) CWnd::SetWindowText(text);
  m_sText = text ? text : L"";
}

LONG_PTR CPropTreeItemMulCombo::GetItemValue() {
  m_lValue = LONG_PTR(m_sText.GetString());
  return m_lValue;
}

void CPropTreeItemMulCombo::SetItemValue(LONG_PTR value) {
  m_lValue = value;
  OnRefresh();
}

void CPropTreeItemMulCombo::OnRefresh() {
  LONG index = FindCBData(m_lValue, 0);
  if (index >= 0) SetCurSel(index);
}

void CPropTreeItemMulCombo::OnActivate() {
  if (IsReadOnly() || !m_hWnd) return;
  const RECT& r = m_rcAttribute;
  SetWindowPos(nullptr, r.left, r.top, r.right - r.left + 1, r.bottom - r.top + m_lDropDownHeight,
               SWP_NOZORDER | SWP_SHOWWINDOW);
  SetFocus();
  OnRefresh();
  if (GetCount() > 0) ShowDropDown(FALSE);
}

void CPropTreeItemMulCombo::OnMove() {
  if (!m_hWnd || !IsWindowVisible()) return;
  const RECT& r = m_rcAttribute;
  SetWindowPos(nullptr, r.left, r.top, r.right - r.left + 1, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropTreeItemMulCombo::OnCommit() {
  if (m_hWnd) CWnd::GetWindowText(m_sText);
  m_lValue = LONG_PTR(m_sText.GetString());
  if (m_pNotify && m_pNotify->m_hWnd) m_pNotify->SendMessage(WM_PROPTREE_MULCOMMIT, 0, 0);
  if (m_hWnd) ShowWindow(SW_HIDE);
}

void CPropTreeItemMulCombo::SetItemMul() {
  CPropTreeItem::SetItemMul();
  if (m_hWnd) {
    int index = FindString(-1, m_sMulChar);
    // Appended after the rows (whatever the list's sorting), so that the
    // rows keep their places and the entry draws as its own text.
    if (index == CB_ERR) index = CComboBox::InsertString(-1, m_sMulChar);
    SetCurSel(index);
    SetItemValue(LONG_PTR(-1));
  }
  m_sText = m_sAttribText;
}

void CPropTreeItemMulCombo::DrawAttribute(CDC* dc, const RECT& rc) {
  if (!m_hWnd) return;
  drawValueText(dc, rc, m_sText, IsReadOnly() != FALSE, m_bNeedTip, m_sAttribText);
}

void CPropTreeItemMulCombo::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_TAB && m_pProp && m_pProp->GetFocusedItem()) {
    CPropTreeItem* t = m_pProp->FocusNext();
    m_pProp->AdvanceTo(t, this);
  }
  CComboBox::OnKeyDown(key, repeat, flags);
}
