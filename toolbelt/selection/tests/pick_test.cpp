// Pick details of selections, nested picks through block references, and
// the picking dialogues on the command line.
#include <cmath>
#include <string>
#include <vector>

#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbCircle.h"
#include "DbPolyline.h"
#include "DbVertex.h"
#include "DbRegion.h"
#include "HxEdSelection.h"
#include "RxSelectSet.h"
#include "SelectionFixture.h"
#include "hxed.h"
#include "hxedInputHelpers.h"
#include "lmutadsPick.h"
#include "lmutadsView.h"

namespace {

// A line whose two ends are its vertex subentities and whose length is its
// one edge; it keeps what it was asked with.
class SubentLine : public OdDbLine {
 public:
  OdResult getSubentPathsAtGsMarker(OdDb::SubentType type, OdGsMarker marker, const OdGePoint3d& pick,
                                    const OdGeMatrix3d& view, OdDbFullSubentPathArray& paths,
                                    const OdDbObjectIdArray* stack) const override {
    asked.push_back({type, marker, pick, view, stack != nullptr});
    if (type == OdDb::kEdgeSubentType) {
      paths.append(OdDbFullSubentPath(objectId(), type, 1));
      return eOk;
    }
    if (type == OdDb::kVertexSubentType) {
      paths.append(OdDbFullSubentPath(objectId(), type, 1));
      paths.append(OdDbFullSubentPath(objectId(), type, 2));
      return eOk;
    }
    if (type == OdDb::kClassSubentType) return eOk;  // none of that kind here
    return eInvalidInput;
  }
  struct Asked {
    OdDb::SubentType type;
    OdGsMarker marker;
    OdGePoint3d pick;
    OdGeMatrix3d view;
    bool withStack;
  };
  static std::vector<Asked> asked;
};
std::vector<SubentLine::Asked> SubentLine::asked;

class PickTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    OdDbBlockTableRecordPtr door = OdDbBlockTableRecord::createObject();
    door->setName(L"Door");
    OdDbBlockTablePtr table = host.database()->getBlockTable(OdDb::kForWrite);
    doorId = table->add(door);
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(0, 0, 0));
    l->setEndPoint(OdGePoint3d(2, 0, 0));
    innerLine = door->appendOdDbEntity(l);
    door->close();
    table->close();
    ref = insert(OdGePoint3d(50, 50, 0), OdGeScale3d(1, 1, 1));
  }
  OdDbObjectId insert(const OdGePoint3d& at, const OdGeScale3d& scale) {
    OdDbBlockReferencePtr br = OdDbBlockReference::createObject();
    br->setBlockTableRecord(doorId);
    br->setPosition(at);
    br->setScaleFactors(scale);
    OdDbBlockTableRecordPtr ms = host.database()->currentSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(br);
  }
  OdDbObjectId doorId, innerLine, ref;
};

TEST_F(PickTest, PlainPickDetails) {
  RxSelectSet ss;
  ss.setAllowDuplicate(true);
  host.call([&] { ss.userSelect(); }, {L"5,0", L"4,0", L"5,20", L"6,0", L""});
  OdArray<RxSelectObjInfo> infos;
  ss.AsInfoArray(infos);
  ASSERT_EQ(infos.size(), 3u);  // a repeat in a row counts once
  EXPECT_EQ(infos[0].path, (OdDbObjectIdArray{a}));
  EXPECT_EQ(infos[2].path, (OdDbObjectIdArray{a}));
  EXPECT_TRUE(infos[0].xform.isEqualTo(OdGeMatrix3d::kIdentity));
  OdGePoint3d p;
  ASSERT_TRUE(ss.pickPointAt(0, p));
  EXPECT_EQ(p, OdGePoint3d(5, 0, 0));
  OdGeVector3d d;
  EXPECT_EQ(ss.pickDirAt(0, d), RTNORM);
  EXPECT_TRUE(d.isParallelTo(OdGeVector3d::kZAxis));  // the view direction
  EXPECT_TRUE(ss.pickPointAndDirAt(0, p, d));
  int marker = -1, method = -1;
  EXPECT_TRUE(ss.gsMarkAt(0, marker));
  EXPECT_TRUE(ss.gsMarkAtEx(0, marker));
  EXPECT_TRUE(ss.getSelEntMode(0, method));
  EXPECT_EQ(method, 1);
  OdDbObjectId id;
  OdGeMatrix3d xform;
  OdDbObjectIdArray path;
  EXPECT_FALSE(ss.getSubEntityAt(0, id, xform, path));  // a plain pick: one name
  EXPECT_EQ(path.size(), 1u);
  EXPECT_FALSE(ss.gsMarkAt(-1, marker));
  OdGePoint3dArray pts;
  OdGeVector3dArray dirs;
  EXPECT_TRUE(ss.pickPointArrayAt(0, pts, dirs));
  EXPECT_FALSE(ss.pickPointArrayAt(9, pts, dirs));
  double sp[3], sd[3];
  int kind = -1;
  ads_name held;
  ss.asAdsName(held);
  EXPECT_EQ(hxedGetSelectPoint(held, 0, sp, sd, &kind), RTNORM);
  EXPECT_EQ(sp[0], 5.0);
  EXPECT_EQ(std::fabs(sd[2]), 1.0);
}

