// Locale comparison of wide strings and the run-time library's
// case-insensitive comparisons. Case folding is per wide character and the
// same in every locale: the locale argument is accepted and not used.
#pragma once

#include "Win32Types.h"

typedef DWORD LCID;

#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
#define LOCALE_INVARIANT 0x007F

#define NORM_IGNORECASE 0x00000001
#define NORM_IGNORENONSPACE 0x00000002
#define NORM_IGNORESYMBOLS 0x00000004
#define NORM_IGNOREWIDTH 0x00020000

#define CSTR_LESS_THAN 1
#define CSTR_EQUAL 2
#define CSTR_GREATER_THAN 3

// Compares count1 characters of first with count2 of second (-1: up to the
// terminator). Returns CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN, or
// 0 with ERROR_INVALID_PARAMETER for a null string.
int CompareStringW(LCID locale, DWORD flags, LPCWSTR first, int count1, LPCWSTR second, int count2);

int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count);
