// The command prompt, running commands from code, posted commands, menu
// macros and the script runner.
#include "HxEdCommandLine.h"

#include <cstdarg>
#include <fstream>
#include <set>
#include <sstream>

#include "CLmSystem.h"
#include "EdCommandStack.h"
#include "HxAdApplication.h"
#include "Editor.h"
#include "OdError.h"
#include "Win32Clipboard.h"
#include "OdPrintConsole.h"
#include "HxEdHostWindows.h"
#include "OdString.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedSession.h"
#include "hxedTexts.h"
#include "HxEdDisplayLog.h"
#include "DbDatabase.h"

using namespace hxed;

namespace {

HxLispEvaluator g_lisp = nullptr;

std::wstring numberText(double v) { return odFormatWide(L"%.17g", v); }

// An answer built from one value of a command list.
bool answerOf(const resbuf& rb, QueuedAnswer& out, int source) {
  out.answer.source = source;
  switch (rb.restype) {
    case RTSTR: {
      std::wstring t = rb.resval.rstring ? rb.resval.rstring : L"";
      if (t == L"\\") out.pause = true;
      out.answer.text = t;
      return true;
    }
    case RTNONE:
    case RTVOID: out.answer.text.clear(); return true;
    case RTREAL: out.answer.text = numberText(rb.resval.rreal); return true;
    case RTANG:
    case RTORINT: out.answer.text = numberText(rb.resval.rreal) + L"r"; return true;
    case RTSHORT: out.answer.text = std::to_wstring(rb.resval.rint); return true;
    case RTLONG: out.answer.text = std::to_wstring(rb.resval.rlong); return true;
    case RTPOINT:
      out.answer.text = numberText(rb.resval.rpoint[0]) + L"," + numberText(rb.resval.rpoint[1]);
      return true;
    case RT3DPOINT:
      out.answer.text = numberText(rb.resval.rpoint[0]) + L"," + numberText(rb.resval.rpoint[1]) + L"," +
                        numberText(rb.resval.rpoint[2]);
      return true;
    case RTENAME: out.answer.text = encodeEntityAnswer(rb.resval.rlname); return true;
    case RTPICKS: out.answer.text = encodeSetAnswer(rb.resval.rlname); return true;
    default: return false;
  }
}

// Runs code-fed answers as command-line input: the first is a command
// name, the rest answer its prompts; once they are used up, the command
// reads on from the user's input.
int runFedAnswers(std::deque<QueuedAnswer> answers) {
  Session& s = session();
  if (answers.empty()) return RTNORM;
  int source = s.lispDepth > 0 || hxedLispActive() ? kHxInputLisp : kHxInputCode;
  for (auto& a : answers) a.answer.source = source;
  bool quiet = varShort(L"CMDECHO", 1) == 0;
  if (quiet) ++s.quiet;
  s.segments.push_back(std::move(answers));
  size_t level = s.segments.size();
  int result = RTNORM;
  while (s.segments.size() >= level && !s.segments[level - 1].empty()) {
    QueuedAnswer qa = s.segments[level - 1].front();
    s.segments[level - 1].pop_front();
    if (qa.pause) continue;
    if (echoOn()) print(std::wstring(text::kCommandPrompt) + qa.answer.text + L"\n");
    ReadAnswer a;
    a.text = qa.answer.text;
    a.source = qa.answer.source;
    int r = hxedRunCommandPromptAnswer(a.text);
    if (r == RTREJ || r == RTCAN) result = r;
  }
  if (s.segments.size() >= level) s.segments.resize(level - 1);
  if (quiet) --s.quiet;
  return result;
}

// Shows the command prompt and asks the supplier for the next input;
// false at the end of the input (the prompt's line is then ended).
// Without a supplier the queued answers were the whole input.
bool supplyInputAtPrompt() {
  if (!hasInputSupplier()) return false;
  if (echoOn()) print(text::kCommandPrompt);
  if (supplyInput(false) && hxedPendingAnswers() > 0) return true;
  if (echoOn()) print(L"\n");
  return false;
}

int currentSource() {
  const Session& s = session();
  return s.lispDepth > 0 || hxedLispActive() ? kHxInputLisp : kHxInputUser;
}

}  // namespace

