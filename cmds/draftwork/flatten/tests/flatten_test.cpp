// FLATTEN: the primitive conversions of the flattening vectorizer, what it
// makes of each kind of entity in plan and oblique views, flattened blocks,
// and the command's run on a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockReference.h"
#include "DbBlockTable.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbEllipse.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "FlattenCmd.h"
#include "GiDrawEntityForFlatten.h"
#include "HxEdTestHost.h"
#include "RxClass.h"
#include "RxCmdManager.h"
#include "hxed.h"

namespace {

void setView(const OdGeVector3d& dir, double pixel = 0.01) {
  FlattenProjection& p = flattenProjection();
  p.viewDir = dir.normal();
  p.plane.set(OdGePoint3d::kOrigin, p.viewDir);
  p.matrix = OdGeMatrix3d::projection(p.plane, p.viewDir);
  p.pixelSize = pixel;
}

bool onPlane(const OdGePoint3d& q) {
  return std::fabs(q.asVector().dotProduct(flattenProjection().viewDir)) < 1e-9;
}

struct PointsCase {
  const char* name;
  std::vector<OdGePoint3d> pts;
  const char* kind;  // class name made, "" for nothing
  int vertices;
  bool closed;
};

TEST(FlattenPoints, PointListsBecomeLinesPolylinesOr3dPolylines) {
  setView(OdGeVector3d::kZAxis);
  const PointsCase cases[] = {
      {"one point", {{1, 1, 1}}, "", 0, false},
      {"two points", {{0, 0, 5}, {10, 0, 7}}, "OdDbLine", 2, false},
      {"open three", {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}}, "OdDbPolyline", 3, false},
      {"last repeats first", {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}, {0, 0, 2}}, "OdDbPolyline", 4, true},
      {"last two coincide", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 0}}, "OdDbPolyline", 3, true},
      {"not in one plane", {{0, 0, 0}, {4, 0, 0}, {4, 4, 3}, {0, 4, -3}}, "OdDb3dPolyline", 4, false},
  };
  for (const auto& c : cases) {
    CHxGiDrawEntityForFlatten v;
    OdDbEntityPtr e = v.pointsToEntity(OdInt32(c.pts.size()), c.pts.data());
    if (!*c.kind) {
      EXPECT_TRUE(e.isNull()) << c.name;
      continue;
    }
    ASSERT_FALSE(e.isNull()) << c.name;
    EXPECT_EQ(std::string(OdString(e->isA()->name()).utf8()), c.kind) << c.name;
    if (OdDbLine* l = OdDbLine::cast(e.get()).get()) {
      EXPECT_TRUE(l->startPoint().isEqualTo(OdGePoint3d(0, 0, 0))) << c.name;
      EXPECT_TRUE(l->endPoint().isEqualTo(OdGePoint3d(10, 0, 0))) << c.name;
    } else if (OdDbPolyline* pl = OdDbPolyline::cast(e.get()).get()) {
      EXPECT_EQ(int(pl->numVerts()), c.vertices) << c.name;
      EXPECT_EQ(pl->isClosed(), c.closed) << c.name;
      EXPECT_NEAR(pl->elevation(), 0, 1e-12) << c.name;
    } else if (OdDb3dPolyline* p3 = OdDb3dPolyline::cast(e.get()).get()) {
      int n = 0;
      for (OdDbObjectIteratorPtr it = p3->vertexIterator(); !it->done(); it->step()) {
        OdDb3dPolylineVertexPtr vx = OdDb3dPolylineVertex::cast(it->entity());
        EXPECT_TRUE(onPlane(vx->position())) << c.name;
        ++n;
      }
      EXPECT_EQ(n, c.vertices) << c.name;
    }
  }
}

TEST(FlattenPoints, TrianglesAndQuadrilateralsBecomeSolidsCornerByCorner) {
  setView(OdGeVector3d::kZAxis);
  const OdGePoint3d quad[4] = {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}};
  const struct {
    int n;
    int corner[4];  // which drawn point lands in corners 0..3
  } cases[] = {{4, {0, 1, 3, 2}}, {3, {0, 1, 2, 2}}};
  for (const auto& c : cases) {
    CHxGiDrawEntityForFlatten v;
    OdDbSolidPtr s = OdDbSolid::cast(v.polygonToSolid(c.n, quad));
    ASSERT_FALSE(s.isNull());
    for (int k = 0; k < 4; ++k) {
      OdGePoint3d q;
      s->getPointAt(OdUInt16(k), q);
      const OdGePoint3d want(quad[c.corner[k]].x, quad[c.corner[k]].y, 0);
      EXPECT_TRUE(q.isEqualTo(want)) << c.n << " corner " << k;
    }
  }
}

