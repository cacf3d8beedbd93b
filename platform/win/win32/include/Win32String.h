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

// Code pages of the multi-byte conversions: the system code page of this
// host (UTF-8), UTF-8 itself, and the simplified-Chinese code page 936 (GBK)
// of pattern and other support files written for it.
#define CP_ACP 0
#define CP_UTF8 65001
#define MB_ERR_INVALID_CHARS 0x00000008

// Converts count bytes (-1: up to and with the terminator) of a code page
// into wide characters. With size 0 the number needed is returned; else at
// most size characters are written and the number written is returned (0
// with ERROR_INSUFFICIENT_BUFFER when they do not fit, with
// ERROR_INVALID_PARAMETER for a null source or an unknown code page, and
// with ERROR_NO_UNICODE_TRANSLATION for a byte sequence the code page does
// not know when MB_ERR_INVALID_CHARS is given; without it such a byte
// becomes U+FFFD).
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int count, LPWSTR target, int size);
