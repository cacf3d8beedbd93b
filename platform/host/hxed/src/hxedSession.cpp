#include "hxedSession.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "EdCommandStack.h"
#include "OdString.h"
#include "hxed.h"
#include "hxedInternal.h"
#include "hxedTexts.h"

namespace hxed {

void print(const std::wstring& text);

Session& session() {
  static Session s;
  return s;
}

bool echoOn() { return session().quiet == 0; }

void setErrno(int value) { setVarShortQuiet(L"ERRNO", value); }

HxUnits currentUnits() {
  HxUnits u;
  u.lunits = varShort(L"LUNITS", 2);
  u.aunits = varShort(L"AUNITS", 0);
  u.angbase = varReal(L"ANGBASE", 0.0);
  u.angdir = varShort(L"ANGDIR", 0);
  return u;
}

InitGet takeInitGet() {
  Session& s = session();
  InitGet ig;
  if (s.initSet) {
    ig.bits = s.initBits;
    ig.keywords = hxParseKeywordList(s.initKeywords.c_str());
  }
  s.initSet = false;
  s.initBits = 0;
  s.initKeywords.clear();
  return ig;
}

namespace {

HxInputSupplier g_supplier = nullptr;

}  // namespace

bool supplyInput(bool lookAhead) { return g_supplier && g_supplier(lookAhead); }
bool hasInputSupplier() { return g_supplier != nullptr; }

bool segmentsEmpty(size_t last) {
  const Session& s = session();
  for (size_t k = 0; k <= last && k < s.segments.size(); ++k)
    if (!s.segments[k].empty()) return false;
  return true;
}

namespace {

// Pops the next answer: from the top segment, falling through to the
// segments below when it is empty; a pause marker takes one answer from
// below it (asking for more input first when there is none below).
bool popAnswer(QueuedAnswer& out, size_t top) {
  Session& s = session();
  for (size_t k = top + 1; k-- > 0;) {
    auto& seg = s.segments[k];
    if (seg.empty()) continue;
    QueuedAnswer a = seg.front();
    seg.pop_front();
    if (a.pause) {
      if (k > 0) {
        if (segmentsEmpty(k - 1)) supplyInput(false);
        if (popAnswer(out, k - 1)) return true;
      }
      continue;
    }
    out = a;
    return true;
  }
  return false;
}

// "{shift}", "{ctrl}", "{alt}", "{pick}", "{middle}" (the middle button
// held) and "{hover}" in front of an answer.
unsigned stripModifiers(std::wstring& text) {
  static const struct {
    const wchar_t* name;
    unsigned bit;
  } kMods[] = {{L"{shift}", kModShift}, {L"{ctrl}", kModCtrl}, {L"{alt}", kModAlt}, {L"{pick}", kModPick},
                 {L"{middle}", kModMiddle}, {L"{hover}", kModHover}};
  unsigned mods = 0;
  bool found = true;
  while (found) {
    found = false;
    for (const auto& m : kMods) {
      size_t n = std::wcslen(m.name);
      if (text.size() >= n && OdString(text.substr(0, n)).compareNoCase(m.name) == 0) {
        mods |= m.bit;
        text.erase(0, n);
        found = true;
      }
    }
  }
  return mods;
}

// A cancel ends every command that runs, the nested ones with it.
void markRunningCancelled() {
  for (auto& r : session().running) r.cancelled = true;
}

bool isCancelText(const std::wstring& t) { return t == L"^C" || t == L"^c" || t == L"\x1b"; }

}  // namespace

ReadAnswer readAnswer(const std::wstring& prompt, bool joinLine, bool promptShown) {
  Session& s = session();
  for (;;) {
    if (echoOn() && !promptShown) print(prompt);
    promptShown = false;
    QueuedAnswer qa;
    ReadAnswer r;
    bool got = popAnswer(qa, s.segments.size() - 1);
    if (!got && supplyInput(false)) got = popAnswer(qa, s.segments.size() - 1);
    if (!got) {
      s.inputRanOut = true;
      if (++s.consecutiveEofCancels > 10000) {
        std::wstring name = s.running.empty() ? std::wstring() : s.running.back().name;
        std::fputs(odToUtf8(odFormatWide(text::kEndOfInputLoop, name.c_str())).c_str(), stderr);
        std::_Exit(3);
      }
      if (echoOn()) print(text::kCancel);
      r.cancelled = true;
      s.modifiers = 0;
      markRunningCancelled();
      return r;
    }
    s.consecutiveEofCancels = 0;
    r.text = qa.answer.text;
    r.modifiers = stripModifiers(r.text);
    r.blankAfter = qa.answer.blankAfter;
    r.source = qa.answer.source;
    bool shown = qa.answer.shown;
    while (joinLine && r.blankAfter) {
      QueuedAnswer more;
      if (!popAnswer(more, s.segments.size() - 1)) break;
      r.text += L" " + more.answer.text;
      r.blankAfter = more.answer.blankAfter;
    }
    if (shown) lineEndedOnScreen();
    else if (echoOn()) print(r.text + L"\n");
    if (isCancelText(r.text)) {
      if (echoOn()) print(text::kCancel);
      r.cancelled = true;
      s.modifiers = 0;
      markRunningCancelled();
      return r;
    }
    s.modifiers = r.modifiers;
    s.lastRawText = r.text;
    // A transparent command or variable typed at a prompt runs now; the
    // prompt is then shown again.
    if (!joinLine && r.text.size() > 1 && r.text[0] == L'\'' && !s.running.empty()) {
      std::wstring name = r.text.substr(1);
      if (hxedCmdLookup(name.c_str())) {
        runCommandByName(name, true);
        continue;
      }
      if (hxedHasVar(name.c_str())) {
        variableAtPrompt(name);
        continue;
      }
    }
    return r;
  }
}

void unreadAnswer(const ReadAnswer& a) {
  QueuedAnswer qa;
  qa.answer.text = a.text;
  qa.answer.blankAfter = a.blankAfter;
  qa.answer.source = a.source;
  session().segments.back().push_front(qa);
}

}  // namespace hxed

