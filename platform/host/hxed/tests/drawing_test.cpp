// The editor on a drawing: picks, object snaps, selection modes, filters,
// commands in undo groups, the test harness.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "EdCommandStack.h"
#include "HxApDocManager.h"
#include "HxEdCommandLine.h"
#include "HxEdDisplayLog.h"
#include "HxEdInputPoint.h"
#include "HxEdJig.h"
#include "GeMatrix3d.h"
#include "HxEdSelection.h"
#include "HxEdTestHost.h"
#include "hxed.h"

namespace {

OdDbObjectId addLine(OdDbDatabase* db, double x0, double y0, double x1, double y1, int color = 256) {
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(x0, y0, 0));
  line->setEndPoint(OdGePoint3d(x1, y1, 0));
  OdDbObjectId id = ms->appendOdDbEntity(line);
  if (color != 256) line->setColorIndex(OdUInt16(color));
  return id;
}

OdDbObjectId addCircle(OdDbDatabase* db, double x, double y, double r) {
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(x, y, 0));
  c->setRadius(r);
  return ms->appendOdDbEntity(c);
}

std::set<OdDbObjectId> members(const ads_name ss) {
  std::set<OdDbObjectId> out;
  OdInt32 n = 0;
  if (hxedSSLength(ss, &n) != RTNORM) return out;
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name e;
    OdDbObjectId id;
    if (hxedSSName(ss, i, e) == RTNORM && oddbGetObjectId(id, e) == eOk) out.insert(id);
  }
  return out;
}

// A drawing of four objects: A the line (0,0)-(10,0), B the line
// (0,10)-(10,10) in red, V the line (5,-5)-(5,5) crossing A at (5,0), and C
// the circle about (20,0) of radius 5.
class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.reset(new HxEdTestHost);
    ASSERT_FALSE(host->failed());
    db = host->database();
    A = addLine(db, 0, 0, 10, 0);
    B = addLine(db, 0, 10, 10, 10, 1);
    V = addLine(db, 5, -5, 5, 5);
    C = addCircle(db, 20, 0, 5);
    hxedSetVarI(L"OSMODE", 0);
  }
  void TearDown() override { host.reset(); }
  std::unique_ptr<HxEdTestHost> host;
  OdDbDatabase* db = nullptr;
  OdDbObjectId A, B, V, C;
};

TEST_F(DrawingTest, SnapsToEndsMidpointsCentresIntersectionsTangents) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    bool useBase;
    double bx, by;
    double x, y;
  } cases[] = {
      {"end", {L"END", L"9.5,0.3"}, false, 0, 0, 10, 0},
      {"end with underscore", {L"_endp", L"0.4,9.8"}, false, 0, 0, 0, 10},
      {"mid", {L"MID", L"2.2,10.2"}, false, 0, 0, 5, 10},
      {"centre", {L"CEN", L"25,0.2"}, false, 0, 0, 20, 0},
      {"intersection", {L"INT", L"5.3,0.4"}, false, 0, 0, 5, 0},
      {"quadrant", {L"QUA", L"24.8,0.6"}, false, 0, 0, 25, 0},
      {"nearest", {L"NEA", L"7,0.4"}, false, 0, 0, 7, 0},
      {"perpendicular", {L"PER", L"3.2,0.2"}, true, 3, 4, 3, 0},
      {"tangent", {L"TAN", L"22.4,4.4"}, true, 30, 0, 22.5, 4.330127018922193},
      {"none found, then typed", {L"END", L"50,50", L"1,2"}, false, 0, 0, 1, 2},
      {"none for this pick", {L"NON", L"9.5,0.3"}, false, 0, 0, 9.5, 0.3},
  };
  for (const auto& c : cases) {
    ads_point p = {0, 0, 0}, base = {c.bx, c.by, 0};
    int status = 0;
    HxEdRunResult r = host->call([&] { status = hxedGetPoint(c.useBase ? base : nullptr, L"P: ", p); }, c.answers);
    ASSERT_EQ(status, RTNORM) << c.name << "\n" << std::string(r.transcript.begin(), r.transcript.end());
    EXPECT_NEAR(p[0], c.x, 1e-6) << c.name;
    EXPECT_NEAR(p[1], c.y, 1e-6) << c.name;
  }
  HxEdRunResult r = host->call([] {
    ads_point p;
    hxedGetPoint(nullptr, L"P: ", p);
  }, {L"END", L"50,50", L"0,0"});
  EXPECT_NE(r.transcript.find(L"No END snap point found."), std::wstring::npos);
}

