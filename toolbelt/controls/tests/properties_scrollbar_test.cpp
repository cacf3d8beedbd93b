#include <gtest/gtest.h>

#include "HxPropertiesScrollBar.h"

namespace {

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override { parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 400), nullptr, 0); }
  void TearDown() override { hxWinReset(); }
  // A list of rows of the given height and a bar of the given height beside it.
  void build(int rows, int rowHeight, int barHeight) {
    list.Create(WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 200, barHeight), &parent, 10);
    for (int i = 0; i < rows; ++i) list.AddString(L"row");
    list.SetItemHeight(0, UINT(rowHeight));
    bar.Create(L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_OWNERDRAW, CRect(201, 0, 212, barHeight), &parent, 1003);
    bar.SetListBox(&list);
    bar.InitScrollCore();
  }
  CWnd parent;
  CListBox list;
  CHxPropertiesScrollBar bar;
};

TEST_F(ScrollBarTest, ContentAsHighAsTheListHasAThumbAndOneStep) {
  build(5, 20, 100);
  EXPECT_TRUE(bar.isShow(100));
  EXPECT_GT(bar.GetCoreLength(), 0);
  EXPECT_EQ(bar.GetMaxTopIndex(), 1);
  // A click below the thumb goes to the end without dividing by zero.
  hxSimClick(bar.m_hWnd, 5, 99);
  EXPECT_LE(list.GetTopIndex(), 1);
}

TEST_F(ScrollBarTest, ThumbLengthAndStepsOfALongList) {
  build(20, 20, 100);  // 400 pixels of rows in 100
  // 100 * 100 / 400 = 25; the rows reach 100 at row 4: 16 steps.
  EXPECT_EQ(bar.GetMaxTopIndex(), 16);
  EXPECT_DOUBLE_EQ(bar.GetPixelsPerRow(), 75.0 / 16);
  EXPECT_EQ(bar.GetCoreLength(), 25);
  bar.MouseWheelAction(3);
  EXPECT_EQ(list.GetTopIndex(), 3);
  EXPECT_EQ(bar.GetCoreTop(), int(3 * 75.0 / 16));
  bar.MouseWheelAction(100);
  EXPECT_EQ(list.GetTopIndex(), 16);
  bar.MouseWheelAction(-100);
  EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ScrollBarTest, DraggingTheThumbAboveTheTopStopsThere) {
  build(20, 20, 100);
  bar.MouseWheelAction(8);
  int y = bar.GetCoreTop() + 2;
  hxSimLButtonDown(bar.m_hWnd, 5, y);
  EXPECT_TRUE(bar.isMoveCore());
  hxSimMouseMove(bar.m_hWnd, 5, y - 500, MK_LBUTTON);
  EXPECT_EQ(list.GetTopIndex(), 0);
  EXPECT_EQ(bar.GetCoreTop(), 0);
  hxSimMouseMove(bar.m_hWnd, 5, y + 500, MK_LBUTTON);
  EXPECT_EQ(list.GetTopIndex(), 16);
  hxSimLButtonUp(bar.m_hWnd, 5, y + 500);
  EXPECT_FALSE(bar.isMoveCore());
}

TEST_F(ScrollBarTest, ASmallBarWithoutRoomHasNoThumbAndIgnoresInput) {
  build(100, 20, 40);  // a thumb of 40 * 40 / 2000 = 0 pixels in a 40 pixel bar
  EXPECT_EQ(bar.GetCoreLength(), 0);
  hxSimClick(bar.m_hWnd, 5, 30);
  bar.MouseWheelAction(5);
  EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ScrollBarTest, HoverChangesTheLook) {
  build(20, 20, 100);
  hxSimMouseMove(bar.m_hWnd, 5, 50);
  hxClockAdvance(500);
  EXPECT_EQ(bar.GetHoverState(), 2);
  hxSimMouseMove(parent.m_hWnd, 300, 300);
  hxPumpMessages();
  EXPECT_EQ(bar.GetHoverState(), 0);
}

}  // namespace
