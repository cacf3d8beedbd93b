// A spline turned into a polyline of straight segments: the kind of
// polyline by the spline's plane, its vertices on the spline, the density
// and its cap, closed splines, and the helix that is a spline.
#include <gtest/gtest.h>

#include <cmath>

#include "Db3dPolyline.h"
#include "DbHelix.h"
#include "DbPolyline.h"
#include "DbSpline.h"
#include "DbVertex.h"
#include "GeNurbCurve3d.h"

namespace {

OdDbSplinePtr through(const std::vector<OdGePoint3d>& fit, bool closed = false) {
  OdGePoint3dArray a;
  for (const auto& p : fit) a.append(p);
  if (closed) a.append(fit.front());
  OdGeNurbCurve3d g(a);
  OdDbSplinePtr s = OdDbSpline::createObject();
  EXPECT_EQ(s->setFromOdGeCurve(g), eOk);
  return s;
}

OdGePoint3dArray verticesOf(const OdDbCurve* c) {
  OdGePoint3dArray out;
  if (const OdDbPolyline* p = OdDbPolyline::cast(c).get()) {
    for (unsigned i = 0; i < p->numVerts(); ++i) {
      OdGePoint3d q;
      p->getPointAt(i, q);
      out.append(q);
    }
  } else if (const OdDb3dPolyline* p = OdDb3dPolyline::cast(c).get()) {
    for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step())
      out.append(OdDbVertex::cast(it->entity().get())->position());
  }
  return out;
}

TEST(SplineToPolyline, TheKindFollowsThePlaneAndEveryVertexLiesOnTheSpline) {
  struct Case {
    const char* name;
    std::vector<OdGePoint3d> fit;
    bool lightweight;
  } cases[] = {
      {"flat in XY", {{0, 0, 0}, {5, 4, 0}, {10, 0, 0}, {15, -3, 0}}, true},
      {"flat at an elevation", {{0, 0, 7}, {5, 4, 7}, {10, 0, 7}}, true},
      {"flat in a tilted plane", {{0, 0, 0}, {5, 0, 5}, {10, 3, 10}}, true},
      {"twisted", {{0, 0, 0}, {5, 4, 1}, {10, 0, 5}, {15, 3, -2}}, false},
  };
  for (const auto& c : cases) {
    OdDbSplinePtr s = through(c.fit);
    OdDbCurvePtr pl;
    ASSERT_EQ(s->toPolyline(pl, 10), eOk) << c.name;
    ASSERT_FALSE(pl.isNull()) << c.name;
    EXPECT_EQ(pl->isKindOf(OdDbPolyline::desc()), c.lightweight) << c.name;
    EXPECT_EQ(pl->isKindOf(OdDb3dPolyline::desc()), !c.lightweight) << c.name;
    OdGePoint3dArray v = verticesOf(pl.get());
    ASSERT_GE(v.size(), 12u) << c.name;
    EXPECT_TRUE(v.first().isEqualTo(c.fit.front(), OdGeTol(1e-9))) << c.name;
    EXPECT_TRUE(v.last().isEqualTo(c.fit.back(), OdGeTol(1e-9))) << c.name;
    for (const auto& p : v) {
      OdGePoint3d on;
      s->getClosestPointTo(p, on);
      EXPECT_LT(on.distanceTo(p), 1e-7) << c.name;
    }
  }
}

TEST(SplineToPolyline, PrecisionSetsTheDensityAndTheCapLimitsIt) {
  OdDbSplinePtr s = through({{0, 0, 0}, {5, 4, 0}, {10, 0, 0}, {15, -3, 0}});
  auto count = [&](int precision, int cap) {
    OdDbCurvePtr pl;
    EXPECT_EQ(s->toPolyline(pl, precision, nullptr, cap), eOk);
    return pl.isNull() ? 0u : verticesOf(pl.get()).size();
  };
  const unsigned p0 = count(0, 10000), p10 = count(10, 10000), p99 = count(99, 10000);
  EXPECT_LT(p0, p10);
  EXPECT_LT(p10, p99);
  EXPECT_LE(count(99, 20), 21u);
  EXPECT_GE(count(99, 20), 2u);
  OdDbCurvePtr pl;
  EXPECT_EQ(s->toPolyline(pl, 100), eInvalidInput);
  EXPECT_EQ(s->toPolyline(pl, -1), eInvalidInput);
  EXPECT_TRUE(pl.isNull());
}

TEST(SplineToPolyline, AClosedSplineGivesAClosedPolylineWithoutARepeatedVertex) {
  OdDbSplinePtr s = through({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
  ASSERT_TRUE(s->isClosed());
  OdDbCurvePtr pl;
  ASSERT_EQ(s->toPolyline(pl, 5), eOk);
  EXPECT_TRUE(pl->isClosed());
  OdGePoint3dArray v = verticesOf(pl.get());
  EXPECT_FALSE(v.first().isEqualTo(v.last(), OdGeTol(1e-9)));
}

TEST(SplineToPolyline, ARequestedPlaneThatDoesNotHoldTheSplineGivesA3dPolyline) {
  OdDbSplinePtr s = through({{0, 0, 0}, {5, 4, 0}, {10, 0, 0}});
  OdDbCurvePtr pl;
  const OdGeVector3d tilted(0, 1, 1);
  ASSERT_EQ(s->toPolyline(pl, 10, &tilted), eOk);
  EXPECT_TRUE(pl->isKindOf(OdDb3dPolyline::desc()));
}

TEST(SplineToPolyline, AHelixIsASplineWoundAboutItsAxis) {
  OdDbHelixPtr h = OdDbHelix::createObject();
  // One turn of radius 2 rising 4, as control data of a spline.
  OdGePoint3dArray fit;
  for (int i = 0; i <= 16; ++i) {
    const double t = i * 3.14159265358979323846 / 8;
    fit.append(OdGePoint3d(2 * std::cos(t), 2 * std::sin(t), 4.0 * i / 16));
  }
  OdGeNurbCurve3d g(fit);
  ASSERT_EQ(h->setFromOdGeCurve(g), eOk);
  h->setRadius(2);
  h->setTurns(1);
  h->setTurnHeight(4);
  EXPECT_TRUE(h->isKindOf(OdDbSpline::desc()));
  EXPECT_DOUBLE_EQ(h->height(), 4);
  OdDbCurvePtr pl;
  ASSERT_EQ(h->toPolyline(pl, 0), eOk);
  EXPECT_TRUE(pl->isKindOf(OdDb3dPolyline::desc()));
}

}  // namespace
