// Visual styles of the current viewport, text-style conversion, dimension
// associations, layouts through the layout manager, hyperlinks in the text
// search.
#include <gtest/gtest.h>

#include "DbBlockTableRecord.h"
#include "DbDictionary.h"
#include "DbDimAssoc.h"
#include "DbDimension.h"
#include "DbHyperlink.h"
#include "DbLayout.h"
#include "DbLine.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "DbViewTable.h"
#include "DbVisualStyle.h"
#include "GiTextStyle.h"
#include "HxDbTestFixture.h"
#include "hxdbObjectQueries.h"

namespace {

class StylesAndLayouts : public WorkingDbTest {
 protected:
  OdDbObjectId add(OdDbEntity* e) {
    e->setDatabaseDefaults(db.get());
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbObjectId id = ms->appendOdDbEntity(e);
    e->close();
    return id;
  }
  OdDbObjectId style(const wchar_t* name) { return db->getVisualStyleDictionary()->getAt(OdString(name)); }
  OdSmartPtr<OdDbAbstractViewTableRecord> active() {
    return OdDbAbstractViewTableRecord::cast(db->activeViewportId().openObject().get());
  }
};

TEST_F(StylesAndLayouts, ViewportVisualStyleCarriesItsRenderMode) {
  oddbConfigureVisualStyles(db.get());
  struct Case {
    const wchar_t* style;
    OdInt16 mode;
  } cases[] = {{L"2dWireframe", 0}, {L"Wireframe", 1}, {L"Hidden", 2},      {L"Realistic", 4},
               {L"Conceptual", 6},  {L"Shaded", 4},    {L"Flat", 3},        {L"FlatWithEdges", 5}};
  for (const auto& c : cases) {
    db->setDBMOD(0);
    ASSERT_EQ(hxdbSetViewportVisualStyle(style(c.style)), eOk) << c.style;
    EXPECT_EQ(active()->visualStyle(), style(c.style)) << c.style;
    EXPECT_EQ(active()->renderMode(), c.mode) << c.style;
    EXPECT_EQ(db->getDBMOD() & 0x15, 0x15) << c.style;
    EXPECT_EQ(hxdbGetViewportVisualStyle(), style(c.style));
  }
  // A style changed afterwards: the viewport's mode follows on request.
  {
    OdDbVisualStylePtr vs = style(L"Realistic").safeOpenObject(OdDb::kForWrite);
    ASSERT_EQ(hxdbSetViewportVisualStyle(vs->objectId()), eOk);
    vs->setTrait(OdGiVisualStyleProperties::kEdgeModel, OdInt32(OdGiVisualStyleProperties::kFacetEdges));
  }
  ASSERT_EQ(hxdbUpdateRenderMode(db.get()), eOk);
  EXPECT_EQ(active()->renderMode(), 6);
}

TEST_F(StylesAndLayouts, TextStylesBothWays) {
  OdGiTextStyle gi;
  gi.set(L"romans.shx", L"", 2.5, 0.8, 0.0, 0.0, false, false, false, false, false);
  OdDbObjectId id;
  ASSERT_EQ(toHxDbTextStyle(gi, L"Notes", id), eOk);
  ASSERT_FALSE(id.isNull());
  {
    OdDbTextStyleTableRecordPtr rec = id.safeOpenObject();
    EXPECT_EQ(rec->getName(), L"Notes");
    EXPECT_EQ(rec->fileName(), L"romans.shx");
    EXPECT_DOUBLE_EQ(rec->textSize(), 2.5);
    EXPECT_DOUBLE_EQ(rec->xScale(), 0.8);
  }
  OdGiTextStyle back;
  ASSERT_EQ(fromHxDbTextStyle(back, OdString(L"Notes")), eOk);
  EXPECT_EQ(back.fileName(), L"romans.shx");
  EXPECT_DOUBLE_EQ(back.textSize(), 2.5);
  EXPECT_EQ(fromHxDbTextStyle(back, OdString(L"Missing")), eInvalidSymbolTableName);
  // A style without a name is filed under the fallback name.
  OdGiTextStyle unnamed;
  OdDbObjectId made;
  const OdString expected = OdString(L"+HXGI") + db->handseed().ascii();
  ASSERT_EQ(toHxDbTextStyle(unnamed, made), eOk);
  EXPECT_EQ(OdDbTextStyleTableRecordPtr(made.safeOpenObject())->getName(), expected);
}

TEST_F(StylesAndLayouts, PostedAssociationIsFoundOnTheDimension) {
  OdDbObjectId lineId = add(OdDbLine::createObject());
  OdDbAlignedDimensionPtr dim = OdDbAlignedDimension::createObject();
  OdDbObjectId dimId = add(dim.get());
  OdDbDimAssocPtr assoc = OdDbDimAssoc::createObject();
  OdDbOsnapPointRefPtr ref = OdDbOsnapPointRef::createObject();
  ref->setOsnapType(OdDb::kOsModeEnd);
  OdDbFullSubentPath path;
  OdDbObjectIdArray ids;
  ids.append(lineId);
  path.objectIds() = ids;
  ref->setIdPath(path);
  ASSERT_EQ(assoc->setPointRef(OdDbDimAssoc::kxline1Point, ref.get()), eOk);
  OdDbObjectId assocId;
  ASSERT_EQ(hxdbPostDimAssoc(dimId, assoc.get(), assocId, true), eOk);
  ASSERT_FALSE(assocId.isNull());
  OdDbObjectId found;
  EXPECT_EQ(hxdbGetDimAssocId(dimId, found), eOk);
  EXPECT_EQ(found, assocId);
  OdDbObjectIdArray all;
  EXPECT_EQ(hxdbGetDimAssocIds(dimId, all), eOk);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], assocId);
  OdDbLinePtr notAssoc = OdDbLine::createObject();
  EXPECT_EQ(hxdbPostDimAssoc(dimId, notAssoc.get(), assocId, true), eInvalidInput);
}

