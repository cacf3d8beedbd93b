// ARC run through the host's command line: the arc each construction
// method makes for typed answers, the checks that refuse an arc, the
// continuation from the last line or arc and the record an arc leaves for
// the next command, in the world and in a turned UCS.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "EntityHelpers.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "arcjig.h"
#include "hxed.h"

namespace {

const double kPi = 3.141592653589793;

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

double deg(double radians) {
  double d = radians * 180 / kPi;
  d = std::fmod(d, 360);
  if (d < 0) d += 360;
  if (d > 360 - 1e-7) d -= 360;
  return d;
}

class ArcCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  template <class T>
  std::vector<OdSmartPtr<T>> all() {
    std::vector<OdSmartPtr<T>> out;
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdSmartPtr<T> e = T::cast(it->objectId().safeOpenObject().get());
      if (!e.isNull()) out.push_back(e);
    }
    return out;
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbDatabase* db = nullptr;
};

struct ArcCase {
  const char* name;
  const wchar_t* script;
  bool made;
  double cx, cy, r, start, end;   // degrees in the arc's own plane
  std::vector<std::wstring> said;  // in order
};

void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }

const double kRoot3 = 1.7320508075688772;

const ArcCase kArcs[] = {
    // Three points: the arc always runs counterclockwise.
    {"ThreePointsClockwiseInput", L"ARC 0,0 5,5 10,0\n", true, 5, 0, 5, 0, 180,
     {L"指定圆弧的起点或 [圆心(C))]: 0,0", L"指定圆弧的第二个点或 [圆心(C))/端点(E))]: 5,5", L"指定圆弧的端点: 10,0"}},
    {"ThreePointsCounterclockwiseInput", L"ARC 10,0 5,5 0,0\n", true, 5, 0, 5, 0, 180, {}},
    {"ThreePointsSecondPointHigher", L"ARC 0,0 5,5,7 10,0\n", true, 5, 0, 5, 0, 180, {}},
    {"StartCentreEnd", L"ARC 10,0 C 0,0 0,10\n", true, 0, 0, 10, 0, 90,
     {L"指定圆弧的圆心: 0,0", L"[Angle/chord Length]: 0,10"}},
    {"StartCentreEndCtrl", L"ARC 10,0 C 0,0 {ctrl}0,10\n", true, 0, 0, 10, 90, 0, {}},
    {"StartCentreAngle", L"ARC 10,0 C 0,0 A 90\n", true, 0, 0, 10, 0, 90,
     {L"Specify included angle (hold Ctrl to switch direction): 90"}},
    {"StartCentreNegativeAngle", L"ARC 10,0 C 0,0 A -90\n", true, 0, 0, 10, 270, 0, {}},
    {"StartCentreChord", L"ARC 10,0 C 0,0 L 10\n", true, 0, 0, 10, 0, 60,
     {L"Specify length of chord (hold Ctrl to switch direction): 10"}},
    {"StartCentreNegativeChordIsMajor", L"ARC 10,0 C 0,0 L -10\n", true, 0, 0, 10, 0, 300, {}},
    {"StartCentreChordTooLong", L"ARC 10,0 C 0,0 L 25\n", false, 0, 0, 0, 0, 0, {L"*无效*"}},
    {"StartEndCentre", L"ARC 0,0 E 10,0 5,0\n", true, 5, 0, 5, 180, 0, {L"指定圆弧的端点: 10,0"}},
    // The centre off the perpendicular bisector: the end is on its ray.
    {"StartEndCentreOffBisector", L"ARC 0,0 E 10,0 0,5\n", true, 0, 5, 5, 270, 333.43494882292202, {}},
    {"StartEndAngle", L"ARC 10,0 E 0,10 A 90\n", true, 0, 0, 10, 0, 90, {}},
    {"StartEndNegativeAngle", L"ARC 10,0 E 0,10 A -90\n", true, 10, 10, 10, 180, 270, {}},
    {"StartEndDirectionUp", L"ARC 0,0 E 10,0 D 90\n", true, 5, 0, 5, 0, 180,
     {L"Specify tangent direction for the start point of arc (hold Ctrl to switch direction): 90"}},
    {"StartEndDirectionAlongChord", L"ARC 0,0 E 10,0 D 0\n", false, 0, 0, 0, 0, 0, {L"*无效*"}},
    {"StartEndRadius", L"ARC 0,0 E 10,0 R 10\n", true, 5, 5 * kRoot3, 10, 240, 300,
     {L"Specify radius of arc (hold Ctrl to switch direction): 10"}},
    {"StartEndNegativeRadiusIsMajor", L"ARC 0,0 E 10,0 R -10\n", true, 5, -5 * kRoot3, 10, 120, 60, {}},
    {"StartEndRadiusTooSmall", L"ARC 0,0 E 10,0 R 2\n", false, 0, 0, 0, 0, 0, {L"*无效*"}},
    {"CentreFirst", L"ARC C 0,0 10,0 0,10\n", true, 0, 0, 10, 0, 90,
     {L"指定圆弧的圆心: 0,0", L"指定圆弧的起点: 10,0"}},
    {"CentreFirstRetriesABadAnswer", L"ARC C xyz 0,0 10,0 0,10\n", true, 0, 0, 10, 0, 90, {}},
    {"NothingToContinue", L"ARC\n\n", false, 0, 0, 0, 0, 0, {L"没有直线或圆弧可连续。", L"*无效*"}},
    {"InvalidFirstAnswerKeyword", L"ARC C ^C\n", false, 0, 0, 0, 0, 0, {}},
};

