#include "AfxDialog.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "AfxCtrls.h"

// ---- data exchange -----------------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int id) {
  HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!h) Fail();
  m_idLastControl = h;
  m_bEditLastControl = FALSE;
  return h;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND h = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl && ::IsWindow(m_idLastControl)) {
    ::SetFocus(m_idLastControl);
    if (m_bEditLastControl) ::SendMessageW(m_idLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

namespace {

CString windowText(HWND h) {
  int n = ::GetWindowTextLengthW(h);
  CString s;
  ::GetWindowTextW(h, s.GetBufferSetLength(n), n + 1);
  s.ReleaseBuffer();
  return s;
}

bool parseLong(const CString& text, long long& out, bool isSigned) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  if (!isSigned && *p == L'-') return false;
  wchar_t* end = nullptr;
  errno = 0;
  long long v = std::wcstoll(p, &end, 10);
  if (end == p || errno) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end) return false;
  out = v;
  return true;
}

bool parseDouble(const CString& text, double& out) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  wchar_t* end = nullptr;
  double v = std::wcstod(p, &end);
  if (end == p) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

template <class T>
void ddxInteger(CDataExchange* dx, int id, T& value, bool isSigned, long long lo, long long hi) {
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    if (!parseLong(windowText(h), v, isSigned) || v < lo || v > hi) {
      AfxMessageBox(L"Please enter an integer.", MB_ICONEXCLAMATION);
      dx->Fail();
    }
    value = T(v);
  } else {
    CString s;
    if (isSigned) s.Format(L"%lld", (long long)value);
    else s.Format(L"%llu", (unsigned long long)value);
    ::SetWindowTextW(h, s);
  }
}

template <class T>
void ddxFloat(CDataExchange* dx, int id, T& value, int digits) {
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    double v = 0;
    if (!parseDouble(windowText(h), v)) {
      AfxMessageBox(L"Please enter a number.", MB_ICONEXCLAMATION);
      dx->Fail();
    }
    value = T(v);
  } else {
    CString s;
    s.Format(L"%.*g", digits, double(value));
    ::SetWindowTextW(h, s);
  }
}

