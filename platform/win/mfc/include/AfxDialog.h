// Dialogs of the framework: CDialog (modal through the headless modal
// handlers of AfxWin.h, and modeless), dialog data exchange and
// validation, and property sheets with their pages.
#pragma once

#include "AfxWin.h"
#include "CommCtrl.h"

class CTabCtrl;

class CDataExchange {
 public:
  CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlg) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_idLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;
  // The control of an id (a missing control is a programming error; the
  // exchange then fails).
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Gives the focus back to the last control and ends the exchange
  // (throws CUserException, which UpdateData catches).
  [[noreturn]] void Fail();
};

// Data exchange between dialog members and controls.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_Slider(CDataExchange* dx, int id, int& value);
void DDX_Scroll(CDataExchange* dx, int id, int& value);
// Subclasses the control of an id by a member control object.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minVal, long maxVal);
void DDV_MinMaxShort(CDataExchange* dx, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* dx, const float& value, float minVal, float maxVal);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
  DECLARE_MESSAGE_MAP()
 public:
  CDialog();
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(LPCWSTR templateName, CWnd* parent = nullptr);
  ~CDialog() override;

  // A dialog's template comes from the resource instance given (or the
  // current resource module); a template no module registers gives an empty
  // dialog, which the code fills with its own controls.
  virtual INT_PTR DoModal();
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  virtual BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr);
  BOOL CreateIndirect(const HxDlgTemplate* tmpl, CWnd* parent = nullptr);
  BOOL InitModalIndirect(const HxDlgTemplate* tmpl, CWnd* parent = nullptr);
  void EndDialog(int result);
  void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* ctl) { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ctl ? ctl->m_hWnd : nullptr), 1); }
  void SetDefID(UINT id) { ::SendMessageW(m_hWnd, DM_SETDEFID, id, 0); }
  DWORD GetDefID() const { return DWORD(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)); }
  void MapDialogRect(LPRECT rc) const { ::MapDialogRect(m_hWnd, rc); }
  void SetHelpID(UINT id) { m_nIDHelp = id; }

  virtual BOOL OnInitDialog();
  virtual void OnSetFont(CFont*) {}
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  UINT m_nIDHelp = 0;
  LPCWSTR m_lpszTemplateName = nullptr;
  const HxDlgTemplate* m_lpDialogTemplate = nullptr;
  CWnd* m_pParentWnd = nullptr;
  HINSTANCE m_hResourceInstance = nullptr;

 protected:
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateInput(MSG* msg);
  afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
  afx_msg void OnClose();
  BOOL CreateDlgIndirect(const HxDlgTemplate* tmpl, CWnd* parent, HINSTANCE instance);
  const HxDlgTemplate* FindTemplate() const;
  HWND PreModal();
  void PostModal() {}
  friend INT_PTR AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

INT_PTR AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)
 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void SetBackgroundColor(COLORREF color, BOOL = TRUE) { m_backgroundColor = color; }
  COLORREF m_backgroundColor = CLR_NONE;
};

// ---- property sheets -------------------------------------------------------------------
#define PSP_DEFAULT 0x0000
#define PSP_USETITLE 0x0008
#define PSP_HASHELP 0x0020
#define PSH_DEFAULT 0x0000
#define PSH_PROPSHEETPAGE 0x0008
#define PSH_WIZARD 0x0020
#define PSH_NOAPPLYNOW 0x0080
#define PSH_HASHELP 0x0200
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6
#define PSWIZB_BACK 0x0001
#define PSWIZB_NEXT 0x0002
#define PSWIZB_FINISH 0x0004
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025
#define AFX_IDC_TAB_CONTROL 0x3020
#define PSM_CHANGED (WM_USER + 104)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_QUERYSIBLINGS (WM_USER + 108)

struct PROPSHEETPAGEW {
  DWORD dwSize;
  DWORD dwFlags;
  HINSTANCE hInstance;
  LPCWSTR pszTemplate;
  LPCWSTR pszTitle;
  LPARAM lParam;
};
typedef PROPSHEETPAGEW PROPSHEETPAGE;
struct PROPSHEETHEADERW {
  DWORD dwSize;
  DWORD dwFlags;
  HWND hwndParent;
  HINSTANCE hInstance;
  LPCWSTR pszCaption;
  UINT nPages;
  UINT nStartPage;
};
typedef PROPSHEETHEADERW PROPSHEETHEADER;

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
  DECLARE_MESSAGE_MAP()
 public:
  CPropertyPage();
  explicit CPropertyPage(UINT templateId, UINT captionId = 0, DWORD size = sizeof(PROPSHEETPAGE));
  explicit CPropertyPage(LPCWSTR templateName, UINT captionId = 0, DWORD size = sizeof(PROPSHEETPAGE));
  PROPSHEETPAGE m_psp{};
  CString m_strCaption;
  BOOL m_bModified = FALSE;

  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();
  virtual void OnReset();
  virtual BOOL OnQueryCancel();
  virtual LRESULT OnWizardBack() { return 0; }
  virtual LRESULT OnWizardNext() { return 0; }
  virtual BOOL OnWizardFinish() { return TRUE; }
  void OnOK() override;
  void OnCancel() override;
  void SetModified(BOOL changed = TRUE);
  void CancelToClose() {}
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
  // The sheet the page is in (null before it was added).
  CPropertySheet* GetSheet() const { return m_pSheet; }
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  CPropertySheet* m_pSheet = nullptr;
  friend class CPropertySheet;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
  DECLARE_MESSAGE_MAP()
 public:
  CPropertySheet();
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(LPCWSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;
  PROPSHEETHEADER m_psh{};

  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return int(m_pages.GetSize()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nCurPage; }
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  CTabCtrl* GetTabControl() const;
  void SetTitle(LPCWSTR title, UINT style = 0);
  BOOL PressButton(int button);
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  void SetWizardButtons(DWORD flags) { m_wizButtons = flags; }
  void EndDialog(int result);

  virtual INT_PTR DoModal();
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = DWORD(-1), DWORD exStyle = 0);
  virtual BOOL OnInitDialog();
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL ContinueModal() override;

 protected:
  CPtrArray m_pages;
  CString m_strCaption;
  CWnd* m_pParentWnd = nullptr;
  int m_nCurPage = 0;
  DWORD m_wizButtons = 0;
  bool m_modal = false;
  CTabCtrl* m_tab = nullptr;
  BOOL buildWindow(CWnd* parent, DWORD style, bool modal);
  BOOL activate(int index);
  BOOL applyAll();
  afx_msg void OnOkButton();
  afx_msg void OnCancelButton();
  afx_msg void OnApplyButton();
  afx_msg void OnTabSelChange(NMHDR* nm, LRESULT* result);
  afx_msg void OnTabSelChanging(NMHDR* nm, LRESULT* result);
  afx_msg LRESULT OnPageChanged(WPARAM, LPARAM);
  afx_msg LRESULT OnQuerySiblings(WPARAM, LPARAM);
  afx_msg void OnClose();
  friend class CPropertyPage;
};
