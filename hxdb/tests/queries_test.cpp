#include <gtest/gtest.h>

#include "CAsiObject.h"
#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbDictionary.h"
#include "DbDimension.h"
#include "DbLayout.h"
#include "DbLine.h"
#include "DbMText.h"
#include "DbProxy.h"
#include "DbText.h"
#include "HxDbTestFixture.h"
#include "hxdbHostApp.h"
#include "hxdbObjectQueries.h"
#include "hxdbPlaceholders.h"

namespace {

TEST(Placeholders, FixedResultsWithoutTouchingArguments) {
  OdString name(L"kept");
  int size = 7;
  double w = 1, h = 2;
  EXPECT_EQ(hxdbOleGetSelectedFontName(nullptr, name), eNotImplementedYet);
  EXPECT_EQ(name, L"kept");
  EXPECT_EQ(hxdbOleGetSelectedFontPointSize(nullptr, size), eNotImplementedYet);
  EXPECT_EQ(size, 7);
  EXPECT_EQ(hxdbOleGetOriginalWidthHeight(nullptr, w, h), eNotImplementedYet);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(hxdbValidateDbConsistency(nullptr), eNotImplementedYet);
  EXPECT_EQ(hxdbMakeFieldCode(OdDbObjectId(), L"", name), eNotImplementedYet);
  EXPECT_EQ(hxdbUpdateAllDimensions(nullptr), eNotImplementedYet);
  EXPECT_EQ(hxdbHostAppMinorVersion(), 0);
  EXPECT_FALSE(hxdbIsModelerStarted());
  EXPECT_EQ(hxdbSetAcisDwgVer(5), 0);
  hxdbModelerStart();
  hxdbModelerEnd();
}

TEST(SqlValueClasses, LiveOnTheStackOnly) {
  {
    CAsiTimeStamp stamp;
    CAsiColumn column;
    CAsiParameter parameter;
    CAsiTime t;
    CAsiTime copy(t);
    copy = t;
    EXPECT_EQ(t.setHour(3), 0);
    EXPECT_EQ(t.isEqualTo(&copy), 0);
    CAsiSmallInt s;
    EXPECT_EQ(s.unpackFrom(nullptr), 0);
    CAsiBlob b;
    EXPECT_EQ(b.GetType(), 0);
    EXPECT_THROW(t.packSize(), OdError);
  }
  try {
    CAsiInt* p = new CAsiInt;
    delete p;
    FAIL() << "made on the heap";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), eNotImplementedYet);
  }
  EXPECT_THROW(AsiUcAtof(L"1"), OdError);
  EXPECT_THROW(AsiCh2Uc('a'), OdError);
}

class Queries : public WorkingDbTest {
 protected:
  OdDbObjectId add(OdDbEntity* e) {
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    OdDbObjectId id = ms->appendOdDbEntity(e);
    e->close();
    return id;
  }
};

TEST_F(Queries, DimensionAssociationsAndProxies) {
  OdDbRotatedDimensionPtr dim = OdDbRotatedDimension::createObject();
  OdDbObjectId dimId = add(dim);
  OdDbObjectId assoc = db->getLayerZeroId();
  EXPECT_EQ(hxdbGetDimAssocId(dimId, assoc), eNullObjectId);
  EXPECT_TRUE(assoc.isNull());
  EXPECT_EQ(hxdbGetDimAssocId(db->getLayerZeroId(), assoc), eNullObjectId);
  OdDbObjectIdArray ids;
  ids.append(dimId);
  EXPECT_EQ(hxdbGetDimAssocIds(dimId, ids), eOk);
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(hxdbGetDimAssocIds(OdDbObjectId(), ids), eInvalidInput);
  EXPECT_EQ(hxdbUpdateDimension(dimId), eOk);
  EXPECT_EQ(hxdbUpdateDimension(db->getLayerZeroId()), eInvalidInput);
  wchar_t* a = nullptr;
  wchar_t* b = nullptr;
  wchar_t* c = nullptr;
  OdDbLinePtr line = OdDbLine::createObject();
  EXPECT_EQ(hxdbGetProxyInfo(line.get(), a, b, c), eWrongObjectType);
  EXPECT_EQ(a, nullptr);
  OdDbProxyObjectPtr proxy = OdDbProxyObject::createObject();
  proxy->setOriginalDxfName(L"THEIRTHING");
  ASSERT_EQ(hxdbGetProxyInfo(proxy.get(), a, b, c), eOk);
  EXPECT_STREQ(a, L"THEIRTHING");
  odutDelString(a);
  odutDelString(b);
  odutDelString(c);
  EXPECT_FALSE(hxdbIsCustomObject(dimId));
  EXPECT_FALSE(hxdbIsCustomObject(OdDbObjectId()));
}

