// Views: the transforms between world, eye and device, zooming, and what a
// device draws; the graphics model following the database; selection.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <cmath>
#include <functional>

#include "CmColor.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "GiContextForDbDatabase.h"
#include "GsBaseModel.h"
#include "GsBaseModule.h"
#include "GsLayoutHelper.h"
#include "GsRender.h"
#include "RxObjectImpl.h"

namespace {

OdGePoint3d toDevice(const OdGsView* v, const OdGePoint3d& p) {
  OdGeMatrix3d m = v->worldToDeviceMatrix();
  double x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
  double y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
  double w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
  return OdGePoint3d(x / w, y / w, 0);
}

class GsViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    odgsInitialize();
    dev = OdSmartPtr<OdGsRenderDevice>(new OdGsRenderDevice(odgsCreateGdiBackend()), kOdRxObjAttach);
    dev->onSize(OdGsDCRect(0, 400, 200, 0));
    view = dev->createView();
    dev->add(view.get());
  }
  OdSmartPtr<OdGsRenderDevice> dev;
  OdGsViewPtr view;
};

TEST_F(GsViewTest, WorldToDeviceMapsTheFieldOntoTheViewport) {
  // A plan view of a 40 by 20 field centred on (10, 5): it fills the 400 by
  // 200 pixels, y up in the drawing and down on the device.
  view->setView(OdGePoint3d(10, 5, 10), OdGePoint3d(10, 5, 0), OdGeVector3d::kYAxis, 40, 20);
  struct Case {
    OdGePoint3d world;
    double x, y;
  } cases[] = {{OdGePoint3d(10, 5, 0), 200, 100},
               {OdGePoint3d(-10, -5, 0), 0, 200},
               {OdGePoint3d(30, 15, 0), 400, 0},
               {OdGePoint3d(10, 5, 7), 200, 100}};
  for (const Case& c : cases) {
    OdGePoint3d d = toDevice(view.get(), c.world);
    EXPECT_NEAR(d.x, c.x, 1e-9);
    EXPECT_NEAR(d.y, c.y, 1e-9);
  }
  // A field of another shape is widened to the viewport's shape.
  view->setView(OdGePoint3d(0, 0, 10), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 10, 10);
  OdGePoint3d d = toDevice(view.get(), OdGePoint3d(0, 5, 0));
  EXPECT_NEAR(d.y, 0, 1e-9);
  EXPECT_NEAR(toDevice(view.get(), OdGePoint3d(10, 0, 0)).x, 400, 1e-9);
  // The lower half of the device.
  view->setViewport(OdGePoint2d(0, 0), OdGePoint2d(1, 0.5));
  EXPECT_NEAR(toDevice(view.get(), OdGePoint3d(0, 0, 0)).y, 150, 1e-9);
  // A rotated up vector turns the picture.
  view->setViewport(OdGePoint2d(0, 0), OdGePoint2d(1, 1));
  view->setView(OdGePoint3d(0, 0, 10), OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, 20, 10);
  d = toDevice(view.get(), OdGePoint3d(5, 0, 0));
  EXPECT_NEAR(d.x, 200, 1e-9);
  EXPECT_NEAR(d.y, 0, 1e-9);
}

TEST_F(GsViewTest, PerspectiveMakesNearThingsLargerAndZoomExtentsFitsTheBox) {
  view->setView(OdGePoint3d(0, 0, 100), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 40, 20, OdGsView::kPerspective);
  double farX = toDevice(view.get(), OdGePoint3d(10, 0, 0)).x - 200;
  double nearX = toDevice(view.get(), OdGePoint3d(10, 0, 50)).x - 200;
  EXPECT_NEAR(nearX, farX * 2, 1e-9);
  OdGePoint3d p(1, 2, 50);
  OdGePoint3d e = p;
  e.transformBy(view->viewingMatrix());
  OdGsViewImpl* impl = dynamic_cast<OdGsViewImpl*>(view.get());
  OdGePoint3d q = e;
  ASSERT_TRUE(impl->doPerspective(q));
  ASSERT_TRUE(impl->doInversePerspective(q));
  EXPECT_TRUE(q.isEqualTo(e, OdGeTol(1e-9)));

  view->setView(OdGePoint3d(0, 0, 1), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 1, 1);
  view->zoomExtents(OdGePoint3d(100, 100, 0), OdGePoint3d(300, 150, 0));
  EXPECT_TRUE(view->target().isEqualTo(OdGePoint3d(200, 125, 0))) << view->target().x << "," << view->target().y;
  EXPECT_NEAR(toDevice(view.get(), OdGePoint3d(100, 125, 0)).x, 0, 1e-9) << view->fieldWidth() << " " << view->fieldHeight() << " " << view->position().z << " " << view->isPerspective();
  EXPECT_NEAR(toDevice(view.get(), OdGePoint3d(300, 125, 0)).x, 400, 1e-9);
  EXPECT_TRUE(view->extentsInView(OdGePoint3d(100, 100, 0), OdGePoint3d(110, 110, 0)));
  EXPECT_FALSE(view->extentsInView(OdGePoint3d(500, 500, 0), OdGePoint3d(510, 510, 0)));
  view->zoom(2);
  EXPECT_NEAR(view->fieldWidth(), 100, 1e-9);
}