TEST_F(DrawingTest, RunningSnapsApplyToPicksNotToTypedCoordinates) {
  hxedSetVarI(L"OSMODE", 1 | 4);
  ads_point p;
  host->call([&] { hxedGetPoint(nullptr, nullptr, p); }, {L"9.6,0.2"});
  EXPECT_NEAR(p[0], 9.6, 1e-12);
  host->call([&] { hxedGetPoint(nullptr, nullptr, p); }, {L"{pick}9.6,0.2"});
  EXPECT_NEAR(p[0], 10, 1e-9);
  EXPECT_NEAR(p[1], 0, 1e-9);
  // The capture tells what the point snapped to.
  hxedBeginOsnapEx(2);
  host->call([&] { hxedGetPoint(nullptr, nullptr, p); }, {L"{pick}24.9,0.3"});
  int mode = 0;
  OdDbObjectId id;
  OdDbEntityPtr copy;
  ads_point snapped;
  EXPECT_EQ(hxedGetOsnapEx(&mode, &id, &copy, snapped), RTNORM);
  hxedEndOsnapEx();
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(id, C);
  EXPECT_FALSE(copy.isNull());
  EXPECT_NEAR(snapped[0], 20, 1e-9);
  // OSMODE 16384 switches running snaps off.
  hxedSetVarI(L"OSMODE", 1 | 16384);
  host->call([&] { hxedGetPoint(nullptr, nullptr, p); }, {L"{pick}9.6,0.2"});
  EXPECT_NEAR(p[0], 9.6, 1e-12);
}

TEST_F(DrawingTest, EntSelPicksMissesAndEmptyAnswers) {
  ads_name e;
  ads_point p;
  int r = 0;
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"3,0.2"});
  ASSERT_EQ(r, RTNORM);
  OdDbObjectId id;
  oddbGetObjectId(id, e);
  EXPECT_EQ(id, A);
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"50,50"});
  EXPECT_EQ(r, RTERROR);
  EXPECT_EQ(hxedGetVarI(L"ERRNO"), 7);
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L""});
  EXPECT_EQ(r, RTERROR);
  EXPECT_EQ(hxedGetVarI(L"ERRNO"), 52);
  EXPECT_EQ(db->getERRNO(), 52);
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"^C"});
  EXPECT_EQ(r, RTCAN);
  hxedInitGet(0, L"Undo");
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"u"});
  EXPECT_EQ(r, RTKWORD);
  // The pick box is PICKBOX pixels of the view.
  hxedSetVarI(L"PICKBOX", 2);
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"3,1.5"});
  EXPECT_EQ(r, RTERROR);
}

