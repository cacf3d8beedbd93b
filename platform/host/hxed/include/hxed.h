// The host editor library: command-line output, LISP function registration
// and (as the host grows) input, selection and system variables.
#pragma once

#include <functional>
#include <string>

#include "resbuf.h"

// Prints a text on the command line. The format follows the Windows wide
// printf conventions (%s is wide text).
int hxutPrintf(const wchar_t* format, ...);
// Prints a prompt text on the command line.
int hxedPrompt(const wchar_t* text);

// Where command-line output goes: standard output (UTF-8) by default; the
// console and tests may route it elsewhere. Returns the previous sink.
typedef std::function<void(const std::wstring&)> HxOutputSink;
HxOutputSink hxedSetOutputSink(HxOutputSink sink);

// LISP functions published by modules. hxedDefun makes name a LISP
// function that invokes the defining module with function code code
// (message 5); hxedRegFunc lets the interpreter call fn directly instead.
int hxedDefun(const wchar_t* name, short code);
int hxedUndef(const wchar_t* name, short code);
int hxedRegFunc(int (*fn)(), short code);
// While a module function runs: its code and its argument list (owned by
// the host).
int hxedGetFunCode();
resbuf* hxedGetArgs();