class ArcCases : public ArcCommandTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcCases, MakeWhatTheAnswersSay) {
  const ArcCase& c = GetParam();
  HxEdRunResult r = host.runScript(c.script);
  std::vector<OdDbArcPtr> arcs = all<OdDbArc>();
  ASSERT_EQ(arcs.size(), c.made ? 1u : 0u) << narrow(r.transcript);
  if (c.made) {
    const OdDbArcPtr& a = arcs[0];
    EXPECT_NEAR(a->center().x, c.cx, 1e-6) << narrow(r.transcript);
    EXPECT_NEAR(a->center().y, c.cy, 1e-6);
    EXPECT_NEAR(a->center().z, 0, 1e-9);
    EXPECT_NEAR(a->radius(), c.r, 1e-6);
    EXPECT_NEAR(deg(a->startAngle()), c.start, 1e-6);
    EXPECT_NEAR(deg(a->endAngle()), c.end, 1e-6);
    EXPECT_TRUE(a->normal().isEqualTo(OdGeVector3d::kZAxis));
  }
  size_t at = 0;
  for (const auto& said : c.said) {
    size_t found = r.transcript.find(said, at);
    EXPECT_NE(found, std::wstring::npos) << narrow(said) << "\n" << narrow(r.transcript);
    if (found != std::wstring::npos) at = found + said.size();
  }
  EXPECT_EQ(r.unknownCommands, 0) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Answers, ArcCases, ::testing::ValuesIn(kArcs),
                         [](const ::testing::TestParamInfo<ArcCase>& i) { return std::string(i.param.name); });

// Collinear points: refused at once with DYNMODE 1, dragged again with 2.
TEST_F(ArcCommandTest, CollinearThreePointsByDynMode) {
  hxedSetVarI(L"DYNMODE", 1);
  HxEdRunResult r = host.runScript(L"ARC 0,0 5,5 10,10\n");
  EXPECT_TRUE(all<OdDbArc>().empty());
  EXPECT_NE(r.transcript.find(L"*无效*"), std::wstring::npos) << narrow(r.transcript);
  hxedSetVarI(L"DYNMODE", 2);
  r = host.runScript(L"ARC 0,0 5,5 10,10 10,0\n");
  std::vector<OdDbArcPtr> arcs = all<OdDbArc>();
  ASSERT_EQ(arcs.size(), 1u) << narrow(r.transcript);
  EXPECT_EQ(r.transcript.find(L"*无效*"), std::wstring::npos) << narrow(r.transcript);
  EXPECT_NEAR(arcs[0]->radius(), 5, 1e-9);
}

// With DYNMODE 0 the second point is one plain acquisition: the same arc.
TEST_F(ArcCommandTest, SecondPointWithoutDrag) {
  hxedSetVarI(L"DYNMODE", 0);
  HxEdRunResult r = host.runScript(L"ARC 10,0 C 0,0 0,10\n");
  std::vector<OdDbArcPtr> arcs = all<OdDbArc>();
  ASSERT_EQ(arcs.size(), 1u) << narrow(r.transcript);
  EXPECT_NEAR(deg(arcs[0]->endAngle()), 90, 1e-9);
}

// The end an arc was drawn to, with the direction of travel, is where the
// next LINE or ARC goes on.
TEST_F(ArcCommandTest, LastEntityPointOfAnArc) {
  struct Case {
    const char* name;
    const wchar_t* script;
    double x, y, dx, dy;
  } cases[] = {
      {"counterclockwise", L"ARC 10,0 C 0,0 0,10\n", 0, 10, -1, 0},
      // Reversed with Ctrl: drawn clockwise round to (0,10).
      {"ctrl", L"ARC 10,0 C 0,0 {ctrl}0,10\n", 0, 10, 1, 0},
      // The three-point arc as given from P back to S: travel ends at P.
      {"three points clockwise", L"ARC 0,0 5,5 10,0\n", 10, 0, 0, -1},
  };
  for (const auto& c : cases) {
    host.runScript(c.script);
    OdGePoint3d p;
    OdGeVector3d d;
    bool arc = false;
    int status = 0;
    host.call([&] { status = edGetLastEntityPoint(p, d, arc); });
    ASSERT_EQ(status, RTNORM) << c.name;
    EXPECT_TRUE(arc) << c.name;
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
    EXPECT_NEAR(d.x, c.dx, 1e-9) << c.name;
    EXPECT_NEAR(d.y, c.dy, 1e-9) << c.name;
  }
}

