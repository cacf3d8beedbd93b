// The modules hxad loads at start: a fresh profile gets the system's own
// modules installed beside hxad (never test modules), and no module list is
// read from a configuration folder that another user could write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CLmSystem.h"
#include "ConsoleModules.h"
#include "ConsoleRun.h"
#include "Win32Registry.h"

namespace {

using hxconsoletest::RunOptions;
using hxconsoletest::runHxad;
using hxconsoletest::TempFolder;

const std::string kBin = HX_BIN_DIR;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes a profile module list into the registry of a configuration folder,
// through the registry itself.
void writeModuleList(const std::string& configFolder, const std::vector<std::wstring>& modules) {
  const char* old = std::getenv("HXAD_CONFIG_DIR");
  std::string saved = old ? old : "";
  setenv("HXAD_CONFIG_DIR", configFolder.c_str(), 1);
  hxRegistryReload();
  hxrxStartup();
  EXPECT_TRUE(hxSetProfileModules(modules));
  if (old) setenv("HXAD_CONFIG_DIR", saved.c_str(), 1);
  else unsetenv("HXAD_CONFIG_DIR");
  hxRegistryReload();
}

TEST(StartupModules, AFreshProfileGetsTheSystemModules) {
  TempFolder t;
  RunOptions o;
  o.env["HXAD_CONFIG_DIR"] = t / "config";
  o.input = "LINE\n0,0\n1,1\n\n";
  auto r = runHxad(o);
  EXPECT_EQ(r.status, 0) << r.out;
  // LINE's module is loaded without --module.
  EXPECT_EQ(r.out.find("Unknown command \"LINE\""), std::string::npos) << r.out;
  // The profile now lists the system's modules, and no test module.
  std::string reg = readFile(t / "config/registry.txt");
  const size_t list = reg.find("\\\\Modules]\n");
  ASSERT_NE(list, std::string::npos) << reg;
  for (const char* module : {"\n\"draftwork.hxm\"=", "\n\"hxmd.dll\"="})
    EXPECT_NE(reg.find(module, list), std::string::npos) << module << "\n" << reg;
  for (const char* test : {"hxtestmod", "hxdlgmod", "hxlisptestmod", "hxglue_"})
    EXPECT_EQ(reg.find(test), std::string::npos) << test << "\n" << reg;
  // The next session loads the list as it stands.
  r = runHxad(o);
  EXPECT_EQ(r.out.find("Unknown command \"LINE\""), std::string::npos) << r.out;
}

TEST(StartupModules, AProfileModuleListIsKept) {
  TempFolder t;
  writeModuleList(t / "config", {L"hxtestmod.hxm"});
  RunOptions o;
  o.env["HXAD_CONFIG_DIR"] = t / "config";
  o.input = "TESTCMD\nLINE\n";
  auto r = runHxad(o);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("TESTCMD ran (1)"), std::string::npos) << r.out;
  // The list is the user's: the system's modules are not added to it.
  EXPECT_NE(r.out.find("Unknown command \"LINE\""), std::string::npos) << r.out;
}

