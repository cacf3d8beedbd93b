// Drawings rendered through the render device: what lands where in the
// picture, for the small drawings of each kind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "DbDatabase.h"
#include "GsRender.h"

namespace {

struct Picture {
  std::vector<OdUInt32> px;
  int w = 0, h = 0;
  OdUInt32 at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
  long count(OdUInt32 c) const { return long(std::count(px.begin(), px.end(), c)); }
};

Picture render(const char* name, const std::string& layout = std::string(),
               OdGsRenderOptions::Device device = OdGsRenderOptions::kGdi) {
  OdDbDatabasePtr db(new OdDbDatabase(false));
  std::string path = std::string(HX_TEST_SOURCE_DIR) + "/tests/drawings/" + name;
  EXPECT_EQ(db->readFile(OdString(path.c_str())), eOk) << path;
  OdGsRenderOptions o;
  o.width = 400;
  o.height = 300;
  o.device = device;
  o.layout = layout;
  Picture p;
  std::string error;
  EXPECT_EQ(odgsRenderDatabase(db.get(), o, p.px, error), odgsRenderDeviceName(device)) << error;
  p.w = o.width;
  p.h = o.height;
  return p;
}

TEST(GsRenderTest, EachDrawingDrawsItsContentInItsColours) {
  struct Case {
    const char* drawing;
    const char* layout;
    std::map<OdUInt32, long> atLeast;  // colour -> pixels
  } cases[] = {
      {"curves.dxf", "", {{0xFF0000, 300}, {0x00FF00, 100}, {0x0000FF, 50}, {0x000000, 100}}},
      {"plain.dxf", "", {{0x000000, 1000}}},
      {"hatches.dxf", "", {{0xFF0000, 5000}, {0x000000, 300}}},
      {"block.dxf", "", {{0xFF0000, 10}, {0xFFFF00, 10}, {0x00FF00, 10}, {0x000000, 100}}},
      {"text_shx.dxf", "", {{0x000000, 500}, {0xFF0000, 20}}},
      {"text_ttf.dxf", "", {{0x000000, 1000}}},
      {"linetypes.dxf", "", {{0x000000, 500}}},
      {"viewport.dxf", "Sheet", {{0xFF0000, 50}, {0x000000, 200}}},
      {"dimension.dxf", "", {{0x000000, 100}}},
  };
  for (auto device : {OdGsRenderOptions::kGdi, OdGsRenderOptions::kOpenGL})
    for (const Case& c : cases) {
      Picture p = render(c.drawing, c.layout, device);
      std::string what = std::string(c.drawing) + " through " + odgsRenderDeviceName(device);
      ASSERT_EQ(p.px.size(), 400u * 300u) << what;
      EXPECT_GT(p.count(0xFFFFFF), 400L * 300L / 4) << what << ": mostly the white sheet";
      for (auto& [colour, n] : c.atLeast) EXPECT_GE(p.count(colour), n) << what << " colour " << std::hex << colour;
    }
}

void fillAndDashes(OdGsRenderOptions::Device device) {
  Picture p = render("hatches.dxf", std::string(), device);
  // The red square with a square hole: red ring, white inside.
  long redRows = 0, holes = 0;
  for (int y = 0; y < p.h; ++y) {
    int runs = 0;
    bool in = false;
    for (int x = 0; x < p.w; ++x) {
      bool red = p.at(x, y) == 0xFF0000;
      if (red && !in) ++runs;
      in = red;
    }
    if (runs >= 1) ++redRows;
    if (runs == 2) ++holes;
  }
  EXPECT_GT(redRows, 40);
  EXPECT_GT(holes, 20);
  Picture lt = render("linetypes.dxf", std::string(), device);
  // In the left part (the straight lines only): the lowest line is
  // continuous, the dashed one above it has gaps.
  // Columns inked on the row or its neighbours (a line may step by a pixel).
  auto ink = [&](int y) {
    int n = 0;
    for (int x = 20; x < lt.w / 2; ++x) {
      bool on = false;
      for (int dy = -1; dy <= 1; ++dy)
        if (y + dy >= 0 && y + dy < lt.h && lt.at(x, y + dy) == 0) on = true;
      n += on;
    }
    return n;
  };
  std::vector<int> rows;  // the fullest row of each line, bottom up
  for (int y = lt.h - 1; y >= 0; --y) {
    if (ink(y) == 0) continue;
    if (!rows.empty() && rows.back() - y <= 3) {
      if (ink(y) > ink(rows.back())) rows.back() = y;
      continue;
    }
    rows.push_back(y);
  }
  ASSERT_GE(rows.size(), 3u);
  int span = lt.w / 2 - 20;
  EXPECT_EQ(ink(rows[0]), span);
  EXPECT_LT(ink(rows[1]), span * 19 / 20);
  EXPECT_GT(ink(rows[1]), span / 3);
}

TEST(GsRenderTest, TheSolidFillLeavesItsHoleAndDashedLinesHaveGaps) {
  for (auto device : {OdGsRenderOptions::kGdi, OdGsRenderOptions::kOpenGL}) {
    SCOPED_TRACE(odgsRenderDeviceName(device));
    fillAndDashes(device);
  }
}


}  // namespace

