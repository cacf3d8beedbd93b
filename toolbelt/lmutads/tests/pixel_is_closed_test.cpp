// Two display points closer than some pixels: the pixel follows the view
// height over the screen height; the display point follows the world point
// in a plan view.
#include <gtest/gtest.h>

#include "GePoint2d.h"
#include "GePoint3d.h"
#include "HxEdTestHost.h"
#include "hxed.h"
#include "hxedPixelIsClosed.h"
#include "hxedWcs2Dcs.h"
#include "lmutadsSysVar.h"

namespace {

TEST(PixelIsClosed, ReachFollowsTheViewHeight) {
  HxEdTestHost host;
  OdGePoint2d screen;
  ASSERT_EQ(lmutads::getVar(L"SCREENSIZE", screen), RTNORM);
  ASSERT_GT(screen.y, 0);
  double size = 0;
  ASSERT_EQ(lmutads::getVar(L"VIEWSIZE", size), RTNORM);
  const double pixel = size / screen.y;
  struct Case {
    double dxPixels, dyPixels;
    int pixels;
    bool closed;
  } cases[] = {
      {1.9, 0, 2, true}, {2.1, 0, 2, false}, {0, -2.1, 2, false}, {1.5, -1.5, 2, true},
      {0, 0, 0, true},   {0.5, 0, 0, false}, {9.9, 0, 10, true},  {0, 10.5, 10, false},
  };
  for (const Case& c : cases) {
    OdGePoint2d a, b;
    hxedWcs2Dcs(OdGePoint3d(3, 4, 0), a);
    hxedWcs2Dcs(OdGePoint3d(3 + c.dxPixels * pixel, 4 + c.dyPixels * pixel, 0), b);
    // In a plan view display offsets are world offsets.
    EXPECT_NEAR(b.x - a.x, c.dxPixels * pixel, 1e-9);
    EXPECT_NEAR(b.y - a.y, c.dyPixels * pixel, 1e-9);
    EXPECT_EQ(hxedPixelIsClosed(a, b, c.pixels), c.closed) << c.dxPixels << "," << c.dyPixels << " within " << c.pixels;
  }
}

}  // namespace
