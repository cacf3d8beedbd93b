#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbLayerTable.h"
#include "DbLinetypeTable.h"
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

// A reference drawing whose records refer to each other: layer WALLS draws
// with linetype DASHED, block DOOR holds a line on layer DOORS; model space
// holds a line on WALLS and an insert of DOOR.
class XBindTest : public XrefTest {
 protected:
  void SetUp() override {
    XrefTest::SetUp();
    rich = ::testing::TempDir() + "hxdb_xbind_part.dxf";
    OdDbDatabasePtr part(new OdDbDatabase(true));
    OdDbObjectId dashed, walls, doors;
    {
      OdDbLinetypeTablePtr lts = part->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
      OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::createObject();
      lt->setName(L"DASHED");
      dashed = lts->add(lt);
      OdDbLayerTablePtr layers = part->getLayerTable(OdDb::kForWrite);
      for (const wchar_t* name : {L"WALLS", L"DOORS"}) {
        OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
        l->setName(name);
        if (name[1] == L'A') l->setLinetypeObjectId(dashed);
        (name[1] == L'A' ? walls : doors) = layers->add(l);
      }
    }
    OdDbObjectId door;
    {
      OdDbBlockTablePtr bt = part->getBlockTable(OdDb::kForWrite);
      OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::createObject();
      b->setName(L"DOOR");
      door = bt->add(b);
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(0, 1, 0));
      l->setLayer(doors);
      b->appendOdDbEntity(l);
    }
    {
      OdDbBlockTableRecordPtr ms = part->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(4, 0, 0));
      l->setLayer(walls);
      ms->appendOdDbEntity(l);
      OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
      ref->setBlockTableRecord(door);
      ms->appendOdDbEntity(ref);
    }
    ASSERT_EQ(part->writeFile(OdString(rich.c_str()), OdDb::kDxf), eOk);
    ASSERT_EQ(hxdbAttachXref(db.get(), OdString(rich.c_str()), L"PART", partId), eOk);
  }
  void TearDown() override {
    std::remove(rich.c_str());
    XrefTest::TearDown();
  }
  OdDbObjectId record(const OdDbObjectId& table, const wchar_t* name) {
    OdDbSymbolTablePtr t = table.safeOpenObject();
    return t->getAt(name, false);
  }
  OdDbObjectId layer(const wchar_t* name) { return record(db->getLayerTableId(), name); }
  struct Rec {
    OdString name;
    int dependentFlags;  // 16 | 32 of the record's flags
  };
  Rec of(const OdDbObjectId& id) {
    OdDbSymbolTableRecordPtr r = id.safeOpenObject();
    return {r->getName(), r->flags() & 48};
  }
  // The layer of the reference's line (the first entity of its block).
  OdDbObjectId lineLayer() {
    OdDbBlockTableRecordPtr btr = partId.safeOpenObject();
    OdDbObjectIdArray ids;
    btr->getEntityIds(ids);
    OdDbEntityPtr e = ids[0].safeOpenObject();
    return e->layerId();
  }
  std::string rich;
  OdDbObjectId partId;
};

