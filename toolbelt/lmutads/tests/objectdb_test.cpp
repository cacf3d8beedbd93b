// Object and layer tests, posting, groups, run-time dictionaries,
// reactors, block traversal, draw order, exploding and printing result
// buffers, on the host's current drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbCurve.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbGroup.h"
#include "DbLayerTable.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "DbSortentsTable.h"
#include "GeScale3d.h"
#include "HxApDocManager.h"
#include "HxEdTestHost.h"
#include "RxClass.h"
#include "hxed.h"
#include "lmutadsDb.h"
#include "lmutadsObject.h"

namespace {

class ObjectDbTest : public ::testing::Test {
 protected:
  OdDbDatabase* db() const { return host.database(); }
  OdDbObjectId add(const OdDbObjectId& owner, OdDbEntity* entity) {
    OdDbBlockTableRecordPtr btr = owner.safeOpenObject(OdDb::kForWrite);
    return btr->appendOdDbEntity(entity);
  }
  OdDbObjectId line(const OdDbObjectId& owner, double y = 0) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(0, y, 0));
    l->setEndPoint(OdGePoint3d(1, y, 0));
    return add(owner, l);
  }
  OdDbObjectId ms() const { return db()->getModelSpaceId(); }
  OdDbObjectId block(const wchar_t* name) {
    OdDbBlockTablePtr table = db()->getBlockTable(OdDb::kForWrite);
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(name);
    return table->add(btr);
  }
  OdDbObjectId insert(const OdDbObjectId& owner, const OdDbObjectId& def, const OdGeScale3d& scale) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(def);
    ref->setScaleFactors(scale);
    return add(owner, ref);
  }
  HxEdTestHost host;
};

// ---- object and layer tests

TEST_F(ObjectDbTest, LayerStatesOfObjectsAndNonEntities) {
  OdDbObjectId id = line(ms());
  EXPECT_EQ(lmutads::isObjLocked(id, 7), 0);
  EXPECT_EQ(lmutads::isObjFrozened(id), 0);
  EXPECT_EQ(lmutads::isObjOffed(id), 0);
  OdDbObjectId dict = db()->getNamedObjectsDictionaryId();
  EXPECT_EQ(lmutads::isObjLocked(dict, 7), 7);
  EXPECT_EQ(lmutads::isObjFrozened(dict), 0);
  EXPECT_EQ(lmutads::isObjInWorkset(id, 1), 1);
  EXPECT_EQ(lmutads::isObjInWorkset(id, 0), 0);
  {
    OdDbLayerTableRecordPtr zero = db()->getLayerZeroId().safeOpenObject(OdDb::kForWrite);
    zero->setIsLocked(true);
    zero->setIsOff(true);
  }
  ads_name name;
  oddbGetAdsName(name, id);
  EXPECT_EQ(lmutads::isObjLocked(name, 7), 1);
  EXPECT_EQ(lmutads::isObjOffed(name), 1);
  EXPECT_EQ(lmutads::layerName2Id(L"0"), db()->getLayerZeroId());
  EXPECT_TRUE(lmutads::layerName2Id(L"").isNull());
  EXPECT_TRUE(lmutads::layerName2Id(L"NoSuch").isNull());
  EXPECT_EQ(lmutads::isLayerFrozened(L"0"), 0);
  EXPECT_EQ(lmutads::isObjInCurrentSpace(id), 1);
  EXPECT_EQ(lmutads::isObjInCurrentSpace(line(db()->getPaperSpaceId())), 0);
}

TEST_F(ObjectDbTest, ClassListsAcceptKindsAndClassifyCurves) {
  OdDbObjectId id = line(ms());
  OdArray<OdRxClass*> none;
  EXPECT_TRUE(lmutads::isKindOfEntitys(id, none));
  OdDbObjectId erased = line(ms());
  erased.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_FALSE(lmutads::isKindOfEntitys(erased, none));
  OdArray<OdRxClass*> curves;
  curves.append(OdDbCurve::desc());
  EXPECT_TRUE(lmutads::isKindOfEntitys(id, curves));
  OdArray<OdRxClass*> circles;
  circles.append(OdDbCircle::desc());
  EXPECT_FALSE(lmutads::isKindOfEntitys(id, circles));
  struct Case {
    std::vector<OdRxClass*> classes;
    int bits;
  } cases[] = {
      {{OdDbCurve::desc()}, 1}, {{OdDbArc::desc()}, 2}, {{OdDbLine::desc(), OdDbArc::desc()}, 3},
      {{OdDbCircle::desc()}, 0},
  };
  for (const Case& c : cases) {
    OdArray<OdRxClass*> list;
    for (OdRxClass* k : c.classes) list.append(k);
    EXPECT_EQ(lmutads::IsObjKindof(list), c.bits);
  }
}

