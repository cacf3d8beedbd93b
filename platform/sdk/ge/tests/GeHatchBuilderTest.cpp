// The hatch builder: loops, their nesting and the point query on a table
// of drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "GeCircArc2d.h"
#include "GeCircArc3d.h"
#include "GeHatchBuilder.h"
#include "GeLineSeg2d.h"
#include "GeLineSeg3d.h"
#include "GeTestUtil.h"

namespace {

struct Results {
  OdArray<OdGeCurve2dPtrArray> loops;
  OdArray<OdVoidPtrArray> tags;
  OdIntArray types;
  OdBoolArray closed;
  ~Results() {
    for (OdGeCurve2dPtrArray& l : loops)
      for (OdGeCurve2d* c : l) delete c;
  }
};

double loopArea(const OdGeCurve2dPtrArray& l) {
  // Sum of the curves' signed areas to their chords plus the polygon of
  // their end points.
  double a = 0.0;
  OdGePoint2dArray ends;
  for (OdGeCurve2d* c : l) {
    OdGeInterval iv;
    c->getInterval(iv);
    double s = 0.0;
    c->area(iv.lowerBound(), iv.upperBound(), s);
    a += s;
    OdGePoint2d p;
    c->hasStartPoint(p);
    ends.append(p);
  }
  for (unsigned i = 0; i < ends.size(); ++i) {
    const OdGePoint2d& u = ends[i];
    const OdGePoint2d& v = ends[(i + 1) % ends.size()];
    a += (u.x * v.y - v.x * u.y) / 2;
  }
  return a;
}

bool chained(const OdGeCurve2dPtrArray& l, double tol) {
  for (unsigned i = 0; i < l.size(); ++i) {
    OdGePoint2d e, s;
    l[i]->hasEndPoint(e);
    l[(i + 1) % l.size()]->hasStartPoint(s);
    if (!e.isEqualTo(s, OdGeTol(tol))) return false;
  }
  return true;
}

void square(OdGeHatchBuilder& b, double x0, double y0, double s, void* tag) {
  b.addPolyline(OdGePoint2dArray{OdGePoint2d(x0, y0), OdGePoint2d(x0 + s, y0), OdGePoint2d(x0 + s, y0 + s),
                                 OdGePoint2d(x0, y0 + s), OdGePoint2d(x0, y0)},
                OdGeDoubleArray(), tag);
}

struct ExpectedLoop {
  double area;  // absolute
  int type;
  int curves;
};

struct Query {
  OdGePoint2d point;
  int result;
  int loops;  // loops returned when found
};

struct HatchCase {
  const char* name;
  std::function<void(OdGeHatchBuilder&)> feed;
  double gapTolerance;
  std::vector<ExpectedLoop> loops;  // sorted by area, descending
  std::vector<Query> queries;
};

int kTagA = 1, kTagB = 2, kTagC = 3;

class HatchBuilderTable : public ::testing::TestWithParam<HatchCase> {};

// Loops of the case moved by (o, o), fed back as ready loops.
void feedMoved(const HatchCase& c, double o, OdGeHatchBuilder& target) {
  OdGeHatchBuilder first(true, c.gapTolerance, 1e-8);
  c.feed(first);
  ASSERT_TRUE(first.evaluateHatch());
  Results r;
  first.getCountClockWiseLoops(r.loops, r.tags, r.types, r.closed);
  std::vector<OdGeCurve3dPtrArray> loops3;
  std::vector<OdVoidPtrArray> tags3;
  for (unsigned i = 0; i < r.loops.size(); ++i) {
    OdGeCurve3dPtrArray l;
    for (OdGeCurve2d* cv : r.loops[i]) {
      OdGeCurve3d* c3 = static_cast<OdGeCurve3d*>(cv->asCurve3d().copy());
      c3->translateBy(OdGeVector3d(o, o, 0));
      l.append(c3);
    }
    loops3.push_back(l);
    tags3.push_back(r.tags[i]);
  }
  target.addLoops(loops3, tags3);
  for (OdGeCurve3dPtrArray& l : loops3)
    for (OdGeCurve3d* cv : l) delete cv;
}

TEST_P(HatchBuilderTable, LoopsAndQueries) {
  const HatchCase& c = GetParam();
  OdGeHatchBuilder b(true, c.gapTolerance, 1e-8);
  c.feed(b);
  ASSERT_TRUE(b.evaluateHatch()) << c.name;
  Results r;
  b.getLoops(r.loops, r.tags, r.types, r.closed);
  ASSERT_EQ(r.loops.size(), c.loops.size()) << c.name;
  std::vector<unsigned> order(r.loops.size());
  for (unsigned i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](unsigned x, unsigned y) {
    return std::fabs(loopArea(r.loops[x])) > std::fabs(loopArea(r.loops[y]));
  });
  for (size_t k = 0; k < c.loops.size(); ++k) {
    const unsigned i = order[k];
    EXPECT_NEAR(std::fabs(loopArea(r.loops[i])), c.loops[k].area, 1e-6) << c.name << " loop " << k;
    EXPECT_EQ(r.types[i], c.loops[k].type) << c.name << " loop " << k;
    EXPECT_EQ(int(r.loops[i].size()), c.loops[k].curves) << c.name << " loop " << k;
    EXPECT_TRUE(r.closed.vec()[i]) << c.name;
    EXPECT_TRUE(chained(r.loops[i], 1e-7)) << c.name << " loop " << k;
    EXPECT_EQ(r.tags[i].size(), r.loops[i].size());
    // Islands run the other way round (even-odd filling).
    EXPECT_EQ(loopArea(r.loops[i]) > 0, r.types[i] % 2 == 0) << c.name << " loop " << k;
  }
  for (const Query& q : c.queries) {
    Results qr;
    EXPECT_EQ(b.getLoops(q.point, qr.loops, qr.tags, qr.types), q.result) << c.name;
    if (q.result != 0) continue;
    EXPECT_EQ(int(qr.loops.size()), q.loops) << c.name;
    EXPECT_EQ(qr.types[0], 0);
    for (unsigned i = 1; i < qr.types.size(); ++i) EXPECT_EQ(qr.types[i], 1);
    // The point is inside the first loop and outside the others.
    EXPECT_EQ(b.pointOnFace(q.point, qr.loops[0]), 0) << c.name;
    for (unsigned i = 1; i < qr.loops.size(); ++i) EXPECT_EQ(b.pointOnFace(q.point, qr.loops[i]), 1) << c.name;
  }
  // The same far from the origin.
  const double o = 1e6;
  OdGeHatchBuilder moved(true, c.gapTolerance, 1e-8);
  feedMoved(c, o, moved);
  ASSERT_TRUE(moved.evaluateHatch());
  Results m;
  moved.getLoops(m.loops, m.tags, m.types, m.closed);
  ASSERT_EQ(m.loops.size(), c.loops.size()) << c.name << " @1e6";
  for (const Query& q : c.queries) {
    Results qr;
    EXPECT_EQ(moved.getLoops(q.point + OdGeVector2d(o, o), qr.loops, qr.tags, qr.types), q.result)
        << c.name << " @1e6";
    if (q.result == 0) {
      EXPECT_EQ(int(qr.loops.size()), q.loops) << c.name << " @1e6";
    }
  }
}

