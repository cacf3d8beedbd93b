// libhxmd.so loaded into the host through the module protocol: the load
// message registers its commands and services, other messages do nothing,
// and unloading takes everything out again.
#include <gtest/gtest.h>

#include "CLmSystem.h"
#include "EdCommandStack.h"
#include "HxEdTestHost.h"
#include "RxModule.h"
#include "Win32Module.h"
#include "hxed.h"

namespace {

size_t groupSize(const wchar_t* group) {
  size_t n = 0;
  for (OdEdCommandIteratorPtr it = odedRegCmds()->newGroupIterator(group); !it->done(); it->next()) ++n;
  return n;
}

TEST(HxmdModule, LoadsThroughTheModuleProtocolAndUnloadsCleanly) {
  {
    HxEdTestHost host;
    ASSERT_TRUE(host.loadModule(L"hxmd.dll"));
    EXPECT_EQ(groupSize(L"HXAD"), 151u);
    EXPECT_EQ(groupSize(L"HXSELECTION"), 3u);
    EXPECT_NE(CLmSystem::instance()->getService(L"CLmSlide"), nullptr);
    EXPECT_NE(CLmSystem::instance()->tableEditor(), nullptr);

    // Messages other than load and unload answer 0 and change nothing.
    HMODULE lib = GetModuleHandleW(L"hxmd.dll");
    ASSERT_NE(lib, nullptr);
    typedef int (*EntryPoint)(OdUInt32, void*);
    auto entry = reinterpret_cast<EntryPoint>(GetProcAddress(lib, "hxrxEntryPoint"));
    ASSERT_NE(entry, nullptr);
    for (OdUInt32 message : {0u, 3u, 4u, 5u, 15u, 99u}) EXPECT_EQ(entry(message, nullptr), 0) << message;
    EXPECT_EQ(groupSize(L"HXAD"), 151u);

    // A command that is not built yet says so.
    HxEdRunResult r = host.run(L"MAGNIFIER");
    EXPECT_NE(r.transcript.find(L"Magnifier: this command is not built yet."), std::wstring::npos);
    EXPECT_EQ(r.unknownCommands, 0);
    // Host functions run as commands.
    r = host.run(L"TEXTSCR");
    EXPECT_EQ(r.transcript.find(L"not built"), std::wstring::npos);
  }
  // The host unloads its modules when it goes.
  EXPECT_EQ(groupSize(L"HXAD"), 0u);
  EXPECT_EQ(CLmSystem::instance()->getService(L"CLmSlide"), nullptr);
  EXPECT_EQ(CLmSystem::instance()->tableEditor(), nullptr);
  EXPECT_EQ(CLmSystem::instance()->updateHook(0), nullptr);
}

}  // namespace
