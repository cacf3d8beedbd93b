// POLYGON for typed answers: the vertices of each method, the side count
// kept in POLYSIDES, and the old-style polyline with PLINETYPE 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbPolyline.h"
#include "GePoint2d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

const double kHalfRoot3 = 0.8660254037844386;
const double kR = 5 / std::sin(3.141592653589793 / 4);  // circumscribed square about radius 5

struct PolygonCase {
  const char* name;
  const wchar_t* script;
  std::vector<OdGePoint2d> vertices;
  int polysides;
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

const PolygonCase kCases[] = {
    {"EdgeSquareCounterclockwise", L"POLYGON 4 E 0,0 1,0\n", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
    {"TypedRadiusLevelsTheLowestEdge", L"POLYGON 6 0,0 I 10\n",
     {{-5, 10 * kHalfRoot3}, {-10, 0}, {-5, -10 * kHalfRoot3}, {5, -10 * kHalfRoot3}, {10, 0}, {5, 10 * kHalfRoot3}},
     6},
    {"PickedRadiusIsTheFirstVertex", L"POLYGON 6 0,0 I 10,0\n",
     {{10, 0}, {5, 10 * kHalfRoot3}, {-5, 10 * kHalfRoot3}, {-10, 0}, {-5, -10 * kHalfRoot3}, {5, -10 * kHalfRoot3}},
     6},
    {"CircumscribedEdgeThroughTheCursor", L"POLYGON 4 0,0 C 5,0\n",
     {{5, -5}, {5, 5}, {-5, 5}, {-5, -5}}, 4},
    {"TrianglePicked", L"POLYGON 3 0,0 I 10,0\n", {{10, 0}, {-5, 10 * kHalfRoot3}, {-5, -10 * kHalfRoot3}}, 3},
    {"RefusedCountsAskAgain", L"POLYGON 2 1025 abc 5 E 0,0 1,0\n",
     {{0, 0},
      {1, 0},
      {1.3090169943749475, 0.9510565162951535},
      {0.5, 1.5388417685876268},
      {-0.3090169943749474, 0.9510565162951536}},
     5},
};

class PolygonAnswers : public ::testing::TestWithParam<PolygonCase> {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  template <class T>
  std::vector<OdSmartPtr<T>> all() {
    std::vector<OdSmartPtr<T>> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdSmartPtr<T> e = T::cast(it->objectId().safeOpenObject().get());
      if (!e.isNull()) out.push_back(e);
    }
    return out;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_P(PolygonAnswers, VerticesAndSideCount) {
  const PolygonCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbPolylinePtr> made = all<OdDbPolyline>();
  ASSERT_EQ(made.size(), 1u) << narrow(r.transcript);
  const OdDbPolylinePtr& p = made[0];
  EXPECT_TRUE(p->isClosed());
  ASSERT_EQ(p->numVerts(), c.vertices.size()) << narrow(r.transcript);
  for (unsigned i = 0; i < p->numVerts(); ++i) {
    OdGePoint2d v;
    p->getPointAt(i, v);
    EXPECT_NEAR(v.x, c.vertices[i].x, 1e-9) << "vertex " << i << "\n" << narrow(r.transcript);
    EXPECT_NEAR(v.y, c.vertices[i].y, 1e-9) << "vertex " << i;
  }
  resbuf rb{};
  ASSERT_EQ(hxedGetVar(L"POLYSIDES", &rb), RTNORM);
  EXPECT_EQ(rb.resval.rint, c.polysides);
  EXPECT_EQ(r.unknownCommands, 0) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Answers, PolygonAnswers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PolygonCase>& i) { return std::string(i.param.name); });

// PLINETYPE 0: an old-style closed 2D polyline with the same vertices.
TEST(PolygonOldStyle, PlinetypeZeroMakesA2dPolyline) {
  HxEdTestHost host;
  new RxCmdManager();
  registerDraftworkCommands();
  hxedSetVarI(L"PLINETYPE", 0);
  HxEdRunResult r = host.runScript(L"POLYGON 4 E 0,0 1,0\n");
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
  std::vector<OdGePoint3d> vertices;
  bool closed = false;
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDb2dPolylinePtr p = OdDb2dPolyline::cast(it->objectId().safeOpenObject().get());
    ASSERT_FALSE(p.isNull()) << narrow(r.transcript);
    closed = p->isClosed();
    for (OdDbObjectIteratorPtr v = p->vertexIterator(); !v->done(); v->step())
      vertices.push_back(OdDbVertex::cast(v->entity().get())->position());
  }
  EXPECT_TRUE(closed);
  const OdGePoint3d want[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  ASSERT_EQ(vertices.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(vertices[i].isEqualTo(want[i])) << i;
  hxedSetVarI(L"PLINETYPE", 2);
  delete RxCmdManager::instance();
}

}  // namespace
