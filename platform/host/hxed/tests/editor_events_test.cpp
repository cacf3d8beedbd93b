// The command line tells the SDK editor's reactors about commands and
// LISP expressions: start, then end, cancel or failure, with the global
// name; nested commands are bracketed inside the outer one. Modeless
// operations reach the same reactors with their text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EdCommandStack.h"
#include "Editor.h"
#include "HxEdCommandLine.h"
#include "OdError.h"
#include "hxed.h"
#include "hxedInternal.h"

namespace {

struct EventLog : OdEditorReactor {
  void addRef() override {}
  void release() override {}
  std::vector<std::wstring> events;
  void commandWillStart(const OdString& n) override { events.push_back(L"start " + n.str()); }
  void commandEnded(const OdString& n) override { events.push_back(L"ended " + n.str()); }
  void commandCancelled(const OdString& n) override { events.push_back(L"cancelled " + n.str()); }
  void commandFailed(const OdString& n) override { events.push_back(L"failed " + n.str()); }
  void lispWillStart(const OdString& t) override { events.push_back(L"lisp " + t.str()); }
  void lispEnded() override { events.push_back(L"lisp ended"); }
  void lispCancelled() override { events.push_back(L"lisp cancelled"); }
  void modelessOperationWillStart(const OdString& c) override { events.push_back(L"modeless " + c.str()); }
  void modelessOperationEnded(const OdString& c) override { events.push_back(L"modeless ended " + c.str()); }
};

void askPoint() {
  ads_point p;
  hxedGetPoint(nullptr, L"\nPoint: ", p);
}
void nested() {
  ads_point p = {1, 2, 0};
  hxedCommand(RTSTR, L"EVPOINT", RT3DPOINT, p, 0);
}
void throwsOdError() { throw OdError(eInvalidInput); }
void throwsOther() { throw std::runtime_error("broken"); }

int evaluator(const wchar_t* text) { return std::wstring(text) == L"(bad)" ? RTERROR : RTNORM; }

class CommandEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    hxedClearInput();
    oldSink = hxedSetOutputSink([this](const std::wstring& t) { out += t; });
    oldLisp = hxedSetLispEvaluator(&evaluator);
    auto stack = odedRegCmds();
    stack->addCommand(L"HXEV", L"EVPOINT", L"EVPOINT", kCmdModal, &askPoint);
    stack->addCommand(L"HXEV", L"EVNEST", L"EVNEST", kCmdModal, &nested);
    stack->addCommand(L"HXEV", L"EVTHROW", L"EVTHROW", kCmdModal, &throwsOdError);
    stack->addCommand(L"HXEV", L"EVOTHER", L"EVOTHER", kCmdModal, &throwsOther);
    odedEditor()->addReactor(&log);
  }
  void TearDown() override {
    odedEditor()->removeReactor(&log);
    odedRegCmds()->removeGroup(L"HXEV");
    hxedSetLispEvaluator(oldLisp);
    hxedSetOutputSink(oldSink);
    hxedClearInput();
  }
  EventLog log;
  std::wstring out;
  HxOutputSink oldSink;
  HxLispEvaluator oldLisp = nullptr;
};

TEST_F(CommandEvents, CommandsAndLispAreBracketed) {
  struct Case {
    const char* name;
    const wchar_t* input;
    std::vector<std::wstring> events;
  } cases[] = {
      {"ended", L"EVPOINT\n1,1\n", {L"start EVPOINT", L"ended EVPOINT"}},
      {"cancelled", L"EVPOINT\n^C\n", {L"start EVPOINT", L"cancelled EVPOINT"}},
      {"nested", L"EVNEST\n", {L"start EVNEST", L"start EVPOINT", L"ended EVPOINT", L"ended EVNEST"}},
      {"failed", L"EVTHROW\n", {L"start EVTHROW", L"failed EVTHROW"}},
      {"failed otherwise", L"EVOTHER\n", {L"start EVOTHER", L"failed EVOTHER"}},
      {"lisp", L"(good)\n", {L"lisp (good)", L"lisp ended"}},
      {"lisp error", L"(bad)\n", {L"lisp (bad)", L"lisp cancelled"}},
  };
  for (const auto& c : cases) {
    log.events.clear();
    hxedQueueText(c.input);
    hxedRunCommandLine();
    EXPECT_EQ(log.events, c.events) << c.name;
  }
  // A failure is reported on the command line, and the command line goes on.
  EXPECT_NE(out.find(L"Command EVOTHER failed: broken"), std::wstring::npos) << OdString(out).utf8();
  EXPECT_FALSE(hxedIsCommandActive());
}

TEST_F(CommandEvents, ModelessOperationsReachTheReactorsWithTheirText) {
  EXPECT_TRUE(hxedSendModelessOperationStart(L"特性修改"));
  EXPECT_TRUE(hxedSendModelessOperationEnded(L"特性修改"));
  EXPECT_TRUE(hxedSendModelessOperationStart(nullptr));
  EXPECT_TRUE(hxedSendModelessOperationEnded(nullptr));
  const std::vector<std::wstring> expected = {L"modeless 特性修改", L"modeless ended 特性修改", L"modeless ",
                                              L"modeless ended "};
  EXPECT_EQ(log.events, expected);
}

}  // namespace
