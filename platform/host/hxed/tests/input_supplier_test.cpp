// Input read as it is needed: the command line asks its supplier for the
// next line only once the prompt is shown, a pause reads the next line
// before the code-fed answers after it, looking ahead may read on, the end
// of the input while something asks is recorded, and the break key.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "EdCommandStack.h"
#include "HxEdCommandLine.h"
#include "hxed.h"
#include "hxedAnswers.h"
#include "hxedInternal.h"

namespace {

std::vector<std::wstring> g_log;
std::deque<std::wstring> g_lines;
struct Call {
  bool lookAhead;
  std::wstring shownBefore;  // the output up to the call
};
std::vector<Call> g_calls;
std::wstring* g_out = nullptr;
bool g_firstShown = false;

bool supplier(bool lookAhead) {
  g_calls.push_back({lookAhead, *g_out});
  if (g_lines.empty()) return false;
  auto answers = hxedSplitScript(g_lines.front() + L"\n", kHxInputUser);
  g_lines.pop_front();
  if (!answers.empty()) answers.front().shown = g_firstShown;
  hxedQueueAnswers(answers);
  return true;
}

std::wstring pointText(int r, const ads_point p) {
  return r == RTNORM ? odFormatWide(L"%g,%g", p[0], p[1]) : odFormatWide(L"status %d", r);
}

void pointCmd() {
  ads_point p;
  int r = hxedGetPoint(nullptr, L"\nSpecify point: ", p);
  g_log.push_back(pointText(r, p));
}

void twoPointCmd() {
  ads_point a, b;
  int ra = hxedGetPoint(nullptr, L"\nFirst: ", a);
  int rb = hxedGetPoint(nullptr, L"\nSecond: ", b);
  g_log.push_back(pointText(ra, a) + L" " + pointText(rb, b));
}

// Code-fed answers with a pause: the user's answer stands in its place.
void pauseCmd() { hxedCommand(RTSTR, L"TWOPTCMD", RTSTR, L"\\", RTSTR, L"5,6", 0); }

class InputSupplierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hxedClearInput();
    g_log.clear();
    g_lines.clear();
    g_calls.clear();
    g_firstShown = false;
    g_out = &out;
    old = hxedSetOutputSink([this](const std::wstring& t) { out += t; });
    auto stack = odedRegCmds();
    stack->addCommand(L"HXSUP", L"PTCMD", L"PTCMD", kCmdModal, &pointCmd);
    stack->addCommand(L"HXSUP", L"TWOPTCMD", L"TWOPTCMD", kCmdModal, &twoPointCmd);
    stack->addCommand(L"HXSUP", L"PAUSECMD", L"PAUSECMD", kCmdModal, &pauseCmd);
    oldSupplier = hxedSetInputSupplier(&supplier);
  }
  void TearDown() override {
    hxedSetInputSupplier(oldSupplier);
    odedRegCmds()->removeGroup(L"HXSUP");
    hxedClearInput();
    hxedSetOutputSink(old);
    g_out = nullptr;
  }
  std::wstring out;
  HxOutputSink old;
  HxInputSupplier oldSupplier = nullptr;
};

bool endsWith(const std::wstring& s, const std::wstring& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(InputSupplierTest, EachLineIsReadAfterItsPromptIsShown) {
  g_lines = {L"PTCMD", L"1,2"};
  hxedRunCommandLine();
  EXPECT_EQ(g_log, std::vector<std::wstring>{L"1,2"});
  // Asked three times: for the command, for the point, and at the end.
  ASSERT_EQ(g_calls.size(), 3u);
  EXPECT_TRUE(endsWith(g_calls[0].shownBefore, L"Command: ")) << g_calls[0].shownBefore;
  EXPECT_TRUE(endsWith(g_calls[1].shownBefore, L"Specify point: ")) << g_calls[1].shownBefore;
  EXPECT_TRUE(endsWith(g_calls[2].shownBefore, L"Command: ")) << g_calls[2].shownBefore;
  for (const auto& c : g_calls) EXPECT_FALSE(c.lookAhead);
  // The prompt shown before the input ended has its line ended, once.
  EXPECT_EQ(out, L"Command: PTCMD\nSpecify point: 1,2\nCommand: \n");
  EXPECT_FALSE(hxedInputRanOut());
}

TEST_F(InputSupplierTest, TheInputEndingWhileSomethingAsksIsRecorded) {
  const struct {
    std::vector<std::wstring> lines;
    bool ranOut;
    const wchar_t* log;
  } cases[] = {
      {{L"PTCMD"}, true, L"status -5002"},
      {{L"PTCMD", L"^C"}, false, L"status -5002"},
      {{L"PTCMD", L"3,4"}, false, L"3,4"},
      {{L"TWOPTCMD 1,1"}, true, L"1,1 status -5002"},
  };
  for (const auto& c : cases) {
    hxedClearInput();
    g_log.clear();
    g_lines.assign(c.lines.begin(), c.lines.end());
    hxedRunCommandLine();
    EXPECT_EQ(hxedInputRanOut(), c.ranOut) << c.lines.front();
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0], c.log);
  }
  // Cleared with the input.
  hxedClearInput();
  EXPECT_FALSE(hxedInputRanOut());
}

