// Answering dialogs and message boxes in a headless session.
//
// A dialog that a command opens runs modally without a screen; it is
// answered by its default button unless the input gives answers for it.
// Answers for a dialog are the script answers (blank- or line-separated)
// that follow the command, each starting with "#", taken in order while the
// dialog is open:
//
//   #ID=VALUE   sets control ID (decimal) to VALUE as a user would:
//                 edit            the text is typed over the old one
//                 check box       1/0 (also on/off, yes/no, true/false; 2 = indeterminate)
//                 radio button    1 chooses it
//                 combo, list box the entry with that text (exact, else the first
//                                 that begins with it), or @N for entry N (from 0);
//                                 an editable combo box takes other text as typed
//                 tab control     the tab with that title, or @N
//                 list view       the row whose first column has that text, or @N
//                 slider, spin    the number
//   #ID         clicks control ID (a push button: OK is #1, Cancel #2)
//   #OK #CANCEL #YES #NO #ABORT #RETRY #IGNORE #CLOSE
//               clicks that button (ids 1, 2, 6, 7, 3, 4, 5, 8)
//
// Values with blanks are quoted as script answers are ("#1001=two words"
// written as #1001="two words"). The answers for one dialog end at the
// first answer that does not start with "#" or when the dialog closes; a
// dialog still open then is ended by its default button. A dialog opened
// while answering another (by a button) takes the answers that follow.
// A message box takes one answer naming one of its buttons (#YES, #NO ...)
// when the next answer is one; otherwise its default button answers.
// A bad answer (unknown control, unknown button, malformed) is reported
// and skipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AfxWin.h"

// One answer for a dialog, as parsed.
struct HxUiDialogAnswer {
  enum Kind { kInvalid, kSet, kClick } kind = kInvalid;
  int id = 0;
  std::wstring value;
  std::wstring error;  // why the answer is invalid
};
// Parses one answer ("#ID=VALUE", "#ID", "#OK" ...); kInvalid with an
// error text when it is malformed. The answer must start with "#".
HxUiDialogAnswer hxuiParseDialogAnswer(const std::wstring& answer);
// The button id a name stands for ("OK" -> 1 ...), 0 for none.
int hxuiButtonIdOfName(const std::wstring& name);
// Applies one answer to an open dialog as a user would; false with a
// message when the dialog has no such control or the value does not fit.
bool hxuiApplyDialogAnswer(CWnd* dialog, const HxUiDialogAnswer& answer, std::wstring* error = nullptr);

// Where the answers come from: peek shows the next answer of the input
// without taking it (false when the input is empty); take removes it.
typedef std::function<bool(std::wstring& next)> HxUiPeekAnswer;
typedef std::function<void()> HxUiTakeAnswer;
// Where messages go (message-box texts and reports of bad answers).
typedef std::function<void(const std::wstring& text)> HxUiAnswerEcho;

// The host's own answer to a message box that no script answer names (the
// host shows the text and answers, e.g. its default button).
typedef std::function<int(const wchar_t* caption, const wchar_t* text, unsigned int type)> HxUiMessageBoxFallback;

// Installs script answering for every modal dialog and message box of the
// session. The console calls this once at start with its input queue.
// Without a fallback a message box's text goes to echo and its default
// button answers; with one, the fallback shows and answers it.
void hxuiInstallScriptAnswers(HxUiPeekAnswer peek, HxUiTakeAnswer take, HxUiAnswerEcho echo,
                              HxUiMessageBoxFallback fallback = nullptr);
// The button a message box of this type (MB_ flags) is answered with when
// the next answer names one of its buttons ("#YES" ...): that answer is
// taken. 0 when the next answer names none (or nothing is installed); a
// host's own message box asks this before its default button.
int hxuiTakeMessageBoxAnswer(unsigned int type);
// Back to default-button answers only.
void hxuiRemoveScriptAnswers();

// Installs script answering on the host's own input: dialogs and message
// boxes look at the editor's typed input (the answers that follow the
// command), bad answers and message-box texts go to the command line, and a
// message box that no answer names is answered by the host's message box
// (CLmSystem::messageBox). The console calls this at start; every session
// of the test harness gets it too, since this library registers it as a
// session-start hook of the editor.
void hxuiInstallHostAnswers();
