// The spatial index answers what a brute-force scan answers, through bulk
// loads, insertions and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "GsSpatialIndex.h"

namespace {

std::set<OdGsSpatialIndex::Key> brute(const std::vector<std::pair<OdGsBox2d, OdGsSpatialIndex::Key>>& all,
                                      const OdGsBox2d& w, bool inside) {
  std::set<OdGsSpatialIndex::Key> out;
  for (auto& e : all)
    if (inside ? w.contains(e.first) : w.intersects(e.first)) out.insert(e.second);
  return out;
}

std::set<OdGsSpatialIndex::Key> query(const OdGsSpatialIndex& idx, const OdGsBox2d& w, bool inside) {
  std::set<OdGsSpatialIndex::Key> out;
  auto visit = [&](OdGsSpatialIndex::Key k, const OdGsBox2d&) {
    EXPECT_TRUE(out.insert(k).second) << "key reported twice";
    return true;
  };
  if (inside) idx.queryInside(w, visit);
  else idx.queryIntersecting(w, visit);
  return out;
}

TEST(GsSpatialIndexTest, QueriesMatchAScanThroughLoadsInsertionsAndRemovals) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> pos(0, 1000), size(0, 20);
  std::vector<std::pair<OdGsBox2d, OdGsSpatialIndex::Key>> all;
  for (OdGsSpatialIndex::Key k = 0; k < 5000; ++k) {
    double x = pos(rng), y = pos(rng);
    all.push_back({OdGsBox2d(x, y, x + size(rng), y + size(rng)), k});
  }
  OdGsSpatialIndex idx;
  idx.bulkLoad(all);
  EXPECT_EQ(idx.size(), all.size());
  const OdGsBox2d windows[] = {OdGsBox2d(0, 0, 1000, 1000), OdGsBox2d(100, 100, 200, 150),
                               OdGsBox2d(500, 500, 500, 500), OdGsBox2d(-50, -50, -1, -1),
                               OdGsBox2d(990, 0, 2000, 1000)};
  for (const OdGsBox2d& w : windows)
    for (bool inside : {false, true}) EXPECT_EQ(query(idx, w, inside), brute(all, w, inside));
  // Grow by insertion, then take every third out again.
  for (OdGsSpatialIndex::Key k = 5000; k < 7000; ++k) {
    double x = pos(rng), y = pos(rng);
    all.push_back({OdGsBox2d(x, y, x + size(rng), y + size(rng)), k});
    idx.insert(all.back().first, k);
  }
  std::vector<std::pair<OdGsBox2d, OdGsSpatialIndex::Key>> kept;
  for (size_t i = 0; i < all.size(); ++i) {
    if (i % 3 == 0) EXPECT_TRUE(idx.remove(all[i].first, all[i].second));
    else kept.push_back(all[i]);
  }
  EXPECT_FALSE(idx.remove(all[0].first, all[0].second));
  EXPECT_EQ(idx.size(), kept.size());
  for (const OdGsBox2d& w : windows)
    for (bool inside : {false, true}) EXPECT_EQ(query(idx, w, inside), brute(kept, w, inside));
  // Stopping early.
  int seen = 0;
  idx.queryIntersecting(windows[0], [&](OdGsSpatialIndex::Key, const OdGsBox2d&) { return ++seen < 10; });
  EXPECT_EQ(seen, 10);
}

}  // namespace