TEST_F(StylesAndLayouts, LayoutsCopiedAndDeleted) {
  ASSERT_EQ(hxdbCopyLayout(L"Layout1", L"Sheet 2", db.get()), eOk);
  EXPECT_TRUE(db->getLayoutDictionary()->has(L"Sheet 2"));
  EXPECT_NE(hxdbCopyLayout(L"NoSuch", L"X", db.get()), eOk);
  EXPECT_FALSE(db->getLayoutDictionary()->has(L"X"));
  ASSERT_EQ(hxdbDeleteLayout(L"Sheet 2", db.get()), eOk);
  EXPECT_FALSE(db->getLayoutDictionary()->has(L"Sheet 2"));
  EXPECT_NE(hxdbDeleteLayout(L"Sheet 2", db.get()), eOk);
}

TEST_F(StylesAndLayouts, HyperlinksAreSearchedOnlyWhenTextIsNot) {
  OdDbTextPtr t = OdDbText::createObject();
  t->setTextString(L"Plan");
  OdDbObjectId id = add(t.get());
  {
    OdDbObjectPtr o = id.safeOpenObject(OdDb::kForWrite);
    OdDbEntityHyperlinkPEPtr pe = OdDbEntityHyperlinkPE::cast(o->queryX(OdDbEntityHyperlinkPE::desc()));
    OdDbHyperlinkCollectionPtr links = OdDbHyperlinkCollection::createObject();
    links->addTail(L"http://example.invalid/door", L"Door schedule");
    ASSERT_EQ(pe->setHyperlinkCollection(o.get(), links.get()), eOk);
  }
  struct Case {
    unsigned char flags;
    const wchar_t* find;
    bool found;
  } cases[] = {{0x04 | 0x08, L"schedule", false},  // the text is checked, not the link
               {0x08, L"schedule", true},
               {0x10, L"door", true},
               {0x08, L"door", true},
               {0x10, L"schedule", false}};
  for (const auto& c : cases) {
    OdDbObjectIdArray found, none;
    ASSERT_TRUE(hxdbTextFind(db.get(), found, c.find, nullptr, c.flags, none));
    EXPECT_EQ(found.size(), c.found ? 1u : 0u) << int(c.flags) << " " << c.find;
  }
  OdDbObjectIdArray found, none;
  ASSERT_TRUE(hxdbTextFind(db.get(), found, L"Door", L"Gate", 0x08 | 0x20, none));
  OdDbObjectPtr o = id.safeOpenObject();
  OdDbHyperlinkCollectionPtr links;
  OdDbEntityHyperlinkPE::cast(o->queryX(OdDbEntityHyperlinkPE::desc()))->getHyperlinkCollection(o.get(), links, false, true);
  ASSERT_EQ(links->count(), 1);
  EXPECT_EQ(links->item(0)->description(), L"Gate schedule");
  EXPECT_EQ(links->item(0)->name(), L"http://example.invalid/door");
}

}  // namespace
