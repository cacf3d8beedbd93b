#include "HxUiDialog.h"

#include <cmath>

#include "CLmSystem.h"
#include "Win32Registry.h"

// ---- profile keys ----------------------------------------------------------------------

CString hxuiProfileKeyPath() {
  // The host system knows the product's key and the current profile.
  if (CLmSystem* system = CLmSystem::instance())
    return CString((system->productKey() + L"\\Profiles\\" + system->profileName()).c_str());
  return L"Software\\Hxad\\R21.0\\Profiles\\<<Unnamed Profile>>";
}

CString hxuiDialogsKeyPath() { return hxuiProfileKeyPath() + L"\\Dialogs"; }

namespace {

// The registry key of a dialog's data, opened (or created) for the call.
class DialogKey {
 public:
  DialogKey(const CString& name, bool create) {
    if (name.IsEmpty()) return;
    CString path = hxuiDialogsKeyPath() + L"\\" + name;
    if (create) RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
    else RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &m_key);
  }
  ~DialogKey() {
    if (m_key) RegCloseKey(m_key);
  }
  HKEY get() const { return m_key; }

 private:
  HKEY m_key = nullptr;
};

}  // namespace

// ---- the editor-command bracket ------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHyUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CHyUiDialog, CHyUiBaseDialog)
IMPLEMENT_DYNAMIC(CHxUiDialog, CHyUiDialog)

BEGIN_MESSAGE_MAP(CHyUiBaseDialog, CDialog)
END_MESSAGE_MAP()

CHyUiBaseDialog::CHyUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance) : CDialog(templateId, parent) {
  m_hResourceInstance = resourceInstance;
}

INT_PTR CHyUiBaseDialog::DoModal() {
  m_bEditorCommandCancelled = FALSE;
  m_bEditorCommandActive = FALSE;
  return CDialog::DoModal();
}

BOOL CHyUiBaseDialog::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }

void CHyUiBaseDialog::BeginEditorCommand() {
  if (!m_hWnd || m_bEditorCommandActive) return;
  m_bEditorCommandActive = TRUE;
  ShowWindow(SW_HIDE);
  // While the dialog is hidden its owner takes input again.
  HWND owner = ::GetParent(m_hWnd);
  m_bOwnerWasDisabled = owner && !::IsWindowEnabled(owner);
  if (m_bOwnerWasDisabled) ::EnableWindow(owner, TRUE);
  if (owner) ::SetActiveWindow(owner);
}

void CHyUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) {
  if (!m_hWnd) return;
  m_bEditorCommandActive = FALSE;
  if (!restoreDialogs) return;
  HWND owner = ::GetParent(m_hWnd);
  if (owner && m_bOwnerWasDisabled) ::EnableWindow(owner, FALSE);
  m_bOwnerWasDisabled = FALSE;
  ShowWindow(SW_SHOW);
  ::SetActiveWindow(m_hWnd);
}

void CHyUiBaseDialog::CancelEditorCommand() {
  CompleteEditorCommand(TRUE);
  m_bEditorCommandCancelled = TRUE;
  EndDialog(IDCANCEL);
}

// ---- dialog data, pixel data, anchoring -------------------------------------------------------

BEGIN_MESSAGE_MAP(CHyUiDialog, CHyUiBaseDialog)
  ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CHyUiDialog::OnInitDialog() {
  BOOL r = CHyUiBaseDialog::OnInitDialog();
  CRect rc;
  if (!m_dialogName.IsEmpty() && GetPixelData(rc) && rc.Width() > 0 && rc.Height() > 0)
    SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  return r;
}

