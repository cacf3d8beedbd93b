// The drawing surface: its layouts, the forwarded requests, the screen
// variables, saved views and the magnifier.
#include <gtest/gtest.h>

#include "HxGsLayout.h"
#include "HxGsTestKit.h"
#include "HxGsVectorizeView.h"

TEST(Surface, DrawsTheDrawingIntoItsWindow) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  hxgsTestAddEntities(db.get());
  auto s = hxgsTestSurface(db.get());
  ASSERT_TRUE(s->isInitialised());
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(s->activeView());
  ASSERT_NE(v, nullptr);
  v->zoomExtents();
  s->update(nullptr, true);
  EXPECT_GT(hxgsCountWindowPixels(s->window(), 0xFF0000), 50);
  EXPECT_GT(hxgsCountWindowPixels(s->window(), 0xFFFFFF), 50);
  EXPECT_TRUE(s->isIdle());
}

TEST(Surface, ScreenVariables) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  for (const wchar_t* name : {L"SCREENSIZE", L"screensize", L"ScreenSize"}) {
    resbuf* rb = s->graphicsSysVar(name);
    ASSERT_NE(rb, nullptr) << OdString(name).c_str();
    EXPECT_EQ(rb->restype, RTPOINT);
    EXPECT_EQ(rb->resval.rpoint[0], 800.0);
    EXPECT_EQ(rb->resval.rpoint[1], 600.0);
    odutRelRb(rb);
  }
  EXPECT_EQ(s->graphicsSysVar(L"VIEWSIZE"), nullptr);
  EXPECT_EQ(s->graphicsSysVar(L"NOSUCH"), nullptr);
  // The virtual screen: ten times the view around its centre.
  OdGsView* v = s->activeView();
  v->setView(OdGePoint3d(10, 20, 1), OdGePoint3d(10, 20, 0), OdGeVector3d::kYAxis, 80, 60);
  resbuf* mn = s->graphicsSysVar(L"VSMIN");
  resbuf* mx = s->graphicsSysVar(L"vsmax");
  ASSERT_TRUE(mn && mx);
  EXPECT_EQ(mn->restype, RT3DPOINT);
  EXPECT_NEAR(mn->resval.rpoint[0], 10 - 400, 1e-9);
  EXPECT_NEAR(mn->resval.rpoint[1], 20 - 300, 1e-9);
  EXPECT_NEAR(mx->resval.rpoint[0], 10 + 400, 1e-9);
  EXPECT_NEAR(mx->resval.rpoint[1], 20 + 300, 1e-9);
  odutRelRb(mn);
  odutRelRb(mx);
  // Before initialise nothing is answered.
  HxGsDrawingSurface fresh;
  EXPECT_EQ(fresh.graphicsSysVar(L"SCREENSIZE"), nullptr);
  EXPECT_EQ(fresh.activeView(), nullptr);
  EXPECT_EQ(fresh.activeViewportNumber(), 0);
  EXPECT_EQ(fresh.selectInGraphics(nullptr, 0, HxGsSelectPoints(), 0, nullptr, nullptr, nullptr), 3);
}

TEST(Surface, ANarrowWindowIsNotUsable) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get(), 1, 300);
  EXPECT_TRUE(s->isInitialised());
  EXPECT_FALSE(s->isUsable());
  HxGsWindowRect r;
  r.left = 0, r.right = 640, r.top = 0, r.bottom = 480;
  s->setWindowRect(r);
  EXPECT_TRUE(s->isUsable());
  OdGsDCRect size;
  s->activeDevice()->getSize(size);
  EXPECT_EQ(size.width(), 640);
  EXPECT_EQ(size.height(), 480);
}

TEST(Surface, TheModelLayoutIsNeverRemoved) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  ASSERT_EQ(s->layouts().size(), 1u);
  EXPECT_EQ(s->activeLayoutName(), OdString(L"Model"));
  for (const wchar_t* name : {L"model", L"MODEL", L"Model"}) EXPECT_FALSE(s->removeLayout(name, OdDbObjectId()));
  EXPECT_EQ(s->layouts().size(), 1u);
  EXPECT_TRUE(s->isActiveLayoutNamed(L"MODEL"));
  EXPECT_EQ(s->dropInactiveLayouts(), 0);
}

