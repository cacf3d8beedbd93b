// What a window paints lands in its client area's pixels as well as in
// the record of its painting.
#include <gtest/gtest.h>

#include "HxWinDriver.h"
#include "WinGdi.h"

namespace {

LRESULT paintingProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc{0, 0, 40, 30};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &rc, red);
    DeleteObject(red);
    // Double-buffered part: drawn into a memory bitmap, copied in one blit.
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 20, 10);
    HGDIOBJ old = SelectObject(mem, bmp);
    PatBlt(mem, 0, 0, 20, 10, WHITENESS);
    SetPixel(mem, 5, 5, RGB(0, 0, 255));
    BitBlt(dc, 50, 50, 20, 10, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProcW(h, msg, w, l);
}

TEST(WindowPixels, PaintingDrawsIntoTheClientArea) {
  WNDCLASSW wc{0, paintingProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, L"HxPixelWnd"};
  RegisterClassW(&wc);
  HWND h = CreateWindowExW(0, L"HxPixelWnd", L"", WS_POPUP | WS_VISIBLE, 0, 0, 120, 90, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_TRUE(h);
  InvalidateRect(h, nullptr, TRUE);
  UpdateWindow(h);
  HxPixels px = hxWindowPixels(h);
  ASSERT_TRUE(px.bits);
  RECT client;
  GetClientRect(h, &client);
  EXPECT_EQ(px.width, client.right);
  EXPECT_EQ(px.height, client.bottom);
  EXPECT_EQ(px.at(0, 0), 0xFF0000u);
  EXPECT_EQ(px.at(39, 29), 0xFF0000u);
  EXPECT_EQ(px.at(55, 55), 0x0000FFu);
  EXPECT_EQ(px.at(51, 51), 0xFFFFFFu);
  // The record still tells the calls, the blit with what the memory
  // context drew.
  const std::vector<HxGdiOp>& ops = hxLastPaint(h);
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[0].op, "FillRect");
  EXPECT_EQ(ops.back().op, "BitBlt");
  EXPECT_FALSE(ops.back().nested.empty());
  DestroyWindow(h);
  EXPECT_FALSE(hxWindowPixels(h).bits);
  hxWinReset();
}

}  // namespace
