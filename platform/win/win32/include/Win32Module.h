// Loading libraries and reading their string resources.
//
// Module names map as on the host's original platform: "x.dll" is the file
// libx.so, "x.exe" the program x, and "x.hxm" stays as it is. A name without
// a folder is looked up beside the running program, then beside the SDK
// libraries, then along the module path. An HMODULE is the handle that the
// system loader gave for the file.
#pragma once

#include "Win32Types.h"

HMODULE LoadLibraryW(LPCWSTR fileName);
HMODULE LoadLibraryExW(LPCWSTR fileName, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// Full path of a loaded module (null: the running program). Returns the
// number of characters copied, truncated to size - 1 with the terminator.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
// Handle of a module that is loaded already, found by its file name (with or
// without folder, with the name mapping above). Null: the running program.
HMODULE GetModuleHandleW(LPCWSTR moduleName);

#define LOAD_LIBRARY_AS_DATAFILE 0x00000002
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008

// String resources. A module (library or program) carries its strings in a
// table it exports as hxResourceStrings; resource libraries are built from
// the same tables as the compiled defaults. LoadStringW copies string id of
// the module into the buffer (at most size - 1 characters and a terminator)
// and returns the number of characters copied, 0 when the module has no
// such string. With size 0 the buffer receives a read-only pointer to the
// string instead, as on the original platform.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);

struct HxResString {
  UINT id;
  const wchar_t* text;
};
extern "C" typedef const HxResString* (*HxResourceStringsFn)(UINT* count);

// Exports a string table from the module that uses it once.
#define HX_EXPORT_RESOURCE_STRINGS(table)                                                             \
  extern "C" __attribute__((visibility("default"))) const HxResString* hxResourceStrings(UINT* count) { \
    if (count) *count = UINT(sizeof(table) / sizeof((table)[0]));                                       \
    return table;                                                                                     \
  }

// Marks a module built only for tests, once in one of its sources: the
// console never lists it among the system's own modules that a fresh
// profile loads. The mark is a section of the file, found without loading
// it.
#define HX_TEST_MODULE_MARK                                                                      \
  extern "C" __attribute__((used, retain, section(".hxtestmodule"))) const char hxTestModuleMark[] = \
      "test module"

// Looks up a string of a module's table without copying; null when absent.
const wchar_t* hxFindResourceString(HINSTANCE instance, UINT id);