class FlattenEntityTest : public ::testing::Test {
 protected:
  void SetUp() override { db = OdDbDatabasePtr(new OdDbDatabase(true)); }
  OdDbObjectId add(OdDbEntity* e, OdDbObjectId space = OdDbObjectId()) {
    if (space.isNull()) space = db->getModelSpaceId();
    OdDbBlockTableRecordPtr r = OdDbBlockTableRecord::cast(space.safeOpenObject(OdDb::kForWrite).get());
    return r->appendOdDbEntity(e);
  }
  OdArray<OdDbObjectPtr> flatten(const OdDbObjectId& id) {
    OdDbEntityPtr e = OdDbEntity::cast(id.safeOpenObject(OdDb::kForWrite));
    OdArray<OdDbObjectPtr> out;
    CHxGiDrawEntityForFlatten v;
    v.flatten(e.get(), out);
    return out;
  }
  OdDbDatabasePtr db;
};

TEST_F(FlattenEntityTest, EachKindLandsInTheProjectionPlane) {
  const OdGeVector3d iso = OdGeVector3d(1, -1, 1).normal();
  struct Case {
    const char* name;
    OdGeVector3d view;
    std::function<OdDbEntityPtr()> make;
    const char* kind;
    std::function<void(OdDbEntity*)> check;
  };
  const Case cases[] = {
      {"3D line in plan", OdGeVector3d::kZAxis,
       [this] {
         OdDbLinePtr l = OdDbLine::createObject();
         l->setStartPoint(OdGePoint3d(0, 0, 5));
         l->setEndPoint(OdGePoint3d(10, 0, 8));
         // With a layer of its own the line keeps its colour when added.
         l->setLayer(db->getLayerZeroId());
         l->setColorIndex(1);
         return OdDbEntityPtr(l);
       },
       "OdDbLine",
       [](OdDbEntity* e) {
         OdDbLine* l = OdDbLine::cast(e).get();
         EXPECT_TRUE(l->startPoint().isEqualTo(OdGePoint3d(0, 0, 0)));
         EXPECT_TRUE(l->endPoint().isEqualTo(OdGePoint3d(10, 0, 0)));
         EXPECT_EQ(e->colorIndex(), 1);
       }},
      {"circle in plan", OdGeVector3d::kZAxis,
       [] {
         OdDbCirclePtr c = OdDbCircle::createObject();
         c->setCenter(OdGePoint3d(20, 0, 4));
         c->setRadius(3);
         return OdDbEntityPtr(c);
       },
       "OdDbCircle",
       [](OdDbEntity* e) {
         OdDbCircle* c = OdDbCircle::cast(e).get();
         EXPECT_TRUE(c->center().isEqualTo(OdGePoint3d(20, 0, 0)));
         EXPECT_NEAR(c->radius(), 3, 1e-9);
       }},
      {"circle seen obliquely", iso,
       [] {
         OdDbCirclePtr c = OdDbCircle::createObject();
         c->setRadius(3);
         return OdDbEntityPtr(c);
       },
       "OdDbEllipse",
       [&](OdDbEntity* e) {
         OdDbEllipse* el = OdDbEllipse::cast(e).get();
         EXPECT_TRUE(el->normal().isParallelTo(iso, OdGeTol(1e-9)));
         EXPECT_NEAR(el->majorAxis().length(), 3, 1e-9);
         EXPECT_NEAR(el->radiusRatio(), 1 / std::sqrt(3.0), 1e-6);
       }},
      // An arc square-on keeps its elevation (it is copied through a matrix
      // whose Z axis is its own normal).
      {"arc in plan", OdGeVector3d::kZAxis,
       [] {
         OdDbArcPtr a = OdDbArc::createObject();
         a->setCenter(OdGePoint3d(30, 0, 6));
         a->setRadius(2);
         a->setEndAngle(1.5707963267948966);
         return OdDbEntityPtr(a);
       },
       "OdDbArc",
       [](OdDbEntity* e) { EXPECT_NEAR(OdDbArc::cast(e)->center().z, 6, 1e-12); }},
      {"wide polyline in plan keeps its widths", OdGeVector3d::kZAxis,
       [] {
         OdDbPolylinePtr p = OdDbPolyline::createObject();
         p->addVertexAt(0, OdGePoint2d(0, 0), 0.5, 1, 2);
         p->addVertexAt(1, OdGePoint2d(10, 0));
         p->setElevation(7);
         return OdDbEntityPtr(p);
       },
       "OdDbPolyline",
       [](OdDbEntity* e) {
         OdDbPolyline* p = OdDbPolyline::cast(e).get();
         double a, b;
         p->getWidthsAt(0, a, b);
         EXPECT_EQ(a, 1);
         EXPECT_EQ(b, 2);
         EXPECT_NEAR(p->getBulgeAt(0), 0.5, 1e-12);
         EXPECT_NEAR(p->elevation(), 0, 1e-12);
       }},
  };
  for (const auto& c : cases) {
    setView(c.view);
    OdDbEntityPtr e = c.make();
    OdDbObjectId id = add(e.get());
    e.release();
    OdArray<OdDbObjectPtr> out = flatten(id);
    ASSERT_EQ(out.size(), 1u) << c.name;
    OdDbEntity* flat = OdDbEntity::cast(out[0].get()).get();
    ASSERT_NE(flat, nullptr) << c.name;
    EXPECT_EQ(std::string(OdString(flat->isA()->name()).utf8()), c.kind) << c.name;
    c.check(flat);
  }
}

