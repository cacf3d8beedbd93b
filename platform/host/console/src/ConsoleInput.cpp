#include "ConsoleInput.h"

#include <histedit.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "HxEdCommandLine.h"
#include "OdString.h"
#include "hxed.h"

namespace {

struct State {
  HxConsoleInput kind = HxConsoleInput::kQueued;
  bool started = false;
  bool ended = false;  // the input has ended: never read again
  HxInputSupplier oldSupplier = nullptr;
  bool breakHandler = false;
  struct sigaction oldInterrupt {};
  // At a terminal.
  EditLine* editor = nullptr;
  HistoryW* history = nullptr;
  std::wstring prompt;  // what the line editor shows in front of the line
  std::wstring tail;    // output after the last line end: the prompt shown
  HxOutputSink oldSink;
  bool sinkSet = false;
};

State g;

volatile sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int) {
  g_interrupted = 1;
  if (hxedRequestUserBreak()) {
    // A second Ctrl-C while the first has not been taken: what runs never
    // looks for a break. End as Ctrl-C ends any program.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGINT, &dfl, nullptr);
    raise(SIGINT);
  }
}

void queueCancel() {
  g_interrupted = 0;
  hxedUsrBrk();  // taken here: the cancel stands for it
  hxedQueueAnswer(L"^C", kHxInputUser);
}

// Queues a complete piece of input; the first answer is marked as shown
// when the person typed it at its prompt. False when it held no answer (a
// comment line).
bool queueText(const std::wstring& text, bool firstShown) {
  std::vector<HxTypedAnswer> answers = hxedSplitScript(text, kHxInputUser);
  if (answers.empty()) return false;
  answers.front().shown = firstShown;
  hxedQueueAnswers(answers);
  return true;
}

// ---- a stream -------------------------------------------------------------

bool supplyStream(bool) {
  if (hxedUsrBrk()) {
    queueCancel();
    return true;
  }
  std::wstring text;
  while (!g.ended) {
    std::string line;
    if (!std::getline(std::cin, line)) {
      g.ended = true;
      break;
    }
    // Ctrl-C while the line was typed (a terminal whose output goes
    // elsewhere): the line is dropped and what asks is cancelled.
    if (hxedUsrBrk()) {
      queueCancel();
      return true;
    }
    text += odFromUtf8(line);
    // The last line may lack its line end; it is not an Enter then.
    if (std::cin.eof()) g.ended = true;
    else text += L'\n';
    // An expression or quoted text goes on over the next lines.
    if (!g.ended && hxedScriptTextIsOpen(text)) continue;
    if (queueText(text, false)) return true;
    text.clear();
  }
  return !text.empty() && queueText(text, false);
}

// ---- a terminal -----------------------------------------------------------

wchar_t* editorPrompt(EditLine*) { return const_cast<wchar_t*>(g.prompt.c_str()); }

