#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HxWinDriver.h"
#include "WinGdi.h"

namespace {

std::vector<std::string>* g_log = nullptr;

LRESULT loggingProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (g_log) {
    const char* name = nullptr;
    switch (msg) {
      case WM_CREATE: name = "create"; break;
      case WM_DESTROY: name = "destroy"; break;
      case WM_NCDESTROY: name = "ncdestroy"; break;
      case WM_SIZE: name = "size"; break;
      case WM_SETFOCUS: name = "setfocus"; break;
      case WM_KILLFOCUS: name = "killfocus"; break;
      case WM_TIMER: name = "timer"; break;
      case WM_USER + 1: name = "user1"; break;
      case WM_USER + 2: name = "user2"; break;
    }
    if (name) {
      char who[32];
      std::snprintf(who, sizeof who, "%s:%d", name, GetDlgCtrlID(h));
      g_log->push_back(who);
    }
  }
  if (msg == WM_KILLFOCUS && g_log) {
    // The focus has moved already while the old window hears of it.
    g_log->push_back(GetFocus() == reinterpret_cast<HWND>(w) ? "focus-moved" : "focus-not-moved");
  }
  return DefWindowProcW(h, msg, w, l);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      WNDCLASSW wc{CS_DBLCLKS, loggingProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, L"HxLogWnd"};
      RegisterClassW(&wc);
      registered = true;
    }
    g_log = &log;
  }
  void TearDown() override {
    g_log = nullptr;
    hxWinReset();
  }
  HWND top(DWORD style = WS_OVERLAPPEDWINDOW) {
    return CreateWindowExW(0, L"HxLogWnd", L"top", style, 10, 20, 300, 200, nullptr, nullptr, nullptr, nullptr);
  }
  HWND child(HWND parent, int id, int x = 0, int y = 0, int cx = 50, int cy = 20) {
    return CreateWindowExW(0, L"HxLogWnd", L"", WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent,
                           reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
  }
  std::vector<std::string> log;
};

TEST_F(WindowTest, CreationAndDestructionOrder) {
  HWND t = top();
  HWND c = child(t, 7);
  ASSERT_TRUE(t && c);
  EXPECT_EQ(GetParent(c), t);
  EXPECT_EQ(GetDlgItem(t, 7), c);
  log.clear();
  DestroyWindow(t);
  // The parent hears of its destruction first, its child goes entirely,
  // then the parent's last message.
  EXPECT_EQ(log, (std::vector<std::string>{"destroy:0", "destroy:7", "ncdestroy:7", "ncdestroy:0"}));
  EXPECT_FALSE(IsWindow(t));
  EXPECT_FALSE(IsWindow(c));
}

TEST_F(WindowTest, FrameAndClientGeometry) {
  HWND t = top(WS_POPUP | WS_CAPTION | WS_BORDER);
  RECT wr, cr;
  GetWindowRect(t, &wr);
  GetClientRect(t, &cr);
  EXPECT_EQ(wr.left, 10);
  EXPECT_EQ(wr.right - wr.left, 300);
  EXPECT_EQ(cr.right, 300 - 2);                                      // one-pixel border each side
  EXPECT_EQ(cr.bottom, 200 - 2 - GetSystemMetrics(SM_CYCAPTION));   // caption above the client
  HWND c = child(t, 3, 5, 6);
  POINT p{0, 0};
  ClientToScreen(c, &p);
  POINT origin{0, 0};
  ClientToScreen(t, &origin);
  EXPECT_EQ(p.x, origin.x + 5);
  EXPECT_EQ(p.y, origin.y + 6);
  RECT adjusted{0, 0, 100, 50};
  AdjustWindowRectEx(&adjusted, WS_POPUP | WS_CAPTION | WS_BORDER, FALSE, 0);
  EXPECT_EQ(adjusted.right - adjusted.left, 102);
}

TEST_F(WindowTest, VisibilityFollowsParentsAndEnablingDropsFocus) {
  HWND t = top();
  HWND c = child(t, 1);
  EXPECT_FALSE(IsWindowVisible(c));  // the parent is hidden
  ShowWindow(t, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(c));
  SetFocus(c);
  EXPECT_EQ(GetFocus(), c);
  EnableWindow(c, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(c));
}

