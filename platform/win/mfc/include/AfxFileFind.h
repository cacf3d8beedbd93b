// The framework's file finder: walks the entries of a folder that match a
// pattern. As in the framework, FindFile only starts the search; each
// FindNextFile moves to the next entry, and the entry's data can be read
// after it, also after the call that returned FALSE for the last entry.
#pragma once

#include "AfxCore.h"
#include "AtlStr.h"
#include "Win32File.h"

class CFileFind : public CObject {
 public:
  CFileFind();
  ~CFileFind() override;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // Starts a search (null: "*.*" in the current folder); FALSE when
  // nothing matches.
  BOOL FindFile(LPCWSTR name = nullptr, DWORD unused = 0);
  // Moves to the next entry; FALSE when it is the last one.
  BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  // The folder of the pattern joined with the entry's name.
  CString GetFilePath() const;
  // The name without its extension.
  CString GetFileTitle() const;
  // The folder of the pattern, with its separator.
  CString GetRoot() const { return m_root; }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
  // "." or "..".
  BOOL IsDots() const;
  BOOL MatchesMask(DWORD mask) const;

 private:
  HANDLE m_find = nullptr;
  bool m_haveNext = false;
  bool m_haveCurrent = false;
  WIN32_FIND_DATAW m_next{};
  WIN32_FIND_DATAW m_current{};
  CString m_root;
};
