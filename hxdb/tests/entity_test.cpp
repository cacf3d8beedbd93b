#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "CDbDxfFiler.h"
#include "Db2dPolyline.h"
#include "DbAttribute.h"
#include "DbBlockReference.h"
#include "DbBlockTableRecord.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbPolyFaceMesh.h"
#include "DbText.h"
#include "HxDbTestFixture.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"
#include "hxdbEntity.h"
#include "hxdbStatus.h"

namespace {

// A list the test owns.
struct List {
  resbuf* head = nullptr;
  explicit List(resbuf* h = nullptr) : head(h) {}
  List(const List&) = delete;
  List& operator=(const List&) = delete;
  ~List() { odutRelRb(head); }
  resbuf* find(int code, int nth = 0) const {
    for (resbuf* rb = head; rb; rb = rb->rbnext)
      if (rb->restype == code && nth-- == 0) return rb;
    return nullptr;
  }
  std::vector<int> codes() const {
    std::vector<int> c;
    for (resbuf* rb = head; rb; rb = rb->rbnext) c.push_back(rb->restype);
    return c;
  }
  void append(resbuf* tail) {
    resbuf** l = &head;
    while (*l) l = &(*l)->rbnext;
    *l = tail;
  }
};

resbuf* nameGroup(int code, const ads_name n) {
  resbuf* rb = odutNewRb(code);
  rb->resval.rlname[0] = n[0];
  rb->resval.rlname[1] = n[1];
  return rb;
}

class EntityTest : public WorkingDbTest {
 protected:
  OdDbObjectId addLine(const OdGePoint3d& a, const OdGePoint3d& b) {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbLinePtr line = OdDbLine::createObject();
    line->setStartPoint(a);
    line->setEndPoint(b);
    return ms->appendOdDbEntity(line);
  }
  void nameOf(const OdDbObjectId& id, OdInt32* n) {
    ads_name tmp = {0, 0};
    ASSERT_EQ(oddbGetAdsName(tmp, id), eOk);
    n[0] = tmp[0];
    n[1] = tmp[1];
  }
  OdDbObjectId idOf(const ads_name n) {
    OdDbObjectId id;
    oddbGetObjectId(id, n);
    return id;
  }
  int make(resbuf* list, ads_name out = nullptr) {
    List l(list);
    return hxdbEntMakeX(l.head, out);
  }
};

TEST_F(EntityTest, EntGetOfALineStartsWithNameTypeHandleOwner) {
  OdDbObjectId id = addLine(OdGePoint3d(1, 2, 0), OdGePoint3d(4, 6, 0));
  ads_name n;
  nameOf(id, n);
  List l(hxdbEntGet(n));
  ASSERT_NE(l.head, nullptr);
  std::vector<int> c = l.codes();
  ASSERT_GE(c.size(), 6u);
  EXPECT_EQ(c[0], -1);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 5);
  EXPECT_EQ(c[3], 330);
  EXPECT_EQ(c[4], 100);
  EXPECT_STREQ(l.find(0)->resval.rstring, L"LINE");
  EXPECT_STREQ(l.find(100)->resval.rstring, L"AcDbEntity");
  EXPECT_EQ(idOf(l.find(330)->resval.rlname), db->getModelSpaceId());
  EXPECT_EQ(l.find(11)->resval.rpoint[1], 6.0);
  EXPECT_EQ(l.find(-3), nullptr);
}

TEST_F(EntityTest, ApplicationListSelectsExtendedData) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  {
    OdDbObjectPtr o = id.safeOpenObject(OdDb::kForWrite);
    List x(odutBuildList(1001, L"APPA", 1070, 1, 1001, L"APPB", 1000, L"b", 1001, L"APPC", 1040, 2.5, 0));
    ASSERT_EQ(o->setXData(x.head), eOk);
  }
  ads_name n;
  nameOf(id, n);
  List all(odutBuildList(RTSTR, L"*", 0));
  List got(hxdbEntGetX(n, all.head));
  ASSERT_NE(got.find(-3), nullptr);
  EXPECT_NE(got.find(1001, 2), nullptr);
  List two(odutBuildList(RTSTR, L"appa", RTSTR, L"APPC", 0));
  List some(hxdbEntGetX(n, two.head));
  ASSERT_NE(some.find(-3), nullptr);
  EXPECT_STREQ(some.find(1001, 0)->resval.rstring, L"APPA");
  EXPECT_STREQ(some.find(1001, 1)->resval.rstring, L"APPC");
  EXPECT_EQ(some.find(1001, 2), nullptr);
  EXPECT_EQ(some.find(1000), nullptr);
  List none(odutBuildList(RTSTR, L"OTHER", 0));
  List without(hxdbEntGetX(n, none.head));
  EXPECT_EQ(without.find(-3), nullptr);
}