TEST_F(PickTest, SubentityPathsUnderAPick) {
  OdDbObjectId special;
  {
    OdSmartPtr<SubentLine> l(new SubentLine);
    l->setStartPoint(OdGePoint3d(0, 40, 0));
    l->setEndPoint(OdGePoint3d(10, 40, 0));
    OdDbBlockTableRecordPtr ms = host.database()->currentSpaceId().safeOpenObject(OdDb::kForWrite);
    special = ms->appendOdDbEntity(l);
  }
  RxSelectSet ss;
  ss.setAllowDuplicate(true);
  host.call([&] { ss.userSelect(); }, {L"4,40", L"5,0", L""});
  ASSERT_EQ(ss.length(), 2);
  OdGeMatrix3d view;
  ASSERT_TRUE(lmutads::getCurViewWcs2DcsMatrix(view));
  struct Case {
    long index;
    unsigned long type;
    int result;
    std::vector<OdGsMarker> indices;  // of the paths appended
  } cases[] = {
      {0, OdDb::kEdgeSubentType, RTNORM, {1}},
      {0, OdDb::kVertexSubentType, RTNORM, {1, 2}},
      {0, OdDb::kClassSubentType, RTNONE, {}},   // none under the pick
      {0, OdDb::kFaceSubentType, RTERROR, {}},   // the entity refuses
      {0, 99, RTERROR, {}},                      // no such type
      {1, OdDb::kFaceSubentType, RTERROR, {}},   // a plain line has no faces
      {2, OdDb::kEdgeSubentType, RTERROR, {}},   // no such entry
      {-1, OdDb::kEdgeSubentType, RTERROR, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.type));
    SubentLine::asked.clear();
    OdDbFullSubentPathArray paths;
    paths.append(OdDbFullSubentPath(OdDb::kNullSubentType, 0));  // kept: the paths are appended
    EXPECT_EQ(ss.getEntitySubPaths(c.index, c.type, paths), c.result);
    ASSERT_EQ(paths.size(), c.indices.size() + 1);
    for (size_t i = 0; i < c.indices.size(); ++i) {
      EXPECT_EQ(paths[unsigned(i + 1)].objectIds(), (OdDbObjectIdArray{special}));
      EXPECT_EQ(paths[unsigned(i + 1)].subentId(), OdDbSubentId(OdDb::SubentType(c.type), c.indices[i]));
    }
    if (c.index == 0 && c.type < 7) {
      // The entity is asked with the pick's point, the view's transform and
      // no insert stack.
      ASSERT_EQ(SubentLine::asked.size(), 1u);
      EXPECT_EQ(SubentLine::asked[0].type, OdDb::SubentType(c.type));
      EXPECT_EQ(SubentLine::asked[0].pick, OdGePoint3d(4, 40, 0));
      EXPECT_TRUE(SubentLine::asked[0].view.isEqualTo(view));
      EXPECT_FALSE(SubentLine::asked[0].withStack);
      int marker = -1;
      ASSERT_TRUE(ss.gsMarkAt(0, marker));
      EXPECT_EQ(SubentLine::asked[0].marker, OdGsMarker(marker));
    } else {
      EXPECT_TRUE(SubentLine::asked.empty());
    }
  }
}

