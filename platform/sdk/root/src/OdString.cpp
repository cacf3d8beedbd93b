#include "OdString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

const OdString OdString::kEmpty;

// ---- UTF-8 ---------------------------------------------------------------

std::string odToUtf8(std::wstring_view s) {
  std::string out;
  out.reserve(s.size());
  for (wchar_t wc : s) {
    uint32_t c = uint32_t(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring odFromUtf8(std::string_view s) {
  std::wstring out;
  out.reserve(s.size());
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char b = (unsigned char)s[i];
    uint32_t c;
    int extra;
    if (b < 0x80) { c = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else { out += wchar_t(0xFFFD); ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= n || (((unsigned char)s[i + k]) & 0xC0) != 0x80) { ok = false; break; }
      c = (c << 6) | (((unsigned char)s[i + k]) & 0x3F);
    }
    if (!ok) { out += wchar_t(0xFFFD); ++i; continue; }
    out += wchar_t(c);
    i += size_t(extra) + 1;
  }
  return out;
}

OdString::OdString(const char* utf8) : m_s(utf8 ? odFromUtf8(utf8) : std::wstring()) {}

std::string OdString::utf8() const { return odToUtf8(m_s); }

// ---- Formatting ----------------------------------------------------------

std::wstring odTranslateWideFormat(const wchar_t* fmt) {
  std::wstring out;
  if (!fmt) return out;
  for (const wchar_t* p = fmt; *p; ++p) {
    if (*p != L'%') { out += *p; continue; }
    out += *p++;
    if (*p == L'%') { out += *p; continue; }
    if (!*p) break;
    // flags, width, precision
    while (*p && std::wcschr(L"-+ #0", *p)) out += *p++;
    while (*p && (std::iswdigit(*p) || *p == L'*')) out += *p++;
    if (*p == L'.') {
      out += *p++;
      while (*p && (std::iswdigit(*p) || *p == L'*')) out += *p++;
    }
    // length modifiers, Windows flavour
    enum { none, h, l, ll, I64, I32, L_ } len = none;
    if (*p == L'h') { len = h; ++p; if (*p == L'h') { out += L"h"; ++p; } }
    else if (*p == L'l') { ++p; if (*p == L'l') { len = ll; ++p; } else len = l; }
    else if (*p == L'I' && p[1] == L'6' && p[2] == L'4') { len = I64; p += 3; }
    else if (*p == L'I' && p[1] == L'3' && p[2] == L'2') { len = I32; p += 3; }
    else if (*p == L'I') { len = ll; ++p; }  // pointer-sized
    else if (*p == L'L') { len = L_; ++p; }
    else if (*p == L'z' || *p == L'j' || *p == L't') { out += *p++; }
    wchar_t conv = *p;
    if (!conv) break;
    switch (conv) {
      case L's':
        out += (len == h) ? L"s" : L"ls";
        break;
      case L'S':
        out += (len == l) ? L"ls" : L"s";
        break;
      case L'c':
        out += (len == h) ? L"c" : L"lc";
        break;
      case L'C':
        out += (len == l) ? L"lc" : L"c";
        break;
      case L'd': case L'i': case L'u': case L'x': case L'X': case L'o':
        // LONG is 32 bits in the interfaces this code serves.
        if (len == ll || len == I64) out += L"ll";
        else if (len == h) out += L"h";
        out += conv;
        break;
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
        if (len == L_) out += L"L";
        out += conv;
        break;
      default:
        out += conv;
    }
  }
  return out;
}

std::wstring odFormatWideV(const wchar_t* fmt, va_list args) {
  if (!fmt) return std::wstring();
  std::wstring f = odTranslateWideFormat(fmt);
  std::vector<wchar_t> buf(256);
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buf.data(), buf.size(), f.c_str(), copy);
    va_end(copy);
    if (n >= 0 && size_t(n) < buf.size()) return std::wstring(buf.data(), size_t(n));
    if (buf.size() > (1u << 24)) return std::wstring();  // malformed format
    buf.resize(buf.size() * 4);
  }
}

std::wstring odFormatWide(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring s = odFormatWideV(fmt, args);
  va_end(args);
  return s;
}

OdString& OdString::format(const OdChar* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  m_s = odFormatWideV(fmt, args);
  va_end(args);
  return *this;
}

OdString& OdString::formatV(const OdChar* fmt, va_list args) {
  m_s = odFormatWideV(fmt, args);
  return *this;
}

// ---- Case ----------------------------------------------------------------

wchar_t odToUpper(wchar_t ch) { return wchar_t(std::towupper(wint_t(ch))); }
wchar_t odToLower(wchar_t ch) { return wchar_t(std::towlower(wint_t(ch))); }

namespace {
// Full-width Latin letters and the other letters towupper leaves alone in the
// "C" locale still compare as written; ASCII and Latin-1 fold here explicitly
// so comparisons do not depend on the process locale.
wchar_t foldUpper(wchar_t ch) {
  if (ch >= L'a' && ch <= L'z') return wchar_t(ch - 32);
  if (ch < 128) return ch;
  if ((ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)) return wchar_t(ch - 32);
  if (ch >= 0xFF41 && ch <= 0xFF5A) return wchar_t(ch - 0x20);  // full-width a-z
  wchar_t u = odToUpper(ch);
  return u;
}
}  // namespace

