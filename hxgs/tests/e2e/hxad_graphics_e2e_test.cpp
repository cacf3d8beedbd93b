// The console's drawing window through hxad: the screen variables come
// from its drawing surface, a zoom through the surface moves the view the
// variables report, and the view renders into a bitmap through the bitmap
// device.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad";

std::string run(const std::string& script, const fs::path& folder) {
  fs::create_directories(folder);
  fs::path scr = folder / "input.scr";
  std::ofstream(scr) << script;
  std::string cmd = "cd '" + folder.string() + "' && " + kHxad + " -s input.scr --module hxgstestmod.hxm 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / ("hxgs_e2e_" + std::to_string(::getpid())) / name;
}

}  // namespace

TEST(ConsoleGraphics, ScreenVariablesFollowTheSurfacesView) {
  fs::path folder = scratch("zoom");
  std::string out = run(
      "(getvar \"SCREENSIZE\")\n"
      "(getvar \"VIEWSIZE\")\n"
      "(getvar \"VIEWCTR\")\n"
      "GSZOOM 200 150 2\n"
      "(getvar \"VIEWSIZE\")\n"
      "(getvar \"VIEWCTR\")\n"
      "GSPAN 100 0\n"
      "(getvar \"VIEWCTR\")\n"
      "(getvar \"SCREENSIZE\")\n",
      folder);
  // The notional screen of the console, 800 by 600 pixels.
  EXPECT_NE(out.find("(800.0 600.0)"), std::string::npos) << out;
  // The view starts as the drawing's (VIEWSIZE 297 about 210,148.5) ...
  EXPECT_NE(out.find("297.0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(210.0 148.5 0.0)"), std::string::npos) << out;
  // ... and a zoom by 2 about the pixel (200, 150) halves it and moves its
  // centre half way to that pixel's point (111, 222.75).
  EXPECT_NE(out.find("GSZOOM done"), std::string::npos) << out;
  EXPECT_NE(out.find("148.5\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(160.5 185.625 0.0)"), std::string::npos) << out;
  // Moving the picture 100 pixels right moves the centre 24.75 units left.
  EXPECT_NE(out.find("(135.75 185.625 0.0)"), std::string::npos) << out;
  EXPECT_EQ(out.find("Unknown command"), std::string::npos) << out;
  fs::remove_all(folder);
}

TEST(ConsoleGraphics, TheViewRendersIntoABitmap) {
  fs::path folder = scratch("image");
  std::string out = run(
      "(entmake '((0 . \"LINE\") (62 . 1) (10 100.0 100.0 0.0) (11 300.0 200.0 0.0)))\n"
      "(entmake '((0 . \"CIRCLE\") (62 . 7) (10 210.0 148.5 0.0) (40 . 50.0)))\n"
      "GSIMAGE view.png\n",
      folder);
  std::string line;
  size_t at = out.find("GSIMAGE 400x300 ");
  ASSERT_NE(at, std::string::npos) << out;
  int red = 0, white = 0, black = 0;
  ASSERT_EQ(std::sscanf(out.c_str() + at, "GSIMAGE 400x300 red=%d white=%d black=%d", &red, &white, &black), 3) << out;
  // A red line and a white circle on the black model-space background.
  EXPECT_GT(red, 100);
  EXPECT_GT(white, 200);
  EXPECT_GT(black, 400 * 300 * 9 / 10);
  EXPECT_TRUE(fs::exists(folder / "view.png"));
  fs::remove_all(folder);
}
