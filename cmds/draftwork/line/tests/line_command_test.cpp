// LINE run through the host's command line on a drawing: the chains it
// draws for typed answers, the options, the last-entity record, the undo
// of the whole command as one step, rectangle mode and the tangent
// construction's Undo.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "EntityHelpers.h"
#include "GeMatrix3d.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "hxed.h"
#include "OpenLine.h"
#include "linecmd.h"

namespace {

struct Seg {
  double x1, y1, x2, y2;
};

std::string show(const std::vector<Seg>& segs) {
  std::string s;
  for (const Seg& g : segs)
    s += "(" + std::to_string(g.x1) + "," + std::to_string(g.y1) + ")-(" + std::to_string(g.x2) + "," +
         std::to_string(g.y2) + ") ";
  return s;
}

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

// A drawing with objects to pick and snap to, away from where the cases
// draw: circles about (100,0) radius 5 and (120,0) radius 3, a line from
// (100,-20) to (130,-20) and a line at 30 degrees from (200,0).
class LineCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
    circle(100, 0, 5);
    circle(120, 0, 3);
    line(100, -20, 130, -20);
    line(200, 0, 208.66025403784438, 5);
    fixture = ids();
    hxedSetVarI(L"OSMODE", 0);
  }
  void TearDown() override { delete RxCmdManager::instance(); }

  void circle(double x, double y, double r) {
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(OdGePoint3d(x, y, 0));
    c->setRadius(r);
    space()->appendOdDbEntity(c);
  }
  void line(double x1, double y1, double x2, double y2) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x1, y1, 0));
    l->setEndPoint(OdGePoint3d(x2, y2, 0));
    space()->appendOdDbEntity(l);
  }
  OdDbBlockTableRecordPtr space() {
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  }
  std::vector<OdDbObjectId> ids() {
    std::vector<OdDbObjectId> out;
    OdDbBlockTableRecordPtr ms = space();
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) out.push_back(it->objectId());
    return out;
  }
  // The lines the commands made, in the order they were made.
  std::vector<OdSmartPtr<OdDbLine>> made() {
    std::vector<OdSmartPtr<OdDbLine>> out;
    std::set<OdDbObjectId> old(fixture.begin(), fixture.end());
    for (const OdDbObjectId& id : ids()) {
      if (old.count(id)) continue;
      OdSmartPtr<OdDbLine> l = OdDbLine::cast(id.safeOpenObject().get());
      if (!l.isNull()) out.push_back(l);
    }
    return out;
  }
  std::vector<Seg> segments() {
    std::vector<Seg> out;
    for (const auto& l : made())
      out.push_back({l->startPoint().x, l->startPoint().y, l->endPoint().x, l->endPoint().y});
    return out;
  }
  void expectSegments(const std::vector<Seg>& expected, const std::string& name) {
    std::vector<Seg> got = segments();
    ASSERT_EQ(got.size(), expected.size()) << name << ": " << show(got);
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x1, expected[i].x1, 1e-6) << name << ": " << show(got);
      EXPECT_NEAR(got[i].y1, expected[i].y1, 1e-6) << name << ": " << show(got);
      EXPECT_NEAR(got[i].x2, expected[i].x2, 1e-6) << name << ": " << show(got);
      EXPECT_NEAR(got[i].y2, expected[i].y2, 1e-6) << name << ": " << show(got);
    }
  }

  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
  OdDbDatabase* db = nullptr;
  std::vector<OdDbObjectId> fixture;
};