TEST_F(WindowTest, FocusMovesBeforeKillFocusIsSent) {
  HWND t = top();
  HWND a = child(t, 1), b = child(t, 2);
  SetFocus(a);
  log.clear();
  SetFocus(b);
  EXPECT_EQ(log, (std::vector<std::string>{"killfocus:1", "focus-moved", "setfocus:2"}));
}

TEST_F(WindowTest, PostedMessagesArriveInOrderAndTimersOnTheClock) {
  HWND t = top();
  PostMessageW(t, WM_USER + 2, 0, 0);
  PostMessageW(t, WM_USER + 1, 0, 0);
  EXPECT_EQ(hxQueueLength(), 2);
  log.clear();
  hxPumpMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"user2:0", "user1:0"}));
  log.clear();
  SetTimer(t, 5, 100, nullptr);
  hxClockAdvance(99);
  EXPECT_TRUE(log.empty());
  hxClockAdvance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"timer:0"}));
  hxClockAdvance(250);  // two more periods
  EXPECT_EQ(log.size(), 3u);
  KillTimer(t, 5);
  hxClockAdvance(1000);
  EXPECT_EQ(log.size(), 3u);
}

WNDPROC g_super = nullptr;
int g_subclassed = 0;
LRESULT subclassProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_USER + 1) ++g_subclassed;
  return CallWindowProcW(g_super, h, msg, w, l);
}

TEST_F(WindowTest, WindowProceduresCanBeSubclassed) {
  HWND t = top();
  g_super = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(t, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
  log.clear();
  SendMessageW(t, WM_USER + 1, 0, 0);
  EXPECT_EQ(g_subclassed, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"user1:0"}));  // the original procedure still ran
}

TEST_F(WindowTest, DeferredPositionsApplyTogether) {
  HWND t = top();
  HWND a = child(t, 1), b = child(t, 2);
  int before = hxDeferredBatchCount();
  HDWP dwp = BeginDeferWindowPos(2);
  dwp = DeferWindowPos(dwp, a, nullptr, 10, 10, 30, 30, SWP_NOZORDER);
  dwp = DeferWindowPos(dwp, b, nullptr, 50, 10, 40, 30, SWP_NOZORDER);
  RECT r;
  GetWindowRect(b, &r);
  POINT o{0, 0};
  ClientToScreen(t, &o);
  EXPECT_EQ(r.left - o.x, 0);  // nothing moved yet
  EndDeferWindowPos(dwp);
  GetWindowRect(b, &r);
  EXPECT_EQ(r.left - o.x, 50);
  EXPECT_EQ(r.right - r.left, 40);
  EXPECT_EQ(hxDeferredBatchCount(), before + 1);
}

TEST_F(WindowTest, TextMetricsAreDeterministic) {
  HFONT gui = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(hxTextExtent(gui, L"abc").cx, 18);   // 6 pixels a character at height 11
  EXPECT_EQ(hxTextExtent(gui, L"颜色").cx, 22);   // wide characters are as wide as the height
  EXPECT_EQ(hxTextExtent(gui, L"x").cy, 13);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, gui);
  RECT rc{0, 0, 40, 100};
  int h = DrawTextW(dc, L"one two three", -1, &rc, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(h, 3 * 13);  // one line per word at 40 pixels
  RECT draw{0, 0, 200, 30};
  DrawTextW(dc, L"&File", -1, &draw, DT_SINGLELINE | DT_VCENTER);
  ASSERT_FALSE(hxDcRecord(dc).empty());
  const HxGdiOp& op = hxDcRecord(dc).back();
  EXPECT_EQ(op.text, L"File");   // the prefix character is not drawn
  EXPECT_EQ(op.rc.top, (30 - 13) / 2);
  DeleteDC(dc);
}

TEST_F(WindowTest, MessageBoxesAnswerWithTheirDefaultButton) {
  EXPECT_EQ(MessageBoxW(nullptr, L"t", L"c", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBoxW(nullptr, L"t", L"c", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  std::wstring seen;
  hxSetMessageBoxHandler([&](HWND, const std::wstring& text, const std::wstring&, UINT) {
    seen = text;
    return IDNO;
  });
  EXPECT_EQ(MessageBoxW(nullptr, L"Save?", L"c", MB_YESNO), IDNO);
  EXPECT_EQ(seen, L"Save?");
  hxSetMessageBoxHandler(nullptr);
}

}  // namespace
