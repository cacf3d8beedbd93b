// The host's file navigation dialog: choose a file to open or a name to
// create, from filters, with the host's settings kept per dialog name. The
// headless dialog has a file-name edit (HXUI_NAV_FILENAME) and a filter
// combo box (HXUI_NAV_FILTER); OK takes the names typed there.
#pragma once

#include "HxUiDialog.h"

#define HXUI_NAV_FILENAME 1152
#define HXUI_NAV_FILTER 1136
#define HXUI_NAV_READONLY 1040

class CNavData {
 public:
  CNavData() = default;
  explicit CNavData(LPCWSTR text) : m_text(text) {}
  const CString& GetText() const { return m_text; }
  void SetText(LPCWSTR text) { m_text = text; }

 private:
  CString m_text;
};

class CNavDataArray : public CArray<CNavData, const CNavData&> {};

class CNavFilter {
 public:
  CNavFilter() = default;
  CNavFilter(LPCWSTR description, LPCWSTR patterns);
  const CString& GetDescription() const { return m_description; }
  void SetDescription(LPCWSTR text) { m_description = text; }
  // Patterns such as "*.dwg"; Add also takes several separated by ";".
  void Add(LPCWSTR pattern);
  INT_PTR GetCount() const { return m_patterns.GetSize(); }
  const CString& GetAt(INT_PTR i) const { return m_patterns[i]; }
  bool Matches(const CString& fileName) const;

 private:
  CString m_description;
  CStringArray m_patterns;
};

class CNavFilterArray : public CArray<CNavFilter, const CNavFilter&> {
 public:
  INT_PTR AddFilter(LPCWSTR description, LPCWSTR patterns) { return Add(CNavFilter(description, patterns)); }
};

class CNavDialog : public CHyUiDialog {
  DECLARE_DYNAMIC(CNavDialog)
 public:
  CNavDialog(CNavDataArray& data, CNavFilterArray& filters, UINT templateId = 0, CWnd* parent = nullptr,
             HINSTANCE resourceInstance = nullptr);
  void SetDialogCaption(LPCWSTR caption) { m_caption = caption ? caption : L""; }
  void SetInitialFileName(LPCWSTR name) { m_initialName = name ? name : L""; }
  void SetDefaultInitialFolder(LPCWSTR folder) { m_initialFolder = folder ? folder : L""; }
  void SetForceInitialFolder(LPCWSTR folder) { m_initialFolder = folder ? folder : L""; }
  void SetFilterIndex(int index) { m_filterIndex = index; }
  void SetForceFilterIndex(int index) { m_filterIndex = index; }
  void SetCreatingFile(BOOL creating) { m_creating = creating; }
  BOOL GetCreatingFile() const { return m_creating; }
  void SetAcceptAnyFileExtension(BOOL any) { m_anyExtension = any; }
  void SetNoOtherExtensionsAllowed(BOOL none) { m_anyExtension = !none; }
  void SetNoURLsAllowed(BOOL) {}
  void SetConfirmReplace(BOOL confirm) { m_confirmReplace = confirm; }
  void SetReadOnlyHidden(BOOL hidden) { m_readOnlyHidden = hidden; }
  void SetReadOnlyAllowed(BOOL allowed) { m_readOnlyAllowed = allowed; }
  void SetPreviewPresent(BOOL) {}
  void SetPreviewVisible(BOOL) {}
  void SetMultiSelectAllowed(BOOL multi) { m_multi = multi; }
  void SetDefaultExtension(LPCWSTR ext) { m_defaultExt = ext ? ext : L""; }
  // Whether the user asked for read-only opening.
  BOOL GetReadOnlyChosen() const { return m_readOnlyChosen; }
  const CNavDataArray& GetNavDataArray() const { return m_data; }
  // Called with the chosen names in the data array before the dialog's
  // own checks (the file exists; replacing it is confirmed); TRUE keeps
  // the dialog open for another choice.
  virtual BOOL OnFileNameOK();
  BOOL OnInitDialog() override;
  INT_PTR DoModal() override;

 protected:
  void OnOK() override;
  CNavDataArray& m_data;
  CNavFilterArray& m_filters;
  CString m_caption, m_initialName, m_initialFolder, m_defaultExt;
  int m_filterIndex = 0;
  BOOL m_creating = FALSE, m_anyExtension = TRUE, m_confirmReplace = FALSE;
  BOOL m_readOnlyHidden = FALSE, m_readOnlyAllowed = TRUE, m_multi = FALSE, m_readOnlyChosen = FALSE;

 private:
  std::vector<HxDlgItem> m_items;
  HxDlgTemplate m_template{};
};

class CHxUiNavDialog : public CNavDialog {
  DECLARE_DYNAMIC(CHxUiNavDialog)
 public:
  CHxUiNavDialog(CNavDataArray& data, CNavFilterArray& filters, UINT templateId = 0, CWnd* parent = nullptr,
                 HINSTANCE resourceInstance = nullptr)
      : CNavDialog(data, filters, templateId, parent, resourceInstance) {}
  // The host's flags of a save dialog (0x10000000: start in the given
  // folder with the given name and confirm replacing) as settings.
  void ConvertFlagsToState(DWORD flags);
};
