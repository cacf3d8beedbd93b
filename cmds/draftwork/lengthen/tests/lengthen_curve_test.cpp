// The geometry of LENGTHEN: the end a pick chooses, included angles, and
// moving the end of a light-weight polyline along its last segment (with
// the segment operation of the corner commands it uses).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DbArc.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "FilletPolylineSegments.h"
#include "LengthenCmd.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct V {
  double x, y, b, sw, ew;
};

OdDbPolylinePtr polyline(const std::vector<V>& vs) {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  for (const V& v : vs) pl->addVertexAt(pl->numVerts(), OdGePoint2d(v.x, v.y), v.b, v.sw, v.ew);
  return pl;
}

void expectVertices(const OdDbPolyline* pl, const std::vector<V>& want, const char* name) {
  ASSERT_EQ(pl->numVerts(), want.size()) << name;
  for (unsigned i = 0; i < want.size(); ++i) {
    OdGePoint2d p;
    pl->getPointAt(i, p);
    double sw = 0, ew = 0;
    pl->getWidthsAt(i, sw, ew);
    EXPECT_NEAR(p.x, want[i].x, 1e-9) << name << " vertex " << i;
    EXPECT_NEAR(p.y, want[i].y, 1e-9) << name << " vertex " << i;
    EXPECT_NEAR(pl->getBulgeAt(i), want[i].b, 1e-9) << name << " vertex " << i;
    EXPECT_NEAR(sw, want[i].sw, 1e-9) << name << " vertex " << i;
    EXPECT_NEAR(ew, want[i].ew, 1e-9) << name << " vertex " << i;
  }
}

