#include "hxedParse.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "OdString.h"

namespace {

const double kPi = 3.14159265358979323846;

std::wstring trim(const std::wstring& s) {
  size_t b = s.find_first_not_of(L" \t");
  if (b == std::wstring::npos) return L"";
  size_t e = s.find_last_not_of(L" \t");
  return s.substr(b, e - b + 1);
}

std::wstring upper(std::wstring s) {
  for (auto& c : s) c = odToUpper(c);
  return s;
}

// Reads an unsigned decimal number at s[i]; advances i. Exponent optional.
bool readNumber(const std::wstring& s, size_t& i, double& out, bool allowExponent = true) {
  size_t start = i;
  bool digits = false;
  while (i < s.size() && std::iswdigit(s[i])) {
    ++i;
    digits = true;
  }
  if (i < s.size() && s[i] == L'.') {
    ++i;
    while (i < s.size() && std::iswdigit(s[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits) {
    i = start;
    return false;
  }
  if (allowExponent && i < s.size() && (s[i] == L'e' || s[i] == L'E')) {
    size_t save = i++;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) ++i;
    if (i < s.size() && std::iswdigit(s[i])) {
      while (i < s.size() && std::iswdigit(s[i])) ++i;
    } else {
      i = save;
    }
  }
  std::string narrow(s.begin() + long(start), s.begin() + long(i));
  char* end = nullptr;
  errno = 0;
  out = std::strtod(narrow.c_str(), &end);
  return errno != ERANGE && std::isfinite(out);
}

// "a/b" at i with integers a and b; b not zero.
bool readFraction(const std::wstring& s, size_t& i, double& out) {
  size_t start = i;
  double num = 0, den = 0;
  if (!readNumber(s, i, num, false) || i >= s.size() || s[i] != L'/') {
    i = start;
    return false;
  }
  ++i;
  if (!readNumber(s, i, den, false) || den == 0) {
    i = start;
    return false;
  }
  out = num / den;
  return true;
}

// A length without feet: "n", "n/d", "w-n/d", "w n/d", "n.n".
bool readPlainLength(const std::wstring& s, size_t& i, double& out) {
  size_t start = i;
  double frac = 0;
  if (readFraction(s, i, frac)) {
    out = frac;
    return true;
  }
  double whole = 0;
  if (!readNumber(s, i, whole, false)) return false;
  size_t afterWhole = i;
  if (i < s.size() && (s[i] == L'-' || s[i] == L' ')) {
    size_t j = i + 1;
    if (readFraction(s, j, frac)) {
      i = j;
      out = whole + frac;
      return true;
    }
  }
  i = afterWhole;
  out = whole;
  (void)start;
  return true;
}

}  // namespace

bool hxParseReal(const std::wstring& text, double& out) {
  std::wstring t = trim(text);
  if (t.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (t[i] == L'+' || t[i] == L'-') neg = t[i++] == L'-';
  double v = 0;
  if (!readNumber(t, i, v) || i != t.size()) return false;
  out = neg ? -v : v;
  return true;
}

bool hxParseInt(const std::wstring& text, long long& out) {
  std::wstring t = trim(text);
  if (t.empty()) return false;
  size_t i = 0;
  if (t[i] == L'+' || t[i] == L'-') ++i;
  if (i == t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (!std::iswdigit(t[k])) return false;
  if (t.size() - i > 10) return false;
  long long v = std::wcstoll(t.c_str(), nullptr, 10);
  if (v < INT_MIN || v > INT_MAX) return false;
  out = v;
  return true;
}

bool hxParseDistance(const std::wstring& text, int lunits, double& out) {
  std::wstring t = trim(text);
  if (t.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (t[i] == L'+' || t[i] == L'-') neg = t[i++] == L'-';
  std::wstring body = t.substr(i);
  double v = 0;
  if (hxParseReal(body, v)) {
    out = neg ? -v : v;
    return true;
  }
  size_t k = 0;
  bool feetInches = lunits == 3 || lunits == 4;
  size_t quote = body.find(L'\'');
  if (quote != std::wstring::npos) {
    if (!feetInches) return false;
    double feet = 0;
    size_t j = 0;
    if (!readNumber(body, j, feet, false) || j != quote) return false;
    k = quote + 1;
    double inches = 0;
    if (k < body.size() && body[k] == L'-') ++k;
    if (k < body.size()) {
      if (!readPlainLength(body, k, inches)) return false;
      if (k < body.size() && body[k] == L'"') ++k;
      if (k != body.size()) return false;
    }
    v = feet * 12.0 + inches;
  } else {
    if (!readPlainLength(body, k, v)) return false;
    if (k < body.size() && body[k] == L'"') {
      if (!feetInches) return false;
      ++k;
    }
    if (k != body.size()) return false;
  }
  out = neg ? -v : v;
  return true;
}

namespace {

// Degrees, minutes and seconds "45d30'15\"" (the "d" already read as the
// end of degrees); at i after "d".
bool readMinutesSeconds(const std::wstring& s, size_t& i, double& degrees) {
  double minutes = 0, seconds = 0;
  size_t j = i;
  if (j < s.size() && std::iswdigit(s[j])) {
    if (!readNumber(s, j, minutes, false) || j >= s.size() || s[j] != L'\'') return false;
    ++j;
    if (j < s.size() && (std::iswdigit(s[j]) || s[j] == L'.')) {
      if (!readNumber(s, j, seconds, false)) return false;
      if (j < s.size() && s[j] == L'"') ++j;
    }
  }
  i = j;
  degrees += minutes / 60.0 + seconds / 3600.0;
  return true;
}

// A value with an optional unit suffix; unit of plain numbers is aunits.
bool readAngleValue(const std::wstring& s, size_t& i, int aunits, double& radians) {
  double v = 0;
  if (!readNumber(s, i, v, true)) return false;
  if (i < s.size()) {
    wchar_t c = odToLower(s[i]);
    if (c == L'd' || c == 0xB0) {
      ++i;
      if (!readMinutesSeconds(s, i, v)) return false;
      radians = v * kPi / 180.0;
      return true;
    }
    if (c == L'g') {
      ++i;
      radians = v * kPi / 200.0;
      return true;
    }
    if (c == L'r') {
      ++i;
      radians = v;
      return true;
    }
  }
  switch (aunits) {
    case 2: radians = v * kPi / 200.0; break;
    case 3: radians = v; break;
    default: radians = v * kPi / 180.0; break;
  }
  return true;
}

bool parseBearing(const std::wstring& t, int aunits, double& out) {
  std::wstring u = upper(t);
  if (u == L"N") return out = kPi / 2, true;
  if (u == L"S") return out = 1.5 * kPi, true;
  if (u == L"E") return out = 0, true;
  if (u == L"W") return out = kPi, true;
  if (u.size() < 3 || (u[0] != L'N' && u[0] != L'S')) return false;
  wchar_t last = u.back();
  if (last != L'E' && last != L'W') return false;
  std::wstring mid = t.substr(1, t.size() - 2);
  size_t i = 0;
  double a = 0;
  // A bearing's figure is in degrees unless it carries its own unit.
  if (!readAngleValue(mid, i, aunits == 4 ? 0 : aunits, a) || i != mid.size()) return false;
  if (a < 0 || a > kPi / 2 + 1e-12) return false;
  bool north = u[0] == L'N', east = last == L'E';
  if (north && east) out = kPi / 2 - a;
  else if (north) out = kPi / 2 + a;
  else if (east) out = 1.5 * kPi + a;
  else out = 1.5 * kPi - a;
  return true;
}

}  // namespace

bool hxParseAngle(const std::wstring& text, int aunits, double& out, bool& absolute) {
  std::wstring t = trim(text);
  absolute = false;
  if (t.empty()) return false;
  if (std::iswalpha(t[0])) {
    if (parseBearing(t, aunits, out)) {
      absolute = true;
      return true;
    }
    return false;
  }
  size_t i = 0;
  bool neg = false;
  if (t[i] == L'+' || t[i] == L'-') neg = t[i++] == L'-';
  double a = 0;
  if (!readAngleValue(t, i, aunits, a) || i != t.size()) return false;
  out = neg ? -a : a;
  return true;
}

double hxUserAngleToDirection(double userAngle, const HxUnits& units) {
  double d = units.angbase + (units.angdir ? -userAngle : userAngle);
  d = std::fmod(d, 2 * kPi);
  if (d < 0) d += 2 * kPi;
  return d;
}

double hxDirectionToUserAngle(double direction, const HxUnits& units) {
  double a = units.angdir ? units.angbase - direction : direction - units.angbase;
  a = std::fmod(a, 2 * kPi);
  if (a < 0) a += 2 * kPi;
  return a;
}

bool hxParseDirection(const std::wstring& text, const HxUnits& units, double& direction) {
  double a = 0;
  bool absolute = false;
  if (!hxParseAngle(text, units.aunits, a, absolute)) return false;
  if (absolute) {
    direction = a;
    return true;
  }
  direction = hxUserAngleToDirection(a, units);
  return true;
}

bool hxParsePoint(const std::wstring& text, const HxUnits& units, HxTypedPoint& out) {
  std::wstring t = trim(text);
  if (t.empty()) return false;
  HxTypedPoint p;
  size_t i = 0;
  if (t[i] == L'@') {
    p.relative = true;
    ++i;
  }
  if (i < t.size() && t[i] == L'*') {
    p.world = true;
    ++i;
  }
  std::wstring body = t.substr(i);
  if (body.empty()) {
    if (!p.relative) return false;
    out = p;  // "@": no offset from the last point
    return true;
  }
  size_t lt = body.find(L'<');
  if (lt != std::wstring::npos) {
    double dist = 0, dir = 0;
    if (!hxParseDistance(body.substr(0, lt), units.lunits, dist)) return false;
    if (!hxParseDirection(body.substr(lt + 1), units, dir)) return false;
    p.polar = true;
    p.x = dist * std::cos(dir);
    p.y = dist * std::sin(dir);
    out = p;
    return true;
  }
  std::vector<std::wstring> parts;
  size_t start = 0;
  while (true) {
    size_t comma = body.find(L',', start);
    parts.push_back(body.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  double v[3] = {0, 0, 0};
  for (size_t k = 0; k < parts.size(); ++k)
    if (!hxParseDistance(parts[k], units.lunits, v[k])) return false;
  p.x = v[0];
  p.y = v[1];
  p.z = v[2];
  p.hasZ = parts.size() == 3;
  out = p;
  return true;
}

HxKeywordList hxParseKeywordList(const wchar_t* list) {
  HxKeywordList kl;
  if (!list) return kl;
  std::wstring s(list);
  bool global = false;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == L' ' || s[i] == L'\t' || s[i] == L',')) ++i;
    if (i >= s.size()) break;
    size_t j = i;
    while (j < s.size() && s[j] != L' ' && s[j] != L'\t') ++j;
    std::wstring word = s.substr(i, j - i);
    i = j;
    if (!global && word[0] == L'_') {
      global = true;
      word = word.substr(1);
      if (word.empty()) continue;
    }
    // Lists also join the last local and the first global name with the
    // underscore alone ("Previous Included_Reference Previous Included").
    size_t join = global ? std::wstring::npos : word.find(L'_');
    if (join != std::wstring::npos) {
      kl.local.push_back(word.substr(0, join));
      global = true;
      word = word.substr(join + 1);
      if (word.empty()) continue;
    }
    (global ? kl.global : kl.local).push_back(word);
  }
  if (kl.global.empty()) kl.global = kl.local;
  // A list that names more globals than locals keeps the extras unmatched.
  kl.global.resize(kl.local.size());
  for (size_t k = 0; k < kl.local.size(); ++k)
    if (kl.global[k].empty()) kl.global[k] = kl.local[k];
  return kl;
}

bool hxKeywordMatches(const std::wstring& keyword, const std::wstring& typed, bool wholeOnly) {
  if (typed.empty() || keyword.empty()) return false;
  std::wstring ku = upper(keyword), tu = upper(typed);
  if (ku == tu) return true;
  if (wholeOnly) return false;
  std::wstring caps;
  size_t lastCap = std::wstring::npos;
  for (size_t k = 0; k < keyword.size(); ++k)
    if (std::iswupper(keyword[k]) || std::iswdigit(keyword[k])) {
      caps += keyword[k];
      lastCap = k;
    }
  if (caps.empty()) return false;
  if (tu == caps) return true;
  return tu.size() >= lastCap + 1 && tu.size() <= ku.size() && ku.compare(0, tu.size(), tu) == 0;
}

int HxKeywordList::match(const std::wstring& typedIn) const {
  std::wstring typed = trim(typedIn);
  if (typed.empty()) return -1;
  const std::vector<std::wstring>* names = &local;
  if (typed[0] == L'_') {
    typed = typed.substr(1);
    names = &global;
  }
  for (int pass = 0; pass < 2; ++pass)
    for (size_t k = 0; k < names->size(); ++k)
      if (hxKeywordMatches((*names)[k], typed, pass == 0)) return int(k);
  return -1;
}

std::wstring HxKeywordList::globalAt(int index) const {
  return index >= 0 && size_t(index) < global.size() ? global[size_t(index)] : std::wstring();
}

std::wstring hxFormatReal(double value, int precision) {
  if (precision < 0) precision = 0;
  if (precision > 16) precision = 16;
  if (std::fabs(value) < 0.5 * std::pow(10.0, -precision)) value = 0;  // no "-0.0000"
  return odFormatWide(L"%.*f", precision, value);
}

std::wstring hxFormatDistance(double value, int lunits, int precision) {
  if (lunits == 1) return odFormatWide(L"%.*E", precision < 0 ? 0 : precision, value);
  if (lunits == 3 || lunits == 4) {
    bool neg = value < 0;
    double v = std::fabs(value);
    long long feet = (long long)std::floor(v / 12.0);
    double inches = v - double(feet) * 12.0;
    std::wstring in = hxFormatReal(inches, lunits == 3 ? precision : 0);
    if (in == L"12" || in.rfind(L"12.", 0) == 0) {
      ++feet;
      inches = 0;
      in = hxFormatReal(0, lunits == 3 ? precision : 0);
    }
    return odFormatWide(L"%s%lld'-%s\"", neg ? L"-" : L"", feet, in.c_str());
  }
  return hxFormatReal(value, precision);
}

std::wstring hxFormatAngle(double a, int aunits, int precision) {
  switch (aunits) {
    case 1: {
      double deg = a * 180.0 / kPi;
      bool neg = deg < 0;
      deg = std::fabs(deg);
      int d = int(deg);
      double rest = (deg - d) * 60.0;
      int m = int(rest);
      double s = (rest - m) * 60.0;
      if (precision <= 0) return odFormatWide(L"%s%dd", neg ? L"-" : L"", int(std::lround(deg)));
      if (precision <= 2) return odFormatWide(L"%s%dd%d'", neg ? L"-" : L"", d, int(std::lround(rest)));
      return odFormatWide(L"%s%dd%d'%s\"", neg ? L"-" : L"", d, m, hxFormatReal(s, precision - 4 < 0 ? 0 : precision - 4).c_str());
    }
    case 2: return hxFormatReal(a * 200.0 / kPi, precision) + L"g";
    case 3: return hxFormatReal(a, precision) + L"r";
    default: return hxFormatReal(a * 180.0 / kPi, precision);
  }
}