struct ChainCase {
  const char* name;
  std::vector<std::wstring> script;  // command-line answers, commands included
  std::vector<Seg> lines;
  std::vector<std::wstring> said;    // texts the transcript holds, in order
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

const double kS30 = 0.5, kC30 = 0.8660254037844386;

const ChainCase kChains[] = {
    {"TwoSegmentsThenEnter", {L"LINE", L"0,0", L"10,0", L"10,10", L""}, {{0, 0, 10, 0}, {10, 0, 10, 10}},
     {L"Specify first point: 0,0", L"Specify next point or [Angle/Length/Undo]: 10,0",
      L"Specify next point or [Angle/Length/Undo]: 10,10", L"Specify next point or [Angle/Length/Closed/Undo]: "}},
    {"Close", {L"LINE", L"0,0", L"10,0", L"10,10", L"c"}, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 0}},
     {L"[Angle/Length/Closed/Undo]: c"}},
    {"UndoThenGoOn", {L"LINE", L"0,0", L"10,0", L"10,10", L"U", L"10,5", L""}, {{0, 0, 10, 0}, {10, 0, 10, 5}}, {}},
    // Undo back past the first point: the first prompt again.
    {"UndoEverything",
     {L"LINE", L"0,0", L"5,5", L"U", L"U", L"1,1", L"2,2", L""},
     {{1, 1, 2, 2}},
     {L"All segments already undone.", L"Specify first point: 1,1"}},
    {"UndoAfterFirstPointOnly", {L"LINE", L"3,3", L"u", L"^C"}, {}, {L"All segments already undone.", L"Specify first point: "}},
    {"TypedForms",
     {L"LINE", L"1,1", L"@4,0", L"@5<90", L"-2,3", L"*0,0", L""},
     {{1, 1, 5, 1}, {5, 1, 5, 6}, {5, 6, -2, 3}, {-2, 3, 0, 0}},
     {}},
    {"ContinueFromLastLine", {L"LINE", L"0,0", L"10,0", L"", L"LINE", L"", L"10,10", L""},
     {{0, 0, 10, 0}, {10, 0, 10, 10}}, {}},
    {"NothingToContinue", {L"LINE", L"", L"3,3", L"4,4", L""}, {{3, 3, 4, 4}},
     {L"Specify first point: ", L"No line or arc to continue.", L"Specify first point: 3,3"}},
    {"AngleTyped", {L"LINE", L"0,0", L"A", L"30", L"10", L""}, {{0, 0, 10 * kC30, 10 * kS30}},
     {L"Specify angle [Reference] <0>：30", L"直线长度：10"}},
    {"AngleEnterIsUcsX", {L"LINE", L"0,0", L"A", L"", L"7", L""}, {{0, 0, 7, 0}}, {}},
    // Included: the new line meets the previous one at the typed angle.
    {"AngleIncluded", {L"LINE", L"0,0", L"A", L"30", L"10", L"A", L"I", L"60", L"5", L""},
     {{0, 0, 10 * kC30, 10 * kS30}, {10 * kC30, 10 * kS30, 10 * kC30 - 5 * kC30, 10 * kS30 + 5 * kS30}},
     {L"Specify angle [Reference/reference to Previous/Included angle] <0>:I", L"Specify an angle:60"}},
    {"AnglePrevious", {L"LINE", L"0,0", L"10,0", L"A", L"P", L"90", L"4", L""}, {{0, 0, 10, 0}, {10, 0, 10, 4}}, {}},
    // A reference line picked in the drawing: 30 degrees plus 60.
    {"AngleReference", {L"LINE", L"0,0", L"A", L"R", L"204.330127,2.5", L"60", L"3", L""}, {{0, 0, 0, 3}},
     {L"Select a line object:204.330127,2.5", L"Specify an angle: 60"}},
    // An empty window selects nothing and the selection repeats; Enter at
    // the angle keeps the reference direction.
    {"AngleReferenceEmptyWindowThenEnter",
     {L"LINE", L"0,0", L"A", L"R", L"50,50", L"60,60", L"204.330127,2.5", L"", L"3", L""},
     {{0, 0, 3 * kC30, 3 * kS30}},
     {L"Select a line object:50,50", L"Select a line object:204.330127,2.5", L"Specify an angle: "}},
    {"AngleCancelledDrag", {L"LINE", L"0,0", L"5,0", L"A", L"90", L"^C"}, {{0, 0, 5, 0}}, {}},
    {"LengthThenAngle", {L"LINE", L"0,0", L"10,0", L"L", L"5", L"90", L""}, {{0, 0, 10, 0}, {10, 0, 10, 5}},
     {L"Specify length: 5", L"Specify angle [Reference/reference to Previous/Included angle] <0>: 90"}},
    // Enter in the angle drag takes the direction as it stands.
    {"LengthEnterKeepsDirection", {L"LINE", L"0,0", L"L", L"5", L"", L""}, {{0, 0, 5, 0}}, {}},
    {"LengthZeroRefused", {L"LINE", L"0,0", L"L", L"0", L"2", L"90", L""}, {{0, 0, 0, 2}}, {}},
    {"LengthPrevious", {L"LINE", L"0,0", L"10,0", L"L", L"5", L"P", L"90", L""}, {{0, 0, 10, 0}, {10, 0, 10, 5}},
     {L"Specify angle: 90"}},
    {"LengthIncluded", {L"LINE", L"0,0", L"10,0", L"L", L"5", L"I", L"60", L""},
     {{0, 0, 10, 0}, {10, 0, 10 - 5 * kS30, 5 * kC30}}, {}},
    {"LengthReference", {L"LINE", L"0,0", L"L", L"4", L"R", L"204.330127,2.5", L"60", L""}, {{0, 0, 0, 4}}, {}},
    // Snaps at the next point: a real tangent and foot from the last point.
    {"SnapsFromTheLastPoint", {L"LINE", L"100,10", L"PER", L"110,-20", L"END", L"129.6,-19.9", L""},
     {{100, 10, 100, -20}, {100, -20, 130, -20}}, {}},
    {"TangentFromTheLastPoint", {L"LINE", L"110,0", L"TAN", L"102.5,4.33", L""}, {{110, 0, 102.5, 4.330127018922193}},
     {}},
    // A tangent snap on a straight object at the first point is dropped.
    {"FirstPointTangentToLine", {L"LINE", L"TAN", L"110,-20", L"0,0", L"1,0", L""}, {{0, 0, 1, 0}},
     {L"Specify first point: TAN", L"Specify first point: 0,0"}},
    {"FirstPointTangentTwoCircles", {L"LINE", L"TAN", L"100,5", L"TAN", L"120,3", L""},
     {{100.5, 4.974937185533, 120.3, 2.984962311320}}, {}},
    // Inside the circle there is no tangent: refused, then accepted.
    {"TangentCursorInside", {L"LINE", L"TAN", L"100,5", L"101,1", L"110,5", L""}, {{100, 5, 110, 5}},
     {L"无可能的切点"}},
    // Undo inside the construction drops back to the first prompt.
    {"TangentUndoKeyword", {L"LINE", L"TAN", L"100,5", L"U", L"0,0", L"1,1", L""}, {{0, 0, 1, 1}},
     {L"All segments already undone.", L"Specify first point: 0,0"}},
    // Undo of a tangent line restarts the construction on the same circle
    // without a prompt, and the chain starts anew from the new line.
    {"TangentUndoResumes", {L"LINE", L"TAN", L"100,5", L"110,5", L"U", L"110,-5", L"106,-10", L"C"},
     {{104, 3, 110, -5}, {110, -5, 106, -10}, {106, -10, 104, 3}},
     {L"Specify next point or [Angle/Length/Undo]: U", L"Specify next point or [Angle/Length/Undo]: 110,-5",
      L"Specify next point or [Angle/Length/Undo]: 106,-10", L"Specify next point or [Angle/Length/Closed/Undo]: C"}},
    {"PerpendicularFromLine", {L"LINE", L"PER", L"110,-20", L"TAN", L"120,-3", L""}, {{117, -20, 117, 0}}, {}},
    {"TypedPolarTangent", {L"LINE", L"TAN", L"100,-5", L"@20<45", L""},
     {{103.5355339059327, -3.5355339059327, 117.6776695296637, 10.6066017177982}}, {}},
};