TEST_F(ObjectDbTest, UnequalBlockScalingIgnoresMirroring) {
  OdDbObjectId def = block(L"B");
  struct Case {
    OdGeScale3d scale;
    bool unequal;
  } cases[] = {{OdGeScale3d(2, 2, 2.0000000001), true}, {OdGeScale3d(-1, 1, 1), false}, {OdGeScale3d(1, 2, 1), true}};
  for (const Case& c : cases) {
    bool flag = !c.unequal;
    EXPECT_EQ(lmutads::isNoSameScaleBlockRef(insert(ms(), def, c.scale), flag), RTNORM);
    EXPECT_EQ(flag, c.unequal);
  }
  bool flag = true;
  EXPECT_EQ(lmutads::isNoSameScaleBlockRef(line(ms()), flag), RTNORM);
  EXPECT_FALSE(flag);
}

TEST_F(ObjectDbTest, AnnotativeMarkIsWrittenAsItIsRecognised) {
  OdDbObjectPtr l = line(ms()).safeOpenObject(OdDb::kForWrite);
  ASSERT_TRUE(lmutads::addAnnotative(l));
  resbuf* xdata = l->xData(L"AcadAnnotative");
  EXPECT_TRUE(lmutads::hxIsAnnotative(xdata));
  odutRelRb(xdata);
  resbuf* wrong = odutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, 0,
                                1002, L"}", 0);
  EXPECT_FALSE(lmutads::hxIsAnnotative(wrong));
  odutRelRb(wrong);
  EXPECT_FALSE(lmutads::addAnnotative(nullptr));
}

// ---- posting, groups, dictionaries, reactors

TEST_F(ObjectDbTest, PostingToBlocksAndTheCurrentSpace) {
  OdDbEntity* e = OdDbLine::createObject().detach();
  OdDbObjectId id = lmutads::postToDb(e, L"", nullptr, true);
  EXPECT_FALSE(id.isNull());
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(OdDbEntityPtr(id.safeOpenObject())->ownerId(), ms());
  OdDbEntity* resident = OdDbEntity::cast(id.openObject(OdDb::kForWrite)).detach();
  EXPECT_EQ(lmutads::postToDb(resident, L"", nullptr, true), id);  // not added again
  EXPECT_EQ(resident, nullptr);
  e = OdDbLine::createObject().detach();
  EXPECT_TRUE(lmutads::postToDb(e, L"NoSuchBlock", nullptr, true).isNull());
  EXPECT_EQ(e, nullptr);
  e = OdDbLine::createObject().detach();
  EXPECT_TRUE(lmutads::postToDb(e, L"NoSuchBlock", nullptr, false).isNull());
  ASSERT_NE(e, nullptr);  // kept for the caller
  e->release();
}

