// The dimension-association watcher: a dimension follows its line at the
// end of the work that changed it (a command or a LISP expression), once;
// erasing the line disassociates at once; a change outside any work is
// not followed; U takes the follow-up back with the change.
#include <gtest/gtest.h>

#include <string>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbLine.h"
#include "DbSubentId.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxlisp.h"
#include "hxmdAssocWatchers.h"
#include "hxmdModule.h"

namespace {

bool same(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeTol(1e-7)); }
std::string text(const OdGePoint3d& p) {
  return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}
int countOf(const std::wstring& t, const std::wstring& part) {
  int n = 0;
  for (size_t at = t.find(part); at != std::wstring::npos; at = t.find(part, at + 1)) ++n;
  return n;
}
std::string narrow(const std::wstring& t) { return OdString(t.c_str()).utf8().c_str(); }

class AssocWatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    // The load step installs the watchers.
    hxmdLoadStep();
    OdDbLinePtr l = OdDbLine::createObject();
    l->setEndPoint(OdGePoint3d(10, 0, 0));
    line = add(l.get());
    OdDbRotatedDimensionPtr d = OdDbRotatedDimension::createObject();
    d->setXLine1Point(OdGePoint3d(0, 0, 0));
    d->setXLine2Point(OdGePoint3d(10, 0, 0));
    d->setDimLinePoint(OdGePoint3d(0, 5, 0));
    dimension = add(d.get());
    // The first point on the line's start, the second on its end.
    OdDbDimAssocPtr a = OdDbDimAssoc::createObject();
    const int modes[] = {0, 1};
    for (int i = 0; i < 2; ++i) {
      OdDbOsnapPointRefPtr ref = OdDbOsnapPointRef::createObject();
      ref->setOsnapType(OdDb::OsnapMode(modes[i]));
      ref->setIdPath(OdDbFullSubentPath(line, OdDb::kNullSubentType, 0));
      a->setPointRef(i, ref.get());
    }
    ASSERT_EQ(a->post(dimension, association), eOk);
  }
  void TearDown() override {
    hxmdUnloadStep();
  }
  OdDbDatabase* db() { return host.database(); }
  OdDbObjectId add(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    e->setDatabaseDefaults(db());
    return ms->appendOdDbEntity(e);
  }
  OdDbRotatedDimensionPtr dim() { return OdDbRotatedDimension::cast(dimension.openObject().get()); }
  // A LISP expression at the command prompt that sets the line's ends.
  HxEdRunResult moveLine(const wchar_t* start, const wchar_t* end) {
    const std::wstring h = line.getHandle().ascii().c_str();
    const std::wstring get = L"(entget (handent \"" + h + L"\"))";
    const std::wstring e = L"(entmod (subst '(10 " + std::wstring(start) + L") (assoc 10 " + get + L") (subst '(11 " +
                           end + L") (assoc 11 " + get + L") " + get + L")))\n";
    return host.runScript(e);
  }

  HxEdTestHost host;
  OdDbObjectId line, dimension, association;
};

TEST_F(AssocWatcher, DimensionFollowsItsLineWhenTheWorkEnds) {
  struct Case {
    const char* name;
    const wchar_t* start;
    const wchar_t* end;
    OdGePoint3d x1, x2, dimLine;
  } cases[] = {
      {"moved: the whole dimension moves", L"0.0 3.0 0.0", L"10.0 3.0 0.0", {0, 3, 0}, {10, 3, 0}, {0, 8, 0}},
      {"one end stretched: only its point", L"0.0 3.0 0.0", L"14.0 3.0 0.0", {0, 3, 0}, {14, 3, 0}, {0, 8, 0}},
  };
  for (const Case& c : cases) {
    HxEdRunResult r = moveLine(c.start, c.end);
    OdDbRotatedDimensionPtr d = dim();
    EXPECT_TRUE(same(d->xLine1Point(), c.x1)) << c.name << ": " << text(d->xLine1Point()) << narrow(r.transcript);
    EXPECT_TRUE(same(d->xLine2Point(), c.x2)) << c.name << ": " << text(d->xLine2Point());
    EXPECT_TRUE(same(d->dimLinePoint(), c.dimLine)) << c.name << ": " << text(d->dimLinePoint());
  }
  // U takes the dimension back with the line.
  host.run(L"U");
  EXPECT_TRUE(same(dim()->xLine2Point(), OdGePoint3d(10, 3, 0))) << text(dim()->xLine2Point());
}

TEST_F(AssocWatcher, ChangeOutsideAnyWorkIsNotFollowed) {
  host.call([&] {
    OdDbLinePtr l = OdDbLine::cast(line.openObject(OdDb::kForWrite).get());
    l->setEndPoint(OdGePoint3d(20, 0, 0));
  });
  EXPECT_TRUE(hxmdAssocWatchers().dimAssoc.pendingChanges.empty());
  EXPECT_TRUE(same(dim()->xLine2Point(), OdGePoint3d(10, 0, 0)));
}

TEST_F(AssocWatcher, ErasingTheLineDisassociatesOnceAndAtOnce) {
  HxEdRunResult r = host.runScript(L"(entdel (handent \"" + std::wstring(line.getHandle().ascii().c_str()) + L"\"))\n");
  EXPECT_EQ(countOf(r.transcript, L"标注已解除关联。"), 1) << narrow(r.transcript);
  EXPECT_TRUE(association.isErased());
  OdDbObjectPtr d = dimension.openObject();
  EXPECT_FALSE(d->hasPersistentReactor(association));
}

TEST_F(AssocWatcher, ErasingTheDimensionIsSilent) {
  HxEdRunResult r =
      host.runScript(L"(entdel (handent \"" + std::wstring(dimension.getHandle().ascii().c_str()) + L"\"))\n");
  EXPECT_EQ(countOf(r.transcript, L"标注已解除关联。"), 0) << narrow(r.transcript);
  EXPECT_TRUE(association.isErased());
  OdDbObjectPtr l = line.openObject();
  EXPECT_FALSE(l->hasPersistentReactor(association));
}

TEST(AssocWatcherKinds, CommandsThatSwitchItOffOrChangeItsRule) {
  struct Case {
    const wchar_t* name;
    int enabled, kind;
  } cases[] = {
      {L"MOVE", 1, 0},     {L"-dimlinear", 0, 0}, {L"COPYCLIP", 0, 0}, {L"DIMSTYLE", 1, 1},
      {L"copy", 1, 2},     {L"ARRAY", 1, 2},      {L"BLOCK", 1, 6},    {L"zoom", 0, 0},
  };
  HxadDimAssocWatcherPE w;
  for (const Case& c : cases) {
    w.pendingChanges[OdDbObjectId()].push_back(OdDbObjectId());
    w.dimAssocCommandWillStart(c.name);
    EXPECT_EQ(w.enabled, c.enabled) << narrow(c.name);
    EXPECT_EQ(w.commandKind, c.kind) << narrow(c.name);
    EXPECT_EQ(w.inCommand, 1);
    EXPECT_TRUE(w.pendingChanges.empty());
  }
}

}  // namespace
