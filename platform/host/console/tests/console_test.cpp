#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ConsoleHost.h"
#include "EdCommandStack.h"
#include "HxShell.h"
#include "RxModule.h"
#include "Win32Module.h"
#include "hxed.h"

namespace {

const std::string kHxad = std::string(HX_BIN_DIR) + "/hxad";

TEST(ConsoleProgram, HelpPrintsUsage) {
  int status = -1;
  std::string out = runShell(kHxad + " --help", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("usage: hxad [DRAWING] [-s SCRIPT] [-o OUT] [--dxf-version V] [--module FILE]... "
                     "[--dialogs FILE] [--sample]\n"),
            std::string::npos)
      << out;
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
  // A module asked for by name that does not load is an error.
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("Cannot load module nosuch.hxm"), std::string::npos) << out;
}

TEST(ConsoleProgram, VariablesAtThePromptAndUnknownCommands) {
  int status = -1;
  std::string out = runShell("printf 'OSMODE\\n3\\nNOSUCH\\nOSMODE\\n\\n' | " + kHxad + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Command: OSMODE\nEnter new value for OSMODE <4133>: 3\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Unknown command \"NOSUCH\".  Type a command name, a system variable name or a LISP "
                     "expression in parentheses.\nCommand: OSMODE\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Enter new value for OSMODE <3>: \n"), std::string::npos) << out;
}

TEST(ConsoleProgram, LispExpressionsAtThePrompt) {
  int status = -1;
  std::string out = runShell("printf '(+ 1 2)\\n(setvar \"OSMODE\" 5)\\nOSMODE\\n\\n' | " + kHxad + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Command: (+ 1 2)\n3\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Enter new value for OSMODE <5>:"), std::string::npos) << out;
}

TEST(ConsoleProgram, DrawingsOpenAndSave) {
  std::string dir = testing::TempDir();
  std::string saved = dir + "hxad_saved.dxf";
  std::remove(saved.c_str());
  int status = -1;
  std::string out = runShell("printf 'ORTHOMODE\\n1\\n' | " + kHxad + " -o " + saved + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  FILE* f = std::fopen(saved.c_str(), "r");
  ASSERT_NE(f, nullptr) << out;
  std::fclose(f);
  // The saved drawing opens again and kept its header variable.
  out = runShell("printf 'ORTHOMODE\\n\\nDWGNAME\\n' | " + kHxad + " " + saved + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Enter new value for ORTHOMODE <1>:"), std::string::npos) << out;
  EXPECT_NE(out.find("DWGNAME = \"hxad_saved.dxf\" (read only)"), std::string::npos) << out;
  // The host itself failing: an unreadable drawing, a failed save.
  out = runShell("printf '' | " + kHxad + " /nonexistent/none.dwg 2>&1", &status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("Cannot open drawing /nonexistent/none.dwg"), std::string::npos) << out;
  out = runShell("printf '' | " + kHxad + " -o /nonexistent/dir/out.dxf 2>&1", &status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("Cannot save drawing"), std::string::npos) << out;
  std::remove(saved.c_str());
}

TEST(ConsoleProgram, ScriptFilesUseTheScriptRules) {
  std::string script = testing::TempDir() + "hxad_script.scr";
  {
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("; set two variables\nPICKBOX 5 APERTURE\n7\nPICKBOX\n\n", f);
    std::fclose(f);
  }
  // Profile variables are kept for the user: a configuration of its own
  // starts from the defaults.
  char dirTemplate[] = "/tmp/hxadcfgXXXXXX";
  ASSERT_NE(mkdtemp(dirTemplate), nullptr);
  std::string env = std::string("HXAD_CONFIG_DIR=") + dirTemplate + " ";
  int status = -1;
  std::string out = runShell(env + kHxad + " -s " + script + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Enter new value for PICKBOX <3>: 5\nCommand: APERTURE\nEnter new value for APERTURE <10>: 7"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Enter new value for PICKBOX <5>:"), std::string::npos) << out;
  // The next session reads them back.
  out = runShell("printf 'APERTURE\\n\\n' | " + env + kHxad + " 2>&1", &status);
  EXPECT_NE(out.find("Enter new value for APERTURE <7>:"), std::string::npos) << out;
  out = runShell(kHxad + " -s /nonexistent.scr 2>&1", &status);
  EXPECT_EQ(status, 1) << out;
  std::remove(script.c_str());
  std::filesystem::remove_all(dirTemplate);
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
