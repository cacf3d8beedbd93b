#include "hxmdAppload.h"

#include <algorithm>
#include <cwctype>

#include "AfxGdi.h"
#include "CLmSystem.h"
#include "HxApDocManager.h"
#include "HxUiNavDialog.h"
#include "Win32Registry.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdDialogTemplates.h"
#include "hxmdTexts.h"
#include "hxut.h"

namespace {

const wchar_t kDialogName[] = L"Appload";

std::wstring lower(std::wstring s) {
  for (auto& c : s) c = wchar_t(std::towlower(c));
  return s;
}

std::wstring fileNameOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"/\\");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

CLmAppLoader* loader() {
  CLmSystem* sys = CLmSystem::instance();
  return sys ? sys->appLoader() : nullptr;
}

CString appKeyPath() { return hxuiDialogsKeyPath() + L"\\" + kDialogName; }

// Prints a message on the command line as well as showing it.
void tell(CApploadDlg* dialog, const std::wstring& text) {
  if (dialog) dialog->setStatus(text);
  if (!text.empty()) hxutPrintf(L"%s\n", text.c_str());
}

// The file dialog of APPLOAD, for loading or for the startup suite; the
// chosen paths are appended to files.
bool chooseFiles(bool forStartup, std::vector<std::wstring>& files) {
  CNavDataArray data;
  CNavFilterArray filters;
  CLmAppLoader* apps = loader();
  std::wstring exclusion = apps ? apps->appTypeExclusion() : std::wstring();
  for (auto& c : exclusion) c = wchar_t(std::towupper(c));
  auto excluded = [&](const wchar_t* kind) { return exclusion.find(kind) != std::wstring::npos; };
  const wchar_t kAll[] = L"*.hxm;*.dll;*.lsp;*.ile;*.vbi;*.dbx;*.tx;*.vlx;*.fas";
  if (exclusion.empty()) {
    ResText t(42672, L"Ombrelis 应用程序");
    filters.AddFilter(t.load(), kAll);
  }
  if (!excluded(L"HXM")) {
    ResText hxm(33101, L"HXM 文件"), dbx(33105, L"DBX 程序");
    filters.AddFilter(hxm.load(), L"*.hxm;*.dll");
    filters.AddFilter(dbx.load(), L"*.dbx;*.tx");
  }
  if (!excluded(L"LSP")) {
    ResText t(33103, L"Lisp 文件");
    filters.AddFilter(t.load(), L"*.lsp;*.ile");
  }
  if (!excluded(L"VBI")) {
    ResText t(33104, L"VBA 文件");
    filters.AddFilter(t.load(), L"*.vbi");
  }
  if (!excluded(L"VLX")) {
    ResText t(33106, L"Visual Lisp 可执行文件");
    filters.AddFilter(t.load(), L"*.vlx");
  }
  if (!excluded(L"FAS")) {
    ResText t(33107, L"快速加载 AutoLisp文件");
    filters.AddFilter(t.load(), L"*.fas");
  }
  CHxUiNavDialog dialog(data, filters);
  dialog.SetDialogName(kDialogName);
  dialog.SetNoOtherExtensionsAllowed(TRUE);
  dialog.SetDefaultExtension(kAll);
  ResText loadCaption(33108, L"加载应用程序"), startupCaption(33109, L"将文件添加到启动组中");
  dialog.SetDialogCaption(forStartup ? startupCaption.load() : loadCaption.load());
  dialog.SetMultiSelectAllowed(TRUE);
  dialog.SetPreviewPresent(FALSE);
  dialog.SetReadOnlyHidden(TRUE);
  int index = 0;
  if (dialog.GetDialogData(L"FilterIndex", index)) dialog.SetFilterIndex(index);
  if (dialog.DoModal() != IDOK) return false;
  for (INT_PTR i = 0; i < dialog.GetNavDataArray().GetSize(); ++i)
    files.push_back(dialog.GetNavDataArray()[i].GetText().GetString());
  return !files.empty();
}

