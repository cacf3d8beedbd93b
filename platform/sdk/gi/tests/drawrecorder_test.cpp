// What the common entities draw, recorded in world coordinates.
#include <gtest/gtest.h>

#include <cmath>

#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbText.h"
#include "GiDrawRecorder.h"
#include "GiDrawable.h"

namespace {

class DrawRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { db = OdDbDatabasePtr(new OdDbDatabase(true)); }
  OdDbDatabasePtr db;
  OdGiDrawRecorder rec;
};

bool near(const OdGePoint3d& a, const OdGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

TEST_F(DrawRecorderTest, CommonEntitiesDrawTheirOwnPrimitives) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(1, 2, 0));
  line->setEndPoint(OdGePoint3d(4, 6, 0));
  line->setColorIndex(3);
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter(OdGePoint3d(5, 5, 0));
  circle->setRadius(2);
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setCenter(OdGePoint3d(0, 0, 0));
  arc->setRadius(3);
  arc->setStartAngle(M_PI / 2);
  arc->setEndAngle(0);
  OdDbTextPtr text = OdDbText::createObject();
  text->setPosition(OdGePoint3d(1, 1, 0));
  text->setHeight(2.5);
  text->setRotation(M_PI / 2);
  text->setTextString(L"注释");

  for (const OdDbEntity* e : {static_cast<OdDbEntity*>(line.get()), static_cast<OdDbEntity*>(circle.get()),
                              static_cast<OdDbEntity*>(arc.get()), static_cast<OdDbEntity*>(text.get())})
    EXPECT_TRUE(rec.draw(e));

  const auto& r = rec.records();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, OdGiDrawRecord::kPolyline);
  ASSERT_EQ(r[0].points.size(), 2u);
  EXPECT_TRUE(near(r[0].points[1], OdGePoint3d(4, 6, 0)));
  EXPECT_EQ(r[0].color, 3);
  EXPECT_EQ(r[1].kind, OdGiDrawRecord::kCircle);
  EXPECT_DOUBLE_EQ(r[1].radius, 2);
  EXPECT_EQ(r[2].kind, OdGiDrawRecord::kArc);
  // From 90 degrees round to 0: three quarters of a turn.
  EXPECT_NEAR(r[2].sweep, 1.5 * M_PI, 1e-12);
  EXPECT_TRUE(near(r[2].center + r[2].startVector, OdGePoint3d(0, 3, 0)));
  EXPECT_EQ(r[3].kind, OdGiDrawRecord::kText);
  EXPECT_EQ(r[3].text, OdString(L"注释"));
  EXPECT_NEAR(r[3].height, 2.5, 1e-12);
  EXPECT_NEAR(r[3].direction.y, 1.0, 1e-12);
}

TEST_F(DrawRecorderTest, PolylineDrawsLineRunsAndArcSegments) {
  OdDbPolylinePtr pl = OdDbPolyline::createObject();
  pl->addVertexAt(0, OdGePoint2d(0, 0));
  pl->addVertexAt(1, OdGePoint2d(10, 0));
  pl->addVertexAt(2, OdGePoint2d(10, 10), 1.0);  // a half circle to (0, 10)
  pl->addVertexAt(3, OdGePoint2d(0, 10));
  pl->setClosed(true);
  rec.draw(pl.get());
  const auto& r = rec.records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].kind, OdGiDrawRecord::kPolyline);
  EXPECT_EQ(r[0].points.size(), 3u);
  EXPECT_EQ(r[1].kind, OdGiDrawRecord::kArc);
  EXPECT_NEAR(r[1].radius, 5, 1e-9);
  EXPECT_NEAR(std::fabs(r[1].sweep), M_PI, 1e-9);
  EXPECT_EQ(r[2].kind, OdGiDrawRecord::kPolyline);
  EXPECT_TRUE(near(r[2].points[1], OdGePoint3d(0, 0, 0)));
}

TEST_F(DrawRecorderTest, ModelTransformsApplyToNestedDrawingAndInvisibleEntitiesDrawNothing) {
  OdDbLinePtr line = OdDbLine::createObject();
  line->setEndPoint(OdGePoint3d(1, 0, 0));
  OdGiWorldGeometry& g = rec.worldDraw()->geometry();
  g.pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(0, 5, 0)));
  g.pushModelTransform(OdGeMatrix3d::scaling(2.0));
  g.draw(line.get());
  g.popModelTransform();
  EXPECT_EQ(rec.modelTransformDepth(), 1);
  g.popModelTransform();
  ASSERT_EQ(rec.records().size(), 1u);
  EXPECT_TRUE(near(rec.records()[0].points[1], OdGePoint3d(2, 5, 0)));

  rec.clear();
  line->setVisibility(OdDb::kInvisible);
  EXPECT_TRUE(rec.draw(line.get()));
  EXPECT_TRUE(rec.records().empty());
}

TEST_F(DrawRecorderTest, CurvesWithoutOwnDrawingAreSampledAndBlocksDrawTheirContents) {
  OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
  ellipse->set(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d(4, 0, 0), 0.5);
  rec.draw(ellipse.get());
  ASSERT_EQ(rec.records().size(), 1u);
  EXPECT_GT(rec.records()[0].points.size(), 8u);
  EXPECT_TRUE(near(rec.records()[0].points[0], OdGePoint3d(4, 0, 0)));

  rec.clear();
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
  block->setName(L"B");
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite).get());
  OdDbObjectId blockId = table->add(block);
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setRadius(1);
  block->appendOdDbEntity(c);
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setDatabaseDefaults(db.get());
  ref->setBlockTableRecord(blockId);
  ref->setPosition(OdGePoint3d(10, 0, 0));
  rec.draw(ref.get());
  ASSERT_EQ(rec.records().size(), 1u);
  EXPECT_EQ(rec.records()[0].kind, OdGiDrawRecord::kCircle);
  EXPECT_TRUE(near(rec.records()[0].center, OdGePoint3d(10, 0, 0)));
}

TEST_F(DrawRecorderTest, TheAbortCountAndEveryObjectIsADrawable) {
  OdDbLinePtr line = OdDbLine::createObject();
  EXPECT_FALSE(OdGiDrawable::cast(line.get()).isNull());
  EXPECT_TRUE(line->isKindOf(OdGiDrawable::desc()));
  rec.setAbortAfter(0);
  EXPECT_TRUE(rec.worldDraw()->regenAbort());
  rec.setAbortAfter(-1);
  EXPECT_FALSE(rec.worldDraw()->regenAbort());
}

}  // namespace
