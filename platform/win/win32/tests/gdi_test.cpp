// GDI drawing checked on pixels: lines and their end-point rule, pens,
// brushes and fills, clipping regions, paths, blits, alpha blending,
// gradient fills, text against FreeType's own metrics, DIB layouts and
// palettes.
#include "Win32Gdi.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory context on a 32-bit DIB section, cleared to white.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bmp = nullptr;
  HGDIOBJ old = nullptr;
  void* bits = nullptr;
  int w, h;
  Canvas(int width, int height, bool topDown = true, HDC like = nullptr) : w(width), h(height) {
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = topDown ? -h : h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    dc = CreateCompatibleDC(like);
    bmp = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    old = SelectObject(dc, bmp);
    clear(kWhite);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  void clear(COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ o = SelectObject(dc, b);
    PatBlt(dc, 0, 0, w, h, PATCOPY);
    SelectObject(dc, o);
    DeleteObject(b);
  }
  // The pixel as stored (GetPixel answers nothing outside the clip).
  COLORREF at(int x, int y) const {
    unsigned p = hxDcPixels(dc).at(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  int count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += at(x, y) == c;
    return n;
  }
  // Bounding box of the pixels that are not `bg`.
  RECT ink(COLORREF bg = kWhite) const {
    RECT r{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (at(x, y) != bg) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    return r;
  }
};

struct PenScope {
  HDC dc;
  HGDIOBJ pen, old;
  PenScope(HDC d, HPEN p) : dc(d), pen(p), old(SelectObject(d, p)) {}
  ~PenScope() {
    SelectObject(dc, old);
    DeleteObject(pen);
  }
};

TEST(GdiLines, ThinLinesLeaveOutTheirLastPixel) {
  struct Case {
    int x0, y0, x1, y1;
  } cases[] = {{2, 5, 20, 5}, {20, 5, 2, 5}, {5, 2, 5, 20}, {3, 3, 17, 17}, {30, 2, 4, 9}, {6, 28, 9, 1}, {8, 8, 8, 8}};
  for (const Case& c : cases) {
    Canvas cv(40, 40);
    PenScope p(cv.dc, CreatePen(PS_SOLID, 1, kBlack));
    MoveToEx(cv.dc, c.x0, c.y0, nullptr);
    LineTo(cv.dc, c.x1, c.y1);
    int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
    EXPECT_EQ(cv.count(kBlack), steps);
    if (steps) {
      EXPECT_EQ(cv.at(c.x0, c.y0), kBlack);
    }
    EXPECT_EQ(cv.at(c.x1, c.y1), kWhite);
    POINT cur;
    GetCurrentPositionEx(cv.dc, &cur);
    EXPECT_EQ(cur.x, c.x1);
    EXPECT_EQ(cur.y, c.y1);
  }
}

TEST(GdiLines, ThinLinesAreAliased) {
  Canvas cv(40, 40);
  PenScope p(cv.dc, CreatePen(PS_SOLID, 0, kBlue));
  MoveToEx(cv.dc, 1, 1, nullptr);
  LineTo(cv.dc, 37, 23);
  for (int y = 0; y < cv.h; ++y)
    for (int x = 0; x < cv.w; ++x) {
      COLORREF c = cv.at(x, y);
      ASSERT_TRUE(c == kWhite || c == kBlue) << x << "," << y;
    }
  // One pixel per column of an x-major line.
  for (int x = 1; x < 37; ++x) {
    int n = 0;
    for (int y = 0; y < cv.h; ++y) n += cv.at(x, y) == kBlue;
    EXPECT_EQ(n, 1) << x;
  }
}

TEST(GdiLines, PolylineJoinsWithoutGapsAndXorDrawsAndErases) {
  Canvas cv(40, 40);
  PenScope p(cv.dc, CreatePen(PS_SOLID, 1, kWhite));
  POINT pts[] = {{5, 5}, {30, 5}, {30, 30}, {5, 30}, {5, 5}};
  SetROP2(cv.dc, R2_XORPEN);
  Polyline(cv.dc, pts, 5);
  // A closed square outline: every corner once, no pixel twice.
  EXPECT_EQ(cv.count(kBlack), 4 * 25);
  Polyline(cv.dc, pts, 5);
  EXPECT_EQ(cv.count(kWhite), 40 * 40);
}

TEST(GdiPens, CosmeticStylesAndTheirGaps) {
  struct Case {
    int style;
    int bkMode;
    bool gapsPainted;
  } cases[] = {{PS_DOT, TRANSPARENT, false}, {PS_DOT, OPAQUE, true}, {PS_DASH, TRANSPARENT, false}};
  for (const Case& c : cases) {
    Canvas cv(100, 10);
    PenScope p(cv.dc, CreatePen(c.style, 1, kBlack));
    SetBkMode(cv.dc, c.bkMode);
    SetBkColor(cv.dc, kRed);
    MoveToEx(cv.dc, 0, 5, nullptr);
    LineTo(cv.dc, 96, 5);
    int black = cv.count(kBlack), red = cv.count(kRed);
    EXPECT_GT(black, 20) << c.style;
    EXPECT_LT(black, 90) << c.style;
    EXPECT_EQ(red > 0, c.gapsPainted) << c.style;
    if (c.gapsPainted) {
      EXPECT_EQ(black + red, 96);
    }
  }
}

TEST(GdiPens, GeometricWidthCapsAndJoins) {
  LOGBRUSH lb{BS_SOLID, kBlack, 0};
  struct Case {
    DWORD cap;
    bool beyondEnd;  // a pixel 2 past the end point is covered
  } cases[] = {{PS_ENDCAP_FLAT, false}, {PS_ENDCAP_SQUARE, true}, {PS_ENDCAP_ROUND, true}};
  for (const Case& c : cases) {
    Canvas cv(60, 30);
    PenScope p(cv.dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | c.cap, 8, &lb, 0, nullptr));
    MoveToEx(cv.dc, 10, 15, nullptr);
    LineTo(cv.dc, 40, 15);
    EXPECT_EQ(cv.at(25, 12), kBlack);
    EXPECT_EQ(cv.at(25, 18), kBlack);
    EXPECT_EQ(cv.at(25, 21), kWhite);
    EXPECT_EQ(cv.at(25, 9), kWhite);
    EXPECT_EQ(cv.at(42, 15) == kBlack, c.beyondEnd) << c.cap;
  }
  // A wide pen made with CreatePen is geometric with round ends.
  Canvas cv(60, 30);
  PenScope p(cv.dc, CreatePen(PS_SOLID, 6, kRed));
  MoveToEx(cv.dc, 10, 15, nullptr);
  LineTo(cv.dc, 40, 15);
  EXPECT_EQ(cv.at(41, 15), kRed);
  EXPECT_EQ(cv.at(25, 17), kRed);
}

TEST(GdiFills, RectangleOutlineInteriorAndTheNullPenRule) {
  Canvas cv(30, 30);
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ ob = SelectObject(cv.dc, red);
  Rectangle(cv.dc, 5, 5, 15, 12);
  // The black outline covers columns 5..14 and rows 5..11, red inside.
  EXPECT_EQ(cv.at(5, 5), kBlack);
  EXPECT_EQ(cv.at(14, 11), kBlack);
  EXPECT_EQ(cv.at(15, 11), kWhite);
  EXPECT_EQ(cv.at(14, 12), kWhite);
  EXPECT_EQ(cv.at(6, 6), kRed);
  EXPECT_EQ(cv.at(13, 10), kRed);
  EXPECT_EQ(cv.count(kRed), 8 * 5);
  // Without a pen the filled area is one pixel smaller each way.
  cv.clear(kWhite);
  HGDIOBJ op = SelectObject(cv.dc, GetStockObject(NULL_PEN));
  Rectangle(cv.dc, 5, 5, 15, 12);
  EXPECT_EQ(cv.count(kRed), 9 * 6);
  EXPECT_EQ(cv.at(5, 5), kRed);
  EXPECT_EQ(cv.at(13, 10), kRed);
  EXPECT_EQ(cv.at(14, 11), kWhite);
  SelectObject(cv.dc, op);
  SelectObject(cv.dc, ob);
  DeleteObject(red);
}

TEST(GdiFills, PolygonFillModes) {
  // A pentagram: its centre is inside for WINDING, a hole for ALTERNATE.
  POINT star[5];
  for (int i = 0; i < 5; ++i) {
    double a = -M_PI / 2 + i * 4 * M_PI / 5;
    star[i] = POINT{LONG(std::lround(50 + 40 * std::cos(a))), LONG(std::lround(50 + 40 * std::sin(a)))};
  }
  struct Case {
    int mode;
    bool centreFilled;
  } cases[] = {{ALTERNATE, false}, {WINDING, true}};
  for (const Case& c : cases) {
    Canvas cv(100, 100);
    HBRUSH b = CreateSolidBrush(kBlue);
    HGDIOBJ ob = SelectObject(cv.dc, b);
    HGDIOBJ op = SelectObject(cv.dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(cv.dc, c.mode);
    Polygon(cv.dc, star, 5);
    EXPECT_EQ(cv.at(50, 52) == kBlue, c.centreFilled) << c.mode;
    EXPECT_EQ(cv.at(50, 15), kBlue);  // a point of the star
    EXPECT_EQ(cv.at(5, 95), kWhite);
    SelectObject(cv.dc, op);
    SelectObject(cv.dc, ob);
    DeleteObject(b);
  }
}

TEST(GdiFills, PolyPolygonHoleAndHatchedBrushes) {
  Canvas cv(64, 64);
  HBRUSH b = CreateSolidBrush(kBlack);
  HGDIOBJ ob = SelectObject(cv.dc, b);
  HGDIOBJ op = SelectObject(cv.dc, GetStockObject(NULL_PEN));
  POINT pts[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
  INT counts[] = {4, 4};
  PolyPolygon(cv.dc, pts, counts, 2);
  EXPECT_EQ(cv.at(5, 5), kBlack);
  EXPECT_EQ(cv.at(20, 20), kWhite);
  EXPECT_EQ(cv.count(kBlack), 40 * 40 - 20 * 20);
  SelectObject(cv.dc, ob);
  DeleteObject(b);

  // Hatched: a cross every 8 pixels; the gaps take the background colour
  // only in opaque mode.
  for (int mode : {TRANSPARENT, OPAQUE}) {
    cv.clear(kWhite);
    HBRUSH h = CreateHatchBrush(HS_CROSS, kBlue);
    SelectObject(cv.dc, h);
    SetBkMode(cv.dc, mode);
    SetBkColor(cv.dc, kRed);
    Rectangle(cv.dc, 0, 0, 33, 33);
    int blue = cv.count(kBlue), red = cv.count(kRed);
    EXPECT_EQ(blue, 4 * 32 + 4 * 32 - 16) << mode;  // 4 rows and 4 columns of 32 pixels
    EXPECT_EQ(red, mode == OPAQUE ? 32 * 32 - blue : 0);
    SelectObject(cv.dc, ob);
    DeleteObject(h);
  }
  SelectObject(cv.dc, op);
}

TEST(GdiClip, RegionsClipEveryKindOfDrawing) {
  Canvas cv(50, 50);
  HRGN ell = CreateEllipticRgn(0, 0, 50, 50);
  EXPECT_EQ(SelectClipRgn(cv.dc, ell), COMPLEXREGION);
  HBRUSH b = CreateSolidBrush(kBlack);
  HGDIOBJ ob = SelectObject(cv.dc, b);
  PatBlt(cv.dc, 0, 0, 50, 50, PATCOPY);
  EXPECT_EQ(cv.at(25, 25), kBlack);
  EXPECT_EQ(cv.at(1, 1), kWhite);
  EXPECT_EQ(cv.at(48, 48), kWhite);
  // Lines and text are clipped too.
  PenScope p(cv.dc, CreatePen(PS_SOLID, 1, kRed));
  MoveToEx(cv.dc, 0, 2, nullptr);
  LineTo(cv.dc, 50, 2);
  EXPECT_EQ(cv.at(0, 2), kWhite);
  EXPECT_EQ(cv.at(25, 2), kRed);
  // SaveDC keeps the clip; an excluded rectangle is then left alone.
  int saved = SaveDC(cv.dc);
  ExcludeClipRect(cv.dc, 20, 20, 30, 30);
  HBRUSH blue = CreateSolidBrush(kBlue);
  SelectObject(cv.dc, blue);
  PatBlt(cv.dc, 0, 0, 50, 50, PATCOPY);
  EXPECT_EQ(cv.at(25, 25), kBlack);
  EXPECT_EQ(cv.at(15, 25), kBlue);
  RestoreDC(cv.dc, saved);  // also the brush selected before the save
  EXPECT_EQ(GetCurrentObject(cv.dc, OBJ_BRUSH), b);
  SelectObject(cv.dc, blue);
  PatBlt(cv.dc, 0, 0, 50, 50, PATCOPY);
  EXPECT_EQ(cv.at(25, 25), kBlue);
  EXPECT_EQ(cv.at(1, 1), kWhite);
  RECT box;
  EXPECT_EQ(GetClipBox(cv.dc, &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 50);
  SelectClipRgn(cv.dc, nullptr);
  PatBlt(cv.dc, 0, 0, 50, 50, PATCOPY);
  EXPECT_EQ(cv.at(1, 1), kBlue);
  SelectObject(cv.dc, ob);
  DeleteObject(b);
  DeleteObject(blue);
  DeleteObject(ell);
}

TEST(GdiClip, CombinedRegions) {
  HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), r = CreateRectRgn(0, 0, 0, 0);
  struct Case {
    int mode, type;
    POINT in, out;
  } cases[] = {{RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}},
               {RGN_OR, COMPLEXREGION, {12, 12}, {12, 2}},
               {RGN_XOR, COMPLEXREGION, {2, 2}, {7, 7}},
               {RGN_DIFF, COMPLEXREGION, {2, 7}, {7, 7}}};
  for (const Case& c : cases) {
    EXPECT_EQ(CombineRgn(r, a, b, c.mode), c.type) << c.mode;
    EXPECT_TRUE(PtInRegion(r, c.in.x, c.in.y)) << c.mode;
    EXPECT_FALSE(PtInRegion(r, c.out.x, c.out.y)) << c.mode;
  }
  POINT tri[] = {{0, 0}, {20, 0}, {0, 20}};
  HRGN t = CreatePolygonRgn(tri, 3, ALTERNATE);
  EXPECT_TRUE(PtInRegion(t, 2, 2));
  EXPECT_FALSE(PtInRegion(t, 15, 15));
  for (HRGN h : {a, b, r, t}) DeleteObject(h);
}

TEST(GdiPaths, FillPathAndClipPath) {
  Canvas cv(40, 40);
  HBRUSH b = CreateSolidBrush(kBlack);
  HGDIOBJ ob = SelectObject(cv.dc, b);
  BeginPath(cv.dc);
  MoveToEx(cv.dc, 10, 10, nullptr);
  LineTo(cv.dc, 30, 10);
  LineTo(cv.dc, 30, 30);
  CloseFigure(cv.dc);
  EndPath(cv.dc);
  EXPECT_EQ(cv.count(kBlack), 0);  // nothing drawn while recording
  FillPath(cv.dc);
  EXPECT_EQ(cv.at(28, 12), kBlack);
  EXPECT_EQ(cv.at(12, 28), kWhite);
  cv.clear(kWhite);
  BeginPath(cv.dc);
  Ellipse(cv.dc, 0, 0, 40, 40);
  EndPath(cv.dc);
  EXPECT_TRUE(SelectClipPath(cv.dc, RGN_COPY));
  PatBlt(cv.dc, 0, 0, 40, 40, PATCOPY);
  EXPECT_EQ(cv.at(20, 20), kBlack);
  EXPECT_EQ(cv.at(1, 1), kWhite);
  SelectObject(cv.dc, ob);
  DeleteObject(b);
}

TEST(GdiBlits, RasterOperationsStretchAndMonoConversion) {
  Canvas src(20, 20), dst(40, 40);
  src.clear(kRed);
  SetPixel(src.dc, 0, 0, kBlue);
  dst.clear(kWhite);
  EXPECT_TRUE(BitBlt(dst.dc, 5, 5, 20, 20, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.at(5, 5), kBlue);
  EXPECT_EQ(dst.at(24, 24), kRed);
  EXPECT_EQ(dst.at(25, 25), kWhite);
  // SRCINVERT twice gives the destination back.
  BitBlt(dst.dc, 0, 0, 20, 20, src.dc, 0, 0, SRCINVERT);
  EXPECT_EQ(dst.at(10, 2), kRed ^ kWhite);
  BitBlt(dst.dc, 0, 0, 20, 20, src.dc, 0, 0, SRCINVERT);
  EXPECT_EQ(dst.at(10, 2), kWhite);
  // Stretching to twice the size doubles the blue corner pixel.
  dst.clear(kWhite);
  StretchBlt(dst.dc, 0, 0, 40, 40, src.dc, 0, 0, 20, 20, SRCCOPY);
  EXPECT_EQ(dst.at(0, 0), kBlue);
  EXPECT_EQ(dst.at(1, 1), kBlue);
  EXPECT_EQ(dst.at(2, 2), kRed);
  // A mono bitmap blitted to colour: 0 bits take the text colour, 1 bits
  // the background colour of the destination.
  BYTE rows[2 * 2] = {0x80, 0, 0x00, 0};  // 2 x 2, top-left white
  HBITMAP mono = CreateBitmap(2, 2, 1, 1, rows);
  HDC mdc = CreateCompatibleDC(nullptr);
  HGDIOBJ mold = SelectObject(mdc, mono);
  SetTextColor(dst.dc, kBlue);
  SetBkColor(dst.dc, kRed);
  BitBlt(dst.dc, 0, 0, 2, 2, mdc, 0, 0, SRCCOPY);
  EXPECT_EQ(dst.at(0, 0), kRed);
  EXPECT_EQ(dst.at(1, 0), kBlue);
  EXPECT_EQ(dst.at(1, 1), kBlue);
  SelectObject(mdc, mold);
  DeleteDC(mdc);
  DeleteObject(mono);
}

TEST(GdiBlits, MaskBltKeepsTheDestinationWhereTheMaskIsWhite) {
  Canvas src(8, 1), dst(8, 1);
  src.clear(kRed);
  dst.clear(kBlue);
  BYTE rows[2] = {0xF0, 0};  // left half white
  HBITMAP mask = CreateBitmap(8, 1, 1, 1, rows);
  EXPECT_TRUE(MaskBlt(dst.dc, 0, 0, 8, 1, src.dc, 0, 0, mask, 0, 0, 0xCCAA0000));
  for (int x = 0; x < 8; ++x) EXPECT_EQ(dst.at(x, 0), x < 4 ? kBlue : kRed) << x;
  DeleteObject(mask);
}

TEST(GdiBlits, AlphaBlendConstantAndPerPixel) {
  Canvas src(4, 1), dst(4, 1);
  src.clear(kWhite);
  dst.clear(kBlack);
  BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
  EXPECT_TRUE(AlphaBlend(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, 4, 1, half));
  COLORREF c = dst.at(0, 0);
  EXPECT_NEAR(GetRValue(c), 128, 1);
  EXPECT_NEAR(GetGValue(c), 128, 1);
  // Premultiplied per-pixel alpha: a quarter-covered white pixel.
  uint32_t* px = static_cast<uint32_t*>(src.bits);
  px[1] = 0x40404040;
  px[2] = 0x00000000;
  dst.clear(RGB(200, 0, 0));
  BLENDFUNCTION perPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  EXPECT_TRUE(AlphaBlend(dst.dc, 0, 0, 4, 1, src.dc, 0, 0, 4, 1, perPixel));
  EXPECT_EQ(dst.at(2, 0), RGB(200, 0, 0));
  COLORREF q = dst.at(1, 0);
  EXPECT_NEAR(GetRValue(q), 0x40 + 200 * 191 / 255, 2);
  EXPECT_NEAR(GetGValue(q), 0x40, 1);
  // A source rectangle outside the source fails.
  EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, 4, 1, src.dc, 2, 0, 4, 1, half));
}

TEST(GdiBlits, GradientFillRectanglesAndTriangles) {
  Canvas cv(101, 20);
  TRIVERTEX v[2] = {{0, 0, 0, 0, 0xFF00, 0}, {101, 20, 0xFF00, 0, 0, 0}};
  GRADIENT_RECT r{0, 1};
  EXPECT_TRUE(GradientFill(cv.dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(cv.at(0, 10), kBlue);
  int last = -1;
  for (int x = 0; x < 101; x += 10) {
    int red = GetRValue(cv.at(x, 10));
    EXPECT_GE(red, last);
    last = red;
  }
  EXPECT_GE(GetRValue(cv.at(100, 10)), 250);
  cv.clear(kWhite);
  TRIVERTEX t[3] = {{0, 0, 0xFF00, 0, 0, 0}, {100, 0, 0xFF00, 0, 0, 0}, {0, 19, 0xFF00, 0, 0, 0}};
  GRADIENT_TRIANGLE tri{0, 1, 2};
  EXPECT_TRUE(GradientFill(cv.dc, t, 3, &tri, 1, GRADIENT_FILL_TRIANGLE));
  EXPECT_EQ(cv.at(5, 5), kRed);
  EXPECT_EQ(cv.at(95, 18), kWhite);
}

TEST(GdiBitmaps, DibRowsAreTopDownOrBottomUpAsTheHeaderSays) {
  for (bool topDown : {true, false}) {
    Canvas cv(3, 4, topDown);
    cv.clear(kBlack);
    SetPixel(cv.dc, 1, 0, kRed);
    const uint32_t* rows = static_cast<const uint32_t*>(cv.bits);
    int memRow = topDown ? 0 : 3;
    EXPECT_EQ(rows[memRow * 3 + 1], 0x00FF0000u) << topDown;  // 0x00RRGGBB, blue first in memory
    HxPixels px = hxDcPixels(cv.dc);
    EXPECT_EQ(px.at(1, 0), 0xFF0000u);
    // Writing the bits directly shows through GetPixel.
    const_cast<uint32_t*>(rows)[(topDown ? 3 : 0) * 3 + 2] = 0x000000FF;
    EXPECT_EQ(cv.at(2, 3), kBlue) << topDown;
  }
}

TEST(GdiBitmaps, EightBitDibMapsToItsColourTable) {
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD c[3];
  } bmi{};
  bmi.h = {sizeof(BITMAPINFOHEADER), 4, -2, 1, 8, BI_RGB, 0, 0, 0, 3, 0};
  bmi.c[0] = {0, 0, 0, 0};
  bmi.c[1] = {0, 0, 255, 0};  // red
  bmi.c[2] = {255, 0, 0, 0};  // blue
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&bmi), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_TRUE(b);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  SetPixel(dc, 1, 0, RGB(250, 10, 10));
  SetPixel(dc, 2, 1, kBlue);
  const BYTE* p = static_cast<const BYTE*>(bits);
  EXPECT_EQ(p[1], 1);
  EXPECT_EQ(p[4 + 2], 2);
  EXPECT_EQ(GetPixel(dc, 1, 0), kRed);
  RGBQUAD got[3];
  EXPECT_EQ(GetDIBColorTable(dc, 0, 3, got), 3u);
  EXPECT_EQ(got[2].rgbBlue, 255);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(b);
}

TEST(GdiPalettes, EntriesNearestIndexAndPaletteColours) {
  struct {
    WORD ver, n;
    PALETTEENTRY e[4];
  } lp{0x300, 4, {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}}};
  HPALETTE pal = CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp));
  ASSERT_TRUE(pal);
  EXPECT_EQ(GetPaletteEntries(pal, 0, 0, nullptr), 4u);
  EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(10, 240, 20)), 2u);
  EXPECT_EQ(GetNearestPaletteIndex(pal, RGB(200, 30, 30)), 1u);
  Canvas cv(2, 2);
  HPALETTE old = SelectPalette(cv.dc, pal, FALSE);
  EXPECT_TRUE(old);
  EXPECT_EQ(RealizePalette(cv.dc), 0u);  // a 32-bit screen maps nothing
  SetPixel(cv.dc, 0, 0, PALETTEINDEX(3));
  EXPECT_EQ(cv.at(0, 0), kBlue);
  PALETTEENTRY e{9, 8, 7, 0};
  EXPECT_EQ(SetPaletteEntries(pal, 3, 1, &e), 1u);
  SetPixel(cv.dc, 1, 1, PALETTEINDEX(3));
  EXPECT_EQ(cv.at(1, 1), RGB(9, 8, 7));
  EXPECT_EQ(GetDeviceCaps(cv.dc, RASTERCAPS) & RC_PALETTE, 0);
  SelectPalette(cv.dc, old, FALSE);
  DeleteObject(pal);
}