// Enter at the first prompt: on from the last line (as LINE leaves its
// record) or arc, tangent to it.
TEST_F(ArcCommandTest, ContinuesFromTheLastEntityPoint) {
  struct Case {
    const char* name;
    double px, py, dx, dy;
    bool arc;
    const wchar_t* end;
    bool made;
    double cx, cy, r, start, endAngle;
  } cases[] = {
      {"line going right", 10, 0, 1, 0, false, L"10,10", true, 10, 5, 5, 270, 90},
      // A line running left: the arc turns to the left of the travel.
      {"line going left", 0, 0, -1, 0, false, L"0,-10", true, 0, -5, 5, 90, 270},
      {"end on the tangent", 10, 0, 1, 0, false, L"20,0", false, 0, 0, 0, 0, 0},
      {"after an arc", -5, 10, -1, 0, true, L"-10,5", true, -5, 5, 5, 90, 180},
  };
  for (const auto& c : cases) {
    host.call([&] { edSetLastEntityPoint(OdGePoint3d(c.px, c.py, 0), OdGeVector3d(c.dx, c.dy, 0), c.arc, true); });
    const size_t before = all<OdDbArc>().size();
    HxEdRunResult r = host.runScript(std::wstring(L"ARC\n\n") + c.end + L"\n");
    std::vector<OdDbArcPtr> arcs = all<OdDbArc>();
    ASSERT_EQ(arcs.size(), before + (c.made ? 1 : 0)) << c.name << "\n" << narrow(r.transcript);
    EXPECT_NE(r.transcript.find(L"Specify end point of arc (hold Ctrl to switch direction): "), std::wstring::npos);
    if (!c.made) {
      EXPECT_NE(r.transcript.find(L"*无效*"), std::wstring::npos) << c.name;
      continue;
    }
    const OdDbArcPtr& a = arcs.back();
    EXPECT_NEAR(a->center().x, c.cx, 1e-9) << c.name;
    EXPECT_NEAR(a->center().y, c.cy, 1e-9) << c.name;
    EXPECT_NEAR(a->radius(), c.r, 1e-9) << c.name;
    EXPECT_NEAR(deg(a->startAngle()), c.start, 1e-7) << c.name;
    EXPECT_NEAR(deg(a->endAngle()), c.endAngle, 1e-7) << c.name;
  }
}

// An arc after an arc: tangent to where the first one ended.
TEST_F(ArcCommandTest, ArcContinuesFromAnArc) {
  host.runScript(L"ARC 10,0 C 0,0 0,10\nARC\n\n-10,20\n");
  std::vector<OdDbArcPtr> arcs = all<OdDbArc>();
  ASSERT_EQ(arcs.size(), 2u);
  // From (0,10) going left, ending at (-10,20): centre (0,20), clockwise
  // travel (the arc runs counterclockwise from its end to its start).
  EXPECT_NEAR(arcs[1]->center().x, 0, 1e-9);
  EXPECT_NEAR(arcs[1]->center().y, 20, 1e-9);
  EXPECT_NEAR(arcs[1]->radius(), 10, 1e-9);
  EXPECT_NEAR(deg(arcs[1]->startAngle()), 180, 1e-7);
  EXPECT_NEAR(deg(arcs[1]->endAngle()), 270, 1e-7);
}

// In a UCS turned 30 degrees about Z, arcs by end point, angle and chord
// start exactly at the picked start point.
TEST_F(ArcCommandTest, TurnedUcsStartsAtTheStartPoint) {
  OdGeMatrix3d ucs = OdGeMatrix3d::rotation(kPi / 6, OdGeVector3d::kZAxis);
  host.call([&] { hxedSetCurrentUCS(ucs); });
  const wchar_t* scripts[] = {L"ARC 10,0 C 0,0 0,10\n", L"ARC 10,0 C 0,0 A 45\n", L"ARC 10,0 C 0,0 L 5\n",
                              L"ARC 10,0 E 0,10 A 90\n", L"ARC 10,0 E 0,10 R 10\n"};
  const OdGePoint3d start = ucs * OdGePoint3d(10, 0, 0);
  for (const wchar_t* s : scripts) {
    HxEdRunResult r = host.runScript(s);
    std::vector<OdDbArcPtr> arcs = all<OdDbArc>();
    ASSERT_FALSE(arcs.empty()) << narrow(r.transcript);
    OdGePoint3d ps;
    arcs.back()->getStartPoint(ps);
    EXPECT_TRUE(ps.isEqualTo(start, OdGeTol(1e-9))) << narrow(s) << " " << ps.x << "," << ps.y;
  }
}

TEST_F(ArcCommandTest, OneUndoStep) {
  host.runScript(L"ARC 0,0 5,5 10,0\n");
  ASSERT_EQ(all<OdDbArc>().size(), 1u);
  db->undo();
  EXPECT_TRUE(all<OdDbArc>().empty());
}

// The degenerate three-point test.
TEST(ArxArcJigGeometry, DegenerateThreePoints) {
  struct Case {
    OdGePoint3d s, m, p;
    bool degenerate;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, true},
      {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, true},
      {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},
      {{0, 0, 0}, {1, 0, 0}, {-3, 0, 0}, true},
      {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ArxArcJig::isDegenerateThreePoint(c.s, c.m, c.p), c.degenerate);
}

}  // namespace
