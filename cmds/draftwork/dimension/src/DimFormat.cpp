#include "DimFormat.h"

#include "hxdbUnits.h"
#include "hxed.h"
#include "resbuf.h"

namespace {

short shortVar(const wchar_t* name, short fallback) {
  resbuf rb;
  if (hxedGetVar(name, &rb) != RTNORM || rb.restype != RTSHORT) return fallback;
  return rb.resval.rint;
}

}  // namespace

int formatDimAngle(wchar_t* buffer, size_t size, int /*mode*/, double angle) {
  if (!buffer || size == 0) return RTERROR;
  short unit = shortVar(L"DIMAUNIT", 0);
  short precision = shortVar(L"DIMADEC", 0);
  if (precision == -1) precision = shortVar(L"DIMDEC", 2);
  buffer[0] = 0;
  return hxdbAngToS(angle, unit, precision, buffer, size);
}

int formatDimDistance(wchar_t* buffer, size_t size, double distance) {
  if (!buffer || size == 0) return RTERROR;
  short unit = shortVar(L"DIMLUNIT", 2);
  if (unit == 6) unit = 2;
  short precision = shortVar(L"DIMDEC", 2);
  buffer[0] = 0;
  return hxdbRToS(distance, unit, precision, buffer, size);
}
