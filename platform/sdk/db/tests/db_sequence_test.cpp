// Vertices of heavy polylines in and outside a database: the walk over
// them and insertion after a given vertex.
#include <gtest/gtest.h>

#include <vector>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbObjectIterator.h"
#include "DbVertex.h"

namespace {

std::vector<double> xsOf(const OdDb2dPolyline* p) {
  std::vector<double> xs;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDb2dVertexPtr v = OdDb2dVertex::cast(it->entity());
    xs.push_back(v.isNull() ? -1.0 : v->position().x);
  }
  return xs;
}

OdDb2dVertexPtr vertexAt(double x) {
  OdDb2dVertexPtr v = OdDb2dVertex::createObject();
  v->setPosition(OdGePoint3d(x, 0, 0));
  return v;
}

TEST(DbSequence, VerticesWalkedAndInsertedAfterAVertex) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  for (bool inDatabase : {false, true}) {
    SCOPED_TRACE(inDatabase ? "in a database" : "outside any database");
    OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
    std::vector<OdDb2dVertexPtr> kept;
    for (double x : {1.0, 2.0, 3.0}) {
      kept.push_back(vertexAt(x));
      p->appendVertex(kept.back());
    }
    if (inDatabase) {
      OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
      ms->appendOdDbEntity(p);
    }
    // Outside a database the walk hands over the vertex objects (no ids).
    OdDbObjectIteratorPtr it = p->vertexIterator();
    ASSERT_FALSE(it->done());
    EXPECT_EQ(it->objectId().isNull(), !inDatabase);
    EXPECT_EQ(it->entity().get(), kept[0].get());
    EXPECT_EQ(xsOf(p), (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(it->seek(kept[2].get()));
    EXPECT_EQ(it->entity().get(), kept[2].get());

    p->insertVertexAt(kept[1].get(), vertexAt(2.5));
    p->insertVertexAt(static_cast<const OdDb2dVertex*>(nullptr), vertexAt(0.5));
    p->insertVertexAt(kept[2].get(), vertexAt(4.0));
    EXPECT_EQ(xsOf(p), (std::vector<double>{0.5, 1, 2, 2.5, 3, 4}));
    // A vertex of another polyline names no place in this one.
    OdDb2dVertexPtr stranger = vertexAt(9);
    EXPECT_THROW(p->insertVertexAt(stranger.get(), vertexAt(9.5)), OdError);
    EXPECT_EQ(xsOf(p).size(), 6u);
  }
}

TEST(DbSequence, ThreeDimensionalVerticesInsertedAfterAVertex) {
  OdDb3dPolylinePtr p = OdDb3dPolyline::createObject();
  std::vector<OdDb3dPolylineVertexPtr> kept;
  for (double z : {1.0, 2.0}) {
    kept.push_back(OdDb3dPolylineVertex::createObject());
    kept.back()->setPosition(OdGePoint3d(0, 0, z));
    p->appendVertex(kept.back());
  }
  OdDb3dPolylineVertexPtr mid = OdDb3dPolylineVertex::createObject();
  mid->setPosition(OdGePoint3d(0, 0, 1.5));
  p->insertVertexAt(kept[0].get(), mid);
  std::vector<double> zs;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step())
    zs.push_back(OdDb3dPolylineVertex::cast(it->entity())->position().z);
  EXPECT_EQ(zs, (std::vector<double>{1, 1.5, 2}));
}

}  // namespace

namespace {

std::vector<OdGePoint3d> pointsOf(const OdDbCurve* c) {
  std::vector<OdGePoint3d> out;
  OdDbObjectIteratorPtr it = OdDb2dPolyline::cast(c).isNull() ? OdDb3dPolyline::cast(c)->vertexIterator()
                                                               : OdDb2dPolyline::cast(c)->vertexIterator();
  for (; !it->done(); it->step()) out.push_back(static_cast<OdDbVertex*>(it->entity().get())->position());
  return out;
}

// Heavy polylines split into pieces of their own kind, open and closed, and
// a polyline in a database that takes a piece's shape keeps its id while
// its vertices are replaced.
TEST(DbSequence, HeavyPolylinesSplitIntoTheirOwnKind) {
  const OdGePoint3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  struct Case {
    const char* what;
    bool threeD, closed;
    std::vector<double> params;
    std::vector<std::vector<OdGePoint3d>> pieces;
  };
  const Case cases[] = {
      {"2D open, one split", false, false, {1.5}, {{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {{10, 5, 0}, {10, 10, 0}, {0, 10, 0}}}},
      {"3D open, two splits", true, false, {0.5, 2.5},
       {{{0, 0, 0}, {5, 0, 0}}, {{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}}, {{5, 10, 0}, {0, 10, 0}}}},
      {"2D closed, split at start", false, true, {0.0, 1.5},
       {{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, {{10, 5, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}}},
      {"3D closed, over the start", true, true, {1.5, 3.5},
       {{{10, 5, 0}, {10, 10, 0}, {0, 10, 0}, {0, 5, 0}}, {{0, 5, 0}, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OdDbCurvePtr curve;
    if (c.threeD) {
      OdGePoint3dArray pts;
      for (const auto& p : square) pts.append(p);
      curve = OdDbCurvePtr(new OdDb3dPolyline(OdDb::k3dSimplePoly, pts, c.closed));
    } else {
      OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
      for (const auto& q : square) {
        OdDb2dVertexPtr v = OdDb2dVertex::createObject();
        v->setPosition(q);
        p->appendVertex(v);
      }
      p->setClosed(c.closed);
      curve = p;
    }
    OdGeDoubleArray params;
    for (double t : c.params) params.append(t);
    OdRxObjectPtrArray pieces;
    ASSERT_EQ(curve->getSplitCurves(params, pieces), eOk);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const OdDbCurve* piece = OdDbCurve::cast(pieces[unsigned(i)]).get();
      ASSERT_NE(piece, nullptr);
      EXPECT_EQ(piece->isA(), curve->isA());
      EXPECT_FALSE(piece->isClosed());
      const auto pts = pointsOf(piece);
      ASSERT_EQ(pts.size(), c.pieces[i].size()) << "piece " << i;
      for (size_t k = 0; k < pts.size(); ++k) EXPECT_TRUE(pts[k].isEqualTo(c.pieces[i][k])) << "piece " << i << " vertex " << k;
    }
  }

  // In a database: the polyline takes the first piece and keeps its id; its
  // old vertices are erased, the new ones are its own.
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
  for (const auto& q : square) {
    OdDb2dVertexPtr v = OdDb2dVertex::createObject();
    v->setPosition(q);
    p->appendVertex(v);
  }
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  const OdDbObjectId id = ms->appendOdDbEntity(p);
  OdGeDoubleArray params;
  params.append(1.5);
  OdRxObjectPtrArray pieces;
  ASSERT_EQ(p->getSplitCurves(params, pieces), eOk);
  p->copyFrom(pieces[0].get());
  EXPECT_EQ(p->objectId(), id);
  const auto pts = pointsOf(p.get());
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_TRUE(pts[2].isEqualTo(OdGePoint3d(10, 5, 0)));
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    EXPECT_FALSE(it->objectId().isNull());
    OdDbObjectPtr v = it->objectId().openObject();
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(v->ownerId(), id);
  }
}

}  // namespace