TEST_F(DrawingTest, SelectionByEveryMode) {
  typedef std::set<OdDbObjectId> Ids;
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    Ids expected;
  } cases[] = {
      {"pick", {L"3,0.2", L""}, {A}},
      {"two picks", {L"3,0.2", L"3,10.2", L""}, {A, B}},
      {"window", {L"W", L"-1,-1", L"11,1", L""}, {A}},
      {"crossing", {L"C", L"4,-1", L"6,11", L""}, {A, B, V}},
      {"implied window", {L"-2,-2", L"12,12", L""}, {A, B}},
      {"implied crossing", {L"8,13", L"3,-3", L""}, {A, B, V}},
      {"fence", {L"F", L"2,-1", L"2,11", L"", L""}, {A, B}},
      {"window polygon", {L"WP", L"-1,-1", L"11,-1", L"11,1", L"-1,1", L"", L""}, {A}},
      {"crossing polygon", {L"CP", L"4,-1", L"6,-1", L"6,1", L"", L""}, {A, V}},
      {"all", {L"ALL", L""}, {A, B, V, C}},
      {"last", {L"L", L""}, {C}},
      {"remove", {L"ALL", L"R", L"3,0.2", L""}, {B, V, C}},
      {"undo", {L"ALL", L"R", L"3,0.2", L"U", L""}, {A, B, V, C}},
      {"box to the left", {L"BOX", L"6,11", L"4,-1", L""}, {A, B, V}},
  };
  for (const auto& c : cases) {
    ads_name ss = {0, 0};
    int r = 0;
    HxEdRunResult res = host->call([&] { r = hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }, c.answers);
    ASSERT_EQ(r, RTNORM) << c.name << "\n" << std::string(res.transcript.begin(), res.transcript.end());
    EXPECT_EQ(members(ss), c.expected) << c.name;
    EXPECT_EQ(res.unreadAnswers, 0u) << c.name;
    hxedSSFree(ss);
  }
  // Previous is the set of the last interactive selection.
  ads_name ss;
  host->call([&] { hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }, {L"3,0.2", L""});
  hxedSSFree(ss);
  ASSERT_EQ(hxedSSGet(L"_P", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (Ids{A}));
  hxedSSFree(ss);
}