namespace hxed {

// Global names of the commands UNDEFINE took away; a name typed with a
// leading "." still runs the built-in command.
std::set<std::wstring>& undefinedCommands() {
  static std::set<std::wstring> names;
  return names;
}

// The command a typed name denotes: leading "." and "_" in any order; an
// undefined command only with the ".".
OdEdCommandPtr lookupTyped(const std::wstring& typed) {
  bool dotted = false, global = false;
  size_t at = 0;
  while (at < typed.size() && (typed[at] == L'.' || typed[at] == L'_')) {
    if (typed[at] == L'.') dotted = true;
    else global = true;
    ++at;
  }
  OdString base(typed.substr(at).c_str());
  if (base.isEmpty()) return OdEdCommandPtr();
  OdEdCommandStackPtr stack = odedRegCmds();
  OdEdCommandPtr cmd = global ? stack->lookupGlobalCmd(base) : stack->lookupCmd(base);
  if (cmd.isNull()) return cmd;
  if (!dotted && undefinedCommands().count(OdString(cmd->globalName()).makeUpper().str())) return OdEdCommandPtr();
  return cmd;
}

int runCommandByName(const std::wstring& name, bool transparent) {
  OdEdCommandStackPtr stack = odedRegCmds();
  OdEdCommandPtr cmd = lookupTyped(name);
  if (cmd.isNull()) return RTREJ;
  OdUInt32 flags = cmd->flags();
  if (transparent && !(flags & kCmdTransparent)) {
    print(text::kNotTransparent);
    return RTREJ;
  }
  if (flags & kCmdNoTileMode) {
    OdDbDatabase* db = hxed::currentDatabase();
    if (db && db->getTILEMODE()) {
      print(text::kNotInModelTab);
      return RTREJ;
    }
  }
  Session& s = session();
  Session::Running r;
  r.name = cmd->globalName().str();
  r.transparent = transparent;
  r.source = s.lispDepth > 0 || hxedLispActive() ? kHxInputLisp : s.segments.size() > 1 ? kHxInputCode : s.scriptDepth > 0 ? kHxInputScript : kHxInputUser;
  s.running.push_back(r);
  commandStarting((flags & kCmdUsePickSet) != 0);
  beginCommandScope(r.name, flags);
  const OdString globalName = cmd->globalName();
  odedEditor()->fire_commandWillStart(globalName);
  // What a command throws ends it as failed; it never leaves the command
  // line.
  std::wstring failure;
  bool failed = false;
  try {
    stack->executeCommand(OdString(L"_") + globalName);
  } catch (const OdError& e) {
    failed = true;
    failure = e.description().str();
  } catch (const std::exception& e) {
    failed = true;
    failure = odFromUtf8(e.what());
  } catch (...) {
    failed = true;
  }
  if (!failed && s.running.back().failed) {
    failed = true;
    failure = s.running.back().failure;
  }
  const bool cancelled = s.running.back().cancelled;
  // The end events come inside the command's undo step and document lock:
  // what reactors change then (associative hatches following their
  // boundary) is undone with the command.
  if (failed) {
    print(odFormatWide(text::kCommandFailed, r.name.c_str(), failure.c_str()));
    odedEditor()->fire_commandFailed(globalName);
  } else if (cancelled) {
    odedEditor()->fire_commandCancelled(globalName);
  } else {
    odedEditor()->fire_commandEnded(globalName);
  }
  endCommandScope(r.name, flags);
  s.running.pop_back();
  if (!transparent) s.lastCommand = r.name;
  return failed ? RTERROR : RTNORM;
}

}  // namespace hxed