BOOL CHyUiDialog::GetDialogData(LPCWSTR key, DWORD& value) const {
  DialogKey k(m_dialogName, false);
  if (!k.get() || !key) return FALSE;
  DWORD type = 0, data = 0, size = sizeof data;
  if (RegQueryValueExW(k.get(), key, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS || type != REG_DWORD)
    return FALSE;
  value = data;
  return TRUE;
}

BOOL CHyUiDialog::GetDialogData(LPCWSTR key, int& value) const {
  DWORD v = 0;
  if (!GetDialogData(key, v)) return FALSE;
  value = int(v);
  return TRUE;
}

BOOL CHyUiDialog::GetDialogData(LPCWSTR key, CString& value) const {
  DialogKey k(m_dialogName, false);
  if (!k.get() || !key) return FALSE;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(k.get(), key, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return FALSE;
  std::wstring buf(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(k.get(), key, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size) != ERROR_SUCCESS) return FALSE;
  value = buf.c_str();
  return TRUE;
}

BOOL CHyUiDialog::SetDialogData(LPCWSTR key, DWORD value) {
  DialogKey k(m_dialogName, true);
  if (!k.get() || !key) return FALSE;
  return RegSetValueExW(k.get(), key, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) == ERROR_SUCCESS;
}

BOOL CHyUiDialog::SetDialogData(LPCWSTR key, LPCWSTR value) {
  DialogKey k(m_dialogName, true);
  if (!k.get() || !key) return FALSE;
  std::wstring v = value ? value : L"";
  return RegSetValueExW(k.get(), key, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.c_str()),
                        DWORD((v.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

BOOL CHyUiDialog::StorePixelData() {
  if (!m_hWnd || m_dialogName.IsEmpty()) return FALSE;
  CRect rc;
  GetWindowRect(&rc);
  return SetDialogData(L"WindowLeft", DWORD(rc.left)) && SetDialogData(L"WindowTop", DWORD(rc.top)) &&
         SetDialogData(L"WindowWidth", DWORD(rc.Width())) && SetDialogData(L"WindowHeight", DWORD(rc.Height()));
}

BOOL CHyUiDialog::GetPixelData(CRect& rect) const {
  int l, t, w, h;
  if (!GetDialogData(L"WindowLeft", l) || !GetDialogData(L"WindowTop", t) || !GetDialogData(L"WindowWidth", w) ||
      !GetDialogData(L"WindowHeight", h))
    return FALSE;
  rect.SetRect(l, t, l + w, t + h);
  return TRUE;
}

BOOL CHyUiDialog::SaveColumnSizes(CListCtrl* list, LPCWSTR key) {
  if (!list || !list->m_hWnd) return FALSE;
  CHeaderCtrl* header = list->GetHeaderCtrl();
  int n = header ? header->GetItemCount() : 0;
  CString text;
  for (int i = 0; i < n; ++i) text.AppendFormat(i ? L",%d" : L"%d", list->GetColumnWidth(i));
  return SetDialogData(key, text);
}

BOOL CHyUiDialog::GetColumnSizes(CListCtrl* list, LPCWSTR key) {
  CString text;
  if (!list || !list->m_hWnd || !GetDialogData(key, text)) return FALSE;
  int pos = 0, col = 0;
  for (CString t = text.Tokenize(L",", pos); pos != -1; t = text.Tokenize(L",", pos), ++col) {
    int w = int(std::wcstol(t, nullptr, 10));
    if (w > 0) list->SetColumnWidth(col, w);
  }
  return TRUE;
}

BOOL CHyUiDialog::anchor(int id, int actions, long px, long py) {
  CWnd* ctl = GetDlgItem(id);
  if (!ctl) return FALSE;
  if (m_anchorReference.cx < 0) {
    CRect rc;
    GetClientRect(&rc);
    m_anchorReference = rc.Size();
  }
  auto it = m_anchors.find(id);
  if (it == m_anchors.end()) {
    Anchor a;
    ctl->GetWindowRect(&a.rect);
    ScreenToClient(&a.rect);
    it = m_anchors.emplace(id, a).first;
  }
  Anchor& a = it->second;
  a.actions |= actions;
  if (actions & 1) a.moveX = px;
  if (actions & 2) a.moveY = py;
  if (actions & 8) a.stretchX = px;
  if (actions & 4) a.stretchY = py;
  return TRUE;
}

void CHyUiDialog::OnSize(UINT type, int cx, int cy) {
  CHyUiBaseDialog::OnSize(type, cx, cy);
  if (m_anchors.empty() || m_anchorReference.cx < 0 || type == SIZE_MINIMIZED) return;
  int dx = cx - m_anchorReference.cx, dy = cy - m_anchorReference.cy;
  auto part = [](int d, long p) { return int(std::trunc(double(d) * double(p) / 100.0)); };
  HDWP dwp = ::BeginDeferWindowPos(int(m_anchors.size()));
  for (auto& [id, a] : m_anchors) {
    HWND h = ::GetDlgItem(m_hWnd, id);
    if (!h) continue;
    CRect r = a.rect;
    if (a.actions & 1) r.OffsetRect(part(dx, a.moveX), 0);
    if (a.actions & 2) r.OffsetRect(0, part(dy, a.moveY));
    if (a.actions & 8) r.right += part(dx, a.stretchX);
    if (a.actions & 4) r.bottom += part(dy, a.stretchY);
    dwp = ::DeferWindowPos(dwp, h, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ::EndDeferWindowPos(dwp);
}

// ---- tabs ------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHyUiTab, CTabCtrl)
IMPLEMENT_DYNAMIC(CHxUiTab, CHyUiTab)
IMPLEMENT_DYNAMIC(CHyUiTabMainDialog, CHyUiDialog)
IMPLEMENT_DYNAMIC(CHxUiTabMainDialog, CHyUiTabMainDialog)
IMPLEMENT_DYNAMIC(CHyUiTabChildDialog, CHyUiDialog)
IMPLEMENT_DYNAMIC(CHxUiTabChildDialog, CHyUiTabChildDialog)

BEGIN_MESSAGE_MAP(CHyUiTab, CTabCtrl)
  ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
  ON_NOTIFY_REFLECT(TCN_SELCHANGING, OnSelChanging)
END_MESSAGE_MAP()

CHyUiTabChildDialog* CHyUiTab::GetDialogPointer(int index) const {
  return (index >= 0 && index < int(m_pages.size())) ? m_pages[size_t(index)] : nullptr;
}

void CHyUiTab::FitPages() {
  CWnd* owner = GetParent();
  if (!owner) return;
  CRect area;
  GetWindowRect(&area);
  owner->ScreenToClient(&area);
  AdjustRect(FALSE, &area);
  for (CHyUiTabChildDialog* p : m_pages)
    if (p && p->m_hWnd) p->SetWindowPos(&CWnd::wndTop, area.left, area.top, area.Width(), area.Height(), SWP_NOACTIVATE);
}

BOOL CHyUiTab::AddTab(int index, LPCWSTR title, UINT templateId, CHyUiTabChildDialog* page) {
  CWnd* owner = GetParent();
  if (!m_hWnd || !owner || !page) return FALSE;
  index = std::clamp(index, 0, int(m_pages.size()));
  InsertItem(index, title);
  m_pages.insert(m_pages.begin() + index, page);
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i]) m_pages[i]->m_nTabIndex = int(i);
  page->m_pMainDialog = DYNAMIC_DOWNCAST(CHyUiTabMainDialog, owner);
  if (!page->m_hWnd) {
    HINSTANCE inst = page->m_hResourceInstance ? page->m_hResourceInstance : AfxGetResourceHandle();
    const HxDlgTemplate* found = hxFindDialogTemplate(inst, templateId);
    HxDlgTemplate tmpl = found ? *found : HxDlgTemplate{templateId, L"", 0, 200, 150, nullptr, 0};
    tmpl.style = WS_CHILD | DS_CONTROL;
    page->m_lpszTemplateName = MAKEINTRESOURCEW(templateId);
    if (!page->CreateIndirect(&tmpl, owner)) return FALSE;
  }
  FitPages();
  int active = GetCurSel();
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i] && m_pages[i]->m_hWnd) m_pages[i]->ShowWindow(int(i) == active ? SW_SHOW : SW_HIDE);
  return TRUE;
}

BOOL CHyUiTab::SetActiveTab(int index) {
  if (index < 0 || index >= int(m_pages.size())) return FALSE;
  SetCurSel(index);
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i] && m_pages[i]->m_hWnd) m_pages[i]->ShowWindow(int(i) == index ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CHyUiTab::OnSelChanging(NMHDR*, LRESULT* result) { *result = 0; }

void CHyUiTab::OnSelChange(NMHDR*, LRESULT* result) {
  SetActiveTab(GetCurSel());
  *result = 0;
}

BOOL CHyUiTabMainDialog::AddTab(int index, LPCWSTR title, UINT templateId, CHyUiTabChildDialog* page) {
  return m_pTab ? m_pTab->AddTab(index, title, templateId, page) : FALSE;
}

BOOL CHyUiTabMainDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && ::GetKeyState(VK_CONTROL) < 0 && m_pTab && m_pTab->m_hWnd) {
    int n = m_pTab->GetItemCount();
    if (n > 0) {
      int step = ::GetKeyState(VK_SHIFT) < 0 ? n - 1 : 1;
      m_pTab->SetActiveTab((m_pTab->GetActiveTab() + step) % n);
      return TRUE;
    }
  }
  return CHyUiDialog::PreTranslateMessage(msg);
}

CHyUiTabChildDialog::CHyUiTabChildDialog(CWnd* parent, HINSTANCE resourceInstance) : CHyUiDialog(0u, parent, resourceInstance) {}

void CHyUiTabChildDialog::OnOK() {
  if (m_pMainDialog && m_pMainDialog->m_hWnd) m_pMainDialog->SendMessage(WM_COMMAND, IDOK);
}

void CHyUiTabChildDialog::OnCancel() {
  if (m_pMainDialog && m_pMainDialog->m_hWnd) m_pMainDialog->SendMessage(WM_COMMAND, IDCANCEL);
}
