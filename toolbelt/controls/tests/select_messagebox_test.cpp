// The selection message box: layout from its texts, choosing by mouse and
// keyboard, the check box and the cancel button.
#include <gtest/gtest.h>

#include <functional>

#include "HxSelectMessageboxDlg.h"
#include "HxWinDriver.h"
#include "hxui.h"

namespace {

class SelectBoxTest : public ::testing::Test {
 protected:
  void TearDown() override { hxWinReset(); }
  // Shows the box; body acts while it is open (a box still open afterwards
  // is cancelled).
  static INT_PTR show(CHxSelectMessageboxDlg& box, const std::function<void()>& body) {
    AfxPushModalHandler([&](CWnd*) {
      body();
      if (box.m_hWnd && box.ContinueModal()) box.EndDialog(IDCANCEL);
    });
    return box.DoModal();
  }
  static void fill(CHxSelectMessageboxDlg& box, int count) {
    box.SetWarnningText(L"The block already exists.");
    box.SetWindowWidth(HyUiGetCtrlDPISize(500));
    for (int i = 0; i < count; ++i) box.AddSelectedItem(L"Choice", L"What this choice does.");
  }
  static CPoint inside(const CHxSelectMessageboxDlg& box, int index) {
    return box.GetItem(index).titleRect.CenterPoint();
  }
};

TEST_F(SelectBoxTest, WithoutBandTheBoxEndsBelowItsLastChoice) {
  CHxSelectMessageboxDlg box;
  fill(box, 2);
  show(box, [&] {
    CRect client;
    box.GetClientRect(&client);
    EXPECT_EQ(client.bottom, box.GetItem(1).frameRect.bottom + HyUiGetCtrlDPISize(10));
    EXPECT_EQ(box.GetDlgItem(CHxSelectMessageboxDlg::IDC_CHECK), nullptr);
    EXPECT_EQ(box.GetDlgItem(CHxSelectMessageboxDlg::IDC_CANCEL_BUTTON), nullptr);
    EXPECT_EQ(box.GetItem(0).frameRect.left, HyUiGetCtrlDPISize(10));
    CRect window;
    box.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), HyUiGetCtrlDPISize(500));
    // The choices follow each other.
    EXPECT_EQ(box.GetItem(1).frameRect.top, box.GetItem(0).frameRect.bottom + 2);
  });
}

TEST_F(SelectBoxTest, AnIconMovesTheTextsRightEveryTime) {
  CHxSelectMessageboxDlg box;
  fill(box, 1);
  box.SetIconResId(CHxSelectMessageboxDlg::kWarning);
  for (int round = 0; round < 2; ++round)
    show(box, [&] { EXPECT_EQ(box.GetItem(0).frameRect.left, HyUiGetCtrlDPISize(50)); });
}

TEST_F(SelectBoxTest, ArrowsWrapAndSpaceChooses) {
  CHxSelectMessageboxDlg box;
  fill(box, 3);
  EXPECT_EQ(show(box, [&] {
              hxSimKey(VK_UP);
              EXPECT_EQ(box.SelectResult(), 2u);
              hxSimKey(VK_DOWN);
              EXPECT_EQ(box.SelectResult(), 0u);
              hxSimKey(VK_DOWN);
              hxSimKey(VK_SPACE);
            }),
            IDOK);
  EXPECT_EQ(box.SelectResult(), 1u);
}

