#include "hxed.h"

#include <cstdarg>
#include <cstdio>

#include "OdString.h"

namespace {
HxOutputSink& sink() {
  static HxOutputSink s = [](const std::wstring& text) {
    std::string u = odToUtf8(text);
    std::fwrite(u.data(), 1, u.size(), stdout);
    std::fflush(stdout);
  };
  return s;
}
}  // namespace

HxOutputSink hxedSetOutputSink(HxOutputSink s) {
  HxOutputSink old = sink();
  sink() = s ? std::move(s) : HxOutputSink([](const std::wstring&) {});
  return old;
}

int hxutPrintf(const wchar_t* format, ...) {
  if (!format) return RTERROR;
  va_list args;
  va_start(args, format);
  std::wstring text = odFormatWideV(format, args);
  va_end(args);
  sink()(text);
  return RTNORM;
}

int hxedPrompt(const wchar_t* text) {
  if (!text) return RTERROR;
  sink()(text);
  return RTNORM;
}
