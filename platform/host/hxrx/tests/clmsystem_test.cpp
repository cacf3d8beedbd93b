#include <gtest/gtest.h>

#include "CLmSystem.h"

namespace {

struct ServiceA : CLmUnknown {
  int value = 7;
};

resbuf* sampleVar() {
  resbuf* rb = odutNewRb(RTSHORT);
  rb->resval.rint = 42;
  return rb;
}

int sampleFunction() { return 3; }

class CLmSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { CLmSystem::instance()->reset(); }
  void TearDown() override { CLmSystem::instance()->reset(); }
};

TEST_F(CLmSystemTest, ServicesAreKeptByNameAndNeverDeleted) {
  CLmSystem* s = CLmSystem::instance();
  ASSERT_NE(s, nullptr);
  ServiceA a;
  EXPECT_TRUE(s->registerService(L"CLmTableService", &a));
  EXPECT_EQ(s->getService(L"CLmTableService"), &a);
  EXPECT_EQ(s->service<ServiceA>(L"CLmTableService")->value, 7);
  EXPECT_EQ(s->getService(L"CLmXrefSerivce"), nullptr);
  EXPECT_TRUE(s->removeService(L"CLmTableService"));
  EXPECT_FALSE(s->removeService(L"CLmTableService"));
  EXPECT_EQ(s->getService(L"CLmTableService"), nullptr);
  EXPECT_FALSE(s->registerService(L"", &a));
  EXPECT_FALSE(s->registerService(L"X", nullptr));
}

TEST_F(CLmSystemTest, FunctionTableHasGetRemove) {
  CLmFunctionTable* t = CLmSystem::instance()->functionTable();
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->has(L"key_TcBlockManager"));
  int (*fn)() = nullptr;
  EXPECT_FALSE(t->get(L"ATTEDIT_INVOKE", fn));
  EXPECT_EQ(fn, nullptr);
  EXPECT_TRUE(t->add(L"ATTEDIT_INVOKE", reinterpret_cast<void*>(&sampleFunction)));
  EXPECT_TRUE(t->has(L"ATTEDIT_INVOKE"));
  ASSERT_TRUE(t->get(L"ATTEDIT_INVOKE", fn));
  EXPECT_EQ(fn(), 3);
  EXPECT_TRUE(t->remove(L"ATTEDIT_INVOKE"));
  EXPECT_FALSE(t->has(L"ATTEDIT_INVOKE"));
}

TEST_F(CLmSystemTest, ComputedVariablesAndPaletteSets) {
  CLmSystem* s = CLmSystem::instance();
  EXPECT_TRUE(s->registerSysVar(L"MyVar", &sampleVar));
  auto cb = s->sysVarCallback(L"MYVAR");
  ASSERT_NE(cb, nullptr);
  resbuf* rb = cb();
  EXPECT_EQ(rb->restype, RTSHORT);
  EXPECT_EQ(rb->resval.rint, 42);
  odutRelRb(rb);
  EXPECT_TRUE(s->removeSysVar(L"myvar"));
  EXPECT_EQ(s->sysVarCallback(L"MYVAR"), nullptr);

  int p1 = 0, p2 = 0;
  s->paletteSet(&p1, 1);
  s->paletteSet(&p2, 1);
  s->paletteSet(&p1, 1);
  EXPECT_EQ(s->paletteSets().size(), 2u);
  s->paletteSet(&p1, 0);
  ASSERT_EQ(s->paletteSets().size(), 1u);
  EXPECT_EQ(s->paletteSets()[0], &p2);
}

TEST_F(CLmSystemTest, MessageBoxAnswersTheDefaultButtonOrTheHandler) {
  struct Case {
    unsigned int type;
    int answer;
  } cases[] = {
      {kHxMbOk, kHxIdOk},
      {kHxMbYesNo, kHxIdYes},
      {kHxMbYesNo | kHxMbDefButton2, kHxIdNo},
      {kHxMbYesNoCancel | kHxMbDefButton3, kHxIdCancel},
      {kHxMbOkCancel | kHxMbDefButton2, kHxIdCancel},
  };
  for (const auto& c : cases) EXPECT_EQ(CLmSystem::instance()->messageBox(L"t", L"x", c.type), c.answer) << c.type;
  std::wstring seen;
  CLmSystem::instance()->setMessageBoxHandler([&](const wchar_t*, const wchar_t* text, unsigned int) {
    seen = text;
    return kHxIdNo;
  });
  EXPECT_EQ(CLmSystem::instance()->messageBox(nullptr, L"Save changes?", kHxMbYesNo), kHxIdNo);
  EXPECT_EQ(seen, L"Save changes?");
}

TEST_F(CLmSystemTest, ProfileSettingsRoundTrip) {
  CLmSystem* s = CLmSystem::instance();
  EXPECT_EQ(s->getProfileString(L"General", L"NoSuchKey", L"dflt"), L"dflt");
  EXPECT_TRUE(s->writeProfileInt(L"General", L"ShowTips", 5));
  EXPECT_EQ(s->getProfileInt(L"General", L"ShowTips", 0), 5);
  EXPECT_TRUE(s->writeProfileString(L"General", L"Name", L"abc"));
  EXPECT_EQ(s->getProfileString(L"General", L"Name", L""), L"abc");
}

}  // namespace

#include "CLmApp.h"

namespace {
TEST(CLmAppTest, CallbackTableAndNoVba) {
  CLmApp* app = gLmApp();
  ASSERT_NE(app, nullptr);
  int marker = 0;
  EXPECT_TRUE(app->setCallback(1, &marker));
  EXPECT_TRUE(app->setCallback(10, &marker));
  EXPECT_FALSE(app->setCallback(0, &marker));
  EXPECT_FALSE(app->setCallback(11, &marker));
  EXPECT_EQ(app->callback(1), &marker);
  EXPECT_EQ(app->callback(11), nullptr);
  EXPECT_LT(app->vbaState(), 0);
  EXPECT_FALSE(app->startVba());
  app->reset();
  EXPECT_EQ(app->callback(1), nullptr);
}
}  // namespace
