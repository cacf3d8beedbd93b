// The preview entity: what it collects from a selection or an id list, how
// transformations reach its copies and the entities it keeps, and what it
// draws.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "GiDrawRecorder.h"
#include "HxEdTestHost.h"
#include "PakEntity.h"
#include "hxed.h"

// A line that a drag must draw in place instead of copying.
class FixedLine : public OdDbLine {
 public:
  ODRX_DECLARE_MEMBERS(FixedLine);
  bool cloneMeForDragging() override { return false; }
};
ODRX_CONS_DEFINE_MEMBERS(FixedLine, OdDbLine, new FixedLine)

namespace {

class PakEntityTest : public ::testing::Test {
 protected:
  void SetUp() override { FixedLine::rxInit(); }

  OdDbObjectId add(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    e->setDatabaseDefaults(host.database());
    return ms->appendOdDbEntity(e);
  }
  OdDbObjectId addLine(double y, bool fixed = false) {
    OdDbLinePtr l = fixed ? OdDbLinePtr(FixedLine::createObject()) : OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(0, y, 0));
    l->setEndPoint(OdGePoint3d(10, y, 0));
    return add(l);
  }
  OdGePoint3d startOf(const OdDbEntity* e) { return OdDbLine::cast(e)->startPoint(); }
  OdGePoint3d startOf(const OdDbObjectId& id) { return OdDbLine::cast(id.safeOpenObject().get())->startPoint(); }
  void selectAll(ads_name ss) { ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM); }

  HxEdTestHost host;
};

const OdGeMatrix3d kMove1 = OdGeMatrix3d::translation(OdGeVector3d(1, 0, 0));

TEST_F(PakEntityTest, ASelectionOfFiveGivesFivePreviewsInReverseOrder) {
  OdDbObjectIdArray ids;
  for (int i = 0; i < 5; ++i) ids.append(addLine(i, i == 1 || i == 3));
  ads_name ss;
  selectAll(ss);
  PakEntityPtr pak(new PakEntity(ss, 0));
  hxedSSFree(ss);
  ASSERT_EQ(pak->numPreviews(), 5u);
  EXPECT_TRUE(pak->sourcesAreIds());
  for (unsigned int i = 0; i < 5; ++i) {
    int source = 4 - int(i);
    EXPECT_EQ(startOf(pak->preview(i)).y, source) << i;
    EXPECT_EQ(pak->isClone(i), source != 1 && source != 3) << i;
    // A kept source is the database's entity itself; a clone is not.
    EXPECT_EQ(pak->preview(i)->objectId() == ids[source], !pak->isClone(i)) << i;
  }
}

TEST_F(PakEntityTest, RefreshedClonesFollowTheSourceUnderTheWholeTransformation) {
  OdDbObjectId id = addLine(0);
  ads_name ss;
  selectAll(ss);
  PakEntityPtr pak(new PakEntity(ss, 1));
  hxedSSFree(ss);
  ASSERT_EQ(pak->numPreviews(), 1u);
  OdGeMatrix3d product;
  for (double d : {1.0, 2.0, 3.0}) {
    OdGeMatrix3d m = OdGeMatrix3d::translation(OdGeVector3d(d, 0, 0));
    ASSERT_EQ(pak->transformBy(m), eOk);
    product = m * product;
    if (d == 1.0) {
      // The source moves meanwhile: the next refresh starts from there.
      OdDbLinePtr src = OdDbLine::cast(id.safeOpenObject(OdDb::kForWrite).get());
      src->setStartPoint(OdGePoint3d(0, 5, 0));
    }
  }
  EXPECT_TRUE(pak->transformation().isEqualTo(product));
  EXPECT_TRUE(startOf(pak->preview(0)).isEqualTo(OdGePoint3d(6, 5, 0)));
  EXPECT_TRUE(startOf(id).isEqualTo(OdGePoint3d(0, 5, 0)));
}

