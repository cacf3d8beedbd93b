#include <gtest/gtest.h>

#include <cmath>

#include "hxedParse.h"

namespace {

const double kPi = 3.14159265358979323846;

TEST(TypedDistance, EveryUnitMode) {
  struct Case {
    const wchar_t* text;
    int lunits;
    bool ok;
    double value;
  } cases[] = {
      {L"12.5", 2, true, 12.5},       {L"-3", 2, true, -3},           {L".5", 2, true, 0.5},
      {L"1.5E+01", 1, true, 15},      {L"2e-1", 2, true, 0.2},        {L"3/4", 2, true, 0.75},
      {L"1-3/4", 5, true, 1.75},      {L"1 3/4", 5, true, 1.75},      {L"2'", 2, false, 0},
      {L"2'", 3, true, 24},           {L"2'6", 3, true, 30},          {L"2'-6.5\"", 3, true, 30.5},
      {L"2'-6 1/2\"", 4, true, 30.5}, {L"6\"", 4, true, 6},           {L"-1'3", 4, true, -15},
      {L"3-1/2\"", 4, true, 3.5},     {L"6\"", 2, false, 0},          {L"abc", 2, false, 0},
      {L"1/0", 2, false, 0},          {L"", 2, false, 0},             {L"1,2", 2, false, 0},
      {L"1e999", 2, false, 0},
  };
  for (const auto& c : cases) {
    double v = 0;
    EXPECT_EQ(hxParseDistance(c.text, c.lunits, v), c.ok) << c.text << L" in " << c.lunits;
    if (c.ok) {
      EXPECT_NEAR(v, c.value, 1e-12) << c.text;
    }
  }
}

TEST(TypedAngle, EveryUnitMode) {
  struct Case {
    const wchar_t* text;
    int aunits;
    bool ok;
    double radians;
    bool absolute;
  } cases[] = {
      {L"90", 0, true, kPi / 2, false},
      {L"45d30'", 1, true, 45.5 * kPi / 180, false},
      {L"45d30'36\"", 1, true, 45.51 * kPi / 180, false},
      {L"45", 1, true, kPi / 4, false},
      {L"100", 2, true, kPi / 2, false},
      {L"100g", 0, true, kPi / 2, false},
      {L"1.5", 3, true, 1.5, false},
      {L"1.5r", 0, true, 1.5, false},
      {L"90d", 3, true, kPi / 2, false},
      {L"N45dE", 4, true, kPi / 4, true},
      {L"N45dW", 4, true, 3 * kPi / 4, true},
      {L"S30dE", 4, true, 1.5 * kPi + kPi / 6, true},
      {L"S30dW", 4, true, 1.5 * kPi - kPi / 6, true},
      {L"E", 4, true, 0, true},
      {L"N", 4, true, kPi / 2, true},
      {L"-30", 0, true, -kPi / 6, false},
      {L"N95dE", 4, false, 0, false},
      {L"abc", 0, false, 0, false},
  };
  for (const auto& c : cases) {
    double v = 0;
    bool absolute = false;
    EXPECT_EQ(hxParseAngle(c.text, c.aunits, v, absolute), c.ok) << c.text;
    if (c.ok) {
      EXPECT_NEAR(v, c.radians, 1e-12) << c.text;
      EXPECT_EQ(absolute, c.absolute) << c.text;
    }
  }
}

TEST(TypedAngle, BaseAndDirection) {
  HxUnits u;
  u.angbase = kPi / 2;
  u.angdir = 1;
  double d = 0;
  ASSERT_TRUE(hxParseDirection(L"90", u, d));
  EXPECT_NEAR(d, 0, 1e-12);  // 90 clockwise from north is east
  ASSERT_TRUE(hxParseDirection(L"N45dE", u, d));
  EXPECT_NEAR(d, kPi / 4, 1e-12);  // bearings ignore ANGBASE and ANGDIR
  EXPECT_NEAR(hxDirectionToUserAngle(0, u), kPi / 2, 1e-12);
}

TEST(TypedPoint, Forms) {
  struct Case {
    const wchar_t* text;
    int lunits;
    bool ok;
    bool relative, world, hasZ;
    double x, y, z;
  } cases[] = {
      {L"1,2", 2, true, false, false, false, 1, 2, 0},
      {L"1,2,3", 2, true, false, false, true, 1, 2, 3},
      {L"@1,-2", 2, true, true, false, false, 1, -2, 0},
      {L"@", 2, true, true, false, false, 0, 0, 0},
      {L"*5,6", 2, true, false, true, false, 5, 6, 0},
      {L"@*5,6", 2, true, true, true, false, 5, 6, 0},
      {L"@10<90", 2, true, true, false, false, 0, 10, 0},
      {L"2<0", 2, true, false, false, false, 2, 0, 0},
      {L"1',6\"", 4, true, false, false, false, 12, 6, 0},
      {L"1/2,3/4", 5, true, false, false, false, 0.5, 0.75, 0},
      {L"1", 2, false},
      {L"1,2,3,4", 2, false},
      {L"a,b", 2, false},
      {L"1',2", 2, false},
  };
  for (const auto& c : cases) {
    HxUnits u;
    u.lunits = c.lunits;
    HxTypedPoint p;
    EXPECT_EQ(hxParsePoint(c.text, u, p), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(p.relative, c.relative) << c.text;
    EXPECT_EQ(p.world, c.world) << c.text;
    EXPECT_EQ(p.hasZ, c.hasZ) << c.text;
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.text;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.text;
    EXPECT_NEAR(p.z, c.z, 1e-12) << c.text;
  }
}

TEST(Keywords, LocalGlobalAndAbbreviations) {
  HxKeywordList kl = hxParseKeywordList(L"Yes No eXit LType _Y N X LT");
  ASSERT_EQ(kl.local.size(), 4u);
  struct Case {
    const wchar_t* typed;
    int index;
  } cases[] = {
      {L"Yes", 0},  {L"y", 0},    {L"NO", 1},   {L"x", 2},    {L"ex", 2},  {L"exit", 2},
      {L"e", -1},   {L"lt", 3},   {L"LTY", 3},  {L"l", -1},   {L"_Y", 0},  {L"_X", 2},
      {L"_Yes", -1}, {L"", -1},   {L"maybe", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(kl.match(c.typed), c.index) << c.typed;
  EXPECT_EQ(kl.globalAt(2), L"X");

  HxKeywordList plain = hxParseKeywordList(L"Rect Free");
  EXPECT_EQ(plain.globalAt(plain.match(L"f")), L"Free");
  // A whole name wins over an abbreviation of an earlier name.
  HxKeywordList both = hxParseKeywordList(L"Copy C");
  EXPECT_EQ(both.match(L"C"), 1);
}

TEST(Keywords, UnderscoreJoiningLocalAndGlobalNames) {
  struct Case {
    const wchar_t* list;
    const wchar_t* typed;
    int index;
    const wchar_t* global;
  } cases[] = {
      {L"Reference Previous Included_Reference Previous Included", L"I", 2, L"Included"},
      {L"Reference Previous Included_Reference Previous Included", L"p", 1, L"Previous"},
      {L"Reference Previous Included_Reference Previous Included", L"_Reference", 0, L"Reference"},
      {L"Center Centre_Center Centre", L"Centre", 1, L"Centre"},
      {L"Diameter Undo_Diameter Undo", L"U", 1, L"Undo"},
      // An underscore inside a global name stays part of it.
      {L"Old New _Old_name New_name", L"n", 1, L"New_name"},
  };
  for (const auto& c : cases) {
    HxKeywordList kl = hxParseKeywordList(c.list);
    EXPECT_EQ(kl.local.size(), kl.global.size()) << c.list;
    int i = kl.match(c.typed);
    EXPECT_EQ(i, c.index) << c.list << " / " << c.typed;
    if (i >= 0) {
      EXPECT_EQ(kl.globalAt(i), c.global) << c.list;
    }
  }
  EXPECT_EQ(hxParseKeywordList(L"Reference Previous Included_Reference Previous Included").local.size(), 3u);
}

TEST(Formatting, DistancesAndAngles) {
  EXPECT_EQ(hxFormatReal(1.23456, 2), L"1.23");
  EXPECT_EQ(hxFormatReal(-0.00001, 4), L"0.0000");
  EXPECT_EQ(hxFormatDistance(30.5, 3, 2), L"2'-6.50\"");
  EXPECT_EQ(hxFormatAngle(kPi / 2, 0, 0), L"90");
  EXPECT_EQ(hxFormatAngle(kPi / 2, 2, 0), L"100g");
}

}  // namespace
