#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>

#include "DbBlockTableRecord.h"
#include "DbDictionary.h"
#include "DbLayerTable.h"
#include "DbLine.h"
#include "DbXrecord.h"
#include "HxDbTestFixture.h"
#include "hxdbDictionary.h"
#include "hxdbEntity.h"
#include "hxdbHostApp.h"
#include "hxdbStatus.h"
#include "hxdbTables.h"
#include "hxed.h"
#include "hxlisp.h"

namespace {

struct List {
  resbuf* head;
  explicit List(resbuf* h) : head(h) {}
  ~List() { odutRelRb(head); }
  const resbuf* find(int code) const {
    for (resbuf* rb = head; rb; rb = rb->rbnext)
      if (rb->restype == code) return rb;
    return nullptr;
  }
  std::vector<int> codes() const {
    std::vector<int> c;
    for (resbuf* rb = head; rb; rb = rb->rbnext) c.push_back(rb->restype);
    return c;
  }
  const wchar_t* text(int code) const {
    const resbuf* rb = find(code);
    return rb ? rb->resval.rstring : nullptr;
  }
};

class TableTest : public WorkingDbTest {
 protected:
  void addLayer(const wchar_t* name) {
    OdDbLayerTablePtr t = db->getLayerTable(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(name);
    t->add(l);
  }
  void addBlock(const wchar_t* name) {
    OdDbBlockTablePtr t = db->getBlockTable(OdDb::kForWrite);
    OdDbBlockTableRecordPtr b = OdDbBlockTableRecord::createObject();
    b->setName(name);
    t->add(b);
  }
};

TEST_F(TableTest, LinetypeWalkSkipsThePseudoLinetypes) {
  List first(hxdbTblNext(L"ltype", 1));
  ASSERT_NE(first.head, nullptr);
  EXPECT_STREQ(first.text(2), L"Continuous");
}

TEST_F(TableTest, BlockWalkSkipsLayoutBlocks) {
  List none(hxdbTblNext(L"BLOCK", 1));
  EXPECT_EQ(none.head, nullptr);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
  addBlock(L"B1");
  addBlock(L"B2");
  List b1(hxdbTblNext(L"BLOCK", 1));
  ASSERT_NE(b1.head, nullptr);
  EXPECT_STREQ(b1.text(2), L"B1");
  EXPECT_STREQ(b1.text(0), L"BLOCK");
  for (int c : b1.codes()) EXPECT_TRUE(c == 0 || c == 2 || c == 10 || c == 70 || c == -2 || c == 1) << c;
  List b2(hxdbTblNext(L"BLOCK", 0));
  ASSERT_NE(b2.head, nullptr);
  EXPECT_STREQ(b2.text(2), L"B2");
  List end(hxdbTblNext(L"BLOCK", 0));
  EXPECT_EQ(end.head, nullptr);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
}

TEST_F(TableTest, SearchAndCursor) {
  addLayer(L"A");
  addLayer(L"B");
  addLayer(L"C");
  List b(hxdbTblSearch(L"LAYER", L"b", 1));
  ASSERT_NE(b.head, nullptr);
  for (int c : b.codes()) EXPECT_TRUE(c == 0 || c == 2 || c == 6 || c == 62 || c == 70) << c;
  List c(hxdbTblNext(L"LAYER", 0));
  ASSERT_NE(c.head, nullptr);
  EXPECT_STREQ(c.text(2), L"C");
  List missing(hxdbTblSearch(L"LAYER", L"nope", 0));
  EXPECT_EQ(missing.head, nullptr);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
  List style(hxdbTblSearch(L"STYLE", L"Standard", 0));
  ASSERT_NE(style.head, nullptr);
  EXPECT_EQ(style.head->restype, -1);
}

TEST_F(TableTest, ArgumentErrors) {
  EXPECT_EQ(hxdbTblNext(nullptr, 1), nullptr);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
  EXPECT_EQ(hxdbTblNext(L"WALLS", 1), nullptr);
  EXPECT_EQ(errnoValue(), kHxErrBadTable);
  EXPECT_EQ(hxdbTblSearch(L"BLOCK", L"*model_space", 0), nullptr);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  EXPECT_EQ(hxdbTblSearch(L"LAYER", nullptr, 0), nullptr);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
  EXPECT_EQ(hxdbTblSearch(L"NOPE", L"x", 0), nullptr);
  EXPECT_EQ(errnoValue(), kHxErrBadTable);
}

TEST_F(TableTest, ObjectNamesOfRecords) {
  ads_name n = {5, 5};
  ASSERT_EQ(hxdbTblObjName(L"BLOCK", L"*MODEL_SPACE", n), RTNORM);
  OdDbObjectId id;
  oddbGetObjectId(id, n);
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  EXPECT_EQ(id, ms->blockBeginId());
  ASSERT_EQ(hxdbTblObjName(L"LAYER", L"0", n), RTNORM);
  oddbGetObjectId(id, n);
  EXPECT_EQ(id, db->getLayerZeroId());
  EXPECT_EQ(hxdbTblObjName(L"LAYER", L"none", n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  EXPECT_EQ(n[0], 0);
  EXPECT_EQ(hxdbTblObjName(L"TABLE", L"x", n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadTable);
  EXPECT_EQ(hxdbTblObjName(L"LAYER", L"", n), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
}

TEST_F(TableTest, RegisteredApplications) {
  ASSERT_EQ(hxdbRegApp(L"MYAPP"), RTNORM);
  EXPECT_EQ(hxdbRegApp(L"myapp"), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrKeyRefused);
  EXPECT_EQ(hxdbRegApp(L""), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
}

struct NameCase {
  const wchar_t* name;
  int bar;
  bool extNames;
  bool ok;
};

class SymbolNames : public WorkingDbTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SymbolNames, Validation) {
  const NameCase& c = GetParam();
  db->setEXTNAMES(c.extNames);
  EXPECT_EQ(hxdbSNValid(c.name, c.bar), c.ok ? RTNORM : RTERROR);
  EXPECT_EQ(errnoValue(), c.ok ? 0 : kHxErrBadSymbolName);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SymbolNames,
    ::testing::Values(NameCase{L"Walls", 0, true, true}, NameCase{L"a|b", 0, true, false},
                      NameCase{L"a|b", 1, true, true}, NameCase{L"|ab", 1, true, false},
                      NameCase{L"has space", 0, true, true}, NameCase{L"has space", 0, false, false},
                      NameCase{L"50%", 0, false, false}, NameCase{L" lead", 0, true, false},
                      NameCase{L"x<y", 0, true, false}, NameCase{L"a=b", 0, true, false},
                      NameCase{L"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 0, false, false},
                      NameCase{L"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", 0, false, true}, NameCase{L"", 0, true, false}));

TEST_F(TableTest, ExtendedDataSizes) {
  List l(odutBuildList(-3, 1001, L"APP", 1070, 7, 0));
  OdInt32 size = -1;
  ASSERT_EQ(hxdbXdSize(l.head, &size), RTNORM);
  EXPECT_EQ(size, 10);
  List more(odutBuildList(1001, L"AB", 1000, L"xyz", 1040, 1.0, 1071, 5, 1005, L"1F", 0));
  ASSERT_EQ(hxdbXdSize(more.head, &size), RTNORM);
  EXPECT_EQ(size, 6 + 8 + 8 + 4 + 9);
  List bad(odutBuildList(8, L"0", 0));
  EXPECT_EQ(hxdbXdSize(bad.head, &size), RTERROR);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(hxdbXdSize(l.head, nullptr), RTERROR);
  std::wstring big(9000, L'x');
  List huge(odutBuildList(1001, L"A", 1000, big.c_str(), 0));
  EXPECT_EQ(hxdbXdSize(huge.head, &size), RTERROR);
}

TEST_F(TableTest, ExtendedDataRoom) {
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdDbLinePtr line = OdDbLine::createObject();
  OdDbObjectId id = ms->appendOdDbEntity(line);
  ads_name n;
  oddbGetAdsName(n, id);
  OdInt32 room = 0;
  ASSERT_EQ(hxdbXdRoom(n, &room), RTNORM);
  EXPECT_EQ(room, kHxDbXDataLimit);
  List x(odutBuildList(1001, L"APP", 1070, 7, 0));
  ASSERT_EQ(line->setXData(x.head), eOk);
  line->close();
  ASSERT_EQ(hxdbXdRoom(n, &room), RTNORM);
  EXPECT_EQ(room, kHxDbXDataLimit - 10);
}

TEST(TableUtilities, TextsAndGroups) {
  wchar_t* copy = nullptr;
  wchar_t* r = hxdbXStrSave(L"abc", &copy);
  ASSERT_EQ(r, copy);
  EXPECT_STREQ(copy, L"abc");
  EXPECT_EQ(hxdbXStrCase(copy), RTNORM);
  EXPECT_STREQ(copy, L"ABC");
  std::free(copy);
  resbuf* rb = odutNewRb(1);
  rb->resval.rstring = odutNewString(L"t");
  hxdbFreeResBufContents(rb);
  EXPECT_EQ(rb->resval.rstring, nullptr);
  odutRelRb(rb);
  hxdbFreeResBufContents(nullptr);
}

TEST(TableUtilities, LineIntersections) {
  ads_point a = {0, 0, 0}, b = {1, 0, 0}, c = {0, 1, 0}, d = {1, 1, 0}, r;
  EXPECT_EQ(hxdbInters(a, b, c, d, 1, r), RTERROR);  // parallel
  ads_point e = {3, -1, 0}, f = {3, 1, 0};
  EXPECT_EQ(hxdbInters(a, b, e, f, 1, r), RTERROR);  // beyond the segment ends
  ASSERT_EQ(hxdbInters(a, b, e, f, 0, r), RTNORM);
  EXPECT_DOUBLE_EQ(r[0], 3);
  EXPECT_DOUBLE_EQ(r[1], 0);
  EXPECT_EQ(hxdbInters(a, a, e, f, 0, r), RTERROR);
  EXPECT_EQ(hxdbInters(a, b, b, a, 0, r), RTERROR);
}

class DictionaryTest : public WorkingDbTest {
 protected:
  void SetUp() override {
    WorkingDbTest::SetUp();
    ASSERT_EQ(hxdbNamedObjDict(nod), RTNORM);
    OdDbDictionaryPtr d = db->getNamedObjectsDictionary(OdDb::kForWrite);
    OdDbDictionaryPtr mine = OdDbDictionary::createObject();
    OdDbObjectId id = d->setAt(L"MYDICT", mine);
    mine->close();
    d->close();
    oddbGetAdsName(dict, id);
    for (const wchar_t* key : {L"K1", L"K2", L"K3"}) {
      OdDbDictionaryPtr dd = id.safeOpenObject(OdDb::kForWrite);
      OdDbXrecordPtr x = OdDbXrecord::createObject();
      dd->setAt(key, x);
    }
  }
  OdString keyOf(const List& l) {
    OdDbObjectId id;
    if (!l.head || oddbGetObjectId(id, l.head->resval.rlname) != eOk) return OdString();
    OdDbDictionaryPtr d = OdDbDictionary::cast(id.safeOpenObject().get()->ownerId().safeOpenObject().get());
    return d->nameAt(id);
  }
  ads_name nod = {0, 0};
  ads_name dict = {0, 0};
};

TEST_F(DictionaryTest, WalkInOrder) {
  List first(hxdbDictNext(dict, 1));
  EXPECT_EQ(keyOf(first), L"K1");
  List second(hxdbDictNext(dict, 0));
  EXPECT_EQ(keyOf(second), L"K2");
  List third(hxdbDictNext(dict, 0));
  EXPECT_EQ(keyOf(third), L"K3");
  List end(hxdbDictNext(dict, 0));
  EXPECT_EQ(end.head, nullptr);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
  List again(hxdbDictNext(dict, 1));
  EXPECT_EQ(keyOf(again), L"K1");
}

TEST_F(DictionaryTest, SearchPlacesTheWalk) {
  List found(hxdbDictSearch(dict, L"k2", 1));
  ASSERT_NE(found.head, nullptr);
  EXPECT_EQ(found.head->restype, -1);
  List next(hxdbDictNext(dict, 0));
  EXPECT_EQ(keyOf(next), L"K3");
  List none(hxdbDictSearch(dict, L"K9", 0));
  EXPECT_EQ(none.head, nullptr);
  EXPECT_EQ(errnoValue(), kHxErrNoMore);
  List noname(hxdbDictSearch(dict, L"", 0));
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
  ads_name bad = {0, 1};
  List badDict(hxdbDictSearch(bad, L"K1", 0));
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  // A name that is not a dictionary.
  ads_name layer;
  oddbGetAdsName(layer, db->getLayerZeroId());
  List notDict(hxdbDictSearch(layer, L"K1", 0));
  EXPECT_EQ(notDict.head, nullptr);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
}

TEST_F(DictionaryTest, RenameRemoveAdd) {
  EXPECT_EQ(hxdbDictRename(dict, L"K1", L"K2"), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrKeyRefused);
  ASSERT_EQ(hxdbDictRename(dict, L"K1", L"K0"), RTNORM);
  List renamed(hxdbDictSearch(dict, L"K0", 0));
  EXPECT_NE(renamed.head, nullptr);
  List k3(hxdbDictSearch(dict, L"K3", 0));
  ads_name obj = {k3.head->resval.rlname[0], k3.head->resval.rlname[1]};
  ASSERT_EQ(hxdbDictRemove(dict, L"K3"), RTNORM);
  OdDbObjectId objId;
  oddbGetObjectId(objId, obj);
  EXPECT_FALSE(objId.isErased());
  EXPECT_EQ(hxdbDictRemove(dict, L"K3"), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrKeyRefused);
  EXPECT_EQ(hxdbDictAdd(dict, L"K2", obj), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrKeyRefused);
  ASSERT_EQ(hxdbDictAdd(dict, L"BACK", obj), RTNORM);
  List back(hxdbDictSearch(dict, L"BACK", 0));
  ASSERT_NE(back.head, nullptr);
  EXPECT_EQ(hxdbDictAdd(dict, nullptr, obj), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrMissingArg);
  ads_name bad = {3, 3};
  EXPECT_EQ(hxdbDictAdd(dict, L"X", bad), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
}

TEST_F(DictionaryTest, NamedObjectDictionary) {
  OdDbObjectId id;
  oddbGetObjectId(id, nod);
  EXPECT_EQ(id, db->getNamedObjectsDictionaryId());
  EXPECT_EQ(hxdbNamedObjDict(nullptr), RTERROR);
  EXPECT_EQ(errnoValue(), kHxErrBadName);
  dropWorkingDb();
  ads_name n;
  EXPECT_EQ(hxdbNamedObjDict(n), RTERROR);
}

// LISP reaches the library through the tables the console fills.
class LispThroughTables : public WorkingDbTest {
 protected:
  void SetUp() override {
    WorkingDbTest::SetUp();
    hxlispInitialize();
    hxdbFillHostTables();
  }
  std::wstring eval(const std::wstring& text) {
    HxLispResult r = hxlispEval(text);
    return r.ok ? r.value : L"error: " + r.error;
  }
};

TEST_F(LispThroughTables, ConversionsAndEntities) {
  db->setLUNITS(4);
  db->setDIMZIN(0);
  EXPECT_EQ(eval(L"(rtos 15.5 4 4)"), L"\"1'-3 1/2\\\"\"");
  EXPECT_EQ(eval(L"(distof \"5'6-1/2\\\"\" 4)"), L"66.5");
  EXPECT_EQ(eval(L"(angtos (/ pi 2) 0 2)"), L"\"90.00\"");
  EXPECT_EQ(eval(L"(angtof \"N 45 E\")"), L"0.785398");
  EXPECT_EQ(eval(L"(progn (entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0))) (cdr (assoc 0 (entget (entlast)))))"),
            L"\"LINE\"");
  EXPECT_EQ(eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 2.0 0.0 0.0)))") != L"nil", true);
  EXPECT_EQ(eval(L"(cdr (assoc 11 (entget (entlast))))"), L"(2.0 0.0 0.0)");
  EXPECT_EQ(eval(L"(progn (entmod (subst '(8 . \"RED\") (assoc 8 (entget (entlast))) (entget (entlast)))) "
                 L"(cdr (assoc 8 (entget (entlast)))))"),
            L"\"RED\"");
  EXPECT_EQ(eval(L"(cdr (assoc 2 (tblsearch \"LAYER\" \"RED\")))"), L"\"RED\"");
  EXPECT_EQ(eval(L"(cdr (assoc 2 (tblnext \"LTYPE\" T)))"), L"\"Continuous\"");
  wchar_t buf[64];
  ASSERT_EQ(hxedRToS(15.5, 4, 4, buf, 64), RTNORM);
  EXPECT_STREQ(buf, L"1'-3 1/2\"");
}

TEST_F(LispThroughTables, TableFunctionsInEveryForm) {
  for (const wchar_t* name : {L"A", L"B"}) {
    OdDbLayerTablePtr t = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
    OdDbLayerTableRecordPtr l = OdDbLayerTableRecord::createObject();
    l->setName(name);
    t->add(l);
  }
  struct Case {
    const wchar_t* expr;
    const wchar_t* value;
  } cases[] = {
      // A record's entity name; a block's is that of its block begin.
      {L"(cdr (assoc 2 (entget (tblobjname \"LAYER\" \"a\"))))", L"\"A\""},
      {L"(cdr (assoc 0 (entget (tblobjname \"Block\" \"*model_space\"))))", L"\"BLOCK\""},
      {L"(eq (tblobjname \"STYLE\" \"Standard\") (cdr (assoc -1 (tblsearch \"STYLE\" \"Standard\"))))", L"T"},
      {L"(tblobjname \"LAYER\" \"none\")", L"nil"},
      {L"(tblobjname \"TABLE\" \"x\")", L"nil"},
      {L"(tblobjname \"LAYER\" \"\")", L"nil"},
      {L"(tblobjname \"LAYER\")", L"error: too few arguments"},
      {L"(tblobjname \"LAYER\" 1)", L"error: bad argument type: stringp: 1"},
      // A search that sets the cursor: the walk goes on after the record.
      {L"(progn (tblsearch \"LAYER\" \"A\" T) (cdr (assoc 2 (tblnext \"LAYER\"))))", L"\"B\""},
      {L"(progn (tblsearch \"LAYER\" \"0\") (cdr (assoc 2 (tblnext \"LAYER\" T))))", L"\"0\""},
      {L"(cdr (assoc 2 (tblnext \"LAYER\")))", L"\"A\""},
      {L"(tblsearch \"BLOCK\" \"*Model_Space\")", L"nil"},
      // Application names, symbol names and the room for extended data.
      {L"(regapp \"HXAPP\")", L"\"HXAPP\""},
      {L"(regapp \"HXAPP\")", L"nil"},
      {L"(snvalid \"a|b\")", L"nil"},
      {L"(snvalid \"a|b\" 1)", L"T"},
      {L"(snvalid \"a<b\" 1)", L"nil"},
      {L"(snvalid \"Walls 2\")", L"T"},
      {L"(progn (entmake '((0 . \"POINT\") (10 1.0 2.0 0.0))) (xdroom (entlast)))", L"16384"},
      {L"(xdsize '((-3 (\"ABC\" (1070 . 1)))))", L"10"},
      {L"(xdsize '(-3 (\"ABC\" (1070 . 1))))", L"10"},
      {L"(xdsize '((\"ABC\" (1070 . 1)) (\"DE\" (1000 . \"xy\"))))", L"22"},
      {L"(xdsize '((1070 . 1)))", L"error: bad DXF group: (-3 (1070 . 1))"},
  };
  for (const Case& c : cases) EXPECT_EQ(eval(c.expr), c.value) << odToUtf8(c.expr);
}

}  // namespace
