// ERASE's pieces run directly: faces picked on solids are refused; large
// numbers of dimensions leave their styles' reactor lists before the
// erase.
#include <gtest/gtest.h>

#include "DbDatabase.h"
#include "DbDimStyleTable.h"
#include "DbDimStyleTableRecord.h"
#include "DbDimension.h"
#include "DbRegion.h"
#include "HxEdTestHost.h"
#include "HxTestDrawing.h"
#include "erasecmd.h"
#include "hxed.h"

namespace {

// Subentities picked on a solid: a face is what cannot be erased with the
// modelling message; edges and vertices are refused silently.
TEST(EraseParts, SubentityPicksHoldAFaceOnlyForFaces) {
  OdSmartPtr<OdDb3dSolid> box = OdDb3dSolid::createObject();
  ASSERT_EQ(box->createBox(10, 10, 10), eOk);
  box->setRecordHistory(true);
  struct Case {
    const char* name;
    OdDb::SubentType type;
    bool face;
  } cases[] = {{"face", OdDb::kFaceSubentType, true},
               {"edge", OdDb::kEdgeSubentType, false},
               {"vertex", OdDb::kVertexSubentType, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdDbFullSubentPathArray paths;
    paths.append(OdDbFullSubentPath(c.type, 1));
    EXPECT_EQ(subentitySelectionHoldsFace(box.get(), paths), c.face);
    // An edge in front of a face: the face is still found.
    paths.insertAt(0, OdDbFullSubentPath(OdDb::kEdgeSubentType, 2));
    EXPECT_EQ(subentitySelectionHoldsFace(box.get(), paths), c.face);
  }
  EXPECT_FALSE(box->recordHistory());
  EXPECT_FALSE(subentitySelectionHoldsFace(box.get(), OdDbFullSubentPathArray()));
}

// Dimensions of style A (with reactors of other objects on A) and one of
// style B: from 100 selected objects and 300 reactors on the styles, A
// loses the selected dimensions and B keeps its single one; below either
// limit nothing is touched (150 + 1 + 149 reactors make 300).
TEST(EraseParts, DimensionsLeaveTheirStylesOnlyForLargeSelections) {
  struct Case {
    int dimensionsOfA;
    int otherReactors;
    bool detached;
  } cases[] = {{150, 200, true}, {98, 300, false}, {99, 300, true}, {150, 100, false}, {150, 148, false}, {150, 149, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dimensionsOfA << " dimensions, " << c.otherReactors << " other reactors");
    HxEdTestHost fresh;
    OdDbDatabase* database = fresh.database();
    HxTestDrawing d(database);
    OdDbObjectId styleA, styleB;
    {
      OdDbObjectPtr tableObj = database->getDimStyleTableId().safeOpenObject(OdDb::kForWrite);
      OdDbDimStyleTable* table = OdDbDimStyleTable::cast(tableObj.get()).get();
      ASSERT_NE(table, nullptr);
      for (const wchar_t* name : {L"A", L"B"}) {
        OdDbDimStyleTableRecordPtr rec = OdDbDimStyleTableRecord::createObject();
        rec->setName(name);
        (name[0] == L'A' ? styleA : styleB) = table->add(rec);
      }
    }
    auto dimension = [&](const OdDbObjectId& style, double y) {
      OdSmartPtr<OdDbAlignedDimension> dim = OdDbAlignedDimension::createObject();
      dim->setXLine1Point(OdGePoint3d(0, y, 0));
      dim->setXLine2Point(OdGePoint3d(10, y, 0));
      OdDbObjectId id = d.add(dim);  // takes the drawing's defaults: the style follows
      dim->setDimensionStyle(style);
      style.safeOpenObject(OdDb::kForWrite)->addPersistentReactor(id);
      return id;
    };
    OdDbObjectIdArray dimsA;
    for (int i = 0; i < c.dimensionsOfA; ++i) dimsA.append(dimension(styleA, i));
    OdDbObjectId dimB = dimension(styleB, -10);
    // Reactors of other objects (lines in a block, outside the selection).
    OdDbObjectIdArray others;
    d.block(L"OTHERS", [&](HxTestDrawing& b) {
      for (int i = 0; i < c.otherReactors; ++i) others.append(b.line({100, double(i)}, {110, double(i)}));
    });
    {
      OdDbObjectPtr a = styleA.safeOpenObject(OdDb::kForWrite);
      for (const OdDbObjectId& o : others) a->addPersistentReactor(o);
    }
    bool ran = false;
    fresh.call([&] {
      ads_name ss = {0, 0};
      ASSERT_EQ(hxedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
      ran = detachDimensionsFromStyles(database, ss);
      hxedSSFree(ss);
    });
    EXPECT_EQ(ran, c.detached);
    OdDbObjectPtr a = styleA.safeOpenObject();
    OdDbObjectPtr b = styleB.safeOpenObject();
    EXPECT_EQ(a->hasPersistentReactor(dimsA[0]), !c.detached);
    EXPECT_EQ(a->hasPersistentReactor(dimsA[dimsA.size() - 1]), !c.detached);
    EXPECT_TRUE(a->hasPersistentReactor(others[0]));
    EXPECT_TRUE(b->hasPersistentReactor(dimB));
  }
}

}  // namespace
