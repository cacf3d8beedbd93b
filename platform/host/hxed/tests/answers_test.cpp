// Looking ahead in the input, session-start hooks, the host's windows and
// idle time, and the editor events the host sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxDocking.h"
#include "Editor.h"
#include "HxEdCommandLine.h"
#include "HxEdHostWindows.h"
#include "HxEdTestHost.h"
#include "HxWinDriver.h"
#include "hxed.h"
#include "hxedAnswers.h"
#include "hxedSession.h"

namespace {

TEST(PeekAnswer, ShowsWhatTheNextPromptReadsWithoutTakingIt) {
  HxEdTestHost host;
  std::wstring next;
  EXPECT_FALSE(hxedPeekAnswer(next));
  HxEdRunResult r = host.call(
      [&] {
        ASSERT_TRUE(hxedPeekAnswer(next));
        EXPECT_EQ(next, L"#1001=x");
        ASSERT_TRUE(hxedPeekAnswer(next));  // still there
        hxedTakeAnswer();
        ASSERT_TRUE(hxedPeekAnswer(next));
        EXPECT_EQ(next, L"abc");
        wchar_t buf[64];
        EXPECT_EQ(hxedGetString(0, L"Text: ", buf, 64), RTNORM);
        EXPECT_STREQ(buf, L"abc");
        EXPECT_FALSE(hxedPeekAnswer(next));
        hxedTakeAnswer();  // nothing to take: no change
      },
      {L"#1001=x", L"abc"});
  // A taken answer shows in the transcript as read answers do.
  EXPECT_NE(r.transcript.find(L"#1001=x\n"), std::wstring::npos) << r.transcript;
}

TEST(PeekAnswer, SeesThroughCodeFedSegmentsAndPauses) {
  HxEdTestHost host;
  auto& s = hxed::session();
  hxedClearInput();
  hxedQueueAnswer(L"user");
  // A code-fed segment whose first answer is a pause stands for the user's
  // next answer.
  std::deque<hxed::QueuedAnswer> fed;
  hxed::QueuedAnswer pause;
  pause.pause = true;
  hxed::QueuedAnswer after;
  after.answer.text = L"fed";
  fed.push_back(pause);
  fed.push_back(after);
  s.segments.push_back(fed);
  std::wstring next;
  ASSERT_TRUE(hxedPeekAnswer(next));
  EXPECT_EQ(next, L"user");
  hxedTakeAnswer();
  ASSERT_TRUE(hxedPeekAnswer(next));
  EXPECT_EQ(next, L"fed");
  hxedTakeAnswer();
  EXPECT_FALSE(hxedPeekAnswer(next));
  s.segments.resize(1);
  hxedClearInput();
}

int g_hookRuns = 0;
void countingHook() { ++g_hookRuns; }

TEST(SessionStartHooks, RunOnceForEachNewSession) {
  g_hookRuns = 0;
  hxedAddSessionStartHook(&countingHook);
  hxedAddSessionStartHook(&countingHook);
  { HxEdTestHost a; }
  { HxEdTestHost b; }
  EXPECT_EQ(g_hookRuns, 2);
  hxedRemoveSessionStartHook(&countingHook);
  { HxEdTestHost c; }
  EXPECT_EQ(g_hookRuns, 2);
}

TEST(HostWindows, OneMainFrameWithTheDrawingViewAndTheApplication) {
  CMDIFrameWnd* frame = hxedGetHxadFrame();
  ASSERT_TRUE(frame && ::IsWindow(frame->m_hWnd));
  CWnd* view = hxedGetHxadDwgView();
  ASSERT_TRUE(view && ::IsWindow(view->m_hWnd));
  EXPECT_EQ(view->GetParent(), frame);
  CRect r;
  view->GetClientRect(&r);
  EXPECT_EQ(r.Size(), CSize(800, 600));
  CWinApp* app = hxedGetHxadWinApp();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->m_pMainWnd, frame);
  EXPECT_EQ(AfxGetApp(), app);
  // The same objects on every call; made again after the window system
  // was wiped.
  EXPECT_EQ(hxedGetHxadFrame(), frame);
  hxWinReset();
  EXPECT_TRUE(::IsWindow(hxedGetHxadFrame()->m_hWnd));
  EXPECT_TRUE(::IsWindow(hxedGetHxadDwgView()->m_hWnd));
  EXPECT_EQ(hxedGetHxadWinApp()->m_pMainWnd, hxedGetHxadFrame());
}

std::vector<int> g_idle;
bool g_removeA = false;
void idleA() { g_idle.push_back(1); }
void idleB() {
  g_idle.push_back(2);
  if (g_removeA) hxedRemoveOnIdleWinMsg(&idleA);
}

TEST(HostIdle, FunctionsRunBetweenCommandsInOrder) {
  g_idle.clear();
  EXPECT_TRUE(hxedRegisterOnIdleWinMsg(&idleB));
  EXPECT_TRUE(hxedRegisterOnIdleWinMsg(&idleA));
  EXPECT_FALSE(hxedRegisterOnIdleWinMsg(&idleA));
  {
    HxEdTestHost host;
    host.runScript(L"OSMODE 3\nOSMODE 5\n");
  }
  // Before each of the two commands and once when the input ran out.
  EXPECT_EQ(g_idle, (std::vector<int>{2, 1, 2, 1, 2, 1}));
  // A function removed by an earlier one in the same round is not called.
  g_idle.clear();
  g_removeA = true;
  hxedOnIdle();
  g_removeA = false;
  EXPECT_EQ(g_idle, (std::vector<int>{2}));
  EXPECT_FALSE(hxedRemoveOnIdleWinMsg(&idleA));
  EXPECT_TRUE(hxedRemoveOnIdleWinMsg(&idleB));
}

struct EditorLog : OdEditorReactor {
  void addRef() override {}
  void release() override {}
  std::vector<std::wstring> events;
  void sysVarChanged(const wchar_t* name, int success) override {
    events.push_back(std::wstring(name) + (success ? L"+" : L"-"));
  }
  void pickfirstModified() override { events.push_back(L"pickfirst"); }
};

TEST(EditorEvents, SettingsAndPickfirstReachEditorReactors) {
  HxEdTestHost host;
  EditorLog log;
  odedEditor()->addReactor(&log);
  host.runScript(L"OSMODE 3\n");
  resbuf bad{};
  bad.restype = RTSHORT;
  bad.resval.rint = -7;
  hxedSetVar(L"PICKBOX", &bad);
  hxedSSSetFirst(nullptr, nullptr);
  odedEditor()->removeReactor(&log);
  EXPECT_EQ(log.events, (std::vector<std::wstring>{L"OSMODE+", L"PICKBOX-", L"pickfirst"}));
}

}  // namespace
