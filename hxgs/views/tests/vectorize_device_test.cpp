// The vectorizing device's update bracket: size, background and palette
// handed to the draw devices, the buffer lock, the frame redraw.
#include <gtest/gtest.h>

#include "HxGsInnerDevices.h"
#include "HxGsModule.h"
#include "HxGsTestKit.h"
#include "WinGdi.h"

namespace {
OdSmartPtr<HxGsInnerWrapupDevice> windowDevice() {
  hxgsTestStart();
  OdGsDevicePtr d = HxGsModule::instance()->createDevice();
  OdSmartPtr<HxGsInnerWrapupDevice> w(dynamic_cast<HxGsInnerWrapupDevice*>(d.get()));
  HWND hwnd = hxgsTestWindow(320, 200);
  static HDC s_dc = GetDC(hwnd);  // kept for the whole test program
  w->properties()->putAt(L"WindowHWND", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(hwnd)))).get());
  w->properties()->putAt(L"WindowHDC", OdRxVariantValue::make(OdVariant(OdInt64(OdIntPtr(s_dc)))).get());
  return w;
}
}  // namespace

TEST(VectorizeDevice, SizeGoesToTheDrawDeviceAndGeometry) {
  auto d = windowDevice();
  d->onSize(800, 600);
  EXPECT_EQ(d->outputRect(), OdGsDCRect(0, 800, 0, 600));
  EXPECT_EQ(d->selfDrawGeometry().deviceRect(), OdGsDCRect(0, 800, 0, 600));
  // A degenerate size keeps the stored rectangle but still hands it on.
  d->onSize(OdGsDCRect(0, 1, 0, 1));
  EXPECT_EQ(d->outputRect(), OdGsDCRect(0, 800, 0, 600));
  EXPECT_EQ(d->selfDrawGeometry().deviceRect(), OdGsDCRect(0, 800, 0, 600));
}

TEST(VectorizeDevice, BackgroundAndPaletteWithoutTheirHighByte) {
  auto d = windowDevice();
  d->setBackgroundColor(0xAB123456);
  EXPECT_EQ(d->getBackgroundColor(), 0x00123456u);
  ODCOLORREF colors[256];
  for (int i = 0; i < 256; ++i) colors[i] = 0xFF000000u | OdUInt32(i);
  d->setLogicalPalette(colors, 256);
  int n = 0;
  const ODCOLORREF* p = d->palette(&n);
  ASSERT_EQ(n, 256);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(p[i], OdUInt32(i)) << i;
  EXPECT_EQ(d->selfDrawGeometry().palette(), p);
}

TEST(VectorizeDevice, TheBufferLockHoldsUntilTheLastUnlock) {
  auto d = windowDevice();
  d->onSize(320, 200);
  OdGsViewPtr v = d->createView();
  d->add(v.get());
  d->update();  // the back buffer exists after a first update
  d->lockBuffer();
  d->lockBuffer();
  d->beginUpdate(2);
  EXPECT_TRUE(d->isLocked());
  d->endUpdate();
  d->unlockBuffer();
  EXPECT_TRUE(d->isLocked());
  EXPECT_EQ(d->lockCount(), 1);
  d->unlockBuffer();
  EXPECT_FALSE(d->isLocked());
  EXPECT_EQ(d->lockCount(), 0);
  // An update drops a lock for its own duration and puts the count back.
  d->lockBuffer();
  d->update();
  EXPECT_EQ(d->lockCount(), 1);
  EXPECT_EQ(d->updateKind(), -1);
  d->unlockBuffer();
}

TEST(VectorizeDevice, FramesNeedATargetAndNoRunningUpdate) {
  auto d = windowDevice();
  EXPECT_EQ(d->redrawViewportFrames(nullptr), 0);
  EXPECT_EQ(d->updateKind(), -1);
  HDC screen = GetDC(nullptr);
  d->beginUpdate(0);
  EXPECT_EQ(d->redrawViewportFrames(screen), 0);
  d->endUpdate();
  ReleaseDC(nullptr, screen);
}

TEST(VectorizeDevice, HeldOutputIsShownAtTheLastRelease) {
  auto d = windowDevice();
  d->holdOutput();
  d->holdOutput();
  EXPECT_EQ(d->holdCount(), 2);
  d->releaseOutput();
  d->releaseOutput();
  d->releaseOutput();
  EXPECT_EQ(d->holdCount(), 0);
}
