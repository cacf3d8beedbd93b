// LISP on the host's command line: expressions typed at the prompt,
// commands defined in LISP that run other commands, LISP-fed input and
// the editor's input and variable functions.
#include <gtest/gtest.h>

#include <vector>

#include "EdCommandStack.h"
#include "HxEdCommandLine.h"
#include "LispTestSupport.h"

namespace {

std::vector<std::wstring> g_log;

void probeCommand() { g_log.push_back(L"probe " + std::to_wstring(hxedGetVarI(L"CMDACTIVE") & 0x20)); }

// Asks for an integer; an answer that is not one gives the invalid-input
// message and ends LISP-fed input as the commands do.
void askCommand() {
  for (;;) {
    hxedInitGet(RSG_OTHER, nullptr);
    int v = 0;
    int r = hxedGetInt(L"\nNumber: ", &v);
    if (r == RTNORM) {
      g_log.push_back(L"number " + std::to_wstring(v));
      return;
    }
    if (r != RTKWORD) {
      g_log.push_back(L"status " + std::to_wstring(r));
      return;
    }
    hxutPrintf(L"\nInvalid number.");
    if (hxedTerminalLsp(0) != RTERROR) {
      g_log.push_back(L"ended");
      return;
    }
  }
}

class LispHostTest : public LispTest {
 protected:
  void SetUp() override {
    LispTest::SetUp();
    hxedClearInput();
    g_log.clear();
    OdEdCommandStackPtr stack = odedRegCmds();
    stack->addCommand(L"HXLISP_TEST", L"HXLPROBE", L"HXLPROBE", kCmdModal, &probeCommand);
    stack->addCommand(L"HXLISP_TEST", L"HXLASK", L"HXLASK", kCmdModal, &askCommand);
  }
  void TearDown() override {
    odedRegCmds()->removeGroup(L"HXLISP_TEST");
    hxedClearInput();
    LispTest::TearDown();
  }
  // Types lines at the command prompt and runs them.
  void type(const std::wstring& lines) {
    hxedQueueText(lines, kHxInputUser);
    hxedRunCommandLine();
  }
};

TEST_F(LispHostTest, TypedExpressionPrintsItsValue) {
  type(L"(+ 1 2)\n");
  EXPECT_NE(takeOutput().find(L"3\n"), std::wstring::npos);
  type(L"(setq lst (list 1\n \"a b\"))\n");
  EXPECT_EQ(eval(L"lst"), L"(1 \"a b\")");
}

TEST_F(LispHostTest, CCommandRunsOtherCommands) {
  type(L"(defun c:twice () (command \"HXLPROBE\") (command \"HXLPROBE\") (princ))\nTWICE\n");
  ASSERT_EQ(g_log.size(), 2u) << odToUtf8(takeOutput());
  // The command typed inside the function runs with its answers from LISP.
  type(L"(defun c:feed () (command \"HXLASK\" 42))\nFEED\n");
  ASSERT_EQ(g_log.size(), 3u);
  EXPECT_EQ(g_log.back(), L"number 42");
}

TEST_F(LispHostTest, LispDrivenCommandsShowCmdactiveBit) {
  type(L"(command \"HXLPROBE\")\nHXLPROBE\n");
  ASSERT_EQ(g_log.size(), 2u);
  EXPECT_EQ(g_log[0], L"probe 32");
  EXPECT_EQ(g_log[1], L"probe 0");
}

TEST_F(LispHostTest, InvalidLispFedInputEndsTheCommand) {
  // From LISP: the bad answer ends the command and the rest is discarded.
  type(L"(command \"HXLASK\" \"abc\" 5)\n");
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], L"ended");
  // Typed by the user: the command asks again.
  g_log.clear();
  type(L"HXLASK\nabc\n7\n");
  ASSERT_EQ(g_log.size(), 1u);
  EXPECT_EQ(g_log[0], L"number 7");
  EXPECT_NE(takeOutput().find(L"Invalid number."), std::wstring::npos);
}

TEST_F(LispHostTest, VariablesThroughGetvarAndSetvar) {
  EXPECT_EQ(eval(L"(setvar \"CMDECHO\" 0)"), L"0");
  EXPECT_EQ(eval(L"(getvar \"cmdecho\")"), L"0");
  EXPECT_EQ(eval(L"(setvar \"CMDECHO\" 1)"), L"1");
  EXPECT_EQ(eval(L"(getvar \"NOSUCHVARIABLE\")"), L"nil");
  EXPECT_EQ(eval(L"(setvar \"NOSUCHVARIABLE\" 1)"), L"error: variable setting rejected: \"NOSUCHVARIABLE\" 1");
  EXPECT_EQ(eval(L"(setvar \"CMDECHO\" '(1 a))"), L"error: bad argument type: 2D/3D point: (1 A)");
}

TEST_F(LispHostTest, InputFunctionsReadTheCommandLine) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* value;
  } cases[] = {
      {L"(setq v (getpoint \"Point: \"))\n1,2\n", L"(1.0 2.0 0.0)"},
      {L"(setq v (getint \"Int: \"))\n12\n", L"12"},
      {L"(setq v (getreal))\n2.5\n", L"2.5"},
      {L"(setq v (getstring T \"Name: \"))\nsome text\n", L"\"some text\""},
      {L"(setq v (progn (initget \"Yes No\") (getkword \"Sure? \")))\nY\n", L"\"Yes\""},
      {L"(setq v (progn (initget 128) (getint \"Int: \")))\nhello\n", L"\"hello\""},
      {L"(setq v (getdist '(0 0) \"Dist: \"))\n3,4\n", L"5.0"},
  };
  for (const auto& c : cases) {
    eval(L"(setq v 'unset)");
    type(c.typed);
    EXPECT_EQ(eval(L"v"), c.value) << odToUtf8(c.typed) << odToUtf8(takeOutput());
  }
}

}  // namespace
