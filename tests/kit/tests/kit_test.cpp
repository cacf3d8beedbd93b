// The shared test kit: temporary folders that no other test or test run
// shares, the drawing builder, the shell runner's quoting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "Db2dPolyline.h"
#include "DbText.h"
#include "HxEdTestHost.h"
#include "HxShell.h"
#include "HxTestDrawing.h"
#include "HxTestTemp.h"

namespace fs = std::filesystem;

namespace {

bool isInside(const fs::path& inner, const fs::path& outer) {
  std::string a = fs::weakly_canonical(inner).string(), b = fs::weakly_canonical(outer).string();
  return a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/';
}

TEST(TestTemp, EachTestHasItsOwnEmptyFolderInsideTheProcessFolder) {
  fs::path dir = hxTestTempDir();
  EXPECT_TRUE(isInside(dir, hxTestProcessDir())) << dir;
  EXPECT_TRUE(fs::is_empty(dir));
  std::ofstream(dir / "a.txt") << "x";
  // Later calls in the same test share it; a named folder lies inside it.
  EXPECT_EQ(hxTestTempDir(), dir);
  EXPECT_TRUE(fs::exists(hxTestTempDir() / "a.txt"));
  EXPECT_TRUE(isInside(hxTestTempDir("sub"), dir));
}

TEST(TestTemp, AnotherTestGetsAnotherFolder) {
  EXPECT_NE(hxTestTempDir(), hxTestProcessDir() / "TestTemp.EachTestHasItsOwnEmptyFolderInsideTheProcessFolder");
  EXPECT_TRUE(fs::is_empty(hxTestTempDir()));
}

// What programs started by a test see: the temporary and configuration
// folders of this process, never the shared ones.
TEST(TestTemp, ChildrenAndGtestUseTheProcessFolder) {
  const fs::path& root = hxTestProcessDir();
  EXPECT_TRUE(isInside(testing::TempDir(), root) || fs::equivalent(testing::TempDir(), root)) << testing::TempDir();
  const char* config = std::getenv("HXAD_CONFIG_DIR");
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(isInside(config, root)) << config;
  int status = -1;
  std::string out = runShell("printf %s \"$TMPDIR\"", &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::equivalent(out, root)) << out;
}

// Two runs of one test program at once: each process makes its own folder
// (a child run of this program prints the folder it got).
TEST(TestTemp, TwoProcessesNeverShareAFolder) {
  if (std::getenv("HX_KIT_PRINT_DIR")) {
    std::printf("DIR=%s\n", hxTestTempDir().c_str());
    return;
  }
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string cmd = "HX_KIT_PRINT_DIR=1 " + shellQuoted(self) +
                    " --gtest_filter=TestTemp.TwoProcessesNeverShareAFolder 2>&1";
  std::set<std::string> dirs;
  for (int i = 0; i < 2; ++i) {
    int status = -1;
    std::string out = runShell(cmd, &status);
    ASSERT_EQ(status, 0) << out;
    size_t at = out.find("DIR=");
    ASSERT_NE(at, std::string::npos) << out;
    dirs.insert(out.substr(at + 4, out.find('\n', at) - at - 4));
  }
  EXPECT_EQ(dirs.size(), 2u);
  for (const std::string& d : dirs) EXPECT_FALSE(fs::exists(d)) << "a passing run removes its folder: " << d;
}

// What the program's build sets (hx_test ENV) is there for the tests and
// the programs they start.
TEST(TestEnvironment, TheBuildsVariablesAreSet) {
  const char* probe = std::getenv("HX_KIT_PROBE");
  ASSERT_NE(probe, nullptr);
  EXPECT_STREQ(probe, "one");
  const char* second = std::getenv("HX_KIT_SECOND");
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second, "two \"quoted\" words");
  int status = -1;
  EXPECT_EQ(runShell("printf %s \"$HX_KIT_PROBE\"", &status), "one");
}

TEST(Shell, QuotedTextReachesTheProgramUnchanged) {
  const std::string texts[] = {"plain", "two words", "it's", "a \"b\" $HOME `x` \\ ;|&"};
  for (const std::string& t : texts) {
    int status = -1;
    EXPECT_EQ(runShell("printf %s " + shellQuoted(t), &status), t);
    EXPECT_EQ(status, 0);
  }
  int status = 0;
  runShell("exit 3", &status);
  EXPECT_EQ(status, 3);
}

TEST(TestDrawing, BuildsLayersEntitiesAndBlocks) {
  HxEdTestHost host;
  HxTestDrawing d(host.database());
  d.layer(L"WALLS", 1).locked(L"OLD");
  OdDbObjectId line = d.on(L"WALLS").line({0, 0}, {10, 0, 2});
  OdDbObjectId circle = d.on(L"").circle({5, 5}, 2);
  OdDbObjectId arc = d.arc({0, 0}, 3, 0, 90);
  OdDbObjectId text = d.text({1, 1}, L"label", 3.5);
  OdDbObjectId light = d.polyline({{0, 0}, {4, 0}, {4, 3}}, true);
  OdDbObjectId heavy = d.polyline2d({{0, 0}, {1, 1}});
  OdDbObjectId block = d.block(L"DOOR", [](HxTestDrawing& b) { b.on(L"WALLS").line({0, 0}, {1, 0}); });
  OdDbObjectId ref = d.insert(L"DOOR", {5, 0}, 2.0, 90.0);

  OdDbLinePtr l = line.safeOpenObject();
  EXPECT_EQ(l->endPoint(), OdGePoint3d(10, 0, 2));
  EXPECT_EQ(l->layerId(), d.layerId(L"WALLS"));
  OdDbLayerTableRecordPtr walls = d.layerId(L"WALLS").safeOpenObject();
  EXPECT_EQ(walls->color().colorIndex(), 1);
  EXPECT_FALSE(walls->isLocked());
  OdDbLayerTableRecordPtr old = d.layerId(L"OLD").safeOpenObject();
  EXPECT_TRUE(old->isLocked());
  OdDbCirclePtr c = circle.safeOpenObject();
  EXPECT_EQ(c->layerId(), host.database()->getCLAYER());
  EXPECT_DOUBLE_EQ(c->radius(), 2.0);
  OdDbArcPtr a = arc.safeOpenObject();
  EXPECT_NEAR(a->endAngle(), 3.14159265358979 / 2, 1e-12);
  OdDbTextPtr t = text.safeOpenObject();
  EXPECT_EQ(t->textString(), OdString(L"label"));
  OdDbPolylinePtr pl = light.safeOpenObject();
  EXPECT_EQ(pl->numVerts(), 3u);
  EXPECT_TRUE(pl->isClosed());
  EXPECT_TRUE(heavy.safeOpenObject()->isKindOf(OdDb2dPolyline::desc()));
  OdDbBlockReferencePtr r = ref.safeOpenObject();
  EXPECT_EQ(r->blockTableRecord(), block);
  EXPECT_EQ(r->position(), OdGePoint3d(5, 0, 0));
  OdDbBlockTableRecordPtr rec = block.safeOpenObject();
  int inBlock = 0;
  for (OdDbObjectIteratorPtr it = rec->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    EXPECT_EQ(e->layerId(), d.layerId(L"WALLS"));
    ++inBlock;
  }
  EXPECT_EQ(inBlock, 1);
  // The same block name gives the same definition.
  EXPECT_EQ(d.block(L"DOOR", nullptr), block);
}

}  // namespace
