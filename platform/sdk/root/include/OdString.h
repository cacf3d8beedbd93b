// Wide-character string of the SDK. Characters are wchar_t (UTF-32 on this
// platform); narrow text given to or taken from it is UTF-8.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "OdaCommon.h"

class OdString {
 public:
  static const OdString kEmpty;

  OdString() = default;
  OdString(const OdString&) = default;
  OdString(OdString&&) noexcept = default;
  OdString(const OdChar* s) : m_s(s ? s : L"") {}
  OdString(const OdChar* s, int len) : m_s(s ? std::wstring(s, len < 0 ? 0 : size_t(len)) : std::wstring()) {}
  OdString(OdChar ch, int count) : m_s(count > 0 ? size_t(count) : 0, ch) {}
  OdString(const std::wstring& s) : m_s(s) {}
  OdString(std::wstring&& s) : m_s(std::move(s)) {}
  OdString(std::wstring_view s) : m_s(s) {}
  OdString(const char* utf8);  // decodes UTF-8
  OdString& operator=(const OdString&) = default;
  OdString& operator=(OdString&&) noexcept = default;
  OdString& operator=(const OdChar* s) { m_s = s ? s : L""; return *this; }
  OdString& operator=(OdChar ch) { m_s.assign(1, ch); return *this; }

  // Access
  int getLength() const { return int(m_s.size()); }
  bool isEmpty() const { return m_s.empty(); }
  void empty() { m_s.clear(); }
  const OdChar* c_str() const { return m_s.c_str(); }
  const OdChar* kwszPtr() const { return m_s.c_str(); }
  operator const OdChar*() const { return m_s.c_str(); }
  OdChar getAt(int i) const { return (i >= 0 && size_t(i) < m_s.size()) ? m_s[size_t(i)] : OdChar(0); }
  OdChar operator[](int i) const { return getAt(i); }
  void setAt(int i, OdChar ch) { if (i >= 0 && size_t(i) < m_s.size()) m_s[size_t(i)] = ch; }
  const std::wstring& str() const { return m_s; }
  std::wstring& str() { return m_s; }
  std::string utf8() const;

  // Buffer access in the style of the SDK: getBuffer gives a writable buffer
  // of at least minLength characters; releaseBuffer fixes the length (-1: up
  // to the first terminator).
  OdChar* getBuffer(int minLength = 0);
  void releaseBuffer(int newLength = -1);

  // Comparison
  int compare(const OdChar* s) const;
  int compareNoCase(const OdChar* s) const;
  int iCompare(const OdChar* s) const { return compareNoCase(s); }
  int collate(const OdChar* s) const { return compare(s); }

  // Building
  OdString& operator+=(const OdString& s) { m_s += s.m_s; return *this; }
  OdString& operator+=(const OdChar* s) { if (s) m_s += s; return *this; }
  OdString& operator+=(OdChar ch) { m_s += ch; return *this; }
  // printf-style formatting with the conventions of the Windows wide C
  // library: %s and %c take wide text, %hs/%S narrow text, %I64d 64 bits.
  OdString& format(const OdChar* fmt, ...);
  OdString& formatV(const OdChar* fmt, va_list args);

  // Parts
  OdString mid(int first) const;
  OdString mid(int first, int count) const;
  OdString left(int count) const;
  OdString right(int count) const;
  OdString spanIncluding(const OdChar* set) const;
  OdString spanExcluding(const OdChar* set) const;

  // Changing
  OdString& makeUpper();
  OdString& makeLower();
  OdString& makeReverse();
  int replace(OdChar oldCh, OdChar newCh);
  int replace(const OdChar* oldStr, const OdChar* newStr);
  int remove(OdChar ch);
  int insert(int index, OdChar ch);
  int insert(int index, const OdChar* s);
  int deleteChars(int index, int count = 1);
  OdString& trimLeft();
  OdString& trimLeft(OdChar ch);
  OdString& trimLeft(const OdChar* set);
  OdString& trimRight();
  OdString& trimRight(OdChar ch);
  OdString& trimRight(const OdChar* set);
  OdString& trim() { trimRight(); return trimLeft(); }

  // Searching; -1 when not found
  int find(OdChar ch) const { return find(ch, 0); }
  int find(OdChar ch, int start) const;
  int find(const OdChar* sub) const { return find(sub, 0); }
  int find(const OdChar* sub, int start) const;
  int reverseFind(OdChar ch) const;
  int findRev(OdChar ch) const { return reverseFind(ch); }
  int findOneOf(const OdChar* set) const;

  friend OdString operator+(const OdString& a, const OdString& b) { return OdString(a.m_s + b.m_s); }
  friend OdString operator+(const OdString& a, const OdChar* b) { OdString r(a); r += b; return r; }
  friend OdString operator+(const OdChar* a, const OdString& b) { OdString r(a); r += b; return r; }
  friend OdString operator+(const OdString& a, OdChar b) { OdString r(a); r += b; return r; }
  friend bool operator==(const OdString& a, const OdString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const OdString& a, const OdChar* b) { return a.m_s == (b ? b : L""); }
  friend bool operator!=(const OdString& a, const OdString& b) { return a.m_s != b.m_s; }
  friend bool operator!=(const OdString& a, const OdChar* b) { return !(a == b); }
  friend bool operator<(const OdString& a, const OdString& b) { return a.m_s < b.m_s; }
  friend bool operator>(const OdString& a, const OdString& b) { return a.m_s > b.m_s; }

 private:
  std::wstring m_s;
};

// Narrow text kept as bytes (UTF-8 unless a format says otherwise).
typedef std::string OdAnsiString;

// Conversions between wide text and UTF-8.
std::string odToUtf8(std::wstring_view s);
std::wstring odFromUtf8(std::string_view s);

// Formats with the Windows wide-printf conventions (see OdString::format).
std::wstring odFormatWideV(const wchar_t* fmt, va_list args);
std::wstring odFormatWide(const wchar_t* fmt, ...);
// Rewrites a Windows-convention wide format into the form the C library of
// this platform expects.
std::wstring odTranslateWideFormat(const wchar_t* fmt);

// Case folding of a single wide character, locale-independent.
wchar_t odToUpper(wchar_t ch);
wchar_t odToLower(wchar_t ch);
