// The in-process clipboard, global memory, file drops and temporary file
// names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "Win32Clipboard.h"
#include "Win32File.h"

namespace {

HGLOBAL textBlock(const wchar_t* text) {
  size_t n = std::wcslen(text) + 1;
  HGLOBAL h = GlobalAlloc(GHND, n * sizeof(wchar_t));
  std::wmemcpy(static_cast<wchar_t*>(GlobalLock(h)), text, n);
  GlobalUnlock(h);
  return h;
}

std::string narrowOf(HGLOBAL h) {
  const char* p = static_cast<const char*>(GlobalLock(h));
  std::string s(p ? p : "");
  GlobalUnlock(h);
  return s;
}

TEST(Clipboard, FormatsComeBackInOrderAndTextConverts) {
  hxResetClipboard();
  UINT mine = RegisterClipboardFormatW(L"Test.Format");
  EXPECT_GE(mine, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatW(L"test.format"), mine);
  EXPECT_NE(RegisterClipboardFormatW(L"Other"), mine);
  wchar_t name[64];
  ASSERT_GT(GetClipboardFormatNameW(mine, name, 64), 0);
  EXPECT_STREQ(name, L"Test.Format");

  // Only an opened clipboard takes data; refused memory stays the caller's.
  HGLOBAL refused = textBlock(L"x");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, refused), nullptr);
  EXPECT_EQ(GlobalFree(refused), nullptr);
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL data = GlobalAlloc(GHND, 4);
  EXPECT_EQ(SetClipboardData(mine, data), data);
  EXPECT_NE(SetClipboardData(CF_UNICODETEXT, textBlock(L"héllo\u4e2d")), nullptr);
  EXPECT_TRUE(CloseClipboard());

  EXPECT_TRUE(IsClipboardFormatAvailable(mine));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_HDROP));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(EnumClipboardFormats(0), mine);
  EXPECT_EQ(EnumClipboardFormats(mine), UINT(CF_UNICODETEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_UNICODETEXT), 0u);
  // The narrow text is made from the wide one (UTF-8 here).
  HGLOBAL narrow = GetClipboardData(CF_TEXT);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(narrowOf(narrow), "h\xC3\xA9llo\xE4\xB8\xAD");
  EXPECT_TRUE(CloseClipboard());
}

TEST(Clipboard, OneOpenerAtATimeAndEmptyingFrees) {
  hxResetClipboard();
  HWND a = reinterpret_cast<HWND>(1), b = reinterpret_cast<HWND>(2);
  ASSERT_TRUE(OpenClipboard(a));
  EXPECT_FALSE(OpenClipboard(b));
  EmptyClipboard();
  EXPECT_EQ(GetClipboardOwner(), a);
  DWORD before = GetClipboardSequenceNumber();
  SetClipboardData(CF_UNICODETEXT, textBlock(L"one"));
  EXPECT_GT(GetClipboardSequenceNumber(), before);
  // A block that is no global memory is refused for a memory format.
  int notABlock = 0;
  EXPECT_EQ(SetClipboardData(CF_TEXT, &notABlock), nullptr);
  CloseClipboard();
  EXPECT_TRUE(OpenClipboard(b));
  EmptyClipboard();
  EXPECT_EQ(CountClipboardFormats(), 0);
  CloseClipboard();
}

TEST(Clipboard, FileDropsListTheirNames) {
  std::wstring names[] = {L"/tmp/a.dwg", L"/tmp/\u4e2d.dxf"};
  HGLOBAL drop = hxMakeFileDrop(names, 2);
  ASSERT_NE(drop, nullptr);
  HDROP h = static_cast<HDROP>(drop);
  EXPECT_EQ(DragQueryFileW(h, 0xFFFFFFFF, nullptr, 0), 2u);
  wchar_t buf[64];
  EXPECT_EQ(DragQueryFileW(h, 1, buf, 64), 10u);
  EXPECT_STREQ(buf, L"/tmp/\u4e2d.dxf");
  // A short buffer gets the start of the name, ended.
  EXPECT_EQ(DragQueryFileW(h, 0, buf, 5), 10u);
  EXPECT_STREQ(buf, L"/tmp");
  EXPECT_EQ(DragQueryFileW(h, 2, buf, 64), 0u);
  DragFinish(h);
}

TEST(Clipboard, TemporaryNamesAreUniqueFiles) {
  wchar_t folder[MAX_PATH];
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  std::set<std::wstring> seen;
  for (int i = 0; i < 20; ++i) {
    wchar_t name[MAX_PATH];
    ASSERT_NE(GetTempFileNameW(folder, L"hxtest", 0, name), 0u);
    std::wstring n = name;
    EXPECT_TRUE(seen.insert(n).second);
    EXPECT_NE(GetFileAttributesW(name), INVALID_FILE_ATTRIBUTES);
    // Three letters of the prefix lead the file's own name (the folder may
    // hold anything).
    const std::wstring file = n.substr(n.find_last_of(L"/\\") + 1);
    EXPECT_EQ(file.rfind(L"hxt", 0), 0u) << file;
    EXPECT_EQ(file.find(L"hxte"), std::wstring::npos) << file;
  }
  for (const std::wstring& n : seen) DeleteFileW(n.c_str());
  // A given number makes no file; a folder too long fails.
  wchar_t name[MAX_PATH];
  EXPECT_EQ(GetTempFileNameW(folder, L"hxt", 0x1234, name), 0x1234u);
  EXPECT_NE(std::wstring(name).find(L"hxt1234.tmp"), std::wstring::npos);
  std::wstring longFolder = L"/tmp/" + std::wstring(300, L'x');
  EXPECT_EQ(GetTempFileNameW(longFolder.c_str(), L"hxt", 0, name), 0u);
}

TEST(Clipboard, GlobalBlocksAndProcesses) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  EXPECT_EQ(GlobalSize(h), 8u);
  const unsigned char* p = static_cast<const unsigned char*>(GlobalLock(h));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 16, 0), h);
  EXPECT_EQ(GlobalSize(h), 16u);
  EXPECT_EQ(GlobalFree(h), nullptr);
  int other = 0;
  EXPECT_EQ(GlobalFree(&other), &other);
  // The process list holds this program.
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W e{};
  e.dwSize = sizeof e;
  bool self = false;
  for (BOOL more = Process32FirstW(snap, &e); more; more = Process32NextW(snap, &e))
    if (e.th32ProcessID == GetCurrentProcessId()) self = true;
  EXPECT_TRUE(self);
  EXPECT_TRUE(CloseHandle(snap));
}

}  // namespace
