// RAY through the host's command line: the rays each answer sequence
// makes, the refused through point, the start point in a turned UCS and
// the command as one undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbRay.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class RayCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  std::vector<OdDbRayPtr> rays() {
    std::vector<OdDbRayPtr> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbRayPtr r = OdDbRay::cast(it->objectId().safeOpenObject().get());
      if (!r.isNull()) out.push_back(r);
    }
    return out;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

struct RayCase {
  const char* name;
  const wchar_t* script;
  // base x, y, direction x, y per ray
  std::vector<std::vector<double>> rays;
  std::vector<std::wstring> said;
};

const RayCase kCases[] = {
    {"TwoRaysThenEnter", L"RAY 0,0 1,0 0,2\n\n", {{0, 0, 1, 0}, {0, 0, 0, 1}},
     {L"指定起点: 0,0", L"指定通过点: 1,0", L"指定通过点: 0,2", L"指定通过点: "}},
    {"SameThroughPointTwice", L"RAY 1,1 4,5 4,5\n\n", {{1, 1, 0.6, 0.8}, {1, 1, 0.6, 0.8}}, {}},
    {"ThroughPointOnTheStartIsRefused", L"RAY 2,2 2,2 3,2\n\n", {{2, 2, 1, 0}}, {L"*无效*", L"指定通过点: 3,2"}},
    {"EscKeepsTheRays", L"RAY 0,0 -1,0 ^C\n", {{0, 0, -1, 0}}, {}},
    {"EnterAtTheStartDrawsNothing", L"RAY\n\n", {}, {L"指定起点: "}},
};

class RayAnswers : public RayCommandTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayAnswers, DrawWhatTheAnswersSay) {
  const RayCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbRayPtr> got = rays();
  ASSERT_EQ(got.size(), c.rays.size()) << narrow(r.transcript);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i]->basePoint().x, c.rays[i][0], 1e-9);
    EXPECT_NEAR(got[i]->basePoint().y, c.rays[i][1], 1e-9);
    EXPECT_NEAR(got[i]->unitDir().x, c.rays[i][2], 1e-9);
    EXPECT_NEAR(got[i]->unitDir().y, c.rays[i][3], 1e-9);
  }
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, RayAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

TEST_F(RayCommandTest, StartPointTypedInATurnedUcsIsKeptInWorldCoordinates) {
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d(10, 5, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0), OdGeVector3d(0, 0, 1));
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  host.runScript(L"RAY 1,0 1,3\n\n");
  std::vector<OdDbRayPtr> got = rays();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_NEAR(got[0]->basePoint().x, 10, 1e-9);
  EXPECT_NEAR(got[0]->basePoint().y, 6, 1e-9);
  // UCS +Y is world -X.
  EXPECT_NEAR(got[0]->unitDir().x, -1, 1e-9);
  EXPECT_NEAR(got[0]->unitDir().y, 0, 1e-9);
}

TEST_F(RayCommandTest, OneUndoTakesEveryRayOfTheRun) {
  host.runScript(L"RAY 0,0 1,0 0,1 -1,0\n\n");
  ASSERT_EQ(rays().size(), 3u);
  host.database()->undo();
  EXPECT_TRUE(rays().empty());
}

}  // namespace
