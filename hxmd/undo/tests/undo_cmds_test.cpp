// U, UNDO, REDO and MREDO run through the host's command line on a
// drawing changed by LISP expressions (each one an undo step, as a command
// is).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbTransactionManager.h"
#include "Editor.h"
#include "HxEdDisplayLog.h"
#include "HxEdTestHost.h"
#include "RxObjectImpl.h"
#include "hxed.h"
#include "hxdbHostApp.h"
#include "hxlisp.h"
#include "hxmdModule.h"

namespace {

// What the editor's reactors heard of the undo sub-commands.
class UndoRecorder : public OdEditorReactor {
 public:
  std::vector<std::wstring> heard;
  void undoSubcommandAuto(int a, bool s) override { add(L"auto", a, s); }
  void undoSubcommandControl(int a, int o) override { add(L"control", a, o); }
  void undoSubcommandBegin(int a) override { add(L"begin", a); }
  void undoSubcommandEnd(int a) override { add(L"end", a); }
  void undoSubcommandMark(int a) override { add(L"mark", a); }
  void undoSubcommandBack(int a) override { add(L"back", a); }
  void undoSubcommandNumber(int a, int n) override { add(L"number", a, n); }

 private:
  void add(const wchar_t* what, int activity, int value = -1) {
    std::wstring s = std::wstring(what) + L" " + std::to_wstring(activity);
    if (value != -1) s += L" " + std::to_wstring(value);
    heard.push_back(s);
  }
};

class UndoCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    // LISP's entity functions come from the database helper library.
    hxdbFillHostTables();
    hxmdLoadStep();
    odedEditor()->addReactor(&recorder);
  }
  void TearDown() override {
    odedEditor()->removeReactor(&recorder);
    hxmdUnloadStep();
  }

  // A line made by an expression at the command prompt: one undo step.
  void line(int y) {
    std::wstring e = L"(entmake '((0 . \"LINE\") (10 0.0 " + std::to_wstring(y) + L".0 0.0) (11 5.0 " +
                     std::to_wstring(y) + L".0 0.0)))";
    HxEdRunResult r = host.run(e);
    ASSERT_EQ(r.unknownCommands, 0) << OdString(r.transcript.c_str()).utf8();
  }
  // The objects of model space.
  size_t count() {
    size_t n = 0;
    OdDbBlockTableRecordPtr ms =
        OdDbBlockTableRecord::cast(host.database()->getModelSpaceId().safeOpenObject().get());
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++n;
    return n;
  }
  int undoCtl() { return hxedGetVarI(L"UNDOCTL"); }
  static bool has(const HxEdRunResult& r, const wchar_t* text) { return r.transcript.find(text) != std::wstring::npos; }

  HxEdTestHost host;
  OdStaticRxObject<UndoRecorder> recorder;
};

TEST_F(UndoCommands, UTakesOneStepPerRunAndSaysWhenAllIsUndone) {
  line(0);
  line(1);
  const int screens = hxedDisplayLog().graphScreens;
  HxEdRunResult r = host.run(L"U");
  EXPECT_EQ(count(), 1u);
  EXPECT_FALSE(has(r, L"已放弃所有操作"));
  r = host.run(L"U");
  EXPECT_EQ(count(), 0u);
  EXPECT_TRUE(has(r, L"\n已放弃所有操作"));
  r = host.run(L"U");
  EXPECT_TRUE(has(r, L"\n没有操作可放弃"));
  // The count is sent also when nothing was left; only real undos refresh.
  EXPECT_EQ(recorder.heard, (std::vector<std::wstring>{L"number 0 1", L"number 0 1", L"number 0 1"}));
  EXPECT_EQ(hxedDisplayLog().graphScreens, screens + 2);
}

TEST_F(UndoCommands, UndoWithANumberTakesWhatThereIsAndStopsAtAMark) {
  line(0);
  line(1);
  line(2);
  HxEdRunResult r = host.run(L"UNDO", {L"5"});
  EXPECT_EQ(count(), 0u);
  EXPECT_TRUE(has(r, L"\n当前设置: 自动 = 开，控制 = 全部，合并 = 是，图层 = 否"));
  EXPECT_TRUE(has(r, L"\n已放弃所有操作"));
  EXPECT_EQ(recorder.heard, (std::vector<std::wstring>{L"number 0 5"}));
  host.run(L"MREDO", {L"All"});
  EXPECT_EQ(count(), 3u);

  host.run(L"UNDO", {L"Mark"});
  line(3);
  line(4);
  r = host.run(L"UNDO", {L"9"});
  // Two lines and the mark went back; the count stopped at the mark.
  EXPECT_EQ(count(), 3u);
  EXPECT_FALSE(has(r, L"已放弃所有操作"));
  // Enter is one.
  host.run(L"UNDO", {L""});
  EXPECT_EQ(count(), 2u);
}

