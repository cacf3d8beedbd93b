// The user's configuration folder: where it is looked for, and that a
// folder another user could write is never used (the registry in it lists
// the modules the host loads).
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "Win32Registry.h"

namespace {

// A unique temporary folder, removed at the end.
class Folder {
 public:
  Folder() {
    std::string t = (std::filesystem::temp_directory_path() / "hxcfgXXXXXX").string();
    if (mkdtemp(t.data())) m_path = t;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  std::string operator/(const std::string& n) const { return m_path + "/" + n; }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

// Sets environment variables for one test and puts them back after it.
class Env {
 public:
  ~Env() {
    for (const auto& [k, v] : m_saved) {
      if (v) setenv(k.c_str(), v->c_str(), 1);
      else unsetenv(k.c_str());
    }
  }
  void set(const char* name, const char* value) {
    if (!m_saved.count(name)) {
      const char* old = std::getenv(name);
      m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }

 private:
  std::map<std::string, std::optional<std::string>> m_saved;
};

struct PathCase {
  const char* config;
  const char* xdg;
  const char* home;
  const char* tmp;
  const char* expected;  // null: from the password database or the private folder
};

TEST(ConfigFolder, IsLookedUpInOrder) {
  const PathCase cases[] = {
      {"/c", "/x", "/h", nullptr, "/c"},
      {nullptr, "/x", "/h", nullptr, "/x/hxad"},
      {nullptr, nullptr, "/h", nullptr, "/h/.config/hxad"},
      {"", "", "/h", nullptr, "/h/.config/hxad"},  // empty counts as unset
  };
  for (const auto& c : cases) {
    Env env;
    env.set("HXAD_CONFIG_DIR", c.config);
    env.set("XDG_CONFIG_HOME", c.xdg);
    env.set("HOME", c.home);
    EXPECT_EQ(hxConfigFolderPath(), c.expected) << (c.config ? c.config : "-") << (c.xdg ? c.xdg : "-");
  }
}

TEST(ConfigFolder, WithoutHomeThePasswordDatabaseGivesIt) {
  Env env;
  env.set("HXAD_CONFIG_DIR", nullptr);
  env.set("XDG_CONFIG_HOME", nullptr);
  env.set("HOME", nullptr);
  env.set("TMPDIR", "/private-tmp");
  struct passwd* pw = getpwuid(getuid());
  struct stat st;
  std::string expected;
  if (pw && pw->pw_dir && std::string(pw->pw_dir) != "/" && stat(pw->pw_dir, &st) == 0 && S_ISDIR(st.st_mode))
    expected = std::string(pw->pw_dir) + "/.config/hxad";
  else
    expected = "/private-tmp/hxad-config-" + std::to_string(getuid());
  EXPECT_EQ(hxConfigFolderPath(), expected);
  // Never the shared folder every user could make first.
  EXPECT_NE(hxConfigFolderPath(), "/tmp/hxad-config");
}

struct ModeCase {
  const char* name;
  mode_t parent;
  mode_t folder;
  const char* problem;  // empty when the folder may be used
};

TEST(ConfigFolder, AFolderOthersCanWriteIsRefused) {
  const ModeCase cases[] = {
      {"private", 0700, 0700, ""},
      {"readable by all", 0755, 0755, ""},
      {"group writable", 0700, 0770, "can be written by other users"},
      {"world writable", 0700, 0707, "can be written by other users"},
      {"inside a shared sticky folder", 01777, 0700, ""},
      {"inside a shared folder", 0777, 0700, "is in a folder that other users can write"},
      {"inside a group folder", 0770, 0700, "is in a folder that other users can write"},
  };
  for (const auto& c : cases) {
    Folder t;
    std::string parent = t / "parent", folder = parent + "/hxad";
    ASSERT_EQ(mkdir(parent.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder), 0);
    ASSERT_EQ(chmod(parent.c_str(), c.parent), 0);
    EXPECT_EQ(hxConfigFolderProblem(folder), c.problem) << c.name;
  }
}

TEST(ConfigFolder, OtherCases) {
  Folder t;
  // Not there yet: nothing to refuse (it is made private when written).
  EXPECT_EQ(hxConfigFolderProblem(t / "none"), "");
  std::ofstream(t / "file") << "x";
  EXPECT_EQ(hxConfigFolderProblem(t / "file"), "is not a folder");
  // Made with every missing folder above it, each private.
  std::string deep = t / "a/b/c";
  ASSERT_TRUE(hxMakePrivateFolder(deep));
  for (const std::string& p : {t / "a", t / "a/b", deep}) {
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0) << p;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
  }
  EXPECT_EQ(hxConfigFolderProblem(deep), "");
  if (geteuid() == 0) {
    // Owned by someone else.
    ASSERT_EQ(chown(deep.c_str(), 65534, 65534), 0);
    EXPECT_EQ(hxConfigFolderProblem(deep), "belongs to another user");
  }
}

// The registry in a folder others can write is neither read nor written.
TEST(ConfigFolder, TheRegistryIgnoresAnUnsafeFolder) {
  Folder t;
  std::string folder = t / "cfg";
  Env env;
  env.set("HXAD_CONFIG_DIR", folder.c_str());
  hxRegistryReload();
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\ConfigFolderTest", &k), ERROR_SUCCESS);
  DWORD v = 7;
  ASSERT_EQ(RegSetValueExW(k, L"Planted", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v), ERROR_SUCCESS);
  RegCloseKey(k);
  // Written privately, read back.
  struct stat st;
  ASSERT_EQ(stat((folder + "/registry.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  hxRegistryReload();
  DWORD got = 0, size = sizeof got;
  EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\ConfigFolderTest", L"Planted", RRF_RT_REG_DWORD, nullptr,
                         &got, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(got, 7u);

  // Others may write the folder, or the file: the values are not read.
  const struct {
    const char* file;
    mode_t folderMode;
    mode_t fileMode;
  } unsafe[] = {{"folder", 0777, 0600}, {"file", 0700, 0666}};
  for (const auto& u : unsafe) {
    ASSERT_EQ(chmod(folder.c_str(), u.folderMode), 0);
    ASSERT_EQ(chmod((folder + "/registry.txt").c_str(), u.fileMode), 0);
    hxRegistryReload();
    EXPECT_NE(RegGetValueW(HKEY_CURRENT_USER, L"Software\\ConfigFolderTest", L"Planted", RRF_RT_REG_DWORD, nullptr,
                           &got, &size),
              ERROR_SUCCESS)
        << u.file;
  }
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
  hxRegistryReload();
}

}  // namespace
