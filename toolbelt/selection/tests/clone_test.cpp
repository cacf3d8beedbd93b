// Cloning a selection with its groups, transforming it in place, and the
// viewports that follow their clipping entities; and the smaller
// selection wrapper with the plain selection calls.
#include <array>

#include "ClmHxxEDSelSetOpt.h"
#include "DbDictionary.h"
#include "DbGroup.h"
#include "DbLayerTable.h"
#include "DbLayerTableRecord.h"
#include "DbPolyline.h"
#include "DbViewport.h"
#include "GeScale3d.h"
#include "RxSelectSet.h"
#include "SelectionFixture.h"
#include "hxed.h"
#include "lmutadsDb.h"

namespace {

typedef RxSelectSet S;
typedef ClmHxxEDSelSetOpt O;

class CloneTest : public SelectionTest {
 protected:
  OdDbObjectIdArray groupOfFour() {
    OdDbObjectIdArray members;
    for (int i = 0; i < 4; ++i) members.append(addLine(OdGePoint3d(200 + i, 0, 0), OdGePoint3d(200 + i, 5, 0)));
    lmutads::createGroups(L"FOUR", members, host.database());
    return members;
  }
  // The groups of the drawing and their member counts.
  std::map<OdString, unsigned> groups() {
    std::map<OdString, unsigned> out;
    OdDbDictionaryPtr dict = host.database()->getGroupDictionaryId().safeOpenObject();
    for (OdDbDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next())
      out[it->name()] = OdDbGroup::cast(it->getObject())->numEntities();
    return out;
  }
  OdDbObjectId addTo(const OdDbObjectId& owner, OdDbEntity* entity) {
    OdDbBlockTableRecordPtr btr = owner.safeOpenObject(OdDb::kForWrite);
    return btr->appendOdDbEntity(entity);
  }
  // A paper-space viewport clipped by a polyline, both in paper space.
  void clippedViewport(OdDbObjectId& viewport, OdDbObjectId& clip) {
    host.database()->setTILEMODE(0);
    OdDbPolylinePtr pl = OdDbPolyline::createObject();
    pl->addVertexAt(0, OdGePoint2d(0, 0));
    pl->addVertexAt(1, OdGePoint2d(5, 0));
    pl->addVertexAt(2, OdGePoint2d(5, 5));
    pl->setClosed(true);
    clip = addTo(host.database()->getPaperSpaceId(), pl);
    OdDbViewportPtr vp = OdDbViewport::createObject();
    vp->setCenterPoint(OdGePoint3d(2.5, 2.5, 0));
    vp->setWidth(5);
    vp->setHeight(5);
    vp->setNonRectClipEntityId(clip);
    vp->setNonRectClipOn();
    viewport = addTo(host.database()->getPaperSpaceId(), vp);
  }
};

TEST_F(CloneTest, ClonesBringTheirWholeGroupsAlong) {
  OdDbObjectIdArray four = groupOfFour();
  RxSelectSet ss;
  ASSERT_EQ(ss.windowSelect(OdGePoint3d(-1, -1, 0), OdGePoint3d(300, 10, 0)), S::kSelSetNormal);
  ASSERT_EQ(ss.length(), 5);  // line a and the four
  OdDbObjectId owner = host.database()->getModelSpaceId();
  OdDbObjectIdArray clones;
  ASSERT_TRUE(ss.deepClone(owner, clones, OdGeMatrix3d::translation(OdGeVector3d(0, 100, 0))));
  EXPECT_EQ(clones.size(), 5u);
  std::map<OdString, unsigned> g = groups();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[L"*A1"], 4u);
  for (const OdDbObjectId& id : clones) {
    OdDbLinePtr line = id.safeOpenObject();
    EXPECT_GE(line->startPoint().y, 100.0);  // moved
    EXPECT_NE(line->ownerId(), OdDbObjectId());
  }

