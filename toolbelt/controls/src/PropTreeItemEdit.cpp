#include "PropTreeItemEdit.h"

#include <cmath>
#include <cwchar>

#include "AfxGdi.h"
#include "HxEdHostWindows.h"
#include "hxdbUnits.h"

namespace {

// Removes trailing zeros, then a trailing point, from a number text whose
// point is after its first character ("1.2500" -> "1.25", "3.0" -> "3").
void trimZeros(CString& s) {
  if (s.Find(L'.') < 1) return;
  s.TrimRight(L'0');
  s.TrimRight(L'.');
}

// Narrow texts are UTF-8 here (the system's code page conversions happen
// at file boundaries).
CString narrowToWide(const char* text) { return text ? CString(text) : CString(); }

// The number in the drawing's units and precision.
CString realText(double value) {
  wchar_t buf[256] = {};
  if (hxdbRToS(value, -1, -1, buf, 256) != 5100) buf[0] = 0;
  return CString(buf);
}

// The height of "|" in the editor's font.
int textHeight(CWnd* wnd) {
  CClientDC dc(wnd);
  CFont* old = dc.SelectObject(CPropTree::GetNormalFont());
  int h = dc.GetTextExtent(L"|").cy;
  dc.SelectObject(old);
  return h;
}

void drawText(CDC* dc, const RECT& rc, const CString& text, CFont* font, COLORREF color, BOOL& needTip, CString& full) {
  CFont* old = dc->SelectObject(font);
  dc->SetTextColor(color);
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

// The key that moves on to the next row from an editor: the target is
// taken before the row commits (committing clears the focus).
void moveOn(CPropTreeItem* item, CPropTree* tree, CWnd* keyWindow, bool previous) {
  CPropTreeItem* t = previous ? tree->FocusPrev() : tree->FocusNext();
  item->CommitChanges();
  tree->AdvanceTo(t, keyWindow);
}

}  // namespace

// ---- edit ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeItemEdit, CEdit)
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillfocus)
END_MESSAGE_MAP()

CPropTreeItemEdit::CPropTreeItemEdit() { m_dwItemClass = kEdit; }
CPropTreeItemEdit::~CPropTreeItemEdit() = default;

UINT CPropTreeItemEdit::OnGetDlgCode() { return UINT(CEdit::OnGetDlgCode()) | DLGC_WANTALLKEYS; }

void CPropTreeItemEdit::place(UINT flags) {
  const RECT& r = m_rcAttribute;
  int th = textHeight(this);
  SetWindowPos(nullptr, r.left, r.top + (r.bottom - r.top - th) / 2 + 1, r.right - r.left, th, flags);
}

void CPropTreeItemEdit::OnActivate() {
  if (!m_hWnd) {
    if (!m_pProp) return;
    if (!CEdit::Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_WANTRETURN, m_rcAttribute, m_pProp->GetCtrlParent(),
                       GetCtrlID()))
      return;
    SetFont(CPropTree::GetNormalFont());
  }
  SetPasswordChar(m_bPassword ? L'*' : 0);
  SetWindowText(m_sEdit);
  if (m_bEditReadOnly) {
    place(SWP_HIDEWINDOW);
  } else {
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
    place(SWP_NOZORDER | SWP_SHOWWINDOW);
  }
  SetFocus();
}

