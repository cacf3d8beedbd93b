// The tabbed command dialog bases: layout by percentages, pages fitted into
// the tab control, keys passed to the active page, control state.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "CLmSystem.h"
#include "HxUiCmdTabDialog.h"
#include "HxWinDriver.h"

namespace {

enum { IDC_TAB = 1200, IDC_NAME = 1201, IDC_PAGE_EDIT = 1301, IDC_PAGE_LIST = 1302 };

const HxDlgItem kMainItems[] = {
    {L"SysTabControl32", IDC_TAB, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 280, 150},
    {L"Edit", IDC_NAME, L"", WS_VISIBLE | WS_TABSTOP, 10, 170, 100, 20},
    {L"Button", IDOK, L"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 220, 170, 60, 24},
};
const HxDlgTemplate kMain{7101, L"Tabs", WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 300, 200, kMainItems,
                          int(std::size(kMainItems))};
const HxDlgItem kPageItems[] = {
    {L"Edit", IDC_PAGE_EDIT, L"", WS_VISIBLE | WS_TABSTOP, 10, 10, 100, 20},
    {L"ListBox", IDC_PAGE_LIST, L"", WS_VISIBLE | WS_TABSTOP | LBS_HASSTRINGS, 10, 40, 100, 60},
};
const HxDlgTemplate kPage{7102, L"", 0, 260, 120, kPageItems, int(std::size(kPageItems))};

class Page : public CHxUiCmdTabChildDialog {
 public:
  bool layout = true;
  int previews = 0, keys = 0;
  void updatePreview(int) override { ++previews; }
  BOOL OnInitDialog() override {
    CHxUiCmdTabChildDialog::OnInitDialog();
    if (layout) {
      StretchControlXY(IDC_PAGE_LIST, 100, 100);
      MoveControlX(IDC_PAGE_EDIT, 50);
    }
    return TRUE;
  }
  afx_msg void OnKeyDown(UINT, UINT, UINT) { ++keys; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Page, CHxUiCmdTabChildDialog)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class Main : public CHxUiCmdTabMainDialog {
 public:
  Main() : CHxUiCmdTabMainDialog(7101) {}
  CHxUiTab tab;
  Page first, second;
  bool layout = true;
  int mode = 12;
  long namePercent = 33;
  std::function<void()> body;
  CRect rectOf(CWnd* owner, int id) {
    CRect r;
    owner->GetDlgItem(id)->GetWindowRect(&r);
    owner->ScreenToClient(&r);
    return r;
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_TAB, tab); }
  BOOL OnInitDialog() override {
    CHxUiCmdTabMainDialog::OnInitDialog();
    SetHxadTabPointer(&tab);
    AddTab(0, L"First", 7102, &first);
    AddTab(1, L"Second", 7102, &second);
    tab.SetActiveTab(0);
    setDialogLayout(mode);
    if (layout) {
      StretchControlXY(IDC_TAB, 100, 100);
      MoveControlXY(IDOK, 100, 100);
      MoveControlX(IDC_NAME, namePercent);
    }
    return TRUE;
  }
};

class CmdTabDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("toolbelt_cmdtab_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setenv("HXAD_CONFIG_DIR", dir.c_str(), 1);
    hxRegistryReload();
    hxrxStartup();
    hxRegisterDialogTemplate(nullptr, &kMain);
    hxRegisterDialogTemplate(nullptr, &kPage);
  }
  void TearDown() override {
    hxWinReset();
    std::filesystem::remove_all(dir);
  }
  static void run(Main& dlg, const std::function<void()>& body) {
    AfxPushModalHandler([&](CWnd*) {
      body();
      dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
  }
  std::filesystem::path dir;
};

TEST_F(CmdTabDialogTest, ControlsAndPagesFollowTheSize) {
  Main dlg;
  run(dlg, [&] {
    dlg.RePositionTabPage();
    CRect orgRect = dlg.first.getOrgRect();
    EXPECT_FALSE(orgRect.IsRectNull());
    CRect tab0 = dlg.rectOf(&dlg, IDC_TAB), ok0 = dlg.rectOf(&dlg, IDOK), name0 = dlg.rectOf(&dlg, IDC_NAME);
    CRect list0 = dlg.rectOf(&dlg.first, IDC_PAGE_LIST);
    int previews = dlg.first.previews;
    hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, 120, 80);
    CRect tab1 = dlg.rectOf(&dlg, IDC_TAB), ok1 = dlg.rectOf(&dlg, IDOK), name1 = dlg.rectOf(&dlg, IDC_NAME);
    EXPECT_EQ(tab1.Size() - tab0.Size(), CSize(120, 80));
    EXPECT_EQ(CSize(ok1.left - ok0.left, ok1.top - ok0.top), CSize(120, 80));
    EXPECT_EQ(name1.left - name0.left, 39);  // trunc(120 * 33 / 100)
    // The pages grow with the tab control; only the visible page previews.
    EXPECT_EQ(dlg.rectOf(&dlg.first, IDC_PAGE_LIST).Size() - list0.Size(), CSize(120, 80));
    EXPECT_GT(dlg.first.previews, previews);
    EXPECT_EQ(dlg.second.previews, 0);
    EXPECT_EQ(dlg.first.getOrgRect(), orgRect);  // recorded once
  });
}

TEST_F(CmdTabDialogTest, ShrinkingTruncatesTowardZero) {
  Main dlg;
  dlg.namePercent = 50;
  run(dlg, [&] {
    CRect name0 = dlg.rectOf(&dlg, IDC_NAME);
    hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, -7, 0);
    EXPECT_EQ(dlg.rectOf(&dlg, IDC_NAME).left - name0.left, -3);
  });
}

TEST_F(CmdTabDialogTest, WithoutLayoutThePagesStayWhereTheyAre) {
  Main dlg;
  dlg.layout = false;
  dlg.first.layout = false;
  run(dlg, [&] {
    CRect page0;
    dlg.first.GetWindowRect(&page0);
    hxSimResize(dlg.m_hWnd, WMSZ_BOTTOMRIGHT, 50, 50);
    CRect page1;
    dlg.first.GetWindowRect(&page1);
    EXPECT_EQ(page1, page0);
    EXPECT_TRUE(dlg.first.getOrgRect().IsRectNull());
    // A page resized before it knows its first size moves nothing; a page
    // without layout repaints and does not preview.
    CRect edit0 = dlg.rectOf(&dlg.first, IDC_PAGE_EDIT);
    dlg.first.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(dlg.rectOf(&dlg.first, IDC_PAGE_EDIT), edit0);
    dlg.first.SendMessage(WM_HX_RECORD_ORG_RECT);
    dlg.first.SetWindowPos(nullptr, 0, 0, 320, 220, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(dlg.first.previews, 0);
  });
}

TEST_F(CmdTabDialogTest, AFixedWidthKeepsTheWidthItHadAtTheStart) {
  Main dlg;
  dlg.mode = kHxDialogSizeHeight;
  run(dlg, [&] {
    CRect before;
    dlg.GetWindowRect(&before);
    hxSimResize(dlg.m_hWnd, WMSZ_RIGHT, 60, 0);
    hxSimResize(dlg.m_hWnd, WMSZ_BOTTOM, 0, 30);
    CRect after;
    dlg.GetWindowRect(&after);
    EXPECT_EQ(after.Width(), before.Width());
    EXPECT_EQ(after.Height(), before.Height() + 30);
  });
}

TEST_F(CmdTabDialogTest, KeysReachTheActivePage) {
  Main dlg;
  run(dlg, [&] {
    hxSimFocus(dlg.GetDlgItem(IDC_NAME)->m_hWnd);
    hxSimKey(VK_F5);
    EXPECT_EQ(dlg.first.keys, 1);
    EXPECT_EQ(dlg.second.keys, 0);
    dlg.tab.SetActiveTab(1);
    EXPECT_EQ(dlg.getActiveTabChild(), &dlg.second);
    hxSimKey(VK_F5);
    EXPECT_EQ(dlg.second.keys, 1);
  });
}

TEST_F(CmdTabDialogTest, PagesKeepTheirStateUnderTheirKey) {
  Main dlg;
  run(dlg, [&] {
    Page& page = dlg.first;
    page.setControlid(IDC_PAGE_EDIT, kHxCtrlStateValue);
    EXPECT_FALSE(page.SaveControlStatus());  // no key yet
    page.setRegKey(L"TESTTAB_PAGE");
    page.setControlid(IDC_PAGE_EDIT, kHxCtrlStateValue | kHxCtrlStateEnabled);  // replaces the flags
    page.SetDlgItemText(IDC_PAGE_EDIT, L"kept");
    page.GetDlgItem(IDC_PAGE_EDIT)->EnableWindow(FALSE);
    EXPECT_TRUE(page.SaveControlStatus());
    page.SetDlgItemText(IDC_PAGE_EDIT, L"");
    page.GetDlgItem(IDC_PAGE_EDIT)->EnableWindow(TRUE);
    EXPECT_TRUE(page.LoadControlStatus());
    CString text;
    page.GetDlgItemText(IDC_PAGE_EDIT, text);
    EXPECT_EQ(text, L"kept");
    EXPECT_FALSE(page.GetDlgItem(IDC_PAGE_EDIT)->IsWindowEnabled());
  });
}

}  // namespace