TEST_F(DrawingTest, FixedModesAndFilters) {
  typedef std::set<OdDbObjectId> Ids;
  ads_point a = {-1, -1, 0}, b = {11, 1, 0};
  ads_name ss;
  ASSERT_EQ(hxedSSGet(L"_W", a, b, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (Ids{A}));
  hxedSSFree(ss);
  ASSERT_EQ(hxedSSGet(L"_C", b, a, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (Ids{A, V}));
  hxedSSFree(ss);
  double f1[3] = {2, -1, 0}, f2[3] = {2, 11, 0};
  resbuf* fence = odutBuildList(RT3DPOINT, f1, RT3DPOINT, f2, 0);
  ASSERT_EQ(hxedSSGet(L"_F", fence, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss), (Ids{A, B}));
  hxedSSFree(ss);
  odutRelRb(fence);
  ASSERT_EQ(hxedSSGet(L"_X", nullptr, nullptr, nullptr, ss), RTNORM);
  EXPECT_EQ(members(ss).size(), 4u);
  hxedSSFree(ss);

  resbuf* red = odutBuildList(62, 1, 0);
  ASSERT_EQ(hxedSSGet(L"_X", nullptr, nullptr, red, ss), RTNORM);
  EXPECT_EQ(members(ss), (Ids{B}));
  hxedSSFree(ss);
  odutRelRb(red);
  resbuf* circles = odutNewRb(0);
  circles->resval.rstring = odutNewString(L"CIRCLE");
  ASSERT_EQ(hxedSSGet(L"_A", nullptr, nullptr, circles, ss), RTNORM);
  EXPECT_EQ(members(ss), (Ids{C}));
  hxedSSFree(ss);
  // Nothing passes: an error with ERRNO 0, and no set.
  resbuf* arcs = odutNewRb(0);
  arcs->resval.rstring = odutNewString(L"ARC");
  EXPECT_EQ(hxedSSGet(L"_X", nullptr, nullptr, arcs, ss), RTERROR);
  odutRelRb(arcs);
  odutRelRb(circles);
  resbuf* bad = odutBuildList(-4, L"<OR", 62, 1, 0);
  EXPECT_EQ(hxedSSGet(L"_X", nullptr, nullptr, bad, ss), RTERROR);
  odutRelRb(bad);
  // The same filter at an interactive prompt.
  resbuf* onlyRed = odutBuildList(62, 1, 0);
  host->call([&] { hxedSSGet(nullptr, nullptr, nullptr, onlyRed, ss); }, {L"ALL", L""});
  EXPECT_EQ(members(ss), (Ids{B}));
  hxedSSFree(ss);
  odutRelRb(onlyRed);
}

TEST_F(DrawingTest, EmptyAnswersAndCancelAtObjectPrompts) {
  ads_name ss;
  int r = 0;
  host->call([&] { r = hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }, {L""});
  EXPECT_EQ(r, RTNONE);
  EXPECT_EQ(hxedGetVarI(L"ERRNO"), 52);
  host->call([&] { r = hxedSSGet(L":S", nullptr, nullptr, nullptr, ss); }, {L""});
  EXPECT_EQ(r, RTERROR);
  EXPECT_EQ(hxedGetVarI(L"ERRNO"), 52);
  // A single-step window over empty space found nothing: ERRNO 0.
  host->call([&] { r = hxedSSGet(L"_:S", nullptr, nullptr, nullptr, ss); }, {L"40,40", L"45,45"});
  EXPECT_EQ(r, RTERROR);
  EXPECT_EQ(hxedGetVarI(L"ERRNO"), 0);
  host->call([&] { r = hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }, {L"3,0.2", L"^C"});
  EXPECT_EQ(r, RTCAN);
  EXPECT_EQ(zOvSSPool()->count(), 0);
  // Everything in the pick box: both lines through (5,0).
  host->call([&] { r = hxedSSGet(L"_:E:S", nullptr, nullptr, nullptr, ss); }, {L"5,0"});
  ASSERT_EQ(r, RTNORM);
  EXPECT_EQ(members(ss), (std::set<OdDbObjectId>{A, V}));
  hxedSSFree(ss);
  // Single step ends after one pick; a single object prompt too.
  host->call([&] { r = hxedSSGet(L"_+.:S", nullptr, nullptr, nullptr, ss); }, {L"3,0.2"});
  ASSERT_EQ(r, RTNORM);
  EXPECT_EQ(members(ss).size(), 1u);
  hxedSSFree(ss);
  // Own prompts.
  const wchar_t* prompts[2] = {L"\nPick edges: ", L"\nDrop edges: "};
  HxEdRunResult res = host->call([&] { r = hxedSSGet(L"_:$", prompts, nullptr, nullptr, ss); }, {L"3,0.2", L""});
  EXPECT_NE(res.transcript.find(L"Pick edges: 3,0.2"), std::wstring::npos);
  EXPECT_NE(res.transcript.find(L"1 found"), std::wstring::npos);
  hxedSSFree(ss);
}

resbuf* endSelection(const wchar_t*) {
  resbuf* rb = odutNewRb(RTENAME);
  return rb;
}
std::wstring g_seenKeyword;
resbuf* noteKeyword(const wchar_t* k) {
  g_seenKeyword = k;
  return nullptr;
}

TEST_F(DrawingTest, KeywordCallbacksDuringSelection) {
  ads_name ss;
  int r = 0;
  hxedSSSetKwordCallbackPtr(&noteKeyword);
  host->call([&] { r = hxedSSGet(L"_:K", nullptr, L"Project Edge _Project Edge", nullptr, ss); },
             {L"e", L"3,0.2", L""});
  EXPECT_EQ(g_seenKeyword, L"Edge");
  ASSERT_EQ(r, RTNORM);
  hxedSSFree(ss);
  hxedSSSetKwordCallbackPtr(&endSelection);
  host->call([&] { r = hxedSSGet(L"_:K:S", nullptr, L"eRase", nullptr, ss); }, {L"R"});
  EXPECT_EQ(r, RTERROR);
  EXPECT_EQ(hxedGetVarI(L"ERRNO"), 2);
  HxSSCallback cb = nullptr;
  hxedSSGetKwordCallbackPtr(&cb);
  EXPECT_EQ(cb, &endSelection);
  hxedSSSetKwordCallbackPtr(nullptr);
}

TEST_F(DrawingTest, SetsNamesAndPickRecords) {
  ads_name ss, e;
  ASSERT_EQ(hxedSSAdd(nullptr, nullptr, ss), RTNORM);
  OdInt32 n = -1;
  EXPECT_EQ(hxedSSLength(ss, &n), RTNORM);
  EXPECT_EQ(n, 0);
  oddbGetAdsName(e, A);
  ads_name out;
  EXPECT_EQ(hxedSSAdd(e, ss, out), RTNORM);
  EXPECT_EQ(hxedSSMemb(e, ss), RTNORM);
  EXPECT_EQ(hxedSSDel(e, ss), RTNORM);
  EXPECT_EQ(hxedSSDel(e, ss), RTERROR);
  EXPECT_EQ(hxedSSFree(ss), RTNORM);
  EXPECT_EQ(hxedSSFree(ss), RTERROR);  // a freed name is refused
  ads_name forged = {3, 12345};
  EXPECT_EQ(hxedSSLength(forged, &n), RTERROR);

  host->call([&] { hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }, {L"3,0.2", L"W", L"-1,9", L"11,11", L""});
  CLmSelectSetRecord* rec = zOvSSPool()->find(ss);
  ASSERT_NE(rec, nullptr);
  ASSERT_EQ(rec->count(), 2);
  unsigned char nested = 9, reserved = 9;
  EXPECT_EQ(rec->selectionMethod(0, nested, reserved), 1);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(rec->selectionMethod(1, nested, reserved), 2);
  OdGePoint3dArray pts;
  OdGeVector3dArray dirs;
  ASSERT_TRUE(rec->pickPoints(0, pts, dirs));
  EXPECT_NEAR(pts[0].x, 3, 1e-12);
  resbuf* info = nullptr;
  ASSERT_EQ(hxedSSNameX(&info, ss, 0), RTNORM);
  // method, name, nested flag, marker, then the pick point.
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->restype, RTSHORT);
  EXPECT_EQ(info->resval.rint, 1);
  EXPECT_EQ(info->rbnext->restype, RTENAME);
  const resbuf* firstPoint = info;
  while (firstPoint && firstPoint->restype != RT3DPOINT) firstPoint = firstPoint->rbnext;
  ASSERT_NE(firstPoint, nullptr);
  EXPECT_NEAR(firstPoint->resval.rpoint[0], 3, 1e-12);
  odutRelRb(info);
  ASSERT_EQ(hxedSSNameX(&info, ss, 1), RTNORM);
  int points = 0;
  for (const resbuf* rb = info; rb; rb = rb->rbnext) points += rb->restype == RT3DPOINT;
  EXPECT_EQ(points, 4);  // the window's corners
  odutRelRb(info);
  OdDbObjectIdArray current;
  hxedGetCurrentSelectionSet(current);
  EXPECT_EQ(current.size(), 2u);
  // Pickfirst: set, read back, cleared at the start of a command that does
  // not use it.
  EXPECT_EQ(hxedSSSetFirst(ss, nullptr), RTNORM);
  hxedSSFree(ss);
  resbuf* grip = nullptr;
  resbuf* pick = nullptr;
  ASSERT_EQ(hxedSSGetFirst(&grip, &pick), RTNORM);
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->restype, RTPICKS);
  EXPECT_EQ(members(pick->resval.rlname).size(), 2u);
  hxedSSFree(pick->resval.rlname);
  odutRelRb(pick);
  odutRelRb(grip);
  ASSERT_EQ(hxedSSGet(L"I", nullptr, nullptr, nullptr, ss), RTNORM);
  hxedSSFree(ss);
}

