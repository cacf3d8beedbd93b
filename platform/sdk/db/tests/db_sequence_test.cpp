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