void saveWidths(CHyUiDialog& dialog, CListCtrl& list, const wchar_t* first, const wchar_t* second) {
  // The widths belong to the APPLOAD dialog's data.
  CHyUiDialog data;
  data.SetDialogName(kDialogName);
  data.SetDialogData(first, list.GetColumnWidth(0));
  data.SetDialogData(second, list.GetColumnWidth(1));
  (void)dialog;
}

void restoreWidths(CListCtrl& list, const wchar_t* first, const wchar_t* second) {
  CHyUiDialog data;
  data.SetDialogName(kDialogName);
  int w1 = 80, w2 = 240;
  data.GetDialogData(first, w1);
  data.GetDialogData(second, w2);
  list.SetColumnWidth(0, w1);
  list.SetColumnWidth(1, w2);
}

}  // namespace

bool appIsLispFile(const std::wstring& path, bool forStartupSplit) {
  size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  std::wstring ext = lower(path.substr(dot));
  if (ext == L".lsp" || ext == L".ile" || ext == L".vlx" || ext == L".fas") return true;
  return ext == L".mnl" && !forStartupSplit;
}

std::wstring appFitCellText(const std::wstring& text, int width,
                            const std::function<int(const std::wstring&)>& measure) {
  if (measure(text) <= width) return text;
  std::wstring cut = text;
  while (!cut.empty()) {
    cut.pop_back();
    if (measure(cut + L"...") <= width) return cut + L"...";
  }
  return L"...";
}

std::vector<std::wstring> appReadList(const wchar_t* kind) {
  std::vector<std::wstring> files;
  HKEY key = nullptr;
  CString path = appKeyPath() + L"\\" + kind;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return files;
  DWORD count = 0, size = sizeof count, type = 0;
  std::wstring countName = std::wstring(L"Num") + kind;
  if (RegQueryValueExW(key, countName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size) ==
          ERROR_SUCCESS &&
      type == REG_DWORD) {
    for (DWORD i = 0; i < count; ++i) {
      std::wstring name = std::to_wstring(i) + kind;
      DWORD bytes = 0;
      if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS || type != REG_SZ)
        continue;
      std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
      if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes) ==
          ERROR_SUCCESS)
        files.push_back(value.c_str());
    }
  }
  RegCloseKey(key);
  return files;
}

