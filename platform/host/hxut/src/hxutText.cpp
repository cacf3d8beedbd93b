#include "hxut.h"

#include <chrono>
#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "OdString.h"

namespace {

wchar_t fold(wchar_t c, bool ignoreCase) { return ignoreCase ? odToLower(c) : c; }

// Matches one set "[...]" starting at pattern[i] == '['; advances i past
// the closing bracket. A set without its closing bracket matches "[" as a
// plain character.
bool matchSet(const std::wstring& p, size_t& i, wchar_t c, bool ignoreCase, bool& ok) {
  size_t j = i + 1;
  bool negate = false;
  if (j < p.size() && p[j] == L'~') {
    negate = true;
    ++j;
  }
  bool found = false;
  bool first = true;
  while (j < p.size() && (p[j] != L']' || first)) {
    wchar_t lo = p[j];
    if (lo == L'`' && j + 1 < p.size()) lo = p[++j];
    if (j + 2 < p.size() && p[j + 1] == L'-' && p[j + 2] != L']') {
      wchar_t hi = p[j + 2];
      wchar_t fc = fold(c, ignoreCase);
      if (fc >= fold(lo, ignoreCase) && fc <= fold(hi, ignoreCase)) found = true;
      j += 3;
    } else {
      if (fold(lo, ignoreCase) == fold(c, ignoreCase)) found = true;
      ++j;
    }
    first = false;
  }
  if (j >= p.size()) {
    ok = false;  // unterminated: treat "[" literally
    return c == L'[';
  }
  ok = true;
  i = j + 1;
  return found != negate;
}

bool matchOne(const std::wstring& s, size_t si, const std::wstring& p, size_t pi, bool ignoreCase) {
  while (pi < p.size()) {
    wchar_t pc = p[pi];
    if (pc == L'*') {
      while (pi < p.size() && p[pi] == L'*') ++pi;
      if (pi == p.size()) return true;
      for (size_t k = si; k <= s.size(); ++k)
        if (matchOne(s, k, p, pi, ignoreCase)) return true;
      return false;
    }
    if (si >= s.size()) return false;
    wchar_t c = s[si];
    switch (pc) {
      case L'?':
        ++pi;
        break;
      case L'#':
        if (!std::iswdigit(c)) return false;
        ++pi;
        break;
      case L'@':
        if (!std::iswalpha(c)) return false;
        ++pi;
        break;
      case L'.':
        if (std::iswalnum(c)) return false;
        ++pi;
        break;
      case L'[': {
        bool ok = true;
        size_t next = pi;
        bool m = matchSet(p, next, c, ignoreCase, ok);
        if (!m) return false;
        pi = ok ? next : pi + 1;
        break;
      }
      case L'`':
        if (pi + 1 < p.size()) ++pi;
        if (fold(p[pi], ignoreCase) != fold(c, ignoreCase)) return false;
        ++pi;
        break;
      default:
        if (fold(pc, ignoreCase) != fold(c, ignoreCase)) return false;
        ++pi;
        break;
    }
    ++si;
  }
  return si == s.size();
}

std::vector<std::wstring> alternatives(const std::wstring& p) {
  std::vector<std::wstring> out(1);
  bool inSet = false;
  for (size_t i = 0; i < p.size(); ++i) {
    wchar_t c = p[i];
    if (c == L'`' && i + 1 < p.size()) {
      out.back() += c;
      out.back() += p[++i];
      continue;
    }
    if (c == L'[') inSet = true;
    if (c == L']') inSet = false;
    if (c == L',' && !inSet) {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

}  // namespace

int hxutWcMatchEx(const wchar_t* string, const wchar_t* pattern, int ignoreCase) {
  if (!string || !pattern) return RTERROR;
  std::wstring s(string);
  for (const auto& alt : alternatives(pattern)) {
    bool negate = !alt.empty() && alt[0] == L'~';
    std::wstring body = negate ? alt.substr(1) : alt;
    bool m = matchOne(s, 0, body, 0, ignoreCase != 0);
    if (m != negate) return RTNORM;
  }
  return RTERROR;
}

int hxutWcMatch(const wchar_t* string, const wchar_t* pattern) { return hxutWcMatchEx(string, pattern, 0); }

int hxutCompareString(const wchar_t* a, const wchar_t* b) {
  if (!a || !b) return 0;
  int r = OdString(a).compareNoCase(b);
  return r < 0 ? 1 : r == 0 ? 2 : 3;
}

std::wstring hxutTrimWhiteSpace(const std::wstring& text) {
  const wchar_t* ws = L" \t\r\n\f\v";
  size_t b = text.find_first_not_of(ws);
  if (b == std::wstring::npos) return L"";
  size_t e = text.find_last_not_of(ws);
  return text.substr(b, e - b + 1);
}

wchar_t* hxutTrimWhiteSpace(wchar_t* text) {
  if (!text) return text;
  std::wstring t = hxutTrimWhiteSpace(std::wstring(text));
  std::wmemcpy(text, t.c_str(), t.size() + 1);
  return text;
}

bool hxutIsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

bool hxutStrValid(const wchar_t* text) { return text && *text; }

int hxutSPrintf(wchar_t* buffer, size_t size, const wchar_t* format, ...) {
  if (!buffer || size == 0) return -1;
  buffer[0] = 0;
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  std::wstring s = odFormatWideV(format, args);
  va_end(args);
  size_t n = s.size() < size ? s.size() : size - 1;
  std::wmemcpy(buffer, s.c_str(), n);
  buffer[n] = 0;
  return n == s.size() ? int(n) : -1;
}

unsigned long hxutTickCount() {
  using namespace std::chrono;
  return (unsigned long)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
