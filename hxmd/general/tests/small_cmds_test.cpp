// OOPS and UNDELETE, ai_selall, the command-line window and the log file
// switches through the host's command line.
#include <gtest/gtest.h>

#include <string>

#include "AfxWin.h"
#include "CLmSystem.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLine.h"
#include "HxEdTestHost.h"
#include "hxdbDrawingState.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"

namespace {

class SmallCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
  }
  void TearDown() override {
    if (CLmSystem* sys = CLmSystem::instance()) sys->showCommandLine(true);
    hxmdUnloadStep();
  }
  OdDbObjectId line(double y) {
    OdDbLinePtr l = OdDbLine::createObject();
    l->setDatabaseDefaults(host.database());
    l->setStartPoint(OdGePoint3d(0, y, 0));
    l->setEndPoint(OdGePoint3d(10, y, 0));
    OdDbBlockTableRecordPtr ms = host.database()->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return ms->appendOdDbEntity(l.get());
  }
  OdInt32 pickfirstLength() {
    resbuf* grip = nullptr;
    resbuf* pick = nullptr;
    hxedSSGetFirst(&grip, &pick);
    OdInt32 n = 0;
    if (pick && pick->restype == RTPICKS) hxedSSLength(pick->resval.rlname, &n);
    if (grip) odutRelRb(grip);
    if (pick) odutRelRb(pick);
    return n;
  }
  HxEdTestHost host;
};

TEST_F(SmallCommands, OopsAndUndeleteBringBackWhatTheLastEraseTook) {
  for (const wchar_t* command : {L"OOPS", L"UNDELETE"}) {
    OdDbObjectId a = line(0), b = line(5), kept = line(10);
    OdDbObjectIdArray erased;
    for (const OdDbObjectId& id : {a, b}) {
      OdDbObjectPtr(id.openObject(OdDb::kForWrite))->erase(true);
      erased.append(id);
    }
    // Not erased: left alone.
    erased.append(kept);
    lmdbSetCommandEraseEntity(erased);
    HxEdRunResult r = host.run(command);
    EXPECT_FALSE(a.isErased());
    EXPECT_FALSE(b.isErased());
    EXPECT_FALSE(kept.isErased());
    EXPECT_EQ(r.unknownCommands, 0);
  }
  // After a command that erased nothing, nothing happens.
  lmdbSetCommandEraseEntity(OdDbObjectIdArray());
  OdDbObjectId c = line(20);
  OdDbObjectPtr(c.openObject(OdDb::kForWrite))->erase(true);
  host.run(L"OOPS");
  EXPECT_TRUE(c.isErased());
}

TEST_F(SmallCommands, SelectAllMakesThePickfirstSet) {
  HxEdRunResult empty = host.run(L"ai_selall");
  EXPECT_NE(empty.transcript.find(L"正在选择对象..."), std::wstring::npos);
  EXPECT_NE(empty.transcript.find(L"完成。"), std::wstring::npos);
  EXPECT_EQ(pickfirstLength(), 0);
  line(0);
  line(5);
  host.run(L"ai_selall");
  EXPECT_EQ(pickfirstLength(), 2);
}

TEST_F(SmallCommands, CommandLineWindowAndLogFile) {
  CLmSystem* sys = CLmSystem::instance();
  ASSERT_NE(sys, nullptr);
  struct Case {
    const char* name;
    int answer;
    bool shownAfter;
  } cases[] = {{"No keeps it", IDNO, true}, {"Yes hides it", IDYES, false}};
  for (const Case& c : cases) {
    sys->showCommandLine(true);
    host.answerMessageBoxes({c.answer});
    HxEdRunResult r = host.run(L"COMMANDLINEHIDE");
    EXPECT_EQ(sys->isCommandLineShown(), c.shownAfter) << c.name;
  }
  host.run(L"COMMANDLINE");
  EXPECT_TRUE(sys->isCommandLineShown());
  // From a script the window goes without a question.
  host.answerMessageBoxes({IDNO});
  host.runScript(L"(command \"COMMANDLINEHIDE\")\n");
  EXPECT_FALSE(sys->isCommandLineShown());
  host.run(L"LOGFILEON");
  EXPECT_EQ(hxedGetVarI(L"LOGFILEMODE", -1), 1);
  host.run(L"LOGFILEOFF");
  EXPECT_EQ(hxedGetVarI(L"LOGFILEMODE", -1), 0);
}

}  // namespace
