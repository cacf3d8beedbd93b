#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Db2dPolyline.h"
#include "DbArc.h"
#include "DbAudit.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbPoint.h"
#include "DbPolyline.h"
#include "DbRegAppTable.h"
#include "DbText.h"
#include "DbVertex.h"
#include "DbXrecord.h"
#include "resbuf.h"

namespace {

OdDbDatabasePtr newDb() { return OdDbDatabasePtr(new OdDbDatabase(true)); }

OdDbObjectId addLine(OdDbDatabase* db, const OdGePoint3d& a, const OdGePoint3d& b) {
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
  OdDbLinePtr line = OdDbLine::createObject();
  line->setStartPoint(a);
  line->setEndPoint(b);
  return ms->appendOdDbEntity(line);
}

TEST(DbCore, NewDatabaseHasStandardObjects) {
  OdDbDatabasePtr db = newDb();
  EXPECT_FALSE(db->getModelSpaceId().isNull());
  EXPECT_FALSE(db->getPaperSpaceId().isNull());
  EXPECT_FALSE(db->getNamedObjectsDictionaryId().isNull());
  EXPECT_EQ(db->getLayerZeroId(), db->getCLAYER());
  EXPECT_EQ(db->getNamedObjectsDictionaryId().getHandle().value(), 0xCu);
  EXPECT_FALSE(db->getGroupDictionaryId(false).isNull());
  OdDbLayerTablePtr layers = db->getLayerTable();
  EXPECT_TRUE(layers->has(L"0"));
}

TEST(DbCore, IdsRoundTripThrough32BitsAndTellTheirDatabase) {
  OdDbDatabasePtr db = newDb();
  OdDbObjectId id = addLine(db, OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0));
  OdInt32 old = id.asOldId();
  OdDbObjectId back;
  back.setFromOldId(old);
  EXPECT_EQ(back, id);
  EXPECT_EQ(back.database(), db.get());
  EXPECT_TRUE(back.isValid());
  EXPECT_EQ(back.objectClass(), OdDbLine::desc());
  ads_name name;
  ASSERT_EQ(oddbGetAdsName(name, id), eOk);
  OdDbObjectId fromName;
  ASSERT_EQ(oddbGetObjectId(fromName, name), eOk);
  EXPECT_EQ(fromName, id);
  // A stray number is refused rather than followed.
  OdDbObjectId stray;
  stray.setFromOldId(old + 12345);
  EXPECT_FALSE(stray.isValid());
}

TEST(DbCore, IdsOfADestroyedDatabaseStopResolving) {
  OdInt32 old;
  {
    OdDbDatabasePtr db = newDb();
    old = addLine(db, OdGePoint3d(), OdGePoint3d(1, 0, 0)).asOldId();
  }
  OdDbObjectId id;
  id.setFromOldId(old);
  EXPECT_TRUE(id.isNull());
}

TEST(DbCore, OpenModesAndErase) {
  OdDbDatabasePtr db = newDb();
  OdDbObjectId id = addLine(db, OdGePoint3d(), OdGePoint3d(1, 0, 0));
  {
    OdDbLinePtr l = OdDbLine::cast(id.openObject(OdDb::kForRead).get());
    ASSERT_FALSE(l.isNull());
    EXPECT_THROW(l->setStartPoint(OdGePoint3d(5, 5, 5)), OdError);
    EXPECT_EQ(l->upgradeOpen(), eOk);
    l->setStartPoint(OdGePoint3d(5, 5, 5));
    EXPECT_EQ(l->erase(), eOk);
  }
  EXPECT_TRUE(id.isErased());
  EXPECT_TRUE(id.openObject().isNull());
  OdDbObjectPtr erased = id.openObject(OdDb::kForWrite, true);
  ASSERT_FALSE(erased.isNull());
  EXPECT_EQ(erased->erase(false), eOk);
  EXPECT_FALSE(id.isErased());
}

TEST(DbCore, LockedLayerRefusesWrite) {
  OdDbDatabasePtr db = newDb();
  OdDbObjectId id = addLine(db, OdGePoint3d(), OdGePoint3d(1, 0, 0));
  {
    OdDbLayerTableRecordPtr l0 = OdDbLayerTableRecord::cast(db->getLayerZeroId().openObject(OdDb::kForWrite).get());
    l0->setIsLocked(true);
  }
  OdDbObjectPtr p;
  EXPECT_EQ(id.openObject(p, OdDb::kForWrite), eOnLockedLayer);
  EXPECT_EQ(id.openObject(p, OdDb::kForRead), eOk);
}

TEST(DbCore, XDataAndXrecord) {
  OdDbDatabasePtr db = newDb();
  OdDbObjectId id = addLine(db, OdGePoint3d(), OdGePoint3d(1, 0, 0));
  OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
  resbuf* rb = odutBuildList(1001, L"MYAPP", 1000, L"hello", 1070, 42, 1040, 2.5, 0);
  ASSERT_EQ(o->setXData(rb), eOk);
  odutRelRb(rb);
  resbuf* got = o->xData(L"MYAPP");
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->restype, 1001);
  ASSERT_NE(got->rbnext, nullptr);
  EXPECT_STREQ(got->rbnext->resval.rstring, L"hello");
  EXPECT_EQ(got->rbnext->rbnext->resval.rint, 42);
  odutRelRb(got);
  EXPECT_FALSE(db->getRegAppTable()->getAt(L"MYAPP", false).isNull());

  o->createExtensionDictionary();
  OdDbDictionaryPtr ext = OdDbDictionary::cast(o->extensionDictionary().openObject(OdDb::kForWrite).get());
  OdDbXrecordPtr xr = OdDbXrecord::createObject();
  resbuf* data = odutBuildList(1, L"text", 40, 1.5, 0);
  ASSERT_EQ(xr->setFromRbChain(data), eOk);
  odutRelRb(data);
  ext->setAt(L"DATA", xr);
  resbuf* back = xr->rbChain();
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->resval.rstring, L"text");
  EXPECT_DOUBLE_EQ(back->rbnext->resval.rreal, 1.5);
  odutRelRb(back);
}