void failRange(CDataExchange* dx, const CString& text) {
  if (!dx->m_bSaveAndValidate) return;
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  dx->Fail();
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) value = windowText(h);
  else ::SetWindowTextW(h, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) { ddxInteger(dx, id, value, true, INT32_MIN, INT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ddxInteger(dx, id, value, false, 0, UINT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ddxInteger(dx, id, value, true, INT32_MIN, INT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, short& value) { ddxInteger(dx, id, value, true, INT16_MIN, INT16_MAX); }
void DDX_Text(CDataExchange* dx, int id, BYTE& value) { ddxInteger(dx, id, value, false, 0, 255); }
void DDX_Text(CDataExchange* dx, int id, double& value) { ddxFloat(dx, id, value, 15); }
void DDX_Text(CDataExchange* dx, int id, float& value) { ddxFloat(dx, id, value, 6); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(::SendMessageW(h, BM_GETCHECK, 0, 0));
  else ::SendMessageW(h, BM_SETCHECK, WPARAM(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND h = dx->PrepareCtrl(id);
  // The group runs from the first radio button to the next control that
  // starts a group.
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  do {
    if (::SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
      if (dx->m_bSaveAndValidate) {
        if (::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
      } else {
        ::SendMessageW(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      ++index;
    }
    h = ::GetWindow(h, GW_HWNDNEXT);
  } while (h && !(::GetWindowLongW(h, GWL_STYLE) & WS_GROUP));
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = int(::SendMessageW(h, CB_GETCURSEL, 0, 0));
  else ::SendMessageW(h, CB_SETCURSEL, WPARAM(index), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = windowText(h);
    return;
  }
  if (::SendMessageW(h, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR)
    ::SetWindowTextW(h, value);
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = windowText(h);
    return;
  }
  LRESULT i = ::SendMessageW(h, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (i == CB_ERR) ::SetWindowTextW(h, value);
  else ::SendMessageW(h, CB_SETCURSEL, WPARAM(i), 0);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = int(::SendMessageW(h, LB_GETCURSEL, 0, 0));
  else ::SendMessageW(h, LB_SETCURSEL, WPARAM(index), 0);
}

static void lbString(CDataExchange* dx, int id, CString& value, bool exact) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    LRESULT i = ::SendMessageW(h, LB_GETCURSEL, 0, 0);
    value.Empty();
    if (i != LB_ERR) {
      LRESULT n = ::SendMessageW(h, LB_GETTEXTLEN, WPARAM(i), 0);
      ::SendMessageW(h, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(value.GetBufferSetLength(int(n) + 1)));
      value.ReleaseBuffer();
    }
    return;
  }
  LRESULT i = ::SendMessageW(h, exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  ::SendMessageW(h, LB_SETCURSEL, WPARAM(i), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) { lbString(dx, id, value, false); }
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value) { lbString(dx, id, value, true); }

void DDX_Slider(CDataExchange* dx, int id, int& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = int(::SendMessageW(h, TBM_GETPOS, 0, 0));
  else ::SendMessageW(h, TBM_SETPOS, TRUE, value);
}

void DDX_Scroll(CDataExchange* dx, int id, int& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = ::GetScrollPos(h, SB_CTL);
  else ::SetScrollPos(h, SB_CTL, value, TRUE);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND h = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(h)) AfxThrowNotSupportedException();
}

#define HX_DDV_RANGE(name, type, fmt)                                                  \
  void name(CDataExchange* dx, type value, type minVal, type maxVal) {                  \
    if (value < minVal || value > maxVal) {                                             \
      CString text;                                                                     \
      text.Format(L"Please enter a value between " fmt L" and " fmt L".", minVal, maxVal); \
      failRange(dx, text);                                                              \
    }                                                                                   \
  }
HX_DDV_RANGE(DDV_MinMaxInt, int, L"%d")
HX_DDV_RANGE(DDV_MinMaxUInt, UINT, L"%u")
HX_DDV_RANGE(DDV_MinMaxLong, long, L"%ld")
#undef HX_DDV_RANGE

void DDV_MinMaxShort(CDataExchange* dx, short value, short minVal, short maxVal) { DDV_MinMaxInt(dx, value, minVal, maxVal); }
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minVal, BYTE maxVal) { DDV_MinMaxInt(dx, value, minVal, maxVal); }

void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal) {
  if (value < minVal || value > maxVal) {
    CString text;
    text.Format(L"Please enter a number between %g and %g.", minVal, maxVal);
    failRange(dx, text);
  }
}

void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minVal, float maxVal) {
  DDV_MinMaxDouble(dx, value, minVal, maxVal);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate) {
    if (value.GetLength() > maxChars) {
      CString text;
      text.Format(L"Enter no more than %d characters.", maxChars);
      failRange(dx, text);
    }
  } else if (dx->m_idLastControl && dx->m_bEditLastControl) {
    ::SendMessageW(dx->m_idLastControl, EM_LIMITTEXT, WPARAM(maxChars), 0);
  }
}

// ---- dialogs -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

INT_PTR AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    CDialog* dlg = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hwnd));
    return dlg ? dlg->OnInitDialog() : TRUE;
  }
  return FALSE;
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_pParentWnd(parent) {}

