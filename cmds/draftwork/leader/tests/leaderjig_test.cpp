// The angle constraints of the leader jig: any angle, then multiples of 90,
// 45, 30 and 15 degrees, to the nearer one.
#include <gtest/gtest.h>

#include "leaderjig.h"

namespace {

const double kPi = 3.141592653589793;
double deg(double d) { return d * kPi / 180.0; }

TEST(LeaderJig, SnapAngleByConstraint) {
  struct Case {
    int constraint;
    double angle, snapped;
  } const cases[] = {
      {2, 10, 0},  {2, 50, 90},  {3, 20, 0},    {3, 30, 45},  {4, 40, 30},
      {4, 50, 60}, {5, 20, 15},  {5, 23, 30},   {2, 350, 360}, {1, 100, 180},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(leaderSnapAngle(deg(c.angle), c.constraint), deg(c.snapped), 1e-12)
        << c.constraint << " " << c.angle;
}

}  // namespace
