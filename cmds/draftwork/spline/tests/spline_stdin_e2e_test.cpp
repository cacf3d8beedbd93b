// SPLINE typed on standard input, where it differs from a script: each
// folder under stdin/ holds the input (script.scr, fed to hxad's standard
// input, no -s) and the checks (expect.txt in the golden cases' format,
// without undo).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eCase.h"
#include "HxShell.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = fs::path(HX_SOURCE_ROOT) / "cmds/draftwork/spline/tests/stdin";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kCases))
    if (fs::exists(e.path() / "expect.txt")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SplineStdinCases : public ::testing::TestWithParam<std::string> {};

TEST_P(SplineStdinCases, TranscriptAndSavedDrawing) {
  const fs::path dir = kCases / GetParam();
  hxe2e::CaseExpect expect;
  std::vector<std::string> errors;
  ASSERT_TRUE(hxe2e::parseExpect(readFile(dir / "expect.txt"), expect, errors)) << errors.at(0);
  const fs::path work = fs::path(::testing::TempDir()) / ("spline_stdin_" + std::to_string(getpid()) + GetParam());
  fs::remove_all(work);
  fs::create_directories(work / "config");
  const fs::path saved = work / "saved.dxf";
  int status = -1;
  const std::string transcript =
      runShell("HXAD_CONFIG_DIR=" + shellQuoted((work / "config").string()) + " " + shellQuoted(hxadPath()) +
                   " --module draftwork.hxm -o " + shellQuoted(saved.string()) + " < " +
                   shellQuoted((dir / "script.scr").string()) + " 2>&1",
               &status);
  EXPECT_EQ(status, expect.exitStatus) << transcript;
  for (const std::string& m : hxe2e::checkTranscript(expect, transcript)) ADD_FAILURE() << m << "\n" << transcript;
  hxe2e::DxfDrawing drawing;
  std::string error;
  ASSERT_TRUE(hxe2e::readDxf(saved.string(), drawing, error)) << error << "\n" << transcript;
  for (const std::string& m : hxe2e::checkDrawing(expect, drawing)) ADD_FAILURE() << m;
  fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineStdinCases, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
