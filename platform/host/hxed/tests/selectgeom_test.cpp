#include <gtest/gtest.h>

#include "hxedSelectGeom.h"

namespace {

HxOutline line(double x0, double y0, double x1, double y1) { return HxOutline{{{{x0, y0}, {x1, y1}}}}; }

TEST(SelectionGeometry, WindowCrossingPolygonFenceTable) {
  struct Case {
    const char* name;
    HxOutline o;
    bool window, crossing;
  } cases[] = {
      {"inside", line(1, 1, 2, 2), true, true},
      {"through", line(-1, 1, 5, 1), false, true},
      {"outside", line(10, 10, 11, 11), false, false},
      {"touching edge", line(4, 0, 6, 0), false, true},
      {"point inside", HxOutline{{{{2, 2}}}}, true, true},
      {"empty", HxOutline{}, false, false},
  };
  HxPt2 a{0, 0}, b{4, 4};
  for (const auto& c : cases) {
    EXPECT_EQ(hxOutlineInsideWindow(c.o, a, b), c.window) << c.name;
    EXPECT_EQ(hxOutlineCrossesWindow(c.o, b, a), c.crossing) << c.name;
  }
  // A window inside a large closed outline does not cross it.
  HxOutline square{{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}}}};
  EXPECT_FALSE(hxOutlineCrossesWindow(square, a, b));
}

TEST(SelectionGeometry, ConcavePolygonAndFence) {
  // An L-shaped polygon: the segment from (1,3) to (3,3) leaves it.
  HxPolyline2 ell{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
  EXPECT_TRUE(hxOutlineInsidePolygon(line(0.5, 0.5, 3.5, 1), ell));
  EXPECT_FALSE(hxOutlineInsidePolygon(line(1, 3, 3, 3), ell));
  EXPECT_TRUE(hxOutlineCrossesPolygon(line(1, 3, 3, 3), ell));
  EXPECT_FALSE(hxOutlineCrossesPolygon(line(3, 3, 5, 5), ell));
  std::vector<HxPt2> hits;
  EXPECT_TRUE(hxOutlineCrossesFence(line(0, 0, 4, 4), {{0, 4}, {4, 0}}, &hits));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].x, 2, 1e-12);
  EXPECT_FALSE(hxOutlineCrossesFence(line(0, 0, 1, 1), {{0, 4}, {4, 4}}));
}

TEST(SelectionGeometry, PickDistance) {
  EXPECT_NEAR(hxDistanceToOutline(line(0, 0, 10, 0), {5, 3}), 3, 1e-12);
  EXPECT_NEAR(hxDistanceToOutline(line(0, 0, 10, 0), {13, 4}), 5, 1e-12);
  EXPECT_NEAR(hxDistanceToOutline(HxOutline{{{{1, 1}}}}, {1, 2}), 1, 1e-12);
}

}  // namespace
