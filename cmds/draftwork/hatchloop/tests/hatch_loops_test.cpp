// The working copy of a hatch's loops: a round trip keeps loops, their
// forms, associated objects and seed points; seed points are read only
// while the hatch has them; a copy without a usable loop leaves the hatch
// alone.
#include <gtest/gtest.h>

#include "DbDatabase.h"
#include "DbHatch.h"
#include "GeCircArc2d.h"
#include "GeLineSeg2d.h"
#include "HatchLoops.h"

namespace {

OdDbHatchPtr twoLoopHatch() {
  OdDbHatchPtr h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kUserDefined, L"_USER");
  OdGePoint2dArray v;
  OdGeDoubleArray b;
  for (auto p : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)}) {
    v.append(p);
    b.append(0.0);
  }
  h->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline | OdDbHatch::kDerived, v, b);
  OdGeCurve2dPtrArray edges;
  edges.append(new OdGeCircArc2d(OdGePoint2d(5, 5), 2.0));
  h->appendLoop(OdDbHatch::kOutermost | OdDbHatch::kDerived, edges);
  delete edges[0];
  h->appendSeedPoint(OdGePoint2d(1, 1));
  h->appendSeedPoint(OdGePoint2d(5, 5));
  return h;
}

TEST(HatchLoops, RoundTripKeepsLoopsFormsAndSeeds) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbHatchPtr h = twoLoopHatch();
  CHxHatchLoops loops;
  ASSERT_TRUE(loops.loadFromHatch(h.get()));
  ASSERT_EQ(loops.m_entries.size(), 2u);
  EXPECT_TRUE(loops.m_entries[0].contains(OdGePoint2d(1, 1)));
  EXPECT_FALSE(loops.m_entries[0].contains(OdGePoint2d(11, 1)));
  EXPECT_TRUE(loops.m_entries[1].contains(OdGePoint2d(5, 6)));
  EXPECT_EQ(loops.m_entries[1].seedPoint, OdGePoint2d(5, 5));
  ASSERT_TRUE(loops.saveToHatch(h.get()));
  ASSERT_EQ(h->numLoops(), 2);
  EXPECT_TRUE(h->loopTypeAt(0) & OdDbHatch::kPolyline);
  EXPECT_FALSE(h->loopTypeAt(1) & OdDbHatch::kPolyline);
  ASSERT_EQ(h->numSeedPoints(), 2);
  EXPECT_EQ(h->getSeedPointAt(1), OdGePoint2d(5, 5));
}

TEST(HatchLoops, SeedPointsAreReadOnlyWhileTheHatchHasThem) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbHatchPtr h = twoLoopHatch();
  h->removeSeedPointAt(1);
  h->removeSeedPointAt(0);
  CHxHatchLoops loops;
  ASSERT_TRUE(loops.loadFromHatch(h.get()));
  for (const HatchLoopInfo& e : loops.m_entries) EXPECT_EQ(e.seedPoint, OdGePoint2d(0, 0));
}

TEST(HatchLoops, NothingUsableLeavesTheHatchAlone) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbHatchPtr h = twoLoopHatch();
  CHxHatchLoops loops;
  loops.loadFromHatch(h.get());
  for (HatchLoopInfo& e : loops.m_entries) e.removed = 1;
  EXPECT_FALSE(loops.saveToHatch(h.get()));
  EXPECT_EQ(h->numLoops(), 2);
  EXPECT_EQ(h->numSeedPoints(), 2);
}

}  // namespace
