// SETVAR through the host's command line: values of every kind of
// variable, refusals that ask again, listings and the last name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HxEdTestHost.h"
#include "hxdbHostApp.h"
#include "hxed.h"
#include "hxlisp.h"
#include "hxmdModule.h"
#include "hxmdSetvar.h"

namespace {

class Setvar : public ::testing::Test {
 protected:
  void SetUp() override {
    hxlispInitialize();
    hxdbFillHostTables();
    hxmdLoadStep();
  }
  void TearDown() override { hxmdUnloadStep(); }

  HxEdRunResult setvar(const std::vector<std::wstring>& answers) { return host.run(L"SETVAR", answers); }
  static bool has(const HxEdRunResult& r, const std::wstring& text) {
    return r.transcript.find(text) != std::wstring::npos;
  }
  static size_t count(const HxEdRunResult& r, const std::wstring& text) {
    size_t n = 0;
    for (size_t at = r.transcript.find(text); at != std::wstring::npos; at = r.transcript.find(text, at + 1)) ++n;
    return n;
  }
  std::wstring var(const wchar_t* name) { return hxedGetVarS(name).c_str(); }

  HxEdTestHost host;
};

struct ValueCase {
  const wchar_t* name;
  std::vector<std::wstring> answers;  // after the name
  const wchar_t* expected;            // the value afterwards, as hxedGetVarS shows it
  const wchar_t* message;             // a text the run must print, or null
};

TEST_F(Setvar, SetsEveryKindOfValue) {
  const ValueCase cases[] = {
      // An angle read in the drawing's units (degrees until AUNITS changes).
      {L"SNAPANG", {L"90"}, L"1.5708", nullptr},
      // A real read as a distance, and LTSCALE read as a positive number.
      {L"TEXTSIZE", {L"3.5"}, L"3.5000", nullptr},
      {L"LTSCALE", {L"0", L"-2", L"2"}, L"2.0000", nullptr},
      // A 16-bit integer outside the range of the variable's table entry is
      // refused and asked again.
      {L"AUNITS", {L"9", L"3"}, L"3", L"between 0 and 4"},
      // The fixed range of LOFTPARAM.
      {L"LOFTPARAM", {L"16", L"15"}, L"15", L"between 0 and 15"},
      // On/off variables take numbers and keywords in any case.
      {L"DIMALT", {L"maybe", L"Yes"}, L"1", L"仅需要 0 或 1, 或选项关键字。"},
      {L"DIMSAH", {L"on"}, L"1", nullptr},
      {L"DIMTIX", {L"2", L"off"}, L"0", L"仅需要 0 或 1, 或选项关键字。"},
      // 32-bit integers: a negative value is refused by SETVAR itself.
      {L"VPOVERRIDEBACKGROUNDCOLOR", {L"-5", L"255"}, L"255", L"需要整数值."},
      // Texts: with blanks, "." for none, "." kept for DIMLTYPE.
      {L"HPNAME", {L"ANSI37"}, L"ANSI37", nullptr},
      {L"INSNAME", {L"."}, L"", nullptr},
      {L"DIMLTYPE", {L"."}, L".", nullptr},
      {L"DIMBLK", {L"_DOT"}, L"_DOT", nullptr},
      // Points in 2D and 3D.
      {L"LIMMAX", {L"100,50"}, L"100.0000,50.0000", nullptr},
      {L"INSBASE", {L"1,2,3"}, L"1.0000,2.0000,3.0000", nullptr},
  };
  for (const ValueCase& c : cases) {
    std::vector<std::wstring> answers{c.name};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    HxEdRunResult r = setvar(answers);
    EXPECT_EQ(var(c.name), c.expected) << OdString(c.name).utf8() << "\n" << OdString(r.transcript.c_str()).utf8();
    EXPECT_EQ(r.unreadAnswers, 0u) << OdString(c.name).utf8();
    EXPECT_FALSE(r.inputRanOut) << OdString(c.name).utf8() << "\n" << OdString(r.transcript.c_str()).utf8();
    if (c.message) {
      EXPECT_TRUE(has(r, c.message)) << OdString(r.transcript.c_str()).utf8();
    }
  }
}

TEST_F(Setvar, CancelAndEnterLeaveTheValue) {
  HxEdRunResult r = setvar({L"AUNITS", L""});
  EXPECT_EQ(var(L"AUNITS"), L"0");
  r = setvar({L"TEXTSIZE", L"^C"});
  EXPECT_EQ(var(L"TEXTSIZE"), L"2.5000");
  // Enter at a text prompt leaves the text as it was.
  r = setvar({L"HPNAME", L""});
  EXPECT_EQ(var(L"HPNAME"), L"ANSI31");
}

TEST_F(Setvar, RangeTakenFromTheTableWithoutTouchingTheVariable) {
  int lo = 0, hi = 0;
  struct RangeCase {
    const wchar_t* name;
    bool ranged;
    int lo, hi;
  } cases[] = {
      {L"AUNITS", true, 0, 4},           {L"OSMODE", true, 0, 32767}, {L"PSQUALITY", true, -32768, 32767},
      {L"LIGHTGLYPHDISPLAY", true, 0, 1}, {L"ATTMODE", false, 0, 0},   {L"NOSUCHVARIABLE", false, 0, 0},
  };
  for (const RangeCase& c : cases) {
    lo = hi = -99;
    EXPECT_EQ(hxmdsetvar::shortRange(c.name, lo, hi), c.ranged) << OdString(c.name).utf8();
    if (c.ranged) {
      EXPECT_EQ(lo, c.lo) << OdString(c.name).utf8();
      EXPECT_EQ(hi, c.hi) << OdString(c.name).utf8();
    }
  }
  // Asking for AUNITS and cancelling never wrote anything to it: the
  // editor's record of settings stays as it was.
  hxedSetVarI(L"AUNITS", 2);
  setvar({L"AUNITS", L"^C"});
  EXPECT_EQ(var(L"AUNITS"), L"2");

  struct ErrorCase {
    const wchar_t* text;
    bool found;
    int lo, hi;
  } errors[] = {{L"0_15", true, 0, 15}, {L"-5_5", true, -5, 5}, {L"type", false, 0, 0}, {L"", false, 0, 0}};
  for (const ErrorCase& e : errors) {
    EXPECT_EQ(hxmdsetvar::rangeFromErrorText(e.text, lo, hi), e.found) << OdString(e.text).utf8();
    if (e.found) {
      EXPECT_EQ(lo, e.lo);
      EXPECT_EQ(hi, e.hi);
    }
  }
}

TEST_F(Setvar, UnknownAndReadOnlyVariables) {
  HxEdRunResult r = setvar({L"NOSUCHVARIABLE"});
  EXPECT_TRUE(has(r, L"变量名未知。键入 SETVAR ? 列出变量。"));
  r = setvar({L"dwgname"});
  EXPECT_TRUE(has(r, L"DWGNAME = \"Drawing1.dwg\" (只读)")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(r.inputRanOut);
}

TEST_F(Setvar, LastNameIsOfferedAndTakenOnEnter) {
  setvar({L"aunits", L"1"});
  HxEdRunResult r = setvar({L"", L"2"});
  EXPECT_TRUE(has(r, L"输入变量名或 [?] <AUNITS>:")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_EQ(var(L"AUNITS"), L"2");
  // A name the host does not know does not become the last name.
  setvar({L"NOSUCHVARIABLE"});
  r = setvar({L"", L"3"});
  EXPECT_EQ(var(L"AUNITS"), L"3");
}

TEST_F(Setvar, ListsByPattern) {
  // A wildcard lists every match in name order, read-only ones marked.
  HxEdRunResult r = setvar({L"?", L"DWG*"});
  size_t name = r.transcript.find(L"DWGNAME"), prefix = r.transcript.find(L"DWGPREFIX");
  ASSERT_NE(name, std::wstring::npos) << OdString(r.transcript.c_str()).utf8();
  ASSERT_NE(prefix, std::wstring::npos);
  EXPECT_LT(name, prefix);
  EXPECT_TRUE(has(r, L"(只读)"));
  EXPECT_FALSE(has(r, L"AUNITS"));
  // Enter lists everything.
  r = setvar({L"?", L""});
  EXPECT_TRUE(has(r, L"AUNITS")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_TRUE(has(r, L"ZOOMWHEEL"));
  // A plain name lists that one variable in the short form.
  r = setvar({L"?", L"aunits"});
  EXPECT_TRUE(has(r, L"AUNITS   0")) << OdString(r.transcript.c_str()).utf8();
  r = setvar({L"_?", L"NOSUCH*"});
  EXPECT_TRUE(has(r, L"未找到匹配的变量。"));
  r = setvar({L"?", L"NOSUCH"});
  EXPECT_TRUE(has(r, L"未找到匹配的变量。"));
}

TEST_F(Setvar, LongTextsAreCutInTheWideListingOnly) {
  std::wstring text(70, L'x');
  hxedSetVarS(L"HPNAME", text.c_str());
  HxEdRunResult r = setvar({L"?", L"HPNA*"});
  EXPECT_TRUE(has(r, L"\"" + std::wstring(59, L'x') + L"...")) << OdString(r.transcript.c_str()).utf8();
  EXPECT_FALSE(has(r, std::wstring(61, L'x')));
  r = setvar({L"?", L"HPNAME"});
  EXPECT_TRUE(has(r, L"\"" + text + L"\""));
}

TEST_F(Setvar, LayoutVariablesCannotChangeInTheBlockEditor) {
  resbuf on{};
  on.restype = RTSHORT;
  on.resval.rint = 1;
  ASSERT_EQ(hxedSetVarEx(L"BLOCKEDITOR", &on, true), RTNORM);
  for (const wchar_t* name : {L"CTAB", L"TILEMODE"}) {
    HxEdRunResult r = setvar({name});
    EXPECT_TRUE(has(r, std::wstring(L"编辑块时无法修改 ") + name + L"。")) << OdString(r.transcript.c_str()).utf8();
    EXPECT_FALSE(r.inputRanOut);
  }
  on.resval.rint = 0;
  hxedSetVarEx(L"BLOCKEDITOR", &on, true);
  setvar({L"TILEMODE", L"0"});
  EXPECT_EQ(var(L"TILEMODE"), L"0");
}

TEST_F(Setvar, RunsTransparently) {
  HxEdRunResult r = host.runScript(L"LINE 0,0 'SETVAR AUNITS 1 10,0 \n");
  EXPECT_EQ(var(L"AUNITS"), L"1") << OdString(r.transcript.c_str()).utf8();
}

TEST_F(Setvar, LastPointTakesThePointEnteredOnly) {
  setvar({L"LASTPOINT", L"4,5,6"});
  EXPECT_EQ(var(L"LASTPOINT"), L"4.0000,5.0000,6.0000");
  // Another point variable leaves the last point as it was.
  setvar({L"INSBASE", L"7,8,9"});
  EXPECT_EQ(var(L"LASTPOINT"), L"4.0000,5.0000,6.0000");
}

}  // namespace
