// Annotative objects and the drawing's annotation scales.
#include <gtest/gtest.h>

#include <string>

#include "AnnoScaleComn.h"
#include "DbAnnotationScale.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLine.h"
#include "DbText.h"
#include "HxEdTestHost.h"
#include "lmutadsSysVar.h"

namespace {

OdDbAnnotationScalePtr own(OdDbAnnotationScale* s) { return OdDbAnnotationScalePtr(s, kOdRxObjAttach); }

class AnnotationScales : public ::testing::Test {
 protected:
  HxEdTestHost host;
  OdDbDatabase* db() const { return host.database(); }

  OdDbObjectId addScale(const wchar_t* name, double paper, double drawing, bool temporary = false) {
    OdDbScalePtr s = OdDbScale::createObject();
    s->setScaleName(name);
    s->setPaperUnits(paper);
    s->setDrawingUnits(drawing);
    s->setIsTemporaryScale(temporary);
    OdDbDictionaryPtr dict = db()->getScaleListDictionary(OdDb::kForWrite);
    return dict->setAt(OdString(L"A") + OdString().format(L"%u", dict->numEntries()), s.get());
  }
  void setVar(const wchar_t* name, short v) { ASSERT_EQ(lmutads::setVar(name, v), 5100); }
  OdDbObjectId addText() {
    OdDbTextPtr t = OdDbText::createObject();
    t->setDatabaseDefaults(db());
    t->setTextString(L"NOTE");
    OdDbBlockTableRecordPtr ms = db()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(t.get());
  }
  static std::wstring names(const OdArray<ScaleObj>& list) {
    std::wstring out;
    for (const auto& s : list) out += std::wstring(s.name.c_str()) + L";";
    return out;
  }
  // An annotative text carrying the scales named (the first one current
  // while it is made annotative, so it is the default).
  OdDbObjectId annotativeText(std::initializer_list<const wchar_t*> scales) {
    OdDbObjectId id = addText();
    OdDbObjectPtr t = id.safeOpenObject(OdDb::kForWrite);
    db()->setCANNOSCALE(*scales.begin());
    OdDbAnnotativeObjectPE::cast(t->queryX(OdDbAnnotativeObjectPE::desc()))->setAnnotative(t.get(), true);
    OdDbObjectContextInterfacePtr ci = OdDbObjectContextInterface::cast(t->queryX(OdDbObjectContextInterface::desc()));
    for (const wchar_t* n : scales) {
      OdDbAnnotationScalePtr s = own(getAnnotataiveScale(db(), n));
      EXPECT_FALSE(s.isNull()) << n;
      if (!s.isNull()) ci->addContext(t.get(), *s);
    }
    return id;
  }
};

TEST_F(AnnotationScales, ReferenceScalesAreHiddenUnlessCurrent) {
  addScale(L"1:1", 1, 1);
  addScale(L"1:50", 1, 50);
  addScale(L"1:100_XREF", 1, 100);
  addScale(L"1:5 temporary", 1, 5, true);
  db()->setCANNOSCALE(L"1:1");
  struct Case {
    short hide;
    const wchar_t* current;
    const wchar_t* expected;
  } cases[] = {{1, L"1:1", L"1:1;1:50;"},
               {0, L"1:1", L"1:1;1:50;1:100_XREF;"},
               {1, L"1:100_XREF", L"1:1;1:50;1:100_XREF;"}};
  for (const auto& c : cases) {
    setVar(L"HIDEXREFSCALES", c.hide);
    db()->setCANNOSCALE(c.current);
    OdArray<ScaleObj> list;
    list.append(ScaleObj{L"stale", 2.0, OdDbObjectId()});
    ASSERT_TRUE(getDatabaseScaleList(db(), list));
    EXPECT_EQ(names(list), c.expected) << c.hide << " " << c.current;
  }
  OdArray<ScaleObj> list;
  ASSERT_TRUE(getDatabaseScaleList(db(), list));
  EXPECT_DOUBLE_EQ(list[1].scale, 0.02);
  EXPECT_FALSE(getDatabaseScaleList(nullptr, list));
}

TEST_F(AnnotationScales, NoCurrentScaleOrAnOverlongListGivesNothing) {
  addScale(L"1:1", 1, 1);
  db()->setCANNOSCALE(L"1:7");
  OdArray<ScaleObj> list;
  EXPECT_FALSE(getDatabaseScaleList(db(), list));
  db()->setCANNOSCALE(L"1:1");
  {
    OdDbDictionaryPtr dict = db()->getScaleListDictionary(OdDb::kForWrite);
    for (int i = 0; i < 15000; ++i) {
      OdDbScalePtr s = OdDbScale::createObject();
      s->setScaleName(OdString().format(L"S%d", i));
      dict->setAt(OdString().format(L"B%d", i), s.get());
    }
  }
  EXPECT_FALSE(getDatabaseScaleList(db(), list));
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(AnnotationScales, AnEntryThatIsNoScaleIsAnError) {
  addScale(L"1:1", 1, 1);
  db()->setCANNOSCALE(L"1:1");
  OdDbDictionaryPtr dict = db()->getScaleListDictionary(OdDb::kForWrite);
  OdDbDictionaryPtr stray = OdDbDictionary::createObject();
  dict->setAt(L"Z", stray.get());
  dict->downgradeOpen();
  OdArray<ScaleObj> list;
  EXPECT_THROW(getDatabaseScaleList(db(), list), OdError);
}

TEST_F(AnnotationScales, CurrentScaleOfAnObject) {
  addScale(L"1:1", 1, 1);
  addScale(L"1:50", 1, 50);
  addScale(L"1:100", 1, 100);
  OdDbObjectId id = annotativeText({L"1:1", L"1:50"});
  OdDbObjectPtr t = id.safeOpenObject();
  OdArray<ScaleObj> carried;
  getObjectAnnotataiveScaleList(t.get(), carried);
  EXPECT_EQ(names(carried), L"1:1;1:50;");
  struct Case {
    const wchar_t* cannoscale;
    const wchar_t* current;
    double ratio;
  } cases[] = {{L"1:50", L"1:50", 50.0}, {L"1:100", L"1:1", 1.0}, {L"1:1", L"1:1", 1.0}};
  for (const auto& c : cases) {
    db()->setCANNOSCALE(c.cannoscale);
    OdDbAnnotationScalePtr cur = own(getObjectCurrentAnnotataiveScale(t.get()));
    ASSERT_FALSE(cur.isNull()) << c.cannoscale;
    OdString name;
    cur->getName(name);
    EXPECT_EQ(name, c.current) << c.cannoscale;
    EXPECT_DOUBLE_EQ(getObjectCurrentScale(t.get()), c.ratio) << c.cannoscale;
  }
  OdDbAnnotationScalePtr def = own(getObjectDefAnnotataiveScale(t.get()));
  ASSERT_FALSE(def.isNull());
  double f = 0;
  def->getScale(f);
  EXPECT_DOUBLE_EQ(f, 1.0);
}

TEST_F(AnnotationScales, ObjectsWithoutScales) {
  addScale(L"1:1", 1, 1);
  db()->setCANNOSCALE(L"1:1");
  OdDbLinePtr line = OdDbLine::createObject();
  EXPECT_FALSE(getObjectAnnotative(line.get()));
  EXPECT_EQ(getObjectCurrentAnnotataiveScale(line.get()), nullptr);
  EXPECT_EQ(getObjectDefAnnotataiveScale(line.get()), nullptr);
  EXPECT_DOUBLE_EQ(getObjectCurrentScale(line.get()), 1.0);
  EXPECT_DOUBLE_EQ(getObjectCurrentScale(nullptr), 1.0);
  OdArray<ScaleObj> list;
  getObjectAnnotataiveScaleList(line.get(), list);
  EXPECT_TRUE(list.isEmpty());
  // A text that is not annotative carries none.
  OdDbObjectPtr plain = addText().safeOpenObject();
  EXPECT_EQ(getObjectCurrentAnnotataiveScale(plain.get()), nullptr);
  EXPECT_EQ(getAnnotataiveScale(db(), L"1:999"), nullptr);
  EXPECT_EQ(getAnnotataiveScale(nullptr, L"1:1"), nullptr);
  EXPECT_FALSE(getObjectIdAnnotative(OdDbObjectId()));
}

TEST_F(AnnotationScales, CopyingTheAnnotativeStateLeavesTheScales) {
  addScale(L"1:1", 1, 1);
  addScale(L"1:50", 1, 50);
  OdDbObjectId from = annotativeText({L"1:1", L"1:50"});
  db()->setCANNOSCALE(L"1:50");
  OdDbObjectId to = addText();
  EXPECT_TRUE(getObjectIdAnnotative(from));
  EXPECT_FALSE(getObjectIdAnnotative(to));
  {
    OdDbObjectPtr src = from.safeOpenObject();
    OdDbObjectPtr dst = to.safeOpenObject(OdDb::kForWrite);
    copyAnnotative(src.get(), dst.get());
    copyAnnotative(nullptr, dst.get());
  }
  EXPECT_TRUE(getObjectIdAnnotative(to));
  OdArray<ScaleObj> carried;
  getObjectAnnotataiveScaleList(to.safeOpenObject().get(), carried);
  // Made annotative at the current scale only.
  EXPECT_EQ(names(carried), L"1:50;");
  // And back: no longer annotative, no scales.
  OdDbObjectId plain = addText();
  {
    OdDbObjectPtr src = plain.safeOpenObject();
    OdDbObjectPtr dst = to.safeOpenObject(OdDb::kForWrite);
    copyAnnotative(src.get(), dst.get());
  }
  EXPECT_FALSE(getObjectIdAnnotative(to));
  carried.clear();
  getObjectAnnotataiveScaleList(to.safeOpenObject().get(), carried);
  EXPECT_TRUE(carried.isEmpty());
}

}  // namespace