void appWriteList(const wchar_t* kind, const std::vector<std::wstring>& files) {
  CString path = appKeyPath() + L"\\" + kind;
  if (files.empty()) {
    RegDeleteTreeW(HKEY_CURRENT_USER, path);
    return;
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, path);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  DWORD count = DWORD(files.size());
  std::wstring countName = std::wstring(L"Num") + kind;
  RegSetValueExW(key, countName.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
  for (size_t i = 0; i < files.size(); ++i) {
    std::wstring name = std::to_wstring(i) + kind;
    RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(files[i].c_str()),
                   DWORD((files[i].size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

// ---- the file list ------------------------------------------------------------

IMPLEMENT_DYNAMIC(CAppListCtrl, CListCtrl)

void CAppListCtrl::setUp() {
  SetExtendedStyle(LVS_EX_FULLROWSELECT);
  ResText file(42679, L"文件"), path(42680, L"路径");
  InsertColumn(0, file.load(), LVCFMT_LEFT, 80);
  InsertColumn(1, path.load(), LVCFMT_LEFT, 240);
}

bool CAppListCtrl::addFile(const std::wstring& path) {
  for (int i = 0; i < GetItemCount(); ++i)
    if (lower(GetItemText(i, 1).GetString()) == lower(path)) return false;
  int row = InsertItem(0, fileNameOf(path).c_str());
  SetItemText(row, 1, path.c_str());
  SetItemData(row, appIsLispFile(path) ? 1 : 0);
  return true;
}

std::vector<std::wstring> CAppListCtrl::paths() const {
  std::vector<std::wstring> all;
  for (int i = 0; i < GetItemCount(); ++i) all.push_back(GetItemText(i, 1).GetString());
  return all;
}

std::vector<std::wstring> CAppListCtrl::selectedPaths() const {
  std::vector<std::wstring> chosen;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
    chosen.push_back(GetItemText(i, 1).GetString());
  return chosen;
}

bool CAppListCtrl::anySelectedLisp() const {
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
    if (GetItemData(i) == 1) return true;
  return false;
}

void CAppListCtrl::removeSelected() {
  for (int i = GetItemCount() - 1; i >= 0; --i)
    if (GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) DeleteItem(i);
}

void CAppListCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
  if (!item) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!dc) return;
  int row = int(item->itemID);
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  COLORREF text = selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT)
                           : GetItemData(row) == 1 ? ::GetSysColor(COLOR_GRAYTEXT) : ::GetSysColor(COLOR_WINDOWTEXT);
  dc->FillSolidRect(&item->rcItem, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  dc->SetTextColor(text);
  int left = item->rcItem.left;
  for (int col = 0; col < 2; ++col) {
    int width = GetColumnWidth(col);
    std::wstring shown = appFitCellText(GetItemText(row, col).GetString(), width - 4, [&](const std::wstring& t) {
      return int(dc->GetTextExtent(t.c_str(), int(t.size())).cx);
    });
    dc->TextOut(left + 2, item->rcItem.top + 2, shown.c_str(), int(shown.size()));
    left += width;
  }
  if (item->itemState & ODS_FOCUS) dc->DrawFocusRect(&item->rcItem);
}

// ---- the pages ----------------------------------------------------------------

IMPLEMENT_DYNAMIC(CAppLoadedPage, CHxUiTabChildDialog)
BEGIN_MESSAGE_MAP(CAppLoadedPage, CHxUiTabChildDialog)
  ON_NOTIFY(LVN_ITEMCHANGED, kAppLoadedList, OnItemChanged)
END_MESSAGE_MAP()

CAppLoadedPage::CAppLoadedPage(CApploadDlg* owner) : m_owner(owner) {}

void CAppLoadedPage::DoDataExchange(CDataExchange* dx) {
  CHxUiTabChildDialog::DoDataExchange(dx);
  DDX_Control(dx, kAppLoadedList, m_list);
}

BOOL CAppLoadedPage::OnInitDialog() {
  CHxUiTabChildDialog::OnInitDialog();
  m_list.setUp();
  restoreWidths(m_list, L"AppListColumnWidth1", L"AppListColumnWidth2");
  StretchControlXY(kAppLoadedList, 100, 100);
  // What the host has loaded: its applications, its LISP files; VBA
  // projects have no manager here.
  if (CLmAppLoader* apps = loader()) {
    std::vector<std::wstring> found;
    for (const std::wstring& name : apps->appNames()) {
      CLmAppRecord record;
      if (apps->appRecord(name, record) && record.loaded && record.kind == 0) found.push_back(record.path);
    }
    for (int i = 0; i < apps->lispFileCount(); ++i) found.push_back(apps->lispFileAt(i));
    for (const std::wstring& f : found) m_list.addFile(f);
  }
  return TRUE;
}

void CAppLoadedPage::saveColumns() { saveWidths(*this, m_list, L"AppListColumnWidth1", L"AppListColumnWidth2"); }

void CAppLoadedPage::OnItemChanged(NMHDR*, LRESULT* result) {
  if (m_owner) m_owner->updateUnload();
  if (result) *result = 0;
}

IMPLEMENT_DYNAMIC(CAppHistoryPage, CHxUiTabChildDialog)
BEGIN_MESSAGE_MAP(CAppHistoryPage, CHxUiTabChildDialog)
  ON_NOTIFY(NM_DBLCLK, kAppHistoryList, OnDoubleClick)
END_MESSAGE_MAP()

CAppHistoryPage::CAppHistoryPage(CApploadDlg* owner) : m_owner(owner) {}

void CAppHistoryPage::DoDataExchange(CDataExchange* dx) {
  CHxUiTabChildDialog::DoDataExchange(dx);
  DDX_Control(dx, kAppHistoryList, m_list);
}

BOOL CAppHistoryPage::OnInitDialog() {
  CHxUiTabChildDialog::OnInitDialog();
  m_list.setUp();
  restoreWidths(m_list, L"HistoryListColumnWidth1", L"HistoryListColumnWidth2");
  StretchControlXY(kAppHistoryList, 100, 100);
  for (const std::wstring& f : appReadList(L"History")) m_list.addFile(f);
  return TRUE;
}

void CAppHistoryPage::saveColumns() {
  saveWidths(*this, m_list, L"HistoryListColumnWidth1", L"HistoryListColumnWidth2");
}

void CAppHistoryPage::OnDoubleClick(NMHDR*, LRESULT* result) {
  if (m_owner) m_owner->load();
  if (result) *result = 0;
}

// ---- the dialog ----------------------------------------------------------------

IMPLEMENT_DYNAMIC(CApploadDlg, CHxUiTabMainDialog)
BEGIN_MESSAGE_MAP(CApploadDlg, CHxUiTabMainDialog)
  ON_BN_CLICKED(kAppLoad, OnLoad)
  ON_BN_CLICKED(kAppUnload, OnUnload)
  ON_BN_CLICKED(kAppRemove, OnRemove)
  ON_BN_CLICKED(kAppStartupContents, OnStartupSuite)
  ON_BN_CLICKED(kAppStartupIcon, OnStartupSuite)
  ON_BN_CLICKED(kAppClose, OnCloseButton)
  ON_BN_CLICKED(kAppHelp, OnHelpButton)
  ON_NOTIFY(TCN_SELCHANGE, kAppTab, OnTabChanged)
END_MESSAGE_MAP()

CApploadDlg::CApploadDlg(CWnd* parent)
    : CHxUiTabMainDialog(kHxmdApploadDialog, parent), m_loadedPage(this), m_historyPage(this) {
  SetDialogName(kDialogName);
}

void CApploadDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiTabMainDialog::DoDataExchange(dx);
  DDX_Control(dx, kAppTab, m_tab);
}

BOOL CApploadDlg::OnInitDialog() {
  CHxUiTabMainDialog::OnInitDialog();
  SetHxadTabPointer(&m_tab);
  ResText loaded(42673, L"已加载的应用程序"), history(42674, L"历史记录列表");
  AddTab(0, loaded.load(), kHxmdApploadLoadedPage, &m_loadedPage);
  AddTab(1, history.load(), kHxmdApploadHistoryPage, &m_historyPage);
  const struct {
    int id, property;
  } rules[] = {{kAppTab, 32},      {kAppTab, 16},          {kAppStatus, 16},       {kAppStatus, 2},
               {kAppClose, 1},     {kAppClose, 2},         {kAppHelp, 1},          {kAppHelp, 2},
               {kAppLoad, 1},      {kAppUnload, 1},        {kAppRemove, 1},        {kAppAddToHistory, 1},
               {kAppStartupIcon, 1}, {kAppStartupIcon, 2}, {kAppStartupFrame, 1},  {kAppStartupFrame, 2},
               {kAppStartupContents, 1}, {kAppStartupContents, 2}};
  for (const auto& r : rules) SetControlProperty(r.id, r.property, 100);
  int tab = 0;
  GetDialogData(L"LastTab", tab);
  if (tab < 0 || tab >= 2) tab = 0;
  int saveHistory = 0;
  GetDialogData(L"SaveHistory", saveHistory);
  CheckDlgButton(kAppAddToHistory, saveHistory ? BST_CHECKED : BST_UNCHECKED);
  m_tab.SetActiveTab(tab);
  setActivePage(tab);
  return TRUE;
}

void CApploadDlg::setActivePage(int page) {
  m_activePage = page;
  if (CWnd* unload = GetDlgItem(kAppUnload)) unload->ShowWindow(page == 0 ? SW_SHOW : SW_HIDE);
  if (CWnd* remove = GetDlgItem(kAppRemove)) remove->ShowWindow(page == 1 ? SW_SHOW : SW_HIDE);
  updateUnload();
}

void CApploadDlg::updateUnload() {
  CWnd* unload = GetDlgItem(kAppUnload);
  if (!unload || !m_loadedPage.list().m_hWnd) return;
  CAppListCtrl& list = m_loadedPage.list();
  unload->EnableWindow(list.GetSelectedCount() > 0 && !list.anySelectedLisp());
}

void CApploadDlg::setStatus(const std::wstring& text) { SetDlgItemText(kAppStatus, text.c_str()); }

void CApploadDlg::OnTabChanged(NMHDR*, LRESULT* result) {
  setActivePage(m_tab.GetActiveTab());
  if (result) *result = 0;
}

void CApploadDlg::load() {
  std::vector<std::wstring> files;
  if (m_activePage == 1) files = m_historyPage.list().selectedPaths();
  if (files.empty()) chooseFiles(false, files);
  if (files.empty()) return;
  std::vector<std::wstring> requested = files;
  if (CLmAppLoader* apps = loader()) apps->loadApps(files);
  else files.clear();
  bool keep = IsDlgButtonChecked(kAppAddToHistory) == BST_CHECKED;
  for (const std::wstring& f : files) {
    m_loadedPage.list().addFile(f);
    if (keep) m_historyPage.list().addFile(f);
  }
  std::wstring message;
  if (files.size() >= 2) {
    ResText t(42675, L"已成功加载 %d 文件。");
    message = odFormatWide(t.load(), int(files.size()));
  } else if (files.size() == 1) {
    ResText t(42676, L"已成功加载 %s 。");
    message = odFormatWide(t.load(), fileNameOf(files[0]).c_str());
  } else {
    ResText t(42685, L"无法加载 %s 文件。");
    message = odFormatWide(t.load(), fileNameOf(requested[0]).c_str());
  }
  tell(this, message);
}

void CApploadDlg::OnLoad() { load(); }

void CApploadDlg::OnUnload() {
  if (m_activePage != 0) return;
  std::vector<std::wstring> files = m_loadedPage.list().selectedPaths();
  if (files.empty()) return;
  if (CLmAppLoader* apps = loader()) apps->unloadApps(files);
  else files.clear();
  m_loadedPage.list().removeSelected();
  std::wstring message;
  if (files.size() >= 2) {
    ResText t(42677, L"已成功卸载 %d 文件。");
    message = odFormatWide(t.load(), int(files.size()));
  } else if (files.size() == 1) {
    ResText t(42678, L"已成功卸载 %s 。");
    message = odFormatWide(t.load(), fileNameOf(files[0]).c_str());
  }
  tell(this, message);
  updateUnload();
}

void CApploadDlg::OnRemove() {
  if (m_activePage != 1) return;
  std::vector<std::wstring> files = m_historyPage.list().selectedPaths();
  if (files.empty()) return;
  m_historyPage.list().removeSelected();
  std::wstring message;
  if (files.size() >= 2) {
    ResText t(42681, L"已成功的从历史记录列表中删除 %d 文件。");
    message = odFormatWide(t.load(), int(files.size()));
  } else {
    ResText t(42682, L"已成功的从历史记录列表中删除 %s 。");
    message = odFormatWide(t.load(), fileNameOf(files[0]).c_str());
  }
  tell(this, message);
}

void CApploadDlg::OnStartupSuite() {
  CStartupGroupDlg suite(this);
  suite.DoModal();
}

void CApploadDlg::OnCloseButton() {
  SetDialogData(L"LastTab", m_activePage);
  SetDialogData(L"SaveHistory", IsDlgButtonChecked(kAppAddToHistory) == BST_CHECKED ? 1 : 0);
  // The rows are saved as shown; reading them back puts each on top.
  std::vector<std::wstring> rows = m_historyPage.list().paths();
  std::reverse(rows.begin(), rows.end());
  appWriteList(L"History", rows);
  m_loadedPage.saveColumns();
  m_historyPage.saveColumns();
  EndDialog(IDOK);
}

void CApploadDlg::OnHelpButton() { hxedFunHelp(nullptr, nullptr, 0); }

// ---- the startup suite ------------------------------------------------------------

IMPLEMENT_DYNAMIC(CStartupGroupDlg, CHxUiDialog)
BEGIN_MESSAGE_MAP(CStartupGroupDlg, CHxUiDialog)
  ON_BN_CLICKED(kAppStartupAdd, OnAdd)
  ON_BN_CLICKED(kAppStartupRemove, OnRemove)
  ON_BN_CLICKED(kAppStartupClose, OnCloseButton)
  ON_BN_CLICKED(kAppHelp, OnHelpButton)
END_MESSAGE_MAP()

CStartupGroupDlg::CStartupGroupDlg(CApploadDlg* owner) : CHxUiDialog(kHxmdStartupSuiteDialog, owner), m_owner(owner) {
  SetDialogName(kDialogName);
}

void CStartupGroupDlg::DoDataExchange(CDataExchange* dx) {
  CHxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kAppStartupList, m_list);
}

BOOL CStartupGroupDlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  m_list.setUp();
  restoreWidths(m_list, L"StartUpGroupListColumnWidth1", L"StartUpGroupListColumnWidth2");
  SetControlProperty(kAppStartupList, 32, 100);
  SetControlProperty(kAppStartupList, 16, 100);
  for (int id : {int(kAppStartupAdd), int(kAppStartupRemove), int(kAppStartupClose), int(kAppHelp)}) {
    SetControlProperty(id, 1, 100);
    SetControlProperty(id, 2, 100);
  }
  std::vector<std::wstring> suite = appReadList(L"Startup");
  for (auto it = suite.rbegin(); it != suite.rend(); ++it) m_list.addFile(*it);
  return TRUE;
}

