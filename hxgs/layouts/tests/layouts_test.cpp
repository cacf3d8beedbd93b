// The layouts of a drawing surface: palettes, lineweights, borders, the
// busy and current-layout rules, and switching layouts.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbHostAppServices.h"
#include "DbLayerTableRecord.h"
#include "DbLayout.h"
#include "DbViewport.h"
#include "DbLayoutManager.h"
#include "DbSymbolTable.h"
#include "DbViewportTableRecord.h"
#include "HxGiTransientDrawable.h"
#include "HxGsLayout.h"
#include "HxadGsModel.h"
#include "HxGsTestKit.h"
#include "HxGsVectorizeDevice.h"
#include "HxGsVectorizeView.h"

TEST(Layout, LightAndDarkBackgrounds) {
  struct Case {
    ODCOLORREF bg;
    bool light;
  } cases[] = {{ODRGB(128, 0, 0), true},    {ODRGB(127, 127, 127), false}, {ODRGB(0, 0x80, 0), true},
               {ODRGB(0, 0, 0x80), true},   {ODRGB(0, 0, 0), false},       {ODRGB(255, 255, 255), true}};
  for (const Case& c : cases) EXPECT_EQ(HxGsLayout::isLightBackground(c.bg), c.light) << std::hex << c.bg;
}

TEST(Layout, LineweightTableOfADisplayScale) {
  OdUInt8 t[24];
  hxgsLineweightTable(0.5, t);
  const int expected[24] = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 4, 5, 5, 6, 7, 8, 9, 10, 10, 12, 13, 14, 15, 15};
  for (int i = 0; i < 24; ++i) EXPECT_EQ(t[i], expected[i]) << i;
}

TEST(Layout, ModelSpaceOfANewDrawing) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  HxGsLayout* l = s->activeLayout();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->isPaperSpace());
  EXPECT_EQ(l->device->paperSpace(), 0);
  EXPECT_TRUE(l->isUsable());
  EXPECT_EQ(l->overallView(), nullptr);
  EXPECT_EQ(l->layoutName(), OdString(L"Model"));
  // The model-space background is the host's (black here), with colour 7
  // white on it.
  int n = 0;
  const ODCOLORREF* p = l->device->getLogicalPalette(n);
  ASSERT_EQ(n, 256);
  EXPECT_EQ(p[0], ODRGB(0, 0, 0));
  EXPECT_EQ(p[7], ODRGB(255, 255, 255));
  // The device, the model and the surface are linked.
  EXPECT_EQ(l->device->surface(), s.get());
  ASSERT_NE(l->model(), nullptr);
  EXPECT_EQ(l->device->geometryCache(), l->model());
  EXPECT_EQ(l->model()->deviceLink, l->device.get());
  // One view: its border is left alone; it is the active viewport.
  HxGsBaseView* v = dynamic_cast<HxGsBaseView*>(l->activeView());
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->activeViewport);
  EXPECT_NE(v->ucsIcon(), nullptr);
  EXPECT_NE(v->grid(), nullptr);
}

TEST(Layout, BusyAndNotCurrentLayoutsRefuse) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  HxGsLayout* l = s->activeLayout();
  l->busy = HxGsLayout::kUpdating;
  EXPECT_FALSE(l->regen(false));
  EXPECT_FALSE(l->redraw());
  l->busy = 0;
  EXPECT_TRUE(l->regen(false));
  EXPECT_TRUE(l->redraw());
  // A layout that is not the surface's current one does nothing.
  HxGsLayoutPtr other = HxGsLayout::createForLayout(s.get(), db->currentLayoutId());
  if (!other.isNull() && other.get() != s->activeLayout()) {
    EXPECT_FALSE(other->regen(false));
    EXPECT_FALSE(other->redraw());
  }
  EXPECT_EQ(l->busy, 0u);
}

TEST(Layout, UpdateRecordsTheGrowthOfTheWorkingSet) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  hxgsTestAddEntities(db.get());
  auto s = hxgsTestSurface(db.get());
  long (*saved)() = HxGsDrawingSurface::workingSetMb;
  static long s_mb = 100;
  HxGsDrawingSurface::workingSetMb = []() { return s_mb; };
  HxGsLayout* l = s->activeLayout();
  struct Grow : HxGiTransientDrawable {
    void subViewportDraw(OdGiViewportDraw*) const override { s_mb += 7; }
  } grow;
  l->device->addDeviceDrawable(&grow, 0, nullptr, nullptr, nullptr, false, 0, nullptr, false);
  l->update(nullptr, true);
  EXPECT_EQ(l->model()->peakGrowth, 7);
  l->device->removeDeviceDrawable(&grow, nullptr, nullptr);
  HxGsDrawingSurface::workingSetMb = saved;
}