TEST(DbCore, DxfRoundTripKeepsEntitiesAndHandles) {
  OdDbDatabasePtr db = newDb();
  OdDbObjectId lineId = addLine(db, OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  OdDbHandle lineHandle = lineId.getHandle();
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbCirclePtr c = OdDbCircle::createObject();
    c->setCenter(OdGePoint3d(10, 10, 0));
    c->setRadius(2.5);
    c->setNormal(OdGeVector3d(0, 0.6, 0.8));
    ms->appendOdDbEntity(c);
    OdDbArcPtr a = OdDbArc::createObject();
    a->setCenter(OdGePoint3d(-3, 4, 0));
    a->setRadius(1);
    a->setStartAngle(0.5);
    a->setEndAngle(2.0);
    ms->appendOdDbEntity(a);
    OdDbPointPtr p = OdDbPoint::createObject();
    p->setPosition(OdGePoint3d(7, 8, 9));
    ms->appendOdDbEntity(p);
  }
  std::string text;
  ASSERT_EQ(db->writeDxfText(text), eOk);
  OdDbDatabasePtr db2(new OdDbDatabase(false));
  OdDbAuditInfo info;
  ASSERT_EQ(db2->readDxfText(text.data(), text.size(), &info), eOk) << db2->lastFileError().utf8();
  OdDbObjectId id2 = db2->getOdDbObjectId(lineHandle);
  OdDbLinePtr l2 = OdDbLine::cast(id2.openObject().get());
  ASSERT_FALSE(l2.isNull());
  EXPECT_EQ(l2->startPoint(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(l2->endPoint(), OdGePoint3d(4, 5, 6));
  OdDbBlockTableRecordPtr ms2 = OdDbBlockTableRecord::cast(db2->getModelSpaceId().openObject().get());
  int n = 0;
  for (OdDbObjectIteratorPtr it = ms2->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->entity();
    if (OdDbCircle* c = OdDbCircle::cast(e.get()).get()) {
      EXPECT_TRUE(c->center().isEqualTo(OdGePoint3d(10, 10, 0), OdGeTol(1e-9)));
      EXPECT_TRUE(c->normal().isEqualTo(OdGeVector3d(0, 0.6, 0.8), OdGeTol(1e-9)));
    }
    ++n;
  }
  EXPECT_EQ(n, 4);
  EXPECT_EQ(info.numErrors(), 0) << info.report().utf8();
}

}  // namespace

TEST(DbCore, Release12SaveWritesPolylinesAndTextsInItsTerms) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  {
    OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite).get());
    OdDbPolylinePtr lw = OdDbPolyline::createObject();
    lw->addVertexAt(0, OdGePoint2d(0, 0), 0.5, 0.1, 0.2);
    lw->addVertexAt(1, OdGePoint2d(4, 0));
    lw->addVertexAt(2, OdGePoint2d(4, 3));
    lw->setClosed(true);
    lw->setElevation(2.0);
    ms->appendOdDbEntity(lw);
    OdDbMTextPtr mt = OdDbMText::createObject();
    mt->setLocation(OdGePoint3d(0, 10, 0));
    mt->setTextHeight(1.0);
    mt->setContents(L"first\\Psecond");
    ms->appendOdDbEntity(mt);
  }
  std::string text;
  ASSERT_EQ(db->writeDxfText(text, OdDb::vAC12), eOk);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  OdDbAuditInfo info;
  ASSERT_EQ(back->readDxfText(text.data(), text.size(), &info), eOk);
  EXPECT_EQ(info.numErrors(), 0) << info.report().utf8();
  OdDbBlockTableRecordPtr ms = OdDbBlockTableRecord::cast(back->getModelSpaceId().safeOpenObject().get());
  std::vector<OdString> texts;
  int polylines = 0;
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbObjectPtr o = it->objectId().safeOpenObject();
    if (OdDb2dPolylinePtr pl = OdDb2dPolyline::cast(o.get())) {
      ++polylines;
      EXPECT_TRUE(pl->isClosed());
      EXPECT_DOUBLE_EQ(pl->elevation(), 2.0);
      std::vector<OdDb2dVertexPtr> verts;
      for (OdDbObjectIteratorPtr v = pl->vertexIterator(); !v->done(); v->step())
        verts.push_back(OdDb2dVertex::cast(v->objectId().safeOpenObject().get()));
      ASSERT_EQ(verts.size(), 3u);
      EXPECT_DOUBLE_EQ(verts[0]->bulge(), 0.5);
      EXPECT_DOUBLE_EQ(verts[0]->startWidth(), 0.1);
      EXPECT_DOUBLE_EQ(verts[0]->endWidth(), 0.2);
      EXPECT_EQ(verts[2]->position(), OdGePoint3d(4, 3, 2));
    } else if (OdDbTextPtr t = OdDbText::cast(o.get())) {
      texts.push_back(t->textString());
    }
  }
  EXPECT_EQ(polylines, 1);
  EXPECT_EQ(texts, (std::vector<OdString>{L"first", L"second"}));
}
