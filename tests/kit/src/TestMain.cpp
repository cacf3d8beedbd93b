// The main of every test program: a temporary folder for the process
// (HxTestTemp.h), the sanitizers' settings for the process and for the
// programs it starts, then the tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "HxTestTemp.h"

#ifndef HX_LSAN_SUPPRESSIONS
#define HX_LSAN_SUPPRESSIONS ""
#endif

// Read by the sanitizers when the process starts. Allocations that
// platform libraries keep for the process are listed in one file; a leak
// of ours is reported.
extern "C" const char* __lsan_default_options() {
  return "suppressions=" HX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The variables a program's build asks for (hx_test ENV), "VAR=VALUE"
// lines; a program with none has this empty answer.
__attribute__((weak)) const char* hxTestProgramEnvironment() { return ""; }

namespace {

// Children (hxad, python) see the same settings and folders.
void prepareEnvironment(const std::filesystem::path& dir) {
  setenv("TMPDIR", dir.c_str(), 1);
  setenv("TEST_TMPDIR", dir.c_str(), 1);
  std::filesystem::path config = dir / "config";
  std::error_code ec;
  std::filesystem::create_directories(config, ec);
  setenv("HXAD_CONFIG_DIR", config.c_str(), 1);
  if (!std::getenv("LSAN_OPTIONS")) setenv("LSAN_OPTIONS", __lsan_default_options(), 1);
  // What the program's build asks (hx_test ENV): "VAR=VALUE" lines.
  std::string extra = hxTestProgramEnvironment();
  size_t start = 0;
  while (start < extra.size()) {
    size_t end = extra.find('\n', start);
    if (end == std::string::npos) end = extra.size();
    std::string entry = extra.substr(start, end - start);
    size_t eq = entry.find('=');
    if (eq != std::string::npos && eq > 0) setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    start = end + 1;
  }
  if (!std::getenv("UBSAN_OPTIONS")) setenv("UBSAN_OPTIONS", __ubsan_default_options(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::filesystem::path& dir = hxTestProcessDir();
  if (dir.empty()) {
    std::fprintf(stderr, "cannot make a temporary folder for the tests\n");
    return 2;
  }
  prepareEnvironment(dir);
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  if (result == 0)
    std::filesystem::remove_all(dir, ec);
  else
    std::fprintf(stderr, "The test files are kept in %s\n", dir.c_str());
  return result;
}
