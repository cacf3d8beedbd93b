// Points on the screen: a world point's display position follows it in a
// plan view, and the pixel test reaches as far as the view's pixel size.
#include <gtest/gtest.h>

#include "GePoint2d.h"
#include "GePoint3d.h"
#include "hxed.h"
#include "hxedDisplayPoint.h"
#include "hxedInternal.h"

namespace {

TEST(DisplayPoint, PixelReachFollowsTheViewHeight) {
  hxed::resetVariables();
  int w = 0, h = 0;
  hxed::screenSize(w, h);
  ASSERT_GT(h, 0);
  const double centre[3] = {0, 0, 0};
  struct Case {
    double viewHeight;
    double dxPixels, dyPixels;
    int pixels;
    bool closed;
  } cases[] = {
      {double(h), 1.9, 0, 2, true},   {double(h), 2.1, 0, 2, false}, {double(h), 0, -2.1, 2, false},
      {double(h), 1.5, -1.5, 2, true}, {10.0 * h, 1.9, 1.9, 2, true}, {10.0 * h, 0, 2.5, 2, false},
      {double(h), 0, 0, 0, true},     {double(h), 0.5, 0, 0, false},
  };
  for (const Case& c : cases) {
    hxed::setView(centre, c.viewHeight);
    const double unitsPerPixel = c.viewHeight / h;
    OdGePoint2d a, b;
    ASSERT_EQ(hxedWcs2Dcs(OdGePoint3d(3, 4, 0), a), RTNORM);
    ASSERT_EQ(hxedWcs2Dcs(OdGePoint3d(3 + c.dxPixels * unitsPerPixel, 4 + c.dyPixels * unitsPerPixel, 0), b), RTNORM);
    // In a plan view display offsets are world offsets.
    EXPECT_NEAR(b.x - a.x, c.dxPixels * unitsPerPixel, 1e-9);
    EXPECT_NEAR(b.y - a.y, c.dyPixels * unitsPerPixel, 1e-9);
    EXPECT_EQ(hxedPixelIsClosed(a, b, c.pixels), c.closed)
        << c.viewHeight << " " << c.dxPixels << "," << c.dyPixels << " within " << c.pixels;
  }
  hxed::resetVariables();
}

}  // namespace