TEST_F(SelectBoxTest, ClickingAChoiceWithTheBoxTickedAnswersBoth) {
  CHxSelectMessageboxDlg box;
  fill(box, 3);
  box.SetCheckButtonText(L"Do not ask again");
  box.SetItemEnable(1, false);
  box.SetItemEnable(7, false);  // ignored
  static int checks = 0;
  checks = 0;
  box.SetOnCheckChange([](CHxSelectMessageboxDlg*) { ++checks; });
  EXPECT_EQ(show(box, [&] {
              CWnd* check = box.GetDlgItem(CHxSelectMessageboxDlg::IDC_CHECK);
              ASSERT_NE(check, nullptr);
              hxSimClick(check->m_hWnd, 5, 5);
              EXPECT_EQ(checks, 1);
              EXPECT_TRUE(box.IsCheck());
              // Pressing on a disabled choice changes nothing; hovering it focuses it.
              hxSimLButtonDown(box.m_hWnd, inside(box, 1).x, inside(box, 1).y);
              hxSimLButtonUp(box.m_hWnd, inside(box, 1).x, inside(box, 1).y);
              EXPECT_EQ(box.SelectResult(), 0u);
              EXPECT_TRUE(box.IsWindowVisible());
              // Released over another choice: still open.
              hxSimLButtonDown(box.m_hWnd, inside(box, 0).x, inside(box, 0).y);
              hxSimLButtonUp(box.m_hWnd, inside(box, 2).x, inside(box, 2).y);
              EXPECT_TRUE(box.IsWindowVisible());
              hxSimClick(box.m_hWnd, inside(box, 2).x, inside(box, 2).y);
            }),
            IDOK);
  EXPECT_EQ(box.SelectResult(), 2u);
  EXPECT_TRUE(box.IsCheck());
}

TEST_F(SelectBoxTest, CancelKeepsTheFocusedChoice) {
  CHxSelectMessageboxDlg box;
  fill(box, 2);
  box.SetCancelButtonText(L"");
  box.SetItemFocus(1);
  box.SetItemFocus(2);  // beyond the choices: ignored
  EXPECT_EQ(show(box, [&] {
              CWnd* cancel = box.GetDlgItem(CHxSelectMessageboxDlg::IDC_CANCEL_BUTTON);
              ASSERT_NE(cancel, nullptr);
              CString text;
              cancel->GetWindowText(text);
              EXPECT_FALSE(text.IsEmpty());  // the default text
              CRect client;
              box.GetClientRect(&client);
              EXPECT_EQ(client.bottom, box.GetItem(1).frameRect.bottom + HyUiGetCtrlDPISize(10) + HyUiGetCtrlDPISize(50));
              hxSimClick(cancel->m_hWnd, 5, 5);
            }),
            IDCANCEL);
  EXPECT_EQ(box.SelectResult(), 1u);
}

TEST_F(SelectBoxTest, ABoxWithoutChoicesShowsItsTextsAndNoIndex) {
  CHxSelectMessageboxDlg box;
  box.SetWarnningText(L"Nothing to choose.");
  box.SetWarnningDescription(L"A description long enough to wrap over more than one line of the box.");
  EXPECT_EQ(show(box, [&] {
              hxSimKey(VK_DOWN);
              hxSimKey(VK_UP);
              box.UpdateWindow();
              std::vector<std::wstring> texts = hxRecordTexts(hxLastPaint(box.m_hWnd));
              EXPECT_FALSE(texts.empty());
              hxSimKey(VK_RETURN);
            }),
            IDOK);
  EXPECT_EQ(box.SelectResult(), UINT(-1));
}

TEST_F(SelectBoxTest, HoveredChoicesPaintInTheHighlightColour) {
  CHxSelectMessageboxDlg box;
  fill(box, 2);
  show(box, [&] {
    hxSimMouseMove(box.m_hWnd, inside(box, 1).x, inside(box, 1).y);
    EXPECT_EQ(box.GetHoveredItem(), 1);
    EXPECT_EQ(box.SelectResult(), 1u);
    box.UpdateWindow();
    bool highlighted = false;
    std::function<void(const std::vector<HxGdiOp>&)> scan = [&](const std::vector<HxGdiOp>& ops) {
      for (const HxGdiOp& op : ops) {
        if (op.op == "DrawText" && op.text == L"Choice" && op.color == ::GetSysColor(COLOR_HIGHLIGHT)) highlighted = true;
        scan(op.nested);
      }
    };
    scan(hxLastPaint(box.m_hWnd));
    EXPECT_TRUE(highlighted);
    hxSimMouseMove(box.m_hWnd, 1, 1);
    EXPECT_EQ(box.GetHoveredItem(), -1);
  });
}

}  // namespace
