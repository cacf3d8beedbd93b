// The host's command line: the queue of typed answers that the editor's
// input functions read, the command prompt that runs commands, variables
// and LISP expressions, and the script rules. The console and the test
// harness drive it; commands see it only through the input functions.
#pragma once

#include <string>
#include <vector>

// Where an answer came from; decides CMDACTIVE and echo.
enum HxInputSource { kHxInputUser = 0, kHxInputScript = 1, kHxInputLisp = 2, kHxInputCode = 3 };

struct HxTypedAnswer {
  std::wstring text;
  // The answer ended with a blank rather than a line end (a text prompt
  // that allows blanks joins such answers up to the line end).
  bool blankAfter = false;
  int source = kHxInputUser;
  // The answer is on the screen already (typed at a terminal at the prompt
  // that reads it): the prompt does not echo it again.
  bool shown = false;
};

// Splits script text into answers: a blank or a line end is Enter, an
// empty line an empty answer, text in double quotes keeps its blanks, a
// line starting with ";" is a comment, and an expression starting with "("
// runs to its closing parenthesis as one answer.
std::vector<HxTypedAnswer> hxedSplitScript(const std::wstring& text, int source = kHxInputScript);
// True when the text ends inside a LISP expression or a quoted text: the
// next line belongs to the same answer.
bool hxedScriptTextIsOpen(const std::wstring& text);

// Appends answers at the end of the input.
void hxedQueueAnswers(const std::vector<HxTypedAnswer>& answers);
void hxedQueueAnswer(const std::wstring& text, int source = kHxInputUser);
void hxedQueueText(const std::wstring& scriptText, int source = kHxInputUser);
// Answers not read yet.
size_t hxedPendingAnswers();
// Drops every answer not read yet.
void hxedClearInput();

// Where more input comes from once the queued answers are used up: the
// console reads its next line there and queues it. The supplier answers
// whether it queued anything; false at the end of the input. With
// lookAhead the editor only looks at what comes next (a dialog looking for
// its answers) and the supplier may answer false without the input having
// ended. Null (the default): the queued answers are all the input.
typedef bool (*HxInputSupplier)(bool lookAhead);
HxInputSupplier hxedSetInputSupplier(HxInputSupplier supplier);
// True once a prompt found the input at its end (it was then answered as
// cancelled); cleared with the input.
bool hxedInputRanOut();

// Runs command-prompt input until no answer is left: every answer at the
// command prompt is a command name (a leading "'" runs it transparently,
// "_" asks for the global name), a system-variable name (shown and set), a
// LISP expression, or Enter (repeats the last command). Commands posted
// with hxedPostCommand run as they come due. Answers the number of
// commands that could not be run (unknown names).
int hxedRunCommandLine();
// Reads one answer at the command prompt and runs it (its further answers
// come from the input). RTREJ for an unknown name, RTCAN when the input
// was empty or cancelled.
int hxedRunOneCommand();
// Runs one command-prompt answer now (its further answers come from the
// input). RTNORM, RTREJ for an unknown command, RTCAN, RTERROR.
int hxedRunCommandPromptAnswer(const std::wstring& answer);
// True while a command runs.
bool hxedIsCommandActive();
// The names of the running commands, outermost first.
std::vector<std::wstring> hxedActiveCommands();

// Puts the host's services in place: the script service of the registry
// and the command line that documents send text to. The console and the
// test harness call it at start.
void hxedInstallHostServices();
// The application loader the host services put in place.
class CLmAppLoader;
CLmAppLoader* hxedHostAppLoader();
// Registers the host's clipboard manager and data manager with the host's
// function registry ("key_ClipMgr", "key_DataMgr").
void hxedInstallClipboardManagers();
// A fresh session: no input, no running command, variables back to their
// defaults, no selection sets, an empty display record.
void hxedResetHostSession();
// Profile variables are kept for the user in the registry: loaded at start,
// saved at exit.
void hxedLoadProfileVariables();
void hxedSaveProfileVariables();

// The script runner: SCRIPT files feed the input as script answers.
// Runs the file (answers queued ahead of the rest); false when unreadable.
bool hxedRunScriptFile(const wchar_t* path);
