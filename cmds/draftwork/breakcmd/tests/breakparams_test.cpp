// The split parameters and the piece to remove of a break, by curve kind.
#include <gtest/gtest.h>

#include <vector>

#include "breakcmd.h"

namespace {

const double kPi = 3.141592653589793;

struct Case {
  const char* what;
  int kind;
  bool closed, periodic;
  double start, end, t1, t2;
  int status;
  std::vector<double> params;
  int piece;
  int message;
};

TEST(BreakParameters, ByCurveKind) {
  const Case cases[] = {
      {"line, inner part", 0, false, false, 0, 10, 7, 4, RTNORM, {4, 7}, 1, 0},
      {"line, from its start", 0, false, false, 0, 10, 0, 4, RTNORM, {4}, 0, 0},
      {"line, to its end", 0, false, false, 0, 10, 10, 4, RTNORM, {4}, 1, 0},
      {"line, end to end", 0, false, false, 0, 10, 10, 0, RTNORM, {}, 2, 0},
      {"line, one point", 0, false, false, 0, 10, 4, 4, RTNORM, {4}, -1, 0},
      {"circle, first before second", 1, true, true, 0, 2 * kPi, 1, 2, RTNORM, {1, 2}, 0, 0},
      {"circle, second before first", 1, true, true, 0, 2 * kPi, 2, 1, RTNORM, {1, 2}, 1, 0},
      {"circle, one point", 1, true, true, 0, 2 * kPi, 1, 1, RTFAIL, {}, -1, 25828},
      {"ellipse, one point", 2, true, true, 0, 2 * kPi, 1, 1, RTFAIL, {}, -1, 25842},
      {"ellipse, forwards", 2, true, true, 0, 2 * kPi, 1, 2, RTNORM, {1, 2}, 0, 0},
      {"ellipse, back by half a turn", 2, true, true, 0, 2 * kPi, 1 + kPi, 1, RTNORM, {1, 1 + kPi}, 1, 0},
      {"closed spline, one point", 0, true, true, 0, 5, 2, 2, RTFAIL, {}, -1, 25842},
      {"closed polyline, first at start", 3, true, false, 0, 4, 0, 1.5, RTNORM, {0, 1.5}, 0, 0},
      {"closed polyline, second at end", 3, true, false, 0, 4, 2.5, 4, RTNORM, {0, 2.5}, 0, 0},
      {"closed polyline, inner", 3, true, false, 0, 4, 2.5, 1.5, RTNORM, {1.5, 2.5}, 0, 0},
      {"closed 2D polyline, inner", 4, true, false, 0, 4, 2.5, 1.5, RTNORM, {1.5, 2.5}, 1, 0},
      {"closed polyline, one point", 3, true, false, 0, 4, 1.5, 1.5, RTNORM, {1.5}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OdGeDoubleArray params;
    int piece = 99, message = 99;
    const int r = breakParameters(c.kind, c.closed, c.periodic, c.start, c.end, c.t1, c.t2, params, piece, message);
    EXPECT_EQ(r, c.status);
    EXPECT_EQ(message, c.message);
    if (r != RTNORM) continue;
    EXPECT_EQ(piece, c.piece);
    ASSERT_EQ(params.size(), c.params.size());
    for (size_t i = 0; i < c.params.size(); ++i) EXPECT_NEAR(params[unsigned(i)], c.params[i], 1e-12);
  }
}

}  // namespace
