#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

#include "HxDbTestFixture.h"
#include "HxDbUnitText.h"
#include "hxdbUnits.h"
#include "resbuf.h"

namespace {

const double kPi = 3.14159265358979323846;

struct RealCase {
  double value;
  int unit;
  int precision;
  int zin;
  int unitmode;
  const wchar_t* expected;
};

class RealFormat : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealFormat, PrintsInTheUnitMode) {
  const RealCase& c = GetParam();
  hxdb::UnitSettings s;
  s.hasDb = true;
  s.unitmode = c.unitmode;
  EXPECT_EQ(hxdb::formatReal(c.value, c.unit, c.precision, c.zin, 0, true, s), std::wstring(c.expected))
      << c.value << " unit " << c.unit << " prec " << c.precision;
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, RealFormat,
    ::testing::Values(
        RealCase{1234.5, 1, 4, 0, 0, L"1.2345E+03"},
        RealCase{0.0, 2, 4, 8, 0, L"0"},
        RealCase{0.0, 2, 4, 0, 0, L"0.0000"},
        RealCase{-0.00001, 2, 2, 0, 0, L"0.00"},
        RealCase{0.5, 2, 2, 4, 0, L".50"},
        RealCase{-0.5, 2, 2, 4, 0, L"-.50"},
        RealCase{1.2500, 2, 4, 8, 0, L"1.25"},
        RealCase{2e16, 2, 2, 0, 0, L"2.00E+16"},
        RealCase{1e16, 2, 0, 0, 0, L"10000000000000000"},
        RealCase{15.5, 3, 2, 0, 0, L"1'-3.50\""},
        RealCase{15.5, 3, 2, 0, 1, L"1'3.50\""},
        RealCase{60.0, 3, 2, 0, 0, L"5'"},
        RealCase{60.0, 3, 2, 1, 0, L"5'-0.00\""},
        RealCase{6.5, 3, 2, 0, 0, L"6.50\""},
        RealCase{6.5, 3, 2, 1, 0, L"0'-6.50\""},
        RealCase{0.5, 3, 2, 4, 0, L".50\""},
        RealCase{-15.5, 3, 1, 8, 0, L"-1'-3.5\""},
        RealCase{15.5, 4, 4, 0, 0, L"1'-3 1/2\""},
        RealCase{15.5, 4, 4, 0, 1, L"1'3-1/2\""},
        RealCase{11.99, 4, 4, 1, 0, L"1'-0\""},
        RealCase{11.99, 4, 4, 0, 0, L"1'"},
        RealCase{0.75, 4, 4, 0, 0, L"3/4\""},
        RealCase{-24.0, 4, 4, 0, 0, L"-2'"},
        RealCase{2.375, 5, 3, 0, 0, L"2 3/8"},
        RealCase{2.375, 5, 3, 0, 1, L"2-3/8"},
        RealCase{-2.375, 5, 3, 0, 0, L"-2 3/8"},
        RealCase{0.375, 5, 3, 0, 0, L"3/8"},
        RealCase{2.99, 5, 2, 0, 0, L"3"},
        RealCase{0.01, 5, 2, 0, 0, L"0"},
        RealCase{7.0, 5, 2, 0, 0, L"7"}));

TEST(RealFormat, SeparatorReplacesThePoint) {
  hxdb::UnitSettings s;
  EXPECT_EQ(hxdb::formatReal(1.5, 2, 2, 0, L',', true, s), L"1,50");
  EXPECT_EQ(hxdb::formatReal(1.5, 2, 2, 0, L'.', true, s), L"1.50");
}

TEST(RealFormat, HugeValuesStayBounded) {
  hxdb::UnitSettings s;
  for (int unit = 1; unit <= 5; ++unit) {
    std::wstring t = hxdb::formatReal(1e300, unit, 8, 0, 0, true, s);
    EXPECT_FALSE(t.empty());
    EXPECT_LT(t.size(), 1024u);
  }
}