const double kPi = OdaPI;

INSTANTIATE_TEST_SUITE_P(
    Ge, HatchBuilderTable,
    ::testing::Values(
        HatchCase{"square with a circular island",
                  [](OdGeHatchBuilder& b) {
                    square(b, 0, 0, 10, &kTagA);
                    b.addCircle(OdGePoint2d(5, 5), 2, &kTagB);
                  },
                  0.0,
                  {{100.0 - 0.0, 0, 4}, {4 * kPi, 1, 1}},
                  {{{1, 1}, 0, 2}, {{5, 5}, 0, 1}, {{20, 20}, 1, 0}, {{0, 5}, 2, 0}, {{7, 5}, 2, 0}}},
        HatchCase{"nested islands",
                  [](OdGeHatchBuilder& b) {
                    square(b, 0, 0, 10, &kTagA);
                    b.addCircle(OdGePoint2d(5, 5), 4, &kTagB);
                    square(b, 4, 4, 2, &kTagC);
                  },
                  0.0,
                  {{100.0, 0, 4}, {16 * kPi, 1, 1}, {4.0, 2, 4}},
                  {{{0.5, 0.5}, 0, 2}, {{2, 5}, 0, 2}, {{5, 5}, 0, 1}}},
        HatchCase{"two overlapping circles",
                  [](OdGeHatchBuilder& b) {
                    b.addCircle(OdGePoint2d(0, 0), 1, &kTagA);
                    b.addCircle(OdGePoint2d(1, 0), 1, &kTagB);
                  },
                  0.0,
                  // Lens: 2 (pi/3 - sqrt(3)/4); each crescent: pi - lens.
                  {{kPi - 2 * (kPi / 3 - std::sqrt(3.0) / 4), 0, 2},
                   {kPi - 2 * (kPi / 3 - std::sqrt(3.0) / 4), 0, 2},
                   {2 * (kPi / 3 - std::sqrt(3.0) / 4), 0, 2}},
                  {{{0.5, 0}, 0, 1}, {{-0.5, 0}, 0, 1}, {{3, 0}, 1, 0}}},
        HatchCase{"open chain closed by the gap tolerance",
                  [](OdGeHatchBuilder& b) {
                    b.addLineSeg(OdGePoint2d(0, 0), OdGePoint2d(10, 0), &kTagA);
                    b.addLineSeg(OdGePoint2d(10, 0.05), OdGePoint2d(10, 10), &kTagA);
                    b.addCirArc(OdGePoint2d(10, 10), OdGePoint2d(5, 15), OdGePoint2d(0, 10), &kTagB);
                    b.addLineSeg(OdGePoint2d(0.04, 10), OdGePoint2d(0, 0.03), &kTagC);
                  },
                  0.1,
                  // The slanted left side gives up the triangle (0, 0.03),
                  // (0, 10), (0.04, 10).
                  {{100.0 + 12.5 * kPi - 0.5 * 0.04 * 9.97, 0, 7}},
                  {{{5, 5}, 0, 1}, {{5, 14}, 0, 1}}},
        HatchCase{"self-touching boundary",
                  [](OdGeHatchBuilder& b) {
                    // A bow tie drawn as one outline that touches itself at
                    // the middle.
                    b.addPolyline(OdGePoint2dArray{OdGePoint2d(0, 0), OdGePoint2d(5, 5), OdGePoint2d(10, 0),
                                                   OdGePoint2d(10, 10), OdGePoint2d(5, 5), OdGePoint2d(0, 10),
                                                   OdGePoint2d(0, 0)},
                                  OdGeDoubleArray(), &kTagA);
                  },
                  0.0,
                  {{25.0, 0, 3}, {25.0, 0, 3}},
                  {{{2, 5}, 0, 1}, {{8, 5}, 0, 1}, {{5, 2}, 1, 0}, {{5, 5}, 2, 0}}}));

}  // namespace