TEST_F(UndoCommands, BackUndoesToTheMarkWithoutAsking) {
  line(0);
  host.run(L"UNDO", {L"M"});
  line(1);
  line(2);
  HxEdRunResult r = host.run(L"UNDO", {L"B"});
  EXPECT_EQ(count(), 1u);
  EXPECT_FALSE(has(r, L"这将放弃所有操作"));
  EXPECT_EQ(recorder.heard, (std::vector<std::wstring>{L"mark 0", L"back 0"}));
}

TEST_F(UndoCommands, BackWithoutAMarkAsksFirst) {
  struct Case {
    std::vector<std::wstring> answers;
    size_t left;     // lines left of two
    bool reminded;   // "please answer yes or no"
  };
  const Case cases[] = {
      {{L""}, 0, false},
      {{L"Y"}, 0, false},
      {{L"No"}, 2, false},
      {{L"maybe", L"N"}, 2, true},
      {{L"maybe", L"Yes"}, 0, true},
      {{L"^C"}, 2, false},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty history: what Back may take is the
    // two lines of the case.
    host.database()->clearUndo();
    const size_t before = count();
    line(0);
    line(1);
    std::vector<std::wstring> answers{L"Back"};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    HxEdRunResult r = host.run(L"UNDO", answers);
    EXPECT_TRUE(has(r, L"\n这将放弃所有操作。确定? <Y>"));
    EXPECT_EQ(count(), before + c.left) << OdString(c.answers.front().c_str()).utf8();
    EXPECT_EQ(has(r, L"\n请回答“是”或“否”。"), c.reminded) << OdString(c.answers.front().c_str()).utf8();
  }
}

TEST_F(UndoCommands, BeginAndEndMakeOneStepAndKeepBit8InStep) {
  line(0);
  host.run(L"UNDO", {L"BE"});
  EXPECT_EQ(undoCtl() & 8, 8);
  line(1);
  line(2);
  host.run(L"UNDO", {L"E"});
  EXPECT_EQ(undoCtl() & 8, 0);
  host.run(L"U");
  EXPECT_EQ(count(), 1u);
  host.run(L"REDO");
  EXPECT_EQ(count(), 3u);
  EXPECT_EQ(recorder.heard, (std::vector<std::wstring>{L"begin 0", L"end 0", L"number 0 1"}));

  // BEgin while a group is open closes it first.
  host.run(L"UNDO", {L"Group"});
  line(3);
  host.run(L"UNDO", {L"BEgin"});
  line(4);
  host.run(L"UNDO", {L"End"});
  host.run(L"U");
  EXPECT_EQ(count(), 4u);
  host.run(L"U");
  EXPECT_EQ(count(), 3u);
}

TEST_F(UndoCommands, UInsideAnOpenGroupTakesBackItsLastStepOnly) {
  host.run(L"UNDO", {L"BE"});
  line(0);
  line(1);
  host.run(L"U");
  EXPECT_EQ(count(), 1u);
  line(2);
  host.run(L"UNDO", {L"E"});
  host.run(L"U");
  EXPECT_EQ(count(), 0u);
}

TEST_F(UndoCommands, AGroupBegunFromLispStaysOpenUntilEnd) {
  line(0);
  host.run(L"(command \"UNDO\" \"BE\")");
  EXPECT_EQ(undoCtl() & 8, 8);
  line(1);
  line(2);
  host.run(L"(command \"UNDO\" \"E\")");
  EXPECT_EQ(undoCtl() & 8, 0);
  host.run(L"U");
  EXPECT_EQ(count(), 1u);
  // Begun and ended in one expression: one step.
  host.run(
      L"(progn (command \"UNDO\" \"BE\") (entmake '((0 . \"POINT\") (10 1.0 1.0 0.0)))"
      L" (entmake '((0 . \"POINT\") (10 2.0 2.0 0.0))) (command \"UNDO\" \"E\"))");
  EXPECT_EQ(count(), 3u);
  EXPECT_EQ(undoCtl() & 8, 0);
  host.run(L"U");
  EXPECT_EQ(count(), 1u);
}

TEST_F(UndoCommands, ControlNoneClearsTheHistoryAndTurnsTheCommandsOff) {
  line(0);
  HxEdRunResult r = host.run(L"UNDO", {L"C", L"None"});
  EXPECT_EQ(undoCtl(), 16);
  EXPECT_FALSE(host.database()->hasUndo());
  EXPECT_EQ(recorder.heard, (std::vector<std::wstring>{L"control 4 0"}));
  line(1);
  EXPECT_TRUE(has(host.run(L"U"), L"\nU 命令已禁用。使用 UNDO 命令将其打开"));
  EXPECT_TRUE(has(host.run(L"REDO"), L"\nREDO 命令已禁用。使用 UNDO C 将其打开。"));
  EXPECT_TRUE(has(host.run(L"MREDO"), L"\nREDO 和 MREDO 命令被禁用。使用 UNDO C 将其打开。"));
  EXPECT_EQ(count(), 2u);
  // UNDO now asks for the Control option straight away; Enter is All.
  r = host.run(L"UNDO", {L""});
  EXPECT_TRUE(has(r, L"控制 = 无"));
  EXPECT_FALSE(has(r, L"输入要放弃的操作数目"));
  EXPECT_TRUE(has(r, L"\n输入 UNDO 控制选项 [全部(A)/无(N)/一个(O)/合并(C)/图层(L)] <全部>: "));
  EXPECT_EQ(undoCtl(), 21);
  line(2);
  host.run(L"U");
  EXPECT_EQ(count(), 2u);
}