TEST_F(PickTest, NestedPickThroughABlockReference) {
  RxSelectSet ss;
  ss.SetViewportEntity(true);  // nested records
  host.call([&] { ss.userSelect(); }, {L"51,50", L""});
  ASSERT_EQ(ss.length(), 1);
  OdDbObjectId id;
  OdGeMatrix3d xform;
  OdDbObjectIdArray path;
  ASSERT_TRUE(ss.getSubEntityAt(0, id, xform, path));
  EXPECT_EQ(id, innerLine);
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path[1], ref);
  EXPECT_EQ(xform * OdGePoint3d(0, 0, 0), OdGePoint3d(50, 50, 0));
  OdArray<RxSelectObjInfo> infos;
  ss.GetBlockRefInfo(ref, infos);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].path.last(), ref);
  ss.GetBlockRefInfo(a, infos);
  EXPECT_TRUE(infos.isEmpty());

  OdArray<OdRxClass*> lines;
  lines.append(OdDbLine::desc());
  OdDbEntity* piece = nullptr;
  OdGePoint3d pick;
  OdGeVector3d dir;
  int marker = 0;
  OdDbObjectIdArray containers;
  ASSERT_EQ(lmutads::hxSelSubPathEntity(ss, lines, id, piece, pick, dir, marker, &containers), RTNORM);
  ASSERT_NE(piece, nullptr);
  OdDbLinePtr world = OdDbLine::cast(piece);
  EXPECT_EQ(world->startPoint(), OdGePoint3d(50, 50, 0));  // in world coordinates
  EXPECT_FALSE(piece->objectId().isValid());
  piece->release();
  EXPECT_EQ(containers, (OdDbObjectIdArray{ref}));
}

TEST_F(PickTest, InteractivePickOfAnAcceptedPiece) {
  hxedSetVarI(L"PICKADD", 2);
  OdArray<OdRxClass*> lines;
  lines.append(OdDbLine::desc());
  OdDbEntity* e = nullptr;
  OdGePoint3d pick;
  OdDbObjectId id;
  int marker = 0;
  bool through = true;
  double scale = 0;
  int r = 0;
  HxEdRunResult run = host.call(
      [&] {
        r = lmutads::hxSelSubPathEntity(L"Pick: ", lines, L"Not a line.", L"Missed.", e, pick, id, marker, through,
                                        scale, nullptr, true);
      },
      {L"51,50"});
  ASSERT_EQ(r, RTNORM) << run.transcript;
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(OdDbLine::cast(e)->endPoint().isEqualTo(OdGePoint3d(52, 50, 0)));
  EXPECT_FALSE(through);
  EXPECT_EQ(scale, 1.0);
  e->release();
  EXPECT_EQ(hxedGetVarI(L"PICKADD"), 2);  // set back

  OdDbEntity* given = OdDbLine::createObject().detach();
  EXPECT_EQ(lmutads::hxSelSubPathEntity(L"Pick: ", lines, L"", L"", given, pick, id, marker, through, scale,
                                        nullptr, true),
            RTERROR);
  given->release();

  e = nullptr;
  run = host.call(
      [&] {
        r = lmutads::hxSelSubPathEntity(L"Pick: ", lines, L"", L"", e, pick, id, marker, through, scale, nullptr,
                                        true);
      },
      {L""});
  EXPECT_EQ(r, RTNONE);
  EXPECT_EQ(hxedGetVarI(L"PICKADD"), 2);
}

