// Plot style names offered for lists: from the plot style table of the
// current layout, or from the drawing's plot style name dictionary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayout.h"
#include "HxEdTestHost.h"
#include "NamedObjects.h"

namespace fs = std::filesystem;

namespace {

class PlotStyleNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("dw_pstyles_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "office.stb") << "plot_style{\n 0{\n  name=\"Normal\"\n }\n 1{\n  name=\"zeta\"\n }\n"
                                            " 2{\n  name=\"Alpha\"\n }\n 3{\n  name=\"NORMAL\"\n }\n"
                                            " 4{\n  name=\"beta\"\n }\n}\n";
    CLmSystem::instance()->writeProfileString(L"General", L"PrinterStyleSheetDir", folder.wstring().c_str());
  }
  void TearDown() override {
    CLmSystem::instance()->writeProfileString(L"General", L"PrinterStyleSheetDir", L"");
    fs::remove_all(folder);
  }
  void useTable(const wchar_t* name) {
    OdDbObjectId layoutId;
    ASSERT_EQ(edCurrentLayoutId(layoutId), RTNORM);
    OdDbPlotSettings::cast(layoutId.safeOpenObject(OdDb::kForWrite).get())->setCurrentStyleSheet(name);
  }
  std::vector<std::wstring> texts() {
    CStringArray a;
    EXPECT_EQ(plotStyleNameTexts(a), RTNORM);
    std::vector<std::wstring> out;
    for (int i = 0; i < int(a.GetSize()); ++i) out.push_back(a[i].GetString());
    return out;
  }
  std::vector<std::wstring> list() {
    OdArray<OdString> a;
    EXPECT_EQ(plotStyleNameList(a), RTNORM);
    std::vector<std::wstring> out;
    for (const OdString& s : a) out.push_back(s.c_str());
    return out;
  }

  HxEdTestHost host;
  fs::path folder;
};

TEST_F(PlotStyleNamesTest, ATableInUseGivesItsNamesWithoutAnyNormal) {
  useTable(L"Office.stb");
  CString sheet;
  ASSERT_EQ(currentStyleSheet(sheet), RTNORM);
  EXPECT_EQ(sheet, L"Office.stb");
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"普通", L"Alpha", L"beta", L"zeta"}));
  EXPECT_EQ(list(), (std::vector<std::wstring>{L"Alpha", L"ByBlock", L"ByLayer", L"beta", L"zeta", L"普通"}));
}

TEST_F(PlotStyleNamesTest, WithoutATableTheDictionaryNamesAreOffered) {
  OdDbDictionaryPtr dict = OdDbDictionary::cast(
      host.database()->getPlotStyleNameDictionaryId(true).safeOpenObject(OdDb::kForWrite).get());
  ASSERT_FALSE(dict.isNull());
  for (const wchar_t* name : {L"Draft", L"ByLayer"}) dict->setAt(name, OdDbPlaceHolder::createObject());
  dict.release();
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"普通", L"ByLayer", L"Draft"}));
  // ByLayer is in the list once.
  EXPECT_EQ(list(), (std::vector<std::wstring>{L"ByBlock", L"ByLayer", L"Draft", L"普通"}));
}

TEST_F(PlotStyleNamesTest, AnUnknownTableLeavesOnlyTheFixedEntries) {
  useTable(L"gone.stb");
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"普通"}));
  EXPECT_EQ(list(), (std::vector<std::wstring>{L"ByBlock", L"ByLayer", L"普通"}));
}

}  // namespace