TEST_F(GsViewTest, TheModelFollowsTheDatabaseAndViewsDrawOnlyWhatTheyShow) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db.get());
  dev->setUserGiContext(ctx.get());
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 10; ++i) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(i * 100, 0, 0));
    l->setEndPoint(OdGePoint3d(i * 100 + 10, 10, 0));
    ids.push_back(ms->appendOdDbEntity(l));
  }
  ms.release();
  OdGsModelPtr model = dev->createModel();
  OdGsBaseModel* base = dynamic_cast<OdGsBaseModel*>(model.get());
  ASSERT_TRUE(base);
  OdDbObjectPtr msObj = db->getModelSpaceId().openObject();
  view->add(OdGiDrawable::cast(msObj.get()).get(), model.get());
  // Only the first three lines are in the view.
  view->setView(OdGePoint3d(100, 5, 10), OdGePoint3d(100, 5, 0), OdGeVector3d::kYAxis, 240, 120);
  dev->update();
  EXPECT_TRUE(view->isValid());
  long drawn = dev->geometry().lines;
  EXPECT_EQ(drawn, 3);
  // Adding, moving and erasing through the database reach the model.
  OdGsContainerNode* node = base->containerNode(OdGiDrawable::cast(msObj.get()).get());
  ASSERT_EQ(node->entities().size(), 10u);
  {
    OdDbBlockTableRecordPtr w = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(OdGePoint3d(50, 5, 0));
    c->setRadius(5);
    w->appendOdDbEntity(c);
  }
  EXPECT_FALSE(view->isValid());
  EXPECT_EQ(node->entities().size(), 11u);
  {
    OdDbLinePtr far = OdDbLine::cast(ids[9].safeOpenObject(OdDb::kForWrite).get());
    far->setStartPoint(OdGePoint3d(20, 0, 0));
    far->setEndPoint(OdGePoint3d(30, 0, 0));
  }
  {
    OdDbObjectPtr first = ids[0].safeOpenObject(OdDb::kForWrite);
    first->erase();
  }
  EXPECT_EQ(node->entities().size(), 10u);
  std::vector<OdGsEntityNode*> inWindow;
  node->entitiesInWindow(OdGsBox2d(-20, -5, 220, 15), inWindow);
  EXPECT_EQ(inWindow.size(), 4u);  // lines 1 and 2, the moved line, the circle
  dev->geometry().lines = 0;
  dev->update();
  EXPECT_EQ(dev->geometry().lines, 4);
  // The view lets go of the drawing before the drawing goes.
  view->eraseAll();
}

