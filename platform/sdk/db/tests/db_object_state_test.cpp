// What an object tells while it is being changed: reactors see it as
// modified, and an entity on a locked layer refuses to be changed or erased.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "RxObjectImpl.h"

namespace {

OdDbObjectId addLine(OdDbDatabase* db) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setDatabaseDefaults(db);
  l->setEndPoint(OdGePoint3d(1, 0, 0));
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  return ms->appendOdDbEntity(l.get());
}

// Records what the object said of itself when its change was told.
class ModifiedWatcher : public OdDbDatabaseReactor {
 public:
  int told = 0;
  bool sawModified = false;
  bool sawWriteOpen = false;
  void objectModified(const OdDbDatabase*, const OdDbObject* o) override {
    ++told;
    sawModified = o->isModified();
    sawWriteOpen = o->isWriteEnabled();
  }
};

TEST(DbObjectState, ReactorsSeeTheObjectModified) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId id = addLine(db.get());
  OdStaticRxObject<ModifiedWatcher> watcher;
  db->addReactor(&watcher);
  struct Case {
    const char* name;
    bool downgrade;  // told at downgradeOpen instead of close
  } cases[] = {{"close", false}, {"downgrade", true}};
  for (const auto& c : cases) {
    watcher.told = 0;
    watcher.sawModified = false;
    {
      OdDbLinePtr l = id.safeOpenObject(OdDb::kForWrite);
      l->setStartPoint(OdGePoint3d(0, 1, 0));
      if (c.downgrade) {
        ASSERT_EQ(l->downgradeOpen(), eOk);
        EXPECT_FALSE(l->isModified()) << c.name;
      }
    }
    EXPECT_EQ(watcher.told, 1) << c.name;
    EXPECT_TRUE(watcher.sawModified) << c.name;
    // Once told, the object is no longer modified.
    EXPECT_FALSE(OdDbObjectPtr(id.safeOpenObject())->isModified()) << c.name;
  }
  db->removeReactor(&watcher);
}

// A reactor that opens the object again while it is told closes it
// without a second notification.
class Reopener : public OdDbDatabaseReactor {
 public:
  int told = 0;
  void objectModified(const OdDbDatabase*, const OdDbObject* o) override {
    ++told;
    OdDbObjectPtr again = o->objectId().openObject(OdDb::kForWrite);
  }
};

TEST(DbObjectState, ReopeningWhileToldIsNoNewChange) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId id = addLine(db.get());
  OdStaticRxObject<Reopener> reopener;
  db->addReactor(&reopener);
  {
    OdDbLinePtr l = id.safeOpenObject(OdDb::kForWrite);
    l->setStartPoint(OdGePoint3d(0, 2, 0));
  }
  EXPECT_EQ(reopener.told, 1);
  db->removeReactor(&reopener);
}

TEST(DbObjectState, LockedLayerRefusesEraseButAllowsRestore) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId kept = addLine(db.get());
  OdDbObjectId erased = addLine(db.get());
  {
    OdDbObjectPtr e = erased.safeOpenObject(OdDb::kForWrite);
    ASSERT_EQ(e->erase(), eOk);
  }
  OdDbLayerTableRecordPtr(db->getLayerZeroId().safeOpenObject(OdDb::kForWrite))->setIsLocked(true);
  // Neither opened for write nor upgraded: the entity cannot be erased.
  OdDbObjectPtr p;
  EXPECT_EQ(kept.openObject(p, OdDb::kForWrite), eOnLockedLayer);
  OdDbObjectPtr reader = kept.safeOpenObject();
  EXPECT_EQ(reader->upgradeOpen(), eOnLockedLayer);
  EXPECT_EQ(reader->erase(), eNotOpenForWrite);
  reader.release();
  EXPECT_FALSE(kept.isErased());
  // An erased entity comes back even on a locked layer.
  OdDbObjectPtr back;
  ASSERT_EQ(erased.openObject(back, OdDb::kForWrite, true), eOk);
  EXPECT_EQ(back->erase(false), eOk);
  back.release();
  EXPECT_FALSE(erased.isErased());
}

}  // namespace