TEST_F(EntityTest, EntGetRefusesBadNames) {
  ads_name bad = {5, 0};
  EXPECT_EQ(hxdbEntGet(bad), nullptr);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  EXPECT_EQ(hxdbEntGet(nullptr), nullptr);
}

TEST_F(EntityTest, EntModWithoutNameGroup) {
  List l(odutBuildList(8, L"X", 0));
  EXPECT_EQ(hxdbEntMod(l.head), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
}

TEST_F(EntityTest, EntModRelease12ListReadsItsFirstGroup) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  ads_name n;
  nameOf(id, n);
  List l(nameGroup(-1, n));
  l.append(odutBuildList(RTDXF0, L"LINE", 8, L"NEWLAYER", 0));
  ASSERT_EQ(hxdbEntMod(l.head), RTNORM);
  OdDbEntityPtr e = id.safeOpenObject();
  EXPECT_EQ(e->layer(), L"NEWLAYER");
  List direct(nameGroup(-1, n));
  direct.append(odutBuildList(62, 3, 0));
  ASSERT_EQ(hxdbEntMod(direct.head), RTNORM);
  e = id.safeOpenObject();
  EXPECT_EQ(e->colorIndex(), 3);
}

TEST_F(EntityTest, EntModOfAnEntGetListRoundTrips) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  ads_name n;
  nameOf(id, n);
  List l(hxdbEntGet(n));
  resbuf* end = l.find(11);
  ASSERT_NE(end, nullptr);
  end->resval.rpoint[0] = 9;
  ASSERT_EQ(hxdbEntMod(l.head), RTNORM);
  OdDbLinePtr line = id.safeOpenObject();
  EXPECT_EQ(line->endPoint().x, 9.0);
  // The caller's list is left as it was.
  EXPECT_EQ(l.head->restype, -1);
}

TEST_F(EntityTest, EntModOfErasedOrUnknownObjects) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  ads_name n;
  nameOf(id, n);
  ASSERT_EQ(hxdbEntDel(n), RTNORM);
  List l(nameGroup(-1, n));
  l.append(odutBuildList(8, L"A", 0));
  EXPECT_EQ(hxdbEntMod(l.head), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrNotWritable);
  ads_name bad = {7, 7};
  List b(nameGroup(-1, bad));
  EXPECT_EQ(hxdbEntMod(b.head), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
}

// An object whose reader takes its value and then refuses the rest.
class PickyObject : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(PickyObject);
  int value = 1;
  int other = 1;
  OdResult readValues(OdDbDxfFiler* f) {
    while (!f->atEOF()) {
      int code = f->nextItem();
      if (code == -9999) break;
      if (code == 70) value = f->rdInt16();
      if (code == 71) other = f->rdInt16();
      if (code == 1) return eInvalidInput;
    }
    return eOk;
  }
  void writeValues(OdDbDxfFiler* f) const {
    f->wrInt16(70, OdInt16(value));
    f->wrInt16(71, OdInt16(other));
  }
  OdResult dxfInFields_R12(OdDbDxfFiler* f) override { return readValues(f); }
  void dxfOutFields_R12(OdDbDxfFiler* f) const override {
    OdDbObject::dxfOutFields_R12(f);
    writeValues(f);
  }
  OdResult dxfInFields(OdDbDxfFiler* f) override {
    OdResult r = OdDbObject::dxfInFields(f);
    if (r != eOk) return r;
    f->atSubclassData(L"AcDbPicky");
    return readValues(f);
  }
  void dxfOutFields(OdDbDxfFiler* f) const override {
    OdDbObject::dxfOutFields(f);
    f->wrSubclassMarker(L"AcDbPicky");
    writeValues(f);
  }
};
ODRX_DEFINE_MEMBERS2(PickyObject, OdDbObject, OdRxObjectPtr(static_cast<OdRxObject*>(new PickyObject)), 0, 0, 0,
                     L"HXPICKY", L"", 0)

