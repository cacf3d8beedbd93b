// FREESCALE: the quadrant and scale helpers, the reference-frame geometry
// (frame check, corner order, the projective map and its refusals, curve
// sampling), and the three modes run on a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "FreeScaleCmd.h"
#include "FreeScaleFrames.h"
#include "HxEdTestHost.h"
#include "RxClass.h"
#include "RxCmdManager.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

TEST(FreeScaleHelpers, QuadrantOfTheSecondPointSeenFromTheFirst) {
  const struct {
    OdGePoint3d to;
    int quadrant;
  } cases[] = {
      {{0, 0, 0}, -1}, {{1e-11, 0, 0}, -1}, {{1, 1, 0}, 1},  {{-1, 1, 0}, 2}, {{-1, -1, 0}, 3},
      {{1, -1, 0}, 4}, {{0, 1, 0}, 1},      {{0, -1, 0}, 4}, {{1, 0, 0}, 1},  {{-1, 0, 0}, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(freeScaleDragQuadrant(OdGePoint3d(0, 0, 0), c.to), c.quadrant) << c.to.x << "," << c.to.y;
}

TEST(FreeScaleHelpers, ToleranceAndInvalidScale) {
  EXPECT_TRUE(isWithinTolerance(1e-9, 1e-8));
  EXPECT_TRUE(isWithinTolerance(-1e-9, 1e-8));
  EXPECT_FALSE(isWithinTolerance(1e-8, 1e-8));
  HxEdTestHost host;
  double value = 0;
  HxEdRunResult r = host.call([&] { resetInvalidScale(value, 1.0); });
  EXPECT_EQ(value, 1.0);
  EXPECT_NE(r.transcript.find(L"Scale value (0.0000) is invalid, set it to the default value (1.0000) "),
            std::wstring::npos)
      << narrow(r.transcript);
}

OdGePoint2dArray pts(std::initializer_list<OdGePoint2d> l) {
  OdGePoint2dArray a;
  for (const auto& p : l) a.append(p);
  return a;
}

TEST(FreeScaleFrames, CornersAreOrderedCounterClockwiseFromTheLowerLeft) {
  const OdGePoint2dArray want = pts({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  const OdGePoint2dArray inputs[] = {
      pts({{0, 0}, {4, 0}, {4, 2}, {0, 2}}),
      pts({{0, 2}, {4, 2}, {4, 0}, {0, 0}}),  // clockwise
      pts({{4, 2}, {0, 2}, {0, 0}, {4, 0}}),  // another start
      pts({{4, 0}, {0, 0}, {0, 2}, {4, 2}}),
  };
  for (OdGePoint2dArray in : inputs) {
    ASSERT_TRUE(orderFrameCorners(in));
    for (unsigned i = 0; i < 4; ++i) EXPECT_TRUE(in[i].isEqualTo(want[i])) << i;
  }
  OdGePoint2dArray empty;
  EXPECT_FALSE(orderFrameCorners(empty));
}

TEST(FreeScaleFrames, TheMapTakesEachSourceCornerOntoItsDestination) {
  const struct {
    const char* name;
    OdGePoint2dArray src, dst;
  } cases[] = {
      {"identity", pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}})},
      {"twice as wide", pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), pts({{0, 0}, {2, 0}, {2, 1}, {0, 1}})},
      {"trapezoid", pts({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), pts({{0, 0}, {4, 0}, {3, 2}, {1, 2}})},
  };
  for (const auto& c : cases) {
    OdGeMatrix2d H;
    ASSERT_TRUE(projectiveMatrixFromCorners(c.src, c.dst, H)) << c.name;
    for (unsigned i = 0; i < 4; ++i) {
      OdGePoint2d q;
      ASSERT_TRUE(mapPointProjective(c.src[i], H, q)) << c.name;
      EXPECT_NEAR(q.x, c.dst[i].x, 1e-9) << c.name << " corner " << i;
      EXPECT_NEAR(q.y, c.dst[i].y, 1e-9) << c.name << " corner " << i;
    }
  }
}

TEST(FreeScaleFrames, DegenerateCornersAndPointsAtInfinityAreRefused) {
  OdGeMatrix2d H;
  // Three corners in line: no map, rather than silently the identity.
  EXPECT_FALSE(projectiveMatrixFromCorners(pts({{0, 0}, {1, 0}, {2, 0}, {0, 1}}),
                                           pts({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), H));
  EXPECT_FALSE(projectiveMatrixFromCorners(pts({{0, 0}, {1, 0}, {1, 1}}), pts({{0, 0}, {1, 0}, {1, 1}}), H));
  // The trapezoid map sends a line of the plane to infinity.
  ASSERT_TRUE(projectiveMatrixFromCorners(pts({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
                                          pts({{0, 0}, {4, 0}, {3, 2}, {1, 2}}), H));
  const double y = -H(2, 2) / H(2, 1);  // w = 0 where H(2,0)·x + H(2,1)·y + H(2,2) = 0 (H(2,0) is 0 here)
  OdGePoint2d q;
  EXPECT_FALSE(mapPointProjective(OdGePoint2d(1, y), H, q));
  EXPECT_TRUE(q.isEqualTo(OdGePoint2d(0, 0)));
}

class FreeScaleDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    new RxCmdManager();
    registerDraftworkCommands();
    db = host.database();
  }
  void TearDown() override { delete RxCmdManager::instance(); }
  OdDbObjectId add(OdDbEntity* e) {
    OdDbBlockTableRecordPtr r = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    return r->appendOdDbEntity(e);
  }
  OdDbObjectId rect(double x0, double y0, double x1, double y1, bool closed = true, double bulge = 0) {
    OdDbPolylinePtr p = OdDbPolyline::createObject();
    p->addVertexAt(0, OdGePoint2d(x0, y0), bulge);
    p->addVertexAt(1, OdGePoint2d(x1, y0));
    p->addVertexAt(2, OdGePoint2d(x1, y1));
    p->addVertexAt(3, OdGePoint2d(x0, y1));
    p->setClosed(closed);
    OdDbObjectId id = add(p.get());
    return id;
  }
  OdDbObjectId line(double x0, double y0, double x1, double y1) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setStartPoint(OdGePoint3d(x0, y0, 0));
    l->setEndPoint(OdGePoint3d(x1, y1, 0));
    return add(l.get());
  }
  std::vector<OdDbObjectId> live(OdRxClass* cls) {
    std::vector<OdDbObjectId> out;
    OdDbBlockTableRecordPtr r = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = r->newIterator(); !it->done(); it->step())
      if (it->objectId().objectClass()->isDerivedFrom(cls)) out.push_back(it->objectId());
    return out;
  }
  HxEdTestHost host;
  OdDbDatabase* db = nullptr;
};

