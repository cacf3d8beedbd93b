#include "lmutadsFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "OdString.h"
#include "hxdbUnits.h"
#include "lmutadsSysVar.h"
#include "resbuf.h"

namespace lmutads {

namespace {

const double kPi = 3.141592653589793;

// Holds DIMZIN at a value for one conversion and sets it back on every
// path out of the scope.
class DimzinScope {
 public:
  explicit DimzinScope(short value) {
    m_read = getVar(L"DIMZIN", m_saved) == RTNORM;
    m_set = setVar(L"DIMZIN", value) == RTNORM;
  }
  ~DimzinScope() { restore(); }
  bool ok() const { return m_read && m_set; }
  int restore() {
    if (m_done) return m_restored;
    m_done = true;
    m_restored = m_read ? setVar(L"DIMZIN", m_saved) : RTERROR;
    return m_restored;
  }

 private:
  short m_saved = 0;
  bool m_read = false, m_set = false, m_done = false;
  int m_restored = RTERROR;
};

// Formats into the caller's buffer; false when it does not fit.
bool put(wchar_t* buf, unsigned size, const std::wstring& text) {
  if (!buf || size == 0 || text.size() + 1 > size) return false;
  std::wmemcpy(buf, text.c_str(), text.size() + 1);
  return true;
}

std::wstring fmt(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring s = odFormatWideV(format, args);
  va_end(args);
  return s;
}

std::wstring trimmed(const std::wstring& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

}  // namespace

wchar_t* FormatAngle(double angle, wchar_t* buf, unsigned size) {
  DimzinScope dz(1);
  int r = hxdbAngToS(angle, -1, -1, buf, size);
  dz.restore();
  return r == RTNORM ? buf : nullptr;
}

wchar_t* FormatReal(double value, wchar_t* buf, unsigned size) {
  int unit;
  if (std::fabs(std::fabs(value) - 1e16) < 1e-6) {
    short lunits = 0;
    unit = (getVar(L"LUNITS", lunits) == RTNORM && lunits != 3 && lunits != 4) ? lunits : 1;
  } else {
    unit = std::fabs(value) > 1e9 ? 1 : -1;
  }
  DimzinScope dz(1);
  int r = hxdbRToS(value, unit, -1, buf, size);
  dz.restore();
  return r == RTNORM ? buf : nullptr;
}

int formatRealOf3dsolid(double value, wchar_t* buf, unsigned size, short dimzin) {
  short lunits = 0, luprec = 0;
  if (getVar(L"LUNITS", lunits) != RTNORM) lunits = 0;
  if (getVar(L"LUPREC", luprec) != RTNORM) luprec = 0;
  int unit = -1;
  if (lunits == 2 && luprec >= 0 && luprec <= 8) {
    struct Limit {
      double value;
      bool inclusive;
    } limits[] = {{9999999999999990.0, false}, {99999999999999.9, true}, {9999999999999.99, false},
                  {999999999999.999, true},    {99999999999.9999, true}, {9999999999.99999, false},
                  {999999999.999999, true},    {99999999.9999999, true}, {9999999.99999999, false}};
    const Limit& l = limits[luprec];
    double a = std::fabs(value);
    if (l.inclusive ? a >= l.value : a > l.value) unit = 1;
  }
  DimzinScope dz(dimzin);
  int r = hxdbRToS(value, unit, -1, buf, size);
  dz.restore();
  return r;
}

int hxxdbRToS(const double& value, const int& unit, int precision, wchar_t* buf, unsigned size) {
  if (!buf) return RTERROR;
  DimzinScope dz(0);
  if (!dz.ok()) return RTERROR;
  int r = hxdbRToS(value, unit, precision, buf, size);
  int restored = dz.restore();
  return (r != RTNORM || restored != RTNORM) ? RTERROR : RTNORM;
}

int dmsAngleF2S(double angle, int precision, wchar_t* buf, unsigned size) {
  if (precision == -1) {
    short p = 0;
    if (getVar(L"AUPREC", p) != RTNORM) return RTERROR;
    precision = p;
  }
  if (precision < 0 || precision > 8) return RTERROR;
  double x = angle / kPi * 180.0;
  int d = (x >= -2147483648.0 && x <= 2147483647.0) ? int(x) : INT32_MIN;
  double m = std::fabs(x - double(d)) * 60.0;
  auto carryDegrees = [&d](double& minutes) {
    while (minutes > 59.0 + 1e-9 && minutes >= 60.0) {
      minutes -= 60.0;
      d = d < 0 ? d - 1 : d + 1;
    }
  };
  std::wstring text;
  if (precision == 0) {
    text = fmt(L"%0.0fd", x);
  } else if (precision <= 2) {
    double mm = double(int(m + 0.5));
    carryDegrees(mm);
    text = fmt(L"%dd%d'", d, int(mm));
  } else if (precision <= 4) {
    int mi = int(m);
    int s = int((m - mi) * 60.0 + 0.5);
    if (s > 59) {
      s -= 60;
      ++mi;
    }
    double mm = mi;
    carryDegrees(mm);
    text = fmt(L"%dd%d'%d\"", d, int(mm), s);
  } else {
    int mi = int(m);
    double secs = (m - mi) * 60.0;
    std::wstring secFormat = fmt(L"%%0.%df", precision - 4);
    std::wstring secText = fmt(secFormat.c_str(), secs);
    if (std::wcstod(secText.c_str(), nullptr) >= 60.0) {
      secs -= 60.0;
      secText = fmt(secFormat.c_str(), secs);
      ++mi;
    }
    double mm = mi;
    carryDegrees(mm);
    text = fmt(L"%dd%d'%s\"", d, int(mm), secText.c_str());
  }
  return put(buf, size, text) ? RTNORM : RTERROR;
}

int angleF2S(double angle, int unit, int precision, wchar_t* buf, unsigned size) {
  if (unit == -1) {
    short u = 0;
    if (getVar(L"AUNITS", u) != RTNORM) return RTERROR;
    unit = u;
  }
  if (precision == -1) {
    short p = 0;
    if (getVar(L"AUPREC", p) != RTNORM) return RTERROR;
    precision = p;
  }
  double value;
  const wchar_t* pattern;
  switch (unit) {
    case 0: value = angle / kPi * 180.0; pattern = L"%%0.%df"; break;
    case 1: return dmsAngleF2S(angle, precision, buf, size);
    case 2: value = angle / kPi * 200.0; pattern = L"%%0.%dfg"; break;
    case 3: value = angle; pattern = L"%%0.%dfr"; break;
    case 4: return hxdbAngToS(angle, 4, precision, buf, size);
    default: return RTREJ;
  }
  if (precision < 0) precision = 0;
  if (precision > 16) precision = 16;
  std::wstring format = fmt(pattern, precision);
  return put(buf, size, fmt(format.c_str(), value)) ? RTNORM : RTERROR;
}

bool isNumber(const wchar_t* text) {
  if (!text || !text[0]) return false;
  int points = 0, digits = 0;
  for (const wchar_t* p = text; *p; ++p) {
    wchar_t c = *p;
    if (std::iswdigit(c)) {
      ++digits;
    } else if (c == L'.') {
      if (++points > 1) return false;
    } else if (!(c == L'-' && p == text)) {
      return false;
    }
  }
  return digits > 0;
}

int dmsAngleS2F(const wchar_t* text, double* angle) {
  if (!text || !text[0]) return RTERROR;
  bool negative = text[0] == L'-';
  std::wstring field;
  double sum = 0.0;
  int fields = 0;
  bool haveDegrees = false, haveMinutes = false, haveSeconds = false;
  for (const wchar_t* p = text; *p; ++p) {
    wchar_t c = *p;
    int kind = (c == L'd' || c == L'D') ? 0 : c == L'\'' ? 1 : c == L'"' ? 2 : -1;
    if (kind < 0) {
      if (haveSeconds) return RTERROR;  // nothing may follow the seconds
      if (field.size() >= 255) return RTERROR;
      field += c;
      continue;
    }
    if (haveSeconds) return RTERROR;
    if (field.empty()) return RTNONE;
    if (!isNumber(field.c_str())) return RTERROR;
    double v = std::wcstod(field.c_str(), nullptr);
    if (negative && fields > 0) v = -v;
    if (kind == 0) {
      if (fields > 0) return RTERROR;
      haveDegrees = true;
    } else if (kind == 1) {
      if (haveMinutes || haveSeconds) return RTERROR;
      haveMinutes = true;
      v /= 60.0;
    } else {
      haveSeconds = true;
      v /= 3600.0;
    }
    sum += v;
    ++fields;
    field.clear();
  }
  if (!field.empty()) return RTERROR;
  if (fields == 0) return RTERROR;
  (void)haveDegrees;
  if (angle) *angle = sum / 180.0 * kPi;
  return RTNORM;
}

int angleS2F(const wchar_t* text, int unit, double* angle) {
  if (unit == -1) {
    short u = 0;
    if (getVar(L"AUNITS", u) != RTNORM) return RTERROR;
    unit = u;
  }
  if (!text) return RTERROR;
  if (isNumber(text)) {
    double v = std::wcstod(text, nullptr);
    if (unit > 4 || unit < -1) return RTREJ;
    double r = unit == 2 ? v / 200.0 * kPi : unit == 3 ? v : v / 180.0 * kPi;
    if (angle) *angle = r;
    return RTNORM;
  }
  std::wstring t = trimmed(text);
  for (wchar_t& c : t) c = odToLower(c);
  if (t.empty()) return RTNONE;
  wchar_t last = t.back();
  if (last == L'g' || last == L'r') {
    std::wstring rest = trimmed(t.substr(0, t.size() - 1));
    if (rest.empty()) return RTNONE;
    if (!isNumber(rest.c_str())) return RTERROR;
    double v = std::wcstod(rest.c_str(), nullptr);
    if (angle) *angle = last == L'g' ? v / 200.0 * kPi : v;
    return RTNORM;
  }
  if (dmsAngleS2F(text, angle) == RTNORM) return RTNORM;
  return hxdbAngToF(text, unit, angle);
}

int findRealLowestBit(double value) {
  // The value printed with 100 decimals; only finite values that fit.
  if (!std::isfinite(value) || std::fabs(value) >= 1e157) return 0;
  char text[400];
  std::snprintf(text, sizeof text, "%0.100f", value);
  const char* point = std::strchr(text, '.');
  if (!point) return 0;
  int last = 0;
  for (int i = 1; point[i]; ++i) {
    char c = point[i];
    if (c == '0' || (i == 17 && c == '1')) continue;
    last = i;
  }
  return -last;
}

bool IsEqual(const double& a, const double& b, const double& tolerance) { return std::fabs(b - a) < tolerance; }

bool ParsePointFromString(const wchar_t* text, OdGePoint3d& point, int& count) {
  count = -1;
  if (!text) return false;
  std::wstring s(text);
  int commas = 0;
  for (wchar_t c : s)
    if (c == L',') ++commas;
  if (commas > 2) return false;
  std::vector<std::wstring> tokens;
  std::wstring cur;
  for (wchar_t c : s) {
    if (c == L',') {
      if (!cur.empty()) tokens.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) tokens.push_back(cur);
  if (int(tokens.size()) != commas + 1 || tokens.size() > 3) return false;
  double* coords[3] = {&point.x, &point.y, &point.z};
  for (size_t i = 0; i < tokens.size(); ++i) {
    double v = 0.0;
    if (hxdbDisToF(tokens[i].c_str(), -1, &v) != RTNORM) return false;
    *coords[i] = v;
  }
  count = int(tokens.size());
  return true;
}

}  // namespace lmutads