struct ParseCase {
  const wchar_t* text;
  int unit;
  bool ok;
  double value;
};

class DistanceParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DistanceParse, ReadsOrRefuses) {
  const ParseCase& c = GetParam();
  hxdb::UnitSettings s;
  double v = -12345.0;
  EXPECT_EQ(hxdb::parseDistance(c.text, c.unit, s, v), c.ok) << std::wstring(c.text).size();
  if (c.ok) EXPECT_NEAR(v, c.value, 1e-9);
  else EXPECT_EQ(v, -12345.0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DistanceParse,
    ::testing::Values(ParseCase{L"5'6-1/2\"", 4, true, 66.5}, ParseCase{L"1 1/2", 2, true, 1.5},
                      ParseCase{L"3/4", 2, true, 0.75}, ParseCase{L"5'", 4, true, 60.0},
                      ParseCase{L".5", 2, true, 0.5}, ParseCase{L"1'6", 2, false, 0},
                      ParseCase{L"1'6", 4, true, 18.0}, ParseCase{L"1'6", 3, true, 18.0},
                      ParseCase{L"-2'", 4, true, -24.0}, ParseCase{L"1e308", 2, false, 0},
                      ParseCase{L"1e99", 2, true, 1e99}, ParseCase{L"12.5/0", 2, false, 0},
                      ParseCase{L"12.5/2", 2, true, 6.25}, ParseCase{L"  42.25 \r\n", 2, true, 42.25},
                      ParseCase{L"+3", 2, true, 3.0}, ParseCase{L"", 2, false, 0},
                      ParseCase{L".", 2, false, 0}, ParseCase{L"abc", 2, false, 0},
                      ParseCase{L"5'6.25\"", 4, true, 66.25}, ParseCase{L"5' 6\"", 4, true, 66.0},
                      ParseCase{L"6\"5", 4, false, 0}, ParseCase{L"1/0", 2, false, 0},
                      ParseCase{L"2.5'", 4, true, 30.0}, ParseCase{L"3/4'", 4, true, 9.0},
                      ParseCase{L"5'6/2", 4, true, 63.0}, ParseCase{L"1-", 2, false, 0}));

TEST(NumberParse, FeetAndInchesAlwaysFail) {
  double v = 7;
  EXPECT_FALSE(hxdb::parseNumber(L"1'6", v));
  EXPECT_FALSE(hxdb::parseNumber(L"6\"", v));
  EXPECT_TRUE(hxdb::parseNumber(L"1 1/2", v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_TRUE(hxdb::parseNumber(L"-2.5e1", v));
  EXPECT_DOUBLE_EQ(v, -25.0);
  EXPECT_FALSE(hxdb::parseNumber(L"1-2", v));
}

struct AngleCase {
  int flags;
  double degrees;
  int unit;
  int precision;
  int zin;
  const wchar_t* expected;
};

class AngleFormat : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleFormat, PrintsInTheUnitMode) {
  const AngleCase& c = GetParam();
  hxdb::UnitSettings s;
  std::wstring t;
  ASSERT_TRUE(hxdb::formatAngle(c.flags, c.degrees * kPi / 180.0, c.unit, c.precision, c.zin, 0, s, t));
  EXPECT_EQ(t, std::wstring(c.expected)) << c.degrees << " unit " << c.unit;
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, AngleFormat,
    ::testing::Values(AngleCase{0, 0, 4, 0, 0, L"N 90d E"}, AngleCase{0, 0, 4, 2, 0, L"E"},
                      AngleCase{0, 90, 4, 0, 0, L"N 0d W"}, AngleCase{0, 90, 4, 4, 0, L"N"},
                      AngleCase{0, 180, 4, 2, 0, L"W"}, AngleCase{0, 270, 4, 2, 0, L"S"},
                      AngleCase{0, 30, 4, 4, 0, L"N 60d0'0\" E"}, AngleCase{0, 120, 4, 2, 0, L"N 30d0' W"},
                      AngleCase{0, 200, 4, 1, 0, L"S 70d0' W"}, AngleCase{0, 300, 4, 1, 0, L"S 30d0' E"},
                      AngleCase{0, 45.6, 1, 0, 0, L"46d"}, AngleCase{0, 45.6, 1, 2, 0, L"45d36'"},
                      AngleCase{0, 45.5125, 1, 3, 0, L"45d30'45\""},
                      AngleCase{0, 10.0 + 59.0 / 60.0 + 59.99999 / 3600.0, 1, 6, 0, L"11d0'0.00\""},
                      AngleCase{2, 45.5, 1, 2, 0, L"45\u00B030'"}, AngleCase{0, 90, 0, 2, 0, L"90.00"},
                      AngleCase{0, 90, 0, 2, 8, L"90"}, AngleCase{0, 90, 2, 2, 0, L"100.00g"},
                      AngleCase{0, 180, 3, 4, 0, L"3.1416r"},
                      AngleCase{0, -1e-12 * 180.0 / kPi, 0, 4, 0, L"0.0000"},
                      AngleCase{0, (2 * kPi - 1e-12) * 180.0 / kPi, 0, 4, 0, L"0.0000"},
                      AngleCase{0, 370, 0, 0, 0, L"10"}, AngleCase{8, 370, 0, 0, 0, L"370"},
                      AngleCase{8, -30, 1, 2, 0, L"-30d0'"}));

TEST(AngleFormat, BaseAndDirectionApply) {
  hxdb::UnitSettings s;
  s.hasDb = true;
  s.angbase = kPi / 2;
  std::wstring t;
  ASSERT_TRUE(hxdb::formatAngle(0, kPi / 2, 0, 2, 0, 0, s, t));
  EXPECT_EQ(t, L"0.00");
  s.angdir = 1;
  ASSERT_TRUE(hxdb::formatAngle(0, 0.0, 0, 0, 0, 0, s, t));
  EXPECT_EQ(t, L"90");
  ASSERT_TRUE(hxdb::formatAngle(1, 0.0, 0, 0, 0, 0, s, t));
  EXPECT_EQ(t, L"0");
}

struct AngleParseCase {
  const wchar_t* text;
  int unit;
  bool ok;
  double degrees;
};

class AngleParse : public ::testing::TestWithParam<AngleParseCase> {};

TEST_P(AngleParse, ReadsOrRefuses) {
  const AngleParseCase& c = GetParam();
  hxdb::UnitSettings s;
  double v = 99;
  EXPECT_EQ(hxdb::parseAngle(1, c.text, c.unit, s, v), c.ok);
  if (c.ok) EXPECT_NEAR(v * 180.0 / kPi, c.degrees, 1e-9);
  else EXPECT_EQ(v, 99);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AngleParse,
    ::testing::Values(AngleParseCase{L"N45d E", 0, true, 45}, AngleParseCase{L"N 45 E", 0, true, 45},
                      AngleParseCase{L"N 95d E", 0, false, 0}, AngleParseCase{L"E 10", 0, false, 0},
                      AngleParseCase{L"S 30d W", 0, true, 240}, AngleParseCase{L"S30dE", 0, true, 300},
                      AngleParseCase{L"N30dW", 0, true, 120}, AngleParseCase{L"W", 0, true, 180},
                      AngleParseCase{L"N", 0, true, 90}, AngleParseCase{L"1e5", 0, true, 100000.0 - 277 * 360.0},
                      AngleParseCase{L"45\u00B030'", 0, true, 45.5}, AngleParseCase{L"45d30'15\"", 0, true,
                                                                                     45.0 + 30.0 / 60 + 15.0 / 3600},
                      AngleParseCase{L"100g", 0, true, 90}, AngleParseCase{L"1.5707963267948966r", 0, true, 90},
                      AngleParseCase{L"100", 2, true, 90}, AngleParseCase{L"30.5", 0, true, 30.5},
                      AngleParseCase{L"-30", 0, true, 330}, AngleParseCase{L"x", 0, false, 0},
                      AngleParseCase{L"6e9", 0, false, 0}, AngleParseCase{L"", 0, false, 0},
                      AngleParseCase{L"45", 1, true, 45}, AngleParseCase{L"N 45 X", 0, false, 0}));

TEST(AngleParse, BaseDirectionAndFlags) {
  hxdb::UnitSettings s;
  s.hasDb = true;
  s.angbase = kPi / 2;
  double v = 0;
  ASSERT_TRUE(hxdb::parseAngle(1, L"0", 0, s, v));
  EXPECT_NEAR(v, kPi / 2, 1e-12);
  ASSERT_TRUE(hxdb::parseAngle(0, L"0", 0, s, v));
  EXPECT_NEAR(v, 0, 1e-12);
  s.angdir = 1;
  ASSERT_TRUE(hxdb::parseAngle(1, L"30", 0, s, v));
  EXPECT_NEAR(v, kPi / 2 - kPi / 6, 1e-12);
  ASSERT_TRUE(hxdb::parseAngle(1 | 4, L"30", 0, s, v));
  EXPECT_NEAR(v, kPi / 2 + kPi / 6, 1e-12);
  ASSERT_TRUE(hxdb::parseAngle(1 | 2, L"400", 0, s, v));
  EXPECT_NEAR(v, kPi / 2 - 400 * kPi / 180, 1e-12);
}

// The exported forms on the working database.
class UnitExports : public WorkingDbTest {};

TEST_F(UnitExports, UseTheDrawingSettings) {
  wchar_t buf[64];
  ASSERT_EQ(hxdbRToS(0.0, 2, 4, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"0");  // DIMZIN 8 of a new drawing
  db->setLUNITS(4);
  db->setLUPREC(4);
  db->setDIMZIN(0);
  ASSERT_EQ(hxdbRToS(15.5, -1, -1, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"1'-3 1/2\"");
  db->setUNITMODE(1);
  ASSERT_EQ(hxdbRToS(15.5, 0, -1, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"1'3-1/2\"");
  double v = 0;
  ASSERT_EQ(hxdbDisToF(L"1'6", 0, &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 18.0);
  db->setLUNITS(2);
  EXPECT_EQ(hxdbDisToF(L"1'6", 0, &v), RTERROR);
  EXPECT_DOUBLE_EQ(v, 18.0);
  EXPECT_EQ(hxdbAToF(L"1'6", &v), RTERROR);
}

TEST_F(UnitExports, AngleFunctionsApplyBaseAndDirection) {
  db->setANGBASE(kPi / 2);
  double v = 0;
  ASSERT_EQ(hxdbAngToF(L"0", 0, &v), RTNORM);
  EXPECT_NEAR(v, kPi / 2, 1e-12);
  wchar_t buf[64];
  ASSERT_EQ(hxdbAngToS(kPi / 2, 0, 2, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"0");
  ASSERT_EQ(hxdbRawAngToS(kPi / 2, 0, 2, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"90");
  ASSERT_EQ(hxdbRawAngToF(L"400", 0, &v), RTNORM);
  EXPECT_NEAR(v, kPi / 2 + 400 * kPi / 180, 1e-12);
  ASSERT_EQ(hxdbAngToS2(2, kPi / 4, 1, 2, buf, 0, 0), RTNORM);
  EXPECT_STREQ(buf, L"315\u00B00'");
  ASSERT_EQ(hxdbAngToF2(1, L"N 45 E", 0, &v), RTNORM);
  EXPECT_NEAR(v, kPi / 2 + kPi / 4, 1e-12);
}

TEST_F(UnitExports, NullArgumentsFailWithoutTouchingResults) {
  double v = 3;
  EXPECT_EQ(hxdbRToS(1.0, 2, 2, nullptr, 10), RTERROR);
  EXPECT_EQ(hxdbRToS2(1.0, 2, 2, nullptr, 0, 0), RTERROR);
  EXPECT_EQ(hxdbAngToS(1.0, 0, 2, nullptr, 10), RTERROR);
  EXPECT_EQ(hxdbDisToF(nullptr, 2, &v), RTERROR);
  EXPECT_EQ(hxdbDisToF(L"1", 2, nullptr), RTERROR);
  EXPECT_EQ(hxdbAngToF(nullptr, 0, &v), RTERROR);
  EXPECT_EQ(hxdbAngToF(L"x", 0, &v), RTERROR);
  EXPECT_EQ(v, 3);
  EXPECT_EQ(errnoValue(), 0);
}

TEST_F(UnitExports, LengthBoundsTheText) {
  wchar_t buf[8];
  std::wmemset(buf, L'#', 8);
  ASSERT_EQ(hxdbRToS(1234.5678, 2, 4, buf, 5), RTNORM);
  EXPECT_STREQ(buf, L"1234");
  EXPECT_EQ(buf[5], L'#');
  ASSERT_EQ(hxdbAngToS(1.0, 0, 8, buf, 3), RTNORM);
  EXPECT_STREQ(buf, L"57");
}

TEST_F(UnitExports, FormsWithoutLengthWriteAtMostTheLimit) {
  // Values whose text exceeds any sensible buffer are cut, never written
  // past kHxDbMaxUnitText characters.
  wchar_t buf[kHxDbMaxUnitText + 16];
  for (size_t length : {size_t(0), size_t(64), size_t(200)}) {
    std::wmemset(buf, L'#', kHxDbMaxUnitText + 16);
    if (length > kHxDbMaxUnitText + 16) {
      std::wstring big(300, L'#');
      ASSERT_EQ(hxdbRToS(1e200, 4, 8, big.data(), length), RTNORM);
      EXPECT_EQ(std::wcslen(big.c_str()), 199u);
      continue;
    }
    ASSERT_EQ(hxdbRToS(1e200, 4, 8, buf, length), RTNORM);
    EXPECT_EQ(std::wcslen(buf), kHxDbMaxUnitText - 1);
    EXPECT_EQ(buf[kHxDbMaxUnitText], L'#');
  }
  std::wmemset(buf, L'#', kHxDbMaxUnitText + 16);
  ASSERT_EQ(hxdbRToS2(1e200, 3, 8, buf, 0, 0), RTNORM);
  EXPECT_EQ(std::wcslen(buf), kHxDbMaxUnitText - 1);
  EXPECT_EQ(buf[kHxDbMaxUnitText], L'#');
  std::wmemset(buf, L'#', kHxDbMaxUnitText + 16);
  ASSERT_EQ(hxdbAngToS2(8, 1e200, 1, 8, buf, 0, 0), RTNORM);
  EXPECT_LT(std::wcslen(buf), kHxDbMaxUnitText);
  EXPECT_EQ(buf[kHxDbMaxUnitText], L'#');
}

TEST_F(UnitExports, DecimalWithoutSuppression) {
  wchar_t buf[64];
  ASSERT_EQ(hxdbRToS3(1.5, 2, 3, buf), RTNORM);
  EXPECT_STREQ(buf, L"1.500");
  ASSERT_EQ(hxdbRToS2(1.5, 2, 3, buf, -1, L','), RTNORM);
  EXPECT_STREQ(buf, L"1,5");
}

TEST_F(UnitExports, WorkWithoutADrawing) {
  dropWorkingDb();
  wchar_t buf[64];
  ASSERT_EQ(hxdbRToS(2.6, 0, -1, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"3");  // decimal, precision 0, DIMZIN 8
  double v = 0;
  ASSERT_EQ(hxdbAngToF(L"90", -1, &v), RTNORM);
  EXPECT_NEAR(v, kPi / 2, 1e-12);
}

}  // namespace
