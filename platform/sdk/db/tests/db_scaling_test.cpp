// What keeps large drawings linear stays right: the record-name index as
// records are added, renamed, erased and restored; the block extents measured
// once per change of the drawing; the walk through the main entities going
// on from its last step. (Their speed is shown by TD_Db_bench.)
#include <gtest/gtest.h>

#include <string>

#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "GeExtents3d.h"

namespace {

OdString name(const wchar_t* prefix, int i) { return OdString(prefix) + OdString(std::to_wstring(i).c_str()); }

OdDbObjectId addLayer(OdDbDatabase* db, const OdString& n) {
  OdDbLayerTablePtr t = OdDbLayerTable::cast(db->getLayerTableId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLayerTableRecordPtr r = OdDbLayerTableRecord::createObject();
  r->setName(n);
  return t->add(r);
}

OdDbObjectId lookUp(OdDbDatabase* db, const OdString& n) {
  OdDbLayerTablePtr t = OdDbLayerTable::cast(db->getLayerTableId().safeOpenObject().get());
  return t->getAt(n, false);
}

TEST(DbScaling, TheNameIndexFollowsEveryChangeOfARecord) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  std::vector<OdDbObjectId> ids;
  for (int i = 0; i < 500; ++i) {
    ids.push_back(addLayer(db, name(L"L", i)));
    // Looked up between adds, as a reader of a file does.
    ASSERT_EQ(lookUp(db, name(L"l", i)), ids.back()) << i;
  }
  struct Step {
    const char* what;
    void (*change)(const std::vector<OdDbObjectId>& ids);
    const wchar_t* gone;   // no record of this name now
    const wchar_t* found;  // the record of this name now
    int index;             // which record that is
  };
  const Step steps[] = {
      {"rename", [](const std::vector<OdDbObjectId>& ids) {
         OdDbLayerTableRecord::cast(ids[5].safeOpenObject(OdDb::kForWrite).get())->setName(L"Walls");
       }, L"L5", L"WALLS", 5},
      {"erase", [](const std::vector<OdDbObjectId>& ids) { ids[7].safeOpenObject(OdDb::kForWrite)->erase(); },
       L"L7", L"L8", 8},
      {"restore", [](const std::vector<OdDbObjectId>& ids) {
         ids[7].safeOpenObject(OdDb::kForWrite, true)->erase(false);
       }, L"", L"L7", 7},
      {"rename back", [](const std::vector<OdDbObjectId>& ids) {
         OdDbLayerTableRecord::cast(ids[5].safeOpenObject(OdDb::kForWrite).get())->setName(L"L5");
       }, L"Walls", L"L5", 5},
  };
  for (const Step& s : steps) {
    s.change(ids);
    if (*s.gone) {
      EXPECT_TRUE(lookUp(db, s.gone).isNull()) << s.what;
    }
    EXPECT_EQ(lookUp(db, s.found), ids[size_t(s.index)]) << s.what;
    EXPECT_EQ(lookUp(db, L"L499"), ids[499]) << s.what;
  }
  // A name another record had is free for a new one.
  OdDbObjectId again = addLayer(db, L"Walls");
  EXPECT_EQ(lookUp(db, L"walls"), again);
}

TEST(DbScaling, ADrawingOfManyBlocksReadsEachByName) {
  OdDbDatabasePtr made(new OdDbDatabase(true));
  {
    OdDbBlockTablePtr table = OdDbBlockTable::cast(made->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
    for (int i = 0; i < 2000; ++i) {
      OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
      btr->setName(name(L"B", i));
      table->add(btr);
      OdDbLinePtr line = OdDbLine::createObject();
      line->setEndPoint(OdGePoint3d(1, double(i), 0));
      btr->appendOdDbEntity(line);
    }
  }
  for (OdDb::DwgVersion v : {OdDb::vAC12, OdDb::vAC32}) {
    std::string text;
    ASSERT_EQ(made->writeDxfText(text, v), eOk);
    OdDbDatabasePtr db(new OdDbDatabase(false));
    ASSERT_EQ(db->readDxfText(text.data(), text.size()), eOk);
    OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject().get());
    for (int i : {0, 1, 999, 1999}) {
      OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(table->getAt(name(L"b", i), false).openObject().get());
      ASSERT_FALSE(btr.isNull()) << i;
      OdDbObjectIteratorPtr it = btr->newIterator();
      ASSERT_FALSE(it->done());
      EXPECT_EQ(OdDbLine::cast(it->objectId().openObject().get())->endPoint().y, double(i)) << i;
    }
  }
}

// Blocks N0 ... Nk: each inserts the next twice, 10 apart in x; the last
// holds one line.
OdDbObjectId makeNestedBlocks(OdDbDatabase* db, int levels, OdDbObjectId& innerLine) {
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
  std::vector<OdDbObjectId> blocks;
  for (int i = 0; i < levels; ++i) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::createObject();
    btr->setName(name(L"N", i));
    blocks.push_back(table->add(btr));
  }
  for (int i = 0; i < levels; ++i) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(blocks[size_t(i)].safeOpenObject(OdDb::kForWrite).get());
    if (i + 1 == levels) {
      OdDbLinePtr line = OdDbLine::createObject();
      line->setEndPoint(OdGePoint3d(1, 1, 0));
      innerLine = btr->appendOdDbEntity(line);
      continue;
    }
    for (double x : {0.0, 10.0}) {
      OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
      ref->setBlockTableRecord(blocks[size_t(i) + 1]);
      ref->setPosition(OdGePoint3d(x * (levels - i - 1), 0, 0));
      btr->appendOdDbEntity(ref);
    }
  }
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbBlockReferencePtr top = OdDbBlockReference::createObject();
  top->setBlockTableRecord(blocks[0]);
  return ms->appendOdDbEntity(top);
}

