// Starting programs. CreateProcessW splits the command line as the
// original platform does (blanks separate arguments, double quotes keep
// blanks inside one, the quotes themselves are dropped) and starts the
// first argument, looked up along PATH, in a new process group; it does
// not wait. The handles it gives are released with CloseHandle.
//
// For tests, hxRecordProcesses(true) records the command lines instead of
// starting anything; hxRecordedProcesses gives them in order.
#pragma once

#include <string>
#include <vector>

#include "Win32Types.h"

struct STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute, dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput, hStdOutput, hStdError;
};

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};

#define CREATE_NEW_PROCESS_GROUP 0x00000200
#define NORMAL_PRIORITY_CLASS 0x00000020
#define STARTF_USESHOWWINDOW 0x00000001

// applicationName must be null (the first argument of commandLine names
// the program); environment and currentDirectory null (the caller's).
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, void* processAttributes, void* threadAttributes,
                    BOOL inheritHandles, DWORD creationFlags, void* environment, LPCWSTR currentDirectory,
                    STARTUPINFOW* startupInfo, PROCESS_INFORMATION* processInformation);
BOOL CloseHandle(HANDLE handle);

// The arguments of a command line as CreateProcessW splits it.
std::vector<std::wstring> hxSplitCommandLine(const std::wstring& commandLine);
void hxRecordProcesses(bool record);
const std::vector<std::wstring>& hxRecordedProcesses();
