#include "Win32String.h"

#include <cwchar>
#include <cwctype>

namespace {

int compareRange(const wchar_t* a, size_t na, const wchar_t* b, size_t nb, bool ignoreCase) {
  size_t n = na < nb ? na : nb;
  for (size_t i = 0; i < n; ++i) {
    wint_t x = ignoreCase ? std::towlower(a[i]) : wint_t(a[i]);
    wint_t y = ignoreCase ? std::towlower(b[i]) : wint_t(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

}  // namespace

int CompareStringW(LCID, DWORD flags, LPCWSTR first, int count1, LPCWSTR second, int count2) {
  if (!first || !second) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n1 = count1 < 0 ? std::wcslen(first) : size_t(count1);
  size_t n2 = count2 < 0 ? std::wcslen(second) : size_t(count2);
  int c = compareRange(first, n1, second, n2, (flags & NORM_IGNORECASE) != 0);
  return c < 0 ? CSTR_LESS_THAN : (c == 0 ? CSTR_EQUAL : CSTR_GREATER_THAN);
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
  return compareRange(a, std::wcslen(a), b, std::wcslen(b), true);
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count) {
  size_t na = std::wcslen(a), nb = std::wcslen(b);
  return compareRange(a, na < count ? na : count, b, nb < count ? nb : count, true);
}