TEST_F(Queries, ViewportsLayoutsAndBlockEditor) {
  EXPECT_TRUE(hxdbGetCurVportId(db.get()).isNull());
  EXPECT_EQ(hxdbGetCurVportTableRecordId(db.get()), db->activeViewportId());
  EXPECT_TRUE(hxdbGetCurVportTableRecordId(nullptr).isNull());
  db->setTILEMODE(0);
  EXPECT_TRUE(hxdbGetCurVportTableRecordId(db.get()).isNull());
  db->setTILEMODE(1);
  EXPECT_EQ(hxdbRenameLayout(L"Layout1", L"Sheet", db.get()), eOk);
  EXPECT_TRUE(db->getLayoutDictionary()->has(L"Sheet"));
  EXPECT_EQ(hxdbRenameLayout(L"NoSuch", L"X", db.get()), eKeyNotFound);
  EXPECT_EQ(hxdbRenameLayout(L"Sheet", L"X", nullptr), eNoDatabase);
  EXPECT_EQ(hxdbSetViewportVisualStyle(db->getLayerZeroId()), eNotThatKindOfClass);
  OdDbDatabasePtr other(new OdDbDatabase(true));
  EXPECT_EQ(hxdbSetViewportVisualStyle(other->getLayerZeroId()), eWrongDatabase);
  EXPECT_EQ(hxdbUpdateRenderMode(nullptr), eWrongDatabase);
  EXPECT_TRUE(hxdbGetBeditBlockTableRecord().isNull());
  hxdbSetBeditBlockTableRecord(db->getModelSpaceId());
  EXPECT_EQ(hxdbGetBeditBlockTableRecord(), db->getModelSpaceId());
  hxdbSetBeditBlockTableRecord(OdDbObjectId());
}

TEST_F(Queries, TextFindAndReplace) {
  OdDbTextPtr t1 = OdDbText::createObject();
  t1->setTextString(L"Door D1");
  OdDbObjectId id1 = add(t1);
  OdDbTextPtr t2 = OdDbText::createObject();
  t2->setTextString(L"door");
  OdDbObjectId id2 = add(t2);
  OdDbMTextPtr m = OdDbMText::createObject();
  m->setContents(L"Two Doors");
  OdDbObjectId id3 = add(m);
  OdDbObjectIdArray found, none;
  // Both switches clear: inside the text, any case.
  ASSERT_TRUE(hxdbTextFind(db.get(), found, L"DOOR", nullptr, 0x04, none));
  EXPECT_EQ(found.size(), 3u);
  // Whole text without regard to case.
  found.clear();
  ASSERT_TRUE(hxdbTextFind(db.get(), found, L"DOOR", nullptr, 0x04 | 0x20 | 0x40, none));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], id2);
  // Inside the text, case-sensitive; replace only the exact case.
  found.clear();
  ASSERT_TRUE(hxdbTextFind(db.get(), found, L"Door", L"Gate", 0x04 | 0x20, none));
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(OdDbTextPtr(id1.safeOpenObject())->textString(), L"Gate D1");
  EXPECT_EQ(OdDbMTextPtr(id3.safeOpenObject())->contents(), L"Two Gates");
  EXPECT_EQ(OdDbTextPtr(id2.safeOpenObject())->textString(), L"door");
  // An empty find text gives back the selection.
  OdDbObjectIdArray sel;
  sel.append(id2);
  found.clear();
  ASSERT_TRUE(hxdbTextFind(db.get(), found, L"", nullptr, 0x04, sel));
  EXPECT_EQ(found, sel);
  EXPECT_FALSE(hxdbTextFind(nullptr, found, L"x", nullptr, 0x04, sel));
  EXPECT_FALSE(hxdbTextFind(db.get(), found, nullptr, nullptr, 0x04, sel));
}

class FontHost : public HxDbHostApplication {
 public:
  bool fontTable(std::vector<HxDbHostFont>& fonts) const override {
    fonts = {{L"txt.shx", false, false}, {L"gbcbig.shx", true, false}, {L"arial.ttf", false, true}};
    return true;
  }
  OdString substituteFont(const OdString& name, int kind) const override {
    return kind == 2 && name == L"old.shx" ? OdString(L"txt.shx") : OdString();
  }
};

TEST(Fonts, FromTheHostApplication) {
  EXPECT_EQ(hxdbGetBigFontList(), nullptr);
  EXPECT_EQ(hxdbGetMappedFontName(L"old.shx"), nullptr);
  FontHost host;
  CLmSystem::instance()->registerService(kHxDbHostApplicationService, &host);
  resbuf* big = hxdbGetBigFontList();
  ASSERT_NE(big, nullptr);
  EXPECT_STREQ(big->resval.rstring, L"gbcbig.shx");
  EXPECT_EQ(big->rbnext, nullptr);
  odutRelRb(big);
  resbuf* shx = hxdbGetShxFontList();
  ASSERT_NE(shx, nullptr);
  EXPECT_STREQ(shx->resval.rstring, L"txt.shx");
  odutRelRb(shx);
  EXPECT_STREQ(hxdbGetMappedFontName(L"old.shx"), L"txt.shx");
  EXPECT_EQ(hxdbGetMappedFontName(L"other.shx"), nullptr);
  EXPECT_EQ(hxdbGetMappedFontName(nullptr), nullptr);
  CLmSystem::instance()->removeService(kHxDbHostApplicationService);
}

}  // namespace
