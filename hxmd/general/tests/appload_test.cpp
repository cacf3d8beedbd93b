// APPLOAD, its lists and the startup suite, driven as a user would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AfxWin.h"
#include "HxEdTestHost.h"
#include "HxUiNavDialog.h"
#include "HxWinDriver.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdAppload.h"
#include "hxmdModule.h"

namespace fs = std::filesystem;

namespace {

TEST(ApploadLists, LispKindsAndCutTexts) {
  struct Kind {
    const wchar_t* path;
    bool lisp, lispInStartupSplit;
  } kinds[] = {{L"/a/b.LSP", true, true},   {L"x.mnl", true, false}, {L"x.fas", true, true},
               {L"x.vlx", true, true},      {L"x.ile", true, true},  {L"draftwork.hxm", false, false},
               {L"noext", false, false},    {L"a.lsp.hxm", false, false}};
  for (const Kind& k : kinds) {
    EXPECT_EQ(appIsLispFile(k.path), k.lisp) << OdString(k.path).utf8();
    EXPECT_EQ(appIsLispFile(k.path, true), k.lispInStartupSplit) << OdString(k.path).utf8();
  }
  auto width = [](const std::wstring& t) { return int(t.size()); };
  struct Cut {
    const wchar_t* text;
    int width;
    const wchar_t* shown;
  } cuts[] = {{L"short", 10, L"short"}, {L"exactly10!", 10, L"exactly10!"}, {L"a longer name", 10, L"a longe..."},
              {L"abc", 2, L"..."}};
  for (const Cut& c : cuts) EXPECT_EQ(appFitCellText(c.text, c.width, width), c.shown) << OdString(c.text).utf8();
}

class Appload : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hxmd-appload-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
    // A new user: no settings, no history, no startup suite.
    CHyUiDialog settings;
    settings.SetDialogName(L"Appload");
    settings.SetDialogData(L"LastTab", 0);
    settings.SetDialogData(L"SaveHistory", 0);
    appWriteList(L"History", {});
    appWriteList(L"Startup", {});
  }
  void TearDown() override {
    AfxClearModalHandlers();
    hxmdUnloadStep();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::wstring lispFile(const char* name, const char* function) {
    fs::path p = dir / name;
    std::ofstream(p) << "(defun " << function << " () 42)\n";
    return p.wstring();
  }
  // Answers the next file dialog with a name typed in.
  static void answerFileDialog(const std::wstring& path) {
    AfxPushModalHandler([path](CWnd* w) {
      w->GetDlgItem(HXUI_NAV_FILENAME)->SetWindowText(path.c_str());
      w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
  }
  HxEdRunResult runAppload(const std::function<void(CApploadDlg&)>& work) {
    AfxPushModalHandler([work](CWnd* w) {
      auto* dlg = dynamic_cast<CApploadDlg*>(w);
      ASSERT_NE(dlg, nullptr);
      work(*dlg);
    });
    return host.run(L"APPLOAD");
  }
  static void click(CWnd& dlg, int id) {
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    hxPumpMessages();
  }
  static void selectRows(CListCtrl& list, const std::vector<int>& rows) {
    for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemState(i, 0, LVIS_SELECTED);
    for (int r : rows) list.SetItemState(r, LVIS_SELECTED, LVIS_SELECTED);
    hxPumpMessages();
  }

  fs::path dir;
  HxEdTestHost host;
};

TEST_F(Appload, LoadsThroughTheDialogAndKeepsTheHistory) {
  std::wstring a = lispFile("alpha.lsp", "alpha"), b = lispFile("beta.lsp", "beta");
  HxEdRunResult r = runAppload([&](CApploadDlg& dlg) {
    dlg.CheckDlgButton(kAppAddToHistory, BST_CHECKED);
    answerFileDialog(a);
    click(dlg, kAppLoad);
    // The same path again keeps one row.
    answerFileDialog(a);
    click(dlg, kAppLoad);
    answerFileDialog(b);
    click(dlg, kAppLoad);
    EXPECT_EQ(dlg.loadedPage().list().GetItemCount(), 2);
    EXPECT_EQ(dlg.historyPage().list().GetItemCount(), 2);
    // Newest first.
    EXPECT_EQ(dlg.loadedPage().list().GetItemText(0, 0), CString(L"beta.lsp"));
    click(dlg, kAppClose);
  });
  EXPECT_NE(r.transcript.find(L"已成功加载 alpha.lsp 。"), std::wstring::npos) << OdString(r.transcript.c_str()).utf8();
  EXPECT_NE(r.transcript.find(L"已成功加载 beta.lsp 。"), std::wstring::npos);
  // The rows are saved as shown; opening again reads each on top.
  std::vector<std::wstring> saved = appReadList(L"History");
  ASSERT_EQ(saved.size(), 2u);
  runAppload([&](CApploadDlg& dlg) {
    EXPECT_EQ(dlg.historyPage().list().GetItemText(0, 0), CString(L"beta.lsp"));
    EXPECT_EQ(dlg.historyPage().list().GetItemText(1, 0), CString(L"alpha.lsp"));
    // Remove the history and close: the key goes.
    dlg.historyPage().list().DeleteAllItems();
    click(dlg, kAppClose);
  });
  EXPECT_TRUE(appReadList(L"History").empty());
}

TEST_F(Appload, NothingLoadedAndUnloadRules) {
  HxEdRunResult r = runAppload([&](CApploadDlg& dlg) {
    answerFileDialog((dir / "missing.lsp").wstring());
    click(dlg, kAppLoad);
    CAppListCtrl& list = dlg.loadedPage().list();
    list.addFile(L"/x/module.hxm");
    list.addFile(L"/x/code.lsp");
    selectRows(list, {0, 1});
    dlg.updateUnload();
    EXPECT_FALSE(dlg.GetDlgItem(kAppUnload)->IsWindowEnabled());
    int module = list.GetItemText(0, 0) == CString(L"module.hxm") ? 0 : 1;
    selectRows(list, {module});
    dlg.updateUnload();
    EXPECT_TRUE(dlg.GetDlgItem(kAppUnload)->IsWindowEnabled());
  });
  EXPECT_EQ(r.transcript.find(L"已成功加载"), std::wstring::npos) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(Appload, LastTabOutOfRangeOpensTheFirstPage) {
  CHyUiDialog settings;
  settings.SetDialogName(L"Appload");
  settings.SetDialogData(L"LastTab", 5);
  runAppload([&](CApploadDlg& dlg) {
    EXPECT_EQ(dlg.activePage(), 0);
    EXPECT_TRUE(dlg.GetDlgItem(kAppUnload)->IsWindowVisible());
    EXPECT_FALSE(dlg.GetDlgItem(kAppRemove)->IsWindowVisible());
  });
  settings.SetDialogData(L"LastTab", 1);
  runAppload([&](CApploadDlg& dlg) {
    EXPECT_EQ(dlg.activePage(), 1);
    EXPECT_TRUE(dlg.GetDlgItem(kAppRemove)->IsWindowVisible());
  });
}

TEST_F(Appload, StartupSuiteIsKeptAndLoaded) {
  std::wstring start = lispFile("start.lsp", "fromsuite");
  runAppload([&](CApploadDlg& dlg) {
    AfxPushModalHandler([&](CWnd* w) {
      auto* suite = dynamic_cast<CStartupGroupDlg*>(w);
      ASSERT_NE(suite, nullptr);
      answerFileDialog(start);
      click(*suite, kAppStartupAdd);
      EXPECT_EQ(suite->list().GetItemCount(), 1);
      click(*suite, kAppStartupClose);
    });
    click(dlg, kAppStartupContents);
  });
  std::vector<std::wstring> suite = appReadList(L"Startup");
  ASSERT_EQ(suite.size(), 1u);
  EXPECT_EQ(suite[0], start);
  // The LISP callback loads the suite's LISP files; the module callback
  // leaves them alone.
  host.call([] { loadStartupSuiteModules(); });
  HxEdRunResult r = host.run(L"(fromsuite)");
  EXPECT_EQ(r.transcript.find(L"42"), std::wstring::npos) << OdString(r.transcript.c_str()).utf8();
  host.call([] { loadStartupSuiteLisp(); });
  r = host.run(L"(fromsuite)");
  EXPECT_NE(r.transcript.find(L"42"), std::wstring::npos) << OdString(r.transcript.c_str()).utf8();
}

}  // namespace
