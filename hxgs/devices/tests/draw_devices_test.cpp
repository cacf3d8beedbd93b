// The draw devices: display settings and device properties by name, the
// palette, and the two off-screen buffers.
#include <gtest/gtest.h>

#include "HxGsBaseDevice.h"
#include "HxGsGdiDevices.h"
#include "HxGsTestKit.h"
#include "WinGdi.h"

namespace {
OdRxObjectPtr value(const OdVariant& v) { return OdRxObjectPtr(OdRxVariantValue::make(v).get()); }
bool readBool(HxGsCommonDevice& d, const wchar_t* name) {
  return OdRxVariantValue::of(d.getAt(name).get()).getBool();
}
}  // namespace

TEST(CommonDevice, EachSettingIsItsOwnProperty) {
  const wchar_t* names[] = {L"DrawDragging", L"RtDisplaying", L"DoubleBufferEnabled",
                            L"ClearScreen",  L"DiscardBackFaces", L"HardwareAccelerated"};
  for (const wchar_t* set : names) {
    OdStaticRxObject<HxGsBitmapDevice> d;
    for (const wchar_t* n : names) d.putAt(n, value(OdVariant(false)).get());
    d.putAt(set, value(OdVariant(true)).get());
    for (const wchar_t* n : names)
      EXPECT_EQ(readBool(d, n), std::wstring(n) == set) << OdString(set).c_str() << " / " << OdString(n).c_str();
  }
}

TEST(CommonDevice, OneMapPerClassAndBadValuesChangeNothing) {
  OdStaticRxObject<HxGsWinGDIDevice> a, b;
  EXPECT_EQ(a.propertyMap().get(), b.propertyMap().get());
  OdStaticRxObject<HxGsBitmapDevice> c;
  EXPECT_NE(a.propertyMap().get(), c.propertyMap().get());
  EXPECT_TRUE(c.has(L"RasterImage"));
  EXPECT_TRUE(c.has(L"BitPerPixel"));
  EXPECT_FALSE(a.has(L"RasterImage"));
  for (const wchar_t* n : {L"WindowHDC", L"WindowHWND", L"DPI", L"OdaDevice", L"OffscreenHDC", L"ClearDrawCallback",
                           L"DrawCallback"})
    EXPECT_TRUE(a.has(n)) << OdString(n).c_str();
  a.putAt(L"ClearScreen", value(OdVariant(true)).get());
  OdRxDictionaryPtr notAValue = odrxCreateRxDictionary();
  EXPECT_THROW(a.putAt(L"ClearScreen", notAValue.get()), OdError);
  EXPECT_TRUE(a.clearScreen);
}

TEST(Win32Device, DotsPerInchOfTheDrawingContext) {
  OdStaticRxObject<HxGsBitmapDevice> d;
  EXPECT_EQ(OdRxVariantValue::of(d.getAt(L"DPI").get()).getInt32(), 1);
  HDC dc = CreateCompatibleDC(nullptr);
  d.setWindowDC(dc);
  int dpi = std::min(GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
  EXPECT_EQ(OdRxVariantValue::of(d.getAt(L"DPI").get()).getInt32(), dpi);
  d.putAt(L"DPI", value(OdVariant(OdInt32(300))).get());
  EXPECT_EQ(OdRxVariantValue::of(d.getAt(L"DPI").get()).getInt32(), dpi);
  // A 32-bit context is no palette device: no palette is made.
  ODCOLORREF colors[256] = {};
  d.createPalette(colors, 256);
  EXPECT_EQ(d.logicalPalette(), nullptr);
  d.setWindowDC(nullptr);
  DeleteDC(dc);
}

TEST(Buffers, DibBufferKeepsItsBitmapForTheSameSize) {
  HxGsDibBuffer b;
  EXPECT_TRUE(b.create(40, 30, 0, nullptr));
  HBITMAP first = b.bitmap;
  EXPECT_TRUE(b.create(40, 30, 0, nullptr));
  EXPECT_EQ(b.bitmap, first);
  EXPECT_FALSE(b.create(0, 30, 0, nullptr));
  EXPECT_EQ(b.bitmap, first);
  EXPECT_TRUE(b.create(50, 30, 0, nullptr));
  EXPECT_EQ(b.width, 50);
}

TEST(Buffers, OffscreenDcMakesNoBitmapForAnEmptySize) {
  HDC screen = GetDC(nullptr);
  HxGsOffscreenDc o;
  ASSERT_TRUE(o.create(screen));
  o.resize(20, 10);
  EXPECT_TRUE(o.hasPicture());
  o.resize(0, 10);
  EXPECT_FALSE(o.hasPicture());
  EXPECT_EQ(o.compatibleBitmap, nullptr);
  EXPECT_EQ(o.width, 0);
  o.attach(nullptr);
  ReleaseDC(nullptr, screen);
}