CDialog::CDialog(LPCWSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

const HxDlgTemplate* CDialog::FindTemplate() const {
  if (m_lpDialogTemplate) return m_lpDialogTemplate;
  if (!m_lpszTemplateName || !IS_INTRESOURCE(m_lpszTemplateName)) return nullptr;
  UINT id = UINT(reinterpret_cast<uintptr_t>(m_lpszTemplateName));
  HINSTANCE inst = m_hResourceInstance ? m_hResourceInstance : AfxGetResourceHandle();
  return hxFindDialogTemplate(inst, id);
}

BOOL CDialog::CreateDlgIndirect(const HxDlgTemplate* tmpl, CWnd* parent, HINSTANCE instance) {
  AfxHookWindowCreate(this);
  HWND h = ::CreateDialogIndirectParamW(instance, tmpl, parent ? parent->m_hWnd : nullptr, &AfxDlgProc, 0);
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  if (!h && m_hWnd) {
    DestroyWindow();
    return FALSE;
  }
  return h != nullptr;
}

HWND CDialog::PreModal() {
  HWND parent = nullptr;
  CWnd* owner = GetSafeOwner(m_pParentWnd, &parent);
  (void)owner;
  return parent;
}

INT_PTR CDialog::DoModal() {
  const HxDlgTemplate* tmpl = FindTemplate();
  HWND parent = PreModal();
  bool enableParent = false;
  if (parent && ::IsWindowEnabled(parent)) {
    ::EnableWindow(parent, FALSE);
    enableParent = true;
  }
  m_nModalResult = -1;
  m_nFlags |= WF_CONTINUEMODAL;
  HINSTANCE inst = m_hResourceInstance ? m_hResourceInstance : AfxGetResourceHandle();
  if (CreateDlgIndirect(tmpl, CWnd::FromHandle(parent), inst)) {
    if (m_nFlags & WF_CONTINUEMODAL) RunModalLoop(0);
    if (m_hWnd) SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  }
  if (enableParent) ::EnableWindow(parent, TRUE);
  if (parent && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(parent);
  if (m_hWnd) DestroyWindow();
  PostModal();
  return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCEW(templateId), parent); }

BOOL CDialog::Create(LPCWSTR templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  if (IS_INTRESOURCE(templateName) && !m_nIDHelp) m_nIDHelp = UINT(reinterpret_cast<uintptr_t>(templateName));
  if (!parent) parent = AfxGetMainWnd();
  m_pParentWnd = parent;
  return CreateDlgIndirect(FindTemplate(), parent, m_hResourceInstance ? m_hResourceInstance : AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(const HxDlgTemplate* tmpl, CWnd* parent) {
  m_lpDialogTemplate = tmpl;
  m_pParentWnd = parent;
  return CreateDlgIndirect(tmpl, parent, AfxGetResourceHandle());
}

BOOL CDialog::InitModalIndirect(const HxDlgTemplate* tmpl, CWnd* parent) {
  m_lpDialogTemplate = tmpl;
  m_pParentWnd = parent;
  return TRUE;
}

void CDialog::EndDialog(int result) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(result);
  ::EndDialog(m_hWnd, result);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  // The dialog procedure calls OnInitDialog; its answer decides the focus.
  return Default();
}

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { Default(); }

BOOL CDialog::PreTranslateInput(MSG* msg) {
  bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
               (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  if (!input) return FALSE;
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  return ::IsDialogMessageW(m_hWnd, msg);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  // Escape in a multi-line edit of a dialog cancels the dialog.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && (::GetWindowLongW(msg->hwnd, GWL_STYLE) & ES_MULTILINE)) {
    wchar_t cls[16] = {};
    ::GetClassNameW(msg->hwnd, cls, 16);
    if (std::wcscmp(cls, L"Edit") == 0) {
      HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
      if (!cancel || ::IsWindowEnabled(cancel)) {
        SendMessage(WM_COMMAND, IDCANCEL, 0);
        return TRUE;
      }
    }
  }
  return PreTranslateInput(msg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Commands a dialog does not handle go to its owner, as the framework's
  // command routing of dialogs does for menu commands.
  return FALSE;
}

// ---- property pages --------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage() { m_psp.dwSize = sizeof(PROPSHEETPAGE); }

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId, DWORD size) : CDialog(templateId) {
  m_psp.dwSize = size;
  m_psp.pszTemplate = MAKEINTRESOURCEW(templateId);
  if (captionId) {
    m_strCaption.LoadString(captionId);
    m_psp.dwFlags |= PSP_USETITLE;
  }
}

CPropertyPage::CPropertyPage(LPCWSTR templateName, UINT captionId, DWORD size) : CDialog(templateName) {
  m_psp.dwSize = size;
  m_psp.pszTemplate = templateName;
  if (captionId) m_strCaption.LoadString(captionId);
}

BOOL CPropertyPage::OnSetActive() {
  if (m_bModified) {}
  return UpdateData(FALSE) || TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
void CPropertyPage::OnOK() { m_bModified = FALSE; }
void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL changed) {
  m_bModified = changed;
  if (m_pSheet && m_pSheet->m_hWnd) m_pSheet->SendMessage(changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd));
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam) {
  return m_pSheet && m_pSheet->m_hWnd ? m_pSheet->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam) : 0;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* msg) {
  // Keyboard navigation belongs to the sheet; the page only offers the
  // message to its own controls' handlers.
  return CWnd::PreTranslateMessage(msg);
}

