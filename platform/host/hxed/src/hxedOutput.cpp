#include "hxed.h"

#include <cstdarg>
#include <cstdio>

#include "CLmSystem.h"
#include "OdString.h"
#include "hxedSession.h"
#include "hxedTexts.h"

namespace {

HxOutputSink& sink() {
  static HxOutputSink s = [](const std::wstring& text) {
    std::string u = odToUtf8(text);
    std::fwrite(u.data(), 1, u.size(), stdout);
    std::fflush(stdout);
  };
  return s;
}

bool g_atLineStart = true;
std::wstring g_lastPrompt;

}  // namespace

namespace hxed {

// The command line starts every prompt and message on a fresh line: a
// leading line end printed at the start of a line is dropped, so prompts
// that begin with "\n" do not leave blank lines after an echoed answer.
void print(const std::wstring& text) {
  if (text.empty()) return;
  std::wstring t = text;
  if (g_atLineStart && t[0] == L'\n') t.erase(0, 1);
  if (t.empty()) return;
  g_atLineStart = t.back() == L'\n';
  size_t nl = t.rfind(L'\n');
  g_lastPrompt = nl == std::wstring::npos ? g_lastPrompt + t : t.substr(nl + 1);
  sink()(t);
}

const std::wstring& lastPrompt() { return g_lastPrompt; }

void lineEndedOnScreen() {
  g_atLineStart = true;
  g_lastPrompt.clear();
}

}  // namespace hxed

HxOutputSink hxedSetOutputSink(HxOutputSink s) {
  HxOutputSink old = sink();
  sink() = s ? std::move(s) : HxOutputSink([](const std::wstring&) {});
  g_atLineStart = true;
  return old;
}

namespace {

int printFormatted(const wchar_t* format, va_list args) {
  if (!format) return RTERROR;
  // A paged listing the user ended refuses its further lines.
  if (hxedPrintfPageMode() && hxedListCancelled()) return RTCAN;
  hxed::print(odFormatWideV(format, args));
  return RTNORM;
}

}  // namespace

int hxutPrintf(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int status = printFormatted(format, args);
  va_end(args);
  return status;
}

int hxedPrompt(const wchar_t* text) {
  if (!text) return RTERROR;
  hxed::print(text);
  return RTNORM;
}

int hxedPromptF(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int status = printFormatted(format, args);
  va_end(args);
  return status;
}

int hxedAlert(const wchar_t* text) {
  if (!text) return RTERROR;
  hxed::print(std::wstring(L"\n") + odFormatWide(hxed::text::kAlert, text));
  if (CLmSystem* s = CLmSystem::instance()) s->messageBox(s->title(), text, kHxMbOk);
  return RTNORM;
}
