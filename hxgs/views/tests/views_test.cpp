// The vectorizing and visual views: render modes, deviation, fading, the
// saved views, zoom and pan through pixels.
#include <gtest/gtest.h>

#include "DbDictionary.h"
#include "DbVisualStyle.h"
#include "HxGsInnerDevices.h"
#include "HxGsModule.h"
#include "HxGsTestKit.h"
#include "HxGsVectorizeView.h"

namespace {

struct Devices {
  OdSmartPtr<HxGsVectorizeDevice> screen, bitmap;
  Devices() {
    hxgsTestStart();
    screen = dynamic_cast<HxGsVectorizeDevice*>(HxGsModule::instance()->createDevice().get());
    bitmap = dynamic_cast<HxGsVectorizeDevice*>(HxGsModule::instance()->createBitmapDevice().get());
    screen->onSize(OdGsDCRect(0, 800, 600, 0));
    bitmap->onSize(OdGsDCRect(0, 800, 600, 0));
  }
  template <class T>
  OdSmartPtr<T> view(HxGsVectorizeDevice* d) {
    OdGsViewPtr v = d->createView();
    d->add(v.get());
    v->setView(OdGePoint3d(0, 0, 1), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 800, 600);
    return OdSmartPtr<T>(dynamic_cast<T*>(v.get()));
  }
};

}  // namespace

TEST(VectorizeView, RenderModesOnBitmapDevices) {
  Devices d;
  auto v = d.view<HxGsVectorizeView>(d.bitmap.get());
  struct Case {
    OdGsView::RenderMode in;
    int mode, type;
  } cases[] = {{OdGsView::kFlatShaded, 1, 2}, {OdGsView::k2DOptimized, 1, 2}, {OdGsView::kBoundingBox, -1, 7},
               {OdGsView::kGouraudShadedWithWireframe, 1, 2}};
  for (const Case& c : cases) {
    v->setMode(c.in);
    EXPECT_EQ(int(v->mode()), c.mode) << int(c.in);
    EXPECT_EQ(v->regenTypeValue(), c.type) << int(c.in);
  }
}

TEST(VisualView, RenderModesOnScreenDevices) {
  Devices d;
  auto v = d.view<HxGsVisualView>(d.screen.get());
  EXPECT_EQ(v->edgeKind, 2);
  EXPECT_FALSE(v->modeSet);
  struct Case {
    OdGsView::RenderMode in;
    int mode, type;
  } cases[] = {{OdGsView::kWireframe, 1, 4}, {OdGsView::kHiddenLine, 2, 3}, {OdGsView::kFlatShaded, 3, 4},
               {OdGsView::k2DOptimized, 0, 2}, {OdGsView::kBoundingBox, -1, 7}};
  for (const Case& c : cases) {
    v->setMode(c.in);
    EXPECT_EQ(int(v->mode()), c.mode) << int(c.in);
    EXPECT_EQ(v->regenTypeValue(), c.type) << int(c.in);
  }
  EXPECT_TRUE(v->modeSet);
}

TEST(VisualView, OnABitmapDeviceItStaysTwoDimensional) {
  Devices d;
  OdSmartPtr<HxGsVisualView> v(new OdRxObjectImpl<HxGsVisualView>, kOdRxObjAttach);
  d.bitmap->add(v.get());
  v->setMode(OdGsView::kGouraudShaded);
  EXPECT_EQ(int(v->mode()), 0);
  EXPECT_EQ(v->shadingLevel(), 0);
}

TEST(VisualView, StyleTypesGiveRenderModes) {
  struct Case {
    int type, mode;
  } cases[] = {{0, 3}, {1, 5}, {2, 4}, {3, 6}, {4, 0}, {5, 1}, {6, 2}, {8, 4}, {9, 6}, {18, 1},
               {23, 6}, {24, 1}, {25, 6}, {26, 6}, {27, 4}, {7, -1}, {30, -1}};
  for (const Case& c : cases) EXPECT_EQ(HxGsVisualView::modeOfStyleType(c.type), c.mode) << c.type;
}

TEST(VectorizeView, DeviationFromThePixelSize) {
  Devices d;
  auto v = d.view<HxGsVectorizeView>(d.bitmap.get());
  // 800 pixels over 200 units: 4 pixels per unit (the field keeps the
  // viewport's aspect).
  v->setView(OdGePoint3d(0, 0, 1), OdGePoint3d(0, 0, 0), OdGeVector3d::kYAxis, 200, 150);
  EXPECT_NEAR(v->calcDeviation(1, OdGePoint3d(0, 0, 0)), 0.5 / 4, 1e-12);
  // Circles count half the pixels at a circle zoom of 100: twice the
  // deviation.
  EXPECT_NEAR(v->calcDeviation(0, OdGePoint3d(0, 0, 0)), 0.5 / 2, 1e-12);

}

TEST(VectorizeView, FadeFactors) {
  struct Case {
    OdUInt32 flags;
    int p0;
    double factor;
  } cases[] = {{1, 60, 0.4}, {1 | 0x10, 60, 0.3}, {1, 95, 0.1}, {4, 60, 1.0}, {0x10, 0, 0.3}};
  for (const Case& c : cases) {
    int percent[3] = {c.p0, 0, 0};
    EXPECT_NEAR(HxGsVectorizeView::fadeFactor(c.flags, percent), c.factor, 1e-12) << c.flags << " " << c.p0;
  }
  EXPECT_EQ(HxGsVectorizeView::fadedColor(ODRGB(255, 255, 255), 0, 0.4), ODRGB(102, 102, 102));
}

TEST(VectorizeView, SavedViewsKeepThirtyThree) {
  Devices d;
  auto v = d.view<HxGsVectorizeView>(d.bitmap.get());
  EXPECT_FALSE(v->popView(true));
  for (int i = 0; i < 40; ++i) v->pushView();
  EXPECT_EQ(v->savedViewCount(), 33);
  // Without view limits nothing is exceeded and nothing is restored.
  EXPECT_EQ(v->exceededMaxViewExtents(), 0);
  EXPECT_FALSE(v->popView(true));
  EXPECT_EQ(v->savedViewCount(), 32);
}

TEST(VectorizeView, ZoomAtAPixelKeepsThatPixelsPoint) {
  Devices d;
  auto v = d.view<HxGsVectorizeView>(d.bitmap.get());
  OdGeMatrix3d before = v->worldToDeviceMatrix().inverse();
  OdGePoint3d under = OdGePoint3d(200, 150, 0).transformBy(before);
  ASSERT_TRUE(v->zoomAt(200, 150, 2.0));
  EXPECT_NEAR(v->fieldHeight(), 300, 1e-9);
  OdGePoint3d now = under;
  now.transformBy(v->worldToDeviceMatrix());
  EXPECT_NEAR(now.x, 200, 1e-6);
  EXPECT_NEAR(now.y, 150, 1e-6);
  // A pan by pixels moves the picture by that many pixels.
  ASSERT_TRUE(v->panBy(10, 20));
  now = under;
  now.transformBy(v->worldToDeviceMatrix());
  EXPECT_NEAR(now.x, 210, 1e-6);
  EXPECT_NEAR(now.y, 170, 1e-6);
  EXPECT_FALSE(v->zoomAt(0, 0, 0.0));
}