std::vector<std::string> g_events;
struct PointReactor : HxEdInputContextReactor {
  void endGetPoint(int status, const OdGePoint3d& p, const OdString&) override {
    if (status == RTNORM) g_events.push_back("point");
  }
  void endGetCorner(int status, const OdGePoint3d&, const OdGePoint3d&, const OdString&) override {
    if (status == RTNORM) g_events.push_back("corner");
  }
};

TEST_F(DrawingTest, InputReactorsHearPicksAndCorners) {
  PointReactor reactor;
  host->document()->inputPointManager()->addInputContextReactor(&reactor);
  ads_name ss;
  host->call([&] { hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss); }, {L"3,0.2", L"-2,-2", L"12,12", L""});
  hxedSSFree(ss);
  host->document()->inputPointManager()->removeInputContextReactor(&reactor);
  EXPECT_EQ(g_events, (std::vector<std::string>{"point", "point", "corner"}));
}

int g_runs = 0;
void addLineCommand() {
  ads_point a, b;
  if (hxedGetPoint(nullptr, L"\nFrom: ", a) != RTNORM) return;
  if (hxedGetPoint(a, L"\nTo: ", b) != RTNORM) return;
  addLine(hxDocManagerPtr()->curDocument()->database(), a[0], a[1], b[0], b[1]);
  ++g_runs;
}

