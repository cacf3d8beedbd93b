#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "hxut.h"

namespace {

TEST(HxutGeometry, AngleDistancePolar) {
  ads_point o = {1, 1, 5}, p = {1, 3, 5}, q = {0, 1, 0};
  EXPECT_DOUBLE_EQ(hxutAngle(o, p), M_PI / 2);
  EXPECT_DOUBLE_EQ(hxutAngle(o, q), M_PI);
  ads_point r = {1, 0, 0};
  EXPECT_NEAR(hxutAngle(o, r), 1.5 * M_PI, 1e-12);
  EXPECT_DOUBLE_EQ(hxutDistance(o, p), 2.0);
  ads_point res;
  hxutPolar(o, M_PI / 2, 2.0, res);
  EXPECT_NEAR(res[0], 1.0, 1e-12);
  EXPECT_NEAR(res[1], 3.0, 1e-12);
  EXPECT_EQ(res[2], 5.0);
}

TEST(HxutUnits, ConvertsBetweenNamedUnits) {
  struct Case {
    double value;
    const wchar_t* from;
    const wchar_t* to;
    int status;
    double result;
  } cases[] = {
      {25.4, L"Millimeters", L"Inches", RTNORM, 1.0},
      {1, L"foot", L"inch", RTNORM, 12.0},
      {180, L"Degrees", L"radians", RTNORM, M_PI},
      {2, L"Meters", L"Millimeters", RTNORM, 2000.0},
      {1, L"Meters", L"degree", RTERROR, 0},
      {1, L"bogus", L"inch", RTERROR, 0},
  };
  for (const auto& c : cases) {
    double r = 0;
    EXPECT_EQ(hxutCvUnit(c.value, c.from, c.to, &r), c.status) << c.from;
    if (c.status == RTNORM) {
      EXPECT_NEAR(r, c.result, 1e-9) << c.from;
    }
  }
}

TEST(HxutWildcards, PatternTable) {
  struct Case {
    const wchar_t* s;
    const wchar_t* p;
    int ignoreCase;
    bool match;
  } cases[] = {
      {L"LAYER1", L"LAYER#", 0, true},    {L"LAYERA", L"LAYER#", 0, false},
      {L"abc", L"a*", 0, true},           {L"abc", L"A*", 0, false},
      {L"abc", L"A*", 1, true},           {L"abc", L"?b?", 0, true},
      {L"abc", L"~a*", 0, false},         {L"xbc", L"~a*", 0, true},
      {L"door", L"win*,door", 0, true},   {L"a-b", L"a.b", 0, true},
      {L"aXb", L"a.b", 0, false},         {L"x", L"@", 0, true},
      {L"b", L"[abc]", 0, true},          {L"d", L"[~abc]", 0, true},
      {L"m", L"[a-z]", 0, true},          {L"*", L"`*", 0, true},
      {L"a", L"`*", 0, false},            {L"a,b", L"a`,b", 0, true},
      {L"", L"*", 0, true},               {L"", L"?", 0, false},
      {L"0", L"*@*,*.*", 0, false},       {L"1.5", L"*@*,*.*", 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hxutWcMatchEx(c.s, c.p, c.ignoreCase) == RTNORM, c.match) << c.s << L" " << c.p;
  EXPECT_EQ(hxutWcMatch(nullptr, L"*"), RTERROR);
}

TEST(HxutText, CompareTrimPrintf) {
  EXPECT_EQ(hxutCompareString(L"abc", L"ABD"), 1);
  EXPECT_EQ(hxutCompareString(L"abc", L"ABC"), 2);
  EXPECT_EQ(hxutCompareString(L"b", L"A"), 3);
  wchar_t t[] = L"  hi there \t\n";
  EXPECT_STREQ(hxutTrimWhiteSpace(t), L"hi there");
  wchar_t buf[5];
  EXPECT_EQ(hxutSPrintf(buf, 5, L"%d", 1234), 4);
  EXPECT_EQ(hxutSPrintf(buf, 5, L"%s", L"too long"), -1);
  EXPECT_STREQ(buf, L"too ");
}

TEST(HxutPaths, SplitCombineExtensions) {
  EXPECT_EQ(hxutCombinePath(L"a\\b", L"c.dwg"), L"a/b/c.dwg");
  EXPECT_EQ(hxutCombinePath(L"a/", L"c"), L"a/c");
  EXPECT_EQ(hxutPathFolder(L"x/y/z.scr"), L"x/y/");
  EXPECT_EQ(hxutPathFileName(L"x\\y\\z.scr"), L"z.scr");
  EXPECT_EQ(hxutPathFindExtension(L"x/y.z/w"), L"");
  EXPECT_EQ(hxutPathRenameExtension(L"d/drawing.dwg", L".scr"), L"d/drawing.scr");
  EXPECT_EQ(hxutPathRenameExtension(L"d/drawing", L"scr"), L"d/drawing.scr");
  EXPECT_TRUE(hxutPathIsRelative(L"a/b"));
  EXPECT_FALSE(hxutPathIsRelative(L"/a/b"));
  EXPECT_FALSE(hxutPathIsRelative(L"C:\\a"));
  wchar_t small[4];
  EXPECT_FALSE(hxutCombinePath(small, L"abc", L"def", 4));
  EXPECT_STREQ(small, L"");
  wchar_t folder[260], name[260];
  EXPECT_TRUE(hxutSplitPath(L"/tmp/q.txt", folder, name));
  EXPECT_STREQ(folder, L"/tmp/");
  EXPECT_STREQ(name, L"q.txt");
}

TEST(HxutPaths, FindOnPathAndFolders) {
  std::wstring dir = hxutGetAppDataDir();
  EXPECT_TRUE(hxutDirectoryExists(dir.c_str()));
  std::wstring sub = hxutCombinePath(dir, L"find/me");
  ASSERT_TRUE(hxutEnsurePathExist(sub.c_str()));
  std::wstring file = hxutCombinePath(sub, L"x.pat");
  FILE* f = std::fopen(std::string(file.begin(), file.end()).c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  wchar_t found[260];
  std::wstring list = L"/nonexistent;" + sub;
  ASSERT_TRUE(hxutFindOnPath(L"x.pat", list.c_str(), found));
  EXPECT_EQ(std::wstring(found), file);
  EXPECT_FALSE(hxutFindOnPath(L"y.pat", list.c_str(), found));
  EXPECT_TRUE(hxutPathIsSame(file.c_str(), (sub + L"/./x.pat").c_str()));
}

}  // namespace
