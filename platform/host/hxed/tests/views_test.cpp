// Views as the host applies them, the main window handle and the
// scale-list editor hook.
#include <gtest/gtest.h>

#include <cmath>

#include "DbDatabase.h"
#include "DbViewTable.h"
#include "DbViewport.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "HxEdViews.h"
#include "WinUser.h"
#include "hxed.h"

namespace {

void scaleListEditor() {}

TEST(HostViews, ARecordBecomesTheViewOfTheDrawing) {
  HxEdTestHost host;
  EXPECT_TRUE(hxedGetCurViewportObjectId().isNull());
  EXPECT_EQ(hxedSetCurrentView(nullptr, nullptr), RTERROR);
  OdDbViewTableRecordPtr record = OdDbViewTableRecord::createObject();
  record->setCenterPoint(OdGePoint2d(30, 40));
  record->setHeight(25);
  record->setTarget(OdGePoint3d(1, 2, 0));
  ASSERT_EQ(hxedSetCurrentView(record.get(), nullptr), RTNORM);
  resbuf rb{};
  ASSERT_EQ(hxedGetVar(L"VIEWCTR", &rb), RTNORM);
  EXPECT_NEAR(rb.resval.rpoint[0], 31, 1e-9);
  EXPECT_NEAR(rb.resval.rpoint[1], 42, 1e-9);
  ASSERT_EQ(hxedGetVar(L"VIEWSIZE", &rb), RTNORM);
  EXPECT_NEAR(rb.resval.rreal, 25, 1e-9);

  // A viewport takes the record's view instead.
  OdDbViewportPtr vp = OdDbViewport::createObject();
  record->setViewTwist(0.5);
  ASSERT_EQ(hxedSetCurrentView(record.get(), vp.get()), RTNORM);
  EXPECT_EQ(vp->viewCenter(), OdGePoint2d(30, 40));
  EXPECT_DOUBLE_EQ(vp->viewHeight(), 25);
  EXPECT_DOUBLE_EQ(vp->twistAngle(), 0.5);
}

TEST(HostViews, MainWindowHandleAndScaleListHook) {
  HxEdTestHost host;
  HWND main = gds_getmainhwnd();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(IsWindow(main));
  EXPECT_EQ(scaleListEditDialogFun(), nullptr);
  setScaleListEditDialogFun(&scaleListEditor);
  EXPECT_EQ(scaleListEditDialogFun(), &scaleListEditor);
  setScaleListEditDialogFun(nullptr);
  EXPECT_EQ(scaleListEditDialogFun(), nullptr);
}

}  // namespace
