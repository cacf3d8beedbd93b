#include <gtest/gtest.h>

#include "OdArray.h"
#include "OdString.h"

namespace {

TEST(OdStringFormat, WindowsWideConventions) {
  struct Case {
    std::wstring got, want;
  } cases[] = {
      {odFormatWide(L"%s|%d", L"wide", 42), L"wide|42"},
      {odFormatWide(L"%hs", "narrow"), L"narrow"},
      {odFormatWide(L"%S", "narrow"), L"narrow"},
      {odFormatWide(L"%c%lc", L'x', L'y'), L"xy"},
      {odFormatWide(L"%I64d", (long long)1 << 40), L"1099511627776"},
      {odFormatWide(L"%ld|%lu", (int)-5, (unsigned)7), L"-5|7"},
      {odFormatWide(L"%0.15f", 0.5), L"0.500000000000000"},
      {odFormatWide(L"%-5s|", L"ab"), L"ab   |"},
      {odFormatWide(L"100%%"), L"100%"},
      {odFormatWide(L"%s", L"中文"), L"中文"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // Long results are not cut.
  std::wstring big(5000, L'a');
  EXPECT_EQ(odFormatWide(L"%s", big.c_str()).size(), 5000u);
}

TEST(OdStringText, CaseSearchAndParts) {
  OdString s(L"Hello, World");
  EXPECT_EQ(s.compareNoCase(L"hello, world"), 0);
  EXPECT_LT(s.compare(L"hello"), 0);
  EXPECT_EQ(OdString(s).makeUpper(), OdString(L"HELLO, WORLD"));
  EXPECT_EQ(s.find(L"World"), 7);
  EXPECT_EQ(s.find(L'z'), -1);
  EXPECT_EQ(s.reverseFind(L'o'), 8);
  EXPECT_EQ(s.left(5), OdString(L"Hello"));
  EXPECT_EQ(s.right(5), OdString(L"World"));
  EXPECT_EQ(s.mid(7, 100), OdString(L"World"));
  EXPECT_EQ(s.mid(50), OdString());
  OdString r(L"a-b-c");
  EXPECT_EQ(r.replace(L"-", L"--"), 2);
  EXPECT_EQ(r, OdString(L"a--b--c"));
  OdString t(L"  x y \t");
  EXPECT_EQ(t.trim(), OdString(L"x y"));
  EXPECT_EQ(OdString("UTF-8 ünï").str(), std::wstring(L"UTF-8 ünï"));
  EXPECT_EQ(OdString(L"Größe").utf8(), std::string("Größe"));
}

TEST(OdStringText, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(odFromUtf8(std::string("a\xff" "b")), std::wstring(L"a\xFFFD" L"b"));
  EXPECT_EQ(odFromUtf8(std::string("\xe4\xb8")), std::wstring(L"\xFFFD\xFFFD"));
}

TEST(OdArrayBasics, SdkMemberNames) {
  OdIntArray a;
  EXPECT_TRUE(a.isEmpty());
  a.append(3);
  a.append(1);
  a.insertAt(0, 7);
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(a.first(), 7);
  EXPECT_EQ(a.last(), 1);
  OdIntArray::size_type at = 0;
  EXPECT_TRUE(a.find(3, at));
  EXPECT_EQ(at, 1u);
  a.removeAt(1);
  EXPECT_FALSE(a.contains(3));
  a.reverse();
  EXPECT_EQ(a, (OdIntArray{1, 7}));
  a.setLogicalLength(4);
  EXPECT_EQ(a.length(), 4u);
  EXPECT_THROW(a.getAt(10), std::out_of_range);
}

}  // namespace

namespace {
TEST(OdArrayBasics, BoolArraysHandOutReferences) {
  OdBoolArray flags;
  flags.append(true);
  flags.append(false);
  flags[1] = true;
  bool* p = flags.asArrayPtr();
  p[0] = false;
  EXPECT_EQ(flags, (OdBoolArray{false, true}));
  OdBoolArray::size_type at = 9;
  EXPECT_TRUE(flags.find(true, at));
  EXPECT_EQ(at, 1u);
  int count = 0;
  for (bool b : flags) count += b ? 1 : 0;
  EXPECT_EQ(count, 1);
}
}  // namespace