// FreeType's own advance of a text in a font file at a pixel size.
int freetypeWidth(const std::string& file, int px, const std::wstring& text) {
  FT_Library lib;
  FT_Init_FreeType(&lib);
  FT_Face face;
  if (FT_New_Face(lib, file.c_str(), 0, &face)) {
    FT_Done_FreeType(lib);
    return -1;
  }
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
  long w = 0;
  for (wchar_t c : text) {
    FT_Load_Char(face, FT_ULong(c), FT_LOAD_DEFAULT);
    w += (face->glyph->advance.x + 32) >> 6;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return int(w);
}

std::string fontFile(const char* family) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult r;
  FcPattern* m = FcFontMatch(nullptr, p, &r);
  FcChar8* file = nullptr;
  std::string out;
  if (m && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) out = reinterpret_cast<char*>(file);
  if (m) FcPatternDestroy(m);
  FcPatternDestroy(p);
  return out;
}

TEST(GdiText, ExtentsMatchFreeType) {
  std::string file = fontFile("DejaVu Sans");
  ASSERT_FALSE(file.empty());
  struct Case {
    int px;
    const wchar_t* text;
  } cases[] = {{12, L"Hello, world"}, {20, L"The quick brown fox jumps over the lazy dog"}, {33, L"AVATAR 1234567890"}};
  Canvas cv(10, 10);
  for (const Case& c : cases) {
    HFONT f = CreateFontW(-c.px, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
    HGDIOBJ old = SelectObject(cv.dc, f);
    SIZE sz{};
    int n = int(std::wcslen(c.text));
    ASSERT_TRUE(GetTextExtentPoint32W(cv.dc, c.text, n, &sz));
    int ft = freetypeWidth(file, c.px, c.text);
    EXPECT_NEAR(sz.cx, ft, std::max(1.0, ft * 0.01)) << c.px;
    TEXTMETRICW tm{};
    GetTextMetricsW(cv.dc, &tm);
    EXPECT_EQ(sz.cy, tm.tmHeight);
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, c.px);
    EXPECT_LE(tm.tmHeight, c.px * 3 / 2 + 1);
    SelectObject(cv.dc, old);
    DeleteObject(f);
  }
}

