// The classic array builder on a drawing: where the copies of rectangular
// and polar arrays land, the angle rules (record angle, ANGDIR, SNAPANG),
// the base point of unrotated polar copies, and the base-point extension
// registered again after it was removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArrayBuilder.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "EntityBasePointPE.h"
#include "HxEdTestHost.h"
#include "hxed.h"

namespace {

typedef OdGePoint3d P;

class ArrayBuilderTest : public ::testing::Test {
 protected:
  OdDbBlockTableRecordPtr space() {
    return OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }
  OdDbObjectId addLine(const P& a, const P& b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    return space()->appendOdDbEntity(l);
  }
  // The start points of every line, sorted.
  std::vector<std::pair<double, double>> lineStarts() {
    std::vector<std::pair<double, double>> out;
    for (OdDbObjectIteratorPtr it = space()->newIterator(); !it->done(); it->step()) {
      OdDbLinePtr l = OdDbLine::cast(it->objectId().safeOpenObject().get());
      if (l.isNull()) continue;
      out.push_back({std::round(l->startPoint().x * 1e6) / 1e6, std::round(l->startPoint().y * 1e6) / 1e6});
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  std::vector<OdDbLinePtr> lines() {
    std::vector<OdDbLinePtr> out;
    for (OdDbObjectIteratorPtr it = space()->newIterator(); !it->done(); it->step()) {
      OdDbLinePtr l = OdDbLine::cast(it->objectId().safeOpenObject().get());
      if (!l.isNull()) out.push_back(l);
    }
    return out;
  }
  int runOn(const OdDbObjectIdArray& ids, bool rectangular, const void* record) {
    int r = 0;
    host.call([&] {
      ads_name set = {0, 0};
      hxedSSAdd(nullptr, nullptr, set);
      for (const OdDbObjectId& id : ids) {
        ads_name e;
        oddbGetAdsName(e, id);
        hxedSSAdd(e, set, set);
      }
      CArrayBuilder builder;
      r = builder.run(rectangular, record, set);
    });
    return r;
  }
  HxEdTestHost host;
};

TEST_F(ArrayBuilderTest, RectangularGrids) {
  struct Case {
    const char* name;
    int angdir;
    double snapang;
    sRectArrayParam rec;
    std::vector<std::pair<double, double>> starts;
  };
  const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
  const double c45 = std::sqrt(0.5);
  const Case cases[] = {
      {"OneByOneMakesNothing", 0, 0, {1, 1, 10, 10, 0, true}, {{0, 0}}},
      {"NegativeColumns", 0, 0, {3, 2, 10, -5, 0, true}, {{-5, 0}, {-5, 10}, {-5, 20}, {0, 0}, {0, 10}, {0, 20}}},
      // ANGDIR 1 turns the grid clockwise.
      {"ClockwiseWithAngdir", 1, 0, {1, 2, 0, 10, 30, true}, {{0, 0}, {10 * c30, -10 * s30}}},
      {"SnapAngleWithoutRecordAngle", 0, M_PI / 4, {1, 2, 0, 10, 0, false}, {{0, 0}, {10 * c45, 10 * c45}}},
  };
  for (const Case& c : cases) {
    for (const auto& l : lines()) {
      l->upgradeOpen();
      l->erase();
    }
    hxedSetVarI(L"ANGDIR", c.angdir);
    hxedSetVarR(L"SNAPANG", c.snapang);
    OdDbObjectIdArray ids;
    ids.append(addLine(P(0, 0, 0), P(1, 0, 0)));
    EXPECT_EQ(runOn(ids, true, &c.rec), RTNORM) << c.name;
    auto got = lineStarts();
    auto want = c.starts;
    for (auto& w : want) w = {std::round(w.first * 1e6) / 1e6, std::round(w.second * 1e6) / 1e6};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.name;
  }
}

TEST_F(ArrayBuilderTest, NullRecordDoesNothing) {
  OdDbObjectIdArray ids;
  ids.append(addLine(P(0, 0, 0), P(1, 0, 0)));
  EXPECT_EQ(runOn(ids, true, nullptr), RTNONE);
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(ArrayBuilderTest, PolarRotatedTurnsTheCopies) {
  OdDbObjectIdArray ids;
  ids.append(addLine(P(10, 0, 0), P(11, 0, 0)));
  sPolarArrayParam rec{P(0, 0, 0), P(0, 0, 0), 360, 90, true, true, 4};
  EXPECT_EQ(runOn(ids, false, &rec), RTNORM);
  auto got = lineStarts();
  EXPECT_EQ(got, (std::vector<std::pair<double, double>>{{-10, 0}, {0, -10}, {0, 10}, {10, 0}}));
  // Turned with the position: the copy at 90 degrees runs along +Y.
  for (const auto& l : lines()) {
    if (std::fabs(l->startPoint().y - 10) < 1e-9) {
      EXPECT_NEAR(l->endPoint().y, 11, 1e-9);
    }
  }
}

TEST_F(ArrayBuilderTest, PolarTranslatedKeepsTheOrientationAndUsesTheStartPoint) {
  OdDbObjectIdArray ids;
  ids.append(addLine(P(10, 0, 0), P(11, 0, 0)));
  sPolarArrayParam rec{P(0, 0, 0), P(0, 0, 0), 360, -90, false, true, 4};
  EXPECT_EQ(runOn(ids, false, &rec), RTNORM);
  EXPECT_EQ(lineStarts(), (std::vector<std::pair<double, double>>{{-10, 0}, {0, -10}, {0, 10}, {10, 0}}));
  for (const auto& l : lines()) EXPECT_NEAR(l->endPoint().x - l->startPoint().x, 1, 1e-9);
}

TEST_F(ArrayBuilderTest, PolarOfNothingMakesNothing) {
  sPolarArrayParam rec{P(0, 0, 0), P(0, 0, 0), 360, 90, true, true, 4};
  EXPECT_EQ(runOn(OdDbObjectIdArray(), false, &rec), RTNONE);
}

TEST_F(ArrayBuilderTest, BasePointsByKind) {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(P(3, 4, 0));
  c->setRadius(2);
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->addVertexAt(0, OdGePoint2d(7, 8));
  pl->addVertexAt(1, OdGePoint2d(9, 8));
  pl->setClosed(true);
  OdDbPointPtr pt = OdDbPoint::createObject();
  pt->setPosition(P(5, 6, 0));
  struct Case {
    const char* name;
    OdDbEntity* entity;
    P expected;
  } cases[] = {{"CircleCentre", c.get(), P(3, 4, 0)}, {"PolylineFirstVertex", pl.get(), P(7, 8, 0)},
               {"PointFirstGrip", pt.get(), P(5, 6, 0)}};
  // Registered, removed and registered again while the process goes on.
  for (int round = 0; round < 2; ++round) {
    registerEntityBasePointPE();
    for (const Case& k : cases) {
      OdRxObjectPtr x = k.entity->x(CEntityBasePointPE::desc());
      ASSERT_FALSE(x.isNull()) << k.name;
      P got;
      EXPECT_TRUE(static_cast<CEntityBasePointPE*>(x.get())->getBasePoint(k.entity, got)) << k.name;
      EXPECT_TRUE(got.isEqualTo(k.expected)) << k.name;
    }
    unregisterEntityBasePointPE();
    EXPECT_EQ(CEntityBasePointPE::desc(), nullptr);
  }
}

}  // namespace