class LineChains : public LineCommandTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LineChains, DrawWhatTheAnswersSay) {
  const ChainCase& c = GetParam();
  std::wstring text;
  for (const auto& a : c.script) text += a + L"\n";
  HxEdRunResult r = host.runScript(text);
  expectSegments(c.lines, c.name);
  size_t at = 0;
  for (const auto& said : c.said) {
    size_t found = r.transcript.find(said, at);
    EXPECT_NE(found, std::wstring::npos) << narrow(said) << "\n" << narrow(r.transcript);
    if (found != std::wstring::npos) at = found + said.size();
  }
  EXPECT_EQ(r.unknownCommands, 0) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Answers, LineChains, ::testing::ValuesIn(kChains),
                         [](const ::testing::TestParamInfo<ChainCase>& i) { return std::string(i.param.name); });

// The whole command is one step of the drawing's undo, Undo inside it
// included; redo brings the lines back.
TEST_F(LineCommandTest, TheCommandIsOneUndoStep) {
  host.runScript(L"LINE 0,0 10,0 10,10 U 5,5 20,0\n\n");
  ASSERT_EQ(made().size(), 3u);
  host.runScript(L"LINE 50,0 60,0\n\n");
  ASSERT_EQ(made().size(), 4u);
  db->undo();
  EXPECT_EQ(made().size(), 3u);
  db->undo();
  EXPECT_TRUE(made().empty());
  EXPECT_EQ(ids().size(), fixture.size());
  db->redo();
  expectSegments({{0, 0, 10, 0}, {10, 0, 5, 5}, {5, 5, 20, 0}}, "redo");
}

