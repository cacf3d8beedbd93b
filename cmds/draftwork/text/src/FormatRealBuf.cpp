#include "FormatRealBuf.h"

#include "hxdbUnits.h"
#include "resbuf.h"

int formatRealBuf256(int unit, int precision, double value, wchar_t* buffer) {
  if (!buffer) return RTERROR;
  buffer[0] = 0;
  return hxdbRToS(value, unit, precision, buffer, 256);
}