TEST(Layout, AddingAViewportRecordGivesItAViewAndAReactor) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  HxGsModelSpaceLayout* l = dynamic_cast<HxGsModelSpaceLayout*>(s->activeLayout());
  ASSERT_NE(l, nullptr);
  int views = l->device->numViews();
  OdDbViewportTableRecordPtr rec = OdDbViewportTableRecord::createObject();
  rec->setName(L"*Active");
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(db->getViewportTableId().openObject(OdDb::kForWrite).get());
  table->add(rec);
  OdGsView* v = l->addViewport(rec.get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(l->device->numViews(), views + 1);
  EXPECT_GE(l->indexOfViewportReactor(rec->objectId()), 0);
  EXPECT_EQ(l->viewForViewportId(rec->objectId()), v);
  // With two views the active one has the thick border.
  l->updateViewBorders();
  ODCOLORREF c;
  int w = 0;
  v->getViewportBorderProperties(c, w);
  EXPECT_EQ(w, v == l->activeView() ? 5 : 1);
  // Removing the active view makes view 0 active.
  l->setActiveView(v);
  EXPECT_EQ(l->activeView(), v);
  l->removeView(v);
  EXPECT_EQ(l->activeView(), l->device->viewAt(0));
  EXPECT_LT(l->indexOfViewportReactor(rec->objectId()), 0);
  EXPECT_EQ(l->addViewport(nullptr), nullptr);
}

TEST(Layout, SwitchingToAPaperLayoutThroughTheLayoutManager) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  auto s = hxgsTestSurface(db.get());
  OdDbLayoutManagerPtr lm = db->appServices()->layoutManager();
  OdDbObjectId id;
  ASSERT_EQ(lm->createLayout(db.get(), L"Sheet", &id), eOk);
  ASSERT_EQ(lm->setCurrentLayoutId(db.get(), id), eOk);
  HxGsLayout* l = s->activeLayout();
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->isPaperSpace());
  EXPECT_EQ(l->layoutName(), OdString(L"Sheet"));
  EXPECT_EQ(l->device->paperSpace(), 1);
  EXPECT_NE(l->overallView(), nullptr);
  EXPECT_TRUE(s->isModified(4));
  // The paper sheet is drawn on the light sheet colour.
  int n = 0;
  EXPECT_EQ(l->device->getLogicalPalette(n)[0], ODRGB(255, 255, 255));
  EXPECT_EQ(l->device->getLogicalPalette(n)[7], ODRGB(0, 0, 0));
  // Back to model space.
  ASSERT_EQ(lm->setCurrentLayout(db.get(), L"Model"), eOk);
  EXPECT_FALSE(s->activeLayout()->isPaperSpace());
  EXPECT_EQ(s->activeLayoutName(), OdString(L"Model"));
  // Removing the paper layout takes its graphics away.
  s->clearModified();
  ASSERT_EQ(lm->deleteLayout(db.get(), L"Sheet"), eOk);
  EXPECT_EQ(s->findLayout(L"Sheet", OdDbObjectId()), nullptr);
}

TEST(Layout, HiddenLayoutsKeepTheirGraphicsWithinTheMemoryBudget) {
  long (*savedWs)() = HxGsDrawingSurface::workingSetMb;
  int (*savedSetting)() = HxGsDrawingSurface::layoutCacheSetting;
  static long s_mb = 0;
  static int s_setting = 1;
  HxGsDrawingSurface::workingSetMb = []() { return s_mb; };
  HxGsDrawingSurface::layoutCacheSetting = []() { return s_setting; };
  struct Case {
    long workingSet;
    int setting;
    size_t layoutsAfterSwitchBack;
  } cases[] = {{100, 1, 2}, {1500, 1, 1}, {100, 0, 1}};
  for (const Case& c : cases) {
    OdDbDatabasePtr db = hxgsTestDatabase();
    auto s = hxgsTestSurface(db.get());
    OdDbLayoutManagerPtr lm = db->appServices()->layoutManager();
    s_mb = c.workingSet;
    s_setting = c.setting;
    OdDbObjectId id;
    ASSERT_EQ(lm->createLayout(db.get(), L"Sheet", &id), eOk);
    ASSERT_EQ(lm->setCurrentLayoutId(db.get(), id), eOk);
    ASSERT_EQ(lm->setCurrentLayout(db.get(), L"Model"), eOk);
    EXPECT_EQ(s->layouts().size(), c.layoutsAfterSwitchBack) << c.workingSet << " " << c.setting;
    EXPECT_FALSE(s->activeLayout()->isPaperSpace());
  }
  HxGsDrawingSurface::workingSetMb = savedWs;
  HxGsDrawingSurface::layoutCacheSetting = savedSetting;
}

