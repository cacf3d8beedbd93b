// Evaluation watchers: the database tells the watcher registered on the
// class of a watching object when a watched object is opened for write,
// changes or is erased, and tells it when the watching object itself
// changes; nothing once the watcher is removed from the class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEvalWatcher.h"
#include "DbLine.h"
#include "RxClass.h"
#include "RxObjectImpl.h"

namespace {

class RecordingWatcher : public OdDbEvalWatcherPE {
 public:
  std::vector<std::string> events;
  void modified(OdDbObject* watcher, const OdDbObject* changed) override {
    events.push_back(std::string(changed->objectId().isErased() ? "erased " : "modified ") + kind(watcher) + "<-" +
                     kind(changed));
  }
  void openedForModify(OdDbObject* watcher, const OdDbObject* changed) override {
    events.push_back(std::string("opened ") + kind(watcher) + "<-" + kind(changed));
  }
  void modifiedItself(OdDbObject* obj) override { events.push_back(std::string("itself ") + kind(obj)); }

 private:
  static const char* kind(const OdDbObject* o) { return OdDbCircle::cast(o).isNull() ? "line" : "circle"; }
};

OdDbObjectId append(OdDbDatabase* db, OdDbEntity* e) {
  e->setDatabaseDefaults(db);
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  return ms->appendOdDbEntity(e);
}

TEST(EvalWatcher, WatchedChangesReachTheWatcherOfTheWatchingClass) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectId line = append(db.get(), OdDbLine::createObject().get());
  OdDbObjectId circle = append(db.get(), OdDbCircle::createObject().get());
  OdDbEntityPtr(line.safeOpenObject(OdDb::kForWrite))->addPersistentReactor(circle);

  OdStaticRxObject<RecordingWatcher> watcher;
  OdDbCircle::desc()->addX(OdDbEvalWatcherPE::desc(), &watcher);
  {
    OdDbLinePtr l = line.safeOpenObject(OdDb::kForWrite);
    l->setEndPoint(OdGePoint3d(5, 0, 0));
  }
  {
    OdDbCirclePtr c = circle.safeOpenObject(OdDb::kForWrite);
    c->setRadius(2);
  }
  {
    OdDbLinePtr l = line.safeOpenObject(OdDb::kForWrite);
    l->erase();
  }
  const std::vector<std::string> expected = {
      "opened circle<-line", "modified circle<-line", "itself circle",
      "opened circle<-line", "erased circle<-line",   "erased circle<-line"};
  EXPECT_EQ(watcher.events, expected);

  // Removed from the class: no more calls.
  OdDbCircle::desc()->delX(OdDbEvalWatcherPE::desc());
  watcher.events.clear();
  OdDbCirclePtr(circle.safeOpenObject(OdDb::kForWrite))->setRadius(3);
  EXPECT_TRUE(watcher.events.empty());
}

TEST(EvalWatcher, TheDefaultWatcherHasNoLoops) {
  OdStaticRxObject<OdDbEvalWatcherPE> plain;
  OdDbObjectIdArray ids, loop;
  ids.append(OdDbObjectId());
  loop.append(OdDbObjectId());
  EXPECT_EQ(plain.getLoopFromIds(nullptr, ids, loop), eNotApplicable);
  EXPECT_TRUE(loop.isEmpty());
}

}  // namespace
