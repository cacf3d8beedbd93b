// Raster images and the raster services module: conversions between
// formats, and files written and read back in every format.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RxRasterServices.h"
#include "Win32Gdi.h"

namespace {

namespace fs = std::filesystem;

// A test image: a colour ramp with an alpha ramp, bottom row first.
OdSmartPtr<OdGiRasterImageDesc> ramp(OdUInt32 w, OdUInt32 h, OdUInt32 depth) {
  auto d = OdGiRasterImageDesc::createObject();
  d->setPixelWidth(w);
  d->setPixelHeight(h);
  d->setColorDepth(depth);
  d->setTransparencyMode(depth == 32 ? OdGiRasterImage::kTransparency8Bit : OdGiRasterImage::kTransparencyOff);
  OdUInt8* bits = d->scanLinesData();
  for (OdUInt32 y = 0; y < h; ++y)
    for (OdUInt32 x = 0; x < w; ++x) {
      OdUInt8* p = bits + y * d->scanLineSize() + x * (depth / 8);
      p[0] = OdUInt8(x * 255 / (w - 1));        // blue
      p[1] = OdUInt8(y * 255 / (h - 1));        // green
      p[2] = OdUInt8(255 - x * 255 / (w - 1));  // red
      if (depth == 32) p[3] = OdUInt8(64 + (x + y) % 192);
    }
  return d;
}

// Every pixel of an image as BGRA.
std::vector<OdUInt8> pixels(const OdGiRasterImage* img) {
  std::vector<OdUInt8> out;
  std::vector<OdUInt8> line(img->scanLineSize()), pal(img->paletteDataSize());
  if (!pal.empty()) img->paletteData(pal.data());
  for (OdUInt32 y = 0; y < img->pixelHeight(); ++y) {
    img->scanLines(line.data(), y, 1);
    for (OdUInt32 x = 0; x < img->pixelWidth(); ++x) {
      OdUInt8 px[4];
      img->pixelBGRA(line.data(), x, px, pal);
      out.insert(out.end(), px, px + 4);
    }
  }
  return out;
}

class RasterServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    OdRxModulePtr m = odrxDynamicLinker()->loadModule(RX_RASTER_SERVICES_APPNAME);
    ASSERT_FALSE(m.isNull()) << odrxDynamicLinker()->lastError().utf8();
    rs = OdRxRasterServices::cast(m.get());
    ASSERT_FALSE(rs.isNull());
    dir = fs::temp_directory_path() / ("hxraster_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    rs = nullptr;
    fs::remove_all(dir);
  }
  OdString path(const char* name) const { return OdString((dir / name).string().c_str()); }
  OdRxRasterServicesPtr rs;
  fs::path dir;
};

TEST_F(RasterServicesTest, EveryFormatRoundTrips) {
  struct Case {
    const char* file;
    OdUInt32 depth;
    bool keepsAlpha;
    int tolerance;  // largest channel difference allowed
  } cases[] = {{"a.png", 32, true, 0},  {"b.png", 24, false, 0}, {"c.tif", 32, true, 0}, {"d.tiff", 24, false, 0},
               {"e.bmp", 32, true, 0},  {"f.bmp", 24, false, 0}, {"g.jpg", 24, false, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto img = ramp(37, 23, c.depth);
    ASSERT_TRUE(rs->saveRasterImage(img.get(), path(c.file)));
    OdGiRasterImagePtr back = rs->loadRasterImage(path(c.file));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back->pixelWidth(), 37u);
    EXPECT_EQ(back->pixelHeight(), 23u);
    EXPECT_EQ(back->colorDepth(), c.keepsAlpha ? 32u : 24u);
    std::vector<OdUInt8> a = pixels(img.get()), b = pixels(back.get());
    ASSERT_EQ(a.size(), b.size());
    int worst = 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (i % 4 == 3 && !c.keepsAlpha) continue;
      int diff = std::abs(int(a[i]) - int(b[i]));
      worst = std::max(worst, diff);
      sum += diff;
    }
    EXPECT_LE(worst, c.tolerance);
    EXPECT_LT(sum / double(a.size()), 4.0);
  }
}

TEST_F(RasterServicesTest, PaletteImagesKeepTheirColours) {
  auto d = OdGiRasterImageDesc::createObject();
  d->setPixelWidth(5);
  d->setPixelHeight(3);
  d->setColorDepth(8);
  const OdUInt8 pal[12] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};  // red, green, blue
  d->setPalette(12, pal);
  OdUInt8* bits = d->scanLinesData();
  for (OdUInt32 y = 0; y < 3; ++y)
    for (OdUInt32 x = 0; x < 5; ++x) bits[y * d->scanLineSize() + x] = OdUInt8((x + y) % 3);
  EXPECT_EQ(d->numColors(), 3u);
  EXPECT_EQ(d->color(0), ODRGB(255, 0, 0));
  for (const char* f : {"p.bmp", "p.png"}) {
    ASSERT_TRUE(rs->saveRasterImage(d.get(), path(f)));
    OdGiRasterImagePtr back = rs->loadRasterImage(path(f));
    ASSERT_FALSE(back.isNull());
    std::vector<OdUInt8> a = pixels(d.get()), b = pixels(back.get());
    for (size_t i = 0; i < a.size(); ++i) {
      if (i % 4 != 3) {
        ASSERT_EQ(a[i], b[i]) << f << " byte " << i;
      }
    }
  }
}