void CStartupGroupDlg::OnAdd() {
  std::vector<std::wstring> files;
  if (!chooseFiles(true, files)) return;
  for (const std::wstring& f : files) m_list.addFile(f);
  std::wstring message;
  if (files.size() >= 2) {
    ResText t(42683, L"已将 %d 文件添加到\"启动\"组。");
    message = odFormatWide(t.load(), int(files.size()));
  } else {
    ResText t(42684, L"已将 %s 添加到\"启动\"组。");
    message = odFormatWide(t.load(), fileNameOf(files[0]).c_str());
  }
  tell(m_owner, message);
}

void CStartupGroupDlg::OnRemove() { m_list.removeSelected(); }

void CStartupGroupDlg::OnCloseButton() {
  appWriteList(L"Startup", m_list.paths());
  saveWidths(*this, m_list, L"StartUpGroupListColumnWidth1", L"StartUpGroupListColumnWidth2");
  EndDialog(IDOK);
}

void CStartupGroupDlg::OnHelpButton() { hxedFunHelp(nullptr, nullptr, 0); }

// ---- the callbacks and the command ------------------------------------------------

void loadStartupSuiteModules() {
  std::vector<std::wstring> modules;
  for (const std::wstring& f : appReadList(L"Startup"))
    if (!appIsLispFile(f, true)) modules.push_back(f);
  if (!modules.empty())
    if (CLmAppLoader* apps = loader()) apps->loadApps(modules);
}

void loadStartupSuiteLisp() {
  CLmAppLoader* apps = loader();
  if (!apps) return;
  std::vector<std::wstring> lisp;
  for (const std::wstring& f : appReadList(L"Startup"))
    if (appIsLispFile(f, true)) lisp.push_back(f);
  // Without LISP files of the suite there is nothing to start.
  if (lisp.empty()) return;
  apps->loadApps(lisp);
  apps->evaluateLisp(L";S::STARTUP");
  // The inner load of the menus' LISP files, where the host has it.
  if (hxedCmdLookup(L"_LSPINNERLOAD")) hxedMenuMacro(L"^P_LSPINNERLOAD;^P", false);
}

void hxmdCmdAppload() {
  CApploadDlg dialog;
  dialog.DoModal();
}
