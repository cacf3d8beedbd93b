// The plot-style service: the table list of the plot-style folders and the
// reader of a table's style names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "CLmPlotStyles.h"
#include "CLmSystem.h"

namespace fs = std::filesystem;

namespace {

class PlotStylesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CLmSystem::instance()->reset();
    root = fs::temp_directory_path() / ("hxrx_plotstyles_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
  }
  void TearDown() override {
    CLmSystem::instance()->writeProfileString(L"General", L"PrinterStyleSheetDir", L"");
    CLmSystem::instance()->reset();
    fs::remove_all(root);
  }
  void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  void setFolders(const std::wstring& value) {
    CLmSystem::instance()->writeProfileString(L"General", L"PrinterStyleSheetDir", value.c_str());
  }
  fs::path root;
};

TEST_F(PlotStylesTest, ListsTablesFolderByFolderInNameOrderWithTheirFlag) {
  write(root / "a" / "mono.ctb", "");
  write(root / "a" / "Acad.STB", "");
  write(root / "a" / "notes.txt", "");
  write(root / "b" / "zeta.stb", "");
  std::wstring a = (root / "a").wstring(), b = (root / "b").wstring();
  setFolders(b + L";" + a + L"/;" + b);
  CLmPlotStyleService* svc = CLmSystem::instance()->plotStyleService();
  svc->refreshList();
  ASSERT_EQ(svc->tableCount(), 3);
  EXPECT_EQ(fs::path(svc->tableAt(0)->path).filename(), "zeta.stb");
  EXPECT_EQ(fs::path(svc->tableAt(1)->path).filename(), "Acad.STB");
  EXPECT_FALSE(svc->tableAt(1)->flag);
  EXPECT_EQ(fs::path(svc->tableAt(2)->path).filename(), "mono.ctb");
  EXPECT_TRUE(svc->tableAt(2)->flag);
  EXPECT_EQ(svc->tableAt(3), nullptr);
  EXPECT_EQ(svc->tableAt(-1), nullptr);

  setFolders(L"");
  svc->refreshList();
  EXPECT_EQ(svc->tableCount(), 0);
}

TEST_F(PlotStylesTest, LoadsStyleNamesInFileOrder) {
  write(root / "a" / "office.stb",
        "description=\"Office\"\nplot_style{\n 0{\n  name=\"Normal\"\n }\n 1{\n  name=\"草图\"\n }\n 2{\n  name=Final\n }\n}\n");
  setFolders((root / "a").wstring());
  CLmPlotStyleService* svc = CLmSystem::instance()->plotStyleService();
  svc->refreshList();
  CLmPlotStyleTable* t = svc->loadTableByName(L"OFFICE.stb");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->styleCount(), 3);
  EXPECT_STREQ(t->styleName(0), L"Normal");
  EXPECT_STREQ(t->styleName(1), L"草图");
  EXPECT_STREQ(t->styleName(2), L"Final");
  EXPECT_EQ(t->styleName(3), nullptr);
  EXPECT_FALSE(t->isColorDependent());
  t->release();

  EXPECT_EQ(svc->loadTableByName(L"none.stb"), nullptr);
  EXPECT_EQ(svc->loadTable((root / "a" / "missing.stb").wstring().c_str()), nullptr);
  EXPECT_EQ(svc->loadTable(nullptr), nullptr);
}

}  // namespace
