// The cell-colour list: cells and ranges chosen by mouse, their colours,
// the anchor frame, the last column that fills the width, and the rows'
// colours when rows go.
#include <gtest/gtest.h>

#include <iterator>

#include "AfxDialog.h"
#include "HxWinDriver.h"
#include "LMColorListCtrl.h"

namespace {

TEST(FitLastColumn, TakesTheRestOrShrinksItsNeighbour) {
  struct Case {
    int client;
    std::vector<int> widths;
    int given;
    bool changed;
    std::vector<int> expected;
  } cases[] = {
      {300, {100, 100, 50}, -1, true, {100, 100, 100}},
      {300, {100, 100, 100}, 100, false, {100, 100, 100}},
      {202, {100, 100, 50}, -1, true, {100, 97, 3}},   // rest 2
      {150, {100, 100, 50}, -1, true, {100, 97, 3}},   // beyond the width
      {80, {50}, -1, true, {80}},
  };
  for (const Case& c : cases) {
    std::vector<int> w = c.widths;
    EXPECT_EQ(hxFitLastColumn(c.client, w, c.given), c.changed);
    EXPECT_EQ(w, c.expected);
  }
}

const UINT kHost = 4713;
const HxDlgItem kItems[] = {
    {L"SysListView32", 3101, L"", WS_VISIBLE | WS_TABSTOP | LVS_REPORT, 0, 0, 400, 300, 0},
};
const HxDlgTemplate kTemplate = {kHost, L"Cells", 0, 400, 300, kItems, int(std::size(kItems))};

class HostDialog : public CDialog {
  DECLARE_MESSAGE_MAP()

 public:
  HostDialog() : CDialog(kHost) {}
  CLMColorListCtrl list;
  int rangeMessages = 0;
  int passedOn = 0;
  bool vetoScroll = false;
  int scrollQuestions = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 3101, list); }
  afx_msg LRESULT OnRange(WPARAM, LPARAM) {
    ++rangeMessages;
    return 0;
  }
  afx_msg LRESULT OnBeforeScroll(WPARAM, LPARAM) {
    ++scrollQuestions;
    return vetoScroll ? 1 : 0;
  }
  afx_msg LRESULT OnPassOn(WPARAM w, LPARAM l) {
    passedOn = int(w + l);
    return 0;
  }
};

BEGIN_MESSAGE_MAP(HostDialog, CDialog)
  ON_MESSAGE(CLMColorListCtrl::WM_RANGE_SELECTED, OnRange)
  ON_MESSAGE(CLMColorListCtrl::WM_BEFORE_VSCROLL, OnBeforeScroll)
  ON_MESSAGE(CLMColorListCtrl::WM_PASS_ON, OnPassOn)
END_MESSAGE_MAP()

class ColorListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    ASSERT_TRUE(dlg.Create(kHost, nullptr));
    dlg.ShowWindow(SW_SHOW);
    for (int c = 0; c < 5; ++c) {
      CString title;
      title.Format(L"C%d", c);
      dlg.list.InsertColumn(c, title, LVCFMT_LEFT, 60);
    }
    for (int r = 0; r < 6; ++r) {
      dlg.list.InsertItem(r, L"");
      for (int c = 0; c < 5; ++c) {
        CString t;
        t.Format(L"%d.%d", r, c);
        dlg.list.SetItemText(r, c, t);
      }
    }
  }
  void TearDown() override {
    dlg.DestroyWindow();
    hxUnregisterDialogTemplate(nullptr, kHost);
    hxWinReset();
  }
  CPoint centre(int row, int col) {
    CRect r;
    dlg.list.GetSubItemRect(row, col, LVIR_LABEL, r);
    return r.CenterPoint();
  }
  void click(int row, int col, UINT keys = 0) {
    CPoint p = centre(row, col);
    hxSimClick(dlg.list.m_hWnd, p.x, p.y, keys);
  }
  HostDialog dlg;
};

TEST_F(ColorListTest, ShiftClickSelectsTheRangeRowByRow) {
  click(2, 1);
  EXPECT_EQ(dlg.list.selectedCells().size(), 1u);
  EXPECT_EQ(dlg.list.getCellTextColor(2, 1), COLORREF(0xFFFFFF));
  EXPECT_EQ(dlg.list.getCellBackColor(2, 1), RGB(0, 111, 223));
  click(4, 3, MK_SHIFT);
  EXPECT_EQ(dlg.rangeMessages, 1);
  const std::vector<CLMColorListCtrl::Cell> expected = {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2},
                                                        {3, 3}, {4, 1}, {4, 2}, {4, 3}};
  EXPECT_EQ(dlg.list.selectedCells(), expected);
  std::vector<CString> texts;
  EXPECT_EQ(dlg.list.getSelectedTexts(texts), 9);
  EXPECT_EQ(texts.front(), L"2.1");
  EXPECT_EQ(texts.back(), L"4.3");
  EXPECT_FALSE(dlg.list.isFrameInactive());
  EXPECT_EQ(dlg.list.getCellTextColor(0, 0), COLORREF(0));
}

