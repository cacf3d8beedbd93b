// The host's LISP interpreter: what the command line, the console and
// programs call. Modules reach LISP through hxed.h (hxedDefun, hxedRet...,
// hxedGetSym/PutSym); the database functions come through hxlispDb.h.
#pragma once

#include <cstddef>
#include <string>

// Connects the interpreter with the host editor: the command line's
// evaluator for input starting with "(", module functions, LISP variables
// for modules. Loading the library does this already; the console calls
// it so that it links the library. Idempotent.
void hxlispInitialize();

// Evaluates command-line input starting with "(" (every expression in it)
// and prints the value of the last as prin1 does, followed by a line end;
// "!name" prints the value of the expression after "!". An error prints
// "; error: <message>" (or runs the user's *error* function) and unwinds.
// Answers RTNORM, or RTERROR after an error.
int hxlispEvalLine(const std::wstring& text);
// The same for the host's evaluator hook (HxLispEvaluator).
int hxlispEvaluate(const wchar_t* text);

// Evaluates text without printing its value: for programs and tests. Errors
// are reported as at the prompt and also returned.
struct HxLispResult {
  bool ok = false;
  std::wstring value;  // the prin1 form of the last value
  std::wstring error;  // the message of the error, when not ok
};
HxLispResult hxlispEval(const std::wstring& text);

// Commands defined in LISP: a function C:NAME (defined with defun or by a
// module) runs when NAME is typed at the command prompt.
bool hxlispIsCommand(const std::wstring& name);
// Runs C:NAME: RTNORM, RTERROR after an error, RTREJ when there is none.
int hxlispRunCommand(const std::wstring& name);

// Whether typed text holds complete expressions; a command line collecting
// an expression over several lines reads on while it is incomplete.
enum class HxLispInput { Complete, Incomplete, ExtraParen };
HxLispInput hxlispInputState(const std::wstring& text);

// Loads a file of expressions: RTNORM, or RTERROR (reported) when it cannot
// be read or an expression fails.
int hxlispLoad(const std::wstring& path);

// Forgets every variable and function defined since start.
void hxlispReset();

// Limits: native stack the evaluation may use (bytes), memory all values
// may take (bytes).
void hxlispSetLimits(size_t stackBytes, size_t memoryBytes);
