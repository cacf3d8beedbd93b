#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "CLmSystem.h"
#include "EdCommandStack.h"
#include "HxEdCommandLine.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

std::vector<std::wstring> g_log;

void pointCmd() {
  ads_point p;
  int r = hxedGetPoint(nullptr, L"\nSpecify point: ", p);
  g_log.push_back(r == RTNORM ? odFormatWide(L"pt %g,%g", p[0], p[1]) : odFormatWide(L"status %d", r));
}

void activeCmd() { g_log.push_back(odFormatWide(L"cmdactive %d", hxedGetVarI(L"CMDACTIVE"))); }

void nestedCmd() {
  ads_point p = {7, 8, 0};
  int r = hxedCommand(RTSTR, L"PTCMD", RT3DPOINT, p, 0);
  g_log.push_back(odFormatWide(L"nested %d", r));
}

void partialCmd() {
  // The fed answers run out; the command reads on from the user's input.
  int r = hxedCommand(RTSTR, L"PTCMD", 0);
  g_log.push_back(odFormatWide(L"partial %d", r));
}

void postCmd() { hxedPostCommand(L"ACTIVECMD\n"); }

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxedClearInput();
    hxed::resetVariables();
    g_log.clear();
    old = hxedSetOutputSink([this](const std::wstring& t) { out += t; });
    auto stack = odedRegCmds();
    stack->addCommand(L"HXT", L"PTCMD", L"PTCMD", kCmdModal, &pointCmd);
    stack->addCommand(L"HXT", L"ACTIVECMD", L"ACTIVECMD", kCmdModal | kCmdTransparent, &activeCmd);
    stack->addCommand(L"HXT", L"NESTCMD", L"NESTCMD", kCmdModal, &nestedCmd);
    stack->addCommand(L"HXT", L"PARTCMD", L"PARTCMD", kCmdModal, &partialCmd);
    stack->addCommand(L"HXT", L"POSTCMD", L"POSTCMD", kCmdModal, &postCmd);
  }
  void TearDown() override {
    odedRegCmds()->removeGroup(L"HXT");
    hxedClearInput();
    hxed::resetVariables();
    hxedSetOutputSink(old);
  }
  std::wstring out;
  HxOutputSink old;
};

TEST_F(CommandLineTest, VariablesAtTheCommandPromptAndUnknownCommands) {
  hxedQueueText(L"OSMODE\n3\nNOSUCH\nosmode\n\nPTCMD 1,2\n");
  EXPECT_EQ(hxedRunCommandLine(), 1);
  EXPECT_EQ(hxedGetVarI(L"OSMODE"), 3);
  EXPECT_NE(out.find(L"Command: OSMODE\nEnter new value for OSMODE <4133>: 3\n"), std::wstring::npos) << out;
  EXPECT_NE(out.find(L"Unknown command \"NOSUCH\".  Type a command name, a system variable name or a LISP "
                     L"expression in parentheses.\nCommand: osmode\n"),
            std::wstring::npos)
      << out;
  EXPECT_NE(out.find(L"Enter new value for OSMODE <3>: \n"), std::wstring::npos) << out;
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], L"pt 1,2");
}

TEST_F(CommandLineTest, VariableValuesAreChecked) {
  hxedQueueText(L"PICKBOX\n99\n5\nCMDACTIVE\nLUNITS\nx\n4\n");
  hxedRunCommandLine();
  EXPECT_EQ(hxedGetVarI(L"PICKBOX"), 5);
  EXPECT_NE(out.find(L"Requires a value between 0 and 20."), std::wstring::npos) << out;
  EXPECT_NE(out.find(L"CMDACTIVE = 0 (read only)"), std::wstring::npos) << out;
  EXPECT_NE(out.find(L"Invalid value for LUNITS."), std::wstring::npos) << out;
  EXPECT_EQ(hxedGetVarI(L"LUNITS"), 4);
}

TEST_F(CommandLineTest, EnterRepeatsTheLastCommandAndCancelEndsIt) {
  hxedQueueText(L"PTCMD\n1,1\n\n2,2\nPTCMD\n^C\n");
  hxedRunCommandLine();
  ASSERT_EQ(g_log.size(), 3u);
  EXPECT_EQ(g_log[1], L"pt 2,2");
  EXPECT_EQ(g_log[2], odFormatWide(L"status %d", RTCAN));
  EXPECT_NE(out.find(L"*Cancel*"), std::wstring::npos);
}

