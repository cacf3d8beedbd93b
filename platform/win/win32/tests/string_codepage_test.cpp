// Multi-byte to wide conversions: UTF-8 and code page 936, the size
// query, a buffer too small, unknown sequences with and without the strict
// flag, unknown code pages.
#include <gtest/gtest.h>

#include "Win32String.h"

namespace {

TEST(Win32CodePage, MultiByteToWideChar) {
  // "图案" in code page 936 and in UTF-8.
  const char gbk[] = "\xCD\xBC\xB0\xB8";
  const char utf8[] = "\xE5\x9B\xBE\xE6\xA1\x88";
  wchar_t out[16] = {0};
  EXPECT_EQ(MultiByteToWideChar(936, 0, gbk, 4, out, 16), 2);
  EXPECT_EQ(std::wstring(out, 2), L"\x56FE\x6848");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8, 6, out, 16), 2);
  EXPECT_EQ(std::wstring(out, 2), L"\x56FE\x6848");
  // Size query, with the terminator when the count is -1.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "*ANSI31", -1, nullptr, 0), 8);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "*ANSI31", 7, out, 3), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  // A byte UTF-8 does not know.
  const char bad[] = "A\xFF" "B";
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bad, 3, out, 16), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_UNICODE_TRANSLATION));
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, bad, 3, out, 16), 3);
  EXPECT_EQ(out[1], L'\xFFFD');
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "x", 1, out, 16), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, nullptr, 1, out, 16), 0);
}

}  // namespace