  RxSelectSet three;  // three of the four: no group for the clones
  ASSERT_EQ(three.windowSelect(OdGePoint3d(199, -1, 0), OdGePoint3d(202.5, 10, 0)), S::kSelSetNormal);
  ASSERT_EQ(three.length(), 3);
  ASSERT_TRUE(three.deepClone(owner, clones, OdGeMatrix3d::kIdentity));
  EXPECT_EQ(groups().size(), 2u);
  OdDbLinePtr copy = clones[0].safeOpenObject();
  EXPECT_LT(copy->startPoint().y, 1.0);  // the identity leaves them in place

  RxSelectSet none;
  EXPECT_FALSE(none.deepClone(owner, clones, OdGeMatrix3d::kIdentity));
  OdDbObjectId bad;
  EXPECT_FALSE(ss.deepClone(bad, clones, OdGeMatrix3d::kIdentity));
}

TEST_F(CloneTest, TransformsOnlyUniformOrthogonalMatrices) {
  RxSelectSet ss;
  ss.allSelect();
  ss.transformBy(OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1)), false);  // not uniform: nothing
  EXPECT_EQ(OdDbLinePtr(a.safeOpenObject())->endPoint(), OdGePoint3d(10, 0, 0));
  OdGeMatrix3d flat;
  flat.setToScaling(0.0);
  ss.transformBy(flat, false);  // singular: nothing
  EXPECT_EQ(OdDbLinePtr(a.safeOpenObject())->endPoint(), OdGePoint3d(10, 0, 0));
  ss.transformBy(OdGeMatrix3d::translation(OdGeVector3d(1, 2, 0)), false);
  EXPECT_EQ(OdDbLinePtr(a.safeOpenObject())->endPoint(), OdGePoint3d(11, 2, 0));
  EXPECT_EQ(OdDbLinePtr(c.safeOpenObject())->startPoint(), OdGePoint3d(101, 102, 0));
}

TEST_F(CloneTest, ClipEntitiesMoveToOneEndInPaperSpaceOnly) {
  OdDbObjectId viewport, clip;
  clippedViewport(viewport, clip);
  OdDbObjectIdArray list;
  list.append(a);
  list.append(clip);
  list.append(viewport);
  RxSelectSet ss;
  ss.sortAssocObjs(list, true);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], clip);
  EXPECT_EQ(list[1], a);
  ss.sortAssocObjs(list, false);
  EXPECT_EQ(list[2], clip);
  host.database()->setTILEMODE(1);
  OdDbObjectIdArray model;
  model.append(clip);
  model.append(viewport);
  ss.sortAssocObjs(model, true);
  EXPECT_EQ(model[0], clip);
  EXPECT_EQ(model[1], viewport);
}

TEST_F(CloneTest, ViewportsJoinTheSetOfTheirClippingEntity) {
  OdDbObjectId viewport, clip;
  clippedViewport(viewport, clip);
  ads_name clipName, set;
  ASSERT_EQ(oddbGetAdsName(clipName, clip), eOk);
  ASSERT_EQ(hxedSSAdd(clipName, nullptr, set), RTNORM);
  RxSelectSet ss;
  ss.attach(set);
  ASSERT_EQ(ss.length(), 1);
  ss.addAssocViewportToSSget();
  EXPECT_EQ(ss.length(), 2);
  OdDbObjectIdArray ids;
  ss.asIdArray(ids);
  EXPECT_EQ(ids.size(), 1u);  // the snapshot is not refreshed
  EXPECT_TRUE(ss.member(viewport));

  // With assocFirst clear the viewport stays with its clipping entity.
  ss.updateObjIds();
  OdGePoint3d before = OdDbViewportPtr(viewport.safeOpenObject())->centerPoint();
  ss.transformBy(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0)), false);
  EXPECT_EQ(OdDbViewportPtr(viewport.safeOpenObject())->centerPoint(), before);
  ss.transformBy(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0)), true);
  EXPECT_EQ(OdDbViewportPtr(viewport.safeOpenObject())->centerPoint(), before + OdGeVector3d(10, 0, 0));
}

// ---- the smaller wrapper

resbuf* noCallback(const wchar_t*) { return nullptr; }

