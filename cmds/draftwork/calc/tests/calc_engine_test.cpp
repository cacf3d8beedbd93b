// The calculator engine: values, points, operators, variables and the
// messages of failed expressions.
#include <gtest/gtest.h>

#include "CalcEngine.h"
#include "HxEdTestHost.h"
#include "OdString.h"
#include "hxlisp.h"

namespace {

struct Case {
  const wchar_t* expression;
  bool ok;
  const wchar_t* output;
};

TEST(CalcEngine, ExecuteTexts) {
  HxEdTestHost host;
  hxlispInitialize();
  CHxCalcEngine engine;
  const Case cases[] = {
      {L"1+2", true, L"3\n"},
      {L"[1,2,3]", true, L"1,2,3\n"},
      {L"1e10", true, L"1e+010\n"},
      {L"0.00001", true, L"1e-005\n"},
      {L"0", true, L"0\n"},
      {L"2^10", true, L"1024\n"},
      {L"-(2+3)*2", true, L"-10\n"},
      {L"[1,0,0]&[0,1,0]", true, L"0,0,1\n"},
      {L"[1,2]*[3,4]", true, L"11\n"},
      {L"sqrt(16)+sin(30)", true, L"4.5\n"},
      {L"1/0", false, L"错误：\n除数为 0\n"},
      {L"1+[1,2]", false, L"错误：\n运算符“+”和“-”必须有相同类型的操作数\n"},
      {L"(1+2", false, L"错误：\n缺少右括号“)”\n"},
      {L"1+", false, L"错误：\n意外的表达式结尾\n"},
      {L"2%3", false, L""},
      {L"A?", false, L""},
      {L"=5", false, L"错误：\n表达式语法错误\n"},
      {L"X=1=2", false, L"错误：\n表达式语法错误\n"},
      {L"PI=3", false, L"错误：\n表达式语法错误\n"},
      {L"SIN=1", false, L"错误：\n表达式语法错误\n"},
      {L"NOSUCHSYMBOL", false, L"错误：\nLISP 变量 NOSUCHSYMBOL 没有值\n"},
  };
  for (const Case& c : cases) {
    std::wstring out;
    EXPECT_EQ(engine.execute(c.expression, out), c.ok) << OdString(c.expression).utf8();
    EXPECT_EQ(out, c.output) << OdString(c.expression).utf8();
  }
}

TEST(CalcEngine, VariablesAndSymbols) {
  HxEdTestHost host;
  hxlispInitialize();
  CHxCalcEngine engine;
  std::wstring out;
  EXPECT_TRUE(engine.execute(L"X=3*2", out));
  EXPECT_EQ(out, L"6\n");
  EXPECT_EQ(hxlispEval(L"X").value, L"6.0");
  EXPECT_TRUE(engine.execute(L"$A=[1,2]", out));
  EXPECT_TRUE(engine.execute(L"$A+[1,0]", out));
  EXPECT_EQ(out, L"2,2,0\n");
  EXPECT_FALSE(engine.execute(L"$B", out));
  EXPECT_EQ(engine.getErrStr(), L"未定义全局变量");
}

}  // namespace