TEST(GdiText, TextIsDrawnWithinItsCellAndEscapementTurnsIt) {
  Canvas cv(200, 200);
  HFONT f = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
  HGDIOBJ old = SelectObject(cv.dc, f);
  SetBkMode(cv.dc, TRANSPARENT);
  SetTextColor(cv.dc, kBlack);
  const wchar_t* text = L"Drafting";
  SIZE sz;
  GetTextExtentPoint32W(cv.dc, text, 8, &sz);
  EXPECT_TRUE(TextOutW(cv.dc, 20, 30, text, 8));
  RECT ink = cv.ink();
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 20 + sz.cx + 1);
  EXPECT_GE(ink.top, 30);
  EXPECT_LE(ink.bottom, 30 + sz.cy);
  EXPECT_GT(ink.right - ink.left, sz.cx * 3 / 4);
  // Baseline alignment puts the text above the reference point.
  cv.clear(kWhite);
  SetTextAlign(cv.dc, TA_BASELINE | TA_CENTER);
  ExtTextOutW(cv.dc, 100, 100, 0, nullptr, text, 8, nullptr);
  ink = cv.ink();
  EXPECT_LE(ink.bottom, 106);  // the 'g' descends a little
  EXPECT_LT(ink.top, 90);
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 3);
  // Rotated by 90 degrees the text runs upwards from the reference point.
  cv.clear(kWhite);
  SelectObject(cv.dc, old);
  DeleteObject(f);
  f = CreateFontW(-24, 0, 900, 900, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
  old = SelectObject(cv.dc, f);
  SetTextAlign(cv.dc, TA_BASELINE | TA_LEFT);
  ExtTextOutW(cv.dc, 100, 180, 0, nullptr, text, 8, nullptr);
  ink = cv.ink();
  EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
  EXPECT_LE(ink.bottom, 181);
  EXPECT_LE(ink.right, 106);
  SelectObject(cv.dc, old);
  DeleteObject(f);
}