TEST(Surface, SavedViewsKeepTheTenNewest) {
  HxGsDrawingSurface s;
  HxGsSavedView v;
  EXPECT_FALSE(s.popSavedView(v));
  for (int i = 0; i < 11; ++i) {
    HxGsSavedView r;
    r.values[0] = i;
    EXPECT_TRUE(s.pushSavedView(r));
  }
  EXPECT_EQ(s.savedViewCount(), 10);
  for (int i = 10; i >= 1; --i) {
    ASSERT_TRUE(s.popSavedView(v));
    EXPECT_EQ(v.values[0], i);
  }
  EXPECT_FALSE(s.popSavedView(v));
}

TEST(Surface, ModifiedMarker) {
  HxGsDrawingSurface s;
  IHxadGsModifiedMarker* m = s.modifiedMarker();
  EXPECT_EQ(m->modifiedFlags(), 0xFFFFFFFFu);
  m->clearModified();
  EXPECT_FALSE(m->isModified(6));
  m->setModified(4, true);
  EXPECT_TRUE(m->isModified(6));
  m->setModified(4, false);
  EXPECT_EQ(m->modifiedFlags(), 0u);
}

TEST(Surface, HeldOutputIsCounted) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  s->holdOutput();
  s->holdOutput();
  EXPECT_TRUE(s->isOutputHeld());
  s->releaseOutput();
  s->releaseOutput();
  s->releaseOutput();  // nothing held: stays at 0
  EXPECT_FALSE(s->isOutputHeld());
  EXPECT_EQ(s->holdCount(), 0);
}

TEST(Surface, ZoomAndPanThroughTheSurface) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  OdGsView* v = s->activeView();
  v->setView(OdGePoint3d(0, 0, 1), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 800, 600);
  EXPECT_TRUE(s->zoomViewAt(400, 300, 4, nullptr));
  EXPECT_NEAR(v->fieldHeight(), 150, 1e-9);
  EXPECT_TRUE(s->panViewBy(0, 40, nullptr));
  EXPECT_NEAR(v->target().y, 10, 1e-9);  // 4 pixels per unit, y down on the screen
  EXPECT_TRUE(s->worldToWindowMatrix(nullptr).isEqualTo(
      dynamic_cast<OdGsViewImpl*>(v)->worldToDeviceMatrix()));
}

TEST(Magnifier, DimAlphaAndRim) {
  struct Case {
    int dimming, alpha;
  } cases[] = {{0, 255}, {50, 127}, {90, 25}, {120, 25}, {-5, 255}};
  for (const Case& c : cases) EXPECT_EQ(hxgsMagnifierDimAlpha(c.dimming), c.alpha) << c.dimming;
  struct Rim {
    int radius;
    OdUInt64 pixels;
  } rims[] = {{0, 0}, {-3, 0}, {1, 1}, {2, 9}, {300, 599ull * 599ull}, {2000000000, 3999999999ull * 3999999999ull}};
  for (const Rim& r : rims) EXPECT_EQ(hxgsMagnifierRimPixels(r.radius), r.pixels) << r.radius;
}

TEST(Magnifier, ALensLargerThanTheWindowIsSettledBeforeItsRimIsMade) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get(), 600, 800);
  s->startMagnifier(100, 400, 400, true, false, 50);
  HxGsMagnifierLens* lens = s->magnifier();
  EXPECT_EQ(lens->radius, 300);
  EXPECT_EQ(lens->centreX, 300);
  EXPECT_EQ(lens->centreY, 400);
  EXPECT_EQ(lens->dimAlpha, 127);
  EXPECT_EQ(lens->rim.size(), size_t(599 * 599));
  EXPECT_TRUE(s->isMagnifierActive());
  // A cursor outside a round lens is brought onto its rim.
  int x = 300 + 1000, y = 400;
  s->constrainCursor(x, y);
  EXPECT_EQ(x, 600);
  EXPECT_EQ(y, 400);
  double before = s->activeView()->fieldHeight();
  s->stopMagnifier(0);
  EXPECT_FALSE(s->isMagnifierActive());
  EXPECT_EQ(s->activeView()->fieldHeight(), before);
}
