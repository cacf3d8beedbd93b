// The break key ends a running expression: every loop form and every call
// of a user function looks for it, so a loop that would never end stops at
// its next turn and the next expression runs as usual.
#include <gtest/gtest.h>

#include "EdCommandStack.h"
#include "HxEdCommandLine.h"
#include "LispTestSupport.h"

namespace {

// The break key pressed while the expression runs.
void breakCommand() { hxedRequestUserBreak(); }

class LispBreakTest : public LispTest {
 protected:
  void SetUp() override {
    LispTest::SetUp();
    hxedClearInput();
    hxedUsrBrk();
    odedRegCmds()->addCommand(L"HXLISP_BREAK", L"HXLBREAK", L"HXLBREAK", kCmdModal, &breakCommand);
  }
  void TearDown() override {
    odedRegCmds()->removeGroup(L"HXLISP_BREAK");
    hxedUsrBrk();
    hxedClearInput();
    LispTest::TearDown();
  }
};

TEST_F(LispBreakTest, EveryLoopEndsAtItsNextTurn) {
  const struct {
    const wchar_t* loop;
    const wchar_t* turns;  // the turns taken, counted in n
  } cases[] = {
      {L"(while t (setq n (1+ n)) (command \"HXLBREAK\"))", L"1"},
      {L"(repeat 1000000 (setq n (1+ n)) (command \"HXLBREAK\"))", L"1"},
      {L"(foreach x '(1 2 3 4) (setq n (1+ n)) (command \"HXLBREAK\"))", L"1"},
      // A loop written as a function calling itself.
      {L"(progn (defun turn (k) (setq n (1+ n)) (command \"HXLBREAK\") (turn (1+ k))) (turn 0))", L"1"},
      {L"(mapcar '(lambda (x) (setq n (1+ n)) (command \"HXLBREAK\")) '(1 2 3))", L"1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eval(L"(setq n 0)"), L"0");
    EXPECT_EQ(eval(c.loop), L"error: Function cancelled") << c.loop;
    EXPECT_EQ(eval(L"n"), c.turns) << c.loop;
    // The break was taken: the next expression runs to its end.
    EXPECT_EQ(eval(L"(repeat 3 (setq n (1+ n)))"), std::to_wstring(std::stoi(c.turns) + 3)) << c.loop;
  }
}

}  // namespace
