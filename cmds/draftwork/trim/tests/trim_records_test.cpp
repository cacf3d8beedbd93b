// The number rules of TRIM and EXTEND: the tolerance from the view height,
// the intersect mode, and trim records built from curve parameters (which
// pieces of a split go).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "trimmath.h"
#include "trimrecords.h"

namespace {

TEST(TrimTolerance, FollowsTheViewHeight) {
  const struct {
    double viewSize;
    double tolerance;
  } cases[] = {
      {10.0, 1e-6},  {0.1, 1e-6},  {0.05, 1e-7}, {0.005, 1e-8},
      {1e-9, 1e-10}, {1e-30, 1e-10},
      // A view of no height, a negative or an unreadable one keeps the
      // coarse tolerance instead of running down to the limit.
      {0.0, 1e-6},   {-1.0, 1e-6}, {std::numeric_limits<double>::quiet_NaN(), 1e-6},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(trimToleranceForViewSize(c.viewSize), c.tolerance) << c.viewSize;
}

TEST(TrimIntersectMode, ByOperationAndEdgeMode) {
  EXPECT_EQ(trimIntersectMode(false, 0), OdDb::kOnBothOperands);
  EXPECT_EQ(trimIntersectMode(false, 1), OdDb::kExtendArg);
  EXPECT_EQ(trimIntersectMode(true, 0), OdDb::kExtendThis);
  EXPECT_EQ(trimIntersectMode(true, 1), OdDb::kExtendBoth);
}

constexpr double kTwoPi = 6.283185307179586;

struct RecordCase {
  const char* name;
  TrimCurveKind kind;
  double start, end;
  std::vector<double> picks, crossings;
  int result;
  std::vector<OdInt32> removals;
  std::vector<double> splits;
};

OdArray<double> arr(const std::vector<double>& v) {
  OdArray<double> a;
  for (double d : v) a.append(d);
  return a;
}

TEST(TrimRecord, PiecesThatGo) {
  const RecordCase cases[] = {
      // Open curves: the start and end join the crossings.
      {"line, one edge, pick after it", kTrimOpenCurve, 0, 10, {5.5}, {4}, 1, {1}, {4, 10}},
      {"line, one edge, pick before it", kTrimOpenCurve, 0, 10, {2}, {4}, 1, {0}, {0, 4}},
      {"line between two edges", kTrimOpenCurve, 0, 10, {5.5}, {7, 4}, 1, {1}, {4, 7}},
      {"two picks in one piece count once", kTrimOpenCurve, 0, 10, {5, 5.5}, {4, 7}, 1, {1}, {4, 7}},
      {"two pieces picked", kTrimOpenCurve, 0, 10, {2, 8}, {4, 7}, 1, {0, 2}, {0, 4, 7, 10}},
      // A trim never removes a whole object: the only piece stays.
      {"edge at the end only", kTrimOpenCurve, 0, 4, {1}, {4}, 1, {}, {}},
      {"no crossings", kTrimOpenCurve, 0, 10, {1}, {}, 0, {}, {}},
      // A circle splits between consecutive crossings, the last piece
      // across its start.
      {"circle, piece between crossings", kTrimClosedSimple, 0, kTwoPi, {1.5}, {2, 1}, 1, {0}, {1, 2}},
      {"circle, piece across the start", kTrimClosedSimple, 0, kTwoPi, {3}, {1, 2}, 1, {1}, {1, 2}},
      {"circle cut once", kTrimClosedSimple, 0, kTwoPi, {3}, {1}, 1, {}, {}},
      // A ray keeps its base: the part after the last crossing is its
      // last piece.
      {"ray beyond the last crossing", kTrimRay, 0, 1e100, {8}, {3, 6}, 1, {1}, {6}},
      {"ray between crossings", kTrimRay, 0, 1e100, {4}, {3, 6}, 1, {1}, {3, 6}},
      // A construction line: a ray back before the first crossing.
      {"xline before the first crossing", kTrimXline, -1e100, 1e100, {-1}, {3, 6}, 1, {0}, {3}},
      {"xline after the last crossing", kTrimXline, -1e100, 1e100, {9}, {3, 6}, 1, {1}, {6}},
      {"closed other curve", kTrimClosedOther, 0, 1, {0.5}, {0.2, 0.7}, 0, {}, {}},
  };
  for (const RecordCase& c : cases) {
    TrimRecord r(OdDbObjectId(), 1e-6);
    OdArray<double> crossings = arr(c.crossings);
    int got = buildTrimRecordFromParams(c.kind, c.start, c.end, arr(c.picks), crossings, r);
    EXPECT_EQ(got, c.result) << c.name;
    std::vector<OdInt32> removals(r.removals.begin(), r.removals.end());
    std::vector<double> splits(r.splitParams.begin(), r.splitParams.end());
    EXPECT_EQ(removals, c.removals) << c.name;
    EXPECT_EQ(splits, c.splits) << c.name;
  }
}

TEST(TrimRecord, ThinPicksKeepsOnePerInterval) {
  OdArray<double> picks = arr({5, 1, 5.5, 2, 8});
  thinPicks(picks, arr({0, 4, 7, 10}), true);
  EXPECT_EQ(std::vector<double>(picks.begin(), picks.end()), (std::vector<double>{5, 1, 8}));
  // Outside every interval: one pick stays when asked.
  OdArray<double> outside = arr({-3, -1, 2});
  thinPicks(outside, arr({0, 4}), true);
  EXPECT_EQ(std::vector<double>(outside.begin(), outside.end()), (std::vector<double>{-3, 2}));
}

}  // namespace
