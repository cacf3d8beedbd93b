// OLE frames: the object's data and rectangle through a drawing file, the
// whole frame through a copy, and sizing about the upper left corner.
#include <gtest/gtest.h>

#include <string>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbIdMapping.h"
#include "DbOle2Frame.h"
#include "GeMatrix3d.h"

namespace {

OdRectangle3d upright(double left, double top, double right, double bottom) {
  OdRectangle3d r;
  r.upLeft.set(left, top, 0);
  r.upRight.set(right, top, 0);
  r.lowLeft.set(left, bottom, 0);
  r.lowRight.set(right, bottom, 0);
  return r;
}

bool same(const OdGePoint3d& a, const OdGePoint3d& b) { return a.isEqualTo(b, OdGeTol(1e-9)); }

OdDbObjectId addFrame(OdDbDatabase* db, const OdRectangle3d& r, size_t dataSize) {
  OdDbOle2FramePtr f = OdDbOle2Frame::createObject();
  f->setDatabaseDefaults(db);
  f->setPosition(r);
  f->setType(OdDbOle2Frame::kLink);
  f->setUserType(L"Paintbrush Picture");
  OdBinaryData data;
  for (size_t i = 0; i < dataSize; ++i) data.append(OdUInt8(i * 7));
  f->setCompoundDocument(data);
  f->unhandled_setHimetricSize(3000, 2000);
  f->setOutputQuality(2);
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  return ms->appendOdDbEntity(f.get());
}

OdDbOle2FramePtr onlyFrame(OdDbDatabase* db) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  OdDbOle2FramePtr found;
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbOle2FramePtr f = OdDbOle2Frame::cast(it->entity().get());
    if (f.isNull()) continue;
    EXPECT_TRUE(found.isNull()) << "more than one frame";
    found = f;
  }
  return found;
}

TEST(DbOle2Frame, DrawingFileKeepsTheDataInLinesAndTheUprightRectangle) {
  struct Case {
    size_t dataSize, lines;
  } cases[] = {{0, 0}, {1, 1}, {127, 1}, {128, 2}, {300, 3}};
  for (const Case& c : cases) {
    OdDbDatabasePtr db(new OdDbDatabase(true));
    OdDbObjectId id = addFrame(db, upright(10, 50, 40, 30), c.dataSize);
    std::string dxf;
    ASSERT_EQ(db->writeDxfText(dxf), eOk);
    size_t lines = 0;
    for (size_t at = dxf.find("\n310\n"); at != std::string::npos; at = dxf.find("\n310\n", at + 1)) ++lines;
    EXPECT_EQ(lines, c.lines) << c.dataSize;
    OdDbDatabasePtr back(new OdDbDatabase(false));
    ASSERT_EQ(back->readDxfText(dxf.data(), dxf.size()), eOk);
    OdDbOle2FramePtr f = onlyFrame(back);
    ASSERT_FALSE(f.isNull());
    OdRectangle3d r;
    f->position(r);
    EXPECT_TRUE(same(r.upLeft, OdGePoint3d(10, 50, 0)));
    EXPECT_TRUE(same(r.upRight, OdGePoint3d(40, 50, 0)));
    EXPECT_TRUE(same(r.lowLeft, OdGePoint3d(10, 30, 0)));
    EXPECT_TRUE(same(r.lowRight, OdGePoint3d(40, 30, 0)));
    EXPECT_EQ(f->getType(), OdDbOle2Frame::kLink);
    EXPECT_EQ(f->getUserType(), OdString(L"Paintbrush Picture"));
    OdDbOle2FramePtr source = OdDbOle2Frame::cast(id.openObject().get());
    EXPECT_TRUE(f->compoundDocument() == source->compoundDocument()) << c.dataSize;
  }
}

TEST(DbOle2Frame, CopyKeepsTheWholeFrame) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdRectangle3d tilted;
  tilted.upLeft.set(0, 10, 0);
  tilted.upRight.set(8, 16, 0);
  tilted.lowLeft.set(3, 6, 0);
  tilted.lowRight.set(11, 12, 0);
  OdDbObjectId id = addFrame(db, tilted, 40);
  OdDbIdMapping map;
  OdDbObjectIdArray ids;
  ids.append(id);
  ASSERT_EQ(db->deepCloneObjects(ids, db->getModelSpaceId(), map), eOk);
  OdDbIdPair pair(id);
  ASSERT_TRUE(map.compute(pair));
  OdDbOle2FramePtr copy = OdDbOle2Frame::cast(pair.value().openObject().get());
  ASSERT_FALSE(copy.isNull());
  OdRectangle3d r;
  copy->position(r);
  EXPECT_TRUE(same(r.upRight, tilted.upRight));
  EXPECT_TRUE(same(r.lowLeft, tilted.lowLeft));
  EXPECT_EQ(copy->unhandled_himetricWidth(), 3000);
  EXPECT_EQ(copy->unhandled_himetricHeight(), 2000);
  EXPECT_EQ(copy->outputQuality(), 2);
  EXPECT_EQ(copy->compoundDocument().size(), 40u);
}

TEST(DbOle2Frame, SizesKeepTheUpperLeftCornerAndTheEdges) {
  OdDbOle2FramePtr f = OdDbOle2Frame::createObject();
  f->setPosition(upright(0, 20, 30, 0));
  f->setWcsWidth(10);
  f->setWcsHeight(5);
  OdRectangle3d r;
  f->position(r);
  EXPECT_TRUE(same(r.upLeft, OdGePoint3d(0, 20, 0)));
  EXPECT_TRUE(same(r.upRight, OdGePoint3d(10, 20, 0)));
  EXPECT_TRUE(same(r.lowLeft, OdGePoint3d(0, 15, 0)));
  EXPECT_TRUE(same(r.lowRight, OdGePoint3d(10, 15, 0)));
  f->setLocation(OdGePoint3d(100, 100, 0));
  f->position(r);
  EXPECT_TRUE(same(r.lowRight, OdGePoint3d(110, 95, 0)));
  EXPECT_THROW(f->setWcsWidth(0), OdError);
  EXPECT_THROW(f->setWcsHeight(-1), OdError);
  f->transformBy(OdGeMatrix3d::scaling(2, OdGePoint3d(100, 100, 0)));
  EXPECT_NEAR(f->wcsWidth(), 20, 1e-12);
  EXPECT_NEAR(f->wcsHeight(), 10, 1e-12);
}

}  // namespace
