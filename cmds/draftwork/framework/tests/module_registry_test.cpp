// Self-registration of the families' start-up and unload steps and LISP
// functions: the steps run in slot order whatever the order of
// registration, a taken slot is refused, services are freed at unload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "HxEdTestHost.h"
#include "ModuleRegistry.h"
#include "hxed.h"

namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> s_calls;
  return s_calls;
}

// Slots far past the module's own, registered here in reverse order.
constexpr int kLate = 900000;
void stepC() { calls().push_back("C"); }
void stepB() { calls().push_back("B"); }
void stepA() { calls().push_back("A"); }
void stepTaken() { calls().push_back("taken"); }
void unloadA() { calls().push_back("unload A"); }

int g_liveServices = 0;
class TestService : public CLmUnknown {
 public:
  TestService() { ++g_liveServices; }
  ~TestService() override { --g_liveServices; }
};

resbuf* testState() {
  resbuf* rb = odutNewRb(RTSHORT);
  rb->resval.rint = 42;
  return rb;
}

void testFunction() {}

int lispTwo(resbuf*) { return RTNORM; }
int lispOne(resbuf*) { return RTNORM; }

}  // namespace

DW_ON_START(kLate + 30, stepC)
DW_ON_START(kLate + 20, stepB)
DW_ON_START(kLate + 10, stepA)
DW_ON_START(kLate + 10, stepTaken)
DW_ON_UNLOAD(kLate + 10, unloadA)
DW_DEFINE_SERVICE(L"HxTestService", TestService, kLate + 40, kLate + 20)
DW_DEFINE_FUNCTION(L"HxTestFunction", testFunction, kLate + 41, kLate + 21)
DW_DEFINE_STATE_VARIABLE(L"HXTESTSTATE", testState, kLate + 42, kLate + 22)
DW_DEFINE_LISP_FUNCTION(101, L"HX-TWO", lispTwo)
DW_DEFINE_LISP_FUNCTION(100, L"HX-ONE", lispOne)

namespace {

TEST(ModuleRegistry, StepsRunInSlotOrderAndATakenSlotIsRefused) {
  HxEdTestHost host;
  std::vector<int> slots;
  for (const DwModuleStep& s : startSteps()) slots.push_back(s.slot);
  EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
  ASSERT_EQ(refusedModuleSteps().size(), 1u);
  EXPECT_NE(refusedModuleSteps()[0].find(L"stepTaken"), std::wstring::npos);

  calls().clear();
  HxEdRunResult r = host.call([] { runStartSteps(); });
  EXPECT_EQ(calls(), (std::vector<std::string>{"A", "B", "C"}));
  // The refusal is told when the module starts.
  EXPECT_NE(r.transcript.find(L"refused, its slot is taken"), std::wstring::npos) << OdString(r.transcript).utf8();
  EXPECT_NE(r.transcript.find(L"stepTaken"), std::wstring::npos);

  CLmSystem* sys = CLmSystem::instance();
  EXPECT_EQ(g_liveServices, 1);
  EXPECT_NE(sys->getService(L"HxTestService"), nullptr);
  EXPECT_TRUE(sys->functionTable()->has(L"HxTestFunction"));
  EXPECT_EQ(hxedGetVarI(L"HXTESTSTATE", -1), 42);

  calls().clear();
  runUnloadSteps();
  EXPECT_EQ(calls(), (std::vector<std::string>{"unload A"}));
  EXPECT_EQ(g_liveServices, 0);  // removed and freed
  EXPECT_EQ(sys->getService(L"HxTestService"), nullptr);
  EXPECT_FALSE(sys->functionTable()->has(L"HxTestFunction"));
  EXPECT_EQ(sys->sysVarCallback(L"HXTESTSTATE"), nullptr);
}

TEST(ModuleRegistry, LispFunctionsTakeTheirCodesInOrder) {
  const DwLispRow* rows = draftworkLispTable();
  std::vector<short> codes;
  std::vector<std::wstring> names;
  for (const DwLispRow* r = rows; r->name; ++r) {
    codes.push_back(r->code);
    names.push_back(r->name);
  }
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  auto one = std::find(names.begin(), names.end(), L"HX-ONE");
  ASSERT_NE(one, names.end());
  EXPECT_EQ(*(one + 1), L"HX-TWO");
  EXPECT_EQ(codes[size_t(one - names.begin())], 100);
  // A code or a name taken, or nothing to call: refused.
  EXPECT_FALSE(registerLispFunction(100, L"HX-OTHER", &lispOne));
  EXPECT_FALSE(registerLispFunction(102, L"HX-ONE", &lispOne));
  EXPECT_FALSE(registerLispFunction(103, L"HX-NONE", nullptr));
  EXPECT_FALSE(registerLispFunction(-1, L"HX-NEG", &lispOne));
  EXPECT_TRUE(registerLispFunction(102, L"HX-THREE", &lispOne));
  // The table handed out afterwards has the new row.
  bool found = false;
  for (const DwLispRow* r = draftworkLispTable(); r->name; ++r) found = found || std::wstring(r->name) == L"HX-THREE";
  EXPECT_TRUE(found);
}

}  // namespace
