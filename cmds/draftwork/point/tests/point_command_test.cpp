// POINT through the host's command line: single and Multiple, the report
// of the display mode under DIMZIN 0, the normal and rotation in a turned
// UCS, and the formatter other families call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPoint.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "pointcmd.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class PointCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  std::vector<OdDbPointPtr> points() {
    std::vector<OdDbPointPtr> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbPointPtr p = OdDbPoint::cast(it->objectId().safeOpenObject().get());
      if (!p.isNull()) out.push_back(p);
    }
    return out;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

struct PointCase {
  const char* name;
  const wchar_t* script;
  std::vector<std::vector<double>> at;
  std::vector<std::wstring> said;
};

const PointCase kCases[] = {
    {"OnePointEndsTheCommand", L"POINT 3,4\nPOINT 5,6\n", {{3, 4}, {5, 6}},
     {L"当前点模式:  PDMODE=0  PDSIZE=0.0000", L"指定点 [多个(M)]：3,4"}},
    {"MultipleUntilEnter", L"POINT M 1,1 2,2 3,3\n\n", {{1, 1}, {2, 2}, {3, 3}},
     {L"指定点 [多个(M)]：M", L"指定点：1,1", L"指定点：3,3"}},
    {"MultipleTypedInLowerCase", L"POINT m 7,7\n\n", {{7, 7}}, {L"指定点：7,7"}},
    {"CancelMakesNothing", L"POINT ^C\n", {}, {}},
};

class PointAnswers : public PointCommandTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointAnswers, PlaceWhatTheAnswersSay) {
  const PointCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbPointPtr> got = points();
  ASSERT_EQ(got.size(), c.at.size()) << narrow(r.transcript);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i]->position().x, c.at[i][0], 1e-9);
    EXPECT_NEAR(got[i]->position().y, c.at[i][1], 1e-9);
  }
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, PointAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PointCase>& i) { return std::string(i.param.name); });

TEST_F(PointCommandTest, SizeIsReportedWithTrailingZerosAndDimzinComesBack) {
  hxedSetVarI(L"DIMZIN", 8);
  hxedSetVarR(L"PDSIZE", 2.5);
  hxedSetVarI(L"PDMODE", 3);
  HxEdRunResult r = host.runScript(L"POINT 0,0\n");
  EXPECT_NE(r.transcript.find(L"PDMODE=3  PDSIZE=2.5000"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_EQ(hxedGetVarI(L"DIMZIN"), 8);
}

TEST_F(PointCommandTest, TurnedUcsGivesTheNormalAndTheRotationBack) {
  hxedSetVarR(L"THICKNESS", 1.5);
  const double a = 30 * M_PI / 180;
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d(0, 0, 0), OdGeVector3d(cos(a), sin(a), 0), OdGeVector3d(-sin(a), cos(a), 0),
                     OdGeVector3d(0, 0, 1));
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  host.runScript(L"POINT 2,0\n");
  std::vector<OdDbPointPtr> got = points();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(got[0]->position().x, 2 * cos(a), 1e-9);
  EXPECT_NEAR(got[0]->position().y, 2 * sin(a), 1e-9);
  EXPECT_TRUE(got[0]->normal().isEqualTo(OdGeVector3d::kZAxis));
  EXPECT_NEAR(got[0]->ecsRotation(), 2 * M_PI - a, 1e-9);
  EXPECT_DOUBLE_EQ(got[0]->thickness(), 1.5);
}

TEST_F(PointCommandTest, FormatterFollowsUnitsAndPrecision) {
  // The formatter leaves zero suppression to DIMZIN (POINT sets it to 0
  // around its own use).
  struct Case {
    double value;
    int unit, precision, dimzin;
    const wchar_t* text;
  } cases[] = {{2.5, 2, 2, 0, L"2.50"},
               {2.5, 2, 2, 8, L"2.5"},
               {1234.5, 1, 2, 0, L"1.23E+03"},
               {3.14159, 2, 3, 0, L"3.142"}};
  for (const auto& c : cases) {
    wchar_t buf[128] = {0};
    int r = 0;
    host.call([&] {
      hxedSetVarI(L"DIMZIN", c.dimzin);
      r = formatRealBuf128(c.value, c.unit, c.precision, buf);
    });
    EXPECT_EQ(r, RTNORM);
    EXPECT_STREQ(buf, c.text);
  }
}

}  // namespace
