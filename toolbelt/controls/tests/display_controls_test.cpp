#include <gtest/gtest.h>

#include "HorizontalPaneFrameWndEx.h"
#include "HxInforCtrl.h"
#include "HxPreviewStatic.h"
#include "HxRxPaletteSet.h"
#include "HxSelfDrawingListCtrl.h"
#include "HxUiCmdToolTipCtrl.h"

namespace {

class DisplayControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { parent.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0); }
  void TearDown() override { hxWinReset(); }
  CWnd parent;
};

TEST_F(DisplayControlsTest, InformationPanelCollapsesFromTheRightEndOfItsHeader) {
  CHxInforCtrl info;
  ASSERT_TRUE(info.Create(CRect(0, 0, 200, 120), &parent));
  info.m_strCaption = L"信息";
  info.m_strHeading = L"Heading";
  info.m_strText = L"An explanation that wraps.";
  info.ShowWindow(SW_SHOW);
  hxSimClick(info.m_hWnd, 190, 5);  // before the first paint nothing collapses
  EXPECT_TRUE(info.m_bExpanded);
  info.UpdateWindow();
  EXPECT_EQ(info.GetHeaderHeight(), 20);
  hxSimClick(info.m_hWnd, 150, 30);  // below the strip
  EXPECT_TRUE(info.m_bExpanded);
  hxSimClick(info.m_hWnd, 170, 5);  // within 2 x 20 of the right end
  EXPECT_FALSE(info.m_bExpanded);
  info.UpdateWindow();
  auto texts = hxRecordTexts(hxLastPaint(info.m_hWnd));
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"信息"}));  // collapsed: the strip alone
  hxSimClick(info.m_hWnd, 170, 5);
  EXPECT_TRUE(info.m_bExpanded);
}

TEST_F(DisplayControlsTest, PreviewBitmapDrawsScaledWithTheTransparentColour) {
  hxRegisterBitmapResource(9901, 32, 16);
  CHxPreviewBitmapCtrlDPIImpl preview;
  preview.Create(L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, 32, 16), &parent, 5);
  preview.Invalidate();
  preview.UpdateWindow();  // without a bitmap: a plain static
  for (const HxGdiOp& op : hxLastPaint(preview.m_hWnd)) EXPECT_NE(op.op, "StretchBlt");
  CBitmap bmp;
  bmp.Attach(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(9901)));
  preview.SetBitmap(bmp);
  hxuiSetDisplayDpi(144);
  preview.Invalidate();
  preview.UpdateWindow();
  hxuiSetDisplayDpi(96);
  std::vector<DWORD> rops;
  for (const HxGdiOp& op : hxLastPaint(preview.m_hWnd))
    if (op.op == "StretchBlt") {
      rops.push_back(op.flags);
      EXPECT_EQ(op.rc.right - op.rc.left, 48);  // 32 at 150 %
    }
  EXPECT_EQ(rops, (std::vector<DWORD>{SRCINVERT, SRCAND, SRCINVERT}));
  preview.SetBitmap(nullptr);
}

TEST_F(DisplayControlsTest, SelfDrawingListHighlightsOnlyWhenAsked) {
  struct Cells : CHxSelfDrawingListCtrl {
    std::vector<int> cells;
    void DrawSubItem(int, int sub, LVCOLUMN&, CRect&, CDC*) override { cells.push_back(sub); }
  } list;
  EXPECT_TRUE(list.m_bShowSelection);
  list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 300, 200), &parent, 6);
  list.InsertColumn(0, L"A", LVCFMT_LEFT, 100);
  list.InsertColumn(1, L"B", LVCFMT_LEFT, 100);
  list.InsertItem(0, L"x");
  list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.UpdateWindow();
  EXPECT_EQ(list.cells, (std::vector<int>{0, 1}));
  auto fills = [&] {
    std::vector<COLORREF> c;
    bool focus = false;
    for (const HxGdiOp& op : hxLastPaint(list.m_hWnd)) {
      if (op.op == "FillRect") c.push_back(op.color);
      if (op.op == "DrawFocusRect") focus = true;
    }
    return std::make_pair(c, focus);
  };
  auto [shown, focus] = fills();
  EXPECT_EQ(shown.back(), ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_TRUE(focus);
  list.m_bShowSelection = FALSE;
  list.Invalidate();
  list.UpdateWindow();
  auto [plain, noFocus] = fills();
  EXPECT_EQ(plain.back(), ::GetSysColor(COLOR_WINDOW));
  EXPECT_FALSE(noFocus);
}