TEST(GdiText, OpaqueRectangleAndAdvancesGiven) {
  Canvas cv(100, 40);
  SetBkColor(cv.dc, kRed);
  RECT rc{10, 10, 30, 20};
  ExtTextOutW(cv.dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
  EXPECT_EQ(cv.count(kRed), 20 * 10);
  // Given cell widths place every character: 'i' cells of 20 pixels.
  cv.clear(kWhite);
  HFONT f = CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
  HGDIOBJ old = SelectObject(cv.dc, f);
  SetBkMode(cv.dc, TRANSPARENT);
  INT dx[3] = {20, 20, 20};
  ExtTextOutW(cv.dc, 5, 5, 0, nullptr, L"lll", 3, dx);
  RECT ink = cv.ink();
  EXPECT_GE(ink.right - ink.left, 40);
  SelectObject(cv.dc, old);
  DeleteObject(f);
}

TEST(GdiText, FaceNamesGoThroughTheSubstitutionFile) {
  std::filesystem::path map = std::filesystem::temp_directory_path() / "hxgdi_test_font.map";
  {
    FILE* out = std::fopen(map.c_str(), "w");
    ASSERT_TRUE(out);
    std::fputs("# test\nNarrow Office Face;DejaVu Sans Mono\n", out);
    std::fclose(out);
  }
  hxGdiSetFontMapFile(map.wstring().c_str());
  Canvas cv(10, 10);
  HFONT f = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"narrow office face");
  HGDIOBJ old = SelectObject(cv.dc, f);
  SIZE i{}, m{};
  GetTextExtentPoint32W(cv.dc, L"iiii", 4, &i);
  GetTextExtentPoint32W(cv.dc, L"MMMM", 4, &m);
  EXPECT_EQ(i.cx, m.cx);  // monospaced: the mapped family
  EXPECT_EQ(i.cx, freetypeWidth(fontFile("DejaVu Sans Mono"), 20, L"iiii"));
  SelectObject(cv.dc, old);
  DeleteObject(f);
  hxGdiSetFontMapFile(nullptr);
  std::filesystem::remove(map);
}