TEST_F(UndoCommands, ControlOneKeepsOneStepAndOffersOnlyControl) {
  HxEdRunResult r = host.run(L"UNDO", {L"C", L"O"});
  EXPECT_EQ(undoCtl(), 19);
  line(0);
  line(1);
  r = host.run(L"UNDO", {L"Mark", L"C", L"A"});
  // Mark is no keyword in one-step mode: the host refuses it and the answer
  // after it is taken.
  EXPECT_TRUE(has(r, L"\n输入选项 [控制(C)] <1>:"));
  EXPECT_EQ(undoCtl(), 21);
  host.run(L"UNDO", {L"C", L"O"});
  line(2);
  line(3);
  host.run(L"U");
  EXPECT_EQ(count(), 3u);
  EXPECT_TRUE(has(host.run(L"U"), L"没有操作可放弃"));
  EXPECT_EQ(count(), 3u);
}

TEST_F(UndoCommands, SettingsAreStoredAndHeard) {
  struct Case {
    std::vector<std::wstring> answers;
    int undoCtl;
    std::vector<std::wstring> heard;
  };
  const Case cases[] = {
      {{L"A", L"OFF"}, 17, {L"auto 4 0"}},
      {{L"A", L"ON"}, 21, {L"auto 4 1"}},
      {{L"A", L""}, 21, {L"auto 4 1"}},
      {{L"C", L"C", L"N"}, 5, {L"control 4 2"}},
      {{L"C", L"C", L""}, 21, {L"control 4 2"}},
      {{L"C", L"L", L"Y"}, 53, {L"control 4 2"}},
      {{L"C", L"L", L"perhaps", L"No"}, 21, {L"control 4 2"}},
      {{L"C", L"A"}, 21, {L"control 4 2"}},
      {{L"C", L"^C"}, 21, {}},
  };
  for (const Case& c : cases) {
    host.database()->setUNDOCTL(21);
    recorder.heard.clear();
    host.run(L"UNDO", c.answers);
    EXPECT_EQ(undoCtl(), c.undoCtl) << OdString(c.answers[1].c_str()).utf8();
    EXPECT_EQ(recorder.heard, c.heard) << OdString(c.answers[1].c_str()).utf8();
  }
}

TEST_F(UndoCommands, ASettingIsNoUndoStepAndDoesNotRefresh) {
  line(0);
  const int screens = hxedDisplayLog().graphScreens;
  host.run(L"UNDO", {L"A", L"OFF"});
  host.run(L"UNDO", {L"C", L"C", L"No"});
  EXPECT_EQ(hxedDisplayLog().graphScreens, screens);
  host.run(L"U");
  EXPECT_EQ(count(), 0u);
  EXPECT_EQ(undoCtl(), 1);
}

TEST_F(UndoCommands, RedoAndMredoStepForward) {
  line(0);
  line(1);
  line(2);
  host.run(L"UNDO", {L"3"});
  HxEdRunResult r = host.run(L"REDO");
  EXPECT_EQ(count(), 1u);
  EXPECT_FALSE(has(r, L"所有操作都已重做"));
  host.run(L"MREDO", {L"1"});
  EXPECT_EQ(count(), 2u);
  r = host.run(L"MREDO", {L"0", L"-3", L"Last"});
  EXPECT_EQ(count(), 3u);
  EXPECT_TRUE(has(r, L"\n需要 1 和 32767 之间的整数, 或选项关键字。"));
  EXPECT_TRUE(has(r, L"\n所有操作都已重做"));
  EXPECT_TRUE(has(host.run(L"MREDO", {L"L"}), L"\n上一个 UNDO 操作已经重做。"));
  EXPECT_TRUE(has(host.run(L"MREDO", {L""}), L"\n无操作可重做"));
  EXPECT_TRUE(has(host.run(L"REDO"), L"\n无操作可重做"));
  // A new change ends what could be redone.
  host.run(L"U");
  line(3);
  EXPECT_TRUE(has(host.run(L"REDO"), L"\n无操作可重做"));
  // Reactors hear no redo.
  for (const auto& h : recorder.heard) EXPECT_EQ(h.rfind(L"number", 0), 0u);
}

TEST_F(UndoCommands, ABusyDatabaseIsLeftAlone) {
  line(0);
  host.database()->startTransaction();
  for (const wchar_t* cmd : {L"U", L"UNDO", L"REDO", L"MREDO"}) {
    HxEdRunResult r = host.run(cmd, {L"1"});
    EXPECT_EQ(r.unreadAnswers, 1u) << OdString(cmd).utf8();
  }
  host.database()->endTransaction();
  EXPECT_EQ(count(), 1u);
  EXPECT_TRUE(recorder.heard.empty());
}

}  // namespace