TEST_F(ObjectDbTest, AnonymousGroupNamesAndGroupCopies) {
  OdDbObjectIdArray none;
  EXPECT_FALSE(lmutads::existGroups(db()));
  lmutads::createGroups(L"*A1", none, db());
  lmutads::createGroups(L"*A2", none, db());
  EXPECT_TRUE(lmutads::existGroups(db()));
  wchar_t name[100];
  int counter = 0;
  ASSERT_EQ(lmutads::getNextAnonymousGroupName(L"*A", name, counter, db()), RTNORM);
  EXPECT_STREQ(name, L"*A3");
  EXPECT_EQ(counter, 3);
  lmutads::getNextAnonymousGroupName(L"*A", name, counter, db());
  EXPECT_STREQ(name, L"*A4");

  OdDbObjectIdArray three, copies;
  for (int i = 0; i < 3; ++i) {
    three.append(line(ms(), i));
    copies.append(line(ms(), 10 + i));
  }
  lmutads::createGroups(L"TRIO", three, db());
  OdDbObjectIdArray two(three), twoCopies(copies);
  two.removeLast();
  twoCopies.removeLast();
  OdDbDictionaryPtr groups = db()->getGroupDictionaryId().safeOpenObject();
  unsigned before = groups->numEntries();
  groups = nullptr;
  lmutads::cloneObjGroup(db(), two, twoCopies);
  EXPECT_EQ(OdDbDictionaryPtr(db()->getGroupDictionaryId().safeOpenObject())->numEntries(), before);
  lmutads::cloneObjGroup(db(), three, copies);
  groups = db()->getGroupDictionaryId().safeOpenObject();
  ASSERT_EQ(groups->numEntries(), before + 1);
  OdDbGroupPtr made = groups->getAt(L"*A3", OdDb::kForRead);
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(made->numEntities(), 3u);

  OdDbObjectIdArray of;
  EXPECT_EQ(lmutads::getEntityGroup(three[0], of, db(), false), eOk);
  EXPECT_EQ(of.size(), 1u);
  {
    OdDbGroupPtr trio = groups->getAt(L"TRIO", OdDb::kForWrite);
    trio->setSelectable(false);
  }
  of.clear();
  lmutads::getEntityGroup(three[0], of, db(), false);
  EXPECT_TRUE(of.isEmpty());
  lmutads::getEntityGroup(three[0], of, db(), true);
  EXPECT_EQ(of.size(), 1u);
}

TEST_F(ObjectDbTest, RunTimeDictionaryReactorsAndDocuments) {
  lmutads::remove_HXAD_CMDS_EXT_DICT();
  EXPECT_TRUE(lmutads::get_HXAD_CMDS_EXT_DICT(false).isNull());
  OdRxDictionaryPtr first = lmutads::get_HXAD_CMDS_EXT_DICT(true);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(lmutads::get_HXAD_CMDS_EXT_DICT(true).get(), first.get());
  lmutads::remove_HXAD_CMDS_EXT_DICT();
  EXPECT_TRUE(lmutads::get_HXAD_CMDS_EXT_DICT(false).isNull());

  OdDbObjectId plain = line(ms());
  EXPECT_EQ(lmutads::updateObjReactors(plain), RTNONE);
  OdDbObjectId watcher = line(ms(), 5);
  {
    OdDbObjectPtr obj = plain.safeOpenObject(OdDb::kForWrite);
    OdDbObjectIdArray reactors;
    reactors.append(watcher);
    lmutads::saveObjReactors(obj, &reactors, nullptr);
  }
  EXPECT_EQ(lmutads::updateObjReactors(plain), RTNORM);
  OdDbObjectIdArray ids;
  ids.append(plain);
  lmutads::removeObjReactor(ids);
  EXPECT_EQ(lmutads::updateObjReactors(plain), RTNONE);

  std::string path = "/tmp/hx_tb_find_" + std::to_string(::getpid()) + ".dwg";
  ASSERT_EQ(hxDocManagerPtr()->saveDocument(host.document(), HxApDocManager::kSaveAs, odFromUtf8(path).c_str()), eOk);
  OdString upper = host.document()->fileName();
  upper.makeUpper();
  EXPECT_EQ(lmutads::findDwgDoc(upper.c_str()), host.document());
  EXPECT_EQ(lmutads::findDwgDoc(L"/no/such/drawing.dwg"), nullptr);
  std::remove(path.c_str());
}

// ---- traversal, draw order, exploding, printing

