#include "Win32String.h"

#include <iconv.h>

#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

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

namespace {

// The wide characters of a byte run in a code page; false for a sequence
// the code page does not know when strict (else U+FFFD stands for it).
bool decodeBytes(UINT codePage, const char* s, size_t n, bool strict, std::wstring& out) {
  const char* name = codePage == 936 ? "GBK" : "UTF-8";
  iconv_t cd = iconv_open("WCHAR_T", name);
  if (cd == iconv_t(-1)) return false;
  std::vector<wchar_t> buffer(n + 1);
  char* in = const_cast<char*>(s);
  size_t inLeft = n;
  char* outp = reinterpret_cast<char*>(buffer.data());
  size_t outLeft = buffer.size() * sizeof(wchar_t);
  bool ok = true;
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outp, &outLeft) != size_t(-1)) continue;
    if (strict || outLeft < sizeof(wchar_t)) {
      ok = false;
      break;
    }
    *reinterpret_cast<wchar_t*>(outp) = L'\xFFFD';
    outp += sizeof(wchar_t);
    outLeft -= sizeof(wchar_t);
    ++in;
    --inLeft;
  }
  iconv_close(cd);
  out.assign(buffer.data(), reinterpret_cast<wchar_t*>(outp));
  return ok;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int count, LPWSTR target, int size) {
  if (!source || (codePage != CP_ACP && codePage != CP_UTF8 && codePage != 936) || size < 0 || (size > 0 && !target)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = count < 0 ? std::strlen(source) + 1 : size_t(count);
  std::wstring out;
  if (!decodeBytes(codePage, source, n, (flags & MB_ERR_INVALID_CHARS) != 0, out)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (size == 0) return int(out.size());
  if (out.size() > size_t(size)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::wmemcpy(target, out.data(), out.size());
  return int(out.size());
}
