#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbXrefMan.h"
#include "HxDbTestFixture.h"
#include "hxdbXref.h"
#include "hxed.h"

namespace {

class XrefTest : public WorkingDbTest {
 protected:
  void SetUp() override {
    WorkingDbTest::SetUp();
    path = ::testing::TempDir() + "hxdb_xref_part.dxf";
    OdDbDatabasePtr part(new OdDbDatabase(true));
    OdDbLayerTablePtr layers = part->getLayerTable(OdDb::kForWrite);
    OdDbLayerTableRecordPtr walls = OdDbLayerTableRecord::createObject();
    walls->setName(L"WALLS");
    OdDbObjectId wallsId = layers->add(walls);
    layers->close();
    OdDbBlockTableRecordPtr ms = part->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    for (int i = 0; i < 2; ++i) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(i + 1, 0, 0));
      l->setLayer(wallsId);
      ms->appendOdDbEntity(l);
    }
    ms->close();
    ASSERT_EQ(part->writeFile(OdString(path.c_str()), OdDb::kDxf), eOk);
    messages.clear();
    previous = hxedSetOutputSink([this](const std::wstring& t) { messages += t; });
  }
  void TearDown() override {
    hxedSetOutputSink(previous);
    std::remove(path.c_str());
    WorkingDbTest::TearDown();
  }
  int entityCount(const OdDbObjectId& btrId) {
    OdDbBlockTableRecordPtr btr = btrId.safeOpenObject();
    OdDbObjectIdArray ids;
    btr->getEntityIds(ids);
    return int(ids.size());
  }
  OdDbObjectId insert(const OdDbObjectId& blockId) {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(blockId);
    return ms->appendOdDbEntity(ref);
  }
  std::string path;
  std::wstring messages;
  HxOutputSink previous;
};

TEST_F(XrefTest, ManagerAttachesDirectly) {
  OdDbObjectId id;
  EXPECT_EQ(OdDbXRefMan::attach(db.get(), OdString(path.c_str()), L"DIRECT", false, false, OdString(), id), eOk);
  db->startTransaction();
  EXPECT_EQ(OdDbXRefMan::attach(db.get(), OdString(path.c_str()), L"INTX", false, false, OdString(), id), eOk);
  db->endTransaction();
}

TEST_F(XrefTest, AttachMissingFileReportsIt) {
  OdDbObjectId id;
  EXPECT_EQ(hxdbAttachXref(db.get(), L"/no/such/part.dxf", L"PART", id), eFileNotFound);
  EXPECT_NE(messages.find(L"\"/no/such/part.dxf\" is not found."), std::wstring::npos);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(hxdbAttachXref(nullptr, L"x", L"PART", id), eInvalidInput);
}

TEST_F(XrefTest, AttachUnloadReloadBindDetach) {
  OdDbObjectId id;
  ASSERT_EQ(hxdbAttachXref(db.get(), OdString(path.c_str()), L"PART", id), eOk);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(entityCount(id), 2);
  {
    OdDbBlockTableRecordPtr btr = id.safeOpenObject();
    EXPECT_TRUE(btr->isFromExternalReference());
    EXPECT_EQ(btr->xrefStatus(), OdDb::kXrfResolved);
  }
  insert(id);
  OdDbXrefGraph graph;
  ASSERT_EQ(hxdbGetHostDwgXrefGraph(db.get(), graph, 0), eOk);
  ASSERT_EQ(graph.numNodes(), 1);
  EXPECT_FALSE(graph.xrefNode(0)->isNested());
  OdDbObjectIdArray ids;
  ids.append(id);
  ASSERT_EQ(hxdbUnloadXrefs(db.get(), ids, false), eOk);
  EXPECT_EQ(entityCount(id), 0);
  EXPECT_EQ(OdDbBlockTableRecordPtr(id.safeOpenObject())->xrefStatus(), OdDb::kXrfUnloaded);
  {
    OdDbBlockTableRecordPtr b = id.safeOpenObject(OdDb::kForWrite);
    EXPECT_EQ(OdDbXRefMan::load(b.get()), eOk);
    EXPECT_EQ(b->xrefStatus(), OdDb::kXrfResolved);
    EXPECT_EQ(OdDbXRefMan::unload(b.get()), eOk);
  }
  // Attaching the unloaded name again reloads it.
  OdDbObjectId again;
  messages.clear();
  ASSERT_EQ(hxdbAttachXref(db.get(), OdString(path.c_str()), L"PART", again), eOk);
  EXPECT_EQ(again, id);
  EXPECT_EQ(entityCount(id), 2);
  EXPECT_EQ(OdDbBlockTableRecordPtr(id.safeOpenObject())->xrefStatus(), OdDb::kXrfResolved);
  EXPECT_NE(messages.find(L"\"PART\" is loaded."), std::wstring::npos);
  ASSERT_EQ(hxdbReloadXrefs(db.get(), ids, false), eOk);
  EXPECT_EQ(entityCount(id), 2);
  EXPECT_EQ(OdDbBlockTableRecordPtr(id.safeOpenObject())->xrefStatus(), OdDb::kXrfResolved);
  OdDbObjectIdArray changed;
  EXPECT_TRUE(hxdbGetXrefNeedReloadList(db.get(), changed));
  EXPECT_TRUE(changed.isEmpty());
  ASSERT_EQ(hxdbBindXrefs(db.get(), ids, false, false, true), eOk);
  {
    OdDbBlockTableRecordPtr btr = id.safeOpenObject();
    EXPECT_FALSE(btr->isFromExternalReference());
  }
  EXPECT_EQ(entityCount(id), 2);
  EXPECT_FALSE(hxdbGetXrefNeedReloadList(db.get(), changed));
  EXPECT_EQ(hxdbDetachXref(db.get(), id), eInvalidInput);  // no longer a reference
}

