// PLAN: the answers to the UCS name prompt, the listing of saved
// coordinate systems, unknown names asked again, and the refusal outside
// model space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbUCSTable.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "plancmd.h"

namespace {

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

TEST(PlanUcsAnswers, NameListOrInvalid) {
  struct Case {
    const wchar_t* text;
    PlanUcsAnswer kind;
  } cases[] = {{L"FRONT", PlanUcsAnswer::kName}, {L"my ucs", PlanUcsAnswer::kName}, {L"?", PlanUcsAnswer::kList},
               {L" ? ", PlanUcsAnswer::kList},   {L"??", PlanUcsAnswer::kInvalid},  {L"A?", PlanUcsAnswer::kInvalid},
               {L"? x", PlanUcsAnswer::kInvalid}};
  for (const Case& c : cases) EXPECT_EQ(classifyPlanUcsAnswer(OdString(c.text)), c.kind) << narrow(c.text);
}

class PlanCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    OdDbUCSTablePtr table = OdDbUCSTable::cast(host.database()->getUCSTableId().safeOpenObject(OdDb::kForWrite).get());
    OdDbUCSTableRecordPtr r = OdDbUCSTableRecord::createObject();
    r->setName(L"SIDE");
    r->setOrigin(OdGePoint3d(1, 2, 3));
    r->setXAxis(OdGeVector3d(0, 1, 0));
    r->setYAxis(OdGeVector3d(0, 0, 1));
    table->add(r);
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

struct RunCase {
  const char* name;
  std::vector<std::wstring> answers;
  std::vector<std::wstring> said;
};

const RunCase kRuns[] = {
    {"ListEverySavedUcs", {L"U", L"?", L"", L""},
     {L"当前 UCS 名称：*世界*", L"已保存的坐标系", L"找不到匹配的UCS名称",
      L"\"SIDE\"\n    原点 = (1.0000, 2.0000, 3.0000), X 轴 = (0.0000, 1.0000, 0.0000)\n    Y 轴 = (0.0000, 0.0000, 1.0000), Z 轴 = (1.0000, 0.0000, 0.0000)"}},
    {"ListOneByName", {L"U", L"?", L"SIDE", L""}, {L"已保存的坐标系:", L"\"SIDE\""}},
    {"ListAMissingName", {L"U", L"?", L"NONE", L""}, {L"找不到匹配的 UCS 名称"}},
    {"UnknownNameAsksAgain", {L"U", L"TOP", L"SIDE"}, {L"找不到UCS\"TOP\"", L"输入 UCS 名称或 [?]: SIDE"}},
    {"InvalidName", {L"U", L"A?", L""}, {L"UCS名无效"}},
    {"CancelAtTheListRequest", {L"U", L"?", L"^C"}, {L"*取消*"}},
    {"World", {L"W"}, {L"<当前 UCS>: W"}},
};

class PlanRuns : public PlanCommandTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PlanRuns, SaysWhatTheAnswersAsk) {
  const RunCase& c = GetParam();
  HxEdRunResult r = host.run(L"PLAN", c.answers);
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
  EXPECT_FALSE(r.inputRanOut) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlanRuns, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

TEST_F(PlanCommandTest, OnlyInModelSpace) {
  hxedSetVarI(L"TILEMODE", 0);
  hxedSetVarI(L"CVPORT", 1);
  HxEdRunResult r = host.run(L"PLAN", {});
  EXPECT_NE(r.transcript.find(L"**该命令只能在模型空间使用**"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(PlanCommandTest, TheSavedUcsViewLooksDownItsZ) {
  host.run(L"PLAN", {L"U", L"SIDE"});
  resbuf rb{};
  ASSERT_EQ(hxedGetVar(L"VIEWDIR", &rb), RTNORM);
  // VIEWDIR is given in the current UCS, the world here: along SIDE's Z.
  EXPECT_NEAR(rb.resval.rpoint[0], 1.0, 1e-9);
  EXPECT_NEAR(rb.resval.rpoint[1], 0.0, 1e-9);
  EXPECT_NEAR(rb.resval.rpoint[2], 0.0, 1e-9);
}

}  // namespace