TEST_F(ColorListTest, RightClickKeepsOrReplacesTheRange) {
  click(1, 1);
  click(2, 2, MK_SHIFT);
  ASSERT_EQ(dlg.list.selectedCells().size(), 4u);
  CPoint in = centre(2, 1);
  hxSimRightClick(dlg.list.m_hWnd, in.x, in.y);
  EXPECT_EQ(dlg.list.selectedCells().size(), 4u);
  CPoint out = centre(5, 4);
  hxSimRightClick(dlg.list.m_hWnd, out.x, out.y);
  ASSERT_EQ(dlg.list.selectedCells().size(), 1u);
  EXPECT_EQ(dlg.list.selectedCells()[0], CLMColorListCtrl::Cell(5, 4));
}

TEST_F(ColorListTest, AClickBelowTheRowsClearsAndBlackensTheFrame) {
  click(1, 1);
  EXPECT_TRUE(dlg.list.isSelectionActive());
  CRect last;
  dlg.list.GetSubItemRect(5, 0, LVIR_LABEL, last);
  hxSimClick(dlg.list.m_hWnd, 20, last.bottom + 30);
  EXPECT_TRUE(dlg.list.selectedCells().empty());
  EXPECT_TRUE(dlg.list.isFrameInactive());
}

TEST_F(ColorListTest, TheAnchorFrameIsDrawnRedWhileActive) {
  click(3, 2);
  click(4, 4, MK_SHIFT);
  dlg.list.Invalidate();
  dlg.list.UpdateWindow();
  CRect cell;
  dlg.list.GetSubItemRect(3, 2, LVIR_LABEL, cell);
  int red = 0;
  std::function<void(const std::vector<HxGdiOp>&)> walk = [&](const std::vector<HxGdiOp>& ops) {
    for (const HxGdiOp& op : ops) {
      if (op.op == "SetPixel" && op.color == RGB(255, 0, 0)) ++red;
      walk(op.nested);
    }
  };
  walk(hxLastPaint(dlg.list.m_hWnd));
  // Every second pixel down both sides and along the top.
  EXPECT_EQ(red, 2 * ((cell.Height() + 1) / 2) + (cell.Width() + 1) / 2);
}

TEST_F(ColorListTest, CurrentCellAndOutOfRangeCells) {
  EXPECT_EQ(dlg.list.selectCell(6, 0), COLORREF(-1));
  EXPECT_EQ(dlg.list.selectCell(0, 5), COLORREF(-1));
  dlg.list.setCurrentCell(1, 2);
  EXPECT_TRUE(dlg.list.isSelectionActive());
  dlg.list.setCurrentCell(-1, -1);
  EXPECT_FALSE(dlg.list.isSelectionActive());
  EXPECT_TRUE(dlg.list.selectedCells().empty());
}

TEST_F(ColorListTest, ColoursStayWithTheirRowsWhenARowGoes) {
  CLMColorListCtrl& l = dlg.list;
  EXPECT_EQ(l.setCellColor(3, 1, RGB(1, 2, 3), CLMColorListCtrl::kTextColors), COLORREF(0));
  EXPECT_EQ(l.setCellColor(3, 1, RGB(4, 5, 6), CLMColorListCtrl::kTextColors), RGB(1, 2, 3));
  EXPECT_EQ(l.setCellColor(3, 9, RGB(7, 8, 9), CLMColorListCtrl::kBackColors), COLORREF(0xFFFFFF));  // padded
  EXPECT_EQ(l.getCellBackColor(3, 7), COLORREF(0xFFFFFF));
  EXPECT_EQ(l.setCellColor(3, 1000001, RGB(1, 1, 1), CLMColorListCtrl::kTextColors), COLORREF(0));
  ASSERT_TRUE(l.DeleteItem(1));
  EXPECT_EQ(l.getCellTextColor(2, 1), RGB(4, 5, 6));
  EXPECT_EQ(l.GetItemCount(), 5);
  EXPECT_FALSE(l.isSelectionActive());
  ASSERT_TRUE(l.DeleteAllItems());
  EXPECT_EQ(l.getCellTextColor(2, 1), COLORREF(0));
}

TEST_F(ColorListTest, ParentVetoesScrollingAndGetsMessagesPassedOn) {
  for (int i = 0; i < 20; ++i) dlg.list.InsertItem(6 + i, L"");
  dlg.vetoScroll = true;
  dlg.list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(dlg.scrollQuestions, 1);
  EXPECT_EQ(dlg.list.GetTopIndex(), 0);
  dlg.list.SendMessage(CLMColorListCtrl::WM_PASS_ON, 3, 4);
  EXPECT_EQ(dlg.passedOn, 7);
}

TEST_F(ColorListTest, TheLastColumnFillsTheClientWidth) {
  dlg.list.Invalidate();
  dlg.list.UpdateWindow();
  CRect client;
  dlg.list.GetClientRect(&client);
  int total = 0;
  for (int c = 0; c < 5; ++c) total += dlg.list.GetColumnWidth(c);
  EXPECT_EQ(total, client.Width());
}

}  // namespace