TEST_F(XrefTest, DetachRemovesTheReferenceAndItsInserts) {
  OdDbObjectId id;
  ASSERT_EQ(hxdbOverlayXref(db.get(), OdString(path.c_str()), L"OVER", id), eOk);
  {
    OdDbBlockTableRecordPtr btr = id.safeOpenObject();
    EXPECT_TRUE(btr->isFromOverlayReference());
  }
  OdDbObjectId ref = insert(id);
  ASSERT_EQ(hxdbDetachXref(db.get(), id), eOk);
  EXPECT_TRUE(id.isErased());
  EXPECT_TRUE(ref.isErased());
  OdDbDatabasePtr other(new OdDbDatabase(true));
  EXPECT_EQ(hxdbDetachXref(other.get(), db->getModelSpaceId()), eInvalidInput);
}

TEST_F(XrefTest, OrdinaryBlocksAreNotAttached) {
  OdDbBlockTablePtr bt = db->getBlockTable(OdDb::kForWrite);
  OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::createObject();
  b->setName(L"PLAIN");
  OdDbObjectId plain = bt->add(b);
  b->close();
  bt->close();
  OdDbObjectId id;
  ASSERT_EQ(hxdbAttachXref(db.get(), OdString(path.c_str()), L"PLAIN", id), eOk);
  EXPECT_EQ(id, plain);
  EXPECT_EQ(entityCount(plain), 0);
}

TEST_F(XrefTest, BindAndReloadRefuseForeignIds) {
  OdDbObjectId id;
  ASSERT_EQ(hxdbAttachXref(db.get(), OdString(path.c_str()), L"PART", id), eOk);
  OdDbDatabasePtr other(new OdDbDatabase(true));
  OdDbObjectIdArray foreign;
  foreign.append(other->getModelSpaceId());
  EXPECT_EQ(hxdbBindXrefs(db.get(), foreign, false, false, true), eInvalidInput);
  OdDbObjectIdArray mixed;
  mixed.append(id);
  mixed.append(other->getModelSpaceId());
  EXPECT_EQ(hxdbBindXrefs(db.get(), mixed, false, false, true), eOk);
  OdDbObjectIdArray reload;
  reload.append(db->getLayerZeroId());
  EXPECT_EQ(hxdbReloadXrefs(db.get(), reload, false), eInvalidInput);
  EXPECT_EQ(hxdbXBindXrefs(db.get(), OdDbObjectIdArray(), false, false), eInvalidInput);
  EXPECT_EQ(hxdbResolveXRefsInternal(nullptr, false, false, false), eInvalidInput);
  EXPECT_EQ(hxdbResolveCurrentXRefs(db.get(), false, false), eOk);
  EXPECT_EQ(hxdbOriginalXrefFullPathFor(db.get()), nullptr);
}

}  // namespace