TEST(ClmHxxEDSelSetOptModes, ModeTextFollowsTheOptions) {
  struct Case {
    void (*configure)(O&);
    bool prompts;
    const wchar_t* expected;
  } cases[] = {
      {[](O&) {}, false, L"_"},
      {[](O& o) { o.hxxedSetSingleOnly(true, true); }, false, L"_+L+.:S"},
      {[](O& o) { o.hxxedSetSingleOnly(true, false); }, true, L"_+.:S:$"},
      {[](O& o) {
         o.hxxedSetAllowDuplicate(true);
         o.hxxedSetAllAtPickBox(true);
         o.hxxedSetFilterLockedLayer(true);
         o.hxxedSetRejectNonCurrentSpace(true);
         o.hxxedSetRejectPaperSpaceViewport(true);
         o.hxxedSetKeywordCallback(L"Box", &noCallback);
         o.hxxedSetOtherCallback(&noCallback);
       },
       false, L"_:D:E:L:C:P:K:?"},
  };
  for (const Case& c : cases) {
    HxEdTestHost host;
    O o;
    c.configure(o);
    host.call([&] {
      if (c.prompts) o.hxxedUserSelect(L"a", L"b");
      else o.hxxedUserSelect();
    });
    EXPECT_EQ(o.modeString(), OdString(c.expected));
  }
}

TEST_F(SelectionTest, SmallerWrapperSelectsAndMapsResults) {
  O o;
  EXPECT_EQ(o.hxxedWindowSelect(OdGePoint3d(-1, -1, 0), OdGePoint3d(11, 25, 0)), O::kSelSetNormal);
  EXPECT_EQ(o.hxxedSSLength(), 2);
  EXPECT_EQ(o.hxxedAllSelect(), O::kSelSetNormal);
  EXPECT_EQ(o.hxxedSSLength(), 3);
  // Any other result than normal, rejected or cancel leaves an empty set.
  EXPECT_EQ(o.hxxedWindowSelect(OdGePoint3d(500, 500, 0), OdGePoint3d(600, 600, 0)), O::kSelSetEmpty);
  EXPECT_EQ(o.hxxedSSLength(), 0);
  OdDbObjectIdArray ids;
  EXPECT_EQ(o.hxxedSSAsIdArray(ids), RTERROR);  // held but empty
  O unheld;
  EXPECT_EQ(unheld.hxxedSSAsIdArray(ids), RTNONE);
  EXPECT_EQ(unheld.hxxedSSRemove(a), RTNONE);
  ads_name n;
  oddbGetAdsName(n, a);
  EXPECT_EQ(unheld.hxxedSSRemove(n), RTNONE);

  O::SelSetStatus st = O::kSelSetError;
  host.call([&] { st = o.hxxedUserSelect(nullptr, nullptr); }, {L"W", L"-1,-1", L"11,25", L""});
  EXPECT_EQ(st, O::kSelSetNormal);
  EXPECT_NE(host.transcript().find(L"选择对象: "), std::wstring::npos);
  ASSERT_EQ(o.hxxedSSAsIdArray(ids), RTNORM);
  EXPECT_EQ(ids.size(), 2u);
  host.call([&] { st = o.hxxedUserSelect(); }, {L"^C"});
  EXPECT_EQ(st, O::kSelSetCancel);
}

TEST_F(SelectionTest, SmallerWrapperAddsRemovesAndHighlights) {
  O o;
  o.hxxedCrossSelect(OdGePoint3d(5, -1, 0), OdGePoint3d(6, 1, 0));
  EXPECT_EQ(o.hxxedSSAdd(b), RTNORM);
  EXPECT_TRUE(o.hxxedSSMember(b));
  EXPECT_EQ(o.hxxedSSLength(), 2);
  OdDbObjectId id;
  EXPECT_FALSE(o.hxxedObjectIdAt(1, id));  // not refreshed
  EXPECT_EQ(o.hxxedSSAdd(OdDbObjectId()), RTNORM);  // no entity name: nothing changes
  EXPECT_EQ(o.hxxedSSLength(), 2);
  ads_name n;
  ASSERT_TRUE(o.hxxedNameAt(0, n));
  EXPECT_EQ(o.hxxedSSRemove(n), RTNORM);
  EXPECT_FALSE(o.hxxedSSMember(a));
  EXPECT_EQ(o.hxxedSSLength(), 1);
  o.hxxedHilight(true, -1);
  EXPECT_TRUE(OdDbEntityPtr(a.safeOpenObject())->isHighlighted());
  o.hxxedHilight(false, 0);
  EXPECT_FALSE(OdDbEntityPtr(a.safeOpenObject())->isHighlighted());
  OdGePoint3d p;
  EXPECT_FALSE(o.hxxedPickPointAt(0, p));  // a crossing gives no pick point
  int marker = -1;
  EXPECT_TRUE(o.hxxedGsMarkAt(0, marker));
}