// ---- property sheets -----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_COMMAND(IDOK, OnOkButton)
  ON_COMMAND(IDCANCEL, OnCancelButton)
  ON_COMMAND(ID_APPLY_NOW, OnApplyButton)
  ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabSelChange)
  ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabSelChanging)
  ON_MESSAGE(PSM_CHANGED, OnPageChanged)
  ON_MESSAGE(PSM_UNCHANGED, OnPageChanged)
  ON_MESSAGE(PSM_QUERYSIBLINGS, OnQuerySiblings)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() { m_psh.dwSize = sizeof(PROPSHEETHEADER); }

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage) : m_pParentWnd(parent) {
  m_psh.dwSize = sizeof(PROPSHEETHEADER);
  m_strCaption.LoadString(captionId);
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(LPCWSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption ? caption : L""), m_pParentWnd(parent) {
  m_psh.dwSize = sizeof(PROPSHEETHEADER);
  m_psh.nStartPage = selectPage;
}

CPropertySheet::~CPropertySheet() {
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
  delete m_tab;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  page->m_pSheet = this;
  m_pages.Add(page);
  if (m_tab && m_tab->m_hWnd) m_tab->InsertItem(int(m_pages.GetSize()) - 1, page->m_strCaption);
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = GetPage(index);
  if (page->m_hWnd) page->DestroyWindow();
  page->m_pSheet = nullptr;
  m_pages.RemoveAt(index);
  if (m_tab && m_tab->m_hWnd) m_tab->DeleteItem(index);
  if (m_hWnd && GetPageCount()) {
    if (m_nCurPage >= GetPageCount()) m_nCurPage = GetPageCount() - 1;
    activate(m_nCurPage);
  }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return (index >= 0 && index < GetPageCount()) ? static_cast<CPropertyPage*>(m_pages[index]) : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  for (int i = 0; i < GetPageCount(); ++i)
    if (m_pages[i] == page) return i;
  return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nCurPage); }
CTabCtrl* CPropertySheet::GetTabControl() const { return m_tab; }

void CPropertySheet::SetTitle(LPCWSTR title, UINT) {
  m_strCaption = title ? title : L"";
  if (m_hWnd) SetWindowText(m_strCaption);
}

BOOL CPropertySheet::activate(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page || !m_hWnd) return FALSE;
  if (!page->m_hWnd) {
    // A page becomes a child dialog inside the sheet's display area.
    const HxDlgTemplate* found = page->FindTemplate();
    HxDlgTemplate tmpl = found ? *found : HxDlgTemplate{0, L"", 0, 300, 200, nullptr, 0};
    tmpl.style = WS_CHILD | DS_CONTROL;
    if (!page->CreateDlgIndirect(&tmpl, this, page->m_hResourceInstance ? page->m_hResourceInstance : AfxGetResourceHandle()))
      return FALSE;
  }
  CRect rc;
  m_tab->GetWindowRect(&rc);
  ScreenToClient(&rc);
  m_tab->AdjustRect(FALSE, &rc);
  page->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  for (int i = 0; i < GetPageCount(); ++i)
    if (i != index && GetPage(i)->m_hWnd) GetPage(i)->ShowWindow(SW_HIDE);
  m_nCurPage = index;
  m_tab->SetCurSel(index);
  if (!page->OnSetActive()) return FALSE;
  page->ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    m_psh.nStartPage = UINT(index);
    return TRUE;
  }
  CPropertyPage* cur = GetActivePage();
  if (cur && cur->m_hWnd && index != m_nCurPage && !cur->OnKillActive()) return FALSE;
  return activate(index);
}

