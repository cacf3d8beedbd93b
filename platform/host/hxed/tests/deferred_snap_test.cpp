// Tangent and perpendicular snaps where no rubber band starts yet: the
// point input reports the snap mode, the object and a copy of it, with the
// point of the object nearest the pick; with a base point the real tangent
// or foot is found as before.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "hxed.h"

namespace {

class DeferredSnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OdDbDatabase* db = host.database();
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbLinePtr line = OdDbLine::createObject();
    line->setStartPoint(OdGePoint3d(0, 0, 0));
    line->setEndPoint(OdGePoint3d(10, 0, 0));
    lineId = ms->appendOdDbEntity(line);
    OdDbCirclePtr circle = OdDbCircle::createObject();
    circle->setCenter(OdGePoint3d(20, 0, 0));
    circle->setRadius(5);
    circleId = ms->appendOdDbEntity(circle);
    hxedSetVarI(L"OSMODE", 0);
  }
  HxEdTestHost host;
  OdDbObjectId lineId, circleId;
};

TEST_F(DeferredSnapTest, ReportsTheObjectAndTheNearestPoint) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    bool withBase;
    int mode;
    bool onCircle;
    double x, y;
  } cases[] = {
      {"tangent to the circle", {L"TAN", L"20.3,5.2"}, false, 9, true, 20.287983, 4.991700},
      {"perpendicular to the circle", {L"_PER", L"25.1,0.2"}, false, 8, true, 24.996160, 0.195928},
      {"perpendicular to the line", {L"PER", L"4,0.3"}, false, 8, false, 4, 0},
      // A tangent to a straight object is reported too: the command decides.
      {"tangent to the line", {L"TAN", L"6,0.2"}, false, 9, false, 6, 0},
      // From a base point the tangent itself.
      {"tangent from a base", {L"TAN", L"22.4,4.4"}, true, 9, true, 22.5, 4.330127018922193},
  };
  for (const auto& c : cases) {
    ads_point base = {30, 0, 0}, p = {0, 0, 0};
    int mode = -1, status = 0;
    OdDbObjectId id;
    OdDbEntityPtr copy;
    host.call([&] { status = hxedGetPointEx(1, c.withBase ? base : nullptr, L"P: ", p, &mode, &id, &copy); },
              c.answers);
    ASSERT_EQ(status, RTNORM) << c.name;
    EXPECT_EQ(mode, c.mode) << c.name;
    EXPECT_EQ(id, c.onCircle ? circleId : lineId) << c.name;
    ASSERT_FALSE(copy.isNull()) << c.name;
    EXPECT_TRUE(copy->objectId().isNull()) << c.name;  // a copy outside the drawing
    EXPECT_NEAR(p[0], c.x, 1e-5) << c.name;
    EXPECT_NEAR(p[1], c.y, 1e-5) << c.name;
  }
}

TEST_F(DeferredSnapTest, DragCaptureSeesTheDeferredSnap) {
  hxedBeginOsnapEx(1);
  ads_point p;
  host.call([&] { hxedGetPoint(nullptr, L"P: ", p); }, {L"TAN", L"15,0"});
  int mode = 0;
  OdDbObjectId id;
  OdDbEntityPtr copy;
  ads_point snapped;
  EXPECT_EQ(hxedGetOsnapEx(&mode, &id, &copy, snapped), RTNORM);
  hxedEndOsnapEx();
  EXPECT_EQ(mode, 9);
  EXPECT_EQ(id, circleId);
  EXPECT_NEAR(snapped[0], 15, 1e-9);
  EXPECT_NEAR(snapped[1], 0, 1e-9);
}

}  // namespace
