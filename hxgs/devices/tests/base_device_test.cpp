// The base device: output size, views, device drawables and view groups.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbLine.h"
#include "HxGiTransientDrawable.h"
#include "WinGdi.h"
#include "HxGsInnerDevices.h"
#include "HxGsModule.h"
#include "HxGsTestKit.h"
#include "HxGsVectorizeView.h"

namespace {

OdSmartPtr<HxGsVectorizeDevice> newBitmapDevice() {
  hxgsTestStart();
  OdGsDevicePtr d = HxGsModule::instance()->createBitmapDevice();
  return OdSmartPtr<HxGsVectorizeDevice>(dynamic_cast<HxGsVectorizeDevice*>(d.get()));
}

struct Drawable : HxGiTransientDrawable {
  int id = 0;
};

}  // namespace

TEST(BaseDevice, SizeChangesOfAPixelOrNoneAreIgnored) {
  auto d = newBitmapDevice();
  d->onSize(OdGsDCRect(0, 800, 600, 0));
  EXPECT_EQ(d->hxOutputRect(), OdGsDCRect(0, 800, 0, 600));
  struct Case {
    OdGsDCRect r;
    OdGsDCRect expected;
  } cases[] = {
      {OdGsDCRect(0, 1, 0, 300), OdGsDCRect(0, 800, 0, 600)},    // one pixel wide
      {OdGsDCRect(0, 800, 600, 0), OdGsDCRect(0, 800, 0, 600)},  // the same
      {OdGsDCRect(640, 0, 480, 0), OdGsDCRect(0, 640, 0, 480)},  // swapped corners
  };
  for (const Case& c : cases) {
    d->onSize(c.r);
    EXPECT_EQ(d->hxOutputRect(), c.expected);
  }
  // Rounded half away from zero; beyond 32 bits refused.
  d->onSize(OdGsDCRectDouble(0.0, 99.5, 0.0, 49.4));
  EXPECT_EQ(d->hxOutputRect(), OdGsDCRect(0, 100, 0, 49));
  EXPECT_THROW(d->onSize(OdGsDCRectDouble(0.0, 3e9, 0.0, 10.0)), OdError);
  EXPECT_EQ(hxgsRoundToDevice(-2.5), -3);
  EXPECT_EQ(hxgsRoundToDevice(2.5), 3);
}

TEST(BaseDevice, AViewWithoutViewportFillsTheDevice) {
  auto d = newBitmapDevice();
  d->onSize(OdGsDCRect(0, 400, 300, 0));
  OdGsViewPtr a = d->createView();
  d->add(a.get());
  OdGsDCRect r;
  a->getViewport(r);
  r.normalize();
  EXPECT_EQ(r, OdGsDCRect(0, 400, 0, 300));
  OdGsViewPtr b = d->createView();
  b->setViewport(OdGsDCRect(10, 110, 200, 100));
  d->add(b.get());
  b->getViewport(r);
  EXPECT_EQ(r, OdGsDCRect(10, 110, 200, 100));
  EXPECT_EQ(d->viewAt(5), nullptr);
  EXPECT_EQ(d->holdsView(b.get()), b.get());
}

TEST(BaseDevice, OverlayEntriesStayBeforeAKeptLastOne) {
  auto d = newBitmapDevice();
  Drawable a, b, c, u;
  d->addDeviceDrawable(&a, 1, nullptr, nullptr, nullptr, false, 0, nullptr, false);
  d->addDeviceDrawable(&b, 1, nullptr, nullptr, nullptr, false, 0, nullptr, true);
  d->addDeviceDrawable(&c, 1, nullptr, nullptr, nullptr, false, 0, nullptr, false);
  d->addDeviceDrawable(&u, 1, nullptr, nullptr, nullptr, true, 0, nullptr, false);
  ASSERT_EQ(d->overlayDrawables().size(), 3u);
  EXPECT_EQ(d->overlayDrawables()[0].drawable, &a);
  EXPECT_EQ(d->overlayDrawables()[1].drawable, &c);
  EXPECT_EQ(d->overlayDrawables()[2].drawable, &b);
  ASSERT_EQ(d->underlayDrawables().size(), 1u);
  OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 0));
  d->setDeviceDrawableTransform(&c, nullptr, nullptr, &m);
  EXPECT_EQ(d->overlayDrawables()[1].transform, &m);
  d->removeDeviceDrawable(&c, nullptr, nullptr);
  d->removeDeviceDrawable(&u, nullptr, nullptr);
  d->removeDeviceDrawable(&u, nullptr, nullptr);  // gone already: nothing
  EXPECT_EQ(d->overlayDrawables().size(), 2u);
  EXPECT_TRUE(d->underlayDrawables().empty());
}

TEST(BaseDevice, ALeaderLeavingHandsItsGroupToTheNextMember) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  hxgsTestStart();
  OdGsDevicePtr dev = HxGsModule::instance()->createDevice();
  auto* d = dynamic_cast<HxGsVectorizeDevice*>(dev.get());
  d->onSize(OdGsDCRect(0, 300, 100, 0));
  std::vector<OdGsViewPtr> views;
  for (int i = 0; i < 3; ++i) {
    views.push_back(d->createView());
    views.back()->setViewport(OdGsDCRect(i * 100, i * 100 + 100, 100, 0));
    d->add(views.back().get());
  }
  d->rebuildViewGroups();
  auto* v0 = dynamic_cast<HxGsBaseView*>(views[0].get());
  auto* v1 = dynamic_cast<HxGsBaseView*>(views[1].get());
  auto* v2 = dynamic_cast<HxGsBaseView*>(views[2].get());
  EXPECT_EQ(d->findCompatibleCacheViewport(v1), v0);
  EXPECT_EQ(d->findCompatibleCacheViewport(v2), v0);
  d->eraseView(v0);
  EXPECT_EQ(d->findCompatibleCacheViewport(v1), nullptr);
  EXPECT_EQ(d->findCompatibleCacheViewport(v2), v1);
}

TEST(BaseDevice, ErasedObjectsAreNotDrawn) {
  OdDbDatabasePtr db = hxgsTestDatabase();
  hxgsTestAddEntities(db.get());
  auto d = newBitmapDevice();
  OdGsViewPtr v = d->createView();
  d->add(v.get());
  d->onSize(OdGsDCRect(0, 100, 100, 0));
  d->setUserGiContext(nullptr);
  v->zoomExtents(OdGePoint3d(0, 0, 0), OdGePoint3d(100, 100, 0));
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bmp = CreateCompatibleBitmap(mem, 100, 100);
  SelectObject(mem, bmp);
  d->properties()->putAt(L"WindowHDC", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(mem)))).get());
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject(OdDb::kForWrite).get());
  OdDbLinePtr line = OdDbLine::createObject();
  ms->appendOdDbEntity(line);
  line->setEndPoint(OdGePoint3d(50, 50, 0));
  auto* inner = dynamic_cast<HxGsInnerBitmapVectorizeDevice*>(d.get());
  OdGsView* list = v.get();
  d->beginUpdate(0);
  long before = inner->gdiGeometry().lines;
  d->drawObjectInViews(line.get(), &list, 1);
  EXPECT_EQ(inner->gdiGeometry().lines, before + 1);
  line->erase();
  d->drawObjectInViews(line.get(), &list, 1);
  EXPECT_EQ(inner->gdiGeometry().lines, before + 1);
  d->endUpdate();
  DeleteDC(mem);
  DeleteObject(bmp);
}