TEST_F(EntityTest, RefusedEntModLeavesTheObjectAsItWas) {
  PickyObject::rxInit();
  OdSmartPtr<PickyObject> p = PickyObject::createObject();
  OdDbObjectId id = db->addOdDbObject(p.get());
  p->close();
  ads_name n;
  nameOf(id, n);
  List l(nameGroup(-1, n));
  l.append(odutBuildList(70, 5, 71, 6, 1, L"refused", 0));
  EXPECT_EQ(hxdbEntMod(l.head), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrDxfRefused);
  OdSmartPtr<PickyObject> back = PickyObject::cast(id.safeOpenObject().get());
  EXPECT_EQ(back->value, 1);
  EXPECT_EQ(back->other, 1);
  back->close();
  List ok(nameGroup(-1, n));
  ok.append(odutBuildList(70, 5, 0));
  EXPECT_EQ(hxdbEntMod(ok.head), RTNORM);
  back = PickyObject::cast(id.safeOpenObject().get());
  EXPECT_EQ(back->value, 5);
  back->close();
  back.release();
  p.release();
  PickyObject::rxUninit();
}

TEST_F(EntityTest, ModObjectReadsFromAfterItsStartGroup) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbObjectPtr obj = id.safeOpenObject(OdDb::kForWrite);
  List l(odutBuildList(RTDXF0, L"LINE", 5, L"1F", 8, L"SKIPPED", 62, 5, 0));
  EXPECT_EQ(modObject(db.get(), obj.get(), l.head), RTNORM);
  OdDbEntityPtr e = obj;
  EXPECT_EQ(e->colorIndex(), 5);
  EXPECT_EQ(e->layer(), L"0");
}

TEST_F(EntityTest, MakeLineFromRelease12AndMarkedLists) {
  ads_name made = {0, 0};
  double a[3] = {1, 1, 0}, b[3] = {5, 1, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"LINE", 8, L"MADE", 10, a, 11, b, 0), made), RTNORM);
  EXPECT_EQ(errnoValue(), 0);
  OdDbLinePtr line = idOf(made).safeOpenObject();
  EXPECT_EQ(line->endPoint().x, 5.0);
  EXPECT_EQ(line->layer(), L"MADE");
  EXPECT_EQ(line->ownerId(), db->getModelSpaceId());
  // Markers do not stop a release-12 type from being read as one.
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"LINE", 100, L"AcDbEntity", 8, L"0", 100, L"AcDbLine", 10, b, 11, a, 0),
                 made),
            RTNORM);
  line = idOf(made).safeOpenObject();
  EXPECT_EQ(line->endPoint().x, 1.0);
}

TEST_F(EntityTest, MakeRefusesUnknownTypes) {
  ads_name made = {3, 3};
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"NOSUCHTHING", 8, L"0", 0), made), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrCannotAdd);
  EXPECT_EQ(made[0], 0);
  EXPECT_EQ(hxdbEntMake(nullptr), RTNORM);
  dropWorkingDb();
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"LINE", 0), made), RTERROR);
}