TEST_F(DrawingTest, HarnessRunsCommandsInUndoGroups) {
  odedRegCmds()->addCommand(L"HXDT", L"ADDLINE", L"ADDLINE", kCmdModal, &addLineCommand);
  int before = db->numUndoSteps();
  HxEdRunResult r = host->run(L"ADDLINE", {L"0,20", L"@5,0", L"extra"});
  EXPECT_EQ(g_runs, 1);
  EXPECT_EQ(r.unreadAnswers, 1u);
  EXPECT_EQ(r.unknownCommands, 0);
  EXPECT_EQ(r.database, db);
  EXPECT_NE(r.transcript.find(L"Command: ADDLINE\nFrom: 0,20\nTo: @5,0\n"), std::wstring::npos);
  EXPECT_EQ(db->numUndoSteps(), before + 1);
  ads_name ss;
  ASSERT_EQ(hxedSSGet(L"_L", nullptr, nullptr, nullptr, ss), RTNORM);
  hxedSSFree(ss);
  r = host->run(L"NOSUCH");
  EXPECT_EQ(r.unknownCommands, 1);
  r = host->runScript(L"ADDLINE 1,1 2,2\nADDLINE 3,3 4,4\n");
  EXPECT_EQ(g_runs, 3);
  odedRegCmds()->removeGroup(L"HXDT");
}

TEST_F(DrawingTest, DrawingVariablesLiveInTheDrawing) {
  hxedSetVarI(L"ORTHOMODE", 1);
  resbuf* rb = db->getSysVar(L"ORTHOMODE");
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->resval.rint, 1);
  odutRelRb(rb);
  EXPECT_EQ(hxedGetVarS(L"DWGNAME"), OdString(L"Drawing1.dwg"));
  EXPECT_EQ(hxedGetVarI(L"DWGTITLED"), 0);
}

}  // namespace

