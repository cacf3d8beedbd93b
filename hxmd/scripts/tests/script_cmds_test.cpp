// SCRIPT, RSCRIPT, RESUME and DELAY through the host's command line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AfxWin.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "HxApDocManager.h"
#include "HxApEditorContext.h"
#include "HxEdTestHost.h"
#include "HxUiNavDialog.h"
#include "HxWinDriver.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdScriptCmds.h"

namespace fs = std::filesystem;

namespace {

class ScriptCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hxmd-script-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
  }
  void TearDown() override {
    AfxClearModalHandlers();
    hxmdUnloadStep();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::wstring write(const char* name, const char* text) {
    fs::path p = dir / name;
    std::ofstream(p) << text;
    return OdString(p.string().c_str()).c_str();
  }
  size_t entities() {
    size_t n = 0;
    OdDbBlockTableRecordPtr ms = host.database()->getModelSpaceId().safeOpenObject();
    for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) ++n;
    return n;
  }
  // SCRIPT with its answer, and the command line until the script's
  // input is used up.
  HxEdRunResult script(const std::wstring& answer) {
    return host.runScript(L"SCRIPT\n\"" + answer + L"\"\n");
  }
  static bool has(const HxEdRunResult& r, const std::wstring& t) { return r.transcript.find(t) != std::wstring::npos; }

  fs::path dir;
  HxEdTestHost host;
};

TEST_F(ScriptCommands, DelayStepsOfTenMilliseconds) {
  struct Case {
    int ms, steps;
  } cases[] = {{0, 1}, {9, 1}, {10, 1}, {25, 2}, {1000, 100}, {32767, 3276}};
  for (const Case& c : cases) EXPECT_EQ(hxmdDelaySteps(c.ms), c.steps) << c.ms;
  // Values above the range and negative ones are refused by the prompt.
  HxEdRunResult r = host.run(L"DELAY", {L"40000", L"-5", L"10"});
  EXPECT_EQ(r.unreadAnswers, 0u);
  EXPECT_FALSE(r.inputRanOut) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(ScriptCommands, WhenTheDialogIsUsed) {
  hxedSetVarI(L"FILEDIA", 1);
  bool fromUser = false;
  host.call([&] { fromUser = scriptUsesDialog(); });
  EXPECT_TRUE(fromUser);
  // The one-shot switch asks on the command line once.
  hxDocManagerPtr()->curDocument()->editorContext()->setCommandLineOnce(true);
  bool once = true, after = false;
  host.call([&] {
    once = scriptUsesDialog();
    after = scriptUsesDialog();
  });
  EXPECT_FALSE(once);
  EXPECT_TRUE(after);
  hxedSetVarI(L"FILEDIA", 0);
  host.call([&] { fromUser = scriptUsesDialog(); });
  EXPECT_FALSE(fromUser);
}

TEST_F(ScriptCommands, RunsTheFileNamedWithOrWithoutItsExtension) {
  hxedSetVarI(L"FILEDIA", 0);
  std::wstring demo = write("demo.scr", "(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 1.0 0.0 0.0)))\n");
  std::wstring withoutExtension = demo.substr(0, demo.size() - 4);
  script(withoutExtension);
  EXPECT_EQ(entities(), 1u);
  script(demo);
  EXPECT_EQ(entities(), 2u);
  HxEdRunResult r = script((dir / "none").wstring());
  EXPECT_TRUE(has(r, L"none.scr\": 未找到文件。")) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(ScriptCommands, TildeOpensTheDialog) {
  hxedSetVarI(L"FILEDIA", 0);
  std::wstring demo = write("picked.scr", "(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 1.0)))\n");
  bool opened = false;
  AfxPushModalHandler([&](CWnd* w) {
    opened = true;
    CWnd* edit = w->GetDlgItem(HXUI_NAV_FILENAME);
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(demo.c_str());
    w->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  script(L"~");
  EXPECT_TRUE(opened);
  EXPECT_EQ(entities(), 1u);
  // Cancelling the dialog runs nothing.
  AfxPushModalHandler([](CWnd* w) { w->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
  script(L"~");
  EXPECT_EQ(entities(), 1u);
}

TEST_F(ScriptCommands, RestartRunsTheLastScriptFromItsStart) {
  hxedSetVarI(L"FILEDIA", 0);
  std::wstring once = write("once.scr", "(entmake '((0 . \"POINT\") (10 0.0 0.0 0.0)))\n");
  script(once);
  EXPECT_EQ(entities(), 1u);
  host.runScript(L"RSCRIPT\n");
  EXPECT_EQ(entities(), 2u);
}

}  // namespace
