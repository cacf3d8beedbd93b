// Expressions and the values they print, errors and their messages.
#include <gtest/gtest.h>

#include "EdCommandStack.h"
#include "LispTestSupport.h"

namespace {

struct Case {
  const wchar_t* expression;
  const wchar_t* printed;  // prin1 form of the value, or "error: <message>"
};

void PrintTo(const Case& c, std::ostream* os) { *os << odToUtf8(c.expression); }

class LispValues : public LispTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LispValues, PrintAsExpected) {
  EXPECT_EQ(eval(GetParam().expression), GetParam().printed) << odToUtf8(GetParam().expression);
}

const Case kAtoms[] = {
    {L"42", L"42"},
    {L"-7", L"-7"},
    {L"+5", L"5"},
    {L"2147483647", L"2147483647"},
    {L"2147483648", L"2.14748e+09"},
    {L"1.0", L"1.0"},
    {L"3.14159265", L"3.14159"},
    {L"1.", L"1.0"},
    {L".5", L"0.5"},
    {L"-0.25", L"-0.25"},
    {L"1e20", L"1.0e+20"},
    {L"1.5e-7", L"1.5e-07"},
    {L"100000.0", L"100000.0"},
    {L"1234567.0", L"1.23457e+06"},
    {L"1e400", L"1.#INF"},
    {L"\"abc\"", L"\"abc\""},
    {L"\"a\\\"b\\\\c\\nd\\te\"", L"\"a\\\"b\\\\c\\nd\\te\""},
    {L"\"\\101\\102\"", L"\"AB\""},
    {L"\"\\e\\001\"", L"\"\\e\\001\""},
    {L"'abc", L"ABC"},
    {L"'(a b . c)", L"(A B . C)"},
    {L"'(1 . 2)", L"(1 . 2)"},
    {L"'(a (b (c)) \"s\" 1.5)", L"(A (B (C)) \"s\" 1.5)"},
    {L"''a", L"(QUOTE A)"},
    {L"'()", L"nil"},
    {L"nil", L"nil"},
    {L"'(nil NIL Nil)", L"(nil nil nil)"},
    {L"T", L"T"},
    {L"t", L"T"},
    {L"pi", L"3.14159"},
    {L"car", L"<Subr: CAR>"},
    {L"(lambda (x) x)", L"<Usubr: lambda>"},
    {L"; comment\n 7 ;| block\ncomment |; 8", L"8"},
};
INSTANTIATE_TEST_SUITE_P(Atoms, LispValues, ::testing::ValuesIn(kAtoms));