void CPropTreeItemEdit::OnMove() {
  if (m_hWnd) place(SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropTreeItemEdit::OnRefresh() {
  if (m_hWnd) SetWindowText(m_sEdit);
}

void CPropTreeItemEdit::CommitChanges() {
  if (m_pProp) m_pProp->SetFocusedItem(nullptr);
  if (!m_hWnd) return;
  CString text;
  GetWindowText(text);
  if (m_nFormat != ValueFormatText && text.SpanIncluding(L"0123456789.-").GetLength() != text.GetLength()) {
    OnRefresh();
    return;
  }
  if (text.CompareNoCase(m_sMulChar) != 0 && text != m_sEdit) {
    CPropTreeItem::CommitChanges();
    return;
  }
  m_bActivated = FALSE;
  ShowWindow(SW_HIDE);
}

void CPropTreeItemEdit::OnCommit() {
  if (!m_hWnd) return;
  // The text is taken before hiding: hiding moves the focus away, and the
  // editor's loss of focus must find the text taken.
  GetWindowText(m_sEdit);
  ShowWindow(SW_HIDE);
}

void CPropTreeItemEdit::OnKillfocus() { CommitChanges(); }

void CPropTreeItemEdit::DrawAttribute(CDC* dc, const RECT& rc) {
  CString shown = m_bPassword ? CString(L'*', m_sEdit.GetLength()) : m_sEdit;
  bool ro = IsReadOnly() != FALSE;
  drawText(dc, rc, shown, ro ? CPropTree::GetThinFont() : CPropTree::GetNormalFont(),
           ro ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0), m_bNeedTip, m_sAttribText);
}

LONG_PTR CPropTreeItemEdit::GetItemValue() { return LONG_PTR(m_sEdit.GetString()); }

void CPropTreeItemEdit::SetItemValue(LONG_PTR value) {
  switch (m_nFormat) {
    case ValueFormatNumber:
      m_sEdit.Format(L"%d", int(value));
      break;
    case ValueFormatFloatPointer: {
      if (!value) return;
      m_dValue = *reinterpret_cast<const double*>(value);
      if (std::fabs(m_dValue) > 1e10) {
        m_sEdit.Format(L"%E", m_dValue);
      } else {
        CString format;
        format.Format(L"%%0.%df", m_nFloatPoint);
        m_sEdit.Format(format, m_dValue);
        trimZeros(m_sEdit);
      }
      break;
    }
    default:
      if (value) m_sEdit = reinterpret_cast<const wchar_t*>(value);
      break;
  }
}

void CPropTreeItemEdit::SetItemValue(const char* text) { m_sEdit = narrowToWide(text); }

void CPropTreeItemEdit::SetItemValue(double value) { m_sEdit += realText(value); }

void CPropTreeItemEdit::SetItemMul() {
  CPropTreeItem::SetItemMul();
  m_sEdit = m_sAttribText;
}

void CPropTreeItemEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CPropTreeItem* focus = m_pProp ? m_pProp->GetFocusedItem() : nullptr;
  bool advance = false;
  switch (key) {
    case VK_TAB:
    case VK_RETURN:
      advance = focus && !(key == VK_RETURN && focus->IsRootLevel());
      if (!advance) return;
      break;
    case VK_DOWN:
      if (!focus || !IsReadOnly()) return;  // an open editor keeps Down
      advance = true;
      break;
    default: break;
  }
  if (advance) moveOn(this, m_pProp, this, false);
  CEdit::OnKeyDown(key, repeat, flags);
}

// ---- static ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeItemStatic, CEdit)
  ON_WM_GETDLGCODE()
  ON_WM_KEYDOWN()
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillfocus)
END_MESSAGE_MAP()

CPropTreeItemStatic::CPropTreeItemStatic() {
  m_dwItemClass = kStatic;
  ReadOnly(TRUE);
}
CPropTreeItemStatic::~CPropTreeItemStatic() = default;

UINT CPropTreeItemStatic::OnGetDlgCode() { return UINT(CEdit::OnGetDlgCode()) | DLGC_WANTALLKEYS; }

void CPropTreeItemStatic::OnActivate() {
  if (!m_hWnd) {
    if (!m_pProp) return;
    if (!CEdit::Create(WS_CHILD | WS_VISIBLE | ES_READONLY, m_rcAttribute, m_pProp->GetCtrlParent(), GetCtrlID())) return;
    SetFont(CPropTree::GetNormalFont());
  }
  SetPasswordChar(0);
  SetWindowText(m_sAttribute);
  const RECT& r = m_rcAttribute;
  SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_HIDEWINDOW);
  SetFocus();
}

void CPropTreeItemStatic::CommitChanges() {
  if (m_pProp) m_pProp->SetFocusedItem(nullptr);
  if (m_hWnd) ShowWindow(SW_HIDE);
  CPropTreeItem::CommitChanges();
}

void CPropTreeItemStatic::OnKillfocus() { CommitChanges(); }

