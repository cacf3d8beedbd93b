// Files, folders, the current folder and the environment, as the Windows
// API gives them, over the one file system of this machine.
//
// Path names: either separator ("\" or "/") may be used, and a leading
// drive "X:" (any letter) names the one file-system root: "C:\tmp\a",
// "\tmp\a" and "/tmp/a" are the same file. A bare drive ("C:") or a drive
// followed by a relative name stands for the current folder, as the
// current folder of a drive does. Folders given out (the current folder)
// are in the file system's own form.
#pragma once

#include <string>

#include "Win32Types.h"

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080

#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

#ifndef ERROR_NO_MORE_FILES
#define ERROR_NO_MORE_FILES 18L
#endif
#ifndef ERROR_ENVVAR_NOT_FOUND
#define ERROR_ENVVAR_NOT_FOUND 203L
#endif

struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwReserved0;
  DWORD dwReserved1;
  WCHAR cFileName[MAX_PATH];
  WCHAR cAlternateFileName[14];
};
typedef WIN32_FIND_DATAW* LPWIN32_FIND_DATAW;

// The current folder into buffer (size characters with the terminator).
// Returns the length written, or the size needed (terminator included)
// when the buffer is too small, or 0 on failure.
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);
BOOL SetCurrentDirectoryW(LPCWSTR path);

DWORD GetFileAttributesW(LPCWSTR path);
// Only the read-only attribute is kept (as the owner's write permission).
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
BOOL CreateDirectoryW(LPCWSTR path, void* securityAttributes);
BOOL RemoveDirectoryW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);

// Entries of a folder that match a pattern ("folder\*.acb"; "*" and "?"
// as wildcards, "*.*" matching every name), the "." and ".." entries
// included, in name order. A name without wildcards finds that entry.
HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data);
BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data);
BOOL FindClose(HANDLE find);

// Environment: "%NAME%" is replaced by the variable's value when it is
// set and kept as written otherwise. Returns the characters needed with
// the terminator; writes only when they fit.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size);
DWORD GetEnvironmentVariableW(LPCWSTR name, LPWSTR buffer, DWORD size);
// A null value removes the variable.
BOOL SetEnvironmentVariableW(LPCWSTR name, LPCWSTR value);

// The run-time library's path split: drive ("X:" when the path has one),
// folder (with its trailing separator), file name and extension (with its
// dot). Null parts are not written.
void _wsplitpath(const wchar_t* path, wchar_t* drive, wchar_t* dir, wchar_t* fname, wchar_t* ext);

// The file-system name of a Windows path name (UTF-8), by the rules above.
std::string hxWin32NativePath(const wchar_t* path);