TEST_F(PakEntityTest, WithoutRefreshClonesTakeEachMatrixAndIdentityChangesNothing) {
  OdDbObjectIdArray ids;
  ids.append(addLine(0));
  PakEntityPtr pak(new PakEntity);
  ASSERT_TRUE(pak->loadFromIds(ids));
  pak->transformBy(kMove1);
  pak->transformBy(kMove1);
  pak->transformBy(OdGeMatrix3d::kIdentity);
  EXPECT_TRUE(startOf(pak->preview(0)).isEqualTo(OdGePoint3d(2, 0, 0)));
  EXPECT_TRUE(pak->transformation().isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(2, 0, 0))));
  EXPECT_TRUE(startOf(ids[0]).isEqualTo(OdGePoint3d(0, 0, 0)));
  // A rebuild copies the sources again and starts from identity.
  ASSERT_TRUE(pak->rebuildClones());
  EXPECT_TRUE(pak->transformation().isEqualTo(OdGeMatrix3d::kIdentity));
  EXPECT_TRUE(startOf(pak->preview(0)).isEqualTo(OdGePoint3d(0, 0, 0)));
}

TEST_F(PakEntityTest, AnEmptySelectionLeavesThePreviewEmptyAndItDrawsNothing) {
  addLine(0);
  ads_name empty;
  ASSERT_EQ(hxedSSAdd(nullptr, nullptr, empty), RTNORM);
  PakEntityPtr pak(new PakEntity(empty, 0));
  hxedSSFree(empty);
  EXPECT_EQ(pak->numPreviews(), 0u);
  EXPECT_FALSE(pak->rebuildClones());
  OdGiDrawRecorder rec;
  EXPECT_TRUE(rec.draw(pak.get()));
  EXPECT_TRUE(rec.records().empty());
}

TEST_F(PakEntityTest, KeptSourcesAreDrawnMovedWhileTheEntitiesStay) {
  OdDbObjectIdArray ids;
  ids.append(addLine(0, true));
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setRadius(2);
  ids.append(add(c));
  c.release();
  PakEntityPtr pak(new PakEntity);
  ASSERT_TRUE(pak->loadFromIds(ids));
  pak->transformBy(OdGeMatrix3d::translation(OdGeVector3d(0, 7, 0)));
  OdGiDrawRecorder rec;
  EXPECT_TRUE(rec.draw(pak.get()));
  ASSERT_EQ(rec.records().size(), 2u);
  // Previews run last to first: the circle's clone, then the kept line.
  EXPECT_EQ(rec.records()[0].kind, OdGiDrawRecord::kCircle);
  EXPECT_TRUE(rec.records()[0].center.isEqualTo(OdGePoint3d(0, 7, 0)));
  EXPECT_EQ(rec.records()[1].kind, OdGiDrawRecord::kPolyline);
  EXPECT_TRUE(rec.records()[1].points[0].isEqualTo(OdGePoint3d(0, 7, 0)));
  EXPECT_EQ(rec.modelTransformDepth(), 0);
  EXPECT_TRUE(startOf(ids[0]).isEqualTo(OdGePoint3d(0, 0, 0)));
}

TEST_F(PakEntityTest, SelectionClonesLoseHighlightAndBecomeVisible) {
  OdDbObjectId id = addLine(0);
  {
    OdDbLinePtr l = OdDbLine::cast(id.safeOpenObject(OdDb::kForWrite).get());
    l->setVisibility(OdDb::kInvisible);
    l->highlight();
  }
  OdDbObjectIdArray ids;
  ids.append(id);
  PakEntityPtr byIds(new PakEntity);
  ASSERT_TRUE(byIds->loadFromIds(ids));
  EXPECT_EQ(byIds->preview(0)->visibility(), OdDb::kInvisible);
  EXPECT_FALSE(byIds->preview(0)->isHighlighted());
  ads_name ss;
  selectAll(ss);
  PakEntityPtr bySet(new PakEntity(ss, 0));
  hxedSSFree(ss);
  ASSERT_EQ(bySet->numPreviews(), 1u);
  EXPECT_EQ(bySet->preview(0)->visibility(), OdDb::kVisible);
  OdGiDrawRecorder rec;
  rec.draw(bySet.get());
  EXPECT_EQ(rec.records().size(), 1u);
}

TEST_F(PakEntityTest, UnopenableIdsAreLeftOutAndNoneAtAllAnswersFalse) {
  OdDbObjectIdArray ids;
  ids.append(OdDbObjectId());
  ids.append(host.database()->getLayerTableId());
  PakEntityPtr pak(new PakEntity);
  EXPECT_FALSE(pak->loadFromIds(ids));
  ids.append(addLine(3));
  EXPECT_TRUE(pak->loadFromIds(ids));
  EXPECT_EQ(pak->numPreviews(), 1u);
}

}  // namespace