TEST_F(LineCommandTest, LastEntityRecordAfterTheRun) {
  struct Case {
    const char* name;
    const wchar_t* script;
    double x, y, dx, dy;
  } cases[] = {
      {"last segment", L"LINE 0,0 3,4\n\n", 3, 4, 0.6, 0.8},
      {"closing segment", L"LINE 0,0 4,0 4,3 C\n", 0, 0, -0.8, -0.6},
      {"after undo", L"LINE 0,0 0,2 5,2 U\n\n", 0, 2, 0, 1},
  };
  for (const auto& c : cases) {
    host.runScript(c.script);
    OdGePoint3d p;
    OdGeVector3d d;
    bool arc = true;
    int status = 0;
    host.call([&] { status = edGetLastEntityPoint(p, d, arc); });
    ASSERT_EQ(status, RTNORM) << c.name;
    EXPECT_FALSE(arc) << c.name;
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.name;
    EXPECT_NEAR(d.x, c.dx, 1e-9) << c.name;
    EXPECT_NEAR(d.y, c.dy, 1e-9) << c.name;
    resbuf rb{};
    ASSERT_EQ(hxedGetVar(L"LASTANGLE", &rb), RTNORM);
    EXPECT_NEAR(rb.resval.rreal, std::atan2(c.dy, c.dx), 1e-9) << c.name;
    ASSERT_EQ(hxedGetVar(L"LASTPOINT", &rb), RTNORM);
    EXPECT_NEAR(rb.resval.rpoint[0], c.x, 1e-9) << c.name;
  }
  // A cancel at the angle after a reference line leaves the record alone.
  host.runScript(L"LINE 50,50 60,50 A R 204.330127,2.5 ^C\n");
  OdGePoint3d p;
  OdGeVector3d d;
  bool arc = true;
  host.call([&] { edGetLastEntityPoint(p, d, arc); });
  EXPECT_NEAR(p.y, 2, 1e-9);
}

// After an arc the chain goes on along the arc's end direction; only the
// length is asked.
TEST_F(LineCommandTest, ContinuesFromTheLastArc) {
  host.call([] { edSetLastEntityPoint(OdGePoint3d(5, 5, 0), OdGeVector3d(0, 2, 0), true, true); });
  HxEdRunResult r = host.runScript(L"LINE\n\n4\n6,9\n\n");
  expectSegments({{5, 5, 5, 9}, {5, 9, 6, 9}}, "arc");
  EXPECT_NE(r.transcript.find(L"Length of line: 4"), std::wstring::npos) << narrow(r.transcript);
  host.call([] { edSetLastEntityPoint(OdGePoint3d(5, 5, 0), OdGeVector3d(1, 0, 0), true, true); });
  host.runScript(L"LINE\n\n^C\n");
  EXPECT_EQ(made().size(), 2u);
}