TEST_F(DisplayControlsTest, CommandToolTipHasItsMarginsAndDelay) {
  CHxUiCmdToolTipCtrl tip;
  ASSERT_TRUE(tip.Create(&parent));
  CRect margin;
  tip.GetMargin(&margin);
  EXPECT_EQ(margin, CRect(5, 5, 5, 5));
  EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 300);
  EXPECT_EQ(tip.GetTipBkColor(), afxGlobalData.clrInfoBk);
  tip.AddTool(&parent, L"Tip text");
  MSG m{parent.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)};
  tip.RelayEvent(&m);
  hxClockAdvance(300);
  std::wstring text;
  EXPECT_TRUE(hxToolTipShown(tip.m_hWnd, &text));
  EXPECT_EQ(text, L"Tip text");
}

TEST_F(DisplayControlsTest, FloatingPaletteFrameHasStripsButtonsAndLimits) {
  CFrameWndEx frame;
  frame.Create(nullptr, L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 700));
  CHxRxPaletteSet palette;
  ASSERT_EQ(palette.CreateFloat(L"Calc", 0x40400044, CRect(0, 0, 300, 35), &frame, 0x2E), 1);
  CRect r;
  palette.GetWindowRect(&r);
  EXPECT_EQ(r.Size(), CSize(300, 200));  // widened to the minimum size
  ASSERT_TRUE(palette.FloatPane(CRect(100, 100, 400, 300), DM_UNKNOWN, true));
  auto* mini = DYNAMIC_DOWNCAST(CHorizontalPaneFrameWndEx, palette.GetParentMiniFrame());
  ASSERT_TRUE(mini);
  int strip = ::GetSystemMetrics(SM_CYSMCAPTION) + CMFCVisualManager::GetInstance()->GetCaptionButtonExtraBorder().cy;
  EXPECT_EQ(mini->GetStripSize(), strip);
  CRect client;
  mini->GetClientRect(&client);
  EXPECT_EQ(client.Width(), 300 - 2 * strip);
  // The side strips answer as client except on a caption button; the
  // outer band answers nowhere, so the frame is not sized from its border.
  CRect w;
  mini->GetWindowRect(&w);
  EXPECT_EQ(mini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(w.left + 8, w.top + 60)), HTCLIENT);
  EXPECT_EQ(mini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(w.left + 2, w.top + 60)), HTNOWHERE);
  mini->SendMessage(WM_NCPAINT);
  CRect close = mini->CaptionButtons().front()->GetRect();
  EXPECT_EQ(mini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(w.left + close.CenterPoint().x, w.top + close.CenterPoint().y)), HTCLOSE);
  // Dragging smaller stops at the minimum tracking size.
  hxSimResize(mini->m_hWnd, WMSZ_BOTTOMRIGHT, -500, -500);
  mini->GetWindowRect(&w);
  EXPECT_EQ(w.Width(), 200);
  EXPECT_EQ(w.Height(), 22);
  CRgn rgn;
  rgn.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(mini->GetWindowRgn(rgn), ERROR);
  EXPECT_EQ(CSize(hxRegionCorner(rgn)), CSize(2, 2));  // rounded corners of the new size
  CRect box;
  rgn.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 200, 22));
  // Closing the frame tells the palette set that its close button was pressed.
  mini->CloseMiniFrame();
  EXPECT_FALSE(palette.isVisible());
  EXPECT_EQ(palette.GetPaneEvents().back(), L"hide");
}

}  // namespace