int OdString::compare(const OdChar* s) const {
  int r = std::wcscmp(m_s.c_str(), s ? s : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int OdString::compareNoCase(const OdChar* s) const {
  const wchar_t* a = m_s.c_str();
  const wchar_t* b = s ? s : L"";
  for (;; ++a, ++b) {
    wchar_t ca = foldUpper(*a), cb = foldUpper(*b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
  }
}

OdString& OdString::makeUpper() {
  for (auto& c : m_s) c = foldUpper(c);
  return *this;
}

OdString& OdString::makeLower() {
  for (auto& c : m_s) {
    if (c >= L'A' && c <= L'Z') c = wchar_t(c + 32);
    else if (c >= 128) c = odToLower(c);
  }
  return *this;
}

OdString& OdString::makeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

// ---- Buffer --------------------------------------------------------------

OdChar* OdString::getBuffer(int minLength) {
  if (minLength > 0 && size_t(minLength) > m_s.size()) m_s.resize(size_t(minLength));
  return m_s.data();
}

void OdString::releaseBuffer(int newLength) {
  if (newLength < 0) {
    size_t n = std::wcslen(m_s.c_str());
    m_s.resize(n);
  } else if (size_t(newLength) <= m_s.size()) {
    m_s.resize(size_t(newLength));
  }
}

// ---- Parts ---------------------------------------------------------------

OdString OdString::mid(int first) const { return mid(first, getLength()); }

OdString OdString::mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (size_t(first) >= m_s.size()) return OdString();
  return OdString(m_s.substr(size_t(first), size_t(count)));
}

OdString OdString::left(int count) const {
  if (count <= 0) return OdString();
  return OdString(m_s.substr(0, size_t(count)));
}

OdString OdString::right(int count) const {
  if (count <= 0) return OdString();
  if (size_t(count) >= m_s.size()) return *this;
  return OdString(m_s.substr(m_s.size() - size_t(count)));
}

OdString OdString::spanIncluding(const OdChar* set) const {
  return left(int(std::wcsspn(m_s.c_str(), set ? set : L"")));
}

OdString OdString::spanExcluding(const OdChar* set) const {
  return left(int(std::wcscspn(m_s.c_str(), set ? set : L"")));
}

// ---- Changing ------------------------------------------------------------

int OdString::replace(OdChar oldCh, OdChar newCh) {
  int n = 0;
  for (auto& c : m_s)
    if (c == oldCh) { c = newCh; ++n; }
  return n;
}

int OdString::replace(const OdChar* oldStr, const OdChar* newStr) {
  if (!oldStr || !*oldStr) return 0;
  std::wstring from(oldStr), to(newStr ? newStr : L"");
  int n = 0;
  size_t pos = 0;
  while ((pos = m_s.find(from, pos)) != std::wstring::npos) {
    m_s.replace(pos, from.size(), to);
    pos += to.size();
    ++n;
  }
  return n;
}

int OdString::remove(OdChar ch) {
  size_t before = m_s.size();
  m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
  return int(before - m_s.size());
}

int OdString::insert(int index, OdChar ch) {
  if (index < 0) index = 0;
  if (size_t(index) > m_s.size()) index = getLength();
  m_s.insert(m_s.begin() + index, ch);
  return getLength();
}

int OdString::insert(int index, const OdChar* s) {
  if (index < 0) index = 0;
  if (size_t(index) > m_s.size()) index = getLength();
  if (s) m_s.insert(size_t(index), s);
  return getLength();
}

int OdString::deleteChars(int index, int count) {
  if (index >= 0 && count > 0 && size_t(index) < m_s.size()) m_s.erase(size_t(index), size_t(count));
  return getLength();
}

OdString& OdString::trimLeft() {
  size_t i = 0;
  while (i < m_s.size() && std::iswspace(wint_t(m_s[i]))) ++i;
  m_s.erase(0, i);
  return *this;
}

OdString& OdString::trimLeft(OdChar ch) {
  size_t i = 0;
  while (i < m_s.size() && m_s[i] == ch) ++i;
  m_s.erase(0, i);
  return *this;
}

OdString& OdString::trimLeft(const OdChar* set) {
  m_s.erase(0, std::wcsspn(m_s.c_str(), set ? set : L""));
  return *this;
}

OdString& OdString::trimRight() {
  while (!m_s.empty() && std::iswspace(wint_t(m_s.back()))) m_s.pop_back();
  return *this;
}

OdString& OdString::trimRight(OdChar ch) {
  while (!m_s.empty() && m_s.back() == ch) m_s.pop_back();
  return *this;
}

OdString& OdString::trimRight(const OdChar* set) {
  if (!set) return *this;
  while (!m_s.empty() && std::wcschr(set, m_s.back())) m_s.pop_back();
  return *this;
}

// ---- Searching -----------------------------------------------------------

int OdString::find(OdChar ch, int start) const {
  if (start < 0) start = 0;
  size_t p = m_s.find(ch, size_t(start));
  return p == std::wstring::npos ? -1 : int(p);
}

int OdString::find(const OdChar* sub, int start) const {
  if (!sub) return -1;
  if (start < 0) start = 0;
  size_t p = m_s.find(sub, size_t(start));
  return p == std::wstring::npos ? -1 : int(p);
}

int OdString::reverseFind(OdChar ch) const {
  size_t p = m_s.rfind(ch);
  return p == std::wstring::npos ? -1 : int(p);
}

int OdString::findOneOf(const OdChar* set) const {
  if (!set) return -1;
  size_t p = m_s.find_first_of(set);
  return p == std::wstring::npos ? -1 : int(p);
}