TEST_F(XBindTest, SingleRecordsOfAReferenceBecomeTheDrawingsOwn) {
  OdDbObjectId walls = layer(L"PART|WALLS"), doors = layer(L"PART|DOORS");
  OdDbObjectId dashed = record(db->getLinetypeTableId(), L"PART|DASHED");
  OdDbObjectId door = record(db->getBlockTableId(), L"PART|DOOR");
  ASSERT_FALSE(walls.isNull() || doors.isNull() || dashed.isNull() || door.isNull());
  EXPECT_EQ(of(walls).dependentFlags, 48);
  EXPECT_EQ(lineLayer(), walls);

  // The layer, and with it the linetype it draws with.
  ASSERT_EQ(hxdbXBindXrefs(db.get(), OdDbObjectIdArray{walls}, false, true), eOk);
  EXPECT_EQ(of(walls).name, OdString(L"PART$0$WALLS"));
  EXPECT_EQ(of(walls).dependentFlags, 0);
  EXPECT_EQ(of(dashed).name, OdString(L"PART$0$DASHED"));
  EXPECT_EQ(of(dashed).dependentFlags, 0);
  EXPECT_EQ(OdDbLayerTableRecordPtr(walls.safeOpenObject())->linetypeObjectId(), dashed);
  EXPECT_EQ(lineLayer(), walls);
  EXPECT_EQ(of(doors).dependentFlags, 48);  // not asked for, not used by the layer

  // A block, with the layer its line is on; the working database is taken
  // for a null one.
  ASSERT_EQ(hxdbXBindXrefs(nullptr, OdDbObjectIdArray{door}, false, false), eOk);
  EXPECT_EQ(of(door).name, OdString(L"PART$0$DOOR"));
  EXPECT_EQ(of(door).dependentFlags, 0);
  EXPECT_EQ(of(doors).name, OdString(L"PART$0$DOORS"));

  // Reloaded, the reference brings its records again; bound again, the next
  // free number names them.
  ASSERT_EQ(hxdbReloadXrefs(db.get(), OdDbObjectIdArray{partId}, false), eOk);
  OdDbObjectId walls2 = layer(L"PART|WALLS");
  ASSERT_FALSE(walls2.isNull());
  EXPECT_NE(walls2, walls);
  EXPECT_EQ(lineLayer(), walls2);
  ASSERT_EQ(hxdbXBindXrefs(db.get(), OdDbObjectIdArray{walls2}, false, true), eOk);
  EXPECT_EQ(of(walls2).name, OdString(L"PART$1$WALLS"));
  EXPECT_EQ(of(walls2).dependentFlags, 0);
  EXPECT_EQ(of(walls).name, OdString(L"PART$0$WALLS"));

  // Saved, the bound records are ordinary ones for an independent reader.
  std::string saved = ::testing::TempDir() + "hxdb_xbind_host.dxf";
  ASSERT_EQ(db->writeFile(OdString(saved.c_str()), OdDb::kDxf), eOk);
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0) {
    std::string out = ::testing::TempDir() + "hxdb_xbind_layers.txt";
    std::string cmd = "/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
                      "print('errors', len(d.audit().errors)); "
                      "[print(l.dxf.name, l.dxf.flags & 48) for l in d.layers if l.dxf.name.startswith('PART')]\" " +
                      saved + " > " + out + " 2>&1";
    std::system(cmd.c_str());
    std::ifstream f(out);
    std::set<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.insert(l);
    EXPECT_EQ(lines, (std::set<std::string>{"errors 0", "PART$0$WALLS 0", "PART$1$WALLS 0", "PART$0$DOORS 0",
                                            "PART|DOORS 48"}));
  }
  std::remove(saved.c_str());
}

