// DIVIDE's pure parts: where the marks go, the direction angle of the
// aligned blocks and which block names may be looked up.
#include <gtest/gtest.h>

#include <cmath>

#include "dividecmd.h"

namespace {

TEST(Divide, Distances) {
  struct Case {
    double length;
    int count;
    bool closed;
    std::vector<double> marks;
  } cases[] = {
      {10, 2, false, {5}},
      {10, 4, false, {2.5, 5, 7.5}},
      {20, 4, true, {0, 5, 10, 15}},  // a closed curve: a mark on its start too
      {10, 1, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " / " << c.count);
    std::vector<double> got = divideDistances(c.length, c.count, c.closed);
    ASSERT_EQ(got.size(), c.marks.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.marks[i]);
  }
}

TEST(Divide, DirectionAngle) {
  struct Case {
    OdGeVector3d v;
    double angle;
  } cases[] = {
      {{1, 0, 0}, 0},           {{0, 1, 0}, M_PI / 2},     {{0, -1, 0}, 3 * M_PI / 2},
      {{0, 0, 1}, -M_PI / 2},   {{-1, 0, 0}, M_PI},        {{1, 1, 0}, M_PI / 4},
      {{-1, -1, 0}, 5 * M_PI / 4},
  };
  for (const Case& c : cases) EXPECT_NEAR(directionAngle2d(c.v), c.angle, 1e-12) << c.v.x << "," << c.v.y;
}

TEST(Divide, BlockNames) {
  for (const wchar_t* ok : {L"MARK", L"A B", L"door-1"}) EXPECT_TRUE(isValidDivideBlockName(ok)) << OdString(ok).utf8();
  for (const wchar_t* bad : {L"", L"M?RK", L"A=B", L"a*", L"x<y", L"p|q", L"s/t", L"b\\c", L"q\"", L"t`", L"a;b", L"a:b", L"a,b"})
    EXPECT_FALSE(isValidDivideBlockName(bad)) << OdString(bad).utf8();
}

}  // namespace
