// A property page steps aside for drawing input: it hides the chain of
// windows up to the host's main window and brings it back afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxDocking.h"
#include "HxEdHostWindows.h"
#include "HxUiPropertyPage.h"
#include "HxWinDriver.h"

namespace {

std::vector<std::wstring> g_shown;

const UINT kPageId = 7301;
const HxDlgTemplate kPageTemplate = {kPageId, L"", WS_CHILD | WS_VISIBLE, 200, 150, nullptr, 0};

class CTestPage : public CHxUiPropertyPage {
 public:
  CTestPage() : CHxUiPropertyPage(kPageId, 0, 52) {}
  using CHxUiPropertyPage::BeginEditorCommand;
  using CHxUiPropertyPage::CancelEditorCommand;
  using CHxUiPropertyPage::CompleteEditorCommand;
  afx_msg void OnShowWindow(BOOL show, UINT) {
    if (show) g_shown.push_back(L"page");
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestPage, CHxUiPropertyPage)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

class CNamedWnd : public CWnd {
 public:
  explicit CNamedWnd(const wchar_t* name) : m_name(name) {}
  afx_msg void OnShowWindow(BOOL show, UINT) {
    if (show) g_shown.push_back(m_name);
  }
  std::wstring m_name;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CNamedWnd, CWnd)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

class PropertyPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegisterDialogTemplate(nullptr, &kPageTemplate);
    g_shown.clear();
  }
  void TearDown() override {
    hxWinReset();
    hxUnregisterDialogTemplate(nullptr, kPageId);
  }
  // A dialog owned by the main window holding a sheet holding the page.
  void build(CWnd* owner) {
    dialog.CreateEx(0, nullptr, L"Dialog", WS_POPUP | WS_VISIBLE | WS_CAPTION, CRect(50, 50, 450, 350), owner, 0);
    sheet.CreateEx(0, nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 280), &dialog, 10);
    ASSERT_TRUE(page.Create(kPageId, &sheet));
    g_shown.clear();
  }
  CNamedWnd dialog{L"dialog"};
  CNamedWnd sheet{L"sheet"};
  CTestPage page;
};

TEST_F(PropertyPageTest, HidesTheChainAndRestoresItOutermostFirst) {
  CWnd* main = hxedGetHxadWinApp()->m_pMainWnd;
  ASSERT_EQ(main, hxedGetHxadFrame());
  EXPECT_EQ(page.AppMainWindow(), main);
  build(main);
  ::EnableWindow(main->m_hWnd, FALSE);  // as while a modal dialog runs
  sheet.EnableWindow(FALSE);
  page.BeginEditorCommand();
  EXPECT_FALSE(page.IsWindowVisible() || ::IsWindowVisible(sheet.m_hWnd) || ::IsWindowVisible(dialog.m_hWnd));
  EXPECT_TRUE(main->IsWindowVisible());
  EXPECT_TRUE(main->IsWindowEnabled());
  EXPECT_EQ(::GetActiveWindow(), main->m_hWnd);
  page.CompleteEditorCommand(TRUE);
  EXPECT_EQ(g_shown, (std::vector<std::wstring>{L"dialog", L"sheet", L"page"}));
  EXPECT_TRUE(page.IsWindowVisible());
  EXPECT_EQ(::GetActiveWindow(), dialog.m_hWnd);
  // Each window gets back the enabled state it had.
  EXPECT_FALSE(sheet.IsWindowEnabled());
  EXPECT_TRUE(dialog.IsWindowEnabled());
}

TEST_F(PropertyPageTest, CompletingWithoutRestoringHidesAgain) {
  build(hxedGetHxadFrame());
  page.BeginEditorCommand();
  page.CompleteEditorCommand(FALSE);
  EXPECT_TRUE(g_shown.empty());
  EXPECT_FALSE(::IsWindowVisible(dialog.m_hWnd));
  // Cancelling brings the windows back (the base page's cancel follows).
  page.CancelEditorCommand();
  EXPECT_EQ(g_shown, (std::vector<std::wstring>{L"dialog", L"sheet", L"page"}));
  EXPECT_TRUE(::IsWindowVisible(page.m_hWnd));
}

TEST_F(PropertyPageTest, AChainThatNeverReachesTheMainWindowGoesToTheTop) {
  build(nullptr);  // an unowned dialog
  page.BeginEditorCommand();
  EXPECT_FALSE(::IsWindowVisible(dialog.m_hWnd));
  EXPECT_TRUE(hxedGetHxadFrame()->IsWindowVisible());
  page.CompleteEditorCommand(TRUE);
  EXPECT_EQ(g_shown, (std::vector<std::wstring>{L"dialog", L"sheet", L"page"}));
}

}  // namespace
