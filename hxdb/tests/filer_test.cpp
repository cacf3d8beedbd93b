#include <gtest/gtest.h>

#include "CDbDxfFiler.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "resbuf.h"

namespace {

struct ListOwner {
  resbuf* head = nullptr;
  ~ListOwner() { odutRelRb(head); }
};

TEST(ResbufFiler, OneGroupReadsAsEmpty) {
  ListOwner l;
  l.head = odutBuildList(RTDXF0, L"LINE", 0);
  ASSERT_NE(l.head, nullptr);
  CDbDxfFiler f;
  f.setList(l.head);
  EXPECT_EQ(f.nextItem(), -9999);
  EXPECT_TRUE(f.atEOF());
}

TEST(ResbufFiler, Release12SubclassQueriesRewind) {
  ListOwner l;
  l.head = odutBuildList(RTDXF0, L"LINE", 8, L"WALLS", 62, 3, 0);
  CDbDxfFiler f;
  f.setList(l.head);
  f.setVersion(OdDb::vAC12);
  EXPECT_EQ(f.nextItem(), 8);
  EXPECT_EQ(f.nextItem(), 62);
  EXPECT_TRUE(f.atSubclassData(L"AcDbAnything"));
  EXPECT_EQ(f.nextItem(), 8);
}

TEST(ResbufFiler, SubclassMarkersMatchWithoutCase) {
  ListOwner l;
  l.head = odutBuildList(RTDXF0, L"LINE", 100, L"AcDbEntity", 8, L"0", 0);
  CDbDxfFiler f;
  f.setList(l.head);
  EXPECT_TRUE(f.atEOF());  // marker next at the current format
  EXPECT_TRUE(f.atSubclassData(L"ACDBENTITY"));
  EXPECT_FALSE(f.atSubclassData(L"AcDbEntity"));  // next is 8: nothing consumed
  EXPECT_EQ(f.nextItem(), 8);
  OdString s;
  f.rdString(s);
  EXPECT_EQ(s, L"0");
}

TEST(ResbufFiler, WritesAppendTypedGroups) {
  CDbDxfFiler f;
  f.wrString(0, L"X");
  f.wrInt16(70, 5);
  f.wrInt8(280, -2);
  f.wrBool(290, true);
  f.wrInt32(90, 70000);
  f.wrDouble(40, 2.5);
  f.wrAngle(50, 1.25);
  f.wrPoint2d(10, OdGePoint2d(1, 2));
  f.wrPoint3d(11, OdGePoint3d(3, 4, 5));
  f.wrHandle(5, OdDbHandle(0x1AF));
  f.wrInt64(160, 0x123456789ALL);
  const OdUInt8 bytes[3] = {1, 2, 3};
  f.wrBinaryChunk(310, bytes, 3);
  f.writeXDataStart();
  resbuf* list = f.detachList();
  ListOwner owner;
  owner.head = list;
  const resbuf* rb = list;
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->restype, 0);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rint, 5);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rint, -2);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rint, 1);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rlong, 70000);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rreal, 2.5);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rreal, 1.25);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rpoint[2], 0.0);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rpoint[2], 5.0);
  rb = rb->rbnext;
  EXPECT_STREQ(rb->resval.rstring, L"1AF");
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, 160);  // 64-bit groups are kept whole
  EXPECT_EQ(rb->resval.mnInt64, 0x123456789ALL);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rbinary.clen, 3);
  EXPECT_EQ(rb->resval.rbinary.buf[2], 3);
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, -3);
  EXPECT_EQ(rb->rbnext, nullptr);
}