TEST_F(GsViewTest, SelectionFindsWhatTheShapeTouches) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db.get());
  dev->setUserGiContext(ctx.get());
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinePtr a = OdDbLine::createObject();
  a->setStartPoint(OdGePoint3d(0, 0, 0));
  a->setEndPoint(OdGePoint3d(10, 0, 0));
  OdDbObjectId aId = ms->appendOdDbEntity(a);
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(30, 0, 0));
  c->setRadius(5);
  OdDbObjectId cId = ms->appendOdDbEntity(c);
  a.release();
  c.release();
  ms.release();
  OdGsModelPtr model = dev->createModel();
  OdDbObjectPtr msObj = db->getModelSpaceId().openObject();
  view->add(OdGiDrawable::cast(msObj.get()).get(), model.get());
  // 1 pixel per unit, x from -100 to 300, y from -100 to 100.
  view->setView(OdGePoint3d(100, 0, 10), OdGePoint3d(100, 0, 0), OdGeVector3d::kYAxis, 400, 200);
  struct Hits : OdGsSelectionReactor {
    std::vector<OdDbObjectId> ids;
    Result selected(const OdGiPathNode& p, const OdGiViewport&) override {
      ids.push_back(p.persistentDrawableId());
      return kContinue;
    }
  };
  auto dc = [](double x, double y) { return OdGsDCPoint(long(x + 100), long(100 - y)); };
  struct Case {
    const char* what;
    OdGsView::SelectionMode mode;
    std::vector<OdGsDCPoint> pts;
    std::vector<OdDbObjectId> expect;
  } cases[] = {
      {"window round the line", OdGsView::kWindow, {dc(-2, -2), dc(12, 2)}, {aId}},
      {"window through the circle", OdGsView::kWindow, {dc(-2, -2), dc(30, 2)}, {aId}},
      {"crossing through both", OdGsView::kCrossing, {dc(5, -2), dc(30, 2)}, {aId, cId}},
      {"crossing inside the circle", OdGsView::kCrossing, {dc(29, -1), dc(31, 1)}, {}},
      {"pick on the circle", OdGsView::kPoint, {dc(35, 0)}, {cId}},
      {"fence over the line", OdGsView::kFence, {dc(5, 5), dc(5, -5)}, {aId}},
  };
  for (const Case& k : cases) {
    Hits hits;
    view->select(k.pts.data(), int(k.pts.size()), &hits, k.mode);
    EXPECT_EQ(hits.ids, k.expect) << k.what;
  }
  view->eraseAll();
}

TEST_F(GsViewTest, PerspectiveViewsBreakCurvesAndClipBehindTheCamera) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db.get());
  dev->setUserGiContext(ctx.get());
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setRadius(10);
  ms->appendOdDbEntity(c);
  // A line running from in front of the camera to behind it.
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(0, -5, 0));
  l->setEndPoint(OdGePoint3d(0, -5, 200));
  ms->appendOdDbEntity(l);
  c.release();
  l.release();
  ms.release();
  OdDbObjectPtr msObj = db->getModelSpaceId().openObject();
  struct Bounds : OdGsRenderBackend {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    int lines = 0;
    bool resize(int, int) override { return true; }
    void clear(ODCOLORREF) override {}
    void polyline(const std::vector<Pt>& pts, ODCOLORREF, int) override {
      ++lines;
      for (const Pt& p : pts) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void polygon(const std::vector<std::vector<Pt>>&, ODCOLORREF) override {}
    bool pixels(std::vector<OdUInt32>&, int&, int&) const override { return false; }
    const char* name() const override { return "bounds"; }
  };
  OdSmartPtr<OdGsRenderDevice> d(new OdGsRenderDevice(std::unique_ptr<OdGsRenderBackend>(new Bounds)), kOdRxObjAttach);
  d->onSize(OdGsDCRect(0, 400, 200, 0));
  d->setUserGiContext(ctx.get());
  OdGsViewPtr v = d->createView();
  v->add(OdGiDrawable::cast(msObj.get()).get(), nullptr);
  v->setView(OdGePoint3d(0, 0, 100), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 60, 30, OdGsView::kPerspective);
  d->add(v.get());
  d->update();
  Bounds& b = static_cast<Bounds&>(d->backend());
  EXPECT_GE(b.lines, 2);
  // The circle at the target fills a third of the width; nothing drawn lies
  // at infinity (the line was cut before the camera).
  EXPECT_GT(b.x0, -1e6);
  EXPECT_LT(b.x1, 1e6);
  EXPECT_GT(b.y0, -1e6);
  EXPECT_LT(b.y1, 1e6);
  v->eraseAll();
}

// A view that records: counts what the base asks of it.
class RecordingView : public OdGsBaseVectorizeView {
 public:
  int made = 0, recorded = 0, played = 0;
  OdRxObjectPtr newGsMetafile() override {
    ++made;
    return OdRxObjectPtr(OdRxObjectImpl<OdStaticRxObject<OdRxObject>>::createObject().get());
  }
  void beginMetafile(OdRxObject*) override { ++recorded; }
  void playMetafile(const OdRxObject*) override { ++played; }
};

