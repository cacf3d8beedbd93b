// SKETCH through raw input: typed points are pointer moves, "{pick}" picks,
// letters are keys, Enter is eXit. Each case is a run and the entities and
// messages it leaves; the erase mode, the record kinds, ortho steps, the
// middle button and the start of the next stroke in a moved UCS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "Db2dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "GeMatrix3d.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "WinUser.h"
#include "hxed.h"
#include "sketchcmd.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

struct Made {
  std::string kind;
  std::vector<double> xy;  // vertex (or end) coordinates, x y x y ...
};

class SketchCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxedSetVarI(L"SKPOLY", 0);
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  std::vector<Made> made() {
    std::vector<Made> out;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
      OdDbObjectPtr o = it->objectId().safeOpenObject();
      Made m;
      if (OdDbLinePtr l = OdDbLine::cast(o.get()); !l.isNull()) {
        m.kind = "LINE";
        m.xy = {l->startPoint().x, l->startPoint().y, l->endPoint().x, l->endPoint().y};
      } else if (OdDbPolylinePtr p = OdDbPolyline::cast(o.get()); !p.isNull()) {
        m.kind = "LWPOLYLINE";
        for (unsigned i = 0; i < p->numVerts(); ++i) {
          OdGePoint3d v;
          p->getPointAt(i, v);
          m.xy.push_back(v.x);
          m.xy.push_back(v.y);
        }
      } else if (OdDb2dPolylinePtr h = OdDb2dPolyline::cast(o.get()); !h.isNull()) {
        m.kind = "POLYLINE";
      } else {
        m.kind = "OTHER";
      }
      out.push_back(m);
    }
    return out;
  }
  static std::string show(const std::vector<Made>& v) {
    std::string s;
    for (const Made& m : v) {
      s += m.kind + "(";
      for (double d : m.xy) s += std::to_string(d) + " ";
      s += ") ";
    }
    return s;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

struct SketchCase {
  const char* name;
  std::vector<std::pair<const wchar_t*, int>> vars;
  const wchar_t* script;
  std::vector<Made> made;
  std::vector<std::wstring> said;
  std::vector<std::wstring> notSaid;
};

void PrintTo(const SketchCase& c, std::ostream* os) { *os << c.name; }

const SketchCase kCases[] = {
    // Moves within the increment record nothing; exactly one increment
    // neither; the pending point comes with eXit.
    {"IncrementGovernsMoves", {}, L"SKETCH 1 {pick}0,0 0.5,0 1.2,0 2.2,0\n\n",
     {{"LINE", {0, 0, 1.2, 0}}, {"LINE", {1.2, 0, 2.2, 0}}},
     {L"记录增量 <1.0000>: 1", L" <笔 落> ", L"已记录 2 条直线。"}},
    {"ZeroIncrementRecordsEveryMove", {}, L"SKETCH 0 {pick}0,0 0.1,0 0.1,0.1\n\n",
     {{"LINE", {0, 0, 0.1, 0}}, {"LINE", {0.1, 0, 0.1, 0.1}}}, {L"已记录 2 条直线。"}},
    {"OrthoStepsAreLs", {{L"ORTHOMODE", 1}}, L"SKETCH 1 {pick}0,0 2,1\n\n",
     {{"LINE", {0, 0, 2, 0}}, {"LINE", {2, 0, 2, 1}}}, {}},
    // Collinear vertices merge as they come.
    {"RunsAlongAnAxisMerge", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 1.5,0 3,0 4.5,0 6,0\n\n",
     {{"LWPOLYLINE", {0, 0, 1.5, 0, 6, 0}}}, {L"已记录 1 条多段线和 2 个边。"}},
    {"TwoStrokesAsPolylines", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 2,0 2,2 {pick}2,2 {pick}5,5 7,5 7,7 7,9 X\n",
     {{"LWPOLYLINE", {0, 0, 2, 0, 2, 2}}, {"LWPOLYLINE", {5, 5, 7, 5, 7, 9}}},
     {L" <笔 提> ", L"已记录 2 条多段线和 4 个边。"}},
    {"PlinetypeZeroMakesHeavyPolylines", {{L"SKPOLY", 1}, {L"PLINETYPE", 0}}, L"SKETCH 1 {pick}0,0 2,0 2,2\n\n",
     {{"POLYLINE", {}}}, {L"已记录 1 条多段线和 2 个边。"}},
    {"QuitDiscardsQuietly", {}, L"SKETCH 1 {pick}0,0 2,0 4,2 Q\n", {}, {}, {L"已记录", L"没有做任何记录"}},
    {"EscDiscardsQuietly", {}, L"SKETCH 1 {pick}0,0 2,0 4,2 ^C\n", {}, {}, {L"已记录", L"没有做任何记录"}},
    {"ConnectBeforeAnything", {}, L"SKETCH 1 C\n\n", {},
     {L"连接: 移到直线端点。", L"没有已知的最后一点。", L"连接终止。", L"徒手画.", L"没有做任何记录。"}},
    {"ConnectWhilePenDown", {}, L"SKETCH 1 {pick}0,0 2,0 C\n\n", {{"LINE", {0, 0, 2, 0}}},
     {L"落笔时，连接命令无意义。"}},
    // Pen up, Connect, come back to the end: the pen goes down again and the
    // stroke goes on.
    {"ConnectContinuesTheStroke", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 2,0 P 6,6 C 2.5,0 2.5,3\n\n",
     {{"LWPOLYLINE", {0, 0, 2, 0, 2.5, 3}}}, {L"连接: 移到直线端点。"}},
    {"LineKeyDrawsToThePointer", {}, L"SKETCH 1 {pick}0,0 2,0 P 5,0 .\n\n",
     {{"LINE", {0, 0, 2, 0}}, {"LINE", {2, 0, 5, 0}}}, {}},
    {"MiddleButtonHeldRecordsNothing", {}, L"SKETCH 1 {pick}0,0 {middle}3,0 5,0\n\n", {{"LINE", {0, 0, 5, 0}}}, {}},
    {"SingleVertexStrokeIsNotRecorded", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 P X\n", {},
     {L"没有做任何记录。"}},
    // Erase: moving back trims to the vertex before the nearest one, moving
    // forward restores, a pick commits.
    {"EraseTrimRestoreCommit", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 2,0 2,2 4,2 4,4 P E 3,2 4,3 {pick}4,3 X\n",
     {{"LWPOLYLINE", {0, 0, 2, 0, 2, 2}}}, {L"删除: 选择删除端点。", L"已记录 1 条多段线和 2 个边。"}},
    {"AnyKeyRestoresTheWholeSketch", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 2,0 2,2 4,2 4,4 P E 3,2 R X\n",
     {{"LWPOLYLINE", {0, 0, 2, 0, 2, 2, 4, 2, 4, 4}}}, {L"删除终止。"}},
    // A stroke of one vertex before the trimmed one: the erase keeps every
    // stroke's id, so Quit takes all of them away.
    {"EraseOverALoneVertexLeavesNoStrokeBehind", {}, L"SKETCH 1 {pick}0,0 2,0 4,0 P P P P 4,2 4,4 P E 4,4.5 Q\n", {},
     {}},
    {"EraseOverALoneVertexThenRecord", {{L"SKPOLY", 1}}, L"SKETCH 1 {pick}0,0 2,0 4,0 P P P P 4,2 4,4 P E 4,4.5 {pick}4,4.5 X\n",
     {{"LWPOLYLINE", {0, 0, 2, 0, 4, 0}}, {"LWPOLYLINE", {4, 0, 4, 2}}}, {L"已记录 2 条多段线和 3 个边。"}},
    {"ExitAtTheStartRecordsNothing", {}, L"SKETCH 1 X\n", {}, {L"没有做任何记录。"}},
};

class SketchRuns : public SketchCommandTest, public ::testing::WithParamInterface<SketchCase> {};

TEST_P(SketchRuns, LeaveWhatTheInputSays) {
  const SketchCase& c = GetParam();
  for (const auto& v : c.vars) hxedSetVarI(v.first, v.second);
  HxEdRunResult r = host.runScript(c.script);
  std::vector<Made> got = made();
  ASSERT_EQ(got.size(), c.made.size()) << show(got) << "\n" << narrow(r.transcript);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].kind, c.made[i].kind) << show(got);
    if (c.made[i].xy.empty()) continue;
    ASSERT_EQ(got[i].xy.size(), c.made[i].xy.size()) << show(got);
    for (size_t j = 0; j < got[i].xy.size(); ++j) EXPECT_NEAR(got[i].xy[j], c.made[i].xy[j], 1e-9) << show(got);
  }
  size_t at = 0;
  for (const auto& s : c.said) {
    size_t f = r.transcript.find(s, at);
    EXPECT_NE(f, std::wstring::npos) << narrow(s) << "\n" << narrow(r.transcript);
    if (f != std::wstring::npos) at = f + s.size();
  }
  for (const auto& s : c.notSaid) EXPECT_EQ(r.transcript.find(s), std::wstring::npos) << narrow(r.transcript);
  EXPECT_EQ(r.unknownCommands, 0) << narrow(r.transcript);
}

