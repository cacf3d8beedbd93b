// The pure formatting and parsing rules behind the unit conversions, on
// explicit drawing settings, so they can be reached without a database.
#pragma once

#include <string>

class OdDbDatabase;

namespace hxdb {

struct UnitSettings {
  bool hasDb = false;
  int lunits = 2;
  int luprec = 0;
  int dimzin = 8;
  int unitmode = 0;
  int aunits = 0;
  int auprec = 0;
  double angbase = 0.0;
  int angdir = 0;
};
// The settings of a database; the defaults for null.
UnitSettings unitSettingsOf(OdDbDatabase* db);

// The decimal formatter (precision, apply zero suppression, DIMZIN bits,
// separator).
std::wstring formatDecimal(double value, int precision, bool applySuppression, int zeroSuppression,
                           wchar_t separator);
// A real in a linear unit mode; unit, precision and zero suppression still
// to be resolved (below 1, below 0, -1 mean the settings').
std::wstring formatReal(double value, int unit, int precision, int zeroSuppression, wchar_t separator,
                        bool applySuppressionInDecimal, const UnitSettings& s);
bool parseDistance(const wchar_t* text, int unit, const UnitSettings& s, double& value);
bool parseNumber(const wchar_t* text, double& value);

// An angle; false when the degrees-minutes-seconds form refuses the
// precision.
bool formatAngle(int flags, double angle, int unit, int precision, int zeroSuppression, wchar_t separator,
                 const UnitSettings& s, std::wstring& text);
bool parseAngle(int flags, const wchar_t* text, int unit, const UnitSettings& s, double& value);

}  // namespace hxdb