TEST(Layout, ANewViewportOfTheCurrentSheetGetsAView) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  OdDbLayoutManagerPtr lm = db->appServices()->layoutManager();
  OdDbObjectId id;
  ASSERT_EQ(lm->createLayout(db.get(), L"Sheet", &id), eOk);
  ASSERT_EQ(lm->setCurrentLayoutId(db.get(), id), eOk);
  auto s = hxgsTestSurface(db.get());
  HxGsPaperSpaceLayout* l = dynamic_cast<HxGsPaperSpaceLayout*>(s->activeLayout());
  ASSERT_NE(l, nullptr);
  int views = l->device->numViews();
  size_t reactors = l->viewportReactors.size();
  OdDbBlockTableRecordPtr ps = OdDbBlockTableRecord::cast(db->getPaperSpaceId().openObject(OdDb::kForWrite).get());
  OdDbViewportPtr vp = OdDbViewport::createObject();
  vp->setCenterPoint(OdGePoint3d(100, 100, 0));
  vp->setWidth(80);
  vp->setHeight(60);
  ps->appendOdDbEntity(vp);
  vp->setOn();
  ps->close();
  // The layout changes (its active viewport becomes the new one): the
  // layout reactor adds a view and a viewport reactor for the viewport it
  // lists, once, and makes that view the active one.
  OdDbLayoutPtr lo = OdDbLayout::cast(id.openObject(OdDb::kForWrite).get());
  s->clearModified();
  lo->setActiveViewportId(vp->objectId());
  lo->close();
  EXPECT_EQ(l->device->numViews(), views + 1);
  EXPECT_EQ(l->viewportReactors.size(), reactors + 1);
  OdGsView* v = l->viewForViewportId(vp->objectId());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(l->activeView(), v);
  EXPECT_TRUE(s->isModified(2));
  // Another change of the layout adds nothing more.
  lo = OdDbLayout::cast(id.openObject(OdDb::kForWrite).get());
  lo->setActiveViewportId(vp->objectId());
  lo->close();
  EXPECT_EQ(l->device->numViews(), views + 1);
}

TEST(PaperLayout, BorderColoursOfViewports) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  const ODCOLORREF* palette = odcmAcadPalette(ODRGB(255, 255, 255));
  OdDbBlockTableRecordPtr ps = OdDbBlockTableRecord::cast(db->getPaperSpaceId().openObject(OdDb::kForWrite).get());
  OdDbViewportPtr vp = OdDbViewport::createObject();
  ps->appendOdDbEntity(vp);
  struct Case {
    OdCmEntityColor color;
    ODCOLORREF expected;
  } cases[] = {
      {OdCmEntityColor(255, 128, 0), ODRGB(255, 128, 0)},
      {[] {
         OdCmEntityColor c;
         c.setColorIndex(3);
         return c;
       }(),
       palette[3]},
      {OdCmEntityColor(OdCmEntityColor::kByBlock), palette[7]},
      {OdCmEntityColor(OdCmEntityColor::kForeground), palette[7]},
  };
  for (const Case& c : cases) {
    vp->setColor(OdCmColor(c.color));
    EXPECT_EQ(HxGsPaperSpaceLayout::viewportColor(vp.get(), palette, nullptr), c.expected) << std::hex << c.color.color();
  }
  // By layer: the layer's colour.
  vp->setColor(OdCmColor(OdCmEntityColor(OdCmEntityColor::kByLayer)));
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(vp->layerId().openObject(OdDb::kForWrite).get());
  OdCmColor five;
  five.setColorIndex(5);
  layer->setColor(five);
  layer->close();
  EXPECT_EQ(HxGsPaperSpaceLayout::viewportColor(vp.get(), palette, nullptr), palette[5]);
}