using hxed::session;

int hxedInitGet(int controlBits, const wchar_t* keywordList) {
  auto& s = session();
  s.initSet = true;
  s.initBits = controlBits;
  s.initKeywords = keywordList ? keywordList : L"";
  return RTNORM;
}

int hxedGetInput(wchar_t* result, size_t size) {
  if (!result || size == 0) return RTERROR;
  const std::wstring& t = session().lastInput;
  size_t n = t.size() < size ? t.size() : size - 1;
  t.copy(result, n);
  result[n] = 0;
  return n == t.size() ? RTNORM : RTINPUTTRUNCATED;
}

int hxedGetInput(wchar_t* result) { return hxedGetInput(result, 132); }

namespace {

// Set from a signal handler: a lock-free flag and nothing else.
std::atomic<bool> g_breakRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

bool hxedRequestUserBreak() { return g_breakRequested.exchange(true); }

int hxedUsrBrk() {
  auto& s = session();
  bool b = s.breakPending;
  s.breakPending = false;
  if (g_breakRequested.exchange(false)) b = true;
  return b ? 1 : 0;
}

bool lmedIsPressShift() { return (session().modifiers & hxed::kModShift) != 0; }
bool lmedIsPressCtrl() { return (session().modifiers & hxed::kModCtrl) != 0; }
bool lmedIsPressAlt() { return (session().modifiers & hxed::kModAlt) != 0; }

int hxedEatCommandThroat() {
  auto& s = session();
  // Code-fed answers sit in the segments above the user's input.
  for (size_t k = 1; k < s.segments.size(); ++k) s.segments[k].clear();
  return RTNORM;
}

namespace {

// The script rules; *open tells whether the text ended inside a LISP
// expression or a quoted text.
std::vector<HxTypedAnswer> splitScript(const std::wstring& text, int source, bool* open) {
  std::vector<HxTypedAnswer> out;
  if (open) *open = false;
  std::wstring cur;
  bool inQuotes = false;
  bool lineStart = true;
  bool hadToken = false;
  auto push = [&](bool blank) {
    HxTypedAnswer a;
    a.text = cur;
    a.blankAfter = blank;
    a.source = source;
    out.push_back(a);
    cur.clear();
    hadToken = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (lineStart && c == L';') {
      while (i < text.size() && text[i] != L'\n') ++i;
      continue;
    }
    lineStart = false;
    if (c == L'\r') continue;
    // A LISP expression runs to its closing parenthesis, blanks and line
    // ends included.
    if (!inQuotes && c == L'(' && !hadToken) {
      int depth = 0;
      bool inString = false;
      for (; i < text.size(); ++i) {
        wchar_t d = text[i];
        if (d == L'\r') continue;
        cur += d == L'\n' ? L' ' : d;
        if (inString) {
          if (d == L'\\' && i + 1 < text.size()) cur += text[++i];
          else if (d == L'"') inString = false;
          continue;
        }
        if (d == L'"') inString = true;
        else if (d == L';') {
          cur.pop_back();
          while (i + 1 < text.size() && text[i + 1] != L'\n') ++i;
        } else if (d == L'(') ++depth;
        else if (d == L')' && --depth == 0) break;
      }
      if (depth > 0 && open) *open = true;
      hadToken = true;
      continue;
    }
    if (c == L'"') {
      inQuotes = !inQuotes;
      hadToken = true;
      continue;
    }
    if (!inQuotes && (c == L' ' || c == L'\n' || c == L'\t')) {
      push(c != L'\n');
      if (c == L'\n') lineStart = true;
      continue;
    }
    cur += c;
    hadToken = true;
  }
  if (inQuotes && open) *open = true;
  if (hadToken || !cur.empty()) push(false);
  return out;
}

}  // namespace

std::vector<HxTypedAnswer> hxedSplitScript(const std::wstring& text, int source) {
  return splitScript(text, source, nullptr);
}

bool hxedScriptTextIsOpen(const std::wstring& text) {
  bool open = false;
  splitScript(text, kHxInputScript, &open);
  return open;
}

void hxedQueueAnswers(const std::vector<HxTypedAnswer>& answers) {
  auto& seg = session().segments.front();
  for (const auto& a : answers) {
    hxed::QueuedAnswer q;
    q.answer = a;
    seg.push_back(q);
  }
}

void hxedQueueAnswer(const std::wstring& text, int source) {
  HxTypedAnswer a;
  a.text = text;
  a.source = source;
  hxedQueueAnswers({a});
}

void hxedQueueText(const std::wstring& scriptText, int source) {
  hxedQueueAnswers(hxedSplitScript(scriptText, source));
}

size_t hxedPendingAnswers() {
  size_t n = 0;
  for (const auto& seg : session().segments) n += seg.size();
  return n;
}

void hxedClearInput() {
  auto& s = session();
  s.segments.assign(1, {});
  s.consecutiveEofCancels = 0;
  s.inputRanOut = false;
}

HxInputSupplier hxedSetInputSupplier(HxInputSupplier supplier) {
  HxInputSupplier old = hxed::g_supplier;
  hxed::g_supplier = supplier;
  return old;
}

bool hxedInputRanOut() { return session().inputRanOut; }
