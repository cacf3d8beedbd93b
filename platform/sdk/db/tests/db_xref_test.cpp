// External references: attach, unload, reload, save and reopen, bind and
// detach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbPoint.h"
#include "DbXrefMan.h"

namespace {

struct TempDir {
  std::string path;
  TempDir() {
    char tmpl[] = "/tmp/td_db_xref.XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
  OdString file(const char* name) const { return OdString((path + "/" + name).c_str()); }
};

// A drawing with one line on layer WALLS, saved to the file.
void writeReferenceDrawing(const OdString& file) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  {
    OdDbLayerTablePtr lt = db->getLayerTable(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(L"WALLS");
    lt->add(l);
  }
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(5, 0, 0));
  ms->appendOdDbEntity(line);
  line->setLayer(L"WALLS");
  line.release();
  ms.release();
  ASSERT_EQ(db->writeFile(file, OdDb::kDxf), eOk);
}

int entityCount(const OdDbObjectId& btrId) {
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(btrId.safeOpenObject().get());
  int n = 0;
  for (OdDbObjectIteratorPtr it = btr->newIterator(); !it->done(); it->step()) ++n;
  return n;
}

}  // namespace

TEST(DbXref, AttachUnloadReloadSaveBindDetach) {
  TempDir dir;
  const OdString refFile = dir.file("ref.dxf");
  writeReferenceDrawing(refFile);

  OdDbDatabasePtr host(new OdDbDatabase(true));
  OdDbObjectId refId;
  ASSERT_EQ(OdDbXRefMan::attach(host, refFile, L"REF", false, false, OdString(), refId), eOk);
  ASSERT_FALSE(refId.isNull());
  EXPECT_EQ(entityCount(refId), 1);
  {
    OdDbLayerTablePtr lt = host->getLayerTable();
    EXPECT_TRUE(lt->has(L"REF|WALLS"));
    EXPECT_FALSE(lt->has(L"WALLS"));
  }
  {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(refId.safeOpenObject().get());
    EXPECT_TRUE(btr->isFromExternalReference());
    EXPECT_EQ(btr->xrefStatus(), OdDb::kXrfResolved);
  }
  // A name in use and a missing file are refused.
  OdDbObjectId other;
  EXPECT_NE(OdDbXRefMan::attach(host, refFile, L"REF", false, false, OdString(), other), eOk);
  EXPECT_EQ(OdDbXRefMan::attach(host, dir.file("missing.dxf"), L"MISSING", false, false, OdString(), other),
            eFileNotFound);

  // An insert of the reference in model space: a first-level node.
  {
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(refId);
    ms->appendOdDbEntity(ref);
  }
  OdDbXrefGraph graph;
  ASSERT_EQ(OdDbXrefGraph::getFrom(host, graph), eOk);
  ASSERT_EQ(graph.numNodes(), 1);
  EXPECT_EQ(graph.xrefNode(0)->name(), OdString(L"REF"));
  EXPECT_FALSE(graph.xrefNode(0)->isNested());

  // Unload empties the block; reload brings the content back and reuses
  // the reference's records.
  {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(refId.safeOpenObject(OdDb::kForWrite).get());
    ASSERT_EQ(OdDbXRefMan::unload(btr), eOk);
    EXPECT_TRUE(btr->isUnloaded());
    EXPECT_EQ(btr->xrefStatus(), OdDb::kXrfUnloaded);
  }
  EXPECT_EQ(entityCount(refId), 0);
  {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(refId.safeOpenObject(OdDb::kForWrite).get());
    ASSERT_EQ(OdDbXRefMan::load(btr), eOk);
    EXPECT_FALSE(btr->isUnloaded());
  }
  EXPECT_EQ(entityCount(refId), 1);
  {
    OdDbLayerTablePtr lt = host->getLayerTable();
    OdDbObjectIdArray layers;
    lt->getRecordIds(layers);
    int refLayers = 0;
    for (const auto& id : layers) {
      OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::cast(id.safeOpenObject().get());
      if (l->getName().left(4) == L"REF|") ++refLayers;
    }
    EXPECT_EQ(refLayers, 1);
  }

  // Saved, the block keeps its path; reopened, its content is read again.
  const OdString hostFile = dir.file("host.dxf");
  ASSERT_EQ(host->writeFile(hostFile, OdDb::kDxf), eOk);
  OdDbDatabasePtr again(new OdDbDatabase(false));
  ASSERT_EQ(again->readFile(hostFile), eOk);
  OdDbObjectId againRef = again->getBlockTable()->getAt(L"REF", false);
  ASSERT_FALSE(againRef.isNull());
  {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(againRef.safeOpenObject().get());
    EXPECT_TRUE(btr->isFromExternalReference());
    EXPECT_EQ(btr->pathName(), refFile);
    EXPECT_EQ(btr->xrefStatus(), OdDb::kXrfUnresolved);
  }
  ASSERT_EQ(OdDbXRefMan::loadAll(again), eOk);
  EXPECT_EQ(entityCount(againRef), 1);

  // Bound, it is an ordinary block with the reference's records renamed.
  {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(againRef.safeOpenObject(OdDb::kForWrite).get());
    ASSERT_EQ(OdDbXRefMan::bind(btr, false), eOk);
    EXPECT_FALSE(btr->isFromExternalReference());
  }
  EXPECT_TRUE(again->getLayerTable()->has(L"REF$0$WALLS"));
  EXPECT_EQ(entityCount(againRef), 1);

  // Detached, the block and its inserts are gone.
  {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(refId.safeOpenObject(OdDb::kForWrite).get());
    ASSERT_EQ(OdDbXRefMan::detach(btr), eOk);
  }
  EXPECT_TRUE(refId.isErased());
  EXPECT_FALSE(host->getBlockTable()->has(L"REF"));
  ASSERT_EQ(OdDbXrefGraph::getFrom(host, graph, true), eOk);
  EXPECT_EQ(graph.numNodes(), 0);
}