void CPropTreeItemStatic::DrawAttribute(CDC* dc, const RECT& rc) {
  drawText(dc, rc, m_sAttribute, CPropTree::GetNormalFont(), ::GetSysColor(COLOR_BACKGROUND), m_bNeedTip, m_sAttribText);
}

void CPropTreeItemStatic::SetItemValue(LONG_PTR value) {
  if (!value) return;
  m_sAttribute = reinterpret_cast<const wchar_t*>(value);
  trimZeros(m_sAttribute);
}

void CPropTreeItemStatic::SetItemValue(const char* text) {
  m_sAttribute = narrowToWide(text);
  if (m_sAttribute.GetLength() != 1) trimZeros(m_sAttribute);
}

void CPropTreeItemStatic::SetItemValue(double value) { m_sAttribute += realText(value); }

void CPropTreeItemStatic::SetItemMul() {
  CPropTreeItem::SetItemMul();
  m_sAttribute = m_sAttribText;
}

void CPropTreeItemStatic::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  switch (key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      CPropTreeItem* focus = m_pProp ? m_pProp->GetFocusedItem() : nullptr;
      if (focus && !(key == VK_RETURN && focus->IsRootLevel()))
        moveOn(this, m_pProp, this, key == VK_LEFT || key == VK_UP);
      break;
    }
    default: break;
  }
  CEdit::OnKeyDown(key, repeat, flags);
}

// ---- the in-place edit -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropTreeInPlaceEdit, CEdit)
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
END_MESSAGE_MAP()

void CPropTreeInPlaceEdit::SetItemValue(const char* text) { m_sText = narrowToWide(text); }

void CPropTreeInPlaceEdit::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  if (m_bReadOnly) ModifyStyle(0, ES_READONLY);
  else ModifyStyle(ES_READONLY, 0);
}

void CPropTreeInPlaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if ((key == VK_RETURN || key == VK_TAB) && GetParent())
    GetParent()->SendMessage(WM_PROPTREE_EDITKEY, 0, key == VK_TAB ? 1 : 0);
  if (m_hWnd) CEdit::OnKeyDown(key, repeat, flags);
}

void CPropTreeInPlaceEdit::OnChar(UINT ch, UINT repeat, UINT flags) { CEdit::OnChar(ch, repeat, flags); }

// ---- the containers --------------------------------------------------------------------------

namespace {
LPCWSTR containerClass() { return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW, ::LoadCursorW(nullptr, IDC_ARROW), nullptr); }

// A child of a container lost the focus: unless it went to the other
// child, the row commits and the tree hears that the editor was left.
void leaveChild(CPropTreeItem* item, CPropTree* tree, HWND other) {
  HWND focus = ::GetFocus();
  if (!focus) {
    item->CommitChanges();
    return;
  }
  if (focus != other) {
    item->CommitChanges();
    if (tree) tree->SendNotify(UINT(PTN_EDITORLEFT), item);
  }
}

// The key of a container's edit moves on to the next row (not from a root
// row without a flag).
LRESULT containerKey(CPropTreeItem* item, CPropTree* tree, CWnd* keyWindow, LPARAM lParam) {
  CPropTreeItem* focus = tree ? tree->GetFocusedItem() : nullptr;
  if (!focus || (focus->IsRootLevel() && lParam == 0)) return -1;
  moveOn(item, tree, keyWindow, false);
  return 0;
}

BOOL destroyContainer(CWnd& container, CWnd& edit, CWnd& other) {
  if (edit.m_hWnd) edit.DestroyWindow();
  if (other.m_hWnd) other.DestroyWindow();
  return container.m_hWnd ? container.CWnd::DestroyWindow() : TRUE;
}

// A container's text: thin and grey while the row is read-only.
void drawContainerText(CPropTreeItem& item, CDC* dc, const RECT& rc, const CString& text, BOOL& needTip,
                       CString& full) {
  bool ro = item.IsReadOnly() != FALSE;
  drawText(dc, rc, text, ro ? CPropTree::GetThinFont() : CPropTree::GetNormalFont(),
           ro ? ::GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0), needTip, full);
}
}  // namespace

