// External references: attach, unload, reload, save and reopen, bind and
// detach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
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
