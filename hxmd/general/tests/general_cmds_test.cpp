// UNDEFINE and REDEFINE, HXM and ARX, ABOUT, PRODUCTINFO and HELP through
// the host's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxWin.h"
#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdAbout.h"
#include "hxmdModule.h"

namespace {

class GeneralCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
  }
  void TearDown() override {
    AfxClearModalHandlers();
    hxmdUnloadStep();
  }
  static bool has(const HxEdRunResult& r, const std::wstring& t) { return r.transcript.find(t) != std::wstring::npos; }
  static size_t count(const HxEdRunResult& r, const std::wstring& t) {
    size_t n = 0;
    for (size_t at = r.transcript.find(t); at != std::wstring::npos; at = r.transcript.find(t, at + 1)) ++n;
    return n;
  }
  HxEdTestHost host;
};

TEST_F(GeneralCommands, UndefineAndRedefine) {
  struct Step {
    const wchar_t* typed;  // at the command prompt
    bool runs;
  };
  host.run(L"UNDEFINE", {L"setvar"});
  const Step undefined[] = {{L"SETVAR", false}, {L"_SETVAR", false}, {L".SETVAR", true}, {L"._SETVAR", true},
                            {L"_.SETVAR", true}};
  for (const Step& s : undefined) {
    HxEdRunResult r = host.run(s.typed, {L"AUNITS", L""});
    EXPECT_EQ(r.unknownCommands == 0, s.runs) << OdString(s.typed).utf8() << OdString(r.transcript.c_str()).utf8();
  }
  // LISP's command sees the same.
  EXPECT_FALSE(hxedCmdLookup(L"SETVAR"));
  EXPECT_TRUE(hxedCmdLookup(L".SETVAR"));
  HxEdRunResult r = host.run(L"REDEFINE", {L"SETVAR"});
  EXPECT_FALSE(has(r, L"未知命令名。"));
  EXPECT_TRUE(hxedCmdLookup(L"SETVAR"));
  // Redefining a command that was never undefined, and unknown names.
  r = host.run(L"REDEFINE", {L"UNDO"});
  EXPECT_FALSE(has(r, L"未知命令名。"));
  for (const wchar_t* unknown : {L"NOSUCHCMD", L""}) {
    r = host.run(L"UNDEFINE", {unknown});
    EXPECT_TRUE(has(r, L"未知命令名。")) << OdString(unknown).utf8();
  }
  // Cancel says nothing.
  r = host.run(L"UNDEFINE", {L"^C"});
  EXPECT_FALSE(has(r, L"未知命令名。"));
}

TEST_F(GeneralCommands, ModuleCommandListings) {
  // No module loaded: the list prints nothing at all.
  HxEdRunResult r = host.run(L"ARX", {L"?"});
  EXPECT_FALSE(has(r, L"已加载运行时扩展程序:")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(has(r, L"列表结束。"));
  // Commands by pattern: each group named before its first command, also
  // the second time.
  for (int run = 0; run < 2; ++run) {
    r = host.run(L"HXM", {L"C", L"SETV*"});
    EXPECT_EQ(count(r, L"命令组 'HXAD'"), 1u) << OdString(r.transcript.c_str()).utf8();
    EXPECT_TRUE(has(r, L"    SETVAR,SETVAR"));
    EXPECT_FALSE(has(r, L"    LINE,"));
  }
  r = host.run(L"HXM", {L"C", L""});
  EXPECT_TRUE(has(r, L"    UNDO,UNDO")) << OdString(r.transcript.c_str()).utf8();
  // Classes: each level two more blanks.
  r = host.run(L"HXM", {L"CL"});
  EXPECT_TRUE(has(r, L"Class Hierarchy for: 'OdRxObject'"));
  EXPECT_TRUE(has(r, L"\n  OdRxClass")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(has(r, L"\n      OdDbEntity"));
  r = host.run(L"HXM", {L"Options", L"G"});
  EXPECT_TRUE(has(r, L"已注册的命令组:"));
  EXPECT_TRUE(has(r, L"    HXAD\n") || has(r, L"    HXAD"));
}

TEST_F(GeneralCommands, LoadAndUnloadByName) {
  // From a script with FILEDIA on: the name is asked on the command line.
  hxedSetVarI(L"FILEDIA", 1);
  HxEdRunResult r = host.runScript(L"HXM\nL\ndraftwork.hxm\n");
  EXPECT_TRUE(has(r, L"输入要加载的 HXM/TX 文件名: draftwork.hxm")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(hxedCmdLookup(L"LINE"));
  r = host.run(L"ARX", {L"F"});
  EXPECT_TRUE(has(r, L"已加载运行时扩展程序:")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(has(r, L"draftwork.hxm\n") || has(r, L"draftwork.hxm"));
  EXPECT_TRUE(has(r, L"列表结束。"));
  r = host.runScript(L"HXM\nU\ndraftwork.hxm\n");
  EXPECT_FALSE(hxedCmdLookup(L"LINE")) << OdString(r.transcript.c_str()).utf8();
  r = host.runScript(L"HXM\nU\ndraftwork.hxm\n");
  EXPECT_TRUE(has(r, L"is not loaded")) << OdString(r.transcript.c_str()).utf8();
  r = host.runScript(L"HXM\nL\nnosuchmodule.hxm\n");
  EXPECT_TRUE(has(r, L"Cannot load module nosuchmodule.hxm")) << OdString(r.transcript.c_str()).utf8();
  // "~" opens the file dialog (asked on the command line in the console).
  hxedSetVarI(L"FILEDIA", 0);
  r = host.run(L"HXM", {L"L", L"~", L"^C"});
  EXPECT_TRUE(has(r, L"选择 HXM/TX 文件")) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(GeneralCommands, ProductInformationInPairs) {
  struct Case {
    std::vector<const wchar_t*> texts;
    std::vector<const wchar_t*> lines;
  } cases[] = {
      {{L"A: ", L"1", L"B: ", L"2"}, {L"A: 1\n", L"B: 2\n"}},
      {{L"A: ", L"1", L"dropped"}, {L"A: 1\n"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    resbuf* list = nullptr;
    resbuf* tail = nullptr;
    for (const wchar_t* t : c.texts) {
      resbuf* rb = odutNewRb(RTSTR);
      rb->resval.rstring = odutNewString(t);
      (tail ? tail->rbnext : list) = rb;
      tail = rb;
    }
    HxEdRunResult r = host.call([&] { hxmdPrintProductInfo(list); });
    odutRelRb(list);
    std::wstring expected = L"-------------- Product informations: -----------------\n";
    for (const wchar_t* l : c.lines) expected += l;
    expected += L"-------------- Product informations End-----------------\n";
    EXPECT_EQ(r.transcript, expected);
  }
  HxEdRunResult r = host.run(L"PRODUCTINFO");
  EXPECT_TRUE(has(r, L"Product: hxad")) << OdString(r.transcript.c_str()).utf8();
}

TEST_F(GeneralCommands, AboutBoxAndHelp) {
  CString title, version;
  AfxPushModalHandler([&](CWnd* w) {
    w->GetWindowText(title);
    w->GetDlgItemText(42707, version);
  });
  host.run(L"ABOUT");
  EXPECT_EQ(title, CString(L"关于 hxad"));
  EXPECT_EQ(version, CString(L"hxad 1.0"));
  HxEdRunResult r = host.run(L"HELP");
  EXPECT_TRUE(has(r, L"Help is not available"));
  r = host.run(L"?");
  EXPECT_TRUE(has(r, L"Help is not available"));
}

}  // namespace
