// The selection-set wrapper in every host selection mode, with typed input.
#include <algorithm>
#include <array>

#include "HxEdSelection.h"
#include "RxSelectSet.h"
#include "SelectionFixture.h"
#include "hxed.h"

namespace {

typedef RxSelectSet S;

struct ModeCase {
  const char* name;
  void (*configure)(RxSelectSet&);
  bool prompts, underscore;
  const wchar_t* expected;
};

resbuf* noCallback(const wchar_t*) { return nullptr; }

const ModeCase kModes[] = {
    {"plain", [](S&) {}, false, true, L"_"},
    {"implied", [](S& s) { s.setRejectNonCurrentSpace(true); }, false, false, L":C"},
    {"lockedAndWorkset", [](S& s) { s.setFilterLockedLayer(true, true); }, false, true, L"_:L:R"},
    {"lockedOnly", [](S& s) { s.setFilterLockedLayer(true, false); }, false, true, L"_:L"},
    {"spaces",
     [](S& s) {
       s.setFilterLockedLayer(true, true);
       s.setRejectNonCurrentSpace(true);
       s.setRejectPaperSpaceViewport(true);
     },
     false, true, L"_:L:R:C:P"},
    {"singleWithoutL", [](S& s) { s.setSingleOnly(true, false); }, false, true, L"_+.:S"},
    {"singleWithL", [](S& s) { s.setSingleOnly(true, true); }, false, true, L"_+L+.:S"},
    {"everything",
     [](S& s) {
       s.setSingleOnly(true, true);
       s.setOnceOnly(true);
       s.setAllowDuplicate(true);
       s.setAllAtPickBox(true);
       s.setFilterLockedLayer(true, true);
       s.setRejectNonCurrentSpace(true);
       s.setRejectPaperSpaceViewport(true);
       s.SetViewportEntity(true);
       s.setSubentity(true);
       s.setArea(true);
       s.setKeywordCallback(L"Box", &noCallback);
       s.setOtherCallback(&noCallback);
     },
     true, true, L"_+L+.:S:S:$:D:E:L:R:C:P:T:N:U:A:K:?"},
};

TEST(RxSelectSetModes, ModeTextFollowsTheOptions) {
  for (const ModeCase& c : kModes) {
    RxSelectSet ss;
    c.configure(ss);
    ss.setFlags(c.prompts, c.underscore);
    EXPECT_EQ(ss.modeString(), OdString(c.expected)) << c.name;
  }
}

TEST(RxSelectSetModes, NewSetIsEmptyAndCancelled) {
  RxSelectSet ss;
  EXPECT_FALSE(ss.isInited());
  EXPECT_EQ(ss.status(), S::kSelSetCancel);
  EXPECT_EQ(ss.length(), 0);
  OdDbObjectId id;
  EXPECT_FALSE(ss.objectIdAt(0, id));
  OdDbObjectIdArray ids;
  ids.append(id);
  ss.asIdArray(ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(SelectionTest, FixedModes) {
  RxSelectSet ss;
  EXPECT_EQ(ss.windowSelect(OdGePoint3d(-1, -1, 0), OdGePoint3d(11, 25, 0)), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 2);
  EXPECT_EQ(ss.crossSelect(OdGePoint3d(5, -1, 0), OdGePoint3d(6, 1, 0)), S::kSelSetNormal);
  OdDbObjectIdArray ids;
  ss.asIdArray(ids);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ss.allSelect(), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 3);
  EXPECT_EQ(ss.lastSelect(), S::kSelSetNormal);
  ss.asIdArray(ids);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], c);
  OdGePoint3dArray fence;
  fence.append(OdGePoint3d(5, -5, 0));
  fence.append(OdGePoint3d(5, 25, 0));
  EXPECT_EQ(ss.fenceSelect(fence), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 2);
  OdGePoint3dArray poly;
  poly.append(OdGePoint3d(-1, -1, 0));
  poly.append(OdGePoint3d(11, -1, 0));
  poly.append(OdGePoint3d(11, 1, 0));
  poly.append(OdGePoint3d(-1, 1, 0));
  EXPECT_EQ(ss.polygonSelect(poly), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 1);
  EXPECT_EQ(ss.crossPolygonSelect(poly), S::kSelSetNormal);
  EXPECT_EQ(ss.windowSelect(OdGePoint3d(500, 500, 0), OdGePoint3d(600, 600, 0)), S::kSelSetEmpty);
  EXPECT_FALSE(ss.isInited());
}

TEST_F(SelectionTest, EmptyPointListCallsNothing) {
  RxSelectSet ss;
  ss.allSelect();
  ASSERT_TRUE(ss.isInited());
  EXPECT_EQ(ss.polygonSelect(OdGePoint3dArray()), S::kSelSetCancel);
  EXPECT_FALSE(ss.isInited());
  EXPECT_EQ(ss.length(), 0);
}

