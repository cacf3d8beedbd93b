// A leader's dimension-variable overrides: its arrowhead block is kept with
// the leader, beside the other overrides, through a saved drawing and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimStyleTableRecord.h"
#include "DbLeader.h"
#include "DbObjectIterator.h"

namespace fs = std::filesystem;

namespace {

OdDbObjectId addBlock(OdDbDatabase* db, const wchar_t* name) {
  OdDbBlockTablePtr table = db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  OdDbBlockTableRecordPtr rec = OdDbBlockTableRecord::createObject();
  rec->setName(name);
  return table->add(rec);
}

OdDbLeaderPtr firstLeader(OdDbDatabase* db) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbLeaderPtr leader = OdDbLeader::cast(it->objectId().safeOpenObject().get());
    if (!leader.isNull()) return leader;
  }
  return OdDbLeaderPtr();
}

TEST(DbLeader, TheArrowheadBlockIsAnOverrideThatSurvivesASave) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId tick = addBlock(db.get(), L"Tick");
  OdDbObjectId dot = addBlock(db.get(), L"DotMark");
  {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbLeaderPtr leader = OdDbLeader::createObject();
    leader->appendVertex(OdGePoint3d(0, 0, 0));
    leader->appendVertex(OdGePoint3d(2, 2, 0));
    ms->appendOdDbEntity(leader);
    EXPECT_TRUE(leader->dimldrblk().isNull());
    OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
    leader->getDimstyleData(values.get());
    values->setDimasz(0.5);
    leader->setDimstyleData(values.get());
    leader->setDimldrblk(dot);
    leader->setDimldrblk(tick);
    EXPECT_EQ(leader->dimldrblk(), tick);
  }
  fs::path file = fs::temp_directory_path() / ("hx_leader_" + std::to_string(::getpid()) + ".dxf");
  ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf, OdDb::kDHL_CURRENT), eOk);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readFile(OdString(file.string().c_str())), eOk);
  fs::remove(file);
  OdDbLeaderPtr leader = firstLeader(back.get());
  ASSERT_FALSE(leader.isNull());
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(leader->dimldrblk().openObject().get());
  ASSERT_FALSE(block.isNull());
  EXPECT_EQ(block->getName(), L"Tick");
  // Setting the arrowhead keeps the other overrides.
  OdDbDimStyleTableRecordPtr values = OdDbDimStyleTableRecord::createObject();
  leader->getDimstyleData(values.get());
  EXPECT_DOUBLE_EQ(values->dimasz(), 0.5);
}

}  // namespace