TEST_F(EntityTest, BlockDefinitionsAreMadeAndRedefinedInPlace) {
  double o[3] = {0, 0, 0}, p[3] = {2, 0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"PART", 70, 0, 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"LINE", 10, o, 11, p, 0)), RTNORM);
  ads_name endName = {0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0), endName), RTKWORD);
  OdDbBlockTablePtr bt = db->getBlockTable();
  OdDbObjectId blockId = bt->getAt(L"PART", false);
  ASSERT_FALSE(blockId.isNull());
  bt.release();
  {
    OdDbBlockTableRecordPtr btr = blockId.safeOpenObject();
    OdDbObjectIdArray ents;
    btr->getEntityIds(ents);
    ASSERT_EQ(ents.size(), 1u);
    EXPECT_EQ(idOf(endName), btr->blockEndId());
  }
  // An insert of it, then a new definition of the same name.
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"INSERT", 2, L"PART", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"PART", 10, p, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"CIRCLE", 10, o, 40, 1.0, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"CIRCLE", 10, p, 40, 2.0, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0)), RTKWORD);
  OdDbBlockTableRecordPtr btr = blockId.safeOpenObject();
  EXPECT_EQ(btr->origin().x, 2.0);
  OdDbObjectIdArray ents;
  btr->getEntityIds(ents);
  ASSERT_EQ(ents.size(), 2u);
  EXPECT_EQ(ents[0].objectClass()->name(), L"OdDbCircle");
  OdDbObjectIdArray refs;
  btr->getBlockReferenceIds(refs);
  EXPECT_EQ(refs.size(), 1u);
  // The BLOCK of the definition names its first entity.
  ads_name beginName;
  nameOf(btr->blockBeginId(), beginName);
  List bl(hxdbEntGet(beginName));
  ASSERT_NE(bl.head, nullptr);
  resbuf* last = bl.head;
  while (last->rbnext) last = last->rbnext;
  EXPECT_EQ(last->restype, -2);
  EXPECT_EQ(idOf(last->resval.rlname), ents[0]);
}

TEST_F(EntityTest, AnonymousBlockDefinition) {
  double o[3] = {0, 0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"*U", 70, 1, 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"POINT", 10, o, 0)), RTNORM);
  ads_name endName = {0, 0};
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0), endName), RTKWORD);
  OdDbObjectPtr end = idOf(endName).safeOpenObject();
  OdDbBlockTableRecordPtr btr = end->ownerId().safeOpenObject();
  EXPECT_TRUE(btr->isAnonymous());
  EXPECT_EQ(btr->getName().left(2), L"*U");
}

TEST_F(EntityTest, EmptyBlockHasNoFirstEntityGroup) {
  double o[3] = {0, 0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"EMPTY", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0)), RTKWORD);
  OdDbBlockTableRecordPtr btr = db->getBlockTable()->getAt(L"EMPTY", false).safeOpenObject();
  ads_name beginName;
  nameOf(btr->blockBeginId(), beginName);
  List bl(hxdbEntGet(beginName));
  ASSERT_NE(bl.head, nullptr);
  EXPECT_EQ(bl.find(-2), nullptr);
  EXPECT_STREQ(bl.find(0)->resval.rstring, L"BLOCK");
}

TEST_F(EntityTest, NestedAndRefusedBlockDefinitions) {
  double o[3] = {0, 0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"OUTER", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"outer", 10, o, 0)), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMakeRefused);
  // The refusal discarded OUTER: ENDBLK has nothing to end.
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0)), RTREJ);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"OUTER", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"INNER", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"POINT", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0)), RTKWORD);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"INSERT", 2, L"INNER", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0)), RTKWORD);
  OdDbBlockTablePtr bt = db->getBlockTable();
  EXPECT_TRUE(bt->has(L"INNER"));
  OdDbBlockTableRecordPtr outer = bt->getAt(L"OUTER", false).safeOpenObject();
  OdDbObjectIdArray ents;
  outer->getEntityIds(ents);
  ASSERT_EQ(ents.size(), 1u);
  EXPECT_EQ(ents[0].objectClass(), OdDbBlockReference::desc());
}