TEST_F(SelectionTest, SmallerWrapperImpliedSelectionTakesNoOptions) {
  OdDbLayerTableRecordPtr zero = host.database()->getLayerZeroId().safeOpenObject(OdDb::kForWrite);
  zero->setIsLocked(true);
  zero = nullptr;
  ads_name pick;
  hxedSSGet(L"_X", nullptr, nullptr, nullptr, pick);
  hxedSSSetFirst(pick, nullptr);
  hxedSSFree(pick);
  O o;
  o.hxxedSetFilterLockedLayer(true);
  EXPECT_EQ(o.hxxedImpliedSelect(), O::kSelSetNormal);
  EXPECT_EQ(o.hxxedSSLength(), 3);  // the locked layer is not filtered out
}

TEST_F(SelectionTest, SmallerWrapperTransformsAndClonesFromOneOwner) {
  OdDbLinePtr inPaper = OdDbLine::createObject();
  inPaper->setEndPoint(OdGePoint3d(1, 0, 0));
  OdDbBlockTableRecordPtr ps = host.database()->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbObjectId paperLine = ps->appendOdDbEntity(inPaper);
  ps = nullptr;
  inPaper = nullptr;
  O o;
  ASSERT_EQ(o.hxxedFilterOnlySelect(), O::kSelSetNormal);
  ASSERT_EQ(o.hxxedSSLength(), 4);
  OdDbObjectId owner = host.database()->getModelSpaceId();
  OdDbObjectIdArray clones;
  ASSERT_TRUE(o.hxxedDeepClone(owner, clones, OdGeMatrix3d::translation(OdGeVector3d(0, 0, 5))));
  EXPECT_EQ(clones.size(), 3u);  // the paper-space line has another owner
  EXPECT_EQ(OdDbLinePtr(clones[0].safeOpenObject())->startPoint().z, 5.0);
  OdDbObjectId notABlock = a;
  EXPECT_FALSE(o.hxxedDeepClone(notABlock, clones, OdGeMatrix3d::kIdentity));

  o.hxxedTransformBy(OdGeMatrix3d::translation(OdGeVector3d(0, 1, 0)));
  EXPECT_EQ(OdDbLinePtr(paperLine.safeOpenObject())->endPoint(), OdGePoint3d(1, 1, 0));
  o.hxxedTransformBy(OdGeMatrix3d::scaling(OdGeScale3d(1, 3, 1)));
  EXPECT_EQ(OdDbLinePtr(paperLine.safeOpenObject())->endPoint(), OdGePoint3d(1, 1, 0));
}

TEST_F(SelectionTest, PlainCallsTurnErrorsIntoErrorNumbers) {
  ads_name result = {0, 0};
  double p1[3] = {500, 500, 0}, p2[3] = {600, 600, 0};
  EXPECT_EQ(hxxedSSGet(L"_W", p1, p2, nullptr, result), 7);  // ERRNO 0 and no set to measure
  EXPECT_EQ(hxxedSSGet(L"_A", nullptr, nullptr, nullptr, result), RTNORM);
  hxedSSFree(result);
  ads_name entity;
  double point[3];
  int r = 0;
  host.call([&] { r = hxxedEntSel(L"\nPick: ", entity, point); }, {L"55,55"});
  EXPECT_EQ(r, 7);  // a missed pick
  host.call([&] { r = hxxedEntSelPlus(L"\nPick: ", L"unused", entity, point); }, {L"5,0"});
  EXPECT_EQ(r, RTNORM);
  OdDbObjectId id;
  oddbGetObjectId(id, entity);
  EXPECT_EQ(id, a);
}

}  // namespace
