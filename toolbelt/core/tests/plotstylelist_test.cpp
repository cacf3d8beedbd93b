// The plot style table list by file name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AfxColl.h"
#include "CLmSystem.h"
#include "HxPlotStyleList.h"

namespace fs = std::filesystem;

namespace {

class PlotStyleListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("toolbelt_pstyles_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"b.stb", "a.ctb", "c.stb"}) std::ofstream(folder / name) << "";
    CLmSystem::instance()->writeProfileString(L"General", L"PrinterStyleSheetDir", folder.wstring().c_str());
  }
  void TearDown() override {
    CLmSystem::instance()->writeProfileString(L"General", L"PrinterStyleSheetDir", L"");
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(PlotStyleListTest, FlagSwitchDecidesOverFlaggedTablesAndExistingTextsStay) {
  struct Case {
    int flagSwitch;
    std::vector<std::wstring> expected;
  } cases[] = {
      {1, {L"keep", L"a.ctb", L"b.stb", L"c.stb"}},
      {0, {L"keep", L"b.stb", L"c.stb"}},
  };
  for (const Case& c : cases) {
    CStringArray out;
    out.Add(CString(L"keep"));
    EXPECT_TRUE(hxSearchPlotStyleList(out, c.flagSwitch));
    ASSERT_EQ(size_t(out.GetSize()), c.expected.size()) << c.flagSwitch;
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(std::wstring(out[int(i)]), c.expected[i]);
  }
}

TEST_F(PlotStyleListTest, AnEmptyListAppendsNothingAndRepeatsAreKept) {
  CStringArray out;
  EXPECT_TRUE(hxSearchPlotStyleList(out, 1));
  EXPECT_TRUE(hxSearchPlotStyleList(out, 1));
  EXPECT_EQ(out.GetSize(), 6);
  fs::remove_all(folder);
  CStringArray none;
  EXPECT_TRUE(hxSearchPlotStyleList(none, 1));
  EXPECT_EQ(none.GetSize(), 0);
}

}  // namespace