TEST_F(PickTest, NestedPickOfASegmentOfA2dPolyline) {
  // A block holding a 2D polyline with a straight and an arc segment; the
  // picked segment comes back in world coordinates.
  OdDbObjectId frame;
  {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(L"Frame");
    OdDbBlockTablePtr table = host.database()->getBlockTable(OdDb::kForWrite);
    frame = table->add(block);
    OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
    const double xy[][3] = {{0, 0, 0}, {4, 0, 1}, {4, 4, 0}};  // x, y, bulge
    for (const auto& v : xy) {
      OdDb2dVertexPtr vx = OdDb2dVertex::createObject();
      vx->setPosition(OdGePoint3d(v[0], v[1], 0));
      vx->setBulge(v[2]);
      p->appendVertex(vx);
    }
    block->appendOdDbEntity(p);
  }
  OdDbBlockReferencePtr br = OdDbBlockReference::createObject();
  br->setBlockTableRecord(frame);
  br->setPosition(OdGePoint3d(200, 200, 0));
  {
    OdDbBlockTableRecordPtr ms = host.database()->currentSpaceId().safeOpenObject(OdDb::kForWrite);
    ms->appendOdDbEntity(br);
  }
  br->close();
  OdArray<OdRxClass*> pieces;
  pieces.append(OdDbLine::desc());
  pieces.append(OdDbArc::desc());
  struct Case {
    const wchar_t* pick;
    bool isLine;
    OdGePoint3d start, end;
  } cases[] = {
      {L"202,200", true, OdGePoint3d(200, 200, 0), OdGePoint3d(204, 200, 0)},
      {L"206,202", false, OdGePoint3d(204, 200, 0), OdGePoint3d(204, 204, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(odToUtf8(c.pick));
    RxSelectSet ss;
    ss.SetViewportEntity(true);
    host.call([&] { ss.userSelect(); }, {c.pick, L""});
    ASSERT_EQ(ss.length(), 1);
    OdDbObjectId id;
    OdDbEntity* piece = nullptr;
    OdGePoint3d pick;
    OdGeVector3d dir;
    int marker = 0;
    ASSERT_EQ(lmutads::hxSelSubPathEntity(ss, pieces, id, piece, pick, dir, marker, nullptr), RTNORM);
    ASSERT_NE(piece, nullptr);
    OdDbCurvePtr curve = OdDbCurve::cast(piece);
    piece->release();
    ASSERT_FALSE(curve.isNull());
    EXPECT_EQ(curve->isKindOf(OdDbLine::desc()), c.isLine);
    OdGePoint3d s, e;
    curve->getStartPoint(s);
    curve->getEndPoint(e);
    EXPECT_TRUE(s.isEqualTo(c.start)) << s.x << "," << s.y;
    EXPECT_TRUE(e.isEqualTo(c.end)) << e.x << "," << e.y;
  }
}

TEST_F(PickTest, UnequallyScaledBlocksAreRefused) {
  insert(OdGePoint3d(80, 80, 0), OdGeScale3d(1, 2, 1));
  OdArray<OdRxClass*> lines;
  lines.append(OdDbLine::desc());
  OdDbEntity* e = nullptr;
  OdGePoint3d pick;
  OdDbObjectId id;
  int marker = 0;
  bool through = false;
  double scale = 0;
  int r = 0;
  HxEdRunResult run = host.call(
      [&] {
        r = lmutads::hxSelSubPathEntity(L"Pick: ", lines, L"", L"", e, pick, id, marker, through, scale, nullptr,
                                        true);
      },
      {L"81,80", L"5,0"});
  EXPECT_NE(run.transcript.find(L"不允许镜像或按非统一比例缩放的块参照"), std::wstring::npos) << run.transcript;
  ASSERT_EQ(r, RTNORM);
  EXPECT_EQ(id, a);
  e->release();
}

TEST_F(PickTest, PickingEntitiesByClass) {
  OdArray<OdRxClass*> circles;
  circles.append(OdDbCircle::desc());
  OdDbObjectIdArray ids;
  OdGePoint3dArray pts;
  const wchar_t* prompts[] = {L"Circle: "};
  int r = 0;
  HxEdRunResult run = host.call([&] { r = lmutads::pickEntitys(prompts, L"No circle.", 1, circles, ids, pts); },
                                {L"5,0", L"300,300"});
  EXPECT_NE(run.transcript.find(L"No circle."), std::wstring::npos);
  EXPECT_EQ(r, RTERROR);  // the second pick missed
  OdArray<OdRxClass*> any;
  run = host.call([&] { r = lmutads::pickEntitys(prompts, L"", 1, any, ids, pts); }, {L"5,20"});
  EXPECT_EQ(r, RTNORM);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], b);
  run = host.call([&] { r = lmutads::pickEntitys(prompts, L"", 1, any, ids, pts); }, {L"^C"});
  EXPECT_EQ(r, RTCAN);
}

