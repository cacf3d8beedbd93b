// ELLIPSE for typed answers: the shape each method makes, and the answers
// it refuses with "*无效*" (nothing made).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

const double kPi = 3.141592653589793;

struct EllipseCase {
  const char* name;
  const wchar_t* script;
  bool made;
  OdGePoint3d centre;
  OdGeVector3d major;
  double ratio, start, end;
};

void PrintTo(const EllipseCase& c, std::ostream* os) { *os << c.name; }

const EllipseCase kCases[] = {
    {"AxisEnds", L"ELLIPSE 0,0 10,0 3\n", true, {5, 0, 0}, {-5, 0, 0}, 0.6, 0, 2 * kPi},
    {"LongerSecondAxisIsTheMajor", L"ELLIPSE C 0,0 2,0 6\n", true, {0, 0, 0}, {0, 6, 0}, 1.0 / 3, 0, 2 * kPi},
    {"IdenticalAxisPoints", L"ELLIPSE 0,0 0,0 10,0\n", false, {}, {}, 0, 0, 0},
    {"SecondAxisBelowAHundredth", L"ELLIPSE 0,0 10,0 0.04\n", false, {}, {}, 0, 0, 0},
    {"RotationNinetyRefused", L"ELLIPSE 0,0 10,0 R 90\n", false, {}, {}, 0, 0, 0},
    {"RotationNearNinetyRefusedForAFullEllipse", L"ELLIPSE 0,0 10,0 R 89.9\n", false, {}, {}, 0, 0, 0},
    {"RotationNearNinetyTakenForAnArc", L"ELLIPSE A 0,0 10,0 R 89.9 0 90\n", true, {5, 0, 0}, {-5, 0, 0},
     0.0017453283658983088, 0, kPi / 2},
    {"SameStartAndEndIsAFullArc", L"ELLIPSE A 0,0 10,0 3 30 30\n", true, {5, 0, 0}, {-5, 0, 0}, 0.6,
     0.7661626496937841, 0.7661626496937841 + 2 * kPi},
    {"IncludedAngleEnterIsHalf", L"ELLIPSE A 0,0 10,0 3 0 I \n", true, {5, 0, 0}, {-5, 0, 0}, 0.6, 0, kPi},
    {"ArcByParametersTypedAsAngles", L"ELLIPSE A C 0,0 10,0 5 P 90 180\n", true, {0, 0, 0}, {10, 0, 0}, 0.5,
     kPi / 2, kPi},
};

class EllipseAnswers : public ::testing::TestWithParam<EllipseCase> {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  std::vector<OdDbEllipsePtr> ellipses() {
    std::vector<OdDbEllipsePtr> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbEllipsePtr e = OdDbEllipse::cast(it->objectId().safeOpenObject().get());
      if (!e.isNull()) out.push_back(e);
    }
    return out;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_P(EllipseAnswers, ShapeOrRefusal) {
  const EllipseCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbEllipsePtr> made = ellipses();
  ASSERT_EQ(made.size(), c.made ? 1u : 0u) << narrow(r.transcript);
  if (!c.made) {
    EXPECT_NE(r.transcript.find(L"*无效*"), std::wstring::npos) << narrow(r.transcript);
    return;
  }
  const OdDbEllipsePtr& e = made[0];
  EXPECT_TRUE(e->center().isEqualTo(c.centre)) << narrow(r.transcript);
  EXPECT_TRUE(e->majorAxis().isEqualTo(c.major)) << e->majorAxis().x << "," << e->majorAxis().y;
  EXPECT_NEAR(e->radiusRatio(), c.ratio, 1e-9);
  EXPECT_LE(e->radiusRatio(), 1.0);
  double start = 0, end = 0;
  e->getStartParam(start);
  e->getEndParam(end);
  EXPECT_NEAR(start, c.start, 1e-9);
  EXPECT_NEAR(end, c.end, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Answers, EllipseAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EllipseCase>& i) { return std::string(i.param.name); });

}  // namespace
