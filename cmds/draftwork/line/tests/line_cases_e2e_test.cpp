// LINE's end-to-end cases: each folder under e2e/ runs hxad once on its
// start drawing (or a new drawing) with its script and holds what the
// transcript and the saved drawing must show. The saved drawings are read
// back by the independent reader (ezdxf), all in one run.
//
// A case folder:
//   script.scr    the input
//   drawing.dxf   the start drawing (none: a new drawing)
//   form          "script" (hxad -s script.scr, the default) or "stdin"
//                 (the script typed on standard input)
//   transcript    lines the transcript holds as whole lines, in this
//                 order; a line starting with "!" must not appear at all
//   dxf           checks on the saved drawing (tools/check_dxf.py)
//   needs         further commands the case needs: while one of them is
//                 not there, the case waits (it is skipped)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kCasesDir = std::string(HX_SOURCE_ROOT) + "/cmds/draftwork/line/tests/e2e";
const std::string kChecker = std::string(HX_SOURCE_ROOT) + "/cmds/draftwork/line/tests/tools/check_dxf.py";
const std::string kPython = "/usr/bin/python3";

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  std::string l;
  while (std::getline(ss, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::string run(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int st = pclose(p);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  if (!fs::is_directory(kCasesDir)) return names;
  for (const auto& e : fs::directory_iterator(kCasesDir))
    if (e.is_directory() && fs::exists(e.path() / "script.scr")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct CaseRun {
  std::string transcript;
  int status = -1;
  std::string saved;
  std::string verdict;  // of the drawing check: "OK", "FAIL ...", or empty
  std::string waitsFor;  // a needed command that is not there yet
};

class LineCases : public ::testing::TestWithParam<std::string> {
 public:
  static void SetUpTestSuite() {
    s_runs.clear();
    const fs::path work = fs::path(::testing::TempDir()) / ("line_e2e_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::string batch;
    for (const std::string& name : caseNames()) {
      const fs::path dir = fs::path(kCasesDir) / name;
      const fs::path out = work / (name + ".dxf");
      const fs::path config = work / (name + ".cfg");
      fs::create_directories(config);
      std::string form = "script";
      if (fs::exists(dir / "form")) form = lines(readFile(dir / "form")).at(0);
      std::string cmd = "HXAD_CONFIG_DIR='" + config.string() + "' " + HX_BIN_DIR + "/hxad";
      if (fs::exists(dir / "drawing.dxf")) cmd += " '" + (dir / "drawing.dxf").string() + "'";
      cmd += " --module draftwork.hxm -o '" + out.string() + "'";
      if (form == "stdin")
        cmd += " < '" + (dir / "script.scr").string() + "'";
      else
        cmd += " -s '" + (dir / "script.scr").string() + "' < /dev/null";
      CaseRun r;
      r.transcript = run(cmd + " 2>&1", &r.status);
      r.saved = out.string();
      if (fs::exists(dir / "needs"))
        for (const std::string& need : lines(readFile(dir / "needs"))) {
          if (need.empty()) continue;
          if (r.transcript.find("Unknown command \"" + need + "\"") != std::string::npos ||
              r.transcript.find(need + ": 此命令尚不可用。") != std::string::npos)
            r.waitsFor = need;
        }
      if (r.waitsFor.empty() && fs::exists(out)) {
        const fs::path checks = dir / "dxf";
        batch += name + "\t" + out.string() + "\t" + (fs::exists(checks) ? checks.string() : "-") + "\n";
      }
      s_runs[name] = r;
    }
    s_haveReader = run(kPython + " -c 'import ezdxf' 2>&1", nullptr).empty();
    if (!s_haveReader || batch.empty()) return;
    const fs::path list = work / "batch.txt";
    std::ofstream(list) << batch;
    int status = 0;
    for (const std::string& l : lines(run(kPython + " '" + kChecker + "' < '" + list.string() + "' 2>&1", &status))) {
      const bool ok = l.rfind("OK ", 0) == 0, failed = l.rfind("FAIL ", 0) == 0;
      if (!ok && !failed) continue;
      std::string name = l.substr(ok ? 3 : 5);
      name = name.substr(0, name.find(':'));
      if (s_runs.count(name)) s_runs[name].verdict = l;
    }
  }

  static std::map<std::string, CaseRun> s_runs;
  static bool s_haveReader;
};

std::map<std::string, CaseRun> LineCases::s_runs;
bool LineCases::s_haveReader = false;

TEST_P(LineCases, TranscriptAndSavedDrawing) {
  const std::string& name = GetParam();
  ASSERT_TRUE(s_runs.count(name));
  const CaseRun& r = s_runs[name];
  if (!r.waitsFor.empty()) GTEST_SKIP() << name << " waits for " << r.waitsFor;
  EXPECT_EQ(r.status, 0) << r.transcript;
  const fs::path dir = fs::path(kCasesDir) / name;
  const std::vector<std::string> said = lines(r.transcript);
  size_t at = 0;
  if (fs::exists(dir / "transcript"))
    for (const std::string& want : lines(readFile(dir / "transcript"))) {
      if (want.empty()) continue;
      if (want[0] == '!') {
        EXPECT_EQ(std::find(said.begin(), said.end(), want.substr(1)), said.end())
            << "unexpected line: " << want.substr(1) << "\n" << r.transcript;
        continue;
      }
      auto found = std::find(said.begin() + long(at), said.end(), want);
      EXPECT_NE(found, said.end()) << "missing line (in order): " << want << "\n" << r.transcript;
      if (found != said.end()) at = size_t(found - said.begin()) + 1;
    }
  ASSERT_TRUE(fs::exists(r.saved)) << r.transcript;
  if (!s_haveReader) GTEST_SKIP() << "python3-ezdxf is not installed: the saved drawing is not read back";
  EXPECT_EQ(r.verdict, "OK " + name) << r.transcript;
}

INSTANTIATE_TEST_SUITE_P(Cases, LineCases, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
