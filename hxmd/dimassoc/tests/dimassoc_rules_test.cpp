// The disassociation rules of associative dimensions: which points go,
// which objects keep the association as a reactor, when the association
// and the dimension's dictionary are erased and when it is said.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbLine.h"
#include "DbSubentId.h"
#include "DbViewport.h"
#include "HxEdTestHost.h"
#include "hxmdDimAssocRules.h"

namespace {

const wchar_t* const kMessage = L"标注已解除关联。";

int countOf(const std::wstring& text, const std::wstring& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class DimAssocRules : public ::testing::Test {
 protected:
  OdDbDatabase* db() { return host.database(); }
  OdDbObjectId add(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db()->getModelSpaceId().openObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(db());
    return ms->appendOdDbEntity(e);
  }
  void SetUp() override {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setEndPoint(OdGePoint3d(10, 0, 0));
    line = add(l.get());
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(OdGePoint3d(30, 0, 0));
    c->setRadius(2);
    circle = add(c.get());
    OdDbRotatedDimensionPtr d = OdDbRotatedDimension::createObject();
    d->setXLine1Point(OdGePoint3d(0, 0, 0));
    d->setXLine2Point(OdGePoint3d(10, 0, 0));
    d->setDimLinePoint(OdGePoint3d(0, 5, 0));
    dimension = add(d.get());
  }
  // An association of the dimension whose point i snaps to targets[i]
  // (null: no point).
  OdDbObjectId associate(const std::vector<OdDbObjectId>& targets) {
    OdDbDimAssocPtr a = OdDbDimAssoc::createObject();
    for (size_t i = 0; i < targets.size(); ++i) {
      if (targets[i].isNull()) continue;
      OdDbOsnapPointRefPtr ref = OdDbOsnapPointRef::createObject();
      ref->setIdPath(OdDbFullSubentPath(targets[i], OdDb::kNullSubentType, 0));
      a->setPointRef(int(i), ref.get());
    }
    OdDbObjectId id;
    EXPECT_EQ(a->post(dimension, id), eOk);
    return id;
  }
  bool holds(const OdDbObjectId& object, const OdDbObjectId& association) {
    return OdDbObjectPtr(object.openObject())->hasPersistentReactor(association);
  }
  OdDbObjectId dictionaryOfDimension() { return OdDbObjectPtr(dimension.openObject())->extensionDictionary(); }

  HxEdTestHost host;
  OdDbObjectId line, circle, dimension;
};

TEST_F(DimAssocRules, PointsReactorsAndErasure) {
  struct Case {
    const char* name;
    std::vector<int> targets;  // per point: 0 none, 1 line, 2 circle
    std::function<void(OdDbDimAssoc*, OdDbObjectId line, OdDbObjectId circle)> run;
    int pointsLeft;            // bits of the points kept
    bool lineHolds, circleHolds;
    bool erased;
    int messages;
  } cases[] = {
      {"object: both points on the line", {1, 1}, [](OdDbDimAssoc* a, OdDbObjectId l, OdDbObjectId) { disassociateObject(a, l, true); },
       0, false, false, true, 1},
      {"object: the circle, the line point stays", {1, 2}, [](OdDbDimAssoc* a, OdDbObjectId, OdDbObjectId c) { disassociateObject(a, c, true); },
       1, true, false, false, 1},
      {"object: silent", {1, 2}, [](OdDbDimAssoc* a, OdDbObjectId, OdDbObjectId c) { disassociateObject(a, c, false); },
       1, true, false, false, 0},
      {"point: one of two on the line keeps the reactor", {1, 1}, [](OdDbDimAssoc* a, OdDbObjectId, OdDbObjectId) { disassociatePoint(a, 0, true); },
       2, true, false, false, 0},
      {"point: the last one erases and says so", {0, 2}, [](OdDbDimAssoc* a, OdDbObjectId, OdDbObjectId) { disassociatePoint(a, 1, true); },
       0, false, false, true, 1},
      {"all", {1, 2}, [](OdDbDimAssoc* a, OdDbObjectId, OdDbObjectId) { disassociateAll(a, true); },
       0, false, false, true, 1},
      {"unattached: the line no longer holds it", {1, 2},
       [](OdDbDimAssoc* a, OdDbObjectId l, OdDbObjectId) {
         OdDbObjectPtr(l.openObject(OdDb::kForWrite))->removePersistentReactor(a->objectId());
         detachUnattachedPoints(a, true);
       },
       2, false, true, false, 0},
      {"unattached: nothing held", {1, 2},
       [](OdDbDimAssoc* a, OdDbObjectId l, OdDbObjectId c) {
         OdDbObjectPtr(l.openObject(OdDb::kForWrite))->removePersistentReactor(a->objectId());
         OdDbObjectPtr(c.openObject(OdDb::kForWrite))->removePersistentReactor(a->objectId());
         detachUnattachedPoints(a, true);
       },
       0, false, false, true, 1},
  };
  for (const Case& c : cases) {
    std::vector<OdDbObjectId> targets;
    for (int t : c.targets) targets.push_back(t == 1 ? line : t == 2 ? circle : OdDbObjectId());
    OdDbObjectId id = associate(targets);
    ASSERT_FALSE(id.isNull()) << c.name;
    OdDbObjectId dict = dictionaryOfDimension();
    HxEdRunResult r = host.call([&] {
      OdDbDimAssocPtr a = OdDbDimAssoc::cast(id.openObject(OdDb::kForWrite).get());
      c.run(a.get(), line, circle);
    });
    EXPECT_EQ(countOf(r.transcript, kMessage), c.messages) << c.name;
    EXPECT_EQ(id.isErased(), c.erased) << c.name;
    if (!c.erased) {
      EXPECT_EQ(OdDbDimAssocPtr(OdDbDimAssoc::cast(id.openObject().get()))->assocFlag(), c.pointsLeft) << c.name;
    }
    // The dictionary held the association alone: it goes with it.
    EXPECT_EQ(dict.isErased(), c.erased) << c.name;
    EXPECT_EQ(holds(line, id), c.lineHolds) << c.name;
    EXPECT_EQ(holds(circle, id), c.circleHolds) << c.name;
    EXPECT_EQ(holds(dimension, id), !c.erased) << c.name;
    // Next case: a fresh association in a fresh dictionary.
    if (!c.erased) {
      OdDbDimAssocPtr a = OdDbDimAssoc::cast(id.openObject(OdDb::kForWrite).get());
      disassociateAll(a.get(), false);
    }
    OdDbObjectPtr(dimension.openObject(OdDb::kForWrite))->releaseExtensionDictionary();
  }
}

TEST_F(DimAssocRules, DictionaryWithOtherEntriesStays) {
  OdDbObjectId id = associate({line, line});
  {
    OdDbDictionaryPtr dict = OdDbDictionary::cast(dictionaryOfDimension().openObject(OdDb::kForWrite).get());
    OdDbDictionaryPtr other = OdDbDictionary::createObject();
    dict->setAt(L"OTHER", other.get());
  }
  OdDbObjectId dict = dictionaryOfDimension();
  OdDbDimAssocPtr a = OdDbDimAssoc::cast(id.openObject(OdDb::kForWrite).get());
  EXPECT_TRUE(referencesObject(a.get(), line));
  EXPECT_FALSE(referencesObject(a.get(), circle));
  EXPECT_TRUE(otherPointReferences(a.get(), line, 0));
  disassociateObject(a.get(), line, false);
  EXPECT_TRUE(id.isErased());
  EXPECT_FALSE(dict.isErased());
}

TEST_F(DimAssocRules, TopObjectSkipsAPaperViewport) {
  OdDbViewportPtr vp = OdDbViewport::createObject();
  OdDbObjectId viewport = add(vp.get());
  struct Case {
    std::vector<OdDbObjectId> path;
    OdDbObjectId top;
  } cases[] = {{{line}, line}, {{viewport, line}, line}, {{circle, line}, circle}, {{viewport}, viewport}, {{}, OdDbObjectId()}};
  for (const Case& c : cases) {
    OdDbObjectIdArray ids;
    for (const OdDbObjectId& id : c.path) ids.append(id);
    EXPECT_EQ(dimAssocTopObject(OdDbFullSubentPath(ids, OdDbSubentId())), c.top);
  }
}

}  // namespace