TEST_F(InputSupplierTest, APauseTakesTheNextLineBeforeTheFedAnswersAfterIt) {
  g_lines = {L"PAUSECMD", L"3,4"};
  hxedRunCommandLine();
  EXPECT_EQ(g_log, std::vector<std::wstring>{L"3,4 5,6"});
  EXPECT_FALSE(hxedInputRanOut());
}

TEST_F(InputSupplierTest, LookingAheadMayReadTheNextLine) {
  g_lines = {L"#OK more"};
  std::wstring next;
  ASSERT_TRUE(hxedPeekAnswer(next));
  EXPECT_EQ(next, L"#OK");
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_TRUE(g_calls[0].lookAhead);
  // Taken answers are gone; peeking again reads nothing new.
  hxedTakeAnswer();
  ASSERT_TRUE(hxedPeekAnswer(next));
  EXPECT_EQ(next, L"more");
  EXPECT_EQ(g_calls.size(), 1u);
  hxedTakeAnswer();
  EXPECT_FALSE(hxedPeekAnswer(next));
  EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(InputSupplierTest, AnswersTypedAtATerminalAreNotEchoedAgain) {
  g_firstShown = true;
  g_lines = {L"PTCMD", L"7,8 OSMODE"};
  hxedRunCommandLine();
  EXPECT_EQ(g_log, std::vector<std::wstring>{L"7,8"});
  // The typed line ended the prompt's line on the screen: no echo and no
  // empty line before the next prompt. The second answer of a line was
  // not typed at its prompt and is echoed there.
  EXPECT_EQ(out.find(L"PTCMD"), std::wstring::npos) << out;
  EXPECT_EQ(out.find(L"7,8"), std::wstring::npos) << out;
  EXPECT_EQ(out.find(L"\n\n"), std::wstring::npos) << out;
  EXPECT_NE(out.find(L"Command: Specify point: Command: OSMODE\n"), std::wstring::npos) << out;
}

TEST(ScriptTextIsOpen, WhenAnExpressionOrQuotedTextGoesOn) {
  const struct {
    const wchar_t* text;
    bool open;
  } cases[] = {
      {L"LINE 0,0 1,1\n", false},
      {L"(+ 1\n", true},
      {L"(+ 1\n2)\n", false},
      {L"(princ \"(\")\n", false},
      {L"(princ \"a\n", true},
      {L"(+ 1 ; comment (\n", true},
      {L"(+ 1 ; comment (\n 2)\n", false},
      {L"TEXT \"two\n", true},
      {L"TEXT \"two words\"\n", false},
      {L"; (comment\n", false},
      {L"x(\n", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hxedScriptTextIsOpen(c.text), c.open) << std::wstring(c.text).size();
}

TEST(UserBreak, TakenOnceAndClearedWithTheSession) {
  hxedUsrBrk();
  EXPECT_FALSE(hxedRequestUserBreak());
  // A second request before the first is taken says so.
  EXPECT_TRUE(hxedRequestUserBreak());
  EXPECT_EQ(hxedUsrBrk(), 1);
  EXPECT_EQ(hxedUsrBrk(), 0);
  EXPECT_FALSE(hxedRequestUserBreak());
  hxedResetHostSession();
  EXPECT_EQ(hxedUsrBrk(), 0);
}

}  // namespace
