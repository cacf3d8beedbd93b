// The current view: display matrix, screen and limits tests, spaces.
#include <gtest/gtest.h>

#include <cmath>

#include "DbDatabase.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "GeExtents3d.h"
#include "HxEdTestHost.h"
#include "hxed.h"
#include "lmutadsSysVar.h"
#include "lmutadsView.h"

namespace {

TEST(LmutadsView, PlanViewIsTheIdentity) {
  HxEdTestHost host;
  OdGeVector3d d;
  EXPECT_EQ(lmutads::getCurViewDirection(d), RTNORM);
  EXPECT_EQ(d, OdGeVector3d::kZAxis);
  OdGeMatrix3d m;
  ASSERT_TRUE(lmutads::getCurViewWcs2DcsMatrix(m));
  EXPECT_TRUE(m.isEqualTo(OdGeMatrix3d::kIdentity));
  double w[3] = {3, 4, 5}, out[3];
  EXPECT_EQ(lmutads::hxdbWcs2Dcs(m, w, out), RTNORM);
  EXPECT_DOUBLE_EQ(out[0], 3);
  EXPECT_DOUBLE_EQ(out[2], 5);
}

TEST(LmutadsView, DisplayConversionIgnoresTranslation) {
  OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(10, 20, 30)) *
                   OdGeMatrix3d::rotation(M_PI / 2, OdGeVector3d::kZAxis);
  double w[3] = {1, 0, 0}, out[3];
  lmutads::hxdbWcs2Dcs(m, w, out);
  EXPECT_NEAR(out[0], 0, 1e-12);
  EXPECT_NEAR(out[1], 1, 1e-12);
  EXPECT_NEAR(out[2], 0, 1e-12);
}

TEST(LmutadsView, TwistRotatesTheDisplay) {
  HxEdTestHost host;
  OdDbViewportTableRecordPtr rec = OdDbViewportTableRecord::createObject();
  rec->setViewTwist(M_PI / 2);
  double w[3] = {1, 0, 0}, out[3];
  EXPECT_EQ(lmutads::hxdbWcs2Dcs(rec.get(), w, out), RTNORM);
  EXPECT_NEAR(out[0], 0, 1e-12);
  EXPECT_NEAR(std::fabs(out[1]), 1, 1e-12);
  EXPECT_EQ(lmutads::hxdbWcs2Dcs(static_cast<const OdDbViewport*>(nullptr), w, out), RTERROR);
}

TEST(LmutadsView, PointOnScreen) {
  HxEdTestHost host;
  OdGePoint3d ctr;
  double size = 0;
  OdGePoint2d screen;
  lmutads::getVar(L"VIEWCTR", ctr);
  lmutads::getVar(L"VIEWSIZE", size);
  lmutads::getVar(L"SCREENSIZE", screen);
  EXPECT_TRUE(lmutads::isWCSPntInScreen(ctr, false));
  OdGePoint3d top(ctr.x, ctr.y + size / 2, 0);
  EXPECT_FALSE(lmutads::isWCSPntInScreen(top, true));  // on the border
  double halfWidth = screen.x / screen.y * size / 2;
  EXPECT_TRUE(lmutads::isWCSPntInScreen(OdGePoint3d(ctr.x + halfWidth * 0.99, ctr.y, 0), false));
  EXPECT_FALSE(lmutads::isWCSPntInScreen(OdGePoint3d(ctr.x + halfWidth * 1.01, ctr.y, 0), true));
}

TEST(LmutadsView, Limits) {
  HxEdTestHost host;
  host.database()->setLIMMIN(OdGePoint2d(0, 0));
  host.database()->setLIMMAX(OdGePoint2d(12, 9));
  hxedSetVarI(L"LIMCHECK", 0);
  EXPECT_FALSE(lmutads::IsPointExceedLimts(OdGePoint3d(13, 1, 0)));
  hxedSetVarI(L"LIMCHECK", 1);
  EXPECT_TRUE(lmutads::IsPointExceedLimts(OdGePoint3d(13, 1, 0)));
  EXPECT_FALSE(lmutads::IsPointExceedLimts(OdGePoint3d(12, 9, 0)));
  EXPECT_TRUE(lmutads::IsPointExceedLimts(OdGePoint3d(1, -0.5, 0)));
}

TEST(LmutadsView, Spaces) {
  HxEdTestHost host;
  EXPECT_TRUE(lmutads::getCurrentPSpaceId(nullptr).isNull());
  EXPECT_EQ(lmutads::getCurrentSpaceId(), host.database()->getModelSpaceId());
  OdDbViewportTableRecord* rec = lmutads::openCurViewPortTableRecord(OdDb::kForRead);
  ASSERT_NE(rec, nullptr);
  rec->close();
  rec->release();
}

TEST(LmutadsView, TransformedBox) {
  OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)), out;
  lmutads::transformExtent(OdGeMatrix3d::rotation(M_PI / 4, OdGeVector3d::kZAxis), box, out);
  double h = std::sqrt(2.0) / 2;
  EXPECT_NEAR(out.minPoint().x, -h, 1e-12);
  EXPECT_NEAR(out.maxPoint().x, h, 1e-12);
  EXPECT_NEAR(out.minPoint().y, 0, 1e-12);
  EXPECT_NEAR(out.maxPoint().y, 2 * h, 1e-12);
  EXPECT_NEAR(out.maxPoint().z, 1, 1e-12);
}

}  // namespace