TEST(DbScaling, BlockExtentsFollowEveryChangeOfANestedBlock) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId line;
  const int levels = 12;
  OdDbObjectId top = makeNestedBlocks(db, levels, line);
  auto extents = [&] {
    OdGeExtents3d e;
    EXPECT_EQ(OdDbEntity::cast(top.safeOpenObject().get())->getGeomExtents(e), eOk);
    return e;
  };
  // The copies reach x = 10 * (11 + 10 + ... + 1) = 660, plus the line.
  OdGeExtents3d e = extents();
  EXPECT_NEAR(e.minPoint().x, 0.0, 1e-9);
  EXPECT_NEAR(e.maxPoint().x, 661.0, 1e-9);
  EXPECT_NEAR(e.maxPoint().y, 1.0, 1e-9);
  EXPECT_NEAR(extents().maxPoint().x, 661.0, 1e-9);  // measured again: the same
  // The innermost line grows: every path through the blocks shows it.
  OdDbLine::cast(line.safeOpenObject(OdDb::kForWrite).get())->setEndPoint(OdGePoint3d(5, 3, 0));
  e = extents();
  EXPECT_NEAR(e.maxPoint().x, 665.0, 1e-9);
  EXPECT_NEAR(e.maxPoint().y, 3.0, 1e-9);
  // Undone, the extents are the old ones again.
  db->startUndoRecord();
  OdDbLine::cast(line.safeOpenObject(OdDb::kForWrite).get())->setEndPoint(OdGePoint3d(1, 1, 0));
  EXPECT_NEAR(extents().maxPoint().x, 661.0, 1e-9);
  db->undo();
  EXPECT_NEAR(extents().maxPoint().x, 665.0, 1e-9);
}

TEST(DbScaling, TheWalkThroughMainEntitiesGoesOnFromEachStep) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  std::vector<OdDbObjectId> all;
  for (OdDbObjectId space : {db->getModelSpaceId(), db->getPaperSpaceId()}) {
    OdDbBlockTableRecordPtr btr = OdDbBlockTableRecord::cast(space.safeOpenObject(OdDb::kForWrite).get());
    for (int i = 0; i < 50; ++i) {
      OdDbLinePtr l = OdDbLine::createObject();
      l->setEndPoint(OdGePoint3d(double(i), 1, 0));
      all.push_back(btr->appendOdDbEntity(l));
    }
  }
  // A whole walk, in order.
  std::vector<OdDbObjectId> walked;
  for (OdDbObjectId id = oddbEntNext(db, OdDbObjectId()); !id.isNull(); id = oddbEntNext(db, id)) walked.push_back(id);
  EXPECT_EQ(walked, all);
  // From any entity, not only the last step; erased ones are passed over,
  // and a step from an erased one goes on after it.
  all[31].safeOpenObject(OdDb::kForWrite)->erase();
  struct From {
    int from;
    int next;  // -1: the end
  };
  const From cases[] = {{10, 11}, {30, 32}, {31, 32}, {49, 50}, {99, -1}, {0, 1}};
  for (const From& c : cases) {
    OdDbObjectId next = oddbEntNext(db, all[size_t(c.from)]);
    if (c.next < 0) EXPECT_TRUE(next.isNull()) << c.from;
    else EXPECT_EQ(next, all[size_t(c.next)]) << c.from;
  }
}

}  // namespace
