#include "AtlStr.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "OdString.h"
#include "Win32Module.h"

namespace {
HINSTANCE g_resourceHandle = nullptr;

int sign(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }
}  // namespace

HINSTANCE AfxGetResourceHandle() { return g_resourceHandle; }
void AfxSetResourceHandle(HINSTANCE instance) { g_resourceHandle = instance; }
HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleW(nullptr); }

// ---- CStringW ---------------------------------------------------------------

CStringW::CStringW(const char* utf8) : m_s(utf8 ? odFromUtf8(utf8) : std::wstring()) {}

void CStringW::assign(const wchar_t* s) {
  // A resource id passed as a string pointer loads that string.
  if (s && IS_INTRESOURCE(s)) {
    LoadString(UINT(reinterpret_cast<ULONG_PTR>(s)));
    return;
  }
  m_s = s ? s : L"";
}

wchar_t* CStringW::GetBuffer(int minLength) {
  if (minLength > 0 && size_t(minLength) > m_s.size()) m_s.resize(size_t(minLength));
  return m_s.data();
}

wchar_t* CStringW::GetBufferSetLength(int length) {
  m_s.resize(length > 0 ? size_t(length) : 0);
  return m_s.data();
}

void CStringW::ReleaseBuffer(int newLength) {
  if (newLength < 0) m_s.resize(std::wcslen(m_s.c_str()));
  else if (size_t(newLength) <= m_s.size()) m_s.resize(size_t(newLength));
}

void CStringW::Format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  m_s = odFormatWideV(fmt, args);
  va_end(args);
}

void CStringW::FormatV(const wchar_t* fmt, va_list args) { m_s = odFormatWideV(fmt, args); }

void CStringW::AppendFormat(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  m_s += odFormatWideV(fmt, args);
  va_end(args);
}

BOOL CStringW::LoadString(UINT id) { return LoadString(AfxGetResourceHandle(), id); }

BOOL CStringW::LoadString(HINSTANCE instance, UINT id) {
  const wchar_t* s = hxFindResourceString(instance, id);
  if (!s && instance != AfxGetResourceHandle()) s = hxFindResourceString(AfxGetResourceHandle(), id);
  m_s = s ? s : L"";
  return s ? TRUE : FALSE;
}

int CStringW::Compare(const wchar_t* s) const { return sign(std::wcscmp(m_s.c_str(), s ? s : L"")); }

int CStringW::CompareNoCase(const wchar_t* s) const { return OdString(m_s).compareNoCase(s ? s : L""); }

CStringW CStringW::Mid(int first) const { return Mid(first, GetLength()); }

CStringW CStringW::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (size_t(first) >= m_s.size()) return CStringW();
  return CStringW(m_s.substr(size_t(first), size_t(count)));
}

CStringW CStringW::Left(int count) const {
  if (count <= 0) return CStringW();
  return CStringW(m_s.substr(0, size_t(count)));
}

CStringW CStringW::Right(int count) const {
  if (count <= 0) return CStringW();
  if (size_t(count) >= m_s.size()) return *this;
  return CStringW(m_s.substr(m_s.size() - size_t(count)));
}

CStringW CStringW::SpanIncluding(const wchar_t* set) const {
  return Left(int(std::wcsspn(m_s.c_str(), set ? set : L"")));
}

CStringW CStringW::SpanExcluding(const wchar_t* set) const {
  return Left(int(std::wcscspn(m_s.c_str(), set ? set : L"")));
}

CStringW CStringW::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0 || size_t(start) >= m_s.size() || !delimiters) {
    start = -1;
    return CStringW();
  }
  size_t b = m_s.find_first_not_of(delimiters, size_t(start));
  if (b == std::wstring::npos) {
    start = -1;
    return CStringW();
  }
  size_t e = m_s.find_first_of(delimiters, b);
  if (e == std::wstring::npos) e = m_s.size();
  start = int(e + 1);
  return CStringW(m_s.substr(b, e - b));
}

CStringW& CStringW::MakeUpper() {
  OdString o(m_s);
  m_s = o.makeUpper().str();
  return *this;
}

