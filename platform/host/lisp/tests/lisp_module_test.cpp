// Module functions: defined with hxedDefun while a module handles message
// 3, invoked with message 5, arguments of each result-buffer type, results
// of each kind, symbols, direct calls and removal.
#include <gtest/gtest.h>

#include "EdCommandStack.h"
#include "LispTestSupport.h"
#include "RxModule.h"
#include "hxedLisp.h"

namespace {

const unsigned kLoadDwg = 3;
const unsigned kUnloadDwg = 4;

class LispModuleTest : public LispTest {
 protected:
  void SetUp() override {
    LispTest::SetUp();
    odrxInitialize();
    module_ = odrxDynamicLinker()->loadModule(OdString(HX_BIN_DIR "/hxlisptestmod.hxm"), false);
    ASSERT_FALSE(module_.isNull()) << odToUtf8(odrxDynamicLinker()->lastError().str());
    hxedSendModuleMessage(module_.get(), kLoadDwg, nullptr);
  }
  void TearDown() override {
    if (!module_.isNull()) {
      hxedSendModuleMessage(module_.get(), kUnloadDwg, nullptr);
      module_.release();
      odrxDynamicLinker()->unloadModule(OdString(HX_BIN_DIR "/hxlisptestmod.hxm"));
    }
    LispTest::TearDown();
  }
  OdRxModulePtr module_;
};

struct Case {
  const wchar_t* expression;
  const wchar_t* printed;
};

TEST_F(LispModuleTest, ArgumentsArriveWithTheirResultTypes) {
  const Case cases[] = {
      {L"(hxt-types 1.5)", L"(5001)"},
      {L"(hxt-types '(1 2))", L"(5002)"},
      {L"(hxt-types 7)", L"(5003)"},
      {L"(hxt-types \"s\")", L"(5005)"},
      {L"(hxt-types (hxt-ret \"ename\"))", L"(5006)"},
      {L"(hxt-types (hxt-ret \"pickset\"))", L"(5007)"},
      {L"(hxt-types '(1.0 2.0 3.0))", L"(5009)"},
      {L"(hxt-types 100000)", L"(5010)"},
      {L"(hxt-types '(a \"b\"))", L"(5016 5005 5005 5017)"},
      {L"(hxt-types '(1 . \"x\"))", L"(5016 5003 5018 5005 5017)"},
      {L"(hxt-types nil)", L"(5019)"},
      {L"(hxt-types T)", L"(5021)"},
      {L"(hxt-types)", L"nil"},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.expression), c.printed) << odToUtf8(c.expression);
}

TEST_F(LispModuleTest, ArgumentsComeBackUnchanged) {
  const Case cases[] = {
      {L"(hxt-echo 1 -2.5 \"s\" T nil)", L"(1 -2.5 \"s\" T nil)"},
      {L"(hxt-echo '(1 2) '(1 2 3))", L"((1.0 2.0) (1.0 2.0 3.0))"},
      {L"(hxt-echo '(a (b . 2) ((c))))", L"((\"A\" (\"B\" . 2) ((\"C\"))))"},
      {L"(hxt-echo 2147483647 -32769 -32768)", L"(2147483647 -32769 -32768)"},
      {L"(hxt-echo (hxt-ret \"ename\") (hxt-ret \"pickset\"))",
       L"(<Entity name: 1a2b> <Selection set: 1a2b>)"},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.expression), c.printed) << odToUtf8(c.expression);
}

TEST_F(LispModuleTest, EachKindOfResult) {
  const Case cases[] = {
      {L"(hxt-ret \"nil\")", L"nil"},
      {L"(hxt-ret \"t\")", L"T"},
      {L"(hxt-ret \"void\")", L""},
      {L"(hxt-ret \"real\")", L"2.5"},
      {L"(hxt-ret \"int\")", L"-70000"},
      {L"(hxt-ret \"point\")", L"(1.5 -2.0 3.0)"},
      {L"(hxt-ret \"str\")", L"\"text \\\"quoted\\\"\""},
      {L"(hxt-ret \"ename\")", L"<Entity name: 1a2b>"},
      {L"(hxt-ret \"pickset\")", L"<Selection set: 1a2b>"},
      {L"(hxt-ret \"list\")", L"(1 (\"a\" . 2.0) (1.5 -2.0 3.0) T)"},
      {L"(hxt-ret \"val\")", L"(1 2)"},
      {L"(hxt-ret \"twice\")", L"\"last\""},
      {L"(hxt-ret \"none\")", L"nil"},
      {L"(hxt-ret \"error\")", L"nil"},
      {L"(type (hxt-ret \"ename\"))", L"ENAME"},
      {L"(type (hxt-ret \"pickset\"))", L"PICKSET"},
      {L"(type hxt-ret)", L"EXRXSUBR"},
  };
  for (const auto& c : cases) EXPECT_EQ(eval(c.expression), c.printed) << odToUtf8(c.expression);
}

TEST_F(LispModuleTest, FunctionCodesAndDirectCalls) {
  // The table's row index is the code the module receives.
  EXPECT_EQ(eval(L"(hxt-code)"), L"3");
  EXPECT_EQ(hxedGetFunCode(), -1);
  EXPECT_EQ(hxedGetArgs(), nullptr);
  // Registered with hxedRegFunc: called without a message.
  EXPECT_EQ(eval(L"(hxt-direct)"), L"\"direct\"");
  EXPECT_EQ(eval(L"(mapcar 'hxt-echo '(1 2))"), L"((1) (2))");
  EXPECT_EQ(eval(L"(apply 'hxt-echo '(3 4))"), L"(3 4)");
  // Outside a call the result functions refuse.
  EXPECT_EQ(hxedRetT(), RTERROR);
}

