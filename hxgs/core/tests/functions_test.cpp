// The shared geometry and colour functions.
#include <gtest/gtest.h>

#include "HxGsFunctions.h"

TEST(Functions, EqualityWithTolerances) {
  struct Case {
    double a, b, tol;
    bool equal;
  } cases[] = {
      {1e12, 1e12 + 1, 1e-10, true},   // relative below 1e-7
      {1e12, 1e12 + 1, 1e-6, false},  // absolute only
      {0.5, 0.5000005, 1e-6, true},
      {0.0, 1e-11, 1e-10, true},
      {0.0, 1e-9, 1e-10, false},
  };
  for (const Case& c : cases) EXPECT_EQ(hxgsAreEqual(c.a, c.b, c.tol), c.equal) << c.a << " " << c.b << " " << c.tol;
  EXPECT_TRUE(hxgsIsZero(1e-3, 1e-3));
  EXPECT_TRUE(hxgsIsNotZero(-1.1e-3, 1e-3));
}

TEST(Functions, TransparencyFromFraction) {
  struct Case {
    double f;
    int alpha;
  } cases[] = {{0.5, 127}, {-0.1, 0}, {1.2, 255}, {1.0, 255}, {0.0, 0}};
  for (const Case& c : cases) {
    OdCmTransparency t = hxgsTransparencyFromFraction(c.f);
    EXPECT_TRUE(t.isByAlpha());
    EXPECT_EQ(t.alpha(), c.alpha) << c.f;
  }
  OdCmEntityColor c = hxgsRgbToEntityColor(255, 128, 0);
  EXPECT_TRUE(c.isByColor());
  EXPECT_EQ(c.red(), 255);
  EXPECT_EQ(c.green(), 128);
  EXPECT_EQ(c.blue(), 0);
}

TEST(Functions, ExtentsArithmetic) {
  OdGeExtents3d e;
  hxgsEmptyExtents(e);
  EXPECT_EQ(e.minPoint().x, 1e20);
  EXPECT_EQ(e.maxPoint().z, -1e20);
  hxgsAddPointToExtents(e, OdGePoint3d(1, 2, 3));
  EXPECT_TRUE(e.minPoint().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(e.maxPoint().isEqualTo(OdGePoint3d(1, 2, 3)));
  hxgsAddPointToExtents(e, OdGePoint3d(-1, 5, 3));
  EXPECT_TRUE(e.minPoint().isEqualTo(OdGePoint3d(-1, 2, 3)));
  EXPECT_TRUE(e.maxPoint().isEqualTo(OdGePoint3d(1, 5, 3)));
  // A box turned a quarter about Z: its enclosing box is the turned one.
  OdGeExtents3d b(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 1, 0));
  hxgsTransformExtents(b, OdGeMatrix3d::rotation((3.14159265358979323846 / 2), OdGeVector3d::kZAxis));
  EXPECT_NEAR(b.minPoint().x, -1, 1e-12);
  EXPECT_NEAR(b.maxPoint().x, 0, 1e-12);
  EXPECT_NEAR(b.minPoint().y, 0, 1e-12);
  EXPECT_NEAR(b.maxPoint().y, 2, 1e-12);
}

TEST(Functions, IntegerSegmentClipper) {
  const int r[4] = {0, 0, 10, 10};
  struct Case {
    int x0, y0, x1, y1;
    int result;
    int ex0, ey0, ex1, ey1;
  } cases[] = {
      {10, 0, 10, 10, 1, 10, 0, 10, 10},     // on the right edge: inside
      {2, 3, 4, 5, 1, 2, 3, 4, 5},           // inside
      {-5, -5, -1, 20, 0, -5, -5, -1, 20},   // left of it
      {20, 1, 30, 9, 0, 20, 1, 30, 9},       // right of it
      {5, -5, 5, 20, 2, 5, 0, 5, 10},        // vertical through
      {-5, 5, 20, 5, 2, 0, 5, 10, 5},        // horizontal through
      {-10, -10, 20, 20, 2, 0, 0, 10, 10},   // diagonal through
  };
  for (const Case& c : cases) {
    int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
    EXPECT_EQ(hxgsClipSegment(r, x0, y0, x1, y1), c.result) << c.x0 << "," << c.y0;
    if (c.result != 0) {
      EXPECT_EQ(x0, c.ex0);
      EXPECT_EQ(y0, c.ey0);
      EXPECT_EQ(x1, c.ex1);
      EXPECT_EQ(y1, c.ey1);
    }
  }
  // A diagonal that misses the corner is rejected even though no single
  // side rejects it.
  int x0 = -10, y0 = 5, x1 = 5, y1 = -10;
  EXPECT_EQ(hxgsClipSegment(r, x0, y0, x1, y1), 0);
  // Clipped ends always lie on or inside the rectangle.
  for (int i = -30; i <= 30; i += 7) {
    int a = i, b = -25, c = 25 - i, d = 40;
    if (hxgsClipSegment(r, a, b, c, d) == 2) {
      EXPECT_TRUE(a >= 0 && a <= 10 && b >= 0 && b <= 10 && c >= 0 && c <= 10 && d >= 0 && d <= 10) << i;
    }
  }
}
