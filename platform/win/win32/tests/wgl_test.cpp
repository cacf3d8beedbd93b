// OpenGL through the Windows binding: a triangle drawn with glBegin into a
// DIB section and into a window's client area, read back as pixels.
#include "Win32Wgl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "Win32Gdi.h"

namespace {

struct Dib {
  HDC dc;
  HBITMAP bmp;
  HGDIOBJ old;
  void* bits = nullptr;
  Dib(int w, int h) {
    BITMAPINFO bmi{};
    bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};  // bottom-up
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bmp);
  }
  ~Dib() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
};

void drawTriangle(int w, int h) {
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, w, 0, h, -1, 1);  // y up: row 0 of GL is the bottom row
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glColor3ub(255, 0, 0);
  glBegin(GL_TRIANGLES);
  glVertex2i(0, 0);
  glVertex2i(w, 0);
  glVertex2i(w / 2, h / 2);
  glEnd();
}

TEST(Wgl, PixelFormatsAreDescribedAndSetOnce) {
  Dib dib(8, 8);
  PIXELFORMATDESCRIPTOR want{};
  want.nSize = sizeof want;
  want.nVersion = 1;
  want.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI;
  want.cColorBits = 32;
  want.cDepthBits = 24;
  int fmt = ChoosePixelFormat(dib.dc, &want);
  ASSERT_GT(fmt, 0);
  PIXELFORMATDESCRIPTOR got{};
  int count = DescribePixelFormat(dib.dc, fmt, sizeof got, &got);
  EXPECT_GE(count, fmt);
  EXPECT_TRUE(got.dwFlags & PFD_DRAW_TO_BITMAP);
  EXPECT_EQ(got.cColorBits, 32);
  EXPECT_GE(got.cDepthBits, 24);
  EXPECT_EQ(GetPixelFormat(dib.dc), 0);
  EXPECT_EQ(wglCreateContext(dib.dc), nullptr);  // no format yet
  EXPECT_TRUE(SetPixelFormat(dib.dc, fmt, &got));
  EXPECT_EQ(GetPixelFormat(dib.dc), fmt);
  EXPECT_FALSE(SetPixelFormat(dib.dc, fmt == 1 ? 2 : 1, &got));
}

TEST(Wgl, TriangleDrawnWithBeginEndLandsInTheDib) {
  const int w = 64, h = 48;
  Dib dib(w, h);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
  int fmt = ChoosePixelFormat(dib.dc, &pfd);
  ASSERT_TRUE(SetPixelFormat(dib.dc, fmt, &pfd));
  HGLRC rc = wglCreateContext(dib.dc);
  ASSERT_NE(rc, nullptr) << "no OpenGL through EGL";
  ASSERT_TRUE(wglMakeCurrent(dib.dc, rc));
  EXPECT_EQ(wglGetCurrentContext(), rc);
  EXPECT_EQ(wglGetCurrentDC(), dib.dc);
  EXPECT_NE(wglGetProcAddress("glGenBuffers"), nullptr);
  drawTriangle(w, h);
  ASSERT_TRUE(SwapBuffers(dib.dc));
  HxPixels px = hxDcPixels(dib.dc);
  EXPECT_EQ(px.at(w / 2, h - 2), 0xFF0000u);  // the triangle's base is at the bottom
  EXPECT_EQ(px.at(2, 2), 0x0000FFu);          // clear colour above it
  EXPECT_EQ(px.at(w / 2, h / 2 - 4), 0x0000FFu);
  EXPECT_EQ(GetPixel(dib.dc, w / 2, h - 3), RGB(255, 0, 0));
  // The bottom-up DIB's first stored row is the bottom row.
  EXPECT_EQ(static_cast<uint32_t*>(dib.bits)[w / 2] & 0xFFFFFF, 0xFF0000u);
  EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
  EXPECT_EQ(wglGetCurrentContext(), nullptr);
  EXPECT_TRUE(wglDeleteContext(rc));
  EXPECT_FALSE(wglDeleteContext(rc));
}

TEST(Wgl, WindowContextPresentsOnSwapAndSharesLists) {
  HWND wnd = reinterpret_cast<HWND>(uintptr_t(0x5150));
  HDC dc = hxGdiCreateWindowDC(wnd, 40, 30);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  int fmt = ChoosePixelFormat(dc, &pfd);
  ASSERT_TRUE(SetPixelFormat(dc, fmt, &pfd));
  HGLRC a = wglCreateContext(dc), b = wglCreateContext(dc);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(wglShareLists(a, b));
  ASSERT_TRUE(wglMakeCurrent(dc, a));
  GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  drawTriangle(40, 30);
  glEndList();
  ASSERT_TRUE(wglMakeCurrent(dc, b));
  EXPECT_FALSE(wglShareLists(a, b));  // b was used already
  glCallList(list);                     // a list of the other context
  // A double-buffered window shows nothing until the buffers are swapped.
  EXPECT_EQ(hxWindowPixels(wnd).at(20, 28), 0u);
  ASSERT_TRUE(SwapBuffers(dc));
  HxPixels px = hxWindowPixels(wnd);
  EXPECT_EQ(px.at(20, 28), 0xFF0000u);
  EXPECT_EQ(px.at(1, 1), 0x0000FFu);
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(a);
  wglDeleteContext(b);
  hxGdiReleaseWindowDC(dc);
  hxGdiWindowDestroyed(wnd);
}

}  // namespace
