#include <gtest/gtest.h>

#include <vector>

#include "HxModuleGlue.h"
#include "RxModule.h"
#include "Win32Module.h"

namespace {

// The module object of a loaded file, driven as the SDK loader drives it.
struct Loaded {
  HMODULE h = nullptr;
  Arx2DrxModule* module = nullptr;
  explicit Loaded(const wchar_t* name) {
    h = LoadLibraryW(name);
    if (!h) return;
    auto create = reinterpret_cast<OdCreateModuleObjectFn>(GetProcAddress(h, "odrxCreateModuleObject"));
    void* inst = h;
    module = static_cast<Arx2DrxModule*>(create(&inst));
  }
  ~Loaded() {
    if (module) module->deleteModule();
    if (h) FreeLibrary(h);
  }
};

TEST(ModuleGlue, CreateTwiceGivesTheSameObjectAndKeepsTheHandle) {
  HMODULE h = LoadLibraryW(L"hxglue_testmod.hxm");
  ASSERT_NE(h, nullptr);
  auto create = reinterpret_cast<OdCreateModuleObjectFn>(GetProcAddress(h, "odrxCreateModuleObject"));
  ASSERT_NE(create, nullptr);
  void* inst = h;
  OdRxModule* m1 = create(&inst);
  EXPECT_EQ(inst, nullptr);  // the first call clears the caller's variable
  EXPECT_EQ(m1->sysData(), h);
  void* inst2 = h;
  EXPECT_EQ(create(&inst2), m1);
  EXPECT_EQ(inst2, h);  // later calls leave it alone
  // release down to zero does not destroy it
  m1->addRef();
  m1->release();
  m1->release();
  EXPECT_EQ(m1->numRefs(), -1);
  EXPECT_NE(m1->moduleName().find(L"hxglue_testmod.hxm"), -1);
  int v[4] = {0, 0, 0, 0};
  auto version = reinterpret_cast<OdGetAPIVersionFn>(GetProcAddress(h, "odrxGetAPIVersion"));
  version(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{3, 5, 0, 0}));
  m1->deleteModule();
  // After delete a new object is made.
  void* inst3 = h;
  OdRxModule* m2 = create(&inst3);
  ASSERT_NE(m2, nullptr);
  m2->deleteModule();
  FreeLibrary(h);
}

TEST(ModuleGlue, EntryPointDispatchOfMessages0To16) {
  Loaded l(L"hxglue_testmod.hxm");
  ASSERT_NE(l.module, nullptr);
  auto log = reinterpret_cast<const std::vector<int>* (*)()>(GetProcAddress(l.h, "glueTestLog"))();
  for (OdUInt32 msg = 0; msg <= 16; ++msg) EXPECT_EQ(l.module->callEntryPoint(msg, l.module), 0) << msg;
  // 1 runs the base start-up (which calls the components hook); 7 to 14
  // and 16 reach nothing overridden.
  EXPECT_EQ(*log, (std::vector<int>{0, 1, 100, 2, 3, 4, 5, 6, 15}));
  EXPECT_TRUE(odrxDynamicLinker()->isAppMDIAware(l.module));
}

TEST(ModuleGlue, OlderEntryPointNameAndNone) {
  {
    Loaded l(L"hxglue_acrxmod.hxm");
    ASSERT_NE(l.module, nullptr);
    l.module->initApp();
    l.module->uninitApp();
    EXPECT_EQ(l.module->callEntryPoint(9, nullptr), 7);
    auto count = reinterpret_cast<int (*)(int)>(GetProcAddress(l.h, "acrxCount"));
    EXPECT_EQ(count(1), 1);
    EXPECT_EQ(count(2), 1);
  }
  Loaded l(L"hxglue_noentry.hxm");
  ASSERT_NE(l.module, nullptr);
  EXPECT_EQ(l.module->callEntryPoint(1, l.module), kHxRxNoEntryPoint);
  EXPECT_EQ(l.module->callEntryPoint(2, l.module), kHxRxNoEntryPoint);
}

}  // namespace
