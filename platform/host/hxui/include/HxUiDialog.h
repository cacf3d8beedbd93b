// The host's dialog bases: CHyUiBaseDialog (the editor-command bracket that
// hides a dialog while the user works in the drawing), CHyUiDialog (a
// per-user store of named dialog data, the dialog's remembered position and
// size and list column widths, and anchoring of controls to the dialog's
// size), CHxUiDialog, and the tabbed dialog bases with their tab control.
#pragma once

#include <map>
#include <vector>

#include "AfxCtrls.h"
#include "AfxDialog.h"
#include "hxui.h"

class CHyUiBaseDialog : public CDialog {
  DECLARE_DYNAMIC(CHyUiBaseDialog)
  DECLARE_MESSAGE_MAP()
 public:
  CHyUiBaseDialog() = default;
  // The template of that id comes from the resource instance given (null:
  // the current resource module).
  CHyUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr);
  INT_PTR DoModal() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The editor-command bracket: Begin hides the dialog and hands the input
  // to the drawing (the owner window works again); Complete shows the
  // dialog again (or, with restore 0, keeps it hidden); Cancel ends the
  // dialog as cancelled, after which EditorCommandCancelled answers TRUE.
  void BeginEditorCommand();
  void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
  void CancelEditorCommand();
  BOOL EditorCommandCancelled() const { return m_bEditorCommandCancelled; }
  BOOL IsEditorCommandActive() const { return m_bEditorCommandActive; }

 protected:
  afx_msg BOOL OnHelpInfo(void*) { return TRUE; }
  virtual void OnHelp() {}
  BOOL m_bEditorCommandActive = FALSE;
  BOOL m_bEditorCommandCancelled = FALSE;
  BOOL m_bOwnerWasDisabled = FALSE;
};

class CHyUiDialog : public CHyUiBaseDialog {
  DECLARE_DYNAMIC(CHyUiDialog)
  DECLARE_MESSAGE_MAP()
 public:
  CHyUiDialog() = default;
  CHyUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr)
      : CHyUiBaseDialog(templateId, parent, resourceInstance) {}
  BOOL OnInitDialog() override;

  // Dialog data: values kept per user under the dialog's name (in the
  // profile's Dialogs key). Get answers FALSE, leaving the value, when the
  // dialog has no name or the value is absent or of another kind.
  void SetDialogName(LPCWSTR name) { m_dialogName = name ? name : L""; }
  const CString& GetDialogName() const { return m_dialogName; }
  BOOL GetDialogData(LPCWSTR key, DWORD& value) const;
  BOOL GetDialogData(LPCWSTR key, int& value) const;
  BOOL GetDialogData(LPCWSTR key, CString& value) const;
  BOOL SetDialogData(LPCWSTR key, DWORD value);
  BOOL SetDialogData(LPCWSTR key, int value) { return SetDialogData(key, DWORD(value)); }
  BOOL SetDialogData(LPCWSTR key, LPCWSTR value);
  // The dialog's position and size, kept with its data; a named dialog
  // takes them back when it opens.
  BOOL StorePixelData();
  BOOL GetPixelData(CRect& rect) const;
  // Column widths of a list control, kept with the dialog's data.
  BOOL SaveColumnSizes(CListCtrl* list, LPCWSTR key = L"ColumnSizes");
  BOOL GetColumnSizes(CListCtrl* list, LPCWSTR key = L"ColumnSizes");

  // Anchoring: a control moves or stretches by a percentage of the change
  // of the dialog's client size since the control was registered.
  BOOL MoveControlX(int id, long percentX) { return anchor(id, 1, percentX, 0); }
  BOOL MoveControlY(int id, long percentY) { return anchor(id, 2, 0, percentY); }
  BOOL MoveControlXY(int id, long percentX, long percentY) { return anchor(id, 3, percentX, percentY); }
  BOOL StretchControlX(int id, long percentX) { return anchor(id, 8, percentX, 0); }
  BOOL StretchControlY(int id, long percentY) { return anchor(id, 4, 0, percentY); }
  BOOL StretchControlXY(int id, long percentX, long percentY) { return anchor(id, 12, percentX, percentY); }
  // Anchoring by property bits: 1 moves the control horizontally, 2
  // vertically, 16 stretches its width, 32 its height, each by percent of
  // the dialog's growth; rules given one by one add up.
  BOOL SetControlProperty(int id, int property, long percent) {
    int actions = ((property & 1) ? 1 : 0) | ((property & 2) ? 2 : 0) | ((property & 16) ? 8 : 0) |
                  ((property & 32) ? 4 : 0);
    return actions ? anchor(id, actions, percent, percent) : FALSE;
  }
  afx_msg void OnSize(UINT type, int cx, int cy);

 protected:
  struct Anchor {
    CRect rect;
    int actions = 0;
    long moveX = 0, moveY = 0, stretchX = 0, stretchY = 0;
  };
  BOOL anchor(int id, int actions, long px, long py);
  CString m_dialogName;
  std::map<int, Anchor> m_anchors;
  CSize m_anchorReference{-1, -1};
};

