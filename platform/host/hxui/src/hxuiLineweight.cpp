#include <cstdio>

#include "hxed.h"
#include "hxui.h"

int hxuiGetLWeightUnits() {
  int units = 1;
  resbuf rb{};
  if (hxedGetVar(L"LWUNITS", &rb) == RTNORM && rb.restype == RTSHORT) units = rb.resval.rint;
  return units;
}

OdString hxuiGetLintWeightName(bool inches, int lineweight) {
  switch (lineweight) {
    case -1: return OdString(L"ByLayer");
    case -2: return OdString(L"ByBlock");
    case -3: return OdString(L"Default");
    default: break;
  }
  wchar_t text[32];
  if (inches)
    std::swprintf(text, 32, L"%.3f\"", lineweight / 100.0 / 25.4);
  else
    std::swprintf(text, 32, L"%.2f mm", lineweight / 100.0);
  return OdString(text);
}