TEST_F(RasterServicesTest, BadFilesGiveNoImageAndFailedSavesKeepTheOldFile) {
  EXPECT_TRUE(rs->loadRasterImage(path("missing.png")).isNull());
  auto img = ramp(8, 8, 24);
  ASSERT_TRUE(rs->saveRasterImage(img.get(), path("cut.png")));
  fs::resize_file(dir / "cut.png", 40);
  EXPECT_TRUE(rs->loadRasterImage(path("cut.png")).isNull());
  {
    std::ofstream out(dir / "junk.bmp", std::ios::binary);
    out << "BM this is not a bitmap at all, only some words to fill the header out";
  }
  EXPECT_TRUE(rs->loadRasterImage(path("junk.bmp")).isNull());
  ASSERT_TRUE(rs->saveRasterImage(img.get(), path("keep.gif.bmp")));
  auto before = fs::file_size(dir / "keep.gif.bmp");
  EXPECT_FALSE(rs->saveRasterImage(img.get(), path("keep.gif.bmp"), 25));  // a type not supported
  EXPECT_EQ(fs::file_size(dir / "keep.gif.bmp"), before);
  EXPECT_FALSE(rs->saveRasterImage(img.get(), path("noext")));
  EXPECT_EQ(rs->mapExtensionToType(L".JPEG"), OdRxRasterServices::kJPEG);
  EXPECT_EQ(rs->mapExtensionToType(L"tif"), OdRxRasterServices::kTIFF);
  EXPECT_FALSE(rs->isRasterImageTypeSupported(25));
}

TEST_F(RasterServicesTest, GdiBitmapBecomesAnImage) {
  BITMAPINFO bmi{};
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP b = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  PatBlt(dc, 0, 0, 16, 8, WHITENESS);
  SetPixel(dc, 3, 0, RGB(255, 0, 0));  // top row
  SelectObject(dc, old);
  DeleteDC(dc);
  OdGiRasterImagePtr img = rs->convertBitmapToRasterImage(b, nullptr, false);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img->pixelWidth(), 16u);
  EXPECT_EQ(img->colorDepth(), 24u);
  std::vector<OdUInt8> px = pixels(img.get());
  // Scan line 7 is the top row.
  const OdUInt8* red = &px[(7 * 16 + 3) * 4];
  EXPECT_EQ(red[2], 255);
  EXPECT_EQ(red[0], 0);
  EXPECT_EQ(px[0], 255);
  EXPECT_TRUE(rs->convertBitmapToRasterImage(nullptr, nullptr, false).isNull());
  DeleteObject(b);
}

TEST(GiRasterImage, ConversionsToBgraAndAdjustments) {
  auto img = ramp(4, 2, 24);
  // BGRA copy of a 24-bit image: opaque, same colours.
  OdGiRasterImagePtr copy = OdGiRasterImageBGRA32Copy::createObject(img.get());
  ASSERT_FALSE(copy.isNull());
  EXPECT_EQ(copy->colorDepth(), 32u);
  EXPECT_TRUE(copy->pixelFormat().isBGRA());
  EXPECT_NE(copy->imageSource(), OdGiRasterImage::kFromImageBGRA32);
  std::vector<OdUInt8> a = pixels(img.get()), b = pixels(copy.get());
  EXPECT_EQ(a, b);
  // Flips and a quarter turn.
  OdGiRasterImagePtr turned = img->convert(false, 50, 50, 0, 0, false, false, true);
  EXPECT_EQ(turned->pixelWidth(), 2u);
  EXPECT_EQ(turned->pixelHeight(), 4u);
  OdGiRasterImagePtr flipped = img->convert(false, 50, 50, 0, 0, true, false, false);
  std::vector<OdUInt8> f = pixels(flipped.get());
  EXPECT_EQ(f[0], a[3 * 4]);  // the first pixel of the row came from its end
  // Brightness lightens, fade goes toward the background.
  OdGiRasterImagePtr light = img->convert(false, 80, 50, 0);
  EXPECT_GT(pixels(light.get())[1 * 4 + 1], a[1 * 4 + 1]);
  OdGiRasterImagePtr faded = img->convert(false, 50, 50, 100, ODRGB(10, 20, 30));
  std::vector<OdUInt8> fp = pixels(faded.get());
  EXPECT_EQ(fp[0], 30);
  EXPECT_EQ(fp[2], 10);
  // A BGRA image over caller pixels says so; its copy keeps them.
  OdUInt8 raw[2 * 1 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
  auto wrap = OdGiRasterImageBGRA32::createObject(2, 1, raw);
  EXPECT_EQ(wrap->imageSource(), OdGiRasterImage::kFromImageBGRA32);
  OdGiRasterImagePtr kept = OdGiRasterImageBGRA32Copy::createObject(wrap.get());
  raw[0] = 99;
  EXPECT_EQ(pixels(kept.get())[0], 1);
  EXPECT_EQ(pixels(kept.get())[7], 8);
  // Casts through the class descriptors.
  OdRxObjectPtr obj = kept->clone();
  EXPECT_FALSE(OdGiRasterImage::cast(obj.get()).isNull());
  EXPECT_TRUE(obj->isKindOf(OdGiRasterImage::desc()));
}

TEST(GiRasterImage, BitonalImagesTakeTwoColours) {
  auto mono = OdGiRasterImageDesc::createObject();
  mono->setPixelWidth(8);
  mono->setPixelHeight(1);
  mono->setColorDepth(1);
  mono->scanLinesData()[0] = 0xA0;  // pixels 0 and 2 set
  auto t = OdGiBitonalRasterTransformer::createObject();
  t->setOriginal(mono.get(), ODRGB(255, 0, 0), ODRGB(0, 0, 255), true);
  std::vector<OdUInt8> px = pixels(t.get());
  EXPECT_EQ(px[2], 255);  // red foreground
  EXPECT_EQ(px[3], 255);
  EXPECT_EQ(px[4 + 0], 255);  // blue background
  EXPECT_EQ(px[4 + 3], 0);    // transparent
}

}  // namespace
