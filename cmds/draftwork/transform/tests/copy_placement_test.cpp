// Where COPY's path option puts its copies: the distances along the curve
// for a spacing and for a count, including the limits (too many copies,
// counts below two, closed curves).
#include <gtest/gtest.h>

#include <vector>

#include "copycmd.h"

namespace {

struct SpacingCase {
  double length, spacing;
  bool tooMany;
  std::vector<double> distances;
};

TEST(CopyPathPlacement, SpacingDistances) {
  const SpacingCase cases[] = {
      {100.0, 30.0, false, {0, 30, 60, 90}},
      {90.0, 30.0, false, {0, 30, 60, 90}},        // the end is reached exactly
      {0.3, 0.1, false, {0, 0.1, 0.2, 0.3}},       // rounding does not lose the end
      {10.0, 20.0, false, {0}},                    // longer than the curve: the start only
      {0.0, 5.0, false, {0}},
      {100.0, 0.0, false, {}},                     // no spacing, no copies
      {100.0, -1.0, false, {}},
      {32767.0, 1.0, false, {}},                   // exactly the limit is accepted (checked below)
      {32767.5, 1.0, true, {}},                    // beyond it nothing is placed
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " / " << c.spacing);
    bool tooMany = false;
    OdGeDoubleArray got = pathSpacingDistances(c.length, c.spacing, tooMany);
    EXPECT_EQ(tooMany, c.tooMany);
    if (c.length == 32767.0) {
      ASSERT_EQ(got.size(), 32768u);
      EXPECT_DOUBLE_EQ(got[32767], 32767.0);
      continue;
    }
    ASSERT_EQ(got.size(), c.distances.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[unsigned(i)], c.distances[i], 1e-12);
  }
}

struct DivideCase {
  double length;
  int count;
  bool closed;
  std::vector<double> distances;
};

TEST(CopyPathPlacement, DivideDistances) {
  const DivideCase cases[] = {
      {100.0, 5, false, {0, 25, 50, 75, 100}},
      {100.0, 2, false, {0, 100}},
      {100.0, 1, false, {0}},  // one copy on the start, no division by zero
      {100.0, 1, true, {0}},
      {100.0, 0, false, {}},
      {100.0, -3, false, {}},
      {100.0, 4, true, {0, 25, 50, 75}},  // round a closed curve, no second copy on the start
  };
  for (const DivideCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " / " << c.count << (c.closed ? " closed" : " open"));
    OdGeDoubleArray got = pathDivideDistances(c.length, c.count, c.closed);
    ASSERT_EQ(got.size(), c.distances.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[unsigned(i)], c.distances[i], 1e-12);
  }
}

}  // namespace
