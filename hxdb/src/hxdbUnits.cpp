// The exported unit conversions: the drawing settings of the working
// database, the buffer rules and the status codes around the pure rules.
#include "hxdbUnits.h"

#include <cwchar>

#include "HxDbUnitText.h"
#include "resbuf.h"
#include "hxdbStatus.h"

namespace {

hxdb::UnitSettings settings() { return hxdb::unitSettingsOf(hxdbWorkingDatabase()); }

// Copies a text into the caller's buffer: at most length characters with
// the terminator, or kHxDbMaxUnitText when no length is known (0).
void copyOut(const std::wstring& text, wchar_t* buffer, size_t length) {
  size_t room = length == 0 ? kHxDbMaxUnitText : length;
  size_t n = text.size() < room - 1 ? text.size() : room - 1;
  std::wmemcpy(buffer, text.data(), n);
  buffer[n] = 0;
}

int angleOut(int flags, double angle, int unit, int precision, wchar_t* text, size_t length, int zin,
             wchar_t separator) {
  if (!text) return RTERROR;
  text[0] = 0;
  std::wstring out;
  if (!hxdb::formatAngle(flags, angle, unit, precision, zin, separator, settings(), out)) return RTERROR;
  copyOut(out, text, length);
  return RTNORM;
}

int angleIn(int flags, const wchar_t* text, int unit, double* value) {
  if (!text || !value) return RTERROR;
  double v;
  if (!hxdb::parseAngle(flags, text, unit, settings(), v)) return RTERROR;
  *value = v;
  return RTNORM;
}

}  // namespace

int hxdbRToS(double value, int unit, int precision, wchar_t* text, size_t length) {
  if (!text) return RTERROR;
  text[0] = 0;
  copyOut(hxdb::formatReal(value, unit, precision, -1, 0, true, settings()), text, length);
  return RTNORM;
}

int hxdbRToS2(double value, int unit, int precision, wchar_t* text, int zeroSuppression, wchar_t separator) {
  if (!text) return RTERROR;
  text[0] = 0;
  copyOut(hxdb::formatReal(value, unit, precision, zeroSuppression, separator, true, settings()), text, 0);
  return RTNORM;
}

int hxdbRToS3(double value, int unit, int precision, wchar_t* text) {
  if (!text) return RTERROR;
  text[0] = 0;
  copyOut(hxdb::formatReal(value, unit, precision, -1, 0, false, settings()), text, 0);
  return RTNORM;
}

int hxdbDisToF(const wchar_t* text, int unit, double* value) {
  if (!text || !value) return RTERROR;
  double v;
  if (!hxdb::parseDistance(text, unit, settings(), v)) return RTERROR;
  *value = v;
  return RTNORM;
}

int hxdbAToF(const wchar_t* text, double* value) {
  if (!text || !value) return RTERROR;
  double v;
  if (!hxdb::parseNumber(text, v)) return RTERROR;
  *value = v;
  return RTNORM;
}

int hxdbAngToS(double angle, int unit, int precision, wchar_t* text, size_t length) {
  return angleOut(0, angle, unit, precision, text, length, -1, 0);
}

int hxdbRawAngToS(double angle, int unit, int precision, wchar_t* text, size_t length) {
  return angleOut(kHxAngRaw | kHxAngNoNormalise, angle, unit, precision, text, length, -1, 0);
}

int hxdbAngToS2(int flags, double angle, int unit, int precision, wchar_t* text, int zeroSuppression,
                wchar_t separator) {
  return angleOut(flags, angle, unit, precision, text, 0, zeroSuppression, separator);
}

int hxdbAngToF(const wchar_t* text, int unit, double* value) { return angleIn(kHxAngParseAbsolute, text, unit, value); }

int hxdbRawAngToF(const wchar_t* text, int unit, double* value) {
  return angleIn(kHxAngParseAbsolute | kHxAngParseNoNormalise, text, unit, value);
}

int hxdbAngToF2(int flags, const wchar_t* text, int unit, double* value) { return angleIn(flags, text, unit, value); }
