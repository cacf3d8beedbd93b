// Annotation scales and the scales annotative objects carry, through a
// saved drawing and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "DbAnnotationScale.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbText.h"
#include "DbTestDrawing.h"
#include "resbuf.h"

namespace fs = std::filesystem;

namespace {

OdDbObjectContextCollectionPtr scalesOf(OdDbDatabase* db) {
  return db->objectContextManager()->contextCollection(OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
}

// The names of the scales the first annotative text of model space carries
// (the default one marked with *).
std::wstring carriedByNote(OdDbDatabase* db) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbObjectPtr o = it->objectId().safeOpenObject();
    OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(o->queryX(OdDbAnnotativeObjectPE::desc()));
    if (pe.isNull() || !pe->annotative(o.get())) continue;
    OdDbObjectContextInterfacePtr ci = OdDbObjectContextInterface::cast(o->queryX(OdDbObjectContextInterface::desc()));
    OdDbObjectContextPEPtr dpe = OdDbObjectContextPE::cast(o->queryX(OdDbObjectContextPE::desc()));
    OdDbObjectContextDataPtr def = dpe->getDefaultContextData(o.get(), OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
    OdString defName;
    if (!def.isNull()) def->context()->getName(defName);
    std::wstring out;
    for (OdDbObjectContextCollectionIteratorPtr s = scalesOf(db)->newIterator(); !s->done(); s->next()) {
      OdDbObjectContextPtr c = s->getContext();
      OdString n;
      c->getName(n);
      if (ci->hasContext(o.get(), *c)) out += std::wstring(n.c_str()) + (n == defName ? L"*;" : L";");
    }
    return out;
  }
  return L"none";
}

TEST(DbAnnotation, ScalesAndCarriedScalesSurviveASave) {
  OdDbDatabasePtr db = oddbtest::makeSampleDrawing();
  ASSERT_EQ(carriedByNote(db.get()), L"1:1*;1:50;");
  fs::path file = fs::temp_directory_path() / ("hx_annotation_" + std::to_string(::getpid()) + ".dxf");
  ASSERT_EQ(db->writeFile(OdString(file.string().c_str()), OdDb::kDxf, OdDb::kDHL_CURRENT), eOk);
  OdDbDatabasePtr back(new OdDbDatabase(false));
  ASSERT_EQ(back->readFile(OdString(file.string().c_str())), eOk);
  fs::remove(file);
  OdDbObjectContextPtr fifty = scalesOf(back.get())->getContext(L"1:50");
  ASSERT_FALSE(fifty.isNull());
  double f = 0;
  ASSERT_EQ(OdDbAnnotationScale::cast(fifty.get())->getScale(f), eOk);
  EXPECT_DOUBLE_EQ(f, 0.02);
  EXPECT_EQ(carriedByNote(back.get()), L"1:1*;1:50;");
}

TEST(DbAnnotation, CollectionEditsTheScaleList) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbObjectContextCollectionPtr scales = scalesOf(db.get());
  ASSERT_FALSE(scales.isNull());
  EXPECT_TRUE(db->objectContextManager()->contextCollection(L"OTHER").isNull());
  OdDbAnnotationScalePtr s = OdDbAnnotationScale::createObject();
  s->setName(L"1:20");
  s->setDrawingUnits(20);
  ASSERT_EQ(scales->addContext(s.get()), eOk);
  EXPECT_FALSE(s->scaleId().isNull());
  EXPECT_EQ(scales->addContext(s.get()), eDuplicateKey);
  EXPECT_TRUE(scales->hasContext(L"1:20"));
  EXPECT_EQ(scales->setCurrentContext(s.get()), eOk);
  EXPECT_EQ(db->getCANNOSCALE(), L"1:20");
  OdDbObjectContextPtr current = scales->currentContext();
  ASSERT_FALSE(current.isNull());
  EXPECT_EQ(current->uniqueIdentifier(), s->uniqueIdentifier());
  ASSERT_EQ(scales->removeContext(L"1:20"), eOk);
  EXPECT_FALSE(scales->hasContext(L"1:20"));
  EXPECT_TRUE(scales->currentContext().isNull());
  EXPECT_EQ(scales->removeContext(L"1:20"), eKeyNotFound);
}

TEST(DbAnnotation, RemovingTheDefaultScaleHandsTheRoleOn) {
  OdDbDatabasePtr db = oddbtest::makeSampleDrawing();
  OdDbObjectContextCollectionPtr scales = scalesOf(db.get());
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbTextPtr t = OdDbText::cast(it->objectId().openObject(OdDb::kForWrite).get());
    if (t.isNull() || t->textString() != L"Note") continue;
    OdDbObjectContextInterfacePtr ci = OdDbObjectContextInterface::cast(t->queryX(OdDbObjectContextInterface::desc()));
    ASSERT_EQ(ci->removeContext(t.get(), *scales->getContext(L"1:1")), eOk);
  }
  EXPECT_EQ(carriedByNote(db.get()), L"1:50*;");
}

TEST(DbAnnotation, TheAnnotativeFlagIsReadFromTheExtendedDataOfAnyObject) {
  OdDbDatabasePtr db(new OdDbDatabase(true));
  db->newRegApp(L"AcadAnnotative");
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbTextPtr text = OdDbText::createObject();
  OdDbLinePtr line = OdDbLine::createObject();
  ms->appendOdDbEntity(text);
  ms->appendOdDbEntity(line);
  struct Case {
    const char* name;
    resbuf* data;  // null: no "AcadAnnotative" data
    bool annotative;
  } cases[] = {
      {"none", nullptr, false},
      {"on", odutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, 1, 1002, L"}", 0), true},
      {"off", odutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1070, 0, 1002, L"}", 0), false},
      {"version only", odutBuildList(1001, L"AcadAnnotative", 1000, L"AnnotativeData", 1002, L"{", 1070, 1, 1002, L"}", 0), false},
  };
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(text->queryX(OdDbAnnotativeObjectPE::desc()));
  ASSERT_FALSE(pe.isNull());
  // A line cannot be annotative: its class has no extension, but its data
  // reads the same.
  EXPECT_EQ(line->queryX(OdDbAnnotativeObjectPE::desc()), nullptr);
  for (const Case& c : cases) {
    for (OdDbEntity* e : {static_cast<OdDbEntity*>(text.get()), static_cast<OdDbEntity*>(line.get())}) {
      e->removeXData(L"AcadAnnotative");
      if (c.data) {
        ASSERT_EQ(e->setXData(c.data), eOk) << c.name;
      }
      EXPECT_EQ(oddbAnnotativeXDataFlag(e), c.annotative) << c.name;
    }
    EXPECT_EQ(pe->annotative(text.get()), c.annotative) << c.name;
    odutRelRb(c.data);
  }
  EXPECT_FALSE(oddbAnnotativeXDataFlag(nullptr));
}

}  // namespace