// A module list planted in a folder that others can write is not read:
// its module never loads into our process.
TEST(StartupModules, NoModuleListFromAFolderOthersCanWrite) {
  TempFolder t;
  std::string config = t / "config";
  writeModuleList(config, {L"hxtestmod.hxm"});
  RunOptions o;
  o.env["HXAD_CONFIG_DIR"] = config;
  o.input = "TESTCMD\n";
  const struct {
    const char* name;
    mode_t folder;
    mode_t file;
    bool loads;
  } cases[] = {
      {"private", 0700, 0600, true},
      {"folder writable by all", 0777, 0600, false},
      {"folder writable by the group", 0770, 0600, false},
      {"file writable by all", 0700, 0666, false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(chmod(config.c_str(), c.folder), 0);
    ASSERT_EQ(chmod((config + "/registry.txt").c_str(), c.file), 0);
    auto r = runHxad(o);
    EXPECT_EQ(r.out.find("hxtestmod loaded") != std::string::npos, c.loads) << c.name << "\n" << r.out;
    if (!c.loads) {
      EXPECT_NE(r.out.find("The configuration folder " + config), std::string::npos) << r.out;
    }
  }
}

// Without HOME the folder comes from the password database; a user whose
// home does not exist gets a private folder of its own, and one that
// someone else made first is not used.
TEST(StartupModules, WithoutHomeNoFolderOfAnotherUserIsRead) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to run a program as another user";
  const uid_t nobody = 65534;
  struct stat st;
  if (stat("/nonexistent", &st) == 0) GTEST_SKIP() << "the test user has a home";
  TempFolder tmp("/tmp");
  ASSERT_EQ(chmod(tmp.path().c_str(), 01777), 0);  // shared, as /tmp is
  std::string own = tmp / ("hxad-config-" + std::to_string(nobody));
  RunOptions o;
  o.env["HXAD_CONFIG_DIR"] = std::nullopt;
  o.env["XDG_CONFIG_HOME"] = std::nullopt;
  o.env["HOME"] = std::nullopt;
  o.env["TMPDIR"] = tmp.path();
  o.uid = nobody;
  o.gid = nobody;
  o.input = "TESTCMD\n";

  // Someone else made the folder first and planted a module list there.
  writeModuleList(own, {L"hxtestmod.hxm"});
  ASSERT_EQ(chmod(own.c_str(), 0777), 0);
  ASSERT_EQ(chmod((own + "/registry.txt").c_str(), 0666), 0);
  auto r = runHxad(o);
  EXPECT_EQ(r.out.find("hxtestmod loaded"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Unknown command \"TESTCMD\""), std::string::npos) << r.out;

  // Planted by a user other than root, private to that user.
  ASSERT_EQ(chmod(own.c_str(), 0700), 0);
  ASSERT_EQ(chown(own.c_str(), 65533, 65533), 0);
  ASSERT_EQ(chown((own + "/registry.txt").c_str(), 65533, 65533), 0);
  r = runHxad(o);
  EXPECT_EQ(r.out.find("hxtestmod loaded"), std::string::npos) << r.out;

  // Nothing there: the folder is made, private and ours.
  std::filesystem::remove_all(own);
  r = runHxad(o);
  EXPECT_EQ(r.status, 0) << r.out;
  ASSERT_EQ(stat(own.c_str(), &st), 0) << r.out;
  EXPECT_EQ(st.st_uid, nobody);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_NE(readFile(own + "/registry.txt").find("draftwork.hxm"), std::string::npos);
}

TEST(StartupModules, TestModulesAreKnownByTheirMark) {
  TempFolder t;
  std::string draftwork = kBin + "/draftwork.hxm";
  std::string head = readFile(draftwork).substr(0, 64);  // an ELF header whose tables are cut off
  const struct {
    std::string file;
    bool test;
  } cases[] = {
      {kBin + "/hxtestmod.hxm", true},
      {kBin + "/hxdlgmod.hxm", true},
      {draftwork, false},
      {t.write("text.hxm", "not a module"), false},
      {t.write("empty.hxm", ""), false},
      {t.write("cut.hxm", head), false},
      {t / "none.hxm", false},
      {"/dev/zero", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hxIsTestModule(c.file), c.test) << c.file;
}

TEST(StartupModules, TheSystemModulesOfAFolder) {
  TempFolder t;
  std::string f = t / "bin";
  ASSERT_EQ(mkdir(f.c_str(), 0700), 0);
  // Links stand for installed files.
  ASSERT_EQ(symlink((kBin + "/draftwork.hxm").c_str(), (f + "/draftwork.hxm").c_str()), 0);
  ASSERT_EQ(symlink((kBin + "/draftwork.hxm").c_str(), (f + "/another.hxm").c_str()), 0);
  ASSERT_EQ(symlink((kBin + "/hxtestmod.hxm").c_str(), (f + "/hxtestmod.hxm").c_str()), 0);
  ASSERT_EQ(symlink((kBin + "/draftwork.hxm").c_str(), (f + "/libhxmd.so").c_str()), 0);
  ASSERT_EQ(mkdir((f + "/folder.hxm").c_str(), 0700), 0);
  std::ofstream(f + "/notes.txt") << "x";
  std::ofstream(f + "/.hidden.hxm") << "x";
  // The libraries loaded as modules come first, then the plug-ins by name.
  std::vector<std::wstring> expected{L"hxmd.dll", L"another.hxm", L"draftwork.hxm"};
  EXPECT_EQ(hxSystemModules(f), expected);
  // From a folder that others can write, nothing.
  ASSERT_EQ(chmod(f.c_str(), 0777), 0);
  EXPECT_TRUE(hxSystemModules(f).empty());
  ASSERT_EQ(chmod(f.c_str(), 0700), 0);
}

}  // namespace
