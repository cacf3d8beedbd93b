// The host editor's LISP interface: the functions modules publish to the
// interpreter and the values they hand back, LISP variables, LISP-driven
// command input, and the link that the interpreter and the console use.
#pragma once

#include "resbuf.h"

class OdRxModule;

// ---------------------------------------------------------------------------
// Module functions

// hxedDefun makes name a LISP function that invokes the defining module
// with function code code (message 5): the module whose message the host
// is sending (hxedSendModuleMessage), else the module the call comes from.
// A name defined again takes the new definition. hxedRegFunc lets the
// interpreter call fn directly instead, for the caller's functions of that
// code. hxedUndef removes the definition of that name and code.
int hxedDefun(const wchar_t* name, short code);
int hxedUndef(const wchar_t* name, short code);
int hxedRegFunc(int (*fn)(), short code);
// Help for a function or command name: the help file and topic the host's
// help shows for it (kept for the process; the last call wins). RTNORM, or
// RTERROR for an empty name. hxedGetFunHelp answers false when none was set.
int hxedSetFunHelp(const wchar_t* name, const wchar_t* helpFile, const wchar_t* topic, int command);
bool hxedGetFunHelp(const wchar_t* name, const wchar_t** helpFile, const wchar_t** topic);

// While a module function runs: its code and its argument list (owned by
// the host); -1 and null outside a call.
int hxedGetFunCode();
resbuf* hxedGetArgs();

// The value a module function hands back; the last call wins, and a
// function that calls none gives nil. hxedRetVoid gives the blank value
// that prints nothing; hxedRetName gives a selection set for type RTPICKS
// and an entity name otherwise; hxedRetList gives the list of the chain's
// values (RTLB/RTLE nest, RTDOTE makes a dotted pair); hxedRetVal gives the
// chain's first value. RTNORM, or RTERROR outside a call.
int hxedRetNil();
int hxedRetT();
int hxedRetVoid();
int hxedRetReal(double value);
int hxedRetInt(int value);
int hxedRetPoint(const ads_point pt);
int hxedRetStr(const wchar_t* text);
int hxedRetName(const ads_name name, int type);
int hxedRetList(const resbuf* list);
int hxedRetVal(const resbuf* value);

// LISP variables. hxedGetSym gives a new chain with the symbol's value
// (RTNIL when it has none; free it with odutRelRb); hxedPutSym sets it (a
// chain of several values, or one starting with RTLB, sets a list). RTERROR
// without an interpreter or for a name that cannot be set.
int hxedGetSym(const wchar_t* name, resbuf** value);
int hxedPutSym(const wchar_t* name, const resbuf* value);

// Called after an invalid-input message: when CMDACTIVE shows LISP driving
// the command (bit 0x20), discards the input LISP fed to it
// (hxedEatCommandThroat) and answers that status, so that the command ends;
// otherwise RTERROR, and the command asks again. The argument is not used.
int hxedTerminalLsp(int unused);

// ---------------------------------------------------------------------------
// The link between the editor, the interpreter and the console

// What the interpreter offers the editor; the LISP library installs it
// when it loads (null uninstalls).
struct HxedLispInterpreter {
  int (*getSym)(const wchar_t* name, resbuf** value);
  int (*putSym)(const wchar_t* name, const resbuf* value);
  // A module function was defined or removed under this (upper-case) name.
  void (*functionDefined)(const wchar_t* name);
  void (*functionRemoved)(const wchar_t* name);
};
void hxedSetLispInterpreter(const HxedLispInterpreter* interp);

// Sends a message of the module protocol to a loaded module's exported
// entry point. Functions that hxedDefun defines while it runs belong to
// that module, which later receives message 5 to invoke them. Answers the
// entry point's result, or 3 when the module has no entry point. The host
// sends messages 3 and 4 (a drawing loaded, about to be unloaded) this way.
int hxedSendModuleMessage(OdRxModule* module, unsigned int msg, void* pkt);

// Whether a module function of that name is defined (case-insensitive).
bool hxedIsLispFunction(const wchar_t* name);
// Calls the module function registered under name with args (the list the
// module reads with hxedGetArgs). *result receives a new chain with the
// value the function handed back (RTNIL when it set none; free it with
// odutRelRb). Answers RTNORM; RTERROR when the function answered RTERROR or
// RTCAN; RTFAIL when no function or no module is there to call.
int hxedInvokeLispFunction(const wchar_t* name, const resbuf* args, resbuf** result);

// LISP evaluation in progress: the interpreter brackets each top-level
// evaluation; CMDACTIVE shows bit 0x20 while hxedLispActive() is true.
void hxedLispEnter();
void hxedLispLeave();
bool hxedLispActive();
