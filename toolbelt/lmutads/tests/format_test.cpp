// Number, distance, angle and degrees-minutes-seconds formatting and
// parsing in every mode, with DIMZIN always set back.
#include <gtest/gtest.h>

#include <cmath>

#include "HxEdTestHost.h"
#include "hxed.h"
#include "lmutadsFormat.h"

namespace {

const double kPi = 3.141592653589793;
double deg(double d) { return d / 180.0 * kPi; }

class FormatTest : public ::testing::Test {
 protected:
  void SetUp() override { hxedSetVarI(L"DIMZIN", 8); }
  void TearDown() override { EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 8); }  // always set back
  HxEdTestHost host;
  wchar_t buf[260] = {0};
};

TEST_F(FormatTest, AnglesInEveryUnit) {
  struct Case {
    double angle;
    int unit, precision;
    const wchar_t* text;
  } cases[] = {
      {kPi / 4, 0, 2, L"45.00"},       {kPi / 4, 2, 2, L"50.00g"},   {kPi / 4, 3, 3, L"0.785r"},
      {2.5 * kPi, 0, 0, L"450"},        {deg(10.2625), 1, 2, L"10d16'"}, {deg(10.2625), 1, 4, L"10d15'45\""},
      {deg(10.2625), 1, 5, L"10d15'45.0\""}, {deg(29.9999), 1, 2, L"30d0'"}, {deg(-10.5), 1, 2, L"-10d30'"},
      {deg(10.2625), 1, 0, L"10d"},     {deg(12.5), 1, 8, L"12d30'0.0000\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lmutads::angleF2S(c.angle, c.unit, c.precision, buf, 260), RTNORM) << c.text;
    EXPECT_STREQ(buf, c.text);
  }
  EXPECT_EQ(lmutads::angleF2S(kPi / 2, 4, 0, buf, 260), RTNORM);  // surveyor's units
  EXPECT_NE(std::wstring(buf).find(L'N'), std::wstring::npos) << buf;
  wcscpy(buf, L"kept");
  EXPECT_EQ(lmutads::angleF2S(kPi / 4, 7, 2, buf, 260), RTREJ);
  EXPECT_STREQ(buf, L"kept");
  hxedSetVarI(L"AUNITS", 2);
  hxedSetVarI(L"AUPREC", 1);
  EXPECT_EQ(lmutads::angleF2S(kPi, -1, -1, buf, 260), RTNORM);
  EXPECT_STREQ(buf, L"200.0g");
  EXPECT_EQ(lmutads::dmsAngleF2S(1.0, 9, buf), RTERROR);
}

TEST_F(FormatTest, WritersNeverPassTheBuffer) {
  wchar_t small[6];
  small[5] = L'#';
  EXPECT_EQ(lmutads::angleF2S(1e300, 0, 8, small, 5), RTERROR);
  EXPECT_EQ(small[5], L'#');
  EXPECT_EQ(lmutads::dmsAngleF2S(deg(10.2625), 8, small, 5), RTERROR);
  EXPECT_EQ(lmutads::findRealLowestBit(1e300), 0);  // too large to print: no overrun
}

TEST_F(FormatTest, AngleParsing) {
  struct Case {
    const wchar_t* text;
    int unit, result;
    double degrees;
  } cases[] = {
      {L"50g", -1, RTNORM, 45.0},  {L"0.5r", -1, RTNORM, 0.5 / kPi * 180}, {L"  ", -1, RTNONE, 0},
      {L"g", -1, RTNONE, 0},      {L"45", 2, RTNORM, 40.5},                {L"45", 0, RTNORM, 45.0},
      {L"45", 3, RTNORM, 45.0 / kPi * 180}, {L"45", 9, RTREJ, 0},          {L"10d30'", -1, RTNORM, 10.5},
      {L"xg", -1, RTERROR, 0},
  };
  for (const Case& c : cases) {
    double a = -99;
    EXPECT_EQ(lmutads::angleS2F(c.text, c.unit, &a), c.result) << c.text;
    if (c.result == RTNORM) {
      EXPECT_NEAR(a, deg(c.degrees), 1e-12) << c.text;
    }
  }
}

TEST_F(FormatTest, DegreesMinutesSecondsParsing) {
  struct Case {
    const wchar_t* text;
    int result;
    double degrees;
  } cases[] = {{L"10d30'", RTNORM, 10.5},       {L"-10d30'", RTNORM, -10.5}, {L"30'", RTNORM, 0.5},
               {L"10d30'36\"", RTNORM, 10.51},  {L"10d10d", RTERROR, 0},     {L"10d30", RTERROR, 0},
               {L"10d30'15\"x", RTERROR, 0},    {L"d", RTNONE, 0},           {L"", RTERROR, 0},
               {L"1e5d", RTERROR, 0},           {L"10\"5'", RTERROR, 0}};
  for (const Case& c : cases) {
    double a = -99;
    EXPECT_EQ(lmutads::dmsAngleS2F(c.text, &a), c.result) << c.text;
    if (c.result == RTNORM) {
      EXPECT_NEAR(a, deg(c.degrees), 1e-12) << c.text;
    }
  }
}

TEST(LmutadsNumbers, IsNumber) {
  struct Case {
    const wchar_t* text;
    bool number;
  } cases[] = {{L"12.5", true}, {L"-.5", true}, {L"7", true},    {L"1.2.3", false}, {L"1e5", false},
               {L"", false},    {L"-", false},  {L".", false},   {L"-.", false},    {L"+1", false},
               {L"1-", false},  {L" 1", false}};
  for (const Case& c : cases) EXPECT_EQ(lmutads::isNumber(c.text), c.number) << c.text;
  EXPECT_FALSE(lmutads::isNumber(nullptr));
}

TEST(LmutadsNumbers, LowestDecimalAndEquality) {
  EXPECT_EQ(lmutads::findRealLowestBit(0.25), -2);
  EXPECT_EQ(lmutads::findRealLowestBit(3.0), 0);
  EXPECT_EQ(lmutads::findRealLowestBit(0.125), -3);
  EXPECT_TRUE(lmutads::IsEqual(1.0, 1.05, 0.1));
  EXPECT_FALSE(lmutads::IsEqual(1.0, 1.1, 0.1));
}

TEST_F(FormatTest, RealsAndDistances) {
  hxedSetVarI(L"LUNITS", 2);
  hxedSetVarI(L"LUPREC", 4);
  ASSERT_NE(lmutads::FormatReal(12.5, buf, 260), nullptr);
  EXPECT_STREQ(buf, L"12.5000");  // DIMZIN 1 during the call keeps trailing zeros
  ASSERT_NE(lmutads::FormatReal(2e9, buf, 260), nullptr);
  EXPECT_NE(std::wstring(buf).find(L'E'), std::wstring::npos) << buf;
  hxedSetVarI(L"LUNITS", 4);
  ASSERT_NE(lmutads::FormatReal(2e9, buf, 260), nullptr);
  EXPECT_NE(std::wstring(buf).find(L'E'), std::wstring::npos) << buf;  // whatever LUNITS is
  EXPECT_EQ(lmutads::hxxdbRToS(1.5, 2, 3, buf, 260), RTNORM);
  EXPECT_STREQ(buf, L"1.500");  // no zero suppression
  EXPECT_EQ(lmutads::hxxdbRToS(1.5, 2, 3, nullptr, 260), RTERROR);
}

TEST_F(FormatTest, SolidPropertiesSwitchToScientificAtTheLimit) {
  hxedSetVarI(L"LUNITS", 2);
  hxedSetVarI(L"LUPREC", 4);
  EXPECT_EQ(lmutads::formatRealOf3dsolid(99999999999.9999, buf, 260, 0), RTNORM);
  EXPECT_NE(std::wstring(buf).find(L'E'), std::wstring::npos) << buf;
  EXPECT_EQ(lmutads::formatRealOf3dsolid(99999999999.9998, buf, 260, 0), RTNORM);
  EXPECT_EQ(std::wstring(buf).find(L'E'), std::wstring::npos) << buf;
}

TEST_F(FormatTest, FormatAngleUsesTheDrawingUnits) {
  hxedSetVarI(L"AUNITS", 0);
  hxedSetVarI(L"AUPREC", 2);
  ASSERT_NE(lmutads::FormatAngle(kPi / 2, buf, 260), nullptr);
  EXPECT_NE(std::wstring(buf).find(L"90"), std::wstring::npos) << buf;
}

TEST_F(FormatTest, PointTexts) {
  OdGePoint3d p(7, 7, 7);
  int count = 0;
  EXPECT_TRUE(lmutads::ParsePointFromString(L"1,2", p, count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(p, OdGePoint3d(1, 2, 7));
  EXPECT_TRUE(lmutads::ParsePointFromString(L"1,2,3", p, count));
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(lmutads::ParsePointFromString(L"1,,2", p, count));
  EXPECT_EQ(count, -1);
  EXPECT_FALSE(lmutads::ParsePointFromString(L"1,2,3,4", p, count));
  EXPECT_FALSE(lmutads::ParsePointFromString(L"1,x", p, count));
}

}  // namespace