BEGIN_MESSAGE_MAP(CPropTreeItemEditButtonWnd, CWnd)
  ON_EN_KILLFOCUS(1, OnEditKillFocus)
  ON_BN_KILLFOCUS(2, OnButtonKillFocus)
  ON_BN_CLICKED(2, OnButtonClicked)
  ON_MESSAGE(WM_PROPTREE_EDITKEY, OnEditKey)
END_MESSAGE_MAP()

CPropTreeItemEditButtonWnd::CPropTreeItemEditButtonWnd() { m_dwItemClass = kEditButton; }
CPropTreeItemEditButtonWnd::~CPropTreeItemEditButtonWnd() = default;

void CPropTreeItemEditButtonWnd::layout(UINT flags) {
  const RECT& r = m_rcAttribute;
  SetWindowPos(nullptr, r.left, r.top, r.right - r.left + 1, r.bottom - r.top, flags);
  CRect client;
  GetClientRect(&client);
  int w = client.Width(), h = client.Height();
  m_rcButton.SetRect(w - h - 2, 0, w, h);
  int th = textHeight(&m_edit);
  m_rcEdit.SetRect(0, (h - th) / 2 + 1, w - h - 2, (h - th) / 2 + 1 + th);
  m_button.MoveWindow(m_rcButton);
  m_edit.MoveWindow(m_rcEdit);
}

void CPropTreeItemEditButtonWnd::OnActivate() {
  if (IsReadOnly()) return;
  if (!m_hWnd) {
    if (!m_pProp) return;
    if (!CWnd::Create(containerClass(), L"", WS_CHILD | WS_VISIBLE, m_rcAttribute, m_pProp->GetCtrlParent(), GetCtrlID()))
      return;
    m_edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 1);
    m_edit.SetFont(CPropTree::GetNormalFont());
    m_button.Create(L"...", WS_CHILD | WS_VISIBLE | BS_NOTIFY | (m_nBmpId ? BS_BITMAP : 0), CRect(0, 0, 0, 0), this, 2);
    m_button.SetFont(CPropTree::GetNormalFont());
    if (m_nBmpId) {
      CWinApp* app = hxedGetHxadWinApp();
      HANDLE bmp = ::LoadImageW(app ? app->m_hInstance : nullptr, MAKEINTRESOURCEW(m_nBmpId), IMAGE_BITMAP, 0, 0,
                                LR_LOADMAP3DCOLORS);
      if (bmp) m_button.SetBitmap(reinterpret_cast<HBITMAP>(bmp));
    }
  }
  layout(SWP_NOZORDER | SWP_SHOWWINDOW);
  m_edit.SetWindowText(m_sText);
  if (!m_edit.IsReadOnly()) {
    m_edit.SetSel(0, -1);
    m_edit.SendMessage(EM_SCROLLCARET);
    m_edit.SetFocus();
  }
}