TEST_F(CommandLineTest, CommandsFromCodeShareTheCommandLine) {
  hxedQueueText(L"NESTCMD\nPARTCMD\n4,5\n");
  hxedRunCommandLine();
  ASSERT_EQ(g_log.size(), 4u);
  EXPECT_EQ(g_log[0], L"pt 7,8");
  EXPECT_EQ(g_log[1], odFormatWide(L"nested %d", RTNORM));
  EXPECT_EQ(g_log[2], L"pt 4,5");
  EXPECT_EQ(g_log[3], odFormatWide(L"partial %d", RTNORM));
  // An unknown command from code is refused.
  EXPECT_EQ(hxedCommand(RTSTR, L"NOSUCH", 0), RTREJ);
}

TEST_F(CommandLineTest, CmdActiveTransparentAndPosted) {
  hxedQueueText(L"ACTIVECMD\nPTCMD\n'ACTIVECMD\n1,1\nPOSTCMD\n");
  hxedRunCommandLine();
  ASSERT_EQ(g_log.size(), 4u);
  EXPECT_EQ(g_log[0], L"cmdactive 1");
  EXPECT_EQ(g_log[1], L"cmdactive 3");
  EXPECT_EQ(g_log[2], L"pt 1,1");
  EXPECT_EQ(g_log[3], L"cmdactive 1");
  resbuf args[2] = {};
  args[0].restype = RTSTR;
  args[0].resval.rstring = const_cast<wchar_t*>(L"ACTIVECMD");
  g_log.clear();
  EXPECT_EQ(hxedCmd(&args[0]), RTNORM);
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], L"cmdactive 65");
}

TEST_F(CommandLineTest, ScriptsAndMenuMacros) {
  std::string path = testing::TempDir() + "hxed_script.scr";
  {
    std::ofstream f(path);
    f << "ACTIVECMD\nPTCMD 3,3\n";
  }
  ASSERT_TRUE(hxedRunScriptFile(OdString(path.c_str()).c_str()));
  EXPECT_FALSE(hxedRunScriptFile(L"/nonexistent/x.scr"));
  hxedRunCommandLine();
  ASSERT_EQ(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], L"cmdactive 5");
  EXPECT_EQ(g_log[1], L"pt 3,3");
  CLmScriptService* svc = CLmSystem::instance()->scriptService();
  ASSERT_NE(svc, nullptr);
  ASSERT_NE(svc->currentRunner(), nullptr);
  std::remove(path.c_str());

  g_log.clear();
  hxedMenuMacro(L"^C^CPTCMD;9,9", false);
  hxedRunCommandLine();
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], L"pt 9,9");
}

TEST_F(CommandLineTest, LispLinesWithoutAnInterpreter) {
  HxLispEvaluator old = hxedSetLispEvaluator(nullptr);
  hxedQueueText(L"(setq a (+ 1 2))\nPTCMD 1,1\n");
  hxedRunCommandLine();
  EXPECT_NE(out.find(L"LISP is not available: (setq a (+ 1 2))"), std::wstring::npos) << out;
  EXPECT_EQ(g_log.size(), 1u);
  static std::wstring seen;
  hxedSetLispEvaluator([](const wchar_t* e) -> int {
    seen = e;
    return RTNORM;
  });
  hxedQueueText(L"(princ\n  \"a b\")\n");
  hxedRunCommandLine();
  EXPECT_EQ(seen, L"(princ   \"a b\")");
  hxedSetLispEvaluator(old);
}

TEST(ScriptSplitting, BlanksLineEndsQuotesAndExpressions) {
  auto texts = [](const wchar_t* s) {
    std::vector<std::wstring> v;
    for (const auto& a : hxedSplitScript(s)) v.push_back(a.text);
    return v;
  };
  EXPECT_EQ(texts(L"LINE 0,0 1,1\n\n"), (std::vector<std::wstring>{L"LINE", L"0,0", L"1,1", L""}));
  EXPECT_EQ(texts(L"(command \"LINE\" \"0,0\")\nX"), (std::vector<std::wstring>{L"(command \"LINE\" \"0,0\")", L"X"}));
  auto a = hxedSplitScript(L"TEXT hi there\n");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_TRUE(a[1].blankAfter);
  EXPECT_FALSE(a[2].blankAfter);
}

}  // namespace