namespace {

TEST_F(DrawingTest, UcsAndViewDecideWhatPointsMean) {
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(OdGePoint3d(10, 0, 0), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0), OdGeVector3d(0, 0, 1));
  ASSERT_TRUE(hxedSetCurrentUCS(ucs));
  EXPECT_EQ(hxedGetVarI(L"WORLDUCS"), 0);
  // (0,0) of this UCS is the end (10,0) of line A.
  ads_name e;
  ads_point p;
  int r = 0;
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"0,0.3"});
  ASSERT_EQ(r, RTNORM);
  resbuf from{}, to{};
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 1;
  to.resval.rint = 0;
  ads_point u = {0, 5, 0}, w;
  ASSERT_EQ(hxedTrans(u, &from, &to, 0, w), RTNORM);
  EXPECT_NEAR(w[0], 5, 1e-12);
  EXPECT_NEAR(w[1], 0, 1e-12);
  ASSERT_EQ(hxedTrans(u, &from, &to, 1, w), RTNORM);  // a displacement turns only
  EXPECT_NEAR(w[0], -5, 1e-12);
  host->call([&] { hxedGetPoint(nullptr, nullptr, p); }, {L"*10,0"});
  EXPECT_NEAR(p[0], 0, 1e-12);
  EXPECT_NEAR(p[1], 0, 1e-12);
  ASSERT_TRUE(hxedRestorePreviousUCS());
  EXPECT_EQ(hxedGetVarI(L"WORLDUCS"), 1);

  ASSERT_EQ(hxedZoomWindow(std::vector<double>{0, 0, 0}.data(), std::vector<double>{40, 30, 0}.data()), RTNORM);
  EXPECT_NEAR(hxedGetVarR(L"VIEWSIZE"), 30, 1e-9);
  ads_point centre;
  ASSERT_EQ(hxedCoordFromPixelToWorld(400, 300, centre), RTNORM);
  EXPECT_NEAR(centre[0], 20, 1e-9);
  EXPECT_NEAR(centre[1], 15, 1e-9);
  // The pick box shrinks with the view: 3 pixels are 0.15 units now.
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"3,0.3"});
  EXPECT_EQ(r, RTERROR);
  ASSERT_EQ(hxedZoomPrevious(), RTNORM);
  EXPECT_NEAR(hxedGetVarR(L"VIEWSIZE"), 297, 1e-9);
  ASSERT_EQ(hxedZoomExtents(), RTNORM);
  EXPECT_GT(hxedGetVarR(L"VIEWSIZE"), 10);
  EXPECT_LT(hxedGetVarR(L"VIEWSIZE"), 30);
}

struct LineJig : HxEdJig {
  OdDbLinePtr line = OdDbLine::createObject();
  OdGePoint3d start;
  DragStatus sampler() override {
    OdGePoint3d p;
    DragStatus s = acquirePoint(p, start);
    if (s == kNormal) line->setEndPoint(p);
    return s;
  }
  OdDbEntity* entity() const override { return line.get(); }
};

TEST_F(DrawingTest, JigsAppendTheirEntity) {
  LineJig jig;
  jig.line->setStartPoint(OdGePoint3d(0, 30, 0));
  jig.setDispPrompt(L"\nEnd: ");
  HxEdJig::DragStatus s = HxEdJig::kCancel;
  host->call([&] { s = jig.drag(); }, {L"@4,0"});
  ASSERT_EQ(s, HxEdJig::kNormal);
  OdDbObjectId id = jig.append();
  ASSERT_FALSE(id.isNull());
  OdDbLinePtr l = OdDbLine::cast(id.openObject().get());
  ASSERT_FALSE(l.isNull());
  EXPECT_NEAR(l->endPoint().x, 4, 1e-12);
}

struct Monitor : HxEdInputPointMonitor {
  std::vector<OdGePoint3d> seen;
  OdResult monitorInputPoint(const HxEdInputPoint& in, HxEdInputPointMonitorResult&) override {
    if (in.pointComputed()) seen.push_back(in.computedPoint());
    return eOk;
  }
};

TEST_F(DrawingTest, MonitorsSeeEveryComputedPoint) {
  Monitor m;
  host->document()->inputPointManager()->addPointMonitor(&m);
  ads_point p;
  host->call([&] { hxedGetPoint(nullptr, nullptr, p); }, {L"END", L"9.8,0.2"});
  host->document()->inputPointManager()->removePointMonitor(&m);
  ASSERT_EQ(m.seen.size(), 1u);
  EXPECT_NEAR(m.seen[0].x, 10, 1e-9);
}

}  // namespace