bool hxedCommandFailed(const wchar_t* reason) {
  Session& s = session();
  if (s.running.empty()) return false;
  s.running.back().failed = true;
  s.running.back().failure = reason ? reason : L"";
  return true;
}

bool hxedSendModelessOperationStart(const wchar_t* contextString) {
  odedEditor()->fire_modelessOperationWillStart(OdString(contextString));
  return true;
}

bool hxedSendModelessOperationEnded(const wchar_t* contextString) {
  odedEditor()->fire_modelessOperationEnded(OdString(contextString));
  return true;
}

int hxedRunCommandPromptAnswer(const std::wstring& answer) {
  Session& s = session();
  std::wstring t = answer;
  if (t.empty()) {
    if (s.lastCommand.empty()) return RTNORM;
    return runCommandByName(s.lastCommand, false);
  }
  if (t[0] == L'(') {
    if (!g_lisp) {
      print(odFormatWide(text::kLispUnavailable, t.c_str()));
      return RTERROR;
    }
    odedEditor()->fire_lispWillStart(OdString(t));
    // An expression typed at the command prompt is one undo step, with the
    // commands it runs, as a command is.
    const bool outermost = s.running.empty() && s.lispDepth == 0;
    if (outermost) beginCommandScope(L"LISP", kCmdNoInternalLock);
    ++s.lispDepth;
    int r = g_lisp(t.c_str());
    --s.lispDepth;
    if (r == RTNORM)
      odedEditor()->fire_lispEnded();
    else
      odedEditor()->fire_lispCancelled();
    if (outermost) endCommandScope(L"LISP", kCmdNoInternalLock);
    return r;
  }
  if (t[0] == L'\'' && t.size() > 1) t.erase(0, 1);
  if (hxedCmdLookup(t.c_str())) return runCommandByName(t, false);
  if (hxedHasVar(t.c_str())) return variableAtPrompt(t);
  print(odFormatWide(text::kUnknownCommand, t.c_str()));
  return RTREJ;
}

int hxedRunOneCommand() {
  ReadAnswer a = readAnswer(text::kCommandPrompt);
  if (a.cancelled) return RTCAN;
  return hxedRunCommandPromptAnswer(a.text);
}

int hxedRunCommandLine() {
  Session& s = session();
  int failures = 0;
  for (;;) {
    if (s.running.empty() && !s.posted.empty()) {
      std::vector<std::wstring> posted;
      posted.swap(s.posted);
      std::vector<HxTypedAnswer> all;
      for (const auto& p : posted) {
        auto part = hxedSplitScript(p, kHxInputCode);
        all.insert(all.end(), part.begin(), part.end());
      }
      auto& seg = s.segments.front();
      for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QueuedAnswer q;
        q.answer = *it;
        seg.push_front(q);
      }
    }
    // Waiting for the next command is the host's idle time.
    if (s.running.empty()) hxedOnIdle();
    // The command prompt is shown before more input is read; at the end
    // of the input its line is closed.
    bool promptShown = false;
    if (hxedPendingAnswers() == 0) {
      if (!supplyInputAtPrompt()) break;
      promptShown = true;
    }
    ReadAnswer a = readAnswer(text::kCommandPrompt, false, promptShown);
    if (a.cancelled) continue;
    int saved = s.scriptDepth;
    if (a.source == kHxInputScript) ++s.scriptDepth;
    if (hxedRunCommandPromptAnswer(a.text) == RTREJ) ++failures;
    s.scriptDepth = saved;
    if (CLmSystem* sys = CLmSystem::instance())
      if (sys->isQuitRequested()) break;
  }
  return failures;
}

bool hxedIsCommandActive() { return !session().running.empty(); }

std::vector<std::wstring> hxedActiveCommands() {
  std::vector<std::wstring> out;
  for (const auto& r : session().running) out.push_back(r.name);
  return out;
}

