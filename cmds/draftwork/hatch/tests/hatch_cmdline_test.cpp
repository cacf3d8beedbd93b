// The pure rules of the command-line hatch: pattern name matching, the
// pattern list read from pattern file text, island style suffixes,
// transparency answers, gradient names and tints.
#include <gtest/gtest.h>

#include <string>

#include "BHatchCmd.h"
#include "CommandLineGradient.h"
#include "HatchEditCmd.h"
#include "PatternEnum.h"

namespace {

TEST(HatchCommandLine, PatternKeywordsMatchByPrefixBehindTheMarks) {
  struct Case {
    const wchar_t* answer;
    const wchar_t* keyword;
    int result;
  } cases[] = {
      {L"s", L"Solid", 0},    {L"SOL", L"Solid", 0}, {L"*s", L"Solid", 0},  {L"_s", L"Solid", 0},
      {L"_*s", L"Solid", 0},  {L"*_S", L"Solid", 0}, {L"**s", L"Solid", 1}, {L"solids", L"Solid", 1},
      {L"u", L"User", 0},     {L"x", L"User", 1},    {L"", L"User", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(matchesPatternKeyword(c.answer, c.keyword), c.result) << c.answer;
}

TEST(HatchCommandLine, PatternListFromFileTextWithAnyLineEnds) {
  for (const wchar_t* end : {L"\r", L"\n", L"\r\n"}) {
    std::wstring e = end;
    std::wstring text = L";; comment" + e + L"*ANSI31, iron" + e + L"45,0,0,0,.125" + e + L" *NOTAHEADER" + e +
                        L"*" + e + L"*net" + e + L"*ANSI31,again" + e + L"*LAST";
    std::vector<_SiglePattern> list;
    CHxPatternEnum::addHeaders(text, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, L"ANSI31");
    EXPECT_EQ(list[0].description, L" iron");
    EXPECT_EQ(list[1].name, L"net");
    EXPECT_FALSE(list[1].hasDescription);
    EXPECT_EQ(list[2].name, L"LAST");
  }
}

TEST(HatchCommandLine, TypedNamesAreFoundBehindOneMark) {
  std::vector<_SiglePattern> list;
  CHxPatternEnum::addHeaders(L"*ANSI31\n*BRICK\n", list);
  struct Case {
    const wchar_t* typed;
    bool found;
  } cases[] = {{L"ansi31", true}, {L"*ANSI31", true}, {L"_ansi31", true}, {L"_*ANSI31", true},
               {L"*_ANSI31", true}, {L"**ANSI31", false}, {L"ANSI3", false}, {L"", false}};
  for (const Case& c : cases) EXPECT_EQ(isPatternNameIn(list, c.typed), c.found) << c.typed;
  EXPECT_FALSE(isPatternNameIn({}, L"ANSI31"));
}

TEST(HatchCommandLine, IslandStyleSuffixes) {
  struct Case {
    std::wstring name;
    int style;
    std::wstring result;
  } cases[] = {
      {L"ANSI31", 1, L"ANSI31,_O"}, {L"ANSI31,_O", 2, L"ANSI31,_I"}, {L"ANSI31,_I", 0, L"ANSI31"},
      {L"ANSI31", 0, L"ANSI31"},    {L"_USER,_O", 1, L"_USER,_O"},
  };
  for (const Case& c : cases) EXPECT_EQ(patternNameWithStyle(c.name, c.style), c.result);
  // A name filling the whole setting keeps the suffix and stays within it.
  std::wstring longName(300, L'A');
  std::wstring styled = patternNameWithStyle(longName, 1);
  EXPECT_EQ(styled.size(), 259u);
  EXPECT_EQ(styled.substr(styled.size() - 3), L",_O");
}

TEST(HatchCommandLine, TransparencyAnswers) {
  struct Case {
    std::wstring answer;
    bool ok;
    OdCmTransparency::transparencyMethod method;
    int alpha;
    std::wstring stored;
  } cases[] = {
      {L"b", true, OdCmTransparency::kByBlock, -1, L"ByBlock"},
      {L"byl", true, OdCmTransparency::kByLayer, -1, L"ByLayer"},
      {L"_BYLAYER", true, OdCmTransparency::kByLayer, -1, L"ByLayer"},
      {L"0", true, OdCmTransparency::kByAlpha, 255, L"0"},
      {L"90", true, OdCmTransparency::kByAlpha, 25, L"90"},
      {L"50", true, OdCmTransparency::kByAlpha, 127, L"50"},
      {L"91", false, OdCmTransparency::kByLayer, -1, L""},
      {L"-1", false, OdCmTransparency::kByLayer, -1, L""},
      {L"1e1", false, OdCmTransparency::kByLayer, -1, L""},
      {std::wstring(500, L'9'), false, OdCmTransparency::kByLayer, -1, L""},
      {L"_", false, OdCmTransparency::kByLayer, -1, L""},
  };
  for (const Case& c : cases) {
    OdCmTransparency t;
    std::wstring stored;
    ASSERT_EQ(parseTransparencyAnswer(c.answer, t, stored), c.ok) << std::string(c.answer.begin(), c.answer.end());
    if (!c.ok) continue;
    EXPECT_EQ(t.method(), c.method);
    if (c.alpha >= 0) {
      EXPECT_EQ(int(t.alpha()), c.alpha);
    }
    EXPECT_EQ(stored, c.stored);
  }
}

TEST(HatchCommandLine, EditTransparencyAnswersArePartsOfTheWords) {
  struct Case {
    const wchar_t* answer;
    bool ok;
    OdCmTransparency::transparencyMethod method;
    int alpha;
  } cases[] = {
      {L"LOCK", true, OdCmTransparency::kByBlock, -1}, {L"AYER", true, OdCmTransparency::kByLayer, -1},
      {L"BY", true, OdCmTransparency::kByBlock, -1},   {L"90", true, OdCmTransparency::kByAlpha, 25},
      {L"91", false, OdCmTransparency::kByLayer, -1},  {L"BYBLOCKS", false, OdCmTransparency::kByLayer, -1},
      {L"", false, OdCmTransparency::kByLayer, -1},
  };
  for (const Case& c : cases) {
    OdCmTransparency t;
    ASSERT_EQ(parseEditTransparency(c.answer, t), c.ok) << std::wstring(c.answer).size();
    if (!c.ok) continue;
    EXPECT_EQ(t.method(), c.method);
    if (c.alpha >= 0) {
      EXPECT_EQ(int(t.alpha()), c.alpha);
    }
  }
}

}  // namespace

namespace {

TEST(HatchCommandLine, GradientNamesAndTints) {
  struct Case {
    const wchar_t* name;
    int index;
  } cases[] = {{L"LINEAR", 0},       {L"cylinder", 1},     {L"INVCY", 2},   {L"INVCYL", 0},
               {L"HEMISP", 4},       {L"invsph", 0},       {L"INVSPH", 6},  {L"INVHEMISPHERICAL", 7},
               {L"nothing", 0},      {nullptr, 0}};
  for (const Case& c : cases) EXPECT_EQ(gradientIndexFromName(c.name), c.index) << (c.name ? c.name : L"null");
  EXPECT_STREQ(gradientShortName(2, true), L"INVCYL");
  EXPECT_STREQ(gradientShortName(2, false), L"INVCYLINDER");
  EXPECT_STREQ(gradientShortName(12, false), L"LINEAR");
  // Grey through HLS and back; lightness set to the tint.
  unsigned long hls = rgbToHls(0x808080);
  EXPECT_EQ(hls & 0xFF, 128u);
  EXPECT_EQ((hls >> 8) & 0xFF, 0u);
  EXPECT_EQ(hlsToRgb((hls & ~0xFFul) | 255u), 0xFFFFFFul);
  EXPECT_EQ(hlsToRgb(hls & ~0xFFul), 0x000000ul);
  // A pure red keeps its hue and saturation.
  unsigned long red = rgbToHls(0xFF0000);
  EXPECT_EQ((red >> 16) & 0xFF, 0u);
  EXPECT_EQ((red >> 8) & 0xFF, 255u);
  EXPECT_EQ(hlsToRgb(red), 0xFF0000ul);
}

}  // namespace