TEST(GdiText, WindowCompatibleContextsKeepTheNotionalMetrics) {
  HDC screen = hxGdiCreateWindowDC(nullptr, 100, 100);
  HDC mem = CreateCompatibleDC(screen);
  HFONT f = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
  for (HDC dc : {screen, mem}) {
    HGDIOBJ old = SelectObject(dc, f);
    SIZE sz{};
    GetTextExtentPoint32W(dc, L"abc", 3, &sz);
    EXPECT_EQ(sz.cx, 18);
    EXPECT_EQ(sz.cy, 13);
    SelectObject(dc, old);
  }
  DeleteDC(mem);
  hxGdiReleaseWindowDC(screen);
  DeleteObject(f);
}

TEST(GdiRecord, DibContextsDrawWithoutRecordingUnlessAsked) {
  Canvas cv(10, 10);
  MoveToEx(cv.dc, 0, 0, nullptr);
  LineTo(cv.dc, 5, 5);
  EXPECT_TRUE(hxDcRecord(cv.dc).empty());
  hxGdiSetRecording(cv.dc, true);
  LineTo(cv.dc, 9, 5);
  ASSERT_EQ(hxDcRecord(cv.dc).size(), 1u);
  EXPECT_EQ(hxDcRecord(cv.dc)[0].op, "LineTo");
  HDC plain = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(cv.dc, 4, 4);
  HGDIOBJ old = SelectObject(plain, b);
  PatBlt(plain, 0, 0, 4, 4, WHITENESS);
  EXPECT_EQ(hxDcRecord(plain).size(), 1u);
  SelectObject(plain, old);
  DeleteObject(b);
  DeleteDC(plain);
}

