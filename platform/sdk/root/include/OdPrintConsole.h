// Lines the SDK shows the user (what was repaired in a drawing it read,
// for one). The host routes them to its command line; until it does, they
// go nowhere.
#pragma once

#include "OdaCommon.h"

typedef void (*ODPRINTCONSOLESTRING)(const wchar_t* text);

// Shows one line (without its end of line).
void odPrintConsoleString(const wchar_t* text);
// The function that shows the lines; null for none. Gives the previous one.
ODPRINTCONSOLESTRING odSetPrintConsoleStringFunc(ODPRINTCONSOLESTRING func);
