// Profile registry access: value paths, typed values and the profile keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CLmSystem.h"
#include "HxEdRegistry.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("toolbelt_reg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setenv("HXAD_CONFIG_DIR", dir.c_str(), 1);
    hxRegistryReload();
    hxrxStartup();
    ASSERT_EQ(CHxEdRegistry::GetCurrentProfileKey(profile), 0);
    // The registry file is chosen once per process: when an earlier test
    // of the program used it, the fresh folder above is not taken, and a
    // key left by an earlier run must go.
    SHDeleteKeyW(profile.key(), L"Dialogs\\Missing");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
  CHxEdRegistry profile;
};

TEST_F(RegistryTest, ProfileKeyIsBelowTheProductsProfiles) {
  CString path;
  ASSERT_TRUE(CHxEdRegistry::getRegProfileKey(path));
  std::wstring expected = CLmSystem::instance()->productKey() + L"\\Profiles\\" +
                          CLmSystem::instance()->profileName();
  EXPECT_EQ(std::wstring(path.GetString()), expected);
  EXPECT_EQ(std::wstring(profile.path()), expected);
  CHxEdRegistry dialogs = CHxEdRegistry::RegDialogSettingRoot();
  EXPECT_EQ(std::wstring(dialogs.path()), expected + L"\\Dialogs");
}

TEST_F(RegistryTest, IntegerThroughSubkeyPath) {
  EXPECT_EQ(profile.GetValueI(L"Dialogs\\Missing\\Width", 42), 42);
  CHxEdRegistry probe;
  EXPECT_NE(CHxEdRegistry::REG_HKEY_CURRENT_USER().open((std::wstring(profile.path()) + L"\\Dialogs\\Missing").c_str()),
            0);  // reading created nothing
  EXPECT_EQ(profile.SetValueI(L"Dialogs\\Missing\\Width", 7), 0);
  EXPECT_EQ(profile.GetValueI(L"Dialogs\\Missing\\Width", 42), 7);
}

TEST_F(RegistryTest, PathsThatDoNotSplit) {
  struct Case {
    const wchar_t* path;
    int writeResult;
  } cases[] = {{L"\\Width", 2}, {L"A\\\\Width", 2}, {L"", 3}};
  for (const Case& c : cases) {
    wchar_t buf[32];
    EXPECT_STREQ(profile.GetValueS(c.path, buf, L"dflt", 32), L"dflt") << c.path;
    EXPECT_EQ(profile.SetValueS(c.path, L"x"), c.writeResult) << c.path;
  }
  EXPECT_EQ(profile.SetValueS(L"Name", nullptr), 13);
}

TEST_F(RegistryTest, BlankAndTrailingBackslashNameTheDefaultValue) {
  CHxEdRegistry sub;
  ASSERT_EQ(profile.openSubKey(L"Sub", sub), 0);
  ASSERT_EQ(RegSetValueExW(sub.key(), L"", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"dv"), 3 * sizeof(wchar_t)), 0);
  wchar_t buf[16];
  EXPECT_STREQ(profile.GetValueS(L"Sub\\", buf, L"none", 16), L"dv");
  EXPECT_STREQ(sub.GetValueS(L" ", buf, L"none", 16), L"dv");
  EXPECT_EQ(sub.SetValueS(L" ", L"blank"), 0);  // writers keep the name as it is
  CString text;
  EXPECT_EQ(sub.GetValueS(L"Sub2\\ ", text), 0);
  DWORD type = 0, bytes = 0;
  EXPECT_EQ(RegQueryValueExW(sub.key(), L" ", nullptr, &type, nullptr, &bytes), 0);
}

TEST_F(RegistryTest, LeadingEnvironmentVariableIsExpandedInTheBufferFormOnly) {
  setenv("TB_REG_FOLDER", "/data/drawings", 1);
  profile.SetValueS(L"Folder", L"%TB_REG_FOLDER%/sub");
  profile.SetValueS(L"Middle", L"a%TB_REG_FOLDER%b%HOME%");
  wchar_t buf[64];
  EXPECT_STREQ(profile.GetValueS(L"Folder", buf, L"", 64), L"/data/drawings/sub");
  CString text;
  EXPECT_EQ(profile.GetValueS(L"Folder", text), 1);
  EXPECT_EQ(text, CString(L"%TB_REG_FOLDER%/sub"));
  EXPECT_STREQ(profile.GetValueS(L"Middle", buf, L"", 64), L"a%TB_REG_FOLDER%b%HOME%");
}