class CHxUiDialog : public CHyUiDialog {
  DECLARE_DYNAMIC(CHxUiDialog)
 public:
  CHxUiDialog() = default;
  CHxUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr)
      : CHyUiDialog(templateId, parent, resourceInstance) {}
  BOOL OnInitDialog() override { return CHyUiDialog::OnInitDialog(); }

 protected:
  void OnOK() override { CHyUiDialog::OnOK(); }
  void OnCancel() override { CHyUiDialog::OnCancel(); }
};

// ---- tabbed dialogs -------------------------------------------------------------------------

class CHyUiTabChildDialog;
class CHyUiTabMainDialog;

// The tab control of a tabbed dialog: one page per tab; selecting a tab
// shows its page and hides the others.
class CHyUiTab : public CTabCtrl {
  DECLARE_DYNAMIC(CHyUiTab)
  DECLARE_MESSAGE_MAP()
 public:
  int GetActiveTab() const { return GetCurSel(); }
  BOOL SetActiveTab(int index);
  CHyUiTabChildDialog* GetDialogPointer(int index) const;
  int GetTabCount() const { return GetItemCount(); }
  // Adds a page at an index: its window is made from the template now, as
  // a child of the tab's dialog, and fitted into the tab's display area.
  BOOL AddTab(int index, LPCWSTR title, UINT templateId, CHyUiTabChildDialog* page);
  void FitPages();

 protected:
  afx_msg void OnSelChange(NMHDR* nm, LRESULT* result);
  afx_msg void OnSelChanging(NMHDR* nm, LRESULT* result);
  std::vector<CHyUiTabChildDialog*> m_pages;
};

class CHxUiTab : public CHyUiTab {
  DECLARE_DYNAMIC(CHxUiTab)
};

class CHyUiTabMainDialog : public CHyUiDialog {
  DECLARE_DYNAMIC(CHyUiTabMainDialog)
 public:
  CHyUiTabMainDialog() = default;
  CHyUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr)
      : CHyUiDialog(templateId, parent, resourceInstance) {}
  void SetHxadTabPointer(CHyUiTab* tab) { m_pTab = tab; }
  CHyUiTab* GetTabControl() const { return m_pTab; }
  BOOL AddTab(int index, LPCWSTR title, UINT templateId, CHyUiTabChildDialog* page);
  // Ctrl+Tab and Ctrl+Shift+Tab move between the tabs.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  CHyUiTab* m_pTab = nullptr;
};

class CHxUiTabMainDialog : public CHyUiTabMainDialog {
  DECLARE_DYNAMIC(CHxUiTabMainDialog)
 public:
  CHxUiTabMainDialog() = default;
  CHxUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resourceInstance = nullptr)
      : CHyUiTabMainDialog(templateId, parent, resourceInstance) {}
};

class CHyUiTabChildDialog : public CHyUiDialog {
  DECLARE_DYNAMIC(CHyUiTabChildDialog)
 public:
  CHyUiTabChildDialog() = default;
  explicit CHyUiTabChildDialog(CWnd* parent, HINSTANCE resourceInstance = nullptr);
  CHyUiTabMainDialog* GetMainDialog() const { return m_pMainDialog; }
  int GetTabIndex() const { return m_nTabIndex; }
  // Pages pass OK and Cancel to their dialog.
  void OnOK() override;
  void OnCancel() override;

 protected:
  CHyUiTabMainDialog* m_pMainDialog = nullptr;
  int m_nTabIndex = -1;
  friend class CHyUiTab;
};

class CHxUiTabChildDialog : public CHyUiTabChildDialog {
  DECLARE_DYNAMIC(CHxUiTabChildDialog)
 public:
  CHxUiTabChildDialog() = default;
  explicit CHxUiTabChildDialog(CWnd* parent, HINSTANCE resourceInstance = nullptr)
      : CHyUiTabChildDialog(parent, resourceInstance) {}
};

// The registry path of the current profile's key below HKEY_CURRENT_USER
// ("Software\Hxad\R21.0\Profiles\<profile>"), and of its dialog settings.
CString hxuiProfileKeyPath();
CString hxuiDialogsKeyPath();
