// Applying an extension record: both ends move in one transaction, and an
// end that cannot move leaves the whole object as it was and is reported
// as a failure (not as success).
#include <gtest/gtest.h>

#include <cmath>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "HxEdTestHost.h"
#include "hxed.h"
#include "trimcmd.h"

namespace {

class ExtendRecordTest : public ::testing::Test {
 protected:
  OdDbObjectId append(OdDbEntityPtr e) {
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    return ms->appendOdDbEntity(e);
  }
  HxEdTestHost host;
};

TEST_F(ExtendRecordTest, BothEndsOfALine) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(0, 0, 0));
  l->setEndPoint(OdGePoint3d(10, 0, 0));
  ExtendRecord r;
  r.objectId = append(l);
  r.extendStart = r.extendEnd = 1;
  r.startTarget.set(-2, 0, 0);
  r.endTarget.set(15, 0, 0);
  EXPECT_EQ(applyExtendRecord(r), RTNORM);
  OdDbLinePtr after = OdDbLine::cast(r.objectId.safeOpenObject().get());
  EXPECT_TRUE(after->startPoint().isEqualTo(OdGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(after->endPoint().isEqualTo(OdGePoint3d(15, 0, 0)));
}

TEST_F(ExtendRecordTest, AFailedEndChangesNothingAndFails) {
  // A polyline whose straight start can move but whose end is a half
  // circle, which the drawing library does not extend.
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->addVertexAt(0, OdGePoint2d(0, 0));
  pl->addVertexAt(1, OdGePoint2d(4, 0), 1.0);
  pl->addVertexAt(2, OdGePoint2d(4, 4));
  ExtendRecord r;
  r.objectId = append(pl);
  r.extendStart = r.extendEnd = 1;
  r.startTarget.set(-3, 0, 0);
  r.endTarget.set(3, 2 + std::sqrt(3.0), 0);
  EXPECT_EQ(applyExtendRecord(r), -5004);
  OdDbPolylinePtr after = OdDbPolyline::cast(r.objectId.safeOpenObject().get());
  ASSERT_EQ(after->numVerts(), 3u);
  OdGePoint2d first, last;
  after->getPointAt(0, first);
  after->getPointAt(2, last);
  EXPECT_TRUE(first.isEqualTo(OdGePoint2d(0, 0)));
  EXPECT_TRUE(last.isEqualTo(OdGePoint2d(4, 4)));
  // The start alone moves: the failure above took back a change that
  // succeeded.
  r.extendEnd = 0;
  EXPECT_EQ(applyExtendRecord(r), RTNORM);
  after = OdDbPolyline::cast(r.objectId.safeOpenObject().get());
  after->getPointAt(0, first);
  EXPECT_TRUE(first.isEqualTo(OdGePoint2d(-3, 0)));
  // A record for an object that is gone fails too.
  ExtendRecord none;
  EXPECT_EQ(applyExtendRecord(none), -5004);
}

}  // namespace
