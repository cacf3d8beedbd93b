// RECTANG's polyline for typed answers: the corner order by quadrant, the
// sign of the fillet bulges, chamfers and fillets that do not fit (corners
// doubled), the other side computed from an area, and the elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "GePoint2d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

const double kQuarter = std::sqrt(2.0) - 1;  // bulge of a quarter circle

struct RectCase {
  const char* name;
  const wchar_t* script;
  std::vector<OdGePoint2d> vertices;
  double bulge;        // on the even vertices (0 on the odd ones)
  double elevation;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

const RectCase kCases[] = {
    {"QuadrantOneCounterclockwise", L"RECTANG 0,0 4,2\n", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 0, 0},
    {"QuadrantTwoClockwise", L"RECTANG 0,0 -4,2\n", {{0, 0}, {-4, 0}, {-4, 2}, {0, 2}}, 0, 0},
    {"FilletQuadrantOnePositiveBulge", L"RECTANG F 1 0,0 4,3\n",
     {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 2}}, kQuarter, 0},
    {"FilletQuadrantFourNegativeBulge", L"RECTANG F 1 0,0 4,-3\n",
     {{0, -1}, {1, 0}, {3, 0}, {4, -1}, {4, -2}, {3, -3}, {1, -3}, {0, -2}}, -kQuarter, 0},
    {"FilletJustFits", L"RECTANG F 1 0,0 2,3\n",
     {{0, 1}, {1, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 3}, {0, 2}}, kQuarter, 0},
    {"FilletTooLargeDoublesTheCorners", L"RECTANG F 1.01 0,0 2,3\n",
     {{0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 3}, {2, 3}, {0, 3}, {0, 3}}, kQuarter, 0},
    {"ChamfersFit", L"RECTANG C 1 2 0,0 3,5\n",
     {{0, 1}, {2, 0}, {2, 0}, {3, 2}, {3, 4}, {1, 5}, {1, 5}, {0, 3}}, 0, 0},
    {"ChamfersTooLargeDoubleTheCorners", L"RECTANG C 1 2 0,0 2.5,5\n",
     {{0, 0}, {0, 0}, {2.5, 0}, {2.5, 0}, {2.5, 5}, {2.5, 5}, {0, 5}, {0, 5}}, 0, 0},
    {"AreaWithChamfers", L"RECTANG C 1 1 0,0 A 100 L 10\n",
     {{0, 1}, {1, 0}, {9, 0}, {10, 1}, {10, 9.2}, {9, 10.2}, {1, 10.2}, {0, 9.2}}, 0, 0},
    {"AreaWithFillet", L"RECTANG F 1 0,0 A 100 L 10\n",
     {{0, 1},
      {1, 0},
      {9, 0},
      {10, 1},
      {10, (0.8584073464102069 + 100) / 10 - 1},
      {9, (0.8584073464102069 + 100) / 10},
      {1, (0.8584073464102069 + 100) / 10},
      {0, (0.8584073464102069 + 100) / 10 - 1}},
     kQuarter, 0},
    {"ElevationSettingWins", L"RECTANG E 2 0,0,7 4,2,7\n", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 0, 2},
    {"ElevationZeroTakesTheFirstCorner", L"RECTANG 0,0,3 4,2,3\n", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 0, 3},
    {"ZeroOppositeCornerIsAPoint", L"RECTANG 1,1 0\n", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 0, 0},
    {"NegativeDimensionLengthTakesItsSize", L"RECTANG 0,0 D -4 2 5,5\n", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, 0, 0},
};

class RectangGeometry : public ::testing::TestWithParam<RectCase> {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  std::vector<OdDbPolylinePtr> polylines() {
    std::vector<OdDbPolylinePtr> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbPolylinePtr p = OdDbPolyline::cast(it->objectId().safeOpenObject().get());
      if (!p.isNull()) out.push_back(p);
    }
    return out;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_P(RectangGeometry, PolylineOfTheAnswers) {
  const RectCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbPolylinePtr> made = polylines();
  ASSERT_EQ(made.size(), 1u) << narrow(r.transcript);
  const OdDbPolylinePtr& p = made[0];
  EXPECT_TRUE(p->isClosed());
  ASSERT_EQ(p->numVerts(), c.vertices.size()) << narrow(r.transcript);
  for (unsigned i = 0; i < p->numVerts(); ++i) {
    OdGePoint2d v;
    p->getPointAt(i, v);
    EXPECT_NEAR(v.x, c.vertices[i].x, 1e-9) << "vertex " << i;
    EXPECT_NEAR(v.y, c.vertices[i].y, 1e-9) << "vertex " << i;
    EXPECT_NEAR(p->getBulgeAt(i), i % 2 ? 0.0 : c.bulge, 1e-12) << "vertex " << i;
  }
  EXPECT_NEAR(p->elevation(), c.elevation, 1e-12);
  EXPECT_EQ(r.unknownCommands, 0) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Answers, RectangGeometry, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RectCase>& i) { return std::string(i.param.name); });

}  // namespace
