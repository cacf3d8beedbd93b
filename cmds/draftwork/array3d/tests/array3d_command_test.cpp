// 3DARRAY typed by a user: rectangular arrays with levels, the one-element
// refusal, the MaxArray limit counted without wrapping, ORTHOMODE given
// back, polar arrays about an axis, and nothing at all from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "array3dcmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

typedef std::tuple<double, double, double> T3;

class Array3dTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxedSetVarI(L"OSMODE", 0);
    addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  OdDbBlockTableRecordPtr space() {
    return OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }
  void addLine(const OdGePoint3d& a, const OdGePoint3d& b) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(a);
    l->setEndPoint(b);
    space()->appendOdDbEntity(l);
  }
  std::vector<T3> starts() {
    std::vector<T3> out;
    for (OdDbObjectIteratorPtr it = space()->newIterator(); !it->done(); it->step()) {
      OdDbLinePtr l = OdDbLine::cast(it->objectId().safeOpenObject().get());
      if (l.isNull()) continue;
      auto r = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
      out.emplace_back(r(l->startPoint().x), r(l->startPoint().y), r(l->startPoint().z));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

struct Case {
  const char* name;
  std::vector<std::wstring> answers;
  std::vector<T3> starts;
  std::vector<std::wstring> said;
};

const double kC45 = std::sqrt(0.5);

const Case kCases[] = {
    {"RowsColumnsLevels", {L"ALL", L"", L"R", L"2", L"2", L"2", L"10", L"5", L"3"},
     {{0, 0, 0}, {0, 0, 3}, {0, 10, 0}, {0, 10, 3}, {5, 0, 0}, {5, 0, 3}, {5, 10, 0}, {5, 10, 3}},
     {L"输入行数 (---) <1>: 2", L"指定行间距 (---): 10", L"指定列间距 (|||): 5", L"指定层间距 (...): 3"}},
    // Only the spacings of counts above 1 are asked; a negative one goes
    // the other way.
    {"OnlyNeededSpacings", {L"ALL", L"", L"", L"", L"3", L"", L"-4"}, {{-8, 0, 0}, {-4, 0, 0}, {0, 0, 0}},
     {L"输入阵列类型 [矩形(R)/环形(P)] <矩形>: ", L"指定列间距 (|||): -4"}},
    {"OneElementAsksAgain", {L"ALL", L"", L"R", L"", L"", L"", L"1", L"1", L"2", L"7"}, {{0, 0, 0}, {0, 0, 7}},
     {L"不能处理单元素阵列。", L"输入行数 (---) <1>: 1"}},
    {"PolarFullTurnAboutZ", {L"ALL", L"", L"P", L"4", L"", L"", L"0,0", L"0,0,1"},
     {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {L"指定旋转轴上的第二点: 0,0,1"}},
    // Not turned: the line's start travels on the circle about (-10,0).
    {"PolarHalfTurnNotRotated", {L"ALL", L"", L"P", L"3", L"180", L"N", L"-10,0", L"-10,0,1"},
     {{-20, 0, 0}, {-10, 10, 0}, {0, 0, 0}}, {}},
    {"AxisPointOnTheCentreAsksAgain", {L"ALL", L"", L"P", L"2", L"", L"", L"5,0", L"5,0", L"5,0,1"},
     {{0, 0, 0}, {10, 0, 0}}, {L"无效点。第二点不可以和中心点相同。", L"请重试: 5,0,1"}},
    {"OneItemIsRefused", {L"ALL", L"", L"P", L"1", L"2", L"", L"", L"5,0", L"5,0,1"}, {{0, 0, 0}, {10, 0, 0}},
     {L"项数必须大于 1"}},
};

class Array3dRuns : public Array3dTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Array3dRuns, CopiesLandWhereTheAnswersSay) {
  const Case& c = GetParam();
  HxEdRunResult r = host.run(L"3DARRAY", c.answers);
  EXPECT_EQ(starts(), c.starts) << narrow(r.transcript);
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Array3dRuns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST_F(Array3dTest, TheLimitCountsEveryObjectAndNeverWraps) {
  addLine(OdGePoint3d(0, 5, 0), OdGePoint3d(1, 5, 0));
  hxedSetEnv(L"MaxArray", L"20");
  HxEdRunResult r = host.run(L"3DARRAY", {L"ALL", L"", L"R", L"3", L"2", L"2"});
  EXPECT_NE(r.transcript.find(L"将创建 23 个对象，超过 MaxArray 环境设定值设定的20 个对象。"), std::wstring::npos)
      << narrow(r.transcript);
  EXPECT_EQ(starts().size(), 2u);
  // 2 × 2048 × 1024 × 1024 is 2^32: counted in 32 bits it would wrap to 0
  // and pass any limit.
  hxedSetEnv(L"MaxArray", L"100000");
  r = host.run(L"3DARRAY", {L"ALL", L"", L"R", L"2048", L"1024", L"1024"});
  EXPECT_NE(r.transcript.find(L"将创建 4294967295 个对象"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_EQ(starts().size(), 2u);
}

TEST_F(Array3dTest, TotalsAndItemAngles) {
  EXPECT_EQ(array3dTotal(2, 2, 3, 2), 24u);
  EXPECT_EQ(array3dTotal(2, 65536, 65536, 2), 17179869184ull);
  EXPECT_EQ(array3dTotal(~0ull, 2, 1, 1), ~0ull);
  struct A {
    double fill;
    int items;
    double angle;
  } angles[] = {{360, 6, 60}, {180, 5, 45}, {-180, 5, -45}, {720, 4, 180}, {90, 2, 90}};
  for (const A& a : angles) EXPECT_DOUBLE_EQ(array3dItemAngle(a.fill, a.items), a.angle) << a.fill;
}

TEST_F(Array3dTest, MaxArrayHasABuiltInValueAndBadValuesEndTheInput) {
  uint64_t limit = 0;
  int status = 0;
  host.call([&] { EXPECT_TRUE(array3dMaxArray(limit, status)); });
  EXPECT_EQ(limit, 100000u);
  for (const wchar_t* bad : {L"0", L"abc", L"-5", L"99999999999999999999999"}) {
    hxedSetEnv(L"MaxArray", bad);
    host.call([&] { EXPECT_FALSE(array3dMaxArray(limit, status)); });
    EXPECT_EQ(status, RTERROR);
    HxEdRunResult r = host.run(L"3DARRAY", {L"ALL", L"", L"R", L"2", L"", L"", L"5"});
    EXPECT_EQ(starts().size(), 1u) << narrow(r.transcript);
  }
  hxedSetEnv(L"MaxArray", L"100000");  // the later cases run with a sound limit
}

TEST_F(Array3dTest, OrthomodeComesBackAfterACancelAtASpacing) {
  hxedSetVarI(L"ORTHOMODE", 0);
  host.run(L"3DARRAY", {L"ALL", L"", L"R", L"2", L"2", L"", L"^C"});
  EXPECT_EQ(hxedGetVarI(L"ORTHOMODE"), 0);
  host.run(L"3DARRAY", {L"ALL", L"", L"R", L"2", L"", L"", L"4"});
  EXPECT_EQ(hxedGetVarI(L"ORTHOMODE"), 0);
  EXPECT_EQ(starts().size(), 2u);
}

TEST_F(Array3dTest, FromAScriptItDoesNothing) {
  HxEdRunResult r = host.runScript(L"3DARRAY\nALL\n\nR\n2\n\n\n5\n");
  EXPECT_EQ(starts().size(), 1u);
  EXPECT_EQ(r.transcript.find(L"输入阵列类型"), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(Array3dTest, NotInPaperSpace) {
  hxedSetVarI(L"TILEMODE", 0);
  hxedSetVarI(L"CVPORT", 1);  // the layout's paper space is current
  HxEdRunResult r = host.run(L"3DARRAY", {});
  EXPECT_NE(r.transcript.find(L"该命令不允许在图纸空间内使用"), std::wstring::npos) << narrow(r.transcript);
}

}  // namespace
