// The defining points of dimensions: read out per kind, and written back
// keeping the dimension's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DbCircle.h"
#include "DbDimension.h"
#include "DbLeader.h"
#include "hxmdDimPoints.h"

namespace {

const double kPi = 3.14159265358979323846;

bool same(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeTol(1e-7)); }
std::string text(const OdGePoint3d& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}
#define EXPECT_POINT(a, b) EXPECT_TRUE(same(a, b)) << #a << " is " << text(a)

TEST(DimPoints, CapturedPerKind) {
  OdDbAlignedDimensionPtr aligned = OdDbAlignedDimension::createObject();
  aligned->setXLine1Point(OdGePoint3d(1, 2, 0));
  aligned->setXLine2Point(OdGePoint3d(3, 4, 0));
  OdDbOrdinateDimensionPtr ordinate = OdDbOrdinateDimension::createObject();
  ordinate->setOrigin(OdGePoint3d(5, 5, 0));
  ordinate->setDefiningPoint(OdGePoint3d(6, 7, 0));
  OdDbDiametricDimensionPtr diametric = OdDbDiametricDimension::createObject();
  diametric->setChordPoint(OdGePoint3d(10, 0, 0));
  diametric->setFarChordPoint(OdGePoint3d(-10, 0, 0));
  OdDb2LineAngularDimensionPtr twoLine = OdDb2LineAngularDimension::createObject();
  twoLine->setXLine1Start(OdGePoint3d(1, 0, 0));
  twoLine->setXLine1End(OdGePoint3d(2, 0, 0));
  twoLine->setXLine2Start(OdGePoint3d(0, 1, 0));
  twoLine->setXLine2End(OdGePoint3d(0, 2, 0));
  OdDbLeaderPtr leader = OdDbLeader::createObject();
  leader->appendVertex(OdGePoint3d(8, 9, 0));
  leader->appendVertex(OdGePoint3d(20, 9, 0));
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter(OdGePoint3d(4, 4, 0));
  struct Case {
    const char* name;
    const OdDbEntity* object;
    OdGePoint3d p[4];
  } cases[] = {
      {"aligned", aligned.get(), {{1, 2, 0}, {3, 4, 0}, {}, {}}},
      {"ordinate", ordinate.get(), {{5, 5, 0}, {6, 7, 0}, {}, {}}},
      {"diametric: the centre between", diametric.get(), {{10, 0, 0}, {0, 0, 0}, {-10, 0, 0}, {}}},
      {"two lines", twoLine.get(), {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
      {"leader: its first vertex", leader.get(), {{8, 9, 0}, {}, {}, {}}},
      {"anything else: zeros", circle.get(), {{}, {}, {}, {}}},
  };
  for (const Case& c : cases) {
    DimPointSet s;
    s[3] = OdGePoint3d(99, 99, 99);
    captureDimPointsOf(c.object, s);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(same(s[i], c.p[i])) << c.name << " point " << i << ": " << text(s[i]);
  }
}

TEST(DimPoints, RadialMovedOrScaledWithItsCircle) {
  struct Case {
    const char* name;
    OdGePoint3d chord, center;  // the new points
    OdGePoint3d wantChord, wantCenter, wantText;
  } cases[] = {
      // Chord 10,0 on a circle about 0,0; the user's text at 15,5.
      {"moved: the whole dimension translated", {13, 4, 0}, {3, 4, 0}, {13, 4, 0}, {3, 4, 0}, {18, 9, 0}},
      {"scaled about its centre", {0, 20, 0}, {0, 0, 0}, {20, 0, 0}, {0, 0, 0}, {25, 5, 0}},
  };
  for (const Case& c : cases) {
    OdDbRadialDimensionPtr d = OdDbRadialDimension::createObject();
    d->setCenter(OdGePoint3d(0, 0, 0));
    d->setChordPoint(OdGePoint3d(10, 0, 0));
    d->setTextPosition(OdGePoint3d(15, 5, 0));
    d->useSetTextPosition();
    DimPointSet s;
    s[0] = c.chord;
    s[1] = c.center;
    applyDimPointsTo(s, d.get());
    EXPECT_POINT(d->chordPoint(), c.wantChord) << c.name;
    EXPECT_POINT(d->center(), c.wantCenter) << c.name;
    EXPECT_POINT(d->textPosition(), c.wantText) << c.name;
  }
}

TEST(DimPoints, DiametricKeepsItsHalf) {
  OdDbDiametricDimensionPtr d = OdDbDiametricDimension::createObject();
  d->setChordPoint(OdGePoint3d(10, 0, 0));
  d->setFarChordPoint(OdGePoint3d(-10, 0, 0));
  // The circle enlarged to radius 20 about its centre; the new points come
  // from the circle in either order.
  DimPointSet s;
  s[0] = OdGePoint3d(-20, 0, 0);
  s[1] = OdGePoint3d(0, 0, 0);
  s[2] = OdGePoint3d(20, 0, 0);
  applyDimPointsTo(s, d.get());
  EXPECT_POINT(d->chordPoint(), OdGePoint3d(20, 0, 0));
  EXPECT_POINT(d->farChordPoint(), OdGePoint3d(-20, 0, 0));
}

TEST(DimPoints, AlignedAndOrdinateKeepTheirLayout) {
  OdDbAlignedDimensionPtr a = OdDbAlignedDimension::createObject();
  a->setXLine1Point(OdGePoint3d(0, 0, 0));
  a->setXLine2Point(OdGePoint3d(10, 0, 0));
  a->setDimLinePoint(OdGePoint3d(10, 5, 0));
  DimPointSet s;
  s[0] = OdGePoint3d(0, 0, 0);
  s[1] = OdGePoint3d(10, 10, 0);  // moved perpendicular to the measured line
  applyDimPointsTo(s, a.get());
  // 5 from the second point, a quarter turn from the measured direction.
  EXPECT_POINT(a->dimLinePoint(), OdGePoint3d(10 - 5 / std::sqrt(2.0), 10 + 5 / std::sqrt(2.0), 0));

  OdDbOrdinateDimensionPtr o = OdDbOrdinateDimension::createObject();
  o->setOrigin(OdGePoint3d(0, 0, 0));
  o->setDefiningPoint(OdGePoint3d(10, 10, 0));
  o->setLeaderEndPoint(OdGePoint3d(10, 30, 0));
  o->useXAxis();
  DimPointSet t;
  t[0] = OdGePoint3d(0, 0, 0);
  t[1] = OdGePoint3d(15, 12, 0);
  applyDimPointsTo(t, o.get());
  EXPECT_POINT(o->leaderEndPoint(), OdGePoint3d(15, 30, 0));
  EXPECT_POINT(o->definingPoint(), OdGePoint3d(15, 12, 0));
}

TEST(DimPoints, TwoLineAngularArcPointStaysInItsSector) {
  OdDb2LineAngularDimensionPtr d = OdDb2LineAngularDimension::createObject();
  // The X and Y axes meeting at the origin; the arc in the first quadrant
  // at radius 5.
  d->setXLine1Start(OdGePoint3d(10, 0, 0));
  d->setXLine1End(OdGePoint3d(1, 0, 0));
  d->setXLine2Start(OdGePoint3d(0, 10, 0));
  d->setXLine2End(OdGePoint3d(0, 1, 0));
  d->setArcPoint(OdGePoint3d(5 * std::cos(kPi / 4), 5 * std::sin(kPi / 4), 0));
  // The second line turned by 45 degrees about the origin, away from the
  // first: the sector is now 135 degrees wide.
  DimPointSet s;
  s[0] = d->xLine1Start();
  s[1] = d->xLine1End();
  s[2] = OdGePoint3d(-10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0);
  s[3] = OdGePoint3d(-1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0);
  applyDimPointsTo(s, d.get());
  EXPECT_POINT(d->arcPoint(), OdGePoint3d(5 * std::cos(3 * kPi / 8), 5 * std::sin(3 * kPi / 8), 0));
  EXPECT_POINT(d->xLine2Start(), s[2]);
}

TEST(DimPoints, ThreePointAngularKeepsItsRadius) {
  OdDb3PointAngularDimensionPtr d = OdDb3PointAngularDimension::createObject();
  d->setCenterPoint(OdGePoint3d(0, 0, 0));
  d->setXLine1Point(OdGePoint3d(10, 0, 0));
  d->setXLine2Point(OdGePoint3d(0, 10, 0));
  d->setArcPoint(OdGePoint3d(4 * std::cos(kPi / 4), 4 * std::sin(kPi / 4), 0));
  DimPointSet s;
  s[0] = OdGePoint3d(10, 0, 0);
  s[1] = OdGePoint3d(-10, 0.0001, 0);  // almost a half turn now
  s[2] = OdGePoint3d(0, 0, 0);
  applyDimPointsTo(s, d.get());
  EXPECT_NEAR(d->arcPoint().distanceTo(OdGePoint3d(0, 0, 0)), 4, 1e-9);
  EXPECT_GT(d->arcPoint().y, 3.9);
}

TEST(DimPoints, LeaderTakesItsFirstVertex) {
  OdDbLeaderPtr l = OdDbLeader::createObject();
  l->appendVertex(OdGePoint3d(0, 0, 0));
  l->appendVertex(OdGePoint3d(10, 10, 0));
  DimPointSet s;
  s[0] = OdGePoint3d(2, 3, 0);
  applyDimPointsTo(s, l.get());
  EXPECT_POINT(l->vertexAt(0), OdGePoint3d(2, 3, 0));
  EXPECT_POINT(l->vertexAt(1), OdGePoint3d(10, 10, 0));
}

}  // namespace

namespace {

TEST(DimPoints, ZeroRadiusLeavesTheGivenPoints) {
  OdDbRadialDimensionPtr r = OdDbRadialDimension::createObject();
  r->setCenter(OdGePoint3d(1, 1, 0));
  r->setChordPoint(OdGePoint3d(1, 1, 0));
  DimPointSet s;
  s[0] = OdGePoint3d(6, 1, 0);
  s[1] = OdGePoint3d(2, 1, 0);
  applyDimPointsTo(s, r.get());
  EXPECT_POINT(r->chordPoint(), OdGePoint3d(6, 1, 0));
  EXPECT_TRUE(std::isfinite(r->chordPoint().x));
  OdDbDiametricDimensionPtr d = OdDbDiametricDimension::createObject();
  d->setChordPoint(OdGePoint3d(3, 3, 0));
  d->setFarChordPoint(OdGePoint3d(3, 3, 0));
  DimPointSet t;
  t[0] = OdGePoint3d(8, 3, 0);
  t[1] = OdGePoint3d(5, 3, 0);
  t[2] = OdGePoint3d(2, 3, 0);
  applyDimPointsTo(t, d.get());
  EXPECT_POINT(d->chordPoint(), OdGePoint3d(8, 3, 0));
  EXPECT_POINT(d->farChordPoint(), OdGePoint3d(2, 3, 0));
}

}  // namespace