TEST_F(EntityTest, InsertWithAttributes) {
  double o[3] = {0, 0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"BLOCK", 2, L"TAGGED", 10, o, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ENDBLK", 0)), RTKWORD);
  ads_name ins = {0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"INSERT", 2, L"TAGGED", 66, 1, 10, o, 0), ins), RTNORM);
  EXPECT_EQ(ins[0], 0);  // pending until its sequence ends
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ATTRIB", 10, o, 40, 1.0, 1, L"V1", 2, L"T1", 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"ATTRIB", 10, o, 40, 1.0, 1, L"V2", 2, L"T2", 0)), RTNORM);
  ads_name seq = {0, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"SEQEND", 0), seq), RTNORM);
  OdDbObjectId seqId = idOf(seq);
  ASSERT_FALSE(seqId.isNull());
  OdDbObjectPtr seqObj = seqId.safeOpenObject();
  OdDbBlockReferencePtr ref = seqObj->ownerId().safeOpenObject();
  int count = 0;
  for (OdDbObjectIteratorPtr it = ref->attributeIterator(); !it->done(); it->step()) ++count;
  EXPECT_EQ(count, 2);
  // The SEQEND list names its owner.
  List sl(hxdbEntGet(seq));
  ASSERT_NE(sl.find(-2), nullptr);
  EXPECT_EQ(idOf(sl.find(-2)->resval.rlname), ref->objectId());
}

TEST_F(EntityTest, AttributeWithoutInsertIsRefused) {
  double o[3] = {0, 0, 0};
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"ATTRIB", 10, o, 40, 1.0, 1, L"V", 2, L"T", 0)), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMakeRefused);
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"SEQEND", 0)), RTERROR);
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"INSERT", 2, L"NOSUCHBLOCK", 10, o, 0)), RTERROR);
}

TEST_F(EntityTest, PolylineWithVertices) {
  double a[3] = {0, 0, 0}, b[3] = {3, 0, 0}, c[3] = {3, 4, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 1, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, a, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, b, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, c, 0)), RTNORM);
  ads_name seq;
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"SEQEND", 0), seq), RTNORM);
  OdDbObjectPtr s = idOf(seq).safeOpenObject();
  OdDb2dPolylinePtr pl = OdDb2dPolyline::cast(s->ownerId().safeOpenObject().get());
  ASSERT_FALSE(pl.isNull());
  OdDbObjectIdArray ids;
  pl->subEntityIds(ids);
  EXPECT_EQ(ids.size(), 3u);
  // A vertex without its polyline is refused.
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, a, 0)), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMakeRefused);
}

TEST_F(EntityTest, PolyfaceMeshWithFaceRecords) {
  double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 64, 71, 3, 72, 1, 0)), RTNORM);
  for (double* p : {a, b, c}) ASSERT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, p, 70, 192, 0)), RTNORM);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, a, 70, 128, 71, 1, 72, 2, 73, 3, 0)), RTNORM);
  // A face record does not fit a 2D polyline.
  ads_name seq;
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"SEQEND", 0), seq), RTNORM);
  OdDbObjectPtr s = idOf(seq).safeOpenObject();
  OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::cast(s->ownerId().safeOpenObject().get());
  ASSERT_FALSE(mesh.isNull());
  OdDbObjectIdArray ids;
  mesh->subEntityIds(ids);
  EXPECT_EQ(ids.size(), 4u);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 0, 0)), RTNORM);
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"VERTEX", 10, a, 70, 128, 71, 1, 0)), RTERROR);
}

TEST_F(EntityTest, TableRecordsAndObjects) {
  ads_name made;
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"LAYER", 2, L"BYLIST", 70, 0, 62, 2, 6, L"Continuous", 0), made), RTNORM);
  EXPECT_TRUE(db->getLayerTable()->has(L"BYLIST"));
  EXPECT_EQ(make(odutBuildList(RTDXF0, L"LAYER", 2, L"bylist", 70, 0, 0)), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMakeRefused);
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"XRECORD", 100, L"AcDbXrecord", 1, L"payload", 0), made), RTNORM);
  OdDbObjectPtr x = idOf(made).safeOpenObject();
  EXPECT_TRUE(x->ownerId().isNull());
}

TEST_F(EntityTest, TextsAreRecomputedOnceMade) {
  double o[3] = {1, 1, 0};
  ads_name made;
  ASSERT_EQ(make(odutBuildList(RTDXF0, L"TEXT", 10, o, 40, 2.5, 1, L"hello", 0), made), RTNORM);
  OdDbTextPtr t = idOf(made).safeOpenObject();
  EXPECT_EQ(t->textString(), L"hello");
}