TEST_F(PickTest, NestedPickOfOneEntity) {
  OdArray<OdRxClass*> any;
  OdDbObjectId id;
  OdGePoint3d pick;
  OdGeMatrix3d m;
  resbuf* containers = nullptr;
  wchar_t prompt[] = L"Nested: ";
  int r = 0;
  host.call([&] { r = lmutads::pickSubEntity(prompt, L"", any, id, pick, m, containers); }, {L"51,50"});
  ASSERT_EQ(r, RTNORM);
  EXPECT_EQ(id, innerLine);
  ASSERT_NE(containers, nullptr);
  odutRelRb(containers);
}

TEST_F(PickTest, YesOrNo) {
  struct Case {
    int start;
    std::vector<std::wstring> answers;
    int stop, result, answer;
    const wchar_t* seen;
  } cases[] = {{1, {L""}, 0, RTNORM, 1, L"<Y>"},
               {1, {L"N"}, 0, RTNORM, 0, L"<Y>"},
               {0, {L"X", L"Yes"}, 0, RTNORM, 1, L"请回答"},
               {0, {L"X"}, 1, RTERROR, 0, L"请回答"}};
  for (const Case& c : cases) {
    int answer = c.start, r = 0;
    HxEdRunResult run =
        host.call([&] { r = lmutads::hxedGetYesOrNoString(L"Keep? ", answer, 0, c.stop); }, c.answers);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(answer, c.answer);
    EXPECT_NE(run.transcript.find(c.seen), std::wstring::npos) << run.transcript;
  }
}

TEST_F(PickTest, SinglePickWithTypedInput) {
  ads_name result = {0, 0};
  int r = 0;
  host.call([&] { r = hxedEntSelPlus(L"Pick or type: ", nullptr, nullptr, result); }, {L"12.5"});
  EXPECT_EQ(r, RTNONE);
  host.call([&] { r = hxedEntSelPlus(L"Pick or type: ", nullptr, nullptr, result); },
            {L"box", L"-1,-1", L"11,1"});
  EXPECT_EQ(r, RTNORM);
  OdInt32 n = 0;
  hxedSSLength(result, &n);
  EXPECT_EQ(n, 1);
  hxedSSFree(result);
  result[0] = result[1] = 0;
  host.call([&] { r = hxedEntSelPlus(L"Pick or type: ", nullptr, nullptr, result); }, {L"box", L"-1,-1", L"^C"});
  EXPECT_EQ(r, RTCAN);
  auto accept = [](const wchar_t* s) { return OdString(s).compareNoCase(L"Undo") == 0 ? 1 : 0; };
  host.call([&] { r = hxedEntSelPlus(L"Pick: ", nullptr, nullptr, result, L"Undo _Undo", accept); }, {L"Undo"});
  EXPECT_EQ(r, RTNONE);
}

TEST(SubEntityByMarker, TheEdgeOfASolidUnderThePick) {
  // A 10 x 10 x 10 box about the origin; the pick lies on its edge along z
  // at x = y = 5.
  OdDb3dSolidPtr box = OdDb3dSolid::createObject();
  ASSERT_EQ(box->createBox(10, 10, 10), eOk);
  OdArray<OdRxClass*> lines;
  lines.append(OdDbLine::desc());
  OdDbEntity* e = nullptr;
  ASSERT_EQ(lmutads::hxGetSubEntityByGsMark(box.get(), e, 0, OdGePoint3d(5, 5, 0), lines), RTNORM);
  OdDbLinePtr l = OdDbLine::cast(e);
  e->release();
  ASSERT_FALSE(l.isNull());
  EXPECT_NEAR(l->startPoint().x, 5, 1e-9);
  EXPECT_NEAR(l->startPoint().y, 5, 1e-9);
  EXPECT_NEAR(std::fabs(l->endPoint().z - l->startPoint().z), 10, 1e-9);
  // An edge that is no accepted kind is refused.
  OdArray<OdRxClass*> arcs;
  arcs.append(OdDbArc::desc());
  e = nullptr;
  EXPECT_EQ(lmutads::hxGetSubEntityByGsMark(box.get(), e, 0, OdGePoint3d(5, 5, 0), arcs), RTREJ);
  EXPECT_EQ(e, nullptr);
}

}  // namespace
