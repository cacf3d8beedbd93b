// Copies within and between drawings, and the support files.
#include <gtest/gtest.h>

#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbIdMapping.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbLinetypeTable.h"
#include "DbMlineStyle.h"
#include "DbXrecord.h"
#include "GeMatrix3d.h"
#include "resbuf.h"

namespace {

OdDbObjectId addLineOnLayer(OdDbDatabase* db, const OdString& layer) {
  {
    OdDbLayerTablePtr lt = db->getLayerTable(OdDb::kForWrite);
    if (!lt->has(layer)) {
      OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
      l->setName(layer);
      OdCmColor c;
      c.setColorIndex(3);
      l->setColor(c);
      lt->add(l);
    }
  }
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(3, 4, 0));
  OdDbObjectId id = ms->appendOdDbEntity(line);
  line->setLayer(layer);
  line->createExtensionDictionary();
  OdDbDictionaryPtr ext = OdDbDictionary::cast(line->extensionDictionary().safeOpenObject(OdDb::kForWrite).get());
  OdDbXrecordPtr xr = OdDbXrecord::createObject();
  resbuf* rb = odutBuildList(1, L"note", 0);
  xr->setFromRbChain(rb);
  odutRelRb(rb);
  ext->setAt(L"NOTE", xr);
  return id;
}

TEST(DbClone, DeepCloneCopiesObjectAndItsExtensionDictionary) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId src = addLineOnLayer(db, L"PARTS");
  OdDbIdMapping map;
  OdDbObjectIdArray ids;
  ids.append(src);
  ASSERT_EQ(db->deepCloneObjects(ids, db->getModelSpaceId(), map), eOk);
  OdDbIdPair pair(src);
  ASSERT_TRUE(map.compute(pair));
  ASSERT_FALSE(pair.value().isNull());
  EXPECT_NE(pair.value(), src);
  OdDbLinePtr copy = OdDbLine::cast(pair.value().openObject().get());
  ASSERT_FALSE(copy.isNull());
  EXPECT_EQ(copy->endPoint(), OdGePoint3d(3, 4, 0));
  EXPECT_EQ(copy->layer(), L"PARTS");
  EXPECT_EQ(copy->ownerId(), db->getModelSpaceId());
  OdDbDictionaryPtr ext = OdDbDictionary::cast(copy->extensionDictionary().openObject().get());
  ASSERT_FALSE(ext.isNull());
  EXPECT_TRUE(ext->has(L"NOTE"));
  EXPECT_NE(copy->extensionDictionary(), src.openObject()->extensionDictionary());
}

TEST(DbClone, WblockCloneBringsReferencedRecords) {
  OdDbDatabasePtr a(new OdDbDatabase(true));
  OdDbDatabasePtr b(new OdDbDatabase(true));
  OdDbObjectId src = addLineOnLayer(a, L"PARTS");
  OdDbObjectIdArray ids;
  ids.append(src);
  OdDbIdMapping map;
  ASSERT_EQ(b->wblockCloneObjects(ids, b->getModelSpaceId(), map, OdDb::kDrcIgnore), eOk);
  OdDbIdPair pair(src);
  ASSERT_TRUE(map.compute(pair));
  OdDbLinePtr copy = OdDbLine::cast(pair.value().openObject().get());
  ASSERT_FALSE(copy.isNull());
  EXPECT_EQ(copy->database(), b.get());
  EXPECT_EQ(copy->layerId().database(), b.get());
  EXPECT_EQ(copy->layer(), L"PARTS");
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(copy->layerId().openObject().get());
  EXPECT_EQ(layer->color().colorIndex(), 3);
}

TEST(DbClone, InsertMakesBlockAndWblockMakesDrawing) {
  OdDbDatabasePtr a(new OdDbDatabase(true));
  addLineOnLayer(a, L"PARTS");
  a->setINSBASE(OdGePoint3d(1, 1, 0));
  OdDbDatabasePtr b(new OdDbDatabase(true));
  OdDbObjectId blockId;
  ASSERT_EQ(b->insert(blockId, L"PART", a), eOk);
  OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(blockId.openObject().get());
  ASSERT_FALSE(btr.isNull());
  EXPECT_FALSE(btr->isEmpty());
  EXPECT_EQ(btr->origin(), OdGePoint3d(1, 1, 0));

  OdDbDatabasePtr c;
  ASSERT_EQ(b->wblock(c, blockId), eOk);
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(c->getModelSpaceId().openObject().get());
  EXPECT_FALSE(ms->isEmpty());
  EXPECT_EQ(c->getINSBASE(), OdGePoint3d(1, 1, 0));

  ASSERT_EQ(b->insert(OdGeMatrix3d::translation(OdGeVector3d(10, 0, 0)), a), eOk);
  OdDbBlockTableRecordPtr bms = OdDbBlockTableRecord::cast(b->getModelSpaceId().openObject().get());
  OdDbObjectIteratorPtr it = bms->newIterator();
  ASSERT_FALSE(it->done());
  OdDbLinePtr moved = OdDbLine::cast(it->entity().get());
  ASSERT_FALSE(moved.isNull());
  EXPECT_EQ(moved->endPoint(), OdGePoint3d(13, 4, 0));
}

TEST(DbSupportFiles, LinetypeFileLoadsNamedAndAllLinetypes) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdString file = OdString(HX_DB_TEST_DATA) + L"/sample.lin";
  EXPECT_EQ(db->loadLineTypeFile(L"DASHED2", file), eOk);
  OdDbLinetypeTablePtr lts = db->getLinetypeTable();
  OdDbLinetypeTableRecordPtr d = OdDbLinetypeTableRecord::cast(lts->getAt(L"DASHED2").get());
  ASSERT_FALSE(d.isNull());
  EXPECT_EQ(d->numDashes(), 2);
  EXPECT_DOUBLE_EQ(d->patternLength(), 0.75);
  EXPECT_EQ(d->comments(), L"Dashed __ __ __");
  EXPECT_EQ(db->loadLineTypeFile(L"DASHED2", file), eDuplicateRecordName);
  EXPECT_EQ(db->loadLineTypeFile(L"*", file), eOk);
  OdDbLinetypeTableRecordPtr gas = OdDbLinetypeTableRecord::cast(lts->getAt(L"GAS_LINE2").get());
  ASSERT_FALSE(gas.isNull());
  EXPECT_EQ(gas->textAt(1), L"GAS");  // on the gap it follows
  EXPECT_EQ(db->loadLineTypeFile(L"NOPE", file), eKeyNotFound);
  EXPECT_EQ(db->loadLineTypeFile(L"*", L"/no/such/file.lin"), eFileNotFound);
}

TEST(DbSupportFiles, MlineStyleFileLoadsAStyle) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdString file = OdString(HX_DB_TEST_DATA) + L"/sample.mln";
  ASSERT_EQ(odDbLoadMlineStyleFile(db, L"TRIPLE", file), eOk);
  OdDbDictionaryPtr dict = OdDbDictionary::cast(db->getMLStyleDictionaryId().openObject().get());
  OdDbMlineStylePtr st = OdDbMlineStyle::cast(dict->getAt(L"TRIPLE", OdDb::kForRead).get());
  ASSERT_FALSE(st.isNull());
  EXPECT_EQ(st->numElements(), 3);
  EXPECT_EQ(st->description(), L"Three lines");
  EXPECT_EQ(odDbLoadMlineStyleFile(db, L"TRIPLE", L"/no/such.mln"), eFileNotFound);
}

}  // namespace
