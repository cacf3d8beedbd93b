// ALIGN: the transforms of one, two and three pairs as a table of cases on
// points, and the command through the host on a line: the prompts, the
// refused answers and where the line ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "aligncmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

typedef OdGePoint3d P;

struct MathCase {
  const char* name;
  int pairs;
  P s1, d1, s2, d2, s3, d3;
  bool scale;
  // where these points go
  std::vector<std::pair<P, P>> moves;
};

const MathCase kMath[] = {
    {"OnePairTranslates", 1, P(1, 1, 0), P(4, 5, 0), P(), P(), P(), P(), false, {{P(2, 2, 0), P(5, 6, 0)}}},
    {"TwoPairsSameWayNoTurn", 2, P(0, 0, 0), P(10, 0, 0), P(5, 0, 0), P(20, 0, 0), P(), P(), false,
     {{P(5, 0, 0), P(15, 0, 0)}, {P(0, 1, 0), P(10, 1, 0)}}},
    {"TwoPairsOppositeHalfTurn", 2, P(0, 0, 0), P(0, 0, 0), P(5, 0, 0), P(-5, 0, 0), P(), P(), false,
     {{P(5, 0, 0), P(-5, 0, 0)}, {P(0, 1, 0), P(0, -1, 0)}}},
    {"TwoPairsQuarterTurn", 2, P(0, 0, 0), P(1, 1, 0), P(2, 0, 0), P(1, 5, 0), P(), P(), false,
     {{P(2, 0, 0), P(1, 3, 0)}}},
    {"TwoPairsScaledToFit", 2, P(0, 0, 0), P(1, 1, 0), P(2, 0, 0), P(1, 5, 0), P(), P(), true,
     {{P(2, 0, 0), P(1, 5, 0)}, {P(1, 0, 0), P(1, 3, 0)}}},
    // The source plane XY onto the destination plane XZ.
    {"ThreePairsIntoAnotherPlane", 3, P(0, 0, 0), P(0, 0, 0), P(1, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), false,
     {{P(0, 2, 0), P(0, 0, 2)}, {P(3, 0, 0), P(3, 0, 0)}}},
    // The turning step is a half turn; the third point still reaches the
    // destination plane.
    {"ThreePairsAfterAHalfTurn", 3, P(0, 0, 0), P(0, 0, 0), P(1, 0, 0), P(-1, 0, 0), P(0, 1, 0), P(0, 0, 1), false,
     {{P(0, 1, 0), P(0, 0, 1)}, {P(1, 0, 0), P(-1, 0, 0)}}},
};

class AlignMath : public ::testing::TestWithParam<MathCase> {};

TEST_P(AlignMath, PointsGoWhereThePairsSay) {
  HxEdTestHost host;  // a UCS to read
  const MathCase& c = GetParam();
  OdGeMatrix3d m = c.pairs == 1   ? alignOnePair(c.s1, c.d1)
                   : c.pairs == 2 ? alignTwoPairs(c.s1, c.d1, c.s2, c.d2, c.scale)
                                  : alignThreePairs(c.s1, c.d1, c.s2, c.d2, c.s3, c.d3);
  for (const auto& mv : c.moves) {
    P got = m * mv.first;
    EXPECT_NEAR(got.x, mv.second.x, 1e-9) << c.name;
    EXPECT_NEAR(got.y, mv.second.y, 1e-9) << c.name;
    EXPECT_NEAR(got.z, mv.second.z, 1e-9) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Pairs, AlignMath, ::testing::ValuesIn(kMath),
                         [](const ::testing::TestParamInfo<MathCase>& i) { return std::string(i.param.name); });

class AlignCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxedSetVarI(L"OSMODE", 0);
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(P(0, 0, 0));
    l->setEndPoint(P(2, 0, 0));
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    lineId = ms->appendOdDbEntity(l);
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  OdDbLinePtr line() { return OdDbLine::cast(lineId.safeOpenObject().get()); }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbObjectId lineId;
};

struct RunCase {
  const char* name;
  const wchar_t* script;
  P start, end;
  std::vector<std::wstring> said;
};

const RunCase kRuns[] = {
    {"EnterAfterOnePair", L"ALIGN ALL\n\n0,0 5,5\n\n", P(5, 5, 0), P(7, 5, 0), {L"指定第二个源点: "}},
    {"TwoPairsNoScale", L"ALIGN ALL\n\n0,0 1,1 2,0 1,9\n\n\n", P(1, 1, 0), P(1, 3, 0),
     {L"是否基于对齐点缩放对象？[是(Y)/否(N)] <否>: "}},
    {"TwoPairsScale", L"ALIGN ALL\n\n0,0 1,1 2,0 1,9\n\nY\n", P(1, 1, 0), P(1, 9, 0), {}},
    {"RefusedAnswersAskAgain", L"ALIGN ALL\n\nxx 0,0 1,1 0,0 2,0 1,1 1,9 2,0 4,0\n\n\n", P(1, 1, 0), P(1, 3, 0),
     {L"无效输入。", L"第一个源点和第二个源点重合。", L"第一个目标点和第二个目标点重合。", L"第二个源点和第三个源点重合。",
      L"三个源点共线。"}},
    {"CancelAtTheScaleQuestionLeavesTheLine", L"ALIGN ALL\n\n0,0 1,1 2,0 1,9\n\n^C\n", P(0, 0, 0), P(2, 0, 0), {}},
};

class AlignRuns : public AlignCommandTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AlignRuns, TheLineEndsWhereThePairsSay) {
  const RunCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  OdDbLinePtr l = line();
  EXPECT_TRUE(l->startPoint().isEqualTo(c.start)) << narrow(r.transcript);
  EXPECT_TRUE(l->endPoint().isEqualTo(c.end)) << l->endPoint().x << "," << l->endPoint().y;
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, AlignRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

TEST_F(AlignCommandTest, PointsAreTakenInTheUcs) {
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(P(100, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  host.runScript(L"ALIGN ALL\n\n-100,0 0,0\n\n");
  EXPECT_TRUE(line()->startPoint().isEqualTo(P(100, 0, 0)));
}

}  // namespace
