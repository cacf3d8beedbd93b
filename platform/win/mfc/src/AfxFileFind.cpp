#include "AfxFileFind.h"

#include <algorithm>

CFileFind::CFileFind() = default;

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close() {
  if (m_find && m_find != INVALID_HANDLE_VALUE) FindClose(m_find);
  m_find = nullptr;
  m_haveNext = false;
  m_haveCurrent = false;
}

BOOL CFileFind::FindFile(LPCWSTR name, DWORD) {
  Close();
  CString pattern = (name && *name) ? CString(name) : CString(L"*.*");
  int cut = std::max(pattern.ReverseFind(L'\\'), pattern.ReverseFind(L'/'));
  if (cut < 0 && pattern.GetLength() >= 2 && pattern[1] == L':') cut = 1;
  m_root = cut >= 0 ? pattern.Left(cut + 1) : CString();
  m_find = FindFirstFileW(pattern, &m_next);
  if (m_find == INVALID_HANDLE_VALUE) {
    m_find = nullptr;
    return FALSE;
  }
  m_haveNext = true;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (!m_haveNext) return FALSE;
  m_current = m_next;
  m_haveCurrent = true;
  m_haveNext = FindNextFileW(m_find, &m_next) != FALSE;
  return m_haveNext ? TRUE : FALSE;
}

CString CFileFind::GetFileName() const { return m_haveCurrent ? CString(m_current.cFileName) : CString(); }

CString CFileFind::GetFilePath() const { return m_haveCurrent ? m_root + GetFileName() : CString(); }

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  return dot > 0 ? name.Left(dot) : name;
}

ULONGLONG CFileFind::GetLength() const {
  return m_haveCurrent ? (ULONGLONG(m_current.nFileSizeHigh) << 32) | m_current.nFileSizeLow : 0;
}

BOOL CFileFind::IsDots() const {
  if (!m_haveCurrent || !IsDirectory()) return FALSE;
  const wchar_t* n = m_current.cFileName;
  return (n[0] == L'.' && (n[1] == 0 || (n[1] == L'.' && n[2] == 0))) ? TRUE : FALSE;
}

BOOL CFileFind::MatchesMask(DWORD mask) const {
  return m_haveCurrent && (m_current.dwFileAttributes & mask) != 0 ? TRUE : FALSE;
}
