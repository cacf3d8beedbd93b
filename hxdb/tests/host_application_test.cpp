// The library asks the host's own application object (published by the
// host as "HxAdApplication") for fonts, font mapping and view refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbVisualStyle.h"
#include "HxDbCustomOsnap.h"
#include "HxEdDisplayLog.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxdbObjectQueries.h"
#include "hxed.h"
#include "resbuf.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::wstring> names(resbuf* list) {
  std::vector<std::wstring> out;
  for (resbuf* rb = list; rb; rb = rb->rbnext) out.push_back(rb->resval.rstring);
  odutRelRb(list);
  return out;
}

class HostApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / "hxdb_hostapp_fonts";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "txt.shx", std::ios::binary) << "shapes 1.0\r\n\x1a";
    std::ofstream(dir / "gbcbig.shx", std::ios::binary) << "bigfont 1.0\r\n\x1a";
    std::ofstream(dir / "Sans.ttf", std::ios::binary) << "\x00\x01";
    std::ofstream(dir / "notes.txt") << "not a font";
    std::ofstream(dir / "hxtest.fmp") << "old.shx;txt.shx\r\n; a comment\nbroken line\n";
    const char* old = std::getenv("HXAD_SUPPORT_PATH");
    oldPath = old ? old : "";
    hadPath = old != nullptr;
    setenv("HXAD_SUPPORT_PATH", dir.string().c_str(), 1);
    host = std::make_unique<HxEdTestHost>();
    hxedSetVarS(L"FONTMAP", L"hxtest.fmp");
    hxedSetVarS(L"FONTALT", L"txt.shx");
  }
  void TearDown() override {
    host.reset();
    // Tests of this program that bring their own application object find
    // none published.
    CLmSystem::instance()->removeService(kHxDbHostApplicationService);
    if (hadPath)
      setenv("HXAD_SUPPORT_PATH", oldPath.c_str(), 1);
    else
      unsetenv("HXAD_SUPPORT_PATH");
  }
  fs::path dir;
  std::string oldPath;
  bool hadPath = false;
  std::unique_ptr<HxEdTestHost> host;
};

TEST_F(HostApplication, IsPublishedByTheHost) {
  ASSERT_NE(hxdbHostApplication(), nullptr);
  EXPECT_EQ(hxdbHostApplication(), hxedHostApplication());
  EXPECT_TRUE(hxdbHostApplication()->hasCurrentDocumentWindow());
  EXPECT_EQ(hxdbHostApplication()->currentDatabase(), host->database());
}

TEST_F(HostApplication, FontListsComeFromTheSupportFolders) {
  std::vector<std::wstring> big = names(hxdbGetBigFontList());
  std::vector<std::wstring> shx = names(hxdbGetShxFontList());
  auto has = [](const std::vector<std::wstring>& v, const wchar_t* n) {
    return std::find(v.begin(), v.end(), std::wstring(n)) != v.end();
  };
  EXPECT_TRUE(has(big, L"gbcbig.shx"));
  EXPECT_FALSE(has(big, L"txt.shx"));
  EXPECT_TRUE(has(shx, L"txt.shx"));
  EXPECT_FALSE(has(shx, L"gbcbig.shx"));
  EXPECT_FALSE(has(shx, L"Sans.ttf"));
  EXPECT_FALSE(has(shx, L"notes.txt"));
  std::vector<HxDbHostFont> all;
  ASSERT_TRUE(hxdbHostApplication()->fontTable(all));
  bool sawTrueType = false;
  for (const auto& f : all)
    if (f.name == L"Sans.ttf") sawTrueType = f.trueType;
  EXPECT_TRUE(sawTrueType);
}

TEST_F(HostApplication, FontMappingAndTheAlternateFont) {
  struct Case {
    const wchar_t* font;
    const wchar_t* mapped;  // null: none
  } cases[] = {
      {L"old.shx", L"txt.shx"},       // the mapping file
      {L"OLD", L"txt.shx"},           // any case, without extension
      {L"gbcbig.shx", nullptr},       // found: kept
      {L"missing.shx", L"txt.shx"},   // not found: the alternate font
      {L"txt.shx", nullptr},
  };
  for (const auto& c : cases) {
    const wchar_t* m = hxdbGetMappedFontName(c.font);
    if (c.mapped)
      EXPECT_STREQ(m, c.mapped) << OdString(c.font).utf8();
    else
      EXPECT_EQ(m, nullptr) << OdString(c.font).utf8();
  }
}

TEST_F(HostApplication, RenderModeChangesRefreshTheView) {
  OdDbDatabase* db = host->database();
  oddbConfigureVisualStyles(db);
  OdDbObjectId hidden = db->getVisualStyleDictionary()->getAt(OdString(L"Hidden"));
  const int before = hxedDisplayLog().updates;
  ASSERT_EQ(hxdbSetViewportVisualStyle(hidden), eOk);
  EXPECT_EQ(hxedDisplayLog().updates, before + 1);
  // The same mode again: nothing to refresh.
  ASSERT_EQ(hxdbSetViewportVisualStyle(hidden), eOk);
  EXPECT_EQ(hxedDisplayLog().updates, before + 1);
}

TEST_F(HostApplication, SaveVetoGuardsSwitchTheHostsCheck) {
  EXPECT_TRUE(hxedChecksSaveVeto());
  {
    HxDbDisableCheckSaveVeto guard;
    EXPECT_FALSE(hxedChecksSaveVeto());
  }
  EXPECT_TRUE(hxedChecksSaveVeto());
}

}  // namespace
