// The conversion and entity functions through the database helper table,
// here filled with a small stand-in drawing of five entities.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "LispTestSupport.h"
#include "hxlispDb.h"

namespace {

const int kEntities = 5;
resbuf* g_received = nullptr;  // the last list handed to entmod/entmake

void keep(const resbuf* list) {
  odutRelRb(g_received);
  g_received = odutDupOdRbChain(list);
}

// A list that starts with a group 0 (which ends odutBuildList's arguments).
resbuf* withType(const wchar_t* type, resbuf* rest) {
  resbuf* rb = odutNewRb(0);
  rb->resval.rstring = odutNewString(type);
  rb->rbnext = rest;
  return rb;
}

resbuf* entGetX(const ads_name e, const resbuf*) {
  if (e[0] < 1 || e[0] > kEntities) return nullptr;
  ads_point start = {1, 2, 0};
  resbuf* head = odutBuildList(-1, e, 0);
  head->rbnext = withType(L"LINE", odutBuildList(8, L"0", 10, start, 62, 1, 90, 70000, -3, 1001, L"APP", 1000,
                                                 L"hello", 1040, 2.5, 0));
  return head;
}

int entMod(const resbuf* list) {
  keep(list);
  return list && list->restype == -1 ? RTNORM : RTERROR;
}

int entMakeX(const resbuf* list, ads_name made) {
  keep(list);
  made[0] = kEntities + 1;
  made[1] = 0;
  return RTNORM;
}

int entLast(ads_name e) {
  e[0] = kEntities;
  e[1] = 0;
  return RTNORM;
}

int entNext(const ads_name e, ads_name next) {
  int32_t n = e ? e[0] + 1 : 1;
  if (n > kEntities) return RTERROR;
  next[0] = n;
  next[1] = 0;
  return RTNORM;
}

int entDel(const ads_name e) { return e[0] >= 1 && e[0] <= kEntities ? RTNORM : RTERROR; }

int handEnt(const wchar_t* handle, ads_name e) {
  if (std::wcscmp(handle, L"1A") != 0) return RTERROR;
  e[0] = 0x1a;
  e[1] = 0;
  return RTNORM;
}

resbuf* tblSearch(const wchar_t* table, const wchar_t* name, int) {
  if (std::wcscmp(table, L"LAYER") != 0 || std::wcscmp(name, L"0") != 0) return nullptr;
  return withType(L"LAYER", odutBuildList(2, L"0", 70, 0, 62, 7, 0));
}

resbuf* tblNext(const wchar_t* table, int rewind) { return rewind ? tblSearch(table, L"0", 0) : nullptr; }

int tblObjName(const wchar_t* table, const wchar_t* name, ads_name e) {
  e[0] = e[1] = 0;
  if (std::wcscmp(table, L"LAYER") != 0 || std::wcscmp(name, L"0") != 0) return RTERROR;
  e[0] = 0x2b;
  return RTNORM;
}

int rToS(double v, int, int precision, wchar_t* text, size_t size) {
  std::swprintf(text, size, L"%.*f", precision < 0 ? 4 : precision, v);
  return RTNORM;
}

int disToF(const wchar_t* text, int, double* v) {
  wchar_t* end = nullptr;
  double d = std::wcstod(text, &end);
  if (end == text || *end) return RTERROR;
  *v = d;
  return RTNORM;
}

class LispDbTest : public LispTest {
 protected:
  void SetUp() override {
    LispTest::SetUp();
    HxLispDbApi api{};
    api.rToS = &rToS;
    api.angToS = &rToS;
    api.disToF = &disToF;
    api.angToF = &disToF;
    api.entGetX = &entGetX;
    api.entMod = &entMod;
    api.entMakeX = &entMakeX;
    api.entDel = &entDel;
    api.entLast = &entLast;
    api.entNext = &entNext;
    api.handEnt = &handEnt;
    api.tblSearch = &tblSearch;
    api.tblNext = &tblNext;
    api.tblObjName = &tblObjName;
    hxlispSetDbApi(&api);
  }
  void TearDown() override {
    hxlispSetDbApi(nullptr);
    odutRelRb(g_received);
    g_received = nullptr;
    LispTest::TearDown();
  }
  // The groups last handed to the table, as "code:value" texts.
  std::vector<std::wstring> received() const {
    std::vector<std::wstring> out;
    for (const resbuf* rb = g_received; rb; rb = rb->rbnext) {
      std::wstring v;
      switch (odutRbValueKind(rb->restype)) {
        case kRbString: v = rb->resval.rstring; break;
        case kRbReal: v = std::to_wstring(rb->resval.rreal); break;
        case kRbInt16: v = std::to_wstring(rb->resval.rint); break;
        case kRbInt32: v = std::to_wstring(rb->resval.rlong); break;
        case kRbName: v = std::to_wstring(rb->resval.rlname[0]); break;
        case kRbPoint: v = std::to_wstring(int(rb->resval.rpoint[0])) + L"," + std::to_wstring(int(rb->resval.rpoint[1])); break;
        default: break;
      }
      out.push_back(std::to_wstring(rb->restype) + L":" + v);
    }
    return out;
  }
};

TEST_F(LispDbTest, EntityListsReadAndWrite) {
  EXPECT_EQ(eval(L"(setq e (entget (entlast)))"),
            L"((-1 . <Entity name: 5>) (0 . \"LINE\") (8 . \"0\") (10 1.0 2.0 0.0) (62 . 1) (90 . 70000) "
            L"(-3 (\"APP\" (1000 . \"hello\") (1040 . 2.5))))");
  EXPECT_EQ(eval(L"(cdr (assoc 0 e))"), L"\"LINE\"");
  EXPECT_EQ(eval(L"(entmod (subst '(8 . \"NEW\") (assoc 8 e) e)) (cdr (assoc 8 e))"), L"\"0\"");
  EXPECT_EQ(received(), (std::vector<std::wstring>{L"-1:5", L"0:LINE", L"8:NEW", L"10:1,2", L"62:1", L"90:70000",
                                                   L"-3:", L"1001:APP", L"1000:hello", L"1040:2.500000"}));
  EXPECT_EQ(eval(L"(entmake '((0 . \"CIRCLE\") (10 3 4) (40 . 2)))"), L"((0 . \"CIRCLE\") (10 3 4) (40 . 2))");
  EXPECT_EQ(received(), (std::vector<std::wstring>{L"0:CIRCLE", L"10:3,4", L"40:2.000000"}));
  EXPECT_EQ(eval(L"(entmake '((0 . \"CIRCLE\") (10 . \"bad\")))"), L"error: bad DXF group: (10 . \"bad\")");
  EXPECT_EQ(eval(L"(entmake '((62 . 1.5)))"), L"error: bad DXF group: (62 . 1.5)");
  EXPECT_EQ(eval(L"(entmake '(\"x\"))"), L"error: bad DXF group: \"x\"");
  EXPECT_EQ(eval(L"(entget (handent \"zz\"))"), L"error: bad argument type: lentityp: nil");
}

TEST_F(LispDbTest, WalkingAndFindingEntities) {
  EXPECT_EQ(eval(L"(setq n 0 e (entnext)) (while e (setq n (1+ n) e (entnext e))) n"), L"5");
  EXPECT_EQ(eval(L"(handent \"1A\")"), L"<Entity name: 1a>");
  EXPECT_EQ(eval(L"(handent \"zz\")"), L"nil");
  EXPECT_EQ(eval(L"(entdel (entlast))"), L"<Entity name: 5>");
  EXPECT_EQ(eval(L"(entget (handent \"1A\"))"), L"nil");
  EXPECT_EQ(eval(L"(tblsearch \"LAYER\" \"0\")"), L"((0 . \"LAYER\") (2 . \"0\") (70 . 0) (62 . 7))");
  EXPECT_EQ(eval(L"(tblsearch \"LAYER\" \"nope\")"), L"nil");
  EXPECT_EQ(eval(L"(cdr (assoc 2 (tblnext \"LAYER\" T)))"), L"\"0\"");
  EXPECT_EQ(eval(L"(tblobjname \"LAYER\" \"0\")"), L"<Entity name: 2b>");
  EXPECT_EQ(eval(L"(tblobjname \"LAYER\" \"nope\")"), L"nil");
  EXPECT_EQ(eval(L"(entupd (entlast))"), L"error: function not available: ENTUPD");
  EXPECT_EQ(eval(L"(regapp \"X\")"), L"error: function not available: REGAPP");
}

TEST_F(LispDbTest, ConversionsInTheDrawingsUnits) {
  EXPECT_EQ(eval(L"(rtos 1.5 2 3)"), L"\"1.500\"");
  EXPECT_EQ(eval(L"(rtos 2)"), L"\"2.0000\"");
  EXPECT_EQ(eval(L"(angtos pi 0 2)"), L"\"3.14\"");
  EXPECT_EQ(eval(L"(distof \"2.5\")"), L"2.5");
  EXPECT_EQ(eval(L"(distof \"x\")"), L"nil");
  EXPECT_EQ(eval(L"(angtof \"1.0\" 3)"), L"1.0");
  EXPECT_EQ(eval(L"(rtos \"a\")"), L"error: bad argument type: numberp: \"a\"");
}

}  // namespace