TEST(GeHatchBuilder, EmptyAndTangentIsland) {
  OdGeHatchBuilder empty(true, 0.0, 1e-8);
  EXPECT_TRUE(empty.evaluateHatch());
  Results r;
  empty.getLoops(r.loops, r.tags, r.types, r.closed);
  EXPECT_TRUE(r.loops.isEmpty());
  // A circle touching the inside of the square: still an island, and the
  // outer face goes round it.
  OdGeHatchBuilder b(true, 0.0, 1e-8);
  square(b, 0, 0, 10, &kTagA);
  b.addCircle(OdGePoint2d(5, 2), 2, &kTagB);
  ASSERT_TRUE(b.evaluateHatch());
  Results t;
  b.getLoops(t.loops, t.tags, t.types, t.closed);
  ASSERT_EQ(t.loops.size(), 2u);
  Results q;
  EXPECT_EQ(b.getLoops(OdGePoint2d(1, 8), q.loops, q.tags, q.types), 0);
  // Tags come back per curve.
  bool sawA = false, sawB = false;
  for (const OdVoidPtrArray& tl : t.tags)
    for (void* tg : tl) {
      sawA = sawA || tg == &kTagA;
      sawB = sawB || tg == &kTagB;
    }
  EXPECT_TRUE(sawA && sawB);
  OdGeExtents2d ext;
  b.getGeoExtents(ext);
  EXPECT_TRUE(near2(ext.maxPoint(), OdGePoint2d(10, 10), 1e-9));
}