void CPropTreeItemEditButtonWnd::OnMove() {
  if (m_hWnd) layout(SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropTreeItemEditButtonWnd::OnCommit() {
  if (!m_hWnd) return;
  m_edit.GetWindowText(m_sText);
  m_edit.m_sText = m_sText;
  ShowWindow(SW_HIDE);
}

void CPropTreeItemEditButtonWnd::OnButtonClicked() {
  if (m_pProp) m_pProp->SendNotify(UINT(PTN_BUTTONCLICKED), this);
}

void CPropTreeItemEditButtonWnd::OnEditKillFocus() {
  HWND focus = ::GetFocus();
  if (focus && focus == m_button.m_hWnd) return;
  CommitChanges();
}

void CPropTreeItemEditButtonWnd::OnButtonKillFocus() { leaveChild(this, m_pProp, m_edit.m_hWnd); }

LRESULT CPropTreeItemEditButtonWnd::OnEditKey(WPARAM, LPARAM lParam) { return containerKey(this, m_pProp, this, lParam); }

void CPropTreeItemEditButtonWnd::SetItemValue(const char* text) {
  m_edit.SetItemValue(text);
  m_sText = m_edit.m_sText;
}

void CPropTreeItemEditButtonWnd::SetItemMul() {
  CPropTreeItem::SetItemMul();
  m_sText = m_sAttribText;
}

BOOL CPropTreeItemEditButtonWnd::DestroyWindow() { return destroyContainer(*this, m_edit, m_button); }

void CPropTreeItemEditButtonWnd::DrawAttribute(CDC* dc, const RECT& rc) {
  drawContainerText(*this, dc, rc, m_sText, m_bNeedTip, m_sAttribText);
}

BEGIN_MESSAGE_MAP(CPropTreeItemEditSpinWnd, CWnd)
  ON_EN_KILLFOCUS(1, OnEditKillFocus)
  ON_NOTIFY(UDN_DELTAPOS, 2, OnDeltaPos)
  ON_MESSAGE(WM_PROPTREE_EDITKEY, OnEditKey)
END_MESSAGE_MAP()

CPropTreeItemEditSpinWnd::CPropTreeItemEditSpinWnd() { m_dwItemClass = kEditSpin; }
CPropTreeItemEditSpinWnd::~CPropTreeItemEditSpinWnd() = default;

void CPropTreeItemEditSpinWnd::layout(UINT flags) {
  const RECT& r = m_rcAttribute;
  int th = textHeight(&m_edit);
  int w = r.right - r.left;
  SetWindowPos(nullptr, r.left, r.top + (r.bottom - r.top - th) / 2 + 1, w + 1, th, flags);
  m_rcEdit.SetRect(0, 0, w - 2 * th, th);
  m_rcSpin.SetRect(w - 2 * th + 2, -2, w, th - 2);
  m_edit.MoveWindow(m_rcEdit);
  m_spin.MoveWindow(m_rcSpin);
}

void CPropTreeItemEditSpinWnd::OnActivate() {
  if (!m_hWnd) {
    if (!m_pProp) return;
    if (!CWnd::Create(containerClass(), L"", WS_CHILD | WS_VISIBLE, m_rcAttribute, m_pProp->GetCtrlParent(), GetCtrlID()))
      return;
    m_edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 1);
    m_edit.SetFont(CPropTree::GetNormalFont());
    m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, CRect(0, 0, 0, 0), this, 2);
    m_spin.SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(m_edit.m_hWnd));
  }
  layout(SWP_NOZORDER | SWP_SHOWWINDOW);
  m_spin.ShowWindow(SW_SHOW);
  m_spin.SendMessage(UDM_SETRANGE, 0, MAKELONG(WORD(m_nUpper), WORD(m_nLower)));
  m_edit.SetWindowText(m_sText);
  m_edit.SetSel(0, -1);
  m_edit.SendMessage(EM_SCROLLCARET);
  m_edit.SetFocus();
  if (m_pProp) m_pProp->SendNotify(UINT(PTN_SPINACTIVATED), this);
}

void CPropTreeItemEditSpinWnd::OnMove() {
  if (m_hWnd) layout(SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropTreeItemEditSpinWnd::OnCommit() {
  if (!m_hWnd) return;
  m_edit.GetWindowText(m_sText);
  m_edit.m_sText = m_sText;
  ShowWindow(SW_HIDE);
  m_spin.ShowWindow(SW_HIDE);
}

void CPropTreeItemEditSpinWnd::OnEditKillFocus() { leaveChild(this, m_pProp, m_spin.m_hWnd); }

void CPropTreeItemEditSpinWnd::OnDeltaPos(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
}

LRESULT CPropTreeItemEditSpinWnd::OnEditKey(WPARAM, LPARAM lParam) { return containerKey(this, m_pProp, this, lParam); }

void CPropTreeItemEditSpinWnd::SetItemValue(const char* text) {
  m_edit.SetItemValue(text);
  m_sText = m_edit.m_sText;
}

void CPropTreeItemEditSpinWnd::SetItemMul() {
  CPropTreeItem::SetItemMul();
  m_sText = m_sAttribText;
}

BOOL CPropTreeItemEditSpinWnd::DestroyWindow() { return destroyContainer(*this, m_edit, m_spin); }

void CPropTreeItemEditSpinWnd::DrawAttribute(CDC* dc, const RECT& rc) {
  drawContainerText(*this, dc, rc, m_sText, m_bNeedTip, m_sAttribText);
}
