// ELEV and BROWSER: the prompts' defaults, Enter keeping values, a cancel
// keeping what was set before it, the address put into the registered
// command line, and the web-page program started (recorded here).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandTable.h"
#include "DbDatabase.h"
#include "HxEdTestHost.h"
#include "RxCmdManager.h"
#include "Win32Process.h"
#include "Win32Registry.h"
#include "elevcmd.h"
#include "hxed.h"

namespace {

std::string narrow(const std::wstring& w) { return OdString(w.c_str()).utf8(); }

TEST(BrowserCommandLine, AddressGoesWhereTheTemplateSays) {
  struct Case {
    const wchar_t* tmpl;
    const wchar_t* address;
    const wchar_t* line;
  } cases[] = {
      {L"xdg-open \"%1\"", L"http://a.b/c", L"xdg-open \"http://a.b/c\""},
      {L"browser %1 --new", L"x.html", L"browser \"x.html\" --new"},
      {L"browser", L"x.html", L"browser \"x.html\""},
      {L"b \"%1\" %1", L"u", L"b \"u\" %1"},  // the quoted form wins, the bare one stays
      {L"b %1", L"\"already quoted\"", L"b \"already quoted\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(browserCommandLine(OdString(c.tmpl), OdString(c.address)), OdString(c.line)) << narrow(c.tmpl);
}

TEST(CommandLineSplit, QuotesKeepBlanks) {
  std::vector<std::wstring> want = {L"xdg-open", L"http://a b/c", L"x"};
  EXPECT_EQ(hxSplitCommandLine(L"xdg-open \"http://a b/c\"  x"), want);
}

class ElevBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = new RxCmdManager();
    registerDraftworkCommands();
    hxRecordProcesses(true);
  }
  void TearDown() override {
    hxRecordProcesses(false);
    delete RxCmdManager::instance();
  }
  double var(const wchar_t* name) {
    resbuf rb{};
    hxedGetVar(name, &rb);
    return rb.resval.rreal;
  }
  HxEdTestHost host;
  RxCmdManager* manager = nullptr;
};

TEST_F(ElevBrowserTest, ElevSetsBothAndEnterKeeps) {
  hxedSetVarR(L"ELEVATION", 2.0);
  hxedSetVarR(L"THICKNESS", 3.0);
  HxEdRunResult r = host.run(L"ELEV", {L"", L""});
  EXPECT_NE(r.transcript.find(L"指定新的默认标高 <2.0000>: "), std::wstring::npos) << narrow(r.transcript);
  EXPECT_NE(r.transcript.find(L"指定新的默认厚度 <3.0000>: "), std::wstring::npos) << narrow(r.transcript);
  EXPECT_EQ(var(L"ELEVATION"), 2.0);
  EXPECT_EQ(var(L"THICKNESS"), 3.0);
  host.run(L"ELEV", {L"-5", L"^C"});
  EXPECT_EQ(var(L"ELEVATION"), -5.0);  // set before the cancel
  EXPECT_EQ(var(L"THICKNESS"), 3.0);
  host.run(L"ELEV", {L"1.5", L"0.25"});
  EXPECT_EQ(var(L"ELEVATION"), 1.5);
  EXPECT_EQ(var(L"THICKNESS"), 0.25);
}

TEST_F(ElevBrowserTest, LargeElevationsTurnScientificByUnits) {
  struct Case {
    int lunits;
    bool scientific;
  } cases[] = {{2, false}, {3, true}, {4, false}, {5, false}};
  for (const Case& c : cases) {
    hxedSetVarI(L"LUNITS", c.lunits);
    wchar_t text[260] = {0};
    host.call([&] { formatDistanceForPrompt(20000000000.0, text, -1); });
    EXPECT_EQ(std::wstring(text).find(L'E') != std::wstring::npos, c.scientific) << c.lunits << " " << narrow(text);
  }
  EXPECT_EQ(formatDistanceForPrompt(1.0, nullptr, -1), RTNONE);
}

TEST_F(ElevBrowserTest, BrowserOpensTheTypedAddressOrTheDefault) {
  hxedSetVarS(L"INETLOCATION", L"http://home.example/");
  HxEdRunResult r = host.run(L"BROWSER", {L"http://typed.example/"});
  host.run(L"URL", {L""});
  ASSERT_EQ(hxRecordedProcesses().size(), 2u) << narrow(r.transcript);
  EXPECT_EQ(hxRecordedProcesses()[0], L"xdg-open \"http://typed.example/\"");
  EXPECT_EQ(hxRecordedProcesses()[1], L"xdg-open \"http://home.example/\"");
  EXPECT_NE(r.transcript.find(L"输入网址 (URL)  <http://home.example/>: "), std::wstring::npos) << narrow(r.transcript);
}

TEST_F(ElevBrowserTest, NoRegisteredProgramWarns) {
  // Web pages name a program class without an open command.
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CLASSES_ROOT, L".html", &k), ERROR_SUCCESS);
  const wchar_t kName[] = L"nothing";
  RegSetValueExW(k, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kName), sizeof kName);
  RegCloseKey(k);
  int result = 0;
  host.call([&] {
    CHxBrowserCmd cmd;
    result = cmd.openUrl(L"x");
  });
  EXPECT_EQ(result, RTERROR);
  EXPECT_TRUE(hxRecordedProcesses().empty());
}

}  // namespace
