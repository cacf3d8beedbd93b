// XLINE for typed answers: directions by each option follow the UCS and
// ANGBASE; Enter at the first prompt makes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbXline.h"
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

const double kPi = 3.141592653589793;

struct XlineCase {
  const char* name;
  const wchar_t* script;
  double ucsTurn;   // degrees about Z
  double angBase;   // degrees
  std::vector<OdGePoint3d> bases;
  std::vector<double> directions;  // degrees from the world X axis
};

void PrintTo(const XlineCase& c, std::ostream* os) { *os << c.name; }

const XlineCase kCases[] = {
    {"EnterEndsWithNothing", L"XLINE \n", 0, 0, {}, {}},
    {"HorizontalFollowsTheUcs", L"XLINE H 0,0 0,5 \n", 30, 0, {{0, 0, 0}, {-2.5, 5 * 0.8660254037844386, 0}}, {30, 30}},
    {"VerticalFollowsTheUcs", L"XLINE V 1,0 \n", 30, 0, {{0.8660254037844386, 0.5, 0}}, {120}},
    {"AngleFromAngbase", L"XLINE A 30 0,0 \n", 0, 10, {{0, 0, 0}}, {40}},
    {"AngleEnterAlongTheUcsX", L"XLINE A \n0,0 \n", 0, 0, {{0, 0, 0}}, {0}},
    {"BisectStraightAngle", L"XLINE B 0,0 10,0 -10,0 \n", 0, 0, {{0, 0, 0}}, {90}},
    {"ThroughPoints", L"XLINE 1,1 4,4 1,5 \n", 0, 0, {{1, 1, 0}, {1, 1, 0}}, {45, 90}},
};

class XlineAnswers : public ::testing::TestWithParam<XlineCase> {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override {
    hxedSetCurrentUCS(OdGeMatrix3d());
    hxedSetVarR(L"ANGBASE", 0);
    delete RxCmdManager::instance();
  }

  std::vector<OdDbXlinePtr> xlines() {
    std::vector<OdDbXlinePtr> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbXlinePtr x = OdDbXline::cast(it->objectId().safeOpenObject().get());
      if (!x.isNull()) out.push_back(x);
    }
    return out;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_P(XlineAnswers, BasesAndDirections) {
  const XlineCase& c = GetParam();
  const double t = c.ucsTurn * kPi / 180;
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d::kOrigin, OdGeVector3d(std::cos(t), std::sin(t), 0),
                     OdGeVector3d(-std::sin(t), std::cos(t), 0), OdGeVector3d::kZAxis);
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  hxedSetVarR(L"ANGBASE", c.angBase * kPi / 180);
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbXlinePtr> made = xlines();
  ASSERT_EQ(made.size(), c.bases.size()) << narrow(r.transcript);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_TRUE(made[i]->basePoint().isEqualTo(c.bases[i]))
        << i << ": " << made[i]->basePoint().x << "," << made[i]->basePoint().y << "\n" << narrow(r.transcript);
    const double a = c.directions[i] * kPi / 180;
    EXPECT_TRUE(made[i]->unitDir().isEqualTo(OdGeVector3d(std::cos(a), std::sin(a), 0)))
        << i << ": " << made[i]->unitDir().x << "," << made[i]->unitDir().y;
  }
  EXPECT_EQ(r.unknownCommands, 0) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Answers, XlineAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<XlineCase>& i) { return std::string(i.param.name); });

}  // namespace
