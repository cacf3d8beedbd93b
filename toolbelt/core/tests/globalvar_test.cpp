// The named global-value store: registration, typed values per application
// and per document, id arrays, objects made by a factory.
#include <gtest/gtest.h>

#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "HxEdTestHost.h"
#include "HxGlobalVarManager.h"

namespace {

class GlobalVarTest : public ::testing::Test {
 protected:
  void SetUp() override { store = HxGlobalVarManager::instance(); }
  void TearDown() override { delete HxGlobalVarManager::instancePtr(); }
  HxEdTestHost host;
  HxGlobalVarManager* store = nullptr;
};

TEST(GlobalVarStore, InstancePtrNeverCreates) {
  HxEdTestHost host;
  EXPECT_EQ(HxGlobalVarManager::instancePtr(), nullptr);
  HxGlobalVarManager* s = HxGlobalVarManager::instance();
  EXPECT_EQ(HxGlobalVarManager::instancePtr(), s);
  EXPECT_EQ(HxGlobalVarManager::instance(), s);
  delete s;
  EXPECT_EQ(HxGlobalVarManager::instancePtr(), nullptr);
}

TEST_F(GlobalVarTest, Registration) {
  short v = 0;
  EXPECT_EQ(store->get(L"k", v), 4);
  EXPECT_EQ(store->reg(1, L"k"), 0);
  EXPECT_EQ(store->get(L"k", v), 1);
  EXPECT_EQ(store->reg(2, L"d"), 0);
  EXPECT_EQ(store->reg(2, L"d"), 2);
  EXPECT_EQ(store->reg(1, L"d"), 3);
  EXPECT_EQ(store->getMode(L"d"), 2);
  EXPECT_EQ(store->getMode(L"D"), 0);  // keys compare by case
}

TEST_F(GlobalVarTest, KindsAndConversions) {
  store->reg(1, L"k");
  long l = 0;
  short s = 0;
  EXPECT_EQ(store->set(L"k", short(7)), 0);
  EXPECT_EQ(store->get(L"k", l), 0);
  EXPECT_EQ(l, 7);
  EXPECT_EQ(store->set(L"k", long(7)), 0);
  EXPECT_EQ(store->get(L"k", s), 5);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(store->set(L"k", OdGePoint2d(1, 2)), 0);
  OdGePoint3d p(9, 9, 9);
  EXPECT_EQ(store->get(L"k", p), 0);
  EXPECT_EQ(p, OdGePoint3d(1, 2, 0));
  OdGeVector2d v;
  EXPECT_EQ(store->get(L"k", v), 0);
  EXPECT_EQ(v, OdGeVector2d(1, 2));
  EXPECT_EQ(store->set(L"k", CString(L"text")), 0);
  wchar_t* copy = nullptr;
  EXPECT_EQ(store->get(L"k", copy), 0);
  EXPECT_STREQ(copy, L"text");
  odutDelString(copy);
  char bytes[3] = {1, 2, 3};
  tdx_binary bin{3, bytes};
  EXPECT_EQ(store->set(L"k", bin), 0);
  tdx_binary out{0, nullptr};
  EXPECT_EQ(store->get(L"k", out), 0);
  ASSERT_EQ(out.clen, 3);
  EXPECT_EQ(out.buf[2], 3);
  odutDelBuffer(out.buf);
  ads_name n = {4, 5}, m = {0, 0};
  EXPECT_EQ(store->set(L"k", n), 0);
  EXPECT_EQ(store->get(L"k", m), 0);
  EXPECT_EQ(m[1], 5);
  int local = 0;
  EXPECT_EQ(store->set(L"k", static_cast<void*>(&local)), 0);
  void* ptr = nullptr;
  EXPECT_EQ(store->get(L"k", ptr), 0);
  EXPECT_EQ(ptr, &local);
  double d = 0.5;
  EXPECT_EQ(store->get(L"k", d), 5);
  EXPECT_EQ(d, 0.5);
}

TEST_F(GlobalVarTest, PerDocumentValues) {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* a = dm->curDocument();
  store->reg(2, L"g_MeasureGeom");
  EXPECT_EQ(store->set(L"g_MeasureGeom", short(3)), 0);
  ASSERT_EQ(dm->appContextNewDocument(nullptr), eOk);
  HxApDocument* b = dm->curDocument();
  ASSERT_NE(a, b);
  short v = 0;
  EXPECT_EQ(store->get(L"g_MeasureGeom", v), 1);
  EXPECT_EQ(store->set(L"g_MeasureGeom", short(8)), 0);
  dm->setCurDocument(a);
  EXPECT_EQ(store->get(L"g_MeasureGeom", v), 0);
  EXPECT_EQ(v, 3);
  dm->closeDocument(b, true);
  dm->setCurDocument(a);
  EXPECT_EQ(store->get(L"g_MeasureGeom", v), 0);
  EXPECT_EQ(v, 3);
  dm->closeDocument(a, true);
  ASSERT_EQ(dm->appContextNewDocument(nullptr), eOk);
  EXPECT_EQ(store->get(L"g_MeasureGeom", v), 1);  // went with its document
  EXPECT_EQ(store->getMode(L"g_MeasureGeom"), 2);   // the key stays registered
}

TEST_F(GlobalVarTest, IdArrays) {
  store->reg(1, L"app");
  store->reg(2, L"doc");
  OdDbObjectIdArray ids;
  ids.append(host.database()->getLayerZeroId());
  EXPECT_EQ(store->set(L"app", ids), 6);
  EXPECT_EQ(store->get(L"app", ids), 6);
  OdDbObjectIdArray out;
  EXPECT_EQ(store->get(L"doc", out), 1);
  EXPECT_EQ(store->set(L"doc", ids), 0);
  EXPECT_EQ(store->get(L"doc", out), 0);
  EXPECT_EQ(out, ids);
  EXPECT_EQ(store->set(L"nokey", ids), 4);
}

TEST_F(GlobalVarTest, UnregisterAndOddModes) {
  store->reg(2, L"doc");
  store->set(L"doc", 1.5);
  EXPECT_EQ(store->unreg(L"doc"), 0);
  double d = 0;
  EXPECT_EQ(store->get(L"doc", d), 4);
  EXPECT_EQ(store->unreg(L"doc"), 4);
  store->reg(3, L"odd");
  EXPECT_EQ(store->set(L"odd", 1.0), 6);
  EXPECT_EQ(store->get(L"odd", d), 6);
  EXPECT_EQ(store->unreg(L"odd"), 6);
  EXPECT_EQ(store->getMode(L"odd"), 3);
  store->reg(0, L"zero");
  EXPECT_EQ(store->set(L"zero", 1.0), 4);
  EXPECT_EQ(store->reg(1, L"zero"), 0);  // mode 0 counts as not registered
}

struct Counter : IGlobalVar {
  static int made, released;
  void release() override {
    ++released;
    delete this;
  }
};
int Counter::made = 0;
int Counter::released = 0;
IGlobalVar* makeCounter() {
  ++Counter::made;
  return new Counter;
}

TEST_F(GlobalVarTest, FactoryMakesOneObjectPerDocument) {
  Counter::made = Counter::released = 0;
  IGlobalVar* first = nullptr;
  IGlobalVar* again = nullptr;
  EXPECT_EQ(store->get(2, L"g_MirrorMgr", &first, &makeCounter), 0);
  EXPECT_EQ(store->get(2, L"g_MirrorMgr", &again, &makeCounter), 0);
  EXPECT_EQ(first, again);
  EXPECT_EQ(Counter::made, 1);
  HxApDocManager* dm = hxDocManagerPtr();
  ASSERT_EQ(dm->appContextNewDocument(nullptr), eOk);
  EXPECT_EQ(store->get(2, L"g_MirrorMgr", &again, &makeCounter), 0);
  EXPECT_NE(first, again);
  EXPECT_EQ(Counter::made, 2);
  dm->closeDocument(dm->curDocument(), true);
  EXPECT_EQ(Counter::released, 1);
}

TEST_F(GlobalVarTest, FactoryRefusesAValueOfAnotherKind) {
  store->reg(1, L"plain");
  store->set(L"plain", long(1234));
  IGlobalVar* obj = reinterpret_cast<IGlobalVar*>(0x1);
  EXPECT_EQ(store->get(1, L"plain", &obj, &makeCounter), 5);
  EXPECT_EQ(obj, reinterpret_cast<IGlobalVar*>(0x1));
}

}  // namespace