TEST_F(EntityTest, EntDelTogglesAndRespectsLockedLayers) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  ads_name n;
  nameOf(id, n);
  ASSERT_EQ(hxdbEntDel(n), RTNORM);
  EXPECT_TRUE(id.isErased());
  ASSERT_EQ(hxdbEntDel(n), RTNORM);
  EXPECT_FALSE(id.isErased());
  {
    OdDbLayerTableRecordPtr zero = db->getLayerZeroId().safeOpenObject(OdDb::kForWrite);
    zero->setIsLocked(true);
  }
  EXPECT_EQ(hxdbEntDel(n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  EXPECT_FALSE(id.isErased());
  ads_name zero = {0, 0};
  EXPECT_EQ(hxdbEntDel(zero), RTERROR);
}

TEST_F(EntityTest, WalkingMainEntities) {
  ads_name n = {0, 0};
  EXPECT_EQ(hxdbEntNext(nullptr, n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
  EXPECT_EQ(hxdbEntLast(n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
  OdDbObjectId a = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  OdDbObjectId b = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  ASSERT_EQ(hxdbEntNext(nullptr, n), RTNORM);
  EXPECT_EQ(idOf(n), a);
  ads_name second;
  ASSERT_EQ(hxdbEntNext(n, second), RTNORM);
  EXPECT_EQ(idOf(second), b);
  ads_name after = {9, 9};
  EXPECT_EQ(hxdbEntNext(second, after), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
  EXPECT_EQ(after[0], 9);  // untouched on failure
  ASSERT_EQ(hxdbEntLast(n), RTNORM);
  EXPECT_EQ(idOf(n), b);
  EXPECT_EQ(hxdbEntNext(n, nullptr), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  ads_name bad = {4, 4};
  EXPECT_EQ(hxdbEntNext(bad, n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
}

TEST_F(EntityTest, HandEntFindsObjectsByHandle) {
  OdDbObjectId id = addLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  ads_name n = {1, 1};
  ASSERT_EQ(hxdbHandEnt(id.getHandle().ascii().c_str(), n), RTNORM);
  EXPECT_EQ(idOf(n), id);
  EXPECT_EQ(hxdbHandEnt(L"FFFFFF", n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadHandle);
  EXPECT_EQ(n[0], 0);
  EXPECT_EQ(hxdbHandEnt(L"", n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
  EXPECT_EQ(hxdbHandEnt(L"zz", n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadHandle);
  ads_name l;
  EXPECT_EQ(hxdbEntUpd(n), RTERROR);
  ASSERT_EQ(hxdbEntLast(l), RTNORM);
  EXPECT_EQ(hxdbEntUpd(l), RTNORM);
}

// Every entity class of the database: its list writes back into it
// unchanged, and a list without its identity groups makes an equal one.
class EveryEntityKind : public EntityTest {};

std::vector<OdRxClass*> concreteEntityClasses() {
  std::vector<OdRxClass*> out;
  OdRxDictionaryPtr dict = odrxClassDictionary();
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
    if (!c->constructor() || !c->isDerivedFrom(OdDbEntity::desc()) || c->dxfName().isEmpty()) continue;
    out.push_back(c);
  }
  return out;
}

std::string dumpList(const resbuf* rb) {
  std::string out;
  for (; rb; rb = rb->rbnext) {
    out += std::to_string(rb->restype);
    if (odutRbValueKind(rb->restype) == kRbString && rb->resval.rstring) {
      std::wstring w(rb->resval.rstring);
      out += "=" + std::string(w.begin(), w.end());
    } else if (odutRbValueKind(rb->restype) == kRbInt16) {
      out += "=" + std::to_string(rb->resval.rint);
    } else if (odutRbValueKind(rb->restype) == kRbReal) {
      out += "=" + std::to_string(rb->resval.rreal);
    }
    out += " ";
  }
  return out;
}

bool sameGroups(const resbuf* a, const resbuf* b, std::wstring& why) {
  for (; a && b; a = a->rbnext, b = b->rbnext) {
    if (a->restype != b->restype) {
      why = L"code " + std::to_wstring(a->restype) + L" vs " + std::to_wstring(b->restype);
      return false;
    }
    if (a->restype == -1 || a->restype == 5 || a->restype == 330 || a->restype == -2 || a->restype == 360) continue;
    switch (odutRbValueKind(a->restype)) {
      case kRbString:
        if (std::wcscmp(a->resval.rstring ? a->resval.rstring : L"", b->resval.rstring ? b->resval.rstring : L"")) {
          why = L"text of " + std::to_wstring(a->restype);
          return false;
        }
        break;
      case kRbReal:
        if (a->resval.rreal != b->resval.rreal) {
          why = L"real of " + std::to_wstring(a->restype);
          return false;
        }
        break;
      case kRbPoint:
        for (int i = 0; i < 3; ++i)
          if (a->resval.rpoint[i] != b->resval.rpoint[i]) {
            why = L"point of " + std::to_wstring(a->restype);
            return false;
          }
        break;
      case kRbInt16: case kRbBool:
        if (a->resval.rint != b->resval.rint) {
          why = L"int of " + std::to_wstring(a->restype);
          return false;
        }
        break;
      case kRbInt32:
        if (a->resval.rlong != b->resval.rlong) {
          why = L"long of " + std::to_wstring(a->restype);
          return false;
        }
        break;
      default: break;
    }
  }
  if (a || b) why = L"lengths differ";
  return !a && !b;
}

TEST_F(EveryEntityKind, ListsRoundTripThroughModifyAndMake) {
  std::vector<OdRxClass*> classes = concreteEntityClasses();
  ASSERT_GT(classes.size(), 5u);
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  for (OdRxClass* c : classes) {
    OdString dxf = c->dxfName();
    // Parts of complex entities and block definitions are made through
    // their owners (tested above).
    if (dxf == L"VERTEX" || dxf == L"SEQEND" || dxf == L"ATTRIB" || dxf == L"BLOCK" || dxf == L"ENDBLK") continue;
    OdDbEntityPtr ent = OdDbEntity::cast(c->create().get());
    ASSERT_FALSE(ent.isNull()) << c->name().c_str();
    ent->setDatabaseDefaults(db.get());
    OdDbObjectId id;
    try {
      id = ms->appendOdDbEntity(ent.get());
    } catch (const OdError&) {
      continue;  // a kind that needs data before it can join a drawing
    }
    ent->close();
    ads_name n;
    nameOf(id, n);
    List before(hxdbEntGet(n));
    ASSERT_NE(before.head, nullptr) << c->name().c_str();
    EXPECT_EQ(hxdbEntMod(before.head), RTNORM) << c->name().c_str();
    List after(hxdbEntGet(n));
    std::wstring why;
    EXPECT_TRUE(sameGroups(before.head, after.head, why)) << c->name().c_str() << " " << std::string(why.begin(), why.end()) << "\n"
      << dumpList(before.head) << "\n" << dumpList(after.head);
    // The same list without its identity makes a copy of it.
    List copy(odutDupOdRbChain(before.head->rbnext));
    for (resbuf** l = &copy.head; *l;) {
      if ((*l)->restype == 5 || (*l)->restype == 330 || (*l)->restype == -2 || (*l)->restype == 102 || (*l)->restype == 360) {
        resbuf* gone = *l;
        *l = gone->rbnext;
        gone->rbnext = nullptr;
        odutRelRb(gone);
      } else {
        l = &(*l)->rbnext;
      }
    }
    ads_name made = {0, 0};
    int st = hxdbEntMakeX(copy.head, made);
    if (dxf == L"INSERT") continue;  // needs a block (covered above)
    ASSERT_EQ(st, RTNORM) << c->name().c_str();
    if (made[0] == 0) continue;  // a sequence owner waits for its SEQEND
    List madeList(hxdbEntGet(made));
    EXPECT_TRUE(sameGroups(before.head, madeList.head, why)) << c->name().c_str() << " made: "
                                                          << std::string(why.begin(), why.end()) << "\n"
                                                          << dumpList(before.head) << "\n" << dumpList(madeList.head);
  }
  hxdbEntMake(nullptr);
}

}  // namespace