CStringW& CStringW::MakeLower() {
  OdString o(m_s);
  m_s = o.makeLower().str();
  return *this;
}

CStringW& CStringW::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

int CStringW::Replace(wchar_t oldCh, wchar_t newCh) {
  OdString o(m_s);
  int n = o.replace(oldCh, newCh);
  m_s = o.str();
  return n;
}

int CStringW::Replace(const wchar_t* oldStr, const wchar_t* newStr) {
  OdString o(m_s);
  int n = o.replace(oldStr, newStr);
  m_s = o.str();
  return n;
}

int CStringW::Remove(wchar_t ch) {
  size_t before = m_s.size();
  m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
  return int(before - m_s.size());
}

int CStringW::Insert(int index, wchar_t ch) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(m_s.begin() + index, ch);
  return GetLength();
}

int CStringW::Insert(int index, const wchar_t* s) {
  index = std::clamp(index, 0, GetLength());
  if (s) m_s.insert(size_t(index), s);
  return GetLength();
}

int CStringW::Delete(int index, int count) {
  if (index >= 0 && count > 0 && size_t(index) < m_s.size()) m_s.erase(size_t(index), size_t(count));
  return GetLength();
}

CStringW& CStringW::TrimLeft() {
  size_t i = 0;
  while (i < m_s.size() && std::iswspace(wint_t(m_s[i]))) ++i;
  m_s.erase(0, i);
  return *this;
}

CStringW& CStringW::TrimLeft(wchar_t ch) {
  size_t i = 0;
  while (i < m_s.size() && m_s[i] == ch) ++i;
  m_s.erase(0, i);
  return *this;
}

CStringW& CStringW::TrimLeft(const wchar_t* set) {
  m_s.erase(0, std::wcsspn(m_s.c_str(), set ? set : L""));
  return *this;
}

CStringW& CStringW::TrimRight() {
  while (!m_s.empty() && std::iswspace(wint_t(m_s.back()))) m_s.pop_back();
  return *this;
}

CStringW& CStringW::TrimRight(wchar_t ch) {
  while (!m_s.empty() && m_s.back() == ch) m_s.pop_back();
  return *this;
}

CStringW& CStringW::TrimRight(const wchar_t* set) {
  if (!set) return *this;
  while (!m_s.empty() && std::wcschr(set, m_s.back())) m_s.pop_back();
  return *this;
}

int CStringW::Find(wchar_t ch, int start) const {
  if (start < 0) start = 0;
  size_t p = m_s.find(ch, size_t(start));
  return p == std::wstring::npos ? -1 : int(p);
}

int CStringW::Find(const wchar_t* sub, int start) const {
  if (!sub) return -1;
  if (start < 0) start = 0;
  size_t p = m_s.find(sub, size_t(start));
  return p == std::wstring::npos ? -1 : int(p);
}

int CStringW::ReverseFind(wchar_t ch) const {
  size_t p = m_s.rfind(ch);
  return p == std::wstring::npos ? -1 : int(p);
}

int CStringW::FindOneOf(const wchar_t* set) const {
  if (!set) return -1;
  size_t p = m_s.find_first_of(set);
  return p == std::wstring::npos ? -1 : int(p);
}

// ---- CStringA ---------------------------------------------------------------

CStringA::CStringA(const wchar_t* s) : m_s(s ? odToUtf8(s) : std::string()) {}

char* CStringA::GetBuffer(int minLength) {
  if (minLength > 0 && size_t(minLength) > m_s.size()) m_s.resize(size_t(minLength));
  return m_s.data();
}

void CStringA::ReleaseBuffer(int newLength) {
  if (newLength < 0) m_s.resize(std::char_traits<char>::length(m_s.c_str()));
  else if (size_t(newLength) <= m_s.size()) m_s.resize(size_t(newLength));
}

void CStringA::Format(const char* fmt, ...) {
  if (!fmt) {
    m_s.clear();
    return;
  }
  va_list args, copy;
  va_start(args, fmt);
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0) {
    m_s.clear();
  } else {
    std::vector<char> buf(size_t(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    m_s.assign(buf.data(), size_t(n));
  }
  va_end(args);
}