const Case kArithmetic[] = {
    {L"(+ 1 2 3)", L"6"},
    {L"(+)", L"0"},
    {L"(+ 1 2.0)", L"3.0"},
    {L"(- 10)", L"-10"},
    {L"(- 10 3 2)", L"5"},
    {L"(* 2 3 4)", L"24"},
    {L"(* 2 0.5)", L"1.0"},
    {L"(/ 7 2)", L"3"},
    {L"(/ -7 2)", L"-3"},
    {L"(/ 7 2.0)", L"3.5"},
    {L"(/ 1 0)", L"error: divide by zero"},
    {L"(/ 1.0 0)", L"error: divide by zero"},
    {L"(+ 2147483647 1)", L"-2147483648"},
    {L"(* 65536 65536)", L"0"},
    {L"(/ -2147483648 -1)", L"-2147483648"},
    {L"(rem -2147483648 -1)", L"0"},
    {L"(abs -2147483648)", L"-2147483648"},
    {L"(rem 17 5)", L"2"},
    {L"(rem 5.5 2)", L"1.5"},
    {L"(1+ 5)", L"6"},
    {L"(1- 5.0)", L"4.0"},
    {L"(abs -3)", L"3"},
    {L"(max 1 5 3)", L"5"},
    {L"(min 1 5 3.0)", L"1.0"},
    {L"(gcd 12 18)", L"6"},
    {L"(sqrt 16)", L"4.0"},
    {L"(sqrt -1)", L"error: function undefined for argument: -1"},
    {L"(log 0)", L"error: function undefined for argument: 0"},
    {L"(expt 2 10)", L"1024"},
    {L"(expt 2 32)", L"0"},
    {L"(expt 3 2147483647)", L"-1431655765"},
    {L"(expt 2.0 0.5)", L"1.41421"},
    {L"(fix 3.7)", L"3"},
    {L"(fix -3.7)", L"-3"},
    {L"(fix 1e20)", L"error: bad argument value: 1.0e+20"},
    {L"(float 3)", L"3.0"},
    {L"(sin 0)", L"0.0"},
    {L"(cos pi)", L"-1.0"},
    {L"(atan 1 1)", L"0.785398"},
    {L"(exp 1)", L"2.71828"},
    {L"(logand 12 10)", L"8"},
    {L"(logior 12 10)", L"14"},
    {L"(~ 0)", L"-1"},
    {L"(lsh 1 4)", L"16"},
    {L"(+ 1 \"a\")", L"error: bad argument type: numberp: \"a\""},
    {L"(+ 1 nil)", L"error: bad argument type: numberp: nil"},
    {L"(= 1 1.0)", L"T"},
    {L"(= 1 2)", L"nil"},
    {L"(/= 1 2)", L"T"},
    {L"(< 1 2 3)", L"T"},
    {L"(< 1 3 2)", L"nil"},
    {L"(>= 3 3 1)", L"T"},
    {L"(< \"abc\" \"abd\")", L"T"},
    {L"(= \"a\" \"a\")", L"T"},
    {L"(< 1 \"a\")", L"error: bad argument type: stringp: 1"},
    {L"(zerop 0.0)", L"T"},
    {L"(minusp -1)", L"T"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, LispValues, ::testing::ValuesIn(kArithmetic));

const Case kLists[] = {
    {L"(car '(a b c))", L"A"},
    {L"(cdr '(a b c))", L"(B C)"},
    {L"(car nil)", L"nil"},
    {L"(car 1)", L"error: bad argument type: consp: 1"},
    {L"(cadr '(a b c))", L"B"},
    {L"(caddr '(a b c))", L"C"},
    {L"(cddr '(a b c))", L"(C)"},
    {L"(caar '((a) b))", L"A"},
    {L"(cdar '((a x) b))", L"(X)"},
    {L"(cdddr '(a b c d))", L"(D)"},
    {L"(cadar '((a b) c))", L"B"},
    {L"(cons 1 2)", L"(1 . 2)"},
    {L"(cons 1 '(2))", L"(1 2)"},
    {L"(list 1 \"a\" 'b)", L"(1 \"a\" B)"},
    {L"(list)", L"nil"},
    {L"(append '(1 2) nil '(3) '(4 5))", L"(1 2 3 4 5)"},
    {L"(append '(1) 2)", L"error: bad argument type: listp: 2"},
    {L"(nth 1 '(a b c))", L"B"},
    {L"(nth 5 '(a b c))", L"nil"},
    {L"(nth -1 '(a b c))", L"nil"},
    {L"(length '(a b c))", L"3"},
    {L"(length nil)", L"0"},
    {L"(length '(1 . 2))", L"error: bad argument type: listp: (1 . 2)"},
    {L"(reverse '(1 2 3))", L"(3 2 1)"},
    {L"(last '(1 2 3))", L"3"},
    {L"(assoc 2 '((1 . \"a\") (2 . \"b\")))", L"(2 . \"b\")"},
    {L"(assoc \"x\" '((\"x\" 1)))", L"(\"x\" 1)"},
    {L"(assoc 3 '((1 . 2)))", L"nil"},
    {L"(member 'c '(a b c d))", L"(C D)"},
    {L"(member 'z '(a b))", L"nil"},
    {L"(subst 'x 'b '(a b (b)))", L"(A X (X))"},
    {L"(mapcar '1+ '(1 2 3))", L"(2 3 4)"},
    {L"(mapcar '+ '(1 2 3) '(10 20))", L"(11 22)"},
    {L"(mapcar (function (lambda (x) (* x x))) '(1 2 3))", L"(1 4 9)"},
    {L"(mapcar '(lambda (x) (* x 2)) '(1 2))", L"(2 4)"},
    {L"(apply '+ '(1 2 3))", L"6"},
    {L"(apply 'list '(a b))", L"(A B)"},
    {L"(apply (lambda (a b) (- a b)) '(5 3))", L"2"},
    {L"(eval '(+ 1 2))", L"3"},
    {L"(eval 'pi)", L"3.14159"},
    {L"(equal '(1 (2 \"a\")) '(1 (2 \"a\")))", L"T"},
    {L"(equal 1.0 1.05 0.1)", L"T"},
    {L"(equal 1.0 1.5 0.1)", L"nil"},
    {L"(eq 'a 'a)", L"T"},
    {L"(eq '(1) '(1))", L"nil"},
    {L"(null nil)", L"T"},
    {L"(not 1)", L"nil"},
    {L"(atom 'a)", L"T"},
    {L"(atom '(a))", L"nil"},
    {L"(listp nil)", L"T"},
    {L"(numberp 1.5)", L"T"},
    {L"(type 1)", L"INT"},
    {L"(type 1.0)", L"REAL"},
    {L"(type \"s\")", L"STR"},
    {L"(type 'a)", L"SYM"},
    {L"(type '(1))", L"LIST"},
    {L"(type car)", L"SUBR"},
    {L"(type (lambda () 1))", L"USUBR"},
    {L"(type nil)", L"nil"},
};
INSTANTIATE_TEST_SUITE_P(Lists, LispValues, ::testing::ValuesIn(kLists));

const Case kStrings[] = {
    {L"(strcat \"ab\" \"cd\" \"\")", L"\"abcd\""},
    {L"(strcat)", L"\"\""},
    {L"(strcat \"a\" 1)", L"error: bad argument type: stringp: 1"},
    {L"(substr \"hello\" 2 3)", L"\"ell\""},
    {L"(substr \"hello\" 3)", L"\"llo\""},
    {L"(substr \"hello\" 9)", L"\"\""},
    {L"(substr \"hello\" 0)", L"error: bad argument value: 0"},
    {L"(strlen \"hello\")", L"5"},
    {L"(strlen \"ab\" \"c\")", L"3"},
    {L"(strcase \"Hello\")", L"\"HELLO\""},
    {L"(strcase \"Hello\" T)", L"\"hello\""},
    {L"(itoa -45)", L"\"-45\""},
    {L"(atoi \"  12abc\")", L"12"},
    {L"(atoi \"x\")", L"0"},
    {L"(atoi \"99999999999\")", L"2147483647"},
    {L"(atof \"1.5xyz\")", L"1.5"},
    {L"(atof \"abc\")", L"0.0"},
    {L"(atof \"-2e3\")", L"-2000.0"},
    {L"(chr 65)", L"\"A\""},
    {L"(ascii \"A\")", L"65"},
    {L"(read \"(a . 1)\")", L"(A . 1)"},
    {L"(read \"\")", L"nil"},
    {L"(read \"(a\")", L"error: malformed list on input"},
};
INSTANTIATE_TEST_SUITE_P(Strings, LispValues, ::testing::ValuesIn(kStrings));

const Case kGeometry[] = {
    {L"(polar '(1 1) 0 2)", L"(3.0 1.0)"},
    {L"(polar '(0 0 5) (/ pi 2) 1)", L"(6.12323e-17 1.0 5.0)"},
    {L"(distance '(0 0) '(3 4))", L"5.0"},
    {L"(distance '(0 0 0) '(1 2 2))", L"3.0"},
    {L"(distance '(0 0) '(3 4 12))", L"5.0"},
    {L"(angle '(0 0) '(0 -1))", L"4.71239"},
    {L"(angle '(1 1) '(2 2))", L"0.785398"},
    {L"(inters '(0 0) '(2 2) '(0 2) '(2 0))", L"(1.0 1.0)"},
    {L"(inters '(0 0) '(0.5 0.5) '(0 2) '(2 0))", L"nil"},
    {L"(inters '(0 0) '(1 1) '(0 2) '(2 0))", L"(1.0 1.0)"},
    {L"(inters '(0 0) '(1 1) '(0 2) '(2 0) nil)", L"(1.0 1.0)"},
    {L"(inters '(0 0) '(1 0) '(0 1) '(1 1) nil)", L"nil"},
    {L"(inters '(0 0 0) '(2 0 0) '(1 -1 0) '(1 1 0))", L"(1.0 0.0 0.0)"},
    {L"(inters '(0 0 0) '(2 0 0) '(1 -1 1) '(1 1 1))", L"nil"},
    {L"(distance '(0 0) 5)", L"error: bad argument type: 2D/3D point: 5"},
};
INSTANTIATE_TEST_SUITE_P(Geometry, LispValues, ::testing::ValuesIn(kGeometry));

const Case kForms[] = {
    {L"(setq a 1 b (+ a 1))", L"2"},
    {L"(setq a 1) (setq a (+ a 1)) a", L"2"},
    {L"(setq a)", L"error: too few arguments"},
    {L"(setq 1 2)", L"error: bad argument type: symbolp: 1"},
    {L"(setq t 2)", L"error: attempt to set constant: T"},
    {L"(defun sq (x) (* x x)) (sq 7)", L"49"},
    {L"(defun sq (x) (* x x))", L"SQ"},
    {L"(defun f (x / y) (setq y (* 2 x)) y) (setq y 5) (list (f 3) y)", L"(6 5)"},
    {L"(defun f (a b) (list a b)) (f 1)", L"error: too few arguments"},
    {L"(defun f (a b) (list a b)) (f 1 2 3)", L"error: too many arguments"},
    {L"(defun f () 1) (f)", L"1"},
    {L"(defun f ()) (f)", L"nil"},
    {L"(defun f (1) 1)", L"error: bad argument type: symbolp: 1"},
    {L"(defun fact (n) (if (< n 2) 1 (* n (fact (1- n))))) (fact 10)", L"3628800"},
    {L"(setq x 10) (defun g () x) (defun h (x) (g)) (h 3)", L"3"},
    {L"((lambda (x y) (+ x y)) 2 3)", L"5"},
    {L"(if T 1 2)", L"1"},
    {L"(if nil 1 2)", L"2"},
    {L"(if nil 1)", L"nil"},
    {L"(cond ((= 1 2) 'a) ((= 1 1) 'b 'c) (T 'd))", L"C"},
    {L"(cond ((+ 1 2)))", L"3"},
    {L"(cond (nil 1))", L"nil"},
    {L"(setq i 0 s 0) (while (< i 5) (setq i (1+ i) s (+ s i)))", L"15"},
    {L"(setq n 0) (repeat 4 (setq n (+ n 2)))", L"8"},
    {L"(repeat 0 1)", L"nil"},
    {L"(repeat 2.5 1)", L"error: bad argument type: fixnump: 2.5"},
    {L"(setq s 0) (foreach x '(1 2 3) (setq s (+ s x)))", L"6"},
    {L"(setq x 'outer) (foreach x '(1 2) x) x", L"OUTER"},
    {L"(progn 1 2 3)", L"3"},
    {L"(progn)", L"nil"},
    {L"(and 1 2)", L"T"},
    {L"(and 1 nil (car 1))", L"nil"},
    {L"(and)", L"T"},
    {L"(or nil 2)", L"T"},
    {L"(or)", L"nil"},
    {L"(quote (a b))", L"(A B)"},
    {L"(boundp 'zz)", L"nil"},
    {L"(setq zz 1) (boundp 'zz)", L"T"},
    {L"(set 'q 5) q", L"5"},
    {L"(foo 1)", L"error: no function definition: FOO"},
    {L"(1 2)", L"error: bad function: 1"},
    {L"(\"a\")", L"error: bad function: \"a\""},
    {L"(setq v 5) (v)", L"error: bad function: 5"},
    {L"(car '(1 2) 3)", L"error: too many arguments"},
    {L"(cons 1)", L"error: too few arguments"},
    {L"(+ . 1)", L"error: bad list: (+ . 1)"},
    {L"(exit)", L"error: quit / exit abort"},
    {L"(defun loop (n) (loop (1+ n))) (loop 0)", L"error: internal stack limit reached"},
    {L"(setq l nil) (repeat 20000 (setq l (list l))) (length l)", L"1"},
};
INSTANTIATE_TEST_SUITE_P(Forms, LispValues, ::testing::ValuesIn(kForms));

const Case kReaderErrors[] = {
    {L"(+ 1 2", L"error: malformed list on input"},
    {L")", L"error: extra right paren on input"},
    {L"(a . )", L"error: misplaced dot on input"},
    {L"(a . b", L"error: malformed list on input"},
    {L"(. a)", L"error: misplaced dot on input"},
    {L"(a . b c)", L"error: misplaced dot on input"},
    {L".", L"error: misplaced dot on input"},
    {L"\"abc", L"error: malformed string on input"},
    {L"'", L"error: malformed list on input"},
};
INSTANTIATE_TEST_SUITE_P(ReaderErrors, LispValues, ::testing::ValuesIn(kReaderErrors));

TEST_F(LispTest, OutputFunctionsPrintTheirForms) {
  struct OutCase {
    const wchar_t* expression;
    const wchar_t* output;
  } cases[] = {
      {L"(princ \"a\\nb\")", L"a\nb"},
      {L"(prin1 \"a\\nb\")", L"\"a\\nb\""},
      {L"(print 'x)", L"\nX "},
      {L"(prompt \"go\")", L"go"},
      {L"(terpri)", L"\n"},
      {L"(princ 1.0)", L"1.0"},
      {L"(princ)", L""},
  };
  for (const auto& c : cases) {
    eval(c.expression);
    EXPECT_EQ(takeOutput(), c.output) << odToUtf8(c.expression);
  }
}

TEST_F(LispTest, PromptLinePrintsTheValueOrTheError) {
  EXPECT_EQ(hxlispEvalLine(L"(+ 1 2)"), RTNORM);
  EXPECT_EQ(takeOutput(), L"3\n");
  EXPECT_EQ(hxlispEvalLine(L"(princ \"hi\")"), RTNORM);
  EXPECT_EQ(takeOutput(), L"hi\"hi\"\n");
  EXPECT_EQ(hxlispEvalLine(L"(princ)"), RTNORM);
  EXPECT_EQ(takeOutput(), L"");
  EXPECT_EQ(hxlispEvalLine(L"(car 1)"), RTERROR);
  EXPECT_EQ(takeOutput(), L"; error: bad argument type: consp: 1\n");
  // A value too deep to print is an error, not a crash.
  EXPECT_EQ(hxlispEvalLine(L"(setq l nil) (repeat 200000 (setq l (list l))) l"), RTERROR);
  EXPECT_EQ(takeOutput(), L"; error: internal stack limit reached\n");
  hxlispEvalLine(L"(setq a '(1 \"x\"))");
  takeOutput();
  EXPECT_EQ(hxlispEvalLine(L"!a"), RTNORM);
  EXPECT_EQ(takeOutput(), L"(1 \"x\")\n");
}

TEST_F(LispTest, ErrorUnwindsBindingsAndCallsTheUserHandler) {
  eval(L"(setq x 'global) (defun f (x) (car x))");
  EXPECT_EQ(eval(L"(f 5)"), L"error: bad argument type: consp: 5");
  EXPECT_EQ(eval(L"x"), L"GLOBAL");
  takeOutput();
  eval(L"(defun *error* (msg) (princ (strcat \"caught: \" msg)))");
  EXPECT_EQ(hxlispEvalLine(L"(/ 1 0)"), RTERROR);
  EXPECT_EQ(takeOutput(), L"caught: divide by zero");
  // An error inside the handler falls back to the default report.
  eval(L"(defun *error* (msg) (car 1))");
  hxlispEvalLine(L"(/ 1 0)");
  EXPECT_EQ(takeOutput(), L"; error: bad argument type: consp: 1\n");
}

TEST_F(LispTest, CommandsDefinedInLisp) {
  eval(L"(defun c:hello () (princ \"Hello\") (princ))");
  EXPECT_TRUE(hxlispIsCommand(L"HELLO"));
  EXPECT_TRUE(hxlispIsCommand(L"hello"));
  EXPECT_FALSE(hxlispIsCommand(L"NOPE"));
  EXPECT_EQ(hxlispRunCommand(L"hello"), RTNORM);
  EXPECT_EQ(takeOutput(), L"Hello");
  EXPECT_EQ(hxlispRunCommand(L"NOPE"), RTREJ);
  eval(L"(defun c:bad () (car 1))");
  EXPECT_EQ(hxlispRunCommand(L"BAD"), RTERROR);
  EXPECT_EQ(takeOutput(), L"; error: bad argument type: consp: 1\n");
}

TEST_F(LispTest, LispCommandsRunFromTheCommandStack) {
  OdEdCommandStackPtr stack = odedRegCmds();
  eval(L"(defun c:greet () (princ \"Hi\") (princ))");
  OdEdCommandPtr cmd = stack->lookupCmd(OdString(L"greet"));
  ASSERT_FALSE(cmd.isNull());
  EXPECT_EQ(cmd->flags() & kCmdDefun, OdUInt32(kCmdDefun));
  EXPECT_EQ(stack->executeCommand(OdString(L"GREET")), eOk);
  EXPECT_EQ(takeOutput(), L"Hi");
  // Redefining keeps one command; a reset removes it.
  eval(L"(defun c:greet () (princ \"Hello\") (princ))");
  stack->executeCommand(OdString(L"GREET"));
  EXPECT_EQ(takeOutput(), L"Hello");
  hxlispReset();
  EXPECT_TRUE(stack->lookupCmd(OdString(L"GREET")).isNull());
}

TEST_F(LispTest, RunawayMemoryEndsInAnError) {
  size_t saved = 512u << 20;
  hxlispSetLimits(2u << 20, 8u << 20);
  EXPECT_EQ(eval(L"(setq s \"xxxxxxxx\") (while T (setq s (strcat s s)))"), L"error: insufficient memory");
  EXPECT_EQ(eval(L"(setq l nil) (while T (setq l (cons 1 l)))"), L"error: insufficient memory");
  hxlispSetLimits(2u << 20, saved);
  EXPECT_EQ(eval(L"(setq l nil s nil) 1"), L"1");
}

TEST_F(LispTest, LoadEvaluatesAFile) {
  std::string path = ::testing::TempDir() + "hxlisp_load_test.lsp";
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\xEF\xBB\xBF; a program\n(defun twice (x) (* 2 x))\n(setq loaded (twice 21))\n", f);
    std::fclose(f);
  }
  std::wstring wpath = odFromUtf8(path);
  EXPECT_EQ(eval(L"(load \"" + wpath + L"\")"), L"42");
  EXPECT_EQ(eval(L"loaded"), L"42");
  std::wstring noExt = wpath.substr(0, wpath.size() - 4);
  EXPECT_EQ(eval(L"(load \"" + noExt + L"\")"), L"42");
  EXPECT_EQ(eval(L"(load \"/nonexistent/x.lsp\" 'missing)"), L"MISSING");
  EXPECT_EQ(eval(L"(load \"/nonexistent/x.lsp\")"), L"error: LOAD failed: \"/nonexistent/x.lsp\"");
  EXPECT_EQ(hxlispLoad(wpath), RTNORM);
  std::remove(path.c_str());
}

TEST_F(LispTest, InputStateTellsWhenAnExpressionIsComplete) {
  EXPECT_EQ(hxlispInputState(L"(+ 1 2)"), HxLispInput::Complete);
  EXPECT_EQ(hxlispInputState(L"(+ 1\n"), HxLispInput::Incomplete);
  EXPECT_EQ(hxlispInputState(L"(princ \")\""), HxLispInput::Incomplete);
  EXPECT_EQ(hxlispInputState(L"(princ \")\") ; (\n"), HxLispInput::Complete);
  EXPECT_EQ(hxlispInputState(L"(a ;| ( |; )"), HxLispInput::Complete);
  EXPECT_EQ(hxlispInputState(L"(a))"), HxLispInput::ExtraParen);
}

TEST_F(LispTest, HostFunctionsOutsideAHostReportThemselves) {
  // Without a database helper table the conversions and entity functions
  // say that they are not available.
  EXPECT_EQ(eval(L"(entlast)"), L"error: function not available: ENTLAST");
  EXPECT_EQ(eval(L"(entget 1)"), L"error: function not available: ENTGET");
}

}  // namespace