TEST(ResbufFiler, ReadsBackWhatWasWritten) {
  CDbDxfFiler w;
  w.wrPoint2d(10, OdGePoint2d(7, 8));
  w.wrInt64(160, -5);
  w.wrHandle(5, OdDbHandle(0xFF));
  w.wrInt16(70, 0x1234);
  ListOwner l;
  l.head = odutNewRb(0);
  l.head->resval.rstring = odutNewString(L"X");
  l.head->rbnext = w.detachList();
  CDbDxfFiler r;
  r.setList(l.head);
  ASSERT_EQ(r.nextItem(), 10);
  OdGePoint3d p;
  r.rdPoint3d(p);
  EXPECT_EQ(p, OdGePoint3d(7, 8, 0));
  ASSERT_EQ(r.nextItem(), 160);
  EXPECT_EQ(r.rdInt64(), -5);
  ASSERT_EQ(r.nextItem(), 5);
  EXPECT_EQ(r.rdHandle().value(), 0xFFu);
  ASSERT_EQ(r.nextItem(), 70);
  EXPECT_EQ(r.rdInt16(), 0x1234);
  EXPECT_EQ(r.rdUInt8(), 0x34);
  // A read of the wrong kind gets a converted value, never a stray pointer.
  OdString s(L"kept");
  r.rdString(s);
  EXPECT_EQ(s, L"kept");
  EXPECT_EQ(r.rdDouble(), double(0x1234));
  EXPECT_EQ(r.nextItem(), -9999);
  EXPECT_EQ(r.current(), nullptr);
}

TEST(ResbufFiler, PushBackReturnsToTheHead) {
  ListOwner l;
  l.head = odutBuildList(RTDXF0, L"LINE", 8, L"A", 0);
  CDbDxfFiler f;
  f.setList(l.head);
  EXPECT_EQ(f.nextItem(), 8);
  f.pushBackItem();
  EXPECT_EQ(f.current(), l.head);
  f.pushBackItem();
  EXPECT_EQ(f.current(), l.head);
  EXPECT_EQ(f.nextItem(), 8);
  EXPECT_EQ(f.nextItem(), -9999);
  f.pushBackItem();  // from the end back to the last group
  EXPECT_EQ(f.nextItem(), -9999);
}

TEST(ResbufFiler, ExtendedDataAndEndQueries) {
  ListOwner l;
  l.head = odutBuildList(RTDXF0, L"LINE", -3, 1001, L"APP", 1070, 4, 0);
  CDbDxfFiler f;
  f.setList(l.head);
  EXPECT_FALSE(f.atEndOfObject());
  EXPECT_TRUE(f.atExtendedData());
  EXPECT_EQ(f.current()->restype, -3);
  EXPECT_TRUE(f.atExtendedData());  // 1001 next: nothing consumed
  EXPECT_TRUE(f.atEOF());
  EXPECT_EQ(f.nextItem(), 1001);
  f.seek(0, OdDb::kSeekFromEnd);
  EXPECT_EQ(f.current()->restype, 1070);
  f.seek(0, OdDb::kSeekFromStart);
  EXPECT_EQ(f.current(), l.head);
  EXPECT_EQ(f.filerType(), OdDb::kBagFiler);
  EXPECT_EQ(f.tell(), 0u);
}

TEST(ResbufFiler, ObjectIdsTravelAsEntityNames) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  CDbDxfFiler f;
  f.setDatabase(db.get());
  f.wrObjectId(330, db->getModelSpaceId());
  ads_name n = {1, 2};
  f.wrAdsName(-1, n);
  resbuf* rb = odutNewRb(8);
  rb->resval.rstring = odutNewString(L"copy");
  f.wrResBufCopy(rb);
  odutRelRb(rb);
  ListOwner l;
  l.head = odutNewRb(0);
  l.head->resval.rstring = odutNewString(L"X");
  l.head->rbnext = f.detachList();
  CDbDxfFiler r;
  r.setList(l.head);
  ASSERT_EQ(r.nextItem(), 330);
  EXPECT_EQ(r.rdObjectId(), db->getModelSpaceId());
  ASSERT_EQ(r.nextItem(), -1);
  EXPECT_TRUE(r.rdObjectId().isNull());  // not a live name
  ASSERT_EQ(r.nextItem(), 8);
  OdString s;
  r.rdString(s);
  EXPECT_EQ(s, L"copy");
}

}  // namespace