TEST_F(SelectionTest, FilterApplies) {
  RxSelectSet ss;
  resbuf* filter = odutBuildList(10, std::array<double, 3>{100, 100, 0}.data(), 0);
  EXPECT_EQ(ss.filterOnlySelect(filter), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 1);
  odutRelRb(filter);
}

TEST_F(SelectionTest, InteractiveSelectionAndStatuses) {
  struct Case {
    const char* name;
    std::vector<std::wstring> answers;
    S::SelSetStatus status;
    long length;
  } cases[] = {
      {"window", {L"W", L"-1,-1", L"11,25", L""}, S::kSelSetNormal, 2},
      {"pick", {L"5,0", L""}, S::kSelSetNormal, 1},
      // An empty answer with nothing selected: the host answers "none",
      // which leaves an empty set.
      {"enterOnly", {L""}, S::kSelSetEmpty, 0},
      {"cancel", {L"^C"}, S::kSelSetCancel, 0},
      {"all", {L"ALL", L""}, S::kSelSetNormal, 3},
  };
  for (const Case& c : cases) {
    RxSelectSet ss;
    S::SelSetStatus st = S::kSelSetError;
    host.call([&] { st = ss.userSelect(); }, c.answers);
    EXPECT_EQ(st, c.status) << c.name;
    EXPECT_EQ(ss.length(), c.length) << c.name;
  }
}

TEST_F(SelectionTest, SingleStepWithoutObjectIsEmpty) {
  RxSelectSet ss;
  ss.setOnceOnly(true);
  ss.setSingleOnly(true, false);
  S::SelSetStatus st = S::kSelSetError;
  host.call([&] { st = ss.userSelect(); }, {L"55,55"});
  EXPECT_EQ(st, S::kSelSetEmpty);
  EXPECT_FALSE(ss.isInited());
}

TEST_F(SelectionTest, OwnPromptsAndDefaults) {
  RxSelectSet ss;
  HxEdRunResult r = host.call([&] { ss.userSelect(nullptr, nullptr); }, {L"5,20", L""});
  EXPECT_NE(r.transcript.find(L"选择对象: "), std::wstring::npos) << r.transcript;
  EXPECT_EQ(ss.length(), 1);
  ss.setOnceOnly(true);
  r = host.call([&] { ss.userSelect(L"Pick walls: ", L"Drop walls: "); }, {L""});
  EXPECT_NE(r.transcript.find(L"Pick walls: "), std::wstring::npos);
  EXPECT_EQ(ss.status(), S::kSelSetNullResponse);  // single step: an empty answer
}

TEST_F(SelectionTest, LastPointFollowsPicksButNotWindows) {
  resbuf seven{};
  seven.restype = RT3DPOINT;
  seven.resval.rpoint[0] = seven.resval.rpoint[1] = 7.0;
  ASSERT_EQ(hxedSetVar(L"LASTPOINT", &seven), RTNORM);
  RxSelectSet quiet;
  host.call([&] { quiet.userSelect(); }, {L"5,0", L""});
  resbuf rb{};
  hxedGetVar(L"LASTPOINT", &rb);
  EXPECT_EQ(rb.resval.rpoint[0], 7.0);  // not tracked

  RxSelectSet ss;
  ss.trackLastPoint = true;
  host.call([&] { ss.userSelect(); }, {L"5,0", L"W", L"-1,15", L"11,25", L""});
  hxedGetVar(L"LASTPOINT", &rb);
  EXPECT_EQ(rb.resval.rpoint[0], 5.0);
  EXPECT_EQ(rb.resval.rpoint[1], 0.0);
  EXPECT_EQ(ss.length(), 2);
}

std::wstring g_keyword;
resbuf* keywordHandler(const wchar_t* input) {
  g_keyword = input ? input : L"";
  return nullptr;
}

TEST_F(SelectionTest, KeywordCallbackAndRestore) {
  RxSelectSet ss;
  ss.setKeywordCallback(L"Mode _Mode", &keywordHandler);
  g_keyword.clear();
  HxSSCallback before = nullptr;
  hxedSSGetKwordCallbackPtr(&before);
  host.call([&] { ss.userSelect(); }, {L"Mode", L"5,0", L""});
  EXPECT_EQ(g_keyword, L"Mode");
  HxSSCallback after = nullptr;
  hxedSSGetKwordCallbackPtr(&after);
  EXPECT_EQ(before, after);
  EXPECT_EQ(ss.length(), 1);
}