TEST_F(XBindTest, InsertBindMergesIntoTheDrawingsRecordOfThatName) {
  OdDbObjectId own;
  {
    OdDbLayerTablePtr t = db->getLayerTable(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(L"WALLS");
    own = t->add(l);
  }
  OdDbObjectId walls = layer(L"PART|WALLS"), doors = layer(L"PART|DOORS");
  db->startUndoRecord();
  ASSERT_EQ(hxdbXBindXrefs(db.get(), OdDbObjectIdArray{walls, doors}, true, false), eOk);
  EXPECT_TRUE(walls.isErased());  // merged into the drawing's WALLS
  EXPECT_EQ(lineLayer(), own);
  EXPECT_EQ(of(doors).name, OdString(L"DOORS"));  // no such layer before: renamed
  EXPECT_EQ(of(doors).dependentFlags, 0);
  EXPECT_EQ(of(own).name, OdString(L"WALLS"));
  // Undone, the reference's records are back as they were.
  db->undo();
  EXPECT_FALSE(walls.isErased());
  EXPECT_EQ(lineLayer(), walls);
  EXPECT_EQ(of(doors).name, OdString(L"PART|DOORS"));
  EXPECT_EQ(of(doors).dependentFlags, 48);
}

TEST_F(XBindTest, RefusedListsChangeNothing) {
  OdDbObjectId walls = layer(L"PART|WALLS");
  OdDbDatabasePtr other(new OdDbDatabase(true));
  OdDbObjectId erased = layer(L"PART|DOORS");
  {
    OdDbObjectPtr e = erased.safeOpenObject(OdDb::kForWrite);
    e->erase();
  }
  struct Case {
    const char* what;
    OdDbObjectIdArray ids;
  } cases[] = {
      {"no ids", {}},
      {"a record of the drawing itself", {db->getLayerZeroId()}},
      {"a record of another drawing", {other->getLayerZeroId()}},
      {"an erased record", {erased}},
      {"not a record", {db->getModelSpaceId(), walls}},
      {"a good record with a bad one", {walls, db->getLayerZeroId()}},
      {"a null id", {OdDbObjectId()}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hxdbXBindXrefs(db.get(), c.ids, false, false), eInvalidInput) << c.what;
    EXPECT_EQ(of(walls).name, OdString(L"PART|WALLS")) << c.what;
    EXPECT_EQ(of(walls).dependentFlags, 48) << c.what;
  }
}

TEST_F(XrefTest, NestedReferencesAreNotBound) {
  // The reference drawing (as B) is attached to A; A to the drawing: B
  // reaches it only through A.
  std::string outer = ::testing::TempDir() + "hxdb_xref_outer.dxf";
  {
    OdDbDatabasePtr a(new OdDbDatabase(true));
    OdDbObjectId b;
    ASSERT_EQ(OdDbXRefMan::attach(a.get(), OdString(path.c_str()), L"B", false, false, OdString(), b), eOk);
    OdDbBlockTableRecordPtr ms = a->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(b);
    ms->appendOdDbEntity(ref);
    ms->close();
    ASSERT_EQ(a->writeFile(OdString(outer.c_str()), OdDb::kDxf), eOk);
  }
  OdDbObjectId a;
  ASSERT_EQ(hxdbAttachXref(db.get(), OdString(outer.c_str()), L"A", a), eOk);
  insert(a);
  ASSERT_EQ(hxdbResolveCurrentXRefs(db.get(), false, false), eOk);
  OdDbObjectId nested;
  {
    OdDbBlockTablePtr bt = db->getBlockTable();
    nested = bt->getAt(L"A|B", false);
  }
  ASSERT_FALSE(nested.isNull());
  OdDbXrefGraph graph;
  hxdbGetHostDwgXrefGraph(db.get(), graph, 0);
  ASSERT_NE(graph.findNode(nested), nullptr);
  EXPECT_TRUE(graph.findNode(nested)->isNested());
  EXPECT_FALSE(graph.findNode(a)->isNested());

  struct Case {
    bool quiet;
    bool message;
  } cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_EQ(hxdbBindXrefs(db.get(), OdDbObjectIdArray{nested, a}, false, false, c.quiet), OdResult(601));
    EXPECT_EQ(messages.find(L"\"A|B\"是嵌套的外部参照，无法绑定。") != std::wstring::npos, c.message) << messages;
    EXPECT_TRUE(OdDbBlockTableRecordPtr(nested.safeOpenObject())->isFromExternalReference());
    EXPECT_TRUE(OdDbBlockTableRecordPtr(a.safeOpenObject())->isFromExternalReference());  // nothing bound
  }
  // A record the nested reference brought is bound with a number for each
  // level.
  OdDbObjectId walls;
  {
    OdDbLayerTablePtr t = db->getLayerTable();
    walls = t->getAt(L"A|B|WALLS", false);
  }
  ASSERT_FALSE(walls.isNull());
  ASSERT_EQ(hxdbXBindXrefs(db.get(), OdDbObjectIdArray{walls}, false, true), eOk);
  EXPECT_EQ(OdDbLayerTableRecordPtr(walls.safeOpenObject())->getName(), OdString(L"A$0$B$0$WALLS"));
  // The outer reference binds; the inner one stays a reference of the
  // drawing.
  EXPECT_EQ(hxdbBindXrefs(db.get(), OdDbObjectIdArray{a}, false, false, true), eOk);
  EXPECT_FALSE(OdDbBlockTableRecordPtr(a.safeOpenObject())->isFromExternalReference());
  std::remove(outer.c_str());
}

TEST_F(XrefTest, AReferencesOwnDatabaseTellsItsFile) {
  OdDbObjectId id;
  ASSERT_EQ(hxdbAttachXref(db.get(), OdString(path.c_str()), L"PART", id), eOk);
  OdDbDatabase* content = nullptr;
  {
    OdDbBlockTableRecordPtr btr = id.safeOpenObject();
    content = btr->xrefDatabase();
  }
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->xrefBlockId(), id);
  const wchar_t* file = hxdbOriginalXrefFullPathFor(content);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(OdString(file), OdString(path.c_str()));
  EXPECT_EQ(hxdbOriginalXrefFullPathFor(db.get()), nullptr);  // the host is no reference
  EXPECT_EQ(hxdbOriginalXrefFullPathFor(nullptr), nullptr);
  // Unloaded, the reference has no database any more.
  ASSERT_EQ(hxdbUnloadXrefs(db.get(), OdDbObjectIdArray{id}, false), eOk);
  OdDbBlockTableRecordPtr btr = id.safeOpenObject();
  EXPECT_EQ(btr->xrefDatabase(), nullptr);
}

}  // namespace
