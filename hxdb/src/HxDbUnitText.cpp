#include "HxDbUnitText.h"

// The regular-expression engine of the standard library trips a false
// "may be used uninitialized" warning of this compiler when instantiated.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <optional>
#include <regex>

#include "DbDatabase.h"

namespace hxdb {

namespace {

const double kPi = 3.14159265358979323846;
const double k2Pi = 2.0 * kPi;

std::wstring fmt(const wchar_t* format, ...) {
  wchar_t buf[1024];
  va_list args;
  va_start(args, format);
  int n = std::vswprintf(buf, sizeof(buf) / sizeof(buf[0]), format, args);
  va_end(args);
  if (n < 0) {
    buf[sizeof(buf) / sizeof(buf[0]) - 1] = 0;
    return std::wstring(buf);
  }
  return std::wstring(buf, size_t(n));
}

// Whole numbers printed as integers: saturated, so a huge value prints as
// the largest integer instead of being undefined.
long long toInt64(double v) {
  if (!(v == v)) return 0;
  if (v >= 9.2e18) return 9200000000000000000LL;
  if (v <= -9.2e18) return -9200000000000000000LL;
  return static_cast<long long>(v);
}
int32_t toInt32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

void stripTrailingZeros(std::wstring& t) {
  if (t.find(L'.') == std::wstring::npos) return;
  while (!t.empty() && t.back() == L'0') t.pop_back();
  if (!t.empty() && t.back() == L'.') t.pop_back();
}

// Drops the integer digits in front of the point (0.50 -> .50, -0.50 -> -.50).
void dropLeadingInteger(std::wstring& t) {
  size_t point = t.find(L'.');
  if (point == std::wstring::npos) return;
  size_t start = (!t.empty() && (t[0] == L'-' || t[0] == L'+')) ? 1 : 0;
  if (point > start) t.erase(start, point - start);
}

bool isZero(double v) { return std::fabs(v) <= 1e-10; }

// Equality within a tolerance, with a relative fallback for tight ones.
bool equalWithin(double a, double b, double t) {
  double d = std::fabs(a - b);
  if (d <= t) return true;
  if (t < 1e-7) {
    double m = std::fmax(std::fabs(a), std::fabs(b));
    if (m > 0 && d / m <= t) return true;
  }
  return false;
}

int clampFracPrecision(int p) { return p < 0 ? 0 : (p > 30 ? 30 : p); }

// Divides n and d by the powers of two that n holds.
void reduceFraction(long long& n, long long& d) {
  if (n < 2) return;
  while (n >= 2 && (n % 2) == 0 && d >= 2) {
    n /= 2;
    d /= 2;
  }
}

std::wstring scientific(double value, int precision) {
  int digits = precision < 0 ? 0 : (precision > 15 ? 15 : precision);
  return fmt(L"%0.*E", digits, value);
}

// The feet part of engineering and architectural texts.
std::wstring feetPart(double feet, int z, int unitmode) {
  if (!isZero(feet)) return fmt(unitmode == 0 ? L"%0.0f'-" : L"%0.0f'", feet);
  if (z == 1 || z == 2) return unitmode == 0 ? L"0'-" : L"0'";
  return std::wstring();
}

std::wstring engineering(double value, int precision, int zin, int unitmode) {
  bool negative = value != std::fabs(value);
  double v = std::fabs(value);
  int prec = precision < 0 ? 0 : (precision > 30 ? 30 : precision);
  double feet = std::floor(v / 12.0);
  double inches = (v / 12.0 - feet) * 12.0;
  inches = std::wcstod(fmt(L"%0.*f", prec, inches).c_str(), nullptr);
  if (inches == 12.0) {
    feet += 1.0;
    inches = 0.0;
  }
  int z = zin & 3;
  if (inches == 0.0 && (z == 2 || (z == 0 && !isZero(feet))))
    return fmt(negative ? L"-%0.0f'" : L"%0.0f'", feet);
  std::wstring text = negative ? L"-" : L"";
  text += feetPart(feet, z, unitmode);
  std::wstring in = fmt(L"%0.*f", prec, inches);
  if (zin & 8) stripTrailingZeros(in);
  if (inches < 1.0 && (zin & 4)) dropLeadingInteger(in);
  text += in;
  text += L'"';
  return text;
}

std::wstring architectural(double value, int precision, int zin, int unitmode) {
  int p = clampFracPrecision(precision);
  long long den = 1LL << p;
  double D = double(den);
  bool negative = value != std::fabs(value);
  double v = std::fabs(value);
  double feet = std::floor(v / 12.0);
  double f = v / 12.0 - feet;
  if (std::fabs(1.0 - f) <= 0.5 / (12.0 * D)) {
    feet += 1.0;
    f = 0.0;
  }
  double inches = 12.0 * f;
  double W = std::floor(inches);
  double g = inches - W;
  if (g >= 1.0 - 0.5 / D - 1e-10) {
    W += 1.0;
    g = 0.0;
    if (W >= 11.9999999999) {
      W = 0.0;
      feet += 1.0;
    }
  }
  double Dg = D * g;
  long long num = toInt64(std::floor(Dg));
  if ((Dg - std::floor(Dg)) - 0.5 >= -1e-10) ++num;
  int z = zin & 3;
  if (Dg == 0.0 && isZero(W) && (z == 2 || (z == 0 && !isZero(feet))))
    return fmt(negative ? L"-%0.0f'" : L"%0.0f'", feet);
  std::wstring text = negative ? L"-" : L"";
  text += feetPart(feet, z, unitmode);
  long long n = num, d = den;
  reduceFraction(n, d);
  if (d == 1 || n == 0 || n == d)
    text += fmt(L"%0.0f\"", W);
  else if (isZero(feet) && isZero(W) && (z == 0 || z == 3))
    text += fmt(L"%lld/%lld\"", n, d);
  else if (unitmode == 0)
    text += fmt(L"%0.0f %lld/%lld\"", W, n, d);
  else
    text += fmt(L"%0.0f-%lld/%lld\"", W, n, d);
  return text;
}

std::wstring fractional(double value, int precision, int unitmode) {
  int p = clampFracPrecision(precision);
  long long den = 1LL << p;
  double D = double(den);
  bool negative = value != std::fabs(value);
  double v = std::fabs(value);
  double whole = std::floor(v);
  double f = v - whole;
  double Df = D * f;
  long long num = toInt64(std::floor(Df));
  if ((Df - std::floor(Df)) - 0.5 >= -1e-10) ++num;
  // The whole part is printed as a 32-bit integer.
  long long W = toInt32(whole);
  if (num == den) return fmt(negative ? L"-%lld" : L"%lld", (long long)toInt32(whole + 1.0));
  if (num != 0) {
    long long n = num, d = den;
    reduceFraction(n, d);
    if (W > 0) {
      if (unitmode == 0) return fmt(negative ? L"-%lld %lld/%lld" : L"%lld %lld/%lld", W, n, d);
      return fmt(negative ? L"-%lld-%lld/%lld" : L"%lld-%lld/%lld", W, n, d);
    }
    return fmt(negative ? L"-%lld/%lld" : L"%lld/%lld", n, d);
  }
  if (W != 0) return fmt(negative ? L"-%lld" : L"%lld", W);
  return L"0";
}

std::wstring cleanInput(const wchar_t* text) {
  std::wstring s;
  for (const wchar_t* p = text; *p; ++p)
    if (*p != L'\r' && *p != L'\n') s += *p;
  size_t b = s.find_first_not_of(L" \t");
  if (b == std::wstring::npos) return std::wstring();
  size_t e = s.find_last_not_of(L" \t");
  return s.substr(b, e - b + 1);
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

const std::wregex& decimalSyntax() {
  static const std::wregex re(L"^([+-])?([0-9]+)?([.][0-9]*)?([Ee][+-]?0*[0-9]{0,2})?$");
  return re;
}

bool parseDecimal(const std::wstring& s, double& value) {
  std::wsmatch m;
  if (!std::regex_match(s, m, decimalSyntax())) return false;
  if (!(m[2].matched || (m[3].matched && m[3].length() > 1))) return false;
  double v = std::wcstod(s.c_str(), nullptr);
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

// Digits from position i; false when there are none.
bool readDigits(const std::wstring& s, size_t& i, double& value) {
  size_t start = i;
  double v = 0;
  while (i < s.size() && isDigit(s[i])) v = v * 10.0 + (s[i++] - L'0');
  value = v;
  return i > start;
}

// A fraction "n/d" with a non-zero denominator.
bool readFraction(const std::wstring& s, size_t& i, double& value) {
  double n, d;
  if (!readDigits(s, i, n)) return false;
  if (i >= s.size() || s[i] != L'/') return false;
  ++i;
  if (!readDigits(s, i, d) || d == 0.0) return false;
  value = n / d;
  return true;
}

bool atEndOrInchMark(const std::wstring& s, size_t i) {
  return i >= s.size() || (s[i] == L'"' && i + 1 == s.size());
}

// The digits after a decimal point, as the fraction they make.
double readDecimals(const std::wstring& s, size_t& i) {
  double scale = 0.1, dec = 0;
  while (i < s.size() && isDigit(s[i])) {
    dec += (s[i++] - L'0') * scale;
    scale /= 10.0;
  }
  return dec;
}

// A whole number that ends the text, or that a fraction ending the text
// follows ("1 1/2", "1-1/2"); nothing when the text goes on otherwise.
std::optional<bool> wholeOrMixed(const std::wstring& s, size_t& i, double whole, double& value) {
  if (atEndOrInchMark(s, i)) {
    value = whole;
    return true;
  }
  if (s[i] != L' ' && s[i] != L'-') return std::nullopt;
  ++i;
  double frac;
  if (!readFraction(s, i, frac) || !atEndOrInchMark(s, i)) return false;
  value = whole + frac;
  return true;
}

bool parseInchesAfterFeet(const std::wstring& s, size_t i, double& inches) {
  inches = 0;
  if (i >= s.size()) return true;
  if (s[i] == L' ' || s[i] == L'-') ++i;
  if (i >= s.size() || !(s[i] == L'.' || isDigit(s[i]))) return false;
  double whole = 0;
  readDigits(s, i, whole);
  if (auto done = wholeOrMixed(s, i, whole, inches)) return *done;
  wchar_t c = s[i];
  if (c == L'.') {
    ++i;
    double dec = readDecimals(s, i);
    if (!atEndOrInchMark(s, i)) return false;
    inches = whole + dec;
    return true;
  }
  if (c == L'/') {
    ++i;
    double d;
    if (!readDigits(s, i, d) || d == 0.0 || !atEndOrInchMark(s, i)) return false;
    inches = whole / d;
    return true;
  }
  return false;
}

// Feet and inches ("5'6-1/2\"", "1 1/2", "3/4", ".5"); the value in inches.
bool parseFeetInches(const std::wstring& s, double& value) {
  if (s.empty() || !(s[0] == L'.' || isDigit(s[0]))) return false;
  // An inch mark anywhere but at the end fails.
  size_t mark = s.find(L'"');
  if (mark != std::wstring::npos && mark + 1 != s.size()) return false;
  size_t i = 0;
  double a = 0;
  readDigits(s, i, a);
  double feet = 0, inches = 0;
  if (auto done = wholeOrMixed(s, i, a, value)) return *done;
  wchar_t c = s[i];
  if (c == L'\'') {
    feet = a;
    if (!parseInchesAfterFeet(s, i + 1, inches)) return false;
    value = feet * 12.0 + inches;
    return true;
  }
  if (c == L'.' || c == L'/') {
    double v;
    if (c == L'.') {
      ++i;
      if (i >= s.size()) {
        value = a;
        return true;
      }
      if (!isDigit(s[i])) return false;
      v = a + readDecimals(s, i);
      if (i < s.size() && s[i] == L'/') {
        ++i;
        double d;
        if (!readDigits(s, i, d) || d == 0.0) return false;
        v /= d;
      }
    } else {
      ++i;
      double d;
      if (i >= s.size() || !isDigit(s[i])) return false;
      readDigits(s, i, d);
      if (d == 0.0) return false;
      v = a / d;
    }
    if (atEndOrInchMark(s, i)) {
      value = v;
      return true;
    }
    if (s[i] == L'\'' && i + 1 == s.size()) {
      value = v * 12.0;
      return true;
    }
    return false;
  }
  return false;
}

int resolveLinearUnit(int unit, const UnitSettings& s) {
  if (unit < 1) unit = s.hasDb ? s.lunits : 2;
  else if (unit > 5) unit = 5;
  if (unit < 1 || unit > 5) unit = 2;
  return unit;
}

// ---- angles

double normalise(double a) {
  if (a < -1e-10 || a >= k2Pi - 1e-10) a -= std::floor(a / k2Pi) * k2Pi;
  return a;
}

bool formatDms(double a, int precision, std::wstring& out) {
  if (precision < 0) return false;
  bool negative = a < 0;
  double v = std::fabs(a / kPi * 180.0);
  double D = std::floor(v);
  double r = (v - D) * 60.0;
  double M = std::floor(r);
  double s = (r - M) * 60.0;
  double S = std::floor(s);
  auto carry = [&](double& sec) {
    if (sec >= 60.0) {
      sec -= 60.0;
      M += 1.0;
    }
    if (M >= 60.0) {
      M -= 60.0;
      D += 1.0;
    }
  };
  const wchar_t* sign = negative ? L"-" : L"";
  if (precision == 0) {
    if (M >= 30.0) D += 1.0;
    out = fmt(L"%ls%lldd", sign, toInt64(D));
  } else if (precision <= 2) {
    if (S >= 30.0) {
      S = 0;
      M += 1.0;
    }
    carry(S);
    out = fmt(L"%ls%lldd%lld'", sign, toInt64(D), toInt64(M));
  } else if (precision == 3) {
    if (s - S >= 0.5) S += 1.0;
    carry(S);
    out = fmt(L"%ls%lldd%lld'%lld\"", sign, toInt64(D), toInt64(M), toInt64(S));
  } else {
    int n = precision - 4;
    if (n > 13) n = 13;
    double tol = std::pow(0.1, n);
    if (equalWithin(s, 60.0, tol)) {
      M += 1.0;
      s = 0.0;
    }
    carry(s);
    out = fmt(L"%ls%lldd%lld'%0.*f\"", sign, toInt64(D), toInt64(M), n, s);
  }
  return true;
}

bool formatSurveyor(double a, int precision, int unitmode, std::wstring& out) {
  double f = precision < 4 ? 1.0 : (precision <= 17 ? std::pow(10.0, 4 - precision) : 1e-13);
  double g = f * kPi / 180.0 / 3600.0;
  const wchar_t* first = nullptr;
  const wchar_t* second = nullptr;
  const wchar_t* single = nullptr;
  double b = 0;
  if (equalWithin(a, 0.0, g) || equalWithin(a, k2Pi, g)) {
    if (precision == 0) { first = L"N"; b = kPi / 2; second = L"E"; } else single = L"E";
  } else if (equalWithin(a, 1.5 * kPi, g)) {
    if (precision == 0) { first = L"S"; b = 0; second = L"E"; } else single = L"S";
  } else if (equalWithin(a, kPi, g)) {
    if (precision == 0) { first = a < kPi ? L"N" : L"S"; b = kPi / 2; second = L"W"; } else single = L"W";
  } else if (equalWithin(a, kPi / 2, g)) {
    if (precision == 0) { first = L"N"; b = 0; second = L"W"; } else single = L"N";
  } else if (a > 0 && a < kPi / 2) {
    first = L"N"; b = kPi / 2 - a; second = L"E";
  } else if (a > kPi / 2 && a < kPi) {
    first = L"N"; b = a - kPi / 2; second = L"W";
  } else if (a < 0 || (a > kPi && a < 1.5 * kPi)) {
    first = L"S"; b = 1.5 * kPi - a; second = L"W";
  } else {
    first = L"S"; b = a - 1.5 * kPi; second = L"E";
  }
  if (single) {
    out = single;
    return true;
  }
  if (b == 0.0) {
    out = fmt(unitmode == 0 ? L"%ls 0d %ls" : L"%ls0d%ls", first, second);
    return true;
  }
  if (b == kPi / 2) {
    out = fmt(unitmode == 0 ? L"%ls 90d %ls" : L"%ls90d%ls", first, second);
    return true;
  }
  std::wstring dms;
  if (!formatDms(b, precision, dms)) return false;
  out = fmt(unitmode == 0 ? L"%ls %ls %ls" : L"%ls%ls%ls", first, dms.c_str(), second);
  return true;
}

void degreeSign(std::wstring& t) {
  std::wstring r;
  for (wchar_t c : t) {
    if (c == L'd' || c == L'D') r += L'\u00B0';
    else r += c;
  }
  t.swap(r);
}

bool acceptedNumber(const std::wsmatch& m, int intGroup, int fracGroup) {
  return m[intGroup].matched || (m[fracGroup].matched && m[fracGroup].length() > 1);
}

bool parseDecimalDegrees(const std::wstring& s, double& v) {
  static const std::wregex re(L"^([+-])?([0-9]{1,})?([.][0-9]*)?([Ee][+-]?[0-9]*)?[Dd]?$");
  std::wsmatch m;
  if (!std::regex_match(s, m, re) || !acceptedNumber(m, 2, 3)) return false;
  double d = std::wcstod(s.c_str(), nullptr);
  if (!std::isfinite(d) || std::fabs(d) > 5e9) return false;
  v = d * kPi / 180.0;
  return true;
}

bool parseDms(const std::wstring& s, double& v) {
  if (parseDecimalDegrees(s, v)) return true;
  static const std::wregex re(
      L"^([+-])?(([0-9]+)?([.][0-9]*)?([Ee][+-]?[0-9]+)?[Dd])?(([0-9]+)?([.][0-9]*)?([Ee][+-]?[0-9]+)?['])?"
      L"(([0-9]+)?([.][0-9]*)?([Ee][+-]?[0-9]+)?[\"])?$");
  std::wsmatch m;
  if (!std::regex_match(s, m, re)) return false;
  if (!m[2].matched && !m[6].matched && !m[10].matched) return false;
  auto part = [&](int g) { return m[g].matched ? std::wcstod(m[g].str().c_str(), nullptr) : 0.0; };
  double value = part(2) + part(6) / 60.0 + part(10) / 3600.0;
  if (m[1].matched && m[1].str() == L"-") value = -value;
  if (!std::isfinite(value) || std::fabs(value) >= 1e10) return false;
  v = value * kPi / 180.0;
  return true;
}

bool parseSuffixed(const std::wstring& s, const std::wregex& re, double scale, double& v) {
  std::wsmatch m;
  if (!std::regex_match(s, m, re) || !acceptedNumber(m, 2, 3)) return false;
  double d = std::wcstod(s.c_str(), nullptr);
  if (!std::isfinite(d) || std::fabs(d) >= 1e10) return false;
  v = d * scale;
  return true;
}

const std::wregex& gradSyntax() {
  static const std::wregex re(L"^([+-])?([0-9]+)?([.][0-9]*)?([Ee][+-]?[0-9]+)?[Gg]?$");
  return re;
}

const std::wregex& radianSyntax() {
  static const std::wregex re(L"^([+-])?([0-9]+)?([.][0-9]*)?([Ee][+-]?[0-9]+)?[Rr]?$");
  return re;
}

double surveyorBase(wchar_t c) {
  switch (c) {
    case L'E': return 0.0;
    case L'S': return 1.5 * kPi;
    case L'W': return kPi;
    default: return kPi / 2;
  }
}

bool isBearingLetter(wchar_t c) { return c == L'N' || c == L'S' || c == L'E' || c == L'W'; }

bool parseSurveyor(const std::wstring& text, double& v) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == L'-') {
    negative = true;
    ++i;
  }
  if (i >= text.size()) return false;
  wchar_t first = wchar_t(std::towupper(text[i]));
  if (!isBearingLetter(first)) return parseDecimalDegrees(text, v);
  ++i;
  double result;
  if (first == L'E' || first == L'W') {
    if (i != text.size()) return false;
    result = first == L'E' ? 0.0 : kPi;
  } else if (i == text.size()) {
    result = first == L'N' ? kPi / 2 : 1.5 * kPi;
  } else {
    if (text[i] == L' ') ++i;
    else if (!(isDigit(text[i]) || text[i] == L'+' || text[i] == L'-')) return false;
    size_t start = i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ++i;
    while (i < text.size() && (isDigit(text[i]) || text[i] == L'.' || text[i] == L'd' || text[i] == L'D' ||
                               text[i] == L'\'' || text[i] == L'"'))
      ++i;
    double b;
    if (!parseDms(text.substr(start, i - start), b)) return false;
    if (b < -1e-10 || b > kPi / 2 + 1e-10) return false;
    if (i < text.size() && text[i] == L' ') ++i;
    if (i + 1 != text.size()) return false;
    wchar_t second = wchar_t(std::towupper(text[i]));
    if (!isBearingLetter(second)) return false;
    double b1 = surveyorBase(first), b2 = surveyorBase(second);
    if (first == second) result = b1;
    else if (first == L'S' && second == L'E') result = 1.5 * kPi + b;
    else {
      double d = b2 - b1;
      if (d > kPi) d -= k2Pi;
      else if (d <= -kPi) d += k2Pi;
      result = d > 0 ? b1 + b : b1 - b;
    }
  }
  v = negative ? -result : result;
  return true;
}

}  // namespace

UnitSettings unitSettingsOf(OdDbDatabase* db) {
  UnitSettings s;
  if (!db) return s;
  s.hasDb = true;
  s.lunits = db->getLUNITS();
  s.luprec = db->getLUPREC();
  s.dimzin = db->getDIMZIN();
  s.unitmode = db->getUNITMODE();
  s.aunits = db->getAUNITS();
  s.auprec = db->getAUPREC();
  s.angbase = db->getANGBASE();
  s.angdir = db->getANGDIR();
  return s;
}

std::wstring formatDecimal(double value, int precision, bool applySuppression, int zin, wchar_t separator) {
  if (precision < 0) precision = 0;
  if ((value < -1e-10 || value > 1e-10) && precision < 16) value += value > 0 ? 1e-17 : -1e-17;
  double av = std::fabs(value);
  int digits = av < 1.0 ? (precision > 30 ? 30 : precision) : (precision > 15 ? 15 : precision);
  if (value >= -1e-30 && value <= 1e-30) value = 0.0;
  std::wstring t = fmt(L"%0.*f", digits, value);
  if (t.size() > 16) {
    size_t limit = 17 + (av < 1.0 ? 1 : 0) + (value < 0 ? 1 : 0);
    size_t point = t.find(L'.');
    if (t.size() > limit && point != std::wstring::npos && point < limit) t.resize(limit);
  }
  if (applySuppression) {
    if (av < 1.0 && (zin & 4)) dropLeadingInteger(t);
    if (zin & 8) stripTrailingZeros(t);
    if (t.empty() || t == L"-") t = L"0";
  }
  if (t.size() >= 2 && t[0] == L'-' && t[1] == L'0' &&
      t.find_first_not_of(L"0.", 1) == std::wstring::npos)
    t.erase(0, 1);
  if (separator != 0 && separator != L'.') {
    size_t point = t.find(L'.');
    if (point != std::wstring::npos) t[point] = separator;
  }
  return t;
}

std::wstring formatReal(double value, int unit, int precision, int zin, wchar_t separator,
                        bool applySuppressionInDecimal, const UnitSettings& s) {
  if (precision < 0) precision = s.hasDb ? s.luprec : 0;
  if (precision < 0) precision = 0;
  unit = resolveLinearUnit(unit, s);
  if (zin == -1) zin = s.hasDb ? s.dimzin : 8;
  int unitmode = s.hasDb ? s.unitmode : 0;
  switch (unit) {
    case 1: return scientific(value, precision);
    case 3: return engineering(value, precision, zin, unitmode);
    case 4: return architectural(value, precision, zin, unitmode);
    case 5: return fractional(value, precision, unitmode);
    default:
      if (std::fabs(value) > 1e16) return scientific(value, precision);
      return formatDecimal(value, precision, applySuppressionInDecimal, zin, separator);
  }
}

bool parseDistance(const wchar_t* text, int unit, const UnitSettings& s, double& value) {
  if (!text) return false;
  std::wstring t = cleanInput(text);
  if (t.empty()) return false;
  unit = resolveLinearUnit(unit, s);
  double sign = 1.0;
  if (t[0] == L'-') {
    sign = -1.0;
    t.erase(0, 1);
  } else if (t[0] == L'+') {
    t.erase(0, 1);
  }
  double v;
  bool ok;
  if (t.find_first_of(L"Ee") != std::wstring::npos) ok = parseDecimal(t, v);
  else if (t.find_first_of(L"'\"") != std::wstring::npos) ok = (unit == 3 || unit == 4) && parseFeetInches(t, v);
  else if (t.find_first_of(L"- /") != std::wstring::npos) ok = parseFeetInches(t, v);
  else ok = parseDecimal(t, v);
  if (!ok) return false;
  value = sign * v;
  return true;
}

bool parseNumber(const wchar_t* text, double& value) {
  if (!text) return false;
  std::wstring t = cleanInput(text);
  if (t.empty()) return false;
  double sign = 1.0;
  if (t[0] == L'-') {
    sign = -1.0;
    t.erase(0, 1);
  } else if (t[0] == L'+') {
    t.erase(0, 1);
  }
  double v;
  bool ok;
  if (t.find_first_of(L"Ee") != std::wstring::npos) ok = parseDecimal(t, v);
  else if (t.find_first_of(L"'\"") != std::wstring::npos) ok = false;
  else if (t.find(L'/') != std::wstring::npos) ok = parseFeetInches(t, v);
  else ok = parseDecimal(t, v);
  if (!ok) return false;
  value = sign * v;
  return true;
}

bool formatAngle(int flags, double angle, int unit, int precision, int zin, wchar_t separator,
                 const UnitSettings& s, std::wstring& text) {
  text.clear();
  if (unit < 0) unit = s.hasDb ? s.aunits : 0;
  else if (unit > 4) unit = 4;
  if (unit < 0 || unit > 4) unit = 0;
  if (precision < 0) precision = s.hasDb ? s.auprec : 0;
  if (precision < 0) precision = 0;
  if (zin == -1) zin = s.hasDb ? s.dimzin : 8;
  if (!(flags & 1) && s.hasDb) angle = s.angdir == 1 ? s.angbase - angle : angle - s.angbase;
  if (!(flags & 8)) {
    if (flags & 4) {
      if (angle < 0 || angle > k2Pi) angle -= std::floor(angle / k2Pi) * k2Pi;
    } else {
      if (angle < -1e-10 || angle >= 6.283185307079586) angle -= std::floor(angle / k2Pi) * k2Pi;
      double t = std::pow(10.0, -(precision > 10 ? precision : 10));
      if (angle < t || std::fabs(angle - k2Pi) <= t) angle = 0.0;
    }
  }
  int unitmode = s.hasDb ? s.unitmode : 0;
  switch (unit) {
    case 1:
      if (!formatDms(angle, precision, text)) return false;
      if (flags & 2) degreeSign(text);
      return true;
    case 2:
      text = formatDecimal(angle * 180.0 / kPi * 1.1111111111111112, precision, true, zin, separator) + L"g";
      return true;
    case 3:
      text = formatDecimal(angle, precision, true, zin, separator) + L"r";
      return true;
    case 4:
      if (!formatSurveyor(angle, precision, unitmode, text)) return false;
      if (flags & 2) degreeSign(text);
      return true;
    default:
      text = formatDecimal(angle * 180.0 / kPi, precision, true, zin, separator);
      return true;
  }
}

bool parseAngle(int flags, const wchar_t* text, int unit, const UnitSettings& s, double& value) {
  if (!text) return false;
  std::wstring t = cleanInput(text);
  for (auto& c : t)
    if (c == L'\u00B0') c = L'd';
  double v = 0;
  bool ok;
  if (t.find_first_of(L"NnSsWw") != std::wstring::npos) ok = parseSurveyor(t, v);
  else if (t.find_first_of(L"Gg") != std::wstring::npos)
    ok = parseSuffixed(t, gradSyntax(), kPi / 180.0 * 0.9, v);
  else if (t.find_first_of(L"Rr") != std::wstring::npos)
    ok = parseSuffixed(t, radianSyntax(), 1.0, v);
  else if (t.find_first_of(L"\"'") != std::wstring::npos) ok = parseDms(t, v);
  else if (t.find_first_of(L"Dd") != std::wstring::npos) ok = parseDecimalDegrees(t, v);
  else if (t.find_first_of(L"Ee") != std::wstring::npos) ok = parseSurveyor(t, v);
  else {
    if (unit > 4) unit = 4;
    else if (unit < 0) unit = s.hasDb ? s.aunits : 0;
    if (unit < 0 || unit > 4) unit = 0;
    switch (unit) {
      case 1: ok = parseDms(t, v); break;
      case 2: ok = parseSuffixed(t, gradSyntax(), kPi / 180.0 * 0.9, v); break;
      case 3: ok = parseSuffixed(t, radianSyntax(), 1.0, v); break;
      case 4: ok = parseSurveyor(t, v); break;
      default: ok = parseDecimalDegrees(t, v); break;
    }
  }
  if (!ok) return false;
  double angbase = s.hasDb ? s.angbase : 0.0;
  if (!(flags & 4) && s.hasDb && s.angdir == 1) v = -v;
  double w = angbase + v;
  if (!(flags & 2)) w = normalise(w);
  if (s.hasDb && !(flags & 1)) {
    w -= angbase;
    if (!(flags & 2)) w = normalise(w);
  }
  value = w;
  return true;
}

}  // namespace hxdb