// Reads one byte from standard input; waits in poll, which a signal always
// interrupts, so that Ctrl-C at a prompt is seen even though other calls
// restart. 1 with a byte, 0 at the end of input, -1 when interrupted.
int readByte(unsigned char& b) {
  for (;;) {
    if (g_interrupted) return -1;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    int r = ::poll(&p, 1, -1);
    if (r < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    ssize_t n = ::read(STDIN_FILENO, &b, 1);
    if (n == 1) return 1;
    if (n == 0) return 0;
    if (errno != EINTR && errno != EAGAIN) return 0;
  }
}

// The line editor's reader: UTF-8 from standard input. Ctrl-C typed as a
// character (when the terminal does not make it a signal) interrupts too.
int editorReadChar(EditLine*, wchar_t* out) {
  unsigned char b = 0;
  int r = readByte(b);
  if (r <= 0) return r;
  if (b == 0x03) {
    g_interrupted = 1;
    return -1;
  }
  unsigned more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  wchar_t c = more == 3 ? (b & 0x07) : more == 2 ? (b & 0x0F) : more == 1 ? (b & 0x1F) : b;
  for (unsigned i = 0; i < more; ++i) {
    unsigned char n = 0;
    r = readByte(n);
    if (r <= 0) return r;
    if ((n & 0xC0) != 0x80) break;  // broken sequence: what was read stands
    c = wchar_t((c << 6) | (n & 0x3F));
  }
  *out = (b >= 0x80 && b < 0xC0) ? L'\xFFFD' : c;
  return 1;
}

// Output at a terminal goes out at once; what follows the last line end is
// the prompt that the line editor shows again when it reads.
void terminalOutput(const std::wstring& text) {
  std::string u = odToUtf8(text);
  std::fwrite(u.data(), 1, u.size(), stdout);
  std::fflush(stdout);
  size_t nl = text.rfind(L'\n');
  g.tail = nl == std::wstring::npos ? g.tail + text : text.substr(nl + 1);
}

void remember(const std::wstring& text) {
  std::wstring line = text;
  while (!line.empty() && (line.back() == L'\n' || line.back() == L' ')) line.pop_back();
  if (line.empty()) return;
  HistEventW ev;
  history_w(g.history, &ev, H_ENTER, line.c_str());
}

bool supplyTerminal(bool lookAhead) {
  if (g.ended) return false;
  // Ctrl-C pressed while nothing looked for a break cancels what asks now.
  if (hxedUsrBrk()) {
    queueCancel();
    return true;
  }
  // A person answers what is asked, after seeing it: nothing is read ahead.
  if (lookAhead) return false;
  const std::wstring prompt = g.tail;
  std::wstring text;
  for (;;) {
    // The prompt is on the screen already; the editor writes it again from
    // the start of the line so that it knows where the answer begins.
    g.prompt = text.empty() ? prompt : std::wstring();
    if (!g.prompt.empty()) std::fputs("\r", stdout);
    std::fflush(stdout);
    g_interrupted = 0;
    int count = 0;
    const wchar_t* line = el_wgets(g.editor, &count);
    g.tail.clear();
    const bool complete = line && count > 0 && line[count - 1] == L'\n';
    if (g_interrupted && !complete) {
      el_reset(g.editor);
      queueCancel();
      return true;
    }
    // Ctrl-C just after Enter: the line stands, and the break waits for
    // what the line runs.
    g_interrupted = 0;
    if (!line || count <= 0) {
      g.ended = true;
      break;
    }
    text.append(line, size_t(count));
    if (text.back() != L'\n') {
      g.ended = true;
      break;
    }
    if (hxedScriptTextIsOpen(text)) continue;
    remember(text);
    if (queueText(text, true)) return true;
    text.clear();  // a comment: the prompt is shown again
  }
  if (text.empty()) {
    // The line of the prompt is ended by the one who asked.
    return false;
  }
  remember(text);
  return queueText(text, true);
}

bool supplyQueued(bool) { return false; }

void installBreakHandler() {
  struct sigaction sa {};
  sa.sa_handler = onInterrupt;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  g.breakHandler = sigaction(SIGINT, &sa, &g.oldInterrupt) == 0;
}

void startTerminal() {
  // The line editor shows wide characters in the user's encoding.
  std::setlocale(LC_CTYPE, "");
  g.editor = el_init("hxad", stdin, stdout, stderr);
  if (!g.editor) return;
  g.history = history_winit();
  HistEventW ev;
  history_w(g.history, &ev, H_SETSIZE, 1000);
  history_w(g.history, &ev, H_SETUNIQUE, 1);
  el_wset(g.editor, EL_EDITOR, L"emacs");
  el_wset(g.editor, EL_PROMPT, &editorPrompt);
  el_wset(g.editor, EL_HIST, history_w, g.history);
  el_wset(g.editor, EL_GETCFN, &editorReadChar);
  g.oldSink = hxedSetOutputSink(&terminalOutput);
  g.sinkSet = true;
}

}  // namespace

HxConsoleInput hxConsoleStandardInput() {
  return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? HxConsoleInput::kTerminal : HxConsoleInput::kStream;
}

void hxConsoleStartInput(HxConsoleInput kind, bool breakTerminal) {
  g = State();
  g.kind = kind;
  g.started = true;
  g_interrupted = 0;
  if (kind == HxConsoleInput::kTerminal) startTerminal();
  if (kind == HxConsoleInput::kTerminal && !g.editor) g.kind = HxConsoleInput::kStream;
  if (breakTerminal || g.kind == HxConsoleInput::kTerminal) installBreakHandler();
  HxInputSupplier supplier = g.kind == HxConsoleInput::kTerminal ? &supplyTerminal
                             : g.kind == HxConsoleInput::kStream ? &supplyStream
                                                                 : &supplyQueued;
  g.oldSupplier = hxedSetInputSupplier(supplier);
}

void hxConsoleStopInput() {
  if (!g.started) return;
  hxedSetInputSupplier(g.oldSupplier);
  if (g.breakHandler) sigaction(SIGINT, &g.oldInterrupt, nullptr);
  if (g.sinkSet) {
    hxedSetOutputSink(g.oldSink);
    std::fflush(stdout);
  }
  if (g.editor) el_end(g.editor);
  if (g.history) history_wend(g.history);
  g = State();
}
