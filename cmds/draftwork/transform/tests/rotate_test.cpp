// ROTATE's pure parts: angle conversions by ANGBASE, the copies of the
// Between and Fill options, right angles, and which viewport boundaries a
// rotation releases (only the temporary ones).
#include <gtest/gtest.h>

#include <cmath>

#include "Db2dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbVertex.h"
#include "DbViewport.h"
#include "HxEdTestHost.h"
#include "rotatecmd.h"

namespace {

const double kDeg = M_PI / 180.0;

TEST(RotateAngles, RelativeAndAbsoluteByAngbase) {
  struct Case {
    double a, base, relative, absolute;  // degrees
  } cases[] = {
      {90, 0, 90, 90}, {90, 30, 60, 120}, {10, 30, 340, 40}, {-90, 0, 270, 270}, {720 + 45, 0, 45, 45},
      {350, 20, 330, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " base " << c.base);
    EXPECT_NEAR(rotateRelativeAngle(c.a * kDeg, c.base * kDeg), c.relative * kDeg, 1e-12);
    EXPECT_NEAR(rotateAbsoluteAngle(c.a * kDeg, c.base * kDeg), c.absolute * kDeg, 1e-12);
  }
}

TEST(RotateAngles, BetweenAndFillCopies) {
  struct Case {
    const char* name;
    bool fill;
    double angle;  // degrees
    int count;
    std::vector<double> copies;  // degrees
  } cases[] = {
      {"between 30 x4", false, 30, 4, {30, 60, 90}},
      {"between -30 x3", false, -30, 3, {-30, -60}},
      {"between full turn is none", false, 360, 3, {0, 0}},
      {"between one item", false, 30, 1, {}},
      {"fill 360 x4", true, 360, 4, {90, 180, 270}},
      {"fill 180 x4", true, 180, 4, {60, 120, 180}},
      {"fill -180 x3", true, -180, 3, {-90, -180}},
      {"fill one item", true, 180, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> got = c.fill ? rotateFillAngles(c.angle * kDeg, c.count) : rotateBetweenAngles(c.angle * kDeg, c.count);
    ASSERT_EQ(got.size(), c.copies.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.copies[i] * kDeg, 1e-9);
  }
}

TEST(RotateViewports, RightAngles) {
  for (double d : {0.0, 90.0, 180.0, 270.0, 360.0, -90.0, 450.0}) EXPECT_TRUE(isRightAngle(d * kDeg)) << d;
  for (double d : {30.0, 89.999, 1e-6, -45.0}) EXPECT_FALSE(isRightAngle(d * kDeg)) << d;
}

// A viewport clipped by a 2D polyline, at a right-angle twist: the
// boundary goes only when it is one of the temporary ones.
TEST(RotateViewports, OnlyTemporaryBoundariesAreReleased) {
  for (bool temporary : {false, true}) {
    SCOPED_TRACE(temporary ? "temporary boundary" : "the user's boundary");
    HxEdTestHost host;
    OdDbDatabase* db = host.database();
    OdDbBlockTableRecordPtr paper = db->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDb2dPolylinePtr pl = OdDb2dPolyline::createObject();
    for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0), OdGePoint3d(10, 5, 0)}) {
      OdDb2dVertexPtr v = OdDb2dVertex::createObject();
      v->setPosition(p);
      pl->appendVertexPending(v);
    }
    pl->makeClosed();
    const OdDbObjectId boundary = paper->appendOdDbEntity(pl);
    pl->close();
    OdSmartPtr<OdDbViewport> vp = OdDbViewport::createObject();
    vp->setCenterPoint(OdGePoint3d(5, 2.5, 0));
    vp->setWidth(10);
    vp->setHeight(5);
    const OdDbObjectId vpId = paper->appendOdDbEntity(vp);
    vp->setNonRectClipEntityId(boundary);
    vp->setNonRectClipOn();
    vp->close();
    paper->close();

    std::set<OdDbObjectId> temps;
    if (temporary) temps.insert(boundary);
    OdDbObjectIdArray ids;
    ids.append(vpId);
    releaseSquaredViewportClips(0.0, ids, temps);  // a rotation by 0
    OdSmartPtr<OdDbViewport> after = vpId.safeOpenObject();
    EXPECT_EQ(after->isNonRectClipOn(), !temporary);
    EXPECT_EQ(boundary.isErased(), temporary);
  }
}

}  // namespace

#include "mirrorcmd.h"

namespace {

TEST(MirrorPlane, NormalLiesInTheUcsPlaneAcrossTheLine) {
  struct Case {
    const char* name;
    OdGePoint3d a, b;
    OdGeVector3d normal;  // up to sign
  } cases[] = {
      {"vertical line", {0, 0, 0}, {0, 10, 0}, {1, 0, 0}},
      {"horizontal line", {0, 0, 0}, {5, 0, 0}, {0, 1, 0}},
      {"diagonal", {0, 0, 0}, {1, 1, 0}, {1, -1, 0}},
      {"along Z: across the X axis", {0, 0, 0}, {0, 0, 3}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdGeVector3d n = mirrorPlaneNormal(c.a, c.b, OdGeVector3d::kXAxis, OdGeVector3d::kZAxis);
    EXPECT_NEAR(n.length(), 1.0, 1e-12);
    EXPECT_TRUE(n.isParallelTo(c.normal.normal())) << n.x << "," << n.y << "," << n.z;
  }
}

}  // namespace
