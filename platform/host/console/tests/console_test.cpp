#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "ConsoleHost.h"
#include "EdCommandStack.h"
#include "RxModule.h"
#include "Win32Module.h"
#include "hxed.h"

namespace {

std::string runShell(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int st = pclose(p);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad";

TEST(ConsoleProgram, HelpPrintsUsage) {
  int status = -1;
  std::string out = runShell(kHxad + " --help", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("usage: hxad [DRAWING] [-s SCRIPT] [-o OUT] [--module FILE]..."), std::string::npos) << out;
}

TEST(ConsoleProgram, RunsTheCommandOfALoadedModule) {
  int status = -1;
  std::string out = runShell("printf 'TESTCMD\\nNOSUCHCMD\\ntestcmd_local\\n' | " + kHxad +
                                 " --module hxtestmod.hxm 2>&1",
                             &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("hxtestmod loaded"), std::string::npos) << out;
  EXPECT_NE(out.find("TESTCMD ran (1)"), std::string::npos) << out;
  // An unknown command does not stop the next line; the local name runs the
  // same command.
  EXPECT_NE(out.find("Unknown command \"NOSUCHCMD\""), std::string::npos) << out;
  EXPECT_NE(out.find("TESTCMD ran (2)"), std::string::npos) << out;
  EXPECT_NE(out.find("hxtestmod unloaded"), std::string::npos) << out;
}

TEST(ConsoleProgram, BadOptionsAndMissingModules) {
  int status = -1;
  runShell(kHxad + " --bogus 2>/dev/null", &status);
  EXPECT_EQ(status, 2);
  std::string out = runShell("printf '' | " + kHxad + " --module nosuch.hxm 2>&1", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("Cannot load module nosuch.hxm"), std::string::npos) << out;
}

TEST(ScriptSplitting, SpaceAndLineEndAreEnter) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> answers;
  } cases[] = {
      {L"LINE 0,0 1,1\n\n", {L"LINE", L"0,0", L"1,1", L""}},
      {L"A\r\nB", {L"A", L"B"}},
      {L"; comment line\nX\n", {L"X"}},
      {L"TEXT \"two words\"\n", {L"TEXT", L"two words"}},
      {L"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(hxSplitScript(c.text), c.answers) << std::wstring(c.text).size();
}

// The module protocol round trip in one process, twice: load, register,
// run, unload, nothing left behind.
TEST(ModuleRoundTrip, LoadRunUnloadTwice) {
  std::wstring out;
  HxOutputSink old = hxedSetOutputSink([&](const std::wstring& t) { out += t; });
  OdEdCommandStackPtr stack = odedRegCmds();
  const OdUInt32 before = stack->numCommands();
  for (int round = 0; round < 2; ++round) {
    OdRxModulePtr m = odrxDynamicLinker()->loadModule(L"hxtestmod.hxm");
    ASSERT_FALSE(m.isNull()) << odrxDynamicLinker()->lastError().utf8();
    EXPECT_EQ(stack->numCommands(), before + 1);
    OdEdCommandPtr cmd = stack->lookupCmd(L"TESTCMD");
    ASSERT_FALSE(cmd.isNull());
    EXPECT_EQ(cmd->localName(), OdString(L"TESTCMD_LOCAL"));
    EXPECT_EQ(cmd->groupName(), OdString(L"HXTEST_GROUP"));
    EXPECT_EQ(stack->executeCommand(L"TESTCMD"), eOk);
    // A fresh copy of the module counts from one again.
    EXPECT_NE(out.find(L"TESTCMD ran (1)"), std::wstring::npos);
    out.clear();
    cmd = nullptr;
    m = nullptr;
    EXPECT_TRUE(odrxDynamicLinker()->unloadModule(L"hxtestmod.hxm"));
    EXPECT_EQ(stack->numCommands(), before);
    EXPECT_TRUE(stack->lookupCmd(L"TESTCMD").isNull());
    EXPECT_EQ(GetModuleHandleW(L"hxtestmod.hxm"), nullptr);
  }
  hxedSetOutputSink(old);
}

}  // namespace
