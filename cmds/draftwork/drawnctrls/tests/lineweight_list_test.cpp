// The lineweight list box: bar thickness and labels, drawing, and the
// letter keys that move to the next matching entry.
#include <gtest/gtest.h>

#include <iterator>

#include "AfxDialog.h"
#include "HxLWListBox.h"
#include "HxWinDriver.h"

namespace {

TEST(LineweightBar, ThicknessFollowsWeightAndScale) {
  struct Case {
    int weight;
    double scale;
    int thickness;
  } cases[] = {{30, 100, 10}, {0, 100, 1}, {1, 100, 1}, {2, 100, 1}, {3, 100, 1}, {211, 100, 70}, {30, 50, 5}, {-1, 100, 1}};
  for (const Case& c : cases) EXPECT_EQ(hxLineweightBarThickness(c.weight, c.scale), c.thickness) << c.weight;
}

TEST(LineweightBar, RowsAroundTheItemsMiddle) {
  int top = 0, bottom = 0;
  hxLineweightBarRows(20, 1, top, bottom);
  EXPECT_EQ(top, 27);
  EXPECT_EQ(bottom, 28);
  hxLineweightBarRows(20, 10, top, bottom);
  EXPECT_EQ(top, 20 - 5 + 8);
  EXPECT_EQ(bottom, 20 + 5 + 8);
}

TEST(LineweightBar, TextInMillimetresAndInches) {
  EXPECT_EQ(hxLineweightText(25, true), L"0.25 mm");
  EXPECT_EQ(hxLineweightText(25, false), L"0.010\"");
  EXPECT_EQ(hxLineweightText(211, true), L"2.11 mm");
}

const UINT kHost = 4712;
const HxDlgItem kItems[] = {
    {L"ListBox", 3001, L"",
     WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_WANTKEYBOARDINPUT | LBS_NOTIFY, 10, 10, 200, 200, 0},
};
const HxDlgTemplate kTemplate = {kHost, L"Lineweights", 0, 220, 220, kItems, int(std::size(kItems))};

class HostDialog : public CDialog {
 public:
  HostDialog() : CDialog(kHost) {}
  CHxLWListBox list;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 3001, list); }
};

class LineweightList : public ::testing::Test {
 protected:
  void SetUp() override {
    hxRegisterDialogTemplate(nullptr, &kTemplate);
    ASSERT_TRUE(dlg.Create(kHost, nullptr));
    dlg.ShowWindow(SW_SHOW);
    for (int w : {-1, -2, 25, 0, 5, 30, 100}) dlg.list.addLineweight(w);
  }
  void TearDown() override {
    dlg.DestroyWindow();
    hxUnregisterDialogTemplate(nullptr, kHost);
    hxWinReset();
  }
  HostDialog dlg;
};

TEST_F(LineweightList, LabelsOfTheFixedEntriesAndTheWidths) {
  CHxLWListBox& l = dlg.list;
  EXPECT_EQ(l.itemLabel(0), L"ByLayer");
  EXPECT_EQ(l.itemLabel(1), L"ByBlock");
  EXPECT_EQ(l.itemLabel(2), L"默认");
  EXPECT_EQ(l.itemLabel(4), L"0.05 mm");
  l.m_metric = false;
  EXPECT_EQ(l.itemLabel(5), L"0.012\"");
  EXPECT_EQ(l.setDefaultLineweight(25), 1);
  EXPECT_EQ(l.GetItemData(2), DWORD_PTR(25));
}

TEST_F(LineweightList, EntriesAreDrawnAsBarsWithTheirLabels) {
  CHxLWListBox& l = dlg.list;
  l.Invalidate();
  l.UpdateWindow();
  const auto& ops = hxLastPaint(l.m_hWnd);
  std::vector<std::wstring> texts = hxRecordTexts(ops);
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"0.30 mm"), texts.end());
  // The 0.30 mm bar is 10 pixels high between x 3 and 42, in black.
  CRect item;
  l.GetItemRect(5, &item);
  bool bar = false;
  std::function<void(const std::vector<HxGdiOp>&)> walk = [&](const std::vector<HxGdiOp>& list) {
    for (const HxGdiOp& op : list) {
      if (op.op == "FillRect" && op.rc.left == 3 && op.rc.right == 42 && op.rc.top == item.top + 3 &&
          op.rc.bottom == item.top + 13 && op.color == RGB(0, 0, 0))
        bar = true;
      walk(op.nested);
    }
  };
  walk(ops);
  EXPECT_TRUE(bar);
}

TEST_F(LineweightList, LetterKeysFindTheNextMatchingLabel) {
  // What the list asks for a key down (WM_VKEYTOITEM, reflected): the
  // key and the caret; the answer is the entry to move to, -1 for none.
  CHxLWListBox& l = dlg.list;
  auto ask = [&](UINT key, int caret) { return l.VKeyToItem(key, UINT(caret)); };
  EXPECT_EQ(ask('B', 0), 1);
  EXPECT_EQ(ask('B', 1), 0);  // no later label begins with B: from the top
  EXPECT_EQ(ask('0', 0), 3);
  EXPECT_EQ(ask('0', 3), 4);
  EXPECT_EQ(ask(0x60, 4), 5);  // number pad 0
  EXPECT_EQ(ask('Q', 0), -1);
  EXPECT_EQ(ask(VK_DOWN, 0), -1);
}

}  // namespace
