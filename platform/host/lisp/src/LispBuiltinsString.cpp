// Text functions.
#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "LispInterp.h"

namespace hxlisp {

namespace {

Ref fStrcat(Interp&, Args& a) {
  size_t total = 0;
  for (size_t i = 0; i < a.size(); ++i) total += a.string(i).size();
  checkMemory(total * sizeof(wchar_t));
  std::wstring s;
  s.reserve(total);
  for (size_t i = 0; i < a.size(); ++i) s += a.string(i);
  return mkStr(std::move(s));
}

Ref fSubstr(Interp&, Args& a) {
  const std::wstring& s = a.string(0);
  int32_t start = a.integer(1);
  if (start < 1) a.badValue(1);
  int64_t len = a.has(2) ? a.integer(2) : INT32_MAX;
  if (len < 0) a.badValue(2);
  size_t from = size_t(start) - 1;
  if (from >= s.size()) return mkStr(L"");
  return mkStr(s.substr(from, size_t(len)));
}

Ref fStrlen(Interp&, Args& a) {
  int64_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += int64_t(a.string(i).size());
  return mkInt(int32_t(std::min<int64_t>(n, INT32_MAX)));
}

Ref fStrcase(Interp&, Args& a) {
  std::wstring s = a.string(0);
  bool lower = a.has(1) && a[1];
  for (auto& c : s) c = wchar_t(lower ? std::towlower(wint_t(c)) : std::towupper(wint_t(c)));
  return mkStr(std::move(s));
}

Ref fItoa(Interp&, Args& a) { return mkStr(std::to_wstring(a.integer(0))); }

Ref fAtoi(Interp&, Args& a) {
  const std::wstring& s = a.string(0);
  size_t i = 0;
  while (i < s.size() && (s[i] == L' ' || s[i] == L'\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
  int64_t v = 0;
  for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
    if (v < (int64_t(1) << 40)) v = v * 10 + (s[i] - L'0');
  if (negative) v = -v;
  // Text beyond the 32-bit range keeps the nearest end of the range.
  v = std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v));
  return mkInt(int32_t(v));
}

Ref fAtof(Interp&, Args& a) {
  const std::wstring& s = a.string(0);
  size_t i = 0;
  while (i < s.size() && (s[i] == L' ' || s[i] == L'\t')) ++i;
  // The longest leading part that reads as a number.
  Ref best;
  size_t end = i;
  while (end < s.size() && (std::wcschr(L"+-.eE", s[end]) || (s[end] >= L'0' && s[end] <= L'9'))) ++end;
  end = std::min(end, i + 400);
  for (size_t n = end; n > i; --n)
    if (parseNumber(std::wstring_view(s).substr(i, n - i), best)) return mkReal(numValue(best));
  return mkReal(0.0);
}

Ref fChr(Interp&, Args& a) {
  int32_t c = a.integer(0);
  if (c <= 0 || c > 0x10FFFF) return mkStr(L"");
  return mkStr(std::wstring(1, wchar_t(c)));
}

Ref fAscii(Interp&, Args& a) {
  const std::wstring& s = a.string(0);
  return mkInt(s.empty() ? 0 : int32_t(s[0]));
}

const Builtin kString[] = {
    {L"STRCAT", fStrcat, 0, -1}, {L"SUBSTR", fSubstr, 2, 3}, {L"STRLEN", fStrlen, 0, -1},
    {L"STRCASE", fStrcase, 1, 2}, {L"ITOA", fItoa, 1, 1},    {L"ATOI", fAtoi, 1, 1},
    {L"ATOF", fAtof, 1, 1},       {L"CHR", fChr, 1, 1},      {L"ASCII", fAscii, 1, 1},
};

}  // namespace

void addStringBuiltins(Interp& in) { in.addBuiltins(kString, sizeof kString / sizeof kString[0]); }

}  // namespace hxlisp
