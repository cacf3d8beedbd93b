// The wide string class of the application framework (CString), and its
// narrow counterpart CStringA.
#pragma once

#include <cstdarg>
#include <string>

#include "Win32Types.h"

class CStringW {
 public:
  CStringW() = default;
  CStringW(const CStringW&) = default;
  CStringW(CStringW&&) noexcept = default;
  CStringW(const wchar_t* s) { assign(s); }
  CStringW(const wchar_t* s, int len) : m_s(s && len > 0 ? std::wstring(s, size_t(len)) : std::wstring()) {}
  CStringW(wchar_t ch, int repeat = 1) : m_s(repeat > 0 ? size_t(repeat) : 0, ch) {}
  CStringW(const char* utf8);
  CStringW(const std::wstring& s) : m_s(s) {}
  CStringW& operator=(const CStringW&) = default;
  CStringW& operator=(CStringW&&) noexcept = default;
  CStringW& operator=(const wchar_t* s) { assign(s); return *this; }
  CStringW& operator=(wchar_t ch) { m_s.assign(1, ch); return *this; }
  CStringW& operator=(const char* utf8) { return *this = CStringW(utf8); }

  int GetLength() const { return int(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  wchar_t GetAt(int i) const { return (i >= 0 && size_t(i) < m_s.size()) ? m_s[size_t(i)] : 0; }
  void SetAt(int i, wchar_t ch) { if (i >= 0 && size_t(i) < m_s.size()) m_s[size_t(i)] = ch; }
  wchar_t operator[](int i) const { return GetAt(i); }
  operator const wchar_t*() const { return m_s.c_str(); }
  const wchar_t* GetString() const { return m_s.c_str(); }
  const std::wstring& str() const { return m_s; }

  // Writable buffer of at least minLength characters; ReleaseBuffer fixes
  // the length (-1: up to the first terminator).
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void Preallocate(int length) { if (length > 0) m_s.reserve(size_t(length)); }

  // printf-style formatting with the Windows wide conventions (%s is wide).
  void Format(const wchar_t* fmt, ...);
  void FormatV(const wchar_t* fmt, va_list args);
  void AppendFormat(const wchar_t* fmt, ...);
  void Append(const wchar_t* s) { if (s) m_s += s; }
  void Append(const wchar_t* s, int len) { if (s && len > 0) m_s.append(s, size_t(len)); }
  void AppendChar(wchar_t ch) { m_s += ch; }
  // Loads a string resource of the current resource module; false when
  // there is none (the text is then empty).
  BOOL LoadString(UINT id);
  BOOL LoadString(HINSTANCE instance, UINT id);

  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;
  int Collate(const wchar_t* s) const { return Compare(s); }
  int CollateNoCase(const wchar_t* s) const { return CompareNoCase(s); }

  CStringW Mid(int first) const;
  CStringW Mid(int first, int count) const;
  CStringW Left(int count) const;
  CStringW Right(int count) const;
  CStringW SpanIncluding(const wchar_t* set) const;
  CStringW SpanExcluding(const wchar_t* set) const;
  // Next token after start, separated by any of the delimiters; start
  // becomes -1 after the last token.
  CStringW Tokenize(const wchar_t* delimiters, int& start) const;

  CStringW& MakeUpper();
  CStringW& MakeLower();
  CStringW& MakeReverse();
  int Replace(wchar_t oldCh, wchar_t newCh);
  int Replace(const wchar_t* oldStr, const wchar_t* newStr);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);
  CStringW& Trim() { TrimRight(); return TrimLeft(); }
  CStringW& Trim(wchar_t ch) { TrimRight(ch); return TrimLeft(ch); }
  CStringW& Trim(const wchar_t* set) { TrimRight(set); return TrimLeft(set); }
  CStringW& TrimLeft();
  CStringW& TrimLeft(wchar_t ch);
  CStringW& TrimLeft(const wchar_t* set);
  CStringW& TrimRight();
  CStringW& TrimRight(wchar_t ch);
  CStringW& TrimRight(const wchar_t* set);

  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* set) const;

  CStringW& operator+=(const CStringW& s) { m_s += s.m_s; return *this; }
  CStringW& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
  CStringW& operator+=(wchar_t ch) { m_s += ch; return *this; }

  friend CStringW operator+(const CStringW& a, const CStringW& b) { CStringW r(a); r += b; return r; }
  friend CStringW operator+(const CStringW& a, const wchar_t* b) { CStringW r(a); r += b; return r; }
  friend CStringW operator+(const wchar_t* a, const CStringW& b) { CStringW r(a); r += b; return r; }
  friend CStringW operator+(const CStringW& a, wchar_t b) { CStringW r(a); r += b; return r; }
  friend CStringW operator+(wchar_t a, const CStringW& b) { CStringW r(a); r += b; return r; }
  friend bool operator==(const CStringW& a, const CStringW& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CStringW& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
  friend bool operator==(const wchar_t* a, const CStringW& b) { return b == a; }
  friend bool operator!=(const CStringW& a, const CStringW& b) { return a.m_s != b.m_s; }
  friend bool operator!=(const CStringW& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CStringW& b) { return !(b == a); }
  friend bool operator<(const CStringW& a, const CStringW& b) { return a.m_s < b.m_s; }
  friend bool operator>(const CStringW& a, const CStringW& b) { return a.m_s > b.m_s; }
  friend bool operator<=(const CStringW& a, const CStringW& b) { return a.m_s <= b.m_s; }
  friend bool operator>=(const CStringW& a, const CStringW& b) { return a.m_s >= b.m_s; }

 private:
  void assign(const wchar_t* s);
  std::wstring m_s;
};

typedef CStringW CString;

// Narrow text (UTF-8 unless a format says otherwise).
class CStringA {
 public:
  CStringA() = default;
  CStringA(const char* s) : m_s(s ? s : "") {}
  CStringA(const char* s, int len) : m_s(s && len > 0 ? std::string(s, size_t(len)) : std::string()) {}
  CStringA(const wchar_t* s);  // encodes UTF-8
  CStringA(const CStringW& s) : CStringA(s.GetString()) {}
  int GetLength() const { return int(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  operator const char*() const { return m_s.c_str(); }
  const char* GetString() const { return m_s.c_str(); }
  char* GetBuffer(int minLength = 0);
  void ReleaseBuffer(int newLength = -1);
  void Format(const char* fmt, ...);
  CStringA& operator+=(const char* s) { if (s) m_s += s; return *this; }
  friend bool operator==(const CStringA& a, const char* b) { return a.m_s == (b ? b : ""); }

 private:
  std::string m_s;
};

// The resource module that CString::LoadString and dialogs read from, and
// the instance of the running module.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
HINSTANCE AfxGetInstanceHandle();