TEST_F(GsViewTest, RecordingsAreMadeOnceAndPlayedUntilInvalidated) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdGiContextForDbDatabasePtr ctx = OdGiContextForDbDatabase::createObject();
  ctx->setDatabase(db.get());
  dev->setUserGiContext(ctx.get());
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 3; ++i) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(i * 10, 0, 0));
    l->setEndPoint(OdGePoint3d(i * 10 + 5, 5, 0));
    ids.push_back(ms->appendOdDbEntity(l));
  }
  ms.release();
  OdSmartPtr<RecordingView> rv = OdRxObjectImpl<RecordingView>::createObject();
  rv->init(dev.get());
  dev->eraseAllViews();
  dev->add(rv.get());
  OdGsModelPtr model = dev->createModel();
  OdDbObjectPtr msObj = db->getModelSpaceId().openObject();
  rv->add(OdGiDrawable::cast(msObj.get()).get(), model.get());
  rv->setView(OdGePoint3d(15, 2, 10), OdGePoint3d(15, 2, 0), OdGeVector3d::kYAxis, 40, 20);
  struct Step {
    const char* what;
    std::function<void()> change;
    int recorded, played;
  } steps[] = {
      {"first display records each line", [] {}, 3, 3},
      {"a second display only plays", [] {}, 3, 6},
      {"a changed line is recorded again",
       [&] { OdDbLine::cast(ids[1].safeOpenObject(OdDb::kForWrite).get())->setEndPoint(OdGePoint3d(12, 6, 0)); }, 4, 9},
      {"dropping the view's cached geometry records all", [&] { rv->invalidateCachedViewportGeometry(); }, 7, 12},
  };
  for (const Step& st : steps) {
    st.change();
    rv->invalidate();
    dev->update();
    EXPECT_EQ(rv->recorded, st.recorded) << st.what;
    EXPECT_EQ(rv->played, st.played) << st.what;
  }
  rv->eraseAll();
}

TEST(GsPaletteTest, TheColourIndexPaletteIsTheSharedOne) {
  struct Case {
    int index;
    OdUInt32 rgb;
  } cases[] = {{1, 0xFF0000}, {7, 0xFFFFFF}, {8, 0x808080},  {9, 0xC0C0C0},  {10, 0xFF0000}, {11, 0xFF7F7F},
               {12, 0xA50000}, {30, 0xFF7F00}, {42, 0xA57C00}, {147, 0x26427E}, {250, 0x000000}, {251, 0x656565}};
  for (const Case& c : cases) EXPECT_EQ(OdCmEntityColor::lookUpRGB(OdUInt8(c.index)), c.rgb) << c.index;
  // The foreground is the colour that shows on the background.
  EXPECT_EQ(odcmAcadPalette(ODRGB(255, 255, 255))[7], ODRGB(0, 0, 0));
  EXPECT_EQ(odcmAcadPalette(ODRGB(0, 0, 0))[7], ODRGB(255, 255, 255));
  EXPECT_EQ(odcmLookupACI(ODRGB(255, 0, 0)), 1);
}

TEST(GsPaletteTest, EveryColourIndexHasTheValueAnIndependentDxfReaderGivesIt) {
  // The table ezdxf (python3-ezdxf) draws DXF colour numbers with.
  FILE* f = popen("/usr/bin/python3 -c 'from ezdxf.colors import DXF_DEFAULT_COLORS as c; "
                  "print(\" \".join(str(v) for v in c))'",
                  "r");
  ASSERT_NE(f, nullptr);
  std::vector<OdUInt32> theirs;
  unsigned long v = 0;
  while (fscanf(f, "%lu", &v) == 1) theirs.push_back(OdUInt32(v));
  pclose(f);
  ASSERT_EQ(theirs.size(), 256u) << "python3-ezdxf is needed";
  for (int i = 1; i < 256; ++i) {
    EXPECT_EQ(OdCmEntityColor::lookUpRGB(OdUInt8(i)), theirs[size_t(i)]) << "colour " << i;
    // A device's palette on a black background holds the same values.
    const ODCOLORREF* pal = odcmAcadPalette(ODRGB(0, 0, 0));
    EXPECT_EQ(pal[i], ODRGB(theirs[size_t(i)] >> 16, (theirs[size_t(i)] >> 8) & 0xFF, theirs[size_t(i)] & 0xFF))
        << "colour " << i;
  }
}

}  // namespace
