#include "HxUiNavDialog.h"

#include <sys/stat.h>

#include <cwctype>
#include <fnmatch.h>

#include "OdString.h"

IMPLEMENT_DYNAMIC(CNavDialog, CHyUiDialog)
IMPLEMENT_DYNAMIC(CHxUiNavDialog, CNavDialog)

namespace {

bool fileExists(const CString& path) {
  struct stat st {};
  return ::stat(odToUtf8(path.GetString()).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

CString lowerOf(const CString& s) {
  CString r = s;
  return r.MakeLower();
}

}  // namespace

CNavFilter::CNavFilter(LPCWSTR description, LPCWSTR patterns) : m_description(description) { Add(patterns); }

void CNavFilter::Add(LPCWSTR pattern) {
  CString all = pattern ? pattern : L"";
  int pos = 0;
  for (CString t = all.Tokenize(L";", pos); pos != -1; t = all.Tokenize(L";", pos)) m_patterns.Add(t.Trim());
}

bool CNavFilter::Matches(const CString& fileName) const {
  CString base = fileName;
  int slash = std::max(base.ReverseFind(L'/'), base.ReverseFind(L'\\'));
  if (slash >= 0) base = base.Mid(slash + 1);
  std::string name = odToUtf8(lowerOf(base).GetString());
  for (INT_PTR i = 0; i < m_patterns.GetSize(); ++i)
    if (::fnmatch(odToUtf8(lowerOf(m_patterns[i]).GetString()).c_str(), name.c_str(), 0) == 0) return true;
  return false;
}

CNavDialog::CNavDialog(CNavDataArray& data, CNavFilterArray& filters, UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CHyUiDialog(templateId, parent, resourceInstance), m_data(data), m_filters(filters) {}

INT_PTR CNavDialog::DoModal() {
  m_items = {
      {L"Static", -1, L"File name:", WS_VISIBLE, 10, 12, 80, 20},
      {L"Edit", HXUI_NAV_FILENAME, L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 90, 10, 300, 20},
      {L"Static", -1, L"Files of type:", WS_VISIBLE, 10, 42, 80, 20},
      {L"ComboBox", HXUI_NAV_FILTER, L"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 90, 40, 300, 200},
      {L"Button", HXUI_NAV_READONLY, L"Read-only", DWORD(WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX), 10, 70, 120, 20},
      {L"Button", IDOK, L"Open", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 240, 100, 70, 24},
      {L"Button", IDCANCEL, L"Cancel", WS_VISIBLE | WS_TABSTOP, 320, 100, 70, 24},
  };
  if (m_readOnlyHidden) m_items[4].style &= ~DWORD(WS_VISIBLE);
  if (!m_readOnlyAllowed) m_items[4].style |= WS_DISABLED;
  if (m_creating) m_items[5].text = L"Save";
  m_template = HxDlgTemplate{0, m_caption, 0, 400, 134, m_items.data(), int(m_items.size())};
  if (!FindTemplate()) m_lpDialogTemplate = &m_template;
  return CHyUiDialog::DoModal();
}

BOOL CNavDialog::OnInitDialog() {
  CHyUiDialog::OnInitDialog();
  if (!m_caption.IsEmpty()) SetWindowText(m_caption);
  SetDlgItemText(HXUI_NAV_FILENAME, m_initialName);
  if (CComboBox* c = static_cast<CComboBox*>(GetDlgItem(HXUI_NAV_FILTER))) {
    for (INT_PTR i = 0; i < m_filters.GetSize(); ++i) {
      CString item = m_filters[i].GetDescription();
      CString patterns;
      for (INT_PTR k = 0; k < m_filters[i].GetCount(); ++k) patterns += (k ? L";" : L"") + m_filters[i].GetAt(k);
      c->AddString(item + L" (" + patterns + L")");
    }
    if (m_filters.GetSize()) c->SetCurSel(std::clamp(m_filterIndex, 0, int(m_filters.GetSize()) - 1));
  }
  return TRUE;
}

BOOL CNavDialog::OnFileNameOK() { return FALSE; }

void CNavDialog::OnOK() {
  CString typed;
  GetDlgItemText(HXUI_NAV_FILENAME, typed);
  typed.Trim();
  // Several names may be typed in double quotes when several may be chosen.
  std::vector<CString> names;
  if (m_multi && typed.Find(L'"') >= 0) {
    int pos = 0;
    for (CString t = typed.Tokenize(L"\"", pos); pos != -1; t = typed.Tokenize(L"\"", pos))
      if (!t.Trim().IsEmpty()) names.push_back(t);
  } else if (!typed.IsEmpty()) {
    names.push_back(typed);
  }
  if (names.empty()) return;
  int filter = -1;
  if (CComboBox* c = static_cast<CComboBox*>(GetDlgItem(HXUI_NAV_FILTER))) filter = c->GetCurSel();
  std::vector<CString> paths;
  for (CString name : names) {
    bool absolute = name.GetLength() > 0 && (name[0] == L'/' || (name.GetLength() > 1 && name[1] == L':'));
    if (!absolute && !m_initialFolder.IsEmpty()) {
      CString folder = m_initialFolder;
      if (folder.Right(1) != L"/" && folder.Right(1) != L"\\") folder += L"/";
      name = folder + name;
    }
    int slash = std::max(name.ReverseFind(L'/'), name.ReverseFind(L'\\'));
    bool hasExtension = name.ReverseFind(L'.') > slash;
    if (!hasExtension && !m_defaultExt.IsEmpty()) {
      CString ext = m_defaultExt;
      ext.TrimLeft(L"*");
      name += ext;
    }
    if (!m_anyExtension && filter >= 0 && filter < m_filters.GetSize() && !m_filters[filter].Matches(name)) {
      HxUiMessageBox(m_caption, CString(L"The file type of ") + name + L" is not one of this dialog's types.", MB_ICONEXCLAMATION);
      return;
    }
    paths.push_back(name);
  }
  m_data.RemoveAll();
  for (const CString& path : paths) m_data.Add(CNavData(path));
  m_readOnlyChosen = IsDlgButtonChecked(HXUI_NAV_READONLY) == BST_CHECKED;
  // The owner's check comes before the dialog's own: it may find a name
  // elsewhere or explain a missing file its own way, and keep the dialog
  // open for another choice.
  if (OnFileNameOK() || !::IsWindow(m_hWnd)) return;
  for (const CString& path : paths) {
    if (!m_creating && !fileExists(path)) {
      HxUiMessageBox(m_caption, path + L"\nFile not found.", MB_ICONEXCLAMATION);
      return;
    }
    if (m_creating && m_confirmReplace && fileExists(path) &&
        HxUiMessageBox(m_caption, path + L" already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
  }
  EndDialog(IDOK);
}

void CHxUiNavDialog::ConvertFlagsToState(DWORD flags) {
  if (flags & 0x10000000) {
    SetCreatingFile(TRUE);
    SetConfirmReplace(TRUE);
  }
}