TEST_F(LispModuleTest, ModulesReadAndSetLispVariables) {
  eval(L"(setq pt '(1 2 3) n 5 s \"x\")");
  EXPECT_EQ(eval(L"(hxt-getsym \"pt\")"), L"((1.0 2.0 3.0))");
  EXPECT_EQ(eval(L"(hxt-getsym \"N\")"), L"(5)");
  EXPECT_EQ(eval(L"(hxt-getsym \"unset\")"), L"(nil)");
  EXPECT_EQ(eval(L"(hxt-putsym \"newvar\" 2.5)"), L"T");
  EXPECT_EQ(eval(L"newvar"), L"2.5");
  EXPECT_EQ(eval(L"(hxt-putsym \"lst\" 1 \"a\")"), L"T");
  EXPECT_EQ(eval(L"lst"), L"(1 \"a\")");
  EXPECT_EQ(eval(L"(hxt-putsym \"T\" 1)"), L"nil");
  EXPECT_EQ(eval(L"(hxt-putsym \"bad name\" 1)"), L"nil");
  // A value too deep to hand over is refused.
  eval(L"(setq deep nil) (repeat 200000 (setq deep (list deep)))");
  EXPECT_EQ(eval(L"(hxt-getsym \"deep\")"), L"nil");
}

TEST_F(LispModuleTest, ACommandPublishedByAModule) {
  EXPECT_TRUE(hxlispIsCommand(L"HXTCMD"));
  EXPECT_EQ(hxlispRunCommand(L"hxtcmd"), RTNORM);
  EXPECT_EQ(takeOutput(), L"HXTCMD ran\n");
  // Typed as a command, it runs from the command stack.
  EXPECT_EQ(odedRegCmds()->executeCommand(OdString(L"HXTCMD")), eOk);
  EXPECT_EQ(takeOutput(), L"HXTCMD ran\n");
  hxedSendModuleMessage(module_.get(), kUnloadDwg, nullptr);
  EXPECT_TRUE(odedRegCmds()->lookupCmd(OdString(L"HXTCMD")).isNull());
  EXPECT_FALSE(hxlispIsCommand(L"HXTCMD"));
}

TEST_F(LispModuleTest, UndefinedAndUnloadedFunctionsAreGone) {
  hxedSendModuleMessage(module_.get(), kUnloadDwg, nullptr);
  EXPECT_EQ(eval(L"(hxt-echo 1)"), L"error: no function definition: HXT-ECHO");
  hxedSendModuleMessage(module_.get(), kLoadDwg, nullptr);
  EXPECT_EQ(eval(L"(setq f hxt-echo) (f 1)"), L"(1)");
  // Unloading without message 4 removes the functions as well; a value
  // still holding one fails cleanly.
  module_.release();
  odrxDynamicLinker()->unloadModule(OdString(HX_BIN_DIR "/hxlisptestmod.hxm"));
  EXPECT_FALSE(hxedIsLispFunction(L"hxt-echo"));
  EXPECT_EQ(eval(L"(f 1)"), L"error: no function definition: HXT-ECHO");
  EXPECT_EQ(eval(L"(hxt-echo 1)"), L"error: no function definition: HXT-ECHO");
}

TEST(LispRegistry, DefinitionsOutsideAModuleNeedADirectFunction) {
  EXPECT_EQ(hxedDefun(L"", 1), RTERROR);
  EXPECT_EQ(hxedDefun(L"hxt-nomodule", -1), RTERROR);
  ASSERT_EQ(hxedDefun(L"hxt-nomodule", 9), RTNORM);
  resbuf* result = nullptr;
  EXPECT_EQ(hxedInvokeLispFunction(L"HXT-NOMODULE", nullptr, &result), RTFAIL);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(hxedRegFunc([]() { return hxedRetInt(hxedGetFunCode()); }, 9), RTNORM);
  EXPECT_EQ(hxedInvokeLispFunction(L"hxt-nomodule", nullptr, &result), RTNORM);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->restype, RTLONG);
  EXPECT_EQ(result->resval.rlong, 9);
  odutRelRb(result);
  const wchar_t* file = nullptr;
  const wchar_t* topic = nullptr;
  EXPECT_EQ(hxedSetFunHelp(L"", L"f.chm", L"t", 0), RTERROR);
  EXPECT_EQ(hxedSetFunHelp(L"hxt-nomodule", L"f.chm", L"topic", 0), RTNORM);
  ASSERT_TRUE(hxedGetFunHelp(L"HXT-NOMODULE", &file, &topic));
  EXPECT_STREQ(file, L"f.chm");
  EXPECT_STREQ(topic, L"topic");
  EXPECT_FALSE(hxedGetFunHelp(L"hxt-other", &file, &topic));
  EXPECT_EQ(hxedUndef(L"hxt-nomodule", 8), RTERROR);
  EXPECT_EQ(hxedUndef(L"hxt-nomodule", 9), RTNORM);
  EXPECT_FALSE(hxedIsLispFunction(L"hxt-nomodule"));
}

}  // namespace
