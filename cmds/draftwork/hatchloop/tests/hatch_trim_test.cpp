// Hatch trimming: the loop a pick point lies in loses the part the point
// marks between the loop and the cutting edges; a loop closed by cutting
// edges alone becomes an island; without edges nothing is cut; the last
// loop is never dropped.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbHatch.h"
#include "DbLine.h"
#include "GeCurve2d.h"
#include "HatchTrim.h"
#include "HxEdTestHost.h"

namespace {

OdDbObjectId add(HxEdTestHost& host, OdDbEntity* e) {
  OdDbBlockTableRecordPtr space = oddbOpen<OdDbBlockTableRecord>(host.database()->currentSpaceId(), OdDb::kForWrite);
  return space->appendOdDbEntity(e);
}

OdDbObjectId line(HxEdTestHost& host, OdGePoint3d a, OdGePoint3d b) {
  OdSmartPtr<OdDbLine> l = OdDbLine::createObject();
  l->setStartPoint(a);
  l->setEndPoint(b);
  return add(host, l.get());
}

OdDbHatchPtr squareHatch() {
  OdDbHatchPtr h = OdDbHatch::createObject();
  h->setPattern(OdDbHatch::kUserDefined, L"_USER");
  OdGePoint2dArray v;
  OdGeDoubleArray b;
  for (auto p : {OdGePoint2d(0, 0), OdGePoint2d(10, 0), OdGePoint2d(10, 10), OdGePoint2d(0, 10)}) {
    v.append(p);
    b.append(0.0);
  }
  h->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline | OdDbHatch::kDerived, v, b);
  h->appendSeedPoint(OdGePoint2d(1, 1));
  return h;
}

// The box of the entry's geometry.
OdGeExtents2d boxOf(const HatchLoopInfo& e) {
  OdGeExtents2d box;
  e.bounds(box);
  return box;
}

TEST(HatchTrim, TheMarkedPartOfTheLoopGoes) {
  HxEdTestHost host;
  OdDbObjectId cut = line(host, OdGePoint3d(5, -2, 0), OdGePoint3d(5, 12, 0));
  struct Case {
    OdGePoint3d pick;
    double keptMinX, keptMaxX;
  } cases[] = {{OdGePoint3d(7, 5, 0), 0, 5}, {OdGePoint3d(2, 5, 0), 5, 10}};
  for (const Case& c : cases) {
    OdDbHatchPtr h = squareHatch();
    CHxHatchTrim trim;
    ASSERT_TRUE(trim.trimHatch(h.get(), OdGePoint3dArray{c.pick}, OdDbObjectIdArray{cut}, false)) << c.pick.x;
    ASSERT_EQ(trim.countValidLoops(), 1);
    OdGeExtents2d box = boxOf(trim.m_entries[0]);
    EXPECT_NEAR(box.minPoint().x, c.keptMinX, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, c.keptMaxX, 1e-6);
    EXPECT_TRUE(trim.m_entries[0].assocIds.contains(cut));
    // The seed point is inside what is kept.
    EXPECT_TRUE(trim.m_entries[0].contains(trim.m_entries[0].seedPoint));
    ASSERT_TRUE(trim.applyTo(h.get()));
    EXPECT_EQ(h->numLoops(), 1);
  }
}

TEST(HatchTrim, ACircleInsideBecomesAnIsland) {
  HxEdTestHost host;
  OdSmartPtr<OdDbCircle> c = OdDbCircle::createObject();
  c->setCenter(OdGePoint3d(5, 5, 0));
  c->setRadius(2);
  OdDbObjectId circle = add(host, c.get());
  OdDbHatchPtr h = squareHatch();
  CHxHatchTrim trim;
  ASSERT_TRUE(trim.trimHatch(h.get(), OdGePoint3dArray{OdGePoint3d(5, 5, 0)}, OdDbObjectIdArray{circle}, false));
  EXPECT_EQ(trim.countValidLoops(), 2);
  ASSERT_TRUE(trim.applyTo(h.get()));
  EXPECT_EQ(h->numLoops(), 2);
}

TEST(HatchTrim, NothingToCutWith) {
  HxEdTestHost host;
  OdDbHatchPtr h = squareHatch();
  CHxHatchTrim trim;
  EXPECT_FALSE(trim.trimHatch(h.get(), OdGePoint3dArray{OdGePoint3d(5, 5, 0)}, OdDbObjectIdArray(), false));
  EXPECT_FALSE(trim.trimHatch(h.get(), OdGePoint3dArray(), OdDbObjectIdArray(), false));
  // The only loop is not dropped by a pick inside it.
  EXPECT_FALSE(trim.removeLoopsAt(OdGePoint2d(5, 5)));
}

}  // namespace
