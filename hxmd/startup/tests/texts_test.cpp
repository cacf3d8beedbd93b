// Texts loaded by id from the resource libraries, with the compiled-in
// default where a library has none, and the resource override.
#include <gtest/gtest.h>

#include <string>

#include "CLmSystem.h"
#include "Win32Module.h"
#include "hxmdModule.h"
#include "hxmdTexts.h"

namespace {

class TextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = hxmdKeywordLibrary();
    m_kwl = LoadLibraryW(L"hxmdtestkwl.dll");
    ASSERT_NE(m_kwl, nullptr);
    hxmdKeywordLibrary() = m_kwl;
  }
  void TearDown() override {
    hxmdKeywordLibrary() = m_saved;
    if (m_kwl) FreeLibrary(m_kwl);
  }
  void* m_saved = nullptr;
  HMODULE m_kwl = nullptr;
};

struct TextCase {
  const char* what;
  bool keyword;            // KwlText rather than ResText
  OdInt32 id;
  const wchar_t* dflt;
  std::wstring expected;
};

TEST_F(TextsTest, EachLoaderReadsItsOwnLibraryAndFallsBackToTheDefault) {
  ASSERT_NE(hxmdResourceLibrary(), nullptr) << "hxadres is built beside the tests";
  const TextCase cases[] = {
      {"a text of hxadres", false, 30132, L"not this", L"\n没有操作可放弃"},
      {"an id hxadres lacks", false, 12345, L"the default", L"the default"},
      {"an id hxadres lacks, no default", false, 12345, nullptr, L""},
      {"a keyword list of the keyword library", true, 10221, L"All Last _All Last", L"Alle Letzte _All Last"},
      {"an id only hxadres has, read as keyword", true, 30132, L"kw default", L"kw default"},
      {"an id only the keyword library has, read as text", false, 10221, L"text default", L"text default"},
      {"a text longer than the buffer is cut", true, 777, L"", std::wstring(999, L'x')},
  };
  for (const TextCase& c : cases) {
    std::wstring got;
    if (c.keyword) {
      KwlText t(c.id, c.dflt);
      got = t.load();
    } else {
      ResText t(c.id, c.dflt);
      got = t.load();
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST_F(TextsTest, AFormatKeepsItsPlaceholdersThroughLoading) {
  ResText format(30101, L"unused");
  wchar_t out[200];
  std::swprintf(out, 200, L"%ls", format.load());
  EXPECT_NE(std::wstring(out).find(L"%s"), std::wstring::npos);
}

TEST_F(TextsTest, TheResourceOverrideNestsAndDefaultsToTheResourceLibrary) {
  CLmSystem* sys = CLmSystem::instance();
  ASSERT_NE(sys, nullptr);
  void* before = sys->resourceModule();
  int a = 0, b = 0;
  pushResourceOverride(&a);
  pushResourceOverride(&b);
  EXPECT_EQ(sys->resourceModule(), &b);
  popResourceOverride();
  EXPECT_EQ(sys->resourceModule(), &a);
  pushResourceOverride(nullptr);
  EXPECT_EQ(sys->resourceModule(), hxmdResourceModuleOfDllMain());
  popResourceOverride();
  popResourceOverride();
  EXPECT_EQ(sys->resourceModule(), before);
  // A pop without a push changes nothing.
  popResourceOverride();
  EXPECT_EQ(sys->resourceModule(), before);
}

}  // namespace
