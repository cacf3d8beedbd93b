#include "HxTestTemp.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path g_processDir;

std::string sanitized(std::string s) {
  for (char& c : s)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
  return s;
}

}  // namespace

const fs::path& hxTestProcessDir() {
  if (g_processDir.empty()) {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/hxtest-XXXXXX";
    if (char* made = mkdtemp(tmpl.data())) g_processDir = made;
  }
  return g_processDir;
}

fs::path hxTestTempDir(const std::string& name) {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "outside-tests";
  fs::path dir = hxTestProcessDir() / sanitized(test);
  // The test's folder starts empty once per test, even when a previous run
  // of the same test in this process left files.
  static std::map<std::string, bool> s_made;
  std::error_code ec;
  if (!s_made[test]) {
    fs::remove_all(dir, ec);
    s_made[test] = true;
  }
  if (!name.empty()) dir /= sanitized(name);
  fs::create_directories(dir, ec);
  return dir;
}
