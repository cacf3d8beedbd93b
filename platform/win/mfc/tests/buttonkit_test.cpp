#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxGdi.h"
#include "BtnST.h"
#include "HxWinDriver.h"
#include "WinGdi.h"

namespace {

TEST(ButtonKit, DrawsItsBitmapOrItsText) {
  CWnd parent;
  parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0);
  CButtonST button;
  ASSERT_TRUE(button.Create(L"Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 40, 40), &parent, 5));
  EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, DWORD(BS_OWNERDRAW));
  button.UpdateWindow();
  EXPECT_EQ(hxRecordTexts(hxLastPaint(button.m_hWnd)), std::vector<std::wstring>{L"Go"});
  hxRegisterBitmapResource(9911, 16, 16);
  button.SetBitmaps(9911, RGB(255, 255, 255));
  EXPECT_EQ(button.GetBitmapId(), 9911u);
  button.Invalidate();
  button.UpdateWindow();
  bool blitted = false;
  for (const HxGdiOp& op : hxLastPaint(button.m_hWnd)) blitted = blitted || op.op == "TransparentBlt";
  EXPECT_TRUE(blitted);
  EXPECT_TRUE(hxRecordTexts(hxLastPaint(button.m_hWnd)).empty());
  hxWinReset();
}

}  // namespace
