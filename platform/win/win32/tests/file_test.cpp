// Files, folders, the current folder, the environment and string
// comparison of the Windows stand-in, on a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OdString.h"
#include "Win32File.h"
#include "Win32String.h"

namespace fs = std::filesystem;

namespace {

class Win32FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("hx_win32_file_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    std::ofstream(root / "a.acb") << "x";
    std::ofstream(root / "b.txt") << "yy";
    std::ofstream(root / "sub" / "c.acb") << "z";
    old = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(old);
    std::error_code ec;
    fs::permissions(root / "b.txt", fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  std::wstring w(const fs::path& p) const { return odFromUtf8(p.string()); }
  // The same path written the Windows way: drive and backslashes.
  std::wstring win(const fs::path& p) const {
    std::wstring s = L"C:" + w(p);
    for (wchar_t& c : s)
      if (c == L'/') c = L'\\';
    return s;
  }
  std::vector<std::wstring> find(const std::wstring& pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE h = FindFirstFileW(pattern.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE) return names;
    do names.push_back(data.cFileName);
    while (FindNextFileW(h, &data));
    FindClose(h);
    return names;
  }
  fs::path root, old;
};

TEST_F(Win32FileTest, PathsTakeEitherSeparatorAndADrive) {
  EXPECT_EQ(hxWin32NativePath(L"C:\\tmp\\a"), "/tmp/a");
  EXPECT_EQ(hxWin32NativePath(L"\\tmp\\a"), "/tmp/a");
  EXPECT_EQ(hxWin32NativePath(L"/tmp/a"), "/tmp/a");
  EXPECT_EQ(hxWin32NativePath(L"D:"), ".");
  EXPECT_EQ(hxWin32NativePath(L"D:sub\\x"), "sub/x");
  EXPECT_EQ(GetFileAttributesW(win(root / "sub").c_str()), DWORD(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesW(win(root / "a.acb").c_str()), DWORD(FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(win(root / "none").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(Win32FileTest, CurrentFolderRoundTripAndSmallBuffers) {
  ASSERT_TRUE(SetCurrentDirectoryW(win(root).c_str()));
  wchar_t buf[4096];
  DWORD n = GetCurrentDirectoryW(4096, buf);
  EXPECT_EQ(std::wstring(buf), w(fs::canonical(root)));
  EXPECT_EQ(n, DWORD(std::wstring(buf).size()));
  wchar_t small[2] = {L'q', 0};
  EXPECT_EQ(GetCurrentDirectoryW(2, small), n + 1);  // the size needed, nothing written
  EXPECT_EQ(small[0], L'q');
  EXPECT_TRUE(SetCurrentDirectoryW(L"C:"));  // the current folder of the one drive
  EXPECT_FALSE(SetCurrentDirectoryW(L"C:\\no\\such\\folder"));
  EXPECT_FALSE(SetCurrentDirectoryW(L""));
}

TEST_F(Win32FileTest, FoldersAreMadeAndRemovedAndReadOnlyFilesStay) {
  std::wstring made = win(root / "new");
  EXPECT_TRUE(CreateDirectoryW(made.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(made.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(RemoveDirectoryW(made.c_str()));
  EXPECT_FALSE(RemoveDirectoryW(win(root / "sub").c_str()));  // not empty
  std::wstring file = win(root / "b.txt");
  EXPECT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(GetFileAttributesW(file.c_str()), DWORD(FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(DeleteFileW(file.c_str()));
  EXPECT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(DeleteFileW(file.c_str()));
  EXPECT_FALSE(fs::exists(root / "b.txt"));
}

TEST_F(Win32FileTest, FindListsMatchesInNameOrder) {
  struct Case {
    const wchar_t* pattern;
    std::vector<std::wstring> names;
  } cases[] = {
      {L"\\*.acb", {L"a.acb"}},
      {L"\\*.*", {L".", L"..", L"a.acb", L"b.txt", L"sub"}},
      {L"\\?.TXT", {L"b.txt"}},
      {L"\\sub", {L"sub"}},  // no wildcard: the entry itself
      {L"\\*.dwg", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(find(win(root) + c.pattern), c.names) << odToUtf8(c.pattern);
  WIN32_FIND_DATAW data;
  HANDLE h = FindFirstFileW((win(root) + L"\\b.txt").c_str(), &data);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(data.nFileSizeLow, 2u);
  EXPECT_FALSE(FindNextFileW(h, &data));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(FindClose(h));
}

TEST(Win32Environment, ExpandsSetVariablesAndKeepsOthers) {
  ASSERT_TRUE(SetEnvironmentVariableW(L"HX_W32_TEST", L"/opt/books"));
  SetEnvironmentVariableW(L"HX_W32_UNSET", nullptr);
  wchar_t out[64];
  DWORD n = ExpandEnvironmentStringsW(L"%HX_W32_TEST%\\a;%HX_W32_UNSET%;100%", out, 64);
  EXPECT_EQ(std::wstring(out), L"/opt/books\\a;%HX_W32_UNSET%;100%");
  EXPECT_EQ(n, DWORD(std::wcslen(out) + 1));
  wchar_t tiny[4] = {L'k', 0};
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%HX_W32_TEST%", tiny, 4), DWORD(11));
  EXPECT_EQ(tiny[0], L'k');
  EXPECT_EQ(GetEnvironmentVariableW(L"HX_W32_TEST", out, 64), DWORD(10));
  EXPECT_EQ(GetEnvironmentVariableW(L"HX_W32_UNSET", out, 64), DWORD(0));
  SetEnvironmentVariableW(L"HX_W32_TEST", nullptr);
}

TEST(Win32Path, SplitGivesDriveFolderNameAndExtension) {
  struct Case {
    const wchar_t *path, *drive, *dir, *name, *ext;
  } cases[] = {
      {L"C:\\a\\b\\plan.dwg", L"C:", L"\\a\\b\\", L"plan", L".dwg"},
      {L"/usr/bin/hxad", L"", L"/usr/bin/", L"hxad", L""},
      {L"a.tar.gz", L"", L"", L"a.tar", L".gz"},
      {L"", L"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    wchar_t d[_MAX_DRIVE], f[_MAX_DIR], n[_MAX_FNAME], e[_MAX_EXT];
    _wsplitpath(c.path, d, f, n, e);
    EXPECT_STREQ(d, c.drive);
    EXPECT_STREQ(f, c.dir);
    EXPECT_STREQ(n, c.name);
    EXPECT_STREQ(e, c.ext);
  }
}

TEST(Win32String, CompareIgnoringCaseAndLengths) {
  struct Case {
    DWORD flags;
    const wchar_t* a;
    int na;
    const wchar_t* b;
    int nb;
    int result;
  } cases[] = {
      {NORM_IGNORECASE, L"HARBOR", 4, L"harb", -1, CSTR_EQUAL},
      {0, L"HARBOR", 4, L"harb", -1, CSTR_LESS_THAN},
      {NORM_IGNORECASE, L"abc", -1, L"abd", -1, CSTR_LESS_THAN},
      {NORM_IGNORECASE, L"abcd", -1, L"ABC", -1, CSTR_GREATER_THAN},
      {NORM_IGNORECASE, L"配色", -1, L"配色", -1, CSTR_EQUAL},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareStringW(0, c.flags, c.a, c.na, c.b, c.nb), c.result);
  EXPECT_EQ(CompareStringW(0, 0, nullptr, -1, L"a", -1), 0);
  EXPECT_EQ(_wcsicmp(L"ByLayer", L"BYLAYER"), 0);
  EXPECT_LT(_wcsicmp(L"a", L"B"), 0);
  EXPECT_EQ(_wcsnicmp(L"COlor", L"colour", 3), 0);
}

}  // namespace