INSTANTIATE_TEST_SUITE_P(Input, SketchRuns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SketchCase>& i) { return std::string(i.param.name); });

TEST_F(SketchCommandTest, RecordWithThePenDownGoesOnFromTheTruePointInAMovedUcs) {
  hxedSetVarI(L"SKPOLY", 1);
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d(10, 10, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGeVector3d::kZAxis);
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  host.runScript(L"SKETCH 1 {pick}0,0 2,0 R 2,2\n\n");
  std::vector<Made> got = made();
  ASSERT_EQ(got.size(), 2u) << show(got);
  EXPECT_EQ(got[1].xy, (std::vector<double>{12, 10, 12, 12})) << show(got);
}

TEST_F(SketchCommandTest, TheVariablesComeBackAndTheIncrementIsKept) {
  hxedSetVarI(L"UCSICON", 3);
  hxedSetVarI(L"DYNMODE", 1);
  host.runScript(L"SKETCH 2.5 {pick}0,0 3,0\n\n");
  EXPECT_EQ(hxedGetVarI(L"UCSICON"), 3);
  EXPECT_EQ(hxedGetVarI(L"DYNMODE"), 1);
  EXPECT_DOUBLE_EQ(hxedGetVarR(L"SKETCHINC"), 2.5);
  // A cancel at the increment changes nothing and gives the variables back.
  host.runScript(L"SKETCH ^C\n");
  EXPECT_EQ(hxedGetVarI(L"UCSICON"), 3);
  EXPECT_DOUBLE_EQ(hxedGetVarR(L"SKETCHINC"), 2.5);
}

TEST_F(SketchCommandTest, RecordedStrokesTakeTheCurrentProperties) {
  hxedSetVarI(L"SKPOLY", 1);
  hxedSetVarR(L"THICKNESS", 2);
  host.runScript(L"SKETCH 1 {pick}0,0 2,0 2,2\n\n");
  OdDbBlockTableRecordPtr ms =
      OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
  OdDbObjectIteratorPtr it = ms->newIterator();
  ASSERT_FALSE(it->done());
  OdDbPolylinePtr pl = OdDbPolyline::cast(it->objectId().safeOpenObject().get());
  ASSERT_FALSE(pl.isNull());
  EXPECT_DOUBLE_EQ(pl->thickness(), 2);
  EXPECT_TRUE(pl->color().isByLayer());
}

TEST_F(SketchCommandTest, TheRunIsOneUndoStep) {
  hxedSetVarI(L"SKPOLY", 1);
  host.runScript(L"SKETCH 1 {pick}0,0 2,0 2,2 R 4,2\n\n");
  ASSERT_EQ(made().size(), 2u);
  host.database()->undo();
  EXPECT_TRUE(made().empty());
}

}  // namespace