TEST_F(LineCommandTest, LinesTakeTheUcsNormalAndTheThickness) {
  hxedSetVarR(L"THICKNESS", 2.5);
  // A UCS turned a quarter about the world X axis, moved to (10,0,0).
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d(10, 0, 0), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(0, -1, 0));
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  host.runScript(L"LINE 0,0 5,3\n\n");
  std::vector<OdSmartPtr<OdDbLine>> lines = made();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]->startPoint().isEqualTo(OdGePoint3d(10, 0, 0)));
  EXPECT_TRUE(lines[0]->endPoint().isEqualTo(OdGePoint3d(15, 0, 3)));
  EXPECT_TRUE(lines[0]->normal().isEqualTo(OdGeVector3d(0, -1, 0)));
  EXPECT_DOUBLE_EQ(lines[0]->thickness(), 2.5);
}

TEST_F(LineCommandTest, ZeroLengthLineIsMadeAndReported) {
  HxEdRunResult r = host.runScript(L"LINE 1,2 1,2\n\n");
  expectSegments({{1, 2, 1, 2}}, "zero");
  EXPECT_NE(r.transcript.find(L"已在 (1.0000, 2.0000, 0.0000) 创建零长度直线"), std::wstring::npos)
      << narrow(r.transcript);
}

// Rectangle mode: two points and no entity; the caller reads the points.
TEST_F(LineCommandTest, RectangleModeGivesTwoPoints) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    int result;
    std::vector<OdGePoint3d> points;
    const wchar_t* said;
  } cases[] = {
      {"picked", {L"0,0", L"10,0"}, RTNORM, {{0, 0, 0}, {10, 0, 0}}, L"\next point or [angle(A)]: 10,0"},
      {"enter after one point", {L"0,0", L""}, RTNONE, {{0, 0, 0}}, nullptr},
      {"cancelled", {L"^C"}, RTCAN, {}, nullptr},
      {"angle", {L"1,1", L"A", L"90", L"4"}, RTNORM, {{1, 1, 0}, {1, 5, 0}}, L"rectang width：4"},
      {"reference", {L"0,0", L"A", L"R", L"204.330127,2.5", L"60", L"3"}, RTNORM, {{0, 0, 0}, {0, 3, 0}}, nullptr},
  };
  for (const auto& c : cases) {
    LineCmd cmd;
    int result = 0;
    HxEdRunResult r = host.call([&] { result = cmd.inputLines(true); }, c.answers);
    EXPECT_EQ(result, c.result) << c.name;
    ASSERT_EQ(cmd.points().size(), c.points.size()) << c.name;
    for (size_t i = 0; i < c.points.size(); ++i)
      EXPECT_TRUE(cmd.points()[i].isEqualTo(c.points[i])) << c.name << " point " << i;
    if (c.said) {
      EXPECT_NE(r.transcript.find(c.said), std::wstring::npos) << c.name << "\n" << narrow(r.transcript);
    }
    EXPECT_TRUE(made().empty()) << c.name;
  }
}

// The typed opening of a line: the answer and whether the caller got it.
TEST_F(LineCommandTest, OpenLineChecksTheClass) {
  const OdDbObjectId circleId = fixture[0], lineId = fixture[2];
  OdDbObjectId erased = fixture[3];
  erased.safeOpenObject(OdDb::kForWrite)->erase(true);
  struct Case {
    const char* name;
    OdDbObjectId id;
    int mode;
    int result;
  } cases[] = {
      {"line for read", lineId, 0, 0},
      {"line for write", lineId, 1, 0},
      {"null id", OdDbObjectId(), 0, 16},
      {"a circle", circleId, 0, 46},
  };
  for (const auto& c : cases) {
    OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
    EXPECT_EQ(openLine(line, c.id, c.mode), c.result) << c.name;
    EXPECT_EQ(line.isNull(), c.result != 0) << c.name;
    if (!line.isNull()) {
      EXPECT_EQ(line->isWriteEnabled(), c.mode == 1) << c.name;
    }
  }
  OdSmartPtr<OdDbLine> line;
  EXPECT_NE(openLine(line, erased, 0), 0);
  EXPECT_TRUE(line.isNull());
}

}  // namespace