TEST(GdiObjects, SelectedBitmapsStayAndCompatibleBitmapsFollowTheContext) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A memory context starts with a one-pixel mono bitmap, so a bitmap made
  // compatible with it is mono too.
  HBITMAP mono = CreateCompatibleBitmap(dc, 8, 8);
  BITMAP bm{};
  GetObjectW(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HDC screen = hxGdiCreateWindowDC(nullptr, 10, 10);
  HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
  GetObjectW(colour, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  HGDIOBJ old = SelectObject(dc, colour);
  EXPECT_FALSE(DeleteObject(colour));  // still selected
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_EQ(SelectObject(other, colour), nullptr);  // one context at a time
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteObject(colour));
  DeleteObject(mono);
  DeleteDC(other);
  DeleteDC(dc);
  hxGdiReleaseWindowDC(screen);
}

TEST(GdiPng, SavedImageHasTheContextsSize) {
  Canvas cv(33, 17);
  std::filesystem::path out = std::filesystem::temp_directory_path() / "hxgdi_test.png";
  ASSERT_TRUE(hxSavePng(cv.dc, out.wstring().c_str()));
  FILE* f = std::fopen(out.c_str(), "rb");
  ASSERT_TRUE(f);
  unsigned char head[24];
  ASSERT_EQ(std::fread(head, 1, 24, f), 24u);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(head + 1, "PNG", 3), 0);
  EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 33);
  EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 17);
  std::filesystem::remove(out);
}

}  // namespace
