#include <gtest/gtest.h>

#include <string>

#include "Win32Module.h"

namespace {

TEST(Win32Module, LoadsByWindowsNameAndFindsOwnExportsOnly) {
  HMODULE h = LoadLibraryW(L"hxtestmod.hxm");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"hxtestmod.hxm"), h);
  EXPECT_NE(GetProcAddress(h, "hxrxEntryPoint"), nullptr);
  // Functions of the libraries it links are not its exports.
  EXPECT_EQ(GetProcAddress(h, "hxutPrintf"), nullptr);
  EXPECT_EQ(GetProcAddress(h, "NoSuchFunction"), nullptr);
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(h, path, MAX_PATH);
  ASSERT_GT(n, 0u);
  EXPECT_TRUE(std::wstring(path).size() > 14 && std::wstring(path).substr(n - 13) == L"hxtestmod.hxm");
  // A short buffer is cut and terminated.
  wchar_t small[5];
  EXPECT_EQ(GetModuleFileNameW(h, small, 5), 4u);
  EXPECT_EQ(small[4], L'\0');
  EXPECT_TRUE(FreeLibrary(h));
  // "x.dll" is the file libx.so.
  HMODULE w = LoadLibraryW(L"win32.dll");
  EXPECT_NE(w, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"win32.dll"), w);
  // A bare name means a .dll; a trailing dot means no extension at all.
  HMODULE bare = LoadLibraryW(L"win32");
  EXPECT_EQ(bare, w);
  FreeLibrary(bare);
  EXPECT_EQ(LoadLibraryW(L"win32."), nullptr);
  FreeLibrary(w);
  EXPECT_EQ(LoadLibraryW(L"nosuch.dll"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
}

TEST(Win32Module, StringResourcesFromTheModuleTable) {
  HMODULE h = LoadLibraryW(L"hxtestmod.hxm");
  ASSERT_NE(h, nullptr);
  wchar_t buf[64];
  EXPECT_EQ(LoadStringW(h, 101, buf, 64), 13);
  EXPECT_STREQ(buf, L"TESTCMD_LOCAL");
  // Cut to the buffer, always terminated.
  EXPECT_EQ(LoadStringW(h, 101, buf, 5), 4);
  EXPECT_STREQ(buf, L"TEST");
  EXPECT_EQ(LoadStringW(h, 999, buf, 64), 0);
  EXPECT_STREQ(buf, L"");
  // Size 0 hands out a pointer to the text.
  const wchar_t* p = nullptr;
  EXPECT_EQ(LoadStringW(h, 101, reinterpret_cast<LPWSTR>(&p), 0), 13);
  EXPECT_STREQ(p, L"TESTCMD_LOCAL");
  FreeLibrary(h);
}

}  // namespace