TEST(TrimLwPolylineSegmentToPoint, MovesOneEndOfASegment) {
  const double quarterBulge = std::tan(kPi / 8);  // a quarter circle
  const struct {
    const char* name;
    std::vector<V> start;
    bool atStart;
    int segment;
    OdGePoint3d point;
    int result;
    int segmentAfter;
    std::vector<V> end;
  } cases[] = {
      {"end of the first line, the rest dropped", {{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}}, false, 0,
       OdGePoint3d(5, 0, 0), 0, 0, {{0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}},
      {"start of the second line", {{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}}, true, 1,
       OdGePoint3d(10, 5, 0), 0, 0, {{10, 5, 0, 0, 0}, {10, 10, 0, 0, 0}}},
      // A half circle under the chord from 0,0 to 10,0 cut at its lowest
      // point keeps its centre: a quarter circle.
      {"end of a half circle", {{0, 0, 1, 0, 0}, {10, 0, 0, 0, 0}}, false, 0, OdGePoint3d(5, -5, 0), 0, 0,
       {{0, 0, quarterBulge, 0, 0}, {5, -5, 0, 0, 0}}},
      {"start of a half circle", {{0, 0, 1, 0, 0}, {10, 0, 0, 0, 0}}, true, 0, OdGePoint3d(5, -5, 0), 0, 0,
       {{5, -5, quarterBulge, 0, 0}, {10, 0, 0, 0, 0}}},
      {"clockwise half circle", {{0, 0, -1, 0, 0}, {10, 0, 0, 0, 0}}, false, 0, OdGePoint3d(5, 5, 0), 0, 0,
       {{0, 0, -quarterBulge, 0, 0}, {5, 5, 0, 0, 0}}},
      // A tapered line keeps the width it had where it now ends.
      {"tapered line shortened at the end", {{0, 0, 0, 0, 10}, {10, 0, 0, 0, 0}}, false, 0, OdGePoint3d(5, 0, 0), 0, 0,
       {{0, 0, 0, 0, 5}, {5, 0, 0, 5, 5}}},
      {"tapered line shortened at the start", {{0, 0, 0, 0, 10}, {10, 0, 0, 0, 0}}, true, 0, OdGePoint3d(5, 0, 0), 0,
       0, {{5, 0, 0, 5, 10}, {10, 0, 0, 0, 0}}},
      {"a segment of no length", {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}, false, 0, OdGePoint3d(1, 0, 0),
       3, 0, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}},
      {"no segment there", {{0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}, false, 1, OdGePoint3d(1, 0, 0), 24, 1,
       {{0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    OdDbPolylinePtr pl = polyline(c.start);
    int segment = c.segment;
    EXPECT_EQ(trimLwPolylineSegmentToPoint(pl.get(), c.atStart, segment, c.point, nullptr, 0.0), c.result) << c.name;
    EXPECT_EQ(segment, c.segmentAfter) << c.name;
    expectVertices(pl.get(), c.end, c.name);
  }
}

TEST(TrimLwPolylineSegmentToPoint, OpensAClosedPolyline) {
  OdDbPolylinePtr pl = polyline({{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}});
  pl->setClosed(true);
  int segment = 1;
  EXPECT_EQ(trimLwPolylineSegmentToPoint(pl.get(), false, segment, OdGePoint3d(10, 4, 0), nullptr, 0.0), 0);
  EXPECT_FALSE(pl->isClosed());
  expectVertices(pl.get(), {{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 4, 0, 0, 0}}, "closed");
}

TEST(LengthenLwPolyline, AlongTheEndSegment) {
  // A half circle from 40,0 to 40,10 (centre 40,5): lengthened by 5 at the
  // end it turns one more radian about its centre.
  OdDbPolylinePtr arc = polyline({{30, 0, 0, 0, 0}, {40, 0, 1, 0, 0}, {40, 10, 0, 0, 0}});
  ASSERT_EQ(lengthenLwPolyline(arc.get(), false, 5.0), RTNORM);
  const double a = kPi / 2 + 1;
  expectVertices(arc.get(), {{30, 0, 0, 0, 0}, {40, 0, std::tan((kPi + 1) / 4), 0, 0}, {40 + 5 * std::cos(a), 5 + 5 * std::sin(a), 0, 0, 0}},
                 "arc end");
  // The same half circle lengthened at its start turns back against it.
  OdDbPolylinePtr back = polyline({{40, 0, 1, 0, 0}, {40, 10, 0, 0, 0}});
  ASSERT_EQ(lengthenLwPolyline(back.get(), true, 5.0), RTNORM);
  const double b = -kPi / 2 - 1;
  expectVertices(back.get(), {{40 + 5 * std::cos(b), 5 + 5 * std::sin(b), std::tan((kPi + 1) / 4), 0, 0}, {40, 10, 0, 0, 0}},
                 "arc start");
  // A straight end segment is extended along its direction.
  OdDbPolylinePtr line = polyline({{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 10, 0, 0, 0}});
  ASSERT_EQ(lengthenLwPolyline(line.get(), true, 2.0), RTNORM);
  ASSERT_EQ(lengthenLwPolyline(line.get(), false, 3.0), RTNORM);
  expectVertices(line.get(), {{-2, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 13, 0, 0, 0}}, "lines");
}

TEST(Lengthen, EndNearestThePick) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(10, 0, 0));
  const struct {
    double x;
    bool atStart;
  } cases[] = {{0, true}, {3, true}, {4.99, true}, {5, false}, {7, false}, {10, false}};
  for (const auto& c : cases) {
    bool atStart = !c.atStart;
    ASSERT_EQ(pickIsAtStart(line.get(), OdGePoint3d(c.x, 0, 0), atStart), RTNORM);
    EXPECT_EQ(atStart, c.atStart) << c.x;
  }
  // Light-weight polylines compare straight distances to the ends.
  OdDbPolylinePtr pl = polyline({{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {10, 1, 0, 0, 0}});
  bool atStart = false;
  ASSERT_EQ(pickIsAtStart(pl.get(), OdGePoint3d(6, 0, 0), atStart), RTNORM);
  EXPECT_FALSE(atStart);
}

TEST(Lengthen, IncludedAngleAndReduction) {
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setRadius(2);
  arc->setStartAngle(350 * kPi / 180);
  arc->setEndAngle(10 * kPi / 180);
  double a = 0;
  ASSERT_TRUE(includedAngle(arc.get(), a));
  EXPECT_NEAR(a, 20 * kPi / 180, 1e-12);
  OdDbLinePtr line = OdDbLine::createObject();
  EXPECT_FALSE(includedAngle(line.get(), a));
  const struct {
    double in, out;
  } cases[] = {{0, 0}, {-1, 2 * kPi - 1}, {7, 7 - 2 * kPi}, {-7, 4 * kPi - 7}, {2 * kPi, 0}};
  for (const auto& c : cases) EXPECT_NEAR(reduceAngle(c.in), c.out, 1e-12) << c.in;
}

}  // namespace
