// The host's drawing window graphics: made through the installed graphics
// service, answering the screen variables, following the host's view
// changes, and given back when the document closes.
#include <gtest/gtest.h>

#include "CLmGsService.h"
#include "CLmSystem.h"
#include "GsView.h"
#include "HxApDocManager.h"
#include "HxEdGraphics.h"
#include "HxEdTestHost.h"
#include "HxGsTestKit.h"
#include "hxed.h"
#include "hxgs.h"

namespace {
void point(const wchar_t* name, double out[3]) {
  resbuf rb{};
  ASSERT_EQ(hxedGetVar(name, &rb), RTNORM) << OdString(name).c_str();
  std::copy(rb.resval.rpoint, rb.resval.rpoint + 3, out);
}
}  // namespace

TEST(HostGraphics, TheDrawingWindowGetsGraphicsThatAnswerTheScreenVariables) {
  HxEdTestHost host;
  hxgsTestStart();
  ASSERT_TRUE(hxedCreateDocumentGraphics());
  IHxadDrawingSurface* s = hxedCurrentDrawingSurface();
  ASSERT_NE(s, nullptr);
  // The exports find the same window's graphics.
  EXPECT_EQ(hxgsGetGsManager(nullptr), hxedCurrentGsManager());
  EXPECT_EQ(hxgsGetGsView(2, false), s->activeView());
  double lens = 0;
  EXPECT_EQ(hxgsGetLensLength(2, lens), 1);
  int w = 0, h = 0, px = 0, py = 0;
  EXPECT_EQ(hxgsGetDisplayInfo(w, h, px, py), 1);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);

  double size[3];
  point(L"SCREENSIZE", size);
  EXPECT_EQ(size[0], 800.0);
  EXPECT_EQ(size[1], 600.0);
  // The window shows the host's view of the drawing.
  OdGsView* v = s->activeView();
  EXPECT_NEAR(hxedGetVarR(L"VIEWSIZE"), 297.0, 1e-9);
  EXPECT_NEAR(v->fieldHeight(), 297.0, 1e-9);
  EXPECT_NEAR(v->target().x, 210.0, 1e-9);
  EXPECT_NEAR(v->target().y, 148.5, 1e-9);

  // The host's zoom moves the window's view, and the variables read it.
  ads_point centre = {10, 20, 0};
  ASSERT_EQ(hxedZoomCenter(centre, 50), RTNORM);
  EXPECT_NEAR(v->fieldHeight(), 50.0, 1e-9);
  EXPECT_NEAR(v->target().x, 10.0, 1e-9);
  EXPECT_NEAR(v->target().y, 20.0, 1e-9);
  // A zoom through the surface changes what the variables report.
  ASSERT_TRUE(s->zoomViewAt(400, 300, 2.0, nullptr));
  EXPECT_NEAR(hxedGetVarR(L"VIEWSIZE"), 25.0, 1e-9);
  double ctr[3];
  point(L"VIEWCTR", ctr);
  EXPECT_NEAR(ctr[0], 10.0, 1e-9);
  EXPECT_NEAR(ctr[1], 20.0, 1e-9);
  double mn[3], mx[3];
  point(L"VSMIN", mn);
  point(L"VSMAX", mx);
  EXPECT_LT(mn[0], 10.0);
  EXPECT_GT(mx[0], 10.0);
  // Read-only for the user.
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = 5;
  EXPECT_NE(hxedSetVar(L"SCREENSIZE", &rb), RTNORM);

  hxedReleaseAllGraphics();
  EXPECT_EQ(hxgsGetGsManager(nullptr), nullptr);
  EXPECT_EQ(hxgsGetGsView(2, false), nullptr);
}

TEST(HostGraphics, WithoutAGraphicsServiceTheHostKeepsItsOwnView) {
  HxEdTestHost host;
  hxgsTestStart();
  CLmGsService* svc = CLmSystem::instance()->gsService();
  CLmSystem::instance()->setGsService(nullptr);
  EXPECT_FALSE(hxedCreateDocumentGraphics());
  EXPECT_EQ(hxedCurrentDrawingSurface(), nullptr);
  ads_point centre = {1, 2, 0};
  ASSERT_EQ(hxedZoomCenter(centre, 7), RTNORM);
  EXPECT_NEAR(hxedGetVarR(L"VIEWSIZE"), 7.0, 1e-9);
  CLmSystem::instance()->setGsService(svc);
}