namespace {

// The render tool end to end: what it answers for good and bad requests,
// and the picture it writes.
TEST(GsRenderToolTest, ExitStatusesAndThePictureWritten) {
  std::string tool = std::string(HX_BIN_DIR) + "/hxrender";
  std::string drawings = std::string(HX_TEST_SOURCE_DIR) + "/tests/drawings/";
  std::string out = ::testing::TempDir() + "hxrender_out.png";
  struct Case {
    std::string args;
    int status;
    bool writes;
  } cases[] = {{drawings + "curves.dxf " + out + " --size 64x48", 0, true},
               {drawings + "curves.dxf " + out + " --size 64x48 --device opengl --window 0,0,100,75", 0, true},
               {drawings + "viewport.dxf " + out + " --layout Sheet --device opengl", 0, true},
               {drawings + "curves.dxf " + out + " --size 2x2", 2, false},
               {drawings + "curves.dxf " + out + " --background green", 2, false},
               {drawings + "curves.dxf " + out + " --device plotter", 2, false},
               {drawings + "curves.dxf " + out + " --window 0,0,0,10", 2, false},
               {drawings + "curves.dxf " + out + " --window 0,0,inf,10", 2, false},
               {drawings + "curves.dxf " + out + " --window 0,0,10", 2, false},
               {drawings + "curves.dxf " + out + " --layout NoSuchLayout", 1, false},
               {drawings + "no-such-drawing.dxf " + out, 1, false}};
  for (const Case& c : cases) {
    std::remove(out.c_str());
    int rc = std::system((tool + " " + c.args + " > /dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(rc), c.status) << c.args;
    FILE* f = std::fopen(out.c_str(), "rb");
    EXPECT_EQ(f != nullptr, c.writes) << c.args;
    if (f) {
      unsigned char sig[8] = {};
      EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
      EXPECT_EQ(sig[1], 'P');
      EXPECT_EQ(sig[2], 'N');
      EXPECT_EQ(sig[3], 'G');
      std::fclose(f);
    }
  }
  std::remove(out.c_str());
}

}  // namespace

#include <filesystem>

#include "DbBlockTableRecord.h"
#include "DbDictionary.h"
#include "DbRasterImage.h"
#include "RxRasterServices.h"

namespace {

// Images in a drawing: drawn from their files with their transparency and
// fade, or as their frames only when their file or definition is not
// there, through both devices.
TEST(GsRenderTest, ImagesDrawTheirPixelsWithTheirOptionsOrOnlyTheirFrames) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("hximage_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // 2 by 1 pixels: opaque red, then a green with no opacity.
  OdRxRasterServicesPtr rs = OdRxRasterServices::cast(odrxDynamicLinker()->loadModule(RX_RASTER_SERVICES_APPNAME).get());
  ASSERT_FALSE(rs.isNull());
  OdSmartPtr<OdGiRasterImageDesc> src = OdGiRasterImageDesc::createObject();
  src->setPixelWidth(2);
  src->setPixelHeight(1);
  src->setColorDepth(32);
  src->setTransparencyMode(OdGiRasterImage::kTransparency8Bit);
  OdUInt8* px = src->scanLinesData();
  const OdUInt8 bgra[8] = {0, 0, 255, 255, 0, 255, 0, 0};
  std::copy(bgra, bgra + 8, px);
  std::string file = (dir / "two.png").string();
  ASSERT_TRUE(rs->saveRasterImage(src.get(), OdString(file.c_str())));

  struct Case {
    const char* what;
    const char* file;
    bool loaded, transparent;
    int fade;
    OdUInt32 left, right;  // the picture's colour under each image pixel
  } cases[] = {
      {"opaque", "two.png", true, false, 0, 0xFF0000, 0x00FF00},
      {"transparent", "two.png", true, true, 0, 0xFF0000, 0xFFFFFF},
      {"faded out", "two.png", true, false, 100, 0xFFFFFF, 0xFFFFFF},
      {"unloaded", "two.png", false, false, 0, 0xFFFFFF, 0xFFFFFF},
      {"missing file", "none.png", true, false, 0, 0xFFFFFF, 0xFFFFFF},
  };
  for (const Case& c : cases)
    for (auto device : {OdGsRenderOptions::kGdi, OdGsRenderOptions::kOpenGL}) {
      std::string what = std::string(c.what) + " through " + odgsRenderDeviceName(device);
      OdDbDatabasePtr db(new OdDbDatabase(true));
      OdDbDictionaryPtr dict =
          OdDbDictionary::cast(OdDbRasterImageDef::createImageDictionary(db.get()).safeOpenObject(OdDb::kForWrite).get());
      OdDbRasterImageDefPtr def = OdDbRasterImageDef::createObject();
      def->setSourceFileName(OdString((dir / c.file).string().c_str()));
      def->setImageSize(OdGeVector2d(2, 1));
      OdDbObjectId defId = dict->setAt(L"TWO", def);
      if (c.loaded) def->load();
      OdDbRasterImagePtr img = OdDbRasterImage::createObject();
      img->setImageDefId(defId);
      img->setOrientation(OdGePoint3d(0, 0, 0), OdGeVector3d(20, 0, 0), OdGeVector3d(0, 10, 0));
      img->setDisplayOpt(OdDbRasterImage::kShow, true);
      img->setDisplayOpt(OdDbRasterImage::kTransparent, c.transparent);
      img->setFade(OdInt8(c.fade));
      OdDbBlockTableRecordPtr ms =
          OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
      ms->appendOdDbEntity(img);
      OdGsRenderOptions o;
      o.width = 120;
      o.height = 90;
      o.device = device;
      o.window = true;
      o.windowMin[0] = -10, o.windowMin[1] = -18, o.windowMax[0] = 30, o.windowMax[1] = 12;
      Picture p;
      std::string error;
      ASSERT_EQ(odgsRenderDatabase(db.get(), o, p.px, error), odgsRenderDeviceName(device)) << what << ": " << error;
      p.w = o.width, p.h = o.height;
      // Three pixels to a unit: the image pixels' middles at (5, 5), (15, 5);
      // the frame round them.
      EXPECT_EQ(p.at(45, 21), c.left) << what;
      EXPECT_EQ(p.at(75, 21), c.right) << what;
      EXPECT_EQ(p.at(30, 21), 0x000000u) << what << ": the frame";
      EXPECT_EQ(p.at(60, 36), 0x000000u) << what << ": the frame";
    }
  fs::remove_all(dir);
}

}  // namespace