TEST_F(ObjectDbTest, TraversalStopsWhenTheCallbackSaysSo) {
  for (int i = 0; i < 5; ++i) line(ms(), i);
  line(ms(), 9);
  OdDbObjectId gone = line(ms(), 10);
  gone.safeOpenObject(OdDb::kForWrite)->erase();
  int visited = 0;
  auto never = [](const OdDbObjectId&, void* data) {
    ++*static_cast<int*>(data);
    return false;
  };
  EXPECT_EQ(lmutads::travelBlockTableRecord(ms(), never, &visited), eOk);
  EXPECT_EQ(visited, 6);
  visited = 0;
  auto third = [](const OdDbObjectId&, void* data) { return ++*static_cast<int*>(data) == 3; };
  lmutads::travelBlockTableRecord(ms(), third, &visited);
  EXPECT_EQ(visited, 3);
  EXPECT_EQ(lmutads::getBlockTableRecordEntitysCount(ms()), 6);
  EXPECT_EQ(lmutads::getBlockTableRecordEntitysCount(db()->getLayerZeroId()), 0);
  EXPECT_EQ(lmutads::travelBlockTableRecord(db()->getLayerZeroId(), never, &visited), eNotThatKindOfClass);
}

TEST_F(ObjectDbTest, DrawOrderByHandleThenBySortTable) {
  OdDbObjectId a = line(ms(), 0), b = line(ms(), 1), c = line(ms(), 2);
  OdDbObjectIdArray ids;
  ids.append(c);
  ids.append(OdDbObjectId());
  ids.append(a);
  ids.append(b);
  lmutads::sortAarryByDrawOrder(ids);  // by handle, the id without handle last
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ids[1], b);
  EXPECT_EQ(ids[2], c);
  EXPECT_TRUE(ids[3].isNull());
  {
    OdDbBlockTableRecordPtr space = ms().safeOpenObject(OdDb::kForWrite);
    OdDbSortentsTablePtr table = space->getSortentsTable(OdDb::kForWrite, true);
    OdDbObjectIdArray top;
    top.append(a);
    table->moveToTop(top);
  }
  OdDbObjectIdArray three;
  three.append(a);
  three.append(b);
  three.append(c);
  lmutads::sortAarryByDrawOrder(three);
  EXPECT_EQ(three[2], a);
  OdDbObjectIdArray other;
  other.append(b);
  other.append(a);
  lmutads::sortAarryByDrawOrder2(other);
  EXPECT_EQ(other[1], a);

  OdDbObjectIdArray mixed, ordered;
  mixed.append(c);
  mixed.append(line(db()->getPaperSpaceId()));
  lmutads::sortObjectidAarryByDrawOrder(mixed, ordered);
  ASSERT_EQ(ordered.size(), 1u);
  EXPECT_EQ(ordered[0], c);
}

TEST_F(ObjectDbTest, ExplodingGivesTheLooseEntitiesOfNestedBlocks) {
  OdDbObjectId inner = block(L"INNER");
  line(inner, 0);
  line(inner, 1);
  OdDbObjectId outer = block(L"OUTER");
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setRadius(1);
  add(outer, circle);
  insert(outer, inner, OdGeScale3d(1, 1, 1));
  OdDbObjectId ref = insert(ms(), outer, OdGeScale3d(2, 2, 2));
  OdDbEntityPtr entity = ref.safeOpenObject();
  OdArray<void*> parts;
  lmutads::explodeBlockReferenceToSubEntsArray(entity, parts);
  ASSERT_EQ(parts.size(), 3u);
  int lines = 0, circles = 0, refs = 0;
  for (void* p : parts) {
    OdRxObject* o = static_cast<OdRxObject*>(p);
    lines += o->isKindOf(OdDbLine::desc());
    circles += o->isKindOf(OdDbCircle::desc());
    refs += o->isKindOf(OdDbBlockReference::desc());
  }
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(refs, 0);
  lmutads::releaseAcdbVoidPtrArray(parts);
  EXPECT_TRUE(parts.isEmpty());
}

TEST_F(ObjectDbTest, ResultBuffersPrintOneLineEach) {
  resbuf* chain = odutBuildList(RTLB, RTSHORT, 7, RTLE, RTSTR, L"a", 0);
  HxEdRunResult r = host.call([&] { lmutads::writeResbuf(chain); });
  odutRelRb(chain);
  EXPECT_NE(r.transcript.find(L"List Begin (\n\tRTSHORT:7\n\tList End )\nRTSTR:a"), std::wstring::npos)
      << odToUtf8(r.transcript);
}

}  // namespace
