// Colour input on the command line, with typed answers, and the colour
// books of the profile's folders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CmColor.h"
#include "HxColorInput.h"
#include "HxEdRegistry.h"
#include "HxEdTestHost.h"
#include "OdString.h"
#include "ToolbeltTexts.h"
#include "hxcm.h"
#include "hxed.h"

namespace fs = std::filesystem;

namespace {

std::wstring windowsForm(const fs::path& p) {
  std::wstring s = odFromUtf8(p.string());
  for (wchar_t& c : s)
    if (c == L'/') c = L'\\';
  return s;
}

class ColorInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("hx_tb_books_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "a");
    fs::create_directories(root / "b");
    book(root / "a" / "solid.acb", L"Harbor Solid");
    book(root / "a" / "paper.acb", L"Harbor Paper");
    book(root / "b" / "ral.acb", L"Meadow Classic");
    setLocation(windowsForm(root / "a") + L";" + windowsForm(root / "b"));
    hxcmClearColorBooks();
    hxcmAddColorBookColor(L"Harbor Solid", L"Tide Red 1", 239, 51, 64);
    hxcmAddColorBookColor(L"Harbor Solid", L"Deep Blue 2", 16, 6, 159);
  }
  void TearDown() override {
    hxcmClearColorBooks();
    setLocation(L"");
    fs::remove_all(root);
  }
  static void book(const fs::path& file, const wchar_t* name) {
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<colorBook>\n <bookName>" << odToUtf8(name)
                        << "</bookName>\n <colorPage/>\n</colorBook>\n";
  }
  static void setLocation(const std::wstring& value) {
    CHxEdRegistry profile;
    CHxEdRegistry::GetCurrentProfileKeyEx(profile);
    profile.SetValueS(L"General\\ColorBookLocation", value.c_str());
  }
  // Runs code with typed answers and gives what it printed.
  std::wstring run(const std::function<void()>& code, const std::vector<std::wstring>& answers) {
    return host.call(code, answers).transcript;
  }
  static size_t count(const std::wstring& text, const OdString& part) {
    size_t n = 0;
    for (size_t at = text.find(part.c_str()); at != std::wstring::npos; at = text.find(part.c_str(), at + 1)) ++n;
    return n;
  }
  HxEdTestHost host;
  fs::path root;
};

TEST_F(ColorInputTest, PromptWithTheCurrentColourAsDefault) {
  struct Case {
    std::vector<std::wstring> answers;
    bool allow, result;
    int index;      // -1: not an indexed colour
    unsigned message;  // a message that was shown, 0: none
  } cases[] = {
      {{L"3"}, false, true, 3, 0},
      {{L"0", L"256", L"5"}, false, true, 5, 20009},
      {{L""}, false, true, 1, 0},
      {{L"^C"}, false, false, 1, 0},
      {{L"green"}, false, true, 3, 0},
      {{L"bylayer", L"2"}, false, true, 2, 20010},
      {{L"BYL"}, true, true, 256, 0},
      {{L"1,2,3", L"4"}, false, true, 4, 20011},
      {{L"T", L"5", L"1,2", L"10,20,30"}, false, true, -1, 20001},
  };
  for (const Case& c : cases) {
    OdCmColor color;
    color.setColorIndex(1);
    bool result = !c.result;
    std::wstring out = run([&] { result = hxedSetColorPrompt(const_cast<wchar_t*>(L"Layer "), color, c.allow); },
                           c.answers);
    SCOPED_TRACE(odToUtf8(c.answers[0]));
    EXPECT_EQ(result, c.result);
    EXPECT_NE(out.find(L"Layer \n新颜色 [真彩色(T)/配色系统(CO)] <1 (red)>: "), std::wstring::npos) << odToUtf8(out);
    if (c.index >= 0) {
      EXPECT_EQ(color.colorIndex(), c.index);
    } else {
      EXPECT_EQ(color.color(), OdCmEntityColor(10, 20, 30).color());
    }
    if (c.message) {
      EXPECT_GE(count(out, tbLoadText(c.message)), 1u) << odToUtf8(out);
    }
  }
}

