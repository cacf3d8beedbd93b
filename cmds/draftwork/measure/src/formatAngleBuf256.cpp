#include "MeasureServices.h"

#include "hxdbUnits.h"

int formatAngleBuf256(double angle, int unitMode, int precision, wchar_t* buffer) {
  if (!buffer) return -5001;
  return hxdbAngToS(angle, unitMode, precision, buffer, 256);
}