namespace {

// A drawing with layer WALLS drawn with linetype DASHED, a line on WALLS
// and a point on layer 0.
void writeDrawingWithLinetype(const OdString& file) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId dashed, walls;
  {
    OdDbLinetypeTablePtr lts = db->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLinetypeTableRecordPtr lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(L"DASHED");
    lt->setComments(L"__ __ __");
    dashed = lts->add(lt);
    OdDbLayerTablePtr t = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(L"WALLS");
    l->setLinetypeObjectId(dashed);
    walls = t->add(l);
  }
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(5, 0, 0));
  line->setLayer(walls);
  ms->appendOdDbEntity(line);
  OdDbPointPtr point = OdDbPoint::createObject();
  ms->appendOdDbEntity(point);
  ASSERT_EQ(db->writeFile(file, OdDb::kDxf), eOk);
}

std::vector<OdString> recordNames(const OdDbObjectId& tableId) {
  OdDbSymbolTablePtr t = tableId.safeOpenObject();
  OdDbObjectIdArray ids;
  t->getRecordIds(ids);
  std::vector<OdString> names;
  for (const auto& id : ids) names.push_back(OdDbSymbolTableRecordPtr(id.safeOpenObject())->getName());
  return names;
}

}  // namespace

TEST(DbXref, ContentKeepsLayerZeroAndTheLinetypesOfItsLayers) {
  TempDir dir;
  const OdString refFile = dir.file("ref.dxf");
  writeDrawingWithLinetype(refFile);
  OdDbDatabasePtr host(new OdDbDatabase(true));
  OdDbObjectId refId;
  ASSERT_EQ(OdDbXRefMan::attach(host, refFile, L"REF", false, false, OdString(), refId), eOk);
  // Layer 0 of the reference is the drawing's layer 0; the reference's
  // layer keeps its linetype, brought along under the reference's name.
  EXPECT_EQ(recordNames(host->getLayerTableId()), (std::vector<OdString>{L"0", L"REF|WALLS"}));
  OdDbObjectId dashed = host->getLinetypeTable()->getAt(L"REF|DASHED", false);
  ASSERT_FALSE(dashed.isNull());
  EXPECT_EQ(OdDbLinetypeTableRecordPtr(dashed.safeOpenObject())->comments(), OdString(L"__ __ __"));
  OdDbObjectId walls = host->getLayerTable()->getAt(L"REF|WALLS", false);
  EXPECT_EQ(OdDbLayerTableRecordPtr(walls.safeOpenObject())->linetypeObjectId(), dashed);
  {
    OdDbBlockTableRecordPtr btr = refId.safeOpenObject();
    OdDbObjectIdArray ents;
    btr->getEntityIds(ents);
    ASSERT_EQ(ents.size(), 2u);
    EXPECT_EQ(OdDbEntityPtr(ents[1].safeOpenObject())->layerId(), host->getLayerZeroId());
  }
  // The reference's own database stays while it is loaded.
  {
    OdDbBlockTableRecordPtr btr = refId.safeOpenObject();
    ASSERT_NE(btr->xrefDatabase(), nullptr);
    EXPECT_EQ(btr->xrefDatabase()->xrefBlockId(), refId);
    EXPECT_EQ(btr->xrefDatabase()->originalFileName(), refFile);
  }
  EXPECT_TRUE(host->xrefBlockId().isNull());

  // Bound while the drawing has a record of the bound name already: the
  // next number is taken and nothing stays dependent.
  {
    OdDbLayerTablePtr t = host->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(L"REF$0$WALLS");
    t->add(l);
  }
  {
    OdDbBlockTableRecordPtr btr = refId.safeOpenObject(OdDb::kForWrite);
    ASSERT_EQ(OdDbXRefMan::bind(btr, false), eOk);
    EXPECT_EQ(btr->xrefDatabase(), nullptr);
  }
  EXPECT_EQ(OdDbLayerTableRecordPtr(walls.safeOpenObject())->getName(), OdString(L"REF$1$WALLS"));
  EXPECT_FALSE(OdDbLayerTableRecordPtr(walls.safeOpenObject())->isDependent());
  EXPECT_EQ(OdDbLinetypeTableRecordPtr(dashed.safeOpenObject())->getName(), OdString(L"REF$0$DASHED"));
  EXPECT_FALSE(OdDbLinetypeTableRecordPtr(dashed.safeOpenObject())->isDependent());
}

TEST(DbXref, NamesOfWhatANestedReferenceBrought) {
  // Records are named after every reference on the way: "outer|inner|name".
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbLayerTablePtr t = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
  struct Case {
    const wchar_t* name;
    bool dependent;
    OdResult result;
  } cases[] = {
      {L"A|WALLS", true, eOk},     {L"A|B|WALLS", true, eOk}, {L"A|B|", true, eInvalidInput},
      {L"|WALLS", true, eInvalidInput}, {L"A||WALLS", true, eInvalidInput}, {L"A|B|WALLS", false, eInvalidInput},
  };
  for (const Case& c : cases) {
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setIsDependent(c.dependent);
    EXPECT_EQ(l->setName(c.name), c.result) << odToUtf8(c.name);
  }
}