TEST_F(ColorInputTest, PromptWithoutDefaultTakesEnterAsByLayerAndNegatives) {
  struct Case {
    std::vector<std::wstring> answers;
    bool negativesAllowed, result;
    int index, flag;
  } cases[] = {
      {{L""}, false, true, 256, 0},
      {{L"-5"}, true, true, 5, -1},
      {{L"-5", L"0", L"256", L"^C"}, false, false, 7, 0},
      {{L"7"}, true, true, 7, 0},
      {{L"byblock"}, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    OdCmColor color;
    color.setColorIndex(7);
    int flag = 0;
    bool result = !c.result;
    std::wstring out =
        run([&] { result = hxedSetColorPromptEx(nullptr, color, true, flag, c.negativesAllowed); }, c.answers);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(color.colorIndex(), c.index);
    EXPECT_EQ(flag, c.flag);
    EXPECT_NE(out.find(L"新颜色 [真彩色(T)/配色系统(CO)] : "), std::wstring::npos);
  }
  OdCmColor color;
  int flag = 0;
  std::wstring out = run([&] { hxedSetColorPromptEx(nullptr, color, false, flag, false); }, {L"BYLAYER", L"^C"});
  EXPECT_EQ(count(out, tbLoadText(20014)), 1u);
}

TEST_F(ColorInputTest, PromptWithAGivenDefault) {
  OdCmColor color;
  color.setColorIndex(4);
  bool result = false;
  std::wstring out = run([&] { result = hxedSetColorPromptExt(L"随层", color, true); }, {L"bylayer"});
  EXPECT_TRUE(result);
  EXPECT_TRUE(color.isByLayer());
  EXPECT_NE(out.find(L"\n新颜色 [真彩色(T)/配色系统(CO)] <随层>: "), std::wstring::npos) << odToUtf8(out);
  color.setColorIndex(200);
  out = run([&] { result = hxedSetColorPromptExt(nullptr, color, false); }, {L"BYBLOCK", L""});
  EXPECT_TRUE(result);
  EXPECT_EQ(color.colorIndex(), 200);
  EXPECT_NE(out.find(L"<200>: "), std::wstring::npos);
  EXPECT_EQ(count(out, tbLoadText(20010)), 1u);
}

TEST_F(ColorInputTest, BooksAreFoundByFourLettersOrMore) {
  OdCmColor color;
  bool result = false;
  std::wstring out = run([&] { result = hxedSetColorPrompt(nullptr, color, true); },
                         {L"CO", L"Har", L"hARBOR s", L"nope", L"tide red 1"});
  EXPECT_TRUE(result);
  EXPECT_EQ(color.bookName(), OdString(L"Harbor Solid"));
  EXPECT_EQ(color.colorName(), OdString(L"Tide Red 1"));
  EXPECT_EQ(count(out, tbLoadText(20004)), 1u);  // three letters never find a book
  EXPECT_EQ(count(out, tbLoadText(20007)), 1u);
  EXPECT_NE(out.find(tbLoadText(20003).c_str()), std::wstring::npos);  // no default the first time

  // The next time the last answer is the default of both prompts.
  OdCmColor other;
  out = run([&] { result = hxGetBookColorFromInput(other); }, {L"", L""});
  EXPECT_TRUE(result);
  EXPECT_EQ(other.colorName(), OdString(L"Tide Red 1"));
  EXPECT_NE(out.find(L"输入配色系统名称 <Harbor Solid>:"), std::wstring::npos) << odToUtf8(out);
  EXPECT_NE(out.find(L"输入颜色名 <Tide Red 1>:"), std::wstring::npos);

  // Several books share the letters: the first in enumeration order wins
  // (Harbor Paper, which has no such colour).
  OdCmColor third;
  out = run([&] { result = hxGetBookColorFromInput(third); }, {L"harb", L"Tide Red 1", L"^C"});
  EXPECT_FALSE(result);
  EXPECT_EQ(count(out, tbLoadText(20007)), 1u);

  // A book colour passed in becomes the default.
  OdCmColor blue;
  hxcmGetColorFromColorBookName(blue, L"Harbor Solid", L"Deep Blue 2");
  out = run([&] { result = hxGetBookColorFromInput(blue); }, {L"^C"});
  EXPECT_FALSE(result);
  out = run([&] { result = hxGetBookColorFromInput(blue); }, {L"", L""});
  EXPECT_NE(out.find(L"输入颜色名 <Deep Blue 2>:"), std::wstring::npos) << odToUtf8(out);
}

TEST_F(ColorInputTest, BookEnumerationReadsEveryFolderInOrder) {
  OdArray<OdString> names, paths;
  ASSERT_TRUE(EnumBookNames(names, paths));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], OdString(L"Harbor Paper"));  // the folder's entries in name order
  EXPECT_EQ(names[2], OdString(L"Meadow Classic"));
  EXPECT_EQ(paths[2], OdString((windowsForm(root / "b") + L"\\\\ral.acb").c_str()));

  std::ofstream(root / "a" / "broken.acb") << "<colorBook><bookName>open";
  names.clear();
  paths.clear();
  EXPECT_FALSE(EnumBookNames(names, paths));
  EXPECT_EQ(paths.size(), names.size() + 1);  // the path of the bad book was appended first
}

TEST_F(ColorInputTest, BookFoldersStopAtTheFirstEmptySegment) {
  setenv("HX_TB_BOOKS", odToUtf8(windowsForm(root)).c_str(), 1);
  struct Case {
    std::wstring value;
    std::vector<std::wstring> folders;
  } cases[] = {
      {L"%HX_TB_BOOKS%\\a;;%HX_TB_BOOKS%\\b", {windowsForm(root) + L"\\a\\"}},
      {L";C:\\x", {}},
      {L"C:\\x;C:\\y;", {L"C:\\x\\", L"C:\\y\\"}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    setLocation(c.value);
    OdArray<OdString> folders;
    EXPECT_TRUE(hxGetBookPath(folders));
    ASSERT_EQ(folders.size(), c.folders.size()) << odToUtf8(c.value);
    for (size_t i = 0; i < folders.size(); ++i) EXPECT_EQ(std::wstring(folders[i].c_str()), c.folders[i]);
  }
  unsetenv("HX_TB_BOOKS");
}

TEST_F(ColorInputTest, EnvironmentListsKeepEmptyEntries) {
  hxedSetEnv(L"HXTESTLIST", L"a;;b");
  OdArray<OdString> out;
  ASSERT_TRUE(hxGetEnvPath(L"HXTESTLIST", out));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1], OdString());
  EXPECT_EQ(out[2], OdString(L"b"));
  hxedSetEnv(L"HXTESTLIST", L"x;");
  out.clear();
  hxGetEnvPath(L"HXTESTLIST", out);
  EXPECT_EQ(out.size(), 1u);
  hxedSetEnv(L"HXTESTLIST", L"");
  EXPECT_FALSE(hxGetEnvPath(L"HXTESTLIST", out));
}

}  // namespace
