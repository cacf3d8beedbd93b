// The registry. Every root key lives in one file under the user's
// configuration folder (see hxConfigFolderPath), rewritten atomically after
// each change. Key and value names compare without regard to case. String
// data is counted in bytes of wchar_t, as callers compute it with sizeof.
// A folder or file that another user could write is never read (the
// registry lists the modules the host loads): the registry then lives in
// memory only.
#pragma once

#include <string>

#include "Win32Types.h"

#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))
#define HKEY_CURRENT_CONFIG ((HKEY)(ULONG_PTR)((LONG)0x80000005))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_MULTI_SZ 7
#define REG_QWORD 11

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define REG_OPTION_NON_VOLATILE 0
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2

#define RRF_RT_REG_SZ 0x00000002
#define RRF_RT_REG_DWORD 0x00000010
#define RRF_RT_REG_BINARY 0x00000008
#define RRF_RT_ANY 0x0000ffff

struct SECURITY_ATTRIBUTES;

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM sam, PHKEY result);
LONG RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result);
LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM sam,
                     SECURITY_ATTRIBUTES* security, PHKEY result, LPDWORD disposition);
LONG RegCreateKeyW(HKEY key, LPCWSTR subKey, PHKEY result);
LONG RegCloseKey(HKEY key);
LONG RegFlushKey(HKEY key);
// Reads a value. With data null only the type and size are given. A buffer
// too small gives ERROR_MORE_DATA and the size needed.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD cbData);
// The default value (a text) of subKey of key; cbData in bytes.
LONG RegQueryValueW(HKEY key, LPCWSTR subKey, LPWSTR data, PLONG cbData);
LONG RegGetValueW(HKEY key, LPCWSTR subKey, LPCWSTR valueName, DWORD flags, LPDWORD type, PVOID data,
                  LPDWORD cbData);
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD cbData);
LONG RegDeleteValueW(HKEY key, LPCWSTR valueName);
// Deletes a key without subkeys.
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey);
// Deletes a key with everything below it (subKey null: what is below key).
LONG RegDeleteTreeW(HKEY key, LPCWSTR subKey);
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD cchName, LPDWORD reserved, LPWSTR keyClass,
                   LPDWORD cchClass, FILETIME* lastWrite);
LONG RegEnumKeyW(HKEY key, DWORD index, LPWSTR name, DWORD cchName);
LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD cchValueName, LPDWORD reserved, LPDWORD type,
                   LPBYTE data, LPDWORD cbData);
LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD cchClass, LPDWORD reserved, LPDWORD subKeys,
                      LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                      LPDWORD maxValueLen, LPDWORD securityDescriptor, FILETIME* lastWrite);
DWORD SHDeleteKeyW(HKEY key, LPCWSTR subKey);

// The file that holds the registry, and a way for tests to start afresh
// (drops what is in memory, looks up where the file lives and reads it again
// on next use).
const char* hxRegistryFilePath();
void hxRegistryReload();

// The user's configuration folder: $HXAD_CONFIG_DIR, else
// $XDG_CONFIG_HOME/hxad, else ~/.config/hxad with the home from $HOME or,
// without it, from the password database; with no home at all
// $TMPDIR/hxad-config-<uid> (TMPDIR defaulting to /tmp).
std::string hxConfigFolderPath();
// The same folder, created with mode 0700 when missing.
std::string hxConfigFolder();
// Why a folder may not hold the user's settings, in plain words (empty when
// it may): it or a folder above it belongs to another user or can be
// written by others (a folder above may if it is sticky, as /tmp is). A
// folder that does not exist has no problem.
std::string hxConfigFolderProblem(const std::string& folder);
// Creates a folder and the missing folders above it with mode 0700; true
// when the folder exists afterwards.
bool hxMakePrivateFolder(const std::string& folder);
