// APPLOAD and the startup suite: a tabbed dialog that loads and unloads
// application files through the host, keeps a history of loaded files and
// edits the startup suite, the files the host loads by itself; and the two
// callbacks that load the startup suite.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HxUiDialog.h"

// Control ids of the APPLOAD dialogs.
enum {
  kAppTab = 42656,
  kAppLoad = 42657,
  kAppUnload = 42658,
  kAppRemove = 42659,
  kAppAddToHistory = 42660,
  kAppStartupContents = 42661,
  kAppLoadedList = 42662,
  kAppHistoryList = 42663,
  kAppStartupFrame = 42665,
  kAppStartupIcon = 42666,
  kAppStatus = 42667,
  kAppStartupList = 42668,
  kAppStartupAdd = 42669,
  kAppStartupRemove = 42670,
  kAppStartupClose = 42671,
  kAppClose = 42655,
  kAppHelp = 9
};

// Whether a file is a LISP-type file: in the lists (".lsp", ".ile",
// ".vlx", ".mnl", ".fas") or in the startup suite's split (".mnl" counts as
// a module file there).
bool appIsLispFile(const std::wstring& path, bool forStartupSplit = false);
// A cell text cut one character at a time from its end and completed
// with "..." until it fits the width (as measure gives text widths).
std::wstring appFitCellText(const std::wstring& text, int width, const std::function<int(const std::wstring&)>& measure);

// The two-column list of files: name and full path; row data 1 for a
// LISP-type file. A path already listed (case ignored) is not added again;
// new rows come first.
class CAppListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CAppListCtrl)
 public:
  void setUp();
  // False when the path is listed already.
  bool addFile(const std::wstring& path);
  std::vector<std::wstring> paths() const;
  std::vector<std::wstring> selectedPaths() const;
  bool anySelectedLisp() const;
  void removeSelected();
  void DrawItem(LPDRAWITEMSTRUCT item) override;
};

class CApploadDlg;

class CAppLoadedPage : public CHxUiTabChildDialog {
  DECLARE_DYNAMIC(CAppLoadedPage)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CAppLoadedPage(CApploadDlg* owner);
  BOOL OnInitDialog() override;
  CAppListCtrl& list() { return m_list; }
  void saveColumns();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
  CApploadDlg* m_owner;
  CAppListCtrl m_list;
};

class CAppHistoryPage : public CHxUiTabChildDialog {
  DECLARE_DYNAMIC(CAppHistoryPage)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CAppHistoryPage(CApploadDlg* owner);
  BOOL OnInitDialog() override;
  CAppListCtrl& list() { return m_list; }
  void saveColumns();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
  CApploadDlg* m_owner;
  CAppListCtrl m_list;
};

class CApploadDlg : public CHxUiTabMainDialog {
  DECLARE_DYNAMIC(CApploadDlg)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CApploadDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  CAppLoadedPage& loadedPage() { return m_loadedPage; }
  CAppHistoryPage& historyPage() { return m_historyPage; }
  int activePage() const { return m_activePage; }
  void setActivePage(int page);
  void updateUnload();
  void load();
  void setStatus(const std::wstring& text);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnLoad();
  afx_msg void OnUnload();
  afx_msg void OnRemove();
  afx_msg void OnStartupSuite();
  afx_msg void OnCloseButton();
  afx_msg void OnHelpButton();
  afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);

 private:
  CHxUiTab m_tab;
  CAppLoadedPage m_loadedPage;
  CAppHistoryPage m_historyPage;
  int m_activePage = 0;
};

class CStartupGroupDlg : public CHxUiDialog {
  DECLARE_DYNAMIC(CStartupGroupDlg)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CStartupGroupDlg(CApploadDlg* owner);
  BOOL OnInitDialog() override;
  CAppListCtrl& list() { return m_list; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnCloseButton();
  afx_msg void OnHelpButton();

 private:
  CApploadDlg* m_owner;
  CAppListCtrl m_list;
};

// The file lists kept below the APPLOAD dialog's key: "History" and
// "Startup" (Num<kind> and one "%d<kind>" string per entry).
std::vector<std::wstring> appReadList(const wchar_t* kind);
void appWriteList(const wchar_t* kind, const std::vector<std::wstring>& files);

// The startup suite's callbacks: its module files, and its LISP files.
void loadStartupSuiteModules();
void loadStartupSuiteLisp();