TEST_F(FlattenEntityTest, ABlockReferenceGivesANumberedFlattenedBlock) {
  setView(OdGeVector3d::kZAxis);
  OdDbBlockTablePtr table = OdDbBlockTable::cast(db->getBlockTableId().safeOpenObject(OdDb::kForWrite));
  OdDbBlockTableRecordPtr door = OdDbBlockTableRecord::createObject();
  door->setName(L"DOOR");
  OdDbObjectId doorId = table->add(door.get());
  table.release();
  door.release();
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(0, 0, 3));
  l->setEndPoint(OdGePoint3d(5, 0, 3));
  add(l.get(), doorId);
  l.release();
  for (int n = 1; n <= 2; ++n) {
    OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
    ref->setBlockTableRecord(doorId);
    ref->setPosition(OdGePoint3d(10, 10, 4));
    ref->setScaleFactors(OdGeScale3d(2, 2, 2));
    OdDbObjectId refId = add(ref.get());
    ref.release();
    OdArray<OdDbObjectPtr> out = flatten(refId);
    ASSERT_EQ(out.size(), 1u);
    OdDbBlockReference* flat = OdDbBlockReference::cast(out[0].get()).get();
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->position().isEqualTo(OdGePoint3d(10, 10, 0)));
    EXPECT_NEAR(flat->scaleFactors().sx, 1, 1e-12);
    OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(flat->blockTableRecord().safeOpenObject());
    EXPECT_EQ(std::string(record->getName().utf8()), "DOOR-flatten-" + std::to_string(n));
    // The reference's scale is baked into the contents, in the block's own
    // frame at the projected insertion point.
    OdDbObjectIteratorPtr it = record->newIterator();
    ASSERT_FALSE(it->done());
    OdDbLinePtr inside = OdDbLine::cast(it->entity());
    ASSERT_FALSE(inside.isNull());
    EXPECT_TRUE(inside->startPoint().isEqualTo(OdGePoint3d(0, 0, 0)));
    EXPECT_TRUE(inside->endPoint().isEqualTo(OdGePoint3d(10, 0, 0)));
  }
}

std::string narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s += c < 128 ? char(c) : '?';
  return s;
}

class FlattenCommandTest : public ::testing::Test {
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
  std::vector<OdDbObjectId> live() {
    std::vector<OdDbObjectId> out;
    OdDbBlockTableRecordPtr r = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = r->newIterator(); !it->done(); it->step()) out.push_back(it->objectId());
    return out;
  }
  HxEdTestHost host;
  OdDbDatabase* db = nullptr;
};

TEST_F(FlattenCommandTest, SelectedObjectsAreReplacedByFlatOnesInOneUndoStep) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setStartPoint(OdGePoint3d(0, 0, 5));
  l->setEndPoint(OdGePoint3d(10, 0, 8));
  OdDbObjectId id = add(l.get());
  l.release();
  HxEdRunResult r = host.runScript(L"FLATTEN\nALL\n\n");
  EXPECT_NE(r.transcript.find(L"Select objects to convert to 2d..."), std::wstring::npos) << narrow(r.transcript);
  EXPECT_TRUE(id.isErased());
  std::vector<OdDbObjectId> now = live();
  ASSERT_EQ(now.size(), 1u);
  OdDbLinePtr flat = OdDbLine::cast(now[0].safeOpenObject());
  ASSERT_FALSE(flat.isNull());
  EXPECT_NEAR(flat->startPoint().z, 0, 1e-12);
  EXPECT_NEAR(flat->endPoint().z, 0, 1e-12);
  db->undo();
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(live().size(), 1u);
}

TEST_F(FlattenCommandTest, NothingSelectedChangesNothing) {
  OdDbLinePtr l = OdDbLine::createObject();
  l->setEndPoint(OdGePoint3d(10, 0, 8));
  OdDbObjectId id = add(l.get());
  l.release();
  host.runScript(L"FLATTEN\n\n");
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(live().size(), 1u);
}

}  // namespace
