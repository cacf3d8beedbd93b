// The colour of an Add (green-shifted) or Subtract (red-shifted) fill,
// clamped to the byte range, and the vertex opener's answers.
#include <gtest/gtest.h>

#include "Db2dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbVertex.h"
#include "areacmd.h"
#include "areahighlight.h"

namespace {

TEST(AreaHighlight, ColourShiftByMode) {
  struct Case {
    int mode, r, g, b, er, eg, eb;
  } const cases[] = {
      {1, 0, 0, 0, 0, 60, 0},           {1, 255, 255, 255, 195, 255, 195}, {1, 59, 200, 60, 0, 255, 0},
      {2, 0, 0, 0, 100, 0, 0},          {2, 255, 255, 255, 255, 155, 155}, {2, 160, 99, 100, 255, 0, 0},
      {1, 100, 195, 100, 40, 255, 40},
  };
  for (const Case& c : cases) {
    int r = c.r, g = c.g, b = c.b;
    shiftHighlightColor(c.mode, r, g, b);
    EXPECT_EQ(r, c.er) << c.mode << " " << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(g, c.eg) << c.mode << " " << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(b, c.eb) << c.mode << " " << c.r << "," << c.g << "," << c.b;
  }
  // Adding the same object twice shifts its colour twice.
  int r = 100, g = 100, b = 100;
  shiftHighlightColor(1, r, g, b);
  shiftHighlightColor(1, r, g, b);
  EXPECT_EQ(r, 0);  // 100 - 60 - 60 clamps at 0
  EXPECT_EQ(g, 220);
  EXPECT_EQ(b, 0);
}

TEST(AreaCommand, OpenTwoDimensionalVertex) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDb2dPolylinePtr pline = OdDb2dPolyline::createObject();
  OdDb2dVertexPtr v = OdDb2dVertex::createObject();
  pline->appendVertex(v);
  ms->appendOdDbEntity(pline);
  OdDbLinePtr line = OdDbLine::createObject();
  const OdDbObjectId lineId = ms->appendOdDbEntity(line);
  OdDbObjectIteratorPtr it = pline->vertexIterator();
  ASSERT_FALSE(it->done());
  const OdDbObjectId vertexId = it->objectId();
  v = nullptr;
  line = nullptr;

  OdDb2dVertexPtr out;
  EXPECT_EQ(open2dVertex(OdDbObjectId(), out), eNullObjectId);
  EXPECT_TRUE(out.isNull());
  EXPECT_EQ(open2dVertex(lineId, out), eNotThatKindOfClass);
  EXPECT_TRUE(out.isNull());
  EXPECT_EQ(open2dVertex(vertexId, out), eOk);
  EXPECT_FALSE(out.isNull());
}

}  // namespace