TEST(GeHatchBuilder, ArcsStayArcs) {
  OdGeHatchBuilder b(true, 0.0, 1e-8);
  b.addCircle(OdGePoint2d(0, 0), 3, &kTagA);
  b.addLineSeg(OdGePoint2d(-5, 0), OdGePoint2d(5, 0), &kTagB);
  ASSERT_TRUE(b.evaluateHatch());
  Results r;
  b.getLoops(r.loops, r.tags, r.types, r.closed);
  ASSERT_EQ(r.loops.size(), 2u);
  for (const OdGeCurve2dPtrArray& l : r.loops) {
    ASSERT_EQ(l.size(), 2u);
    int arcs = 0;
    for (OdGeCurve2d* c : l) arcs += c->type() == OdGe::kCircArc2d;
    EXPECT_EQ(arcs, 1);
  }
}

namespace {
struct StopNow : OdGeHatchInterrupt {
  bool isInterrupted() override { return true; }
};
}  // namespace

TEST(GeHatchBuilder, InterruptStopsEvaluation) {
  OdGeHatchBuilder b(true, 0.0, 1e-8);
  square(b, 0, 0, 1, nullptr);
  StopNow stop;
  b.setInterruptCallback(&stop);
  EXPECT_FALSE(b.evaluateHatch());
  EXPECT_TRUE(b.isBadHatch());
}

TEST(GeHatchLoop, SortAndLocate) {
  std::vector<OdGeCurve2d*> owned;
  auto loopOf = [&](std::vector<OdGeCurve2d*> cs) {
    OdGeCurve2dPtrArray a;
    for (OdGeCurve2d* c : cs) a.append(c);
    owned.insert(owned.end(), cs.begin(), cs.end());
    return OdGeHatchBuilder::createLoopFromCurve2ds(a);
  };
  auto box = [&](double x0, double y0, double s) {
    return loopOf({new OdGeLineSeg2d(OdGePoint2d(x0, y0), OdGePoint2d(x0 + s, y0)),
                   new OdGeLineSeg2d(OdGePoint2d(x0 + s, y0), OdGePoint2d(x0 + s, y0 + s)),
                   new OdGeLineSeg2d(OdGePoint2d(x0 + s, y0 + s), OdGePoint2d(x0, y0 + s)),
                   new OdGeLineSeg2d(OdGePoint2d(x0, y0 + s), OdGePoint2d(x0, y0))});
  };
  std::vector<OdGeHatchLoop*> loops{box(0, 0, 10), loopOf({new OdGeCircArc2d(OdGePoint2d(5, 5), 3)}), box(4, 4, 2),
                                    box(20, 0, 1)};
  OdIntArray ext, outer, other;
  ASSERT_TRUE(OdGeHatchBuilder::sortLoops(loops, ext, outer, other));
  EXPECT_EQ(ext, (OdIntArray{0, 3}));
  EXPECT_EQ(outer, (OdIntArray{1}));
  EXPECT_EQ(other, (OdIntArray{2}));
  double d;
  EXPECT_EQ(loops[1]->pointLocation(OdGePoint2d(5, 5), d), 0);
  EXPECT_NEAR(d, 3.0, 1e-12);
  EXPECT_EQ(loops[1]->pointLocation(OdGePoint2d(9, 5), d), 1);
  EXPECT_NEAR(d, 1.0, 1e-12);
  EXPECT_EQ(loops[1]->pointLocation(OdGePoint2d(8, 5), d), 2);
  EXPECT_TRUE(near3(loops[0]->boundBlock().maxPoint(), OdGePoint3d(10, 10, 0), 1e-12));
  for (OdGeHatchLoop* l : loops) delete l;
  for (OdGeCurve2d* c : owned) delete c;
}

TEST(GeHatchBuilder, CrossingAtTheSeamOfACircle) {
  // The line meets the circle exactly where the circle starts.
  OdGeHatchBuilder b(true, 0.0, 1e-8);
  b.addCircle(OdGePoint2d(0, 0), 2, &kTagA);
  b.addLineSeg(OdGePoint2d(2, -3), OdGePoint2d(2, 3), &kTagB);
  b.addLineSeg(OdGePoint2d(-3, 0), OdGePoint2d(3, 0), &kTagC);
  ASSERT_TRUE(b.evaluateHatch());
  Results r;
  b.getLoops(r.loops, r.tags, r.types, r.closed);
  ASSERT_EQ(r.loops.size(), 2u);
  for (const OdGeCurve2dPtrArray& l : r.loops) EXPECT_NEAR(std::fabs(loopArea(l)), 2 * OdaPI, 1e-9);
}