BOOL CPropertySheet::buildWindow(CWnd* parent, DWORD style, bool modal) {
  m_modal = modal;
  const int width = 420, height = 360;
  DWORD frame = style == DWORD(-1) ? DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME) : style;
  HxDlgTemplate tmpl{0, m_strCaption, frame,
                     width, height, nullptr, 0};
  AfxHookWindowCreate(this);
  HWND h = ::CreateDialogIndirectParamW(AfxGetResourceHandle(), &tmpl, parent ? parent->m_hWnd : nullptr, &AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  if (!h) return FALSE;
  delete m_tab;
  m_tab = new CTabCtrl;
  m_tab->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(7, 7, width - 7, height - 40), this, AFX_IDC_TAB_CONTROL);
  CButton* ok = new CButton;
  CButton* cancel = new CButton;
  ok->Create(L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(width - 250, height - 32, width - 170, height - 8), this, IDOK);
  cancel->Create(L"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(width - 165, height - 32, width - 85, height - 8), this, IDCANCEL);
  // The buttons are plain controls; the sheet does not keep framework
  // objects for them.
  ok->Detach();
  cancel->Detach();
  delete ok;
  delete cancel;
  if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) {
    HWND apply = ::CreateWindowExW(0, L"Button", L"Apply", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED, width - 80,
                                   height - 32, 72, 24, m_hWnd, reinterpret_cast<HMENU>(uintptr_t(ID_APPLY_NOW)), nullptr, nullptr);
    (void)apply;
  }
  for (int i = 0; i < GetPageCount(); ++i) m_tab->InsertItem(i, GetPage(i)->m_strCaption);
  OnInitDialog();
  int start = int(m_psh.nStartPage) < GetPageCount() ? int(m_psh.nStartPage) : 0;
  if (GetPageCount()) activate(start);
  return TRUE;
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD) {
  if (!buildWindow(parent ? parent : AfxGetMainWnd(), style == DWORD(-1) ? (WS_POPUP | WS_CAPTION | WS_SYSMENU) : style, false))
    return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
  HWND parent = nullptr;
  GetSafeOwner(m_pParentWnd, &parent);
  bool enableParent = parent && ::IsWindowEnabled(parent);
  if (enableParent) ::EnableWindow(parent, FALSE);
  m_nModalResult = -1;
  if (buildWindow(CWnd::FromHandle(parent), DWORD(-1), true)) {
    m_nFlags |= WF_CONTINUEMODAL;
    RunModalLoop(0);
  }
  if (enableParent) ::EnableWindow(parent, TRUE);
  if (m_hWnd) DestroyWindow();
  return m_nModalResult;
}

BOOL CPropertySheet::ContinueModal() { return CWnd::ContinueModal(); }

void CPropertySheet::EndDialog(int result) {
  if (m_modal) EndModalLoop(result);
  else if (m_hWnd) DestroyWindow();
}

BOOL CPropertySheet::applyAll() {
  CPropertyPage* cur = GetActivePage();
  if (cur && cur->m_hWnd && !cur->OnKillActive()) return FALSE;
  for (int i = 0; i < GetPageCount(); ++i)
    if (GetPage(i)->m_hWnd && !GetPage(i)->OnApply()) return FALSE;
  return TRUE;
}

BOOL CPropertySheet::PressButton(int button) {
  switch (button) {
    case PSBTN_OK: OnOkButton(); return TRUE;
    case PSBTN_CANCEL: OnCancelButton(); return TRUE;
    case PSBTN_APPLYNOW: OnApplyButton(); return TRUE;
  }
  return FALSE;
}

void CPropertySheet::OnOkButton() {
  if (applyAll()) EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton() {
  CPropertyPage* cur = GetActivePage();
  if (cur && cur->m_hWnd && !cur->OnQueryCancel()) return;
  for (int i = 0; i < GetPageCount(); ++i)
    if (GetPage(i)->m_hWnd) GetPage(i)->OnReset();
  EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyButton() {
  if (applyAll()) ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), FALSE);
}

void CPropertySheet::OnClose() { OnCancelButton(); }

void CPropertySheet::OnTabSelChanging(NMHDR*, LRESULT* result) {
  CPropertyPage* cur = GetActivePage();
  *result = (cur && cur->m_hWnd && !cur->OnKillActive()) ? TRUE : FALSE;
}

void CPropertySheet::OnTabSelChange(NMHDR*, LRESULT* result) {
  activate(m_tab->GetCurSel());
  *result = 0;
}

LRESULT CPropertySheet::OnPageChanged(WPARAM, LPARAM) {
  bool any = false;
  for (int i = 0; i < GetPageCount(); ++i) any = any || GetPage(i)->m_bModified;
  ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), any ? TRUE : FALSE);
  return 0;
}

LRESULT CPropertySheet::OnQuerySiblings(WPARAM wParam, LPARAM lParam) {
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* p = GetPage(i);
    if (!p->m_hWnd) continue;
    if (LRESULT r = p->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam)) return r;
  }
  return 0;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
               (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  if (!input || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))) return FALSE;
  return ::IsDialogMessageW(m_hWnd, msg);
}