TEST_F(SelectionTest, ResultMapping) {
  RxSelectSet ss;
  hxedSetVarI(L"ERRNO", 52);
  EXPECT_EQ(ss.handleResult(RTERROR), S::kSelSetNullResponse);
  hxedSetVarI(L"ERRNO", 0);
  EXPECT_EQ(ss.handleResult(RTERROR), S::kSelSetEmpty);
  EXPECT_FALSE(ss.isInited());
  hxedSetVarI(L"ERRNO", 7);
  EXPECT_EQ(ss.handleResult(RTERROR), S::kSelSetError);
  EXPECT_EQ(ss.handleResult(RTREJ), S::kSelSetRejected);
  EXPECT_EQ(ss.handleResult(RTCAN), S::kSelSetCancel);
  EXPECT_EQ(ss.handleResult(RTNONE), S::kSelSetEmpty);
  EXPECT_TRUE(ss.isInited());  // an empty set is held
  EXPECT_EQ(ss.length(), 0);
  EXPECT_EQ(ss.status(), S::kSelSetEmpty);
}

TEST_F(SelectionTest, SnapshotChangesOnlyWhenRefreshed) {
  RxSelectSet ss;
  ss.crossSelect(OdGePoint3d(5, -1, 0), OdGePoint3d(6, 1, 0));
  ss.add(b);
  EXPECT_TRUE(ss.member(b));
  EXPECT_EQ(ss.length(), 2);
  OdDbObjectId id;
  EXPECT_FALSE(ss.objectIdAt(1, id));
  ss.updateObjIds();
  EXPECT_TRUE(ss.objectIdAt(1, id));
  EXPECT_EQ(id, b);
  ss.remove(a);
  EXPECT_FALSE(ss.member(a));
  OdDbEntity* e = nullptr;
  ASSERT_TRUE(ss.getEntityAt(0, e, OdDb::kForRead));
  e->close();
  e->release();
  ads_name n;
  EXPECT_TRUE(ss.nameAt(0, n));
  EXPECT_FALSE(ss.nameAt(-1, n));
  ss.hilight(true);
  OdDbEntityPtr lb = OdDbEntity::cast(b.openObject());
  EXPECT_TRUE(lb->isHighlighted());
  ss.hilight(false, 1);
  EXPECT_FALSE(lb->isHighlighted());
}

TEST_F(SelectionTest, AttachDetachAndEmptySet) {
  RxSelectSet ss;
  EXPECT_EQ(ss.createEmptySet(), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 0);
  ads_name held;
  ss.allSelect();
  ss.detach(held);
  EXPECT_FALSE(ss.isInited());
  OdDbObjectIdArray ids;
  ss.asIdArray(ids);
  EXPECT_TRUE(ids.isEmpty());
  RxSelectSet other;
  other.attach(held);
  EXPECT_EQ(other.length(), 3);
  other.clear();
  EXPECT_EQ(other.length(), 0);
}

TEST_F(SelectionTest, ImpliedSelection) {
  RxSelectSet ss;
  EXPECT_NE(ss.impliedSelect(), S::kSelSetNormal);
  ads_name pick;
  hxedSSGet(L"_X", nullptr, nullptr, nullptr, pick);
  hxedSSSetFirst(pick, nullptr);
  hxedSSFree(pick);
  ss.setRejectNonCurrentSpace(true);
  EXPECT_EQ(ss.impliedSelect(), S::kSelSetNormal);
  EXPECT_EQ(ss.modeString(), OdString(L":C"));
  EXPECT_EQ(ss.length(), 3);
}

TEST_F(SelectionTest, PointAndScreenSelection) {
  RxSelectSet ss;
  EXPECT_EQ(ss.pointSelect(OdGePoint3d(5, 20, 0)), S::kSelSetNormal);
  OdDbObjectId id;
  ASSERT_TRUE(ss.objectIdAt(0, id));
  EXPECT_EQ(id, b);
  hxedZoomWindow(std::array<double, 3>{-5, -5, 0}.data(), std::array<double, 3>{15, 25, 0}.data());
  EXPECT_EQ(ss.screenSelect(nullptr, false, false), S::kSelSetNormal);
  EXPECT_EQ(ss.length(), 2);
  EXPECT_EQ(gSSGet(nullptr)->lastFlags(), 0x9008400u);
  EXPECT_EQ(ss.screenSelect(nullptr, true, false), S::kSelSetNormal);
  OdDbObjectIdArray ids;
  ss.asIdArray(ids);
  EXPECT_TRUE(ids.isEmpty());  // nested: callers read the host set
  EXPECT_EQ(ss.length(), 2);
  EXPECT_EQ(gSSGet(nullptr)->lastFlags(), 0xC9008400u);
}

}  // namespace