namespace {

std::vector<OdDbObjectId> g_selected;
void selectCommand() {
  ads_name ss;
  g_selected.clear();
  if (hxedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return;
  OdInt32 n = 0;
  hxedSSLength(ss, &n);
  for (OdInt32 i = 0; i < n; ++i) {
    ads_name e;
    OdDbObjectId id;
    hxedSSName(ss, i, e);
    oddbGetObjectId(id, e);
    g_selected.push_back(id);
  }
  hxedSSFree(ss);
}

TEST_F(DrawingTest, CodeFeedsObjectsAndSetsToPrompts) {
  odedRegCmds()->addCommand(L"HXDT", L"PICKSOME", L"PICKSOME", kCmdModal, &selectCommand);
  ads_name a, set;
  oddbGetAdsName(a, A);
  ASSERT_EQ(hxedSSGet(L"_X", nullptr, nullptr, nullptr, set), RTNORM);
  ASSERT_EQ(hxedCommand(RTSTR, L"PICKSOME", RTENAME, a, RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(g_selected, (std::vector<OdDbObjectId>{A}));
  ASSERT_EQ(hxedCommand(RTSTR, L"PICKSOME", RTPICKS, set, RTSTR, L"", 0), RTNORM);
  EXPECT_EQ(g_selected.size(), 4u);
  hxedSSFree(set);
  odedRegCmds()->removeGroup(L"HXDT");
}

}  // namespace

#include "DbBlockReference.h"

namespace {

TEST_F(DrawingTest, NestedPicksReachIntoBlockReferences) {
  // A block "B1" holding the line (0,0)-(2,0), referenced at (100,100).
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
  block->setName(L"B1");
  OdDbObjectId blockId = table->add(block);
  OdDbLinePtr inner = OdDbLine::createObject();
  inner->setStartPoint(OdGePoint3d(0, 0, 0));
  inner->setEndPoint(OdGePoint3d(2, 0, 0));
  OdDbObjectId innerId = block->appendOdDbEntity(inner);
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setBlockTableRecord(blockId);
  ref->setPosition(OdGePoint3d(100, 100, 0));
  OdDbObjectId refId = ms->appendOdDbEntity(ref);
  inner = nullptr;
  block = nullptr;
  ref = nullptr;
  ms = nullptr;
  table = nullptr;

  ads_name e;
  ads_point p;
  ads_matrix m;
  resbuf* containers = nullptr;
  int r = 0;
  host->call([&] { r = hxedNEntSelP(nullptr, e, p, 0, m, &containers); }, {L"101,100.1"});
  ASSERT_EQ(r, RTNORM);
  OdDbObjectId id;
  oddbGetObjectId(id, e);
  EXPECT_EQ(id, innerId);
  EXPECT_NEAR(m[0][3], 100, 1e-9);
  EXPECT_NEAR(m[1][3], 100, 1e-9);
  ASSERT_NE(containers, nullptr);
  oddbGetObjectId(id, containers->resval.rlname);
  EXPECT_EQ(id, refId);
  EXPECT_EQ(containers->rbnext, nullptr);
  odutRelRb(containers);
  // A plain pick gives the reference itself.
  host->call([&] { r = hxedEntSel(nullptr, e, p); }, {L"101,100.1"});
  oddbGetObjectId(id, e);
  EXPECT_EQ(id, refId);
  // Nested selection records the path.
  ads_name ss;
  host->call([&] { r = hxedSSGet(L"_:N:S", nullptr, nullptr, nullptr, ss); }, {L"101,100.1"});
  ASSERT_EQ(r, RTNORM);
  OdDbObjectIdArray path;
  OdGeMatrix3d xform;
  ASSERT_TRUE(zOvSSPool()->find(ss)->containerPath(0, path, xform));
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path[0], innerId);
  EXPECT_EQ(path[1], refId);
  hxedSSFree(ss);
}

}  // namespace