HxLispEvaluator hxedSetLispEvaluator(HxLispEvaluator evaluator) {
  HxLispEvaluator old = g_lisp;
  g_lisp = evaluator;
  return old;
}

bool hxedCmdLookup(const wchar_t* name) {
  if (!name || !*name) return false;
  return !hxed::lookupTyped(name).isNull();
}

int hxedCmdUndefine(const wchar_t* name, int undefine) {
  if (!name) return 0;
  std::wstring typed = name;
  while (!typed.empty() && (typed[0] == L'.' || typed[0] == L'_')) typed.erase(0, 1);
  if (typed.empty()) return 0;
  OdEdCommandStackPtr stack = odedRegCmds();
  OdEdCommandPtr cmd = stack->lookupCmd(OdString(typed.c_str()));
  if (cmd.isNull()) return 0;
  std::wstring global = OdString(cmd->globalName()).makeUpper().str();
  if (undefine)
    hxed::undefinedCommands().insert(global);
  else
    hxed::undefinedCommands().erase(global);
  return 1;
}

int hxedCmd(const resbuf* args) {
  std::deque<QueuedAnswer> answers;
  for (const resbuf* rb = args; rb; rb = rb->rbnext) {
    QueuedAnswer q;
    if (!answerOf(*rb, q, currentSource())) {
      if (rb->restype == RTLB || rb->restype == RTLE) continue;
      return RTERROR;
    }
    answers.push_back(q);
  }
  return runFedAnswers(std::move(answers));
}

int hxedCommand(int restype, ...) {
  va_list args;
  va_start(args, restype);
  std::deque<QueuedAnswer> answers;
  int status = RTNORM;
  for (int type = restype; type != 0; type = va_arg(args, int)) {
    resbuf rb{};
    rb.restype = OdInt16(type);
    switch (type) {
      case RTSTR: rb.resval.rstring = const_cast<wchar_t*>(va_arg(args, const wchar_t*)); break;
      case RTREAL:
      case RTANG:
      case RTORINT: rb.resval.rreal = va_arg(args, double); break;
      case RTSHORT: rb.resval.rint = OdInt16(va_arg(args, int)); break;
      case RTLONG: rb.resval.rlong = va_arg(args, OdInt32); break;
      case RTPOINT:
      case RT3DPOINT: {
        const double* p = va_arg(args, const double*);
        if (!p) {
          status = RTERROR;
          break;
        }
        rb.resval.rpoint[0] = p[0];
        rb.resval.rpoint[1] = p[1];
        rb.resval.rpoint[2] = type == RT3DPOINT ? p[2] : 0;
        break;
      }
      case RTENAME:
      case RTPICKS: {
        const OdInt32* n = va_arg(args, const OdInt32*);
        if (!n) {
          status = RTERROR;
          break;
        }
        rb.resval.rlname[0] = n[0];
        rb.resval.rlname[1] = n[1];
        break;
      }
      case RTNONE:
      case RTVOID:
      case RTLB:
      case RTLE: break;
      default: status = RTERROR; break;
    }
    if (status != RTNORM) break;
    if (type == RTLB || type == RTLE) continue;
    QueuedAnswer q;
    answerOf(rb, q, currentSource());
    answers.push_back(q);
  }
  va_end(args);
  if (status != RTNORM) return status;
  return runFedAnswers(std::move(answers));
}

int hxedPostCommand(const wchar_t* text) {
  if (!text) return RTERROR;
  session().posted.push_back(text);
  return RTNORM;
}

int hxedMenuMacro(const wchar_t* macro, bool) {
  if (!macro) return RTERROR;
  std::wstring m = macro;
  // Leading cancels end whatever runs; at the command prompt they do
  // nothing.
  while (m.size() >= 2 && m[0] == L'^' && (m[1] == L'C' || m[1] == L'c')) m.erase(0, 2);
  std::wstring out;
  for (size_t i = 0; i < m.size(); ++i) {
    wchar_t c = m[i];
    if (c == L';') out += L'\n';
    else if (c == L'^' && i + 1 < m.size() && (m[i + 1] == L'M' || m[i + 1] == L'm')) {
      out += L'\n';
      ++i;
    } else if (c == L'\\') continue;  // the user's next answer stands here
    else out += c;
  }
  if (out.empty()) return RTNORM;
  // A macro's last item is entered as if typed.
  if (out.back() != L'\n' && out.back() != L' ') out += L'\n';
  session().posted.push_back(out);
  return RTNORM;
}

