#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Win32Registry.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dir = ::testing::TempDir() + "hxreg_" + std::to_string(getpid());
    setenv("HXAD_CONFIG_DIR", dir.c_str(), 1);
    std::remove((dir + "/registry.txt").c_str());
    hxRegistryReload();
  }
};

TEST_F(RegistryTest, ValuesOfEveryTypeSurviveAReload) {
  HKEY k = nullptr;
  DWORD disp = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Test\\Dialogs\\Options", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &k, &disp),
            ERROR_SUCCESS);
  EXPECT_EQ(disp, DWORD(REG_CREATED_NEW_KEY));
  const wchar_t text[] = L"中文 \"quoted\"\\path\nline";
  DWORD dw = 0xDEADBEEF;
  double d = 3.25;
  const wchar_t multi[] = L"one\0two\0";
  ASSERT_EQ(RegSetValueExW(k, L"Text", 0, REG_SZ, (const BYTE*)text, sizeof text), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(k, L"Num", 0, REG_DWORD, (const BYTE*)&dw, sizeof dw), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(k, L"Real", 0, REG_BINARY, (const BYTE*)&d, sizeof d), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(k, L"Multi", 0, REG_MULTI_SZ, (const BYTE*)multi, sizeof multi), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(k, nullptr, 0, REG_EXPAND_SZ, (const BYTE*)L"%HOME%", 7 * sizeof(wchar_t)), ERROR_SUCCESS);
  RegCloseKey(k);

  hxRegistryReload();  // everything comes back from the file
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"software\\TEST\\dialogs\\options", 0, KEY_READ, &k), ERROR_SUCCESS);
  wchar_t buf[64];
  DWORD type = 0, size = sizeof buf;
  ASSERT_EQ(RegQueryValueExW(k, L"text", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_SZ));
  EXPECT_EQ(size, DWORD(sizeof text));
  EXPECT_STREQ(buf, text);
  DWORD dw2 = 0;
  size = sizeof dw2;
  ASSERT_EQ(RegQueryValueExW(k, L"Num", nullptr, &type, (BYTE*)&dw2, &size), ERROR_SUCCESS);
  EXPECT_EQ(dw2, 0xDEADBEEF);
  double d2 = 0;
  size = sizeof d2;
  ASSERT_EQ(RegQueryValueExW(k, L"Real", nullptr, &type, (BYTE*)&d2, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_BINARY));
  EXPECT_EQ(d2, 3.25);
  size = sizeof buf;
  ASSERT_EQ(RegQueryValueExW(k, L"Multi", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, DWORD(sizeof multi));
  EXPECT_STREQ(buf + 4, L"two");
  size = sizeof buf;
  ASSERT_EQ(RegQueryValueExW(k, L"", nullptr, &type, (BYTE*)buf, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_EXPAND_SZ));
  // A buffer too small reports the size needed.
  size = 4;
  EXPECT_EQ(RegQueryValueExW(k, L"Text", nullptr, &type, (BYTE*)buf, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, DWORD(sizeof text));
  EXPECT_EQ(RegQueryValueExW(k, L"Missing", nullptr, &type, (BYTE*)buf, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(k);
}

TEST_F(RegistryTest, KeysEnumerateDeleteAndReportDeletedHandles) {
  HKEY root = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\T2", &root), ERROR_SUCCESS);
  HKEY a = nullptr, b = nullptr;
  RegCreateKeyW(root, L"b", &b);
  RegCreateKeyW(root, L"a\\deep", &a);
  wchar_t name[32];
  DWORD cch = 32;
  ASSERT_EQ(RegEnumKeyExW(root, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"a");
  cch = 32;
  EXPECT_EQ(RegEnumKeyExW(root, 2, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  DWORD subKeys = 0;
  RegQueryInfoKeyW(root, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr);
  EXPECT_EQ(subKeys, 2u);
  // A key with subkeys is not deleted by RegDeleteKeyW, only by the tree form.
  EXPECT_EQ(RegDeleteKeyW(root, L"a"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteTreeW(root, L"a"), ERROR_SUCCESS);
  DWORD v = 1;
  EXPECT_EQ(RegSetValueExW(a, L"x", 0, REG_DWORD, (const BYTE*)&v, 4), ERROR_KEY_DELETED);
  EXPECT_EQ(RegDeleteKeyW(root, L"b"), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(a), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(b), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(root), ERROR_SUCCESS);
  HKEY bad = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\T2\\a", 0, KEY_READ, &bad), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(bad, nullptr);
}

TEST_F(RegistryTest, FileIsRewrittenWholeAndForeignFilesAreIgnored) {
  HKEY k = nullptr;
  RegCreateKeyW(HKEY_LOCAL_MACHINE, L"Software\\T3", &k);
  DWORD v = 5;
  RegSetValueExW(k, L"v", 0, REG_DWORD, (const BYTE*)&v, 4);
  RegCloseKey(k);
  std::ifstream in(hxRegistryFilePath());
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_NE(ss.str().find("[HKEY_LOCAL_MACHINE\\\\Software\\\\T3]"), std::string::npos) << ss.str();
  // No temporary file is left behind.
  std::ifstream tmp(std::string(hxRegistryFilePath()) + ".tmp." + std::to_string(getpid()));
  EXPECT_FALSE(tmp.good());
  // A file that is not a registry file reads as an empty registry.
  {
    std::ofstream out(hxRegistryFilePath(), std::ios::trunc);
    out << "garbage\n[HKEY_CURRENT_USER\\x]\n\"a\"=4:hex:0100\n";
  }
  hxRegistryReload();
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\T3", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
}

}  // namespace

namespace {

// Tests (and a host that moves its settings) point the registry elsewhere
// and reload: what is written then must land in the new folder, and what
// the old folder held must not show through.
TEST_F(RegistryTest, AReloadFollowsAMovedConfigFolder) {
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Moved", &k), ERROR_SUCCESS);
  DWORD one = 1;
  ASSERT_EQ(RegSetValueExW(k, L"Old", 0, REG_DWORD, (const BYTE*)&one, sizeof one), ERROR_SUCCESS);
  RegCloseKey(k);
  const std::string first = hxRegistryFilePath();

  std::string other = ::testing::TempDir() + "hxreg_moved_" + std::to_string(getpid());
  std::remove((other + "/registry.txt").c_str());
  setenv("HXAD_CONFIG_DIR", other.c_str(), 1);
  hxRegistryReload();
  EXPECT_EQ(std::string(hxRegistryFilePath()), other + "/registry.txt");
  EXPECT_NE(std::string(hxRegistryFilePath()), first);
  EXPECT_NE(RegOpenKeyW(HKEY_CURRENT_USER, L"Software\\Moved", &k), ERROR_SUCCESS);

  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\Moved", &k), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(k, L"New", 0, REG_DWORD, (const BYTE*)&one, sizeof one), ERROR_SUCCESS);
  RegCloseKey(k);
  std::ifstream in(other + "/registry.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("New"), std::string::npos);
  EXPECT_EQ(text.str().find("Old"), std::string::npos);
  std::remove((other + "/registry.txt").c_str());
}

}  // namespace