TEST_F(RegistryTest, LongExpansionIsCutToTheBuffer) {
  setenv("TB_REG_LONG", std::string(200, 'x').c_str(), 1);
  profile.SetValueS(L"Long", L"%TB_REG_LONG%tail");
  wchar_t buf[33];
  buf[32] = L'#';
  profile.GetValueS(L"Long", buf, L"", 32);
  EXPECT_EQ(std::wstring(buf), std::wstring(31, L'x'));
  EXPECT_EQ(buf[32], L'#');
  wchar_t small[4];
  EXPECT_STREQ(profile.GetValueS(L"Long", small, L"a long default", 4), L"a l");  // stored text too long
}

TEST_F(RegistryTest, ExpandableTextIsReadAsStored) {
  const wchar_t* v = L"%HOME%x";
  RegSetValueExW(profile.key(), L"Exp", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(v),
                 DWORD((wcslen(v) + 1) * sizeof(wchar_t)));
  CString text;
  EXPECT_EQ(profile.GetValueS(L"Exp", text), 1);
  EXPECT_EQ(text, CString(v));
}

TEST_F(RegistryTest, EveryValueTypeRoundTrips) {
  EXPECT_EQ(profile.SetValueS(L"T\\Text", L"hello"), 0);
  EXPECT_EQ(profile.SetValueI(L"T\\Int", -5), 0);
  EXPECT_EQ(profile.SetValueB(L"T\\Bool", 3), 0);
  EXPECT_EQ(profile.SetValueF(L"T\\Real", 2.5), 0);
  EXPECT_EQ(profile.SetValueD(L"T\\Bytes", 0.125, 8), 0);
  wchar_t buf[32];
  EXPECT_STREQ(profile.GetValueS(L"T\\Text", buf, L"", 32), L"hello");
  EXPECT_EQ(profile.GetValueI(L"T\\Int", 0), -5);
  EXPECT_EQ(profile.GetValueB(L"T\\Bool", 0), 1);
  EXPECT_STREQ(profile.GetValueS(L"T\\Bool", buf, L"", 32), L"True");
  EXPECT_DOUBLE_EQ(profile.GetValueF(L"T\\Real", 0.0), 2.5);
  EXPECT_STREQ(profile.GetValueS(L"T\\Real", buf, L"", 32), L"2.500000000000000");
  EXPECT_DOUBLE_EQ(profile.GetValueD(L"T\\Bytes", 9.0, 8), 0.125);
}

TEST_F(RegistryTest, ReadsFallBackToDefaults) {
  profile.SetValueS(L"Word", L"true");
  profile.SetValueS(L"Other", L"yes");
  profile.SetValueS(L"NotNum", L"abc");
  profile.SetValueI(L"Big", 100);
  EXPECT_EQ(profile.GetValueB(L"Word", 0), 1);
  EXPECT_EQ(profile.GetValueB(L"Other", 1), 0);
  EXPECT_EQ(profile.GetValueB(L"Missing", 1), 1);
  EXPECT_DOUBLE_EQ(profile.GetValueF(L"Missing", 4.5), 4.5);
  EXPECT_DOUBLE_EQ(profile.GetValueF(L"NotNum", 4.5), 0.0);
  EXPECT_EQ(profile.GetValueDW(L"Big", 3, 0, 10), 3u);
  EXPECT_EQ(profile.GetValueDW(L"Big", 3, 0, 100), 100u);
  EXPECT_DOUBLE_EQ(profile.GetValueD(L"Word", 1.5, 8), 1.5);  // a text is no binary value
}

TEST_F(RegistryTest, CopyTakesOverTheKey) {
  profile.SetValueI(L"Own", 9);
  CHxEdRegistry copy(profile);
  EXPECT_EQ(copy.GetValueI(L"Own", 0), 9);
  EXPECT_EQ(profile.GetValueI(L"Own", 0), 0);  // the source no longer holds a key
}

TEST_F(RegistryTest, DeleteSubKeyRefusesKeysWithSubkeys) {
  profile.SetValueI(L"Tree\\Leaf\\V", 1);
  CHxEdRegistry tree;
  ASSERT_EQ(profile.openSubKey(L"Tree", tree), 0);
  EXPECT_NE(profile.DeleteSubKey(L"Tree"), 0);
  EXPECT_EQ(tree.DeleteSubKey(L"Leaf"), 0);
  EXPECT_EQ(profile.DeleteValue(L"Nothing") != 0, true);
}

TEST_F(RegistryTest, OpenWithoutRootFails) {
  CHxEdRegistry none;
  EXPECT_EQ(none.open(L"Software"), ERROR_INVALID_HANDLE);
  wchar_t buf[8];
  EXPECT_STREQ(none.GetValueS(L"X", buf, L"d", 8), L"d");
}

}  // namespace