TEST_F(FreeScaleDbTest, OnlyClosedFourCornerStraightPolylinesAreFrames) {
  OdDbPolylinePtr five = OdDbPolyline::createObject();
  for (int i = 0; i < 5; ++i) five->addVertexAt(unsigned(i), OdGePoint2d(std::cos(i * 1.2566), std::sin(i * 1.2566)));
  five->setClosed(true);
  OdDbPolylinePtr collinear = OdDbPolyline::createObject();
  collinear->addVertexAt(0, OdGePoint2d(0, 0));
  collinear->addVertexAt(1, OdGePoint2d(1, 0));
  collinear->addVertexAt(2, OdGePoint2d(2, 0));
  collinear->addVertexAt(3, OdGePoint2d(0, 1));
  collinear->setClosed(true);
  const struct {
    const char* name;
    OdDbObjectId id;
    bool frame;
  } cases[] = {
      {"rectangle", rect(0, 0, 4, 2), true},
      {"open", rect(0, 0, 4, 2, false), false},
      {"with a bulge", rect(0, 0, 4, 2, true, 0.5), false},
      {"five corners", add(five.get()), false},
      {"three corners in line", add(collinear.get()), false},
      {"a line", line(0, 0, 1, 1), false},
      {"null", OdDbObjectId(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidReferenceFrame(c.id, 1e-7), c.frame) << c.name;
}

TEST_F(FreeScaleDbTest, ACircleIsSampledThirtySixTimesAndClosed) {
  OdDbCirclePtr c = OdDbCircle::createObject();
  c->setRadius(1);
  OdGePoint3dArray samples;
  OdGeVector3d normal;
  sampleCurve(c.get(), samples, normal);
  EXPECT_EQ(samples.size(), 36u);
  for (const auto& p : samples) EXPECT_NEAR(p.asVector().length(), 1, 1e-9);
  EXPECT_TRUE(normal.isEqualTo(OdGeVector3d::kZAxis));
}

TEST_F(FreeScaleDbTest, RectangleModeRefusesAFlatSelection) {
  OdDbObjectId l = line(0, 0, 10, 0);
  HxEdRunResult r = host.runScript(L"FREESCALE\n5,0\n\nR\n");
  EXPECT_NE(r.transcript.find(L"Error: divisor is zero. "), std::wstring::npos) << narrow(r.transcript);
  OdDbLinePtr after = OdDbLine::cast(l.safeOpenObject());
  EXPECT_TRUE(after->endPoint().isEqualTo(OdGePoint3d(10, 0, 0)));
}

TEST_F(FreeScaleDbTest, BasePointModeScalesXAndYApartInOneUndoStep) {
  OdDbObjectId l = line(1, 1, 3, 2);
  HxEdRunResult r = host.runScript(L"FREESCALE\n2,1.5\n\n1,1\n2\n3\n");
  EXPECT_TRUE(l.isErased()) << narrow(r.transcript);
  std::vector<OdDbObjectId> lines = live(OdDbLine::desc());
  ASSERT_EQ(lines.size(), 1u) << narrow(r.transcript);
  OdDbLinePtr scaled = OdDbLine::cast(lines[0].safeOpenObject());
  EXPECT_TRUE(scaled->startPoint().isEqualTo(OdGePoint3d(1, 1, 0)));
  EXPECT_TRUE(scaled->endPoint().isEqualTo(OdGePoint3d(5, 4, 0))) << narrow(r.transcript);
  // The factors are offered next time.
  r = host.runScript(L"FREESCALE\n3,2.5\n\n1,1\n\n\n");
  EXPECT_NE(r.transcript.find(L"Specify X scale factor or [Copy(C)/Reference(R)]<2.0000>: "), std::wstring::npos)
      << narrow(r.transcript);
  EXPECT_NE(r.transcript.find(L"Specify Y scale factor or [Reference(R)]<3.0000>: "), std::wstring::npos);
  db->undo();
  db->undo();
  EXPECT_FALSE(l.isErased());
  EXPECT_EQ(live(OdDbLine::desc()).size(), 1u);
}

TEST_F(FreeScaleDbTest, RectangleModeFitsTheExtentsIntoTheDraggedRectangle) {
  line(0, 0, 10, 5);
  HxEdRunResult r = host.runScript(L"FREESCALE\n5,2.5\n\nR\n100,100\n80,90\n");
  std::vector<OdDbObjectId> lines = live(OdDbLine::desc());
  ASSERT_EQ(lines.size(), 1u) << narrow(r.transcript);
  OdDbLinePtr l = OdDbLine::cast(lines[0].safeOpenObject());
  // Dragged down and left: the upper right corner of the extents lies on
  // the first point, the rectangle 20 by 10 the other way.
  EXPECT_TRUE(l->startPoint().isEqualTo(OdGePoint3d(80, 90, 0))) << narrow(r.transcript);
  EXPECT_TRUE(l->endPoint().isEqualTo(OdGePoint3d(100, 100, 0)));
}

TEST_F(FreeScaleDbTest, FreeModeMapsFrameToFrameAndCopiesOnRequest) {
  rect(20, 0, 22, 2);
  rect(30, 0, 34, 2);
  OdDbObjectId l = line(0, 0, 10, 5);
  HxEdRunResult r = host.runScript(L"FREESCALE\n5,2.5\n\nF\n21,0\nC\n32,0\n");
  OdDbLinePtr original = OdDbLine::cast(l.safeOpenObject());
  EXPECT_TRUE(original->startPoint().isEqualTo(OdGePoint3d(0, 0, 0))) << narrow(r.transcript);
  std::vector<OdDbObjectId> lines = live(OdDbLine::desc());
  ASSERT_EQ(lines.size(), 2u);
  OdDbLinePtr copy = OdDbLine::cast(lines[1].safeOpenObject());
  EXPECT_TRUE(copy->startPoint().isEqualTo(OdGePoint3d(-10, 0, 0)));
  EXPECT_TRUE(copy->endPoint().isEqualTo(OdGePoint3d(10, 5, 0)));
}

TEST_F(FreeScaleDbTest, FreeModeRefusesAMapThatSendsPointsToInfinity) {
  // Source square, destination a trapezoid narrowing upwards: w = 1 + y/4,
  // so the map sends the line y = -4, where the selected line lies, to
  // infinity.
  rect(0, 0, 4, 4);
  OdDbPolylinePtr trapezoid = OdDbPolyline::createObject();
  trapezoid->addVertexAt(0, OdGePoint2d(10, 0));
  trapezoid->addVertexAt(1, OdGePoint2d(14, 0));
  trapezoid->addVertexAt(2, OdGePoint2d(13, 2));
  trapezoid->addVertexAt(3, OdGePoint2d(11, 2));
  trapezoid->setClosed(true);
  add(trapezoid.get());
  OdDbObjectId l = line(-20, -4, -10, -4);
  HxEdRunResult r = host.runScript(L"FREESCALE\n-15,-4\n\nF\n2,0\n12,0\n");
  EXPECT_NE(r.transcript.find(L"The reference frames give no usable mapping; nothing was changed. "),
            std::wstring::npos)
      << narrow(r.transcript);
  OdDbLinePtr after = OdDbLine::cast(l.safeOpenObject());
  EXPECT_TRUE(after->startPoint().isEqualTo(OdGePoint3d(-20, -4, 0)));
}

TEST_F(FreeScaleDbTest, AScalingThatCannotBeAppliedLeavesTheDrawingAsItWas) {
  // A turned block reference cannot be scaled unevenly (the result would
  // be skewed): the objects put into the block come back, the block goes,
  // and the user is told.
  OdDbObjectId blockId;
  {
    OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite));
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(L"TURNED");
    blockId = table->add(block);
    OdDbLinePtr inner = OdDbLine::createObject();
    inner->setEndPoint(OdGePoint3d(2, 0, 0));
    block->appendOdDbEntity(inner);
  }
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setBlockTableRecord(blockId);
  ref->setPosition(OdGePoint3d(5, 5, 0));
  ref->setRotation(OdaPI4);
  OdDbObjectId turned = add(ref.get());
  ref.release();
  OdDbObjectId l = line(0, 0, 1, 1);
  HxEdRunResult r = host.runScript(L"FREESCALE\n5.5,5.5\n0.5,0.5\n\n0,0\n2\n1\n");
  EXPECT_NE(r.transcript.find(L"The objects cannot be scaled this way; nothing was changed. "), std::wstring::npos)
      << narrow(r.transcript);
  EXPECT_FALSE(turned.isErased());
  EXPECT_FALSE(l.isErased());
  EXPECT_EQ(live(OdDbLine::desc()).size(), 1u);
  OdDbBlockTablePtr blocks = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject());
  int anonymous = 0;
  for (OdDbSymbolTableIteratorPtr it = blocks->newIterator(); !it->done(); it->step()) {
    OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::cast(it->getRecordId().safeOpenObject());
    if (b->getName().left(2) == L"*U") ++anonymous;
  }
  EXPECT_EQ(anonymous, 0);
}

}  // namespace