// ---------------------------------------------------------------------------
// The script runner the document manager hands out.

namespace {

class ScriptRunner : public CLmScriptRunner {
 public:
  bool run(const wchar_t* path) override {
    if (!path) return false;
    std::ifstream in(odToUtf8(path), std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    m_path = path;
    m_saved.clear();
    queueFront(hxedSplitScript(odFromUtf8(ss.str()), kHxInputScript));
    return true;
  }
  bool restart() override {
    if (m_path.empty()) return false;
    stop();
    return run(m_path.c_str());
  }
  void stop() override {
    m_saved.clear();
    for (auto& seg : session().segments)
      for (auto it = seg.begin(); it != seg.end();) {
        if (it->answer.source == kHxInputScript) {
          m_saved.push_back(it->answer);
          it = seg.erase(it);
        } else {
          ++it;
        }
      }
  }
  void resume() override {
    queueFront(m_saved);
    m_saved.clear();
  }
  bool isRunning() const override {
    for (const auto& seg : session().segments)
      for (const auto& a : seg)
        if (a.answer.source == kHxInputScript) return true;
    return false;
  }

 private:
  static void queueFront(const std::vector<HxTypedAnswer>& answers) {
    auto& seg = session().segments.back();
    for (auto it = answers.rbegin(); it != answers.rend(); ++it) {
      QueuedAnswer q;
      q.answer = *it;
      seg.push_front(q);
    }
  }
  std::wstring m_path;
  std::vector<HxTypedAnswer> m_saved;
};

class ScriptService : public CLmScriptService {
 public:
  CLmScriptRunner* currentRunner() override { return &m_runner; }

 private:
  ScriptRunner m_runner;
};

ScriptService& scriptService() {
  static ScriptService s;
  return s;
}

// The registry hands out the script service from the start.
struct ScriptServiceInstaller {
  ScriptServiceInstaller() {
    if (CLmSystem* s = CLmSystem::instance()) s->setScriptService(&scriptService());
  }
} g_installer;

}  // namespace

bool hxedRunScriptFile(const wchar_t* path) { return scriptService().currentRunner()->run(path); }

void hxedInstallHostServices() {
  // What the drawing library reports (repairs made while reading a drawing)
  // shows on the command line.
  odSetPrintConsoleStringFunc([](const wchar_t* text) { hxutPrintf(L"%s\n", text); });
  if (CLmSystem* s = CLmSystem::instance()) {
    s->setScriptService(&scriptService());
    s->registerService(kHxAdApplicationService, hxedHostApplication());
    s->setAppLoader(hxedHostAppLoader());
  }
  hxedInstallClipboardManagers();
  hxedRegisterSysVarDictionary();
  hxed::installCommandSender();
}

void hxedResetHostSession() {
  Session& s = session();
  hxedClearInput();
  s.initSet = false;
  s.initBits = 0;
  s.initKeywords.clear();
  s.running.clear();
  s.lastCommand.clear();
  s.posted.clear();
  s.lispDepth = s.scriptDepth = s.quiet = 0;
  s.lastInput.clear();
  s.lastRawText.clear();
  s.modifiers = 0;
  s.breakPending = false;
  hxedUsrBrk();  // a break from the last session is not this one's
  hxed::resetVariables();
  hxed::resetListing();
  hxed::undefinedCommands().clear();
  hxResetClipboard();
  hxed::resetSelections();
  hxedResetDisplayLog();
}
