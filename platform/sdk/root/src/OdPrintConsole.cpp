#include "OdPrintConsole.h"

#include <atomic>

static std::atomic<ODPRINTCONSOLESTRING> g_print{nullptr};

void odPrintConsoleString(const wchar_t* text) {
  ODPRINTCONSOLESTRING f = g_print.load();
  if (f && text) f(text);
}

ODPRINTCONSOLESTRING odSetPrintConsoleStringFunc(ODPRINTCONSOLESTRING func) { return g_print.exchange(func); }
